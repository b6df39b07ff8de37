// The Vrenka router: its price text (the envelope and the bare form, texts that load nothing,
// absent lists, the round trip of ToJson with the kind written by name), the look-ups with their
// side words, "1д" and height classes, the flat list, the rules A–F with their lines, misses and
// markup, the failures its rules leave to the price road, and its alias settings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/router/RouterKit.h"
#include "prices/factories/vrenka/VrenkaRouter.h"
#include "prices/model/JsonPriceData.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

using nlohmann::ordered_json;

// The sample list that Load feeds in, with ten furniture rows and 23 kitchen rows. Other tests
// rely on its counts, row positions and letter case: V-100 spells its set with capitals while
// V-101 to V-105 do not, V-102 has no "fullName" while V-101 has an empty one, and L-4 gives its
// type as a number. A new row changes the expected sizes 10 and 5 + 23.
ordered_json VrenkaPriceList() {
  // Order matters where two rows could answer one look-up: L-8 stands before L-9 and L-21 before
  // L-22, and the tests expect the earlier one when no side decides.
  return ordered_json::parse(R"({
    "modules": [
      {"code": "V-100", "complex": "Спальня Ровелла", "name": "Шкаф 3с2я венге-дуб", "price": 10000, "fullName": "Шкаф трёхстворчатый"},
      {"code": "V-101", "complex": "спальня ровелла", "name": "кровать крс 1600 венге", "price": 8000, "fullName": ""},
      {"code": "V-102", "complex": "спальня ровелла", "name": "изголовье велюр синий", "price": 2000},
      {"code": "V-103", "complex": "спальня ровелла", "name": "изголовье мягкое дуб", "price": 1500},
      {"code": "V-104", "complex": "спальня ровелла", "name": "полки 3 шт венге", "price": 700},
      {"code": "V-105", "complex": "спальня ровелла", "name": "зеркало для шкафа 3с2я, 4с2я", "price": 900},
      {"code": "V-106", "complex": "Прихожая Тальвин", "name": "шкаф 2с тальвин светлый", "price": 5000},
      {"code": "V-107", "complex": "прихожая тальвин", "name": "перегородка в шкаф 2с тальвин светлый", "price": 300},
      {"code": "V-108", "complex": "прихожая тальвин", "name": "шкаф 2с бетон", "price": 5100},
      {"code": "V-109", "complex": "прихожая тальвин", "name": "шкаф 2с белый", "price": 5200}
    ],
    "liranaKithenModules": [
      {"code": "L-1", "complex": "Кухня Лирана", "name": "н 600 белый", "price": 3000, "type": "CORPUS"},
      {"code": "L-2", "complex": "Кухня Лирана", "name": "н 600 1д белый", "price": 2800, "type": "CORPUS"},
      {"code": "L-3", "complex": "Кухня Лирана", "name": "фр 300 дуб", "price": 500, "type": "FACADE"},
      {"code": "L-4", "complex": "Кухня Лирана", "name": "фр 600 дуб", "price": 900, "type": 1},
      {"code": "L-5", "complex": "Кухня Лирана", "name": "п 450 белый", "price": 4000, "type": "CORPUS"},
      {"code": "L-6", "complex": "Кухня Лирана", "name": "фр 450 дуб", "price": 600, "type": "FACADE"},
      {"code": "L-7", "complex": "Кухня Лирана", "name": "фр 592 дуб", "price": 650, "type": "FACADE"},
      {"code": "L-8", "complex": "Кухня Лирана", "name": "нб 400 правый белый", "price": 2000, "type": "CORPUS"},
      {"code": "L-9", "complex": "Кухня Лирана", "name": "нб 400 левый белый", "price": 2100, "type": "CORPUS"},
      {"code": "L-10", "complex": "Кухня Лирана", "name": "фр 400 дуб", "price": 400, "type": "FACADE"},
      {"code": "L-11", "complex": "Кухня Лирана", "name": "ня 400 2б 1м белый", "price": 3500, "type": "CORPUS"},
      {"code": "L-12", "complex": "Кухня Лирана", "name": "фрбя 400 дуб", "price": 300, "type": "FACADE"},
      {"code": "L-13", "complex": "Кухня Лирана", "name": "вс 600г белый", "price": 2500, "type": "CORPUS"},
      {"code": "L-14", "complex": "Кухня Лирана", "name": "фрг 600 дуб", "price": 800, "type": "FACADE"},
      {"code": "L-15", "complex": "Кухня Лирана", "name": "п 600 д белый", "price": 7000, "type": "CORPUS", "isHighModule": true},
      {"code": "L-16", "complex": "Кухня Лирана", "name": "фр 300 дуб высокий", "price": 1200, "type": "FACADE", "isHighModule": true},
      {"code": "L-17", "complex": "Кухня Лирана", "name": "фрбя 600 дуб", "price": 450, "type": "FACADE"},
      {"code": "L-20", "complex": "Кухня Лирана", "name": "Столешница 2,0 м", "price": 2200, "type": "TABLETOP"},
      {"code": "L-21", "complex": "Кухня Лирана", "name": "Столешница 0,35 м правая", "price": 700, "type": "TABLETOP"},
      {"code": "L-22", "complex": "Кухня Лирана", "name": "Столешница 0,35 м левая", "price": 710, "type": "TABLETOP"},
      {"code": "L-23", "complex": "Кухня Лирана", "name": "фр 450 белый", "price": 610, "type": "FACADE"},
      {"code": "L-24", "complex": "Кухня Лирана", "name": "Стеновая панель 3 м белый", "price": 1900, "type": "ADDPART"},
      {"code": "L-25", "complex": "Кухня Лирана", "name": "Цоколь ПВХ 100(4м.) серый", "price": 450, "type": "ADDPART"}
    ]
  })");
}

// Each test gets its own world, router and log capture. No prices are loaded until the test calls
// Load, so a test can also look at a router without a list.
class VrenkaRouterTest : public ::testing::Test {
 protected:
  // The members are constructed before this body runs, so the world already exists when the scene
  // object is created. The object's name matters too: ToJson hands it back as the name of the
  // list.
  VrenkaRouterTest() {
    router = engine::SceneObject::Create("VrenkaДемо")->AddComponent<VrenkaRouter>();
    // The copies outlive the pricing that raised them, so a test can count how many pricings
    // reported something, while Misses shows what the router holds now.
    router->notFoundedRouter().Add([this](const NotFoundItmesPrice& report) { reports.push_back(report); });
  }
  // Dumps the list in its bare form, without the envelope. ASSERT_TRUE leaves just this helper
  // when it fails; the calling test goes on with whatever the router holds.
  void Load(const ordered_json& list = VrenkaPriceList()) { ASSERT_TRUE(router->Read(list.dump())); }
  float Price(const PartsDictionary& parts) { return router->GetModulePrice(parts); }
  // The fields of an export line that the tests compare. The defaulted comparison checks the price
  // for exact equality, which works because the sample prices are whole numbers that a float holds
  // exactly.
  struct Line {
    std::string name;
    int amount;
    float price;
    std::string color;
    std::string ms;
    std::string article;
    bool operator==(const Line&) const = default;
  };
  // Copies the lines in the order of the router's container and drops the keys, so an expected
  // vector fixes the order of the lines as well as their content.
  std::vector<Line> Lines() const {
    std::vector<Line> lines;
    for (const auto& [key, l] : router->exportModulesData)
      lines.push_back({l.name, l.amount, l.price, l.color, l.moduleSystem, l.article});
    return lines;
  }
  // Gives one text per missing part, with the fields joined by "|", or an empty vector when the
  // router has no report. A part without a size ends in a bare bar, as in "нм
  // 900|Белый|Other|Кухня Лирана|".
  std::vector<std::string> Misses() {
    std::vector<std::string> names;
    if (router->HasNotFoundModulePrice())
      for (const NotFoundItemPrice& item : router->NotFoundModulePrice().notFoundedElements)
        names.push_back(item.name + "|" + item.color + "|" + ExportModuleTypeName(item.exportModuleType) + "|" +
                        item.moduleSystem + "|" + item.size);
    return names;
  }

  // Declared first and so destroyed last, after the reports and the log capture.
  engine::World world;
  VrenkaRouter* router = nullptr;
  std::vector<NotFoundItmesPrice> reports;
  testing_support::LogCapture log;
};

/* THE PRICE TEXT */

TEST_F(VrenkaRouterTest, ReadsTheBareListAndAnEnvelopeThatCarriesIt) {
  Load();
  ASSERT_EQ(router->parser->modules->size(), 10u);
  // Index 3 is L-4, whose type stands in the text as 1; the other kitchen rows give theirs by
  // name.
  EXPECT_EQ((*router->parser->liranaKithenModules)[3].type, VrenkaKitchenLiranaType::FACADE);  // read by number
  JsonPriceData envelope;
  envelope.title = "VrenkaДемо";
  ordered_json other = VrenkaPriceList();
  // The envelope gets a list of its own with a single row priced 42, so the checks below can tell
  // it from the ten rows loaded before. The row has neither code nor full name, and it still has
  // to load.
  other["modules"] = ordered_json::array({{{"complex", "к"}, {"name", "м"}, {"price", 42}}});
  envelope.json = other.dump();
  // The envelope holds the list as a string inside JSON, so the text is parsed twice: once for the
  // envelope and once for its "json" member.
  EXPECT_TRUE(router->Read(envelope.ToJson()));
  ASSERT_EQ(router->parser->modules->size(), 1u);
  // The row is stored as "к" and "м". Asking with " К " and "М" shows that letter case does not
  // count and that blanks around the set name are dropped.
  EXPECT_FLOAT_EQ(router->parser->GetModule(" К ", "М")->price, 42);
  EXPECT_FALSE(log.Has(engine::LogType::Error));
}

TEST_F(VrenkaRouterTest, ToJsonWritesTheKindByNameAndReadsBackUnchanged) {
  Load();
  std::string name;
  const std::string first = router->ToJson(name);
  EXPECT_EQ(name, "VrenkaДемо");
  const ordered_json written = engine::JsonParseOrdered(first);
  // The order of the members is part of the check. An ordered document keeps them as written,
  // where a sorting one would put "liranaKithenModules" first.
  std::vector<std::string> members;
  for (const auto& [key, value] : written.items()) members.push_back(key);
  EXPECT_EQ(members, (std::vector<std::string>{"modules", "liranaKithenModules"}));
  // The same L-4 that was read from the number 1 now carries its name, so a list is brought to one
  // spelling by being written once.
  EXPECT_EQ(written["liranaKithenModules"][3]["type"], "FACADE");
  EXPECT_FALSE(written["modules"][0].contains("FullName"));
  // Index 2 is V-102. The member has to be there with a null value: operator[] on a const JSON
  // object requires the key to exist, so leaving it out would not pass as null.
  EXPECT_TRUE(written["modules"][2]["fullName"].is_null());  // absent stays absent
  ASSERT_TRUE(router->Read(first));
  // The second text is compared with the first and not with the sample list, because the sample
  // spells one type as a number and omits some members.
  EXPECT_EQ(router->ToJson(name), first);
}

TEST_F(VrenkaRouterTest, TextsThatLoadNothingAnswerFalseAndLoseNothing) {
  Load();
  for (const char* text : {
           "{not json",
           "null",
           R"({"title":"x","json":""})",                          // an envelope with an empty list and no list itself
           R"({"title":"x","json":"{broken"})",                   // an envelope whose list does not read
           R"({"modules":[{"price":"дорого"}]})",                  // a price that is no number
           R"({"liranaKithenModules":[{"type":"ШКАФ"}]})",         // a kind that is none
           R"({"liranaKithenModules":[{"type":7}]})",
           R"([1,2])",
       }) {
    // Cleared for each text, so the error found below belongs to this text and not to an earlier
    // one.
    log.Clear();
    EXPECT_FALSE(router->Read(text)) << text;
    EXPECT_TRUE(log.Has(engine::LogType::Error)) << text;
    ASSERT_TRUE(router->parser.has_value()) << text;
    // The ten rows from Load are still there after each failure: a text must be read completely
    // before it may take the place of the current list.
    EXPECT_EQ(router->parser->modules->size(), 10u) << text;
  }
}

TEST_F(VrenkaRouterTest, ANewListReplacesTheOldRowsAndAnAbsentListIsNoEmptyOne) {
  Load();
  JsonPriceData data;
  // One furniture row with a new price, 8100 for 8000, and an explicit null for the kitchen list.
  // The two cases are told apart below: a given list replaces, a null list leaves the optional
  // without a value.
  data.json = R"({"modules":[{"complex":"спальня ровелла","name":"кровать крс 1600 венге","price":8100}],
                  "liranaKithenModules":null})";
  router->FillDictionary(data);
  EXPECT_FLOAT_EQ(router->parser->GetModule("спальня ровелла", "кровать крс 1600 венге")->price, 8100);
  EXPECT_EQ(router->parser->GetModule("прихожая тальвин", "шкаф 2с бетон"), nullptr);  // gone with the update
  EXPECT_FALSE(router->parser->liranaKithenModules.has_value());
  // A look-up in an absent list answers null just as for an unknown name, so callers need no check
  // of their own for the list.
  EXPECT_EQ(router->parser->GetKitchenLirana("н 600", "белый", false), nullptr);
  std::string name;
  // Absence survives writing: the member comes out as null and not as an empty array.
  EXPECT_TRUE(engine::JsonParseOrdered(router->ToJson(name))["liranaKithenModules"].is_null());
  // The broken text comes after a good update, so the 8100 below shows that the last good list
  // stays, not the first one.
  data.json = "{broken";
  router->FillDictionary(data);
  EXPECT_FLOAT_EQ(router->parser->GetModule("спальня ровелла", "кровать крс 1600 венге")->price, 8100);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "does not read"));
}

/* LOOK-UPS AND THE FLAT LIST */

TEST_F(VrenkaRouterTest, LiranaLookUpsHonourSideWordsOneDoorAndTheHeightClass) {
  Load();
  const VrenkaParser& p = *router->parser;
  // Turns a row into a comparable text: "none" for no row and "?" for a row without a code, so a
  // failed look-up cannot be mistaken for a row that lacks its code.
  const auto code = [](const VrenkaKitchenLirana* row) { return row ? row->code.value_or("?") : std::string("none"); };
  struct Case {
    const char* name;
    const char* color;
    bool high;
    const char* code;
  } cases[] = {
      {"НБ 400 правый", "Белый", false, "L-8"},   // the side word finds only its own side
      {"нб 400 левый", "белый", false, "L-9"},
      {"нб 400", "белый", false, "L-8"},          // without a side word the first of either
      {"н 600", "белый", false, "L-1"},           // without "1д" never the row with it
      {"н 600 1д", "белый", false, "L-2"},        // with "1д" only a row with it
      {"фр 300", "дуб", true, "L-16"},            // the tall class
      {"п 600 д", "белый", false, "none"},        // that row is of the tall class only
      {"фр 300", "синий", false, "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(code(p.GetKitchenLirana(c.name, c.color, c.high)), c.code) << c.name;
  EXPECT_EQ(code(p.GetKitchenLiranaCorpus("н 600", "белый", false)), "L-1");
  // L-3 is "фр 300 дуб" with the type FACADE. The general look-up could return it, while this one
  // also tests the type.
  EXPECT_EQ(code(p.GetKitchenLiranaCorpus("фр 300", "дуб", false)), "none");  // a facade row is no carcass
  // The list has "0,35" just as a right and a left piece, L-21 and L-22. Asked for without a side,
  // neither may be given, since the caller would get a piece for one particular side.
  EXPECT_EQ(code(p.GetKitchenLiranaTabletop("0,35", false, "")), "none");      // a side row is never plain
  EXPECT_EQ(code(p.GetKitchenLiranaTabletop("2,0", false, "")), "L-20");
  EXPECT_EQ(code(p.GetKitchenLiranaTabletop("0,35", true, "Левая")), "L-22");
  // The size still counts here: L-20 with "2,0" stands earlier in the list and is passed over for
  // L-21, the first row with "0,35".
  EXPECT_EQ(code(p.GetKitchenLiranaTabletop("0,35", true, "угол")), "L-21");  // neither side: every tabletop
  // V-100 begins with this text but goes on with "венге-дуб", so a caller has to add the colours
  // before asking.
  EXPECT_EQ(p.GetModule("спальня ровелла", "шкаф 3с2я"), nullptr);              // whole names, not parts
}

TEST_F(VrenkaRouterTest, TheFlatListHoldsTheTwoCollectionsAndLiranaAndIsBuiltOncePerLoad) {
  Load();
  // Kept as a reference, because the address is compared below. It must not be read after
  // ClearPrices, so the last check calls the getter again.
  const auto& prices = router->GetAllModulesPrice();
  EXPECT_FALSE(prices.contains("Спальня Ровелла Шкаф 3с2я венге-дуб"));  // the test is case-sensitive
  EXPECT_FLOAT_EQ(prices.at("спальня ровелла кровать крс 1600 венге"), 8000);
  EXPECT_FALSE(prices.contains("прихожая тальвин шкаф 2с бетон"));       // neither collection
  EXPECT_FLOAT_EQ(prices.at("Кухня Лирана н 600 белый"), 3000);
  // Five furniture rows are V-101 to V-105. V-100 drops out for its capitals and the four
  // "прихожая тальвин" rows for their set; all 23 kitchen rows go in, and no two of them share a
  // key.
  EXPECT_EQ(prices.size(), 5u + 23u);
  EXPECT_EQ(&router->GetAllModulesPrice(), &prices);
  // Clearing the prices has to drop the flat list too, otherwise the getter would go on answering
  // from the list built before.
  router->ClearPrices();
  EXPECT_TRUE(router->GetAllModulesPrice().empty());
}

/* THE RULES */

TEST_F(VrenkaRouterTest, PartsThatFireNoRuleCostNothingAndRecordNothing) {
  Load();
  // Without the "Корпус" key there is no name to look up. That is an ordinary result of 0, not a
  // miss, so listeners hear nothing.
  EXPECT_FLOAT_EQ(Price({{"Размер", "600"}}), 0);
  EXPECT_FLOAT_EQ(Price({{"Корпус", "н 600"}, {"Комплексный", "Кухня Лирана"}}), 0);  // B needs the carcass colour
  EXPECT_TRUE(router->exportModulesData.empty());
  EXPECT_TRUE(reports.empty());
}

TEST_F(VrenkaRouterTest, SetsArePricedWithAliasesHeadboardShelvesAndTheMirror) {
  Load();
  // The part says "Тёмный венге" with a capital, the alias is in lower case, and they still have
  // to meet.
  router->colorsAliases = {{"тёмный венге", "венге"}};
  // The alias also carries the words "с зеркалом". The name that results leads to two rows, the
  // wardrobe V-100 and the mirror V-105, although no option asks for a mirror.
  router->mudulesAliases = {{"шкаф трехстворчатый с зеркалом", "шкаф 3с2я с зеркалом"}};
  router->SetMarkup(10);
  const float price = Price({{"Корпус", "Шкаф трехстворчатый с зеркалом"},
                             {"Комплексный", "Спальня Ровелла"},
                             {"Цвет", "Дуб"},
                             {"Корпус цвет", "Тёмный венге"},
                             {"AdditionalParts_Изголовье", "Изголовье велюр|1"},
                             {"Палитра_Изголовье", " Синий "},
                             {"AdditionalParts_Полки", "Полки 3 шт|1"}});
  // The parts add up to 13600, and the markup of 10 percent makes 14960. The markup goes on the
  // total; the lines below keep the list prices.
  EXPECT_FLOAT_EQ(price, (2000 + 700 + 900 + 10000) * 1.1f);
  // The options and the mirror are recorded before the carcass. Each part finds its own colour:
  // the velour headboard takes the palette's "синий" without its blanks, the shelves the carcass
  // colour "венге", the mirror none, and the wardrobe both as "венге-дуб". V-100 shows its full
  // name; the other rows have none and show their row name.
  EXPECT_EQ(Lines(), (std::vector<Line>{{"изголовье велюр синий", 1, 2000, "синий", "спальня ровелла", "V-102"},
                                        {"полки 3 шт венге", 1, 700, "венге", "спальня ровелла", "V-104"},
                                        {"зеркало для шкафа 3с2я, 4с2я", 1, 900, "", "Спальня Ровелла", "V-105"},
                                        {"Шкаф трёхстворчатый", 1, 10000, "венге-дуб", "Спальня Ровелла", "V-100"}}));
  EXPECT_TRUE(Misses().empty());
  // A headboard without velour keeps the facade colour; a bed takes the carcass colour alone.
  router->ClearExportModulesData();
  // Back to no markup, so the sum below is plain: "изголовье мягкое дуб" for 1500 and "кровать крс
  // 1600 венге" for 8000.
  router->SetMarkup(0);
  EXPECT_FLOAT_EQ(Price({{"Корпус", "Кровать КРС 1600"},
                         {"Комплексный", "спальня ровелла"},
                         {"Цвет", "дуб"},
                         {"Корпус цвет", "венге"},
                         {"AdditionalParts_Изголовье", "изголовье мягкое|1"}}),
                  1500 + 8000);
  EXPECT_EQ(Lines()[1].name, "кровать крс 1600 венге");  // an empty full name gives the row's name
}

TEST_F(VrenkaRouterTest, AdditionalElementsAndMissesOfASet) {
  Load();
  // There is no carcass colour here, so the set is looked up by the facade colour alone: "шкаф 2с"
  // and "бетон" give V-108.
  const PartsDictionary base = {{"Корпус", "Шкаф 2с"}, {"Комплексный", "Прихожая Тальвин"}, {"Цвет", "Бетон"}};
  PartsDictionary parts = base;
  // Leads to V-107, "перегородка в шкаф 2с тальвин светлый": the words "с полками" are not in the
  // row's name, and the colour "тальвин светлый" comes from neither the element nor the chosen
  // "Бетон".
  parts["Добавочные элементы"] = "Перегородка с полками в шкаф 2с";
  EXPECT_FLOAT_EQ(Price(parts), 300 + 5100);
  EXPECT_TRUE(Misses().empty());
  struct Case {
    const char* element;
    std::vector<std::string> misses;
  } cases[] = {
      {"Штанга", {}},  // a rail without a row is not reported
      {"Отсутствует", {}},
      {"Полка угловая", {"полка угловая|тальвин светлый|Other|Прихожая Тальвин|"}},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so an element of one case cannot reach the next.
    parts = base;
    parts["Добавочные элементы"] = c.element;
    // A missing element does not spoil the set: the carcass is charged with 5100 whether or not
    // the element was found.
    EXPECT_FLOAT_EQ(Price(parts), 5100) << c.element;
    EXPECT_EQ(Misses(), c.misses) << c.element;
  }
  parts = base;
  parts["Цвет"] = "Синий";
  EXPECT_FLOAT_EQ(Price(parts), 0);
  // Just the carcass of this pricing is listed. The shelf missed a moment ago is gone, so each
  // pricing starts its own list of misses.
  EXPECT_EQ(Misses(), (std::vector<std::string>{"шкаф 2с|синий|Other|Прихожая Тальвин|"}));
  // One report for "Полка угловая" and one for "Синий"; the pricings without a miss raised none.
  ASSERT_EQ(reports.size(), 2u);
}

TEST_F(VrenkaRouterTest, LiranaModulesTakeTheirFacadesFromTheTable) {
  Load();
  // Prices one kitchen module in fixed colours. The lines are cleared first, because they pile up
  // from one pricing to the next and the checks below read them by position.
  const auto price = [&](const std::string& body, bool facades = true) {
    router->ClearExportModulesData();
    PartsDictionary parts = {{"Корпус", body}, {"Комплексный", "Кухня Лирана"}, {"Цвет", "Дуб"}, {"Корпус цвет", "Белый"}};
    parts["AdditionalParts_Фасады нижние"] = facades ? "Фасад|1" : "Отсутствует";
    return Price(parts);
  };
  EXPECT_FLOAT_EQ(price("Н 600", false), 3000);            // no facade option: the carcass only
  EXPECT_FLOAT_EQ(price("Н 600"), 3000 + 2 * 500);         // "600" without "1д": two "300" facades
  // A line holds the price of its whole amount: two facades of 500 are one line with amount 2 and
  // price 1000.
  EXPECT_EQ(Lines()[1], (Line{"фр 300 дуб", 2, 1000, "Дуб", "Кухня Лирана", "L-3"}));
  EXPECT_EQ(Lines()[0].color, "Дуб");                      // the carcass line has the facade colour
  EXPECT_FLOAT_EQ(price("н 600 1д"), 2800 + 900);          // with "1д" one "600" facade
  EXPECT_FLOAT_EQ(price("п 450"), 4000 + 2 * 600 + 650);   // two "фр 450" and one "фр 592"
  EXPECT_EQ(Lines()[1].amount, 2);
  // The side word picks the carcass L-8 but is left out for the facade, which is found as plain
  // "фр 400 дуб".
  EXPECT_FLOAT_EQ(price("нб 400 правый"), 2000 + 400);
  // The drawers "2б" ask for two "фрбя 400" at 300 each. The miss of the other front does not undo
  // them, so the price is 4100.
  EXPECT_FLOAT_EQ(price("ня 400 2б 1м"), 3500 + 2 * 300);  // "фрмя 400" is missing and reported
  EXPECT_EQ(Misses(), (std::vector<std::string>{"фрмя 400|Дуб|Facade|Кухня Лирана|"}));
  // The height "х2340" is in no row name. It is taken off before the look-up of "п 600 д" and puts
  // the carcass in the tall class, where L-15 is found. The sum is 7000 + 2400 + 900 = 10300.
  EXPECT_FLOAT_EQ(price("п 600 д х2340"), 7000 + 2 * 1200 + 2 * 450);  // tall: "фр 300" tall, "фрбя 600" normal
  EXPECT_TRUE(Misses().empty());
  // Neither the carcass nor its facade has a row. Both are reported, each with the colour it was
  // searched by: "Белый" for the carcass and "Дуб" for the facade.
  EXPECT_FLOAT_EQ(price("нм 900"), 0);
  EXPECT_EQ(Misses(), (std::vector<std::string>{"нм 900|Белый|Other|Кухня Лирана|", "фр 900|Дуб|Facade|Кухня Лирана|"}));
}

TEST_F(VrenkaRouterTest, AGlassFacadeIsReportedOnlyWhenChosen) {
  Load();
  PartsDictionary parts = {{"Корпус", "ВС 600г"},
                           {"Комплексный", "кухня лирана"},
                           {"Цвет", "дуб"},
                           {"Корпус цвет", "белый"},
                           {"AdditionalParts_Фасады верхние", "Фасад|1"},
                           {"AdditionalParts_Фасады стеклянные", "Отсутствует"}};
  // The trailing "г" in the body leads to the glass-frame row "фрг 600 дуб", L-14, even though the
  // glass option is switched off.
  EXPECT_FLOAT_EQ(Price(parts), 2500 + 800);
  EXPECT_TRUE(Misses().empty());
  // With the option on, "фрсг 600" is looked up as well. The list has no such row, so the price
  // stays 3300 and just the report changes.
  parts["AdditionalParts_Фасады стеклянные"] = "Стекло|1";
  EXPECT_FLOAT_EQ(Price(parts), 2500 + 800);
  EXPECT_EQ(Misses(), (std::vector<std::string>{"фрсг 600|дуб|Facade|кухня лирана|"}));
}

TEST_F(VrenkaRouterTest, SingleFacadesTabletopsPanelsAndPlinths) {
  Load();
  struct Case {
    PartsDictionary parts;
    float price;
    const char* line;
  } cases[] = {
      {{{"Корпус", "ФР-450"}, {"Комплексный", "Кухня Лирана"}, {"Цвет", "Белый"}}, 610, "L-23"},
      {{{"Корпус", "Столешница"}, {"Комплексный", "Кухня Лирана"}, {"Столешница", " 2 "}, {"Столешница2", "Столешница|Дуб|2000"}},
       2200, "L-20"},
      {{{"Корпус", "мнт 340"}, {"Комплексный", "Кухня Лирана"}, {"Столешница", "0,34"}, {"Ориентация", "Левая"},
        {"AdditionalParts_Столешницы", "Столешница|1"}},
       710, "L-22"},  // a side tabletop "0,34" is looked up as "0,35"
      {{{"Корпус", "Стеновая панель 3 м"}, {"Комплексный", "Кухня Лирана"}, {"Цвет", "белый"}}, 1900, "L-24"},
      {{{"Корпус", "Цоколь ПВХ 100 4 м"}, {"Комплексный", "Кухня Лирана"}}, 450, "L-25"},
  };
  for (Case& c : cases) {
    // Needed for the size check below: without it the line of the case before would be counted
    // too, and begin() could point to the wrong line.
    router->ClearExportModulesData();
    EXPECT_FLOAT_EQ(Price(c.parts), c.price) << c.line;
    ASSERT_EQ(router->exportModulesData.size(), 1u) << c.line;
    EXPECT_EQ(router->exportModulesData.begin()->second.article, c.line);
    EXPECT_TRUE(Misses().empty()) << c.line;
  }
  // Still looks at the plinth, the last case of the loop. Its parts name no colour, so "серый" can
  // come just from the row "Цоколь ПВХ 100(4м.) серый".
  EXPECT_EQ(router->exportModulesData.begin()->second.color, "серый");
  EXPECT_FLOAT_EQ(Price({{"Корпус", "Столешница"}, {"Комплексный", "Кухня Лирана"}, {"Столешница", "1,5"},
                         {"Столешница2", "Столешница|Дуб|1500"}}),
                  0);
  // The colour is the second field of "Столешница|Дуб|1500", and the size asked for stands in the
  // last place, which stays empty for other kinds of parts.
  EXPECT_EQ(Misses(), (std::vector<std::string>{"Столешница|Дуб|Tabletop|Кухня Лирана|1,5"}));
}

// An absent key does not mean the same everywhere: where a rule tests for it, the rule stays
// silent and the price is 0, while here the rule is already at work when it needs the key, and the
// error passes through GetModulePrice to the caller.
TEST_F(VrenkaRouterTest, AKeyTheLaterRulesReadUntestedEndsThePricingForThePriceRoad) {
  Load();
  // The rules catch nothing: the missing set name of a facade or tabletop miss is the price road's to log.
  EXPECT_THROW(Price({{"Корпус", "ФР-600"}, {"Цвет", "синий"}}), router_kit::PriceRuleError);
  EXPECT_THROW(Price({{"Корпус", "Столешница"}, {"Столешница", "2"}}), router_kit::PriceRuleError);
  // A found single facade records an empty set name instead.
  EXPECT_FLOAT_EQ(Price({{"Корпус", "ФР-450"}, {"Цвет", "белый"}}), 610);
}

TEST_F(VrenkaRouterTest, WithoutAPriceListEveryPartIsReportedMissing) {
  // No list was loaded before, so pricing has to cope with having no rows at all: the set becomes
  // an ordinary miss instead of a failure.
  router->ClearPrices();
  EXPECT_FLOAT_EQ(Price({{"Корпус", "Шкаф 2с"}, {"Комплексный", "Прихожая Тальвин"}, {"Цвет", "Бетон"}}), 0);
  EXPECT_EQ(Misses().size(), 1u);
  EXPECT_TRUE(router->GetAllModulesPrice().empty());
}

/* SETTINGS */

TEST_F(VrenkaRouterTest, AliasSettingsAreTakenWholeOrNotAtAll) {
  // One alias of each kind. Together they turn "Шкаф" in "Серый" into "шкаф 2с" in "бетон", which
  // is V-108 for 5100; with either one missing no row would match.
  router->ApplySettings(ordered_json::parse(
      R"({"mudulesAliases":[{"name":"шкаф","alias":"шкаф 2с"}],"colorsAliases":[{"nameColor":"серый","aliasColor":"бетон"}]})"));
  ASSERT_EQ(router->mudulesAliases.size(), 1u);
  EXPECT_EQ(router->colorsAliases[0].aliasColor, "бетон");
  Load();
  EXPECT_FLOAT_EQ(Price({{"Корпус", "Шкаф"}, {"Комплексный", "Прихожая Тальвин"}, {"Цвет", "Серый"}}), 5100);
  // The three texts fail at different depths: an object in place of a list, a number in place of a
  // colour name, and an array in place of the whole settings object.
  for (const char* bad : {R"({"mudulesAliases":{"name":"x"}})", R"({"colorsAliases":[{"nameColor":1}]})", R"([1])"}) {
    EXPECT_ANY_THROW(router->ApplySettings(ordered_json::parse(bad))) << bad;
    // Checked after each failure: the aliases set at the start stay, so settings must be read in
    // full before any of them is taken over.
    EXPECT_EQ(router->mudulesAliases[0].alias, "шкаф 2с") << bad;
    EXPECT_EQ(router->colorsAliases.size(), 1u) << bad;
  }
}

}  // namespace
}  // namespace DuduverudIzeriv
