/*
 * Answers collider queries for a sphere given by a local center and radius. Each query derives the
 * world center and radius from the current transform, so nothing is cached and moves take effect
 * at once. The shape stays a true sphere even under uneven scale.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// The length of each of the first three columns is the scale along that local axis, whatever the
// rotation. The largest is used, so scale (1, 2, 3) gives 3.
float MaxAxisScale(const Matrix4x4& m) {
  float s = 0.0f;
  for (int i = 0; i < 3; ++i) {
    const Vector4 c = m.GetColumn(i);
    s = Mathf::Max(s, Vector3(c.x, c.y, c.z).Magnitude());
  }
  return s;
}
}  // namespace

Vector3 SphereCollider::WorldCenter() const { return GetTransform().GetLocalToWorldMatrix().MultiplyPoint3x4(center_); }
// A negative radius counts as its absolute value: -0.5 under scale (1, 2, 3) gives 1.5.
float SphereCollider::WorldRadius() const { return Mathf::Abs(radius_) * MaxAxisScale(GetTransform().GetLocalToWorldMatrix()); }

Bounds SphereCollider::GetBounds() const {
  const float r = WorldRadius();
  return Bounds(WorldCenter(), Vector3(2 * r, 2 * r, 2 * r));
}

Vector3 SphereCollider::ClosestPoint(const Vector3& point) const {
  const Vector3 c = WorldCenter();
  const float r = WorldRadius();
  const Vector3 d = point - c;
  // A point inside or on the sphere is its own closest point. This also keeps a zero offset from
  // reaching the normalization below.
  if (d.SqrMagnitude() <= r * r) return point;
  return c + d.Normalized() * r;
}

bool SphereCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const Vector3 c = WorldCenter();
  const float r = WorldRadius();
  float t;
  // A hit exactly at maxDistance still counts.
  if (!detail::RaySphere(ray.origin, ray.direction, c, r, t) || t > maxDistance) return false;
  hit = RaycastHit{};
  hit.distance = t;
  hit.point = ray.GetPoint(t);
  hit.normal = Vector3::Normalize(hit.point - c);
  hit.collider = const_cast<SphereCollider*>(this);
  return true;
}

bool SphereCollider::OverlapsBox(const detail::Box& box) const {
  const Vector3 c = WorldCenter();
  // Measures from the center to the nearest point of the box; the tolerance keeps mere touching
  // from counting.
  return (c - box.ClosestPoint(c)).Magnitude() < WorldRadius() - detail::kContactTolerance;
}

bool SphereCollider::OverlapsSphere(const Vector3& center, float radius) const {
  return Vector3::Distance(center, WorldCenter()) < radius + WorldRadius() - detail::kContactTolerance;
}

detail::Sweep SphereCollider::SweepBox(const detail::Box& box, const Vector3& direction, float maxDistance) const {
  const Vector3 c = WorldCenter();
  // A segment with both ends at the center, widened by the radius, is a sphere, so the segment
  // sweep serves here too.
  return detail::SweepBox(box, direction, maxDistance, detail::Segment{c, c}, WorldRadius());
}

}  // namespace engine
