// Percent-encoding of URL pieces and forms, and the UTF-16LE body encoding.

#include <gtest/gtest.h>

#include <string>

#include "engine/net/UrlEncoding.h"

namespace {

// Writes each unit with its low byte first, so 0x042F becomes the bytes 2F 04. A unit must fit 16
// bits; a character above U+FFFF has to be given as its two surrogates.
std::string Units(std::initializer_list<unsigned> units) {
  std::string out;
  for (unsigned u : units) {
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>(u >> 8);
  }
  return out;
}

TEST(UrlEncoding, Utf8ToUtf16LeCoversEveryLengthAndReplacesBrokenBytes) {
  struct Case {
    const char* name;
    std::string utf8, utf16;
  };
  // Broken input gives one U+FFFD for each bad byte, not one for each sequence: ED A0 80 yields
  // three. The NUL bytes in the expected UTF-16 need an explicit length, or the string would end
  // at the first.
  const Case cases[] = {
      {"empty", "", ""},
      {"ascii", "{}", std::string("\x7B\0\x7D\0", 4)},
      {"two bytes", "Яё", Units({0x042F, 0x0451})},
      {"three bytes", "€", Units({0x20AC})},
      {"four bytes: a surrogate pair", "\xF0\x9F\x98\x80", Units({0xD83D, 0xDE00})},
      {"a lone continuation byte", "a\x80" "b", Units({'a', 0xFFFD, 'b'})},
      {"a cut sequence at the end", "a\xD0", Units({'a', 0xFFFD})},
      {"an overlong form", "\xC0\xAF", Units({0xFFFD, 0xFFFD})},
      {"an encoded surrogate", "\xED\xA0\x80", Units({0xFFFD, 0xFFFD, 0xFFFD})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::Utf8ToUtf16Le(c.utf8), c.utf16);
  }
  const std::string mixed = "Шкаф {\"w\":2400} \xF0\x9F\x98\x80 end";
  EXPECT_EQ(engine::Utf16LeToUtf8(engine::Utf8ToUtf16Le(mixed)), mixed);
  // The lone low surrogate becomes U+FFFD, x survives, and the single byte z, half a unit, becomes
  // a second U+FFFD.
  EXPECT_EQ(engine::Utf16LeToUtf8(Units({0xDC00, 'x'}) + "z"), "\xEF\xBF\xBDx\xEF\xBF\xBD");
}

TEST(UrlEncoding, PercentEncodingKeepsOnlyUnreservedBytesAndDecodingUndoesIt) {
  EXPECT_EQ(engine::PercentEncode("a-Z_0.9~"), "a-Z_0.9~");
  EXPECT_EQ(engine::PercentEncode("../x?y=1&z#"), "..%2Fx%3Fy%3D1%26z%23");
  EXPECT_EQ(engine::PercentEncode("Дом 1"), "%D0%94%D0%BE%D0%BC%201");
  EXPECT_EQ(engine::PercentDecode("%D0%94%D0%BE%D0%BC%201"), "Дом 1");
  EXPECT_EQ(engine::PercentDecode("a+b%2"), "a+b%2") << "a malformed escape stays as it is";
  // The second argument turns a plus into a space, as forms need; without it the plus stays, as in
  // the line above.
  EXPECT_EQ(engine::PercentDecode("a+b%zz", true), "a b%zz");
}

}  // namespace
