// Lower case and trimming of UTF-8 texts: ASCII and Cyrillic by the fast paths, the rest through
// ICU, and white space at both ends by the Unicode White_Space property.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/TextCase.h"

namespace {

using engine::TextCase::LowerTrim;
using engine::TextCase::ToLower;
using engine::TextCase::Trim;

TEST(TextCaseTest, TrimRemovesUnicodeWhiteSpaceAtBothEndsOnly) {
  struct Case {
    std::string_view text, trimmed;
  };
  const Case cases[] = {
      {"", ""},
      {"   ", ""},
      {" \t\n\v\f\rшкаф\r\n", "шкаф"},
      {"\u00A0Фасад\u00A0", "Фасад"},                  // no-break space
      {"\u3000\u2003шн 300\u202F\u205F", "шн 300"},    // ideographic, em, narrow and math spaces
      {"\u0085дуб\u1680", "дуб"},                      // next line, ogham space mark
      {"шкаф  ШН-300", "шкаф  ШН-300"},                // inner blanks stay
      {"\x1Fкод\x1C", "\x1Fкод\x1C"},                  // separators are no white space
      {"×600", "×600"},                                // a two-byte sign that is no space
      {"\u200Bслово\u200B", "\u200Bслово\u200B"},      // zero-width space is no white space
      {"ё", "ё"},
      {"  \xD0", "\xD0"},                              // a cut sequence ends the scan
  };
  for (const Case& c : cases) EXPECT_EQ(Trim(c.text), c.trimmed) << c.text;
}

TEST(TextCaseTest, LowerCaseCoversLatinCyrillicAndTheRestThroughIcu) {
  struct Case {
    std::string_view text, lower;
  };
  const Case cases[] = {
      {"ШКАФ Навесной ШН-300", "шкаф навесной шн-300"},
      {"ЁЖИК ЪЫЭЮЯ", "ёжик ъыэюя"},
      {"ЀЏ", "ѐџ"},
      {"Straße ÄÖÜ", "straße äöü"},
      {"ΑΒΓ", "αβγ"},
      {"уже строчные", "уже строчные"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToLower(c.text), c.lower) << c.text;
    std::string reused = "прежний текст, длиннее нового";
    engine::TextCase::ToLower(c.text, reused);
    EXPECT_EQ(reused, c.lower) << c.text;
  }
  EXPECT_EQ(LowerTrim("\u00A0 Корпус Белый \t"), "корпус белый");
}

TEST(TextCaseTest, IsLowerAnswersTrueOnlyWhereLowerCaseChangesNothing) {
  struct Case {
    std::string_view text;
    bool lower;
  };
  const Case cases[] = {
      {"", true},
      {"корпус универсальный белый шн 300:грация:синий:0", true},
      {"ёжик ѐџ abc-123", true},
      {"Корпус", false},
      {"шн-300 Z", false},
      {"ЀЏ", false},           // U+0400, U+040F
      {"ЁЖИК", false},
      {"straße", false},       // lower, but outside the letters it knows
      {"Ð", false},         // a cut sequence
      {"Ñ ", false},     // U+0460, a capital of the older letters
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::TextCase::IsLower(c.text), c.lower) << c.text;
    if (c.lower) {
      EXPECT_EQ(ToLower(c.text), c.text) << c.text;
    }
  }
}

TEST(TextCaseTest, IsLowerOfLongTextsAnswersAsTheLetterByLetterWalk) {
  // The walk the answer is defined by: ASCII without capitals, а..п after 0xD0, р..я and ѐ..џ
  // after 0xD1.
  const auto walk = [](std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
      const auto c = static_cast<unsigned char>(text[i]);
      if (c < 0x80) {
        if (c >= 'A' && c <= 'Z') return false;
        ++i;
        continue;
      }
      if (i + 1 >= text.size()) return false;
      const auto d = static_cast<unsigned char>(text[i + 1]);
      if (!((c == 0xD0 && d >= 0xB0 && d <= 0xBF) || (c == 0xD1 && d >= 0x80 && d <= 0x9F))) return false;
      i += 2;
    }
    return true;
  };
  // Lower-case texts of every length with one byte changed at every place to each of the bytes
  // where the tests change their answer.
  const std::string lower = "корпус универсальный белый шн 300:грация:синий:0 ёжик ѐџ abc-123 ";
  const unsigned char bytes[] = {'A', 'Z', '@', '[', 'a', ' ', 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0,
                                 0xAF, 0xB0, 0xBF, 0xC0, 0xD0, 0xD1, 0xD2, 0xFF};
  for (std::size_t length = 0; length <= 70; ++length) {
    const std::string text = lower.substr(0, length);
    EXPECT_EQ(engine::TextCase::IsLower(text), walk(text)) << text;
    for (std::size_t place = 0; place < length; ++place)
      for (const unsigned char byte : bytes) {
        std::string changed = text;
        changed[place] = static_cast<char>(byte);
        EXPECT_EQ(engine::TextCase::IsLower(changed), walk(changed)) << changed << " at " << place;
      }
  }
}

TEST(TextCaseTest, LowerCaseOfLongTextsIsTheLowerCaseOfEachLetter) {
  // Each letter lowered alone (a piece starts at every byte that is no continuation byte, so an
  // ill-formed sequence stays whole) and the pieces joined: what the whole text's lower case is.
  const auto byLetters = [](std::string_view text) {
    std::string lowered;
    for (std::size_t start = 0; start < text.size();) {
      std::size_t end = start + 1;
      while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
      lowered += ToLower(text.substr(start, end - start));
      start = end;
    }
    return lowered;
  };
  // Texts of every length of capitals and small letters of both alphabets with one byte changed at
  // every place to each of the bytes where the lowering changes its way.
  const std::string mixed = "Корпус УНИВЕРСАЛЬНЫЙ Белый ШН 300:ЁЖИК ЀЏ ѐџ:Abc-XYZ ПРСТ абвгд ";
  const unsigned char bytes[] = {'A', 'Z', '@', '[', 'a', ' ', 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0,
                                 0xAF, 0xB0, 0xBF, 0xC0, 0xD0, 0xD1, 0xD2, 0xFF};
  for (std::size_t length = 0; length <= 70; ++length) {
    const std::string text = mixed.substr(0, length);
    std::string lowered = "прежний текст";
    EXPECT_EQ(engine::TextCase::ToLower(text, lowered), engine::TextCase::IsLower(byLetters(text))) << text;
    EXPECT_EQ(lowered, byLetters(text)) << text;
    for (std::size_t place = 0; place < length; ++place)
      for (const unsigned char byte : bytes) {
        std::string changed = text;
        changed[place] = static_cast<char>(byte);
        const std::string expected = byLetters(changed);
        EXPECT_EQ(engine::TextCase::ToLower(changed, lowered), engine::TextCase::IsLower(expected))
            << changed << " at " << place;
        ASSERT_EQ(lowered, expected) << changed << " at " << place;
      }
  }
}

}  // namespace
