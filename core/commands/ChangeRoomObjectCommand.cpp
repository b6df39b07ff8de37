/*
 * Records one room object's serialised state twice and puts either copy back on undo or redo. The
 * start is captured on construction, the end when the caller asks for it after the edit; until
 * then a redo finds no end record and does nothing.
 */
#include "core/commands/ChangeRoomObjectCommand.h"

#include "furniture/FurnitureController.h"
#include "scene/records/ObjectData.h"
#include "scene/records/RoomObjectData.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

ChangeRoomObjectCommand::ChangeRoomObjectCommand(RoomObject* ro) : roomObject(ro) { SerializeStartRoomObject(); }

// Gives null when the object is gone or yields no record, and Restore takes null as nothing to do.
std::shared_ptr<Serialization::BoxObjectData> ChangeRoomObjectCommand::Capture() const {
  RoomObject* ro = roomObject.Get();
  if (!ro) return nullptr;
  auto record = ro->Serialize();
  if (!record) return nullptr;
  // A copy through the record's JSON wrapper, read back as the record's own kind.
  return record->ToObjectData().ToBoxObjectData();
}

void ChangeRoomObjectCommand::SerializeStartRoomObject() {
  // The check keeps the record already held when the object no longer exists; without it Capture
  // would replace that record with null.
  if (roomObject.Exists()) boxObjectDataStart = Capture();
}

void ChangeRoomObjectCommand::SerializeEndRoomObject() {
  // May be called again: a later call replaces the end record with the newer state.
  if (roomObject.Exists()) boxObjectDataEnd = Capture();
}

void ChangeRoomObjectCommand::Restore(const std::shared_ptr<Serialization::BoxObjectData>& data) {
  RoomObject* ro = roomObject.Get();
  if (!ro || !data) return;
  if (FurnitureController* fc = ro->furnitureController.Get()) {
    // Blanks the presets in place, by reference, and before Deserialize; in the other order this
    // loop would wipe whatever Deserialize had put there.
    for (Presets::MaterialPreset& preset : fc->materialPresets) {
      preset.SetCurrentTextureName("");
      preset.CurrentColor = engine::Color(0, 0, 0, 0);
    }
  }
  ro->Deserialize(*data);
}

void ChangeRoomObjectCommand::Execute() { Restore(boxObjectDataEnd); }
void ChangeRoomObjectCommand::UnExecute() { Restore(boxObjectDataStart); }

}  // namespace DuduverudIzeriv
