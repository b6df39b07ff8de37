/*
 * Fits a held facade to the place described by this object's transform and four overhangs. Changes
 * to the overhangs are stored and then run through UpdateFacade, which computes position and size,
 * resizes the facade, turns it, places it and finally bakes it. The side queries work in the frame
 * of the room object above the place, while the point queries work from the place's own transform.
 * Without a held facade the values are still stored, and fitting does nothing.
 */
#include "constructors/facades/FacadeAttacmentData.h"

#include <cmath>
#include <vector>

#include "core/utils/UtilsBounds.h"
#include "core/utils/UtilsObjectBounds.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/room/FacadeObject.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv::Facade {

using engine::Quaternion;
using engine::Vector3;

namespace {

RoomObject* OwnerOf(const engine::Component& c) { return c.GetSceneObject().GetComponentInParent<RoomObject>(true); }

float Sign(float v) { return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f; }

}  // namespace

/* OVERHANGS */

void FacadeAttacmentData::TopOverhang(float value) {
  m_fTopOverhang = value;
  UpdateFacade(nullptr);
}

void FacadeAttacmentData::BottomOverhang(float value) {
  m_fBottomOverhang = value;
  UpdateFacade(nullptr);
}

void FacadeAttacmentData::LeftOverhang(float value) {
  m_fLeftOverhang = value;
  UpdateFacade(nullptr);
}

void FacadeAttacmentData::RightOverhang(float value) {
  m_fRightOverhang = value;
  UpdateFacade(nullptr);
}

void FacadeAttacmentData::SetOverhangs(float left, float right, float top, float bottom) {
  m_fLeftOverhang = left;
  m_fRightOverhang = right;
  m_fTopOverhang = top;
  m_fBottomOverhang = bottom;
  // Must be on before the update, because GetTransformWithOverhang ignores the overhangs while it
  // is off. Storing all four values first also means one update and one bake instead of four.
  if (FacadeObject* f = FacadeRef()) f->enableOffset = true;
  UpdateFacade(nullptr);
}

/* FITTING */

void FacadeAttacmentData::GetTransformWithOverhang(Vector3& position, Vector3& size) const {
  const engine::Transform& t = GetTransform();
  position = t.GetPosition();
  size = t.GetLossyScale();
  const FacadeObject* f = FacadeRef();
  if (!f || !f->enableOffset) return;
  const float top = m_fTopOverhang, bottom = m_fBottomOverhang, left = m_fLeftOverhang, right = m_fRightOverhang;
  size.y += top + bottom;
  size.x += left + right;
  const Vector3 up = t.GetUp(), r = t.GetRight();
  // Half of each overhang moves the centre towards its side, so the opposite edge stays put. For a
  // place 1 wide with left 0.1 and right 0.3, the width becomes 1.4 and the centre moves 0.15 -
  // 0.05 = 0.1 to the right; the edges lie at -0.6 and 0.8.
  position = position + up * (top / 2) - up * (bottom / 2) + r * (right / 2) - r * (left / 2);
}

void FacadeAttacmentData::UpdateFacade(RoomObject* ro) {
  (void)ro;
  FacadeObject* f = FacadeRef();
  if (!f) return;
  Vector3 position, size;
  GetTransformWithOverhang(position, size);
  f->SetActiveElements(true);
  // A mirrored parent makes the world scale negative, so a place 0.6 wide may report -0.6; the
  // facade is given the plain length.
  f->Width(std::fabs(size.x));
  f->Height(std::fabs(size.y));
  f->Thickness(std::fabs(size.z));
  const Quaternion r = GetTransform().GetRotation();
  // Turned first, so that the bounds centre is carried to the world by the rotation it ends with.
  f->GetTransform().SetRotation(r);
  // Placing comes after sizing, since the centre of the bounds depends on the size just set. In
  // the other branch the attachment offset is turned with the facade before it is added.
  if (m_bCenterByBound)
    f->SetPositionByBounds(position);
  else
    f->SetPosition(position + r * f->m_vAttachmentOffset);
  // Forcing also leaves bakeMesh on, so clearing forceBakeMesh later does not stop the baking;
  // bakeMesh has to be cleared as well.
  if (forceBakeMesh) {
    bakeMesh = true;
    f->Rebake();
  } else if (bakeMesh) {
    f->Rebake();
  }
}

void FacadeAttacmentData::RebakeFacade() {
  if (FacadeObject* f = FacadeRef()) f->Rebake();
}

void FacadeAttacmentData::SetFacadeTransform(const Vector3& pos, const Vector3& rotation, const Vector3& scale,
                                             const Vector3& offset) {
  engine::Transform& t = GetTransform();
  t.SetLocalPosition(pos);
  t.SetLocalRotation(Quaternion::Euler(rotation));
  t.SetLocalScale(scale);
  // The offset is added in the parent's frame, neither turned by the rotation nor stretched by the
  // scale set above.
  t.SetLocalPosition(t.GetLocalPosition() + offset);
}

void FacadeAttacmentData::SetSizeByMeshBounds(engine::SceneObject* go) {
  if (!go) return;
  const engine::Bounds world = UtilsObjectBounds::CalculateGlobalBoundsOfObject(go);
  engine::Transform& t = GetTransform();
  // The scale is reset before the corners are converted, so that the box comes out in lengths that
  // can be used as the new scale. With the old scale left in, a place already 2 wide would measure
  // a 2 wide mesh as 1.
  t.SetLocalScale(Vector3::One());
  engine::Bounds box(t.InverseTransformPoint(world.center), Vector3::Zero());
  // All corners are converted because the place may be turned against the world axes. Under an
  // unscaled parent, a quarter turn about y makes a world box of 2 by 1 by 0.5 a scale of 0.5 by 1
  // by 2.
  for (const Vector3& corner : UtilsBounds::BoundsPoints(world)) box.Encapsulate(t.InverseTransformPoint(corner));
  t.SetPosition(world.center);
  t.SetLocalScale(box.size());
}

void FacadeAttacmentData::MakeFacadeFromRefMesh() {
  engine::SceneObject* skin = skinRef.Get();
  if (FacadeRef() || !skin) return;
  engine::MeshFilter* mf = skin->GetComponent<engine::MeshFilter>();
  engine::Renderer* mr = skin->GetComponent<engine::Renderer>();
  engine::SceneObject* child = engine::SceneObject::Create(skin->GetName());
  child->GetTransform().SetParent(&skin->GetTransform(), false);
  child->GetTransform().SetLocalPosition(Vector3::Zero());
  child->GetTransform().SetLocalRotation(Quaternion::Identity());
  child->AddComponent<engine::MeshFilter>()->SetSharedMesh(mf ? mf->GetSharedMesh() : nullptr);
  child->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(mr ? mr->GetSharedMaterials()
                                                                     : std::vector<engine::Material*>{});
  // Removed only after the child has taken over the mesh and materials. If they stayed, the skin
  // would draw the same mesh a second time in the same spot.
  if (mf) engine::Object::DestroyImmediate(mf);
  if (mr) engine::Object::DestroyImmediate(mr);
  skin->AddComponent<FacadeObject>();
}

/* SIDES */

FacadeAttacmentData::Side FacadeAttacmentData::GetSide() const {
  const RoomObject* ro = OwnerOf(*this);
  if (!ro) return Side::Unknown;
  const engine::Transform& rt = ro->GetTransform();
  const Vector3 p = rt.InverseTransformPoint(GetPostionWithOverhang());
  // Converting into the frame of a mirrored room object flips x, and this sign flips it back. With
  // x scale -1, a place at 0.4 converts to -0.4 and is multiplied back to 0.4, so for a facial
  // direction of +x it is still Left.
  const float s = Sign(rt.GetLocalScale().x);
  const Vector3 d = ro->GetInnerLocalDirByFacialDirection(Vector3(1, 0, 0));
  const float x = Vector3::Dot(p, d) * s;
  return x > 0 ? Side::Left : x < 0 ? Side::Right : Side::Center;
}

bool FacadeAttacmentData::SetScaleSide(Side side) {
  FacadeObject* f = FacadeRef();
  const RoomObject* ro = OwnerOf(*this);
  if (!f || !ro) return false;
  engine::Transform& ft = f->GetTransform();
  Vector3 scale = ft.GetLocalScale();
  const float sign = scale.x < 0 ? -1.0f : 1.0f;
  // A probe point one metre from the facade along its right axis, or the opposite way when it is
  // already mirrored. The side on which the probe lies is taken as the side the facade faces.
  const Vector3 q = f->GetPosition() + ft.GetRight() * sign;
  // The two enums are compared by number, so RoomObject's sides and Side must keep the same
  // numeric values. A facade already facing the wanted side is left alone and reported as false.
  if (static_cast<int>(ro->GetRelativeSide(q)) == static_cast<int>(side)) return false;
  scale.x = -scale.x;
  ft.SetLocalScale(scale);
  return true;
}

/* POINTS */

Vector3 FacadeAttacmentData::GetPostionWithOverhang() const {
  const engine::Transform& t = GetTransform();
  // Here the overhangs count even while enableOffset is off, so the result can differ from the
  // position UpdateFacade uses. A top overhang of 0.2 alone raises the point by 0.1.
  return t.GetPosition() + t.GetUp() * (m_fTopOverhang / 2 - m_fBottomOverhang / 2) +
         t.GetRight() * (m_fRightOverhang / 2 - m_fLeftOverhang / 2);
}

Vector3 FacadeAttacmentData::GetSize() const {
  const Vector3 s = GetTransform().GetLossyScale();
  return Vector3(s.x + m_fLeftOverhang + m_fRightOverhang, s.y + m_fBottomOverhang + m_fTopOverhang, s.z);
}

Vector3 FacadeAttacmentData::GetTopPosition() const {
  return GetTransform().TransformPoint(Vector3(0, 0.5f + m_fTopOverhang, 0));
}

Vector3 FacadeAttacmentData::GetBottomPosition() const {
  return GetTransform().TransformPoint(Vector3(0, -0.5f - m_fBottomOverhang, 0));
}

Vector3 FacadeAttacmentData::GetLeftPosition() const { return GetTransform().TransformPoint(Vector3(-0.5f, 0, 0)); }

Vector3 FacadeAttacmentData::GetRightPosition() const { return GetTransform().TransformPoint(Vector3(0.5f, 0, 0)); }

engine::Bounds FacadeAttacmentData::GetLocalBounds() const {
  engine::Transform& t = GetTransform();
  const Vector3 position = t.GetLocalPosition();
  const Quaternion rotation = t.GetLocalRotation();
  // With the place briefly at the world origin and unturned, the position with overhang is the
  // overhang shift alone. The saved local pose must be put back before returning, or this const
  // query would move the place.
  t.SetPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
  const Vector3 centre = GetPostionWithOverhang();
  t.SetLocalPosition(position);
  t.SetLocalRotation(rotation);
  return engine::Bounds(centre, Vector3::One());
}

/* FURNITURE COMPONENT */

engine::Transform* FacadeAttacmentData::FacadeRefTransform() const {
  FacadeObject* f = FacadeRef();
  return f ? &f->GetTransform() : nullptr;
}

void FacadeAttacmentData::SetFacadeEnableOffset(bool enable) {
  if (FacadeObject* f = FacadeRef()) f->enableOffset = enable;
}

void FacadeAttacmentData::OnFacadeRefChanged(FacadeObject* value) {
  // Listeners also hear of a facade being dropped: they then receive null and have to expect it.
  onUpdateFacadeTransform_.InvokeGuarded("FacadeAttacmentData.onUpdateFacadeObject",
                                         value ? &value->GetTransform() : nullptr);
}

}  // namespace DuduverudIzeriv::Facade
