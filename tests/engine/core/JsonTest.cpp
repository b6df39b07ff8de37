// Tests of the general JSON helpers on nlohmann::json.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Json.h"

namespace engine {
namespace {

// Pins down the general JSON helpers by exact results: how JsonDump writes values, what JsonParse
// and TryJsonParse do with good, blank and broken text, and how members are looked up and listed.
// Dumping and parsing both report failure as JsonError, while TryJsonParse returns false, fills
// the error text and leaves its output alone. The last test runs one member list in both
// directions, with JsonMember deciding which keys count as present.
TEST(JsonTest, DumpLeavesSlashAndNonAsciiAlone) {
  // Nested braces become an object when every element is a pair led by a string. {1.5, "x"} starts
  // with a number, so it stays an array. The object sorts its keys, hence list, n, path in the
  // output.
  const nlohmann::json value = {{"path", "планы/Помещение 1.json"}, {"n", 1}, {"list", {1.5, "x"}}};
  EXPECT_EQ(JsonDump(value), R"({"list":[1.5,"x"],"n":1,"path":"планы/Помещение 1.json"})");
  EXPECT_EQ(JsonDump(nlohmann::json::object(), true), "{}");
  EXPECT_EQ(JsonDump({{"a", 1}}, true), "{\n    \"a\": 1\n}");
  // JSON has no NaN, so it is written as null.
  EXPECT_EQ(JsonDump(nlohmann::json{{"nan", std::nan("")}}), R"({"nan":null})");
}

// Values are built in code too; one nested deeper than a file may be is refused, not written by
// a recursion as deep as the value.
TEST(JsonTest, DumpRefusesAValueNestedDeeperThanTheLimit) {
  // Wraps the value from the inside out in a loop, moving it at each step, so building 200000
  // levels needs no recursion.
  const auto nested = [](std::size_t depth) {
    nlohmann::json v = 1;
    for (std::size_t i = 0; i < depth; ++i) {
      nlohmann::json a = nlohmann::json::array();
      a.push_back(std::move(v));
      v = std::move(a);
    }
    return v;
  };
  // Each array adds two brackets and the number one digit. The number is not counted in depth
  // here.
  EXPECT_EQ(JsonDump(nested(kJsonMaxDepth)).size(), 2 * kJsonMaxDepth + 1);
  for (const std::size_t depth : {kJsonMaxDepth + 1, std::size_t{200000}}) {
    SCOPED_TRACE(depth);
    nlohmann::json deep = nested(depth);  // moved, never copied: a copy recurses as deep
    EXPECT_THROW(JsonDump(deep), JsonError);
    nlohmann::json wrapped = nlohmann::json::object();
    // Puts the deep value below an object and asks for indented output, so the limit is checked on
    // that path too.
    wrapped["wrapped"] = std::move(deep);
    EXPECT_THROW(JsonDump(wrapped, true), JsonError);
  }
}

TEST(JsonTest, DumpReplacesInvalidUtf8) {
  // The literal is split because "\xFFb" would be read as one longer hex escape. The invalid byte
  // comes out as U+FFFD, the bytes EF BF BD.
  const nlohmann::json value = std::string("a\xFF" "b");
  std::string text;
  EXPECT_NO_THROW(text = JsonDump(value));
  EXPECT_EQ(text, "\"a\xEF\xBF\xBD" "b\"");
}

TEST(JsonTest, ParseRoundTripsAndBlankTextIsAnEmptyObject) {
  const std::string text = R"({"комната":{"площадь":12.5,"окна":[1,2]},"ok":true})";
  // Keys come back sorted by bytes, so the ASCII "ok" moves ahead of the Cyrillic key.
  EXPECT_EQ(JsonDump(JsonParse(text)), R"({"ok":true,"комната":{"окна":[1,2],"площадь":12.5}})");
  for (const char* blank : {"", "  \n"}) {
    SCOPED_TRACE(testing::PrintToString(blank));
    EXPECT_EQ(JsonParse(blank), nlohmann::json::object());
  }
  // An array is accepted at the top level here, whereas the record readers refuse one.
  EXPECT_EQ(JsonParse("[1]"), nlohmann::json::array({1}));
}

TEST(JsonTest, BrokenTextIsAnError) {
  struct Case {
    const char* text;
    std::size_t position;  // byte where the parser stopped
  };
  // Positions count bytes from 1. {"a":1 has six bytes, so running out of text is reported at 7;
  // in {"a":1} x) the stray x is byte 9.
  const Case cases[] = {{R"({"a":1)", 7}, {R"({"a":1} x)", 9}, {"{'a':1}", 2}, {"[1,]", 4}, {"\"\xFF\"", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      JsonParse(c.text);
      ADD_FAILURE() << "no JsonError";
    } catch (const JsonError& e) {
      EXPECT_EQ(e.Position(), c.position) << e.what();
      EXPECT_NE(std::string(e.what()).find("Ошибка JSON: parse error at line 1"), std::string::npos) << e.what();
    }
    nlohmann::json out = "unchanged";
    std::string error;
    EXPECT_FALSE(TryJsonParse(c.text, out, &error));
    EXPECT_EQ(out, "unchanged");
    EXPECT_FALSE(error.empty());
  }
  nlohmann::json out;
  EXPECT_TRUE(TryJsonParse(R"({"a":[]})", out));
  EXPECT_EQ(out["a"], nlohmann::json::array());
}

TEST(JsonTest, AMemberIsFoundUnlessMissingOrNull) {
  const nlohmann::json object = nlohmann::json::parse(R"({"a":1,"b":null,"c":{"d":"x"}})");
  ASSERT_NE(JsonMember(object, "a"), nullptr);
  EXPECT_EQ(*JsonMember(object, "a"), 1);
  EXPECT_EQ(JsonMember(object, "b"), nullptr) << "null counts as missing";
  EXPECT_EQ(JsonMember(object, "z"), nullptr);
  ASSERT_NE(JsonMember(object, "c"), nullptr);
  EXPECT_EQ(*JsonMember(*JsonMember(object, "c"), "d"), "x");
  // A value that is not an object gives null instead of an exception, so lookups need no type
  // check first.
  for (const char* text : {"[1,2]", "\"a\"", "3", "null"})
    EXPECT_EQ(JsonMember(nlohmann::json::parse(text), "a"), nullptr) << text << " has no members";
}

struct MembersRecord {
  int id = 0;
  std::string name;
  std::vector<std::string> tags;
};

// The record parameter is generic so that one list serves both a const record being written and a
// mutable one being read. The order of the calls is the order of the keys.
constexpr auto kRecordMembers = [](auto& r, auto&& f) {
  f("id", r.id);
  f("name", r.name);
  f("tags", r.tags);
};

TEST(JsonTest, OneMemberListWritesAndReadsARecordInItsOrder) {
  const MembersRecord written{7, "шкаф", {"a", "b"}};
  // Starts as a string to show that writing replaces whatever the target held.
  nlohmann::ordered_json j = "replaced";
  JsonWriteMembers(j, written, kRecordMembers);
  EXPECT_EQ(j.dump(), R"({"id":7,"name":"шкаф","tags":["a","b"]})");

  MembersRecord read;
  read.name = "kept";
  std::vector<std::string> keys;
  const nlohmann::json parsed = nlohmann::json::parse(R"({"id":7,"tags":["a","b"]})");
  // The callback is called for every listed member, even one absent from the text: "name" appears
  // in keys although the object lacks it. What to do then is left to the callback.
  JsonReadMembers(parsed, read, kRecordMembers, [&keys](const nlohmann::json& o, const char* key, auto& member) {
    keys.push_back(key);
    // member is a reference, so decay_t strips that to name the value type get must return.
    if (const nlohmann::json* value = JsonMember(o, key)) member = value->get<std::decay_t<decltype(member)>>();
  });
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "tags"}));
  EXPECT_EQ(read.id, 7);
  EXPECT_EQ(read.name, "kept") << "the reader's own rule keeps a missing member";
  EXPECT_EQ(read.tags, written.tags);
}

}  // namespace
}  // namespace engine
