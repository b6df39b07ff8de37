// The router kit: the insertion-ordered map, the JSON records (members named once, enumerations
// by number or name), the text helpers (Cyrillic lower case, trimming with the no-break space,
// replacing without rescanning, removing, collapsing, splitting with empty pieces), the ICU
// regexes, the numbers (halves to even, invariant parsing, the default float text, the markup),
// the checked reads of a parts dictionary and the guard, the pieces a router keeps priced and
// the stamped settings they are kept under.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "prices/factories/router/PricedPieces.h"
#include "prices/factories/router/RouterJson.h"
#include "prices/factories/router/RouterKit.h"
#include "prices/factories/router/RouterRegex.h"
#include "prices/factories/router/Stamped.h"
#include "prices/factories/router/TextFind.h"
#include "prices/model/OrderedMap.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

using namespace router_kit;

TEST(OrderedMapTest, KeepsFirstInsertionOrderThroughSetsAndErases) {
  OrderedMap<std::string, int> map;
  map["в"] = 1;
  map["а"] = 2;
  map["б"] = 3;
  map.Set("в", 10);  // a set keeps the place
  ASSERT_EQ(map.size(), 3u);
  EXPECT_EQ(map.Entry(0).first, "в");
  EXPECT_EQ(map.Entry(0).second, 10);
  EXPECT_TRUE(map.erase("а"));
  EXPECT_FALSE(map.erase("а"));
  map["г"] = 4;
  std::vector<std::string> keys;
  for (const auto& [k, v] : map) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"в", "б", "г"}));
  EXPECT_EQ(*map.Find("б"), 3);  // the index follows the move
  EXPECT_EQ(map.Find("а"), nullptr);
  EXPECT_THROW(map.at("а"), std::out_of_range);
  map.clear();
  EXPECT_TRUE(map.empty());
  EXPECT_FALSE(map.contains("в"));
}

TEST(RouterJsonTest, ParsingKeepsTheMembersOrderAndARepeatedMemberTakesItsLastValueInItsFirstPlace) {
  const Json json = ParseJson(R"({"я":1,"а":{"z":true,"b":null},"я":[2.5,"x"],"big":18446744073709551615})");
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"я", "а", "big"}));
  EXPECT_EQ(json["я"][1], "x");
  EXPECT_EQ(json["а"].begin().key(), "z");
  EXPECT_TRUE(json["а"]["b"].is_null());
  EXPECT_EQ(json["big"].get<std::uint64_t>(), 18446744073709551615ull);
  for (const char* bad : {"", "{", "{\"a\":}", "[1,]", "\xff"}) EXPECT_THROW(ParseJson(bad), PriceRuleError) << bad;
}

enum class Side : std::int32_t { Left = 0, Right = 1 };
void ReadValue(const Json& j, Side& value, const char* what) {
  static constexpr const char* kNames[] = {"LEFT", "RIGHT"};
  ReadEnum(j, value, what, "side", kNames);
}
Json WriteValue(Side value) { return static_cast<std::int32_t>(value); }

struct Shelf {
  std::optional<std::string> name;
  float price = 0;
  Side side = Side::Left;
};
auto Fields(const Shelf*) {
  return std::tuple{Field{"name", &Shelf::name}, Field{"price", &Shelf::price}, Field{"side", &Shelf::side}};
}
struct Wall {
  std::vector<Shelf> shelves;
  std::int32_t count = 7;
};
auto Fields(const Wall*) { return std::tuple{Field{"shelves", &Wall::shelves}, Field{"count", &Wall::count}}; }

TEST(RouterJsonTest, ARecordsNamedMembersAreReadIntoItsFieldsAndWrittenInTheirOrder) {
  Wall wall;
  const Json text = ParseJson(R"({"shelves": [{"side": "RIGHT", "price": 12.5, "name": "A", "extra": 1},
                                             {"name": null, "side": 0}]})");
  router_kit::ReadValue(text, wall, "wall");
  ASSERT_EQ(wall.shelves.size(), 2u);
  EXPECT_EQ(wall.shelves[0].name, std::optional<std::string>("A"));
  EXPECT_EQ(wall.shelves[0].price, 12.5f);
  EXPECT_EQ(wall.shelves[0].side, Side::Right);
  EXPECT_EQ(wall.shelves[1].name, std::nullopt);
  EXPECT_EQ(wall.shelves[1].price, 0.0f);  // missing: the default stays
  EXPECT_EQ(wall.count, 7);
  EXPECT_EQ(router_kit::WriteValue(wall).dump(),
            R"({"shelves":[{"name":"A","price":12.5,"side":1},{"name":null,"price":0.0,"side":0}],"count":7})");
}

TEST(RouterJsonTest, AMemberOfTheWrongKindOrAnUnknownEnumerationRefusesTheRecord) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {R"({"shelves": {}})", "shelves is not a list"},
      {R"({"shelves": [3]})", "shelves is not an object"},
      {R"({"shelves": [{"price": "1"}]})", "price is not a number"},
      {R"({"shelves": [{"side": 2}]})", "side is no side"},
      {R"({"shelves": [{"side": "UP"}]})", "side is no side: UP"},
      {R"({"shelves": [{"side": true}]})", "side is no side"},
      {R"({"count": 1.5})", "count is not an integer"},
      {R"({"shelves": [{"price": -5}]})", "price is below zero"},
      {R"({"shelves": [{"price": -0.01}]})", "price is below zero"},
  };
  for (const Case& c : cases) {
    Wall wall;
    try {
      router_kit::ReadValue(ParseJson(c.text), wall, "wall");
      ADD_FAILURE() << c.text << " was read";
    } catch (const PriceRuleError& e) {
      EXPECT_EQ(std::string(e.what()), c.error) << c.text;
    }
  }
}

TEST(RouterTextTest, LowerTrimReplaceRemoveCollapseAndSplit) {
  EXPECT_EQ(Lower("ЁЛКА Шкаф ABC"), "ёлка шкаф abc");
  EXPECT_EQ(Trim("\u00A0 шкаф 600\t\u00A0"), "шкаф 600");
  EXPECT_EQ(Norm("  ШКАФ\u00A0"), "шкаф");
  EXPECT_EQ(ReplaceAll("    ", "  ", " "), "  ");  // one pass, no rescan
  EXPECT_EQ(ReplaceAll("шн-500-в", "-", " "), "шн 500 в");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(RemoveAll("дуб.png.png", ".png"), "дуб");
  EXPECT_EQ(RemoveAll("дуб", ""), "дуб");  // removing nothing is no failure
  EXPECT_EQ(CollapseWhiteSpace(" a \u00A0\t b  "), "a b");
  // Into a kept buffer: what it held before goes.
  std::string collapsed = "шкаф распашной двухдверный";
  for (const char* text : {" a \u00A0\t b  ", "", "  ", "шн  600\u2009в", "x", "©\u00A9 a\u3000\u3001b\u1680c\u1681",
                           "\u2028д\u202F\u205Fе\u2030\u0085ж\n", "\u00A0\u00A0шкаф\u00A0\u00A0"}) {
    SCOPED_TRACE(text);
    CollapseWhiteSpaceTo(text, collapsed);
    EXPECT_EQ(collapsed, CollapseWhiteSpace(text));
  }
  EXPECT_EQ(CollapseWhiteSpace("©\u00A9 a\u3000\u3001b\u1680c\u1681"), "©© a \u3001b c\u1681");
  EXPECT_EQ(CollapseWhiteSpace("\u2028д\u202F\u205Fе\u2030\u0085ж\n"), "д е\u2030 ж");
  EXPECT_EQ(Split("a||b|", "|"), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(Split("", "|"), (std::vector<std::string>{""}));
  EXPECT_EQ(Words("остров  2"), (std::vector<std::string>{"остров", "", "2"}));
  EXPECT_EQ(ColourText(" Дуб Золотой.PNG "), "дуб золотой");  // lower case first, then ".png"
  EXPECT_EQ(ColourText("Бел.pngый.png.PNG"), "белый");
  EXPECT_EQ(ColourText(" Дуб Золотой "), "дуб золотой");
  EXPECT_EQ(ColourText(".p.png ng"), ".p ng");  // trimmed before, not after
  EXPECT_FALSE(Contains("0,857x0,857", "х"));  // Latin x is not Cyrillic х
}

TEST(RouterTextTest, RemovingInPlaceGivesWhatRemovingWordAfterWordGives) {
  struct Case {
    std::string text;
    std::vector<std::string_view> words;
  };
  const std::vector<Case> cases = {
      {"фасад дунвик илви шв/шн 300 (белый)", {"фасад", "(премьер)", "дунвик"}},
      {"корпус корпус белый шв", {"корпус"}},
      {"aabb", {"ab"}},                    // what closes up is not searched again
      {"ababab", {"ab", "ba"}},            // the words in turn
      {"(верх) верх верхний", {"(верх)", "верх"}},
      {"дуб", {"", "дуб"}},                // an empty word removes nothing
      {"'1-створчатый' `h920`", {"'", "`", "1-створчатый", "h920"}},
      {"", {"а"}},
      {"лдверхсп мдф", {"верх", "лдсп"}},  // a removal joins pieces into a later word
      {"xxабyyвг", {"xx", "yy", "абвг"}},
  };
  for (const Case& c : cases) {
    std::string expected = c.text;
    for (const std::string_view w : c.words) expected = RemoveAll(expected, w);
    std::string inPlace = c.text;
    switch (c.words.size()) {  // the list form takes a braced list
      case 1: RemoveEach(inPlace, {c.words[0]}); break;
      case 2: RemoveEach(inPlace, {c.words[0], c.words[1]}); break;
      case 3: RemoveEach(inPlace, {c.words[0], c.words[1], c.words[2]}); break;
      default: RemoveEach(inPlace, {c.words[0], c.words[1], c.words[2], c.words[3]}); break;
    }
    EXPECT_EQ(inPlace, expected) << c.text;
  }
  // Searches in Cyrillic texts find the first occurrence, also where only a lead byte matches.
  EXPECT_TRUE(Contains("шкаф шн-300", "шн"));
  EXPECT_FALSE(Contains("шкаф шв-300", "шн"));
  EXPECT_TRUE(Contains("абв", ""));
  EXPECT_EQ(ReplaceAll("шн шн шн", "шн", "шв"), "шв шв шв");
  EXPECT_EQ(Split("а|б||в", "|"), (std::vector<std::string>{"а", "б", "", "в"}));
  // Short texts and long ones are searched alike.
  const std::string longText = std::string(100, 'a') + "шн-300" + std::string(10, 'b');
  EXPECT_TRUE(Contains(longText, "шн-300"));
  EXPECT_FALSE(Contains(longText, "шн-301"));
  EXPECT_TRUE(Contains("aaab", "aab"));
  EXPECT_EQ(ReplaceAll("шн-300-1", "-", " "), "шн 300 1");
  std::string inPlace = "кмя 600 кмя";
  ReplaceAllIn(inPlace, "кмя ", "кмя");
  EXPECT_EQ(inPlace, "кмя600 кмя");
  ReplaceAllIn(inPlace, "смя", "ся");
  EXPECT_EQ(inPlace, "кмя600 кмя");
}

TEST(RouterTextTest, SearchesFindWhatTheStandardSearchFindsAtEveryPlaceAndLength) {
  // Texts of every length up to past the short texts' bound, with the part (and near misses of
  // it) at every place: the first occurrence found from every place, and every one replaced, as
  // the standard search and a plain replacement give them.
  const std::vector<std::string> parts = {"6", "ш", "шн", "н 6", "сн 600", "кмя ", "корпус универсальный", "00"};
  const std::string filler = "корпус универсальный серый шн 300 кмя сн 60";
  std::vector<std::size_t> lengths;
  for (std::size_t length = 0; length <= 80; ++length) lengths.push_back(length);
  for (const std::size_t length : {255, 256, 257, 300}) lengths.push_back(length);  // past the in-place search
  for (const std::string& part : parts)
    for (const std::size_t length : lengths)
      for (std::size_t place = 0; place <= length; place += length > 80 ? 29 : 3) {
        std::string text;
        while (text.size() < length) text += filler;
        text.resize(length);
        if (place + part.size() <= length) text.replace(place, part.size(), part);
        const std::string_view view(text);
        EXPECT_EQ(Contains(text, part), view.find(part) != std::string_view::npos) << text << " / " << part;
        for (std::size_t from = 0; from <= length + 1; ++from)
          ASSERT_EQ(FindText(text, part, from), view.find(part, from)) << text << " / " << part << " from " << from;
        std::string replaced;
        std::size_t at = 0;
        for (std::size_t found = view.find(part); found != std::string_view::npos; found = view.find(part, at)) {
          replaced.append(view.substr(at, found - at)).append("|");
          at = found + part.size();
        }
        replaced.append(view.substr(at));
        EXPECT_EQ(ReplaceAll(text, part, "|"), replaced) << text << " / " << part;
      }
  // An empty part is found where the search starts, and nowhere past the text's end.
  const std::string_view code = "шн 300";
  EXPECT_EQ(FindText(code, "", 2), 2u);
  EXPECT_EQ(FindText(code, "", code.size()), code.size());
  EXPECT_EQ(FindText(code, "", code.size() + 1), std::string_view::npos);
}

TEST(RouterTextTest, TheBytePairSieveLetsThroughEveryPartTheTextHolds) {
  const std::string text = "фасад дунвик илви шв/шн 300 (белый)";
  const BytePairs pairs(text);
  for (std::size_t from = 0; from < text.size(); ++from)
    for (std::size_t length = 0; from + length <= text.size() && length < 12; ++length)
      EXPECT_TRUE(pairs.MayHold(std::string_view(text).substr(from, length))) << from << " " << length;
  for (const char* absent : {"премьер", "мдф", "лдсп", "h920"}) {
    EXPECT_FALSE(pairs.Contains(text, absent)) << absent;
    EXPECT_EQ(pairs.Contains(text, absent), Contains(text, absent)) << absent;
  }
}

TEST(RouterRegexTest, CyrillicClassesIgnoreCaseButNotTheLetterYo) {
  const RouterRegex facade("[а-я]+ф\\s+\\d+");
  EXPECT_TRUE(facade.Search("модуль ШФ 12"));
  EXPECT_TRUE(facade.Search("шф\u00A03"));  // \s is Unicode white space
  EXPECT_FALSE(facade.Search("ёф 1"));      // ё lies outside а-я
  EXPECT_FALSE(RouterRegex("[а-я]+", false).Matches("ШКАФ"));
  EXPECT_TRUE(RouterRegex("[а-я]+").Matches("ШКАФ"));
  EXPECT_EQ(RouterRegex("[a-zа-я()_]*").FindAll("ШН(1)_а 22 Q"), (std::vector<std::string>{"ШН(", ")_а", "Q"}));
  EXPECT_EQ(RouterRegex("\\s+").ReplaceAll("a \u00A0 b", "$1"), "a$1b");  // the replacement is literal
  EXPECT_THROW(RouterRegex("[а-"), PriceRuleError);
}

TEST(RouterNumbersTest, HalvesGoToTheEvenNeighbour) {
  struct Case {
    float in, out;
  } cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {999.5f, 1000}, {1000.5f, 1000}, {100.5f, 100},
               {0.49f, 0}, {0.51f, 1}, {-0.6f, -1}, {7, 7}, {0.5f, 0}, {1.5f, 2}, {1e-30f, 0},
               {4194304.5f, 4194304}, {4194305.5f, 4194306}, {8388606.5f, 8388606}, {8388607.5f, 8388608},
               {8388609.0f, 8388609}, {16777218.0f, 16777218}, {1e20f, 1e20f}};
  for (const Case& c : cases) EXPECT_EQ(RoundHalfToEven(c.in), c.out) << c.in;
  // Zeros keep their sign, and a small positive value rounds to the positive zero.
  EXPECT_TRUE(std::signbit(RoundHalfToEven(-0.0f)));
  EXPECT_FALSE(std::signbit(RoundHalfToEven(0.0f)));
  EXPECT_FALSE(std::signbit(RoundHalfToEven(0.3f)));
  EXPECT_TRUE(std::isnan(RoundHalfToEven(std::nanf(""))));
  EXPECT_EQ(RoundHalfToEven(std::numeric_limits<float>::infinity()), std::numeric_limits<float>::infinity());
  // Every quarter up to 20,000 against the rule written out.
  for (int quarters = 0; quarters <= 80000; ++quarters) {
    const float v = static_cast<float>(quarters) / 4.0f;
    const float whole = std::floor(v), rest = v - whole;
    const float expected = rest < 0.5f ? whole : rest > 0.5f ? whole + 1 : std::fmod(whole, 2.0f) == 0 ? whole : whole + 1;
    ASSERT_EQ(RoundHalfToEven(v), expected) << v;
  }
}

TEST(RouterNumbersTest, ParsingIsInvariantAndRefusesWhatIsNoNumber) {
  int n = 5;
  EXPECT_TRUE(ParseInt(" -12 ", n));
  EXPECT_EQ(n, -12);
  for (const char* bad : {"", "1.5", "+-1", "2x", "99999999999"}) {
    n = 5;
    EXPECT_FALSE(ParseInt(bad, n)) << bad;
    EXPECT_EQ(n, 5);
  }
  float f = 1;
  EXPECT_TRUE(ParseDecimal(" 2746.5 ", f));
  EXPECT_FLOAT_EQ(f, 2746.5f);
  EXPECT_FALSE(ParseDecimal("0,6", f));
  EXPECT_TRUE(ParseDecimal("0,6", f, true));
  EXPECT_FLOAT_EQ(f, 0.6f);
  for (const char* bad : {"", "abc", "1e999", "NaN", "1.2.3", "+-1"}) EXPECT_FALSE(ParseDecimal(bad, f, true)) << bad;
  // A comma in a text longer than the short copy the reading keeps.
  const std::string longNumber = " " + std::string(70, '0') + "12,5 ";
  EXPECT_TRUE(ParseDecimal(longNumber, f, true));
  EXPECT_FLOAT_EQ(f, 12.5f);
  EXPECT_FALSE(ParseDecimal(longNumber, f));
  // The float of the double nearest the text, whatever its count of digits.
  for (const char* text : {"0", "-0", "1000.50", "0.1", "-12.75", "00012.5", "16777217", "16777219", "0.3",
                           "123456789012345", "1234567890123456", "0.000000000000001", "99999999.99999999",
                           "340282346638528859811704183484516925440", "5.", ".5", "2746,5", "7", "12,50",
                           "999999999999999", "1,2,3", "1.2,3", "1..2", "1-2"}) {
    SCOPED_TRACE(text);
    std::string point(text);
    for (char& c : point)
      if (c == ',') c = '.';
    double nearest = 0;
    const auto [end, ec] =
        std::from_chars(point.data(), point.data() + point.size(), nearest, std::chars_format::fixed);
    const bool reads = ec == std::errc() && end == point.data() + point.size();
    f = 1;
    ASSERT_EQ(ParseDecimal(text, f, true), reads);
    if (reads) {
      const float expected = static_cast<float>(nearest);
      EXPECT_EQ(std::memcmp(&f, &expected, sizeof f), 0) << f << " " << expected;
    }
  }
}

TEST(RouterNumbersTest, TheDefaultFloatTextAndTheMarkup) {
  EXPECT_EQ(DefaultFloatText(2000), "2000");
  EXPECT_EQ(DefaultFloatText(0.6f), "0.6");
  EXPECT_EQ(DefaultFloatText(1), "1");
  EXPECT_EQ(DefaultFloatText(0), "0");
  EXPECT_EQ(DefaultFloatText(-0.0f), "0");
  EXPECT_FLOAT_EQ(AddPercentToValue(1000, 10), 1100);
  EXPECT_FLOAT_EQ(AddPercentToValue(1000, 0), 1000);
  EXPECT_FLOAT_EQ(AddPercentToValue(1000, -10), 900);
}

TEST(RouterPartsTest, CheckedReadsRaiseARuleErrorAndTheGuardTurnsItIntoItsValue) {
  const PartsDictionary parts{{"Корпус", "ШН 600"},
                              {"AdditionalParts_Фасады нижние", "Отсутствует|1"},
                              {"AdditionalParts_Фасады верхние", "Фасад|2"}};
  EXPECT_EQ(Need(parts, "Корпус"), "ШН 600");
  EXPECT_EQ(Find(parts, "Цвет"), nullptr);
  EXPECT_THROW(Need(parts, "Цвет"), PriceRuleError);
  EXPECT_EQ(NeedPiece("Столешница|Дуб|600", "|", 1), "Дуб");
  EXPECT_THROW(NeedPiece("Столешница", "|", 1), PriceRuleError);
  // Every piece Split gives, and none past them.
  const std::pair<std::string, std::string> texts[] = {
      {"a||b|", "|"}, {"", "|"}, {"600x800", "x"}, {"xx600x", "x"}, {"картина 600х800", "х"}, {"abab", "ab"},
      {"aaa", "aa"}, {"шкаф", ""}};
  for (const auto& [text, separator] : texts) {
    SCOPED_TRACE(text + " / " + separator);
    const std::vector<std::string> pieces = Split(text, separator);
    for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(NeedPiece(text, separator, i), pieces[i]);
    EXPECT_THROW(NeedPiece(text, separator, pieces.size()), PriceRuleError);
  }
  EXPECT_FALSE(IsChosen(parts, "AdditionalParts_Фасады нижние"));
  EXPECT_TRUE(IsChosen(parts, "AdditionalParts_Фасады верхние"));
  EXPECT_FALSE(IsChosen(parts, "AdditionalParts_Фасады ШНД"));
  // Keys of one length that differ in their first, middle or last byte, and the empty key.
  const PartsDictionary same{{"Столешница2", "а"}, {"Корпус цвет", "б"}, {"Xорпус цвет", "в"},
                             {"Корпус цвеm", "г"}, {"", "д"}, {"Корпуc цвет", "е"}};
  for (const auto& [key, value] : same) {
    ASSERT_NE(Find(same, key), nullptr) << key;
    EXPECT_EQ(*Find(same, key), value) << key;
  }
  EXPECT_EQ(Find(same, "Корпус цвеТ"), nullptr);
  EXPECT_EQ(Find(parts, ""), nullptr);

  testing_support::LogCapture log;
  EXPECT_EQ(GuardPricing("Роутер", 0.0f, [&] { return Need(parts, "Цвет").size() * 1.0f; }), 0.0f);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "[Роутер] the parts have no \"Цвет\""));
  EXPECT_EQ(GuardPricing("Роутер", 0.0f, [] { return 5.0f; }), 5.0f);
}

TEST(PricedPiecesTest, DifferentValuesKeepDifferentPiecesAndAnotherVersionForgetsThem) {
  // Value lists that a plain joining would confuse: each keeps its own piece.
  const std::string a = "a", b = "b", ab = "ab", empty, zero("\0", 1), one("\1", 1);
  const std::vector<std::vector<const std::string*>> lists = {
      {&a, &b}, {&ab, &empty}, {&empty, &ab}, {nullptr, &ab}, {&ab, nullptr}, {&ab},
      {&empty}, {nullptr}, {}, {&zero}, {&one}, {&zero, &one}, {nullptr, nullptr}};
  PricedPieces<int> pieces;
  pieces.Follow(7);
  const auto write = [&](const std::vector<const std::string*>& values) {
    pieces.BeginKey();
    for (const std::string* value : values) pieces.AddPart(value);
  };
  for (std::size_t i = 0; i < lists.size(); ++i) {
    write(lists[i]);
    EXPECT_EQ(pieces.Find(), nullptr) << i;
    pieces.Keep(static_cast<int>(i));
  }
  for (std::size_t i = 0; i < lists.size(); ++i) {
    write(lists[i]);
    ASSERT_NE(pieces.Find(), nullptr) << i;
    EXPECT_EQ(*pieces.Find(), static_cast<int>(i));
  }
  pieces.BeginKey();
  pieces.AddPart(&a);
  pieces.AddFlag(true);
  EXPECT_EQ(pieces.Find(), nullptr);
  pieces.Follow(7);
  EXPECT_EQ(pieces.Size(), lists.size());
  pieces.Follow(8);
  EXPECT_EQ(pieces.Size(), 0u);
  // Bounded: the pieces are forgotten when they reach the bound.
  for (std::size_t i = 0; i <= PricedPieces<int>::kMaxPieces; ++i) {
    pieces.BeginKey();
    pieces.AddPart(std::to_string(i));
    pieces.Keep(1);
  }
  EXPECT_EQ(pieces.Size(), 1u);
}

// A dictionary's names and values written in one go make the key their parts written one by one
// make: a piece kept either way is found the other way, and only under its own dictionary.
TEST(PricedPiecesTest, NamesAndValuesWrittenInOneGoMakeTheKeyOfTheirParts) {
  std::string longText;
  for (int i = 0; i < 35; ++i) longText += "ш";
  const std::vector<std::vector<std::pair<std::string, std::string>>> dictionaries = {
      {},
      {{"Корпус", "ШН 600"}},
      {{"Корпус", ""}, {"", "ШН 600"}},
      {{"Корпус", "ШН 600"}, {"Цвет", "Белый"}, {"Фасад", longText}, {"Размер", "600x720x560"}},
      {{"Корпус", "ШН 600"}, {"Цвет", "Белый"}, {"Фасад", longText}, {"Размер", "600x720x561"}},
      {{"КорпусЦвет", ""}},
  };
  PricedPieces<int> pieces;
  for (std::size_t i = 0; i < dictionaries.size(); ++i) {
    pieces.BeginKey();
    for (const auto& [name, value] : dictionaries[i]) {
      pieces.AddPart(std::string_view(name));
      pieces.AddPart(std::string_view(value));
    }
    pieces.Keep(static_cast<int>(i));
  }
  for (std::size_t i = 0; i < dictionaries.size(); ++i) {
    pieces.BeginKey();
    pieces.AddNamesAndValues(dictionaries[i]);
    ASSERT_NE(pieces.Find(), nullptr) << i;
    EXPECT_EQ(*pieces.Find(), static_cast<int>(i));
  }
  // Written after another part, in one key.
  const std::string a = "a";
  pieces.BeginKey();
  pieces.AddPart(&a);
  pieces.AddNamesAndValues(dictionaries[1]);
  EXPECT_EQ(pieces.Find(), nullptr);
  pieces.Keep(99);
  pieces.BeginKey();
  pieces.AddPart(&a);
  pieces.AddPart(std::string_view("Корпус"));
  pieces.AddPart(std::string_view("ШН 600"));
  ASSERT_NE(pieces.Find(), nullptr);
  EXPECT_EQ(*pieces.Find(), 99);
}

// A stamped value: every way to change it changes its stamp, a read does not, and a copy is
// never taken for the value it came from.
TEST(StampedTest, EveryWayToChangeTheValueChangesItsStampAndAReadDoesNot) {
  struct Words {
    std::string first = "а";
    std::vector<std::string> more;
  };
  Stamped<Words> words;
  const struct {
    const char* what;
    bool changes;
    std::function<void()> access;
  } accesses[] = {
      {"a const read", false, [&] { EXPECT_EQ(std::as_const(words)->first, "а"); }},
      {"the const value", false, [&] { EXPECT_TRUE((*std::as_const(words)).more.empty()); }},
      {"the const reference it converts to", false, [&] {
         const Words& read = words;
         EXPECT_EQ(read.first, "а");
       }},
      {"a word set", true, [&] { words->first = "б"; }},
      {"the same word set again", true, [&] { words->first = "б"; }},
      {"a word added through the value", true, [&] { (*words).more.push_back("в"); }},
      {"the value given whole", true, [&] { words = Words{}; }},
      {"another stamped value assigned", true, [&] {
         const Stamped<Words> other;
         words = other;
       }},
  };
  for (const auto& a : accesses) {
    SCOPED_TRACE(a.what);
    const std::uint64_t before = words.Stamp();
    a.access();
    EXPECT_EQ(words.Stamp() != before, a.changes);
  }
  const Stamped<Words> copy = words;
  EXPECT_NE(copy.Stamp(), words.Stamp());
  EXPECT_EQ(copy->first, words->first);
}

}  // namespace
}  // namespace DuduverudIzeriv
