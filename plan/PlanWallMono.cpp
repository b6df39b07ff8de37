/*
 * Drives the scene side of one plan wall: builds its two sides, swaps its shape, cuts its height,
 * and answers distance and neighbourhood queries. Initialize must run first, since it creates the
 * sides that later calls loop over. A change of shape or control point queues the surrounding
 * walls, and the wall's update comes back through OnWallUpdate. The plan wall is held weakly, so
 * methods that need it lock it and fall back to zero sizes, an empty result or no action. The
 * wall-only view keeps one list of hidden objects for all walls.
 */
#include "plan/PlanWallMono.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/base/Provider.h"
#include "core/undo/EntitiesManager.h"
#include "core/utils/UtilsQueries.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/physics/Primitive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/math/Vector4.h"
#include "plan/PlanFloor.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallShapeBehaviour.h"
#include "plan/WallPartMono.h"
#include "plan/WallShapeBase.h"
#include "scene/ILightmapsApplier.h"
#include "scene/IRendererOcclusion.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

using engine::Vector2;
using engine::Vector3;

// Both are defaulted here because the header only forward-declares InnerShapeBehaviour, and the
// unique_ptr member needs the complete type to destroy it.
PlanWallMono::PlanWallMono() = default;
PlanWallMono::~PlanWallMono() = default;

/* CREATION */

void PlanWallMono::Initialize(const std::shared_ptr<PlanArea::Wall>& wall, int layer, const std::string& tag) {
  // A second run would put another pair of sides under the same transform while the first pair
  // stayed there.
  if (initialized_) throw std::logic_error("Already initialized");
  parentWall_ = wall;
  initialized_ = true;
  GetSceneObject().SetLayer(layer);
  GetSceneObject().SetTag(tag);
  m_schemeMetrics = IWallMetricsFactory::MakeSchemeMetrics();
  // The sides must exist before SetShape and SetRenderCull below, which hand their results only to
  // the sides they find.
  parts_[0] = CreateWallPart(layer, tag, true);
  parts_[1] = CreateWallPart(layer, tag, false);
  // The wall queues its neighbourhood itself once it is registered.
  initializing_ = true;
  // shape_ is still -100 here, so Rectangle counts as a change and each side receives its first
  // shape object.
  SetShape(WallShape::Rectangle);
  SetBezierControl(Vector2(-0.5f, 0.0f));
  initializing_ = false;
  const auto floor = wall ? wall->ParentFloor() : nullptr;
  SetRenderCull(floor ? floor->ConstantCullValue() : 1.0f);
  RegisterDynamicOcclusion();
}

WallPartMono* PlanWallMono::CreateWallPart(int layer, const std::string& tag, bool isPositive) {
  engine::SceneObject* go = engine::Primitive::Create(engine::PrimitiveType::Cube);
  go->GetTransform().SetParent(&GetTransform(), false);
  go->SetTag(tag);
  go->SetLayer(layer);
  auto* part = go->AddComponent<WallPartMono>();
  part->Initialize(this, isPositive);
  return part;
}

void PlanWallMono::OnDestroy() {
  m_schemeMetrics.reset();  // its lines go with it
  EntitiesManager::UnloadAssetsInNextFrame();
}

WallPartMono* PlanWallMono::PositivePart() const { return parts_[0].Get(); }
WallPartMono* PlanWallMono::NegativePart() const { return parts_[1].Get(); }

// The first side that has a renderer decides; the second is asked only when the first has none.
// This fits SetActiveRenderers, which switches both sides together.
bool PlanWallMono::IsRenderActive() const {
  for (const WallPartMono* part : Parts())
    if (part && part->MR()) return part->MR()->IsEnabled();
  return false;
}

/* SHAPE */

bool PlanWallMono::SetShape(WallShape s) {
  if (static_cast<int>(s) == shape_) return false;
  std::unique_ptr<InnerShapeBehaviour> beh;
  switch (s) {
    case WallShape::Bezier: beh = std::make_unique<BezierShapeBehaviour>(this); break;
    case WallShape::Rectangle: beh = std::make_unique<RactangleShapeBehaviour>(this); break;
    // Leaves before anything is replaced, so an unknown value keeps the current behaviour and
    // shape.
    default: return false;
  }
  shapeBeh_ = std::move(beh);
  // GetPartShapeInstance is called once per side because it hands over a unique_ptr: the two sides
  // cannot share one shape object.
  for (WallPartMono* part : Parts())
    if (part) part->SetShape(shapeBeh_->GetPartShapeInstance());
  shape_ = static_cast<int>(s);
  if (auto wall = ParentWall()) {
    wall->SetCurvedShape(s == WallShape::Bezier);
    if (!initializing_) wall->EnqueueRelativeWallsUpdate();
  }
  return true;
}

void PlanWallMono::SwitchShape() { SetShape(Shape() == WallShape::Bezier ? WallShape::Rectangle : WallShape::Bezier); }

// Limits the control point by the wall's length: across to the whole length either way, along to
// half of it. On a 4 m wall (5, -3) becomes (4, -2). Without a wall the length is 0 and the point
// collapses to the axis centre.
void PlanWallMono::SetBezierControl(const Vector2& v) {
  const auto wall = ParentWall();
  const float l = wall ? wall->Length() : 0.0f;
  bezierControl_ = Vector2(engine::Mathf::Clamp(v.x, -l, l), engine::Mathf::Clamp(v.y, -l * 0.5f, l * 0.5f));
  if (wall && !initializing_) wall->EnqueueRelativeWallsUpdate();
}

Vector3 PlanWallMono::BezierControlWorld() const {
  return GetTransform().TransformPoint(Vector3(bezierControl_.x, 0.0f, bezierControl_.y));
}

// Inverse of BezierControlWorld: the plan's y is the local z, and the height of the world point is
// dropped. The result still passes through the clamp of the other overload.
void PlanWallMono::SetBezierControl(const Vector3& worldPos) {
  const Vector3 l = GetTransform().InverseTransformPoint(worldPos);
  SetBezierControl(Vector2(l.x, l.z));
}

/* RENDERING AND COLLIDERS */

void PlanWallMono::RegisterDynamicOcclusion() {
  if (IRendererOcclusion* occlusion = Provider<IRendererOcclusion>::Get())
    occlusion->RegisterRenderers(&GetSceneObject(), false);
}

// A value of 0.5 on a 2.8 m wall gives a clip offset of 1.4, measured with an upward normal from
// the floor's position. At 1 the normal is zeroed instead, which stands for no cut. The material
// is written only where a side has a renderer and a material, but the clamped fraction goes to
// each side's collider regardless, so collision follows the visible height.
void PlanWallMono::SetRenderCull(float value) {
  const float v = engine::Mathf::Clamp01(value);
  const auto wall = ParentWall();
  const float h = wall ? wall->Height() : 0.0f;
  const Vector3 n = engine::Mathf::Approximately(v, 1.0f) ? Vector3::Zero() : Vector3::Up();
  Vector3 floorPos = Vector3::Zero();
  if (const auto floor = wall ? wall->ParentFloor() : nullptr)
    if (const engine::Transform* t = floor->trs.Get()) floorPos = t->GetPosition();
  for (WallPartMono* part : Parts()) {
    if (!part) continue;
    if (engine::MeshRenderer* mr = part->MR())
      if (engine::Material* m = mr->GetSharedMaterial()) {  // the side's own instance
        m->SetVector("_SectionPlane", engine::Vector4(n.x, n.y, n.z, 0.0f));
        m->SetVector("_SectionPoint", engine::Vector4(floorPos.x, floorPos.y, floorPos.z, 0.0f));
        m->SetFloat("_ClipOffset", v * h);
      }
    part->SetColliderCull(v);
  }
}

void PlanWallMono::SetActiveMeshColliders(bool active) {
  for (WallPartMono* part : Parts())
    if (part) part->SetActiveMeshCollider(active);
}

void PlanWallMono::SetActiveRenderers(bool active) {
  // While the wall is inactive in the hierarchy the request is dropped, not remembered; the
  // renderers keep their former state when the wall comes back.
  if (!GetSceneObject().ActiveInHierarchy()) return;
  for (WallPartMono* part : Parts())
    if (part && part->MR()) part->MR()->SetEnabled(active);
}

/* REBUILD */

void PlanWallMono::OnWallUpdate(PlanArea::Wall& wall) {
  // Wall objects take their new places before the sides are rebuilt, and lightmaps are applied
  // last, once the sides are up to date.
  UpdateWallObjects();
  for (WallPartMono* part : Parts())
    if (part) part->UpdateWallPart(wall);
  // A baked plan's lightmaps light the rebuilt wall (each wall once).
  if (ILightmapsApplier* lightmaps = Provider<ILightmapsApplier>::Get())
    lightmaps->ApplyBakedLightmaps(&GetSceneObject(), false);
}

void PlanWallMono::UpdateWallObjects() {
  // WallObjects returns a fresh vector, so an object that adds or removes itself during its update
  // does not invalidate this loop.
  for (IWallObject* wo : WallObjects()) wo->UpdatePlanWallPosition(*this);
}

/* WALL OBJECTS */

bool PlanWallMono::AddWallObject(IWallObject* wo) {
  auto* c = dynamic_cast<engine::Component*>(wo);
  if (!c) return false;
  // Entries of destroyed components are dropped here, at the next addition; until then WallObjects
  // skips them.
  std::erase_if(wallObjects_, [](const engine::Handle<engine::Component>& h) { return !h.Exists(); });
  if (std::find(wallObjects_.begin(), wallObjects_.end(), c) != wallObjects_.end()) return false;
  wallObjects_.emplace_back(c);
  return true;
}

bool PlanWallMono::RemoveWallObject(IWallObject* wo) {
  auto* c = dynamic_cast<engine::Component*>(wo);
  if (!c) return false;
  const engine::Handle<engine::Component> h(c);
  return std::erase_if(wallObjects_, [&](const engine::Handle<engine::Component>& o) { return o.Id() == h.Id(); }) > 0;
}

std::vector<IWallObject*> PlanWallMono::WallObjects() const {
  std::vector<IWallObject*> out;
  for (const auto& h : wallObjects_)
    if (auto* wo = dynamic_cast<IWallObject*>(h.Get())) out.push_back(wo);
  return out;
}

/* DISTANCES AND NEAR OBJECTS */

BoxArea::Segment PlanWallMono::RaycastSegmentOrDefault(const Vector3& lp, const Vector3& dir, float dist,
                                                       int layerMask) const {
  // Also catches negative distances, as when an object reaches above the wall's top; the result is
  // then a default segment.
  if (dist < 0.01f) return {};
  const Vector3 origin = GetTransform().TransformPoint(lp);
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(engine::Ray(origin, dir), hit, dist, layerMask)) return {origin, hit.point};
  return {origin, origin + dir * dist};
}

BoxArea::WallSegments PlanWallMono::GetWallDistances(IWallObject* wo, int layerMask) const {
  BoxArea::WallSegments out;
  auto* c = dynamic_cast<engine::Component*>(wo);
  const auto wall = ParentWall();
  if (!c || !wall) return out;
  const engine::BoxCollider* box = c->GetComponent<engine::BoxCollider>();
  const Vector3 s = box ? box->GetSize() : Vector3::Zero();
  const engine::Transform& own = c->GetTransform();
  const engine::Transform& trs = GetTransform();
  auto local = [&](const Vector3& p) { return trs.InverseTransformPoint(own.TransformPoint(p)); };
  const Vector3 t = local(Vector3(0, s.y * 0.5f, 0));
  const Vector3 b = local(Vector3(0, -s.y * 0.5f, 0));
  Vector3 front = local(Vector3(s.x * 0.5f, 0, 0));
  Vector3 rear = local(Vector3(-s.x * 0.5f, 0, 0));
  // An object turned round has its own x axis against the wall's z, so the edges are swapped to
  // keep front the one nearer N2.
  if (rear.z > front.z) std::swap(front, rear);
  const float h = wall->Height();
  const float l = wall->Length();
  out.top = RaycastSegmentOrDefault(t, Vector3::Up(), h - t.y, layerMask);
  out.bottom = RaycastSegmentOrDefault(b, Vector3::Down(), b.y, layerMask);
  const Vector3 forward = trs.GetForward();
  out.forward = RaycastSegmentOrDefault(front, forward, std::fabs(l * 0.5f - front.z), layerMask);
  out.back = RaycastSegmentOrDefault(rear, -forward, std::fabs(-l * 0.5f - rear.z), layerMask);
  return out;
}

// Queries a box as long and high as the wall that covers its thickness and reaches boxSize further
// on the camera's side. With boxSize 2 and width 0.2 the centre moves 1 sideways and the half size
// is 1.1, so the box spans -0.1 to 2.1 across. A camera exactly in the wall's plane counts as on
// the right side. The sign of boxSize is ignored.
std::vector<engine::Collider*> PlanWallMono::GetCollidersNearWall(const Vector3& camPosition, float boxSize) const {
  const auto wall = ParentWall();
  if (!wall) return {};
  const float w = wall->Width(), h = wall->Height(), l = wall->Length();
  const engine::Transform& trs = GetTransform();
  const Vector3 right = trs.GetRight();
  const Vector3 c0 = trs.GetPosition() + trs.GetUp() * (h * 0.5f);
  const float side = Vector3::Dot(camPosition - c0, right) >= 0.0f ? 1.0f : -1.0f;
  const float b = std::fabs(boxSize);
  return UtilsQueries::PlatformOverlapBox(c0 + right * (side * b * 0.5f), Vector3((b + w) * 0.5f, h * 0.5f, l * 0.5f),
                                          trs.GetRotation(), engine::Physics::kAllLayers,
                                          engine::QueryTriggerInteraction::Collide);
}

// The set keeps a room object with several colliders from being counted twice. Group objects are
// left out, since the disabler treats their members one by one.
std::unordered_set<RoomObject*> PlanWallMono::GetObjectsNearWall(const Vector3& camPosition, float boxSize) const {
  std::unordered_set<RoomObject*> out;
  for (engine::Collider* c : GetCollidersNearWall(camPosition, boxSize)) {
    RoomObject* ro = c->GetComponent<RoomObject>();
    if (ro && !dynamic_cast<ComplexObject*>(ro)) out.insert(ro);
  }
  return out;
}

// Objects hidden by an earlier view are switched on first, so that they can take part in the new
// query. The metrics are recalculated from the near objects before the rest is hidden. Returns the
// number of near objects.
int PlanWallMono::ShowOnlyThisWallAndNearObjects(const Vector3& camPosition, float boxSize) {
  ObjectsDisabler::EnableDisabledObjects();
  const auto objects = GetObjectsNearWall(camPosition, boxSize);
  if (IWallSchemeMetrics* scheme = m_schemeMetrics.get())
    scheme->RecalculateMetrics_ForAllWall(this, std::vector<BoxObject*>(objects.begin(), objects.end()));
  ObjectsDisabler::DisableObjectsAndWallsExclude(this, &objects);
  return static_cast<int>(objects.size());
}

std::vector<engine::Handle<engine::SceneObject>>& PlanWallMono::ObjectsDisabler::DisabledObjects() {
  static std::vector<engine::Handle<engine::SceneObject>> disabled;
  return disabled;
}

// An object that is already inactive is not recorded, so EnableDisabledObjects will not switch on
// something hidden for another reason. An object recorded earlier but active again is switched off
// too, though the result is false.
bool PlanWallMono::ObjectsDisabler::DisableObject(engine::SceneObject* go) {
  if (!go || !go->ActiveInHierarchy()) return false;
  go->SetActive(false);
  auto& set = DisabledObjects();
  if (std::find(set.begin(), set.end(), go) != set.end()) return false;
  set.emplace_back(go);
  return true;
}

void PlanWallMono::ObjectsDisabler::EnableDisabledObjects() {
  auto& set = DisabledObjects();
  // Handles are used because an object may be destroyed while hidden; such entries resolve to null
  // and are skipped.
  for (const auto& h : set)
    if (engine::SceneObject* go = h.Get()) go->SetActive(true);
  set.clear();
}

// Restores the previous view before hiding anything, even when it then returns early for lack of a
// wall, floor or area. Room objects are hidden on all floors of the area, walls only on this
// wall's floor. For a group only the members are switched off, never the group's own object, so
// near members can stay visible.
void PlanWallMono::ObjectsDisabler::DisableObjectsAndWallsExclude(PlanWallMono* wall,
                                                                  const std::unordered_set<RoomObject*>* objsSet) {
  EnableDisabledObjects();
  const auto w = wall ? wall->ParentWall() : nullptr;
  const auto floor = w ? w->ParentFloor() : nullptr;
  PlanArea* area = w ? w->ParentArea() : nullptr;
  if (!area || !floor) return;
  auto excluded = [objsSet](RoomObject* ro) { return objsSet->contains(ro); };
  if (objsSet) {
    for (const auto& f : area->floorsList) {
      if (!f) continue;
      for (const auto& h : f->objectsInFloor.ToVector()) {
        RoomObject* ro = h.Get();
        if (!ro) continue;
        if (auto* group = dynamic_cast<ComplexObject*>(ro)) {
          for (RoomObject* m : group->AllObjects())
            if (!excluded(m)) DisableObject(&m->GetSceneObject());
        } else if (!excluded(ro)) {
          DisableObject(&ro->GetSceneObject());
        }
      }
    }
  }
  for (const auto& other : floor->Walls()) {
    PlanWallMono* mono = other ? other->wallMono.Get() : nullptr;
    if (mono && mono != wall) DisableObject(&mono->GetSceneObject());
  }
}

/* OTHER QUERIES */

WallPartMono* PlanWallMono::GetWallPartByNormal(const Vector2& localNormal) const {
  // The comparison is strict, so a normal at right angles to both sides, or a zero one, gives
  // null.
  for (WallPartMono* part : Parts())
    if (part && Vector2::Dot(part->LocalNormal(), localNormal) > 0.0f) return part;
  return nullptr;
}

engine::Bounds PlanWallMono::GetWallBounds() const {
  engine::Bounds b;
  bool any = false;
  for (const WallPartMono* part : Parts()) {
    const engine::MeshRenderer* mr = part ? part->MR() : nullptr;
    if (!mr) continue;
    // The first renderer's bounds replace the default ones; encapsulating from the start would
    // stretch the result to include the default box.
    if (!any)
      b = mr->GetBounds();
    else
      b.Encapsulate(mr->GetBounds());
    any = true;
  }
  return b;
}

float PlanWallMono::GetMaxPlinthsDepth() const {
  float depth = 0.0f;
  for (const WallPartMono* part : Parts())
    if (part) depth = std::max(depth, part->GetMaxPlinthsDepth());
  return depth;
}

// Cycles Center, Bottom, Top and back to Center, so three calls restore the anchor.
void PlanWallMono::SwitchNodeAnchor() {
  const auto wall = ParentWall();
  if (!wall) return;
  switch (wall->NodeAnchor()) {
    case WallNodeAnchor::Center: wall->SetNodeAnchor(WallNodeAnchor::Bottom); break;
    case WallNodeAnchor::Bottom: wall->SetNodeAnchor(WallNodeAnchor::Top); break;
    case WallNodeAnchor::Top: wall->SetNodeAnchor(WallNodeAnchor::Center); break;
  }
}

/* IWallObjectHost */

Vector3 PlanWallMono::GetLocalClosestPointTo(const Vector3& localPoint, engine::Quaternion& tangentRotation,
                                             const Vector3& bExtents) const {
  // Before the first shape is set there is nothing to project onto: the point comes back unchanged
  // with the wall's own rotation.
  if (!shapeBeh_) {
    tangentRotation = GetTransform().GetRotation();
    return localPoint;
  }
  return shapeBeh_->GetLocalClosestPointTo(localPoint, tangentRotation, bExtents);
}

float PlanWallMono::WallWidth() const {
  const auto wall = ParentWall();
  return wall ? wall->Width() : 0.0f;
}

}  // namespace DuduverudIzeriv
