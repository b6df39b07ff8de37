// Utils: box corners, boxes around points, box and ray transforms, inner sizes and transform setters.
#include <stdexcept>

#include "core/utils/Utils.h"
#include "engine/core/Log.h"
#include "engine/math/Matrix4x4.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

using engine::Bounds;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// The map must be affine: it then keeps the centre amid the mapped corners, so starting from the
// centre never enlarges the result. All eight corners are needed because a rotation can make any
// of them the extreme one.
Bounds BoundsAroundMapped(const Bounds& box, const auto& map) {
  Bounds result(map(box.center), Vector3::Zero());
  for (const Vector3& corner : Utils::BoundsPoints(box)) result.Encapsulate(map(corner));
  return result;
}

}  // namespace

std::array<Vector3, 8> UtilsBounds::BoundsPoints(const Bounds& box) {
  const Vector3 mn = box.min(), mx = box.max();
  return {Vector3{mn.x, mn.y, mn.z}, Vector3{mx.x, mn.y, mn.z}, Vector3{mx.x, mn.y, mx.z}, Vector3{mn.x, mn.y, mx.z},
          Vector3{mn.x, mx.y, mn.z}, Vector3{mx.x, mx.y, mn.z}, Vector3{mx.x, mx.y, mx.z}, Vector3{mn.x, mx.y, mx.z}};
}

Bounds UtilsBounds::BoundFromPoints(std::span<const Vector3> points) {
  if (points.empty()) return Bounds();
  // Starts at a real point, because growing a default box would also take in that box's own
  // position.
  Bounds box(points[0], Vector3::Zero());
  for (const Vector3& p : points.subspan(1)) box.Encapsulate(p);
  return box;
}

std::vector<Vector3> UtilsBounds::TransformPoints(const Transform* transform, std::span<const Vector3> points) {
  std::vector<Vector3> out;
  out.reserve(points.size());
  // The matrix is fetched once for the whole batch, and even for an empty span, so the transform
  // must not be null.
  const Matrix4x4& m = transform->GetLocalToWorldMatrix();
  for (const Vector3& p : points) out.push_back(m.MultiplyPoint3x4(p));
  return out;
}

std::vector<Vector3> UtilsBounds::InverseTransformPoints(const Transform* transform, std::span<const Vector3> points) {
  std::vector<Vector3> out;
  out.reserve(points.size());
  for (const Vector3& p : points) out.push_back(transform->InverseTransformPoint(p));
  return out;
}

// Goes through world space corner by corner. The result is axis-aligned again, so a turn enlarges
// it: a unit cube turned 45 degrees about y becomes about 1.41 wide in x and z, and mapping back
// does not restore the original box.
Bounds UtilsBounds::TransformBounds(const Bounds& box, const Transform* from, const Transform* to) {
  return BoundsAroundMapped(box, [&](const Vector3& p) { return to->InverseTransformPoint(from->TransformPoint(p)); });
}

Bounds UtilsBounds::TransformBoundsWithoutScale(const Bounds& box, const Transform* transform) {
  // Scale one means the box must already have its sizes in world units.
  const Matrix4x4 placement = Matrix4x4::TRS(transform->GetPosition(), transform->GetRotation(), Vector3::One());
  return BoundsAroundMapped(box, [&](const Vector3& p) { return placement.MultiplyPoint3x4(p); });
}

// The origin does take the scale, so distances along the returned ray are in local units.
engine::Ray UtilsBounds::InverseTransformRay(const Transform* transform, const engine::Ray& ray) {
  return {transform->InverseTransformPoint(ray.origin), transform->InverseTransformDirection(ray.direction)};
}

// Expects a unit direction and an origin in or near the box, since the probe starts only two box
// diagonals ahead. For a 2 m cube at the origin and a ray from its centre along +x, the probe
// starts at x = 6.93, meets the side at x = 1 and the result is 1.
float UtilsBounds::BoundInnerSize(const Bounds& box, const engine::Ray& ray) {
  if (box.size() == Vector3::Zero()) return 0.0f;
  const float d = box.size().Magnitude() * 2.0f;
  // Probe back from beyond the box, so the hit is where the given ray leaves it.
  const engine::Ray probe(ray.origin + ray.direction * d, -ray.direction);
  float distance = 0.0f;
  if (!box.IntersectRay(probe, distance)) return 0.0f;
  return Vector3::Distance(ray.origin, probe.GetPoint(distance));
}

float UtilsBounds::BoundInnerSize(const Bounds& box, const Vector3& normal) {
  if (box.size() == Vector3::Zero()) return 0.0f;
  // Twice the centre-to-corner distance puts the probe outside the box for a unit normal. With
  // extents (1, 2, 2) and normal +x, it starts 6 from the centre, hits after 5 and gives 1.
  const float d = box.extents.Magnitude() * 2.0f;
  const engine::Ray probe(box.center + normal * d, -normal);
  float distance = 0.0f;
  if (!box.IntersectRay(probe, distance)) throw std::runtime_error("Fail to apply inner bound raycast");
  return Vector3::Distance(box.center, probe.GetPoint(distance));
}

int UtilsBounds::GetMaxDimensionIdx(const Vector3& direction) {
  const float values[3] = {engine::Mathf::Abs(direction.x), engine::Mathf::Abs(direction.y),
                           engine::Mathf::Abs(direction.z)};
  // The strict comparison below keeps the earlier axis on ties: (-3, 2, 3) gives 0, and so does a
  // zero vector.
  int best = 0;
  for (int i = 1; i < 3; ++i)
    if (values[i] > values[best]) best = i;
  return best;
}

void UtilsBounds::ResetTransform(Transform* transform, bool resetScale) {
  transform->SetLocalPosition(Vector3::Zero());
  transform->SetLocalRotation(Quaternion::Identity());
  if (resetScale) transform->SetLocalScale(Vector3::One());
}

void UtilsBounds::SetLocalPostitionAndScale(Transform* transform, const Vector3& position, const Vector3& scale) {
  transform->SetLocalPosition(position);
  transform->SetLocalScale(scale);
}

void UtilsBounds::SetLossyScale(Transform* transform, const Vector3& scale) {
  // With local scale one, the lossy scale read next is what the parents contribute. Dividing by it
  // gives the local scale: under a parent scaled by 2, a wanted 3 becomes 1.5.
  transform->SetLocalScale(Vector3::One());
  const Vector3 s = transform->GetLossyScale();
  transform->SetLocalScale({scale.x / s.x, scale.y / s.y, scale.z / s.z});
}

void UtilsBounds::SetScalePositive(Transform* transform) {
  const Vector3 s = transform->GetLocalScale();
  transform->SetLocalScale({engine::Mathf::Abs(s.x), engine::Mathf::Abs(s.y), engine::Mathf::Abs(s.z)});
}

void UtilsBounds::ReflectTransformByX(Transform* transform) {
  Vector3 p = transform->GetLocalPosition();
  p.x = -p.x;
  transform->SetLocalPosition(p);
}

// Only the position is mirrored; rotation and scale stay. With an unrotated, unscaled reference at
// x = 10, an object at x = 12 has local x 2, which becomes -2 and lands at x = 8.
void UtilsBounds::ReflectRoChildByX(Transform* transform, const Transform* reference) {
  if (!reference) {
    engine::Log::Error("Relative Trs is null");
    return;
  }
  Vector3 p = reference->InverseTransformPoint(transform->GetPosition());
  p.x = -p.x;
  transform->SetPosition(reference->TransformPoint(p));
}

// Inverse of ToGlobal for the same parent. Quaternion products do not commute, so the parent must
// stay on the left in both.
Quaternion UtilsBounds::ToLocal(const Quaternion& rotation, const Quaternion& parentRotation) {
  return Quaternion::Inverse(parentRotation) * rotation;
}

Quaternion UtilsBounds::ToGlobal(const Quaternion& rotation, const Quaternion& parentRotation) {
  return parentRotation * rotation;
}

Quaternion UtilsBounds::RotateQuaternionAroundAxis(const Quaternion& rotation, float angle, const Vector3& axis) {
  return Quaternion::AngleAxis(angle, axis) * rotation;
}

// The result is not normalised: v = (1, 0, 0) and (3, 4, 0) give (0, 4, 0), and a vector parallel
// to v gives zero.
Vector3 UtilsBounds::SetVectorOrthogonal(const Vector3& v, const Vector3& orthogonal) {
  return orthogonal - v * Vector3::Dot(v, orthogonal);
}

}  // namespace DuduverudIzeriv
