// The Tlaxo pricing of kitchens, buffets, tabletops and wall panels: the components found, the
// lines recorded, the parts reported missing, the rounding and the markup.

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/prices/factories/TlaxoTestSupport.h"

namespace DuduverudIzeriv::tlaxo_test {
namespace {

// The gaps matter as much as the rows: "2ро" and "зурл" have a carcass but no facade, and "п60"
// and "45пм" appear nowhere. One code is written with the digit 3 among the carcasses and with the
// letter among the facades. The facade price of 500.5 is there to make sums end in a half.
constexpr const char* kKitchen = R"j({
  "corpuses": [
    {"name": "п40", "price": 1000, "color": "белый", "fullName": "Корпус П40 белый"},
    {"name": "п40", "price": 1100, "color": "серый", "fullName": "Корпус П40 серый"},
    {"name": "3увп", "price": 900, "color": "белый", "fullName": "Корпус 3УВП"},
    {"name": "2ро", "price": 700, "color": "белый", "fullName": "Корпус 2РО"},
    {"name": "зурл", "price": 1200, "color": "белый", "fullName": "Корпус ЗУРЛ"}
  ],
  "facades": [
    {"module": "п40", "ms": "прага", "color": "дуб", "price": 500.5, "fullName": "Фасад П40 дуб"},
    {"module": "зувп", "ms": "прага", "color": "дуб", "price": 400, "fullName": "Фасад ЗУВП"}
  ],
  "tabletops": [
    {"weight": 38, "type": "прямая", "orientation": null, "size": "0,4 м", "color": "Дуб", "price": 300,
     "fullName": "Столешница 38 0,4"},
    {"weight": 26, "type": "торцевая", "orientation": "левая", "size": "0,6 м", "color": "дуб", "price": 250,
     "fullName": "Столешница торцевая левая"}
  ],
  "bufets": [
    {"ms": "прага", "type": 8, "isFacade": false, "color": null, "price": 2000, "fullName": "Буфет 8 корпус"},
    {"ms": "прага", "type": 8, "isFacade": true, "color": "дуб", "price": 800, "fullName": "Буфет 8 фасад"}
  ],
  "wallPanels": [{"type": "панель", "name": "Дуб сонома", "price": 1500, "fullName": "Стеновая панель сонома"}]
})j";

class TlaxoKitchenTest : public TlaxoRouterFixture {
 protected:
  TlaxoKitchenTest() { Load(kKitchen); }
};

// The colour argument is that of the facade. The carcass stays white, so an unknown colour loses
// the facade but still finds the carcass.
PartsDictionary Kitchen(const std::string& code, const std::string& colour = "дуб") {
  return {{"Корпус", code}, {"Модульная система", "Кухня Прага"}, {"Цвет", colour}, {"Корпус цвет", "белый"}};
}

TEST(TlaxoRouterTextsTest, TheRulesReadTheirTextsLikeThis) {
  // The code is trimmed, lower-cased and cut at the hyphen, and a leading digit 3 becomes the
  // letter it looks like: " 3УРЛ-600 " gives "зурл".
  EXPECT_EQ(TlaxoRouter::GetModuleName(" 3УРЛ-600 "), "зурл");
  EXPECT_EQ(TlaxoRouter::GetModuleName("3урп"), "зурп");
  EXPECT_EQ(TlaxoRouter::GetModuleName(" П40 "), "п40");
  // The number 18 is read as type 8, while 14 stays 14. A text with neither gives 0.
  EXPECT_EQ(TlaxoRouter::GetBufetType("буфет 18"), 8);
  EXPECT_EQ(TlaxoRouter::GetBufetType("буфет 14"), 14);
  EXPECT_EQ(TlaxoRouter::GetBufetType("буфет"), 0);
  // A whole number gets ",0" so that it has the form of the list's sizes, while one with a decimal
  // part just gets the unit.
  EXPECT_EQ(TlaxoRouter::GetTabletopSize("4"), "4,0 м");
  EXPECT_EQ(TlaxoRouter::GetTabletopSize(" 2,4 "), "2,4 м");
  EXPECT_EQ(TlaxoRouter::GetTabletopColor("a|b"), std::nullopt);
  // The second part is returned with its capital letter. Two parts alone, as in the line above,
  // give no colour.
  EXPECT_EQ(TlaxoRouter::GetTabletopColor("Столешница 38|Дуб|3000|x"), "Дуб");
  // With both thicknesses in the text the result is 26.
  EXPECT_EQ(TlaxoRouter::GetTabletopWeight("26 и 38|дуб|1"), 26);
  EXPECT_EQ(TlaxoRouter::GetTabletopWeight("нет"), 0);
  const TlaxoRouter router;
  EXPECT_EQ(router.GetTabletopType("ЗУРРЛ"), "радиусная");
  EXPECT_EQ(router.GetTabletopType("ум"), "угловая");
  EXPECT_EQ(router.GetTabletopType("3урп"), "торцевая");
  // The corner code "ум" has to be the whole code; with one more letter the top counts as
  // straight.
  EXPECT_EQ(router.GetTabletopType("умх"), "прямая");
  EXPECT_EQ(TlaxoRouter::GetSingleTabletopType("Столешница Угловая"), "угловая");
  EXPECT_EQ(TlaxoRouter::GetTableOrientation("Левая"), std::nullopt);  // case-sensitive
  EXPECT_EQ(TlaxoRouter::GetTableOrientation("правая"), "правая");
}

TEST_F(TlaxoKitchenTest, AKitchenModuleIsItsCarcassPlusItsFacadeRoundedHalfToEven) {
  EXPECT_EQ(Price(Kitchen("П40")), 1500);  // 1500.5 to the even neighbour
  EXPECT_EQ(LineNames(), (std::vector<std::string>{"Корпус П40 белый", "Фасад П40 дуб"}));
  EXPECT_EQ(Line("Корпус П40 белый")->exportModuleType, ExportModuleType::Carcass);
  EXPECT_EQ(Line("Фасад П40 дуб")->moduleSystem, "прага");
  router->Markup(10);
  // The markup is applied to the rounded price: 1500 plus 10 percent is 1650. Taken from 1500.5 it
  // would be 1650.55 and round to 1651.
  EXPECT_EQ(Price(Kitchen("П40")), 1650);
  EXPECT_EQ(Line("Корпус П40 белый")->amount, 2);  // the same key sums
  // Recorded lines stay free of the markup: two carcasses at 1000 make 2000, although the second
  // was priced with 10 percent added.
  EXPECT_EQ(Line("Корпус П40 белый")->price, 2000);
}

TEST_F(TlaxoKitchenTest, CodesWrittenWithTheLetterOrTheDigitAreFoundEitherWay) {
  // The carcass row writes "3увп" with the digit, the facade row "зувп" with the letter.
  EXPECT_EQ(Price(Kitchen("зУВП")), 1300);
  EXPECT_EQ(Price(Kitchen("3увп")), 1300);
  EXPECT_EQ(Line("Корпус 3УВП")->amount, 2);
  EXPECT_EQ(Line("Фасад ЗУВП")->amount, 2);
  EXPECT_TRUE(reports.empty());
}

TEST_F(TlaxoKitchenTest, MissingPartsAreReportedUnlessTheFactorySellsThemOnlyTogether) {
  // A code stands beside the names its pricing should report. A name listed twice means two
  // entries, one for the carcass and one for the facade.
  struct Case {
    const char* code;
    std::vector<std::string> missed;
  } cases[] = {
      {"п60", {"п60", "п60"}},  // neither carcass nor facade
      {"2ро", {}},  // its facade is never sold apart
      {"зурл", {}},
      {"45пм", {"45пм"}},  // the carcass is never reported, the facade is
      {"п40", {}},
  };
  for (const Case& c : cases) {
    // Taken anew for each code, as a code that reports nothing would otherwise be judged by the
    // report of the one before.
    const std::size_t before = reports.size();
    Price(Kitchen(c.code));
    EXPECT_EQ(Missed(before), c.missed) << c.code;
  }
  // Priced once more because the last report of the loop came from "45пм", and the checks below
  // need both entries of "п60".
  Price(Kitchen("п60"));
  EXPECT_EQ(reports.back().notFoundedElements[0].exportModuleType, ExportModuleType::Carcass);
  EXPECT_EQ(reports.back().notFoundedElements[1].exportModuleType, ExportModuleType::Facade);
  EXPECT_EQ(reports.back().notFoundedElements[1].color, "дуб");
}

TEST_F(TlaxoKitchenTest, AModuleWithATabletopRecordsThreeLines) {
  PartsDictionary parts = Kitchen("П40");
  // Here "Столешница" gives the size, which becomes "0,4 м", and "Столешница2" gives the thickness
  // and the colour.
  parts["Столешница"] = "0,4";
  parts["Столешница2"] = "Столешница 38 мм|Дуб|400";
  EXPECT_EQ(Price(parts), 1800);  // 1000 + 500.5 + 300 = 1800.5, to the even neighbour
  EXPECT_EQ(LineNames().size(), 3u);
  EXPECT_EQ(Line("Столешница 38 0,4")->moduleSystem, "");
  parts["Столешница2"] = "Столешница 38 мм|Орех|400";
  const std::size_t before = reports.size();
  Price(parts);
  // The reported name is made of thickness, size, colour, type and orientation. A straight top has
  // no orientation, which leaves the blank at the end. A missing colour is reported here, not
  // replaced by a row of another colour.
  EXPECT_EQ(Missed(before), (std::vector<std::string>{"Столешница 38 0,4 м Орех прямая "}));
}

TEST_F(TlaxoKitchenTest, AnEndModulesTabletopIsTheLeftOne) {
  PartsDictionary parts = Kitchen("ЗУРЛ");
  parts["Столешница"] = "0,6";
  parts["Столешница2"] = "Столешница 26|дуб|600";
  // Asks for the right-hand side on purpose: the left-hand row must be found all the same, so the
  // orientation of the item does not decide for an end module.
  parts["Ориентация"] = "правая";
  Price(parts);
  EXPECT_NE(Line("Столешница торцевая левая"), nullptr);
}

TEST_F(TlaxoKitchenTest, AWallPanelReplacesTheCarcassPriceAndIsNotReportedAsAModule) {
  // The colour "сонома" is just a part of the panel's name "Дуб сонома", and that is enough to
  // find it.
  PartsDictionary parts = {{"Корпус", "Стеновая панель"}, {"Модульная система", "Кухня Прага"}, {"Цвет", "сонома"}};
  EXPECT_EQ(Price(parts), 1500);
  ASSERT_NE(Line("Стеновая панель сонома"), nullptr);
  // A panel's line keeps the system as the item writes it, while the facade lines of a kitchen
  // module carry the shortened "прага".
  EXPECT_EQ(Line("Стеновая панель сонома")->moduleSystem, "Кухня Прага");
  EXPECT_TRUE(reports.empty());
  parts["Цвет"] = "орех";
  const std::size_t before = reports.size();
  EXPECT_EQ(Price(parts), 0);
  // When no panel fits, the price is 0 and the entry bears the item's own name, without the colour
  // that was not found.
  EXPECT_EQ(Missed(before), (std::vector<std::string>{"Стеновая панель"}));
}

TEST_F(TlaxoKitchenTest, ABuffetIsItsCarcassRowAndItsColouredFacadeRow) {
  PartsDictionary parts = {{"Корпус", "Буфет 8"}, {"Модульная система", "Буфеты Прага"}, {"Цвет", "дуб"}};
  // 2000 for the carcass row and 800 for the facade row.
  EXPECT_EQ(Price(parts), 2800);
  // The carcass row has a null colour, so its line takes the colour of the item.
  EXPECT_EQ(Line("Буфет 8 корпус")->color, "дуб");
  parts["Цвет"] = "серый";
  const std::size_t before = reports.size();
  // A facade in an unlisted colour does not void the buffet: the carcass is still charged and just
  // the facade is reported.
  EXPECT_EQ(Price(parts), 2000);
  EXPECT_EQ(Missed(before), (std::vector<std::string>{"буфет 8"}));
  EXPECT_EQ(reports.back().notFoundedElements[0].exportModuleType, ExportModuleType::Facade);
}

TEST_F(TlaxoKitchenTest, AFailingHandlerOfTheReportDoesNotChangeThePrice) {
  // Added next to the fixture's own handler. The grey facade is not in the list, so a report is
  // sure to be made and this handler to throw; the white carcass must still give 1000.
  router->notFoundedRouter().Add([](const NotFoundItmesPrice&) { throw std::runtime_error("handler"); });
  EXPECT_EQ(Price(Kitchen("п40", "серый")), 1000);
}

TEST_F(TlaxoKitchenTest, AnItemOfNoSectionCostsNothingAndRecordsNothing) {
  EXPECT_EQ(Price({{"Корпус", "стул"}}), 0);
  // Parts without a single key go the same way as an unknown item: a price of 0, not an exception.
  EXPECT_EQ(Price({}), 0);
  EXPECT_TRUE(router->exportModulesData.empty());
}

}  // namespace
}  // namespace DuduverudIzeriv::tlaxo_test
