// The Trellhaven router's first rules (tables, chairs, stools, shoe racks, kitchen tables,
// living-room items, beds, sliding-door wardrobes): the partial prices each sets or adds to, the
// lines and not-found reports it makes, the sum with the markup, the report raised, and the guard
// that prices a piece it cannot read at 0.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/trellhaven/TrellhavenRouter2.h"
#include "tests/prices/factories/TrellhavenRouterFixture.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

// Feeds one small price list to the router and checks three results of each GetModulePrice call:
// the returned sum, the lines left in exportModulesData and the misses. Lines pile up from call to
// call until ClearExportModulesData, while a new pricing empties the misses of the one before, so
// the order of calls matters within a test. Some rows exist to be told apart: the two wardrobe
// rows share a name and differ in colour and price, so a sum of 20000 or 21000 shows which was
// taken. Two rows are priced 0, one to be skipped and one to be taken.
const char* kTrellhavenRulesList = R"({
  "facades": [
    {"moduleName": "Д 600", "color": "белый", "price": 400, "type": "MDF", "fullName": "Фасад Д 600", "fullColor": "белый"},
    {"moduleName": "Д 600 плюс", "color": "белый", "price": 450, "fullName": "Фасад Д 600 плюс"}
  ],
  "hollways": [
    {"name": "обувница", "facade": "обувница", "color": "каркас хром", "price": 1500, "fullName": "Обувница"},
    {"name": "сидение для обувницы", "facade": "сидение", "color": "серый", "price": 300, "fullName": "Сидение обувницы"}
  ],
  "livingRooms": [
    {"facade": "Олвей-14", "price": 9000, "fullName": "Гостиная Олвей-14"},
    {"name": "КМ-01", "facade": "Фендор", "color": "венге", "price": 2100, "fullName": "Комод КМ-01"}
  ],
  "kitchens": [
    {"module": "СТ", "facade": "Калва", "color": "/", "price": 800, "fullName": "Стол СТ Калва"},
    {"module": "КМ", "facade": "Тирса", "price": 0, "fullName": "Модуль без цены"},
    {"module": "КМ", "facade": "Тирса", "price": 650, "fullName": "Модуль КМ Тирса"}
  ],
  "wardrobes": [
    {"name": "Шкаф-купе Сарво Люкс 1800", "color": "белый", "price": 20000, "fullName": "Шкаф-купе 1800", "fullColor": "белый", "vendorCode": "Ш-18", "characteristicCode": "Х-1"},
    {"name": "Шкаф-купе Сарво Люкс 1800", "color": "венге", "price": 21000, "fullName": "Шкаф-купе 1800", "fullColor": "венге"}
  ],
  "tables": [
    {"name": "КС-001 корпус", "color": "белый", "price": 1000, "fullName": "Стол КС-001 корпус", "fullColor": "белый", "vendorCode": "КС1"},
    {"name": "КС-001 фасад", "color": "дуб", "price": 500, "fullName": "Стол КС-001 фасад", "fullColor": "дуб"},
    {"name": "КС-001 стекло фасад", "color": "черное", "price": 650, "fullName": "Стол КС-001 стекло", "fullColor": "черное"},
    {"name": "стул", "color": "каркас хром", "price": 2000, "fullName": "Стул каркас", "fullColor": "хром"},
    {"name": "сидение для стула", "color": "бежевый", "price": 700, "fullName": "Сидение стула", "fullColor": "бежевый"},
    {"name": "табурет", "color": "каркас хром", "price": 900, "fullName": "Табурет каркас"},
    {"name": "сидение для табурета", "color": "бежевый", "price": 250, "fullName": "Сидение табурета"},
    {"name": "СТЖ-00 Кесмо", "color": "белый", "price": 3000, "fullName": "Стол СТЖ-00 Кесмо", "fullColor": "белый"},
    {"name": "СТК-01", "color": "белый/дуб", "price": 4100, "fullName": "Стол СТК-01"},
    {"name": "Кровать Нестра 1600", "color": "дуб харбель/белый", "price": 15000, "fullName": "Кровать Нестра 1600", "fullColor": "дуб/белый"},
    {"name": "стол", "color": "мрамор", "price": 0, "fullName": "Стол без цены"}
  ]
})";

class TrellhavenRulesTest : public TrellhavenRouterFixture {
 protected:
  // The name given here comes back in square brackets in the router's error messages, which the
  // test of unreadable pieces looks for.
  TrellhavenRulesTest() : TrellhavenRouterFixture("TrellhavenДемо", kTrellhavenRulesList) {}
  // Kept out of the constructor so that a test can price first with no handler attached. The
  // handler captures this, so it may only run while the fixture lives.
  void Listen() {
    router->notFoundedRouter().Add([this](const NotFoundItmesPrice& report) { reports.push_back(report); });
  }
  // Copies in the order they were raised; empty in a test that does not call Listen.
  std::vector<NotFoundItmesPrice> reports;
};

TEST_F(TrellhavenRulesTest, EachRulePricesItsPiecesAndRecordsWhatThePriceHolds) {
  struct Case {
    const char* what;
    PartsDictionary parts;
    // The sum before any markup, since this table sets none.
    float price;
    // Each line as full name|amount|price, in the order the router recorded them.
    std::vector<std::string> lines;
    // Each miss as name|colour, written as the look-up had them and not as a row's full name.
    std::vector<std::string> misses;
  } cases[] = {
      {"R1 the bare end facade",
       {{"Корпус", "Д 600"}, {"Цвет", "белый"}}, 400, {"Фасад Д 600|1|400"}, {}},
      {"R1 a longer name is priced without a line",
       {{"Корпус", "Д 600 плюс"}, {"Цвет", "белый"}}, 450, {}, {}},
      {"R1 a missing bare end facade is reported",
       {{"Корпус", "Д 800"}, {"Цвет", "белый"}}, 0, {}, {"Д 800|белый"}},
      {"R2 carcass and facade",
       {{"Корпус", "КС-001"}, {"Цвет", "дуб"}, {"Корпус цвет", "белый"}}, 1500,
       {"Стол КС-001 корпус|1|1000", "Стол КС-001 фасад|1|500"}, {}},
      {"R2 a facade named in the colour",
       {{"Корпус", "КС-001"}, {"Цвет", "стекло фасад/черное"}, {"Корпус цвет", "белый"}}, 1650,
       {"Стол КС-001 корпус|1|1000", "Стол КС-001 стекло|1|650"}, {}},
      {"R2 the colour's facade row (a piece left at 0 with a carcass colour meets the wardrobe rule too)",
       {{"Корпус", "КС-001"}, {"Цвет", "стекло/черное"}, {"Корпус цвет", "серый"}}, 0, {},
       {"КС-001 корпус|серый", "КС-001 фасад|стекло/черное", "КС-001|серый"}},
      {"R3 a Калва table without colours looks up the colour \"/\"",
       {{"Корпус", "СТ Калва 1200"}}, 800, {"Стол СТ Калва|1|800"}, {}},
      {"R7 a chair: frame and seat",
       {{"Корпус", "Стул кухонный Рио"}, {"Цвет", "бежевый"}}, 2700, {"Стул каркас|1|2000", "Сидение стула|1|700"}, {}},
      {"R7 a seat in a colour the list lacks",
       {{"Корпус", "Стул кухонный Рио"}, {"Цвет", "лиловый"}}, 2000, {"Стул каркас|1|2000"},
       {"сидение для стула|лиловый"}},
      {"R8 a stool", {{"Корпус", "Табурет Рио"}, {"Цвет", "бежевый"}}, 1150,
       {"Табурет каркас|1|900", "Сидение табурета|1|250"}, {}},
      {"R9 a shoe rack", {{"Корпус", "Обувница 800"}, {"Цвет", "серый"}}, 1800,
       {"Обувница|1|1500", "Сидение обувницы|1|300"}, {}},
      {"R10 by carcass and facade colour",
       {{"Корпус", "СТК-01"}, {"Цвет", "дуб"}, {"Корпус цвет", "белый"}}, 4100, {"Стол СТК-01|1|4100"}, {}},
      {"R11 and R13 price one table once and record it once",
       {{"Корпус", "СТЖ-00 Кесмо"}, {"Цвет", "белый"}}, 3000, {"Стол СТЖ-00 Кесмо|1|3000"}, {}},
      {"R14 a living-room module", {{"Корпус", "КМ-01 Фендор"}}, 2100, {"Комод КМ-01|1|2100"}, {}},
      {"R15 skips a kitchen row of price 0", {{"Корпус", "КМ Тирса"}}, 650, {"Модуль КМ Тирса|1|650"}, {}},
      {"R16 a living room", {{"Корпус", "Гостиная Олвей-14"}, {"Модульная система2", "Гостиная Олвей"}}, 9000,
       {"Гостиная Олвей-14|1|9000"}, {}},
      {"R17 a bed", {{"Корпус", "Кровать Нестра 1600"}}, 15000, {"Кровать Нестра 1600|1|15000"}, {}},
      {"R17 a bed the list lacks", {{"Корпус", "Кровать Орбек 1400"}}, 0, {}, {"Кровать Орбек 1400|дуб харбель/белый"}},
      {"R18 a wardrobe with a carcass colour takes the facade colour",
       {{"Корпус", "Шкаф-купе Сарво Люкс 1800"}, {"Цвет", "белый"}, {"Корпус цвет", "дуб"}}, 20000,
       {"Шкаф-купе 1800|1|20000"}, {}},
      {"R18 a wardrobe without one is venge",
       {{"Корпус", "Шкаф-купе Сарво Люкс 1800"}, {"Цвет", "белый"}}, 21000, {"Шкаф-купе 1800|1|21000"}, {}},
      {"no rule applies", {{"Корпус", "Полка"}, {"Цвет", "белый"}}, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one router. Without this the carcass line of one КС-001 case would still be
    // there when the next case compares the whole list of lines.
    router->ClearExportModulesData();
    // A price of 0 has two causes in this table, a row that is missing and a piece no rule applies
    // to; only the misses compared below tell them apart.
    EXPECT_FLOAT_EQ(router->GetModulePrice(c.parts), c.price);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(Misses(), c.misses);
  }
  // The log is not cleared between cases, so one check after the loop covers them all. It proves
  // that the zeros above are real answers and not the guard's 0 for a piece it could not read.
  EXPECT_FALSE(log.Has(engine::LogType::Error));
}

TEST_F(TrellhavenRulesTest, LinesCarryTheRowsCodesAndTheModuleSystemTheRuleGives) {
  // The order of these three pricings fixes the entry numbers read below: the wardrobe is 0, the
  // table's carcass and facade are 1 and 2, the living room is 3.
  router->GetModulePrice({{"Корпус", "Шкаф-купе Сарво Люкс 1800"}, {"Цвет", "белый"}, {"Корпус цвет", "дуб"},
                          {"Модульная система", "Шкафы Сарво"}});
  router->GetModulePrice({{"Корпус", "КС-001"}, {"Цвет", "дуб"}, {"Корпус цвет", "белый"},
                          {"Модульная система", "Столы"}});
  router->GetModulePrice({{"Корпус", "Гостиная Олвей-14"}, {"Модульная система2", "Гостиная Олвей"}});
  // An assertion that stops the test, because the entries up to number 3 are read next.
  ASSERT_EQ(router->exportModulesData.size(), 4u);
  const ExportModuleData& wardrobe = router->exportModulesData.Entry(0).second;
  EXPECT_EQ(wardrobe.moduleSystem, "");  // wardrobes are recorded without one
  EXPECT_EQ(wardrobe.color, "белый");
  // The codes also show which row was used: the white wardrobe row has them, the венге row of the
  // same name has none.
  EXPECT_EQ(wardrobe.vendorCode, "Ш-18");
  EXPECT_EQ(wardrobe.characteristicCode, "Х-1");
  EXPECT_EQ(wardrobe.exportModuleType, ExportModuleType::Other);
  EXPECT_FLOAT_EQ(wardrobe.size, 1.0f);
  const ExportModuleData& carcass = router->exportModulesData.Entry(1).second;
  EXPECT_EQ(carcass.moduleSystem, "Столы");
  EXPECT_EQ(carcass.exportModuleType, ExportModuleType::Carcass);
  EXPECT_EQ(router->exportModulesData.Entry(2).second.exportModuleType, ExportModuleType::Facade);
  // The system comes from "Модульная система2" without its first word: "Гостиная Олвей" gives
  // "Олвей".
  EXPECT_EQ(router->exportModulesData.Entry(3).second.moduleSystem, "Олвей");
  // Pricing the same piece again adds to its lines.
  router->GetModulePrice({{"Корпус", "КС-001"}, {"Цвет", "дуб"}, {"Корпус цвет", "белый"},
                          {"Модульная система", "Столы"}});
  // Entry is asked again instead of reusing the carcass reference, so the check does not depend on
  // that reference outliving another pricing.
  EXPECT_EQ(router->exportModulesData.Entry(1).second.amount, 2);
  // A line's price is the total for its amount and not a unit price: 2 × 1000 = 2000.
  EXPECT_FLOAT_EQ(router->exportModulesData.Entry(1).second.price, 2000);
}

// A row found at price 0 still makes a line here, unlike the kitchen row of price 0 that R15
// passes over for the next one.
TEST_F(TrellhavenRulesTest, ARowPricedZeroIsRecordedAndReportedToo) {
  // R5: the table of its own collection, listed at 0.
  EXPECT_FLOAT_EQ(router->GetModulePrice({{"Корпус", "Стол CALM WAVE"}, {"Цвет", "мрамор"}}), 0);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Стол без цены|1|0"}));
  // The miss carries the row's full name and no colour, whereas a failed look-up reports the name
  // and colour it searched for, as in "Д 800|белый".
  EXPECT_EQ(Misses(), (std::vector<std::string>{"Стол без цены|"}));
}

TEST_F(TrellhavenRulesTest, TheMarkupIsAppliedOnceToTheWholeSum) {
  // The markup is a percentage. Applied twice, the sum would be 1500 × 1.15 × 1.15 = 1983.75, so
  // the expected 1725 rules that out.
  router->SetMarkup(15);
  // Carcass 1000 and facade 500: (1000 + 500) × 1.15.
  EXPECT_FLOAT_EQ(router->GetModulePrice({{"Корпус", "КС-001"}, {"Цвет", "дуб"}, {"Корпус цвет", "белый"}}), 1725);
  // The lines keep the listed prices.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Стол КС-001 корпус|1|1000", "Стол КС-001 фасад|1|500"}));
}

TEST_F(TrellhavenRulesTest, TheReportIsRaisedAsACopyOnlyWithHandlersAndMisses) {
  // The frame is in the list and a lilac seat is not, so each pricing of this piece makes exactly
  // one miss.
  const PartsDictionary lilac = {{"Корпус", "Стул кухонный Рио"}, {"Цвет", "лиловый"}};
  router->GetModulePrice(lilac);  // no handler: collected, not raised
  EXPECT_EQ(Misses().size(), 1u);
  Listen();
  router->GetModulePrice({{"Корпус", "Стул кухонный Рио"}, {"Цвет", "бежевый"}});
  EXPECT_TRUE(reports.empty());  // nothing missing
  router->GetModulePrice(lilac);
  // Stops the test if nothing was raised, since reports[0] is read from here on.
  ASSERT_EQ(reports.size(), 1u);
  ASSERT_EQ(reports[0].notFoundedElements.size(), 1u);  // the earlier pricing's misses were emptied
  EXPECT_EQ(reports[0].notFoundedElements[0].name, "сидение для стула");
  // This pricing finds everything and so empties the router's own misses; a report that merely
  // pointed at them would now be empty too.
  router->GetModulePrice({{"Корпус", "Стул кухонный Рио"}, {"Цвет", "бежевый"}});
  EXPECT_EQ(reports[0].notFoundedElements.size(), 1u);  // the copy handed out keeps what it held
}

TEST_F(TrellhavenRulesTest, APieceTheRulesCannotReadIsPricedZeroLoggedAndNotReported) {
  // Attached before the loop, so that a report raised by any of the failing pieces would be caught
  // by the check after it.
  Listen();
  struct Case {
    const char* what;
    PartsDictionary parts;
    std::vector<std::string> lines;  // made before the failure, kept
  } cases[] = {
      // R2: a colour naming a facade without the "/" that separates its colour.
      {"a colour without its second piece", {{"Корпус", "КС-001"}, {"Цвет", "фасад"}, {"Корпус цвет", "белый"}},
       {"Стол КС-001 корпус|1|1000"}},
      // R3: a kitchen table whose name has no second word.
      {"a name without its second word", {{"Корпус", "СТ-Калва"}}, {}},
      // R18: a wardrobe with a carcass colour but no colour.
      {"a key the rule needs", {{"Корпус", "Шкаф-купе Сарво Люкс 1800"}, {"Корпус цвет", "дуб"}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    router->ClearExportModulesData();
    // Each case has to log its own error; with the log kept, the later cases would pass on the
    // first one's message.
    log.Clear();
    // The failure discards the partial sum but not the lines: the first case has already recorded
    // its carcass at 1000 and still prices 0.
    EXPECT_FLOAT_EQ(router->GetModulePrice(c.parts), 0);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "[TrellhavenДемо]"));
    EXPECT_EQ(Lines(), c.lines);
  }
  EXPECT_TRUE(reports.empty());
  // The next piece prices as before.
  EXPECT_FLOAT_EQ(router->GetModulePrice({{"Корпус", "Кровать Нестра 1600"}}), 15000);
}

// With the price still 0 and a carcass colour given, the table goes on to the wardrobe rule, as
// the grey КС-001 case above does. That makes 2 + 1 = 3 misses.
TEST_F(TrellhavenRulesTest, AnEmptyListPricesNothingAndReportsEveryPart) {
  router->ClearPrices();
  Listen();
  EXPECT_FLOAT_EQ(router->GetModulePrice({{"Корпус", "КС-001"}, {"Цвет", "дуб"}, {"Корпус цвет", "белый"}}), 0);
  // One report holds all the misses of a pricing; they are not raised one by one.
  ASSERT_EQ(reports.size(), 1u);
  // The carcass and the front of the table, and the piece as a wardrobe.
  EXPECT_EQ(reports[0].notFoundedElements.size(), 3u);
  EXPECT_TRUE(router->exportModulesData.empty());
}

}  // namespace
}  // namespace DuduverudIzeriv
