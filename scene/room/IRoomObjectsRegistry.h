#pragma once
// IRoomObjectsRegistry: the scene editor's list of furniture components of placed objects and
// its current object, as the room-object kinds see them. The editor implements it and hands it
// through Provider; without an editor nothing is registered.

namespace DuduverudIzeriv {

class FurnitureController;

class IRoomObjectsRegistry {
 public:
  virtual ~IRoomObjectsRegistry() = default;
  virtual void AddToRoomObjects(FurnitureController* fc) = 0;
  // A room object is being edited (selected in the editor).
  virtual bool HasCurrentRoomObject() const = 0;
};

}  // namespace DuduverudIzeriv
