// Trellhaven's first router: it takes no price list in ("READ" and "TOJSON" logged as errors), so
// as made it prices everything at 0 without a log line; given rows, it prices a module by its
// module row or else its carcass row, adds the tabletop of the nearest width and the markup, and a
// malformed value prices 0 with the failure logged.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/trellhaven/TrellhavenRouter.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

// Each test gets its own world and a router whose tables start out empty. A test that needs rows
// calls FillRows itself, which writes straight into the router's parser because the router reads
// no list.
class TrellhavenFirstRouterTest : public ::testing::Test {
 protected:
  TrellhavenTableTop Top(const char* width, int weight, const char* colour, TrellhavenTabletopOrientation side,
                         float price) {
    TrellhavenTableTop row;
    row.width = width;
    row.weight = weight;
    row.color = colour;
    row.orientation = side;
    row.price = price;
    return row;
  }
  // The rows differ in case and blanks on purpose: "ШН 600" and "шн 600" must both answer to the
  // same module. The row "глянец  белый" has two blanks, one from the finish put in front and one
  // left where the word was cut from "Глянец белый". The "empty color" row is the one a module
  // with an empty colour gets, at 5100.
  void FillRows() {
    router->parser.modules.push_back({"ШН 600", "Сольвей", 5000, "серый", "белый"});
    router->parser.modules.push_back({"шн 600", "сольвей", 5300, "глянец белый", "белый"});
    router->parser.modules.push_back({"шн 600", "сольвей", 5500, "глянец  белый", "белый"});
    router->parser.modules.push_back({"шн 600", "сольвей", 5100, "empty color", "белый"});
    router->parser.corpuses.push_back({"ШН 400", "Белый", 3000});
    // Tabletop rows differ in one property at a time, so each price tells which one decided: 1800
    // and 3300 the width, 1500 the thickness, 1900 the side, 4100 the corner size.
    router->parser.tableTops.push_back(Top("0.6", 38, "бетон", TrellhavenTabletopOrientation::LEFT, 1800));
    router->parser.tableTops.push_back(Top("1.2", 38, "бетон", TrellhavenTabletopOrientation::LEFT, 3300));
    router->parser.tableTops.push_back(Top("0.6", 28, "бетон", TrellhavenTabletopOrientation::LEFT, 1500));
    router->parser.tableTops.push_back(Top("0.6", 38, "бетон", TrellhavenTabletopOrientation::RIGHT, 1900));
    router->parser.tableTops.push_back(Top("850х850", 38, "бетон", TrellhavenTabletopOrientation::LEFT, 4100));
  }

  // Members are initialised in order of declaration, so the world must stay above the router,
  // whose scene object is created in its own initialiser.
  engine::World world;
  TrellhavenRouter* router = engine::SceneObject::Create("TrellhavenДемо1")->AddComponent<TrellhavenRouter>();
};

// The carcass colour is fixed at "Дуб Белый", while the rows of FillRows say "белый" or "Белый";
// the expected prices rely on these matching.
PartsDictionary Module(const std::string& corpus, const std::string& system, const std::string& colour) {
  return {{"Корпус", corpus}, {"Корпус цвет", "Дуб Белый"}, {"Цвет", colour}, {"Модульная система", system}};
}

// The dictionary is taken by value, so the caller's parts stay as they were. The third text is cut
// at "|": thickness first, then colour, as in "Столешница 38|Бетон|600". With no side given the
// left rows apply.
PartsDictionary WithTop(PartsDictionary parts, const std::string& width, const std::string& top3,
                        const std::string& side = "") {
  parts["Столешница"] = width;
  parts["Столешница3"] = top3;
  parts["Ориентация"] = side;
  return parts;
}

TEST_F(TrellhavenFirstRouterTest, TakesNoListInAndPricesEverythingAtZeroQuietly) {
  testing_support::LogCapture log;
  EXPECT_FALSE(router->Read());
  EXPECT_FALSE(router->Read("{\"corpuses\":[]}"));
  EXPECT_FALSE(router->ReadFromPath("/tmp/none.json"));
  // One error for each of the three ways to read, counted together.
  EXPECT_EQ(log.Count(engine::LogType::Error, "READ"), 3);
  std::string name;
  EXPECT_EQ(router->ToJson(name), "");
  EXPECT_EQ(name, "TrellhavenДемо1");
  EXPECT_TRUE(log.Has(engine::LogType::Error, "TOJSON"));
  EXPECT_TRUE(router->parser.modules.empty() && router->parser.corpuses.empty() && router->parser.tableTops.empty());
  // Drops the expected errors, so that the check for an empty log below speaks of pricing alone.
  log.Clear();
  router->Markup(20);
  EXPECT_EQ(router->GetModulePrice(WithTop(Module("ШН 600", "Кухня Сольвей", "Серый"), "0,6", "Столешница 38|Бетон|600")),
            0.0f);
  EXPECT_EQ(router->GetModulePrice(std::string("ТХ-1")), 0.0f);
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_FALSE(router->GetAvailablePriceCategories()->size());
  EXPECT_TRUE(router->GetAllModulesPrice().empty());
}

TEST_F(TrellhavenFirstRouterTest, PricesAModuleByItsRowsThenTheTabletopAndTheMarkup) {
  FillRows();
  // The labels name the failing row. "ШН 400" has no module row and falls back to its carcass at
  // 3000; "ШНУ 850" has neither, so its 4100 is the corner tabletop alone. Width 0,7 lies 0.1 from
  // 0.6 and 0.5 from 1.2, hence 1800. A text naming both 38 and 27 counts as 38.
  const struct {
    const char* label;
    PartsDictionary parts;
    float markup;
    float price;
  } cases[] = {
      {"the module row", Module("ШН 600", "Кухня Сольвей", "Серый"), 0, 5000},
      {"the carcass row when no module row", Module("ШН 400", "Кухня Сольвей", "Серый"), 0, 3000},
      {"neither", Module("ШН 800", "Кухня Сольвей", "Серый"), 0, 0},
      {"an empty colour", Module("ШН 600", "Кухня Сольвей", ""), 0, 5100},
      // The finish moves from the kitchen's name to the front of the colour; a colour that named
      // it keeps the blank the word leaves.
      {"a gloss kitchen", Module("ШН 600", "Кухня глянец Сольвей", "Белый"), 0, 5300},
      {"a gloss colour", Module("ШН 600", "Кухня глянец Сольвей", "Глянец белый"), 0, 5500},
      {"the markup", Module("ШН 600", "Кухня Сольвей", "Серый"), 10, 5500},
      {"the nearest width", WithTop(Module("ШН 600", "Кухня Сольвей", "Серый"), "0,7", "Столешница 38|Бетон|700"), 0,
       5000 + 1800},
      {"27 mm as 28", WithTop(Module("ШН 400", "Кухня Сольвей", "Серый"), "0.6", "Столешница 27|Бетон|600"), 0, 3000 + 1500},
      {"38 before 27", WithTop(Module("ШН 400", "Кухня Сольвей", "Серый"), "0.6", "38 и 27|Бетон|600"), 0, 3000 + 1800},
      {"right", WithTop(Module("ШН 400", "Кухня Сольвей", "Серый"), "0.6", "Столешница 38|Бетон|600", "правая"), 0,
       3000 + 1900},
      {"the corner tabletop", WithTop(Module("ШНУ 850", "Кухня Сольвей", "Серый"), "0.85", "Столешница 38|Бетон|850"), 0,
       4100},
      {"a thickness without a row", WithTop(Module("ШН 400", "Кухня Сольвей", "Серый"), "0.6", "Столешница|Бетон|600"), 0,
       3000},
      // The tabletop colour in lower case without «бежевая»; no carcass part without its colour.
      {"the tabletop alone", WithTop({{"Корпус", "ШН 900"}, {"Ориентация", ""}}, "0.6", "38|Бетон бежевая|600"), 0, 1800},
  };
  for (const auto& c : cases) {
    // One router serves all rows, so the markup is set anew each time; the 10 that makes 5500 of
    // 5000 would otherwise carry over to the rows after it.
    router->Markup(c.markup);
    EXPECT_FLOAT_EQ(router->GetModulePrice(c.parts), c.price) << c.label;
  }
}

// The carcass "ШН 400" alone would give 3000, so a result of 0 shows that a bad tabletop value
// voids the whole price. The first text has no "|" and so no colour piece, the second width is a
// word.
TEST_F(TrellhavenFirstRouterTest, AMalformedValuePricesZeroAndIsLogged) {
  FillRows();
  const PartsDictionary cases[] = {
      WithTop(Module("ШН 400", "Кухня Сольвей", "Серый"), "0.6", "Столешница 38 без цвета"),
      WithTop(Module("ШН 400", "Кухня Сольвей", "Серый"), "шестьсот", "Столешница 38|Бетон|600"),
  };
  for (const PartsDictionary& parts : cases) {
    // A new capture for each case, so the second cannot pass on the error of the first.
    testing_support::LogCapture log;
    EXPECT_EQ(router->GetModulePrice(parts), 0.0f);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "TrellhavenДемо1")) << "the failure logged";
  }
}

// The width comes back as text with a point for the comma, the thickness as the whole number in
// brackets, the colour without the brackets and the blank before them. A thickness text throws
// both when it has no brackets and when they hold no number.
TEST(TrellhavenParserTest, TakesATabletopTextApart) {
  EXPECT_EQ(TrellhavenParser::PrepareTabletopWidth("Столешница 0,6м (38мм)"), "0.6");
  EXPECT_EQ(TrellhavenParser::PrepareTabletopWeight("Столешница 0,6м (38мм)"), 38);
  EXPECT_EQ(TrellhavenParser::PrepareTableTopColor("Бетон (28)"), "Бетон");
  EXPECT_THROW(TrellhavenParser::PrepareTabletopWeight("Столешница"), std::exception);
  EXPECT_THROW(TrellhavenParser::PrepareTabletopWeight("Столешница (толстая)"), std::exception);
}

}  // namespace
}  // namespace DuduverudIzeriv
