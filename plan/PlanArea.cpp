/*
 * Stacks the plan's storeys, keeps the plan's box as high as their sum and makes the plan-wide
 * scene extras around them. AddNewFloor and RemoveFloor share one order: change the list, restack
 * from the changed index, fit the box, then raise the event, so handlers find the geometry
 * settled. The destroy methods do not touch the list themselves; they call the floor's Destroy and
 * the list shrinks through RemoveFloor. The slabs are sized and placed by the box, so Init makes
 * them after the first floor. The ray methods all end in PlaneRaycast and differ in where the ray
 * comes from and in which space the hit is returned.
 */
#include "plan/PlanArea.h"

#include <algorithm>
#include <exception>

#include "core/utils/UtilsHierarchy.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Primitive.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "plan/PlanFloor.h"
#include "plan/PlanRoom.h"
#include "plan/PlanRoomMono.h"
#include "scene/room/RoomObject.h"
#include "scene/room/SubstrateRoomObject.h"

namespace DuduverudIzeriv {

using engine::Vector3;

void PlanArea::Init(float height, float length, float width, engine::Transform* trsRef, bool createRProbe,
                    float walls, int boundLayer, std::string wallsTag, std::string floorsTag, std::string roofsTag,
                    engine::Material* wallMat, engine::Material* floorMat, engine::Material* roofMat,
                    engine::Material* groundMat) {
  // The base goes first: the floor and slab steps below work on its box and transform.
  RoomArea::Init(height, length, width, trsRef, createRProbe, walls);
  areaBoundLayer = boundLayer;
  wallTag = std::move(wallsTag);
  floorTag = std::move(floorsTag);
  roofTag = std::move(roofsTag);
  wallMaterial = wallMat;
  floorMaterial = floorMat;
  roofMaterial = roofMat;
  groundMaterial = groundMat;
  defaultFloorHeight = height;
  AddNewFloor(height);
  // AddNewFloor leaves the floor unselected, so this is a step of its own; SelectedChanged follows
  // Added.
  SelectFloorAt(0);
  CreateTerrainMesh();
  CreateWhitePlane();
}

void PlanArea::KeepPrimitivesMaterial(engine::Material* material) {
  if (!material) return;
  // A keeper counts while both its material and its renderer live; if the renderer was destroyed,
  // a new one is made for the same material.
  for (const PrimitivesMaterialKeeper& keeper : primitivesMaterialKeepers_)
    if (keeper.material.Get() == material && keeper.renderer.Exists()) return;
  engine::SceneObject* go = engine::SceneObject::Create("WallPrimitivesMaterial");
  go->GetTransform().SetParent(&GetTransform(), false);
  go->SetActive(false);
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(material);
  std::erase_if(primitivesMaterialKeepers_, [](const PrimitivesMaterialKeeper& k) { return !k.material.Exists(); });
  primitivesMaterialKeepers_.push_back({engine::Handle<engine::Material>(material), engine::Handle<engine::MeshRenderer>(renderer)});
}

void PlanArea::Init(float height, float length, float width, int boundLayer, std::string wallsTag,
                    std::string floorsTag, std::string roofsTag) {
  Init(height, length, width, nullptr, false, 0.2f, boundLayer, std::move(wallsTag), std::move(floorsTag),
       std::move(roofsTag), nullptr, nullptr, nullptr, nullptr);
}

/* FLOORS */

PlanArea::PlanFloor* PlanArea::CurrentFloor() const {
  // Locking the weak pointer is not enough: a floor that somebody still holds after its
  // destruction would lock too, so a negative index also counts as no current floor. The raw
  // pointer outlives the lock because the list owns the floor.
  if (auto floor = currentFloor_.lock(); floor && floor->Index() >= 0) return floor.get();
  return FirstFloor();
}

// Null clears the choice, and CurrentFloor then falls back to the first floor. The weak reference
// does not keep a removed floor alive.
void PlanArea::SetCurrentFloor(PlanFloor* floor) {
  currentFloor_.reset();
  if (floor) currentFloor_ = floor->weak_from_this();
}

PlanArea::PlanFloor* PlanArea::SelectedFloor() const {
  for (const auto& floor : floorsList)
    if (floor->IsSelected()) return floor.get();
  return FirstFloor();
}

EstimateHouse PlanArea::EstimateHouse() const {
  // The namespace is spelled out because inside the class the plain name means this method, not
  // the type.
  DuduverudIzeriv::EstimateHouse house;
  for (const auto& floor : floorsList)
    if (floor) house.estimateFloorsData.push_back(floor->EstimateFloor());
  return house;
}

PlanArea::PlanFloor* PlanArea::AddNewFloor(float height) {
  const int index = FloorsCount();
  auto floor = std::make_shared<PlanFloor>(*this, index, height);
  floorsList.push_back(floor);
  // The floors below keep their places: only the new one is stacked.
  RefreshFloorsPositions(floorsList.size() - 1);
  SetBoundsHeight(StackedHeight());
  RaiseFloorModified(floor.get(), index, FloorModifyAction::Added);
  return floor.get();
}

PlanArea::PlanFloor* PlanArea::AddNewFloor_CopyLast() {
  if (floorsList.empty()) return nullptr;
  auto top = floorsList.back();  // stays alive while the copy is made
  PlanFloor* floor = AddNewFloor(top->Height());
  // Added has already been raised inside AddNewFloor, so its handlers see the floor before the
  // walls are in it.
  floor->CopyWalls(*top);
  return floor;
}

bool PlanArea::SelectFloorAt(int idx) {
  PlanFloor* floor = GetFloorAt(idx);
  if (!floor || floor->IsSelected()) return false;
  // The new floor is marked before the others are cleared, so for a moment two floors are
  // selected. The event waits until one is left.
  floor->SetSelected(true);
  for (const auto& other : floorsList)
    if (other.get() != floor) other->SetSelected(false);
  RaiseFloorModified(floor, idx, FloorModifyAction::SelectedChanged);
  return true;
}

PlanArea::PlanFloor* PlanArea::GetFloorAt(int idx) const {
  if (idx < 0 || idx >= FloorsCount()) return nullptr;
  return floorsList[static_cast<std::size_t>(idx)].get();
}

bool PlanArea::DestroyLastFloor() {
  if (floorsList.empty()) return false;
  auto floor = floorsList.back();  // the floor leaves the list while it is destroyed
  floor->Destroy();
  return true;
}

// The local pointer is the last hold taken here, so unless others share the floor it is freed on
// return.
bool PlanArea::DestroyFloorAt(int idx) {
  std::shared_ptr<PlanFloor> floor;
  return DestroyFloorAt(idx, floor);
}

bool PlanArea::DestroyFloorAt(int idx, std::shared_ptr<PlanFloor>& floor) {
  PlanFloor* found = GetFloorAt(idx);
  // Taken before Destroy, while the list still owns the floor. Whatever the caller passed in is
  // overwritten, with null for a bad index.
  floor = found ? found->shared_from_this() : nullptr;
  if (!floor) return false;
  floor->Destroy();
  return true;
}

void PlanArea::RemoveFloor(PlanFloor* floor) {
  if (!floor) return;
  // Searched from the top: a plan is cleared from its last floor down.
  auto rit = std::find_if(floorsList.rbegin(), floorsList.rend(), [floor](const auto& f) { return f.get() == floor; });
  // A floor that is not in the list changes nothing and raises no event, so a repeated call does
  // no harm.
  if (rit == floorsList.rend()) return;
  // The base of a reverse iterator points one element further on, so a step back is needed: for
  // the floor at index 1, base() is at index 2.
  auto it = std::prev(rit.base());
  const int index = static_cast<int>(it - floorsList.begin());
  // Holds the floor past the erase, as the event hands it out and its selection is read
  // afterwards.
  auto keep = *it;
  floorsList.erase(it);
  RefreshFloorsPositions(static_cast<std::size_t>(index));
  // The box keeps to the storeys that are left, so objects and the saved height do not use a
  // storey that is gone.
  SetBoundsHeight(StackedHeight());
  RaiseFloorModified(floor, index, FloorModifyAction::Removed);
  // The floor above has moved into the gap, so the same index selects it; for the top floor the
  // index is clamped. Removing a selected floor 2 of three gives min(2, 1), the new top floor.
  if (keep->IsSelected() && !floorsList.empty()) SelectFloorAt(std::min(index, FloorsCount() - 1));
}

void PlanArea::ClearFloors() {
  // The count is fixed before the loop, since the list shrinks as it runs; a floor added by a
  // handler cannot keep the loop going.
  const int count = FloorsCount();
  for (int i = 0; i < count; ++i) DestroyLastFloor();
}

float PlanArea::GetFloorsHeights() const {
  float sum = 0.0f;
  for (const auto& floor : floorsList) sum += floor->Height();
  return sum;
}

void PlanArea::RefreshFloorsPositions(std::size_t from) {
  // A start equal to the floor count is normal: it comes from removing the top floor, and nothing
  // needs to move.
  if (from > floorsList.size()) from = floorsList.size();
  // The running height at `from` is where the floor below stands plus its height, the same sum
  // in the same order as counting from the ground; without that floor's transform it is counted.
  float running = 0.0f;
  if (from > 0) {
    const auto& below = floorsList[from - 1];
    if (engine::Transform* trs = below->trs.Get()) {
      running = trs->GetLocalPosition().y + below->Height();
    } else {
      from = 0;
    }
  }
  for (std::size_t i = from; i < floorsList.size(); ++i) {
    const auto& floor = floorsList[i];
    if (engine::Transform* trs = floor->trs.Get()) {
      const Vector3 old = trs->GetLocalPosition();
      // Only a floor that moves is touched: setting a place marks the floor's whole subtree.
      if (!(old.x == 0.0f && old.y == running && old.z == 0.0f)) {
        // Signed vertical shift. With heights 2.7, 3.0 and 2.5 m and the middle floor removed, the
        // start is 1, the running height is 2.7, and the last floor goes from 5.7 to 2.7 with a
        // delta of -3.0.
        const float delta = running - old.y;
        trs->SetLocalPosition(Vector3(0.0f, running, 0.0f));
        floor->OnAfterUpdateFloorPosition(delta);
      }
    }
    // Added even for a floor without a transform, so the floors above it still leave room for it.
    running += floor->Height();
  }
}

// Holds only after RefreshFloorsPositions; called earlier, it would read the top floor's old
// place.
float PlanArea::StackedHeight() const {
  if (floorsList.empty()) return 0.0f;
  const auto& top = floorsList.back();
  // The top floor stands on the sum of the heights below it (RefreshFloorsPositions).
  if (engine::Transform* trs = top->trs.Get()) return trs->GetLocalPosition().y + top->Height();
  return GetFloorsHeights();
}

// Where two height ranges both hold the point, the lower floor wins. Null comes back only when the
// plan has no floors.
PlanArea::PlanFloor* PlanArea::FindClosestOrDefaultFloor(const Vector3& worldPos) const {
  for (const auto& floor : floorsList)
    if (floor->ContainsPoint(worldPos)) return floor.get();
  return SelectedFloor();
}

std::shared_ptr<IRoomObjectsFloor> PlanArea::FindFloorForRoomObject(const Vector3& worldPos) {
  PlanFloor* floor = FindClosestOrDefaultFloor(worldPos);
  return floor ? floor->shared_from_this() : nullptr;
}

void PlanArea::SetSize(float height, float length, float width) {
  (void)height;  // the height is always the sum of the floors
  // The box is changed before the floors are refitted, because they fit themselves to it.
  BoxArea::SetSize(GetFloorsHeights(), length, width);
  for (const auto& floor : floorsList) floor->RefreshAreaScale();
}

BoxArea::WallSegments PlanArea::GetWallSegments(const engine::Bounds& roomLocalBounds) const {
  // Turns the layer number into a one-bit mask, layer 8 into 256. A number outside 0 to 31 cannot
  // be shifted validly and gives an empty mask.
  const int mask = areaBoundLayer >= 0 && areaBoundLayer < 32 ? 1 << areaBoundLayer : 0;
  return BoxArea::GetWallSegments(roomLocalBounds, mask);
}

void PlanArea::DestroyBoxObjects() {
  if (RoomObject* substrate = currentSubstrate.Get()) engine::Object::DestroyImmediate(&substrate->GetSceneObject());
  RoomArea::DestroyBoxObjects();
}

/* SURROUNDINGS */

engine::MeshRenderer* PlanArea::CreateSlab(const char* name, const Vector3& scale, bool withCollider) {
  // The slab is a flattened cube turned 90 degrees about X, so the scale's y runs along the plan's
  // depth and its z is the thickness. It lies 1 mm below the area's origin, clear of surfaces at
  // height 0.
  engine::SceneObject* go = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  go->SetName(name);
  go->SetLayer(areaBoundLayer);
  engine::Transform& t = go->GetTransform();
  t.SetParent(Trs(), false);
  const engine::Bounds& box = Bounds();
  t.SetLocalPosition(Vector3(box.center.x, -0.001f, box.center.z));
  t.SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
  t.SetLocalScale(scale);
  if (withCollider) go->AddComponent<engine::BoxCollider>();
  return go->GetComponent<engine::MeshRenderer>();
}

void PlanArea::CreateTerrainMesh() {
  if (terrainRenderer.Exists()) return;
  const Vector3 size = Bounds().size();
  // A plan of 10 by 8 m gives the scale (10, 8, 0.0001): the depth goes in second place because of
  // the slab's turn.
  engine::MeshRenderer* renderer = CreateSlab("Terrain Mesh", Vector3(size.x, size.z, 0.0001f), true);
  // Ladders and pipes cut the ground through its boolean surface once cut-outs exist.
  if (renderer && groundMaterial.Exists()) renderer->SetSharedMaterial(groundMaterial.Get());
  terrainRenderer = renderer;
  if (renderer) renderer->GetSceneObject().SetActive(false);
}

void PlanArea::CreateWhitePlane() {
  if (whitePlane.Exists()) return;
  const Vector3 size = Bounds().size();
  engine::MeshRenderer* renderer = CreateSlab("White plane Mesh", Vector3(size.x * 10.0f, size.z * 10.0f, 0.0001f), false);
  if (renderer) {
    // The renderer's own material instance is changed, so other objects sharing the cube's
    // material keep their shader and colour.
    if (engine::Material* own = renderer->GetMaterial()) {
      own->SetShader(engine::Shader::Find("Unlit/Color"));
      own->SetColor(engine::Color::White());
    }
    renderer->GetSceneObject().SetActive(false);
  }
  whitePlane = renderer;
}

void PlanArea::DestroySurroundings() {
  for (engine::MeshRenderer* renderer : {terrainRenderer.Get(), whitePlane.Get()})
    if (renderer) engine::Object::DestroyImmediate(&renderer->GetSceneObject());
  if (RoomObject* substrate = currentSubstrate.Get()) engine::Object::DestroyImmediate(&substrate->GetSceneObject());
  // With the handles emptied, the create methods can make these objects again.
  terrainRenderer.Reset();
  whitePlane.Reset();
  currentSubstrate.Reset();
}

/* CEILING LIGHT AND CULLING */

void PlanArea::CreateLightForCeilings(float lightIntensity) {
  engine::Transform* t = Trs();
  if (!t) return;
  // The light's mask and the ceilings' layer must use the same number, or the light would miss the
  // ceilings.
  constexpr int kCeilingLayer = 4;
  if (!s_lightForCeils.Exists()) {
    engine::SceneObject* go = engine::SceneObject::Create("Light");
    go->GetTransform().SetParent(t, false);
    go->GetTransform().SetLocalPosition(Vector3(0.0f, -1.0f, 0.0f));
    go->GetTransform().SetLocalRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    auto* light = go->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetCullingMask(1 << kCeilingLayer);
    light->SetIntensity(lightIntensity);
    s_lightForCeils = light;
  }
  // Runs even when the light already exists, so a repeated call brings in the ceilings of rooms
  // made since.
  for (const auto& floor : floorsList)
    for (const auto& room : floor->Rooms())
      if (PlanRoomMono* mono = room->RoomMono())
        if (engine::SceneObject* ceil = mono->Ceil().GO()) ceil->SetLayer(kCeilingLayer);
}

void PlanArea::ResetWallsCull() {
  for (const auto& floor : floorsList) floor->SetConstantCullValue(1.0f);
}

void PlanArea::SetCeilEmission(const engine::Color& color, float intensity) {
  // Zero returns early and does not switch the glow off: an emission set before stays.
  if (intensity == 0.0f) return;
  // Intensity scales the colour and leaves alpha alone: (1, 0.5, 0.2) at 2 becomes (2, 1, 0.4).
  const engine::Color emission(color.r * intensity, color.g * intensity, color.b * intensity, color.a);
  for (const auto& floor : floorsList)
    for (const auto& room : floor->Rooms()) {
      PlanRoomMono* mono = room->RoomMono();
      engine::SceneObject* ceil = mono ? mono->Ceil().GO() : nullptr;
      if (!ceil) continue;
      // Each renderer's own instance, so other surfaces sharing the material stay as they are.
      for (engine::Renderer* r : ceil->GetComponentsInChildren<engine::Renderer>(true))
        if (engine::Material* m = r->GetMaterial()) {
          m->EnableKeyword("_EMISSION");
          m->SetColor("_EmissionColor", emission);
        }
    }
}

void PlanArea::InitRoomLights(float areaLightIntensity) {
  for (const auto& floor : floorsList)
    for (const auto& room : floor->Rooms())
      if (PlanRoomMono* mono = room->RoomMono()) mono->InitAreaLight(areaLightIntensity);
}

/* RAYS */

bool PlanArea::PlaneRaycast(const Vector3& rayPos, const Vector3& rayDir, engine::Vector2& localPoint) const {
  // Cleared first, so every early return leaves (0, 0).
  localPoint = engine::Vector2(0.0f, 0.0f);
  const engine::Transform* t = Trs();
  if (!t) return false;
  const engine::Plane plane(t->GetUp(), t->GetPosition());
  const engine::Ray ray(rayPos, rayDir);
  float enter = 0.0f;
  if (!plane.Raycast(ray, enter)) return false;
  // The hit lies on the plane through the origin, so its local y is zero apart from rounding and
  // can be dropped. For an unrotated, unscaled area at (5, 0, 0), a ray straight down from (7, 10,
  // 3) hits (7, 0, 3) and gives (2, 3).
  const Vector3 local = t->InverseTransformPoint(ray.GetPoint(enter));
  localPoint = engine::Vector2(local.x, local.z);
  return true;
}

std::optional<engine::Vector2> PlanArea::CameraRaycastPoint(const engine::Vector2& screenPos,
                                                            const engine::Camera& cam) const {
  const engine::Ray ray = cam.ScreenPointToRay(Vector3(screenPos.x, screenPos.y, 0.0f));
  engine::Vector2 point;
  // An empty result keeps a miss apart from a real hit at the area's origin.
  if (!PlaneRaycast(ray.origin, ray.direction, point)) return std::nullopt;
  return point;
}

std::optional<engine::Vector2> PlanArea::MouseRaycastPoint() const {
  const engine::Camera* cam = engine::Camera::GetMain();
  if (!cam) return std::nullopt;
  const Vector3 mouse = engine::Input::MousePosition();
  return CameraRaycastPoint(engine::Vector2(mouse.x, mouse.y), *cam);
}

std::optional<Vector3> PlanArea::MouseRaycastWorldPoint() const {
  const std::optional<engine::Vector2> point = MouseRaycastPoint();
  const engine::Transform* t = Trs();
  if (!point || !t) return std::nullopt;
  // The point's second component is the local z, so it goes back into third place before the
  // change to world space.
  return t->TransformPoint(Vector3(point->x, 0.0f, point->y));
}

void PlanArea::UpdateFloors() {
  // Floors() returns a copy, so the walk stays valid and its floors stay alive if an update adds
  // or removes storeys.
  for (const auto& floor : Floors()) floor->Update();
}

void PlanArea::OnUpdate() { UpdateFloors(); }

// The list size is read again at each step and the floor is held while it builds, so a change of
// the list in between leaves no dangling iterator.
void PlanArea::OnLateUpdate() {
  // Each frame: the floors are walked in place, with no copy of their list.
  for (std::size_t i = 0; i < floorsList.size(); ++i)
    if (const std::shared_ptr<PlanFloor> floor = floorsList[i]) floor->BuildRoomObjects();
}

void PlanArea::RaiseFloorModified(PlanFloor* floor, int index, FloorModifyAction action) {
  // Handlers run in the middle of floor operations. An exception let through here would, for
  // example, stop RemoveFloor before it selects a replacement.
  try {
    onFloorModified.Invoke(floor, index, action);
  } catch (...) {
    engine::Log::Exception(std::current_exception());
  }
}

SubstrateRoomObject* PlanArea::CreateSubstrateMainObject() {
  // The handle has the general room object type, so an object of another kind fails the cast and a
  // new substrate takes its place in the handle.
  if (auto* existing = dynamic_cast<SubstrateRoomObject*>(currentSubstrate.Get())) return existing;
  // The test is shared by the whole program and filled in only while unset, so one set earlier is
  // kept.
  if (!s_isSubstrateTextureSet)
    s_isSubstrateTextureSet = [](const RoomObject& ro) {
      const auto* substrate = dynamic_cast<const SubstrateRoomObject*>(&ro);
      return substrate && substrate->IsTextureSeted();
    };
  // A flat picture quad, size 1, on layer 2, lying at the area's centre just above its floor.
  SubstrateRoomObject* substrate = CreateNewSubstrateRoomObject(nullptr, 1, 2);
  substrate->GetSceneObject().SetName("Substrate");
  substrate->GetSceneObject().SetActive(false);
  currentSubstrate = substrate;
  return substrate;
}

}  // namespace DuduverudIzeriv
