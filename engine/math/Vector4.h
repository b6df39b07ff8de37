/*
 * Holds four floats with the same arithmetic and helpers as the smaller vectors, extended by w. No
 * function here treats w specially: it counts in lengths, dot products, blends and equality, and
 * nothing divides by it. Code that means a 3D point or direction has to set w when constructing
 * and call xyz() to get back. The dependency runs one way, from this header to Vector3.h, so the
 * conversions can be defined inside the struct.
 */
#pragma once
// Vector4: 4D vector, homogeneous points (w = 1) and directions (w = 0).

#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  // Zero by default, so a default-constructed value is a direction rather than a point.
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  // Passing w_ = 1 makes a point and 0 a direction; the single-argument form below is explicit so
  // that w is not dropped in silently.
  constexpr Vector4(const Vector3& v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
  // w = 0.
  explicit constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}

  static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // Drops w.
  constexpr Vector3 xyz() const { return {x, y, z}; }

  // Indices 0 to 2 select x, y and z, and every other value gives w; the index is not
  // range-checked.
  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

  // Includes w, so the point at the origin, (0, 0, 0, 1), has length 1.
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vector4 Normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }

  constexpr Vector4& operator+=(const Vector4& o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
  constexpr Vector4& operator-=(const Vector4& o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
  constexpr Vector4& operator*=(float s) { x *= s; y *= s; z *= s; w *= s; return *this; }
  constexpr Vector4& operator/=(float s) { x /= s; y /= s; z /= s; w /= s; return *this; }

  // With a plane stored as (normal, d) and a point with w = 1, this gives normal · point + d.
  static constexpr float Dot(const Vector4& a, const Vector4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  void Scale(const Vector4& s) { *this = Scale(*this, s); }
  static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }
  // w is blended too: halfway between a point and a direction it is 0.5. t is not limited here.
  static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  // For two points the equal w values cancel, leaving the ordinary 3D distance.
  static float Distance(const Vector4& a, const Vector4& b) {
    return Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}.Magnitude();
  }
  // Unit vector, or zero when v is shorter than kNormalizeEpsilon.
  static Vector4 Normalize(const Vector4& v) {
    const float mag = v.Magnitude();
    // Scales w along with the rest, so this is not a perspective divide: (0, 0, 3, 4) becomes (0,
    // 0, 0.6, 0.8).
    if (mag > kNormalizeEpsilon) return {v.x / mag, v.y / mag, v.z / mag, v.w / mag};
    return Zero();
  }
  // From zero to (2, 2, 2, 2) the distance is 4, so maxDelta 1 gives k = 0.25 and 0.5 in each
  // component.
  static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDelta) {
    const Vector4 d{target.x - current.x, target.y - current.y, target.z - current.z, target.w - current.w};
    const float sqr = d.SqrMagnitude();
    // Handles equal inputs before the division by their distance, and ends exactly on target once
    // it is within reach.
    if (sqr == 0.0f || (maxDelta >= 0.0f && sqr <= maxDelta * maxDelta)) return target;
    const float k = maxDelta / std::sqrt(sqr);
    return {current.x + d.x * k, current.y + d.y * k, current.z + d.z * k, current.w + d.w * k};
  }
  // (2, 2, 2, 2) has length 4, so maxLength 2 halves it to (1, 1, 1, 1); w shrinks with the
  // others.
  static Vector4 ClampMagnitude(const Vector4& v, float maxLength) {
    const float sqr = v.SqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    const float k = maxLength / std::sqrt(sqr);
    return {v.x * k, v.y * k, v.z * k, v.w * k};
  }
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
// The difference of two points has w = 0 and is thus a direction, while a point plus a direction
// keeps w = 1.
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(const Vector4& v) { return {-v.x, -v.y, -v.z, -v.w}; }
// Scaling a point scales its w as well, so the result no longer has w = 1 unless s is 1.
constexpr Vector4 operator*(const Vector4& v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator*(float s, const Vector4& v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator/(const Vector4& v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
// Equal when the squared length of the difference is below kVectorEqualitySqrTolerance.
constexpr bool operator==(const Vector4& a, const Vector4& b) { return (a - b).SqrMagnitude() < kVectorEqualitySqrTolerance; }
// Negates ==, so a difference in w alone is enough to make two vectors unequal.
constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }

}  // namespace engine
