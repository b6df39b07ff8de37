// Tarvik's kitchen pricing: carcass and facade with the module code and colour rewriting, the
// facade-only modules, a facade priced by two sections entering price and lines once, the
// kitchen tabletop and the tabletop priced alone reported once, the wall panel, the total's
// rounding before the markup, the guard keeping the partial total, and the lines' merging.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "furniture/FurnitureController.h"
#include "prices/ExelManager.h"
#include "tests/prices/factories/TarvikTestSupport.h"

namespace DuduverudIzeriv {
namespace {

using tarvik_test::ordered_json;

// Feeds kitchen modules, tabletops and wall panels to the router and checks the total, the lines
// and the misses against the shared demo price list. The helpers build the part dictionaries; a
// test that needs another row or price changes the parser's tables directly, and the next Price()
// call uses it. Carcass, facade and tabletop are looked up separately, so one can be found and
// priced while another is reported. The last test leaves the fixture aside and creates routers
// from catalog text to check their vocabulary.
class TarvikKitchenRulesTest : public tarvik_test::TarvikRouterFixture {
 protected:
  TarvikKitchenRulesTest() { Load(); }
  static PartsDictionary Module(const std::string& body, const std::string& carcass, const std::string& front,
                                const std::string& system = "Кухня Лофт") {
    return {{"Корпус", body}, {"Модульная система", system}, {"Корпус цвет", carcass}, {"Цвет", front}};
  }
  // The text holds name, decor and length in millimetres, split by "|". Both text fields get the
  // same value, and neither colour part is set.
  static PartsDictionary TabletopPiece(const std::string& body, const std::string& text) {
    return {{"Корпус", body}, {"Столешница", "3"}, {"Столешница2", text}, {"Столешница3", text},
            {"Модульная система", "Кухня Лофт"}};
  }
};

// The first case adds 1000.25 and 500.5 to 1500.75, which the rounding turns into 1501. In "ШВ 2
// 600 х 720" the blanks before "2" and before "х" go, but the one after "х" stays; the code must
// come out exactly so to match.
TEST_F(TarvikKitchenRulesTest, ACarcassAndItsFacadeAreLookedUpUnderTheRewrittenCodeAndColours) {
  struct Case {
    const char* body;
    const char* carcass;
    const char* front;
    float price;
  } cases[] = {
      {"ШН 600", "Белый", "Графит", 1501},                // short front decor made full: 1000.25 + 500.5
      {"ШН 600", "Дуб санома", "Темный бетон ЛДСП", 1620},  // the catalog's decor name; concrete turned round
      {"ШН 600", "Белый", "Бетон\u00A0темный", 1520},  // a no-break space read as a blank
      {"ШВ 2 600 х 720", "Дуб сонома", "Белый", 800},     // "ШВ2 600х 720"; no facade row: reported
      {"ШВР 600", "Белый", "Белый", 450},                // a concrete kitchen's "швр" takes the dark concrete
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    router->ClearExportModulesData();
    EXPECT_FLOAT_EQ(Price(Module(c.body, c.carcass, c.front)), c.price);
  }
  router->ClearExportModulesData();
  // The loop has already left the report of the case without a facade row, so it is cleared before
  // the single report is counted.
  reports.clear();
  Price(Module("ШВ 2 600 х 720", "Дуб сонома", "Белый"));
  ASSERT_EQ(reports.size(), 1u);
  ASSERT_EQ(reports[0].notFoundedElements.size(), 1u);
  const NotFoundItemPrice& miss = reports[0].notFoundedElements[0];
  EXPECT_EQ(miss.name, "ШВ2 600х 720");
  EXPECT_EQ(miss.color, "белый");
  // Carcass and facade share the rewritten code, so only the type shows which of the two is
  // missing.
  EXPECT_EQ(miss.exportModuleType, ExportModuleType::Facade);
  EXPECT_EQ(miss.moduleSystem, "Лофт");
  const ExportModuleData* carcass = Line("ШВ2 600х 720");
  ASSERT_NE(carcass, nullptr);
  EXPECT_EQ(carcass->exportModuleType, ExportModuleType::Carcass);
  EXPECT_EQ(carcass->color, "дуб сонома");
  EXPECT_EQ(carcass->moduleSystem, "Лофт");
}

// The opposite of "ШВ 2 600", whose blank before the 2 is removed. Were it removed here as well,
// the added row would not be found and the total would be 0.
TEST_F(TarvikKitchenRulesTest, ACodeWithShnKeepsItsBlankBeforeTwo) {
  router->parser->corpuses.push_back({"ШН 2 800", "белый", 640, "Корпус"});
  EXPECT_FLOAT_EQ(Price(Module("ШН 2 800", "Белый", "Белый")), 640);
}

TEST_F(TarvikKitchenRulesTest, TheListedModulesNeverReportAMissingFacadeButTheirCarcassIs) {
  // "ШВО 600" has its carcass row; the others have none.
  for (const char* body : {"ШВО 600", "65СМ", "ШНТОЛ", "ШВВТО 300", "ШНО 400"}) {
    SCOPED_TRACE(body);
    reports.clear();
    Price(Module(body, "Белый", "Белый"));
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address.
    if (body == std::string("ШВО 600")) {
      EXPECT_TRUE(reports.empty());
      continue;
    }
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_EQ(reports[0].notFoundedElements.size(), 1u);
    EXPECT_EQ(reports[0].notFoundedElements[0].exportModuleType, ExportModuleType::Carcass);
  }
  reports.clear();
  Price(Module("ШН 400", "Белый", "Белый"));  // any other module reports both
  // One miss is the carcass and the other the facade, both under the same code.
  EXPECT_EQ(Missed(), (std::vector<std::string>{"ШН 400", "ШН 400"}));
}

TEST_F(TarvikKitchenRulesTest, AFacadeFoundByBothSectionsEntersPriceAndLinesOnce) {
  // "ШН 45ПМ" with a carcass colour: A and B both find the facade row.
  EXPECT_FLOAT_EQ(Price(Module("ШН 45ПМ", "Белый", "Белый")), 900);
  const ExportModuleData* facade = nullptr;
  // Carcass and facade lines have the same name, and Line() returns the carcass for it, so the
  // facade is searched for by type. The check inside fails if a second facade line turns up.
  for (const auto& [key, line] : router->exportModulesData)
    if (line.exportModuleType == ExportModuleType::Facade) {
      EXPECT_EQ(facade, nullptr);
      facade = &line;
    }
  ASSERT_NE(facade, nullptr);
  // Equal lines merge by raising the amount, so a facade recorded twice would show here as 2 and
  // not as an extra line.
  EXPECT_EQ(facade->amount, 1);
  EXPECT_FLOAT_EQ(facade->price, 300);
  // The carcass, named by the same code in the same colour, keeps a line of its own.
  ASSERT_EQ(router->exportModulesData.size(), 2u);
  EXPECT_EQ(Line("ШН 45ПМ")->exportModuleType, ExportModuleType::Carcass);
  EXPECT_EQ(Line("ШН 45ПМ")->amount, 1);
  EXPECT_FLOAT_EQ(Line("ШН 45ПМ")->price, 600);
  EXPECT_TRUE(reports.empty());
  // Only B finds it (A looks the facade up in the full decor): no miss from A.
  router->parser->facades.push_back({"Лофт", "графит", "ШН 45ПМ", 310, "Фасад графит"});
  router->ClearExportModulesData();
  EXPECT_FLOAT_EQ(Price(Module("ШН 45ПМ", "Белый", "Графит")), 910);
  EXPECT_TRUE(reports.empty());
  // Neither: one miss.
  EXPECT_FLOAT_EQ(Price(Module("ШН 45ПМ", "Белый", "Синий")), 600);
  EXPECT_EQ(Missed(), (std::vector<std::string>{"ШН 45ПМ"}));
}

TEST_F(TarvikKitchenRulesTest, AFacadeOnlyModuleWithoutCarcassColourIsPricedByItsFacade) {
  // The price list does have a carcass for this code at 600, but without a carcass colour only the
  // facade's 300 counts. The "ЛДСП" after the colour must not prevent the match.
  EXPECT_FLOAT_EQ(Price({{"Корпус", "ШН 45ПМ"}, {"Модульная система", "Кухня Лофт"}, {"Цвет", "Белый ЛДСП"}}), 300);
  EXPECT_EQ(LineNames(), (std::vector<std::string>{"ШН 45ПМ"}));
}

TEST_F(TarvikKitchenRulesTest, ATabletopPieceIsPricedByThicknessShapeLengthAndMaterial) {
  EXPECT_FLOAT_EQ(Price(TabletopPiece("Столешница 38 мм", "Столешница 38 мм|Дуб|3000")), 2600);
  // The length 3000 is looked up as "3,0". Unlike carcass lines, which are recorded under "Лофт",
  // this line keeps the full "Кухня Лофт".
  const ExportModuleData* line = Line("Столешница 38 мм 3,0 дуб");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->color, "дуб");
  EXPECT_EQ(line->moduleSystem, "Кухня Лофт");
  EXPECT_EQ(line->exportModuleType, ExportModuleType::Other);
  // A corner module's tabletop from the module lists.
  EXPECT_FLOAT_EQ(Price(TabletopPiece("ШНУ 850", "Столешница 38 мм|Белый|1200")), 1800);
}

TEST_F(TarvikKitchenRulesTest, AMissingTabletopIsReportedOnceAndAnEndTabletopFindsItsSide) {
  Price(TabletopPiece("Столешница 38 мм", "Столешница 38 мм|Белый|2600"));
  ASSERT_EQ(reports.size(), 1u);
  // The orientation comes last in the name; this piece has none, so the name ends in a blank that
  // belongs to the expected text.
  EXPECT_EQ(Missed(), (std::vector<std::string>{"Столешница 38 2,6 прямая "}));
  EXPECT_EQ(reports[0].notFoundedElements[0].color, "белый");
  PartsDictionary end = TabletopPiece("ШНТОЛ", "Столешница 26 мм|Белый|600");
  end["Ориентация"] = "левый";
  reports.clear();
  EXPECT_FLOAT_EQ(Price(end), 900);
  // Other parts of the module may be missing here; only a miss for the tabletop would be wrong.
  for (const std::string& name : Missed()) EXPECT_EQ(name.rfind("Столешница", 0), std::string::npos);
}

TEST_F(TarvikKitchenRulesTest, ATabletopPricedAloneLooksForARowWithoutOrientation) {
  // The nullopt is a row without a side. The piece below is "левый" and must still find it, with
  // its length "0.6" matched to the list's "0,6".
  router->parser->tabletops.push_back({"прямая", 26, std::nullopt, "0,6", 777, "белый", "Столешница 0,6"});
  PartsDictionary alone{{"Корпус", "Столешница 26 мм"}, {"Столешница", "0.6"}, {"Столешница3", "Столешница 26 мм|Белый|600"},
                        {"Ориентация", "левый"}};
  EXPECT_FLOAT_EQ(Price(alone), 777);
  alone["Корпус"] = "Столешница 26 мм радиусная";
  EXPECT_FLOAT_EQ(Price(alone), 0);
  // For the rounded shape nothing is found, and the miss does name the side, with "левый" turned
  // into "левая" to agree with the tabletop.
  EXPECT_EQ(Missed(), (std::vector<std::string>{"Столешница 26 0,6 радиусная левая"}));
}

TEST_F(TarvikKitchenRulesTest, AWallPanelTakesThePriceListsDecorName) {
  EXPECT_FLOAT_EQ(Price({{"Корпус", "Стеновая панель 3000"}, {"Цвет", "Графит"}}), 1600);
  const ExportModuleData* line = Line("Стеновая панель графит");
  ASSERT_NE(line, nullptr);
  // The catalog's "Графит" is recorded in the price list's wording, whereas "Мрамор" below is
  // reported just as it came in.
  EXPECT_EQ(line->color, "Графит софт");
  EXPECT_EQ(line->moduleSystem, "");
  EXPECT_FLOAT_EQ(Price({{"Корпус", "Стеновая панель 3000"}, {"Цвет", "Мрамор"}}), 0);
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back().notFoundedElements[0].name, "Стеновая панель");
  EXPECT_EQ(reports.back().notFoundedElements[0].color, "Мрамор");
}

TEST_F(TarvikKitchenRulesTest, TheTotalIsRoundedHalfToEvenBeforeTheMarkup) {
  struct Case {
    float carcass;
    float markup;
    float price;
  } cases[] = {{2468.5f, 0, 2468}, {2468.5f, 10, 2714.8f}, {2469.5f, 0, 2470}, {1000.25f, 0, 1000}};
  for (const Case& c : cases) {
    // Relies on the first carcass row being the white "ШН 600". The blue front has no row, so this
    // price alone makes up the total.
    router->parser->corpuses[0].price = c.carcass;
    router->Markup(c.markup);
    EXPECT_FLOAT_EQ(Price(Module("ШН 600", "Белый", "Синий")), c.price) << c.carcass << " " << c.markup;
  }
}

TEST_F(TarvikKitchenRulesTest, AFailureKeepsThePartialTotalWithMarkupLogsThePieceAndRaisesNothing) {
  router->Markup(10);
  PartsDictionary parts = Module("ШН 600", "Белый", "Синий");  // carcass 1000.25, facade missing
  parts["Столешница"] = "3";
  parts["Столешница2"] = "x";
  parts["Столешница3"] = "Столешница 38 мм|Белый|три метра";
  // 1000.25 is rounded to 1000 and raised by 10%. The missing facade was not reported either, as
  // the unreadable length ends the pricing before a report is raised.
  EXPECT_FLOAT_EQ(Price(parts), 1100);
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(log.Has(engine::LogType::Error, "\"ШН 600\""));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "три метра"));
  EXPECT_NE(Line("ШН 600"), nullptr);  // recorded before the failure
  // The router stays usable.
  parts.erase(parts.find("Столешница3"));
  EXPECT_FLOAT_EQ(Price(parts), 1100);
  // With the bad length gone the pricing runs to its end, and the facade's miss now comes through.
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(TarvikKitchenRulesTest, PartsThatFireNoSectionCostNothingAndReportNothing) {
  EXPECT_FLOAT_EQ(Price({{"Размер", "600"}, {"Цвет", "Белый"}}), 0);
  // A body and a system alone are not enough: without either colour nothing is looked up, although
  // "ШН 600" is in the list.
  EXPECT_FLOAT_EQ(Price({{"Корпус", "ШН 600"}, {"Модульная система", "Кухня Лофт"}}), 0);
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(router->exportModulesData.empty());
  router->ClearPrices();
  // With the price list emptied the sections still run, so carcass and facade each give a miss
  // instead of silence.
  EXPECT_FLOAT_EQ(Price(Module("ШН 600", "Белый", "Графит")), 0);
  EXPECT_EQ(Missed(), (std::vector<std::string>{"ШН 600", "ШН 600"}));
}

TEST_F(TarvikKitchenRulesTest, EqualPartsOfTwoPiecesMergeIntoTheFirstPiecesLine) {
  engine::SceneObject* first = engine::SceneObject::Create("Шкаф 1");
  auto* one = first->AddComponent<FurnitureController>();
  auto* two = engine::SceneObject::Create("Шкаф 2")->AddComponent<FurnitureController>();
  // Has to be set before Price(), because the lines take their furniture id from the module that
  // is current when they are recorded.
  router->CurrentCalculatedModule(one);
  Price(Module("ШН 600", "Белый", "Графит"));
  router->CurrentCalculatedModule(two);
  Price(Module("ШН 600", "Белый", "Графит"));
  const ExportModuleData* carcass = Line("ШН 600");
  ASSERT_NE(carcass, nullptr);
  EXPECT_EQ(carcass->amount, 2);
  // A merged line holds the sum for all its pieces, unrounded: 2 * 1000.25.
  EXPECT_FLOAT_EQ(carcass->price, 2000.5f);
  EXPECT_EQ(carcass->furnitureId, one->GUID());
  EXPECT_EQ(router->exportModulesData.begin()->first, "шн 600:лофт:белый:0");
  // The lines carry no tag: only the empty tag finds them.
  EXPECT_EQ(router->GetModuleData("", one->GUID()).size(), 2u);
  EXPECT_TRUE(router->GetModuleData("ШН 600", one->GUID()).empty());
  // The second piece's parts were added to lines that keep the first piece's id, so nothing can be
  // found under its own.
  EXPECT_TRUE(router->GetModuleData("", two->GUID()).empty());
}

TEST(TarvikCatalogTest, ThePriceManagerMakesTheRouterWithItsVocabulary) {
  engine::World world;
  TarvikRouter::Register();
  testing_support::LogCapture log;
  auto* manager = engine::SceneObject::Create("ExelManager")->AddComponent<ExelManager>();
  // Loading succeeds although the second router's settings are malformed: its rename is a plain
  // string where a pair is needed. That router is still created, with default vocabulary.
  ASSERT_TRUE(manager->LoadPriceCatalogs(R"({"catalogs":[{"name":"Демо Tarvik","exelRouters":[
      {"router":"TarvikДемо","type":"TarvikRouter","settings":{"shortFrontDecor":"белый",
        "panelDecorRenames":[["Белый","Белый глянец"]]}},
      {"router":"TarvikПлохой","type":"TarvikRouter","settings":{"decorAlias":"дуб","panelDecorRenames":["Белый"]}}]}]})"));
  const auto& routers = manager->catalogs[0]->exelRouters;
  auto* tarvik = routers[0].router.Get()->GetComponent<TarvikRouter>();
  ASSERT_NE(tarvik, nullptr);
  EXPECT_EQ(tarvik->vocabulary.shortFrontDecor, "белый");
  // Not set in the catalog, so the default stays; settings replace only the entries they name.
  EXPECT_EQ(tarvik->vocabulary.fullFrontDecor, "графит софт");
  ASSERT_EQ(tarvik->vocabulary.panelDecorRenames.size(), 1u);
  EXPECT_EQ(tarvik->vocabulary.panelDecorRenames[0].second, "Белый глянец");
  auto* bad = routers[1].router.Get()->GetComponent<TarvikRouter>();
  ASSERT_NE(bad, nullptr);
  EXPECT_EQ(bad->vocabulary.decorAlias, "дуб санома");  // taken whole or not at all
  EXPECT_TRUE(log.Has(engine::LogType::Error, "TarvikПлохой"));
}

}  // namespace
}  // namespace DuduverudIzeriv
