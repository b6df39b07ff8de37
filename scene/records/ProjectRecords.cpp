#include "scene/records/ProjectRecords.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/box/BoxArea.h"
#include "scene/box/BoxObject.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv::Serialization {

void CameraData::Fields(engine::JsonFields& f) {
  f("isOrthographic", isOrthographic);
  f("targetPos", targetPos);
  f("rotation", rotation);
  f("desiredDistance", desiredDistance);
  f("position", position);
  f("target2dPos", target2dPos);
  f("orthographicSize", orthographicSize);
}

void CameraPositionData::Fields(engine::JsonFields& f) {
  f("name", name);
  f("id", id);
  f("cameraPosition", cameraPosition);
  f("cameraRotation", cameraRotation);
  f("targetPosition", targetPosition);
  f("mouseRotation", mouseRotation);
  f("orthoSize", orthoSize);
  f("desiredDistance", desiredDistance);
  f("showInEstimate", showInEstimate);
}

void LightData::Fields(engine::JsonFields& f) {
  f("position", position);
  f("rotation", rotation);
  f("intensity", intensity);
  f("color", color);
  f("range", range);
  f("lightType", lightType);
  f("ambientMode", ambientMode);
  f("skyBoxName", skyBoxName);
  f("ambientColor", ambientColor);
  f("phase", phase);
  f("updatePhase", updatePhase);
  f("ceilShadow", ceilShadow);
  f("postprocessPreset", postprocessPreset);
}

std::shared_ptr<LinkedObjectsData> LinkedObjectsData::CreateLinkedObjectsData(
    const std::vector<BoxObject*>& objectsArr) {
  if (objectsArr.size() < 2) return nullptr;
  for (BoxObject* bo : objectsArr)
    if (!bo || bo->IsDestroyed()) return nullptr;
  const engine::Transform& reference = objectsArr.front()->GetTransform();
  const engine::Quaternion inverse = engine::Quaternion::Inverse(reference.GetRotation());
  auto data = std::make_shared<LinkedObjectsData>();
  for (BoxObject* bo : objectsArr) {
    const engine::Transform& t = bo->GetTransform();
    data->relativePositions.push_back(reference.InverseTransformPoint(t.GetPosition()));
    data->relativeRotations.push_back(inverse * t.GetRotation());
  }
  data->linkedObjects = BoxArea::SerializeObjects(objectsArr);
  return data;
}

bool LinkedObjectsData::IsDataCorrect() const {
  return linkedObjects.size() >= 2 && relativePositions.size() >= linkedObjects.size() &&
         relativeRotations.size() >= linkedObjects.size();
}

bool LinkedObjectsData::CreateLinkedObjects(BoxArea& area) {
  if (!IsDataCorrect() || created_) return false;
  deserializedObjectsArr.clear();
  for (const ObjectData& od : linkedObjects) {
    BoxObject* bo = BoxArea::CreateAndDeserializeBoxObject(od, area);
    deserializedObjectsArr.emplace_back(dynamic_cast<RoomObject*>(bo));
  }
  created_ = true;
  return true;
}

void LinkedObjectsData::AlignDeserializedObjects() {
  if (!created_ || !IsDataCorrect() || deserializedObjectsArr.empty()) return;
  RoomObject* first = deserializedObjectsArr.front().Get();
  if (!first) return;
  const engine::Transform& reference = first->GetTransform();
  for (std::size_t k = 1; k < deserializedObjectsArr.size() && k < relativePositions.size(); ++k) {
    RoomObject* ro = deserializedObjectsArr[k].Get();
    if (!ro) continue;
    ro->GetTransform().SetPositionAndRotation(reference.TransformPoint(relativePositions[k]),
                                              reference.GetRotation() * relativeRotations[k]);
  }
}

}  // namespace DuduverudIzeriv::Serialization
