/*
 * Stores a sphere as a centre and a radius, both replaced through plain setters, and answers the
 * bounds, closest-point, ray, overlap and box-sweep queries of the Collider interface through its
 * overrides.
 */
#pragma once
// SphereCollider: a solid sphere; its world radius grows with the largest axis scale.
// No lifecycle steps.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
 public:
  const Vector3& GetCenter() const { return center_; }
  void SetCenter(const Vector3& center) { center_ = center; }
  float GetRadius() const { return radius_; }
  // Stored exactly as given, without clamping; a collider whose radius was not set keeps 0.5.
  void SetRadius(float radius) { radius_ = radius; }
  Vector3 WorldCenter() const;
  float WorldRadius() const;

  Bounds GetBounds() const override;
  Vector3 ClosestPoint(const Vector3& point) const override;
  bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  bool OverlapsBox(const detail::Box& box) const override;
  bool OverlapsSphere(const Vector3& center, float radius) const override;
  detail::Sweep SweepBox(const detail::Box& box, const Vector3& direction, float maxDistance) const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace engine
