#pragma once
// Quaternion: unit rotation (x, y, z, w) in the left-handed engine space.
// A positive angle about +y turns +z towards +x; Euler angles are degrees applied z, then x, then y.

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // R_y(y) * R_x(x) * R_z(z), degrees.
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // Degrees, each in [0, 360), x read in [0, 90] or [270, 360). At gimbal lock (x = 90 or 270)
  // the whole turn about the vertical goes into y and z is 0.
  Vector3 EulerAngles() const;

  // Rotation of `degrees` about `axis` (normalised here); identity for a zero axis.
  static Quaternion AngleAxis(float degrees, const Vector3& axis);
  // Angle in [0, 180] degrees with a unit axis; identity gives 0 about Right().
  void ToAngleAxis(float& angleDeg, Vector3& axis) const;
  // Shortest rotation taking direction `from` to `to`; opposite vectors turn 180 degrees
  // about an axis perpendicular to `from`. Identity if either is zero.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
  // Rotation whose +z looks along `forward` with +y as close to `up` as possible.
  // Zero forward gives identity; forward parallel to up falls back to FromToRotation(Forward, forward).
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());

  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static constexpr Quaternion Conjugate(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
  static Quaternion Inverse(const Quaternion& q) {
    const float sqr = Dot(q, q);
    if (sqr < Mathf::kEpsilon) return Identity();
    const float k = 1.0f / sqr;
    return {-q.x * k, -q.y * k, -q.z * k, q.w * k};
  }
  // Unit quaternion, identity when q is (near) zero.
  static Quaternion Normalize(const Quaternion& q) {
    const float mag = std::sqrt(Dot(q, q));
    if (mag < kNormalizeEpsilon) return Identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
  }
  void Normalize() { *this = Normalize(*this); }
  Quaternion Normalized() const { return Normalize(*this); }

  // Angle in degrees between two rotations, [0, 180].
  static float Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Mathf::kRad2Deg;
  }

  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
  // Normalised linear blend along the shorter arc.
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float s = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Normalize({a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t,
                      a.z + (s * b.z - a.z) * t, a.w + (s * b.w - a.w) * t});
  }
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  // Turns from towards to by at most maxDegrees (negative moves away).
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegrees / angle));
  }
};

// Composition: (a * b) * v == a * (b * v).
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
          a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates v by q (q assumed unit).
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
  const Vector3 u{q.x, q.y, q.z};
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * q.w + Vector3::Cross(u, t);
}

// Same rotation within tolerance; q and -q compare equal.
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
  return Mathf::Abs(Quaternion::Dot(a, b)) > 1.0f - 1e-6f;
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

}  // namespace engine
