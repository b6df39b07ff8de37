#include "scene/room/RoomObject.h"

#include "engine/scene/SceneObject.h"
#include "scene/records/RoomObjectData.h"

namespace DuduverudIzeriv {

void RoomObject::Serialize_RoomObject(Serialization::BoxObjectData& data) {
  Serialize_BoxObject(&data);
  if (auto* room = dynamic_cast<Serialization::RoomObjectData*>(&data)) room->currentRotation = currentRotation;
}

std::shared_ptr<Serialization::BoxObjectData> RoomObject::Serialize() {
  auto data = std::make_shared<Serialization::RoomObjectData>();
  Serialize_RoomObject(*data);
  return data;
}

std::shared_ptr<Serialization::BoxObjectData> AttachedRoomObject::Serialize() {
  auto data = std::make_shared<Serialization::AttachedRoomObjectData>();
  Serialize_RoomObject(*data);
  return data;
}

std::shared_ptr<Serialization::BoxObjectData> CompositeGarnitureObject::Serialize() {
  auto data = std::make_shared<Serialization::CompositeGarnitureObjectData>();
  Serialize_RoomObject(*data);
  return data;
}

void RoomObject::Deserialize(const Serialization::BoxObjectData& data) {
  BoxObject::Deserialize(data);
  if (const auto* room = dynamic_cast<const Serialization::RoomObjectData*>(&data)) currentRotation = room->currentRotation;
}

engine::Vector3 RoomObject::CurrentPostion() const { return GetTransform().GetPosition(); }

void RoomObject::SetWorldPosition(const engine::Vector3& p) { GetTransform().SetPosition(p); }

void RoomObject::UpdateRotation(const engine::Vector3& r) {
  currentRotation = r;
  GetTransform().SetLocalEulerAngles(r);
}

void RoomObject::SetScaleAndUpdateMetrics(const engine::Vector3& s) { SetScale(s); }

}  // namespace DuduverudIzeriv
