/*
 * Builds a base from cubes and cylinders, lays them out from four shared sizes (height, width,
 * length, depth), and switches, prices and copies them part by part. Init has to come first: it
 * stores the host and fills the part list, and until then sizes are stored but nothing is laid out
 * and the base counts as off. Size changes go through SetSize to UpdatePosition, where the parts
 * recompute their places from the base's fields. Switching goes through SComponent::SetActive,
 * which compares the state of the whole base before and after. The planks also call back into the
 * host, so switching them, or resizing while they are on, reaches the body's walls.
 */
#include "constructors/cupboard/legs/CupboardLegsConstructor.h"

#include "constructors/cupboard/legs/ISocleHost.h"

#include <algorithm>
#include <exception>

#include "core/utils/UtilsHierarchy.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/parts/BoundedScale.h"
#include "scene/box/BoxArea.h"

namespace DuduverudIzeriv::Cupboard::Legs {

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kOtherHostPlankThickness = 0.05f;
// Floor for the height setter alone; SetSize and FitToBoundBottom take their values unclamped.
constexpr float kMinHeight = 0.01f;
// Floor for both the leg diameter and the side offset.
constexpr float kMinLegSize = 0.001f;

// A cube without collider under `trs`, keeping its local placement.
SceneObject* NewCube(Transform& trs) {
  SceneObject* cube = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  cube->GetTransform().SetParent(&trs, false);
  return cube;
}

// A copy of `original` under `parent` with its world placement.
SceneObject* CopyKeepingWorld(const SceneObject& original, Transform& parent) {
  // Made beside the original, so it stands where the original stands.
  SceneObject* copy = SceneObject::Instantiate(original, original.GetTransform().GetParent());
  // Keeping the world placement makes the engine recompute the local values, so the copy does not
  // jump when `parent` stands elsewhere.
  copy->GetTransform().SetParent(&parent, true);
  return copy;
}

}  // namespace

/* PARTS */

BoxArea* CupboardLegsConstructor::SComponent::ConnectedArea() const { return parentSocle->ConnectedArea(); }

// The base's state is read before the flag changes, and the part's objects are switched before the
// event goes out, so listeners see the finished state. With only the planks on, switching them off
// takes the base from true to false and raises the event with false; with the legs still on,
// nothing is raised.
void CupboardLegsConstructor::SComponent::SetActive(bool active) {
  const bool before = parentSocle->IsActive();
  if (isActive == active) return;
  isActive = active;
  OnSetActive(active);
  const bool after = parentSocle->IsActive();
  if (after != before) parentSocle->onChangeActivity.Invoke(after);
}

CupboardLegsConstructor::CrossPlanks::CrossPlanks(CupboardLegsConstructor& parent) : SComponent(parent) {
  for (int i = 0; i < 2; ++i) crossPlanks.emplace_back(NewCube(*parent.Trs()));
}

void CupboardLegsConstructor::CrossPlanks::OnSetActive(bool active) {
  for (const auto& plank : crossPlanks)
    if (SceneObject* p = plank.Get()) p->SetActive(active);
  // Runs for both directions: switching on catches up with sizes that UpdatePosition skipped while
  // the planks were off, and switching off still lets the host refit its walls.
  ForceUpdate();
}

void CupboardLegsConstructor::CrossPlanks::UpdatePosition() {
  if (isActive) ForceUpdate();
}

float CupboardLegsConstructor::CrossPlanks::Thickness() const {
  const ISocleHost* host = parentSocle->SocleHost();
  return host ? host->SoclePlankThickness() : kOtherHostPlankThickness;
}

// The planks are sized before the host is called, so the host can measure them as they now stand.
void CupboardLegsConstructor::CrossPlanks::ForceUpdate() {
  UpdateCrossPlanks(Thickness());
  if (ISocleHost* host = parentSocle->SocleHost()) host->UpdateSocleWalls(*parentSocle);
}

// The depth runs from the body's face to the plank's centre, not to its front. With width 1,
// height 0.1, length 0.5, depth 0.05 and t 0.05, both planks measure 0.95 × 0.1 × 0.05 and are
// centred at y -0.05, z -0.2 and 0.2.
void CupboardLegsConstructor::CrossPlanks::UpdateCrossPlanks(float t) {
  const CupboardLegsConstructor& s = *parentSocle;
  const float h = s.m_height, l = s.m_length, d = s.m_depth;
  const Vector3 size(s.m_width - t, h, t);
  const Vector3 centres[2] = {Vector3(0, -h / 2, -l / 2 + d), Vector3(0, -h / 2, l / 2 - d)};
  for (std::size_t i = 0; i < crossPlanks.size() && i < 2; ++i) {
    SceneObject* plank = crossPlanks[i].Get();
    if (!plank) continue;
    plank->GetTransform().SetLocalPosition(centres[i]);
    plank->GetTransform().SetLocalScale(size);
  }
}

void CupboardLegsConstructor::CrossPlanks::SetPlanksMaterial(engine::Material* material) {
  for (const auto& plank : crossPlanks)
    if (SceneObject* p = plank.Get())
      if (auto* r = p->GetComponent<engine::Renderer>()) r->SetSharedMaterial(material);
}

float CupboardLegsConstructor::CrossPlanks::GetPrice() const {
  const ISocleHost* host = parentSocle->SocleHost();
  const float factor = host ? host->SoclePriceFactor() : 1.0f;
  float area = 0;
  for (const auto& plank : crossPlanks)
    if (const SceneObject* p = plank.Get()) {
      const Vector3 s = p->GetTransform().GetLocalScale();
      area += s.x * s.y;
    }
  return factor * area;
}

void CupboardLegsConstructor::CrossPlanks::BakeTo(Transform& parent) {
  for (const auto& plank : crossPlanks)
    if (const SceneObject* p = plank.Get()) CopyKeepingWorld(*p, parent);
}

CupboardLegsConstructor::Legs::Legs(CupboardLegsConstructor& parent) : SComponent(parent) {
  for (int i = 0; i < 4; ++i) {
    BoundedScale* leg = AddNewBoundedScale();
    SceneObject* model = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cylinder);
    model->GetTransform().SetParent(&leg->Trs(), false);
    leg->SetSizesLikeSkin();
  }
}

// The position in m_legs decides the corner in UpdatePosition, which places the first four; a
// further leg is switched and baked with the others but gets no place or size there.
BoundedScale* CupboardLegsConstructor::Legs::AddNewBoundedScale() {
  SceneObject* leg = SceneObject::Create("cpbLeg");
  leg->GetTransform().SetParent(parentSocle->Trs(), false);
  BoundedScale* bs = leg->AddComponent<BoundedScale>();
  m_legs.emplace_back(bs);
  return bs;
}

void CupboardLegsConstructor::Legs::Diameter(float value) {
  diameter = std::max(value, kMinLegSize);
  UpdatePosition();
}

void CupboardLegsConstructor::Legs::SideOffset(float value) {
  sideOffset = std::max(value, kMinLegSize);
  UpdatePosition();
}

// No layout is needed when switching on, because UpdatePosition keeps the legs current while they
// are off.
void CupboardLegsConstructor::Legs::OnSetActive(bool active) {
  for (const auto& leg : m_legs)
    if (BoundedScale* bs = leg.Get()) bs->GetSceneObject().SetActive(active);
}

void CupboardLegsConstructor::Legs::SetLocalPostitionAndScale(BoundedScale& bs, const Vector3& position,
                                                              const Vector3& size) {
  bs.SetScale(size);
  bs.SetLocalPosition(position);
}

// The side offset and the depth run to the leg's edge, so the radius is added to reach its centre.
// With width 1, length 0.5, height 0.1, depth 0.05, diameter 0.025 and side offset 0.05, s and z0
// are both 0.0625 and the first leg stands at (-0.4375, -0.05, -0.1875).
void CupboardLegsConstructor::Legs::UpdatePosition() {
  const CupboardLegsConstructor& p = *parentSocle;
  const float w = p.m_width, h = p.m_height, l = p.m_length, d = p.m_depth;
  const float r = diameter / 2, s = sideOffset + r, z0 = d + r;
  const Vector3 places[4] = {Vector3(-w / 2 + s, -h / 2, -l / 2 + z0), Vector3(w / 2 - s, -h / 2, -l / 2 + z0),
                             Vector3(-w / 2 + s, -h / 2, l / 2 - z0), Vector3(w / 2 - s, -h / 2, l / 2 - z0)};
  const Vector3 size(diameter, h, diameter);
  for (std::size_t i = 0; i < m_legs.size() && i < 4; ++i)
    if (BoundedScale* bs = m_legs[i].Get()) SetLocalPostitionAndScale(*bs, places[i], size);
}

bool CupboardLegsConstructor::Legs::SetModel(SceneObject* model, const engine::Quaternion& rotation) {
  if (!model) return false;
  for (const auto& leg : m_legs) {
    BoundedScale* bs = leg.Get();
    if (!bs) continue;
    // The old model goes at once, so the new copy is the leg's only child when UpdateSkinScale
    // runs.
    UtilsHierarchy::DestroyChildrensImmidiate(&bs->Trs());
    SceneObject* copy = SceneObject::Instantiate(*model);
    Transform& t = copy->GetTransform();
    // Joining with the world placement kept preserves the copy's world size; its position and
    // rotation are then replaced by local ones.
    t.SetParent(&bs->Trs(), true);
    t.SetLocalPosition(Vector3::Zero());
    t.SetLocalRotation(rotation);
    bs->UpdateSkinScale();
  }
  // Destroyed after the loop, since every leg copies from it. The caller must not use a scene
  // object passed here again.
  if (!UtilsHierarchy::IsTemplateAsset(model)) engine::Object::DestroyImmediate(model);
  return true;
}

void CupboardLegsConstructor::Legs::BakeTo(Transform& parent) {
  for (const auto& leg : m_legs)
    if (const BoundedScale* bs = leg.Get()) {
      SceneObject* copy = CopyKeepingWorld(bs->GetSceneObject(), parent);
      // The baked leg keeps its scaled model but drops the component that resizes it.
      if (BoundedScale* own = copy->GetComponent<BoundedScale>()) engine::Object::DestroyImmediate(own);
    }
}

CupboardLegsConstructor::ArpronComp::ArpronComp(CupboardLegsConstructor& parent) : SComponent(parent) {
  m_arpronGO = NewCube(*parent.Trs());
}

void CupboardLegsConstructor::ArpronComp::OnSetActive(bool active) {
  if (SceneObject* apron = m_arpronGO.Get()) apron->SetActive(active);
}

// The offset runs to the apron's front face, so half the thickness is added for the centre: with
// length 0.5, offset 0.01 and thickness 0.02 it is z -0.23. The base's depth plays no part.
// `thickness` and `fwdOffset` are plain fields, so a change shows at the next layout.
void CupboardLegsConstructor::ArpronComp::UpdatePosition() {
  SceneObject* apron = m_arpronGO.Get();
  if (!apron) return;
  const CupboardLegsConstructor& p = *parentSocle;
  const float h = p.m_height;
  apron->GetTransform().SetLocalPosition(Vector3(0, -h / 2, -p.m_length / 2 + fwdOffset + thickness / 2));
  apron->GetTransform().SetLocalScale(Vector3(p.m_width, h, thickness));
}

void CupboardLegsConstructor::ArpronComp::BakeTo(Transform& parent) {
  if (const SceneObject* apron = m_arpronGO.Get()) CopyKeepingWorld(*apron, parent);
}

void CupboardLegsConstructor::ArpronComp::SetArpronMaterial(engine::Material* material) {
  if (SceneObject* apron = m_arpronGO.Get())
    if (auto* r = apron->GetComponent<engine::Renderer>()) r->SetSharedMaterial(material);
}

// Null when the apron object is gone or has no renderer.
engine::Material* CupboardLegsConstructor::ArpronComp::GetArpronMaterial() const {
  const SceneObject* apron = m_arpronGO.Get();
  const auto* r = apron ? apron->GetComponent<engine::Renderer>() : nullptr;
  return r ? r->GetSharedMaterial() : nullptr;
}

/* THE BASE */

CupboardLegsConstructor::~CupboardLegsConstructor() = default;

// A later call is ignored together with its host. The host is stored before the layout because the
// plank thickness depends on it.
void CupboardLegsConstructor::Init(BoxArea* host) {
  if (built_) return;
  built_ = true;
  m_connectedArea = host;
  // The order is fixed: Cross_Planks, legs and Arpron find their part by index 0, 1 and 2.
  components.push_back(std::make_unique<CrossPlanks>(*this));
  components.push_back(std::make_unique<Legs>(*this));
  components.push_back(std::make_unique<ArpronComp>(*this));
  UpdatePosition();
}

Transform* CupboardLegsConstructor::Trs() const { return IsDestroyed() ? nullptr : &GetTransform(); }

BoxArea* CupboardLegsConstructor::ConnectedArea() const { return dynamic_cast<BoxArea*>(m_connectedArea.Get()); }

// The handle holds a plain component, so both host views are casts; no host, or one of another
// type, gives null.
ISocleHost* CupboardLegsConstructor::SocleHost() const { return dynamic_cast<ISocleHost*>(m_connectedArea.Get()); }

// A box centred at (0, 1, 0) with size (2, 2, 0.6) puts the origin at (0, 0, 0) and gives length
// 0.6 and width 2; the height stays. The origin moves first, so size listeners see the new place.
void CupboardLegsConstructor::FitToBoundBottom(const engine::Bounds& bounds) {
  GetTransform().SetLocalPosition(Vector3(bounds.center.x, bounds.min().y, bounds.center.z));
  const Vector3 size = bounds.size();
  SetSize(m_height, size.z, size.x);
}

// Mind the order: the arguments are height, length, width, while the event carries width, height,
// length. It is raised after the parts are laid out, even when no size changed.
void CupboardLegsConstructor::SetSize(float height, float length, float width) {
  m_height = height;
  m_length = length;
  m_width = width;
  UpdatePosition();
  onSizeChanged.Invoke(Vector3(width, height, length));
}

engine::Bounds CupboardLegsConstructor::AreaBounds() const {
  return engine::Bounds(Vector3(0, -m_height / 2, 0), Vector3(m_width, m_height, m_length));
}

// Adding one point straight below the lowest corner leaves x and z alone: a bottom at 0 with
// height 0.1 moves to -0.1. Whether any part is on is not checked.
void CupboardLegsConstructor::ExpandBoundsFromBottom(engine::Bounds& bounds) const {
  const Vector3 min = bounds.min();
  bounds.Encapsulate(Vector3(min.x, min.y - m_height, min.z));
}

void CupboardLegsConstructor::UpdatePosition() {
  for (const auto& c : components) c->UpdatePosition();
}

// Legs and apron return 0, so the sum is the planks' price while they are on.
float CupboardLegsConstructor::GetPrice() const {
  float price = 0;
  for (const auto& c : components)
    if (c->IsActive()) price += c->GetPrice();
  return price;
}

void CupboardLegsConstructor::BakeTo(Transform& parent) {
  for (const auto& c : components)
    if (c->IsActive()) c->BakeTo(parent);
}

bool CupboardLegsConstructor::IsActive() const {
  return std::any_of(components.begin(), components.end(), [](const auto& c) { return c->IsActive(); });
}

// Parts switch one after another, so the base's event comes at most once: at the first part when
// all were off, at the last one still on when switching off.
void CupboardLegsConstructor::IsActive(bool value) {
  for (const auto& c : components) c->SetActive(value);
}

void CupboardLegsConstructor::Heignt(float value) { SetSize(std::max(value, kMinHeight), m_length, m_width); }

void CupboardLegsConstructor::Depth(float value) {
  m_depth = std::max(value, 0.0f);
  UpdatePosition();
}

CupboardLegsConstructor::CrossPlanks* CupboardLegsConstructor::Cross_Planks() const {
  return components.size() > 0 ? dynamic_cast<CrossPlanks*>(components[0].get()) : nullptr;
}

CupboardLegsConstructor::Legs* CupboardLegsConstructor::legs() const {
  return components.size() > 1 ? dynamic_cast<Legs*>(components[1].get()) : nullptr;
}

CupboardLegsConstructor::ArpronComp* CupboardLegsConstructor::Arpron() const {
  return components.size() > 2 ? dynamic_cast<ArpronComp*>(components[2].get()) : nullptr;
}

// Before Init both flags are saved as false.
Serialization::BottomSocleData CupboardLegsConstructor::Serialize() const {
  Serialization::BottomSocleData data;
  data.legsActive = legs() && legs()->IsActive();
  data.planksActive = Cross_Planks() && Cross_Planks()->IsActive();
  return data;
}

// The order shows in the events: with the apron and planks off and the legs on, a record with only
// planks on raises false, then true.
void CupboardLegsConstructor::Deserialize(const Serialization::BottomSocleData& data) {
  if (Legs* l = legs()) l->SetActive(data.legsActive);
  if (CrossPlanks* p = Cross_Planks()) p->SetActive(data.planksActive);
}

std::shared_ptr<engine::JsonRecord> CupboardLegsConstructor::SerializeConstructor() {
  return std::make_shared<Serialization::BottomSocleData>(Serialize());
}

bool CupboardLegsConstructor::DeserializeConstructor(const std::string& json) {
  Serialization::BottomSocleData data;
  try {
    data = engine::JsonUtility::FromJson<Serialization::BottomSocleData>(json);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("The base's record does not read: ") + e.what());
    return false;
  }
  // Applied after the whole text has been read, so a failed read leaves the parts untouched. It
  // stands outside the try, so an exception from an event listener is not reported as a bad
  // record.
  Deserialize(data);
  return true;
}

}  // namespace DuduverudIzeriv::Cupboard::Legs
