#include "scene/room/KitchenArea.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/RecordCreation.h"
#include "scene/records/ObjectData.h"
#include "scene/records/RoomObjectData.h"

namespace DuduverudIzeriv {

ComplexObject& KitchenArea::RequireMainCO() const {
  ComplexObject* co = mainComplexObject.Get();
  if (!co) throw std::logic_error("You must create Main ComplexObject first");
  return *co;
}

ComplexObject* KitchenArea::CreateMainComplexObject(engine::SceneObject* skinGO, Corner corner, int complexObjLayer,
                                                    int roomObjLayer) {
  if (mainComplexObject.Exists()) throw std::logic_error("Main Complex Object already created");
  ComplexObject* co = CreateNewComplexObject(complexObjLayer);
  co->roomObjectsLayer = roomObjLayer;
  co->GetTransform().SetPosition(GetCornerPosition(corner));
  if (skinGO) co->AttachSkinGO(skinGO);
  RemoveBoxObject(co);
  mainComplexObject = co;
  return co;
}

RoomObject* KitchenArea::CreateNewRoomObject(float height, float length, float width, engine::SceneObject* skinGO,
                                             RoomObjectPlacement placement, int layer) {
  // The members of a set being restored are made by the room; the set takes them over.
  if (restoring_) return RoomArea::CreateNewRoomObject(height, length, width, skinGO, placement, layer);
  ComplexObject& co = RequireMainCO();
  RoomObject* ro = InstantiateNewRoomObject(height, length, width, skinGO, placement, layer);
  co.AttachRoomObject(ro, true);
  return ro;
}

RoomObject* KitchenArea::CreateNewCompositeGarnitureObject(float height, float length, float width,
                                                           engine::SceneObject* skinGO, RoomObjectPlacement placement,
                                                           int layer) {
  if (restoring_) return RoomArea::CreateNewCompositeGarnitureObject(height, length, width, skinGO, placement, layer);
  ComplexObject& co = RequireMainCO();
  RoomObject* ro = InstantiateNewCompositeGarnitureObject(height, length, width, skinGO, placement, layer);
  if (ro) co.AttachRoomObject(ro, true);
  return ro;
}

std::shared_ptr<Serialization::BoxAreaData> KitchenArea::Serialize() {
  ComplexObject& co = RequireMainCO();
  return BoxArea::Serialize<Serialization::KitchenAreaData>([&co](Serialization::KitchenAreaData& data) {
    if (auto record = std::dynamic_pointer_cast<Serialization::ComplexObjectData>(co.Serialize()))
      data.mainComplexObject = *record;
  });
}

bool KitchenArea::Deserialize(const Serialization::BoxAreaData& data) {
  const bool complete = RoomArea::Deserialize(data);
  if (ComplexObject* old = mainComplexObject.Get()) engine::Object::DestroyImmediate(&old->GetSceneObject());
  mainComplexObject.Reset();
  DeserializeGarniture(data);
  return complete;
}

void KitchenArea::DeserializeGarniture(const Serialization::BoxAreaData& data) {
  const auto* kitchen = dynamic_cast<const Serialization::KitchenAreaData*>(&data);
  if (!kitchen || !kitchen->HasMainComplexObject()) throw std::runtime_error("Kitchen Serialized Data Corrupted");
  restoring_ = true;
  ComplexObject* co = nullptr;
  try {
    co = DeserializeGarniture(*kitchen, *this);
  } catch (...) {
    restoring_ = false;
    throw;
  }
  restoring_ = false;
  if (co) RemoveBoxObject(co);
  mainComplexObject = co;
}

ComplexObject* KitchenArea::DeserializeGarniture(const Serialization::KitchenAreaData& data, RoomArea& area) {
  if (!data.HasMainComplexObject()) throw std::runtime_error("Kitchen Serialized Data Corrupted");
  Serialization::ComplexObjectData record = data.mainComplexObject;
  return dynamic_cast<ComplexObject*>(RecordCreation::CreateAndDeserialize(record, &area));
}

void KitchenArea::PlaceGarniture(Serialization::KitchenAreaData& data, const engine::Vector3& localPosition,
                                 float yawDegrees) {
  if (!data.HasMainComplexObject()) return;
  Serialization::ComplexObjectData& set = data.mainComplexObject;
  const engine::Vector3 from = set.localPosition;
  const float turn = yawDegrees - set.localRotation.EulerAngles().y;
  const engine::Quaternion r = engine::Quaternion::AngleAxis(turn, engine::Vector3::Up());
  auto move = [&](Serialization::BoxObjectData& member) {
    const engine::Vector3 p = member.localPosition;
    const engine::Vector3 along = r * engine::Vector3(p.x - from.x, 0, p.z - from.z);
    member.localPosition = engine::Vector3(localPosition.x + along.x, p.y, localPosition.z + along.z);
    member.localRotation = r * member.localRotation;
    if (auto* ro = dynamic_cast<Serialization::RoomObjectData*>(&member))
      ro->currentRotation.y = engine::Mathf::Repeat(ro->currentRotation.y + turn, 360.0f);
  };
  for (Serialization::RoomObjectData& skin : set.skinObjects) move(skin);
  for (Serialization::ObjectData& wrapped : set.innerObjects) {
    const std::shared_ptr<Serialization::BoxObjectData> member = wrapped.ToBoxObjectData();
    if (!member) {
      engine::Log::Warning("KitchenArea: a member record of the kitchen does not read; it stays where it was");
      continue;
    }
    move(*member);
    wrapped = member->ToObjectData();
  }
  move(set);
}

}  // namespace DuduverudIzeriv
