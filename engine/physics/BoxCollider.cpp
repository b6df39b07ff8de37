/*
 * Answers physics queries for a box by rebuilding its world-space form from the current transform
 * at the call. Nothing is cached, so the queries see the latest centre, size and matrix. Ray,
 * sweep, overlap and nearest-point tests go through WorldBox, while GetBounds transforms the local
 * box directly.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

detail::Box BoxCollider::WorldBox() const {
  const Matrix4x4& m = GetTransform().GetLocalToWorldMatrix();
  detail::Box b;
  b.center = m.MultiplyPoint3x4(center_);
  for (int i = 0; i < 3; ++i) {
    const Vector4 col = m.GetColumn(i);
    const Vector3 c{col.x, col.y, col.z};
    const float len = c.Magnitude();
    // A zero-length column gives no direction, so the division is skipped and the axis keeps its
    // initial value.
    if (len > 0.0f) b.axis[static_cast<std::size_t>(i)] = c / len;
    // Column length carries the scale without its sign: size 2 under scale -3 gives 2 * 0.5 * 3 =
    // 3.
    b.half[i] = Mathf::Abs(size_[i]) * 0.5f * len;
  }
  return b;
}

Bounds BoxCollider::GetBounds() const {
  return TransformBounds(GetTransform().GetLocalToWorldMatrix(), Bounds(center_, size_));
}

Vector3 BoxCollider::ClosestPoint(const Vector3& point) const { return WorldBox().ClosestPoint(point); }

bool BoxCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  float t;
  Vector3 n;
  if (!detail::RayBox(ray.origin, ray.direction, WorldBox(), t, n) || t > maxDistance) return false;
  hit = RaycastHit{};
  hit.distance = t;
  hit.point = ray.GetPoint(t);
  hit.normal = n;
  hit.collider = const_cast<BoxCollider*>(this);
  return true;
}

bool BoxCollider::OverlapsBox(const detail::Box& box) const { return detail::Overlap(box, WorldBox()); }

bool BoxCollider::OverlapsSphere(const Vector3& center, float radius) const {
  return (center - WorldBox().ClosestPoint(center)).Magnitude() < radius - detail::kContactTolerance;
}

detail::Sweep BoxCollider::SweepBox(const detail::Box& box, const Vector3& direction, float maxDistance) const {
  return detail::SweepBox(box, direction, maxDistance, WorldBox());
}

}  // namespace engine
