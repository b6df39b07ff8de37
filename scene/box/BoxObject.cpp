/*
 * Represents an object in a box area as a box collider with a model, the skin, fitted to it. The
 * collider's size is the object's size: SetScale changes it and UpdateSkinScale stretches the skin
 * to match, while SetSizesLikeSkin works the other way and sizes the box from the model. Models
 * come from resources or bundles, and the attach methods refuse a second skin. Snapping and
 * push-out work on the centre of LocalBounds in world space, with the object's own collider
 * switched off during the queries, and SetWPos writes the result back. Restoring a record sets
 * placement and size; loading the model is a separate step.
 */
#include "scene/box/BoxObject.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "content/BundlesLoader.h"
#include "core/undo/EntitiesManager.h"
#include "core/utils/Utils.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "core/base/Provider.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/HandlePoint.h"
#include "engine/scene/SceneObject.h"
#include "furniture/resize/ScalePreserver.h"
#include "scene/ILightmapsApplier.h"
#include "scene/IRendererOcclusion.h"
#include "scene/RecordCreation.h"
#include "scene/box/BoxArea.h"
#include "scene/records/BoxObjectData.h"
#include "scene/records/ObjectData.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

namespace {

// The loaded model's renderers join the depth-texture occlusion, when the scene has one.
void RegisterOcclusion(engine::SceneObject* model) {
  if (IRendererOcclusion* occlusion = Provider<IRendererOcclusion>::Get()) occlusion->RegisterRenderers(model, false);
}

}  // namespace

using engine::Bounds;
using engine::Quaternion;
using engine::Vector3;

namespace {

// A measured side below this is taken as flat: its scale factor stays 1.
constexpr float kFlatSide = 1e-6f;

// The axis-aligned box that starts at `first` and encloses the points.
Bounds BoxStartingAt(const Vector3& first, const std::vector<Vector3>& points) {
  // Seeded with a point that belongs to the box, because growing a default Bounds would also take
  // in the origin. Points at x 5 and 7 with `first` at 6 give 5 to 7, not 0 to 7.
  Bounds b(first, Vector3::Zero());
  for (const Vector3& p : points) b.Encapsulate(p);
  return b;
}

std::vector<Vector3> Corners(const Bounds& b) {
  const auto pts = Utils::BoundsPoints(b);
  return {pts.begin(), pts.end()};
}

// The record of the innermost DeserializeHandedOver under way, kept instead of a copy when
// Deserialize_BoxObject is given that very record.
std::shared_ptr<Serialization::BoxObjectData>& HandedOverRecord() {
  // One slot for the whole program. It is empty outside DeserializeHandedOver, and a record is
  // recognised by its address, so an equal record elsewhere in memory is still cloned.
  static std::shared_ptr<Serialization::BoxObjectData> record;
  return record;
}

// Mixes world position and rotation with local scale, so it gives a true identity placement only
// for an object without a parent. Both uses detach the object first.
void ResetPlacement(engine::Transform& t) {
  t.SetPosition(Vector3::Zero());
  t.SetRotation(Quaternion::Identity());
  t.SetLocalScale(Vector3::One());
}

}  // namespace

// A copy starts with no lock flags. It still refers to the source's skin at this point; OnCloned
// swaps that handle for the copy's own skin. The parent area is shared on purpose of the copy
// staying in the same area.
BoxObject::BoxObject(const BoxObject& other)
    : engine::Component(other),
      m__lockModFlags(LockModifyFlags::None),
      url(other.url),
      parentArea(other.parentArea),
      mainLayer(other.mainLayer),
      m_bUseMeshCollider(other.m_bUseMeshCollider),
      m_sUserID(other.m_sUserID),
      m_listBoundExpandPoints(other.m_listBoundExpandPoints),
      skinTrs(other.skinTrs),
      metricsOffset_(other.metricsOffset_) {}

void BoxObject::SetLockFlag(LockModifyFlags flag, bool on) {
  // Sets or clears the given bits and leaves the other flags alone.
  m__lockModFlags = on ? (m__lockModFlags | flag) : (m__lockModFlags & ~flag);
}

/* LIFECYCLE */

void BoxObject::OnCreate() {
  EnsureCached();
  GetSceneObject().SetLayer(mainLayer);  // box objects start on their main layer
}

// Const getters such as Size may be called before OnCreate, so the caches are filled on demand
// through the cast. Such a call can therefore add a BoxCollider to the scene object. A handle
// whose target was destroyed is filled again in the same way.
void BoxObject::EnsureCached() const {
  auto* self = const_cast<BoxObject*>(this);
  if (!self->trs.Exists()) engine::PointHandle(self->trs, &GetTransform());
  if (!self->_boxCollider.Exists()) {
    engine::BoxCollider* box = GetSceneObject().GetComponent<engine::BoxCollider>();
    if (!box) box = GetSceneObject().AddComponent<engine::BoxCollider>();
    engine::PointHandle(self->_boxCollider, box);
  }
}

engine::Transform& BoxObject::Trs() const {
  EnsureCached();
  return *trs.Get();
}

engine::BoxCollider* BoxObject::GetBoxCollider() const {
  EnsureCached();
  return _boxCollider.Get();
}

// Handles copied from the source point into the source's hierarchy; the map exchanges them for
// their counterparts in the clone. Without this, resizing the clone would rescale the source's
// skin.
void BoxObject::OnCloned(const engine::CloneMap& map) {
  skinTrs = map.Remap(skinTrs);
  _boxCollider = map.Remap(_boxCollider);
  trs = map.Remap(trs);
}

void BoxObject::OnDestroy() {
  EntitiesManager::RemoveObject(m_objectId);
  EntitiesManager::UnloadAssetsInNextFrame();
  // The area can be destroyed before its objects, so it is told only while its handle still
  // resolves.
  if (BoxArea* area = parentArea.Get()) area->RemoveBoxObject(this);
}

/* IDENTITY */

bool BoxObject::SetOrCreateEntityID(const std::string& sReservedId) {
  // False here means that the object already has a registered id, which it keeps; the reserved one
  // is then ignored.
  if (EntitiesManager::ContainsID(m_objectId)) return false;
  return EntitiesManager::TryParseGuidAndRegisterObject(sReservedId, this, m_objectId);
}

BoxArea* BoxObject::ParentArea() const { return parentArea.Get(); }

// The hook runs on each call, also for a null area or for the area already set, so overrides must
// cope with both.
void BoxObject::SetParentArea(BoxArea* area) {
  engine::PointHandle(parentArea, area);
  OnInitializeParentArea();
}

// The main layer is more than a label: CheckCollisions and CheckPenetrationToOtherObject use it as
// their default mask, so it decides which neighbours they see.
void BoxObject::SetMainLayer(int layer) {
  mainLayer = layer;
  ChangeChildLayers(layer);
}

/* GEOMETRY */

Vector3 BoxObject::Size() const { return GetBoxCollider()->GetSize(); }

// The collider's box grown by the extra points, so it can be larger than Size() and off centre. A
// unit box centred on 0 with a point at z 0.8 reaches from -0.5 to 0.8: length 1.3, centre 0.15.
Bounds BoxObject::LocalBounds() const {
  const engine::BoxCollider* box = GetBoxCollider();
  Bounds b(box->GetCenter(), box->GetSize());
  for (const Vector3& p : m_listBoundExpandPoints) b.Encapsulate(p);
  return b;
}

// The result is aligned to the axes of `space`, so a turned object reports more room than it
// fills. A footprint of 2 by 1 gives 1 by 2 after a quarter turn and about 2.12 by 2.12 at 45
// degrees.
Bounds BoxObject::GetBoundsLocalToTransform(const engine::Transform* space) const {
  const Bounds local = LocalBounds();
  const engine::Transform& t = Trs();
  const Vector3 center = space->InverseTransformPoint(t.TransformPoint(local.center));
  std::vector<Vector3> pts;
  for (const Vector3& c : Corners(local)) pts.push_back(space->InverseTransformPoint(t.TransformPoint(c)));
  return BoxStartingAt(center, pts);
}

Bounds BoxObject::RoomLocalBounds() const {
  const BoxArea* area = parentArea.Get();
  if (area && area->Trs()) return GetBoundsLocalToTransform(area->Trs());
  // Without an area there is no room space, so the collider's world bounds stand in; these do not
  // include the extra points.
  return GetBoxCollider()->GetBounds();
}

Vector3 BoxObject::WPos() const { return Trs().TransformPoint(LocalBounds().center); }

void BoxObject::SetWPos(const Vector3& value) {
  engine::Transform& t = Trs();
  // Places the centre of the bounds, not the pivot, on `value`. For an unturned object at x 2 with
  // its centre 0.5 further on, a value of 10 gives 8 - 0.5 = 7.5 locally, so the pivot goes to 9.5
  // and the centre to 10.
  const Vector3 local = t.InverseTransformPoint(value) - LocalBounds().center;
  t.SetPosition(t.TransformPoint(local));
}

// The same centre in the parent's space. The object's local scale is not applied, as size is kept
// in the collider and the scale is expected to be one. SetLPos is the exact inverse.
Vector3 BoxObject::LPos() const {
  const engine::Transform& t = Trs();
  return t.GetLocalPosition() + t.GetLocalRotation() * LocalBounds().center;
}

void BoxObject::SetLPos(const Vector3& value) {
  engine::Transform& t = Trs();
  t.SetLocalPosition(value - t.GetLocalRotation() * LocalBounds().center);
}

// This is the local minimum corner carried into the world, not the smallest world coordinates.
// After a half turn about y it is the corner with the largest x and z.
Vector3 BoxObject::WorldBoundsMin() const { return Trs().TransformPoint(LocalBounds().min()); }
Vector3 BoxObject::WorldBoundMax() const { return Trs().TransformPoint(LocalBounds().max()); }

Vector3 BoxObject::WorldBoundsTop() const {
  // Averaging two opposite corners gives the middle in plan at any turn about y. Taking the height
  // from the maximum corner relies on the object standing upright.
  const Vector3 mn = WorldBoundsMin(), mx = WorldBoundMax();
  return {(mn.x + mx.x) * 0.5f, mx.y, (mn.z + mx.z) * 0.5f};
}

Vector3 BoxObject::WorldBoundsBottom() const {
  const Vector3 mn = WorldBoundsMin(), mx = WorldBoundMax();
  return {(mn.x + mx.x) * 0.5f, mn.y, (mn.z + mx.z) * 0.5f};
}

// Right and bottom are meant in plan, with x to the right and z up the page; the height is the
// middle of the box. The corner is put together from the x of one world corner and the z of the
// other.
Vector3 BoxObject::WorldBoundsRightBottomCorner() const {
  const Vector3 mn = WorldBoundsMin(), mx = WorldBoundMax();
  return {mx.x, (mn.y + mx.y) * 0.5f, mn.z};
}

Vector3 BoxObject::WorldBoundsLeftUpCorner() const {
  const Vector3 mn = WorldBoundsMin(), mx = WorldBoundMax();
  return {mn.x, (mn.y + mx.y) * 0.5f, mx.z};
}

Vector3 BoxObject::GetPointClosestToCamera(const engine::Camera& camera) const {
  // No distances are compared: the first of these corners that falls inside the view, with both
  // viewport coordinates from 0 to 1, is taken. The fourth corner is returned untested when none
  // does.
  for (const Vector3& p : {WorldBoundsMin(), WorldBoundsRightBottomCorner(), WorldBoundMax()}) {
    const Vector3 v = camera.WorldToViewportPoint(p);
    if (v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) return p;
  }
  return WorldBoundsLeftUpCorner();
}

// Two kinds of nothing are kept apart: nullopt means no skin or no tagged part, while an empty
// list means that the tagged parts are all inactive. The points are in world space.
std::optional<std::vector<Vector3>> BoxObject::GetIgnoreSkinBoundsPoints() const {
  engine::Transform* skin = skinTrs.Get();
  if (!skin) return std::nullopt;
  const std::vector<engine::Transform*> tagged = Utils::FindChildsWithTagRecursively(skin, SKIN_IGNORE_TAG);
  if (tagged.empty()) return std::nullopt;
  std::vector<Vector3> points;
  for (engine::Transform* part : tagged) {
    if (!part->GetSceneObject().ActiveInHierarchy()) continue;
    const Bounds local = Utils::GetLocalBoundsOfObject(&part->GetSceneObject(), true);
    const engine::Matrix4x4& m = part->GetLocalToWorldMatrix();
    // The corners are measured in the part's own space and then carried over, so a turned part
    // contributes its real corners and not those of a larger box around it.
    for (const Vector3& c : Corners(local)) points.push_back(m.MultiplyPoint(c));
  }
  return points;
}

// `b` is reset first, so after a false result it holds default bounds and not a value left by the
// caller.
bool BoxObject::GetIgnoreSkinRoomBounds(Bounds& b) const {
  b = Bounds();
  const BoxArea* area = parentArea.Get();
  if (!area || !area->Trs()) return false;
  const auto points = GetIgnoreSkinBoundsPoints();
  if (!points) return false;
  const std::vector<Vector3> local = Utils::InverseTransformPoints(area->Trs(), *points);
  b = Utils::BoundFromPoints(local);
  return true;
}

bool BoxObject::GetIgnoreSkinLocalBounds(Bounds& b) const {
  b = Bounds();
  const auto points = GetIgnoreSkinBoundsPoints();
  // An empty list, from tagged parts that are all inactive, counts as having no bounds here.
  if (!points || points->empty()) return false;
  b = Utils::BoundFromPoints(Utils::InverseTransformPoints(&Trs(), *points));
  return true;
}

/* SIZE */

float BoxObject::ModDiff(float value, float diff) {
  const float sign = value > 0 ? 1.0f : (value < 0 ? -1.0f : 0.0f);
  // Shrinks the magnitude, keeps the sign and stops at zero: -2 with a diff of 0.5 gives -1.5, and
  // 0.3 with 0.5 gives 0.
  return std::max(0.0f, std::fabs(value) - diff) * sign;
}

// The arguments come as height, length, width, which are y, z and x of the box; callers holding a
// vector pass its y, z, x.
void BoxObject::SetScale(float height, float length, float width) {
  engine::BoxCollider* box = GetBoxCollider();
  if (!m_listBoundExpandPoints.empty()) {
    // The requested size is the outer one, extra points included, so their overhang is taken off
    // before the collider is sized. With an outer length of 1.3 around a box of 1.0, asking for
    // 2.3 sets the box to 2.0.
    const Vector3 diff = LocalBounds().size() - box->GetSize();
    width = ModDiff(width, diff.x);
    height = ModDiff(height, diff.y);
    length = ModDiff(length, diff.z);
  }
  box->SetSize(Vector3(width, height, length));
  UpdateSkinScale();
}

/* SKIN */

engine::Transform* BoxObject::SkinTrs() const { return skinTrs.Get(); }

void BoxObject::UpdateSkinScale() {
  engine::Transform* skin = skinTrs.Get();
  // SetSizesLikeSkin relies on this early return: it empties the skin handle so that SetScale
  // changes the box and leaves the skin as it is.
  if (!skin || !trs.Exists()) return;
  engine::Transform& self = Trs();
  OnBeforeSkinUpdated();

  // Detached and reset before measuring, so that the scale from an earlier fit does not enter the
  // new ratio and build up from call to call.
  skin->SetParent(nullptr, false);
  ResetPlacement(*skin);
  // The parts that keep their size, called step by step around measuring and scaling the skin.
  const std::vector<ScalePreserver*> preservers = skin->GetSceneObject().GetComponentsInChildren<ScalePreserver>(false);
  // The four preserver calls must keep their order: before measuring, before scaling, after
  // scaling, and once the skin is back in place.
  for (ScalePreserver* p : preservers) p->OnBeforeCalculateBounds();

  // The object leaves its parent for the world origin while the skin is fitted, so that world
  // bounds can be compared directly with the collider's size. Everything needed to put it back is
  // read first, including its place among the siblings, which detaching loses.
  engine::Transform* parent = self.GetParent();
  const Vector3 lp = self.GetLocalPosition();
  const Quaternion lr = self.GetLocalRotation();
  const Vector3 ls = self.GetLocalScale();
  const std::size_t sibling = self.GetSiblingIndex();
  if (parent) {
    self.SetParent(nullptr, false);
    ResetPlacement(self);
  }

  const Bounds measured = Utils::CalculateGlobalBoundsOfObject(&skin->GetSceneObject(), SKIN_IGNORE_TAG);
  engine::BoxCollider* box = GetBoxCollider();
  // Each fit centres the collider on the pivot; the target box and the skin's final position both
  // build on that.
  box->SetCenter(Vector3::Zero());
  const Bounds target(Vector3::Zero(), box->GetSize());
  for (ScalePreserver* p : preservers) p->OnBeforeChangeScale();

  const Vector3 ms = measured.size();
  const Vector3 ts = target.size();
  Vector3 scale;
  // Each axis gets its own factor: a model of 2 by 1 by 0.5 in a box of 1 by 1 by 1 is scaled by
  // 0.5, 1 and 2. A flat side, such as the thickness of a plane, keeps 1, which avoids dividing by
  // nearly zero.
  for (int i = 0; i < 3; ++i) scale[i] = std::fabs(ms[i]) < kFlatSide ? 1.0f : ts[i] / ms[i];
  skin->SetLocalScale(scale);
  for (ScalePreserver* p : preservers) p->OnAfterChangeScale();

  // Measured a second time because scaling moves the centre of a model whose pivot lies elsewhere.
  // If the fitted centre ends up at y 0.5, the skin goes down by 0.5.
  const Bounds fitted = Utils::CalculateGlobalBoundsOfObject(&skin->GetSceneObject(), SKIN_IGNORE_TAG);
  skin->SetPosition(skin->GetPosition() + (target.center - fitted.center));
  // Attached with its world placement kept, so the fit just made survives the change of parent.
  // This has to happen before the object returns to its own parent.
  skin->SetParent(&self, true);

  if (parent) {
    // The local values are written after the parent is set, as they mean something only relative
    // to it.
    self.SetParent(parent, false);
    self.SetSiblingIndex(sibling);
    self.SetLocalPosition(lp);
    self.SetLocalRotation(lr);
    self.SetLocalScale(ls);
  }
  for (ScalePreserver* p : preservers) p->OnAfterFixPosition();

  // Receivers on inactive parts are told as well. This waits until the hierarchy is whole again,
  // so they can read final positions.
  for (IRoSkinUpdatedReceiver* receiver : skin->GetSceneObject().GetComponentsInChildren<IRoSkinUpdatedReceiver>(true))
    receiver->OnRoSkinUpdated();
  OnSkinUpdated();
}

void BoxObject::AttachSkinGO(engine::SceneObject* model) {
  // With a null model or a skin already in place nothing happens, and the model is neither
  // attached nor destroyed; it stays with the caller.
  if (!model || skinTrs.Exists()) return;
  // The pivot takes the scale and offset of each fit, while the model below it keeps an identity
  // placement. It carries the model's name because Serialize_BoxObject reads skinName from the
  // skin's root.
  engine::SceneObject* pivot = engine::SceneObject::Create(model->GetName());
  engine::Transform& mt = model->GetTransform();
  mt.SetParent(&pivot->GetTransform(), false);
  mt.SetLocalPosition(Vector3::Zero());
  mt.SetLocalRotation(Quaternion::Identity());
  mt.SetLocalScale(Vector3::One());
  engine::Transform& pt = pivot->GetTransform();
  pt.SetParent(&Trs(), false);
  pt.SetLocalPosition(Vector3::Zero());
  pt.SetLocalRotation(Quaternion::Identity());
  pt.SetLocalScale(Vector3::One());
  skinTrs = &pt;
  UpdateSkinScale();
  // The new children arrive with layers of their own, so the object's current layer is spread over
  // them after the fit.
  ChangeChildLayers(GetSceneObject().GetLayer());
  RegisterOcclusion(model);
  OnSetSkinGO(model);
}

void BoxObject::AttachGO(engine::SceneObject* model) {
  if (!model || skinTrs.Exists()) return;
  skinTrs = &model->GetTransform();
  // Here the box adapts to the model: its measured world size becomes the collider's size, and the
  // model becomes the skin without a pivot, a new parent or a rescale.
  GetBoxCollider()->SetSize(Utils::CalculateGlobalBoundsOfObject(model, SKIN_IGNORE_TAG).size());
  RegisterOcclusion(model);
  OnSetSkinGO(model);
}

void BoxObject::AttachSkinGOWithMeshScale(engine::SceneObject* model) {
  if (!model || skinTrs.Exists()) return;
  // Marks the object for the duration of the attachment. A std::exception is logged and not passed
  // on, so the flag is cleared on that path too.
  SetLockFlag(LockModifyFlags::AttachSkinGO, true);
  try {
    engine::SceneObject* pivot = engine::SceneObject::Create(model->GetName());
    engine::Transform& pt = pivot->GetTransform();
    pt.SetPosition(model->GetTransform().GetPosition());
    // The pivot takes the model's position but no rotation. The model keeps its own turn and scale
    // below it, so the box is later measured around the model as it stands.
    pt.SetRotation(Quaternion::Identity());
    model->GetTransform().SetParent(&pt, true);
    model->GetTransform().SetLocalPosition(Vector3::Zero());
    skinTrs = &pt;
    SetSizesLikeSkin();
    ChangeChildLayers(mainLayer);
    RegisterOcclusion(model);
    OnSetSkinGO(model);
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("AttachSkinGOWithMeshScale: ") + e.what());
  }
  SetLockFlag(LockModifyFlags::AttachSkinGO, false);
}

void BoxObject::SetSizesLikeSkin() {
  engine::Transform* skin = skinTrs.Get();
  if (!skin) return;
  OnBeforeSkinUpdated();
  // Detached with its world placement kept, because the first measurement needs the model where it
  // stands now.
  skin->SetParent(nullptr, true);
  const Bounds a = Utils::CalculateGlobalBoundsOfObject(&skin->GetSceneObject(), SKIN_IGNORE_TAG);
  skin->SetPosition(Vector3::Zero());
  skin->SetRotation(Quaternion::Identity());
  // Two measurements serve two ends: `a` gives the place in the world where the object must go,
  // while `b`, taken at the origin without the pivot's rotation, gives the size and how far the
  // model's centre lies from its pivot.
  const Bounds b = Utils::CalculateGlobalBoundsOfObject(&skin->GetSceneObject(), SKIN_IGNORE_TAG);
  Trs().SetPosition(a.center);

  // Without the skin reference, so that scaling the box does not refit the skin.
  skinTrs.Reset();
  try {
    // Cleared first, since SetScale would otherwise take the overhang of the old points off the
    // measured size.
    m_listBoundExpandPoints.clear();
    const Vector3 s = b.size();
    SetScale(s.y, s.z, s.x);
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("SetSizesLikeSkin: ") + e.what());
  }
  // Reached after a logged std::exception too, so the object does not lose its skin when sizing
  // fails.
  skinTrs = skin;

  skin->SetParent(&Trs(), false);
  // Puts the centre of the model on the object's pivot: with a measured centre at y 0.5, the skin
  // sits at y -0.5.
  skin->SetLocalPosition(-b.center);
  OnSkinUpdated();
}

// An empty address means a built-in model, looked up by name with a cube as the default and
// attached at once. Otherwise the loader is asked with this object as receiver, unless a skin
// already stands.
void BoxObject::LoadSkinByUrlOrFromResources(const Serialization::BoxObjectData* record) {
  if (!record) return;
  if (record->URL.empty()) {
    AttachSkinGO(Utils::LoadFromResourcesOrDefault(record->skinName, engine::PrimitiveType::Cube, true));
    return;
  }
  if (!skinTrs.Exists()) BundlesLoader::Instance()->TryGetBundleContainer(record->URL, this);
}

// Stores the address and loads nothing; the result is false whether or not the value changed.
bool BoxObject::SetURL(const std::string& value) {
  if (value != url) url = value;
  return false;
}

void BoxObject::OnBundleLoaded(const BundleContainer& container) {
  BundleError = container.error;
  OnBundleLoadedInternal(container);
  // The hook above may already have attached a skin or destroyed the object; in both cases nothing
  // more may be built here.
  if (skinTrs.Exists() || IsDestroyed()) return;
  if (!container.mainAsset.Exists()) {
    engine::Log::Error("No go in bundle " + container.url);
    // The model of an opened project's object is missing from the content: a box of the object's
    // size stands for it, so the piece stays seen and priced; its record keeps the model's address.
    const Vector3 size = Size();
    if (container.error && serializedData && size.x > 0 && size.y > 0 && size.z > 0) {
      OnInstantiateObjectFromBundle(UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube));
      if (onGameObjectLoaded) onGameObjectLoaded(this);
    }
    return;
  }
  // Recorded among the container's copies: the loader keeps the bundle while the model stands.
  engine::SceneObject* model = container.InstantiateMainAsset();
  OnInstantiateObjectFromBundle(model);
  // A baked plan's lightmaps light the model once it stands.
  if (ILightmapsApplier* lightmaps = Provider<ILightmapsApplier>::Get()) lightmaps->ApplyBakedLightmaps(model, false);
  if (onGameObjectLoaded) onGameObjectLoaded(this);
}

void BoxObject::SetSkinMaterial(engine::Material* mat) {
  engine::Transform* skin = skinTrs.Get();
  if (!skin) return;
  // One material is shared by the renderers, so a later change to it shows on each of them.
  for (engine::Renderer* r : skin->GetSceneObject().GetComponentsInChildren<engine::Renderer>()) r->SetSharedMaterial(mat);
}

void BoxObject::SetSkinColor(const engine::Color& col) {
  engine::Transform* skin = skinTrs.Get();
  if (!skin) return;
  for (engine::Renderer* r : skin->GetSceneObject().GetComponentsInChildren<engine::Renderer>())
    if (engine::Material* m = r->GetMaterial()) m->SetColor(col);
}

void BoxObject::SetSkinTexture(engine::Texture2D* tex) {
  engine::Transform* skin = skinTrs.Get();
  if (!skin) return;
  for (engine::Renderer* r : skin->GetSceneObject().GetComponentsInChildren<engine::Renderer>())
    if (engine::Material* m = r->GetMaterial()) m->SetMainTexture(tex);
}

engine::Material* BoxObject::GetSkinMaterial() const {
  engine::Transform* skin = skinTrs.Get();
  if (!skin) return nullptr;
  // The first renderer found speaks for the whole skin, even when others use different materials.
  engine::Renderer* r = skin->GetSceneObject().GetComponentInChildren<engine::Renderer>();
  return r ? r->GetSharedMaterial() : nullptr;
}

std::string BoxObject::GetSkinMaterialName() const {
  engine::Material* m = GetSkinMaterial();
  return m ? m->GetName() : std::string();
}

bool BoxObject::SetMeshColliders() {
  engine::Transform* skin = skinTrs.Get();
  // Works once per object: with the flag already set the call returns false and leaves the
  // colliders as they are.
  if (!skin || m_bUseMeshCollider) return false;
  for (engine::MeshFilter* filter : skin->GetSceneObject().GetComponentsInChildren<engine::MeshFilter>()) {
    engine::SceneObject& go = filter->GetSceneObject();
    engine::MeshCollider* mc = go.GetComponent<engine::MeshCollider>();
    if (!mc) mc = go.AddComponent<engine::MeshCollider>();
    // A collider that already has a mesh, such as a simplified one supplied with the model, keeps
    // it.
    if (!mc->GetSharedMesh()) mc->SetSharedMesh(filter->GetSharedMesh());
  }
  // Set before the layers are changed, because ChangeChildLayers reads the flag to decide which
  // colliders go on the main layer.
  m_bUseMeshCollider = true;
  ChangeChildLayers(mainLayer);
  return true;
}

namespace {
bool IsAttachedObject(const engine::SceneObject& go) {
  const auto* ro = go.GetComponent<IFurnitureRoomObject>();
  return ro && ro->IsAttachedRoomObject();
}
}  // namespace

void BoxObject::ChangeChildLayers(int layer) {
  // The whole hierarchy gets the layer first, then the steps below make their exceptions. In the
  // other order this pass would wipe them out.
  Utils::ChangeLayersRecursively(&Trs(), layer);
  if (engine::Transform* skin = skinTrs.Get()) {
    for (engine::Collider* c : skin->GetSceneObject().GetComponentsInChildren<engine::Collider>()) {
      engine::SceneObject& go = c->GetSceneObject();
      if (m_bUseMeshCollider && dynamic_cast<engine::MeshCollider*>(c)) {
        go.SetLayer(layer);
      } else if (&go != &GetSceneObject() && c->IsEnabled() && !IsAttachedObject(go)) {
        // Plain colliders inside the model move to the auxiliary layer, so that queries on the
        // object's layer do not meet them. Disabled ones and attached room objects keep the layer
        // from the first pass.
        go.SetLayer(kAuxiliaryColliderLayer);
      }
    }
  }
  // With mesh colliders in use the box steps aside to the auxiliary layer, and queries on the
  // object's layer then meet the real shape.
  if (m_bUseMeshCollider) GetSceneObject().SetLayer(kAuxiliaryColliderLayer);
}

// Ordered by transform address, not by hierarchy. If a transform has both a mesh filter and a
// skinned renderer, the skinned mesh replaces the other.
std::map<engine::Transform*, engine::Mesh*> BoxObject::GetSkinMeshTransforms() const {
  std::map<engine::Transform*, engine::Mesh*> result;
  engine::Transform* skin = skinTrs.Get();
  if (!skin) return result;
  for (engine::MeshFilter* f : skin->GetSceneObject().GetComponentsInChildren<engine::MeshFilter>())
    if (engine::Mesh* m = f->GetSharedMesh()) result[&f->GetTransform()] = m;
  for (engine::SkinnedMeshRenderer* s : skin->GetSceneObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>())
    if (engine::Mesh* m = s->GetSharedMesh()) result[&s->GetTransform()] = m;
  return result;
}

engine::SceneObject* BoxObject::ClosestMeshByBound(const Vector3& point) const {
  engine::SceneObject* best = nullptr;
  float bestDist = 0;
  engine::Transform* skin = skinTrs.Get();
  if (!skin) return nullptr;
  // Hierarchy order, so that the first mesh wins ties.
  for (engine::MeshFilter* f : skin->GetSceneObject().GetComponentsInChildren<engine::MeshFilter>()) {
    engine::Mesh* m = f->GetSharedMesh();
    if (!m) continue;
    // Measured to the bounding box in the mesh's own space, not to its triangles. A point inside
    // the box counts as distance 0, so among overlapping boxes the first in the hierarchy is
    // returned.
    const float d = m->GetBounds().SqrDistance(f->GetTransform().InverseTransformPoint(point));
    if (!best || d < bestDist) {
      best = &f->GetSceneObject();
      bestDist = d;
    }
  }
  return best;
}

engine::SceneObject* BoxObject::GetMeshByBoundRaycast(const engine::Ray& ray) const {
  engine::SceneObject* best = nullptr;
  float bestDist = 0;
  engine::Transform* skin = skinTrs.Get();
  if (!skin) return nullptr;
  for (engine::MeshFilter* f : skin->GetSceneObject().GetComponentsInChildren<engine::MeshFilter>()) {
    engine::Mesh* m = f->GetSharedMesh();
    if (!m) continue;
    float d = 0;
    // Tests bounding boxes and not surfaces, so a ray through an empty corner of a box still
    // counts as a hit. The ray goes into each mesh's own space, where its bounds are defined.
    if (!m->GetBounds().IntersectRay(Utils::InverseTransformRay(&f->GetTransform(), ray), d)) continue;
    if (!best || d < bestDist) {
      best = &f->GetSceneObject();
      bestDist = d;
    }
  }
  return best;
}

float BoxObject::GetPlanksSquareFromObject(engine::Transform* root) {
  float sum = 0;
  // No root, or a root without tagged planks, gives an area of 0.
  if (!root) return sum;
  for (engine::Transform* t : Utils::FindChildsWithTagRecursively(root, "plank mesh"))
    if (const engine::Renderer* r = t->GetSceneObject().GetComponent<engine::Renderer>())
      sum += СalculatePlankBoundsSquare(r, t);
  return sum;
}

float BoxObject::СalculatePlankBoundsSquare(const engine::Renderer* ren, engine::Transform* t) {
  // The plank is moved to the world origin for the measurement and put back afterwards, so parent,
  // sibling place and local values are read first. A root object has no sibling place to restore.
  engine::Transform* parent = t->GetParent();
  const std::size_t sibling = parent ? t->GetSiblingIndex() : 0;
  const Vector3 lp = t->GetLocalPosition();
  const Quaternion lr = t->GetLocalRotation();
  const Vector3 ls = t->GetLocalScale();
  // Keeps the world scale when leaving the parent, so the area comes out in real size. Clearing
  // the rotation afterwards makes the world bounds match the plank's own sides; bounds of a
  // slanted plank would be too large.
  t->SetParent(nullptr, true);
  t->SetPosition(Vector3::Zero());
  t->SetRotation(Quaternion::Identity());
  const Vector3 s = ren->GetBounds().size();
  t->SetParent(parent, false);
  if (parent) t->SetSiblingIndex(sibling);
  t->SetLocalPosition(lp);
  t->SetLocalRotation(lr);
  t->SetLocalScale(ls);
  float sides[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  // The smallest side is taken as the thickness and dropped: 0.02 by 0.2 by 2 gives 0.2 * 2 = 0.4.
  std::sort(sides, sides + 3);
  return sides[1] * sides[2];
}

/* COLLISIONS */

void BoxObject::SetOwnColliderEnabled(bool enabled) { GetBoxCollider()->SetEnabled(enabled); }

bool BoxObject::CheckCollisions() { return CheckCollisions(engine::LayerMask::Bit(mainLayer)); }

bool BoxObject::CheckCollisions(int layerMask) {
  return CheckCollisions(layerMask, Trs().TransformPoint(GetBoxCollider()->GetCenter()), Trs().GetRotation());
}

bool BoxObject::CheckCollisions(int layerMask, const Vector3& position, const Quaternion& rot) {
  // The object's own box would answer the query, so it is switched off meanwhile. The former state
  // is restored and not simply set to on, as the collider may have been disabled before.
  const bool was = GetBoxCollider()->IsEnabled();
  SetOwnColliderEnabled(false);
  // `position` is the centre of the collider box, and half of Size() is tested; the extra bound
  // points do not take part.
  const bool hit = engine::Physics::CheckBox(position, Size() * 0.5f, rot, layerMask);
  SetOwnColliderEnabled(was);
  return hit;
}

bool BoxObject::CheckPenetrationToOtherObject(const Vector3& localPos) {
  return CheckPenetrationToOtherObject(localPos, engine::LayerMask::Bit(mainLayer), _1SM);
}

bool BoxObject::CheckPenetrationToOtherObject(const Vector3& localPos, int mask, float radius) {
  const BoxArea* area = parentArea.Get();
  // `localPos` is in the area's space, so without an area there is nowhere to test and the answer
  // is false.
  if (!area || !area->Trs()) return false;
  const bool was = GetBoxCollider()->IsEnabled();
  SetOwnColliderEnabled(false);
  const bool hit = engine::Physics::CheckSphere(area->Trs()->TransformPoint(localPos), radius, mask,
                                                engine::QueryTriggerInteraction::Ignore);
  SetOwnColliderEnabled(was);
  return hit;
}

/* STICKING TO THE AREA'S BOUNDS */

Vector3 BoxObject::GetStickToBoundsMovement(const float (&d)[6], const Vector3& stickOffset) {
  const float top = d[0], bottom = d[1], right = d[2], left = d[3], forward = d[4], back = d[5];
  // On each axis the later test wins, so an object near both sides goes to the left, the back and
  // the floor. The ceiling ignores the offset and acts only once it is crossed. With an x offset
  // of 0.05 and a left distance of 0.03, move.x is _1MM - 0.03: towards the wall, stopping _1MM
  // short. A right distance of -0.2 moves the object back by 0.2 plus _1MM.
  Vector3 move;
  if (top < 0) move.y = top - _1MM;
  if (bottom < stickOffset.y) move.y = _1MM - bottom;
  if (right < stickOffset.x) move.x = right - _1MM;
  if (left < stickOffset.x) move.x = _1MM - left;
  if (forward < stickOffset.z) move.z = forward - _1MM;
  if (back < stickOffset.z) move.z = _1MM - back;
  return move;
}

void BoxObject::StickToBounds(const Vector3& stickOffset) {
  BoxArea* area = parentArea.Get();
  if (!area || !area->Trs()) return;
  const BoxArea::WallDistances w = BoxArea::GetInBoundDistances(RoomLocalBounds(), area->Bounds());
  const float dists[6] = {w.top, w.bottom, w.right, w.left, w.forward, w.back};
  const Vector3 move = GetStickToBoundsMovement(dists, stickOffset);
  engine::Transform& t = Trs();
  // The move was worked out along the area's axes, so it is turned into world axes before it is
  // added.
  t.SetPosition(t.GetPosition() + area->Trs()->TransformDirection(move));
}

/* PUSH-OUT BY PLANES */

bool BoxObject::MovePositionByCollisions(int layerMask, bool includeVertical) {
  const Bounds bnds = LocalBounds();
  Vector3 pos = WPos();
  const bool was = GetBoxCollider()->IsEnabled();
  SetOwnColliderEnabled(false);
  bool moved = false;
  // The collider is restored before an exception is passed on; otherwise the object would stay
  // invisible to later queries.
  try {
    moved = MovePositionByOverlapBox(pos, layerMask, includeVertical, bnds);
  } catch (...) {
    SetOwnColliderEnabled(was);
    throw;
  }
  SetOwnColliderEnabled(was);
  SetWPos(pos);
  return moved;
}

bool BoxObject::MovePositionByOverlapBox(Vector3& pos, int layerMask, bool includeVertical, const Bounds& bnds) {
  const Vector3 half = bnds.extents;
  const Quaternion rot = Trs().GetRotation();
  std::vector<engine::Plane> planes;
  for (engine::Collider* c :
       Utils::PlatformOverlapBox(pos, half, rot, layerMask, engine::QueryTriggerInteraction::Ignore)) {
    const Vector3 center = c->GetBounds().center;
    // With equal centres there is no direction to cast a ray in.
    if (center == pos) continue;
    engine::RaycastHit hit;
    // A ray from this object's centre to the neighbour's finds the face turned towards us; its
    // normal and hit point become the plane to be pushed out of. A neighbour the ray misses adds
    // no plane.
    const engine::Ray ray(pos, center - pos);
    if (!c->Raycast(ray, hit, 1000.0f)) continue;
    // Without vertical moves only near-upright faces count: a normal may lean up to 0.1 off the
    // horizontal, about 6 degrees, which leaves out floors and ceilings.
    if (includeVertical || std::fabs(Vector3::Dot(hit.normal, Vector3::Up())) <= 0.1f)
      planes.emplace_back(hit.normal, hit.point);
  }
  if (planes.empty()) return false;
  pos = SolvePlanesCollisionsByBoxAngles(pos, planes, includeVertical);
  return true;
}

bool BoxObject::MovePositionByOverlapBox(Vector3& pos, int layerMask, int iterations, bool includeVertical,
                                         const Bounds& bnds) {
  // The first pass always runs, even for an `iterations` of 0, and its result is what the caller
  // gets. Later passes stop as soon as one finds no plane.
  const bool first = MovePositionByOverlapBox(pos, layerMask, includeVertical, bnds);
  for (int i = 1; i < iterations; ++i)
    if (!MovePositionByOverlapBox(pos, layerMask, includeVertical, bnds)) break;
  return first;
}

Vector3 BoxObject::SolvePlanesCollisionsByBoxAngles(const Vector3& pos, const std::vector<engine::Plane>& planes,
                                                    bool includeVertical) const {
  const Bounds b = LocalBounds();
  const Vector3 mn = b.min(), mx = b.max(), c = b.center;
  // Four corners at mid height stand for the sides of the box; the centres of top and bottom join
  // them for vertical moves. They are taken from the object's present transform, while `pos` just
  // receives the shift.
  std::vector<Vector3> probes = {{mx.x, c.y, mx.z}, {mn.x, c.y, mx.z}, {mn.x, c.y, mn.z}, {mx.x, c.y, mn.z}};
  if (includeVertical) {
    probes.emplace_back(c.x, mx.y, c.z);
    probes.emplace_back(c.x, mn.y, c.z);
  }
  const engine::Transform& t = Trs();
  std::vector<std::pair<engine::Plane, float>> hits;
  for (const Vector3& local : probes) {
    const Vector3 p = t.TransformPoint(local);
    const engine::Plane* deepest = nullptr;
    float deepestDist = 0;
    for (const engine::Plane& plane : planes) {
      // A negative distance means the probe lies behind the face, inside the neighbour. Each probe
      // reports its deepest plane alone: with -0.02 and -0.05 the second is taken, at depth 0.05.
      const float d = plane.GetDistanceToPoint(p);
      if (d < deepestDist) {
        deepestDist = d;
        deepest = &plane;
      }
    }
    if (deepest) TryAddPlaneHit(hits, *deepest, std::fabs(deepestDist));
  }
  Vector3 result = pos;
  // Pushes from different planes add up, which moves the object out of a corner in one go. The
  // extra _0MM keeps it from ending exactly on the face.
  for (const auto& [plane, depth] : hits) result += plane.normal * (depth + _0MM);
  return result;
}

void BoxObject::TryAddPlaneHit(std::vector<std::pair<engine::Plane, float>>& hits, const engine::Plane& plane,
                               float depth) {
  for (auto& [p, d] : hits) {
    // Several probes behind the same face must not push more than once: depths 0.03 and 0.05 are
    // merged to 0.05, not summed to 0.08. Exact comparison works because the planes are copies
    // from one list.
    if (p.normal == plane.normal && p.distance == plane.distance) {
      d = std::max(d, depth);
      return;
    }
  }
  hits.emplace_back(plane, depth);
}

/* STICKING TO NEIGHBOURS */

Quaternion BoxObject::StickReferenceRotation() const { return Trs().GetRotation(); }

bool BoxObject::StickToOtherObjects(bool includeVertical, int layerMask, const BindingSettings& bs) {
  if (!bs.enabled) return false;
  return StickToOtherObjects(includeVertical, layerMask, bs.distance);
}

bool BoxObject::StickToOtherObjects(bool includeVertical, int layerMask, float stickOffset) {
  std::vector<DirectionalRaycastHit> hits;
  return StickToOtherObjects(includeVertical, layerMask, stickOffset, hits);
}

bool BoxObject::StickToOtherObjects(bool includeVertical, int layerMask, float stickOffset,
                                    std::vector<DirectionalRaycastHit>& hits) {
  return StickToOtherObjects(includeVertical, layerMask, Vector3(stickOffset, stickOffset, stickOffset), hits, false);
}

bool BoxObject::StickToOtherObjects(bool includeVertical, int layerMask, const Vector3& stickOffsetAx) {
  std::vector<DirectionalRaycastHit> hits;
  return StickToOtherObjects(includeVertical, layerMask, stickOffsetAx, hits, false);
}

bool BoxObject::StickToOtherObjects(bool includeVertical, int layerMask, const Vector3& stickOffsetAx,
                                    std::vector<DirectionalRaycastHit>& hits, bool worldAxes) {
  const Bounds bnds = LocalBounds();
  Vector3 pos = WPos();
  // This rotation gives the directions to search in, while the cast box itself keeps the object's
  // real rotation.
  const Quaternion rot = StickReferenceRotation();
  const Vector3 fwd = worldAxes ? Vector3::Forward() : rot * Vector3::Forward();
  const Vector3 right = worldAxes ? Vector3::Right() : rot * Vector3::Right();
  const Vector3 up = worldAxes ? Vector3::Up() : rot * Vector3::Up();
  hits.clear();
  const bool was = GetBoxCollider()->IsEnabled();
  SetOwnColliderEnabled(false);
  DirectionalRaycastHit hit;
  // Each cast starts from the position the one before it left, so the order matters: a move along
  // the forward axis can bring a neighbour on the right axis into or out of reach.
  if (MovePositionByStickBoxCast(pos, bnds.size(), stickOffsetAx.z, fwd, layerMask, hit)) hits.push_back(hit);
  if (MovePositionByStickBoxCast(pos, bnds.size(), stickOffsetAx.x, right, layerMask, hit)) hits.push_back(hit);
  // The vertical cast moves the object but does not count as a neighbour.
  if (includeVertical) MovePositionByStickBoxCast(pos, bnds.size(), stickOffsetAx.y, up, layerMask, hit);
  SetOwnColliderEnabled(was);
  SetWPos(pos);
  // True means that a neighbour was found, not that the object moved; one already within _1MM
  // counts as well.
  return !hits.empty();
}

bool BoxObject::MovePositionByStickBoxCast(Vector3& worldPos, const Vector3& size, float stickOffset,
                                           const Vector3& worldNormal, int layerMask, DirectionalRaycastHit& dirHit) {
  dirHit = DirectionalRaycastHit{};
  const float d = std::fabs(stickOffset);
  // A zero offset switches this axis off, which lets callers search some axes and skip others.
  if (engine::Mathf::Approximately(d, 0.0f)) return false;
  const Quaternion rot = Trs().GetRotation();
  const Vector3 half = size * 0.5f;
  engine::RaycastHit along, against;
  const bool hitAlong = engine::Physics::BoxCast(worldPos, half, worldNormal, along, rot, d, layerMask,
                                                 engine::QueryTriggerInteraction::Ignore);
  const bool hitAgainst = engine::Physics::BoxCast(worldPos, half, -worldNormal, against, rot, d, layerMask,
                                                   engine::QueryTriggerInteraction::Ignore);
  if (!hitAlong && !hitAgainst) return false;
  // The nearer neighbour wins, and a tie goes to the opposite direction. Hits at 0.03 along and
  // 0.05 against the normal choose the first.
  if (hitAlong && (!hitAgainst || along.distance < against.distance)) {
    dirHit = {worldNormal, along};
  } else {
    dirHit = {-worldNormal, against};
  }
  // An object already within _1MM stays where it is, so repeated calls do not make it creep.
  // Otherwise it stops _0MM before contact: a hit at 0.04 moves it by 0.04 - _0MM.
  if (dirHit.hit.distance > _1MM) worldPos += dirHit.direction * (dirHit.hit.distance - _0MM);
  return true;
}

bool BoxObject::StickByDirection(Vector3& worldPos, float stickOffset, const Vector3& worldDir, int layerMask) {
  DirectionalRaycastHit ignored;
  return StickByDirection(worldPos, stickOffset, worldDir, layerMask, ignored);
}

bool BoxObject::StickByDirection(Vector3& worldPos, float stickOffset, const Vector3& worldDir, int layerMask,
                                 DirectionalRaycastHit& dirHit) {
  // Searches one direction only and leaves the object's own collider as it is, unlike
  // StickToOtherObjects. The gap left is _1MM, and the offset is used as given, without taking its
  // magnitude.
  dirHit = DirectionalRaycastHit{};
  engine::RaycastHit hit;
  if (!engine::Physics::BoxCast(worldPos, LocalBounds().extents, worldDir, hit, Trs().GetRotation(), stickOffset,
                                layerMask, engine::QueryTriggerInteraction::Ignore))
    return false;
  dirHit = {worldDir, hit};
  if (hit.distance > _1MM) worldPos += worldDir * (hit.distance - _1MM);
  return true;
}

std::vector<engine::RaycastHit> BoxObject::BoxCastAllCollidersSidedByNormal(const Vector3& worldPos,
                                                                             const Vector3& upNormal,
                                                                             const Vector3& fwdNormal,
                                                                             float castDistance) {
  // The sideways axis: up (0,1,0) and forward (0,0,1) give (1,0,0). The two normals must not be
  // parallel, or there would be no side to cast to.
  const Vector3 side = Vector3::Normalize(Vector3::Cross(upNormal, fwdNormal));
  const Quaternion rot = Quaternion::LookRotation(fwdNormal, upNormal);
  const Vector3 half = Size() * 0.5f;
  std::vector<engine::RaycastHit> all =
      engine::Physics::BoxCastAll(worldPos, half, side, rot, castDistance, engine::LayerMask::Bit(mainLayer));
  std::vector<engine::RaycastHit> other =
      engine::Physics::BoxCastAll(worldPos, half, -side, rot, castDistance, engine::LayerMask::Bit(mainLayer));
  // Hits on the positive side come first, then those on the other; the joined list is not sorted
  // by distance.
  all.insert(all.end(), other.begin(), other.end());
  return all;
}

/* RECORDS */

bool BoxObject::Serialize_BoxObject(Serialization::BoxObjectData* record) {
  if (!record) return false;
  const engine::Transform& t = Trs();
  record->URL = url;
  record->objId = EntitiesExtensions::ToStringN(m_objectId);
  record->usrId = m_sUserID;
  // An instantiated copy carries "(Clone)" in its name; it is removed so that the stored name can
  // find the resource again. Without a skin the record's name is left as it was.
  if (engine::Transform* skin = skinTrs.Get()) record->skinName = Utils::RemovePattern(skin->GetSceneObject().GetName(), "(Clone)");
  record->localPosition = t.GetLocalPosition();
  record->localRotation = t.GetLocalRotation();
  // The size lives in the collider, so that is what gets stored; the transform's scale is not
  // written.
  record->boxScale = Size();
  record->layer = mainLayer;
  return true;
}

std::shared_ptr<Serialization::BoxObjectData> BoxObject::Serialize() {
  auto record = std::make_shared<Serialization::BoxObjectData>();
  Serialize_BoxObject(record.get());
  return record;
}

bool BoxObject::Deserialize_BoxObject(const Serialization::BoxObjectData* record) {
  if (!record) return false;
  // Three cases decide what serializedData holds: a handed-over record is taken without a copy,
  // the object's own record stays, and a foreign one is cloned. In each case `record` remains
  // readable for the lines below.
  std::shared_ptr<Serialization::BoxObjectData>& handed = HandedOverRecord();
  // A record read again from the object's own copy is kept: replacing it would free what is read.
  if (handed.get() == record)
    serializedData = std::move(handed);
  else if (serializedData.get() != record)
    serializedData = record->Clone();
  engine::Transform& t = Trs();
  t.SetLocalPosition(record->localPosition);
  t.SetLocalRotation(record->localRotation);
  // Cleared before sizing, or SetScale would take the old overhang off the stored size.
  m_listBoundExpandPoints.clear();
  GetBoxCollider()->SetSize(record->boxScale);
  // The stored vector is x, y, z, while SetScale wants height, length, width, hence the order.
  // This call also refits a skin that is already attached.
  SetScale(record->boxScale.y, record->boxScale.z, record->boxScale.x);
  url = record->URL;
  // A user id given before the restore wins over the stored one.
  if (m_sUserID.empty()) m_sUserID = record->usrId;
  return true;
}

void BoxObject::Deserialize(const Serialization::BoxObjectData& data) { Deserialize_BoxObject(&data); }

void BoxObject::DeserializeHandedOver(std::shared_ptr<Serialization::BoxObjectData> record) {
  if (!record) return;
  // Bound before the pointer is moved into the slot; moving the pointer leaves the record itself
  // in place, so the reference stays valid.
  const Serialization::BoxObjectData& data = *record;
  // Nested restores (members of a complex object) stack; the outer record comes back after.
  struct Scope {
    std::shared_ptr<Serialization::BoxObjectData> outer;
    // Runs when Deserialize throws as well, so a failed inner restore cannot leave its record in
    // the slot of the outer one.
    ~Scope() { HandedOverRecord() = std::move(outer); }
  } scope{std::exchange(HandedOverRecord(), std::move(record))};
  Deserialize(data);
}

std::string BoxObject::SerializeToJSON() {
  const std::shared_ptr<Serialization::ObjectData> wrapper = RecordCreation::SerializeObject(this);
  return wrapper ? engine::JsonUtility::ToJson(*wrapper) : std::string();
}

std::shared_ptr<IEntityData> BoxObject::ESerialize() {
  std::shared_ptr<Serialization::BoxObjectData> record = Serialize();
  if (!record) return nullptr;
  return std::make_shared<BoxObjectSnapshot>(std::move(record));
}

// Null data, a snapshot of another type and one without a record are ignored. The record is lent
// and not handed over, so the snapshot can be applied again later.
void BoxObject::EDeserialize(const std::shared_ptr<IEntityData>& data) {
  if (auto* snapshot = dynamic_cast<BoxObjectSnapshot*>(data.get()); snapshot && snapshot->Record())
    Deserialize(*snapshot->Record());
}

bool BoxObject::DestroyObject() {
  engine::Handle<engine::SceneObject> go(&GetSceneObject());
  if (!go.Exists() || IsDestroyed()) return false;
  // This destroys the component too, so no member may be touched after it.
  engine::Object::DestroyImmediate(go.Get());
  return true;
}

}  // namespace DuduverudIzeriv
