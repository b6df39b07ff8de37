/*
 * Places the planks, boxes and fittings of a furniture module and saves each kind to its own
 * record type. The placing methods take a point in the area's local space, give up when no
 * container holds the object, and then work out a position from the container's bounds or from box
 * casts against neighbouring planks. The back plank also takes its size from those casts, while
 * the door plank keeps its own. Boxes restore more than the others, since their link to a facade
 * has to be rebuilt from a saved id.
 */
#include "constructors/modules/FMPlanks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "constructors/modules/FMFacadeObject.h"
#include "constructors/modules/FurnitureModuleArea.h"
#include "core/undo/EntitiesManager.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv::Module {

using engine::Vector3;

namespace {
// The template argument fixes the concrete record type that hides behind the returned base
// pointer; both calls fill the fields that inner objects have in common.
template <class Record>
std::shared_ptr<Serialization::BoxObjectData> SerializeAs(FMInnerObject& o) {
  auto data = std::make_shared<Record>();
  o.Serialize_BoxObject(data.get());
  o.Serialize_FMInnerObject(data.get());
  return data;
}
}  // namespace

/* SHELF OR PARTITION */

void FMPlank::UserPlace(const Vector3& localPos) {
  if (TouchesPlanks(localPos, _1SM)) return;
  FMInnerObject::UserPlace(localPos);
}

/* BOX */

void FMMultiPlanksObject::SetLinkedFacade(FMFacadeObject* facade) {
  // Setting the same facade again changes nothing and triggers no update. The handle is stored
  // before SetLinkedBox runs, so a call back into this method with the same facade would stop
  // here.
  if (m_likedFacade.Get() == facade) return;
  m_likedFacade = facade;
  if (facade) {
    facade->SetLinkedBox(this);
    facade->m_fHeightPercent = 0;
    facade->m_fWidthPercent = 0;
  }
  // Runs for null as well, so removing the link also refreshes the box.
  OnUpdateInnerObject();
}

float FMMultiPlanksObject::GetSquare() const {
  if (engine::Transform* skin = SkinTrs()) return GetPlanksSquareFromObject(skin);
  return Width() * Length();
}

void FMMultiPlanksObject::InternalPlace(const Vector3& localPos, bool) {
  IFurnitureBoundContainer* c = ParentContainer();
  if (!c || !c->Bounds().Contains(localPos)) return;
  // The caller's postprocess flag is ignored: the base placement gets false whatever was passed
  // in.
  FMInnerObject::InternalPlace(localPos, false);
}

std::shared_ptr<Serialization::BoxObjectData> FMMultiPlanksObject::Serialize() {
  auto data = std::make_shared<Serialization::FMMultiPlanksObjectData>();
  Serialize_BoxObject(data.get());
  Serialize_FMInnerObject(data.get());
  data->boxType = static_cast<std::int32_t>(m_boxType);
  if (const FMFacadeObject* f = LinkedFacade()) data->linkedFacadeID = EntitiesExtensions::ToStringN(f->ObjectID());
  return data;
}

void FMMultiPlanksObject::Deserialize(const Serialization::BoxObjectData& data) {
  // A restored box is made without its model, which its record brings: only now can it slide
  // open, so its animation is asked for again.
  const bool hadSkin = SkinTrs() != nullptr;
  FMInnerObject::Deserialize(data);
  if (!hadSkin && SkinTrs())
    if (FurnitureModuleArea* area = ParentModuleArea()) area->OnAddInnerObjectWithAnimation(this);
  // A record of another type still restores the common part above; only the box type and the
  // facade link are left as they were.
  const auto* d = dynamic_cast<const Serialization::FMMultiPlanksObjectData*>(&data);
  if (!d) return;
  m_boxType = static_cast<BoxType>(d->boxType);
  // The facade is looked up by id, so it must already be known to EntitiesManager at this moment.
  // If it is not found, the box keeps the link it had.
  if (!d->linkedFacadeID.empty())
    if (auto* f = EntitiesManager::GetObject<FMFacadeObject>(d->linkedFacadeID)) SetLinkedFacade(f);
}

/* BACK PLANK */

void FMBackPlankObject::InternalPlace(const Vector3& localPos, bool) {
  IFurnitureBoundContainer* c = ParentContainer();
  if (!c || !c->Bounds().Contains(localPos)) return;
  GetSceneObject().SetActive(true);
  // Puts the plank just inside the rear face. With a rear face at z = 0.3 and a thickness of 0.004
  // the centre lands at 0.298.
  const float z = c->Bounds().max().z - Height() / 2;
  engine::Transform& t = GetTransform();
  // The quarter turn lays the plank upright, so its Height, which is the thickness, runs along the
  // depth of the module.
  t.SetLocalRotation(engine::Quaternion::Euler(-90, 0, 0));
  const std::array<Vector3, 4> p = GeLoca4SidesBoxcastPoints(Vector3(localPos.x, localPos.y, z), Size());
  const Vector3 up = p[0], down = p[1], right = p[2], left = p[3];
  // The clicked point only chooses the gap; the plank is centred between the four hits and fills
  // it. Hits at x = -0.4 and x = 0.2 give a centre of -0.1 and a width of 0.6.
  t.SetLocalPosition(Vector3((right.x + left.x) / 2, (down.y + up.y) / 2, z));
  SetScale(Height(), (up - down).Magnitude(), (left - right).Magnitude());
}

std::array<Vector3, 4> FMBackPlankObject::GeLoca4SidesBoxcastPoints(const Vector3& localPos, const Vector3& boxSize) {
  IFurnitureBoundContainer* c = ParentContainer();
  const BoxArea* area = ParentArea();
  // Without a container or area all four points coincide, which the caller would read as zero
  // length and width.
  if (!c || !area || !area->Trs()) return {localPos, localPos, localPos, localPos};
  const engine::Transform& at = *area->Trs();
  const BoxArea::WallDistances d = c->GetWallDistances(localPos);
  const int layers = engine::LayerMask::Bit(MainLayer());
  const Vector3 w = at.TransformPoint(localPos);
  // The casts run in world space, so point and direction are converted on the way in and the hit
  // is converted back. The distance to the container's wall is the reach of each cast.
  auto sweep = [&](const Vector3& dir, float dist) {
    return at.InverseTransformPoint(GetBoxcastPoint(w, boxSize, {at.TransformDirection(dir), dist}, layers));
  };
  return {sweep(Vector3(0, 1, 0), d.top), sweep(Vector3(0, -1, 0), d.bottom), sweep(Vector3(1, 0, 0), d.right),
          sweep(Vector3(-1, 0, 0), d.left)};
}

std::shared_ptr<Serialization::BoxObjectData> FMBackPlankObject::Serialize() {
  return SerializeAs<Serialization::FMBackPlankObjectData>(*this);
}

/* DOOR PLANK */

void FMDoorPlankObject::OnInitializeParentArea() {
  FMInnerObject::OnInitializeParentArea();
  BoxObject::SetScale(Size());
}

void FMDoorPlankObject::SetScale(float height, float length, float width) {
  if (IFurnitureBoundContainer* c = ParentContainer()) {
    const Vector3 s = c->Bounds().size();
    // The limits are symmetric, so a negative size keeps its sign: in a container 0.6 high, 0.8
    // becomes 0.6 and -0.8 becomes -0.6. Length passes through unchanged.
    height = std::clamp(height, -s.y, s.y);
    width = std::clamp(width, -s.x, s.x);
  }
  FMInnerObject::SetScale(height, length, width);
}

void FMDoorPlankObject::SearchParentContainer(const Vector3& localPos) {
  const BoxArea* area = ParentArea();
  // This plank stands in front of the module, where its own z lies outside every container's
  // bounds. Searching at the depth of the area's centre lets x and y alone decide.
  const float z = area ? area->Bounds().center.z : localPos.z;
  FMInnerObject::SearchParentContainer(Vector3(localPos.x, localPos.y, z));
}

void FMDoorPlankObject::InternalPlace(const Vector3& localPos, bool) {
  IFurnitureBoundContainer* c = ParentContainer();
  if (!c) return;
  GetSceneObject().SetActive(true);
  // One millimetre of air separates the plank from the front face. With the face at z = -0.3 and a
  // thickness of 0.018 the centre is at -0.31.
  const float z = c->Bounds().min().z - (Height() / 2 + _1MM);
  const Vector3 p(localPos.x, localPos.y, z);
  // On contact the plank stays switched on but keeps its previous position and rotation.
  if (TouchesPlanks(p, _1MM)) return;
  engine::Transform& t = GetTransform();
  t.SetLocalRotation(engine::Quaternion::Euler(-90, 0, 0));
  t.SetLocalPosition(p);
  BoxObject::SetScale(Size());
}

std::shared_ptr<Serialization::BoxObjectData> FMDoorPlankObject::Serialize() {
  return SerializeAs<Serialization::FMDoorPlankObjectData>(*this);
}

/* ATTACHED FITTING */

void FMAttachedToPlankObject::InternalPlace(const Vector3& localPos, bool) {
  IFurnitureBoundContainer* c = ParentContainer();
  FurnitureModuleArea* area = ParentModuleArea();
  if (!c || !area || !c->Bounds().Contains(localPos)) return;
  GetSceneObject().SetActive(true);
  if (TouchesPlanks(localPos, _1SM)) return;
  // Shell planks live on the bounds layer, so both layers are needed for a fitting to find an
  // outer wall as well as an inner plank.
  const int layers = engine::LayerMask::Bit(area->iBoundsLayer) | engine::LayerMask::Bit(MainLayer());
  const std::array<Vector3, 4> p = GeLocaLeftRightBoxcastPoints(localPos, Size(), m_aligment, layers);
  const Vector3 v = p[1] - p[0];
  // Coinciding hits give no direction to normalise, so the fitting stays where it is.
  if (v.SqrMagnitude() < std::numeric_limits<float>::min()) return;
  const Vector3 n = Vector3::Normalize(v);
  const Vector3 e = LocalBounds().extents;
  // The direction between the hits is turned into the fitting's own axes, where its half sizes are
  // known. For extents (0.2, 0.01, 0.01) and direction (0, 1, 0) the distance d is 0.01.
  const Vector3 u = GetTransform().InverseTransformDirection(area->Trs()->TransformDirection(n));
  const float d = std::fabs(e.x * u.x + e.y * u.y + e.z * u.z);
  // n points from p[0] to p[1], so adding at one end and subtracting at the other both move
  // inwards by d, and the fitting's face rather than its centre meets the neighbour. Equal
  // distances choose p[1].
  const bool nearerToP0 = (localPos - p[0]).SqrMagnitude() < (localPos - p[1]).SqrMagnitude();
  GetTransform().SetLocalPosition(nearerToP0 ? p[0] + n * d : p[1] - n * d);
}

std::shared_ptr<Serialization::BoxObjectData> FMAttachedToPlankObject::Serialize() {
  return SerializeAs<Serialization::FMAttachedToPlankObjectData>(*this);
}

}  // namespace DuduverudIzeriv::Module
