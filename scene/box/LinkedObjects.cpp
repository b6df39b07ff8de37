/*
 * Stores a group of objects as poses relative to the first one, then rebuilds the group from that
 * record. Capture, creation and alignment all walk the objects in the same order, so index k means
 * the same object in the poses, the serialized objects and the made ones. Creation has to succeed
 * before alignment does anything.
 */
#include "scene/box/LinkedObjects.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/box/BoxArea.h"
#include "scene/box/BoxObject.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

std::shared_ptr<Serialization::LinkedObjectsData> LinkedObjects::CreateLinkedObjectsData(
    const std::vector<BoxObject*>& objectsArr) {
  if (objectsArr.size() < 2) return nullptr;
  for (BoxObject* bo : objectsArr)
    if (!bo || bo->IsDestroyed()) return nullptr;
  const engine::Transform& reference = objectsArr.front()->GetTransform();
  const engine::Quaternion inverse = engine::Quaternion::Inverse(reference.GetRotation());
  auto data = std::make_shared<Serialization::LinkedObjectsData>();
  for (BoxObject* bo : objectsArr) {
    const engine::Transform& t = bo->GetTransform();
    // With an unrotated, unscaled first object at (5,0,0), one at (7,0,0) is stored as (2,0,0).
    // The first object is stored too, so the indices match linkedObjects.
    data->relativePositions.push_back(reference.InverseTransformPoint(t.GetPosition()));
    data->relativeRotations.push_back(inverse * t.GetRotation());
  }
  data->linkedObjects = BoxArea::SerializeObjects(objectsArr);
  return data;
}

bool LinkedObjects::CreateLinkedObjects(BoxArea& area) {
  if (!IsDataCorrect() || created_) return false;
  objects_.clear();
  for (const Serialization::ObjectData& od : data_.linkedObjects) {
    BoxObject* bo = BoxArea::CreateAndDeserializeBoxObject(od, area);
    // A null or a box object of another type still takes a slot; skipping it would shift later
    // objects onto the wrong poses.
    objects_.emplace_back(dynamic_cast<RoomObject*>(bo));
  }
  created_ = true;
  return true;
}

void LinkedObjects::AlignDeserializedObjects() {
  if (!created_ || !IsDataCorrect() || objects_.empty()) return;
  RoomObject* first = objects_.front().Get();
  if (!first) return;
  const engine::Transform& reference = first->GetTransform();
  // Index 0 is the reference itself and stays where it is.
  for (std::size_t k = 1; k < objects_.size() && k < data_.relativePositions.size(); ++k) {
    RoomObject* ro = objects_[k].Get();
    if (!ro) continue;
    ro->GetTransform().SetPositionAndRotation(reference.TransformPoint(data_.relativePositions[k]),
                                              reference.GetRotation() * data_.relativeRotations[k]);
  }
}

}  // namespace DuduverudIzeriv
