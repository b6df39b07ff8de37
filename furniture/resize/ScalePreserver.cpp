/*
 * Keeps a part's size or place when the furniture box around it is resized, in one of two modes.
 * Without anchors, OnBeforeChangeScale takes the part out of the hierarchy and OnAfterChangeScale
 * puts it back with a corrected local scale, so the two must enclose the change. With anchors
 * those two do nothing; InitializeAnchors records where the part sits in the box, and
 * UpdateAnchorScale later fits it to bounds derived from that record. The preserve flags choose,
 * per axis, between keeping the size and stretching.
 */
#include "furniture/resize/ScalePreserver.h"

#include <array>
#include <cmath>

#include "core/utils/UtilsBounds.h"
#include "core/utils/UtilsObjectBounds.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/scene/SceneObject.h"
#include "furniture/IFacadeAttachment.h"
#include "furniture/IFurnitureRoomObject.h"

namespace DuduverudIzeriv {

namespace {

// Below this a part's own extent cannot be fitted to a size.
constexpr float kFlatExtent = 1e-6f;

engine::Bounds Around(const std::array<engine::Vector3, 8>& points) { return UtilsBounds::BoundFromPoints(points); }

}  // namespace

// A point in the box's space: half the box size towards the anchor side plus a fixed offset.
// Anchor 1, size 0.6 and offset -0.05 give 0.25 on that axis.
engine::Vector3 ScalePreserver::AnchorSettings::GetAnchorPos(const IFurnitureBox& bo) const {
  return engine::Vector3::Scale(m_vAnchor, bo.BoxColliderSize() * 0.5f) + m_vAnchorOffset;
}

// Records the pose that the later steps return to, so it has to run before the part is first
// rescaled.
void ScalePreserver::OnCreate() {
  engine::Transform& t = GetTransform();
  trs = &t;
  startLocal = t.GetLocalScale();
  startLossy = t.GetLossyScale();
  startPos = t.GetLocalPosition();
  startRot = t.GetLocalRotation();
}

void ScalePreserver::OnStart() {
  if (!m_bUseAnchors) return;
  InitializeAnchors();
  UpdateAnchorScale();
}

IFurnitureBox* ScalePreserver::Box() const { return dynamic_cast<IFurnitureBox*>(m_boxObj.Get()); }

void ScalePreserver::SetPreserveFlags(bool x, bool y, bool z) {
  preserveX = x;
  preserveY = y;
  preserveZ = z;
}

// Makes the present pose the new start pose first; otherwise OnAfterChangeScale would put the part
// back at the old one.
void ScalePreserver::PosAndRotChanged() {
  startPos = GetTransform().GetLocalPosition();
  startRot = GetTransform().GetLocalRotation();
  OnBeforeChangeScale();
  OnAfterChangeScale();
}

void ScalePreserver::OnBeforeCalculateBounds() {
  engine::Transform& t = GetTransform();
  t.SetLocalScale(startLocal);
  t.SetLocalPosition(startPos);
  t.SetLocalRotation(startRot);
}

void ScalePreserver::OnBeforeChangeScale() {
  if (m_bUseAnchors) return;
  engine::Transform& t = GetTransform();
  prevParent = t.GetParent();
  // Without a parent, local scale equals world scale, so startLossy can be set directly and a
  // change of the parent's scale does not reach the part.
  t.SetParent(nullptr, true);
  t.SetLocalScale(startLossy);
}

void ScalePreserver::OnAfterChangeScale() {
  if (m_bUseAnchors) return;
  engine::Transform& t = GetTransform();
  t.SetParent(prevParent.Get(), true);
  // Reattaching with the world pose kept yields the local scale that cancels the parent's. If the
  // parent went from 1 to 2 and the part started at 1, this is 0.5; a preserved axis takes it, the
  // others return to 1 and stretch.
  const engine::Vector3 kept = t.GetLocalScale();
  // The world pose was kept on reattaching, so the local pose has drifted with the parent's scale
  // and is set back.
  t.SetLocalPosition(startPos);
  t.SetLocalRotation(startRot);
  engine::Vector3 s;
  for (int i = 0; i < 3; ++i) s[i] = Preserved(i) ? kept[i] : startLocal[i];
  t.SetLocalScale(s);
}

void ScalePreserver::OnAfterFixPosition() {
  if (m_bUseAnchors) UpdateAnchorScale();
}

void ScalePreserver::InitializeAnchors() {
  InitializeAnchors(GetSceneObject().GetComponentInParent<IFurnitureBox>(true));
}

void ScalePreserver::InitializeAnchors(IFurnitureBox* bo) {
  // Without a box nothing is changed, so the part stays in the mode it had.
  if (!bo) return;
  m_boxObj = &bo->BoxComponent();
  m_bUseAnchors = true;
  engine::Transform& t = GetTransform();
  const engine::Transform& box = bo->BoxComponent().GetTransform();
  m_anchor.m_objLocalBounds = GetLocalBoundsOfObject(&GetSceneObject());
  const engine::Matrix4x4 toWorld = engine::Matrix4x4::TRS(t.GetPosition(), t.GetRotation(), t.GetLossyScale());
  std::array<engine::Vector3, 8> corners = UtilsBounds::BoundsPoints(m_anchor.m_objLocalBounds);
  // The corners go from the part's space through world space into the box's space. Enclosing them
  // again allows for a part that is rotated against the box.
  for (engine::Vector3& p : corners) p = box.InverseTransformPoint(toWorld.MultiplyPoint3x4(p));
  m_anchor.m_boLocalBounds = Around(corners);
  const engine::Vector3 c = m_anchor.m_boLocalBounds.center;
  const engine::Vector3 size = bo->BoxColliderSize();
  // Picks the side of the box the part belongs to on each axis. A centre at 0.25 in a box of 0.6
  // gives anchor 1 and offset 0.25 - 0.3 = -0.05.
  m_anchor.m_vAnchor = {Sign(c.x), Sign(c.y), Sign(c.z)};
  m_anchor.m_vAnchorOffset = c - engine::Vector3::Scale(m_anchor.m_vAnchor, size * 0.5f);
  m_anchor.m_boStartScale = size;
  // Comes last because it reads the start size and replaces the recorded bounds set above.
  if (m_bResetAnchorWidth) ResetAnchorWidth();
}

engine::Bounds ScalePreserver::CalculateActualLocalAnchorBounds() const {
  const IFurnitureBox* bo = Box();
  const engine::Bounds& recorded = m_anchor.m_boLocalBounds;
  if (!bo) return recorded;
  // Half of the size change, negative when the box has grown. From 0.6 to 1.0 it is -0.2, so a
  // part from 0.1 to 0.3 becomes -0.1 to 0.5 and keeps its distance from both faces.
  const engine::Vector3 shift = (m_anchor.m_boStartScale - bo->BoxColliderSize()) * 0.5f;
  engine::Bounds candidate;
  candidate.SetMinMax(recorded.min() + shift, recorded.max() - shift);
  const engine::Vector3 anchorPos = m_anchor.GetAnchorPos(*bo);
  engine::Vector3 centre = candidate.center, size = candidate.size();
  for (int i = 0; i < 3; ++i)
    if (Preserved(i)) {
      // A preserved axis keeps its recorded size and follows the anchor instead: the same part,
      // with offset -0.1, gets its centre at 0.4 and spans 0.3 to 0.5.
      centre[i] = anchorPos[i];
      size[i] = recorded.size()[i];
    }
  return engine::Bounds(centre, size);
}

void ScalePreserver::UpdateAnchorScale() {
  IFurnitureBox* bo = Box();
  if (!bo) return;
  const engine::Bounds target = CalculateActualLocalAnchorBounds();
  engine::Transform& box = bo->BoxComponent().GetTransform();
  std::array<engine::Vector3, 8> corners = UtilsBounds::BoundsPoints(target);
  // Taken to world space now, so that the changes of parent and scale below do not affect the
  // target.
  for (engine::Vector3& p : corners) p = box.TransformPoint(p);

  engine::Transform& t = GetTransform();
  engine::Transform* parent = t.GetParent();
  t.SetParent(&box, true);
  const engine::Vector3 current = t.GetLocalScale();
  // At scale one the corners below come out in unscaled lengths, so dividing them by the part's
  // own extent gives the local scale directly.
  t.SetLocalScale(engine::Vector3::One());
  for (engine::Vector3& p : corners) p = t.InverseTransformPoint(p);
  const engine::Vector3 fitted = Around(corners).size();
  const engine::Vector3 own = m_anchor.m_objLocalBounds.size();
  engine::Vector3 s;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(own[i]) >= kFlatExtent) {
      s[i] = fitted[i] / own[i];
      continue;
    }
    // A flat part cannot be fitted along its flat axis: it keeps the scale it had.
    s[i] = current[i];
    if (!flatLogged_) {
      flatLogged_ = true;
      engine::Log::Warning("ScalePreserver: " + GetSceneObject().GetName() + " has no extent on an axis; its scale there is kept");
    }
  }
  t.SetLocalScale(s);
  // The target centre is in the box's space, so this must happen while the box is still the
  // parent.
  t.SetLocalPosition(target.center);
  t.SetParent(parent, true);
  t.SetPosition(t.GetPosition() - t.GetRotation() * m_anchor.m_objLocalBounds.center);
}

void ScalePreserver::ResetAnchorWidth() {
  const engine::Vector3 half = m_anchor.m_boStartScale * 0.5f;
  const engine::Bounds old = m_anchor.m_boLocalBounds;
  engine::Bounds widened;
  widened.SetMinMax({-half.x + m_fAnchorWidthOverhang, old.min().y, old.min().z},
                    {half.x - m_fAnchorWidthOverhang, old.max().y, old.max().z});
  m_anchor.m_boLocalBounds = widened;
}

// The three values are negated together so that the bounds and the anchor stay on the same side.
// The part itself moves only at the next UpdateAnchorScale.
void ScalePreserver::MirrorAnchorByX() {
  m_anchor.m_boLocalBounds.center.x = -m_anchor.m_boLocalBounds.center.x;
  m_anchor.m_vAnchorOffset.x = -m_anchor.m_vAnchorOffset.x;
  m_anchor.m_vAnchor.x = -m_anchor.m_vAnchor.x;
}

engine::Bounds ScalePreserver::GetLocalBoundsOfObject(engine::SceneObject* go) {
  if (!go) return {};
  for (engine::Component* c : go->GetComponents<engine::Component>())
    if (const auto* facade = dynamic_cast<IFacadeAttachment*>(c)) return facade->GetLocalBounds();
  return UtilsObjectBounds::GetLocalBoundsOfObject(go, true);
}

float ScalePreserver::Sign(float v) {
  // A part centred up to rounding gets 0 and stays in the middle; with 1 or -1 it would follow a
  // face of the box.
  if (engine::Mathf::Approximately(v, 0.0f)) return 0.0f;
  return v > 0 ? 1.0f : -1.0f;
}

}  // namespace DuduverudIzeriv
