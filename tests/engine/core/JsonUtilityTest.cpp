// Tests of field-based JSON records: writing, reading, defaults and bad input.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/JsonReadNotes.h"
#include "engine/core/JsonUtility.h"
#include "tests/support/PlainJsonWriter.h"

namespace engine::engine_core_json_utility_test_file {
namespace {

// Enums travel as their numbers, not their names: Loft is written as -2, and the text "Loft" is
// refused on reading. The signed 8-bit base and the gaps between values check that nothing assumes
// a plain 0, 1, 2 run.
enum class Style : std::int8_t { Modern = 0, Classic = 3, Loft = -2 };
enum Finish { kMatte, kGloss = 7 };

// The defaults are deliberately distinct from blank values, so a test can tell a handle reset to
// its defaults ("ручка", 0.5) from one merely emptied.
struct Handle : JsonRecord {
  std::string model = "ручка";
  float offset = 0.5f;
  // One list of key and member pairs serves both directions. The order of the calls is the order
  // of keys in the written text, so moving a line changes the exact texts expected below.
  void Fields(JsonFields& f) override {
    JsonRecord::Fields(f);
    f("model", model);
    f("offset", offset);
  }
};

// Holds a field of each kind the tests exercise: integers of several widths, enums, a nested
// record, lists of values, records and lists, and the vector, rotation and color types. A new kind
// needs a member, a line in Fields, a value in FullDoor and a check in the round trip.
struct Door : JsonRecord {
  bool open = false;
  int kind = 2;
  std::int8_t i8 = -8;
  std::uint16_t u16 = 16;
  std::int64_t big = 1;
  std::uint64_t ubig = 2;
  float width = 0.9f;
  double precise = 0.25;
  std::string title = "Дверь";
  Style style = Style::Classic;
  Finish finish = kMatte;
  Handle handle;
  std::vector<float> sizes;
  std::vector<Handle> handles;
  std::vector<std::vector<int>> grid;
  std::vector<std::string> tags;
  Vector2 v2;
  Vector3 v3;
  Vector4 v4;
  Quaternion rotation;
  Color tint = Color(1, 1, 1, 1);

  void Fields(JsonFields& f) override {
    JsonRecord::Fields(f);
    f("open", open);
    f("kind", kind);
    f("i8", i8);
    f("u16", u16);
    f("big", big);
    f("ubig", ubig);
    f("width", width);
    f("precise", precise);
    f("title", title);
    f("style", style);
    f("finish", finish);
    f("handle", handle);
    f("sizes", sizes);
    f("handles", handles);
    f("grid", grid);
    f("tags", tags);
    f("v2", v2);
    f("v3", v3);
    f("v4", v4);
    f("rotation", rotation);
    f("tint", tint);
  }
};

struct Opening : JsonRecord {
  int id = 0;
  std::string name;
  void Fields(JsonFields& f) override {
    JsonRecord::Fields(f);
    f("id", id);
    f("name", name);
  }
};

struct Window : Opening {
  int panes = 2;
  void Fields(JsonFields& f) override {
    // The base fields are listed first, which puts id and name ahead of panes in the text. Without
    // this call they would be neither written nor read for a Window.
    Opening::Fields(f);
    f("panes", panes);
  }
};

struct Box : JsonRecord {
  std::string label;
  std::vector<int> items;
  Handle handle;
  Color tint = Color(1, 1, 1, 1);
  Style style = Style::Loft;
  void Fields(JsonFields& f) override {
    f("label", label);
    f("items", items);
    f("handle", handle);
    f("tint", tint);
    f("style", style);
  }
};

// The parameter of Fields is called fields here because a parameter named f would hide the member
// f.
struct FloatBox : JsonRecord {
  float f = 0;
  double d = 0;
  void Fields(JsonFields& fields) override {
    fields("f", f);
    fields("d", d);
  }
};

// Builds a fresh record on each call, so tests change one copy and compare it with another. The
// values sit at edges: i8 at -128, u16 at 65535, thirds that have no finite decimal form, and a
// title with quotes, a slash, a backslash and a newline.
Door FullDoor() {
  Door d;
  d.open = true;
  d.kind = -123456;
  d.i8 = -128;
  d.u16 = 65535;
  d.big = std::numeric_limits<std::int64_t>::min();
  // The largest unsigned value, 2^64 - 1, fits neither a signed 64-bit integer nor a double
  // exactly, so it comes back intact only if the number keeps its own type all the way.
  d.ubig = std::numeric_limits<std::uint64_t>::max();
  d.width = 1.0f / 3.0f;
  d.precise = 1.0 / 3.0;
  d.title = "Дверь \"входная\" / 2\\3\n";
  d.style = Style::Loft;
  d.finish = kGloss;
  d.handle.model = "скоба";
  d.handle.offset = -2.5f;
  d.sizes = {0.1f, 2.0f, 1e-7f};
  // Only the second element is changed afterwards; the first keeps its defaults, and the round
  // trip expects "ручка" there.
  d.handles.resize(2);
  d.handles[1].model = "кнопка";
  d.grid = {{1, 2}, {}, {3}};
  d.tags = {"", "б", "c/d"};
  d.v2 = {1, 2};
  d.v3 = {3, 4, 5};
  d.v4 = {6, 7, 8, 9};
  d.rotation = Quaternion(0.1f, 0.2f, 0.3f, 0.9f);
  d.tint = Color(0.2f, 0.4f, 0.6f, 0.8f);
  return d;
}

TEST(JsonUtilityTest, RoundTripKeepsEveryKind) {
  const Door original = FullDoor();
  for (bool pretty : {false, true}) {
    SCOPED_TRACE(pretty);
    const std::string text = JsonUtility::ToJson(original, pretty);
    const Door read = JsonUtility::FromJson<Door>(text);
    // Writing the read record again also covers members with no check of their own below, such as
    // v2, v3 and the handle offsets.
    EXPECT_EQ(JsonUtility::ToJson(read, pretty), text);
    EXPECT_TRUE(read.open);
    EXPECT_EQ(read.kind, -123456);
    EXPECT_EQ(read.i8, -128);
    EXPECT_EQ(read.u16, 65535);
    EXPECT_EQ(read.big, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(read.ubig, std::numeric_limits<std::uint64_t>::max());
    // Exact equality is intended here: the written digits must lead back to the very same float,
    // not to a close one.
    EXPECT_EQ(read.width, 1.0f / 3.0f);
    EXPECT_EQ(read.precise, 1.0 / 3.0);
    EXPECT_EQ(read.title, original.title);
    EXPECT_EQ(read.style, Style::Loft);
    EXPECT_EQ(read.finish, kGloss);
    EXPECT_EQ(read.handle.model, "скоба");
    EXPECT_EQ(read.sizes, original.sizes);
    ASSERT_EQ(read.handles.size(), 2u);
    EXPECT_EQ(read.handles[0].model, "ручка");
    EXPECT_EQ(read.handles[1].model, "кнопка");
    EXPECT_EQ(read.grid, original.grid);
    EXPECT_EQ(read.tags, original.tags);
    EXPECT_EQ(read.v4.w, 9.0f);
    EXPECT_EQ(read.rotation.w, 0.9f);
    EXPECT_EQ(read.tint.a, 0.8f);
  }
}

TEST(JsonUtilityTest, ExactTextOfSmallRecords) {
  Window w;
  w.id = 5;
  w.name = "Окно/1";
  w.panes = 3;
  // The slash and the Cyrillic letters stay unescaped, and the inherited keys come before the
  // derived one.
  EXPECT_EQ(JsonUtility::ToJson(w), R"({"id":5,"name":"Окно/1","panes":3})");

  Box box;
  // Box does not call JsonRecord::Fields, and its text holds just the five keys it lists. An empty
  // list still appears as [], and whole floats are written without a decimal point.
  EXPECT_EQ(JsonUtility::ToJson(box),
            R"({"label":"","items":[],"handle":{"model":"ручка","offset":0.5},)"
            R"("tint":{"r":1,"g":1,"b":1,"a":1},"style":-2})");
  box.items = {1, 2};
  // The pretty form indents by four spaces a level, puts a space after each colon and gives each
  // list element its own line.
  EXPECT_EQ(JsonUtility::ToJson(box, true),
            "{\n"
            "    \"label\": \"\",\n"
            "    \"items\": [\n"
            "        1,\n"
            "        2\n"
            "    ],\n"
            "    \"handle\": {\n"
            "        \"model\": \"ручка\",\n"
            "        \"offset\": 0.5\n"
            "    },\n"
            "    \"tint\": {\n"
            "        \"r\": 1,\n"
            "        \"g\": 1,\n"
            "        \"b\": 1,\n"
            "        \"a\": 1\n"
            "    },\n"
            "    \"style\": -2\n"
            "}");
  // A record without fields stays on one line even in the pretty form.
  EXPECT_EQ(JsonUtility::ToJson(JsonRecord{}, true), "{}");
}

TEST(JsonUtilityTest, MissingKeysKeepValuesAndUnknownKeysAreIgnored) {
  Door door = FullDoor();
  const std::string before = JsonUtility::ToJson(door);
  // The kind of 9 inside the unknown key must not reach the door, whose own kind becomes 7.
  // Objects are merged member by member: v3 goes from (3, 4, 5) to (3, -1, 5), and the handle
  // keeps its model while its offset changes.
  JsonUtility::FromJsonOverwrite(
      R"({"unknown":{"deep":[1,{"kind":9}]},"kind":7,"v3":{"y":-1},"handle":{"offset":4},"extra":null})", door);
  EXPECT_EQ(door.kind, 7);
  EXPECT_EQ(door.v3.x, 3.0f);
  EXPECT_EQ(door.v3.y, -1.0f);
  EXPECT_EQ(door.handle.model, "скоба");
  EXPECT_EQ(door.handle.offset, 4.0f);
  // Puts back the three values the text was meant to change; the full comparison that follows then
  // shows that no other field moved.
  door.kind = FullDoor().kind;
  door.v3.y = 4;
  door.handle.offset = -2.5f;
  EXPECT_EQ(JsonUtility::ToJson(door), before);

  EXPECT_EQ(JsonUtility::ToJson(JsonUtility::FromJson<Door>("{}")), JsonUtility::ToJson(Door{}));
}

// Text that is empty or only whitespace counts as no data rather than as broken JSON: nothing is
// thrown, an existing record stays as it was and a new one has its defaults.
TEST(JsonUtilityTest, EmptyTextChangesNothing) {
  for (const char* text : {"", "   ", "\r\n\t "}) {
    SCOPED_TRACE(testing::PrintToString(text));
    Door door = FullDoor();
    JsonUtility::FromJsonOverwrite(text, door);
    EXPECT_EQ(JsonUtility::ToJson(door), JsonUtility::ToJson(FullDoor()));
    EXPECT_EQ(JsonUtility::ToJson(JsonUtility::FromJson<Door>(text)), JsonUtility::ToJson(Door{}));
  }
}

TEST(JsonUtilityTest, BrokenTextThrowsAndLeavesTheRecordAlone) {
  struct Case {
    const char* name;
    std::string text;
    // A fragment the error message has to contain: the line number for bad syntax, or the kind of
    // value found when the top level is not an object.
    const char* messagePart;
  };
  const Case cases[] = {
      {"truncated", R"({"kind":3,"title":"x)", "line 1"},
      {"trailing garbage", R"({"kind":3} x)", "line 1"},
      {"top-level array", R"([{"kind":3}])", "массив"},
      {"top-level string", R"("kind")", "строка"},
      {"single quotes", R"({'kind':3})", "line 1"},
      {"trailing comma", R"({"kind":3,})", "line 1"},
      {"missing value", "{\"kind\":3,\n\"title\":}", "line 2"},
      {"invalid UTF-8", "{\"kind\":3,\"title\":\"\xFF\"}", "UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Door door = FullDoor();
    try {
      JsonUtility::FromJsonOverwrite(c.text, door);
      // Reached only if nothing was thrown. It records a failure without leaving the test, so the
      // checks after the try block still run.
      ADD_FAILURE() << "no JsonError";
    } catch (const JsonError& e) {
      EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << e.what();
    }
    EXPECT_EQ(door.kind, FullDoor().kind);
    EXPECT_EQ(JsonUtility::ToJson(door), JsonUtility::ToJson(FullDoor()));
    // Making a new record from broken text throws as well, instead of quietly returning defaults.
    EXPECT_THROW(JsonUtility::FromJson<Door>(c.text), JsonError);
  }
}

TEST(JsonUtilityTest, ValueOfTheWrongTypeLeavesTheField) {
  // Nothing is converted between types: "7" is no number, 1 is no bool and 2.5 is no int. Numbers
  // must also fit, so 300 fails for i8, whose top is 127, and -1 fails for unsigned fields. A null
  // leaves numbers and bools alone, though it empties strings and lists.
  const char* cases[] = {
      R"({"kind":"7"})",      R"({"kind":2.5})",        R"({"kind":true})",     R"({"kind":1e30})",
      R"({"i8":300})",        R"({"u16":-1})",          R"({"ubig":-1})",       R"({"open":1})",
      R"({"width":"1.5"})",   R"({"width":1e39})",      R"({"precise":[]})",    R"({"title":5})",
      R"({"title":{}})",      R"({"style":"Loft"})",    R"({"handle":[1]})",    R"({"handle":"x"})",
      R"({"sizes":"x"})",     R"({"sizes":{"0":1}})",   R"({"tint":"red"})",
      R"({"tint":{"r":"1"}})", R"({"v2":[1,2]})",       R"({"open":null,"kind":null,"width":null})",
  };
  const std::string expected = JsonUtility::ToJson(FullDoor());
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    Door door = FullDoor();
    JsonUtility::FromJsonOverwrite(text, door);
    EXPECT_EQ(JsonUtility::ToJson(door), expected);
  }
}

// A value that is no finite number, or a number beyond its field, never reaches the record: the
// field keeps its value and the read names it once.
TEST(JsonUtilityTest, NonFiniteAndOutOfRangeNumbersKeepTheFieldWithOneNoteEach) {
  // Limits are met from just outside: 65536 is one past u16, 4294967296 is 2^32, and 1e39 is above
  // the largest float, about 3.4e38. A note about a nested member carries its path, as in "v3.x",
  // while one about a list element carries the list's name.
  const struct {
    const char* text;
    std::vector<std::string> fields;  // as named in the notes, in text order
  } cases[] = {
      {R"({"width":"NaN","precise":"Infinity"})", {"\"width\" is NaN", "\"precise\" is Infinity"}},
      {R"({"v3":{"x":"-Infinity","z":"NaN"}})", {"\"v3.x\" is -Infinity", "\"v3.z\" is NaN"}},
      {R"({"width":1e39,"sizes":[1,"NaN",2]})", {"\"width\" holds a number beyond", "\"sizes\" is NaN"}},
      {R"({"kind":4294967295,"u16":65536,"ubig":-1})",
       {"\"kind\" holds a number that does not fit", "\"u16\" holds", "\"ubig\" holds"}},
      {R"({"grid":[[1,4294967296]]})", {"\"grid\" holds a number that does not fit"}},
      {R"({"kind":"7","width":"wide","title":5})", {}},  // of the wrong type: kept without a word
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Door door = FullDoor();
    const std::string before = JsonUtility::ToJson(door);
    // The notes object is not handed to the read; it has to exist before the read starts to gather
    // its lines. A new one for each case keeps the counts separate.
    JsonReadNotes notes;
    JsonUtility::FromJsonOverwrite(c.text, door);
    // Stops the test on a wrong count, since the loop below indexes the lines by the expected
    // fields.
    ASSERT_EQ(notes.Lines().size(), c.fields.size());
    for (std::size_t i = 0; i < c.fields.size(); ++i)
      EXPECT_NE(notes.Lines()[i].find(c.fields[i]), std::string::npos) << notes.Lines()[i];
    // The cases with sizes or grid do replace those lists, so the whole text is compared only for
    // the others.
    if (std::string(c.text).find("sizes") == std::string::npos && std::string(c.text).find("grid") == std::string::npos) {
      EXPECT_EQ(JsonUtility::ToJson(door), before);
    }
    EXPECT_TRUE(std::isfinite(door.width) && std::isfinite(door.v3.x) && std::isfinite(door.v3.z));
  }
  // A list element that is refused keeps the element's default, never a value read from elsewhere.
  Door door;
  JsonUtility::FromJsonOverwrite(R"({"sizes":[1,"NaN",2]})", door);
  // The refused element still holds its place: the list has three entries and the 2 stays at index
  // 2.
  EXPECT_EQ(door.sizes, (std::vector<float>{1, 0, 2}));
}

// What null means depends on the field: a string or list becomes empty, while a record returns to
// its defaults, so the handle's model goes from "скоба" to "ручка". A null inside a list of
// records still makes an element, hence two handles.
TEST(JsonUtilityTest, NullEmptiesStringsListsAndRecords) {
  Door door = FullDoor();
  JsonUtility::FromJsonOverwrite(R"({"title":null,"sizes":null,"handle":null,"handles":[null,{"model":"м"}]})", door);
  EXPECT_EQ(door.title, "");
  EXPECT_TRUE(door.sizes.empty());
  EXPECT_EQ(door.handle.model, "ручка");
  EXPECT_EQ(door.handle.offset, 0.5f);
  ASSERT_EQ(door.handles.size(), 2u);
  EXPECT_EQ(door.handles[0].model, "ручка");
  EXPECT_EQ(door.handles[1].model, "м");
  EXPECT_EQ(door.handles[1].offset, 0.5f);
}

TEST(JsonUtilityTest, ListElementsStartFromDefaults) {
  Door door = FullDoor();
  // Elements that do not fit stay default; old elements never leak into new ones.
  JsonUtility::FromJsonOverwrite(R"({"sizes":[1,"x",3],"handles":[{"offset":9}],"grid":[[4],5],"kind":1e2})", door);
  // The 5 is not a list, so it becomes an empty inner list instead of being dropped.
  EXPECT_EQ(door.grid, (std::vector<std::vector<int>>{{4}, {}}));
  EXPECT_EQ(door.sizes, (std::vector<float>{1, 0, 3}));
  // The text's list replaces the old one: two handles become one, and its model comes from the
  // defaults.
  ASSERT_EQ(door.handles.size(), 1u);
  EXPECT_EQ(door.handles[0].model, "ручка");
  EXPECT_EQ(door.handles[0].offset, 9.0f);
  // A whole number in exponent form is accepted by an int field: 1e2 reads as 100.
  EXPECT_EQ(door.kind, 100);
}

TEST(JsonUtilityTest, BaseRecordReadsOnlyItsOwnFields) {
  Window w;
  w.id = 11;
  w.name = "Окно";
  w.panes = 4;
  // To an Opening the key panes is unknown, so it is skipped like any other unknown key.
  const Opening base = JsonUtility::FromJson<Opening>(JsonUtility::ToJson(w));
  EXPECT_EQ(base.id, 11);
  EXPECT_EQ(base.name, "Окно");
  EXPECT_EQ(JsonUtility::ToJson(base), R"({"id":11,"name":"Окно"})");

  const Window derived = JsonUtility::FromJson<Window>(JsonUtility::ToJson(base));
  EXPECT_EQ(derived.id, 11);
  // The base text has no panes, so the value is the default 2 and not the 4 of the first window.
  EXPECT_EQ(derived.panes, 2);
}

TEST(JsonUtilityTest, FloatsUseTheShortestTextThatReadsBack) {
  struct Case {
    float value;
    const char* text;
  };
  // A float cannot hold 16777217, which is 2^24 + 1, so the literal is already 16777216 before it
  // is written. Negative zero keeps its sign as -0.0, and values that are not finite become quoted
  // words because JSON has no numbers for them.
  const Case cases[] = {
      {0.1f, "0.1"},
      {1e-7f, "1e-07"},
      {16777217.0f, "16777216"},
      {3.4028235e38f, "3.4028235e+38"},
      {-3.4028235e38f, "-3.4028235e+38"},
      {1.0f, "1"},
      {-0.0f, "-0.0"},
      {1.1754944e-38f, "1.1754944e-38"},
      {1e-45f, "1e-45"},
      {std::numeric_limits<float>::quiet_NaN(), "\"NaN\""},
      {std::numeric_limits<float>::infinity(), "\"Infinity\""},
      {-std::numeric_limits<float>::infinity(), "\"-Infinity\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FloatBox box;
    box.f = c.value;
    const std::string text = JsonUtility::ToJson(box);
    EXPECT_EQ(text, std::string(R"({"f":)") + c.text + R"(,"d":0})");
    engine::JsonReadNotes notes;
    const FloatBox read = JsonUtility::FromJson<FloatBox>(text);
    if (!std::isfinite(c.value)) {
      // Written so that nothing is lost from sight, but never read back into a field.
      EXPECT_EQ(read.f, 0.0f);
      ASSERT_EQ(notes.Lines().size(), 1u);
      EXPECT_NE(notes.Lines()[0].find("\"f\" is"), std::string::npos) << notes.Lines()[0];
    } else {
      // Bits are compared because -0.0f == 0.0f is true, and a plain comparison would miss a lost
      // sign.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(read.f), std::bit_cast<std::uint32_t>(c.value));
      EXPECT_TRUE(notes.Lines().empty());
    }
  }
  FloatBox box;
  box.d = 0.1;
  EXPECT_EQ(JsonUtility::ToJson(box), R"({"f":0,"d":0.1})");
  // The float is read from the text, not through a double.
  EXPECT_EQ(JsonUtility::FromJson<FloatBox>(R"({"f":1.00000005960464477539062500000001,"d":5e-324})").f,
            1.00000012f);
  // In the read above, the digits lie just over 1 + 2^-24, the midpoint between 1 and the next
  // float. Going through a double would round them onto that midpoint and then down to 1; reading
  // straight to float gives 1.00000012. Here 5e-324 must survive as the smallest positive double.
  EXPECT_EQ(JsonUtility::FromJson<FloatBox>(R"({"d":5e-324})").d, std::numeric_limits<double>::denorm_min());
}

TEST(JsonUtilityTest, StringsEscapeOnlyWhatJsonRequires) {
  Opening o;
  o.name = "Кухня/Гостиная \"угол\" \\ \n\t\x01 €😀";
  const std::string text = JsonUtility::ToJson(o);
  EXPECT_EQ(text, R"({"id":0,"name":"Кухня/Гостиная \"угол\" \\ \n\t\u0001 €😀"})");
  EXPECT_EQ(JsonUtility::FromJson<Opening>(text).name, o.name);

  // Escapes written by other programs read the same.
  EXPECT_EQ(JsonUtility::FromJson<Opening>(R"({"name":"\u041a\/\ud83d\ude00"})").name, "К/😀");

  // Broken UTF-8 is replaced, so the text stays valid JSON.
  o.name = "a\xFF" "b\xD0";
  // Each broken byte becomes the three bytes EF BF BD, the replacement character. The literals are
  // split before b because b is a hex digit and would otherwise join the \x escape.
  EXPECT_EQ(JsonUtility::ToJson(o), "{\"id\":0,\"name\":\"a\xEF\xBF\xBD" "b\xEF\xBF\xBD\"}");
  EXPECT_EQ(JsonUtility::FromJson<Opening>(JsonUtility::ToJson(o)).name, "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
}

}  // namespace
}  // namespace engine::engine_core_json_utility_test_file

namespace engine::engine_core_json_utility_test_file {
namespace {

// The text the plain byte-by-byte writer gives for an opening of that name.
std::string OpeningText(std::string_view name) {
  Opening o;
  o.name = std::string(name);
  return testing_support::PlainJsonWriter::Write(o);
}

TEST(JsonUtilityTest, StringsWriteAsTheByteByByteEscapeAtEveryLengthAndOffset) {
  // Pieces that need care, each placed at every offset of texts of every length around the
  // block sizes, so each one is met at the start, middle and end of a block and across two.
  const std::vector<std::string> pieces = {
      "\"", "\\", std::string(1, '\0'), "\x1F", "\n", "\t", "\b", "\f", "\r", "\x7F",
      "Ж", "€", "😀",                     // valid sequences of two, three and four bytes
      "\xFF", "\xC0\xAF", "\xD0", "\xE2\x82", "\xF0\x9F\x98", "\xED\xA0\x80", "\xF4\x90\x80\x80",
      "\x80", "\xC3\x28"};
  Opening o;
  for (const std::string& piece : pieces) {
    // The length counts only the filler, so a four-byte piece in the longest text gives 44 bytes.
    // Each piece is tried in 861 placements, the sum of 1 to 41.
    for (std::size_t length = 0; length <= 40; ++length) {
      for (std::size_t at = 0; at <= length; ++at) {
        o.name = std::string(at, 'x') + piece + std::string(length - at, 'y');
        // An assertion that ends the test at the first mismatch, since one fault could otherwise
        // be reported thousands of times.
        ASSERT_EQ(JsonUtility::ToJson(o), OpeningText(o.name)) << "piece " << piece << " at " << at << " of " << length;
      }
    }
  }

  // Mixed texts of every length to 300: Cyrillic words, quotes, backslashes, control characters
  // and broken bytes drawn at random (a fixed sequence).
  const std::vector<std::string> alphabet = {"a", "Z", " ", "\"", "\\", "\n", std::string(1, '\0'), "\x01",
                                             "Кухня", "ё", "€", "😀", "\xFF", "\xD0", "\xE2\x82", "0123456789abcdef"};
  std::uint32_t state = 12345;
  auto next = [&] {
    // The unsigned arithmetic wraps at 2^32 by definition, so each run draws the same texts and a
    // failing round can be repeated by its number.
    state = state * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after short periods, so the lowest eight are dropped
    // before the remainder is taken.
    return state >> 8;
  };
  for (int round = 0; round < 600; ++round) {
    std::string name;
    // The target is 0 to 299 bytes. Pieces are added whole, so a name may end a little past it,
    // and a target of 0 gives an empty name.
    const std::size_t want = next() % 300;
    while (name.size() < want) name += alphabet[next() % alphabet.size()];
    o.name = name;
    const std::string text = JsonUtility::ToJson(o);
    ASSERT_EQ(text, OpeningText(name)) << "round " << round;
  }
}

TEST(JsonUtilityTest, EveryKindWritesAsThePlainWriter) {
  Door door;
  door.title = "Дверь \"Б\"\\\x03";
  // Inside a list, negative zero and the values that are not finite must take the same form in
  // both writers.
  door.sizes = {1.5f, -0.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
  door.handles.resize(2);
  door.handles[1].model = "ручка \"Г\"";
  door.grid = {{1, -2}, {}, {3}};
  door.tags = {"a\"b", "", "в\n"};
  EXPECT_EQ(JsonUtility::ToJson(door), testing_support::PlainJsonWriter::Write(door));
  EXPECT_EQ(JsonUtility::ToJson(Door()), testing_support::PlainJsonWriter::Write(Door()));
}

TEST(JsonUtilityTest, NestedRecordTextsWriteAsTheByteByByteEscape) {
  // A record's text inside a record's text inside a third, as a room keeps its objects and a
  // complex object its members: quotes and backslashes doubled at each level.
  Opening inner;
  inner.name = "Шкаф \"Верх\" C:\\шкафы\\ \x02\t конец";
  const std::string innerText = JsonUtility::ToJson(inner);
  EXPECT_EQ(innerText, OpeningText(inner.name));
  Opening middle;
  // One quote in the innermost name gains 1 backslash at the first level, 3 at the second and 7 at
  // the third, because each level escapes both the quote and the backslashes already there.
  middle.name = innerText;
  const std::string middleText = JsonUtility::ToJson(middle);
  EXPECT_EQ(middleText, OpeningText(innerText));
  Opening outer;
  outer.name = middleText + middleText;
  EXPECT_EQ(JsonUtility::ToJson(outer), OpeningText(middleText + middleText));
  // Unwraps two levels: the first read gives back the inner record's text, the second its name.
  EXPECT_EQ(JsonUtility::FromJson<Opening>(JsonUtility::FromJson<Opening>(middleText).name).name, inner.name);
}

TEST(JsonUtilityTest, LargeAndSmallTextsInTurnEachWriteWhole) {
  // A text past the size the thread keeps for its writes, then small ones, then a large one
  // again: none carries anything of another.
  Opening o;
  std::string big;
  while (big.size() < (std::size_t{3} << 20)) big += "Стена \"А\" \\ ";
  // The second round makes a large write follow small ones; the first only has small after large.
  for (int round = 0; round < 2; ++round) {
    o.name = big;
    const std::string large = JsonUtility::ToJson(o);
    EXPECT_EQ(large, OpeningText(big));
    o.name = "a";
    EXPECT_EQ(JsonUtility::ToJson(o), R"({"id":0,"name":"a"})");
    o.name.clear();
    EXPECT_EQ(JsonUtility::ToJson(o), R"({"id":0,"name":""})");
  }
}

// The parser counts an array's elements only up to kJsonMaxListElements; a list was once made at
// that count and then written past its end by the elements after it.
struct ByteList : JsonRecord {
  std::string title = "список";
  // One byte an element keeps the longest list small in memory.
  std::vector<std::uint8_t> bytes;
  void Fields(JsonFields& f) override {
    JsonRecord::Fields(f);
    f("title", title);
    f("bytes", bytes);
  }
};

std::string ZerosList(std::size_t count) {
  std::string text = R"({"title":"т","bytes":[)";
  // Each element takes at most two bytes with its comma, and the last two are for the closing
  // brackets, so the text grows without another allocation.
  text.reserve(text.size() + 2 * count + 2);
  for (std::size_t i = 0; i < count; ++i) text.append(i == 0 ? "0" : ",0");
  text.append("]}");
  return text;
}

TEST(JsonUtilityTest, AListAsLongAsTheParserCountsIsReadWholeAndALongerOneIsRefused) {
  // The limit is inclusive: a list of exactly kJsonMaxListElements is read in full.
  const ByteList longest = JsonUtility::FromJson<ByteList>(ZerosList(kJsonMaxListElements));
  EXPECT_EQ(longest.bytes.size(), kJsonMaxListElements);
  EXPECT_EQ(longest.title, "т");
  // One element past the limit and far past it must both be refused, with an error that names the
  // field and gives the list's real length rather than the limit.
  for (const std::size_t count : {kJsonMaxListElements + 1, kJsonMaxListElements + 300'000}) {
    SCOPED_TRACE(count);
    ByteList record;
    try {
      JsonUtility::FromJsonOverwrite(ZerosList(count), record);
      ADD_FAILURE() << "no JsonError";
    } catch (const JsonError& e) {
      EXPECT_NE(std::string(e.what()).find("\"bytes\""), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(std::to_string(count)), std::string::npos) << e.what();
    }
    // The refused list must not be left partly filled.
    EXPECT_TRUE(record.bytes.empty());
  }
}

}  // namespace
}  // namespace engine::engine_core_json_utility_test_file
