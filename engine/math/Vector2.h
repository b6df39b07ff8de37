/*
 * Holds a pair of floats with componentwise arithmetic and the usual length, angle and blending
 * helpers. The static functions return new values, while the member forms of Normalize and Scale
 * call their static namesakes and store the result back in the object. This header and Vector3.h
 * include each other: each forward-declares the other's type, completes its own struct, and only
 * then includes the other to define the converting constructor. The include near the end must
 * therefore stay below the struct.
 */
#pragma once
// Vector2: 2D vector and point (x right, y up).

#include "engine/math/Mathf.h"

namespace engine {

// An incomplete type is enough for the constructor's reference parameter; its members are first
// read at the end of the file.
struct Vector3;

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  // Takes x and y, drops z.
  explicit constexpr Vector2(const Vector3& v);

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
  static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

  // Index 0 is x and every other value gives y; the index is not range-checked.
  constexpr float operator[](int i) const { return i == 0 ? x : y; }
  constexpr float& operator[](int i) { return i == 0 ? x : y; }

  constexpr float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vector2 Normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }

  constexpr Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  // s is a copy, so v /= v.x divides both components by the old x: (4, 2) becomes (1, 0.5).
  constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }

  static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
  void Scale(const Vector2& s) { *this = Scale(*this, s); }
  // Works per component, so the result can be neither input: (1, 5) and (3, 2) give (1, 2).
  static constexpr Vector2 Min(const Vector2& a, const Vector2& b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static constexpr Vector2 Max(const Vector2& a, const Vector2& b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  // t outside [0, 1] extrapolates: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
  static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static float Distance(const Vector2& a, const Vector2& b) { return Vector2{a.x - b.x, a.y - b.y}.Magnitude(); }
  // Unit vector, or zero when v is shorter than kNormalizeEpsilon.
  static Vector2 Normalize(const Vector2& v) {
    const float mag = v.Magnitude();
    if (mag > kNormalizeEpsilon) return {v.x / mag, v.y / mag};
    return Zero();
  }
  // Steps along the straight line by maxDelta without passing target: from (0, 0) to (3, 4) with
  // maxDelta 2, k is 2 / 5 and the result is (1.2, 1.6). A negative maxDelta moves away from
  // target.
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDelta) {
    const Vector2 d{target.x - current.x, target.y - current.y};
    const float sqr = d.SqrMagnitude();
    // The zero test keeps the division below from being 0 / 0. Returning target itself makes
    // arrival exact, with no rounding left over.
    if (sqr == 0.0f || (maxDelta >= 0.0f && sqr <= maxDelta * maxDelta)) return target;
    const float k = maxDelta / std::sqrt(sqr);
    return {current.x + d.x * k, current.y + d.y * k};
  }
  // Shortens v but keeps its direction: (6, 8) with maxLength 5 has k = 0.5 and gives (3, 4). A
  // zero v takes the early return, so it never reaches the division.
  static Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
    const float sqr = v.SqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    const float k = maxLength / std::sqrt(sqr);
    return {v.x * k, v.y * k};
  }
  // Unsigned angle in degrees, [0, 180]; 0 if either vector is (near) zero.
  static float Angle(const Vector2& from, const Vector2& to) {
    const float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1 or -1, where acos returns NaN, hence the clamp.
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::kRad2Deg;
  }
  // Angle in degrees, positive counter-clockwise (Right towards Up).
  static float SignedAngle(const Vector2& from, const Vector2& to) {
    // The 2D cross product supplies the sign: (1, 0) to (0, 1) gives +1 and so +90, and the
    // reverse gives -90. For parallel or opposite vectors it is 0, so the result then follows what
    // Mathf::Sign returns for 0.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
  }
  // v turned 90 degrees counter-clockwise.
  static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
  // Expects a unit normal, as k is not divided by its squared length. Direction (1, -1) with
  // normal (0, 1) has k = 2 and gives (1, 1).
  static constexpr Vector2 Reflect(const Vector2& direction, const Vector2& normal) {
    const float k = -2.0f * Dot(normal, direction);
    return {normal.x * k + direction.x, normal.y * k + direction.y};
  }
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(const Vector2& v) { return {-v.x, -v.y}; }
constexpr Vector2 operator*(const Vector2& v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, const Vector2& v) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator/(const Vector2& v, float s) { return {v.x / s, v.y / s}; }
// Equal when the squared length of the difference is below kVectorEqualitySqrTolerance.
constexpr bool operator==(const Vector2& a, const Vector2& b) { return (a - b).SqrMagnitude() < kVectorEqualitySqrTolerance; }
// Shares the tolerance of ==, so two vectors with slightly different components can still count as
// not different.
constexpr bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }

}  // namespace engine

#include "engine/math/Vector3.h"

namespace engine {
// Defined here because reading v.x and v.y needs the complete Vector3.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}
}  // namespace engine
