// Records read through field plans, with and without lists made while they are read, against the
// same records read without plans: the same fields, the same notes in the same order, the same
// errors, with both readers.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/JsonFieldPlans.h"
#include "engine/core/JsonReadBudget.h"
#include "engine/core/JsonReadNotes.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/detail/JsonExactReader.h"

namespace engine {
namespace {

enum class Finish : std::int16_t { Matte = 0, Gloss = 3 };

struct Knob : JsonRecord {
  std::string model = "ручка";
  float offset = 0.5f;
  std::vector<std::string> tags;
  void Fields(JsonFields& f) override {
    JsonRecord::Fields(f);
    f("model", model);
    f("offset", offset);
    f("tags", tags);
  }
};

struct Part : JsonRecord {
  std::string name;
  int id = 0;
  std::int8_t small = -8;
  std::uint16_t count = 16;
  void Fields(JsonFields& f) override {
    JsonRecord::Fields(f);
    f("name", name);
    f("id", id);
    f("small", small);
    f("count", count);
  }
};

// A derived record: the base's fields come first, and a key of the base is found through the plan.
struct Cabinet : Part {
  bool open = false;
  std::uint64_t big = 7;
  float width = 0.9f;
  double depth = 0.25;
  std::string title = "Шкаф";
  Finish finish = Finish::Matte;
  Knob knob;
  std::vector<Knob> knobs;
  std::vector<int> ids = {1, 2};
  std::vector<std::vector<int>> grid;
  Vector3 size{1, 2, 3};
  Color tint{1, 1, 1, 1};
  std::string empty;
  void Fields(JsonFields& f) override {
    Part::Fields(f);
    f("open", open);
    f("big", big);
    f("width", width);
    f("depth", depth);
    f("title", title);
    f("finish", finish);
    f("knob", knob);
    f("knobs", knobs);
    f("ids", ids);
    f("grid", grid);
    f("size", size);
    f("tint", tint);
    f("", empty);
  }
};

struct Shop : JsonRecord {
  std::string name = "Магазин";
  std::vector<Cabinet> cabinets;
  std::vector<Part> parts;
  Cabinet shown;
  void Fields(JsonFields& f) override {
    JsonRecord::Fields(f);
    f("name", name);
    f("cabinets", cabinets);
    f("parts", parts);
    f("shown", shown);
  }
};

Shop Filled() {
  Shop shop;
  shop.cabinets.resize(1);
  shop.cabinets[0].title = "Полка";
  shop.cabinets[0].knobs.resize(2);
  shop.shown.grid = {{1}, {2, 3}};
  shop.parts.resize(3);
  return shop;
}

using Reader = void (*)(std::string_view, JsonRecord&);
void Fast(std::string_view text, JsonRecord& record) { JsonUtility::FromJsonOverwrite(text, record); }

struct NamedReader {
  const char* name;
  Reader read;
};
const NamedReader kReaders[] = {{"simdjson", Fast}, {"nlohmann", detail::ReadRecordExact}};

// What one read leaves: the record's text, its notes and its error.
struct Outcome {
  std::string json;
  std::vector<std::string> notes;
  std::string error;
  std::size_t position = 0;
  std::uint32_t widthBits = 0;
};

// How a read is made: without plans, through plans, and through plans that also make the lists of
// records and numbers element by element while they are read.
enum class Mode { Plain, Planned, Built };
constexpr Mode kPlannedModes[] = {Mode::Planned, Mode::Built};

Outcome Read(Reader read, const std::string& text, Mode mode) {
  Outcome out;
  Shop shop = Filled();
  JsonReadNotes notes;
  try {
    if (mode == Mode::Built) {
      JsonFieldPlans plans({&typeid(Cabinet), &typeid(Knob), &typeid(Part)},
                           {&JsonListBuilderFor<std::vector<Cabinet>>, &JsonListBuilderFor<std::vector<Knob>>,
                            &JsonListBuilderFor<std::vector<Part>>, &JsonListBuilderFor<std::vector<int>>});
      read(text, shop);
    } else if (mode == Mode::Planned) {
      JsonFieldPlans plans({&typeid(Cabinet), &typeid(Knob), &typeid(Part)});
      read(text, shop);
    } else {
      read(text, shop);
    }
  } catch (const JsonError& e) {
    out.error = e.what();
    out.position = e.Position();
  }
  out.json = JsonUtility::ToJson(shop);
  out.notes = notes.Take();
  out.widthBits = shop.cabinets.empty() ? 0 : std::bit_cast<std::uint32_t>(shop.cabinets[0].width);
  return out;
}

void ExpectSameOutcome(const std::string& text) {
  for (const NamedReader& reader : kReaders) {
    SCOPED_TRACE(reader.name);
    const Outcome plain = Read(reader.read, text, Mode::Plain);
    for (const Mode mode : kPlannedModes) {
      SCOPED_TRACE(mode == Mode::Built ? "lists built" : "planned");
      const Outcome planned = Read(reader.read, text, mode);
      EXPECT_EQ(planned.json, plain.json);
      EXPECT_EQ(planned.notes, plain.notes);
      EXPECT_EQ(planned.error, plain.error);
      EXPECT_EQ(planned.position, plain.position);
      EXPECT_EQ(planned.widthBits, plain.widthBits);
    }
  }
}

TEST(JsonFieldPlans, ReadEveryAcceptedTextAsWithoutPlans) {
  const std::string cases[] = {
      R"({"cabinets":[{"name":"a","id":3,"title":"b","knob":{"model":"м","offset":2,"tags":["x","y"]}}]})",
      // Keys in any order, unknown keys, keys of the base after those of the record.
      R"({"cabinets":[{"ids":[4],"zzz":1,"title":"t","name":"n","knobs":[{"tags":["q"]},{}],"id":9}]})",
      // The last of equal keys counts, also for records and lists.
      R"({"cabinets":[{"id":1,"title":"a","id":3,"knob":{"model":"first"},"knob":{"offset":4},"ids":[1],"ids":[]}]})",
      // Null empties strings, lists and records; values of the wrong type keep the fields.
      R"({"cabinets":[{"title":null,"knobs":null,"knob":null,"grid":null}],"shown":{"id":"x","title":5,"knob":[1],"ids":{}}})",
      R"({"cabinets":null,"parts":[{"name":1},{"id":"2"},null,7]})",
      // Numbers that do not fit, and values that are no finite number, each give a note.
      R"({"cabinets":[{"width":1e39,"small":200,"count":-1,"big":-1,"depth":"NaN","id":2.5,"size":{"x":"Infinity","y":1e40}}]})",
      R"({"cabinets":[{"small":1e3,"id":1e2,"width":7.038531e-26,"depth":1e-400,"finish":3,"tint":{"r":0.5,"a":0}}]})",
      R"({"cabinets":[{"width":1.00000005960464477539062500000001}]})",
      R"({"cabinets":[{"big":18446744073709551615,"id":123456789012345678901234567890}]})",
      R"({"cabinets":[{"":"пусто","open":true,"grid":[[1],"x",null,[2,"y"]]}],"shown":{"":"тоже"}})",
      R"({"cabinets":[{}, {"name":"второй"}, {"knobs":[{"model":"м1"},{"model":"м2"},{"model":"м3"}]}]})",
      R"({"cabinets":"not a list","parts":{},"shown":[]})",
      "\xEF\xBB\xBF{\"cabinets\":[{\"id\":4}]}",
      R"({})",
      "   ",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 120));
    ExpectSameOutcome(text);
  }
}

TEST(JsonFieldPlans, ReportEveryErrorAsWithoutPlans) {
  const std::string cases[] = {
      R"({"cabinets":[{"name":"a","id":3,"title":"b)",
      R"({"cabinets":[{"name":"a","id")",
      R"({"cabinets":[{"id":-)",
      R"({"cabinets":[{"id":3}]} x)",
      R"([{"cabinets":[]}])",
      "{\"cabinets\":[{\"title\":\"\xFF\"}]}",
      R"({"cabinets":[{"depth":1e400}]})",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 120));
    ExpectSameOutcome(text);
    for (const Mode mode : kPlannedModes) {
      const Outcome planned = Read(Fast, text, mode);
      EXPECT_TRUE(planned.error.starts_with("Ошибка JSON: ")) << planned.error;
      EXPECT_EQ(planned.json, JsonUtility::ToJson(Filled()));
    }
  }
}

// A budget that refuses the second list of knobs.
class KnobBudget final : public JsonReadBudget {
 public:
  void OnList(const std::type_info& type, std::size_t count, std::size_t) override {
    if (type == typeid(Knob) && count > 0 && ++knobLists_ == 2) throw JsonError("too many knobs", 0);
  }

 private:
  int knobLists_ = 0;
};

TEST(JsonFieldPlans, ABudgetRefusesTheSameListAsWithoutPlans) {
  const std::string text = R"({"cabinets":[{"knobs":[{}]},{"title":"x","knobs":[{},{}]},{"knobs":[{}]}]})";
  for (const NamedReader& reader : kReaders) {
    SCOPED_TRACE(reader.name);
    Outcome outcomes[3];
    for (const Mode mode : {Mode::Plain, Mode::Planned, Mode::Built}) {
      KnobBudget budget;
      outcomes[static_cast<int>(mode)] = Read(reader.read, text, mode);
    }
    EXPECT_EQ(outcomes[0].error, "too many knobs");
    for (const int k : {1, 2}) {
      EXPECT_EQ(outcomes[k].error, outcomes[0].error);
      EXPECT_EQ(outcomes[k].json, outcomes[0].json);
    }
  }
}

TEST(JsonFieldPlans, OnlyListedTypesAreReadThroughAPlanWhileThePlansLive) {
  Cabinet cabinet;
  EXPECT_EQ(JsonFieldPlans::For(cabinet), nullptr);
  {
    JsonFieldPlans plans({&typeid(Cabinet)});
    const detail::JsonFieldPlan* plan = JsonFieldPlans::For(cabinet);
    ASSERT_NE(plan, nullptr);
    Knob knob;
    Part part;
    EXPECT_EQ(JsonFieldPlans::For(knob), nullptr);
    EXPECT_EQ(JsonFieldPlans::For(part), nullptr);  // the base of a listed type is a type of its own
    // One plan per type, made once; each record's fields are found at their places in it.
    Cabinet other;
    EXPECT_EQ(JsonFieldPlans::For(other), plan);
    EXPECT_EQ(plan->Size(), 17u);
    ASSERT_GE(plan->Find("title"), 0);
    EXPECT_EQ(plan->At(static_cast<std::size_t>(plan->Find("title")), other).value, &other.title);
    EXPECT_EQ(plan->At(static_cast<std::size_t>(plan->Find("name")), other).value, &other.name);
    EXPECT_EQ(plan->Find(""), 16);
    EXPECT_EQ(plan->Find("titl"), -1);
    EXPECT_EQ(plan->Find("Title"), -1);
    // A member's key is found whatever the last record held at that place.
    for (const char* key : {"title", "name", "title", "zzz", "", "titl", "title", "id"})
      EXPECT_EQ(plan->FindAt(0, key), plan->Find(key)) << key;
    EXPECT_EQ(plan->FindAt(3, "name"), plan->Find("name"));
    EXPECT_EQ(plan->FindAt(3, "tint"), plan->Find("tint"));
    {
      JsonFieldPlans inner({&typeid(Knob)});
      EXPECT_EQ(JsonFieldPlans::For(cabinet), nullptr);
      EXPECT_NE(JsonFieldPlans::For(knob), nullptr);
    }
    EXPECT_EQ(JsonFieldPlans::For(cabinet), plan);
  }
  EXPECT_EQ(JsonFieldPlans::For(cabinet), nullptr);
}

TEST(JsonFieldPlans, AListIsBuiltOnlyByTheBuilderOfItsOwnTypeWhileThePlansLive) {
  const JsonListOps* knobs = &detail::kListOps<std::vector<Knob>>;
  const JsonListOps* parts = &detail::kListOps<std::vector<Part>>;
  EXPECT_EQ(JsonFieldPlans::BuilderFor(knobs), nullptr);
  {
    JsonFieldPlans plans({&typeid(Knob)}, {&JsonListBuilderFor<std::vector<Knob>>});
    EXPECT_EQ(JsonFieldPlans::BuilderFor(knobs), &JsonListBuilderFor<std::vector<Knob>>);
    EXPECT_EQ(JsonFieldPlans::BuilderFor(parts), nullptr);
    {
      JsonFieldPlans inner({&typeid(Knob)});
      EXPECT_EQ(JsonFieldPlans::BuilderFor(knobs), nullptr);
    }
    EXPECT_NE(JsonFieldPlans::BuilderFor(knobs), nullptr);
    // The list is emptied and made one element at a time, each at its place.
    std::vector<Knob> list(3);
    JsonListBuilderFor<std::vector<Knob>>.start(&list, 2);
    EXPECT_TRUE(list.empty());
    EXPECT_GE(list.capacity(), 2u);
    const JsonValueRef first = JsonListBuilderFor<std::vector<Knob>>.add(&list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(first.kind, JsonValueKind::Record);
    EXPECT_EQ(first.value, static_cast<JsonRecord*>(&list[0]));
  }
  EXPECT_EQ(JsonFieldPlans::BuilderFor(knobs), nullptr);
}

// A record of more fields than one word of marks holds, with names of every length the plan
// compares in its own way (1–3, 4–7, 8–16 and more bytes), one of its kind nested in it.
struct Wide : JsonRecord {
  static constexpr int kCount = 150;
  static const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
      std::vector<std::string> list;
      for (int i = 0; i < kCount; ++i) list.push_back(std::string(static_cast<std::size_t>(i % 23), 'k') + std::to_string(i));
      return list;
    }();
    return names;
  }
  int values[kCount] = {};
  std::vector<Wide> inner;
  void Fields(JsonFields& f) override {
    JsonRecord::Fields(f);
    for (int i = 0; i < kCount; ++i) f(Names()[static_cast<std::size_t>(i)], values[i]);
    f("inner", inner);
  }
};

TEST(JsonFieldPlans, AWideRecordReadsItsKeysInAnyOrderAsWithoutPlans) {
  const std::vector<std::string>& names = Wide::Names();
  // Every field from the last to the first, the fields past the first words given twice (the
  // last counts), a note from one past 64, and a nested record in the middle.
  std::string object = "{";
  for (int i = Wide::kCount - 1; i >= 0; --i) {
    object += "\"" + names[static_cast<std::size_t>(i)] + "\":" + std::to_string(i * 3) + ",";
    if (i == 75) object += "\"inner\":[{\"" + names[130] + "\":5,\"" + names[2] + "\":6,\"" + names[130] + "\":7}],";
  }
  object += "\"" + names[70] + "\":1e20,\"" + names[140] + "\":-1,\"" + names[1] + "\":2,\"zz\":0}";
  for (const NamedReader& reader : kReaders) {
    SCOPED_TRACE(reader.name);
    Wide plain;
    JsonReadNotes plainNotes;
    reader.read(object, plain);
    Wide planned;
    JsonReadNotes plannedNotes;
    {
      JsonFieldPlans plans({&typeid(Wide)}, {&JsonListBuilderFor<std::vector<Wide>>});
      reader.read(object, planned);
    }
    EXPECT_EQ(JsonUtility::ToJson(planned), JsonUtility::ToJson(plain));
    EXPECT_EQ(plannedNotes.Take(), plainNotes.Take());
    EXPECT_EQ(planned.values[140], -1);
    EXPECT_EQ(planned.values[70], 0);  // the last of its keys counts, 1e20, which does not fit
    EXPECT_EQ(planned.values[1], 2);
    ASSERT_EQ(planned.inner.size(), 1u);
    EXPECT_EQ(planned.inner[0].values[130], 7);
    EXPECT_EQ(planned.inner[0].values[2], 6);
  }
}

}  // namespace
}  // namespace engine
