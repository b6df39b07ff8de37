/*
 * Fits an object into a furniture module by sweeping boxes from a requested point to its
 * neighbours and resizing the object to fill the gap found. Drags, gizmo moves and flag changes go
 * through InternalPlace, whose base version checks the request and passes it to StretchPlace,
 * which turns the object, sweeps, then sets position and size. Stretching needs both a container
 * and a module area, so the container search has to come first. Size changes also mirror the skin
 * and refresh the wall distances. Records restore the skin before its materials, which are matched
 * by index.
 */
#include "constructors/modules/FMInnerObject.h"

#include <cmath>
#include <stdexcept>

#include "constructors/modules/FurnitureModuleArea.h"
#include "constructors/modules/FurnitureModulePrefabs.h"
#include "core/base/Provider.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "scene/handles/TransformGizmo.h"
#include "scene/materials/MaterialContainer.h"
#include "scene/placement/IObjectMetrics.h"

namespace DuduverudIzeriv::Module {

using engine::Vector3;

/* FLAGS */

void FMInnerObject::SetHeight(float value) { SetScale(value, Length(), Width()); }

void FMInnerObject::SetLength(float value) {
  // Cleared before resizing so that a later StretchPlace keeps this length; with the flag on it
  // would replace the depth with the swept one.
  m_bAutoScaleDepth = false;
  SetScale(Height(), value, Width());
}

bool FMInnerObject::SetActive(bool value) {
  if (m_bActive == value) return false;
  m_bActive = value;
  return true;
}

bool FMInnerObject::SetAutoScaleDepth(bool value) {
  if (m_bAutoScaleDepth == value) return false;
  m_bAutoScaleDepth = value;
  // Switching the flag off brings back no earlier depth: the base stretch then keeps the current
  // Length and centres the object on the container's z.
  InternalPlace(LPos(), false);
  return true;
}

bool FMInnerObject::SetFurnitureController(FurnitureController* value) {
  if (!value || furnitureController.Get() == value) return false;
  furnitureController = value;
  return true;
}

/* CONTAINER */

IFurnitureBoundContainer* FMInnerObject::ParentContainer() const {
  // The interface pointer cannot tell whether its object is still alive, so the component handle
  // decides; a destroyed container reads as none.
  return parentContainerComponent_.Exists() ? parentContainer_ : nullptr;
}

FurnitureModuleArea* FMInnerObject::ParentModuleArea() const { return dynamic_cast<FurnitureModuleArea*>(ParentArea()); }

int FMInnerObject::PlanksAndBoundMask() const {
  const FurnitureModuleArea* area = ParentModuleArea();
  return area ? area->PlanksAndBoundMask() : 1;
}

void FMInnerObject::OnCreate() {
  BoxObject::OnCreate();
  // Without a factory wallsMetrics stays null, so every use of it has to check first.
  if (wallsMetrics) return;
  if (IObjectMetricsFactory* factory = Provider<IObjectMetricsFactory>::Get())
    wallsMetrics = factory->CreateWallDistancesMetrics(&GetTransform(), factory->DefaultWallDistancesColor());
}

// The search goes through the module area, so it can find nothing before the parent area is set.
void FMInnerObject::OnInitializeParentArea() { SearchParentContainer(GetTransform().GetLocalPosition()); }

void FMInnerObject::OnDestroy() {
  if (wallsMetrics) wallsMetrics->DestroyMetrics();
  wallsMetrics.reset();
  // Leaves the container before the base teardown, so the container does not go on listing a
  // destroyed object. If the container went first, ParentContainer gives null and there is nothing
  // to leave.
  if (IFurnitureBoundContainer* c = ParentContainer()) c->RemoveInBoundObject(this);
  parentContainer_ = nullptr;
  parentContainerComponent_.Reset();
  BoxObject::OnDestroy();
}

void FMInnerObject::SearchParentContainer(const Vector3& localPos) {
  FurnitureModuleArea* area = ParentModuleArea();
  if (!area) return;
  if (IFurnitureBoundContainer* found = area->SearchParentContainer(localPos)) ReplaceParentContainer(found);
}

void FMInnerObject::ReplaceParentContainer(IFurnitureBoundContainer* container) {
  IFurnitureBoundContainer* old = ParentContainer();
  // Staying in the same container ends here, before AddInBoundObject could refuse a second entry
  // and cause the throw below.
  if (container == old) return;
  // The new container is asked before the old one is left, so a refusal loses nothing.
  if (container && !container->AddInBoundObject(this))
    throw std::runtime_error("Fail to add FurnitureModuleInnerObject, already added");
  // A null container skips the request above, so the object just leaves the old one and ends up
  // with none.
  if (old) old->RemoveInBoundObject(this);
  parentContainer_ = container;
  // The container must also be an engine::Component: otherwise the cast gives null and
  // ParentContainer reports none.
  parentContainerComponent_ = dynamic_cast<engine::Component*>(container);
}

/* PLACEMENT */

void FMInnerObject::UserPlace(const Vector3& localPos) {
  // The search comes first because the base InternalPlace rejects points outside the current
  // container's bounds; a drag into another container would otherwise be ignored.
  SearchParentContainer(localPos);
  InternalPlace(localPos, false);
  StickToBounds(0.05f);
}

void FMInnerObject::SetWorldPosition(const Vector3& p) {
  const BoxArea* area = ParentArea();
  if (!area || !area->Trs()) return;
  // No container search here, unlike UserPlace: with the base InternalPlace, a point outside the
  // current container leaves the object unstretched and only StickToBounds acts.
  InternalPlace(area->Trs()->InverseTransformPoint(p), false);
  StickToBounds(0.0f);
}

void FMInnerObject::InternalPlace(const Vector3& localPos, bool) {
  IFurnitureBoundContainer* c = ParentContainer();
  // An inactive object, one without a container or a point outside the bounds keeps the old place
  // and size; no error is reported.
  if (!m_bActive || !c || !c->Bounds().Contains(localPos)) return;
  StretchPlace(localPos);
}

void FMInnerObject::StretchPlace(const Vector3& localPos) {
  IFurnitureBoundContainer* c = ParentContainer();
  FurnitureModuleArea* area = ParentModuleArea();
  if (!c || !area) return;
  GetSceneObject().SetActive(true);
  engine::Transform& t = GetTransform();
  // The turn must precede the sweeps, since GetBoxcastPoint takes the box's orientation from this
  // transform.
  t.SetLocalRotation(m_aligment == ObjectAligment::Horizontal ? engine::Quaternion::Identity()
                                                              : engine::Quaternion::Euler(0, 0, 90));
  const int layers = engine::LayerMask::Bit(area->iBoundsLayer) | engine::LayerMask::Bit(MainLayer());
  const std::array<Vector3, 4> p = GeLocaLeftRightBoxcastPoints(localPos, Size(), m_aligment, layers);
  // The two hits span the gap. Horizontal hits at x 0.9 and 0.1 give v.x = -0.8, so the centre is
  // 0.9 - 0.4 = 0.5 and the width 0.8. For a vertical object the same sum runs along y, and the
  // width is its extent upwards.
  const Vector3 v = p[1] - p[0];
  float depth = Length(), z = c->Bounds().center.z;
  if (m_bAutoScaleDepth) {
    // With the forward hit at z 0.55 and the front end at 0.05, the depth becomes 0.5 and the
    // centre 0.3.
    depth = std::fabs(p[2].z - p[3].z);
    z = (p[2].z + p[3].z) * 0.5f;
  }
  // Position goes before size because SetScale ends by refreshing the wall distances, which are
  // measured from where the object then stands.
  t.SetLocalPosition(Vector3(p[0].x + v.x / 2, p[0].y + v.y / 2, z));
  SetScale(Height(), depth, v.Magnitude());
}

/* SWEEPS */

std::array<Vector3, 4> FMInnerObject::GeLocaLeftRightBoxcastPoints(const Vector3& localPos, const Vector3& boxSize,
                                                                    ObjectAligment direction, int iLayers) {
  IFurnitureBoundContainer* c = ParentContainer();
  const BoxArea* area = ParentArea();
  // With nothing to measure against, all four points coincide, which reads as a gap and depth of
  // zero.
  if (!c || !area || !area->Trs()) return {localPos, localPos, localPos, localPos};
  const engine::Transform& at = *area->Trs();
  // These distances cap the sweeps: one that meets nothing ends at the container's distance in
  // that direction.
  const BoxArea::WallDistances d = c->GetWallDistances(localPos);
  BoxCastConfiguration fwd{at.TransformDirection(Vector3(0, 0, 1)), d.forward};
  BoxCastConfiguration pos, neg;
  if (direction == ObjectAligment::Vertical) {
    pos = {at.TransformDirection(Vector3(0, 1, 0)), d.top};
    neg = {at.TransformDirection(Vector3(0, -1, 0)), d.bottom};
  } else {
    pos = {at.TransformDirection(Vector3(1, 0, 0)), d.right};
    neg = {at.TransformDirection(Vector3(-1, 0, 0)), d.left};
  }
  const Vector3 w = at.TransformPoint(localPos);
  // The first three points are swept in world space and brought back to the area's frame. The
  // fourth is not swept but lies d.back towards minimum z, so an obstacle in front does not
  // shorten the depth.
  return {at.InverseTransformPoint(GetBoxcastPoint(w, boxSize, pos, iLayers)),
          at.InverseTransformPoint(GetBoxcastPoint(w, boxSize, neg, iLayers)),
          at.InverseTransformPoint(GetBoxcastPoint(w, boxSize, fwd, iLayers)), localPos + Vector3(0, 0, -1) * d.back};
}

Vector3 FMInnerObject::GetBoxcastPoint(const Vector3& worldPos, Vector3 boxSize, const BoxCastConfiguration& config,
                                       int iLayers) {
  const Vector3 dir = Vector3::Normalize(config.worldDir);
  const engine::Quaternion q = GetTransform().GetRotation();
  const int axis = GetMaxCompID(q * dir);
  // Thinning the box makes the hit distance count from the point instead of from the box's face. A
  // full box 0.6 wide would meet a plank 0.4 away after only 0.1; the thin one reports about 0.4.
  if (axis == 0) boxSize.x = 0.00001f;
  if (axis == 1) boxSize.y = 0.00001f;
  if (axis == 2) boxSize.z = 0.00001f;
  engine::BoxCollider* own = GetBoxCollider();
  const bool was = own->IsEnabled();
  // The object's own collider surrounds the start point and could be hit by its own sweep. The
  // earlier state is put back afterwards, as the collider may already have been off.
  own->SetEnabled(false);
  engine::RaycastHit hit;
  // A negative distance becomes zero, so a miss returns the start point instead of one behind it.
  const float dist = std::max(0.0f, config.dist);
  const bool hitSomething = engine::Physics::BoxCast(worldPos, boxSize * 0.5f, dir, hit, q, dist, iLayers,
                                                     engine::QueryTriggerInteraction::Ignore);
  own->SetEnabled(was);
  return worldPos + dir * (hitSomething ? hit.distance : dist);
}

int FMInnerObject::GetMaxCompID(const Vector3& dir) {
  // Signs are dropped so that opposite sweeps pick the same axis: (1, 0, 0) and (-1, 0, 0) both
  // give 0.
  const float x = std::fabs(dir.x), y = std::fabs(dir.y), z = std::fabs(dir.z);
  if (x >= y && x >= z) return 0;
  if (y >= z) return 1;
  return 2;
}

bool FMInnerObject::TouchesPlanks(const Vector3& localPos, float radius) {
  return CheckPenetrationToOtherObject(localPos, PlanksAndBoundMask(), radius);
}

/* OTHER */

engine::Material* FMInnerObject::GetMaterial() const {
  const engine::Renderer* r = GetSceneObject().GetComponentInChildren<engine::Renderer>(true);
  return r ? r->GetSharedMaterial() : nullptr;
}

void FMInnerObject::OnUpdateInnerObject() {
  if (!onUpdateInnerObject.Empty()) onUpdateInnerObject.Invoke(this);
}

void FMInnerObject::SetScale(float height, float length, float width) {
  BoxObject::SetScale(height, length, width);
  // Changing the container does not touch the skin; the new container's sign takes effect at the
  // next SetScale.
  IFurnitureBoundContainer* c = ParentContainer();
  if (engine::Transform* skin = SkinTrs(); skin && c) {
    // Set, not multiplied: repeated resizes never flip the mirroring back and forth.
    Vector3 s = skin->GetLocalScale();
    s.x = std::fabs(s.x) * c->Sign();
    skin->SetLocalScale(s);
  }
  UpdateWallMetrics();
}

/* METRICS */

void FMInnerObject::OnChangeSelection(bool isSelected) {
  if (wallsMetrics) ShowMetrics(isSelected);
}

void FMInnerObject::ShowMetrics(bool show) {
  if (wallsMetrics) wallsMetrics->SetActive(show);
  UpdateWallMetrics();
}

void FMInnerObject::UpdateWallMetrics() {
  BoxArea* area = ParentArea();
  if (!wallsMetrics || !area) return;
  wallsMetrics->RecalculateMetrics(GetAndValidateSegmentsMetrics(), area->Trs());
  wallsMetrics->RecalculateTextOnCamera();
}

BoxArea::WallSegments FMInnerObject::GetAndValidateSegmentsMetrics(float minDist) {
  BoxArea* area = ParentArea();
  if (!area) return {};
  BoxArea::WallSegments s = area->GetWallSegments(RoomLocalBounds(), PlanksAndBoundMask());
  // The comparison is strict: with a limit of 0.01, a gap of 0.008 is hidden and one of 0.25 is
  // shown.
  for (BoxArea::Segment* seg : {&s.top, &s.bottom, &s.right, &s.left})
    seg->isActive = seg->Distance() > minDist;
  s.forward.isActive = false;
  s.back.isActive = false;
  return s;
}

/* GIZMOS */

void FMInnerObject::ShowHandle(HandlesManager::HandleType ht) {
  HandlesManager* handles = HandlesManager::Instance();
  if (!handles) return;
  TransformGizmo* shown = handles->ShowHandle(ht);
  if (!shown) return;
  engine::Transform& t = GetTransform();
  // The callbacks stay on the gizmo after this call and may run once the object is gone; the
  // handle then gives null, where a captured this would dangle.
  const engine::Handle<FMInnerObject> self(this);
  // Neighbours stretch against this object, so they are placed again after each change, which may
  // in turn move this object.
  auto replaceAll = [](FMInnerObject& o) {
    if (FurnitureModuleArea* area = o.ParentModuleArea()) area->UpdateInnerObjects();
  };
  switch (ht) {
    case HandlesManager::HandleType::Move: {
      auto* gizmo = dynamic_cast<MoveGizmo*>(shown);
      if (!gizmo) return;
      gizmo->GetTransform().SetPositionAndRotation(t.GetPosition(), t.GetRotation());
      gizmo->ShowAxes(false, true, false);
      gizmo->onMoved = [self, replaceAll, g = engine::Handle<MoveGizmo>(gizmo)](const Vector3& p) {
        FMInnerObject* o = self.Get();
        if (!o) return;
        o->SetWorldPosition(p);
        replaceAll(*o);
        // The object may not be where the gizmo was dragged, since placement can recentre it or
        // refuse the point. Reading the pose back keeps the two together.
        if (MoveGizmo* m = g.Get())
          m->GetTransform().SetPositionAndRotation(o->GetTransform().GetPosition(), o->GetTransform().GetRotation());
      };
      return;
    }
    case HandlesManager::HandleType::Scale: {
      auto* gizmo = dynamic_cast<VolumeScaleGizmo*>(shown);
      if (!gizmo) return;
      gizmo->GetTransform().SetPositionAndRotation(t.GetPosition(), t.GetRotation());
      gizmo->currentScale = LocalBounds().size();
      gizmo->ShowAxes(true, true, false);
      // A move callback left on this gizmo from earlier would otherwise still run beside the
      // scaling.
      gizmo->onMoved = nullptr;
      gizmo->onScaled = [self, replaceAll, g = engine::Handle<VolumeScaleGizmo>(gizmo)](const Vector3& s) {
        FMInnerObject* o = self.Get();
        VolumeScaleGizmo* v = g.Get();
        if (!o || !v) return;
        // SetScale takes height, length, width, hence y, z, x. The size is set before the move
        // because the sweeps use it; a base stretch then replaces the width with the gap found,
        // and the length too while the automatic depth is on.
        o->SetScale(s.y, s.z, s.x);
        o->SetWorldPosition(v->GetTransform().GetPosition());
        o->StickToBounds(0.0f);
        replaceAll(*o);
        v->GetTransform().SetPosition(o->GetTransform().GetPosition());
        v->currentScale = o->LocalBounds().size();
      };
      return;
    }
    case HandlesManager::HandleType::AxisScale: {
      auto* gizmo = dynamic_cast<AxisScaleGizmo*>(shown);
      if (!gizmo) return;
      gizmo->GetTransform().SetPositionAndRotation(t.GetPosition(), t.GetRotation());
      gizmo->ShowAxes(true, true, false);
      gizmo->onScaleChanged = [self, replaceAll, g = engine::Handle<AxisScaleGizmo>(gizmo)](const Vector3& d) {
        FMInnerObject* o = self.Get();
        if (!o) return;
        // Here d is a change, not a total as with the volume gizmo: a size of 0.8 in x with d.x =
        // 0.05 asks for 0.85.
        o->SetScale(o->LocalBounds().size() + d);
        o->StickToBounds(0.0f);
        replaceAll(*o);
        if (AxisScaleGizmo* a = g.Get()) a->GetTransform().SetPosition(o->GetTransform().GetPosition());
      };
      return;
    }
    default:
      return;  // shown, nothing bound
  }
}

/* RECORDS */

std::shared_ptr<Serialization::BoxObjectData> FMInnerObject::Serialize() {
  auto data = std::make_shared<Serialization::FMInnerObjectData>();
  Serialize_BoxObject(data.get());
  Serialize_FMInnerObject(data.get());
  return data;
}

void FMInnerObject::Serialize_FMInnerObject(Serialization::FMInnerObjectData* data) const {
  if (!data) return;
  // Stored as the enum's number, so renumbering ObjectAligment would change the meaning of saved
  // records.
  data->aligment = static_cast<std::int32_t>(m_aligment);
  data->depthAutoScale = m_bAutoScaleDepth;
  data->active = m_bActive;
  data->materialsArr = SerializeSkinMaterials();
}

namespace {
// The materials of the skin's renderers: renderers in hierarchy order, each one's in order.
std::vector<engine::Material*> SkinMaterials(const engine::Transform* skin) {
  std::vector<engine::Material*> out;
  if (!skin) return out;
  // Saving and loading both walk this list and pair entries by index, so changing its order would
  // put stored materials on the wrong slots. Empty slots stay in as null.
  for (engine::Renderer* r : skin->GetSceneObject().GetComponentsInChildren<engine::Renderer>(true))
    for (engine::Material* m : r->GetSharedMaterials()) out.push_back(m);
  return out;
}
}  // namespace

std::vector<Serialization::MaterialContainerData> FMInnerObject::SerializeSkinMaterials() const {
  std::vector<Serialization::MaterialContainerData> out;
  for (engine::Material* m : SkinMaterials(SkinTrs())) {
    if (!m) {
      // An empty slot still writes a default entry; skipping it would shift every later material
      // by one.
      out.emplace_back();
      continue;
    }
    MaterialContainer container(m);
    out.push_back(static_cast<const Serialization::MaterialContainerData&>(container));
  }
  return out;
}

void FMInnerObject::Deserialize(const Serialization::BoxObjectData& data) {
  // The skin must exist before the materials are restored, as they are applied to its renderers.
  LoadSkinFromManager(&data);
  if (const auto* d = dynamic_cast<const Serialization::FMInnerObjectData*>(&data)) {
    m_aligment = static_cast<ObjectAligment>(d->aligment);
    m_bAutoScaleDepth = d->depthAutoScale;
    m_bActive = d->active;
    const std::vector<engine::Material*> materials = SkinMaterials(SkinTrs());
    // Stops at the shorter list: three stored materials on a skin with two slots restore the first
    // two and ignore the third.
    for (std::size_t i = 0; i < std::min(materials.size(), d->materialsArr.size()); ++i) {
      if (!materials[i]) continue;
      MaterialContainer container;
      static_cast<Serialization::MaterialContainerData&>(container) = d->materialsArr[i];
      // The record holds only values, so the slot's live material is attached before
      // InitAfterDeserialize runs.
      container.material = materials[i];
      container.InitAfterDeserialize();
    }
  }
  Deserialize_BoxObject(&data);
  // The container is looked up again from the position, so this has to follow the restoring of the
  // base data.
  SearchParentContainer(GetTransform().GetLocalPosition());
}

void FMInnerObject::LoadSkinFromManager(const Serialization::BoxObjectData* data) {
  // A skin already attached is kept, even when the record names another.
  if (!data || SkinTrs()) return;
  AttachSkinGO(FurnitureModulePrefabs::InstantiateOrCube(data->skinName));
}

}  // namespace DuduverudIzeriv::Module
