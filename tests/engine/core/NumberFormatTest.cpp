// Tests of numbers as user and invariant text.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/NumberFormat.h"

namespace engine {
namespace {

// ToText and ToInvariantText must agree on digits and exponent for each value; just the decimal
// separator differs, a comma in the first and a point in the second.
TEST(NumberFormat, FloatsInRussianAndInvariantForm) {
  struct Case {
    float value;
    const char* russian;
    const char* invariant;
  };
  // Seven significant digits are kept. 2.7182817 rounds to 2.718282, and 12345678 has eight whole
  // digits, so it becomes 1.234568E+07, while 1234567 stays plain. At the small end 0.0001 is
  // still plain and 0.00001 turns into 1E-05.
  const Case cases[] = {
      {0.0f, "0", "0"},
      {-0.0f, "0", "0"},
      {0.6f, "0,6", "0.6"},
      {3.5f, "3,5", "3.5"},
      {60.0f, "60", "60"},
      {0.72f, "0,72", "0.72"},
      {-2.5f, "-2,5", "-2.5"},
      {2.7182817f, "2,718282", "2.718282"},
      {1234567.0f, "1234567", "1234567"},
      {12345678.0f, "1,234568E+07", "1.234568E+07"},
      {10000000.0f, "1E+07", "1E+07"},
      {0.0001f, "0,0001", "0.0001"},
      {0.00001f, "1E-05", "1E-05"},
      {0.1f + 0.2f, "0,3", "0.3"},
      {600.0f, "600", "600"},
      {1.0f / 3.0f, "0,3333333", "0.3333333"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.invariant);
    EXPECT_EQ(NumberFormat::ToText(c.value), c.russian);
    EXPECT_EQ(NumberFormat::ToInvariantText(c.value), c.invariant);
  }
}

TEST(NumberFormat, LastDigitRoundsHalfToEven) {
  // Both are exact in binary, so the tie is real.
  EXPECT_EQ(NumberFormat::General(1234567.5, 7, '.'), "1234568");
  // The digit before the tie is already the even 8, so this one goes down, where 1234567.5 went up
  // from 7.
  EXPECT_EQ(NumberFormat::General(1234568.5, 7, '.'), "1234568");
  // 0.125 lies midway between 0.12 and 0.13 and takes the even 2; 0.375 takes the even 8.
  EXPECT_EQ(NumberFormat::General(0.125, 2, '.'), "0.12");
  EXPECT_EQ(NumberFormat::General(0.375, 2, ','), "0,38");
}

TEST(NumberFormat, WholeNumbersUpToTheDigitsAndPastThem) {
  struct Case {
    double value;
    int digits;
    const char* text;
  };
  // The exponent appears once the whole part needs more digits than asked for: with 2 digits, 99
  // stays plain and 100 becomes 1E+02.
  const Case cases[] = {
      {720.0, 7, "720"},          {-720.0, 7, "-720"},       {9999999.0, 7, "9999999"},
      {10000000.0, 7, "1E+07"},   {-10000000.0, 7, "-1E+07"}, {99.0, 2, "99"},
      {100.0, 2, "1E+02"},        {150.0, 2, "1,5E+02"},      {1.0, 1, "1"},
      {10.0, 1, "1E+01"},         {123456789012345.0, 15, "123456789012345"},
      {1e15, 15, "1E+15"},        {4503599627370497.0, 17, "4503599627370497"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumberFormat::General(c.value, c.digits, ','), c.text);
  }
}

TEST(NumberFormat, NonFiniteValues) {
  EXPECT_EQ(NumberFormat::ToText(std::numeric_limits<float>::quiet_NaN()), "NaN");
  EXPECT_EQ(NumberFormat::ToText(std::numeric_limits<float>::infinity()), "Infinity");
  EXPECT_EQ(NumberFormat::ToText(-std::numeric_limits<float>::infinity()), "-Infinity");
}

}  // namespace
}  // namespace engine
