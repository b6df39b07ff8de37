#include "scene/box/BoxObject.h"

#include "core/undo/EntitiesManager.h"
#include "engine/scene/SceneObject.h"
#include "scene/box/BoxArea.h"
#include "scene/records/BoxObjectData.h"

namespace DuduverudIzeriv {

BoxObject::BoxObject(const BoxObject& other) : engine::Component(other), parentArea(other.parentArea) {}

bool BoxObject::SetOrCreateEntityID(const std::string& sReservedId) {
  if (EntitiesManager::ContainsID(m_objectId)) return false;
  return EntitiesManager::TryParseGuidAndRegisterObject(sReservedId, this, m_objectId);
}

void BoxObject::Serialize_BoxObject(Serialization::BoxObjectData& data) {
  const engine::Transform& t = GetTransform();
  data.objId = EntitiesExtensions::ToStringN(m_objectId);
  data.skinName = GetSceneObject().GetName();
  data.localPosition = t.GetLocalPosition();
  data.localRotation = t.GetLocalRotation();
  data.boxScale = t.GetLocalScale();
  data.layer = GetSceneObject().GetLayer();
}

std::shared_ptr<Serialization::BoxObjectData> BoxObject::Serialize() {
  auto data = std::make_shared<Serialization::BoxObjectData>();
  Serialize_BoxObject(*data);
  return data;
}

void BoxObject::Deserialize(const Serialization::BoxObjectData& data) {
  engine::Transform& t = GetTransform();
  t.SetLocalPosition(data.localPosition);
  t.SetLocalRotation(data.localRotation);
  t.SetLocalScale(data.boxScale);
  GetSceneObject().SetLayer(data.layer);
}

std::shared_ptr<IEntityData> BoxObject::ESerialize() { return Serialize(); }

void BoxObject::EDeserialize(const std::shared_ptr<IEntityData>& data) {
  if (auto* record = dynamic_cast<Serialization::BoxObjectData*>(data.get())) Deserialize(*record);
}

bool BoxObject::DestroyObject() {
  engine::Handle<engine::SceneObject> go(&GetSceneObject());
  if (!go.Exists()) return false;
  engine::Object::DestroyImmediate(go.Get());
  return true;
}

void BoxObject::OnDestroy() {
  EntitiesManager::RemoveObject(m_objectId);
  EntitiesManager::UnloadAssetsInNextFrame();
  if (BoxArea* area = parentArea.Get()) area->RemoveObject(this);
}

}  // namespace DuduverudIzeriv
