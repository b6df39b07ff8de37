#pragma once
// The room object by name only, for headers that pass it by pointer, reference or handle, with its
// placement mask (scene/room/RoomObject.h has the whole class; RoomObject::ObjectPlacement is the
// same type).

#include <cstdint>

namespace DuduverudIzeriv {

class RoomObject;

// Where an object may stand; the values are bits of a mask.
enum class RoomObjectPlacement : std::int32_t { Floor = 1, Wall = 2, OtherObjects = 4, Roof = 8 };

}  // namespace DuduverudIzeriv
