// The fast reader of field-based records (simdjson) against the exact one (nlohmann-json): the
// same errors, the same records, one rule for equal keys and one depth limit, also in JsonParse.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/detail/JsonExactReader.h"

namespace engine::engine_core_json_readers_test_file {
namespace {

// Holds two JSON readers to the same behaviour: each text goes through the simdjson path and the
// nlohmann path into a Cabinet, and the resulting records or errors are compared. Cabinet and its
// nested Knob supply the fields, Filled() gives a starting record that differs from the defaults,
// and kReaders lets one loop run both readers. Rejected texts must give equal messages and byte
// positions and leave the record as it was, while accepted texts must give equal records. The
// later tests fix what equal keys mean, where JsonParse stops at nesting, and how record text held
// in a string is read.
struct Knob : JsonRecord {
  std::string model = "ручка";
  float offset = 0.5f;
  void Fields(JsonFields& f) override {
    f("model", model);
    f("offset", offset);
  }
};

// The defaults are mostly non-zero, so a field that was wrongly zeroed shows up in the ToJson
// comparison.
struct Cabinet : JsonRecord {
  int kind = 2;
  std::int8_t small = -8;
  std::uint64_t big = 7;
  float width = 0.9f;
  double depth = 0.25;
  std::string title = "Шкаф";
  // Holds the JSON text of another Cabinet in the last test, so one record travels escaped inside
  // a string of the other.
  std::string inner;
  Knob knob;
  std::vector<int> ids = {1, 2};
  // Also the key under which Nested() puts its deep values, including objects, which are the wrong
  // type for this field.
  std::vector<std::vector<int>> grid;
  Vector3 size{1, 2, 3};
  // ToJson sees a record through this list, so a field left out here would also drop out of the
  // comparisons made on that text.
  void Fields(JsonFields& f) override {
    f("kind", kind);
    f("small", small);
    f("big", big);
    f("width", width);
    f("depth", depth);
    f("title", title);
    f("inner", inner);
    f("knob", knob);
    f("ids", ids);
    f("grid", grid);
    f("size", size);
  }
};

// Several values differ from the member defaults, so a field that was kept can be told from one
// reset to its default: kind 11 against 2, knob.model "скоба" against "ручка".
Cabinet Filled() {
  Cabinet c;
  c.kind = 11;
  c.title = "Полка";
  c.knob.model = "скоба";
  c.ids = {5, 6, 7};
  c.grid = {{1}, {2, 3}};
  return c;
}

// Builds a text whose innermost value lies at level depth, counting the outer object as level 1.
// The loops start at 2 because the object and the inner value take one level each: depth 4 with
// "[" and "1" gives {"grid":[[1]]}, where the number is level 4. An inner "[]" counts as one level
// in the same way.
std::string Nested(std::size_t depth, const std::string& open, const std::string& inner, const std::string& close) {
  std::string text = "{\"grid\":";
  for (std::size_t i = 2; i < depth; ++i) text += open;
  text += inner;
  for (std::size_t i = 2; i < depth; ++i) text += close;
  return text + "}";
}

using Reader = void (*)(std::string_view, JsonRecord&);
void Fast(std::string_view text, JsonRecord& record) { JsonUtility::FromJsonOverwrite(text, record); }

struct NamedReader {
  const char* name;
  Reader read;
};
// The error test indexes this table with 0 and 1 and keeps its results in arrays of two, so a
// third reader needs those sizes and that loop bound changed too.
const NamedReader kReaders[] = {{"simdjson", Fast}, {"nlohmann", detail::ReadRecordExact}};

TEST(JsonReaders, ReportEveryErrorAlikeAndLeaveTheRecord) {
  struct Case {
    const char* name;
    std::string text;
  };
  // The byte strings break UTF-8 in different ways: C3 starts a two-byte sequence that the quote
  // cuts short, C0 AF spells "/" in more bytes than allowed, and ED A0 80 encodes the surrogate
  // U+D800. The deep cases go just one level past kJsonMaxDepth; the same shapes at exactly that
  // depth are among the accepted texts below.
  const Case cases[] = {
      {"truncated object", R"({"kind":3,"title":"x)"},
      {"truncated after a key", R"({"kind")"},
      {"truncated number", R"({"kind":-)"},
      {"trailing garbage", R"({"kind":3} x)"},
      {"second document", R"({"kind":3}{})"},
      {"top-level array", R"([{"kind":3}])"},
      {"top-level number", "12"},
      {"top-level null", "null"},
      {"invalid UTF-8 in a value", "{\"title\":\"\xFF\"}"},
      {"invalid UTF-8 in a key", "{\"\xC3\":1}"},
      {"overlong UTF-8", "{\"title\":\"\xC0\xAF\"}"},
      {"UTF-8 surrogate", "{\"title\":\"\xED\xA0\x80\"}"},
      {"lone surrogate escape", R"({"title":"\ud800"})"},
      {"control character", "{\"title\":\"a\x01\"}"},
      {"bad escape", R"({"title":"\x"})"},
      {"number overflow", R"({"depth":1e400})"},
      {"negative overflow", R"({"depth":-2e308})"},
      {"leading zero", R"({"kind":01})"},
      {"bare minus", R"({"kind":-})"},
      {"arrays too deep", Nested(kJsonMaxDepth + 1, "[", "1", "]")},
      {"empty array too deep", Nested(kJsonMaxDepth + 1, "[", "[]", "]")},
      {"objects too deep", Nested(kJsonMaxDepth + 1, "{\"a\":", "1", "}")},
      {"byte-order mark before garbage", "\xEF\xBB\xBF{x}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string messages[2];
    std::size_t positions[2] = {};
    for (int r = 0; r < 2; ++r) {
      SCOPED_TRACE(kReaders[r].name);
      Cabinet cabinet = Filled();
      try {
        kReaders[r].read(c.text, cabinet);
        // Reached only when the read returns normally. The failure is not fatal, so the other
        // reader still runs, and the empty message left here also shows in the comparison below.
        ADD_FAILURE() << "no JsonError";
      } catch (const JsonError& e) {
        messages[r] = e.what();
        positions[r] = e.Position();
        EXPECT_TRUE(messages[r].starts_with("Ошибка JSON: ")) << messages[r];
      }
      // An error must undo nothing because nothing may have been stored: in the first case
      // "kind":3 is complete before the text breaks off, yet kind must still be 11.
      EXPECT_EQ(JsonUtility::ToJson(cabinet), JsonUtility::ToJson(Filled()));
    }
    EXPECT_EQ(messages[0], messages[1]);
    EXPECT_EQ(positions[0], positions[1]);
  }
  // The "arrays too deep" case already demands the throw; this part checks that the message names
  // the limit.
  try {
    Cabinet cabinet;
    JsonUtility::FromJsonOverwrite(Nested(kJsonMaxDepth + 1, "[", "1", "]"), cabinet);
  } catch (const JsonError& e) {
    EXPECT_NE(std::string(e.what()).find("глубже 512"), std::string::npos) << e.what();
  }
}

TEST(JsonReaders, ReadEveryAcceptedTextAlike) {
  // The expected values are not spelled out, only that both readers agree. Several widths sit at
  // or near the midpoint of two floats, where rounding twice can differ from rounding once.
  // 1.000000059604644775390625 is 1 + 2^-24, halfway between 1 and the next float. With a trailing
  // ...01 it lies just above, so direct rounding goes up, but a double drops that tail and then
  // rounds to 1. Other rows probe integer edges: 18446744073709551615 is the largest 64-bit
  // unsigned value, and -1.28e2 is -128, the lowest for small.
  const std::string cases[] = {
      R"({"kind":1,"kind":2,"title":"a","title":"b"})",
      R"({"knob":{"model":"м","offset":1},"knob":{"offset":2}})",
      R"({"ids":[1,2,3],"ids":[4]})",
      R"({"size":{"x":5,"x":6,"y":7}})",
      R"({"kind":123456789012345678901234567890,"width":123456789012345678901234567890})",
      R"({"big":18446744073709551615,"kind":-9223372036854775809,"depth":18446744073709551616})",
      R"({"kind":300000000000,"small":200,"big":-1})",
      R"({"width":1e39,"depth":1e-400,"kind":1e-400})",
      R"({"width":-1e-400,"size":{"x":1e-46,"y":8e-46,"z":-3.4028236e38}})",
      R"({"width":7.038531e-26,"depth":7.038531e-26})",
      R"({"width":-7.038531e-26})",
      R"({"width":1.00000005960464477539062500000001})",
      R"({"width":1.000000059604644775390625})",
      R"({"width":2.00000011920928955078125,"size":{"x":-2.00000011920928955078125,"y":2.0000001192092896}})",
      R"({"width":3.40282356779733661637539395458142568448e38})",
      R"({"width":3.4028235677973366e38})",
      R"({"width":7.00649232162408535461864791644958065640e-46})",
      R"({"width":7.0064923216240854e-46})",
      R"({"width":-0,"depth":-0.0,"kind":-0,"size":{"x":-0.0}})",
      R"({"kind":1e3,"small":-1.28e2,"big":2.5})",
      R"({"width":"NaN","depth":"-Infinity","size":{"x":"Infinity"}})",
      "\xEF\xBB\xBF{\"kind\":4}",
      " \r\n\t{\"kind\" : 5 , \"unknown\" : [ {\"kind\": 6} ] }\n",
      R"({"title":"\u041a\/\ud83d\ude00\u0000x"})",
      R"({"knob":null,"ids":null,"title":null})",
      R"({"grid":[[1],"x",null,[2,"y"]]})",
      Nested(kJsonMaxDepth, "[", "1", "]"),
      Nested(kJsonMaxDepth, "[", "[]", "]"),
      Nested(kJsonMaxDepth, "{\"a\":", "1", "}"),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 120));
    // Both records start out equal, so a field that one reader keeps and the other overwrites
    // shows as a difference.
    Cabinet fast = Filled(), exact = Filled();
    JsonUtility::FromJsonOverwrite(text, fast);
    detail::ReadRecordExact(text, exact);
    EXPECT_EQ(JsonUtility::ToJson(fast), JsonUtility::ToJson(exact));
    // Bits are compared because == treats -0.0 and 0.0 as equal and NaN as unequal to itself.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(fast.width), std::bit_cast<std::uint32_t>(exact.width));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(fast.depth), std::bit_cast<std::uint64_t>(exact.depth));
  }
}

TEST(JsonReaders, TheLastOfEqualKeysCounts) {
  for (const NamedReader& reader : kReaders) {
    SCOPED_TRACE(reader.name);
    Cabinet c = Filled();
    // Lists are replaced whole, not appended to: [9,9] followed by [] leaves ids empty.
    reader.read(R"({"kind":1,"title":"a","kind":3,"ids":[9,9],"ids":[],"size":{"z":1,"z":4}})", c);
    EXPECT_EQ(c.kind, 3);
    EXPECT_EQ(c.title, "a");
    EXPECT_TRUE(c.ids.empty());
    EXPECT_EQ(c.size.z, 4.0f);
    // A repeated record is read from its last object alone: the first one leaves no trace.
    reader.read(R"({"knob":{"model":"первая","offset":1},"knob":{"offset":2}})", c);
    // The last knob object has no model, so the value from Filled() stays. "первая" here would
    // mean the first object had been applied, and "ручка" that the knob had been reset.
    EXPECT_EQ(c.knob.model, "скоба");
    EXPECT_EQ(c.knob.offset, 2.0f);
  }
  // The general parse replaces a repeated object as well instead of merging it, so "c" is gone
  // from b.
  const nlohmann::json value = JsonParse(R"({"a":1,"b":{"c":1},"a":2,"b":{"d":2}})");
  EXPECT_EQ(JsonDump(value), R"({"a":2,"b":{"d":2}})");
  // In an ordered object a repeated key takes the last value but keeps its first place, so z stays
  // in front.
  const nlohmann::ordered_json ordered = JsonParseOrdered(R"({"z":1,"b":{"c":1},"z":2,"a":3})");
  EXPECT_EQ(ordered.dump(), R"({"z":2,"b":{"c":1},"a":3})");
}

TEST(JsonReaders, GeneralParseRefusesTooDeepValues) {
  // A number inside the arrays takes a level of its own, so it fits in only kJsonMaxDepth - 1
  // arrays, while empty arrays may use all the levels.
  const std::string ok = std::string(kJsonMaxDepth - 1, '[') + "1" + std::string(kJsonMaxDepth - 1, ']');
  EXPECT_NO_THROW(JsonParse(ok));
  EXPECT_NO_THROW(JsonParse(std::string(kJsonMaxDepth, '[') + std::string(kJsonMaxDepth, ']')));
  // The last text never closes its brackets, yet it must give the depth message and not one about
  // a truncated text.
  for (const std::string& deep : {std::string(kJsonMaxDepth, '[') + "1" + std::string(kJsonMaxDepth, ']'),
                                  std::string(kJsonMaxDepth + 1, '[') + std::string(kJsonMaxDepth + 1, ']'),
                                  std::string(100000, '[')}) {
    nlohmann::json out = "unchanged";
    std::string error;
    EXPECT_FALSE(TryJsonParse(deep, out, &error));
    EXPECT_EQ(out, "unchanged");
    EXPECT_EQ(error, "Ошибка JSON: " + JsonTooDeepMessage());
    EXPECT_THROW(JsonParseOrdered(deep), JsonError);
  }
}

TEST(JsonReaders, RecordTextInsideAStringIsReadInPlace) {
  Cabinet inner = Filled();
  inner.title = "Внутренний";
  Cabinet outer;
  outer.inner = JsonUtility::ToJson(inner);
  const std::string text = JsonUtility::ToJson(outer);

  Cabinet read;
  JsonUtility::FromJsonOverwrite(text, read);
  // The spare capacity checked next must not change the string's size or content.
  EXPECT_EQ(read.inner, outer.inner);
  // Room after the text lets the fast parser read it without copying it first.
  EXPECT_GE(read.inner.capacity() - read.inner.size(), std::size_t{64});
  const Cabinet back = JsonUtility::FromJson<Cabinet>(read.inner);
  EXPECT_EQ(JsonUtility::ToJson(back), JsonUtility::ToJson(inner));
  // Plain strings get no extra room.
  EXPECT_EQ(read.title, "Шкаф");
  // This title takes 60 bytes in UTF-8, too long for the usual inline buffer of std::string, so
  // the check covers a string with allocated storage.
  const Cabinet titled = JsonUtility::FromJson<Cabinet>(R"({"title":"длинное название шкафа для кухни"})");
  EXPECT_LT(titled.title.capacity() - titled.title.size(), std::size_t{64});
}

}  // namespace
}  // namespace engine::engine_core_json_readers_test_file
