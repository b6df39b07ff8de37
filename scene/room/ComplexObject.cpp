#include "scene/room/ComplexObject.h"

#include "engine/core/Log.h"
#include "scene/box/BoxArea.h"
#include "scene/records/ComplexObjectData.h"

namespace DuduverudIzeriv {

std::shared_ptr<Serialization::BoxObjectData> ComplexObject::Serialize() {
  auto data = std::make_shared<Serialization::ComplexObjectData>();
  const std::shared_ptr<Serialization::BoxObjectData> base = RoomObject::Serialize();
  if (const auto* ro = dynamic_cast<const Serialization::RoomObjectData*>(base.get()))
    static_cast<Serialization::RoomObjectData&>(*data) = *ro;
  const auto* restored = dynamic_cast<const Serialization::ComplexObjectData*>(serializedData.get());
  std::vector<BoxObject*> members;
  for (const auto& h : objects)
    if (RoomObject* member = h.Get()) members.push_back(member);
  if (!members.empty())
    data->innerObjects = BoxArea::SerializeObjects(members);
  else if (restored)
    data->innerObjects = restored->innerObjects;
  if (restored) {
    data->skinObjects = restored->skinObjects;
    data->kitcheData = restored->kitcheData;
    data->compositionData = restored->compositionData;
  }
  data->bDefferedInnerInit = !data->URL.empty();
  return data;
}

void ComplexObject::Deserialize(const Serialization::BoxObjectData& data) {
  RoomObject::Deserialize(data);
  const auto* co = dynamic_cast<const Serialization::ComplexObjectData*>(&data);
  BoxArea* area = ParentArea();
  if (!co || !area || co->innerObjects.empty()) return;
  for (BoxObject* bo : BoxArea::DeserializeObjects(co->innerObjects, *area)) {
    auto* member = dynamic_cast<RoomObject*>(bo);
    if (!member) {
      engine::Log::Warning("ComplexObject: an inner record that is not a room object is dropped");
      engine::Object::Destroy(&bo->GetSceneObject());
      continue;
    }
    area->RemoveBoxObject(member);  // members live in the complex object's record only
    AttachRoomObject(member, false);
  }
}

void ComplexObject::OnDestroy() {
  RoomObject::OnDestroy();
  const std::vector<engine::Handle<RoomObject>> members = objects;
  objects.clear();
  for (const auto& h : members)
    if (RoomObject* member = h.Get()) engine::Object::DestroyImmediate(&member->GetSceneObject());
}

}  // namespace DuduverudIzeriv
