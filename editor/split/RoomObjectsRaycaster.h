#pragma once
// RoomObjectsRaycaster: gives the walking avatar the room object under the pointer: a ray from the
// main camera (at most 10000 units) against the room editor's objects and constructing layers.

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class RoomObject;

namespace RoomConstructor::UIWork {

class RoomObjectsRaycaster : public engine::Component {
 public:
  static RoomObject* GetRoomObject();
};

}  // namespace RoomConstructor::UIWork
}  // namespace DuduverudIzeriv
