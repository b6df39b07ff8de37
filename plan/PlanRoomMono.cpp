#include "plan/PlanRoomMono.h"

#include "core/geometry/Triangulator.h"
#include "core/utils/Utils.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "plan/PlanFloor.h"
#include "plan/PlanRoom.h"

namespace DuduverudIzeriv {

using engine::Vector3;

/* ROOM PLANE */

PlanRoomMono::RoomPlane::RoomPlane(PlanRoomMono& parent, const char* name, PlaneType planeType) : type_(planeType) {
  engine::SceneObject* go = engine::SceneObject::Create(name);
  engine::Transform& t = go->GetTransform();
  t.SetParent(&parent.GetSceneObject().GetTransform(), false);
  t.SetLocalPosition(Vector3::Zero());
  t.SetLocalRotation(engine::Quaternion::Identity());
  t.SetLocalScale(Vector3::One());
  go_ = go;
  mf_ = go->AddComponent<engine::MeshFilter>();
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(Utils::CreateDefaultMaterialInstance());
  mr_ = renderer;
}

engine::SceneObject* PlanRoomMono::RoomPlane::GO() const { return go_.Get(); }

engine::Mesh* PlanRoomMono::RoomPlane::CurrentMesh() const {
  engine::MeshFilter* mf = mf_.Get();
  return mf ? mf->GetSharedMesh() : nullptr;
}

void PlanRoomMono::RoomPlane::RefreshMesh(engine::Mesh* newMesh) {
  if (engine::Mesh* old = mesh_.Get(); old && old != newMesh) engine::Object::DestroyImmediate(old);
  mesh_ = newMesh;
  if (engine::MeshFilter* mf = mf_.Get()) mf->SetSharedMesh(newMesh);
}

bool PlanRoomMono::RoomPlane::SetActive(bool active) {
  engine::SceneObject* go = go_.Get();
  if (!go || go->ActiveSelf() == active) return false;
  go->SetActive(active);
  return true;
}

void PlanRoomMono::RoomPlane::SetEnabledShadows(bool enabled) {
  if (engine::MeshRenderer* mr = mr_.Get())
    mr->SetShadowCastingMode(enabled ? engine::ShadowCastingMode::On : engine::ShadowCastingMode::Off);
}

void PlanRoomMono::RoomPlane::Teardown() {
  // The filter may already be gone with the plane's object; the mesh is freed either way.
  if (engine::Mesh* mesh = mesh_.Get()) engine::Object::DestroyImmediate(mesh);
  mesh_.Reset();
  if (engine::MeshFilter* mf = mf_.Get()) mf->SetSharedMesh(nullptr);
}

/* ROOM OBJECT */

void PlanRoomMono::OnCreate() {
  floor_ = RoomPlane(*this, "Пол", PlaneType::Floor);
  ceil_ = RoomPlane(*this, "Потолок", PlaneType::Ceil);
  // 0.1 mm above floor level, so the floor plane never fights the floor slab.
  if (engine::SceneObject* go = floor_.GO()) go->GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, -Utils::_1MIC));
}

void PlanRoomMono::OnDestroy() {
  floor_.Teardown();
  ceil_.Teardown();
}

void PlanRoomMono::Initialize(const std::shared_ptr<PlanRoom>& parentRoom, int layer, const std::string& floorTag,
                              const std::string& roofTag) {
  parentRoom_ = parentRoom;
  Utils::ChangeLayersRecursively(&GetSceneObject().GetTransform(), layer);
  if (engine::SceneObject* go = floor_.GO()) go->SetTag(floorTag);
  if (engine::SceneObject* go = ceil_.GO()) go->SetTag(roofTag);
  const auto floor = parentRoom ? parentRoom->ParentFloor() : nullptr;
  ceil_.SetActive(!floor || floor->RoofActive());
}

void PlanRoomMono::OnFloorUpdate(const PlanRoom& room) {
  const auto floor = room.ParentFloor();
  const float h = floor ? floor->Height() : 0.0f;
  if (engine::SceneObject* go = ceil_.GO()) go->GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, -h));
}

void PlanRoomMono::OnTriangulate(const Triangulator& triangulator) {
  floor_.RefreshMesh(triangulator.ToDoubleSidedMesh());
  ceil_.RefreshMesh(triangulator.ToDoubleSidedMesh());
}

void PlanRoomMono::SetEnableCeilShadows(bool enable) {
  ceilShadowsEnabled_ = enable;
  ceil_.SetEnabledShadows(enable);
}

}  // namespace DuduverudIzeriv
