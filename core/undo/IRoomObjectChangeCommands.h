#pragma once
// IRoomObjectChange, IRoomObjectChangeCommands: how code below the command stack records one
// undoable change of a room object's whole record (a material or preset choice). The command
// stack implements IRoomObjectChangeCommands and hands itself (Provider) in its creation step.

#include <memory>

namespace engine {
class Component;
}

namespace DuduverudIzeriv {

class IRoomObjectChange {
 public:
  virtual ~IRoomObjectChange() = default;
  // Records the object's state after the change.
  virtual void SerializeEndRoomObject() = 0;
};

class IRoomObjectChangeCommands {
 public:
  virtual ~IRoomObjectChangeCommands() = default;
  // Records the state of the room object (a RoomObject component) now and puts the command on
  // the stack; null when `roomObject` is not a room object.
  virtual std::shared_ptr<IRoomObjectChange> OpenChangeRoomObjectCommand(engine::Component* roomObject) = 0;
};

}  // namespace DuduverudIzeriv
