/*
 * Checks the two-, three- and four-component vectors: normalising, equality, products, angles,
 * projection, stepping and conversion. EXPECT_EQ on vectors goes through their own operator==,
 * which accepts small differences, so these checks are not bit-exact. The equality test fixes how
 * wide that tolerance is, and the other vector comparisons rest on it. Inputs close to zero get
 * rows of their own, since dividing by their length would magnify noise.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"

namespace engine {
namespace {

using testing::Near;

TEST(VectorTest, NormalisingTinyVectorsGivesZero) {
  struct Case {
    Vector3 v;
    Vector3 expected;
  };
  // The cut-off lies between lengths 9e-6 and 2e-5. It applies to the whole length, not to single
  // components.
  const Case cases[] = {
      {{9e-6f, 0.0f, 0.0f}, Vector3::Zero()},
      {{5e-6f, 5e-6f, 5e-6f}, Vector3::Zero()},  // length ~8.7e-6
      {{0.0f, 0.0f, 0.0f}, Vector3::Zero()},
      {{2e-5f, 0.0f, 0.0f}, Vector3::Right()},
      {{0.0f, -3.0f, 4.0f}, {0.0f, -0.6f, 0.8f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_TRUE(Near(Vector3::Normalize(c.v), c.expected, 1e-6f));
    // The member that changes the vector in place must agree with the static function that returns
    // a result.
    Vector3 inPlace = c.v;
    inPlace.Normalize();
    EXPECT_TRUE(Near(inPlace, c.expected, 1e-6f));
  }
  EXPECT_EQ(Vector2(9e-6f, 0.0f).Normalized(), Vector2::Zero());
  EXPECT_EQ(Vector4(0.0f, 0.0f, 0.0f, 9e-6f).Normalized(), Vector4::Zero());
  EXPECT_EQ(Vector2(0.0f, 2e-5f).Normalized(), Vector2::Up());
}

TEST(VectorTest, EqualityUsesSquaredDistanceTolerance) {
  // The squared distance is compared with a limit between 8.1e-11 and 1.4e-10.
  EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f + 9e-6f, 2.0f, 3.0f));    // 8.1e-11
  EXPECT_NE(Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f + 1.2e-5f, 2.0f, 3.0f));  // 1.4e-10
  // Components add up: 2 * (7e-6)² = 9.8e-11 is still equal, while 2 * (8e-6)² = 1.28e-10 on the
  // next line is not.
  EXPECT_EQ(Vector2(0.0f, 0.0f), Vector2(7e-6f, 7e-6f));
  EXPECT_NE(Vector2(0.0f, 0.0f), Vector2(8e-6f, 8e-6f));
  EXPECT_NE(Vector4(0.0f, 0.0f, 0.0f, 0.0f), Vector4(0.0f, 0.0f, 0.0f, 1e-4f));
}

TEST(VectorTest, CrossFollowsTheLeftHandedAxes) {
  // The three checks are the cyclic orders of the axes; swapping two operands would flip the sign.
  EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
  EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
  EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
}

TEST(VectorTest, Angles) {
  struct Case {
    Vector3 from;
    Vector3 to;
    Vector3 axis;
    float signedDeg;
  };
  // Right to Left has a zero cross product, so the axis cannot decide the sign, and the half-turn
  // must read as +180. A zero or nearly zero vector has no direction and gives 0.
  const Case cases[] = {
      {Vector3::Forward(), Vector3::Right(), Vector3::Up(), 90.0f},  // +y turns +z to +x
      {Vector3::Right(), Vector3::Forward(), Vector3::Up(), -90.0f},
      {Vector3::Up(), Vector3::Forward(), Vector3::Right(), 90.0f},
      {Vector3::Right(), {1.0f, 1.0f, 0.0f}, Vector3::Forward(), 45.0f},
      {Vector3::Right(), Vector3::Left(), Vector3::Up(), 180.0f},
      {Vector3::Zero(), Vector3::Up(), Vector3::Up(), 0.0f},
      {{1e-8f, 0.0f, 0.0f}, {0.0f, 1e-8f, 0.0f}, Vector3::Up(), 0.0f},  // product of lengths below 1e-15
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), Mathf::Abs(c.signedDeg), 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedDeg, 1e-3f);
  }
  // In two dimensions, counterclockwise is positive.
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-3f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f, 1e-3f);
  EXPECT_EQ(Vector2::Angle(Vector2::Zero(), Vector2::Up()), 0.0f);
  EXPECT_EQ(Vector2::Perpendicular(Vector2::Right()), Vector2::Up());
}

TEST(VectorTest, ProjectionAndReflection) {
  const Vector3 v{3.0f, 4.0f, 5.0f};
  // The normal has length 2 on purpose: projection must divide by its squared length, 8 / 4 * 2 =
  // 4. Code that assumed a unit normal would give 16.
  const Vector3 n{0.0f, 2.0f, 0.0f};
  EXPECT_EQ(Vector3::Project(v, n), Vector3(0.0f, 4.0f, 0.0f));
  EXPECT_EQ(Vector3::ProjectOnPlane(v, n), Vector3(3.0f, 0.0f, 5.0f));
  EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
  EXPECT_EQ(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::Up()), Vector3(1.0f, 1.0f, 0.0f));
}

TEST(VectorTest, StepAndClampKeepDirection) {
  EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), {10.0f, 0.0f, 0.0f}, 4.0f), Vector3(4.0f, 0.0f, 0.0f));
  // The last step lands on the target instead of passing it.
  EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), {1.0f, 0.0f, 0.0f}, 4.0f), Vector3(1.0f, 0.0f, 0.0f));
  // The length is 5, so clamping to 2.5 halves each component; the limit of 6 below leaves the
  // vector alone.
  EXPECT_EQ(Vector3::ClampMagnitude({0.0f, 3.0f, 4.0f}, 2.5f), Vector3(0.0f, 1.5f, 2.0f));
  EXPECT_EQ(Vector3::ClampMagnitude({0.0f, 3.0f, 4.0f}, 6.0f), Vector3(0.0f, 3.0f, 4.0f));
  EXPECT_EQ(Vector2::MoveTowards(Vector2::Zero(), {0.0f, -10.0f}, 1.0f), Vector2(0.0f, -1.0f));
  EXPECT_EQ(Vector3::Lerp(Vector3::Zero(), Vector3::One(), 1.5f), Vector3::One());
  EXPECT_EQ(Vector3::LerpUnclamped(Vector3::Zero(), Vector3::One(), 1.5f), Vector3(1.5f, 1.5f, 1.5f));
}

TEST(VectorTest, ConversionsAndIndexing) {
  const Vector3 v3{1.0f, 2.0f, 3.0f};
  // Narrowing drops z, and widening on the next line fills it with 0.
  EXPECT_EQ(Vector2(v3), Vector2(1.0f, 2.0f));
  EXPECT_EQ(Vector3(Vector2(1.0f, 2.0f)), Vector3(1.0f, 2.0f, 0.0f));
  EXPECT_EQ(Vector4(v3, 1.0f), Vector4(1.0f, 2.0f, 3.0f, 1.0f));
  Vector4 v4{1.0f, 2.0f, 3.0f, 4.0f};
  v4[3] = 7.0f;
  EXPECT_EQ(v4.w, 7.0f);
  EXPECT_EQ(v3[2], 3.0f);
  EXPECT_EQ(Vector3::Scale(v3, {2.0f, 0.0f, -1.0f}), Vector3(2.0f, 0.0f, -3.0f));
}

}  // namespace
}  // namespace engine
