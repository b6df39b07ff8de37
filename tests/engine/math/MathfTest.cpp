/*
 * Pins the scalar helpers of Mathf to fixed inputs and expected results, from rounding and
 * approximate equality to wrapping, angles and interpolation. The table-driven tests put the row's
 * inputs in a SCOPED_TRACE, so a failing row names itself. The tests depend on no shared data. The
 * one thing that could leak between them is the floating-point rounding mode, which one test
 * changes and puts back.
 */
#include <gtest/gtest.h>

#include <cfenv>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(MathfTest, RoundIsHalfToEven) {
  struct Case {
    float value;
    float expected;
  };
  // The -0.5 row accepts either zero, since -0.0f == 0.0f. 0.49999997f is the largest float below
  // one half: adding 0.5 to it in float gives 1.0, so rounding by "add a half and floor" would
  // fail that row.
  const Case cases[] = {
      {50.5f, 50.0f}, {51.5f, 52.0f}, {2.5f, 2.0f},   {3.5f, 4.0f},    {-0.5f, 0.0f}, {-1.5f, -2.0f},
      {-2.5f, -2.0f}, {0.49999997f, 0.0f}, {2.5000002f, 3.0f}, {-2.6f, -3.0f}, {1e9f, 1e9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Mathf::Round(c.value), c.expected);
    EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.expected));
  }
}

TEST(MathfTest, RoundIgnoresTheRoundingMode) {
  const int saved = std::fegetround();
  std::fesetround(FE_UPWARD);
  // Under FE_UPWARD a rounding that follows the current mode would turn 50.5 into 51.
  const int down = Mathf::RoundToInt(50.5f);
  const float decimals = Mathf::Round(0.125f, 2);
  // The mode goes back before the checks, so neither the comparisons nor later tests run under
  // upward rounding.
  std::fesetround(saved);
  EXPECT_EQ(down, 50);
  EXPECT_NEAR(decimals, 0.12f, 1e-6f);  // the tie still goes to even
}

TEST(MathfTest, RoundToDecimalsReadsTheFloatsExactValue) {
  struct Case {
    float value;
    int decimals;
    float expected;
  };
  const Case cases[] = {
      {0.125f, 2, 0.12f},    // exact tie, to even
      {0.375f, 2, 0.38f},    // exact tie, to even
      {0.135f, 2, 0.14f},    // float is just above the tie
      {1.005f, 2, 1.0f},     // float is just below the tie
      {-0.125f, 2, -0.12f},
      {2.5f, 0, 2.0f},
      {123.456f, 1, 123.5f},
      {1.23456f, -3, 1.0f},  // decimals clamp to 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.value << " to " << c.decimals);
    EXPECT_EQ(Mathf::Round(c.value, c.decimals), c.expected);
  }
}

TEST(MathfTest, Approximately) {
  struct Case {
    float a;
    float b;
    bool expected;
  };
  // Near 1 the limit lies between 5e-7 and 2e-6. The smallest float step is about 1.4e-45, so
  // 1e-44 is 7 steps from zero and passes, while 1e-43 is 71 steps away and fails.
  const Case cases[] = {
      {1.0f, 1.0f + 5e-7f, true},
      {1.0f, 1.0f + 2e-6f, false},
      {1000000.0f, 1000000.5f, true},   // relative tolerance grows with magnitude
      {1000000.0f, 1000002.0f, false},
      {0.0f, 1e-44f, true},             // within 8 subnormal steps of zero
      {0.0f, 1e-43f, false},
      {0.0f, -0.0f, true},
      {-1.0f, 1.0f, false},
      {0.0f, Mathf::kInfinity, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << " vs " << c.b);
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected);
    // Swapping the arguments must not change the answer.
    EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected);
  }
}

TEST(MathfTest, WrappingAndAngles) {
  EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 5.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 5.0f), 4.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(7.0f, 5.0f), 3.0f);
  // The wave repeats after twice the length: 12 is 2 into the second period of 10, while 7 above
  // is 2 past the turn at 5 and gives 3.
  EXPECT_FLOAT_EQ(Mathf::PingPong(12.0f, 5.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
  // 540 wraps to a half-turn, which must come out as +180 and not -180.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 540.0f), 180.0f);
  // The blend takes the short way, 350 + 20 * 0.5, and the result is not wrapped back to 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
}

TEST(MathfTest, SmallHelpers) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
  // An empty range gives 0 instead of a division by zero.
  EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 2.0f, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
  // t * t * (3 - 2t) at 0.25 is 0.0625 * 2.5 = 0.15625, times the range of 10.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

}  // namespace
}  // namespace engine
