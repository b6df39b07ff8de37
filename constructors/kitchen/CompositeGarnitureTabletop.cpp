// CompositeGarnitureObject's tabletop and its plinths.
#include "constructors/kitchen/CompositeGarnitureObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/BundlesLoader.h"
#include "core/utils/UtilsHierarchy.h"
#include "core/utils/UtilsObjectBounds.h"
#include "engine/core/Log.h"
#include "engine/core/TextCase.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "furniture/parts/BoundedScale.h"
#include "furniture/resize/ScalePreserverConfig.h"
#include "plan/boolean/BooleanSurface.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/IRoomObjectsFloor.h"
#include "constructors/kitchen/CompositeGarnitureKit.h"

namespace DuduverudIzeriv {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using namespace garniture;

/* TABLETOP */

CompositeGarnitureObject::TabletopBase* CompositeGarnitureObject::SetTabletop(SceneObject* goInst, bool bSizesFromObject,
                                                                             bool bDestroyPrevious) {
  // Handing back the object already installed must stop here, because the steps below would
  // destroy or strip and deactivate the very object being set.
  if (m_tabletop && goInst && m_tabletop->GO() == goInst) return m_tabletop.get();
  std::array<Vector3, 8> worldCorners{};
  const bool measure = bSizesFromObject && goInst;
  // The corners are taken before Instance and the TabletopBase constructor run, since the
  // constructor's UpdateSize rescales the object and its own proportions would be lost.
  if (measure) worldCorners = UtilsObjectBounds::GetWorldCornersOfObject(goInst);
  // This second reference keeps the old wrapper alive after m_tabletop is reassigned, so its
  // height and overhangs can still be copied below, even after Destroy.
  std::shared_ptr<TabletopBase> previous = m_tabletop;
  if (previous && !bDestroyPrevious) {
    if (SceneObject* old = previous->GO()) {
      // A previous tabletop that is kept loses its scaling, boolean surface and collider and is
      // switched off, but its scene object stays in the scene.
      if (auto* bs = previous->m_bs.Get()) engine::Object::DestroyImmediate(bs);
      if (auto* surf = previous->m_boolSurf.Get()) engine::Object::DestroyImmediate(surf);
      if (auto* col = previous->m_boxColl.Get()) engine::Object::DestroyImmediate(col);
      old->SetActive(false);
    }
  }
  if (previous && bDestroyPrevious) previous->Destroy();
  SceneObject* go = Instance(goInst, &GetTransform());
  std::shared_ptr<TabletopBase> made = go ? std::make_shared<TabletopBase>(go, this) : nullptr;
  // Assigned before any sizing below, because plinths look up their tabletop through the owner and
  // would otherwise follow the previous one.
  m_tabletop = made;
  if (!made) {
    // Plinths are placed from the tabletop's scale and position, so they go when no new tabletop
    // could be made.
    for (auto& [side, plinth] : m_ttPlinths)
      if (plinth) plinth->Destroy();
    m_ttPlinths.clear();
    return nullptr;
  }
  ScalePreserverConfig* config = SkinConfig();
  if (measure) {
    // With zero overhangs the scale read below is the bare footprint, the baseline that the
    // measured box is compared with.
    made->ResetOverhangs();
    engine::Transform& t = go->GetTransform();
    const engine::Bounds b = BoundsInFrame(worldCorners, t.GetPosition(), t.GetRotation());
    const Vector3 generated = made->m_bs.Exists() ? made->m_bs->scale : Vector3::One();
    // Both boxes are in the new tabletop's frame, this one centred on its origin. With a generated
    // depth of 0.6 its z runs from -0.3 to 0.3; a measured z from -0.31 to 0.33 then gives a
    // forward overhang of 0.03 and a back overhang of 0.01.
    const engine::Bounds d(Vector3::Zero(), generated);
    made->SetHeight(b.size().y);
    // Overhangs from the skin's config win over the measured ones; the four measured differences
    // are used only when the config does not apply.
    if (config && !config->NoPartitions() && config->m_tabletopConfig.HaveOverhang()) {
      config->m_tabletopConfig.SetupTabletop(made.get());
    } else {
      made->SetForwardOverhang(b.max().z - d.max().z);
      made->SetBackOverhang(d.min().z - b.min().z);
      made->SetLeftOverhang(b.max().x - d.max().x);
      made->SetRightOverhang(d.min().x - b.min().x);
    }
  } else if (previous) {
    made->Set(previous.get());
  }
  if (config) made->m_bEditable = config->m_bTabletopEditable;
  return made.get();
}

// Swaps the tabletop only if `previous` is its current object, and returns false otherwise. The
// old object is switched off, not destroyed.
bool CompositeGarnitureObject::SetTabletopIfNeeded(SceneObject* previous, SceneObject* newGo) {
  if (!m_tabletop || m_tabletop->GO() != previous) return false;
  engine::Transform& t = GetTransform();
  const Vector3 scale = t.GetLocalScale();
  // A mirrored object has a negative scale, such as (-1, 1, 1). It is made positive while the new
  // tabletop is measured and attached, then put back.
  t.SetLocalScale({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  SetTabletop(newGo, true, false);
  t.SetLocalScale(scale);
  return true;
}

// Plinths stay in m_ttPlinths; without a tabletop their UpdateSize returns early.
void CompositeGarnitureObject::DestroyTabletop() {
  if (m_tabletop) m_tabletop->Destroy();
  m_tabletop.reset();
}

void CompositeGarnitureObject::SetTabletopDepth(float value) {
  if (m_tabletop) m_tabletop->SetDepth(value);
}

void CompositeGarnitureObject::SetTabletopHeight(float value) {
  if (m_tabletop) m_tabletop->SetHeight(value);
}

// The pointer stays owned by the map and is good only until that side's plinth is replaced or
// cleared.
CompositeGarnitureObject::TabletopPlinthBase* CompositeGarnitureObject::GetTTPlinth(CorniceSide side) const {
  const auto it = m_ttPlinths.find(side);
  return it == m_ttPlinths.end() ? nullptr : it->second.get();
}

CompositeGarnitureObject::TabletopPlinthBase* CompositeGarnitureObject::SetTabletopPlinth(SceneObject* goInst,
                                                                                         CorniceSide side) {
  if (side == CorniceSide::CornerLeftFwd || side == CorniceSide::CorherRightFwd) return nullptr;
  // The side's old plinth goes first, so if Instance yields nothing the side ends up with no
  // plinth.
  if (auto it = m_ttPlinths.find(side); it != m_ttPlinths.end()) {
    if (it->second) it->second->Destroy();
    m_ttPlinths.erase(it);
  }
  SceneObject* go = Instance(goInst, &GetTransform());
  if (!go) return nullptr;
  auto plinth = std::make_shared<TabletopPlinthBase>(go, this, side);
  m_ttPlinths[side] = plinth;
  return plinth.get();
}

void CompositeGarnitureObject::InitPlinths() {
  SceneObject* cube = UnitCube();
  try {
    for (CorniceSide side : {CorniceSide::Back, CorniceSide::Fwd, CorniceSide::Left, CorniceSide::Right})
      SetTabletopPlinth(SceneObject::Instantiate(*cube, &GetTransform()), side);
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("InitPlinths: ") + e.what());
  }
  // The cube is only a template that each side copies. It is destroyed after the catch so that a
  // std::exception part way through does not leave it in the scene; sides already made remain.
  engine::Object::DestroyImmediate(cube);
}

void CompositeGarnitureObject::SetActiveTabletopPlinths(bool active) {
  for (auto& [side, plinth] : m_ttPlinths)
    if (plinth && plinth->GO()) plinth->SetActive(active);
  // Switched on, a plinth shows only where a wall touches its side.
  if (active) UpdatePlinthsVisibility();
}

bool CompositeGarnitureObject::IsTabletopPlinthActive() const {
  // Asks the scene objects rather than m_bActive, because UpdateVisibility can hide a plinth that
  // is switched on.
  for (const auto& [side, plinth] : m_ttPlinths)
    if (plinth && Shown(plinth->GO())) return true;
  return false;
}

CompositeGarnitureObject::TabletopBase::TabletopBase(SceneObject* go, CompositeGarnitureObject* owner)
    : BoundedContainerBase(go, owner, "") {
  m_boxColl = go->GetComponent<engine::BoxCollider>();
  // A collider already on the object is reused, so it does not get a second one.
  if (!m_boxColl.Exists()) m_boxColl = go->AddComponent<engine::BoxCollider>();
  m_boolSurf = go->AddComponent<Boolean::BooleanSurface>();
  UpdateSize();
}

float CompositeGarnitureObject::TabletopBase::Width() const {
  const SceneObject* go = m_go.Get();
  return go ? go->GetTransform().GetLocalScale().z : 0;
}

float CompositeGarnitureObject::TabletopBase::Length() const {
  const SceneObject* go = m_go.Get();
  return go ? go->GetTransform().GetLocalScale().x : 0;
}

bool CompositeGarnitureObject::TabletopBase::IsShown() const { return Shown(m_go.Get()); }

// Copies the four overhangs and the height directly and resizes once at the end; m_bEditable is
// not carried over.
void CompositeGarnitureObject::TabletopBase::Set(const TabletopBase* other) {
  if (!other || other == this) return;
  m_leftOverhang = other->m_leftOverhang;
  m_rightOverhang = other->m_rightOverhang;
  m_fwdOverhang = other->m_fwdOverhang;
  m_backOverhang = other->m_backOverhang;
  height = other->height;
  UpdateSize();
}

void CompositeGarnitureObject::TabletopBase::ResetOverhangs() {
  m_leftOverhang = m_rightOverhang = m_fwdOverhang = m_backOverhang = 0;
  UpdateSize();
}

void CompositeGarnitureObject::TabletopBase::SetDepth(float depth) {
  Quaternion q;
  Vector3 lx, ly, lz;
  float sx = 0, sy = 0, sz = 0;
  GetLocalAxisAndSizes(q, lx, ly, lz, sx, sy, sz);
  // The difference from the box's depth is split evenly, replacing any uneven overhangs: depth
  // 0.64 on a 0.6 box gives 0.02 front and back, and 0.56 gives -0.02.
  const float overhang = (depth - sz) / 2;
  SetForwardOverhang(overhang);
  SetBackOverhang(overhang);
}

void CompositeGarnitureObject::TabletopBase::UpdateSize() {
  BoundedScale* bs = m_bs.Get();
  RoomObject* ro = m_parentRO.Get();
  if (!bs || !ro) return;
  AttachToRoot(false);
  Quaternion q;
  Vector3 lx, ly, lz;
  float sx = 0, sy = 0, sz = 0;
  GetLocalAxisAndSizes(q, lx, ly, lz, sx, sy, sz);
  bs->SetScale({sx + m_leftOverhang + m_rightOverhang + BoxObject::_1MM, height,
                sz + m_fwdOverhang + m_backOverhang + BoxObject::_1MM});
  // The underside rests on the box's top: box height 0.8 and tabletop height 0.04 put the centre
  // at 0.42. Sideways the centre moves by half the difference of the overhangs, so left 0.04 and
  // right 0.02 shift it 0.01 along lx.
  bs->SetLocalPosition(ly * (height / 2 + sy / 2) + lx * (m_leftOverhang / 2 - m_rightOverhang / 2) +
                       lz * (m_fwdOverhang / 2 - m_backOverhang / 2));
  bs->Trs().SetLocalRotation(q);
  // Plinths read the tabletop's scale and position, so they are refreshed only after both are
  // written.
  if (auto* owner = dynamic_cast<CompositeGarnitureObject*>(ro))
    for (auto& [side, plinth] : owner->m_ttPlinths)
      if (plinth) plinth->UpdateSize();
  AttachToSkin();
  RecalculateBoundsPointsRO();
}

/* TABLETOP PLINTHS */

CompositeGarnitureObject::TabletopPlinthBase::TabletopPlinthBase(SceneObject* go, CompositeGarnitureObject* owner,
                                                                 CorniceSide side)
    : BoundedContainerBase(go, owner, "_tPlinth"), m_side(side) {
  TabletopUpdate();
}

CompositeGarnitureObject::TabletopBase* CompositeGarnitureObject::TabletopPlinthBase::ParentTabletop() const {
  auto* owner = dynamic_cast<CompositeGarnitureObject*>(m_parentRO.Get());
  return owner ? owner->Tabletop() : nullptr;
}

void CompositeGarnitureObject::TabletopPlinthBase::TabletopUpdate() {
  if (ParentTabletop()) UpdateSize();
}

void CompositeGarnitureObject::TabletopPlinthBase::SetActive(bool bValue) {
  SceneObject* go = m_go.Get();
  if (!go) return;
  // Records the requested state, which UpdateVisibility checks before it casts.
  m_bActive = bValue;
  go->SetActive(bValue);
}

void CompositeGarnitureObject::TabletopPlinthBase::UpdateSize() {
  TabletopBase* tabletop = ParentTabletop();
  BoundedScale* own = m_bs.Get();
  BoundedScale* tbs = tabletop ? tabletop->m_bs.Get() : nullptr;
  if (!tbs || !own) return;
  AttachToRoot(false);
  // The tabletop sits under the furniture component; its frame is read in the room object's.
  RoomObject* ro = m_parentRO.Get();
  // `ro` needs no null test: a found tabletop means ParentTabletop already reached the owner
  // through the same handle.
  engine::Transform& rt = ro->GetTransform();
  const Vector3 size = tbs->scale;
  const Quaternion r = Quaternion::Inverse(rt.GetRotation()) * tbs->Trs().GetRotation();
  // The position goes from the tabletop's parent to world space and then into the room object's
  // frame; without a parent the local position is already a world one.
  const Vector3 p = rt.InverseTransformPoint(tbs->Trs().GetParent() ? tbs->Trs().GetParent()->TransformPoint(tbs->LocalPosition())
                                                                      : tbs->LocalPosition());
  Vector3 anchor, d;
  int spans = 0;
  SideFrame(m_side, anchor, d, spans);
  // Left and right plinths run along the tabletop's z, the other sides along its x.
  const bool across = m_side == CorniceSide::Left || m_side == CorniceSide::Right;
  own->SetScale({across ? size.z : size.x, height, thickness});
  // Stands the plinth on the tabletop with its outer face flush with the edge. For d = (0, 0, 1),
  // depth 0.6 and thickness 0.02, the centre lies 0.29 out and the outer face at 0.3.
  own->SetLocalPosition(p + (r * Vector3::Up()) * (height / 2 + size.y / 2) +
                        (r * d) * ((size.x * std::fabs(d.x) + size.z * std::fabs(d.z)) / 2 - thickness / 2));
  // Facing -d turns the plinth's z, which holds the thickness, inward and lays its x along the
  // edge.
  own->Trs().SetLocalRotation(r * Quaternion::LookRotation(-d));
  AttachToSkin();
}

void CompositeGarnitureObject::TabletopPlinthBase::UpdateVisibility() {
  auto* owner = dynamic_cast<CompositeGarnitureObject*>(m_parentRO.Get());
  SceneObject* go = m_go.Get();
  if (!m_bActive || !owner || !go) return;
  IRoomObjectsFloors* floors = owner->PlanAreaFloors();
  if (!floors) return;
  const int layer = floors->PlanAreaBoundLayer();
  // A negative layer cannot be shifted into a mask, so the plinth keeps its present state.
  if (layer < 0) return;
  Vector3 anchor, d;
  int spans = 0;
  SideFrame(m_side, anchor, d, spans);
  const Vector3 worldDir = owner->GetWorldRotationByFacialDirection() * d;
  engine::RaycastHit hit;
  // Sweeps the whole furniture box, given as half extents, a short way towards this side. The mask
  // admits one layer only: layer 8 gives 256.
  const bool touches =
      engine::Physics::BoxCast(owner->GetTransform().GetPosition(), owner->LocalBounds().size() * 0.5f, worldDir, hit,
                               owner->GetTransform().GetRotation(), BoxObject::_1SM, 1 << layer,
                               engine::QueryTriggerInteraction::Ignore);
  // Switches the scene object directly and leaves m_bActive alone, so a plinth hidden now can
  // reappear at a later check.
  go->SetActive(touches);
}

}  // namespace DuduverudIzeriv
