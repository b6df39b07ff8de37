/*
 * Moves a group of selected room objects as one rigid body without parenting them to it. The
 * overrides that move, place or turn the container go through PlaceAllObjects, which notes where
 * the members stand relative to it, runs the RoomObject step and then puts the members back at the
 * same relative poses. Attaching and removing also update the child list of the container's own
 * furniture component, when it has one, and refit the box. OnChangeSelection opens and closes the
 * cycle, and deselecting empties the group.
 */
#include "scene/room/SelectionComplexObject.h"

#include <algorithm>
#include <unordered_set>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "furniture/FurnitureController.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/ContainerPoses.h"

namespace DuduverudIzeriv {

// Skips handles whose object is gone, so the result can be shorter than m_objectsSet and its
// indices need not match that list. Selection order is kept.
std::vector<RoomObject*> SelectionComplexObject::AllObjects() const {
  std::vector<RoomObject*> objs;
  for (const auto& h : m_objectsSet)
    if (RoomObject* ro = h.Get()) objs.push_back(ro);
  return objs;
}

// Compares addresses only and never reads through ro. Null is refused first, so it cannot match an
// empty handle.
bool SelectionComplexObject::ContainsRoomObject(const RoomObject* ro) const {
  return ro && std::any_of(m_objectsSet.begin(), m_objectsSet.end(), [ro](const auto& h) { return h.Raw() == ro; });
}

void SelectionComplexObject::AttachRoomObject(RoomObject* ro) { AttachRoomObjects({ro}); }

void SelectionComplexObject::AttachRoomObjects(const std::vector<RoomObject*>& objs) {
  std::unordered_set<const RoomObject*> members;
  members.reserve(m_objectsSet.size() + objs.size());
  for (const auto& h : m_objectsSet) members.insert(h.Raw());
  // The members' furniture, each listed once among the container's parts (as AddChild lists it),
  // looked up in a set instead of the list.
  FurnitureController* own = furnitureController.Get();
  std::unordered_set<const FurnitureController*> parts;
  if (own) {
    parts.reserve(own->childs.size() + objs.size());
    for (const auto& h : own->childs)
      if (h.Exists()) parts.insert(h.Raw());
  }
  bool added = false;
  for (RoomObject* ro : objs) {
    // The insert stands last, so a refused object never enters the set, and its result is false
    // for one already there. With A selected, attaching {A, B, B, null} adds B once.
    if (!ro || ro->IsDestroyed() || dynamic_cast<ComplexObject*>(ro) || !members.insert(ro).second) continue;
    m_objectsSet.emplace_back(ro);
    FurnitureController* fc = ro->furnitureController.Get();
    if (own && fc && parts.insert(fc).second) own->childs.emplace_back(fc);
    added = true;
  }
  // When everything was refused, the box and the wall distances are left as they are.
  if (!added) return;
  UpdateBounds();
  UpdateWallMetrics();
}

void SelectionComplexObject::RemoveRoomObjectFromSelection(RoomObject* ro) {
  const auto it = std::find_if(m_objectsSet.begin(), m_objectsSet.end(), [ro](const auto& h) { return h.Raw() == ro; });
  // A null or unknown object changes nothing. A member must still exist when passed here, because
  // its furniture component is read after the erase.
  if (!ro || it == m_objectsSet.end()) return;
  m_objectsSet.erase(it);
  if (FurnitureController* own = furnitureController.Get()) own->RemoveChild(ro->furnitureController.Get());
  UpdateBounds();
}

void SelectionComplexObject::RemoveAllObjects() {
  m_objectsSet.clear();
  if (FurnitureController* own = furnitureController.Get()) own->ClearChilds();
}

void SelectionComplexObject::UpdateBounds() { ContainerPoses::FitBoxToMembers(*this, AllObjects()); }

bool SelectionComplexObject::SetOrCreateEntityID(const std::string& sReservedId) {
  (void)sReservedId;
  return false;
}

std::shared_ptr<Serialization::BoxObjectData> SelectionComplexObject::Serialize() { return nullptr; }

std::vector<engine::Matrix4x4> SelectionComplexObject::ObjectsLocalMatrices(const std::vector<RoomObject*>& objs) const {
  return ContainerPoses::LocalMatrices(GetTransform(), objs);
}

void SelectionComplexObject::ApplyLocalMatrices(const std::vector<engine::Matrix4x4>& matrices,
                                                const std::vector<RoomObject*>& objs) const {
  ContainerPoses::ApplyLocalMatrices(GetTransform(), matrices, objs);
}

// The matrices are taken before the action and applied after it, to the same list. With no
// rotation, a member at x = 3 in a container at x = 1 ends at x = 7 when the container goes to x =
// 5. Taken after the action, the matrices would describe the new offsets and the members would
// stay behind. If the action reaches another override that comes back here, the outer call writes
// last and its poses stand.
void SelectionComplexObject::PlaceAllObjects(const std::function<void()>& action) {
  const std::vector<RoomObject*> objs = AllObjects();
  const std::vector<engine::Matrix4x4> matrices = ObjectsLocalMatrices(objs);
  if (action) action();
  ApplyLocalMatrices(matrices, objs);
}

void SelectionComplexObject::SetWPos(const engine::Vector3& value) {
  // The qualified call is needed: a plain SetWPos would come back to this override without end.
  // The same holds for the overrides below.
  PlaceAllObjects([this, &value] { RoomObject::SetWPos(value); });
}

void SelectionComplexObject::SetLPos(const engine::Vector3& value) {
  PlaceAllObjects([this, &value] { RoomObject::SetLPos(value); });
}

void SelectionComplexObject::PlaceToFloor(const engine::Vector3& localPos, const engine::Vector3& localNormal) {
  PlaceAllObjects([&] { RoomObject::PlaceToFloor(localPos, localNormal); });
}

void SelectionComplexObject::PlaceToRoof(const engine::Vector3& localPos, const engine::Vector3& localNormal) {
  PlaceAllObjects([&] { RoomObject::PlaceToRoof(localPos, localNormal); });
}

void SelectionComplexObject::PlaceToOtherObjects(const engine::Vector3& localPos, const engine::Vector3& localNormal,
                                                 bool isRendererHit) {
  PlaceAllObjects([&] { RoomObject::PlaceToOtherObjects(localPos, localNormal, isRendererHit); });
}

void SelectionComplexObject::PlaceToWall(const engine::Vector3& localPos, const engine::Vector3& localNormal,
                                         engine::Collider* col) {
  PlaceAllObjects([&] { RoomObject::PlaceToWall(localPos, localNormal, col); });
}

void SelectionComplexObject::SetRotation(bool bAlign) {
  PlaceAllObjects([this, bAlign] { RoomObject::SetRotation(bAlign); });
}

// Without a facialDir the base is not called and the answer is false. The two rotation overrides
// below do nothing in that case.
bool SelectionComplexObject::StickWithAlignByWallNormal(int layerMask, const BindingSettings& bs) {
  return facialDir.Exists() && RoomObject::StickWithAlignByWallNormal(layerMask, bs);
}

void SelectionComplexObject::SetCurrentRotationByNormal(const engine::Vector3& localNormal) {
  if (facialDir.Exists()) RoomObject::SetCurrentRotationByNormal(localNormal);
}

void SelectionComplexObject::UpdateOnWallRotation(const engine::Vector3& localNormal) {
  if (facialDir.Exists()) RoomObject::UpdateOnWallRotation(localNormal);
}

// The base version is not called, so the flag is set here. The collider must exist, as it is used
// without a test.
void SelectionComplexObject::OnChangeSelection(bool isSelected) {
  m_isSelected = isSelected;
  GetBoxCollider()->SetEnabled(isSelected);
  if (isSelected) {
    UpdateBounds();
    UpdateWallMetrics();
  } else {
    RemoveAllObjects();
  }
  // Switched last, so on selection the box is already fitted when the object becomes active.
  GetSceneObject().SetActive(isSelected);
}

}  // namespace DuduverudIzeriv
