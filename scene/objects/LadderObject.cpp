/*
 * Ties a ladder's height to the plan floor it stands on by replacing the requested height in
 * SetScale. A new overhang or a new parent floor therefore only has to apply the present size
 * again. When the model arrives, the ladder keeps its pose, gets its saved size or sticks to the
 * bounds, and cuts its opening last.
 */
#include "scene/objects/LadderObject.h"

#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/records/RoomObjectKindsData.h"

namespace DuduverudIzeriv {

void LadderObject::OnCreate() {
  RoomObject::OnCreate();
  InitBooleanOperator();
  // A trigger does not block, so the box marks the ladder's volume while the model's mesh
  // colliders give the solid surfaces.
  if (engine::BoxCollider* box = GetBoxCollider()) box->SetTrigger(true);
}

void LadderObject::SetScale(float height, float length, float width) {
  // Only a floor of a plan has a height to span.
  if (const std::shared_ptr<IRoomObjectsFloor> floor = ParentFloor(); floor && PlanAreaFloors())
    height = floor->FloorHeight() + m_fTopOverhang;
  // With a floor height of 2.7 and an overhang of 0.01 the height is 2.71, whatever the caller
  // asked for. Without a parent floor or outside a plan the caller's height stands.
  RoomObject::SetScale(height, length, width);
}

bool LadderObject::SetTopOverhang(float value) {
  if (engine::Mathf::Approximately(value, m_fTopOverhang)) return false;
  m_fTopOverhang = value;
  // Size() still holds the old height here; on a plan floor SetScale replaces it with one that
  // uses the new overhang.
  BoxObject::SetScale(Size());
  StickToBounds(0.0f);
  return true;
}

void LadderObject::OnParentFloorChanged(const std::shared_ptr<IRoomObjectsFloor>& floor) {
  (void)floor;
  BoxObject::SetScale(Size());
}

void LadderObject::CreateMeshColliders(engine::SceneObject* model) {
  if (!model) return;
  for (engine::MeshFilter* mf : model->GetComponentsInChildren<engine::MeshFilter>(true)) {
    // A collider is added without looking for one already there, so a model should pass through
    // here once.
    auto* mc = mf->GetSceneObject().AddComponent<engine::MeshCollider>();
    mc->SetSharedMesh(mf->GetSharedMesh());
  }
}

void LadderObject::OnSetSkinGO(engine::SceneObject* model) {
  RoomObject::OnSetSkinGO(model);
  CreateMeshColliders(model);
}

void LadderObject::OnInstantiateObjectFromBundle(engine::SceneObject* model) {
  engine::Transform& t = GetTransform();
  // The local pose is kept across the attaching and put back, so that the arriving model does not
  // shift a placed ladder.
  const engine::Vector3 lp = t.GetLocalPosition();
  const engine::Quaternion lr = t.GetLocalRotation();
  AttachSkinGOWithMeshScale(model);
  t.SetLocalPosition(lp);
  t.SetLocalRotation(lr);
  if (const Serialization::RoomObjectData* rod = RestoredRoomData())
    BoxObject::SetScale(rod->boxScale);
  else
    StickToBounds(0.0f);
  TryDeserializeSkinFurnitureController();
  // Runs last, so that the opening is cut for the final size and position.
  BooleanUpdate();
}

std::shared_ptr<Serialization::BoxObjectData> LadderObject::Serialize() {
  auto data = std::make_shared<Serialization::LadderObjectData>();
  Serialize_BoxObject(data.get());
  Serialize_RoomObject(data.get());
  data->m_fTopOverhang = m_fTopOverhang;
  return data;
}

void LadderObject::Deserialize(const Serialization::BoxObjectData& data) {
  if (const auto* ld = dynamic_cast<const Serialization::LadderObjectData*>(&data)) m_fTopOverhang = ld->m_fTopOverhang;
  RoomObject::Deserialize(data);
}

}  // namespace DuduverudIzeriv
