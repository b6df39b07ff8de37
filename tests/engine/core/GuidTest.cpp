/*
 * Checks how sixteen bytes become GUID text and how text becomes a GUID again. The accepted forms
 * must all lead to one value, while malformed text gives an empty GUID from TryParse and an
 * exception from Parse. New GUIDs are sent through both text forms and compared with the value
 * they came from.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_set>

#include "engine/core/Guid.h"

namespace {

using engine::Guid;

// The common GUID layout: the first three fields are little-endian in memory.
TEST(Guid, TextFormsFollowFieldOrderOverLittleEndianLayout) {
  Guid g;
  // Bytes 00 01 02 03 print reversed as 03020100, 04 05 as 0504 and 06 07 as 0706; the last eight
  // keep their order.
  for (std::size_t i = 0; i < 16; ++i) g.bytes[i] = static_cast<std::uint8_t>(i);
  EXPECT_EQ(g.ToStringN(), "030201000504070608090a0b0c0d0e0f");
  EXPECT_EQ(g.ToStringD(), "03020100-0504-0706-0809-0a0b0c0d0e0f");
}

TEST(Guid, ParsesEveryAcceptedFormToTheSameId) {
  const Guid expected = Guid::Parse("030201000504070608090a0b0c0d0e0f");
  struct Case {
    const char* text;
  } cases[] = {
      {"030201000504070608090A0B0C0D0E0F"},
      {"03020100-0504-0706-0809-0a0b0c0d0e0f"},
      {"{03020100-0504-0706-0809-0A0B0C0D0E0F}"},
      {"(03020100-0504-0706-0809-0a0b0c0d0e0f)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Guid g;
    ASSERT_TRUE(Guid::TryParse(c.text, g));
    EXPECT_EQ(g, expected);
  }
}

TEST(Guid, RejectsMalformedText) {
  const char* cases[] = {
      "",
      "0302010005040706080",                    // short
      "030201000504070608090a0b0c0d0e0g",       // not hex
      "03020100-0504-0706-0809-0a0b0c0d0e0f0",  // long
      "0302010-00504-0706-0809-0a0b0c0d0e0f",   // hyphen misplaced
      "{03020100-0504-0706-0809-0a0b0c0d0e0f)",  // unmatched brackets
      " 030201000504070608090a0b0c0d0e0f",      // leading blank, 33 chars
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // Starting from a filled GUID proves that a failed TryParse clears its output instead of
    // leaving the old value.
    Guid g = Guid::NewGuid();
    EXPECT_FALSE(Guid::TryParse(text, g));
    EXPECT_TRUE(g.IsEmpty());
    EXPECT_THROW(Guid::Parse(text), std::invalid_argument);
  }
}

TEST(Guid, NewIdsAreVersion4RoundTripAndDistinct) {
  std::unordered_set<Guid> seen;
  for (int i = 0; i < 1000; ++i) {
    const Guid g = Guid::NewGuid();
    // Index 14 is the version digit: eight digits, a hyphen, four digits and another hyphen stand
    // before it.
    EXPECT_EQ(g.ToStringD()[14], '4');
    EXPECT_EQ(Guid::Parse(g.ToStringN()), g);
    EXPECT_EQ(Guid::Parse(g.ToStringD()), g);
    // The insert reports false for a value already in the set, so a repeat among the 1000 would
    // fail here.
    EXPECT_TRUE(seen.insert(g).second);
  }
  EXPECT_TRUE(Guid::Empty().IsEmpty());
  EXPECT_EQ(Guid::Empty().ToStringN(), std::string(32, '0'));
}

}  // namespace
