/*
 * Checks colour conversion between floats, bytes, HTML strings and HSV, along with colour
 * arithmetic. The byte conversion comes first because the string tests lean on it: formatting
 * shows its rounding and clamping, and parsed colours are compared as Color32. Float results are
 * compared with a tolerance or EXPECT_FLOAT_EQ where rounding can differ, bytes and strings
 * exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "MathTestUtil.h"

namespace engine {
namespace {

TEST(ColorTest, FloatToByteClampsAndRoundsHalfToEven) {
  struct Case {
    float value;
    std::uint8_t expected;
  };
  const Case cases[] = {
      {0.0f, 0},       {1.0f, 255},     {-0.5f, 0},    {2.0f, 255},
      {0.5f, 128},     // 127.5 rounds to even
      {0.5f / 255.0f, 0},   // 0.5 rounds to even
      {1.5f / 255.0f, 2},   // 1.5 rounds to even
      {0.2f, 51},      {0.498f, 127},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Color32::ToByte(c.value), c.expected);
  }
  const Color32 c32(Color(1.0f, 0.0f, 0.2f, 0.5f));
  EXPECT_EQ(c32, Color32(255, 0, 51, 128));
}

// The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never end.
TEST(ColorTest, ByteToFloatRoundTripsEveryByte) {
  for (int v = 0; v < 256; ++v) {
    const auto b = static_cast<std::uint8_t>(v);
    const Color c(Color32(b, b, b, b));
    EXPECT_FLOAT_EQ(c.r, v / 255.0f);
    EXPECT_EQ(Color32(c), Color32(b, b, b, b)) << v;
  }
}

TEST(ColorTest, HtmlStrings) {
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1.0f, 0.5f, 0.0f)), "FF8000");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0.0f, 0.2f, 1.0f, 0.0f)), "0033FF00");
  // Channels outside 0 to 1 are clamped before formatting: -1 gives 00 and 7 gives FF.
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(-1.0f, 7.0f, 0.0f)), "00FF00");

  struct Case {
    const char* text;
    Color32 expected;
  };
  const Case good[] = {
      {"FF8000", {255, 128, 0, 255}},
      {"#ff8000", {255, 128, 0, 255}},
      {"aBcDeF80", {171, 205, 239, 128}},
      {"#00000000", {0, 0, 0, 0}},
  };
  for (const Case& c : good) {
    SCOPED_TRACE(c.text);
    Color parsed;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, parsed));
    EXPECT_EQ(Color32(parsed), c.expected);
  }

  // Only six or eight hex digits pass, after at most one '#'; spaces, signs and a 0x prefix are
  // refused.
  const char* bad[] = {"", "#", "FF800", "FF80000", "FF8000FF0", "GG8000", "#FF80 0", "##FF8000", "FF8000-1", "0xFF80"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    // A failed parse must leave the caller's colour as it was.
    Color untouched = Color::Magenta();
    EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, untouched));
    EXPECT_EQ(untouched, Color::Magenta());
  }
}

TEST(ColorTest, HsvRoundTrip) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  // For the last case the largest channel is green at 0.4 and the spread is 0.4 - 0.2 = 0.2.
  // Saturation is 0.2 / 0.4 = 0.5 and hue is (2 + (0.3 - 0.2) / 0.2) / 6 = 5/12. Greys have no
  // spread, and their hue is given as 0.
  const Case cases[] = {
      {Color::Red(), 0.0f, 1.0f, 1.0f},
      {Color::Green(), 1.0f / 3.0f, 1.0f, 1.0f},
      {Color::Blue(), 2.0f / 3.0f, 1.0f, 1.0f},
      {Color::Magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
      {Color::Gray(), 0.0f, 0.0f, 0.5f},
      {Color::Black(), 0.0f, 0.0f, 0.0f},
      {{0.5f, 0.25f, 0.25f, 1.0f}, 0.0f, 0.5f, 0.5f},
      {{0.2f, 0.4f, 0.3f, 1.0f}, 5.0f / 12.0f, 0.5f, 0.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rgb);
    // Starts outside the valid range, so that an output left unwritten fails the checks.
    float h = -1.0f, s = -1.0f, v = -1.0f;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-5f);
    EXPECT_NEAR(s, c.s, 1e-5f);
    EXPECT_NEAR(v, c.v, 1e-5f);
    const Color back = Color::HSVToRGB(h, s, v);
    EXPECT_NEAR(back.r, c.rgb.r, 1e-5f);
    EXPECT_NEAR(back.g, c.rgb.g, 1e-5f);
    EXPECT_NEAR(back.b, c.rgb.b, 1e-5f);
  }
  EXPECT_NEAR(Color::HSVToRGB(1.0f + 1.0f / 3.0f, 1.0f, 1.0f).g, 1.0f, 1e-5f);  // hue wraps
}

TEST(ColorTest, ArithmeticAndQueries) {
  const Color c{0.2f, 0.4f, 0.6f, 0.8f};
  EXPECT_EQ(c * 2.0f, Color(0.4f, 0.8f, 1.2f, 1.6f));
  EXPECT_EQ(c * Color(0.5f, 0.0f, 1.0f, 1.0f), Color(0.1f, 0.0f, 0.6f, 0.8f));
  EXPECT_EQ(c + c - c, c);
  // Lerp holds the factor 2 to 1 and stops at white; LerpUnclamped follows the factor -1 past its
  // start.
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2.0f), Color::White());
  EXPECT_EQ(Color::LerpUnclamped(Color::Clear(), Color::White(), -1.0f), Color(-1.0f, -1.0f, -1.0f, -1.0f));
  // Alpha is 0.8 here but is not a colour component, so the answer is blue's 0.6.
  EXPECT_FLOAT_EQ(c.maxColorComponent(), 0.6f);
  EXPECT_FLOAT_EQ(Color::White().grayscale(), 1.0f);
  EXPECT_FLOAT_EQ(Color::Red().grayscale(), 0.299f);
  EXPECT_EQ(Color::Grey(), Color::Gray());
}

}  // namespace
}  // namespace engine
