/*
 * Holds three floats with componentwise arithmetic, plus the products, projections and angles that
 * 3D code builds on. Cross fixes the orientation convention, and SignedAngle takes its sign from
 * it; ProjectOnPlane is in turn built on Project. Static functions return new values, while the
 * member forms of Normalize and Scale overwrite the object. The include of Vector2.h at the end
 * completes the mutual conversion between the two types and has to follow the struct, whichever of
 * the two headers is included first.
 */
#pragma once
// Vector3: 3D vector and point in the engine's left-handed space (y up, z forward).

#include "engine/math/Mathf.h"

namespace engine {

// Declared only, since the converting constructor takes it by reference and is defined after the
// struct.
struct Vector2;

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a braced pair such as {1, 2} converts to (1, 2, 0) where a Vector3 is
  // expected.
  constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
  // Takes x and y, z = 0.
  explicit constexpr Vector3(const Vector2& v);

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
  // Serves as a start value for a running Min, since any finite component replaces it;
  // NegativeInfinity does the same for Max.
  static constexpr Vector3 PositiveInfinity() { return {Mathf::kInfinity, Mathf::kInfinity, Mathf::kInfinity}; }
  static constexpr Vector3 NegativeInfinity() { return {-Mathf::kInfinity, -Mathf::kInfinity, -Mathf::kInfinity}; }

  // Index 0 is x, 1 is y and every other value gives z; the index is not range-checked.
  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vector3 Normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }

  constexpr Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  // s is passed by value, so dividing by one of the vector's own components uses its old value
  // throughout.
  constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }

  static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Component formula (a.y*b.z - a.z*b.y, ...); in left-handed space Cross(Right, Up) = Forward.
  static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    // Swapping a and b negates the result, and parallel inputs give zero. The length is |a| * |b|
    // * sin(angle), so the result is a unit vector only for perpendicular unit inputs.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  void Scale(const Vector3& s) { *this = Scale(*this, s); }
  // Taken per component, so Min and Max over a set of points give the two corners of their
  // axis-aligned bounding box.
  static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  // Does not limit t: values below 0 or above 1 continue the line past a or b.
  static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static float Distance(const Vector3& a, const Vector3& b) {
    return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.Magnitude();
  }
  // Unit vector, or zero when v is shorter than kNormalizeEpsilon.
  static Vector3 Normalize(const Vector3& v) {
    const float mag = v.Magnitude();
    // The strict test sends a zero vector to the Zero() return, so mag is never 0 in the division.
    if (mag > kNormalizeEpsilon) return {v.x / mag, v.y / mag, v.z / mag};
    return Zero();
  }
  // From (0, 0, 0) to (2, 3, 6) the distance is 7, so maxDelta 3.5 gives k = 0.5 and the point (1,
  // 1.5, 3). A negative maxDelta steps away from target.
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    const Vector3 d{target.x - current.x, target.y - current.y, target.z - current.z};
    const float sqr = d.SqrMagnitude();
    // Coinciding points must return here, before k divides by their distance. The sign check
    // matters because squaring would make a negative maxDelta look like a reachable distance.
    if (sqr == 0.0f || (maxDelta >= 0.0f && sqr <= maxDelta * maxDelta)) return target;
    const float k = maxDelta / std::sqrt(sqr);
    return {current.x + d.x * k, current.y + d.y * k, current.z + d.z * k};
  }
  // Compares squares, so the root is taken only when v really has to shrink: (0, 6, 8) with
  // maxLength 5 gives (0, 3, 4).
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqr = v.SqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    const float k = maxLength / std::sqrt(sqr);
    return {v.x * k, v.y * k, v.z * k};
  }
  // Unsigned angle in degrees, [0, 180]; 0 if either vector is (near) zero.
  static float Angle(const Vector3& from, const Vector3& to) {
    // One root of the product gives |from| * |to|, so neither input has to be normalised.
    const float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Without the clamp, rounding on nearly parallel vectors could take the value outside acos's
    // domain and yield NaN.
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::kRad2Deg;
  }
  // Angle in degrees, positive when rotating from -> to is a positive rotation about axis.
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // The axis only picks the sign; the size is the full angle between the vectors, not one
    // measured in the plane across the axis. Forward to Right about Up has the cross product (0,
    // 1, 0), so it gives +90.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
  }
  // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0) has k =
  // 6 / 4 and gives (3, 0, 0).
  static Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    const float sqr = onNormal.SqrMagnitude();
    if (sqr < Mathf::kEpsilon) return Zero();
    const float k = Dot(v, onNormal) / sqr;
    return {onNormal.x * k, onNormal.y * k, onNormal.z * k};
  }
  // Removes the part of v along the normal: (3, 4, 0) with normal (0, 2, 0) leaves (3, 0, 0). For
  // a near-zero normal Project returns zero, so v comes back unchanged.
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    const Vector3 p = Project(v, planeNormal);
    return {v.x - p.x, v.y - p.y, v.z - p.z};
  }
  // Mirrors direction about the plane with the given (unit) normal.
  static constexpr Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
    // With the unit normal (0, 1, 0), direction (1, -1, 0) gives k = 2 and (1, 1, 0). Flipping the
    // normal changes nothing, since it enters twice.
    const float k = -2.0f * Dot(normal, direction);
    return {normal.x * k + direction.x, normal.y * k + direction.y, normal.z * k + direction.z};
  }
};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(const Vector3& v) { return {-v.x, -v.y, -v.z}; }
constexpr Vector3 operator*(const Vector3& v, float s) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator*(float s, const Vector3& v) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator/(const Vector3& v, float s) { return {v.x / s, v.y / s, v.z / s}; }
// Equal when the squared length of the difference is below kVectorEqualitySqrTolerance.
constexpr bool operator==(const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude() < kVectorEqualitySqrTolerance; }
constexpr bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }

}  // namespace engine

#include "engine/math/Vector2.h"

namespace engine {
// Placed below the include because it reads members of Vector2, which must be complete by now.
constexpr Vector3::Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
}  // namespace engine
