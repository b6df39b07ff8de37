#pragma once
// Bounds: axis-aligned box given by center and extents (half the size).

#include <utility>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }

  constexpr void SetMinMax(const Vector3& mn, const Vector3& mx) {
    extents = (mx - mn) * 0.5f;
    center = mn + extents;
  }
  constexpr void Encapsulate(const Vector3& p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
  constexpr void Encapsulate(const Bounds& b) {
    SetMinMax(Vector3::Min(min(), b.min()), Vector3::Max(max(), b.max()));
  }
  // Grows the size (not the extents) by amount on every axis.
  constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
  constexpr void Expand(const Vector3& amount) { extents += amount * 0.5f; }

  // Faces count as inside.
  constexpr bool Contains(const Vector3& p) const {
    const Vector3 mn = min(), mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
  }
  // Touching boxes intersect.
  constexpr bool Intersects(const Bounds& b) const {
    const Vector3 amn = min(), amx = max(), bmn = b.min(), bmx = b.max();
    return amn.x <= bmx.x && amx.x >= bmn.x && amn.y <= bmx.y && amx.y >= bmn.y && amn.z <= bmx.z && amx.z >= bmn.z;
  }
  // Slab test. On a hit `distance` is the distance along the ray to the entry point,
  // 0 when the origin is inside. False (distance 0) on a miss or a box behind the origin.
  bool IntersectRay(const Ray& ray, float& distance) const {
    distance = 0.0f;
    const Vector3 mn = min(), mx = max();
    float tNear = -Mathf::kInfinity;
    float tFar = Mathf::kInfinity;
    for (int i = 0; i < 3; ++i) {
      const float o = ray.origin[i], d = ray.direction[i];
      if (Mathf::Abs(d) < 1e-12f) {
        if (o < mn[i] || o > mx[i]) return false;
        continue;
      }
      float t0 = (mn[i] - o) / d;
      float t1 = (mx[i] - o) / d;
      if (t0 > t1) std::swap(t0, t1);
      tNear = Mathf::Max(tNear, t0);
      tFar = Mathf::Min(tFar, t1);
      if (tNear > tFar) return false;
    }
    if (tFar < 0.0f) return false;
    distance = Mathf::Max(tNear, 0.0f);
    return true;
  }
  constexpr Vector3 ClosestPoint(const Vector3& p) const { return Vector3::Min(Vector3::Max(p, min()), max()); }
  constexpr float SqrDistance(const Vector3& p) const { return (p - ClosestPoint(p)).SqrMagnitude(); }
};

constexpr bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

}  // namespace engine
