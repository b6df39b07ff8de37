// A text member of a type of its own (JsonTextMember) reads and writes as a std::string member
// does, with both readers, with and without a field plan.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/JsonFieldPlans.h"
#include "engine/core/JsonReadNotes.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/detail/JsonExactReader.h"

namespace engine {
namespace {

// Holds its text behind a pointer; none while empty.
struct BoxedText {
  std::unique_ptr<std::string> text;
};

}  // namespace

template <>
struct JsonTextMember<BoxedText> {
  static constexpr bool kSupported = true;
  static const std::string& Get(const BoxedText& t) {
    static const std::string empty;
    return t.text ? *t.text : empty;
  }
  static std::string& Edit(BoxedText& t) {
    if (!t.text) t.text = std::make_unique<std::string>();
    return *t.text;
  }
  static void Clear(BoxedText& t) { t.text.reset(); }
};

namespace {

struct Label : JsonRecord {
  std::string plain = "было";
  BoxedText boxed;
  int after = 1;
  Label() { boxed.text = std::make_unique<std::string>("было"); }
  void Fields(JsonFields& f) override {
    JsonRecord::Fields(f);
    f("plain", plain);
    f("boxed", boxed);
    f("after", after);
  }
};

struct Read {
  std::string plain, boxed, json;
  bool boxedHeld = false;
  std::size_t notes = 0;
};

Read ReadBoth(const std::string& value, bool exact, bool planned) {
  const std::string text = value.empty() ? R"({"after":2})"
                                         : R"({"plain":)" + value + R"(,"boxed":)" + value + R"(,"after":2})";
  Label label;
  JsonReadNotes notes;
  if (planned) {
    JsonFieldPlans plans({&typeid(Label)});
    if (exact) detail::ReadRecordExact(text, label);
    else JsonUtility::FromJsonOverwrite(text, label);
  } else if (exact) {
    detail::ReadRecordExact(text, label);
  } else {
    JsonUtility::FromJsonOverwrite(text, label);
  }
  EXPECT_EQ(label.after, 2);
  return {label.plain, JsonTextMember<BoxedText>::Get(label.boxed), JsonUtility::ToJson(label), label.boxed.text != nullptr,
          notes.Lines().size()};
}

TEST(JsonTextMember, ReadsAndWritesAsAStringMember) {
  struct Case {
    const char* value;  // the JSON value of both keys; empty: both keys missing
    const char* expected;
    bool held;  // the text keeps a string of its own
  };
  const Case cases[] = {
      {R"("Стол")", "Стол", true},       {R"("")", "", false},          {"null", "", false},
      {"5", "было", true},               {"[1]", "было", true},         {"", "было", true},
      {R"("{\"a\":1}")", R"({"a":1})", true},
  };
  for (const Case& c : cases) {
    for (bool exact : {false, true}) {
      for (bool planned : {false, true}) {
        SCOPED_TRACE(std::string(c.value) + (exact ? " exact" : " fast") + (planned ? " planned" : ""));
        const Read read = ReadBoth(c.value, exact, planned);
        EXPECT_EQ(read.plain, c.expected);
        EXPECT_EQ(read.boxed, c.expected);
        EXPECT_EQ(read.boxedHeld, c.held);
        EXPECT_EQ(read.notes, 0u);
        // Written as the string member is, under its own key.
        std::string asPlain = read.json;
        const std::size_t at = asPlain.find(R"("boxed":)");
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(asPlain.substr(at + 8, asPlain.find(",\"after\"") - at - 8),
                  asPlain.substr(asPlain.find(R"("plain":)") + 8, at - 1 - asPlain.find(R"("plain":)") - 8));
      }
    }
  }
}

}  // namespace
}  // namespace engine
