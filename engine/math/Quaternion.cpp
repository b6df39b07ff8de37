/*
 * Builds quaternions from Euler angles, an axis and angle, two directions, or forward and up,
 * converts them back to angles, and interpolates between them. Euler and EulerAngles share one
 * convention, z applied first, then x, then y, and compute in double to limit rounding error.
 * LookRotation prepares an orthonormal basis for FromBasis, and hands over to FromToRotation when
 * up gives no usable side axis.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

constexpr double kDegToRadD = 3.14159265358979323846 / 180.0;
constexpr double kRadToDegD = 180.0 / 3.14159265358979323846;

// Below this cos(x) the x angle is treated as exactly +-90 degrees (within ~0.06 degrees),
// wide enough to absorb the rounding of float quaternion components.
constexpr double kGimbalCos = 1e-3;

// Degrees into [0, 360) after the float conversion.
float WrapDegrees(double deg) {
  double d = std::fmod(deg, 360.0);
  // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 here.
  if (d < 0.0) d += 360.0;
  float f = static_cast<float>(d);
  // A tiny negative angle becomes a double just under 360 that rounds up to 360.0f, which would
  // break the half-open range.
  if (f >= 360.0f) f = 0.0f;
  return f;
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  // A quaternion holds the sine and cosine of half the angle: a 90 degree turn about y gives y = w
  // = 0.7071.
  const double hx = xDeg * kDegToRadD * 0.5;
  const double hy = yDeg * kDegToRadD * 0.5;
  const double hz = zDeg * kDegToRadD * 0.5;
  const double sx = std::sin(hx), cx = std::cos(hx);
  const double sy = std::sin(hy), cy = std::cos(hy);
  const double sz = std::sin(hz), cz = std::cos(hz);
  // qy * qx * qz expanded.
  return {static_cast<float>(cy * sx * cz + sy * cx * sz),
          static_cast<float>(sy * cx * cz - cy * sx * sz),
          static_cast<float>(cy * cx * sz - sy * sx * cz),
          static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::EulerAngles() const {
  double qx = x, qy = y, qz = z, qw = w;
  const double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
  if (n == 0.0) return Vector3::Zero();
  // Dividing by the length lets a quaternion that has drifted from unit length still give valid
  // matrix entries.
  qx /= n; qy /= n; qz /= n; qw /= n;

  // Rotation matrix entries mRC that the angles are read from.
  const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
  const double m01 = 2.0 * (qx * qy - qw * qz);
  const double m02 = 2.0 * (qx * qz + qw * qy);
  const double m10 = 2.0 * (qx * qy + qw * qz);
  const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  const double m12 = 2.0 * (qy * qz - qw * qx);
  const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

  // R = Ry*Rx*Rz gives m12 = -sin x, (m10, m11) = cos x * (sin z, cos z), (m02, m22) = cos x * (sin y, cos y).
  const double cosX = std::sqrt(m10 * m10 + m11 * m11);
  // Near the pole m10, m11, m02 and m22 all approach zero, so the atan2 calls further down would
  // read mostly rounding noise.
  if (cosX < kGimbalCos) {
    // x = +-90: only y -+ z is defined; keep z = 0.
    const double sinX = m12 < 0.0 ? 1.0 : -1.0;
    // With x at 90, m00 and m01 are the cosine and sine of y - z, so Euler(90, 30, 10) reads back
    // as (90, 20, 0).
    const double yRad = std::atan2(sinX * m01, m00);
    return {sinX > 0.0 ? 90.0f : 270.0f, WrapDegrees(yRad * kRadToDegD), 0.0f};
  }
  // cosX is not negative, so x stays within 90 degrees of zero before wrapping. Euler(120, 0, 0)
  // therefore reads back as the equal rotation (60, 180, 180).
  const double xRad = std::atan2(-m12, cosX);
  const double yRad = std::atan2(m02, m22);
  const double zRad = std::atan2(m10, m11);
  return {WrapDegrees(xRad * kRadToDegD), WrapDegrees(yRad * kRadToDegD), WrapDegrees(zRad * kRadToDegD)};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
  const Vector3 n = Vector3::Normalize(axis);
  if (n.SqrMagnitude() == 0.0f) return Identity();
  const double half = degrees * kDegToRadD * 0.5;
  const float s = static_cast<float>(std::sin(half));
  return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
  Quaternion q = Normalized();
  // q and -q are the same rotation; a non-negative w keeps the angle at 180 or less. A 270 degree
  // turn about +y is reported as 90 about -y.
  if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
  const float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
  // With almost no rotation the axis is undefined, so a fixed one is returned instead of dividing
  // by a near-zero s.
  if (s < 1e-6f) {
    angleDeg = 0.0f;
    axis = Vector3::Right();
    return;
  }
  angleDeg = 2.0f * std::atan2(s, q.w) * Mathf::kRad2Deg;
  axis = {q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = Vector3::Normalize(from);
  const Vector3 b = Vector3::Normalize(to);
  if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity();
  const float d = Vector3::Dot(a, b);
  // For opposite vectors both the cross product and 1 + d vanish, so the half-angle form below
  // would have nothing to normalise.
  if (d < -1.0f + 1e-6f) {
    // Opposite: half turn about any perpendicular axis, chosen deterministically.
    Vector3 axis = Vector3::Cross(Vector3::Right(), a);
    // When a itself lies along the right axis the first cross product is near zero, and up is then
    // certain to be perpendicular enough.
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
    axis.Normalize();
    return {axis.x, axis.y, axis.z, 0.0f};
  }
  // Half-angle form: (a x b, 1 + a.b) normalised.
  const Vector3 c = Vector3::Cross(a, b);
  // For perpendicular inputs c has length 1 and w is 1, which normalises to 0.7071 each, a 90
  // degree turn.
  return Normalize({c.x, c.y, c.z, 1.0f + d});
}

namespace {

// Quaternion of an orthonormal basis given as the columns (right, up, forward).
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
  const float m00 = r.x, m10 = r.y, m20 = r.z;
  const float m01 = u.x, m11 = u.y, m21 = u.z;
  const float m02 = f.x, m12 = f.y, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch makes s four times the component it solves for directly, picking one that is well
  // away from zero because the others are divided by s. Identity has trace 3, so s is 4 and w is
  // 1.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Quaternion::Normalize(q);
}

}  // namespace

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 f = Vector3::Normalize(forward);
  if (f.SqrMagnitude() == 0.0f) return Identity();
  Vector3 r = Vector3::Cross(up, f);
  // Up is zero or parallel to forward, so roll is undefined and the shortest arc from +z decides
  // it.
  if (r.SqrMagnitude() < 1e-12f) return FromToRotation(Vector3::Forward(), f);
  r.Normalize();
  // Recomputed because the given up need not be perpendicular to forward; f and r are
  // perpendicular unit vectors, so u has unit length too.
  const Vector3 u = Vector3::Cross(f, r);
  return FromBasis(r, u, f);
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  float dot = Dot(a, b);
  Quaternion end = b;
  // Negating one end leaves its rotation unchanged but makes the blend take the shorter arc.
  if (dot < 0.0f) {
    dot = -dot;
    end = {-b.x, -b.y, -b.z, -b.w};
  }
  // At small angles sinTheta nears zero, so a normalised linear blend replaces the division.
  if (dot > 0.9995f) {
    return Normalize({a.x + (end.x - a.x) * t, a.y + (end.y - a.y) * t,
                      a.z + (end.z - a.z) * t, a.w + (end.w - a.w) * t});
  }
  const float theta = std::acos(Mathf::Min(dot, 1.0f));
  const float sinTheta = std::sin(theta);
  // The weights are 1 and 0 at t = 0 and swap at t = 1; t outside that range continues along the
  // same arc.
  const float wa = std::sin((1.0f - t) * theta) / sinTheta;
  const float wb = std::sin(t * theta) / sinTheta;
  return Normalize({a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb});
}

}  // namespace engine
