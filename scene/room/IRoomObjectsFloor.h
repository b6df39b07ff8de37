#pragma once
// IRoomObjectsFloor, IRoomObjectsFloors: a floor of a multi-floor plan as room objects see it
// (the set of objects standing on it), and the area that finds the floor at a point. The plan
// implements both; a room object holds its floor weakly.

#include <memory>

#include "engine/math/Vector3.h"

namespace DuduverudIzeriv {

class RoomObject;

class IRoomObjectsFloor {
 public:
  virtual ~IRoomObjectsFloor() = default;
  // False when the object is already in the set (or null).
  virtual bool AddRoomObject(RoomObject* ro) = 0;
  // False when the object was not in the set.
  virtual bool RemoveRoomObject(RoomObject* ro) = 0;
  virtual bool ContainsRoomObject(const RoomObject* ro) const = 0;
};

class IRoomObjectsFloors {
 public:
  virtual ~IRoomObjectsFloors() = default;
  // The first floor that contains the world point, else the selected floor; null without floors.
  virtual std::shared_ptr<IRoomObjectsFloor> FindFloorForRoomObject(const engine::Vector3& worldPos) = 0;
};

}  // namespace DuduverudIzeriv
