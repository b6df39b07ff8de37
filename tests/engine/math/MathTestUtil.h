/*
 * Lets the math tests print engine values and compare them within a tolerance. The stream
 * operators are in the namespace of the types they print, so that argument-dependent lookup finds
 * them from GoogleTest's own code. The comparisons return an AssertionResult for EXPECT_TRUE,
 * whose message carries the values that differ.
 */
#pragma once
// Tolerance helpers for the math tests.

#include <gtest/gtest.h>

#include <ostream>

#include "engine/math/Math.h"

namespace engine {

inline std::ostream& operator<<(std::ostream& os, const Vector2& v) { return os << "(" << v.x << ", " << v.y << ")"; }
inline std::ostream& operator<<(std::ostream& os, const Vector3& v) {
  return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Vector4& v) {
  return os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
  return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Color& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace engine

namespace engine::testing {

// The tolerance bounds the length of the difference, not each axis: being off by 1e-4 on two axes
// gives about 1.41e-4 and fails. The leading :: is needed because plain testing would name
// engine::testing here.
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tol = 1e-4f) {
  if ((actual - expected).Magnitude() <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " vs expected " << expected;
}

// Same rotation: q and -q both match.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected, float tolDeg = 0.01f) {
  const float angle = Quaternion::Angle(actual, expected);
  if (angle <= tolDeg) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " vs expected " << expected << ", " << angle << " degrees apart";
}

// Compares element by element and reports only the first mismatch. The message gives row, then
// column, of column-major storage: index 13 is element (1, 3).
inline ::testing::AssertionResult Near(const Matrix4x4& actual, const Matrix4x4& expected, float tol = 1e-4f) {
  for (int i = 0; i < 16; ++i) {
    if (Mathf::Abs(actual.m[i] - expected.m[i]) > tol) {
      return ::testing::AssertionFailure() << "element (" << i % 4 << ", " << i / 4 << "): " << actual.m[i]
                                           << " vs expected " << expected.m[i];
    }
  }
  return ::testing::AssertionSuccess();
}

// Circular distance between two angles in degrees.
inline float AngleGap(float a, float b) { return Mathf::Abs(Mathf::DeltaAngle(a, b)); }

}  // namespace engine::testing
