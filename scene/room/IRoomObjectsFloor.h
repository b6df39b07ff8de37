#pragma once
// IRoomObjectsFloor, IRoomObjectsFloors: a floor of a multi-floor plan as room objects see it
// (the set of objects standing on it), and the area that finds the floor at a point. The plan
// implements both; a room object holds its floor weakly.

#include <memory>

#include "engine/math/Vector3.h"
#include "scene/box/BoxArea.h"

namespace engine {
class Transform;
}

namespace DuduverudIzeriv {

class IWallObjectHost;
class RoomObject;

class IRoomObjectsFloor {
 public:
  virtual ~IRoomObjectsFloor() = default;
  // False when the object is already in the set (or null).
  virtual bool AddRoomObject(RoomObject* ro) = 0;
  // False when the object was not in the set.
  virtual bool RemoveRoomObject(RoomObject* ro) = 0;
  virtual bool ContainsRoomObject(const RoomObject* ro) const = 0;

  /* WHAT PLACEMENT ASKS OF A FLOOR (a floor that answers none of it does not bind objects) */
  // The floor's transform; null when it has none.
  virtual engine::Transform* FloorTransform() const { return nullptr; }
  // The floor's height (metres) above its transform.
  virtual float FloorHeight() const { return 0; }
  // Free space from the object's bounds to each face of the floor's box, in the floor's space.
  virtual BoxArea::WallDistances GetWallDistances(const RoomObject& ro) const {
    (void)ro;
    return {};
  }
  // The floor's wall closest to the world point, as windows see it; null without walls.
  virtual IWallObjectHost* GetClosestWallHost(const engine::Vector3& worldPoint) const {
    (void)worldPoint;
    return nullptr;
  }
};

class IRoomObjectsFloors {
 public:
  virtual ~IRoomObjectsFloors() = default;
  // The first floor that contains the world point, else the selected floor; null without floors.
  virtual std::shared_ptr<IRoomObjectsFloor> FindFloorForRoomObject(const engine::Vector3& worldPos) = 0;
  // The layer of the plan's bounds (its walls); -1 when it has none.
  virtual int PlanAreaBoundLayer() const { return -1; }
};

}  // namespace DuduverudIzeriv
