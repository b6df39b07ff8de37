#pragma once
// ChangeRoomObjectCommand: a room object's whole record before and after a preset or
// additional-parts change, kept as detached copies.

#include <memory>

#include "core/undo/ICommnad.h"
#include "core/undo/IRoomObjectChangeCommands.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class RoomObject;
namespace Serialization {
struct BoxObjectData;
}

class ChangeRoomObjectCommand : public ICommnad, public IRoomObjectChange {
 public:
  // Captures the start record.
  explicit ChangeRoomObjectCommand(RoomObject* ro);
  void SerializeStartRoomObject();
  void SerializeEndRoomObject() override;
  void Execute() override;
  void UnExecute() override;

  engine::Handle<RoomObject> roomObject;
  std::shared_ptr<Serialization::BoxObjectData> boxObjectDataStart, boxObjectDataEnd;

 private:
  std::shared_ptr<Serialization::BoxObjectData> Capture() const;
  void Restore(const std::shared_ptr<Serialization::BoxObjectData>& data);
};

}  // namespace DuduverudIzeriv
