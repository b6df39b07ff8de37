#pragma once
// PlanArea: the floor plan of a flat or house: a stack of storeys (PlanFloor), each with its own
// nodes, walls and rooms, and the plan-wide events. Storeys are stacked in list order, floor k
// standing at the sum of the heights of floors 0..k-1.
// Lifecycle: OnUpdate runs the per-frame step (every floor's rebuild step, bottom up).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "scene/box/BoxArea.h"
#include "scene/room/IRoomObjectsFloor.h"

namespace DuduverudIzeriv {

class PlanRoom;

enum class FloorModifyAction : int { None = 0, Added = 1, Removed = 2, HeightChanged = 3, SelectedChanged = 4 };

class PlanArea : public BoxArea, public IRoomObjectsFloors {
 public:
  class Node;
  class Wall;
  class PlanFloor;
  struct AngleWall;
  class Contour;
  class ContourWall;
  class MultiAngleNode;
  class RoomData;

  /* EVENTS: pointers are good for the call only */
  // A node moved or changed; raised by the floor's rebuild step after all rebuilds of the frame.
  engine::Event<Node*, PlanFloor*> onNodeUpdated;
  // A room's data changed; raised by the floor's rebuild step.
  engine::Event<PlanRoom*> onRoomModified;
  // A floor was added, removed, changed height or became selected; a failing handler is logged.
  engine::Event<PlanFloor*, int, FloorModifyAction> onFloorModified;
  // Room detection created a room; raised by the floor's rebuild step.
  engine::Event<PlanFloor*, PlanRoom*> onRoomAdded;

  int areaBoundLayer = 0;
  std::string wallTag = "wall";
  std::string floorTag = "floor";
  std::string roofTag = "roof";
  float defaultFloorHeight = 2.7f;
  std::vector<std::shared_ptr<PlanFloor>> floorsList;  // bottom up

  // Sets the plan box (metres, minimum corner at the origin), the layer and tags, and starts the
  // plan with one selected floor of `height`.
  void Init(float height, float length, float width, int boundLayer, std::string wallsTag = "wall",
            std::string floorsTag = "floor", std::string roofsTag = "roof");
  using BoxArea::Init;

  /* FLOORS */
  std::vector<std::shared_ptr<PlanFloor>> Floors() const { return floorsList; }
  int FloorsCount() const { return static_cast<int>(floorsList.size()); }
  PlanFloor* FirstFloor() const { return floorsList.empty() ? nullptr : floorsList.front().get(); }
  PlanFloor* CurrentFloor() const;
  void SetCurrentFloor(PlanFloor* floor);
  // The first selected floor bottom up, else the first floor.
  PlanFloor* SelectedFloor() const;

  // Appends a floor of `height` (at least 1 m), re-stacks the floors and raises `Added`. The new
  // floor is neither selected nor current.
  PlanFloor* AddNewFloor(float height);
  // False for an index out of range or a floor already selected.
  bool SelectFloorAt(int idx);
  // Null for an index out of range.
  PlanFloor* GetFloorAt(int idx) const;
  bool DestroyLastFloor();
  bool DestroyFloorAt(int idx);
  // Called by a floor that is being destroyed: it leaves the list, the rest re-stack, `Removed` is
  // raised and, when it was selected, the floor now at its index (clamped) is selected.
  void RemoveFloor(PlanFloor* floor);
  void ClearFloors();
  float GetFloorsHeights() const;
  void RefreshFloorsPositions();
  // The first floor bottom up whose height range holds the point, else the selected floor.
  PlanFloor* FindClosestOrDefaultFloor(const engine::Vector3& worldPos) const;
  // The same floor for a room object's floor membership.
  std::shared_ptr<IRoomObjectsFloor> FindFloorForRoomObject(const engine::Vector3& worldPos) override;

  // Each side at least 0.1 m; the height is the sum of the floor heights whatever is passed, and
  // every floor refits its box to the new plan box.
  void SetSize(float height, float length, float width) override;

  // The per-frame step: every floor's rebuild step, bottom up.
  void UpdateFloors();

 protected:
  void OnUpdate() override;

 private:
  void RaiseFloorModified(PlanFloor* floor, int index, FloorModifyAction action);

  std::weak_ptr<PlanFloor> currentFloor_;
};

}  // namespace DuduverudIzeriv
