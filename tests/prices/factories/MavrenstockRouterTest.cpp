// The Mavrenstock router: its price text (read, refused, null, written back), the flat list, the
// special modules (their file's text, the look-up by code and module system), the pricing rules
// (special-module components, the general rules, wall panels, tabletop, handles, additional
// parts), the vendor-code lines with their not-found entries, the markup, and the failures that
// make a pricing cost nothing.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/mavrenstock/MavrenstockRouter.h"
#include "prices/model/JsonPriceData.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

using nlohmann::ordered_json;

// The pricing rules look rows up by their keys, which are already in lower case. A facade key also
// has the blanks of its name removed, so the row named "фасад верх" stands under "фасадверх дуб".
// The prices differ within each group of similar rows, so a wrong look-up shows in the sum. A new
// row changes the total the flat list test adds up.
ordered_json MavrenstockList() {
  return ordered_json::parse(R"({
    "corpuses": {
      "шн 600": {"name": "шн 600", "fullName": "Корпус ШН 600", "article": "C-600", "price": 1000},
      "шн 500 а": {"name": "шн 500 а", "fullName": "Корпус ШН 500 А", "article": "C-500", "price": 800},
      "ящик 400 дуб": {"name": "ящик", "fullName": "Ящик 400", "article": "B-400", "price": 150},
      "пм 600": {"name": "пм 600", "fullName": "Корпус ПМ 600", "article": "C-PM", "price": 1200},
      "бесплатный": {"fullName": "Бесплатный корпус", "article": "FREE", "price": 0}
    },
    "facades": {
      "лофт шн600 дуб": {"name": "шн600", "fullName": "Фасад ШН 600 дуб", "color": "дуб", "ms": "лофт", "article": "F-600", "price": 500},
      "лофт шн00а дуб": {"name": "шн00а", "fullName": "Фасад ШН А дуб", "color": "дуб", "ms": "лофт", "article": "F-A", "price": 450},
      "фасадверх дуб": {"name": "фасад верх", "fullName": "Фасад верхний дуб", "color": "дуб", "article": "F-UP", "price": 300},
      "фасадниз серый": {"name": "фасад низ", "fullName": "Фасад нижний серый", "color": "серый", "article": "F-DN", "price": 350},
      "фасадниз дуб": {"name": "фасад низ", "fullName": "Фасад нижний дуб", "color": "дуб", "article": "F-DN2", "price": 340},
      "витрина левая": {"name": "витрина левая", "fullName": "Витрина левая дуб", "article": "F-GL", "price": 700},
      "фп600 blum дуб": {"name": "фп600 blum", "fullName": "Фасад подъёмный Blum", "article": "F-BL", "price": 900},
      "панель стеновая 3000 дуб": {"name": "стеновая 3000", "fullName": "Панель стеновая дуб", "article": "P-3000", "price": 2000},
      "панель стеновая 3000 белый": {"name": "стеновая 3000", "fullName": "Панель стеновая белая", "article": "P-3000W", "price": 2100},
      "панель панель-а дуб gola лофт": {"name": "панель-а", "fullName": "Панель А gola", "article": "P-A", "price": 2500}
    },
    "modules": {
      "мк 300": {"name": "мк 300", "fullName": "Модуль МК 300", "article": "M-300", "price": 3000},
      "полка 600 белый": {"name": "полка 600", "fullName": "Полка 600 белая", "article": "SH-600", "price": 250},
      "ручка скоба 128": {"name": "ручка скоба 128", "fullName": "Ручка-скоба 128 мм", "article": "H-128", "price": 120},
      "ножка регулируемая": {"name": "ножка регулируемая", "fullName": "Ножка регулируемая", "article": "L-1", "price": 40},
      "цоколь белый": {"name": "цоколь белый", "fullName": "Цоколь белый", "article": "PL-1", "price": 300}
    },
    "tabletops": {
      "столешница мрамор 38 3000": {"fullName": "Столешница мрамор 38 мм 3000", "article": "T-38", "price": 4000, "size": "3000", "width": "600"},
      "столешница мрамор 26 1200": {"fullName": "Столешница мрамор 26 мм 1200", "article": "T-26", "price": 1500},
      "столешница береза 38 3000": {"fullName": "Столешница берёза 38 мм 3000", "article": "T-BR", "price": 3500}
    }
  })");
}

// The tests reach these entries by position: 0 is the module with facades and boxes, 1 and 2 share
// the code "пм 600" with and without a module system, and 3 starts with "б". New entries belong at
// the end, and the count of 7 must then follow. Types are given both as names and as numbers, so
// that both forms are read.
constexpr const char* kSpecModules = R"([
  {"name": "ШН 600 СП", "elements": [
     {"name": "шн 600", "type": 0},
     {"name": "фасад низ", "type": "PF_DOWN", "isUseColor": true},
     {"name": "фасад верх", "type": 3, "isUseColor": true},
     {"name": "ящик 400", "type": 8, "isUseColor": true, "amount": 2}]},
  {"name": "пм 600", "ms": "gola лофт", "elements": [{"name": "пм 600", "type": "CORPUS"}]},
  {"name": "пм 600", "elements": [{"name": "шн 500 а", "type": "CORPUS"}]},
  {"name": "бпм 600", "elements": [{"name": "шн 600", "type": "CORPUS"}]},
  {"name": "витрина", "elements": [{"name": "витрина&nbsp;левая", "type": "FACADE"}]},
  {"name": "подъёмник", "elements": [{"name": "фп 600blum", "type": "BOUND_FACADE", "isUseColor": true}]},
  {"name": "стеновая панель а", "ms": "gola лофт", "elements": [
     {"name": "панель-а", "type": "PANEL", "isUseColor": true, "isUseMS": true},
     {"name": "шн 600", "type": "CORPUS"}]}
])";

// The fixture gives each test a fresh world, router and log. The price list and the special
// modules are absent until a test calls Load, so tests of the special modules' text can start from
// a router that has none.
class MavrenstockRouterTest : public ::testing::Test {
 protected:
  // The body runs after all members are initialised, so the world exists before the object is
  // created, and the nullptr initialiser of the router cannot overwrite the pointer set here.
  MavrenstockRouterTest() {
    router = engine::SceneObject::Create("MavrenstockДемо")->AddComponent<MavrenstockRouter>();
    // Each report is copied into the fixture, so its size counts the pricings that reported
    // something. It is not reset between pricings; a test that needs a clean count clears it.
    router->notFoundedRouter().Add([this](const NotFoundItmesPrice& report) { reports.push_back(report); });
  }
  // It returns void because the ASSERT macros can only be used in such a function.
  void Load() {
    ASSERT_TRUE(router->Read(MavrenstockList().dump()));
    ASSERT_TRUE(router->SpecModulesFromJson(kSpecModules));
  }
  // The returned sum includes the markup. Each call also adds to the router's export lines, so a
  // test that checks lines after several pricings clears them in between.
  float Price(const PartsDictionary& parts) { return router->GetModulePrice(parts); }
  // A kitchen module: code, module system, colour and carcass colour.
  static PartsDictionary Module(const std::string& code, const std::string& ms = "Лофт",
                                const std::string& colour = "Дуб.png", const std::string& carcass = "Белый") {
    // The default colour carries a file extension on purpose: "Дуб.png" has to find rows whose
    // keys end in "дуб", as in "лофт шн600 дуб".
    return {{"Корпус", code}, {"Модульная система", ms}, {"Цвет", colour}, {"Корпус цвет", carcass}};
  }
  // Names come in the order in which the router holds its lines. The expected lists depend on it,
  // for example the carcass before its facade.
  std::vector<std::string> LineNames() const {
    std::vector<std::string> names;
    for (const auto& [key, line] : router->exportModulesData) names.push_back(line.name);
    return names;
  }
  // The check comes first, so that a router with no misses gives an empty list, which the case
  // tables write as {}.
  std::vector<std::string> MissNames() {
    std::vector<std::string> names;
    if (router->HasNotFoundModulePrice())
      for (const NotFoundItemPrice& item : router->NotFoundModulePrice().notFoundedElements) names.push_back(item.name);
    return names;
  }

  // Declared first, the world is built before the other members and destroyed after them.
  engine::World world;
  // This is a plain pointer which the fixture never deletes; it refers to the component added in
  // the constructor.
  MavrenstockRouter* router = nullptr;
  std::vector<NotFoundItmesPrice> reports;
  testing_support::LogCapture log;
};

/* THE PRICE TEXT */

TEST_F(MavrenstockRouterTest, ToJsonReadsBackUnchangedWithItsFourTables) {
  Load();
  std::string name;
  // The name is an output argument: ToJson fills it with the scene object's name and returns the
  // text.
  const std::string first = router->ToJson(name);
  EXPECT_EQ(name, "MavrenstockДемо");
  // The order-keeping parse matters here, because the check below compares the table names as a
  // sequence and not as a set.
  const ordered_json written = engine::JsonParseOrdered(first);
  std::vector<std::string> members;
  for (const auto& [key, value] : written.items()) members.push_back(key);
  EXPECT_EQ(members, (std::vector<std::string>{"corpuses", "facades", "modules", "tabletops"}));
  EXPECT_EQ(written["facades"]["лофт шн600 дуб"]["ms"], "лофт");
  // The router reads its own output and must write the same text again. The comparison is with the
  // first written text and not with the test's list, whose rows leave out some fields and whose
  // layout is its own.
  ASSERT_TRUE(router->Read(first));
  EXPECT_EQ(router->ToJson(name), first);
}

TEST_F(MavrenstockRouterTest, TextsThatAreNoPriceListAreRefusedAndLoseNothing) {
  Load();
  // The texts fail at different depths: broken syntax, an object without any of the tables, a
  // price that is a word, a table that is an array, an array at the top, and nothing at all.
  for (const char* text : {"{not json", R"({"title":"x"})", R"({"corpuses":{"a":{"price":"дорого"}}})",
                           R"({"modules":[1]})", "[1,2]", ""}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(router->Read(text));
    // The old row must still be found after every refusal. A reader that emptied or filled the
    // tables before the whole text had proved readable would fail here.
    ASSERT_NE(router->parser.FindCorpus("шн 600"), nullptr);
  }
  // An envelope whose list does not read is logged and changes nothing.
  JsonPriceData envelope;
  envelope.json = R"({"corpuses": 5})";
  // The call's result is not looked at here, so the log entry is the sign of the failure that this
  // test checks.
  router->FillDictionary(envelope);
  EXPECT_TRUE(log.Has(engine::LogType::Error));
  EXPECT_NE(router->parser.FindCorpus("шн 600"), nullptr);
}

TEST_F(MavrenstockRouterTest, TheJsonNullLeavesEmptyTablesThatPriceNothing) {
  Load();
  // Read answers false here as it does for a refused text, but the effect differs: the tables are
  // emptied instead of kept. A caller cannot take false to mean that the old prices are still
  // there.
  EXPECT_FALSE(router->Read("null"));
  EXPECT_TRUE(router->GetAllModulesPrice().empty());
  EXPECT_EQ(Price(Module("ШН 600")), 0.0f);
  // The miss carries the code in lower case. There is only one, since no facade group was chosen
  // and so no facade was looked for.
  EXPECT_EQ(MissNames(), std::vector<std::string>{"шн 600"});
}

TEST_F(MavrenstockRouterTest, LookUpsLowerCaseAndTrimTheirKeyAndMatchItExactly) {
  Load();
  ASSERT_NE(router->parser.FindCorpus("  ШН 600 "), nullptr);
  // Only the outer blanks are trimmed. The doubled blank inside stays in the key, so "шн  600"
  // does not match "шн 600".
  EXPECT_EQ(router->parser.FindCorpus("шн  600"), nullptr);
  EXPECT_NE(router->parser.FindFacade("Лофт ШН600 Дуб"), nullptr);
  EXPECT_NE(router->parser.FindModule("МК 300"), nullptr);
  EXPECT_NE(router->parser.FindTabletop("Столешница мрамор 38 3000"), nullptr);
}

TEST_F(MavrenstockRouterTest, TheFlatListNamesEveryRowOfTheFourTables) {
  Load();
  const auto& all = router->GetAllModulesPrice();
  EXPECT_FLOAT_EQ(all.at("корпус шн 600"), 1000);
  // A facade's entry is made of module system, name and colour: "лофт", "шн600" and "дуб".
  EXPECT_FLOAT_EQ(all.at("лофт шн600 дуб"), 500);
  EXPECT_FLOAT_EQ(all.at("фасад верх дуб"), 300);  // no module system: no leading blank
  EXPECT_FLOAT_EQ(all.at("фп600 blum"), 900);      // no colour either: no trailing blank
  EXPECT_FLOAT_EQ(all.at("мк 300"), 3000);
  EXPECT_FLOAT_EQ(all.at("Столешница мрамор 38 мм 3000"), 4000);
  // The facades table has ten rows but gives nine entries. The two "фасад низ" rows stay apart
  // because their colour fields differ, while the wall panels have no colour field to tell them
  // apart.
  EXPECT_EQ(all.size(), 5u + 9u + 5u + 3u);  // the two wall panels share their name and colour
}

/* SPECIAL MODULES */

TEST_F(MavrenstockRouterTest, ASpecialModuleFileReadsWithAStrayFirstCharacter) {
  for (const std::string& prefix : {std::string(), std::string("\xEF\xBB\xBF"), std::string("x"), std::string("  \n")}) {
    SCOPED_TRACE(prefix);
    // Without this, a failed read could pass on the modules left by the previous prefix.
    router->specModules.clear();
    ASSERT_TRUE(router->SpecModulesFromJson(prefix + kSpecModules));
    ASSERT_EQ(router->specModules.size(), 7u);
    const MavrenstockSpecModule& first = router->specModules.front();
    ASSERT_EQ(first.elements.size(), 4u);
    EXPECT_EQ(first.elements[1].type, MavrenstockSpecElementType::PF_DOWN);  // by name
    EXPECT_EQ(first.elements[2].type, MavrenstockSpecElementType::PF_UP);    // by number
    EXPECT_EQ(first.elements[0].amount, 1);                                  // absent: once
    EXPECT_EQ(first.elements[3].amount, 2);
  }
}

TEST_F(MavrenstockRouterTest, ASpecialModuleFileThatDoesNotReadKeepsTheModules) {
  ASSERT_TRUE(router->SpecModulesFromJson(kSpecModules));
  // The last text marks the limit of the tolerance: one stray character before the bracket is
  // accepted, as "x" in the test above, but two are not. A type outside the known numbers or names
  // refuses the whole file, not just its element.
  for (const char* text : {"", "   ", "[{\"name\": 5}]", "{\"name\": \"a\"}", "[{\"elements\": [{\"type\": 11}]}]",
                           "[{\"elements\": [{\"type\": \"LID\"}]}", "xy[]"}) {
    SCOPED_TRACE(text);
    // Cleared for each text, so that every refusal has to log an error of its own.
    log.Clear();
    EXPECT_FALSE(router->SpecModulesFromJson(text));
    EXPECT_TRUE(log.Has(engine::LogType::Error));
    EXPECT_EQ(router->specModules.size(), 7u);
  }
}

TEST_F(MavrenstockRouterTest, ASpecialModuleIsFoundByCodeAndByModuleSystemOrItsAbsence) {
  ASSERT_TRUE(router->SpecModulesFromJson(kSpecModules));
  // These point into the router's vector, so the modules must not change while they are used.
  // Comparing addresses proves which of the two entries with the same code was found, which
  // comparing names could not.
  const MavrenstockSpecModule* bound = &router->specModules[1];
  const MavrenstockSpecModule* free = &router->specModules[2];
  // The code and the module system are both trimmed and lower-cased, and a blank system counts as
  // none. A system that matches no entry gives nullptr: "пм 600" with "лофт" does not fall back to
  // the entry without a system.
  struct Case {
    const char* name;
    const char* ms;
    const MavrenstockSpecModule* expected;
  } cases[] = {
      {"пм 600", "gola лофт", bound},   {" ПМ 600 ", "  GOLA Лофт ", bound}, {"пм 600", "", free},
      {"пм 600", "  ", free},           {"пм 600", "лофт", nullptr},         {"пм 601", "", nullptr},
      {"шн 600 сп", "", &router->specModules[0]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "/" + c.ms);
    EXPECT_EQ(router->FindSpecModule(c.name, c.ms), c.expected);
  }
}

TEST_F(MavrenstockRouterTest, ASpecialModulesComponentsMakeItsPriceInTheirColours) {
  Load();
  PartsDictionary parts = Module("ШН 600 СП");
  parts["Цвет2"] = "Серый.png";
  parts["AdditionalParts_Фасады нижние"] = "Фасад|1";
  parts["AdditionalParts_Фасады верхние"] = "Фасад|1";
  // Carcass 1000, lower facade in the second colour 350, upper facade in the main colour 300, two
  // drawer boxes of 150.
  EXPECT_FLOAT_EQ(Price(parts), 1000 + 350 + 300 + 2 * 150);
  // The lower facade is found as "фасадниз серый" at 350. The list also has "фасадниз дуб" at 340,
  // so taking the main colour by mistake would change both the sum and this line.
  EXPECT_EQ(LineNames(), (std::vector<std::string>{"Корпус ШН 600", "Фасад нижний серый", "Фасад верхний дуб", "Ящик 400"}));
  const ExportModuleData& lower = router->exportModulesData.begin()[1].second;
  EXPECT_EQ(lower.color, "серый");
  // The row's article goes out as the vendor code, which is why the line's own article field is
  // expected empty below.
  EXPECT_EQ(lower.vendorCode, "F-DN");
  EXPECT_EQ(lower.moduleSystem, "лофт");
  EXPECT_EQ(lower.exportModuleType, ExportModuleType::Other);
  EXPECT_TRUE(lower.furnitureId.empty());
  EXPECT_TRUE(lower.article.empty());
  const ExportModuleData& boxes = router->exportModulesData.begin()[3].second;
  // The two boxes make one line whose price is that of the whole amount: 2 * 150 = 300.
  EXPECT_EQ(boxes.amount, 2);
  EXPECT_FLOAT_EQ(boxes.price, 300);
  EXPECT_TRUE(reports.empty());
  // Without the facade groups only the carcass and the boxes are priced.
  router->ClearExportModulesData();
  // Facade components are skipped without being missed when their group is not chosen; the carcass
  // and boxes alone give 1300.
  EXPECT_FLOAT_EQ(Price(Module("ШН 600 СП")), 1000 + 2 * 150);
}

TEST_F(MavrenstockRouterTest, GolaModulesAreLookedUpWithTheirModuleSystemExceptThoseStartingWithB) {
  Load();
  // The two entries named "пм 600" lead to different carcasses, "пм 600" at 1200 and "шн 500 а" at
  // 800, so the price shows which entry was used.
  EXPECT_FLOAT_EQ(Price(Module("ПМ 600", "Gola Лофт")), 1200);  // the module bound to "gola лофт"
  EXPECT_FLOAT_EQ(Price(Module("ПМ 600", "Лофт")), 800);        // the module without one
  // The appended entry is a separate copy, so the changes below leave entry 3 as it was. With its
  // carcass set to "пм 600", a look-up that used the module system would give 1200 instead of
  // 1000.
  router->specModules.push_back(router->specModules[3]);        // "бпм 600" also bound to gola
  router->specModules.back().ms = "gola лофт";
  router->specModules.back().elements[0].name = "пм 600";
  EXPECT_FLOAT_EQ(Price(Module("бпм 600", "Gola Лофт")), 1000);  // asked without: the free entry
}

TEST_F(MavrenstockRouterTest, FacadeNamesLoseTheirBlanksKeepNbspAsOneAndSpaceBlum) {
  Load();
  PartsDictionary parts = Module("витрина");
  EXPECT_FLOAT_EQ(Price(parts), 0);  // FACADE only with a chosen facade group
  parts["AdditionalParts_Фасады стеклянные"] = "Витрина|1";
  // The entity becomes a blank only after the ordinary blanks are removed; the other order would
  // give "витриналевая" and miss the row. The component does not use the colour, so none is added
  // to the key.
  EXPECT_FLOAT_EQ(Price(parts), 700);  // "витрина&nbsp;левая" -> "витрина левая"
  // "фп 600blum" + colour -> "фп600blum дуб" -> "фп600 blum дуб".
  EXPECT_FLOAT_EQ(Price(Module("подъёмник")), 900);
}

TEST_F(MavrenstockRouterTest, BlumIsSpacedOnlyWhenItFollowsSomethingOtherThanABlank) {
  Load();
  MavrenstockFacade row;
  row.fullName = "Фасад";
  row.price = 10;
  // These rows go straight into the table without passing through Read, so their keys must already
  // be in look-up form: lower case, the name's blanks removed, then a blank and the colour.
  router->parser.facades["фп600 blum дуб"] = row;
  router->parser.facades["blumфп дуб"] = row;
  // Each call leaves the router with a single special module, so the price can come only from the
  // name under test. BOUND_FACADE is used because it is priced without a chosen facade group.
  const auto withElement = [&](const std::string& name) {
    MavrenstockSpecModule module;
    module.name = "тест";
    MavrenstockSpecElement e;
    e.name = name;
    e.type = MavrenstockSpecElementType::BOUND_FACADE;
    e.isUseColor = true;
    module.elements = {e};
    router->specModules = {module};
    router->ClearExportModulesData();
    return Price(Module("тест"));
  };
  EXPECT_FLOAT_EQ(withElement("фп 600blum"), 10);  // digit before "blum": a blank goes in
  EXPECT_FLOAT_EQ(withElement("blum фп"), 10);     // "blum" at the start stays
}

/* GENERAL RULES */

TEST_F(MavrenstockRouterTest, TheGeneralRulesPriceTheCarcassAndTheFacadeOfTheCode) {
  Load();
  // For "ШН 600" the carcass is looked up as "шн 600", but the facade as "лофт шн600 дуб", with
  // the code's blanks removed. That is why "ШН 900" is missed under two spellings, "шн 900" for
  // the carcass and "шн900" for the facade.
  struct Case {
    const char* code;
    bool facadeChosen;
    float price;
    std::vector<std::string> lines;
    std::vector<std::string> misses;
  } cases[] = {
      {"ШН 600", true, 1500, {"Корпус ШН 600", "Фасад ШН 600 дуб"}, {}},
      {"ШН 600", false, 1000, {"Корпус ШН 600"}, {}},
      {"ШН 500 А", true, 800 + 450, {"Корпус ШН 500 А", "Фасад ШН А дуб"}, {}},  // "шн500а" with "н5" as "н"
      {"МК 300", false, 3000, {"Модуль МК 300"}, {}},                            // a module row by its code
      {"Полка 600", false, 250, {"Полка 600 белая"}, {}},                        // by code and carcass colour
      {"ШН 900", true, 0, {}, {"шн 900", "шн900"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // The lines add up over pricings, so without this each case would also see the lines of the
    // cases before it.
    router->ClearExportModulesData();
    PartsDictionary parts = Module(c.code);
    if (c.facadeChosen) parts["AdditionalParts_Фасады ШВР"] = "Фасад|1";
    EXPECT_FLOAT_EQ(Price(parts), c.price);
    EXPECT_EQ(LineNames(), c.lines);
    EXPECT_EQ(MissNames(), c.misses);
  }
  // Six pricings give one report, because only the last case misses anything and both of its
  // misses travel together. "МК 300" and "Полка 600" have no carcass row, yet they report nothing,
  // since a module row prices them.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].notFoundedElements[0].exportModuleType, ExportModuleType::Carcass);
  EXPECT_EQ(reports[0].notFoundedElements[1].exportModuleType, ExportModuleType::Facade);
}

TEST_F(MavrenstockRouterTest, ARowPricedZeroIsRecordedAndReported) {
  Load();
  EXPECT_FLOAT_EQ(Price(Module("Бесплатный")), 0);
  // The row was found, so it keeps its export line although it costs nothing. The report names it
  // by its full name, whereas a row that is not found is reported under the looked-up code.
  EXPECT_EQ(LineNames(), std::vector<std::string>{"Бесплатный корпус"});
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].notFoundedElements[0].name, "Бесплатный корпус");
}

TEST_F(MavrenstockRouterTest, TheMarkupIsAppliedOnceToTheTotalAndNotToTheLines) {
  Load();
  router->SetMarkup(10);
  PartsDictionary parts = Module("ШН 600");
  parts["AdditionalParts_Фасады верхние"] = "Фасад|1";
  // The sum is (1000 + 500) * 1.1 = 1650, while the two lines below still add up to 1500.
  EXPECT_FLOAT_EQ(Price(parts), 1650);
  float lines = 0;
  for (const auto& [key, line] : router->exportModulesData) lines += line.price;
  EXPECT_FLOAT_EQ(lines, 1500);
  // The returned price does not depend on the lines already recorded. Only the lines grow: the
  // carcass line now has the amount 2.
  EXPECT_FLOAT_EQ(Price(parts), 1650);  // priced again: the same lines doubled
  EXPECT_EQ(router->exportModulesData.begin()->second.amount, 2);
  EXPECT_TRUE(router->GetModuleData("ШН 600", "").empty());
}

/* WALL PANELS, TABLETOP, HANDLES, ADDITIONAL PARTS */

TEST_F(MavrenstockRouterTest, WallPanelsArePricedAsFacadesOrByTheirSpecialModule) {
  // A panel is looked up as "панель", its code and its colour, here "панель стеновая 3000 дуб". In
  // the special module case the carcass component is left out; counting it would give 3500 instead
  // of 2500.
  Load();
  const PartsDictionary panel{{"Корпус", "Стеновая 3000"}, {"Модульная система", "Лофт"}, {"Цвет", "Дуб"}};
  EXPECT_FLOAT_EQ(Price(panel), 2000);
  // A configured collection has "white" as "белый".
  router->whitePanelCollections = {"Сканди"};
  // The white row costs 2100 and the oak one 2000, so the price proves that the colour was
  // translated for this collection.
  EXPECT_FLOAT_EQ(Price({{"Корпус", "Стеновая 3000"}, {"Модульная система", "Сканди"}, {"Цвет", "White"}}), 2100);
  // A special module of a gola system prices its PANEL components alone, with their module system.
  EXPECT_FLOAT_EQ(Price({{"Корпус", "Стеновая панель А"}, {"Модульная система", "Gola Лофт"}, {"Цвет", "Дуб"}}), 2500);
  // A miss is a facade.
  router->ClearExportModulesData();
  EXPECT_FLOAT_EQ(Price({{"Корпус", "Стеновая 2000"}, {"Модульная система", "Лофт"}, {"Цвет", "Дуб"}}), 0);
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back().notFoundedElements[0].exportModuleType, ExportModuleType::Facade);
  EXPECT_EQ(reports.back().notFoundedElements[0].name, "стеновая 2000");
}

TEST_F(MavrenstockRouterTest, TheTabletopTakesItsThicknessAndLengthFromThePiece) {
  Load();
  // The piece is "name|material|length". "Столешница 26 мм|Мрамор|1200" becomes the key
  // "столешница мрамор 26 1200", and an extension on the material is dropped. The length must
  // match a row exactly; there is no nearest size.
  struct Case {
    const char* piece;
    float price;
  } cases[] = {
      {"Столешница 38 мм|Мрамор.png|3000", 4000},
      {"Столешница 26 мм|Мрамор|1200", 1500},
      {"Столешница|Мрамор", 4000},                // neither said: 38 mm, 3000 mm
      {"Столешница 38 мм|Берёза|3000", 3500},     // "ё" matches "е"
      {"Столешница 38 мм|Мрамор|2400", 0},        // no row of that length
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.piece);
    EXPECT_FLOAT_EQ(Price({{"Корпус", "Столешница"}, {"Столешница", "0.6"}, {"Столешница2", c.piece}}), c.price);
  }
  // With a module, only when the tabletop group is chosen.
  PartsDictionary parts = Module("ШН 600");
  parts["Столешница"] = "0.6";
  parts["Столешница2"] = "Столешница 38 мм|Мрамор|3000";
  // The tabletop is described in full, yet only the carcass is counted. Choosing the group below
  // adds its 4000.
  EXPECT_FLOAT_EQ(Price(parts), 1000);
  parts["AdditionalParts_Столешницы"] = "Мрамор|1";
  EXPECT_FLOAT_EQ(Price(parts), 5000);
}

TEST_F(MavrenstockRouterTest, HandlesAndAdditionalPartsAddToTheExtras) {
  Load();
  PartsDictionary parts = Module("ШН 600");
  // The key becomes "ручка скоба 128", and the amount 0 is priced as 1, giving 120.
  parts["AdditionalParts_Ручки"] = "Ручка  скоба   128|0";                 // blanks collapsed, 0 counts once
  // The unit after the comma is not part of the name: the row found is "ножка регулируемая", four
  // times 40.
  parts["AdditionalParts_estimater_Ножки"] = "Ножка регулируемая, шт|4";
  parts["AdditionalParts_estimater_Цоколь"] = "Цоколь белый|1,0";          // a comma decimal
  // No row has this name. It adds neither a price nor a line, and the other parts are still
  // priced.
  parts["AdditionalParts_estimater_Прочее"] = "Отсутствует|1";
  EXPECT_FLOAT_EQ(Price(parts), 1000 + 120 + 4 * 40 + 300);
  EXPECT_EQ(LineNames(), (std::vector<std::string>{"Корпус ШН 600", "Ручка-скоба 128 мм", "Ножка регулируемая", "Цоколь белый"}));
  // Priced alone (no "Корпус"), an additional part costs its own entry only.
  router->ClearExportModulesData();
  // The sum is 2 * 40 = 80; the plinth's 300 is not added, although its entry is in the same
  // dictionary.
  EXPECT_FLOAT_EQ(Price({{"AdditionalParts_estimater_Ножки", "Ножка регулируемая|2"},
                         {"AdditionalParts_estimater_Цоколь", "Цоколь белый|1"}}),
                  80);
  EXPECT_EQ(LineNames(), std::vector<std::string>{"Ножка регулируемая"});
}

TEST_F(MavrenstockRouterTest, AValueOfAFormTheRulesCannotReadMakesThePriceZero) {
  Load();
  for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
           {"AdditionalParts_Ручки", "Ручка скоба 128"},             // no amount
           {"AdditionalParts_Ручки", "Ручка скоба 128|много"},       // an amount that is no number
           {"AdditionalParts_estimater_Ножки", "Ножка"},
           {"Столешница2", "Столешница"}}) {                          // no material
    SCOPED_TRACE(value);
    router->ClearExportModulesData();
    reports.clear();
    log.Clear();
    PartsDictionary parts = Module("ШН 600");
    // The tabletop entries below are complete and would cost 4000 on their own, so a price of 0
    // shows that one unreadable value drops the whole pricing and not just its own part.
    parts["Корпус"] = "ШН 900";  // a miss before the failure
    parts["Столешница"] = "0.6";
    parts["AdditionalParts_Столешницы"] = "Мрамор|1";
    parts["Столешница2"] = "Столешница|Мрамор";
    // This comes last, so that the broken value replaces a good one; one of the cases overwrites
    // the tabletop piece set just above.
    parts[key] = value;
    EXPECT_FLOAT_EQ(Price(parts), 0);
    EXPECT_TRUE(log.Has(engine::LogType::Error));
    EXPECT_TRUE(reports.empty());  // the misses collected so far are not reported
  }
}

TEST_F(MavrenstockRouterTest, AFailingReportHandlerLeavesThePrice) {
  Load();
  // This handler is added after the fixture's own, which still receives the report. The missing
  // handle below is what causes a report to be sent at all.
  router->notFoundedRouter().Add([](const NotFoundItmesPrice&) { throw std::runtime_error("handler broke"); });
  PartsDictionary parts = Module("ШН 600");
  parts["AdditionalParts_Ручки"] = "Ручка нет|1";
  EXPECT_FLOAT_EQ(Price(parts), 1000);
  EXPECT_EQ(reports.size(), 1u);
}

// A module put in a room on its own names no module system, and a plain body no colours: its code
// alone prices it by the rows that need neither; a row that needs them is missed and reported.
TEST_F(MavrenstockRouterTest, AModuleStandingOnItsOwnIsPricedByItsCodeAlone) {
  Load();
  // No module system, colour or facade group is given, so only rows whose keys need the code alone
  // can be found.
  struct Case {
    const char* code;
    float price;
    std::vector<std::string> lines;
    std::vector<std::string> misses;
  } cases[] = {
      {"МК 300", 3000, {"Модуль МК 300"}, {}},
      {"ШН 600", 1000, {"Корпус ШН 600"}, {}},
      // the special module: its carcass; its drawer boxes are of the front's colour, which it lacks
      // (missed under their lookup name, the colour's blank after it)
      {"ШН 600 СП", 1000, {"Корпус ШН 600"}, {"ящик 400 "}},
      {"ШН 900", 0, {}, {"шн 900"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    router->ClearExportModulesData();
    EXPECT_FLOAT_EQ(Price({{"Корпус", c.code}, {"Размер", "600x720x300"}}), c.price);
    EXPECT_EQ(LineNames(), c.lines);
    EXPECT_EQ(MissNames(), c.misses);
  }
  // Two of the four cases miss something, the boxes without a colour and the unknown code, and
  // each sends one report.
  EXPECT_EQ(reports.size(), 2u);
  // Named colours are those of its rows.
  router->ClearExportModulesData();
  // The carcass colour completes the key "полка 600 белый"; the module system is not needed for
  // this row.
  EXPECT_FLOAT_EQ(Price({{"Корпус", "Полка 600"}, {"Корпус цвет", "Белый"}}), 250);
}

TEST_F(MavrenstockRouterTest, PartsWithoutTheKeysOfAnyRuleCostNothingAndReportNothing) {
  Load();
  // A size and a colour do not start any rule. This differs from a miss, which also costs 0 but is
  // reported.
  EXPECT_FLOAT_EQ(Price({{"Размер", "600"}, {"Цвет", "Дуб"}}), 0);
  EXPECT_TRUE(router->exportModulesData.empty());
  EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace DuduverudIzeriv
