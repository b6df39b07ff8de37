// The Trellhaven router's kitchen rules: end panels, cornice bars, soft closers, fillings and
// printed standard facades, with their lines and reports, and the guard for values that are no
// number.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/trellhaven/TrellhavenRouter2.h"
#include "tests/prices/factories/TrellhavenRouterFixture.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

// The rows are chosen so that a wrong match shows in the price. The two "ТПВ" rows differ in
// "premier" alone, 500 against 560. The list has no 28 mm tabletop, just a 26 mm one. The
// fillings' "Сетка" stands among the cornices with its name as the colour. Both print rows name
// "шв 800", yet the tests reach them from a "ШН 600" module through kitchen and colour. Changing a
// price or the order of rows here changes expectations in several tests, one of which takes rows
// by index.
const char* kKitchenList = R"({
  "facades": [
    {"moduleName": "ТПВ", "facadeName": "кира", "color": "белый", "price": 500, "fullName": "Панель ТПВ"},
    {"moduleName": "ТПВ", "facadeName": "кира", "color": "белый", "price": 560, "premier": true, "fullName": "Панель ТПВ премьер"},
    {"moduleName": "ТПН пенал", "facadeName": "кира", "color": "белый", "price": 900, "fullName": "Панель ТПН пенал"},
    {"moduleName": "ТПВА", "facadeName": "кира", "color": "белый", "price": 520, "fullName": "Панель ТПВА"},
    {"moduleName": "ТПН NEW", "facadeName": "холлин", "color": "глянец белый", "price": 610, "fullName": "Панель ТПН NEW"},
    {"moduleName": "шн 600", "facadeName": "кира", "color": "дуб", "price": 210, "fullName": "Фасад ШН 600 дуб"},
    {"moduleName": "ШВ 400", "facadeName": "люмо", "color": "дуб", "price": 120, "fullName": "Фасад ШВ 400 Люмо"},
    {"moduleName": "шв 600", "facadeName": "кира", "color": "серый", "price": 150, "valvesNumber": 1, "fullName": "Фасад ШВ 600 серый"},
    {"moduleName": "пенал 600", "facadeName": "кира", "color": "дуб", "price": 240, "valvesNumber": 1, "isUpper": true, "fullName": "Фасад пенал 600"},
    {"moduleName": "шн 600", "facadeName": "амбрель", "color": "дуб белый", "price": 330, "fullName": "Фасад ШН 600 Амбрель"},
    {"moduleName": "шн 600", "facadeName": "амбрель", "color": "белый", "price": 310, "fullName": "Фасад ШН 600 Амбрель белый"},
    {"moduleName": "шв 400", "facadeName": "Люмо", "color": "софт черный", "price": 70, "fullName": "Стекло ШВ 400 Люмо"}
  ],
  "corpuses": [
    {"name": "шн 600", "color": "белый", "price": 1000, "fullName": "Корпус ШН 600"},
    {"name": "швп 600", "color": "белый", "price": 1500, "fullName": "Корпус ШВП 600"},
    {"name": "шв 800", "color": "белый", "price": 1300, "fullName": "Корпус ШВ 800"}
  ],
  "tableTops": [
    {"width": "0.6", "weight": 26, "color": "белый мрамор", "orientation": "NONE", "price": 2000, "fullName": "Столешница 600 белый мрамор"},
    {"width": "0.8", "weight": 38, "color": "черный мрамор", "orientation": "RIGHT", "price": 2800, "fullName": "Столешница 800 черная"},
    {"width": "1.2", "weight": 38, "color": "черный мрамор", "orientation": "RIGHT", "price": 3600, "fullName": "Столешница 1200 черная"}
  ],
  "kitchens": [
    {"module": "ЗШК", "facade": "кира", "price": 400, "fullName": "Зеркало ЗШК"}
  ],
  "cornices": [
    {"color": "белый", "price": 300, "fullName": "Карниз белый 2,7"},
    {"color": "софт серый", "price": 350, "fullName": "Карниз софт серый 2,7"},
    {"color": "сетка", "price": 90, "fullName": "Сетка для посуды"}
  ],
  "colosers": [
    {"forDoors": true, "forBoxes": false, "price": 40, "fullName": "Доводчик петли"},
    {"forDoors": false, "forBoxes": true, "price": 60, "fullName": "Доводчик направляющей"}
  ],
  "standartFacades": [
    {"size": "ШВ 800", "isUpper": true, "color": "белый", "facade": "Кира", "price": 1200, "fullName": "Принт ШВ 800"}
  ],
  "prints": [
    {"moduleName": "шв 800", "facadeName": "кира", "color": "дуб", "price": 1800, "fullName": "Принт Кира ШВ 800 дуб"},
    {"moduleName": "шв 800", "facadeName": "кира", "color": "кира серый", "price": 1750, "fullName": "Принт Кира ШВ 800 серый"}
  ]
})";

// The base fixture is given the router's name and the list above. Each test runs on a fixture of
// its own, so a test may edit the router's rows or set a markup without touching the others.
class TrellhavenKitchenRulesTest : public TrellhavenRouterFixture {
 protected:
  TrellhavenKitchenRulesTest() : TrellhavenRouterFixture("TrellhavenКухня", kKitchenList) {}
};

// End panels are told apart by size: 296х715 is "ТПВ" at 500, 296х920 the premium "ТПВ" at 560,
// 576х715 "ТПН пенал" at 900, and 562х715 "ТПН", which the list lacks. A code written in the name
// goes before the size, so "ТПВА 296х920х16" costs 520. Words of a colour are put in the order of
// the rows: "белый глянец" finds "глянец белый", "Белый дуб" finds "дуб белый".
TEST_F(TrellhavenKitchenRulesTest, EachKitchenRulePricesItsPartAndRecordsIt) {
  // A line reads "name|amount|price", where the price is for the whole amount: two closers at 40
  // are "Доводчик петли|2|80". A miss reads "name|colour", and the colour may be blank, as in
  // "Корзина|". Both vectors are compared in order, so they also fix the sequence in which a rule
  // records its parts, such as the lower facade before its carcass.
  struct Case {
    const char* what;
    PartsDictionary parts;
    float price;
    std::vector<std::string> lines;
    std::vector<std::string> misses;
  } cases[] = {
      {"R19 an upper end panel by its size",
       {{"Корпус", "Фасад торцевой 296х715х16"}, {"Цвет", "Белый"}, {"Модульная система", "Кухня Кира"}}, 500,
       {"Панель ТПВ|1|500"}, {}},
      {"R19 the premium upper end panel",
       {{"Корпус", "Фасад торцевой 296х920х16"}, {"Цвет", "белый"}, {"Модульная система", "Кухня Кира"}}, 560,
       {"Панель ТПВ премьер|1|560"}, {}},
      {"R19 the tall lower panel",
       {{"Корпус", "Фасад торцевой 576х715х16"}, {"Цвет", "белый"}, {"Модульная система", "Кухня Кира"}}, 900,
       {"Панель ТПН пенал|1|900"}, {}},
      {"R19 \"ТПВА\" is never looked up as premium",
       {{"Корпус", "Фасад торцевой ТПВА 296х920х16"}, {"Цвет", "белый"}, {"Модульная система", "Кухня Кира"}}, 520,
       {"Панель ТПВА|1|520"}, {}},
      {"R19 the gloss word moves to the front for the Hollin kitchen, New panels",
       {{"Корпус", "Фасад торцевой ТПН New"}, {"Цвет", "белый глянец"}, {"Модульная система", "Кухня Холлин"}}, 610,
       {"Панель ТПН NEW|1|610"}, {}},
      {"R19 a missing panel is reported with the kitchen",
       {{"Корпус", "Фасад торцевой 562х715х16"}, {"Цвет", "белый"}, {"Модульная система", "Кухня Кира"}}, 0, {},
       {"ТПН кира|белый"}},
      {"R21 a carcass and its lower facade",
       {{"Корпус", "ШН 600"}, {"Корпус цвет", "Белый"}, {"Цвет", "Дуб"}, {"Модульная система", "Кухня Кира"},
        {"AdditionalParts_Фасады нижние", "Фасад ШН 600"}},
       1210, {"Фасад ШН 600 дуб|1|210", "Корпус ШН 600|1|1000"}, {}},
      {"R21 without a chosen facade only the carcass; a mirror is priced into the module and recorded",
       {{"Корпус", "ШН 600"}, {"Корпус цвет", "Белый"}, {"Цвет", "Дуб"}, {"Модульная система", "Кухня Кира"},
        {"AdditionalParts_Фасады нижние", "Отсутствует"}, {"AdditionalParts_Зеркало", "Зеркало"}},
       1400, {"Корпус ШН 600|1|1000", "Зеркало ЗШК|1|400"}, {}},
      {"R21 a missing facade and carcass are reported (and by the wardrobe rule, which a module left at 0 meets)",
       {{"Корпус", "ШН 600"}, {"Корпус цвет", "Серый"}, {"Цвет", "Лиловый"}, {"Модульная система", "Кухня Кира"},
        {"AdditionalParts_Фасады нижние", "Фасад ШН 600"}},
       0, {}, {"шн 600|лиловый", "шн 600|серый", "ШН 600|Серый"}},
      {"R21 the Lumo kitchen halves an upper 800 facade; its glass facades counted twice",
       {{"Корпус", "ШВ 800"}, {"Корпус цвет", "Белый"}, {"Цвет", "Дуб"}, {"Модульная система", "Кухня Люмо"},
        {"AdditionalParts_Фасады верхние", "Фасад ШВ 800"}, {"AdditionalParts_Фасады стеклянные", "Отсутствует Люмо"}},
       1300 + 2 * 70, {"Корпус ШВ 800|1|1300", "Стекло ШВ 400 Люмо|2|140"}, {}},
      {"R21 a tall cabinet priced as a special module",
       {{"Корпус", "П1 600"}, {"Корпус цвет", "Белый"}, {"Цвет", "Дуб"}, {"Цвет2", "Серый"},
        {"Модульная система", "Кухня Кира"}, {"AdditionalParts_Фасады верхние пенала", "Фасад пенал"},
        {"AdditionalParts_Фасады нижние", "Фасад ШВ"}},
       1500 + 150 + 240, {"Корпус ШВП 600|1|1500", "Фасад ШВ 600 серый|1|150", "Фасад пенал 600|1|240"}, {}},
      {"R21 a special module without its rows reports its carcass and its facades",
       {{"Корпус", "П1 600"}, {"Корпус цвет", "Серый"}, {"Цвет", "Лиловый"}, {"Модульная система", "Кухня Кира"},
        {"AdditionalParts_Фасады верхние пенала", "Фасад пенал"}},
       0, {}, {"п1 600|серый", "шв 600|", "П1 600|Серый"}},
      {"R20 a facade sold as an item, the colour's words reordered",
       {{"Корпус", "Фасад ШН 600"}, {"Цвет", "Белый дуб"}, {"Модульная система", "Кухня Амбрель"},
        {"AdditionalParts_Фасады нижние", "Фасад"}},
       330, {"Фасад ШН 600 Амбрель|1|330"}, {}},
      {"R20 a one-word colour keeps its word",
       {{"Корпус", "Фасад ШН 600"}, {"Цвет", "Белый"}, {"Модульная система", "Кухня Амбрель"},
        {"AdditionalParts_Фасады нижние", "Фасад"}},
       310, {"Фасад ШН 600 Амбрель белый|1|310"}, {}},
      {"R20 a missing facade is reported with the kitchen",
       {{"Корпус", "Фасад ШН 600"}, {"Цвет", "Серый"}, {"Модульная система", "Кухня Амбрель"},
        {"AdditionalParts_Фасады нижние", "Фасад"}},
       0, {}, {"Фасад ШН 600 амбрель|серый"}},
      {"R20 without a chosen lower facade nothing is priced",
       {{"Корпус", "Фасад ШН 600"}, {"Цвет", "Белый"}, {"Модульная система", "Кухня Амбрель"}}, 0, {}, {}},
      {"R22 the module's tabletop, a 28 mm one taken from the 26 mm rows",
       {{"Корпус", "ШН 600"}, {"Столешница", "0,6"}, {"Столешница2", "Столешница|Белый мрамор"},
        {"Столешница3", "28 мм|"}, {"Ориентация", "левая"}},
       2000, {"Столешница 600 белый мрамор|1|2000"}, {}},
      {"R22 a tabletop the list lacks is reported with its thickness",
       {{"Корпус", "ШН 600"}, {"Столешница", "0,6"}, {"Столешница2", "Столешница|Зеленый"},
        {"Столешница3", "38 мм|"}, {"Ориентация", "левая"}},
       0, {}, {"Столешница 38|зеленый"}},
      {"R22 no tabletop chosen: nothing",
       {{"Корпус", "ШН 600"}, {"Столешница", "0,6"}, {"Столешница2", "Столешница|Белый мрамор"},
        {"Столешница3", "28 мм|"}, {"Ориентация", "левая"}, {"AdditionalParts_Столешницы", "Отсутствует"}},
       0, {}, {}},
      {"R23 a tabletop sold as a module takes the nearest width",
       {{"Корпус", "Столешница 38 мм"}, {"Столешница", "0,9"}, {"Столешница2", "Столешница|Черный мрамор"},
        {"Ориентация", "правая"}},
       2800, {"Столешница 800 черная|1|2800"}, {}},
      {"R23 a missing one is silent",
       {{"Корпус", "Столешница 38 мм"}, {"Столешница", "0,9"}, {"Столешница2", "Столешница|Зеленый"},
        {"Ориентация", "правая"}},
       0, {}, {}},
      {"R24 a module adding one bar to the set",
       {{"Корпус", "ШВ 600"}, {"Цвет", "Белый"}, {"Карниз длина", "0.6"}, {"Карниз общая длина", "3.0"}}, 300,
       {"Карниз белый 2,7|1|300"}, {}},
      {"R24 a module within the bars the set has already: nothing",
       {{"Корпус", "ШВ 600"}, {"Цвет", "белый"}, {"Карниз длина", "0.6"}, {"Карниз общая длина", "2.4"}}, 0, {}, {}},
      {"R24 exactly one bar's length is one bar",
       {{"Корпус", "ШВ 600"}, {"Цвет", "белый"}, {"Карниз длина", "2.7"}, {"Карниз общая длина", "2.7"}}, 300,
       {"Карниз белый 2,7|1|300"}, {}},
      {"R24 lengths with a comma, three bars",
       {{"Корпус", "ШВ 600"}, {"Цвет", "белый"}, {"Карниз длина", "5,6"}, {"Карниз общая длина", "5,6"}}, 900,
       {"Карниз белый 2,7|3|900"}, {}},
      {"R24 the soft word goes in front",
       {{"Корпус", "ШВ 600"}, {"Цвет", "Серый софт"}, {"Карниз длина", "1"}, {"Карниз общая длина", "1"}}, 350,
       {"Карниз софт серый 2,7|1|350"}, {}},
      {"R24 a colour the list lacks",
       {{"Корпус", "ШВ 600"}, {"Цвет", "лиловый"}, {"Карниз длина", "1"}, {"Карниз общая длина", "1"}}, 0, {},
       {"Карниз |лиловый"}},
      {"R25 and R26 hinge and runner closers by their counts",
       {{"AdditionalParts_Доводчики для петель", "Доводчик|2"},
        {"AdditionalParts_Доводчики для направляющих", "Доводчик|0"}, {"PARTS_Ящики", "3"}},
       2 * 40 + 3 * 60, {"Доводчик петли|2|80", "Доводчик направляющей|3|180"}, {}},
      {"R25 a count of 0 without the door count: nothing",
       {{"AdditionalParts_Доводчики для петель", "Доводчик|0"}}, 0, {}, {}},
      {"R25 not chosen", {{"AdditionalParts_Доводчики для петель", "Отсутствует|4"}}, 0, {}, {}},
      {"R27 a filling", {{"Корпус", "ШН 600"}, {"AdditionalParts_Наполнение", "Сетка|1"}}, 90,
       {"Сетка для посуды|1|90"}, {}},
      {"R27 a filling the list lacks", {{"Корпус", "ШН 600"}, {"AdditionalParts_Наполнение", "Корзина|1"}}, 0, {},
       {"Корзина|"}},
      {"R27 drawers are no filling", {{"Корпус", "ШН 600"}, {"AdditionalParts_Наполнение", "Ящики|1"}}, 0, {}, {}},
      // A printed module's carcass price stays 0, so the wardrobe rule after the kitchen rules
      // looks it up as a wardrobe; priced by its print row, it is not reported missing.
      {"R21 a printed module: the print row is its facade price; its carcass and mirror are not looked up",
       {{"Корпус", "ШН 600"}, {"Корпус цвет", "Белый"}, {"Цвет", "Дуб"}, {"Модульная система", "Кухня Кира"},
        {"AdditionalParts_Фасады нижние", "Фасад ШН 600 с принтом"}, {"AdditionalParts_Зеркало", "Зеркало"}},
       1800, {"Принт Кира ШВ 800 дуб|1|1800"}, {}},
      {"R21 a printed upper front found by the kitchen's name with its colour",
       {{"Корпус", "ШН 600"}, {"Корпус цвет", "Белый"}, {"Цвет", "Серый"}, {"Модульная система", "Кухня Кира"},
        {"AdditionalParts_Фасады верхние", "Фасад с принтом"}},
       1750, {"Принт Кира ШВ 800 серый|1|1750"}, {}},
      {"R21 a facade found and a carcass missing: the module is not priced whole, the wardrobe rule reports it too",
       {{"Корпус", "ШН 600"}, {"Корпус цвет", "Серый"}, {"Цвет", "Дуб"}, {"Модульная система", "Кухня Кира"},
        {"AdditionalParts_Фасады нижние", "Фасад ШН 600"}},
       210, {"Фасад ШН 600 дуб|1|210"}, {"шн 600|серый", "ШН 600|Серый"}},
      {"R21 a printed module whose print the list lacks is priced by nothing of the kitchen rule",
       {{"Корпус", "ШН 600"}, {"Корпус цвет", "Белый"}, {"Цвет", "Лиловый"}, {"Модульная система", "Кухня Кира"},
        {"AdditionalParts_Фасады нижние", "Фасад ШН 600 с принтом"}},
       0, {}, {"ШН 600|Белый"}},
      {"R28 a printed standard facade prices the module and is its line",
       {{"Корпус", "Набор верхних модулей с принтом ШВ 800"}, {"Цвет", "белый"}, {"Модульная система", "Кухня Кира"}},
       1200, {"Принт ШВ 800|1|1200"}, {}},
      {"R28 a print the list lacks: silent",
       {{"Корпус", "ШН 600 с принтом"}, {"Цвет", "белый"}, {"Модульная система", "Кухня Кира"}}, 0, {}, {}},
  };
  // Cornices are sold in bars of 2.7, and a module pays for the bars it adds to the set. With 0.6
  // of a total of 3.0, the other modules' 2.4 needs one bar and 3.0 needs two, so one bar at 300
  // is added. With 0.6 of 2.4, both 1.8 and 2.4 need one bar, so nothing is added. A total of
  // exactly 2.7 must stay one bar, and 5,6 goes just over two and costs three, 900.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The router gathers lines from one pricing to the next, so without this the lines of earlier
    // cases would show up in the comparison and in the sum.
    router->ClearExportModulesData();
    // The special module "П1 600" adds up rows under three other names: carcass "швп 600" at 1500,
    // lower facade "шв 600" in the second colour at 150, upper facade "пенал 600" in the first
    // colour at 240, together 1890. In the Lumo kitchen "ШВ 800" becomes two "шв 400" glass fronts
    // at 70, so 1300 + 140; the oak front at 120 is not added. For a sold tabletop 0,9 is nearer
    // to 0.8 than to 1.2, hence 2800.
    EXPECT_FLOAT_EQ(router->GetModulePrice(c.parts), c.price);
    // Closers take the count after "|"; where it is 0 the runner closers fall back on the number
    // of drawers, so "Доводчик|0" with "PARTS_Ящики" 3 gives three at 60, or 180. The hinge case
    // with 0 has no door count to fall back on and records nothing. A chosen part marked
    // "Отсутствует" leaves no line either, even with a count behind it.
    EXPECT_EQ(Lines(), c.lines);
    // The spelling tells which rule reported a miss: the kitchen rule for modules writes "шн
    // 600|серый", the wardrobe rule keeps the text of the parts, "ШН 600|Серый". A missing carcass
    // therefore appears twice, once from each. Cases that expect no misses also follow cases that
    // had some, so a report must not outlast the pricing that raised it.
    EXPECT_EQ(Misses(), c.misses);
    // The lines hold the whole price (the router has no markup).
    float sum = 0;
    // The amounts are not multiplied in, because a line's price already covers its whole amount.
    for (const auto& [key, line] : router->exportModulesData) sum += line.price;
    EXPECT_FLOAT_EQ(sum, c.price);
  }
  // A part the list lacks is a matter for the report, not an error in the log; values that cannot
  // be read as numbers are the ones that log.
  EXPECT_FALSE(log.Has(engine::LogType::Error));
}

// What the program tells a person about missing prices comes from the router's report: a printed
// module its print row prices raises none, the same module without its print row is named.
TEST_F(TrellhavenKitchenRulesTest, APrintedModulePricedByItsPrintRowIsNotReportedMissing) {
  std::vector<std::string> reported;
  // The handler keeps a reference to the local vector, so it is good for pricings inside this test
  // body. The text is taken at once, while the report is at hand.
  router->notFoundedRouter().Add([&reported](const NotFoundItmesPrice& report) { reported.push_back(report.ToString()); });
  // The two colours used below decide the outcome: "Дуб" has a print row of this kitchen at 1800,
  // "Лиловый" has none.
  const auto printed = [](const char* colour) {
    return PartsDictionary{{"Корпус", "ШН 600"},
                           {"Корпус цвет", "Белый"},
                           {"Цвет", colour},
                           {"Модульная система", "Кухня Кира"},
                           {"AdditionalParts_Фасады нижние", "Фасад ШН 600 с принтом"}};
  };
  // With a markup of 10 the print row's 1800 becomes 1980, while the module without a row stays at
  // 0.
  router->SetMarkup(10);
  EXPECT_FLOAT_EQ(router->GetModulePrice(printed("Дуб")), 1800 * 1.1f);
  EXPECT_TRUE(reported.empty()) << (reported.empty() ? std::string() : reported.front());
  EXPECT_FLOAT_EQ(router->GetModulePrice(printed("Лиловый")), 0.0f);
  // Must stop the test on failure, since the next line reads the first element.
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NE(reported[0].find("ШН 600"), std::string::npos) << reported[0];
  // Priced again after the miss, it is still not reported.
  EXPECT_FLOAT_EQ(router->GetModulePrice(printed("Дуб")), 1800 * 1.1f);
  // The vector is never emptied, so a count still at 1 means that the last pricing raised nothing,
  // although the one before it did.
  EXPECT_EQ(reported.size(), 1u);
  EXPECT_FALSE(log.Has(engine::LogType::Error));
}

// The markup goes into the returned price and not into the recorded line: 1200 with 20 is returned
// as 1440, while the line keeps 1200. This is why comparing the sum of the lines with the price
// works only on a router without a markup. The line takes its name from the list row and its
// kitchen from the parts, as "Кухня Кира" with the first word left in.
TEST_F(TrellhavenKitchenRulesTest, APrintedStandardFacadesLineIsAFrontOfItsKitchenAtTheUnmarkedPrice) {
  router->SetMarkup(20);
  const PartsDictionary printed = {{"Корпус", "Набор верхних модулей с принтом ШВ 800"},
                                   {"Цвет", "белый"},
                                   {"Модульная система", "Кухня Кира"}};
  EXPECT_FLOAT_EQ(router->GetModulePrice(printed), 1200 * 1.2f);
  // Guards the access to the first entry below.
  ASSERT_EQ(router->exportModulesData.size(), 1u);
  const ExportModuleData& line = router->exportModulesData.Entry(0).second;
  EXPECT_EQ(line.name, "Принт ШВ 800");
  EXPECT_EQ(line.amount, 1);
  EXPECT_FLOAT_EQ(line.price, 1200);
  EXPECT_EQ(line.exportModuleType, ExportModuleType::Facade);
  EXPECT_EQ(line.moduleSystem, "Кухня Кира");
  EXPECT_TRUE(Misses().empty());
}

// Guards against lookups that go on answering from rows as they were before an edit. After every
// change the edited router must give the same prices, lines and misses as a new one that reads the
// edited list from its JSON, which also puts writing and reading the list through a round trip.
TEST_F(TrellhavenKitchenRulesTest, AListChangedBetweenPricingsPricesAsAFreshRouterReadingIt) {
  // These three modules reach different rows: a plain module, a special one looked up under other
  // names, and an end panel. A change that moves any one of them makes the whole result differ.
  const std::vector<PartsDictionary> kitchen = {
      {{"Корпус", "ШН 600"}, {"Корпус цвет", "Белый"}, {"Цвет", "Дуб"}, {"Модульная система", "Кухня Кира"},
       {"AdditionalParts_Фасады нижние", "Фасад"}},
      {{"Корпус", "П1 600"}, {"Корпус цвет", "Белый"}, {"Цвет", "Дуб"}, {"Модульная система", "Кухня Кира"},
       {"AdditionalParts_Фасады нижние", "Фасад"}, {"AdditionalParts_Фасады верхние", "Фасад"}},
      {{"Корпус", "Фасад торцевой 296х715х16"}, {"Цвет", "Белый"}, {"Модульная система", "Кухня Кира"}},
  };
  // What each module is priced at and records, by a router and by one made afresh from its list.
  const auto priced = [&kitchen](TrellhavenRouter2& r) {
    // Everything goes into one list of texts, so a single comparison covers it all and a failure
    // prints both sides. The word "missing" keeps a miss from being taken for a line.
    std::vector<std::string> out;
    for (const PartsDictionary& parts : kitchen) {
      // Cleared for each module, so the lines that follow a price belong to that module alone.
      r.ClearExportModulesData();
      out.push_back(router_kit::DefaultFloatText(r.GetModulePrice(parts)));
      for (const auto& [key, line] : r.exportModulesData)
        out.push_back(line.name + "|" + std::to_string(line.amount) + "|" + router_kit::DefaultFloatText(line.price));
      // The report is asked for only after checking that the last pricing left one.
      if (r.HasNotFoundModulePrice())
        for (const NotFoundItemPrice& item : r.NotFoundModulePrice().notFoundedElements)
          out.push_back("missing " + item.name + "|" + item.color);
    }
    return out;
  };
  // Captures by reference, so each call writes out the list as it stands at that moment and builds
  // another router from it.
  const auto fresh = [&]() {
    std::string name;
    auto* again = engine::SceneObject::Create("TrellhavenКухня2")->AddComponent<TrellhavenRouter2>();
    EXPECT_TRUE(again->Read(router->ToJson(name)));
    return priced(*again);
  };
  // A reference, because the edits must reach the router's own rows; changes to a copy would leave
  // its prices alone.
  TrellhavenParser2& list = router->parser;
  const std::vector<std::string> before = priced(*router);
  // The two must agree before any edit, otherwise a later difference could not be put down to the
  // change.
  ASSERT_EQ(before, fresh());
  // The copy of "шн 600" goes in ahead of the original, and the earlier of two equal rows wins.
  // The first module goes from 1000 + 210 to 900 + 210, and with the facade row copied below at
  // 260 to 900 + 260.
  TrellhavenCorpus2 cheaper = list.corpuses[0];
  cheaper.price = 900;
  // Index 5 is the "шн 600" facade of the "кира" kitchen in "дуб"; a row added above it in the
  // list would shift it.
  TrellhavenFacade other = list.facades[5];
  other.price = 260;
  // The changes build on one another and must run in this order. By the time a price is changed in
  // place, index 0 is the cheaper row put in first, which goes from 900 to 1750. The functions
  // return void because ASSERT_TRUE needs that, and a failed one leaves its lambda, not the test.
  struct Change {
    const char* what;
    std::function<void()> apply;
  } changes[] = {
      {"an earlier corpus row put in", [&] { list.corpuses.insert(list.corpuses.begin(), cheaper); }},
      {"a facade row put in first", [&] { list.facades.insert(list.facades.begin(), other); }},
      {"the module's facade rows taken out", [&] {
         // Takes out both the original and the copy put in before it, so no older row can step in
         // for the erased one.
         std::erase_if(list.facades, [](const TrellhavenFacade& f) { return f.moduleName == "шн 600" || f.moduleName == "шв 600"; });
       }},
      {"a price changed in place", [&] { list.corpuses[0].price = 1750; }},
      {"a code changed in place, then indexed again", [&] {
         // Once the first row is called "ШН 800", the module falls back to the original "шн 600"
         // row at 1000. This is the one change followed by Reindex; the insertions, the erasure
         // and the new price have to show without it.
         list.corpuses[0].name = "ШН 800";
         list.Reindex();
       }},
      {"the whole list read anew", [&] { ASSERT_TRUE(router->Read(kKitchenList)); }},
  };
  std::vector<std::string> previous = before;
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.apply();
    const std::vector<std::string> now = priced(*router);
    // Without this check a change that touched none of the three modules would pass the comparison
    // below and prove nothing.
    EXPECT_NE(now, previous);  // the change shows in the prices
    EXPECT_EQ(now, fresh());
    previous = now;
  }
  // Reading replaces the rows instead of adding to them: the cheaper copy and the renamed row are
  // gone, and the erased facades are back.
  EXPECT_EQ(priced(*router), before);  // read anew: as at first
}

// Each value breaks in its own way: a unit behind the number, an empty text, a key left out, a
// word for a count, a text without "|". A comma is accepted in a length such as "5,6", but "3,5"
// drawers is no whole count and fails.
TEST_F(TrellhavenKitchenRulesTest, CountsAndLengthsThatAreNoNumberPriceZeroAndAreLogged) {
  const PartsDictionary cases[] = {
      {{"Корпус", "ШВ 600"}, {"Цвет", "белый"}, {"Карниз длина", "0.6м"}, {"Карниз общая длина", "3.0"}},
      {{"Корпус", "ШВ 600"}, {"Цвет", "белый"}, {"Карниз длина", "0.6"}, {"Карниз общая длина", ""}},
      {{"Корпус", "ШВ 600"}, {"Цвет", "белый"}, {"Карниз длина", "0.6"}},
      {{"AdditionalParts_Доводчики для петель", "Доводчик|два"}},
      {{"AdditionalParts_Доводчики для петель", "Доводчик"}},
      {{"AdditionalParts_Доводчики для направляющих", "Доводчик|0"}, {"PARTS_Ящики", "3,5"}},
      {{"Корпус", "Столешница 38 мм"}, {"Столешница", "широкая"}, {"Столешница2", "Столешница|Черный мрамор"},
       {"Ориентация", "правая"}},
  };
  int events = 0;
  // Counts reports of missing prices, to show that an unreadable value goes to the log and is not
  // passed off as a part the list lacks.
  router->notFoundedRouter().Add([&events](const NotFoundItmesPrice&) { ++events; });
  for (const PartsDictionary& parts : cases) {
    // Each case has to log an error of its own; one left from the case before would hide a silent
    // failure.
    log.Clear();
    EXPECT_FLOAT_EQ(router->GetModulePrice(parts), 0.0f);
    EXPECT_TRUE(log.Has(engine::LogType::Error));
  }
  EXPECT_EQ(events, 0);
}

}  // namespace
}  // namespace DuduverudIzeriv
