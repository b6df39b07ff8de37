#pragma once
// Exact convex tests shared by the colliders: oriented boxes, triangles, spheres and capsules,
// static overlap and linear sweeps of a box. Touching within kContactTolerance is not overlap.

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::detail {

inline constexpr float kContactTolerance = 1e-5f;

// Oriented box: unit axes and half sizes along them.
struct Box {
  Vector3 center;
  std::array<Vector3, 3> axis{Vector3::Right(), Vector3::Up(), Vector3::Forward()};
  Vector3 half;

  static Box FromPose(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation);
  Vector3 ClosestPoint(const Vector3& p) const;
  bool Contains(const Vector3& p) const;
  // The axis-aligned box around this oriented box.
  Bounds AxisAlignedBounds() const;
};

struct Triangle {
  Vector3 a, b, c;
};

struct Segment {
  Vector3 a, b;
};

// Result of sweeping a box along a unit direction.
struct Sweep {
  enum class Kind { None, StartOverlap, Hit } kind = Kind::None;
  float distance = 0.0f;
  Vector3 normal;  // from the obstacle towards the box
  Vector3 point;
};

bool Overlap(const Box& a, const Box& b);
bool Overlap(const Box& a, const Triangle& t);
Sweep SweepBox(const Box& moving, const Vector3& dir, float maxDistance, const Box& obstacle);
Sweep SweepBox(const Box& moving, const Vector3& dir, float maxDistance, const Triangle& obstacle);
// Against a sphere or capsule (a capsule is a segment with a radius; a sphere a point one).
Sweep SweepBox(const Box& moving, const Vector3& dir, float maxDistance, const Segment& core, float radius);

Vector3 ClosestPointOnTriangle(const Vector3& p, const Triangle& t);
Vector3 ClosestPointOnSegment(const Vector3& p, const Segment& s);
// Distances from a segment (a point when both ends agree) to a box or a triangle.
float DistanceToBox(const Segment& s, const Box& box);
float DistanceToTriangle(const Segment& s, const Triangle& t);

// Ray against shapes; t is the distance along the unit direction; false when the origin is inside.
bool RayBox(const Vector3& origin, const Vector3& dir, const Box& box, float& t, Vector3& normal);
bool RaySphere(const Vector3& origin, const Vector3& dir, const Vector3& center, float radius, float& t);
bool RayCapsule(const Vector3& origin, const Vector3& dir, const Segment& core, float radius, float& t, Vector3& normal);

}  // namespace engine::detail
