#pragma once
// Room objects of the kinds without a catalog model, shared by the room editor and the split
// editor: primitives and the furniture component such an object carries.

#include <string>

#include "engine/math/Vector3.h"
#include "scene/room/RoomObjectFwd.h"

namespace DuduverudIzeriv {

class Furniture;
class FurnitureController;
class RoomArea;
class RoomManager;

namespace RoomObjectKinds {

// The primitive name of a free polygon.
inline constexpr const char* kFreeMeshName = "Свободный меш";

// A primitive on the manager's walls material: a free polygon (always 0.25 long) for
// kFreeMeshName, else a partition whose shape is the named one (a cube for an empty or unknown
// name).
RoomObject* CreatePrimitive(RoomArea& room, const RoomManager& manager, float height, float length, float width,
                            int layer, RoomObjectPlacement placement, const std::string& primitiveName);

// The furniture component on the object's model (or on the object without one), made when
// missing; it holds the item, now of custom size with custom materials, and is the object's.
FurnitureController* AttachCustomFurniture(RoomObject& ro, Furniture& item);

// The axis an expanding object grows along from its width, height and depth: up for a tall
// narrow one, forward for a deep one, left for a wide one; else `current`.
engine::Vector3 ExpandDirection(float width, float height, float depth, const engine::Vector3& current);

// True when a saved wardrobe's record reads as a wardrobe record; else false with a warning
// (a record that does not read would give an empty wardrobe).
bool CupboardRecordReads(const std::string& name, const std::string& record);

}  // namespace RoomObjectKinds

}  // namespace DuduverudIzeriv
