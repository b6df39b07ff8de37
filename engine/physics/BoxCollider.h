#pragma once
// BoxCollider: a solid box given by centre and size in the object's local space.
// Under a skewing parent (rotated child of a non-uniformly scaled object) the box is taken
// along the skewed axes' directions. No lifecycle steps.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  const Vector3& GetCenter() const { return center_; }
  void SetCenter(const Vector3& center) { center_ = center; }
  const Vector3& GetSize() const { return size_; }
  void SetSize(const Vector3& size) { size_ = size; }
  // The box in world space.
  detail::Box WorldBox() const;

  Bounds GetBounds() const override;
  Vector3 ClosestPoint(const Vector3& point) const override;
  bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  bool OverlapsBox(const detail::Box& box) const override;
  bool OverlapsSphere(const Vector3& center, float radius) const override;
  detail::Sweep SweepBox(const detail::Box& box, const Vector3& direction, float maxDistance) const override;

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::One();
};

}  // namespace engine
