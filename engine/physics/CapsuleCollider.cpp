/*
 * Reduces the capsule to a world-space core segment plus a radius, and answers the physics queries
 * from that pair. WorldShape computes both from the current transform at each call, so nothing
 * goes stale when the object moves. The queries then measure against the segment and account for
 * the radius.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void CapsuleCollider::WorldShape(detail::Segment& core, float& radius) const {
  const Matrix4x4& m = GetTransform().GetLocalToWorldMatrix();
  Vector3 localAxis;
  localAxis[direction_] = 1.0f;
  const Vector3 axis = m.MultiplyVector(localAxis);
  const float axisScale = axis.Magnitude();
  float radial = 0.0f;
  for (int i = 0; i < 3; ++i) {
    if (i == direction_) continue;
    const Vector4 c = m.GetColumn(i);
    // The cross-section stays round under uneven scale: the larger of the two side scales wins, so
    // scales 1 and 3 with radius 0.5 give 1.5.
    radial = Mathf::Max(radial, Vector3(c.x, c.y, c.z).Magnitude());
  }
  radius = Mathf::Abs(radius_) * radial;
  // Never shorter than the radius, or the core's ends would swap. Unscaled, height 2 and radius
  // 0.5 put the ends 0.5 from the centre; height 0.5 puts both at the centre, leaving a sphere.
  const float halfLength = Mathf::Max(Mathf::Abs(height_) * 0.5f * axisScale, radius);
  const Vector3 centre = m.MultiplyPoint3x4(center_);
  const Vector3 dir = axisScale > 0.0f ? axis / axisScale : Vector3::Zero();
  core = {centre - dir * (halfLength - radius), centre + dir * (halfLength - radius)};
}

Bounds CapsuleCollider::GetBounds() const {
  detail::Segment s;
  float r;
  WorldShape(s, r);
  Bounds b;
  b.SetMinMax(Vector3::Min(s.a, s.b) - Vector3(r, r, r), Vector3::Max(s.a, s.b) + Vector3(r, r, r));
  return b;
}

Vector3 CapsuleCollider::ClosestPoint(const Vector3& point) const {
  detail::Segment s;
  float r;
  WorldShape(s, r);
  const Vector3 q = detail::ClosestPointOnSegment(point, s);
  const Vector3 d = point - q;
  // Inside or on the surface the point is its own answer; this also keeps a zero-length d from
  // being normalized below.
  if (d.SqrMagnitude() <= r * r) return point;
  return q + d.Normalized() * r;
}

bool CapsuleCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  detail::Segment s;
  float r, t;
  WorldShape(s, r);
  Vector3 n;
  if (!detail::RayCapsule(ray.origin, ray.direction, s, r, t, n) || t > maxDistance) return false;
  hit = RaycastHit{};
  hit.distance = t;
  hit.point = ray.GetPoint(t);
  hit.normal = n;
  hit.collider = const_cast<CapsuleCollider*>(this);
  return true;
}

bool CapsuleCollider::OverlapsBox(const detail::Box& box) const {
  detail::Segment s;
  float r;
  WorldShape(s, r);
  return detail::DistanceToBox(s, box) < r - detail::kContactTolerance;
}

bool CapsuleCollider::OverlapsSphere(const Vector3& center, float radius) const {
  detail::Segment s;
  float r;
  WorldShape(s, r);
  return Vector3::Distance(center, detail::ClosestPointOnSegment(center, s)) < r + radius - detail::kContactTolerance;
}

detail::Sweep CapsuleCollider::SweepBox(const detail::Box& box, const Vector3& direction, float maxDistance) const {
  detail::Segment s;
  float r;
  WorldShape(s, r);
  return detail::SweepBox(box, direction, maxDistance, s, r);
}

}  // namespace engine
