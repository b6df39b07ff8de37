/*
 * Checks the rotation conventions of Quaternion and the conversions to and from Euler angles, axis
 * and angle, matrices and direction pairs. Because q and -q are the same rotation and several
 * Euler triples can describe one turn, most conversions are judged by the rotation they rebuild or
 * by where they send a vector, not by raw components. Degenerate inputs such as zero vectors,
 * opposite directions and gimbal lock have their own expectations. Angles are in degrees
 * throughout.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"

namespace engine {
namespace {

using testing::AngleGap;
using testing::Near;
using testing::SameRotation;

TEST(QuaternionTest, PositiveRotationsFollowTheLeftHandRule) {
  struct Case {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
  };
  // About +y: z -> x; about +x: y -> z; about +z: x -> y.
  const Case cases[] = {
      {{0.0f, 90.0f, 0.0f}, Vector3::Forward(), Vector3::Right()},
      {{0.0f, 90.0f, 0.0f}, Vector3::Right(), Vector3::Back()},
      {{90.0f, 0.0f, 0.0f}, Vector3::Up(), Vector3::Forward()},
      {{90.0f, 0.0f, 0.0f}, Vector3::Forward(), Vector3::Down()},
      {{0.0f, 0.0f, 90.0f}, Vector3::Right(), Vector3::Up()},
      {{0.0f, 0.0f, 90.0f}, Vector3::Up(), Vector3::Left()},
      {{0.0f, -90.0f, 0.0f}, Vector3::Forward(), Vector3::Left()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.euler << " * " << c.input);
    const Quaternion q = Quaternion::Euler(c.euler);
    EXPECT_TRUE(Near(q * c.input, c.expected, 1e-6f));
    // The matrix made from the quaternion must turn vectors the same way, so the two conventions
    // cannot drift apart.
    EXPECT_TRUE(Near(Matrix4x4::Rotate(q).MultiplyVector(c.input), c.expected, 1e-6f));
  }
  EXPECT_TRUE(Near(Quaternion::AngleAxis(90.0f, Vector3::Up()) * Vector3::Forward(), Vector3::Right(), 1e-6f));
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
  const Vector3 angles{30.0f, 40.0f, 50.0f};
  // In a product the rightmost factor acts first, so this reads z, then x, then y.
  const Quaternion composed = Quaternion::AngleAxis(angles.y, Vector3::Up()) *
                              Quaternion::AngleAxis(angles.x, Vector3::Right()) *
                              Quaternion::AngleAxis(angles.z, Vector3::Forward());
  EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), composed));
  // z turns x to y, then x turns y to z, then y turns z back to x.
  EXPECT_TRUE(Near(Quaternion::Euler(90.0f, 90.0f, 90.0f) * Vector3::Right(), Vector3::Right(), 1e-6f));
}

TEST(QuaternionTest, EulerRoundTrip) {
  struct Case {
    Vector3 input;
    Vector3 expected;  // in [0, 360)
  };
  // Worked row: (-400, 360, -45) wraps to (320, 0, 315). At x = 90 only y - z is determined, so
  // (30, 20) reads back as y = 10, z = 0; at x = -90 it is y + z, giving 50.
  const Case cases[] = {
      {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
      {{10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
      {{-10.0f, -20.0f, -30.0f}, {350.0f, 340.0f, 330.0f}},
      {{45.0f, 370.0f, 720.0f}, {45.0f, 10.0f, 0.0f}},
      {{-400.0f, 360.0f, -45.0f}, {320.0f, 0.0f, 315.0f}},
      {{89.0f, 15.0f, 25.0f}, {89.0f, 15.0f, 25.0f}},
      {{0.0f, 180.0f, 0.0f}, {0.0f, 180.0f, 0.0f}},
      // x beyond 90 reads back as the equivalent (180 - x, y + 180, z + 180).
      {{120.0f, 10.0f, 20.0f}, {60.0f, 190.0f, 200.0f}},
      {{180.0f, 0.0f, 0.0f}, {0.0f, 180.0f, 180.0f}},
      // Gimbal lock: z folds into y.
      {{90.0f, 30.0f, 0.0f}, {90.0f, 30.0f, 0.0f}},
      {{90.0f, 30.0f, 20.0f}, {90.0f, 10.0f, 0.0f}},
      {{-90.0f, 30.0f, 20.0f}, {270.0f, 50.0f, 0.0f}},
      {{270.0f, 0.0f, 45.0f}, {270.0f, 45.0f, 0.0f}},
      {{450.0f, -10.0f, 0.0f}, {90.0f, 350.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const Quaternion q = Quaternion::Euler(c.input);
    const Vector3 back = q.EulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      // The upper bound is strict: 360 would be the same direction as 0, but lies outside the
      // promised range.
      EXPECT_LT(back[i], 360.0f);
      EXPECT_LT(AngleGap(back[i], c.expected[i]), 1e-3f) << "axis " << i << ": " << back;
    }
    EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q));
    // Going through a matrix and back must also keep the rotation.
    EXPECT_TRUE(SameRotation(Matrix4x4::Rotate(q).Rotation(), q));
  }
}

TEST(QuaternionTest, EulerAnglesRebuildTheSameRotationOverAGrid) {
  // Covers every octant, the half-turns and both gimbal-lock poles.
  for (float ex = -180.0f; ex <= 180.0f; ex += 15.0f) {
    // The steps are whole numbers and exact in float, so the loops reach both end values and hit x
    // = ±90 exactly. The grid has 25 * 17 * 13 = 5525 triples.
    for (float ey = -360.0f; ey <= 360.0f; ey += 45.0f) {
      for (float ez = -180.0f; ez <= 180.0f; ez += 30.0f) {
        const Quaternion q = Quaternion::Euler(ex, ey, ez);
        const Vector3 back = q.EulerAngles();
        // ASSERT ends the test at the first bad triple, so one broken convention does not print
        // thousands of failures.
        ASSERT_TRUE(SameRotation(Quaternion::Euler(back), q)) << ex << ", " << ey << ", " << ez << " -> " << back;
        ASSERT_TRUE(back.x < 360.0f && back.y < 360.0f && back.z < 360.0f) << back;
        // Pitch reads back within 90 degrees of zero, stored as 0 to 90 or 270 to 360. This leaves
        // one form for turns that go over the pole.
        ASSERT_TRUE(back.x <= 90.0f || back.x >= 270.0f) << back;
      }
    }
  }
}

TEST(QuaternionTest, EulerAnglesNeverReturn360) {
  // Tiny negative angles must not round up to 360 after the float conversion.
  const Vector3 back = Quaternion::Euler(-1e-6f, -1e-6f, -1e-6f).EulerAngles();
  // Adding 360 to -1e-6 gives 359.999999, and the nearest float to that is 360 itself, because
  // floats there are about 3e-5 apart. Wrapping alone is therefore not enough to stay below 360.
  for (int i = 0; i < 3; ++i) EXPECT_LT(back[i], 360.0f);
  EXPECT_EQ(Quaternion::Identity().EulerAngles(), Vector3::Zero());
}

TEST(QuaternionTest, CompositionMatchesMatrixComposition) {
  const Quaternion a = Quaternion::Euler(10.0f, 70.0f, -30.0f);
  const Quaternion b = Quaternion::Euler(-45.0f, 15.0f, 100.0f);
  const Vector3 v{0.3f, -1.2f, 2.5f};
  // a * b applies b first, and the matrix product on the next line must keep the same order.
  EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
  EXPECT_TRUE(Near(Matrix4x4::Rotate(a * b), Matrix4x4::Rotate(a) * Matrix4x4::Rotate(b), 1e-5f));
  // These two rotations do not commute, so the order checks above would notice swapped operands.
  EXPECT_FALSE(SameRotation(a * b, b * a));
  EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::Identity()));
  EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v));
}

TEST(QuaternionTest, EqualityTreatsNegatedQuaternionAsSameRotation) {
  const Quaternion q = Quaternion::Euler(20.0f, 30.0f, 40.0f);
  EXPECT_EQ(q, Quaternion(-q.x, -q.y, -q.z, -q.w));
  // A difference of one degree must still count as unequal, which limits how loose the equality
  // tolerance can be.
  EXPECT_NE(q, Quaternion::Euler(20.0f, 30.0f, 41.0f));
  // z is applied first, so the two rotations differ by exactly one degree about the local z axis,
  // whatever x and y are.
  EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(20.0f, 30.0f, 41.0f)), 1.0f, 1e-2f);
}

TEST(QuaternionTest, LookRotation) {
  struct Case {
    Vector3 forward;
    Vector3 up;
  };
  const Case cases[] = {
      {Vector3::Forward(), Vector3::Up()},
      {Vector3::Right(), Vector3::Up()},
      {Vector3::Back(), Vector3::Up()},
      {{1.0f, 2.0f, 3.0f}, Vector3::Up()},
      {{0.0f, -1.0f, 1.0f}, Vector3::Up()},
      {{0.0f, 0.0f, 5.0f}, {1.0f, 1.0f, 0.0f}},  // up not perpendicular
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.forward << " up " << c.up);
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    // Forward may have any non-zero length; only its direction counts.
    const Vector3 f = c.forward.Normalized();
    EXPECT_TRUE(Near(q * Vector3::Forward(), f, 1e-5f));
    const Vector3 up = q * Vector3::Up();
    EXPECT_NEAR(Vector3::Dot(up, f), 0.0f, 1e-5f);
    // Up stays on the requested side and in the plane of forward and up.
    EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);
    // Right must be perpendicular to the requested up as well as to forward, and that is what
    // keeps the resulting up in their plane. For forward (0, 0, 5) and up (1, 1, 0), up needs no
    // tilting, only scaling to unit length.
    EXPECT_NEAR(Vector3::Dot(q * Vector3::Right(), c.up), 0.0f, 1e-5f);
  }
  // With up left out, the result matches a world-up look along +x.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0.0f, 90.0f, 0.0f)));
}

TEST(QuaternionTest, LookRotationDegenerateInputs) {
  // A zero forward gives no direction to look in, so the result is no rotation.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity()));
  // With forward parallel to up, the roll about forward is undetermined. The loop therefore asks
  // only that forward is right and that the same input gives the same rotation again.
  const Vector3 forwards[] = {Vector3::Up(), Vector3::Down(), {0.0f, 3.0f, 0.0f}};
  for (const Vector3& f : forwards) {
    SCOPED_TRACE(f);
    const Quaternion q = Quaternion::LookRotation(f, Vector3::Up());
    EXPECT_TRUE(Near(q * Vector3::Forward(), f.Normalized(), 1e-5f));
    EXPECT_TRUE(SameRotation(q, Quaternion::LookRotation(f, Vector3::Up())));
  }
}

TEST(QuaternionTest, FromToRotation) {
  struct Case {
    Vector3 from;
    Vector3 to;
    float angle;
  };
  // For opposite directions the cross product is zero and gives no axis, so some perpendicular
  // axis has to be chosen. Many answers are valid, which is why the rows name an angle and not a
  // quaternion.
  const Case cases[] = {
      {Vector3::Forward(), Vector3::Right(), 90.0f},
      {Vector3::Up(), {1.0f, 1.0f, 0.0f}, 45.0f},
      {{2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, 0.0f},
      {Vector3::Right(), Vector3::Left(), 180.0f},
      {Vector3::Up(), Vector3::Down(), 180.0f},
      {Vector3::Forward(), Vector3::Back(), 180.0f},
      {{1.0f, 2.0f, 3.0f}, {-1.0f, -2.0f, -3.0f}, 180.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized(), 1e-5f));
    // Sending from onto to is not enough, since an extra twist about the target would also pass;
    // the angle check demands the shortest turn.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), c.angle, 1e-2f);
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
  EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity()));
}

TEST(QuaternionTest, AngleAxisRoundTrip) {
  float angle = 0.0f;
  Vector3 axis;
  // The axis has length 2 and must be normalised, or the quaternion would not be a unit one.
  Quaternion::AngleAxis(120.0f, {0.0f, 2.0f, 0.0f}).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 120.0f, 1e-3f);
  EXPECT_TRUE(Near(axis, Vector3::Up()));
  // Beyond 180 reads back as the shorter turn about the opposite axis.
  Quaternion::AngleAxis(270.0f, Vector3::Up()).ToAngleAxis(angle, axis);
  // 270 degrees one way is 360 - 270 = 90 the other way.
  EXPECT_NEAR(angle, 90.0f, 1e-3f);
  EXPECT_TRUE(Near(axis, Vector3::Down()));
  // No turn has no axis of its own, so +x is returned as a fixed choice and the caller still gets
  // a usable unit vector.
  Quaternion::Identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  EXPECT_EQ(axis, Vector3::Right());
  // A zero axis cannot be normalised and gives the identity.
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(30.0f, Vector3::Zero()), Quaternion::Identity()));
}

TEST(QuaternionTest, Interpolation) {
  const Quaternion a = Quaternion::Identity();
  const Quaternion b = Quaternion::Euler(0.0f, 90.0f, 0.0f);
  const Quaternion half = Quaternion::Euler(0.0f, 45.0f, 0.0f);
  // Halfway between two rotations, a normalised linear blend and a spherical one meet by symmetry,
  // so both calls can share one expected value.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), half));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), half));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
  // Without the clamp, t = 2 carries the 90-degree turn on to 180, while the clamped call above
  // stops at b.
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0.0f, 180.0f, 0.0f)));
  // The shorter arc is taken whichever sign b has.
  const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
  // Taking the components as they stand would follow the 270-degree arc and give -135 degrees at
  // the midpoint instead of 45.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), half));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0.0f, 30.0f, 0.0f)));
  // The step of 500 is larger than the 90 degrees left, so the result stops at b and does not
  // overshoot.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 500.0f), b));
}

}  // namespace
}  // namespace engine
