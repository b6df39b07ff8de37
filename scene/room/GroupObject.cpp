/*
 * Keeps a group as a list of entity ids and resolves them through EntitiesManager when the objects
 * are needed, so an id may stay in the list while its object is absent. A move takes the members'
 * poses relative to the group, moves the group and puts the poses back, in that order. Serialize
 * stores only the members' ids, while SerializeModuleJson stores their full texts, from which
 * RebuildMembers creates new objects over several frames. Both tasks hold the group by handle and
 * look it up again after waiting, because it may be destroyed meanwhile.
 */
#include "scene/room/GroupObject.h"

#include <algorithm>
#include <exception>

#include "core/base/Provider.h"
#include "core/undo/EntitiesManager.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "scene/records/GroupObjectData.h"
#include "scene/records/ObjectData.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/ContainerPoses.h"
#include "scene/room/IGroupObjectsEditor.h"

namespace DuduverudIzeriv {

using engine::Matrix4x4;
using engine::Vector3;

namespace {

constexpr RoomObject::ObjectPlacement kFloorAndWall = static_cast<RoomObject::ObjectPlacement>(
    static_cast<std::int32_t>(RoomObject::ObjectPlacement::Floor) | static_cast<std::int32_t>(RoomObject::ObjectPlacement::Wall));

}  // namespace

/* MEMBERS */

bool GroupObject::Holds(const engine::Guid& id) const {
  return std::find(m_objsSet.begin(), m_objsSet.end(), id) != m_objsSet.end();
}

bool GroupObject::AddObject(RoomObject* ro) {
  // Null and destroyed objects are ruled out first because the casts and the id need a living
  // object. Refusing groups and complex objects keeps membership one level deep.
  if (!ro || ro->IsDestroyed() || ro == this || dynamic_cast<GroupObject*>(ro) || dynamic_cast<ComplexObject*>(ro))
    return false;
  if (Holds(ro->ObjectID())) return false;
  m_objsSet.push_back(ro->ObjectID());
  // The id in the list and this back pointer are two sides of one membership and change together.
  // A group that held the object before is not told, so a caller moving an object between groups
  // removes it from the old one first, as RebuildMembers does.
  ro->m_parentGroupObject = this;
  UpdateBounds();
  return true;
}

bool GroupObject::RemoveObject(RoomObject* ro) {
  if (!ro || ro->IsDestroyed()) return false;
  const auto it = std::find(m_objsSet.begin(), m_objsSet.end(), ro->ObjectID());
  // An object that is not held keeps its back pointer, which may name another group.
  if (it == m_objsSet.end()) return false;
  m_objsSet.erase(it);
  ro->m_parentGroupObject = nullptr;
  UpdateBounds();
  return true;
}

void GroupObject::RemoveAllObjects() {
  // The back pointers are cleared while the ids are still listed, because GetObjects resolves the
  // members from that list.
  for (RoomObject* ro : GetObjects()) ro->m_parentGroupObject = nullptr;
  m_objsSet.clear();
  UpdateBounds();
}

std::vector<RoomObject*> GroupObject::GetObjects() const {
  std::vector<RoomObject*> objs;
  // Ids without a living object are passed over, so positions in the result need not match
  // m_objsSet: three ids with the second unresolved give two objects, and the third id's object is
  // at index 1.
  for (const engine::Guid& id : m_objsSet)
    if (RoomObject* ro = EntitiesManager::GetObject<RoomObject>(id); ro && !ro->IsDestroyed()) objs.push_back(ro);
  return objs;
}

void GroupObject::UpdateBounds() { ContainerPoses::FitBoxToMembers(*this, GetObjects()); }

void GroupObject::SetPlacement() { RoomObject::SetPlacement(kFloorAndWall); }

/* MOVES */

std::vector<Matrix4x4> GroupObject::ObjectsLocalMatrices(const std::vector<RoomObject*>& objs) const {
  return ContainerPoses::LocalMatrices(GetTransform(), objs);
}

std::optional<std::vector<Matrix4x4>> GroupObject::ObjectsLocalMatrices(const std::vector<RoomObject*>& objs,
                                                                        const engine::Transform* root) {
  if (!root) return std::nullopt;
  return ContainerPoses::LocalMatrices(*root, objs);
}

void GroupObject::ApplyLocalMatrices(const std::vector<Matrix4x4>& matrices, const std::vector<RoomObject*>& objs) const {
  ContainerPoses::ApplyLocalMatrices(GetTransform(), matrices, objs);
}

void GroupObject::PlaceAllObjects(const std::function<void()>& action) {
  // The poses must be taken before the action, as they cannot be worked out once the group has
  // moved. One object list serves both steps, so that matrix i stays with object i. Without
  // rotation or scale, a member at x = 3 in a group at x = 2 has the relative pose 1; when the
  // group goes to x = 5, the member goes to x = 6.
  const std::vector<RoomObject*> objs = GetObjects();
  const std::vector<Matrix4x4> matrices = ObjectsLocalMatrices(objs);
  if (action) action();
  ApplyLocalMatrices(matrices, objs);
}

void GroupObject::SetWPos(const Vector3& value) {
  // The call names the base class because an unqualified one would enter this override again
  // without end. The same holds for the two setters below.
  PlaceAllObjects([this, &value] { RoomObject::SetWPos(value); });
}

void GroupObject::SetLPos(const Vector3& value) {
  PlaceAllObjects([this, &value] { RoomObject::SetLPos(value); });
}

void GroupObject::SetRotation(bool bAlign) {
  PlaceAllObjects([this, bAlign] { RoomObject::SetRotation(bAlign); });
}

void GroupObject::OnChangeSelection(bool isSelected) {
  m_isSelected = isSelected;
  // The collider is on only while the group is selected. The box is fitted again at selection to
  // take in what changed on the members since the last fit.
  GetBoxCollider()->SetEnabled(isSelected);
  if (isSelected) {
    UpdateBounds();
    UpdateWallMetrics();
  }
}

/* RECORDS */

std::shared_ptr<Serialization::BoxObjectData> GroupObject::Serialize() {
  auto data = std::make_shared<Serialization::GroupObjectData>();
  Serialize_BoxObject(data.get());
  Serialize_RoomObject(data.get());
  // Ids that do not resolve at the moment are written too, so saving does not drop a member that
  // is still to be restored.
  for (const engine::Guid& id : m_objsSet) data->objsArr.push_back(id.IsEmpty() ? std::string() : id.ToStringN());
  return data;
}

void GroupObject::Deserialize(const Serialization::BoxObjectData& data) {
  RoomObject::Deserialize(data);
  // A record of another type sets the base fields and adds no members.
  if (const auto* god = dynamic_cast<const Serialization::GroupObjectData*>(&data)) {
    for (const std::string& text : god->objsArr) {
      engine::Guid id;
      if (!EntitiesManager::TryParseGuid(text, id) || Holds(id)) continue;
      // The id is listed even when its object is not there yet, so it already counts in
      // ObjectsCount and Serialize. Only the back pointer has to wait for RetryNotFound.
      m_objsSet.push_back(id);
      if (RoomObject* ro = EntitiesManager::GetObject<RoomObject>(id); ro && !ro->IsDestroyed()) {
        ro->m_parentGroupObject = this;
      } else {
        if (!notFoundedGuids) notFoundedGuids = std::make_unique<std::vector<engine::Guid>>();
        notFoundedGuids->push_back(id);
      }
    }
  }
  SetPlacement();
  if (notFoundedGuids && !notFoundedGuids->empty()) StartTask(RetryNotFound(engine::Handle<GroupObject>(this)));
}

engine::Task GroupObject::RetryNotFound(engine::Handle<GroupObject> self) {
  co_await engine::WaitForSeconds(1.0f);
  GroupObject* group = self.Get();
  if (!group || !group->notFoundedGuids) co_return;
  // There is one retry. An id that still does not resolve leaves notFoundedGuids but stays in
  // m_objsSet, where GetObjects can find its object later.
  for (const engine::Guid& id : *group->notFoundedGuids)
    if (RoomObject* ro = EntitiesManager::GetObject<RoomObject>(id); ro && !ro->IsDestroyed())
      ro->m_parentGroupObject = group;
  group->notFoundedGuids->clear();
}

std::string GroupObject::SerializeModuleJson(const engine::Transform* root) {
  Serialization::GroupObjectData data;
  Serialize_BoxObject(&data);
  Serialize_RoomObject(&data);
  const std::vector<RoomObject*> objs = GetObjects();
  const std::optional<std::vector<Matrix4x4>> matrices = ObjectsLocalMatrices(objs, root);
  for (std::size_t i = 0; i < objs.size(); ++i) {
    try {
      RoomObject* ro = objs[i];
      std::string text = ro->SerializeToJSON();
      if (text.empty()) throw std::runtime_error("no record for " + ro->GetSceneObject().GetName());
      if (const ComplexObject* co = ro->ParentComplexObj()) {
        const FurnitureController* fc = co->furnitureController.Get();
        if (fc && fc->furnitureModel) {
          const std::string fullId = fc->furnitureModel->GetFullId();
          // Several members may belong to the same complex furniture, so its id is stored once.
          // RebuildMembers creates this furniture before the members.
          if (std::find(data.complexIds.begin(), data.complexIds.end(), fullId) == data.complexIds.end())
            data.complexIds.push_back(fullId);
        }
      }
      // The text and pose are stored only after the member has been serialized, so a failed member
      // leaves no half entry and, with a root, the three arrays keep the same indexes. If the
      // second of three members fails, the third has index 1 in each.
      data.objsArr.push_back(std::move(text));
      if (matrices) {
        const Matrix4x4& m = (*matrices)[i];
        data.localPoss.push_back(m.MultiplyPoint3x4(Vector3::Zero()));
        data.localRots.push_back(m.Rotation());
      }
    } catch (const std::exception& e) {
      engine::Log::Exception("GroupObject " + GetSceneObject().GetName() + ": " + e.what());
    }
  }
  return engine::JsonUtility::ToJson(data);
}

bool GroupObject::DeserializeModuleJson(const std::string& text, const engine::Transform* root) {
  auto data = std::make_shared<Serialization::GroupObjectData>();
  try {
    engine::JsonUtility::FromJsonOverwrite(text, *data);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("GroupObject.DeserializeModuleJson: ") + e.what());
    return false;
  }
  SetPlacement();
  // The handle needs a non-const transform, but the task only reads the root's matrix. Returning
  // true means that the rebuild has started, not that the members exist.
  StartTask(RebuildMembers(engine::Handle<GroupObject>(this), std::move(data),
                           engine::Handle<engine::Transform>(const_cast<engine::Transform*>(root)), root != nullptr));
  return true;
}

engine::Task GroupObject::RebuildMembers(engine::Handle<GroupObject> self,
                                         std::shared_ptr<Serialization::GroupObjectData> data,
                                         engine::Handle<engine::Transform> root, bool hasRoot) {
  for (const std::string& fullId : data->complexIds) {
    IGroupObjectsEditor* editor = Provider<IGroupObjectsEditor>::Get();
    // Complex furniture already in the scene is not created a second time. The editor is fetched
    // anew for each id because the wait below lies between the rounds.
    if (!editor || editor->GetComplexObjectInScene(fullId)) continue;
    co_await editor->CreateComplexFurnitureCoroutine(fullId);
    if (!self.Exists()) co_return;
  }
  // The base Deserialize is called by name below because the group's override would read objsArr
  // as ids, while here it holds full member texts.
  GroupObject* group = self.Get();
  if (!group) co_return;
  // The group's own pose, box and placement; its member list is rebuilt below.
  group->RoomObject::Deserialize(*data);
  for (std::size_t i = 0; i < data->objsArr.size(); ++i) {
    co_await engine::EndOfFrame();
    // A group destroyed during the wait ends the rebuild; members already created are not removed
    // here.
    group = self.Get();
    if (!group) co_return;
    BoxArea* area = group->ParentArea();
    // A text that yields no room object is skipped, but i still advances, so later members keep
    // their own poses.
    auto* ro = dynamic_cast<RoomObject*>(area ? area->CreateObjectFromJSON(data->objsArr[i]) : nullptr);
    if (!ro) continue;
    // A copy's record names the group it was saved from; the copy belongs to this one only.
    if (auto* other = dynamic_cast<GroupObject*>(ro->m_parentGroupObject.Get()); other && other != group)
      other->RemoveObject(ro);
    // This follows the removal from the other group, since RemoveObject clears the back pointer
    // that AddObject sets.
    group->AddObject(ro);
    try {
      engine::Transform* rt = root.Get();
      // Without a living root or stored poses, the member stays where its own record placed it.
      if (hasRoot && rt && !data->localPoss.empty() && !data->localRots.empty()) {
        // With fewer poses than members, the surplus members are logged and left unposed, and the
        // loop goes on.
        if (i >= data->localPoss.size() || i >= data->localRots.size()) throw std::out_of_range("no pose for member");
        // The stored pose is relative to the root, so the root's matrix stands on the left. With
        // an unrotated, unscaled root at (1, 0, 2), a local position of (0.5, 0, 0) becomes (1.5,
        // 0, 2).
        const Matrix4x4 w =
            rt->GetLocalToWorldMatrix() * Matrix4x4::TRS(data->localPoss[i], data->localRots[i], Vector3::One());
        ro->GetTransform().SetPositionAndRotation(w.MultiplyPoint3x4(Vector3::Zero()), w.Rotation());
      }
    } catch (const std::exception& e) {
      engine::Log::Exception("GroupObject " + group->GetSceneObject().GetName() + ": " + e.what());
    }
    co_await engine::EndOfFrame();
  }
}

void GroupObject::LoadFromJson(const std::string& json) {
  if (const std::optional<Serialization::ObjectData> wrapper = Serialization::ObjectData::FromJson(json))
    (void)wrapper->ToBoxObjectData();
}

}  // namespace DuduverudIzeriv
