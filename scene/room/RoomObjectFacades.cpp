// RoomObject: facades per facade place, cornices and their bounded containers, the facial axes
// and sizes, and the plank area of the skin.

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Provider.h"
#include "core/utils/UtilsBounds.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/math/Bounds.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "furniture/animation/FurnitureAnimation.h"
#include "furniture/parts/BoundedScale.h"
#include "furniture/parts/Handles.h"
#include "furniture/resize/ScalePreserver.h"
#include "scene/room/FacadeInterface.h"
#include "scene/room/FacadeObject.h"
#include "scene/room/RoomObject.h"
#include "scene/room/RoomObjectCornices.h"

namespace DuduverudIzeriv {

using engine::Quaternion;
using engine::Vector3;
using Facade::FacadeInterface;
using Facade::FacadeObject;

namespace {

// Destroys the place's facade and makes a new one from `prefab` under `root`, linked both ways.
FacadeObject* MakeFacade(FacadeInterface& place, const FacadeObject& prefab, engine::Transform& root) {
  if (FacadeObject* old = place.FacadeRef()) {
    // Handles ride on their facade: they step off before it goes and take the new one when the
    // place announces it.
    for (HandleObject* handle : old->GetSceneObject().GetComponentsInChildren<HandleObject>(true))
      handle->DetachFromCurrentFacade(&old->GetTransform());
    // Destroyed at once, so that a search of the tree right after this can't find the old facade
    // beside the new one.
    engine::Object::DestroyImmediate(&old->GetSceneObject());
  }
  engine::SceneObject* copy = engine::SceneObject::Instantiate(prefab.GetSceneObject(), &root);
  copy->GetTransform().SetParent(&root, false);
  auto* facade = copy->GetComponent<FacadeObject>();
  // The back link is set before the place receives its facade, so whatever reacts to FacadeRef
  // already finds it filled.
  facade->FacadeADRef = &place;
  place.FacadeRef(facade);
  return facade;
}

}  // namespace

/* FACADES */

std::vector<FacadeObject*> RoomObject::SetFacade(FacadeObject* prefab) {
  // Stored first because RebuildFacades reads the field. A null prefab clears it but leaves the
  // existing facades standing, since the rebuild then returns early.
  facadePrefab = prefab;
  return RebuildFacades();
}

// An empty `datas` doesn't mean "no places": RebuildFacades then takes the places it finds in the
// object's own tree.
std::vector<FacadeObject*> RoomObject::SetFacade(FacadeObject* prefab, const std::vector<FacadeInterface*>& datas) {
  facadePrefab = prefab;
  return RebuildFacades(datas);
}

// Changes one place and leaves facadePrefab alone, so a later full rebuild that covers this place
// puts the remembered prefab back.
std::vector<FacadeObject*> RoomObject::SetFacade(FacadeObject* prefab, FacadeInterface* fad) {
  return RebuildFacade(fad, prefab);
}

std::vector<engine::SceneObject*> RoomObject::SetFacade(engine::SceneObject* facadeTemplate,
                                                      const std::vector<IFacadeAttachment*>& datas) {
  FacadeObject* prefab = facadeTemplate ? facadeTemplate->GetComponent<FacadeObject>() : nullptr;
  if (!prefab) return {};
  std::vector<FacadeInterface*> places;
  for (IFacadeAttachment* point : datas)
    if (auto* place = dynamic_cast<FacadeInterface*>(point)) places.push_back(place);
  std::vector<FacadeObject*> made;
  // A single place that is already listed is rebuilt alone. Going through SetFacade would replace
  // the remembered prefab and cut the list down to this place: with three places listed, the other
  // two would no longer be refitted on a resize.
  const bool known = places.size() == 1 && std::any_of(m_facadesDatas.begin(), m_facadesDatas.end(), [&](const auto& h) {
                       return h.Get() == places.front();
                     });
  if (known)
    made = RebuildFacade(places.front(), prefab);
  else
    made = SetFacade(prefab, places);
  std::vector<engine::SceneObject*> out;
  for (FacadeObject* f : made) out.push_back(&f->GetSceneObject());
  return out;
}

std::vector<FacadeObject*> RoomObject::RebuildFacades() { return RebuildFacades({}); }

std::vector<FacadeObject*> RoomObject::RebuildFacades(const std::vector<FacadeInterface*>& datas) {
  const FacadeObject* prefab = facadePrefab.Get();
  if (!prefab) return {};
  std::vector<FacadeInterface*> places = datas;
  if (places.empty()) places = GetSceneObject().GetComponentsInChildren<FacadeInterface>(true);
  // The list is started afresh, so a place missing from `datas` keeps its facade but is no longer
  // reached by UpdateFacades or GetFacades.
  m_facadesDatas.clear();
  std::vector<FacadeObject*> made;
  for (FacadeInterface* place : places) {
    if (!place) continue;
    m_facadesDatas.emplace_back(place);
    made.push_back(MakeFacade(*place, *prefab, GetTransform()));
  }
  // Fitting waits until the list is complete, because UpdateFacades works from m_facadesDatas and
  // not from `places`.
  UpdateFacades();
  return made;
}

std::vector<FacadeObject*> RoomObject::RebuildFacade(FacadeInterface* fad, FacadeObject* prefab) {
  if (!prefab || !fad) return {};
  // The place isn't added to m_facadesDatas. One that isn't listed is fitted here once and then
  // left out of later updates.
  std::vector<FacadeObject*> made{MakeFacade(*fad, *prefab, GetTransform())};
  UpdateFacade(fad);
  return made;
}

// Fits facades in the room object's space and then hands them to the furniture component. They
// first move under the root with unit scale, each place fits its own facade, the configuration is
// applied on top, and the finished facades are reparented with their world pose kept. Entries of
// `places` must not be null, which both callers ensure.
void RoomObject::FitFacades(const std::vector<FacadeInterface*>& places) {
  if (places.empty()) return;
  const std::vector<FacadeObject*> facades = AttachFacadesToRoot(places);
  ICunstructorConfigsManager* configs = Provider<ICunstructorConfigsManager>::Get();
  for (FacadeInterface* place : places) {
    place->UpdateFacade(this);
    if (configs) configs->ApplyFacadeConfig(*place);
  }
  FurnitureController* fc = furnitureController.Get();
  // Without a furniture component the fitted facades simply stay under the room object.
  if (!fc) return;
  for (FacadeObject* facade : facades) {
    engine::Transform& t = facade->GetTransform();
    t.SetParent(&fc->GetTransform(), true);
    UtilsBounds::SetScalePositive(&t);
    // Reaches the facade's direct children and nothing deeper.
    for (std::size_t i = 0; i < t.GetChildCount(); ++i) UtilsBounds::SetScalePositive(t.GetChild(i));
  }
}

void RoomObject::UpdateFacades() {
  std::vector<FacadeInterface*> places;
  // Skips places that have been destroyed since they were listed, as well as those that report no
  // attachment data.
  for (const auto& h : m_facadesDatas)
    if (FacadeInterface* p = h.Get(); p && p->IsAttachmentData()) places.push_back(p);
  FitFacades(places);
}

void RoomObject::UpdateFacade(FacadeInterface* fad) {
  if (fad && fad->IsAttachmentData()) FitFacades({fad});
}

// Places without a facade give no entry, so an index here need not match the same index in
// FacadePlaces.
std::vector<FacadeObject*> RoomObject::GetFacades() const {
  std::vector<FacadeObject*> out;
  for (const auto& h : m_facadesDatas)
    if (const FacadeInterface* p = h.Get())
      if (FacadeObject* f = p->FacadeRef()) out.push_back(f);
  return out;
}

std::vector<FacadeObject*> RoomObject::AttachFacadesToRoot(const std::vector<FacadeInterface*>& datas) {
  std::vector<FacadeObject*> out;
  for (FacadeInterface* place : datas) {
    FacadeObject* facade = place ? place->FacadeRef() : nullptr;
    if (!facade) continue;
    facade->GetTransform().SetParent(&GetTransform(), false);
    // The previous fit left the facade under the furniture component with a scale of its own.
    // Resetting it gives each fit the same starting point, so that stretches don't build up over
    // repeated resizes.
    facade->GetTransform().SetLocalScale(Vector3::One());
    out.push_back(facade);
  }
  return out;
}

std::vector<FacadeInterface*> RoomObject::FacadePlaces() const {
  std::vector<FacadeInterface*> out;
  for (const auto& h : m_facadesDatas)
    if (FacadeInterface* p = h.Get()) out.push_back(p);
  return out;
}

void RoomObject::OnCloned(const engine::CloneMap& map) {
  BoxObject::OnCloned(map);
  // Points the list at the clone's own places. A handle left on the source's place would make the
  // clone refit the source's facades.
  for (auto& h : m_facadesDatas) h = map.Remap(h);
}

void RoomObject::OnBeforeSkinUpdated() {
  BoxObject::OnBeforeSkinUpdated();
  // An open door would be measured and scaled out of its place.
  if (FurnitureController* fc = furnitureController.Get())
    if (FurnitureAnimation* animation = fc->FurnAnim();
        animation && animation->m_bInitialized && animation->GetCurrentState() != FurnitureAnimationState::Closed) {
      // Remembered for OnSkinUpdated, which brings the door back to this state once everything is
      // fitted.
      animationStateBeforeResize = animation->GetCurrentState();
      animation->ResetAnimImmidiate();
    }
  if (m_facadesDatas.empty()) return;
  // The flag decides on which side of the skin update the facades are fitted. When they count in
  // the skin, they must have their new size before it is measured. Otherwise they are only taken
  // out from under the furniture component here, and OnSkinUpdated fits them afterwards.
  if (m_bUseFacadesInSkin)
    UpdateFacades();
  else
    AttachFacadesToRoot(FacadePlaces());
}

void RoomObject::OnSkinUpdated() {
  BoxObject::OnSkinUpdated();
  if (!m_bUseFacadesInSkin) UpdateFacades();
  UpdateCornices();
  // Comes last, so that facades and cornices are fitted with the door closed. The exchange empties
  // the stored state, so a later update that finds the door closed doesn't replay an old one.
  if (const std::optional<FurnitureAnimationState> state = std::exchange(animationStateBeforeResize, std::nullopt))
    if (FurnitureController* fc = furnitureController.Get())
      if (FurnitureAnimation* animation = fc->FurnAnim()) animation->RunToStateImmidiate(*state);
}

/* CORNICES */

bool RoomObject::SetCornice(engine::SceneObject* go, CorniceSide side, bool upper) {
  // Corner sides are refused before anything changes, so an existing cornice stays and `go` is
  // left as it was.
  if (side == CorniceSide::CornerLeftFwd || side == CorniceSide::CorherRightFwd) return false;
  CornicesMap& map = upper ? m_upperCornsMap : m_lowerCornsMap;
  // The old cornice of this side and edge goes even when `go` is null. A null `go` is therefore
  // the way to remove a cornice, and the result is then false.
  if (auto it = map.find(side); it != map.end()) {
    if (it->second) it->second->Destroy();
    map.erase(it);
  }
  if (!go) return false;
  // A template is copied first, because the CorniceObject constructor renames, retags and adds
  // components to the object it is given.
  if (UtilsHierarchy::IsTemplateAsset(go)) go = engine::SceneObject::Instantiate(*go, &GetTransform());
  map[side] = std::make_shared<CorniceObject>(go, this, upper ? 1.0f : -1.0f, side);
  return true;
}

void RoomObject::SetDefaultCornices() {
  // A temporary source for six copies: front, left and right at both the top and the bottom edge.
  // The back gets none, and cornices already on these sides are replaced.
  engine::SceneObject* prefab = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  for (bool upper : {true, false})
    for (CorniceSide side : {CorniceSide::Fwd, CorniceSide::Left, CorniceSide::Right})
      SetCornice(engine::SceneObject::Instantiate(*prefab, &GetTransform()), side, upper);
  engine::Object::DestroyImmediate(prefab);
}

RoomObject::CorniceObject* RoomObject::GetCornice(CorniceSide side, bool upper) const {
  const CornicesMap& map = upper ? m_upperCornsMap : m_lowerCornsMap;
  const auto it = map.find(side);
  return it == map.end() ? nullptr : it->second.get();
}

void RoomObject::UpdateCornices() {
  UpdateCornices(m_upperCornsMap);
  UpdateCornices(m_lowerCornsMap);
}

void RoomObject::UpdateCornices(const CornicesMap& corns) {
  for (const auto& [side, cornice] : corns)
    if (cornice) cornice->UpdateSize();
}

void RoomObject::GetLocalAxisAndSizes(Quaternion& q, Vector3& lx, Vector3& ly, Vector3& lz, float& sx, float& sy,
                                      float& sz, bool bFullBounds) const {
  // The inverse rotation expresses the facial axes in the object's own space, and each size is the
  // extent along its axis. For a size of (2, 3, 0.5) and a quarter turn about y, lx lies along z,
  // so sx is 0.5, sy is 3 and sz is 2.
  q = Quaternion::Inverse(GetLocalRotationByFacialDirection());
  lx = q * Vector3::Right();
  ly = q * Vector3::Up();
  lz = q * Vector3::Forward();
  const Vector3 s = bFullBounds ? LocalBounds().size() : Size();
  sx = AbsDot(s, lx);
  sy = AbsDot(s, ly);
  sz = AbsDot(s, lz);
}

// Equals an extent only while the axis is parallel to a coordinate axis. At 45 degrees a size of
// (1, 0, 1) would give about 1.41 or 0, so the facial rotation has to be made of quarter turns.
float RoomObject::AbsDot(const Vector3& lhs, const Vector3& rhs) { return std::fabs(Vector3::Dot(lhs, rhs)); }

/* BOUNDED CONTAINERS */

RoomObject::BoundedContainerBase::BoundedContainerBase(engine::SceneObject* go, RoomObject* parent,
                                                       const std::string& namePrefix) {
  m_bEditable = true;
  if (!go) throw std::invalid_argument("GO is null");
  if (auto* preserver = go->GetComponentInChildren<ScalePreserver>(true)) engine::Object::DestroyImmediate(preserver);
  m_go = go;
  go->SetName(go->GetName() + namePrefix);
  UtilsHierarchy::ChangeTagsRecursively(&go->GetTransform(), BoxObject::SKIN_IGNORE_TAG);
  m_bs = go->AddComponent<BoundedScale>();
  m_parentRO = parent;
}

// Must be called explicitly, as the defaulted destructor leaves the scene object alive. A second
// call finds the handle empty and does nothing.
void RoomObject::BoundedContainerBase::Destroy() {
  if (engine::SceneObject* go = m_go.Get()) engine::Object::DestroyImmediate(go);
}

FurnitureController* RoomObject::BoundedContainerBase::GetFurnitureController() const {
  const RoomObject* ro = m_parentRO.Get();
  return ro ? ro->furnitureController.Get() : nullptr;
}

void RoomObject::BoundedContainerBase::GetLocalAxisAndSizes(Quaternion& q, Vector3& lx, Vector3& ly, Vector3& lz,
                                                            float& sx, float& sy, float& sz, bool bFullBounds) const {
  // Without a parent the outputs keep the values they came with, so callers should initialise
  // them.
  if (const RoomObject* ro = m_parentRO.Get()) ro->GetLocalAxisAndSizes(q, lx, ly, lz, sx, sy, sz, bFullBounds);
}

void RoomObject::BoundedContainerBase::AttachToRoot(bool worldPositionStays) {
  RoomObject* ro = m_parentRO.Get();
  engine::SceneObject* go = m_go.Get();
  if (ro && go) go->GetTransform().SetParent(&ro->GetTransform(), worldPositionStays);
}

void RoomObject::BoundedContainerBase::AttachToSkin() {
  FurnitureController* fc = GetFurnitureController();
  engine::SceneObject* go = m_go.Get();
  if (fc && go) go->GetTransform().SetParent(&fc->GetTransform(), true);
}

void RoomObject::BoundedContainerBase::RecalculateBoundsPointsRO() {
  // Cleared before the checks, so that a lost scale or parent leaves an empty list and not
  // outdated corners.
  LocalBoundsPointsRO.clear();
  BoundedScale* bs = m_bs.Get();
  RoomObject* ro = m_parentRO.Get();
  if (!bs || !ro) return;
  // The corners are taken as world points and brought into the room object's space.
  for (const Vector3& corner : bs->GetCorners()) LocalBoundsPointsRO.push_back(ro->GetTransform().InverseTransformPoint(corner));
  ro->UpdateBoundsPointsList();
}

/* CORNICE */

RoomObject::CorniceObject::CorniceObject(engine::SceneObject* go, RoomObject* parent, float anchor, CorniceSide side)
    : BoundedContainerBase(go, parent, "_cornice"), m_side(side), m_fYAnchor(anchor) {
  // Runs once side and anchor are set, since both feed the placement; a new cornice is thus in
  // place as soon as it is constructed.
  UpdateSize();
}

void RoomObject::CorniceObject::SetHeight(float value) {
  height = value;
  UpdateSize();
}

void RoomObject::CorniceObject::SetThickness(float value) {
  thickness = value;
  UpdateSize();
}

void RoomObject::CorniceObject::SetUpOffset(float value) {
  m_fYOffset = value;
  UpdateSize();
}

void RoomObject::CorniceObject::GetAnchorAndDirection(CorniceSide side, Vector3& vAnchor, Vector3& vDir, int& iSizeIdx) {
  switch (side) {
    // Right lies on the negative x face and Left on the positive one, contrary to the Vector3
    // directions of the same names.
    case CorniceSide::Right:
      vAnchor = Vector3(-1, -1, 0), vDir = Vector3::Left(), iSizeIdx = 2;
      return;
    case CorniceSide::Left:
      vAnchor = Vector3(1, -1, 0), vDir = Vector3::Right(), iSizeIdx = 2;
      return;
    case CorniceSide::Back:
      vAnchor = Vector3(0, -1, -1), vDir = Vector3::Back(), iSizeIdx = 0;
      return;
    case CorniceSide::CornerLeftFwd:
      vAnchor = Vector3(1, -1, 1), vDir = Vector3(0.5f, 0, 0.5f).Normalized(), iSizeIdx = -1;
      return;
    case CorniceSide::CorherRightFwd:
      vAnchor = Vector3(-1, -1, 1), vDir = Vector3(-0.5f, 0, 0.5f).Normalized(), iSizeIdx = -1;
      return;
    case CorniceSide::Fwd:
    default:
      vAnchor = Vector3(0, -1, 1), vDir = Vector3::Forward(), iSizeIdx = 0;
      return;
  }
}

void RoomObject::CorniceObject::UpdateSize() {
  // The position and rotation below are local to the room object, so the cornice has to be its
  // child before they are set. AttachToSkin moves it back at the end with the world pose kept.
  AttachToRoot(false);
  RoomObject* ro = m_parentRO.Get();
  BoundedScale* bs = m_bs.Get();
  if (!ro || !bs) return;
  Quaternion q;
  Vector3 lx, ly, lz;
  float sx = 0, sy = 0, sz = 0;
  ro->GetLocalAxisAndSizes(q, lx, ly, lz, sx, sy, sz, true);
  const Vector3 c = q * ro->LocalBounds().center;
  Vector3 vAnchor, vDir;
  int iSizeIdx = 0;
  GetAnchorAndDirection(m_side, vAnchor, vDir, iSizeIdx);
  lx = lx * vAnchor.x;
  ly = ly * m_fYAnchor;
  lz = lz * vAnchor.z;
  // Turns the strip's z outwards, so that its scale reads as length along the face, height, then
  // thickness.
  const Quaternion r = q * Quaternion::LookRotation(vDir);
  // Half the thickness outwards, which puts the strip's back on the face instead of its middle.
  const Vector3 t = r * Vector3(0, 0, thickness / 2);
  const float length = iSizeIdx == 2 ? sz : iSizeIdx == 1 ? sy : sx;
  bs->SetScale(Vector3(length, height, thickness));
  // The anchor's sign is already in ly, so one formula serves both edges. With sy 2, height 0.05
  // and no offset, the upper strip is centred 0.975 above c and ends at 1, and the lower one
  // mirrors it at -0.975. An offset of 0.1 brings them to 0.875 and -0.875.
  bs->SetLocalPosition(c + lx * (sx / 2) + ly * (sy / 2 - height / 2 - m_fYOffset) + lz * (sz / 2) + t);
  bs->Trs().SetLocalRotation(r);
  AttachToSkin();
}

/* PLANK AREA */

float RoomObject::CalculatePlanksSquare(const std::vector<engine::SceneObject*>& additionalPlanks) {
  // Adds up the tagged plank meshes under the skin and then the extra objects. Objects without a
  // renderer add nothing, and without a skin only the extras count.
  float sum = 0;
  if (engine::Transform* skin = SkinTrs()) {
    for (engine::Transform* t : UtilsHierarchy::FindChildsWithTagRecursively(skin, "plank mesh"))
      if (const engine::Renderer* r = t->GetSceneObject().GetComponent<engine::Renderer>())
        sum += СalculatePlankBoundsSquare(r, t);
  }
  // Nothing filters duplicates, so a plank mesh already found under the skin counts twice if it is
  // also passed here.
  for (engine::SceneObject* go : additionalPlanks)
    if (go)
      if (const engine::Renderer* r = go->GetComponent<engine::Renderer>()) sum += СalculatePlankBoundsSquare(r, &go->GetTransform());
  return sum;
}

}  // namespace DuduverudIzeriv
