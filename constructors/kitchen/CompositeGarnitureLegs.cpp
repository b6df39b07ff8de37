// CompositeGarnitureObject's legs, anchored at the corners, edges or centre of the bottom face.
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

/* LEGS */

CompositeGarnitureObject::LegsContainerBase::Leg::Leg(SceneObject* go, CompositeGarnitureObject* owner, bool clampScale)
    : BoundedContainerBase(go, owner, "_leg"), m_bClampScale(clampScale) {
  // Anchor, offset and size are read from where the object stands now, so it must be placed before
  // the leg is made.
  RecalculateConfig();
}

// Reduces a coordinate to -1, 0 or 1. Less than 0.1 from the middle counts as centred: 0.08 gives
// 0, -0.25 gives -1.
float CompositeGarnitureObject::LegsContainerBase::Leg::RoundedSigh(float value) {
  if (std::fabs(value) < 0.1f) return 0;
  return value < 0 ? -1.0f : 1.0f;
}

// The anchor's factors scale half the body size, so the point follows every resize: anchor (1, -1,
// 1) on a body of 0.6 by 0.7 by 0.5 gives (0.3, -0.35, 0.25). Without a parent it is the origin.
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
  // Height is not kept as an offset, because UpdateSize derives it from the anchor and the leg's
  // own height.
  m_vAnchorOffset.y = 0;
  m_startSize = bs->Scale();
  UpdateSize();
}

// Keeps the footprint 5 cm smaller than the body and leaves the height alone. For a body 0.03 wide
// the limit would be -0.02; the inner max lifts it to 0.01 so that std::clamp gets its limits in
// order.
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
  // The clamped size is not stored, so a leg narrowed by a small body regains its width when the
  // body grows.
  const Vector3 size = m_bClampScale ? ClampScale(m_startSize) : m_startSize;
  bs->SetScale(size);
  // Going down by half the height puts the leg's top at the anchor: with the anchor at -0.35 and a
  // height of 0.1 the centre is at -0.4 and the foot at -0.45.
  bs->SetLocalPosition(GetAnchorPosition() + m_vAnchorOffset + Vector3(0, -size.y / 2, 0));
  AttachToSkin();
  RecalculateBoundsPointsRO();
}

// Copies the settings but not the scene object, and moves nothing; the caller has to run
// UpdateSize afterwards.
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

// Unlike SetHeight this only stores the values, which take effect at the next UpdateSize.
void CompositeGarnitureObject::LegsContainerBase::Leg::SetSize(float x, float z) {
  m_startSize.x = x;
  m_startSize.z = z;
}

void CompositeGarnitureObject::LegsContainerBase::Leg::SetActive(bool active) {
  if (SceneObject* go = m_go.Get()) go->SetActive(active);
}

// Left is +x and front is +z. Only the centre and the four corners have a side; a leg at the
// middle of an edge, such as anchor x 0 and z 1, is Unknown and so is passed over by the offset
// setters below.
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

// Gives one point per leg, on the body's vertical axis at the leg's lowest height. The legs thus
// extend the bounds downwards but never sideways, even when they stand out past the body.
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

// The tallest leg counts; without legs the height is 0.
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

// The objects become the legs themselves and are not copied. The old legs go first, and their
// address with them, so a later download of that same address is not skipped as already in place.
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

// Positive values move legs inwards here and in the two setters below, which is why the sign
// changes with the side: front legs stand at +z and go towards -z, left legs stand at +x and go
// towards -x.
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

// Puts a copy of the model in the place of each leg. Height, anchor and offset stay those of the
// old leg, while width and depth come from the new model.
void CompositeGarnitureObject::LegsContainerBase::ChangeLegsPrefab(SceneObject* legsModel, CompositeGarnitureObject* parent) {
  if (!legsModel || !parent) return;
  std::vector<std::shared_ptr<Leg>> old;
  old.swap(m_legs);
  for (const auto& previous : old) {
    if (!previous) continue;
    SceneObject* copy = SceneObject::Instantiate(*legsModel, &parent->GetTransform());
    // Placed before the Leg is made, since its constructor reads the pose.
    if (SceneObject* place = previous->GO())
      copy->GetTransform().SetPositionAndRotation(place->GetTransform().GetPosition(), place->GetTransform().GetRotation());
    if (auto* fc = copy->GetComponent<FurnitureController>()) engine::Object::DestroyImmediate(fc);
    auto leg = std::make_shared<Leg>(copy, parent, true);
    // Has to be saved before Set, which overwrites the whole start size with the old leg's.
    const Vector3 made = leg->StartSize();
    leg->Set(previous.get());
    leg->SetSize(made.x, made.z);
    m_legs.push_back(leg);
  }
  // The old legs are destroyed only after the loop, which still reads their poses and settings.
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

// An empty list changes nothing, so it can't be used to remove the legs.
void CompositeGarnitureObject::SetLegsContainer(const std::vector<SceneObject*>& legsArr) {
  if (legsArr.empty()) return;
  for (SceneObject* go : legsArr)
    if (go) UtilsHierarchy::ChangeTagsRecursively(&go->GetTransform(), SKIN_IGNORE_TAG);
  if (!m_legsContainer) m_legsContainer = std::make_shared<LegsContainerBase>();
  m_legsContainer->SetLegs(legsArr, this);
  m_legsContainer->UpdateSize();
  // With legs present the apron hangs below the body instead of being raised into it, the same
  // choice as in SetApron.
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

// The raw leg pointers in the result are valid only until the legs are replaced.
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
    // The config knows the legs by their addresses, so their entries must be removed while the old
    // legs still exist.
    std::vector<const void*> current;
    for (const auto& leg : m_legsContainer->Legs()) current.push_back(leg.get());
    config->RemoveLegsConfigs(current);
  }
  m_legsContainer->ChangeLegsPrefab(legsModel, this);
  // A sizeY of 0 means that the part names no height. Otherwise apron and legs are set together so
  // that both end at the same level.
  if (part && part->sizeY != 0 && std::fabs(part->sizeY - m_legsContainer->Height()) > 0.00001f)
    SetApronAndLegsHeight(part->sizeY);
  if (config) {
    // The order matters: the config is applied to the new legs first, then their anchors and
    // offsets are read back, so that later resizes keep the result.
    config->ApplyLegsConfig();
    m_legsContainer->RecalculateConfig();
  }
}

// A repeated request for an address still loading is dropped. `part` is held as a plain pointer
// and must outlive the download, whereas the module may go away in the meantime, since the
// callback checks its handle.
void CompositeGarnitureObject::DownloadLegsPrefab(const std::string& url, const AdditionalParts* part) {
  // The address is recorded only once the model has arrived, so a failed choice can be retried.
  if (m_legsContainer && m_legsContainer->LegPrefabURL == url) return;
  if (url.empty() || pendingLegsUrl_ == url) return;
  BundlesLoader* loader = BundlesLoader::Instance();
  if (!loader) return;
  // Set before the request, so that a callback arriving at once finds the address and can clear
  // it.
  pendingLegsUrl_ = url;
  const engine::Handle<CompositeGarnitureObject> self(this);
  loader->TryGetBundleContainer(url, nullptr, [self, part](const BundleContainer& container) {
    if (CompositeGarnitureObject* module = self.Get()) module->SetLegsBundle(container, part);
  });
}

void CompositeGarnitureObject::SetLegsBundle(const BundleContainer& container, const AdditionalParts* part) {
  // Only the matching address is cleared; if another one has been asked for since, it stays
  // pending.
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

