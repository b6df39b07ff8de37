/*
 * Keeps a part's model, its box and its cutter in step with the room object it hangs under. Skin
 * updates pass through a pair of hooks that lift the model's tag beforehand and put it back
 * afterwards, then step the scale preservers. The record stores the root's id and the parent's
 * name, from which reading finds the place in the hierarchy again.
 */
#include "scene/objects/AttachedRoomObject.h"

#include <string>
#include <vector>

#include "core/undo/EntitiesManager.h"
#include "core/utils/UtilsHierarchy.h"
#include "core/utils/UtilsObjectBounds.h"
#include "engine/math/Bounds.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/resize/ScalePreserver.h"
#include "plan/boolean/BooleanOperator.h"
#include "scene/records/RoomObjectData.h"

namespace DuduverudIzeriv {

void AttachedRoomObject::OnCreate() {
  RoomObject::OnCreate();
  DestroyMetrics();
}

void AttachedRoomObject::OnStart() {
  RoomObject::OnStart();
  UpdateScalePreservers(true);
}

void AttachedRoomObject::OnDestroy() {
  RoomObject::OnDestroy();
  onBooleanUpdate.Clear();
  onDestroy.Clear();
}

engine::Transform* AttachedRoomObject::ModelTrs() const {
  engine::Transform* skin = SkinTrs();
  if (!skin) return nullptr;
  // A single child counts as the model only when it bears the skin's own name; a differently named
  // child leaves the skin itself as the model.
  if (skin->GetChildCount() == 1) {
    engine::Transform* only = skin->GetChild(0);
    if (only->GetSceneObject().GetName() == skin->GetSceneObject().GetName()) return only;
  }
  return skin;
}

void AttachedRoomObject::UpdateScalePreservers(bool bSetSize) {
  engine::Transform* model = ModelTrs();
  if (!model) return;
  const std::vector<ScalePreserver*> preservers = model->GetSceneObject().GetComponentsInChildren<ScalePreserver>(false);
  for (ScalePreserver* p : preservers) {
    p->OnBeforeCalculateBounds();
    p->OnBeforeChangeScale();
    p->OnAfterChangeScale();
    p->OnAfterFixPosition();
  }
  // A skin update passes false and stops here, so only the start-up call changes the box size.
  if (preservers.empty() || !bSetSize) return;
  const engine::Bounds own = UtilsObjectBounds::GetLocalBoundsOfObject(&model->GetSceneObject(), true);
  const engine::Vector3 mn = own.min(), mx = own.max();
  const engine::Transform& self = GetTransform();
  engine::Bounds seen;
  // The bits of i pick the corner: i = 5 gives max x, min y, max z. All eight are needed because a
  // model turned against the object can have its extremes at any of them.
  for (int i = 0; i < 8; ++i) {
    const engine::Vector3 corner(i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z);
    const engine::Vector3 local = self.InverseTransformPoint(model->TransformPoint(corner));
    // The first corner starts the box at zero size, so the default bounds' own centre is not
    // counted in.
    if (i == 0)
      seen = engine::Bounds(local, engine::Vector3::Zero());
    else
      seen.Encapsulate(local);
  }
  SetScale(seen.size());
}

void AttachedRoomObject::SetBooleanOperator(Boolean::BooleanOperator* op) {
  if (!op || boolOperator.Exists()) return;
  RoomObject::SetBooleanOperator(op);
  UpdateBooleanSize();
}

void AttachedRoomObject::BooleanUpdate() {
  RoomObject::BooleanUpdate();
  onBooleanUpdate.Invoke();
}

void AttachedRoomObject::OnBeforeSkinUpdated() {
  RoomObject::OnBeforeSkinUpdated();
  engine::Transform* model = ModelTrs();
  // The tag is lifted only from a model that carries it, and the flag tells OnSkinUpdated to put
  // it back.
  if (model && model->GetSceneObject().CompareTag(SKIN_IGNORE_TAG)) {
    m_bTagChanged = true;
    UtilsHierarchy::ChangeTagsRecursively(model, "Untagged");
  }
}

void AttachedRoomObject::OnSkinUpdated() {
  RoomObject::OnSkinUpdated();
  engine::Transform* model = ModelTrs();
  if (model && m_bTagChanged) UtilsHierarchy::ChangeTagsRecursively(model, SKIN_IGNORE_TAG);
  UpdateScalePreservers(false);
}

std::shared_ptr<Serialization::BoxObjectData> AttachedRoomObject::Serialize() {
  auto record = SerializeAs<Serialization::AttachedRoomObjectData>();
  auto& data = static_cast<Serialization::AttachedRoomObjectData&>(*record);
  // Both fields are written only while a root is known; an empty parentRoId makes Deserialize
  // leave the parent alone.
  if (const RoomObject* root = RootRoomObject.Get()) {
    data.parentRoId = root->ObjectID().ToStringD();
    if (const engine::Transform* parent = GetTransform().GetParent()) data.parentName = parent->GetSceneObject().GetName();
  }
  return record;
}

void AttachedRoomObject::Deserialize(const Serialization::BoxObjectData& data) {
  const auto* ad = dynamic_cast<const Serialization::AttachedRoomObjectData*>(&data);
  if (ad && !ad->parentRoId.empty()) {
    // The root must already be registered when this record is read, otherwise the object keeps its
    // present parent.
    if (auto* root = EntitiesManager::GetObject<RoomObject>(ad->parentRoId)) {
      if (engine::Transform* parent = UtilsHierarchy::FindChildWithNameRecursively(&root->GetTransform(), ad->parentName))
        GetTransform().SetParent(parent);
    }
  }
  // Runs after the reparenting, so the base reader works on an object already in its place.
  RoomObject::Deserialize(data);
}

}  // namespace DuduverudIzeriv
