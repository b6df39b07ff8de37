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

namespace DuduverudIzeriv {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

namespace {

// A copy of a template (or a scene object that is none) under `parent`.
SceneObject* Instance(SceneObject* go, engine::Transform* parent) {
  if (!go) return nullptr;
  if (UtilsHierarchy::IsTemplateAsset(go)) return SceneObject::Instantiate(*go, parent);
  return go;
}

SceneObject* UnitCube() { return UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube); }

// `points` carried into the frame of a position and rotation (unit scale).
engine::Bounds BoundsInFrame(const std::array<Vector3, 8>& points, const Vector3& position, const Quaternion& rotation) {
  const Quaternion inverse = Quaternion::Inverse(rotation);
  engine::Bounds b(inverse * (points[0] - position), Vector3::Zero());
  for (const Vector3& p : points) b.Encapsulate(inverse * (p - position));
  return b;
}

bool Shown(const SceneObject* go) { return go && go->ActiveSelf(); }

}  // namespace

void CompositeGarnitureObject::SideFrame(CorniceSide side, Vector3& anchor, Vector3& outward, int& spans) {
  RoomObject::CorniceObject::GetAnchorAndDirection(side, anchor, outward, spans);
}

CompositeGarnitureObject::CompositeGarnitureObject() = default;
CompositeGarnitureObject::~CompositeGarnitureObject() = default;

engine::SceneObject* CompositeGarnitureObject::TopBaguet(std::size_t index) const {
  return index < m_topBaguettes.size() ? m_topBaguettes[index].Get() : nullptr;
}

ScalePreserverConfig* CompositeGarnitureObject::SkinConfig() const {
  engine::Transform* skin = SkinTrs();
  return skin ? skin->GetSceneObject().GetComponentInChildren<ScalePreserverConfig>(true) : nullptr;
}

/* CREATION AND THE MODEL */

void CompositeGarnitureObject::SetPrimitive_Tablelop_Plinth_Apron() {
  SceneObject* cube = UnitCube();
  try {
    SetTabletop(SceneObject::Instantiate(*cube, &GetTransform()), false, true);
    SetApron(SceneObject::Instantiate(*cube, &GetTransform()), false);
    // Every new module carries its four plinths, switched off until the kitchen options (or
    // the tabletop panel) switch them on; then the wall test decides which show.
    InitPlinths();
    SetActiveTabletopPlinths(false);
    InitMaterials();
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("SetPrimitive_Tablelop_Plinth_Apron: ") + e.what());
  }
  engine::Object::DestroyImmediate(cube);
  if (m_tabletop)
    if (SceneObject* go = m_tabletop->GO())
      if (auto* col = go->GetComponent<engine::BoxCollider>()) col->SetEnabled(false);
  InitBaguets();
}

void CompositeGarnitureObject::OnInstantiateObjectFromBundle(SceneObject* go) {
  m_parentGo = go;
  engine::Transform& t = GetTransform();
  const Vector3 position = t.GetPosition();
  const Quaternion rotation = t.GetRotation();
  t.SetPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
  SceneObject* tabletopPart = nullptr;
  SceneObject* apronPart = nullptr;
  std::vector<SceneObject*> legs;
  if (go) {
    if (engine::Transform* found = UtilsHierarchy::FindChildWithTagRecursively(&go->GetTransform(), BUILDIN_TABLETOP_TAG)) {
      tabletopPart = &found->GetSceneObject();
      UtilsHierarchy::ChangeTagsRecursively(found, SKIN_IGNORE_TAG);
    }
    if (engine::Transform* found = UtilsHierarchy::FindChildWithTagRecursively(&go->GetTransform(), BUILDIN_ARPRON_TAG)) {
      apronPart = &found->GetSceneObject();
      UtilsHierarchy::ChangeTagsRecursively(found, SKIN_IGNORE_TAG);
    }
    for (engine::Transform* leg : UtilsHierarchy::FindChildsWithTagRecursively(&go->GetTransform(), BUILDIN_LEGS_TAG)) {
      if (leg == &go->GetTransform()) continue;
      legs.push_back(&leg->GetSceneObject());
    }
    for (SceneObject* leg : legs) UtilsHierarchy::ChangeTagsRecursively(&leg->GetTransform(), SKIN_IGNORE_TAG);
  }
  RoomObject::OnInstantiateObjectFromBundle(go);
  if (go)
    if (auto* fc = go->GetComponentInChildren<FurnitureController>(true)) SetFurnitureController(fc);
  JoinSetFurniture();
  ScalePreserverConfig* config = go ? go->GetComponentInChildren<ScalePreserverConfig>(true) : nullptr;
  try {
    if (tabletopPart) {
      SetTabletop(tabletopPart, true, true);
    } else if (config && !config->m_bDefaultTabletop) {
      DestroyTabletop();
    }
    if (apronPart) {
      SetApron(apronPart, true);
    } else if (config && !config->m_bDefaultArpron) {
      DestroyArpron();
    }
    SetLegsContainer(legs);
    UpdateExternalObjects();
    if (m_tabletop)
      if (SceneObject* tgo = m_tabletop->GO())
        if (auto* col = tgo->GetComponent<engine::BoxCollider>()) col->SetEnabled(false);
    if (serializedData) Deserialize(*serializedData);
    InitMaterials();
    InitBaguets();
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("CompositeGarnitureObject.OnInstantiateObjectFromBundle: ") + e.what());
  }
  t.SetPositionAndRotation(position, rotation);
  if (m_tabletop)
    if (SceneObject* tgo = m_tabletop->GO()) tgo->SetLayer(engine::LayerMask::NameToLayer("BoxObject"));
}

void CompositeGarnitureObject::UpdateExternalObjects() {
  if (m_tabletop && m_tabletop->GO()) m_tabletop->UpdateSize();
  if (m_arpron) m_arpron->UpdateSize();
  if (m_legsContainer) m_legsContainer->UpdateSize();
}

void CompositeGarnitureObject::UpdatePlinthsVisibility() {
  for (auto& [side, plinth] : m_ttPlinths)
    if (plinth) plinth->UpdateVisibility();
}

void CompositeGarnitureObject::OnSkinUpdated() {
  RoomObject::OnSkinUpdated();
  UpdateExternalObjects();
  UpdatePlinthsVisibility();
}

void CompositeGarnitureObject::SetScale(float height, float length, float width) {
  engine::Transform& t = GetTransform();
  const Quaternion rotation = t.GetRotation();
  t.SetRotation(Quaternion::Identity());
  RoomObject::SetScale(height, length, width);
  t.SetRotation(rotation);
}

void CompositeGarnitureObject::PlaceToFloor(const Vector3& localPos, const Vector3& localNormal) {
  RoomObject::PlaceToFloor(localPos, localNormal);
  UpdatePlinthsVisibility();
}

bool CompositeGarnitureObject::SmartAutoPlacement(const Vector3& camDirection) {
  const bool placed = RoomObject::SmartAutoPlacement(camDirection);
  UpdatePlinthsVisibility();
  return placed;
}

bool CompositeGarnitureObject::SetFitIntoCorner(bool value) { return RoomObject::SetFitIntoCorner(value); }

Vector3 CompositeGarnitureObject::GetScaleOffset() const {
  if (!m_tabletop) return Vector3::Zero();
  const TabletopBase& t = *m_tabletop;
  return {t.m_leftOverhang + t.m_rightOverhang, t.height, -(t.m_fwdOverhang + t.m_backOverhang)};
}

void CompositeGarnitureObject::UpdateBoundsPointsList() {
  m_listBoundExpandPoints.clear();
  if (m_tabletop)
    m_listBoundExpandPoints.insert(m_listBoundExpandPoints.end(), m_tabletop->LocalBoundsPointsRO.begin(),
                                   m_tabletop->LocalBoundsPointsRO.end());
  if (m_legsContainer) {
    const std::vector<Vector3> legs = m_legsContainer->LocalBoundsPointsRO();
    m_listBoundExpandPoints.insert(m_listBoundExpandPoints.end(), legs.begin(), legs.end());
  }
  if (ShowMetricsPersistent()) RefreshMetrics();
  RoomObject::UpdateBoundsPointsList();
}

void CompositeGarnitureObject::InitMaterials() {
  tabletopMaterialName_ = TABLETOP_MATERIAL;
  if (m_tabletop && m_tabletop->GO()) {
    if (auto* renderer = m_tabletop->GO()->GetComponentInChildren<engine::MeshRenderer>(true)) {
      engine::Material* shared = renderer->GetSharedMaterial();
      static const std::string kLower = engine::TextCase::ToLower(TABLETOP_MATERIAL);
      if (shared && engine::TextCase::ToLower(shared->GetName()).find(kLower) != std::string::npos)
        tabletopMaterialName_ = shared->GetName();
      else if (engine::Material* own = renderer->GetMaterial())
        own->SetName(TABLETOP_MATERIAL);
    }
  }
  for (auto& [side, plinth] : m_ttPlinths) {
    if (!plinth || !plinth->GO()) continue;
    if (auto* renderer = plinth->GO()->GetComponentInChildren<engine::MeshRenderer>(true))
      if (engine::Material* own = renderer->GetMaterial()) own->SetName(tabletopMaterialName_);
  }
}

void CompositeGarnitureObject::InitBaguets() {
  engine::Transform* skin = SkinTrs();
  if (!skin) return;
  if (ScalePreserverConfig* config = skin->GetSceneObject().GetComponentInChildren<ScalePreserverConfig>(true))
    config->InitTopBaguets(this);
  for (const auto& piece : m_topBaguettes)
    if (SceneObject* go = piece.Get()) UtilsHierarchy::ChangeTagsRecursively(&go->GetTransform(), SKIN_IGNORE_TAG);
}

void CompositeGarnitureObject::AddTopBaguets(SceneObject* center, SceneObject* left, SceneObject* right) {
  m_topBaguettes = {center, left, right};
  onSetCornices.Invoke();
}

void CompositeGarnitureObject::SetActiveTopBaguet(std::size_t index, bool active) {
  if (SceneObject* go = TopBaguet(index)) go->SetActive(active);
  OnUpdateBugets();
}

void CompositeGarnitureObject::SetTopCornices(bool topCenter, bool topLeft, bool topRight) {
  SetActiveTopCenterBaguet(topCenter);
  SetActiveTopLeftBaguet(topLeft);
  SetActiveTopRightBaguet(topRight);
}

void CompositeGarnitureObject::OnUpdateBugets() {
  if (FurnitureController* fc = furnitureController.Get()) fc->UpdatePrice();
}

float CompositeGarnitureObject::GetBaguettesLength() const {
  float sum = 0;
  for (const auto& piece : m_topBaguettes) {
    SceneObject* go = piece.Get();
    if (!go || !go->ActiveSelf()) continue;
    const Vector3 size = UtilsObjectBounds::GetLocalBoundsOfObject(go).size();
    sum += std::max({size.x, size.y, size.z});
  }
  return sum;
}

void CompositeGarnitureObject::JoinSetFurniture() {
  ComplexObject* set = ParentComplexObj();
  FurnitureController* own = furnitureController.Get();
  FurnitureController* setFurniture = set ? set->furnitureController.Get() : nullptr;
  if (!own || !setFurniture || own == setFurniture) return;
  // A component this module had before (its model brought its own) is no child of the set any more.
  for (FurnitureController* child : setFurniture->Childs())
    if (child != own && child->roomObject.Get() == this) setFurniture->RemoveChild(child);
  // The module's component knows its module: the set counts its children by their room objects.
  if (!own->roomObject.Exists()) own->SetRoomObject(this);
  if (own->parent.Get() == setFurniture && own->Attached()) return;
  setFurniture->AttachChild(own, false);
}

void CompositeGarnitureObject::OnDestroy() {
  RoomObject::OnDestroy();
  for (auto& [side, plinth] : m_ttPlinths)
    if (plinth) plinth->Destroy();
  m_ttPlinths.clear();
  if (m_arpron) m_arpron->Destroy();
  if (m_tabletop) m_tabletop->Destroy();
  if (m_legsContainer) m_legsContainer->DestroyLegs();
}

/* TABLETOP */

CompositeGarnitureObject::TabletopBase* CompositeGarnitureObject::SetTabletop(SceneObject* goInst, bool bSizesFromObject,
                                                                             bool bDestroyPrevious) {
  if (m_tabletop && goInst && m_tabletop->GO() == goInst) return m_tabletop.get();
  std::array<Vector3, 8> worldCorners{};
  const bool measure = bSizesFromObject && goInst;
  if (measure) worldCorners = UtilsObjectBounds::GetWorldCornersOfObject(goInst);
  std::shared_ptr<TabletopBase> previous = m_tabletop;
  if (previous && !bDestroyPrevious) {
    if (SceneObject* old = previous->GO()) {
      if (auto* bs = previous->m_bs.Get()) engine::Object::DestroyImmediate(bs);
      if (auto* surf = previous->m_boolSurf.Get()) engine::Object::DestroyImmediate(surf);
      if (auto* col = previous->m_boxColl.Get()) engine::Object::DestroyImmediate(col);
      old->SetActive(false);
    }
  }
  if (previous && bDestroyPrevious) previous->Destroy();
  SceneObject* go = Instance(goInst, &GetTransform());
  std::shared_ptr<TabletopBase> made = go ? std::make_shared<TabletopBase>(go, this) : nullptr;
  m_tabletop = made;
  if (!made) {
    for (auto& [side, plinth] : m_ttPlinths)
      if (plinth) plinth->Destroy();
    m_ttPlinths.clear();
    return nullptr;
  }
  ScalePreserverConfig* config = SkinConfig();
  if (measure) {
    made->ResetOverhangs();
    engine::Transform& t = go->GetTransform();
    const engine::Bounds b = BoundsInFrame(worldCorners, t.GetPosition(), t.GetRotation());
    const Vector3 generated = made->m_bs.Exists() ? made->m_bs->scale : Vector3::One();
    const engine::Bounds d(Vector3::Zero(), generated);
    made->SetHeight(b.size().y);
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

bool CompositeGarnitureObject::SetTabletopIfNeeded(SceneObject* previous, SceneObject* newGo) {
  if (!m_tabletop || m_tabletop->GO() != previous) return false;
  engine::Transform& t = GetTransform();
  const Vector3 scale = t.GetLocalScale();
  t.SetLocalScale({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  SetTabletop(newGo, true, false);
  t.SetLocalScale(scale);
  return true;
}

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

CompositeGarnitureObject::TabletopPlinthBase* CompositeGarnitureObject::GetTTPlinth(CorniceSide side) const {
  const auto it = m_ttPlinths.find(side);
  return it == m_ttPlinths.end() ? nullptr : it->second.get();
}

CompositeGarnitureObject::TabletopPlinthBase* CompositeGarnitureObject::SetTabletopPlinth(SceneObject* goInst,
                                                                                         CorniceSide side) {
  if (side == CorniceSide::CornerLeftFwd || side == CorniceSide::CorherRightFwd) return nullptr;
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
  engine::Object::DestroyImmediate(cube);
}

void CompositeGarnitureObject::SetActiveTabletopPlinths(bool active) {
  for (auto& [side, plinth] : m_ttPlinths)
    if (plinth && plinth->GO()) plinth->SetActive(active);
  // Switched on, a plinth shows only where a wall touches its side.
  if (active) UpdatePlinthsVisibility();
}

bool CompositeGarnitureObject::IsTabletopPlinthActive() const {
  for (const auto& [side, plinth] : m_ttPlinths)
    if (plinth && Shown(plinth->GO())) return true;
  return false;
}

CompositeGarnitureObject::TabletopBase::TabletopBase(SceneObject* go, CompositeGarnitureObject* owner)
    : BoundedContainerBase(go, owner, "") {
  m_boxColl = go->GetComponent<engine::BoxCollider>();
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
  bs->SetLocalPosition(ly * (height / 2 + sy / 2) + lx * (m_leftOverhang / 2 - m_rightOverhang / 2) +
                       lz * (m_fwdOverhang / 2 - m_backOverhang / 2));
  bs->Trs().SetLocalRotation(q);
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
  engine::Transform& rt = ro->GetTransform();
  const Vector3 size = tbs->scale;
  const Quaternion r = Quaternion::Inverse(rt.GetRotation()) * tbs->Trs().GetRotation();
  const Vector3 p = rt.InverseTransformPoint(tbs->Trs().GetParent() ? tbs->Trs().GetParent()->TransformPoint(tbs->LocalPosition())
                                                                      : tbs->LocalPosition());
  Vector3 anchor, d;
  int spans = 0;
  SideFrame(m_side, anchor, d, spans);
  const bool across = m_side == CorniceSide::Left || m_side == CorniceSide::Right;
  own->SetScale({across ? size.z : size.x, height, thickness});
  own->SetLocalPosition(p + (r * Vector3::Up()) * (height / 2 + size.y / 2) +
                        (r * d) * ((size.x * std::fabs(d.x) + size.z * std::fabs(d.z)) / 2 - thickness / 2));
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
  if (layer < 0) return;
  Vector3 anchor, d;
  int spans = 0;
  SideFrame(m_side, anchor, d, spans);
  const Vector3 worldDir = owner->GetWorldRotationByFacialDirection() * d;
  engine::RaycastHit hit;
  const bool touches =
      engine::Physics::BoxCast(owner->GetTransform().GetPosition(), owner->LocalBounds().size() * 0.5f, worldDir, hit,
                               owner->GetTransform().GetRotation(), BoxObject::_1SM, 1 << layer,
                               engine::QueryTriggerInteraction::Ignore);
  go->SetActive(touches);
}

/* APRON */

CompositeGarnitureObject::ApronBase::ApronBase(SceneObject* go, CorniceSide side, CompositeGarnitureObject* owner)
    : BoundedContainerBase(go, owner, ""), m_side(side) {
  UpdateSize();
}

void CompositeGarnitureObject::ApronBase::SetFwdOffset(float v) {
  if (m_bIgnoreOffset) return;
  fwdOffset = v;
  UpdateSize();
}

bool CompositeGarnitureObject::ApronBase::SetSide(CorniceSide value) {
  if (m_side == value) return false;
  m_side = value;
  UpdateSize();
  return true;
}

float CompositeGarnitureObject::ApronBase::GetClampedThickness(float scX, float scZ) const {
  switch (m_side) {
    case CorniceSide::Fwd:
    case CorniceSide::Back:
      return std::clamp(m_thickness, 0.01f, std::max(0.01f, scZ));
    case CorniceSide::Left:
    case CorniceSide::Right:
      return std::clamp(m_thickness, 0.01f, std::max(0.01f, scX));
    default:
      return m_thickness;
  }
}

void CompositeGarnitureObject::ApronBase::SetActive(bool active) {
  if (SceneObject* go = m_go.Get()) go->SetActive(active);
}

void CompositeGarnitureObject::ApronBase::UpdateSize() {
  BoundedScale* bs = m_bs.Get();
  if (!bs || !m_parentRO.Exists()) return;
  AttachToRoot(false);
  Quaternion q;
  Vector3 lx, ly, lz;
  float sx = 0, sy = 0, sz = 0;
  GetLocalAxisAndSizes(q, lx, ly, lz, sx, sy, sz);
  Vector3 a, d;
  int spans = 0;
  SideFrame(m_side, a, d, spans);
  const Quaternion r = q * Quaternion::LookRotation(d);
  const float t = GetClampedThickness(sx, sz);
  const float length = spans == 0 ? sx : spans == 2 ? sz : 2 * std::tan(engine::Mathf::kDeg2Rad * 45) * fwdOffset;
  bs->SetScale({length - m_xOverhang, m_height, t});
  bs->SetLocalPosition(lx * (a.x * sx / 2) + ly * (a.y * (m_height / 2 + sy / 2 - upOffset)) + lz * (a.z * sz / 2) +
                       (r * Vector3(0, 0, -1)) * (t / 2 + fwdOffset) + (r * Vector3(1, 0, 0)) * m_xOffset);
  bs->Trs().SetLocalRotation(r);
  AttachToSkin();
  RecalculateBoundsPointsRO();
}

CompositeGarnitureObject::ApronContainerBase::ApronContainerBase(CompositeGarnitureObject* owner) : m_parentRO(owner) {}

CompositeGarnitureObject::ApronContainerBase::ApronContainerBase(SceneObject* go, CorniceSide side,
                                                                 CompositeGarnitureObject* owner)
    : m_parentRO(owner), m_arpron(std::make_shared<ApronBase>(go, side, owner)) {}

CompositeGarnitureObject::ApronContainerBase::ApronContainerBase(SceneObject* go, CompositeGarnitureObject* owner)
    : m_parentRO(owner), m_leg(std::make_shared<Leg>(go, owner, false)) {}

float CompositeGarnitureObject::ApronContainerBase::Height() const {
  if (m_leg) return m_leg->Height();
  if (m_arpron) return m_arpron->Height();
  return 0;
}

void CompositeGarnitureObject::ApronContainerBase::SetHeight(float value) {
  if (m_leg)
    m_leg->SetHeight(value);
  else if (m_arpron)
    m_arpron->SetHeight(value);
}

SceneObject* CompositeGarnitureObject::ApronContainerBase::ApronGo() const {
  if (m_arpron && m_arpron->GO()) return m_arpron->GO();
  if (m_leg) return m_leg->GO();
  return nullptr;
}

void CompositeGarnitureObject::ApronContainerBase::UpdateSize() {
  if (m_arpron) m_arpron->UpdateSize();
  if (m_leg) m_leg->UpdateSize();
  UpdateLeftRightArpron();
}

void CompositeGarnitureObject::ApronContainerBase::UpdateLeftRightArpron() {
  const float s = m_arpron ? m_arpron->Thickness() + m_arpron->FwdOffset() : 0;
  for (const auto& [board, sign] : {std::pair{m_leftArpron.get(), 1.0f}, std::pair{m_rightArpron.get(), -1.0f}}) {
    if (!board) continue;
    board->SetXOffset(sign * s / 2);
    board->SetXOverhang(s);
    board->UpdateSize();
  }
}

void CompositeGarnitureObject::ApronContainerBase::SetLeftRightArpron(SceneObject* go, CompositeGarnitureObject* parent) {
  if (!go || !parent) return;
  if (m_leg) {
    m_leg->Destroy();
    m_leg.reset();
  }
  engine::Transform* root = &parent->GetTransform();
  if (!m_arpron)
    m_arpron = std::make_shared<ApronBase>(SceneObject::Instantiate(*go, root), CorniceSide::Fwd, parent);
  else if (m_arpron->Side() != CorniceSide::Fwd)
    m_arpron->SetSide(CorniceSide::Fwd);
  if (m_leftArpron) m_leftArpron->Destroy();
  if (m_rightArpron) m_rightArpron->Destroy();
  m_leftArpron = std::make_shared<ApronBase>(SceneObject::Instantiate(*go, root), CorniceSide::Left, parent);
  m_rightArpron = std::make_shared<ApronBase>(SceneObject::Instantiate(*go, root), CorniceSide::Right, parent);
  engine::Object::DestroyImmediate(go);
  UpdateLeftRightArpron();
}

void CompositeGarnitureObject::ApronContainerBase::SetActive(bool active) {
  SceneObject* go = m_arpron ? m_arpron->GO() : m_leg ? m_leg->GO() : nullptr;
  if (!go) return;
  go->SetActive(active);
  UpdateSize();
}

bool CompositeGarnitureObject::ApronContainerBase::GetActiveRecursively() const {
  SceneObject* go = m_arpron ? m_arpron->GO() : m_leg ? m_leg->GO() : nullptr;
  if (!go) return false;
  if (!go->ActiveSelf()) return false;
  std::vector<engine::Transform*> all;
  UtilsHierarchy::GetAllChildsRecursively(&go->GetTransform(), all);
  return std::all_of(all.begin(), all.end(), [](engine::Transform* t) { return t->GetSceneObject().ActiveSelf(); });
}

void CompositeGarnitureObject::ApronContainerBase::SetFwdOffset(float value) {
  if (m_arpron) m_arpron->SetFwdOffset(value);
  UpdateLeftRightArpron();
}

void CompositeGarnitureObject::ApronContainerBase::SetThickness(float value) {
  if (m_arpron) m_arpron->SetThickness(value);
  UpdateLeftRightArpron();
}

void CompositeGarnitureObject::ApronContainerBase::Destroy() {
  if (m_arpron) m_arpron->Destroy();
  if (m_leg) m_leg->Destroy();
}

CompositeGarnitureObject::ApronContainerBase* CompositeGarnitureObject::SetApron(SceneObject* goInst,
                                                                                bool bSizesFromObject) {
  ScalePreserverConfig* config = SkinConfig();
  const bool measure = bSizesFromObject && goInst;
  std::array<Vector3, 8> worldCorners{};
  bool fullSize = false;
  CorniceSide side = CorniceSide::Fwd;
  SceneObject* go = Instance(goInst, &GetTransform());
  if (measure && go) {
    worldCorners = UtilsObjectBounds::GetWorldCornersOfObject(go);
    const engine::Bounds b = BoundsInFrame(worldCorners, GetTransform().GetPosition(), GetTransform().GetRotation());
    const Vector3 box = Size();
    fullSize = (b.size().x >= box.x - 0.2f && b.size().z >= box.z - 0.2f) || (config && config->m_bFullSizeArpron);
    if (fullSize) {
      SceneObject* frame = SceneObject::Create(go->GetName());
      engine::Transform* parent = go->GetTransform().GetParent();
      frame->GetTransform().SetParent(parent, false);
      frame->GetTransform().SetLocalPosition(go->GetTransform().GetLocalPosition());
      frame->GetTransform().SetRotation(GetWorldRotationByFacialDirection());
      go->SetActive(true);
      go->GetTransform().SetParent(&frame->GetTransform(), true);
      go = frame;
    } else {
      side = PositionToSide(go->GetTransform().GetPosition());
    }
  }
  const float previousThickness = m_arpron && m_arpron->Apron() ? m_arpron->Apron()->Thickness() : 0.02f;
  if (m_arpron) m_arpron->Destroy();
  m_arpron.reset();
  if (!go) return nullptr;
  m_arpron = fullSize ? std::make_shared<ApronContainerBase>(go, this) : std::make_shared<ApronContainerBase>(go, side, this);
  if (measure && m_arpron->Apron()) {
    ApronBase* board = m_arpron->Apron();
    board->SetFwdOffset(0);
    engine::Transform& bt = board->GO()->GetTransform();
    const engine::Bounds c = BoundsInFrame(worldCorners, bt.GetPosition(), bt.GetRotation());
    m_arpron->SetHeight(c.size().y);
    board->SetThickness(c.size().z);
    board->SetFwdOffset((previousThickness - c.size().z) / 2 - c.center.z);
    if (side == CorniceSide::CornerLeftFwd || side == CorniceSide::CorherRightFwd) board->m_bIgnoreOffset = true;
    StartTask(SetArpronOffsetCoroutine(this, board, config, m_arpron));
  }
  m_arpron->SetUpOffset(m_legsContainer && !m_legsContainer->Legs().empty() ? 0 : m_arpron->Height());
  if (config) m_arpron->m_bEditable = config->m_bArpronEditable;
  return m_arpron.get();
}

engine::Task CompositeGarnitureObject::SetArpronOffsetCoroutine(engine::Handle<CompositeGarnitureObject> self,
                                                                ApronBase* apb, engine::Handle<ScalePreserverConfig> spc,
                                                                std::weak_ptr<ApronContainerBase> owner) {
  co_await engine::EndOfFrame();
  co_await engine::NextFrame();
  const std::shared_ptr<ApronContainerBase> container = owner.lock();
  if (!self.Exists() || !container || container->Apron() != apb || !self->m_arpron || self->m_arpron != container) co_return;
  self->SetArpronOffset(apb, spc.Get());
}

void CompositeGarnitureObject::SetArpronOffset(ApronBase* apb, ScalePreserverConfig* spc) {
  if (!apb || !spc) return;
  const float offset = spc->GetArpronOffset();
  if (std::fabs(offset) > 0.00001f) apb->SetFwdOffset(offset);
}

CompositeGarnitureObject::CorniceSide CompositeGarnitureObject::PositionToSide(const Vector3& worldPos) const {
  const Vector3 local = GetTransform().InverseTransformPoint(worldPos);
  Quaternion q;
  Vector3 lx, ly, lz;
  float sx = 0, sy = 0, sz = 0;
  GetLocalAxisAndSizes(q, lx, ly, lz, sx, sy, sz, false);
  const Vector3 half = lx * (sx / 2) + ly * (sy / 2) + lz * (sz / 2);
  const float hx = std::fabs(half.x), hy = std::fabs(half.y), hz = std::fabs(half.z);
  const std::pair<CorniceSide, Vector3> candidates[] = {
      {CorniceSide::Fwd, {0, -hy, hz}},          {CorniceSide::Back, {0, -hy, -hz}},
      {CorniceSide::Left, {hx, -hy, 0}},         {CorniceSide::Right, {-hx, -hy, 0}},
      {CorniceSide::CornerLeftFwd, {hx, -hy, hz}}, {CorniceSide::CorherRightFwd, {-hx, -hy, hz}}};
  CorniceSide best = CorniceSide::Fwd;
  float bestDistance = engine::Mathf::kInfinity;
  for (const auto& [side, point] : candidates) {
    const float distance = Vector3::Distance(point, local);
    if (distance < bestDistance) bestDistance = distance, best = side;
  }
  return best;
}

void CompositeGarnitureObject::DestroyArpron() {
  if (m_arpron) m_arpron->Destroy();
  m_arpron.reset();
}

void CompositeGarnitureObject::SetActiveApron(bool active) {
  if (m_arpron && m_arpron->ApronGo()) m_arpron->SetActive(active);
}

bool CompositeGarnitureObject::IsApronActive() const {
  SceneObject* go = m_arpron ? m_arpron->ApronGo() : nullptr;
  return go && go->ActiveSelf();
}

void CompositeGarnitureObject::CreateAllArprons() {
  if (!m_arpron) m_arpron = std::make_shared<ApronContainerBase>(this);
  m_arpron->SetLeftRightArpron(UnitCube(), this);
}

void CompositeGarnitureObject::UpdateAppron() {
  if (SceneObject* model = m_parentGo.Get(); model && m_arpron)
    if (engine::Transform* part = UtilsHierarchy::FindChildWithTagRecursively(&model->GetTransform(), BUILDIN_ARPRON_TAG))
      SetApron(&part->GetSceneObject(), true);
  UpdateExternalObjects();
}

void CompositeGarnitureObject::SetApronAndLegsHeight(float value) {
  bool lowered = false;
  if (m_arpron) {
    const float old = m_arpron->Height();
    m_arpron->SetHeight(value);
    lowered |= value < old;
  }
  if (m_legsContainer && !m_legsContainer->Legs().empty()) {
    const float old = m_legsContainer->Height();
    m_legsContainer->SetHeight(value);
    lowered |= value < old;
  }
  StickToBounds(lowered ? Vector3(0, 0.5f, 0) : Vector3::Zero());
}

/* LEGS */

CompositeGarnitureObject::LegsContainerBase::Leg::Leg(SceneObject* go, CompositeGarnitureObject* owner, bool clampScale)
    : BoundedContainerBase(go, owner, "_leg"), m_bClampScale(clampScale) {
  RecalculateConfig();
}

float CompositeGarnitureObject::LegsContainerBase::Leg::RoundedSigh(float value) {
  if (std::fabs(value) < 0.1f) return 0;
  return value < 0 ? -1.0f : 1.0f;
}

Vector3 CompositeGarnitureObject::LegsContainerBase::Leg::GetAnchorPosition() const {
  const RoomObject* ro = m_parentRO.Get();
  const Vector3 box = ro ? ro->Size() : Vector3::Zero();
  return {m_vAnchor.x * box.x / 2, m_vAnchor.y * box.y / 2, m_vAnchor.z * box.z / 2};
}

void CompositeGarnitureObject::LegsContainerBase::Leg::RecalculateConfig() {
  BoundedScale* bs = m_bs.Get();
  if (!bs) return;
  AttachToRoot(true);
  const Vector3 p = bs->LocalPosition();
  m_vAnchor = {RoundedSigh(p.x), RoundedSigh(p.y), RoundedSigh(p.z)};
  m_vAnchorOffset = p - GetAnchorPosition();
  m_vAnchorOffset.y = 0;
  m_startSize = bs->Scale();
  UpdateSize();
}

Vector3 CompositeGarnitureObject::LegsContainerBase::Leg::ClampScale(const Vector3& scale) const {
  const RoomObject* ro = m_parentRO.Get();
  const Vector3 box = ro ? ro->Size() : Vector3::One();
  return {std::clamp(scale.x, 0.01f, std::max(0.01f, box.x - 0.05f)), scale.y,
          std::clamp(scale.z, 0.01f, std::max(0.01f, box.z - 0.05f))};
}

void CompositeGarnitureObject::LegsContainerBase::Leg::UpdateSize() {
  BoundedScale* bs = m_bs.Get();
  if (!bs || !m_parentRO.Exists()) return;
  AttachToRoot(true);
  const Vector3 size = m_bClampScale ? ClampScale(m_startSize) : m_startSize;
  bs->SetScale(size);
  bs->SetLocalPosition(GetAnchorPosition() + m_vAnchorOffset + Vector3(0, -size.y / 2, 0));
  AttachToSkin();
  RecalculateBoundsPointsRO();
}

void CompositeGarnitureObject::LegsContainerBase::Leg::Set(const Leg* other) {
  if (!other || other == this) return;
  m_vAnchorOffset = other->m_vAnchorOffset;
  m_vAnchor = other->m_vAnchor;
  m_startSize = other->m_startSize;
  m_bClampScale = other->m_bClampScale;
}

void CompositeGarnitureObject::LegsContainerBase::Leg::SetHeight(float value) {
  m_startSize.y = value;
  UpdateSize();
}

void CompositeGarnitureObject::LegsContainerBase::Leg::SetSize(float x, float z) {
  m_startSize.x = x;
  m_startSize.z = z;
}

void CompositeGarnitureObject::LegsContainerBase::Leg::SetActive(bool active) {
  if (SceneObject* go = m_go.Get()) go->SetActive(active);
}

CompositeGarnitureObject::LegsContainerBase::LegSide CompositeGarnitureObject::LegsContainerBase::Leg::GetLegSide() const {
  const auto is = [](float v, float want) { return std::fabs(v - want) < 0.00001f; };
  const float x = m_vAnchor.x, z = m_vAnchor.z;
  if (is(x, 0) && is(z, 0)) return LegSide::Center;
  if (is(x, 1) && is(z, -1)) return LegSide::BackLeft;
  if (is(x, -1) && is(z, -1)) return LegSide::BackRight;
  if (is(x, 1) && is(z, 1)) return LegSide::FwdLeft;
  if (is(x, -1) && is(z, 1)) return LegSide::FwdRight;
  return LegSide::Unknown;
}

std::vector<Vector3> CompositeGarnitureObject::LegsContainerBase::LocalBoundsPointsRO() const {
  std::vector<Vector3> points;
  for (const auto& leg : m_legs) {
    if (!leg || leg->LocalBoundsPointsRO.empty()) continue;
    float lowest = leg->LocalBoundsPointsRO.front().y;
    for (const Vector3& p : leg->LocalBoundsPointsRO) lowest = std::min(lowest, p.y);
    points.emplace_back(0, lowest, 0);
  }
  return points;
}

CompositeGarnitureObject::LegsContainerBase::Leg* CompositeGarnitureObject::LegsContainerBase::GetLeg(LegSide side) const {
  for (const auto& leg : m_legs)
    if (leg && leg->GetLegSide() == side) return leg.get();
  return nullptr;
}

float CompositeGarnitureObject::LegsContainerBase::Height() const {
  float h = 0;
  for (const auto& leg : m_legs)
    if (leg) h = std::max(h, leg->Height());
  return h;
}

void CompositeGarnitureObject::LegsContainerBase::SetHeight(float value) {
  for (const auto& leg : m_legs)
    if (leg) leg->SetHeight(value);
}

void CompositeGarnitureObject::LegsContainerBase::SetLegs(const std::vector<SceneObject*>& objs,
                                                          CompositeGarnitureObject* parent) {
  DestroyLegs();
  for (SceneObject* go : objs)
    if (go) m_legs.push_back(std::make_shared<Leg>(go, parent, true));
}

void CompositeGarnitureObject::LegsContainerBase::DestroyLegs() {
  for (const auto& leg : m_legs)
    if (leg) leg->Destroy();
  m_legs.clear();
  LegPrefabURL.clear();
}

void CompositeGarnitureObject::LegsContainerBase::SetFwdLegsOffset(float value) {
  for (LegSide side : {LegSide::FwdLeft, LegSide::FwdRight})
    if (Leg* leg = GetLeg(side)) leg->SetOffsetZ(-value);
}

void CompositeGarnitureObject::LegsContainerBase::SetBackLegsOffset(float value) {
  for (LegSide side : {LegSide::BackLeft, LegSide::BackRight})
    if (Leg* leg = GetLeg(side)) leg->SetOffsetZ(value);
}

void CompositeGarnitureObject::LegsContainerBase::SetLeftRightLegsOffset(float value) {
  for (LegSide side : {LegSide::BackLeft, LegSide::FwdLeft})
    if (Leg* leg = GetLeg(side)) leg->SetOffsetX(-value);
  for (LegSide side : {LegSide::BackRight, LegSide::FwdRight})
    if (Leg* leg = GetLeg(side)) leg->SetOffsetX(value);
}

void CompositeGarnitureObject::LegsContainerBase::ChangeLegsPrefab(SceneObject* legsModel, CompositeGarnitureObject* parent) {
  if (!legsModel || !parent) return;
  std::vector<std::shared_ptr<Leg>> old;
  old.swap(m_legs);
  for (const auto& previous : old) {
    if (!previous) continue;
    SceneObject* copy = SceneObject::Instantiate(*legsModel, &parent->GetTransform());
    if (SceneObject* place = previous->GO())
      copy->GetTransform().SetPositionAndRotation(place->GetTransform().GetPosition(), place->GetTransform().GetRotation());
    if (auto* fc = copy->GetComponent<FurnitureController>()) engine::Object::DestroyImmediate(fc);
    auto leg = std::make_shared<Leg>(copy, parent, true);
    const Vector3 made = leg->StartSize();
    leg->Set(previous.get());
    leg->SetSize(made.x, made.z);
    m_legs.push_back(leg);
  }
  for (const auto& previous : old)
    if (previous) previous->Destroy();
  UpdateSize();
}

void CompositeGarnitureObject::LegsContainerBase::UpdateSize() {
  for (const auto& leg : m_legs)
    if (leg) leg->UpdateSize();
}

void CompositeGarnitureObject::LegsContainerBase::RecalculateConfig() {
  for (const auto& leg : m_legs)
    if (leg) leg->RecalculateConfig();
}

void CompositeGarnitureObject::SetLegsContainer(const std::vector<SceneObject*>& legsArr) {
  if (legsArr.empty()) return;
  for (SceneObject* go : legsArr)
    if (go) UtilsHierarchy::ChangeTagsRecursively(&go->GetTransform(), SKIN_IGNORE_TAG);
  if (!m_legsContainer) m_legsContainer = std::make_shared<LegsContainerBase>();
  m_legsContainer->SetLegs(legsArr, this);
  m_legsContainer->UpdateSize();
  if (m_arpron) m_arpron->SetUpOffset(0);
}

void CompositeGarnitureObject::CreateLegsFromSkinTest() {
  SceneObject* model = m_parentGo.Get();
  if (!model) return;
  std::vector<SceneObject*> legs;
  for (engine::Transform* t : UtilsHierarchy::FindChildsWithTagRecursively(&model->GetTransform(), BUILDIN_LEGS_TAG))
    legs.push_back(&t->GetSceneObject());
  SetLegsContainer(legs);
}

std::vector<KitchenSetLeg> CompositeGarnitureObject::KitchenLegs() const {
  std::vector<KitchenSetLeg> legs;
  if (!m_legsContainer) return legs;
  for (const auto& leg : m_legsContainer->Legs())
    if (leg) legs.push_back({leg.get(), leg->m_go});
  return legs;
}

void CompositeGarnitureObject::ChangeLegsPrefab(SceneObject* legsModel, const AdditionalParts* part) {
  if (!m_legsContainer) return;
  ScalePreserverConfig* config = GetSceneObject().GetComponentInChildren<ScalePreserverConfig>(true);
  if (config) {
    std::vector<const void*> current;
    for (const auto& leg : m_legsContainer->Legs()) current.push_back(leg.get());
    config->RemoveLegsConfigs(current);
  }
  m_legsContainer->ChangeLegsPrefab(legsModel, this);
  if (part && part->sizeY != 0 && std::fabs(part->sizeY - m_legsContainer->Height()) > 0.00001f)
    SetApronAndLegsHeight(part->sizeY);
  if (config) {
    config->ApplyLegsConfig();
    m_legsContainer->RecalculateConfig();
  }
}

void CompositeGarnitureObject::DownloadLegsPrefab(const std::string& url, const AdditionalParts* part) {
  // The address is recorded only once the model has arrived, so a failed choice can be retried.
  if (m_legsContainer && m_legsContainer->LegPrefabURL == url) return;
  if (url.empty() || pendingLegsUrl_ == url) return;
  BundlesLoader* loader = BundlesLoader::Instance();
  if (!loader) return;
  pendingLegsUrl_ = url;
  const engine::Handle<CompositeGarnitureObject> self(this);
  loader->TryGetBundleContainer(url, nullptr, [self, part](const BundleContainer& container) {
    if (CompositeGarnitureObject* module = self.Get()) module->SetLegsBundle(container, part);
  });
}

void CompositeGarnitureObject::SetLegsBundle(const BundleContainer& container, const AdditionalParts* part) {
  if (pendingLegsUrl_ == container.url) pendingLegsUrl_.clear();
  if (container.error) {
    engine::Log::Error("SetLegsBundlet error " + container.url);
    return;
  }
  SceneObject* model = container.mainAsset.Get();
  if (!model) return;
  ChangeLegsPrefab(model, part);
  if (m_legsContainer) m_legsContainer->LegPrefabURL = container.url;
}

}  // namespace DuduverudIzeriv
