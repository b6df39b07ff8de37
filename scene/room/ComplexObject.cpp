/*
 * Makes several room objects behave as one set that is moved, turned, measured and destroyed
 * together. Members sit in two handle lists, innerObjects and skinObjects, and leave the area's
 * own list while they belong to the set. They are normally not children of the set's transform, so
 * moves and turns go through PlaceAllObjects, which carries the members along. Membership changes
 * request a refit of the set's box, done once at the end of the frame.
 */
#include "scene/room/ComplexObject.h"

#include <algorithm>
#include <exception>

#include "core/undo/EntitiesManager.h"
#include "engine/physics/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/room/ContainerPoses.h"
#include "scene/room/FacialDirection.h"
#include "scene/room/RoomArea.h"

namespace DuduverudIzeriv {

using engine::Bounds;
using engine::Matrix4x4;
using engine::Vector3;

namespace {

// Removes one handle to `ro`; false when there was none.
bool EraseFrom(std::vector<engine::Handle<RoomObject>>& list, const RoomObject* ro) {
  // Compares raw pointers instead of Get(), so the entry of a member already destroyed can still
  // be found and removed.
  const auto it = std::find_if(list.begin(), list.end(), [ro](const auto& h) { return h.Raw() == ro; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

bool Holds(const std::vector<engine::Handle<RoomObject>>& list, const RoomObject* ro) {
  return std::any_of(list.begin(), list.end(), [ro](const auto& h) { return h.Raw() == ro; });
}

// The world box of the renderers under `model`; a tiny box at its position without any.
Bounds ModelWorldBounds(const engine::SceneObject& model) {
  const std::vector<engine::Renderer*> renderers = model.GetComponentsInChildren<engine::Renderer>(true);
  if (renderers.empty()) return Bounds(model.GetTransform().GetPosition(), Vector3(0.0001f, 0.0001f, 0.0001f));
  // Starts from a real renderer's box, so the result encloses nothing but renderers.
  Bounds b = renderers.front()->GetBounds();
  for (std::size_t i = 1; i < renderers.size(); ++i) b.Encapsulate(renderers[i]->GetBounds());
  return b;
}

}  // namespace

/* MEMBERS */

std::vector<RoomObject*> ComplexObject::AllObjects() const {
  // Inner members come first, then skin members, and destroyed ones are left out. The result is a
  // separate vector of plain pointers, so use it at once and do not store it.
  std::vector<RoomObject*> all;
  for (const auto* list : {&innerObjects, &skinObjects})
    for (const auto& h : *list)
      if (RoomObject* ro = h.Get()) all.push_back(ro);
  return all;
}

const Serialization::ComplexObjectData* ComplexObject::CoData() const {
  // Null when there is no saved data or when it is a record of another type.
  return dynamic_cast<const Serialization::ComplexObjectData*>(serializedData.get());
}

bool ComplexObject::AttachRoomObject(RoomObject* ro, std::vector<engine::Handle<RoomObject>>& list, bool updateBounds) {
  // Refuses null, a destroyed object, the set itself and a member already in `list`. Only the
  // given list is searched, not the other one.
  if (!ro || ro->IsDestroyed() || ro == this || Holds(list, ro)) return false;
  // The set takes over from the area's list here; RemoveRoomObject hands a living member back with
  // AddBoxObject.
  if (BoxArea* area = ro->ParentArea()) area->RemoveBoxObject(ro);
  ro->parentComplexObj = this;
  list.emplace_back(ro);
  if (updateBounds) UpdateBoundsInNextFrame();
  onObjectAttached.InvokeGuarded("ComplexObject.onObjectAttached " + GetSceneObject().GetName(), ro);
  return true;
}

bool ComplexObject::RemoveRoomObject(RoomObject* ro) {
  // The inner list is searched only when the skin list had no match. Up to this point `ro` is just
  // compared by address, which is why it is checked for being alive afterwards.
  if (!EraseFrom(skinObjects, ro) && !EraseFrom(innerObjects, ro)) return false;
  const bool alive = ro && !ro->IsDestroyed();
  if (alive) {
    ro->parentComplexObj = nullptr;
    // A failure in the area is logged and swallowed, so that the box refit and the composition
    // handling below still run.
    try {
      if (BoxArea* area = ro->ParentArea()) area->AddBoxObject(ro);
    } catch (const std::exception& e) {
      engine::Log::Exception(std::string("ComplexObject.RemoveRoomObject: ") + e.what());
    }
    UpdateBoundsInNextFrame();
  }
  const bool destroyedComposition = DestroyCompositionObajcets(ro);
  // The single module is dropped only if the composition was not destroyed by this removal and is
  // not being torn down already.
  if (!destroyedComposition && !destroingComposition && compositionModules) EraseFrom(*compositionModules, ro);
  return true;
}

// Skin members do not count: for them the answer is false.
bool ComplexObject::ContainsRoomObject(const RoomObject* ro) const { return ro && Holds(innerObjects, ro); }

/* BOUNDS AND MOVES */

void ComplexObject::UpdateBounds() {
  // Without members that give a box, the collider shrinks to zero size instead of keeping its old
  // extent.
  if (!ContainerPoses::FitBoxToMembers(*this, AllObjects())) GetBoxCollider()->SetSize(Vector3::Zero());
}

// Takes a handle because the set may be destroyed while the task waits; Get() is then null and
// nothing is done.
engine::Task ComplexObject::UpdateBoundsAtEndOfFrame(engine::Handle<ComplexObject> self) {
  co_await engine::EndOfFrame();
  if (ComplexObject* co = self.Get()) {
    // Cleared before the refit, so a request made from here on starts a new task instead of
    // stopping this one.
    co->updateBoundRoutine = {};
    co->UpdateBounds();
  }
}

void ComplexObject::UpdateBoundsInNextFrame() {
  if (IsDestroyed() || !GetSceneObject().ActiveInHierarchy()) return;
  // A newer request replaces the waiting one: ten members attached in one frame start ten tasks,
  // of which nine are stopped and one refits the box.
  if (updateBoundRoutine.IsRunning()) StopTask(updateBoundRoutine);
  updateBoundRoutine = StartTask(UpdateBoundsAtEndOfFrame(engine::Handle<ComplexObject>(this)));
}

std::vector<Matrix4x4> ComplexObject::ObjectsLocalMatrices(const std::vector<RoomObject*>& objs) const {
  return ContainerPoses::LocalMatrices(GetTransform(), objs);
}

void ComplexObject::ApplyLocalMatrices(const std::vector<Matrix4x4>& matrices, const std::vector<RoomObject*>& objs) const {
  ContainerPoses::ApplyLocalMatrices(GetTransform(), matrices, objs);
}

void ComplexObject::PlaceAllObjects(const std::function<void()>& action) {
  const std::vector<RoomObject*> all = AllObjects();
  // The members' poses relative to the set are taken before `action` moves it and reapplied after,
  // matched by index, so both steps must use the same `all`. For an unrotated, unscaled set at x =
  // 2 with a member at x = 3, the stored offset is 1; moving the set to x = 10 puts the member at
  // 11.
  const std::vector<Matrix4x4> matrices = ObjectsLocalMatrices(all);
  if (action) action();
  ApplyLocalMatrices(matrices, all);
}

void ComplexObject::SetWPos(const Vector3& value) {
  // The qualified call runs the base move. An unqualified one would enter this method again
  // without end. The same holds for the placing and rotating methods below.
  PlaceAllObjects([this, &value] { RoomObject::SetWPos(value); });
}

void ComplexObject::SetLPos(const Vector3& value) {
  PlaceAllObjects([this, &value] { RoomObject::SetLPos(value); });
}

void ComplexObject::PlaceToFloor(const Vector3& localPos, const Vector3& localNormal) {
  PlaceAllObjects([&] { RoomObject::PlaceToFloor(localPos, localNormal); });
}

void ComplexObject::PlaceToRoof(const Vector3& localPos, const Vector3& localNormal) {
  PlaceAllObjects([&] { RoomObject::PlaceToRoof(localPos, localNormal); });
}

void ComplexObject::PlaceToOtherObjects(const Vector3& localPos, const Vector3& localNormal, bool isRendererHit) {
  PlaceAllObjects([&] { RoomObject::PlaceToOtherObjects(localPos, localNormal, isRendererHit); });
}

void ComplexObject::PlaceToWall(const Vector3& localPos, const Vector3& localNormal, engine::Collider* col) {
  PlaceAllObjects([&] { RoomObject::PlaceToWall(localPos, localNormal, col); });
}

void ComplexObject::SetRotation(bool bAlign) {
  PlaceAllObjects([this, bAlign] { RoomObject::SetRotation(bAlign); });
}

bool ComplexObject::GetMostForwardDirection(Bounds& bounds, Vector3& direction) const {
  // Both outputs are reset first, so a false return leaves no stale values in them.
  bounds = Bounds();
  direction = Vector3::Zero();
  struct Group {
    Vector3 dir;
    std::vector<const engine::SceneObject*> models;
  };
  std::vector<Group> groups;
  for (const RoomObject* ro : AllObjects()) {
    const engine::Transform* skin = ro->SkinTrs();
    if (!skin) continue;
    const Vector3 dir = ro->GetWorldForwardByFacialDirection();
    // Members are grouped by facing. For unit directions a dot product above 0.9 means less than
    // about 26 degrees apart: 20 degrees (0.94) joins the group, 30 degrees (0.87) starts a new
    // one. The comparison is with the direction of the group's first member, not with an average.
    auto it = std::find_if(groups.begin(), groups.end(), [&dir](const Group& g) { return Vector3::Dot(g.dir, dir) > 0.9f; });
    if (it == groups.end()) it = groups.insert(groups.end(), Group{dir, {}});
    it->models.push_back(&skin->GetSceneObject());
  }
  if (groups.empty()) return false;
  const Group* best = &groups.front();
  // Only a strictly larger group wins, so a tie goes to the group met first: sizes 2, 3, 3 choose
  // the second.
  for (const Group& g : groups)
    if (g.models.size() > best->models.size()) best = &g;
  direction = best->dir;
  bounds = ModelWorldBounds(*best->models.front());
  for (std::size_t i = 1; i < best->models.size(); ++i) bounds.Encapsulate(ModelWorldBounds(*best->models[i]));
  return true;
}

/* SKIN MEMBERS */

void ComplexObject::AddObjectsFromSkin(engine::SceneObject* model, RoomArea& area, int layer,
                                       const std::map<std::string, std::string>* savedIds) {
  if (!model) return;
  engine::Transform& mt = model->GetTransform();
  skinTrs = &mt;
  // The model's parts stand where the set stands: its members move with the set from there on.
  const engine::Transform& own = GetTransform();
  mt.SetPositionAndRotation(own.GetPosition(), own.GetRotation());
  facialDir = model->GetComponentInChildren<FacialDirection>(true);
  // The children are collected before any is handed to a member, so the loop below does not depend
  // on the model's child list staying the same.
  std::vector<engine::Handle<engine::Transform>> parts;
  for (std::size_t i = 0; i < mt.GetChildCount(); ++i) parts.emplace_back(mt.GetChild(i));
  const auto floorAndWall = static_cast<ObjectPlacement>(static_cast<std::int32_t>(ObjectPlacement::Floor) |
                                                         static_cast<std::int32_t>(ObjectPlacement::Wall));
  for (const auto& part : parts) {
    engine::Transform* pt = part.Get();
    if (!pt) continue;
    // A part of an opened set takes the identity it was saved with (one no other object holds).
    if (savedIds)
      if (const auto saved = savedIds->find(pt->GetSceneObject().GetName());
          saved != savedIds->end() && !saved->second.empty() && !EntitiesManager::ContainsID(saved->second))
        area.in_sReservedGuid = saved->second;
    RoomObject* member = area.InstantiateNewRoomObject(1, 1, 1, nullptr, floorAndWall, layer);
    // Cleared after each part; otherwise an id left over could pass to the next member, whose part
    // may have no saved one.
    area.in_sReservedGuid.clear();
    member->AttachSkinGOWithMeshScale(&pt->GetSceneObject());
    member->SetMainLayer(layer);
    // No refit per part; the one request at the end covers them all.
    AttachSkinObject(member, false);
  }
  mt.SetParent(&GetTransform(), true);
  model->SetLayer(GetSceneObject().GetLayer());
  UpdateBoundsInNextFrame();
}

/* WALLS, ORIENTATION, METRICS, COLLISIONS */

bool ComplexObject::TryStickToWallByDirection(const Vector3& direction) {
  // The wall search looks at the room-object layer and, in a plan, also at its bound layer. A
  // negative layer means none; layer 8 would add bit 256.
  int mask = engine::LayerMask::Bit(roomObjectsLayer);
  if (const IRoomObjectsFloors* plan = PlanAreaFloors())
    if (const int bound = plan->PlanAreaBoundLayer(); bound >= 0) mask |= 1 << bound;
  return RoomObject::TryStickToWallByDirection(direction, mask);
}

bool ComplexObject::StickWithAlignByWallNormal(int layerMask, const BindingSettings& bs) {
  // Aligning to a wall needs a known front. A set without a FacialDirection reports false here and
  // ignores the two normal-based rotations below.
  return facialDir.Exists() && RoomObject::StickWithAlignByWallNormal(layerMask, bs);
}

void ComplexObject::SetCurrentRotationByNormal(const Vector3& normal) {
  if (facialDir.Exists()) RoomObject::SetCurrentRotationByNormal(normal);
}

void ComplexObject::UpdateOnWallRotation(const Vector3& normal) {
  if (facialDir.Exists()) RoomObject::UpdateOnWallRotation(normal);
}

void ComplexObject::LookAtFacialDirection(const Vector3& worldDirection) {
  // The condition differs from the wall methods: skin members or a static composition are enough,
  // with no FacialDirection needed.
  if (!skinObjects.empty() || HaveStaticComposition()) RoomObject::LookAtFacialDirection(worldDirection);
}

void ComplexObject::CreateMetrics() {
  RoomObject::CreateMetrics();
  for (RoomObject* ro : AllObjects()) ro->CreateMetrics();
}

void ComplexObject::DestroyMetrics() {
  RoomObject::DestroyMetrics();
  for (RoomObject* ro : AllObjects()) ro->DestroyMetrics();
}

void ComplexObject::ShowMetrics(bool show) {
  RoomObject::ShowMetrics(show);
  SetVisibleInnerObjectsMetrics(show);
}

void ComplexObject::SetVisibleInnerObjectsMetrics(bool visible) {
  // Members whose metrics are persistent are passed over, so hiding the set's metrics leaves
  // theirs as they are.
  for (RoomObject* ro : AllObjects())
    if (!ro->ShowMetricsPersistent()) ro->ShowOnlySizeMetrics(visible);
}

void ComplexObject::SetEnableObjectsCollisions(bool enable) {
  RoomObject::SetEnableObjectsCollisions(enable, false);
  // Only inner members follow the switch; skin members are not touched.
  for (const auto& h : innerObjects)
    if (RoomObject* ro = h.Get()) ro->SetEnableObjectsCollisions(enable);
}

void ComplexObject::OnChangeSelection(bool isSelected) {
  m_isSelected = isSelected;
  // The set's collider is enabled only while selected. The box is then refitted at once, without
  // waiting for the end of the frame.
  GetBoxCollider()->SetEnabled(isSelected);
  if (isSelected) UpdateBounds();
}

void ComplexObject::ParentChilds(bool disableColliders) {
  // Pair each call with UnParentChilds before calling again: a second call would record the set
  // itself as the members' parent and lose the real ones. Only inner members are parented. If
  // colliders are disabled here, the matching call must ask to enable them.
  cachedParents_.clear();
  for (const auto& h : innerObjects) {
    RoomObject* ro = h.Get();
    if (!ro) continue;
    engine::Transform& t = ro->GetTransform();
    cachedParents_.emplace_back(ro, t.GetParent());
    t.SetParent(&GetTransform(), true);
    if (disableColliders) ro->GetBoxCollider()->SetEnabled(false);
  }
}

void ComplexObject::UnParentChilds(bool enableColliders) {
  // Walks the cached pairs and not innerObjects, so a member removed from the set in between still
  // gets its parent back. Destroyed members are skipped.
  for (const auto& [member, parent] : cachedParents_) {
    RoomObject* ro = member.Get();
    if (!ro) continue;
    ro->GetTransform().SetParent(parent.Get(), true);
    if (enableColliders) ro->GetBoxCollider()->SetEnabled(true);
  }
  cachedParents_.clear();
}

/* LIFECYCLE */

void ComplexObject::OnDestroy() {
  RoomObject::OnDestroy();
  // The loop runs over the copy made by AllObjects(), so the member lists may change while members
  // are being destroyed.
  for (RoomObject* ro : AllObjects()) engine::Object::DestroyImmediate(&ro->GetSceneObject());
}

}  // namespace DuduverudIzeriv
