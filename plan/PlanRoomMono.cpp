#include "plan/PlanRoomMono.h"

#include <algorithm>

#include "core/geometry/Triangulator.h"
#include "core/undo/EntitiesManager.h"
#include "core/utils/Utils.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "plan/PlanFloor.h"
#include "plan/PlanRoom.h"
#include "plan/boolean/BooleanSurface.h"
#include "plan/surfaces/FloorController.h"
#include "plan/RoomSurfaceLook.h"
#include "scene/materials/IFirstMaterialContainer.h"

namespace DuduverudIzeriv {

using engine::Vector3;

namespace {

constexpr float kProbeMargin = 0.01f;

engine::SceneObject* ChildObject(const char* name, engine::Transform& parent) {
  engine::SceneObject* go = engine::SceneObject::Create(name);
  go->GetTransform().SetParent(&parent, false);
  Utils::ResetTransform(&go->GetTransform());
  return go;
}

}  // namespace

/* ROOM PLANE */

PlanRoomMono::RoomPlane::RoomPlane(PlanRoomMono& parent, const char* name, PlaneType planeType) : type_(planeType) {
  // Transform, filter, renderer, collider, surface component and the cut-out surface when a
  // cutter reaches the plane: the six an object's component list has room for at first.
  engine::SceneObject* go = ChildObject(name, parent.GetSceneObject().GetTransform());
  go_ = go;
  mf_ = go->AddComponent<engine::MeshFilter>();
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  engine::Material* material = Utils::CreateDefaultMaterialInstance();
  material->SetFloat("_Glossiness", planeType == PlaneType::Floor ? kFloorSmoothness : kRoomSurfaceSmoothness);
  renderer->SetSharedMaterial(material);
  mr_ = renderer;
  mc_ = go->AddComponent<engine::MeshCollider>();
  RoomPlaneController* fc = planeType == PlaneType::Floor ? static_cast<RoomPlaneController*>(go->AddComponent<FloorController>())
                                                          : go->AddComponent<CeilController>();
  fc->SetPlane(go, &parent);
  fc->InitSurfaceItem(name);
}

engine::SceneObject* PlanRoomMono::RoomPlane::GO() const { return go_.Get(); }

Boolean::BooleanSurface* PlanRoomMono::RoomPlane::BS() {
  if (Boolean::BooleanSurface* bs = bs_.Get()) return bs;
  engine::SceneObject* go = go_.Get();
  if (!go) return nullptr;
  // Uncut until a cutter registers: it shows the plane's uncut mesh, as the filter does now.
  auto* bs = go->AddComponent<Boolean::BooleanSurface>();
  bs->originalMesh = mesh_;
  // Each cut result goes to the collider.
  bs->SetCutCollider(mc_.Get());
  bs_ = bs;
  return bs;
}

engine::Mesh* PlanRoomMono::RoomPlane::CurrentMesh() const {
  engine::MeshFilter* mf = mf_.Get();
  return mf ? mf->GetSharedMesh() : nullptr;
}

engine::Mesh* PlanRoomMono::RoomPlane::OwnMesh() {
  engine::Mesh* shared = mesh_.Get();
  if (ownsMesh_ || !shared) return shared;
  engine::Mesh* own = engine::Mesh::Copy(*shared);
  mesh_ = own;
  ownsMesh_ = true;
  // Whatever showed or cut the shared mesh takes the copy; a cut result stays as it is.
  if (engine::MeshFilter* mf = mf_.Get(); mf && mf->GetSharedMesh() == shared) mf->SetSharedMesh(own);
  if (engine::MeshCollider* mc = mc_.Get(); mc && mc->GetSharedMesh() == shared) mc->SetSharedMesh(own);
  if (Boolean::BooleanSurface* bs = bs_.Get(); bs && bs->originalMesh.Get() == shared) bs->SwapOriginalMesh(own);
  return own;
}

void PlanRoomMono::RoomPlane::ShowUncutMesh(engine::Mesh* newMesh, bool owned) {
  // The plane's own uncut mesh goes; a cut result belongs to the surface, which frees it.
  if (engine::Mesh* old = mesh_.Get(); old && old != newMesh && ownsMesh_) engine::Object::DestroyImmediate(old);
  mesh_ = newMesh;
  ownsMesh_ = owned;
  if (engine::MeshFilter* mf = mf_.Get()) mf->SetSharedMesh(newMesh);
  if (engine::MeshCollider* mc = mc_.Get()) mc->SetSharedMesh(newMesh);
  if (Boolean::BooleanSurface* bs = bs_.Get()) bs->originalMesh = newMesh;
}

void PlanRoomMono::RoomPlane::RefreshMesh(engine::Mesh* newMesh, bool owned) {
  ShowUncutMesh(newMesh, owned);
  // Without a surface no cutter is registered on the plane: there is nothing to cut again.
  if (bs_.Exists()) BooleanUpdate();
}

void PlanRoomMono::RoomPlane::BooleanUpdate() {
  if (Boolean::BooleanSurface* bs = bs_.Get()) {
    // Cutters look for the whole plane, not for the last cut with their own holes in it; a new
    // cut gives the collider its mesh again.
    if (engine::MeshCollider* mc = mc_.Get()) mc->SetSharedMesh(bs->originalMesh.Get());
    bs->UpdateOperatorsIntersections();
    bs->BooleanUpdate();
  }
}

void PlanRoomMono::RoomPlane::OnBooleanUpdate(engine::Mesh* mesh) {
  if (engine::MeshCollider* mc = mc_.Get()) mc->SetSharedMesh(mesh);
}

MaterialContainer* PlanRoomMono::RoomPlane::FirstMaterial() const {
  engine::SceneObject* go = GO();
  if (!go) return nullptr;
  for (engine::Component* c : go->GetComponents<engine::Component>())
    if (auto* holder = dynamic_cast<IFirstMaterialContainer*>(c))
      if (MaterialContainer* mc = holder->GetFirstMaterial()) return mc;
  return nullptr;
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
  if (Boolean::BooleanSurface* bs = bs_.Get()) bs->SetCutCollider(nullptr);
  // The filter may already be gone with the plane's object; an owned mesh is freed either way.
  if (engine::Mesh* mesh = mesh_.Get(); mesh && ownsMesh_) engine::Object::DestroyImmediate(mesh);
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

void PlanRoomMono::OnStart() {
  if (AutoPointLight) CreatePointLight();
  // The probe is switched off and hidden until asked for: it is made then, as this step would
  // have left it after the room's last rebuild, so a plan of thousands of rooms starts none.
  probeDue_ = true;
}

void PlanRoomMono::OnDestroy() {
  EntitiesManager::UnloadAssetsInNextFrame();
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

void PlanRoomMono::OnTriangulate(Triangulator& triangulator) {
  // One uncut mesh for both planes, the floor's: the ceiling gets a copy when its own is asked for.
  // The ceiling takes it first, so the floor's previous mesh, freed as the floor takes the new
  // one, is no plane's collider any more. Both colliders hold the uncut mesh before any cutter
  // looks again for its surfaces, so one through both planes finds both, not a cut one with its
  // own hole in it; then each plane with a surface cuts again.
  engine::Mesh* mesh = triangulator.TakeDoubleSidedMesh();
  ceil_.ShowUncutMesh(mesh, false);
  floor_.ShowUncutMesh(mesh, true);
  for (RoomPlane* plane : {&floor_, &ceil_})
    if (Boolean::BooleanSurface* bs = plane->bs_.Get()) bs->UpdateOperatorsIntersections();
  for (RoomPlane* plane : {&floor_, &ceil_})
    if (Boolean::BooleanSurface* bs = plane->bs_.Get()) bs->BooleanUpdate();
  UpdateReflectionProbe();
  UpdateAreaLight(0.0f);
  UpdatePointLight();
}

void PlanRoomMono::SetEnableCeilShadows(bool enable) {
  ceilShadowsEnabled_ = enable;
  ceil_.SetEnabledShadows(enable);
}

/* LIGHTS */

engine::Light* PlanRoomMono::AreaLight() const { return m_areaLight.Get(); }
engine::Light* PlanRoomMono::PointLight() const { return m_pointLight.Get(); }

engine::Light* PlanRoomMono::CreateAreaLight(engine::Transform* parent) {
  engine::SceneObject* go = engine::SceneObject::Create("Area_Light");
  if (parent) go->GetTransform().SetParent(parent, false);
  return go->AddComponent<engine::Light>();
}

void PlanRoomMono::InitAreaLight(float areaLightIntensity) {
  if (!m_areaLight.Exists()) m_areaLight = CreateAreaLight(&GetTransform());
  UpdateAreaLight(areaLightIntensity);
}

void PlanRoomMono::UpdateAreaLight(float areaLightIntensity) {
  (void)areaLightIntensity;
  engine::Light* light = m_areaLight.Get();
  const auto room = Room();
  if (!light || !room) return;
  const engine::Bounds& b = room->WallRenderersBounds();
  engine::Transform& t = light->GetTransform();
  t.SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
  t.SetPosition(Vector3(b.center.x, b.max().y + 0.001f, b.center.z));
}

void PlanRoomMono::CreatePointLight() {
  if (m_pointLight.Exists()) return;
  engine::Light* light = ChildObject("Point_Light", GetTransform())->AddComponent<engine::Light>();
  light->SetType(engine::LightType::Point);
  m_pointLight = light;
  UpdatePointLight();
}

void PlanRoomMono::UpdatePointLight() {
  engine::Light* light = m_pointLight.Get();
  const auto room = Room();
  if (!light || !room) return;
  const engine::Bounds& b = room->WallRenderersBounds();
  const Vector3 s = b.size();
  light->GetTransform().SetPosition(Vector3(b.center.x, b.max().y - 0.1f, b.center.z));
  light->SetRange(std::max(std::min(s.x, s.z), s.y));
}

void PlanRoomMono::EnablePointLight(bool enable) {
  if (enable && !m_pointLight.Exists()) CreatePointLight();
  if (engine::Light* light = m_pointLight.Get()) light->SetEnabled(enable);
}

/* REFLECTION PROBE */

engine::ReflectionProbe* PlanRoomMono::ReflectProbe() const {
  const_cast<PlanRoomMono*>(this)->EnsureProbe();
  return reflectProbe_.Get();
}

void PlanRoomMono::EnsureProbe() {
  if (!probeDue_) return;
  probeDue_ = false;
  if (reflectProbe_.Exists()) return;
  CreateProbe();
  EnableReflectionProbe(false);
  UpdateReflectionProbe();
}

void PlanRoomMono::CreateProbe() {
  // "Center_Probe": realtime, rendered only on request.
  auto* probe = ChildObject("Center_Probe", GetTransform())->AddComponent<engine::ReflectionProbe>();
  probe->SetMode(engine::ReflectionProbeMode::Realtime);
  probe->SetRefreshMode(engine::ReflectionProbeRefreshMode::ViaScripting);
  reflectProbe_ = probe;
}

void PlanRoomMono::UpdateReflectionProbe() {
  engine::ReflectionProbe* probe = reflectProbe_.Get();
  const auto room = Room();
  if (!probe || !room) return;
  const auto floor = room->ParentFloor();
  const float h = floor ? floor->Height() : 0.0f;
  const engine::Rect& r = room->InBoundRect();
  probe->GetTransform().SetLocalPosition(Vector3(r.center().x, r.center().y, -h * 0.5f));
  const engine::Bounds nodes = room->NodesBounds();
  // A little beyond the room, so that its own floor and ceiling planes (a fraction of a
  // millimetre off the slabs) lie inside the box and reflect the room.
  probe->SetSize(nodes.size() + Vector3(kProbeMargin, kProbeMargin, kProbeMargin) * 2.0f);
  probe->SetCenter(nodes.center - probe->GetTransform().GetPosition());
  BakeProbe(128, true);
}

void PlanRoomMono::BakeProbe(int resolution, bool boxProjection) {
  engine::ReflectionProbe* probe = reflectProbe_.Get();
  if (!probe || !probe->IsEnabled()) return;
  probe->SetRefreshMode(engine::ReflectionProbeRefreshMode::ViaScripting);
  probe->SetMode(engine::ReflectionProbeMode::Realtime);
  probe->SetBoxProjection(boxProjection);
  probe->SetResolution(resolution);
  probe->RenderProbe();
}

void PlanRoomMono::EnableReflectionProbe(bool enable) {
  // A probe not made yet is off already.
  if (probeDue_ && !enable) {
    m_reflectionProbeEnabled = false;
    return;
  }
  EnsureProbe();
  engine::ReflectionProbe* probe = reflectProbe_.Get();
  if (!probe) return;
  m_reflectionProbeEnabled = enable;
  probe->SetEnabled(enable && engine::QualitySettings::GetRealtimeReflectionProbes());
  probe->GetSceneObject().SetActive(enable);
}

void PlanRoomMono::RebakeProbe(int resolution, bool boxProjection) {
  EnsureProbe();
  if (engine::ReflectionProbe* probe = reflectProbe_.Get()) engine::Object::DestroyImmediate(&probe->GetSceneObject());
  CreateProbe();
  BakeProbe(resolution, boxProjection);
  EnableReflectionProbe(m_reflectionProbeEnabled);
  UpdateReflectionProbe();
}

bool PlanRoomMono::IsTransformInsideRoom(const engine::Transform* transform) const {
  const auto room = Room();
  return transform && room && room->IsPointInsideRoom(transform->GetPosition());
}

std::vector<WallPartMono*> PlanRoomMono::WallParts() const {
  const auto room = Room();
  return room ? room->WallParts() : std::vector<WallPartMono*>{};
}

engine::SceneObject* PlanRoomMono::BakeToMesh() const {
  const auto room = Room();
  return room ? room->BakeToMesh() : nullptr;
}

}  // namespace DuduverudIzeriv
