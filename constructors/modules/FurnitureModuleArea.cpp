/*
 * Assembles a furniture module around one set of bounds: a shell of four side planks and a back, a
 * tabletop above and legs below. The bounds describe the carcass alone, so heights that include
 * tabletop and legs are reduced before they are stored. A new size passes from the bounds to the
 * shell, then to the inner objects, the tabletop and the legs, and finally to the listeners.
 * Saving and loading follow the same division into parts, with a flag that tells SetSize not to
 * reduce the height during loading.
 */
#include "constructors/modules/FurnitureModuleArea.h"

#include <algorithm>
#include <exception>

#include "constructors/cupboard/legs/CupboardLegsConstructor.h"
#include "constructors/modules/FurnitureModulePrefabs.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "furniture/parts/BoundedScale.h"
#include "scene/objects/ConstructorRoomObject.h"

namespace DuduverudIzeriv::Module {

using engine::Vector3;
using Legs = Cupboard::Legs::CupboardLegsConstructor;

/* SHELL */

FurnitureModuleArea::FMShell::FMShell(FurnitureModuleArea& area) : m_parentArea(&area) {
  // The index in this array is also the index of the plank's entry in the saved list, so
  // reordering it would apply existing records to the wrong planks.
  const ObjectAlign aligns[4] = {ObjectAlign::Horizontal, ObjectAlign::Horizontal, ObjectAlign::Vertical,
                                 ObjectAlign::Vertical};
  for (int i = 0; i < 4; ++i) {
    FMPlank* plank = area.CreatePlank(m_fThickness, FurnitureModulePrefabs::InstantiateOrCube("Plank"), aligns[i],
                                      area.iBoundsLayer);
    // Creation enters the plank in the area's list of objects. It is taken out again because the
    // shell places and saves its planks itself.
    area.RemoveBoxObject(plank);
    m_planks[i] = plank;
  }
  // The length and width of 1 are provisional; the back plank measures its real size each time it
  // is placed.
  FMBackPlankObject* back = area.CreateBackPlank(m_fThickness, 1, 1, area.iBoundsLayer);
  area.RemoveBoxObject(back);
  m_backPlank = back;
}

// The order is fixed, with the back last at index 4, and entries may be null when a plank no
// longer exists. Callers have to check each one.
std::vector<FMInnerObject*> FurnitureModuleArea::FMShell::AllObjects() const {
  std::vector<FMInnerObject*> out;
  for (const auto& p : m_planks) out.push_back(p.Get());
  out.push_back(m_backPlank.Get());
  return out;
}

// Changing the thickness moves the faces that neighbouring planks are measured against, so
// everything is placed again. With alsoBack false the back keeps its own thickness.
void FurnitureModuleArea::FMShell::SetThickness(float value, bool alsoBack) {
  m_fThickness = value;
  for (const auto& p : m_planks)
    if (FMPlank* plank = p.Get()) plank->SetHeight(value);
  if (FMBackPlankObject* back = BackPlank(); back && alsoBack) back->SetHeight(value);
  Update();
}

// The shell's general thickness is left alone, so the back can be thinner than the sides.
void FurnitureModuleArea::FMShell::SetBackThickness(float value) {
  if (FMBackPlankObject* back = BackPlank()) back->SetHeight(value);
  Update();
}

void FurnitureModuleArea::FMShell::SetActive(bool active) {
  for (FMInnerObject* o : AllObjects())
    if (o) o->SetActive(active);
  // Placing is what brings a plank back into the scene, so a changed flag takes full effect only
  // through Update.
  Update();
}

void FurnitureModuleArea::FMShell::SetMaterial(engine::Material* material) {
  if (!material) return;
  for (FMInnerObject* o : AllObjects())
    if (o) o->SetSkinMaterial(material);
}

void FurnitureModuleArea::FMShell::SetColor(const engine::Color& color) {
  for (FMInnerObject* o : AllObjects())
    if (o) o->SetSkinColor(color);
}

void FurnitureModuleArea::FMShell::SetTexture(engine::Texture2D* texture) {
  for (FMInnerObject* o : AllObjects())
    if (o) o->SetSkinTexture(texture);
}

void FurnitureModuleArea::FMShell::Update() {
  // All planks are switched off first so that none is measured against the old position of
  // another. They then return one at a time, and the order matters: left and right come first, top
  // and bottom find them in place, and the back is fitted last within all four.
  for (FMInnerObject* o : AllObjects())
    if (o) o->GetSceneObject().SetActive(false);
  const engine::Bounds& b = m_parentArea->Bounds();
  const Vector3 c = b.center, mn = b.min(), mx = b.max();
  PlacePlank(LeftPlank(), Vector3(mn.x, c.y, c.z));
  PlacePlank(RightPlank(), Vector3(mx.x, c.y, c.z));
  PlacePlank(TopPlank(), Vector3(c.x, mx.y, c.z));
  PlacePlank(BottomPlank(), Vector3(c.x, mn.y, c.z));
  PlacePlank(BackPlank(), c);
}

void FurnitureModuleArea::FMShell::PlacePlank(FMInnerObject* plank, const Vector3& localPos) {
  // A plank whose own flag is off stays hidden, since Update has already switched its scene object
  // off.
  if (!plank || !plank->Active()) return;
  plank->GetTransform().SetLocalPosition(localPos);
  m_parentArea->PlaceInnerObject(plank);
  plank->StickToBounds(0.0f);
}

std::vector<Serialization::FMShellPlankData> FurnitureModuleArea::FMShell::Serialize() const {
  // The list has five entries even if a plank is missing; its entry then keeps the default values,
  // so the positions of the others do not shift.
  std::vector<Serialization::FMShellPlankData> out(5);
  const std::vector<FMInnerObject*> all = AllObjects();
  for (std::size_t i = 0; i < all.size() && i < out.size(); ++i)
    if (all[i]) {
      out[i].thickness = all[i]->Height();
      out[i].bActive = all[i]->Active();
    }
  return out;
}

void FurnitureModuleArea::FMShell::Deserialize(const std::vector<Serialization::FMShellPlankData>& planks) {
  // Shorter lists are accepted: three entries restore three sides, and the back is touched only if
  // there is a fifth. Flags and thicknesses are set without placing anything, so a layout pass has
  // to follow.
  const std::size_t sides = std::min<std::size_t>(4, planks.size());
  // The shell's thickness is its side planks' (the first entry); a later SetThickness starts there.
  if (sides > 0) m_fThickness = planks[0].thickness;
  for (std::size_t i = 0; i < sides; ++i)
    if (FMPlank* p = m_planks[i].Get()) {
      p->SetActive(planks[i].bActive);
      p->SetHeight(planks[i].thickness);
    }
  if (planks.size() > 4)
    if (FMBackPlankObject* back = BackPlank()) {
      back->SetActive(planks[4].bActive);
      back->SetHeight(planks[4].thickness);
    }
}

/* TABLETOP */

FurnitureModuleArea::FMTabletop::FMTabletop(FurnitureModuleArea& area) : m_parentArea(&area) {
  engine::SceneObject* go = engine::SceneObject::Create("tabletop");
  go->GetTransform().SetParent(area.Trs(), false);
  m_bs = go->AddComponent<BoundedScale>();
  engine::SceneObject* model = FurnitureModulePrefabs::GetPrefab("Tabletop");
  // A plain cube stands in when there is no tabletop prefab, so there is a model to scale either
  // way.
  SetTabletopModel(model ? model : UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube));
}

// Width is measured along z and length along x, matching the axes used in Update. Both are 0 once
// the scaled object is gone.
float FurnitureModuleArea::FMTabletop::Width() const {
  const BoundedScale* bs = m_bs.Get();
  return bs ? bs->GetTransform().GetLocalScale().z : 0;
}

float FurnitureModuleArea::FMTabletop::Length() const {
  const BoundedScale* bs = m_bs.Get();
  return bs ? bs->GetTransform().GetLocalScale().x : 0;
}

bool FurnitureModuleArea::FMTabletop::IsActive() const {
  const BoundedScale* bs = m_bs.Get();
  return bs && bs->GetSceneObject().ActiveSelf();
}

void FurnitureModuleArea::FMTabletop::IsActive(bool value) {
  if (BoundedScale* bs = m_bs.Get()) bs->GetSceneObject().SetActive(value);
}

void FurnitureModuleArea::FMTabletop::SetTabletopModel(engine::SceneObject* model) {
  BoundedScale* bs = m_bs.Get();
  if (!model || !bs) return;
  // The previous model is destroyed only if it differs from the new one; otherwise setting the
  // same model again would destroy the object about to be used.
  if (engine::SceneObject* old = m_child.Get(); old && old != model) engine::Object::DestroyImmediate(old);
  // A template is copied first, because reparenting it directly would alter the shared asset.
  if (UtilsHierarchy::IsTemplateAsset(model)) model = engine::SceneObject::Instantiate(*model);
  engine::Transform& t = model->GetTransform();
  t.SetParent(&bs->GetTransform(), false);
  t.SetLocalPosition(Vector3::Zero());
  t.SetLocalRotation(engine::Quaternion::Identity());
  m_child = model;
  bs->m_bAwake = false;
}

void FurnitureModuleArea::FMTabletop::SetMaterial(engine::Material* material) {
  if (engine::SceneObject* model = m_child.Get())
    if (auto* r = model->GetComponentInChildren<engine::MeshRenderer>(true)) r->SetSharedMaterial(material);
}

engine::Material* FurnitureModuleArea::FMTabletop::GetMaterial() const {
  const engine::SceneObject* model = m_child.Get();
  const auto* r = model ? model->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
  return r ? r->GetSharedMaterial() : nullptr;
}

void FurnitureModuleArea::FMTabletop::ExpandBoundsFromTop(engine::Bounds& bounds) const {
  const Vector3 mx = bounds.max();
  // Adding one raised corner is enough to lift the top face. With the top at 0.7 and a height of
  // 0.04 it becomes 0.74; overhangs are not counted.
  bounds.Encapsulate(Vector3(mx.x, mx.y + m_height, mx.z));
}

void FurnitureModuleArea::FMTabletop::Update() {
  BoundedScale* bs = m_bs.Get();
  if (!bs) return;
  const engine::Bounds& b = m_parentArea->Bounds();
  const Vector3 s = b.size(), c = b.center, mx = b.max();
  // Each overhang widens the tabletop on one side, so the centre has to move by half the
  // difference. For a carcass 0.6 long with 0.02 left and 0.04 right, the tabletop is 0.66 long
  // and its centre shifts by 0.01 to the right. Forward is negative z, hence the same signs for
  // front and back.
  bs->SetScale(Vector3(s.x + m_leftOverhang + m_rightOverhang, m_height, s.z + m_fwdOverhang + m_backOverhang));
  bs->SetLocalPosition(Vector3(c.x - m_leftOverhang / 2 + m_rightOverhang / 2, mx.y + m_height / 2,
                               c.z - m_fwdOverhang / 2 + m_backOverhang / 2));
}

Serialization::FMTabletopData FurnitureModuleArea::FMTabletop::Serialize() const {
  Serialization::FMTabletopData d;
  d.height = m_height;
  d.backOverh = m_backOverhang;
  d.fwdOverh = m_fwdOverhang;
  d.leftOverh = m_leftOverhang;
  d.rightOverh = m_rightOverhang;
  return d;
}

void FurnitureModuleArea::FMTabletop::Deserialize(const Serialization::FMTabletopData& d) {
  // Only the values are taken over; the visible tabletop follows at the next Update.
  m_height = d.height;
  m_backOverhang = d.backOverh;
  m_fwdOverhang = d.fwdOverh;
  m_leftOverhang = d.leftOverh;
  m_rightOverhang = d.rightOverh;
}

/* AREA */

FurnitureModuleArea::~FurnitureModuleArea() = default;

void FurnitureModuleArea::Init(float height, float length, float width, int planksLayer, int boundsLayer,
                               engine::Transform* trs, ConstructorRoomObject* parentConstructor) {
  facadeObjects.clear();
  furnitureChangebleParts.clear();
  // The shell, tabletop and base do not exist yet: the full height becomes the carcass's.
  BoxArea::Init(height, length, width, trs, false, false);
  ParentConstructor(parentConstructor);
  // Both layers must be set before the shell is built, since its constructor passes iBoundsLayer
  // to every plank it creates. The bounds and the transform must exist by then too.
  iPlanksLayer = planksLayer;
  iBoundsLayer = boundsLayer;
  m_shell = std::make_unique<FMShell>(*this);
  m_shell->Update();
  m_tabletop = std::make_unique<FMTabletop>(*this);
  m_tabletop->Update();
  engine::SceneObject* legsRoot = engine::SceneObject::Create("LegsRoot");
  legsRoot->GetTransform().SetParent(Trs(), false);
  auto* legs = legsRoot->AddComponent<Legs>();
  legs->Init(this);
  m_legsConstructor = legs;
  // The legs hang from the lower face of the carcass, so they are fitted once here and again after
  // each change of size.
  legs->FitToBoundBottom(BoxArea::Bounds());
  legs->Cross_Planks()->SetActive(false);
  if (engine::SceneObject* leg = FurnitureModulePrefabs::GetPrefab("Leg"))
    legs->legs()->SetModel(leg, engine::Quaternion::Identity());
}

Legs* FurnitureModuleArea::LegsConstructor() const { return dynamic_cast<Legs*>(m_legsConstructor.Get()); }

ConstructorRoomObject* FurnitureModuleArea::ParentConstructor() const {
  return dynamic_cast<ConstructorRoomObject*>(m_parentConstructor.Get());
}

void FurnitureModuleArea::ParentConstructor(ConstructorRoomObject* value) { m_parentConstructor = value; }

int FurnitureModuleArea::PlanksAndBoundMask() const {
  // The fields hold layer numbers, while the mask needs bits: layers 8 and 9 would give 256 | 512
  // = 768.
  return engine::LayerMask::Bit(iPlanksLayer) | engine::LayerMask::Bit(iBoundsLayer);
}

void FurnitureModuleArea::SetSize(float height, float length, float width) {
  Legs* legs = LegsConstructor();
  // The caller gives the overall height, and what the tabletop and legs occupy is taken off: 0.9
  // with a tabletop of 0.04 and legs of 0.1 leaves a carcass of 0.76. While a record is loading,
  // the height is taken as the carcass's and must not be reduced again.
  if (!m__bIsDeserialize) {
    if (m_tabletop) height -= m_tabletop->Height();
    if (legs) height -= legs->Heignt();
  }
  BoxArea::SetSize(height, length, width);
  // The shell goes before the inner objects because they are fitted between its planks. Until the
  // shell exists, both steps are skipped.
  if (m_shell) m_shell->Update();
  if (m_shell) UpdateInnerObjects();
  if (m_tabletop) m_tabletop->Update();
  if (legs) legs->FitToBoundBottom(BoxArea::Bounds());
  // Listeners receive the size of the carcass, without tabletop and legs.
  const Vector3 s = BoxArea::Bounds().size();
  onSizeChanged.Invoke(Vector3(s.x, s.y, s.z));
}

engine::Bounds FurnitureModuleArea::GetAllBounds() const {
  // Works on a copy, so the carcass bounds stay as they are while active legs and an active
  // tabletop extend the result.
  engine::Bounds b = BoxArea::Bounds();
  if (const Legs* legs = LegsConstructor(); legs && legs->IsActive()) legs->ExpandBoundsFromBottom(b);
  if (m_tabletop && m_tabletop->IsActive()) m_tabletop->ExpandBoundsFromTop(b);
  return b;
}

IFurnitureBoundContainer* FurnitureModuleArea::SearchParentContainer(const Vector3& localPos) {
  // The area itself is the container for any point within the carcass. A point outside gets null,
  // and an object without a container is not placed.
  return BoxArea::Bounds().Contains(localPos) ? this : nullptr;
}

bool FurnitureModuleArea::IsOutOfBound(const BoxObject& object) const {
  const engine::Bounds rb = object.RoomLocalBounds();
  const engine::Bounds& b = BoxArea::Bounds();
  // Only overshoot at the top or bottom counts, and up to a millimetre is tolerated: 0.5 mm above
  // the carcass passes, 2 mm does not.
  return rb.max().y - b.max().y > BoxObject::_1MM || b.min().y - rb.min().y > BoxObject::_1MM;
}

void FurnitureModuleArea::DestroyBoxObjects() {
  BoxArea::DestroyBoxObjects();
  // The set holds plain pointers, which would dangle once the objects have been destroyed.
  inBoundObjects_.clear();
}

void FurnitureModuleArea::OnChangeEditMode(bool enabled) {
  engine::Transform* t = Trs();
  if (!t) return;
  // An exception is logged and goes no further, so switching the edit mode does not interrupt the
  // caller, though components after the failing one keep their previous state.
  try {
    for (engine::Collider* c : t->GetSceneObject().GetComponentsInChildren<engine::Collider>(false)) c->SetEnabled(enabled);
    for (FurnitureController* fc : t->GetSceneObject().GetComponentsInChildren<FurnitureController>(false))
      fc->SetEnabled(enabled);
  } catch (const std::exception& e) {
    engine::Log::Info(std::string("FurnitureModuleArea.OnChangeEditMode: ") + e.what());
  }
}

void FurnitureModuleArea::SetAllPlanksMaterial(engine::Material* material) {
  // Null is ignored rather than used to clear the material. The tabletop is not included and keeps
  // its own.
  if (!material) return;
  if (m_shell) m_shell->SetMaterial(material);
  SetInnerPlanksMaterial(material);
  if (Legs* legs = LegsConstructor()) legs->Cross_Planks()->SetPlanksMaterial(material);
}

std::vector<FMInnerObject*> FurnitureModuleArea::InBoundObjects() const {
  return std::vector<FMInnerObject*>(inBoundObjects_.begin(), inBoundObjects_.end());
}

// True only when the object was newly inserted; null and objects already present give false.
bool FurnitureModuleArea::AddInBoundObject(FMInnerObject* obj) { return obj && inBoundObjects_.insert(obj).second; }

bool FurnitureModuleArea::RemoveInBoundObject(FMInnerObject* obj) { return inBoundObjects_.erase(obj) > 0; }

/* RECORDS */

std::shared_ptr<engine::JsonRecord> FurnitureModuleArea::SerializeConstructor() {
  // The base class creates the record and the callback adds the parts it does not know about. A
  // part that does not exist leaves its section at the defaults.
  return BoxArea::Serialize<Serialization::FurnitureModuleAreaData>([this](Serialization::FurnitureModuleAreaData& d) {
    if (m_tabletop) d.tabletop = m_tabletop->Serialize();
    if (m_shell) d.shellPlanks = m_shell->Serialize();
    if (const Legs* legs = LegsConstructor()) d.bottomSocle = legs->Serialize();
  });
}

bool FurnitureModuleArea::DeserializeConstructor(const std::string& json) {
  // The text is parsed completely before the module is touched, so malformed input returns false
  // and leaves everything unchanged.
  Serialization::FurnitureModuleAreaData data;
  try {
    data = engine::JsonUtility::FromJson<Serialization::FurnitureModuleAreaData>(json);
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("FurnitureModuleArea.Deserialize: ") + e.what());
    return false;
  }
  m__bIsDeserialize = true;
  bool ok = true;
  try {
    // Tabletop, shell and legs take their values first, so any layout done from
    // BoxArea::Deserialize onwards already sees the restored thicknesses and overhangs.
    if (m_tabletop) m_tabletop->Deserialize(data.tabletop);
    if (m_shell) m_shell->Deserialize(data.shellPlanks);
    if (Legs* legs = LegsConstructor()) legs->Deserialize(data.bottomSocle);
    ok = BoxArea::Deserialize(data);
    UpdateInnerObjects();
  } catch (const std::exception& e) {
    // A failure at this stage does not roll back: parts restored before the exception keep their
    // new values. The flag below is cleared on this path too, otherwise later calls of SetSize
    // would treat an overall height as the carcass's.
    engine::Log::Exception(std::string("FurnitureModuleArea.Deserialize: ") + e.what());
    ok = false;
  }
  m__bIsDeserialize = false;
  return ok;
}

std::vector<engine::Material*> FurnitureModuleArea::ModuleMaterials() const {
  std::vector<engine::Material*> out;
  auto add = [&out](engine::Material* m) {
    // Materials are compared by pointer and kept in the order they are first met. Five planks
    // sharing one material and a tabletop with another yield two entries. Hidden planks contribute
    // as well.
    if (m && std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
  };
  if (m_shell) {
    for (FMInnerObject* o : {static_cast<FMInnerObject*>(m_shell->LeftPlank()), static_cast<FMInnerObject*>(m_shell->RightPlank()),
                             static_cast<FMInnerObject*>(m_shell->TopPlank()), static_cast<FMInnerObject*>(m_shell->BottomPlank()),
                             static_cast<FMInnerObject*>(m_shell->BackPlank())})
      if (o) add(o->GetSkinMaterial());
  }
  if (m_tabletop) add(m_tabletop->GetMaterial());
  if (const Legs* legs = LegsConstructor())
    if (const auto* apron = legs->Arpron()) add(apron->GetArpronMaterial());
  return out;
}

}  // namespace DuduverudIzeriv::Module
