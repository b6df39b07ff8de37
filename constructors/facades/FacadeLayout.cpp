/*
 * Arranges the facade elements directly below this object in a row or column, and attaches the
 * whole group to the front of a room object. UpdateFacadePositions places the children one after
 * another from their local bounds, and GetChildsBounds measures them where they then stand.
 * SetPositionByAnchor uses that measurement, so it has to run after the children are laid out.
 * Both placing steps share one anchor calculation, in which left means +x.
 */
#include "constructors/facades/FacadeLayout.h"

#include <algorithm>

#include "core/utils/UtilsBounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv::Facade {

using engine::Vector3;

namespace {

IFacadeLayoutElement* ElementOf(const engine::SceneObject& object) {
  for (engine::Component* c : object.GetComponents<engine::Component>())
    if (auto* e = dynamic_cast<IFacadeLayoutElement*>(c)) return e;
  return nullptr;
}

}  // namespace

// The point lies on the front face, at the greatest z, for each named anchor. A box centred on the
// origin with extents 0.5, 1 and 0.1 gives (0.5, 1, 0.1) for UpperLeft and (-0.5, -1, 0.1) for
// LowerRight.
Vector3 FacadeLayout::GetAnchorLocalPosition(const engine::Bounds& bnds, FacadeLayoutAnchor anchor) {
  const Vector3 c = bnds.center, e = bnds.extents;
  switch (anchor) {
    case FacadeLayoutAnchor::UpperLeft:
      return {c.x + e.x, c.y + e.y, c.z + e.z};
    case FacadeLayoutAnchor::UpperCenter:
      return {c.x, c.y + e.y, c.z + e.z};
    case FacadeLayoutAnchor::UpperRight:
      return {c.x - e.x, c.y + e.y, c.z + e.z};
    case FacadeLayoutAnchor::MiddleLeft:
      return {c.x + e.x, c.y, c.z + e.z};
    case FacadeLayoutAnchor::MiddleCenter:
      return {c.x, c.y, c.z + e.z};
    case FacadeLayoutAnchor::MiddleRight:
      return {c.x - e.x, c.y, c.z + e.z};
    case FacadeLayoutAnchor::LowerLeft:
      return {c.x + e.x, c.y - e.y, c.z + e.z};
    case FacadeLayoutAnchor::LowerCenter:
      return {c.x, c.y - e.y, c.z + e.z};
    case FacadeLayoutAnchor::LowerRight:
      return {c.x - e.x, c.y - e.y, c.z + e.z};
  }
  return Vector3::Zero();
}

std::vector<IFacadeLayoutElement*> FacadeLayout::GetChildElements() const {
  std::vector<IFacadeLayoutElement*> out;
  const engine::Transform& t = engine::Component::GetTransform();
  for (std::size_t i = 0; i < t.GetChildCount(); ++i)
    if (IFacadeLayoutElement* e = ElementOf(t.GetChild(i)->GetSceneObject())) out.push_back(e);
  const IFacadeLayoutElement* self = this;
  out.erase(std::remove(out.begin(), out.end(), self), out.end());
  return out;
}

engine::Bounds FacadeLayout::GetChildsBounds() const {
  std::vector<Vector3> points;
  const engine::Transform& own = GetTransform();
  for (IFacadeLayoutElement* e : GetChildElements()) {
    const engine::Transform& et = e->GetTransform();
    // Corners go through the world into this layout's frame, so children that are turned or scaled
    // are measured as they really lie. The result does not depend on where the layout itself
    // stands.
    for (const Vector3& corner : UtilsBounds::BoundsPoints(e->GetLocalBounds()))
      points.push_back(own.InverseTransformPoint(et.TransformPoint(corner)));
  }
  if (points.empty()) return engine::Bounds(Vector3::Zero(), Vector3::Zero());
  return UtilsBounds::BoundFromPoints(points);
}

void FacadeLayout::UpdateFacadePositions() {
  const bool horizontal = m_direction == FacadeLayoutDirection::Horizontal;
  const bool vertical = m_direction == FacadeLayoutDirection::Vertical;
  const Vector3 d = horizontal ? Vector3(1, 0, 0) : Vector3(0, -1, 0);
  float s = 0;
  for (IFacadeLayoutElement* e : GetChildElements()) {
    engine::Transform& t = e->GetTransform();
    const engine::Bounds b = e->GetLocalBounds();
    const Vector3 k = t.GetLocalScale();
    // Half the element's length along the run, scaled. Two unit boxes with x scales 0.6 and 0.4
    // and a spacing of 0.01 get h 0.3 and 0.2, so they are centred at 0.3 and 0.61 + 0.2 = 0.81.
    const float h = horizontal ? b.extents.x * k.x : vertical ? b.extents.y * k.y : 0.0f;
    t.SetLocalRotation(engine::Quaternion::Identity());
    t.SetLocalPosition(d * (s + h));
    Vector3 a = GetAnchorLocalPosition(b, m_childAnchor);
    // Along the run the anchor is replaced by the box centre, so it acts only across the run and
    // cannot disturb the spacing.
    if (horizontal) a.x = b.center.x;
    if (vertical) a.y = b.center.y;
    const engine::Matrix4x4& m = t.GetLocalToWorldMatrix();
    // Subtracting the centre twice cancels it once in `a` and once in the box's own offset. In a
    // row with an upper anchor, a box with y extent 0.5 and scale 2 ends centred 1 above the axis,
    // its lower edge on it. The matrix must be read after the new rotation and position are set.
    t.SetPosition(t.GetPosition() + m.MultiplyVector(a) - m.MultiplyVector(b.center) * 2.0f);
    s += 2 * h + m_fSpacing;
  }
}

RoomObject* FacadeLayout::GetParentRoomObject() const {
  for (engine::Transform* t = GetTransform().GetParent(); t; t = t->GetParent()) {
    engine::SceneObject& go = t->GetSceneObject();
    // Meeting another element first ends the search with null, even if that object also carries a
    // RoomObject. A layout nested in another one thus gets no room object of its own to attach to.
    if (ElementOf(go)) return nullptr;
    if (auto* ro = go.GetComponent<RoomObject>()) return ro;
  }
  return nullptr;
}

void FacadeLayout::SetPositionByAnchor(RoomObject* ro) {
  if (!ro) return;
  const engine::Bounds c = GetChildsBounds();
  const engine::Bounds r = ro->LocalBounds();
  engine::Transform& t = GetTransform();
  // Turned before the offset is computed, because TransformVector below uses this rotation. The
  // children's bounds are in the layout's own frame and stay valid through the turn.
  t.SetRotation(ro->GetTransform().GetRotation());
  const Vector3 a = GetAnchorLocalPosition(r, m_roAnchor);
  const Vector3 b = GetAnchorLocalPosition(c, m_roAnchor);
  // Taking off the full depth moves the anchor from the children's front face to their back face.
  // With unit scales, a room object front at 0.3 and children 0.02 deep centred on z 0, the layout
  // lands at 0.31 and the children fill 0.30 to 0.32.
  const Vector3 v = t.TransformVector(b - Vector3(0, 0, c.size().z));
  t.SetPosition(ro->GetTransform().TransformPoint(a) - v);
}

}  // namespace DuduverudIzeriv::Facade
