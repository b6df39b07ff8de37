// The Gravo router: its price text (both forms of Read, null, absent and empty tables, texts
// that are no price list, a reload dropping old rows, the round trip of ToJson), the look-ups,
// the flat list, the nomenclature lines and the not-found report raised as a copy, the rules of
// its pricing with their rounding and markup, its settings, and the price manager making it from
// the price-catalog configuration with its settings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/ExelManager.h"
#include "prices/factories/gravo/GravoRouter.h"
#include "prices/model/JsonPriceData.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

using nlohmann::ordered_json;

// A price list with a row of every table.
ordered_json PriceList() {
  // The ordered type keeps tables and rows in written order, which positional look-ups such as
  // "Остров 2" and the first-match rules depend on. The halves in 500.5, 310.5, 999.5 and 7000.5
  // show how ties are rounded, so a price changed here shifts the expected sums of many tests.
  return ordered_json::parse(R"({
    "furnituresPrices": {
      "корпус универсальный белый шн 600": 1000.4,
      "грация шн 600": 500.5,
      "грация шн 600 синий": 650,
      "грация шн 500": 200,
      "грация шв 400": 150,
      "грация шпм 900": 300.5,
      "корпус универсальный белый шво 200": 400,
      "грация шво 200": 120
    },
    "tabletops": {
      "t1": {"size": "0,857х0,857", "color": "дуб", "prise": 300, "isScos": false, "orient": 2},
      "t2": {"size": "0,6", "color": "дуб", "prise": 310.5, "isScos": true, "orient": "NAN"},
      "t3": {"size": "0,6", "color": "Бетон", "prise": 100, "isScos": false, "orient": 1}
    },
    "smartCubes": {"c": {"name": "Смарт куб 0,5", "size": "500", "price": 999.5}},
    "openShelfs": {
      "s1": {"name": "Полка открытая", "shortName": "шво 200", "color": "", "size": "200", "price": 90},
      "s2": {"name": "Полка", "shortName": "кшвго 600/2", "price": 80}
    },
    "barCounters": {"b": {"name": "столешница 1,4 м", "carcasPrice": 1000.5,
                          "colorPrices": [{"color": "Белый глянец", "price": 100.5}, {"color": "белый", "price": 1}]}},
    "islands": {"i1": {"name": "Остров первый", "price": 5000},
                "i2": {"name": "корпус ШН500 + шно 400 + ШН 500", "price": 7000.5}},
    "plinths": {"p": {"name": "цоколь пвх белый 4 м", "price": 250}},
    "panels": {"p": {"name": "шпм 900", "price": 444}},
    "buffets": {"b": {"name": "буфет 800", "price": 2000, "fullColor": "белый"}},
    "moduleSystemsStandard": ["грация"],
    "moduleSystemsTop": [],
    "sheetConfig": null,
    "count712": 3,
    "count900": 0
  })");
}

// Gives each test its own world, one router with no list yet, and a record of the reports that
// router raises. The list is not read here, so a test calls Load itself when it needs prices.
class GravoRouterTest : public ::testing::Test {
 protected:
  GravoRouterTest() {
    router = engine::SceneObject::Create("GravoДемо")->AddComponent<GravoRouter>();
    // The handler stores both a copy of the report and the address it was handed. The copy can be
    // read later, while the address serves just for comparison with the router's own report.
    router->notFoundedRouter().Add([this](const NotFoundItmesPrice& report) {
      reports.push_back(report);
      raised.push_back(&report);
    });
  }
  // ASSERT_TRUE in a helper returns from the helper alone, so after a failed read the test body
  // still runs on, with whatever list the router held before.
  void Load(const ordered_json& list = PriceList()) { ASSERT_TRUE(router->Read(list.dump())); }
  // Nothing is cleared here: lines recorded by earlier calls stay in exportModulesData and their
  // amounts grow. A test that checks lines calls ClearExportModulesData first.
  float Price(const PartsDictionary& parts) { return router->GetModulePrice(parts); }
  // Names come in the order the lines were recorded, so comparing the vector checks the order of
  // the pricing rules as well as their result.
  std::vector<std::string> LineNames() const {
    std::vector<std::string> names;
    for (const auto& [key, line] : router->exportModulesData) names.push_back(line.name);
    return names;
  }
  // An empty result means either that the router holds no report or that its report has no items.
  // The Has check comes first so that NotFoundModulePrice is not asked for a report that is not
  // there.
  std::vector<std::string> MissNames() {
    std::vector<std::string> names;
    if (router->HasNotFoundModulePrice())
      for (const NotFoundItemPrice& item : router->NotFoundModulePrice().notFoundedElements) names.push_back(item.name);
    return names;
  }

  engine::World world;
  GravoRouter* router = nullptr;
  std::vector<NotFoundItmesPrice> reports;
  // Addresses passed to the handler. They may point to something gone once the handler returns, so
  // they must not be dereferenced.
  std::vector<const NotFoundItmesPrice*> raised;
  testing_support::LogCapture log;
};

/* THE PRICE TEXT */

TEST_F(GravoRouterTest, ReadsTheBareListAndAnEnvelopeThatCarriesIt) {
  Load();
  // The asked name is normalised before the look-up: outer spaces go and case is lowered, so this
  // finds "грация шн 600".
  EXPECT_FLOAT_EQ(router->parser->GetPrice(" Грация ШН 600 "), 500.5f);
  JsonPriceData envelope;
  envelope.title = "GravoДемо";
  ordered_json other = PriceList();
  other["furnituresPrices"] = {{"грация шн 600", 42}};
  // The envelope carries the list as a string, so the inner JSON is escaped inside the outer one
  // and Read has to parse twice.
  envelope.json = other.dump();
  EXPECT_TRUE(router->Read(envelope.ToJson()));
  EXPECT_FLOAT_EQ(router->parser->GetPrice("грация шн 600"), 42);
  EXPECT_FALSE(log.Has(engine::LogType::Error));
}

TEST_F(GravoRouterTest, ToJsonReadsBackUnchangedWithTablesInTheirOrder) {
  Load();
  std::string name;
  // The argument is an output: ToJson fills it with the router's name, which here equals the name
  // of its scene object.
  const std::string first = router->ToJson(name);
  EXPECT_EQ(name, "GravoДемо");
  // An order-keeping parse is needed, since the default JSON object type sorts its members and the
  // check of table order below would prove nothing.
  const ordered_json written = engine::JsonParseOrdered(first);
  std::vector<std::string> members;
  for (const auto& [key, value] : written.items()) members.push_back(key);
  EXPECT_EQ(members, (std::vector<std::string>{"furnituresPrices", "tabletops", "smartCubes", "openShelfs",
                                               "barCounters", "islands", "plinths", "panels", "buffets",
                                               "moduleSystemsStandard", "moduleSystemsTop", "sheetConfig",
                                               "count712", "count900"}));
  // Island order has to survive writing because a piece names its island by position: if i2 came
  // first, "Остров 2" would cost 5000 instead of 7000.
  EXPECT_EQ(written["islands"].begin().key(), "i1");
  EXPECT_TRUE(written["sheetConfig"].is_null());
  EXPECT_EQ(written["tabletops"]["t2"]["orient"], 2);  // read by name, written by number
  ASSERT_TRUE(router->Read(first));
  // The second text is compared with the first written one, not with the source list, because
  // writing already changes forms: "NAN" in t2 comes out as 2. From then on, reading and writing
  // must change nothing.
  EXPECT_EQ(router->ToJson(name), first);
}

TEST_F(GravoRouterTest, TextsThatAreNoPriceListAreRefusedAndLoseNothing) {
  Load();
  struct Case {
    const char* text;
    bool logged;
  } cases[] = {
      {"{not json", true},                                     // neither envelope nor list
      {"null", true},                                          // the JSON null
      {R"({"title":"x","json":""})", true},                   // an envelope with an empty list
      {R"({"title":"x","json":null})", true},                 // and with none
      {R"({"furnituresPrices":{"a":"дорого"}})", true},         // a price that is no number
      {R"({"tabletops":{"t":{"isScos":"да"}}})", true},         // a flag that is no flag
      {R"([1,2,3])", true},
  };
  // Each case starts with an empty log, otherwise the error of the case before would satisfy the
  // check. The 500.5 looked up afterwards shows that a refused text leaves the loaded list in
  // place, even when it fails partway through a table.
  for (const Case& c : cases) {
    log.Clear();
    EXPECT_FALSE(router->Read(c.text)) << c.text;
    EXPECT_EQ(log.Has(engine::LogType::Error), c.logged) << c.text;
    EXPECT_FLOAT_EQ(router->parser->GetPrice("грация шн 600"), 500.5f) << c.text;
  }
}

TEST_F(GravoRouterTest, AnAbsentTableIsNotAnEmptyOne) {
  ordered_json list = PriceList();
  // A table has two distinct empty states: null leaves the optional without a value, while {}
  // gives a value with no rows. Both must be written back as they were read.
  list["islands"] = nullptr;
  list["plinths"] = ordered_json::object();
  list.erase("panels");  // a missing member keeps the empty default
  Load(list);
  EXPECT_FALSE(router->parser->islands.has_value());
  ASSERT_TRUE(router->parser->plinths.has_value());
  EXPECT_TRUE(router->parser->plinths->empty());
  ASSERT_TRUE(router->parser->panels.has_value());
  // Asking for an island when the whole table is absent gives null, the same answer as for a
  // position out of range, so callers need one check for both.
  EXPECT_EQ(router->parser->IslandAt(1), nullptr);
  std::string name;
  const ordered_json written = engine::JsonParseOrdered(router->ToJson(name));
  EXPECT_TRUE(written["islands"].is_null());
  EXPECT_TRUE(written["plinths"].is_object());
  // An envelope whose list lacks the main table is not taken; the list read before stays.
  ordered_json noMain = PriceList();
  noMain["furnituresPrices"] = nullptr;
  JsonPriceData envelope;
  envelope.json = noMain.dump();
  // The refused list was built from PriceList and so does contain islands. That islands still has
  // no value afterwards proves no table was taken over before the refusal.
  EXPECT_FALSE(router->Read(envelope.ToJson()));
  EXPECT_FALSE(router->parser->islands.has_value());
  EXPECT_TRUE(router->parser->furnituresPrices.has_value());
}

TEST_F(GravoRouterTest, EveryLoadReplacesTheListSoAnUpdateDropsOldRows) {
  Load();
  ordered_json update = PriceList();
  // The new main table has a single row. If loads merged, "грация шн 500" would still cost 200; as
  // the list is replaced, it is unknown and costs 0.
  update["furnituresPrices"] = {{"грация шн 600", 510}};
  JsonPriceData data;
  data.json = update.dump();
  router->FillDictionary(data);
  EXPECT_FLOAT_EQ(router->parser->GetPrice("грация шн 600"), 510);
  EXPECT_FLOAT_EQ(router->parser->GetPrice("грация шн 500"), 0);  // gone with the update
  // A bad envelope text keeps the list.
  data.json = "{broken";
  // FillDictionary gives its caller no result to test here, so the logged error is what tells of
  // the refused text.
  router->FillDictionary(data);
  EXPECT_FLOAT_EQ(router->parser->GetPrice("грация шн 600"), 510);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "does not read"));
}

/* LOOK-UPS AND THE FLAT LIST */

TEST_F(GravoRouterTest, LookUpsMatchTheRowsOwnFields) {
  Load();
  const GravoParser& p = *router->parser;
  // Size and colour are normalised in the question, so " 0,6 " and "ДУБ" match row t2. The bevel
  // flag must be true as in the row, while LEFT is accepted although the row has another
  // orientation.
  EXPECT_NE(p.GetTabletop(" 0,6 ", "ДУБ", true, GravoOrient::LEFT), nullptr);  // orientation not compared
  EXPECT_EQ(p.GetTabletop("0,6", "дуб", false, GravoOrient::Nan), nullptr);    // the bevel is
  EXPECT_EQ(p.GetTabletop("0,6", "бетон", false, GravoOrient::Nan), nullptr);  // a row in upper case is never found
  // Unlike tabletop colours, the row's name is normalised too: "Смарт куб 0,5" has a capital
  // letter and is still found.
  EXPECT_NE(p.GetSmartCube("смарт КУБ 0,5"), nullptr);
  // A shelf is found by its shortName, "шво 200", and not by its full name "Полка открытая".
  EXPECT_NE(p.GetOpenShelf("ШВО 200"), nullptr);
  EXPECT_EQ(p.GetKitchenIsland("остров первый"), nullptr);  // exact
  EXPECT_NE(p.GetKitchenIsland("Остров первый"), nullptr);
  const GravoBarCounter* counter = p.GetBarCounter("Столешница 1,4 м");
  ASSERT_NE(counter, nullptr);
  ASSERT_NE(counter->GetPriceByColor("белый"), nullptr);
  // "Белый глянец" contains "белый" once case is ignored and stands before the exact row, so the
  // result is 100.5 and not 1. Reordering colorPrices would change this price.
  EXPECT_FLOAT_EQ(counter->GetPriceByColor("белый")->price, 100.5f);  // the first that contains it
  EXPECT_EQ(p.GetBarCounter("столешница 1,4 м", "белый")->price, 1);  // the exact form
  // Positions start at 1, so 2 is the second and last row, and 3 gives null.
  EXPECT_EQ(p.IslandAt(2)->price, 7000.5f);
  EXPECT_EQ(p.IslandAt(3), nullptr);

  // Two rows of one normalised name: the first in the table's order, with and without the index.
  ordered_json twice = PriceList();
  twice["smartCubes"] = {{"a", {{"name", " смарт КУБ 0,5"}, {"price", 1}}}, {"b", {{"name", "Смарт куб 0,5"}, {"price", 2}}}};
  Load(twice);
  EXPECT_EQ(router->parser->GetSmartCube("смарт куб 0,5")->price, 1);
  // The rows stay and just the index goes, so the look-up has to search the table itself. It must
  // choose the same duplicate as the index did, or a price would depend on whether the list had
  // been indexed.
  router->parser->DropIndex();
  EXPECT_EQ(router->parser->GetSmartCube("смарт куб 0,5")->price, 1);
}

TEST_F(GravoRouterTest, TheFlatListNamesEveryRowAndIsEmptyAfterClearPrices) {
  Load();
  const auto& all = router->GetAllModulesPrice();
  EXPECT_FLOAT_EQ(all.at("грация шн 600"), 500.5f);
  // Tabletop keys are put together from the size, the colour as written in the row and a last
  // word: "скос" for the bevelled t2, "левый" for t3 with orient 1.
  EXPECT_FLOAT_EQ(all.at("столешница 0,6 дуб скос"), 310.5f);
  EXPECT_FLOAT_EQ(all.at("столешница 0,6 Бетон левый"), 100);
  EXPECT_FLOAT_EQ(all.at("барная стойка столешница 1,4 м Белый глянец"), 100.5f);
  // The carcass of a bar counter gets an entry of its own besides the one for each colour, so the
  // one counter row yields three entries in all.
  EXPECT_FLOAT_EQ(all.at("Опора под барную стойку"), 1000.5f);
  EXPECT_FLOAT_EQ(all.at("кшвго 600/2"), 80);
  EXPECT_FLOAT_EQ(all.at("буфет 800"), 2000);
  router->ClearPrices();
  EXPECT_TRUE(router->GetAllModulesPrice().empty());
  // Pricing without prices does not fail: the piece costs 0 and is listed as a miss, as it is with
  // a list that lacks its row.
  EXPECT_EQ(Price({{"Корпус", "смарт куб-500"}}), 0);
  EXPECT_EQ(MissNames(), (std::vector<std::string>{"смарт куб-500"}));
}

/* PRICING */

TEST_F(GravoRouterTest, PartsThatFireNoRuleCostNothingAndReportNothing) {
  Load();
  // No rule recognises "Шкаф", which differs from a recognised piece without a row: the latter is
  // listed as a miss, while here neither a line nor a report appears.
  EXPECT_EQ(Price({{"Корпус", "Шкаф"}}), 0);
  EXPECT_TRUE(router->exportModulesData.empty());
  EXPECT_TRUE(reports.empty());
  // The forms that take a name first give 0 even for parts that cost 1000 through the dictionary
  // form, so pricing has to go through the dictionary.
  EXPECT_EQ(router->GetModulePrice(std::string("шн 600")), 0);
  EXPECT_EQ(router->GetModulePrice(std::string("шн 600"), PartsDictionary{{"Корпус", "Смарт куб-500"}}), 0);
}

TEST_F(GravoRouterTest, EachComponentEntersAsAWholeNumberAndLinesKeepTheListedPrice) {
  Load();
  struct Case {
    PartsDictionary parts;
    float price;
    std::vector<std::string> lines;
    std::vector<float> linePrices;
  } cases[] = {
      {{{"Корпус", "Смарт куб-500"}}, 1000, {"смарт куб-500"}, {999.5f}},
      {{{"Корпус", "Барная стойка-1400"}, {"Модульная система", "Грация"}, {"Палитра_Столешницы", " белый "}},
       1100, {"Опора под барную стойку", "столешница 1,4 м"}, {1000, 100.5f}},
      {{{"Корпус", "Цоколь 4м"}}, 250, {"цоколь пвх белый 4 м"}, {250}},
  };
  for (const Case& c : cases) {
    // Without clearing, the lines of the case before would stand in front and LineNames would not
    // match.
    router->ClearExportModulesData();
    // Halves go to the even neighbour, each component by itself: 999.5 gives 1000, and the bar
    // counter gives 1000 from 1000.5 plus 100 from 100.5, so 1100. Rounding the sum 1101 instead
    // would be off by one.
    EXPECT_EQ(Price(c.parts), c.price) << c.parts.begin()->second;
    // This must be an assertion that stops the test: the loop below indexes linePrices once per
    // line and relies on the number of lines being as expected.
    ASSERT_EQ(LineNames(), c.lines) << c.parts.begin()->second;
    std::size_t i = 0;
    for (const auto& [key, line] : router->exportModulesData) EXPECT_FLOAT_EQ(line.price, c.linePrices[i++]);
  }
  EXPECT_TRUE(reports.empty());
}

TEST_F(GravoRouterTest, IslandsAreCountedByPositionAndTheirLowerFacadesPriced) {
  Load();
  const PartsDictionary base{{"Корпус", "Остров 2"}, {"Модульная система", "Грация"}, {"Корпус цвет", "Белый"},
                             {"Цвет", "Синий.png"}, {"AdditionalParts_Фасады нижние", "Фасады|1"}};
  // "шн500" and "шн 500" give one key, "шно 400" is open and has no facade.
  EXPECT_EQ(Price(base), 7000 + 200 + 200);
  // The island's own name is kept in its line as listed, while the facade line has the normalised
  // module name, which is why both spellings of "ШН 500" meet in one line.
  EXPECT_EQ(LineNames(), (std::vector<std::string>{"корпус ШН500 + шно 400 + ШН 500", "шн 500"}));
  // Two facades of one key make one line with amount 2, not two lines. Entry(1) is the facade
  // because the island was recorded before it.
  EXPECT_EQ(router->exportModulesData.Entry(1).second.amount, 2);
  EXPECT_EQ(router->exportModulesData.Entry(1).second.exportModuleType, ExportModuleType::Facade);

  PartsDictionary first = base;
  // With no number the first island is meant: 5000 for i1.
  first["Корпус"] = "Остров";
  router->ClearExportModulesData();
  EXPECT_EQ(Price(first), 5000);  // its name has no facade pieces priced

  // The three wrong positions are one that is no number, one past the two rows, and 0, which lies
  // below the first position. Each costs 0, lists the piece as a miss and records no line, facades
  // included.
  for (const char* position : {"Остров x", "Остров 9", "Остров 0"}) {
    PartsDictionary bad = base;
    bad["Корпус"] = position;
    router->ClearExportModulesData();
    EXPECT_EQ(Price(bad), 0) << position;
    EXPECT_EQ(MissNames(), (std::vector<std::string>{router_kit::Norm(position)})) << position;
    EXPECT_TRUE(router->exportModulesData.empty());
  }
}

TEST_F(GravoRouterTest, ShelvesBuffetsAndTheCommonCarcassWithItsFacade) {
  Load();
  PartsDictionary shelf{{"Корпус", "ШВО-200"}, {"Модульная система", "Грация"}, {"Корпус цвет", "Белый"},
                        {"Цвет", "Дуб"}, {"AdditionalParts_Фасады верхние", "Фасад|1"}};
  EXPECT_EQ(Price(shelf), 90);  // an open shelf in a colour that is not white
  // The picture ending is dropped before the colour is compared, so "Белый.png" counts as white.
  // The shelf row at 90 is then passed over and the price is 400 + 120 = 520.
  shelf["Цвет"] = "Белый.png";
  router->ClearExportModulesData();
  EXPECT_EQ(Price(shelf), 400 + 120);  // in white, the common carcass and its facade
  EXPECT_EQ(LineNames(), (std::vector<std::string>{"корпус универсальный белый шво 200", "грация шво 200"}));

  PartsDictionary golden{{"Корпус", "кшвго-600"}, {"Модульная система", "Грация"}, {"Корпус цвет", "Белый"},
                         {"Цвет", "Дуб золотой"}};
  EXPECT_EQ(Price(golden), 80);  // the "/2" row of golden oak
  PartsDictionary buffet{{"Корпус", "Буфет 800"}, {"Модульная система", "Грация"}, {"Корпус цвет", "Белый"},
                         {"Цвет", "Дуб"}};
  router->ClearExportModulesData();
  EXPECT_EQ(Price(buffet), 2000);
  // The line's colour joins the carcass colour and the facade colour with a slash, both in lower
  // case.
  EXPECT_EQ(router->exportModulesData.Entry(0).second.color, "белый/дуб");

  PartsDictionary carcass{{"Корпус", "ШН-600"}, {"Модульная система", "Грация"}, {"Корпус цвет", "Белый"},
                          {"Цвет", "Синий"}};
  router->ClearExportModulesData();
  // The key is built from the carcass colour and the module, "корпус универсальный белый шн 600",
  // and its 1000.4 is rounded to 1000.
  EXPECT_EQ(Price(carcass), 1000);  // no facade chosen
  carcass["AdditionalParts_Фасады нижние"] = "Фасад|1";
  EXPECT_EQ(Price(carcass), 1000 + 500 + 0.0f);  // 500.5 to the even 500
  router->specialColor712 = {{"грация", {"синий"}}};
  // The facade is now looked up as "грация шн 600 синий", which costs 650, instead of the
  // colourless "грация шн 600".
  EXPECT_EQ(Price(carcass), 1000 + 650);  // the special colour names the facade's key
  // Lines were last cleared before the first of the three pricings, so the same carcass was
  // counted three times. It is still entry 0, since a repeated key adds to its line in place.
  EXPECT_EQ(router->exportModulesData.Entry(0).second.amount, 3);  // the carcass line, three pricings
}

TEST_F(GravoRouterTest, APanelRowWinsOverTheShpmRuleAndBothAreRecorded) {
  Load();
  // Two rows fit the piece, 300.5 under "грация шпм 900" and 444 in the panels table. The panel's
  // price replaces the other instead of being added to it, yet the lines below keep both.
  EXPECT_EQ(Price({{"Корпус", "ШПМ-900"}, {"Модульная система", "Грация"}, {"Цвет", "Дуб"}}), 444);
  EXPECT_EQ(LineNames(), (std::vector<std::string>{"грация шпм 900", "шпм 900"}));
}

TEST_F(GravoRouterTest, TabletopsWithTheirSizeFormAndBevel) {
  Load();
  // The single size 0,857 is looked up in its square form "0,857х0,857". The colour is the part
  // between the bars, with ".png" dropped and case lowered: "Дуб.png" becomes "дуб".
  EXPECT_EQ(Price({{"Корпус", "Столешница"}, {"Столешница", " 0,857 "}, {"Столешница2", "Столешница|Дуб.png|857"}}), 300);
  EXPECT_EQ(LineNames(), (std::vector<std::string>{"Столешница 0,857х0,857 дуб"}));
  router->ClearExportModulesData();
  // The "ШНТ" carcass asks for the bevelled top, so row t2 is taken and its 310.5 goes to the even
  // 310.
  EXPECT_EQ(Price({{"Корпус", "ШНТ-300 Столешница"}, {"Столешница", "0,6"}, {"Столешница2", "Ст|дуб|600"}}), 310);
  EXPECT_EQ(LineNames(), (std::vector<std::string>{"Столешница 0,6 дуб скос"}));
  // Not chosen, and no "Столешница" in the carcass: no tabletop.
  EXPECT_EQ(Price({{"Корпус", "ШН-600"}, {"Столешница", "0,6"}, {"Столешница2", "Ст|дуб|600"},
                   {"AdditionalParts_Столешницы", "Отсутствует"}}),
            0);
  // A tabletop alone, chosen, without a row.
  EXPECT_EQ(Price({{"Столешница", "0,7"}, {"Столешница2", "Ст|дуб|700"}, {"AdditionalParts_Столешницы", "Ст|1"}}), 0);
  // The name of a missing tabletop holds its size and ends in a space, without the colour.
  // Comparisons have to keep that space.
  EXPECT_EQ(MissNames(), (std::vector<std::string>{"Столешница 0,7 "}));
  EXPECT_EQ(router->NotFoundModulePrice().notFoundedElements[0].exportModuleType, ExportModuleType::Tabletop);
  // A value without its bars is a failure the rules do not catch.
  EXPECT_THROW(Price({{"Корпус", "Столешница"}, {"Столешница", "0,6"}, {"Столешница2", "Ст"}}),
               router_kit::PriceRuleError);
}

TEST_F(GravoRouterTest, TheMarkupIsAppliedOnceToTheSumAndLinesAccumulate) {
  ordered_json list = PriceList();
  list["furnituresPrices"] = {{"корпус универсальный белый шн 600", 1000}, {"грация шн 600", 500}};
  // The row gives neither a bevel nor an orientation. It is still accepted and is found for a
  // carcass that asks for no bevel.
  list["tabletops"] = {{"t", {{"size", "0,6"}, {"color", "дуб"}, {"prise", 300}}}};
  Load(list);
  router->SetMarkup(10);
  const PartsDictionary parts{{"Корпус", "ШН-600 Столешница"}, {"Модульная система", "Грация"},
                              {"Корпус цвет", "Белый"}, {"Цвет", "Дуб"}, {"AdditionalParts_Фасады верхние", "Ф|1"},
                              {"Столешница", "0,6"}, {"Столешница2", "Ст|дуб|600"}};
  // The carcass key keeps the word "столешница": it has no row and costs 0 (a miss).
  EXPECT_FLOAT_EQ(Price(parts), 0 + 0 + 330);
  PartsDictionary plain = parts;
  plain["Корпус"] = "ШН-600";
  // The carcass no longer contains "Столешница", so the tabletop has to be chosen explicitly here
  // to be priced.
  plain["AdditionalParts_Столешницы"] = "Ст|1";
  router->ClearExportModulesData();
  // Carcass 1000, facade 500 and tabletop 300 make 1800, and 10 percent on top gives 1980.
  EXPECT_FLOAT_EQ(Price(plain), 1980);
  float sum = 0;
  for (const auto& [key, line] : router->exportModulesData) sum += line.price;
  EXPECT_FLOAT_EQ(sum, 1800);  // lines carry no markup
  // Pricing the same parts again gives 1980 once more and not 2178, so a result kept from before
  // must not be marked up a second time.
  EXPECT_FLOAT_EQ(Price(plain), 1980);
  EXPECT_EQ(router->exportModulesData.size(), 3u);
  for (const auto& [key, line] : router->exportModulesData) EXPECT_EQ(line.amount, 2);
}

// What one pricing gave: the price or the failure, the lines, and each report raised.
std::string Outcome(GravoRouter& r, const PartsDictionary& parts) {
  r.ClearExportModulesData();
  std::vector<std::string> raisedReports;
  // The subscription ends when it goes out of scope. It is declared after raisedReports, so it is
  // destroyed first and the handler cannot write into a vector that is gone.
  const engine::Subscription listening = r.notFoundedRouter().Subscribe([&](const NotFoundItmesPrice& report) {
    std::string text = "report";
    for (const NotFoundItemPrice& item : report.notFoundedElements)
      text += " [" + item.name + "|" + item.color + "|" + item.moduleSystem + "|" + item.size + "|" +
              std::to_string(static_cast<int>(item.exportModuleType)) + "]";
    raisedReports.push_back(text);
  });
  std::string text;
  try {
    text = std::to_string(r.GetModulePrice(parts));
  } catch (const router_kit::PriceRuleError& e) {
    text = std::string("failed: ") + e.what();
  }
  // Lines are written in recorded order, so two routers with the same lines in a different order
  // count as different. After a failure this also shows what was recorded before it.
  for (const auto& [key, line] : r.exportModulesData)
    text += "\nline " + key + "|" + line.name + "|" + std::to_string(line.amount) + "|" + std::to_string(line.price) +
            "|" + line.color + "|" + line.moduleSystem + "|" + std::to_string(static_cast<int>(line.exportModuleType));
  for (const std::string& report : raisedReports) text += "\n" + report;
  // Read after a failure as well, so misses collected before the exception take part in the
  // comparison.
  if (r.HasNotFoundModulePrice())
    for (const NotFoundItemPrice& item : r.NotFoundModulePrice().notFoundedElements) text += "\nmiss " + item.name;
  return text;
}

TEST_F(GravoRouterTest, APiecePricedAgainGivesWhatTheRulesGiveIt) {
  Load();
  router->specialColor712 = {{"грация", {"синий"}}};
  router->SetMarkup(10);
  // The reference router has the same special colours and markup as the tested one. Any setting
  // that changes prices must be copied here too, or the comparison would fail for the wrong
  // reason.
  auto* fresh = engine::SceneObject::Create("GravoДемо")->AddComponent<GravoRouter>();
  fresh->specialColor712 = router->specialColor712;
  fresh->SetMarkup(10);
  const PartsDictionary carcass{{"Корпус", "ШН-600"}, {"Модульная система", "Грация"}, {"Корпус цвет", "Белый"},
                                {"Цвет", "Синий.png"}, {"AdditionalParts_Фасады нижние", "Фасад|1"}};
  const std::vector<PartsDictionary> pieces = {
      {{"Корпус", "Смарт куб-500"}},
      {{"Корпус", "Смарт куб-800"}},
      {{"Корпус", "Барная стойка-1400"}, {"Модульная система", "Грация"}, {"Палитра_Столешницы", " белый "}},
      {{"Корпус", "Барная стойка-1400"}, {"Модульная система", "Грация"}, {"Палитра_Столешницы", "зелёный"}},
      {{"Корпус", "Цоколь 4м"}},
      {{"Корпус", "Остров 2"}, {"Модульная система", "Грация"}, {"Корпус цвет", "Белый"}, {"Цвет", "Синий.png"},
       {"AdditionalParts_Фасады нижние", "Фасады|1"}},
      {{"Корпус", "Остров 2"}, {"Модульная система", "Грация"}, {"Корпус цвет", "Белый"}, {"Цвет", "Синий.png"},
       {"AdditionalParts_Фасады нижние", "Отсутствует"}},
      {{"Корпус", "Буфет 800"}, {"Модульная система", "Грация"}, {"Корпус цвет", "Белый"}, {"Цвет", "Дуб"}},
      {{"Корпус", "ШВО-200"}, {"Модульная система", "Грация"}, {"Корпус цвет", "Белый"}, {"Цвет", "Дуб"}},
      {{"Корпус", "ШВО-200"}, {"Модульная система", "Грация"}, {"Корпус цвет", "Белый"}, {"Цвет", "Белый.png"},
       {"AdditionalParts_Фасады верхние", "Фасад|1"}},
      carcass,
      // The same module with another facade group chosen, with none, and with a lower case colour.
      {{"Корпус", "ШН-600"}, {"Модульная система", "Грация"}, {"Корпус цвет", "Белый"}, {"Цвет", "Синий.png"},
       {"AdditionalParts_Фасады ШНД", "Фасад|1"}},
      {{"Корпус", "ШН-600"}, {"Модульная система", "Грация"}, {"Корпус цвет", "Белый"}, {"Цвет", "Синий.png"}},
      {{"Корпус", "ШН-600"}, {"Модульная система", "Грация"}, {"Корпус цвет", "Белый"}, {"Цвет", "Дуб"},
       {"AdditionalParts_Фасады нижние", "Фасад|1"}},
      {{"Корпус", "ШПМ-900"}, {"Модульная система", "Грация"}, {"Цвет", "Дуб"}},
      {{"Корпус", "Столешница"}, {"Столешница", " 0,857 "}, {"Столешница2", "Столешница|Дуб.png|857"}},
      {{"Корпус", "ШНТ-300 Столешница"}, {"Столешница", "0,6"}, {"Столешница2", "Ст|дуб|600"}},
      {{"Столешница", "0,7"}, {"Столешница2", "Ст|дуб|700"}, {"AdditionalParts_Столешницы", "Ст|1"}},
      {{"Столешница", "0,7"}, {"Столешница2", "Ст|дуб|700"}, {"AdditionalParts_Столешницы", "Отсутствует"}},
      // A part named twice: the first value counts.
      {{"Корпус", "Смарт куб-500"}, {"Корпус", "Цоколь 4м"}},
      // A failure after a miss was reported, and one before anything.
      {{"Корпус", "Цоколь 4м Столешница"}, {"Столешница", "0,6"}, {"Столешница2", "Ст"}},
      {{"Корпус", "Столешница"}, {"Столешница", "0,6"}, {"Столешница2", "Ст"}},
      {}};
  // In round 0 the tested router mostly meets the pieces for the first time; in the later rounds
  // it has priced all of them already, with other pieces, misses and failures in between.
  for (int round = 0; round < 3; ++round)
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      SCOPED_TRACE("round " + std::to_string(round) + ", piece " + std::to_string(i));
      ASSERT_TRUE(fresh->Read(PriceList().dump()));  // a list read anew keeps no piece
      EXPECT_EQ(Outcome(*router, pieces[i]), Outcome(*fresh, pieces[i]));
    }
  // Lines of pieces priced again add up as the rules' do.
  router->ClearExportModulesData();
  // The colour is special here, so 1000 + 650 = 1650, and 10 percent more is 1815. Each repetition
  // must also add to the lines, even when the price itself needs no new calculation.
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Price(carcass), 1815.0f);
  ASSERT_EQ(router->exportModulesData.size(), 2u);
  for (const auto& [key, line] : router->exportModulesData) EXPECT_EQ(line.amount, 3) << key;
}

TEST_F(GravoRouterTest, APiecePricedAgainFollowsTheListAndTheSettings) {
  Load();
  const PartsDictionary carcass{{"Корпус", "ШН-600"}, {"Модульная система", "Грация"}, {"Корпус цвет", "Белый"},
                                {"Цвет", "Синий"}, {"AdditionalParts_Фасады нижние", "Фасад|1"}};
  const PartsDictionary cube{{"Корпус", "Смарт куб-500"}};
  EXPECT_EQ(Price(carcass), 1000 + 500);
  EXPECT_EQ(Price(cube), 1000);
  // The special colours, set whole and edited in place.
  router->specialColor712 = {{"грация", {"синий"}}};
  EXPECT_EQ(Price(carcass), 1000 + 650);
  // The field is changed directly and no method of the router is called, so a kept price has to be
  // checked against the current contents of the settings. Otherwise this would still give 1650.
  router->specialColor712[0].colors[0] = "красный";
  EXPECT_EQ(Price(carcass), 1000 + 500);
  router->ApplySettings(ordered_json::parse(R"({"specialColor712":[{"ms":"грация","colors":["синий"]}]})"));
  EXPECT_EQ(Price(carcass), 1000 + 650);
  // A price and a row edited in place, the list indexed again.
  router->parser->furnituresPrices->Set("грация шн 600 синий", 700);
  router->parser->smartCubes->begin()->second.price = 1200;
  // The two edits above change values but not the number of rows, so nothing about the tables'
  // sizes gives them away. Reindex is what makes the new 700 and 1200 count.
  router->parser->Reindex();
  EXPECT_EQ(Price(carcass), 1000 + 700);
  EXPECT_EQ(Price(cube), 1200);
  // A key added to the main table: its size tells, indexed again or not.
  const PartsDictionary wider{{"Корпус", "ШН-700"}, {"Модульная система", "Грация"}, {"Корпус цвет", "Белый"},
                              {"Цвет", "Синий"}};
  // First priced while the row is missing, so that the 0 is a result the router might keep; the
  // row added next must replace it with 800.
  EXPECT_EQ(Price(wider), 0);
  router->parser->furnituresPrices->Set("корпус универсальный белый шн 700", 800);
  EXPECT_EQ(Price(wider), 800);
  // A list without its index: the rules price every time.
  router->parser->DropIndex();
  // The key exists already, so the table's size stays the same and no Reindex follows. The new 900
  // must show all the same because there is no index.
  router->parser->furnituresPrices->Set("корпус универсальный белый шн 700", 900);
  EXPECT_EQ(Price(wider), 900);
  // A list read anew, and none.
  Load();
  // The result is 1650 again and not 1700: reading the list undoes the edited price, while the
  // special colours, being settings, outlast the reload.
  EXPECT_EQ(Price(carcass), 1000 + 650);
  EXPECT_EQ(Price(cube), 1000);
  router->ClearPrices();
  EXPECT_EQ(Price(cube), 0);
  EXPECT_EQ(MissNames(), (std::vector<std::string>{"смарт куб-500"}));
  // Without a parser at all the router still answers with 0 instead of failing.
  router->parser.reset();
  EXPECT_EQ(Price(cube), 0);
}

TEST_F(GravoRouterTest, APieceThatFailedFailsAgainTheSame) {
  Load();
  // Two things go wrong in order: the plinth's name, with the tabletop word attached, has no row
  // and is a miss, then "Ст" has no bars and raises the exception.
  const PartsDictionary bad{{"Корпус", "Цоколь 4м Столешница"}, {"Столешница", "0,6"}, {"Столешница2", "Ст"}};
  std::string first;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    router->ClearExportModulesData();
    try {
      Price(bad);
      // Reached when Price returns normally, which would mean the failure was lost on a repeated
      // pricing.
      ADD_FAILURE() << "priced";
    } catch (const router_kit::PriceRuleError& e) {
      if (i == 0) first = e.what();
      EXPECT_EQ(e.what(), first);
    }
    // The miss reported before the failure, and no report raised.
    EXPECT_EQ(MissNames(), (std::vector<std::string>{"цоколь пвх белый 4 м столешница"}));
    // The report is raised at the end of a pricing, which the exception prevents, so the miss can
    // be read from the router but no handler hears of it.
    EXPECT_TRUE(reports.empty());
  }
  // Guards the comparison above, which would also hold if each message were empty.
  EXPECT_FALSE(first.empty());
}

TEST_F(GravoRouterTest, TheReportIsACopyRaisedOncePerPricingWithMisses) {
  Load();
  Price({{"Корпус", "Смарт куб-800"}});
  Price({{"Корпус", "Цоколь 2м"}});
  Price({{"Корпус", "Смарт куб-500"}});  // found: nothing raised
  // Stops the test unless exactly two reports came, since the checks below index both vectors,
  // which the handler fills in pairs.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].notFoundedElements[0].name, "смарт куб-800");
  // The name in a miss is the normalised piece name: "2м" is not expanded, whereas "4м" becomes
  // "цоколь пвх белый 4 м".
  EXPECT_EQ(reports[1].notFoundedElements[0].name, "цоколь 2м");
  // Because the handler gets a separate object, the next pricing can empty the router's own report
  // without changing what a handler is looking at.
  EXPECT_NE(raised[0], &router->NotFoundModulePrice());
  EXPECT_TRUE(router->NotFoundModulePrice().notFoundedElements.empty());  // emptied by the last pricing
}

TEST_F(GravoRouterTest, WithoutAHandlerMissesAreCollectedButNotRaised) {
  engine::SceneObject* object = engine::SceneObject::Create("Other");
  // A second router is needed, because the constructor of the fixture has already attached a
  // handler to the first.
  auto* quiet = object->AddComponent<GravoRouter>();
  ASSERT_TRUE(quiet->Read(PriceList().dump()));
  EXPECT_EQ(quiet->GetModulePrice(PartsDictionary{{"Корпус", "Смарт куб-800"}}), 0);
  EXPECT_EQ(quiet->NotFoundModulePrice().notFoundedElements.size(), 1u);
}

TEST_F(GravoRouterTest, TheVendorCodeFormReportsAZeroPriceAndRecordsNoArticle) {
  // A price of 0 still makes a line and also counts as a miss, which is the single item checked at
  // the end.
  router->AddModuleDataByVendorCode("Фасад", 1, 0, "Белый", "Грация", ExportModuleType::Facade, 0.6f, "ШН", "V-1");
  // Name, system, colour and size are the same as before, so the call adds to the existing line.
  // The line keeps the empty article of the first call, and "A-1" is not taken over.
  router->AddModuleData("Фасад", 1, 10, "Белый", "Грация", ExportModuleType::Facade, 0.6f, "ШН", "A-1");
  ASSERT_EQ(router->exportModulesData.size(), 1u);
  const auto& [key, line] = router->exportModulesData.Entry(0);
  // The key joins the lower-case name, system and colour with the size; the carcass "ШН", the
  // vendor code and the article are no part of it, so lines differing just in those are merged.
  EXPECT_EQ(key, "фасад:грация:белый:0.6");
  EXPECT_EQ(line.vendorCode, "V-1");
  EXPECT_EQ(line.article, "");
  EXPECT_EQ(line.amount, 2);
  EXPECT_FLOAT_EQ(line.price, 10);
  EXPECT_EQ(router->NotFoundModulePrice().notFoundedElements.size(), 1u);
}

/* SETTINGS */

TEST_F(GravoRouterTest, SettingsAreTakenWholeOrNotAtAll) {
  router->ApplySettings(ordered_json::parse(
      R"({"specialColor712":[{"ms":"грация","colors":["синий"]}],"specialColor920":[{"ms":" Грация ","colors":["дуб"]}]})"));
  EXPECT_TRUE(router->IsSpecialColor("шн 600", "грация", "синий"));
  // The two lists are separate: "дуб" is special in the 920 list, but "шн 600" is checked against
  // the 712 one.
  EXPECT_FALSE(router->IsSpecialColor("шн 600", "грация", "дуб"));
  EXPECT_TRUE(router->IsSpecialColor("шпв 900", "грация", "дуб"));  // 920 compares the system normalised
  // The wrong shapes are an object where a list belongs, a number as a system name, and an array
  // at the root. Each throws, and the colours set before must remain, so the new settings have to
  // be read completely before any is stored.
  for (const char* bad : {R"({"specialColor712":{"ms":"x"}})", R"({"specialColor920":[{"ms":1}]})", R"([1])"}) {
    EXPECT_ANY_THROW(router->ApplySettings(ordered_json::parse(bad))) << bad;
    EXPECT_TRUE(router->IsSpecialColor("шн 600", "грация", "синий")) << bad;
  }
}

TEST(GravoCatalogTest, ThePriceManagerMakesTheRouterWithItsSettingsAndLogsWhatItCannotUse) {
  engine::World world;
  // The type name must be registered before the catalogs are loaded, since the manager makes the
  // router from the "type" text in the configuration.
  GravoRouter::Register();
  testing_support::LogCapture log;
  auto* manager = engine::SceneObject::Create("ExelManager")->AddComponent<ExelManager>();
  ASSERT_TRUE(manager->LoadPriceCatalogs(R"({"catalogs":[{"name":"Демо Gravo","exelRouters":[
      {"router":"GravoДемо","type":"GravoRouter","serverPath":"Prices/GravoДемо.json",
       "settings":{"specialColor712":[{"ms":"грация","colors":["синий"]}]}},
      {"router":"GravoПлохой","type":"GravoRouter","settings":{"specialColor712":"синий"}},
      {"router":"Неизвестный","type":"NoSuchRouter"}]}]})"));
  ASSERT_EQ(manager->catalogs.size(), 1u);
  const auto& routers = manager->catalogs[0]->exelRouters;
  // The entry of an unknown type stays in the catalog without a router, so the count is 3 and
  // users of an entry must check that its router exists.
  ASSERT_EQ(routers.size(), 3u);
  auto* gravo = routers[0].router.Get()->GetComponent<GravoRouter>();
  ASSERT_NE(gravo, nullptr);
  EXPECT_TRUE(gravo->IsSpecialColor("шн", "грация", "синий"));
  auto* bad = routers[1].router.Get()->GetComponent<GravoRouter>();
  ASSERT_NE(bad, nullptr);
  // Bad settings do not cost the router itself: it is made and attached, with its special colours
  // left empty.
  EXPECT_TRUE(bad->specialColor712.empty());
  EXPECT_TRUE(log.Has(engine::LogType::Error, "The settings of the router GravoПлохой are not taken"));
  EXPECT_FALSE(routers[2].router.Exists());
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Unknown router type \"NoSuchRouter\""));
}

}  // namespace
}  // namespace DuduverudIzeriv
