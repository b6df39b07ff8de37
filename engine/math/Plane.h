#pragma once
// Plane: points p with Dot(normal, p) + distance == 0, normal of unit length.

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Plane {
  Vector3 normal;
  float distance = 0.0f;

  constexpr Plane() = default;
  Plane(const Vector3& inNormal, const Vector3& point)
      : normal(Vector3::Normalize(inNormal)), distance(-Vector3::Dot(normal, point)) {}
  Plane(const Vector3& inNormal, float d) : normal(Vector3::Normalize(inNormal)), distance(d) {}
  // Through three points; seen from the normal side they run clockwise (left-handed).
  Plane(const Vector3& a, const Vector3& b, const Vector3& c)
      : normal(Vector3::Normalize(Vector3::Cross(b - a, c - a))), distance(-Vector3::Dot(normal, a)) {}

  // Signed: positive on the side the normal points to.
  constexpr float GetDistanceToPoint(const Vector3& p) const { return Vector3::Dot(normal, p) + distance; }
  constexpr bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0.0f; }
  constexpr bool SameSide(const Vector3& a, const Vector3& b) const {
    const float da = GetDistanceToPoint(a), db = GetDistanceToPoint(b);
    return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
  }
  constexpr Vector3 ClosestPointOnPlane(const Vector3& p) const { return p - normal * GetDistanceToPoint(p); }

  // enter is the ray distance to the plane. A parallel ray gives false with enter 0;
  // a plane behind the origin gives false with the (negative) distance.
  bool Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
    if (Mathf::Approximately(along, 0.0f)) {
      enter = 0.0f;
      return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
  }

  constexpr void Flip() {
    normal = -normal;
    distance = -distance;
  }
  constexpr Plane flipped() const {
    Plane p = *this;
    p.Flip();
    return p;
  }
};

}  // namespace engine
