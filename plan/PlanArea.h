#pragma once
// PlanArea: the floor plan of a flat or house: a stack of storeys (PlanFloor), each with its own
// nodes, walls and rooms, and the plan-wide events. Storeys are stacked in list order, floor k
// standing at the sum of the heights of floors 0..k-1.
// Lifecycle: OnUpdate runs the per-frame step (every floor's rebuild step, bottom up); OnLateUpdate
// builds the scene objects of rooms found after it in the same frame, before the frame is drawn. Besides the
// floors the area owns a ground slab and a white backdrop plane, both inactive until the plan
// manager shows them.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "prices/model/EstimateRoomData.h"
#include "scene/records/PlanAttributes.h"
#include "scene/room/IRoomObjectsFloor.h"
#include "scene/room/RoomArea.h"

namespace engine {
class Camera;
class SceneObject;
class Light;
class Material;
class MeshRenderer;
}  // namespace engine

namespace DuduverudIzeriv {

class PlanRoom;
class RoomObject;
class Furniture;
class SelectionComplexObject;
class SubstrateRoomObject;

class LinkedObjects;

namespace Serialization {
struct FloorSchemeData;
struct PlanAreaData;
struct PlanRoomTemplateData;
}  // namespace Serialization

enum class FloorModifyAction : int { None = 0, Added = 1, Removed = 2, HeightChanged = 3, SelectedChanged = 4 };

class PlanArea : public RoomArea, public IRoomObjectsFloors {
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
  // Given to new wall sides, new room floors and ceilings, and the ground slab; may be empty.
  engine::Handle<engine::Material> wallMaterial, floorMaterial, roofMaterial, groundMaterial;
  // Wall sides make their plinths and panel on first need, sharing `material` (the panel a copy
  // of it): meanwhile an inactive renderer under the area keeps it among the scene's renderers,
  // so that the passes over them (the shader set switched) reach it as they reached the hidden
  // plinths that shared it. Once per material; null is ignored.
  void KeepPrimitivesMaterial(engine::Material* material);
  std::vector<std::shared_ptr<PlanFloor>> floorsList;  // bottom up
  // The attributes the plan is tagged with; saved with the plan.
  Serialization::PlanAttributes PlanAttributes;
  // The hidden room object that groups a multi-selection; empty until made.
  engine::Handle<SelectionComplexObject> selectionCO;
  // The plan's underlay picture object; empty until one is made.
  engine::Handle<RoomObject> currentSubstrate;
  engine::Handle<engine::MeshRenderer> terrainRenderer;  // "Terrain Mesh", the ground slab
  engine::Handle<engine::MeshRenderer> whitePlane;       // "White plane Mesh", the backdrop
  // The directional light that lights ceilings from below; one for the whole program, made on
  // first request and parented to the area it was made under.
  static inline engine::Handle<engine::Light> s_lightForCeils;
  // Tells whether a substrate object has its picture; the substrate kind sets it. Unset: never.
  static inline std::function<bool(const RoomObject&)> s_isSubstrateTextureSet;

  // Plays the constructor: the room area of `trs` (the own transform when null), the tags, layer
  // and materials, one floor of `height`, selected, then the ground slab and the white plane,
  // both inactive.
  void Init(float height, float length, float width, engine::Transform* trs, bool createRProbe, float wallsWidth,
            int boundLayer, std::string wallsTag, std::string floorsTag, std::string roofsTag,
            engine::Material* wallMat, engine::Material* floorMat, engine::Material* roofMat,
            engine::Material* groundMat);
  // The same with the own transform, a 0.2 m wall width and no materials.
  void Init(float height, float length, float width, int boundLayer, std::string wallsTag = "wall",
            std::string floorsTag = "floor", std::string roofsTag = "roof");
  using RoomArea::Init;
  using BoxArea::CreateNewRoomObject;
  using RoomArea::CreateNewRoomObject;

  /* FLOORS */
  std::vector<std::shared_ptr<PlanFloor>> Floors() const { return floorsList; }
  int FloorsCount() const { return static_cast<int>(floorsList.size()); }
  PlanFloor* FirstFloor() const { return floorsList.empty() ? nullptr : floorsList.front().get(); }
  PlanFloor* CurrentFloor() const;
  void SetCurrentFloor(PlanFloor* floor);
  // The first selected floor bottom up, else the first floor.
  PlanFloor* SelectedFloor() const;
  // The repair estimate of the plan: one record per floor, bottom up.
  DuduverudIzeriv::EstimateHouse EstimateHouse() const;

  // Appends a floor of `height` (at least 1 m), re-stacks the floors and raises `Added`. The new
  // floor is neither selected nor current.
  PlanFloor* AddNewFloor(float height);
  // A floor of the top floor's height holding a copy of its nodes, walls (with new ids) and
  // rooms; null without floors.
  PlanFloor* AddNewFloor_CopyLast();
  // False for an index out of range or a floor already selected.
  bool SelectFloorAt(int idx);
  // Null for an index out of range.
  PlanFloor* GetFloorAt(int idx) const;
  bool DestroyLastFloor();
  bool DestroyFloorAt(int idx);
  // Hands back the destroyed floor (kept alive by the pointer), or null when there is none.
  bool DestroyFloorAt(int idx, std::shared_ptr<PlanFloor>& floor);
  // Called by a floor that is being destroyed: it leaves the list, the rest re-stack, `Removed` is
  // raised and, when it was selected, the floor now at its index (clamped) is selected.
  void RemoveFloor(PlanFloor* floor);
  void ClearFloors();
  float GetFloorsHeights() const;
  // Stacks the floors from `from` up on the ones below it (all of them by default); a floor
  // already in its place is not touched.
  void RefreshFloorsPositions(std::size_t from = 0);
  // The first floor bottom up whose height range holds the point, else the selected floor.
  PlanFloor* FindClosestOrDefaultFloor(const engine::Vector3& worldPos) const;
  // The same floor for a room object's floor membership.
  std::shared_ptr<IRoomObjectsFloor> FindFloorForRoomObject(const engine::Vector3& worldPos) override;
  int PlanAreaBoundLayer() const override { return areaBoundLayer; }

  // Each side at least 0.1 m; the height is the sum of the floor heights whatever is passed, and
  // every floor refits its box to the new plan box.
  void SetSize(float height, float length, float width) override;
  // The base search restricted to the plan's own layer (walls and floors).
  WallSegments GetWallSegments(const engine::Bounds& roomLocalBounds) const override;
  // The substrate object first, then every box object.
  void DestroyBoxObjects() override;

  /* RECORDS */
  // A PlanAreaData: the area's objects and size, every floor's scheme bottom up and the
  // attributes. An error of the floors' part goes to the caller, so no half plan is saved.
  std::shared_ptr<Serialization::BoxAreaData> Serialize() override;
  void SerializePlan(Serialization::PlanAreaData& data) const;
  // Opens a PlanAreaData: the floors are rebuilt from their schemes (the top one selected), then
  // the objects and the size, then the attributes when the record has any. The whole record is
  // checked first: a record of another kind or one whose schemes do not hold together throws
  // std::invalid_argument with the reason and leaves the plan as it was.
  bool Deserialize(const Serialization::BoxAreaData& data) override;
  // Each floor's nodes, walls and rooms are released once they are built.
  bool DeserializeReleasing(Serialization::BoxAreaData& data) override;
  void DeserializeAttributes(const Serialization::PlanAreaData& data);
  // The bottom floor's scheme as JSON text.
  std::string SerializeWallsToJSON() const;
  // Loads a floor scheme text into the bottom floor, on top of what it holds; throws
  // engine::JsonError for broken text and std::invalid_argument for a scheme that does not hold
  // together, in both cases before anything changes.
  void AddWallsFromJSON(const std::string& json);
  // Does nothing: room templates load through the plan manager, never into the area itself.
  void DeserializeRoomTemplate(const Serialization::PlanRoomTemplateData& data) { (void)data; }

  /* SURROUNDINGS: each made once, inactive, and not resized with the plan */
  void CreateTerrainMesh();
  void CreateWhitePlane();
  // Destroys the ground slab, the white plane and the substrate object now.
  void DestroySurroundings();
  // The underlay picture's object, made hidden when there is none.
  SubstrateRoomObject* CreateSubstrateMainObject() override;

  /* CEILING LIGHT AND CULLING OF THE WHOLE PLAN */
  // Makes the ceiling light when there is none ("Light", 1 m under the area, shining up, lighting
  // layer 4 only; a later call keeps its intensity), then puts every room's ceiling on layer 4.
  void CreateLightForCeilings(float lightIntensity);
  // Every floor's fixed cut goes back to 1.
  void ResetWallsCull();
  // Every room's ceiling glows in `color` × `intensity`; an intensity of exactly 0 does nothing.
  void SetCeilEmission(const engine::Color& color, float intensity);
  // Every room sets up its area light.
  void InitRoomLights(float areaLightIntensity);

  /* SELECTION, LINKED OBJECTS AND BAKING */
  // The selection object (1 × 1 × 1, no model, not listed among the area's objects, placed on
  // floor and walls, deselected) with a furniture component for the item "Группа объектов".
  // Throws std::logic_error "Selection Complex Object already created" on a second call.
  SelectionComplexObject* CreateSelectionComplexObject(int complexObjLayer);
  // The selected objects as linked-objects JSON; empty without a selection object or with fewer
  // than two selected.
  std::string SerializeLinkedObjectsFromSelection() const;
  // Makes the record's objects in this area; throws engine::JsonError for broken text.
  std::shared_ptr<LinkedObjects> DeserializeLinkedObjectsFromJSON(const std::string& json);
  // New objects owned by the caller, the plan left as it is: "BakedObjects" combines the room
  // objects' renderers, "BakedWalls" the floors' (walls, room floors; ceilings and dimension lines
  // left out), "BakedPlan" holds whichever of the two exists. Null when nothing was combined.
  engine::SceneObject* BakeAllToMesh();
  engine::SceneObject* BakeObjectsToMesh();
  engine::SceneObject* BakeWallsToMesh();

  /* RAYS onto the plan's ground plane (the area transform's up through its origin) */
  // `localPoint` is the hit in area space as (x, z); (0, 0) and false for a miss, a ray behind its
  // origin or parallel to the plane, or a destroyed transform.
  bool PlaneRaycast(const engine::Vector3& rayPos, const engine::Vector3& rayDir, engine::Vector2& localPoint) const;
  std::optional<engine::Vector2> CameraRaycastPoint(const engine::Vector2& screenPos, const engine::Camera& cam) const;
  // With the pointer and the main camera; none without a main camera.
  std::optional<engine::Vector2> MouseRaycastPoint() const;
  std::optional<engine::Vector3> MouseRaycastWorldPoint() const;

  // The per-frame step: every floor's rebuild step, bottom up.
  void UpdateFloors();

 protected:
  // The per-frame step: the area lives on its plan manager's object, so it runs once per frame
  // before the manager's after-all-updates step.
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  // GetFloorsHeights, read off the top floor's place once the floors are stacked.
  float StackedHeight() const;
  engine::MeshRenderer* CreateSlab(const char* name, const engine::Vector3& scale, bool withCollider);
  void RaiseFloorModified(PlanFloor* floor, int index, FloorModifyAction action);

  std::weak_ptr<PlanFloor> currentFloor_;
  std::shared_ptr<Furniture> selectionItem_;  // the selection object's catalog item
  struct PrimitivesMaterialKeeper {
    engine::Handle<engine::Material> material;
    engine::Handle<engine::MeshRenderer> renderer;
  };
  std::vector<PrimitivesMaterialKeeper> primitivesMaterialKeepers_;
};

}  // namespace DuduverudIzeriv
