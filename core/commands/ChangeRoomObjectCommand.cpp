#include "core/commands/ChangeRoomObjectCommand.h"

#include "engine/core/JsonUtility.h"
#include "furniture/FurnitureController.h"
#include "scene/records/RoomObjectData.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

namespace {

// A copy through JSON text, read back as the record kind of the object (fields of other kinds
// are dropped).
template <class T>
std::shared_ptr<Serialization::BoxObjectData> ReadBack(const std::string& json) {
  auto copy = std::make_shared<T>();
  engine::JsonUtility::FromJsonOverwrite(json, *copy);
  return copy;
}

}  // namespace

ChangeRoomObjectCommand::ChangeRoomObjectCommand(RoomObject* ro) : roomObject(ro) { SerializeStartRoomObject(); }

std::shared_ptr<Serialization::BoxObjectData> ChangeRoomObjectCommand::Capture() const {
  RoomObject* ro = roomObject.Get();
  if (!ro) return nullptr;
  auto record = ro->Serialize();
  if (!record) return nullptr;
  const std::string json = engine::JsonUtility::ToJson(*record);
  if (dynamic_cast<CompositeGarnitureObject*>(ro)) return ReadBack<Serialization::CompositeGarnitureObjectData>(json);
  if (dynamic_cast<AttachedRoomObject*>(ro)) return ReadBack<Serialization::AttachedRoomObjectData>(json);
  return ReadBack<Serialization::RoomObjectData>(json);
}

void ChangeRoomObjectCommand::SerializeStartRoomObject() {
  if (roomObject.Exists()) boxObjectDataStart = Capture();
}

void ChangeRoomObjectCommand::SerializeEndRoomObject() {
  if (roomObject.Exists()) boxObjectDataEnd = Capture();
}

void ChangeRoomObjectCommand::Restore(const std::shared_ptr<Serialization::BoxObjectData>& data) {
  RoomObject* ro = roomObject.Get();
  if (!ro || !data) return;
  if (FurnitureController* fc = ro->furnitureController.Get()) {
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
