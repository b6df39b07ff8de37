#pragma once
// CapsuleCollider: a solid capsule of a height (end to end) and radius along a local axis
// (0 x, 1 y, 2 z). No lifecycle steps.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
 public:
  const Vector3& GetCenter() const { return center_; }
  void SetCenter(const Vector3& center) { center_ = center; }
  float GetRadius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  float GetHeight() const { return height_; }
  void SetHeight(float height) { height_ = height; }
  int GetDirection() const { return direction_; }
  void SetDirection(int axis) { direction_ = axis < 0 || axis > 2 ? 1 : axis; }
  // The world segment between the two sphere centres, and the world radius.
  void WorldShape(detail::Segment& core, float& radius) const;

  Bounds GetBounds() const override;
  Vector3 ClosestPoint(const Vector3& point) const override;
  bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  bool OverlapsBox(const detail::Box& box) const override;
  bool OverlapsSphere(const Vector3& center, float radius) const override;
  detail::Sweep SweepBox(const detail::Box& box, const Vector3& direction, float maxDistance) const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
