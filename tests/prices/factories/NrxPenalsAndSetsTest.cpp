// The Nrx router's tall cabinets (penals: facades by the penal definition's parts and the facade
// flags, the carcass, the side panels of the second variant), the Fiska 16/20 sets, the Fiska
// modules of the composed rules, and the ready-made sets of the collections' catalogs (hallways,
// chests, teenage and living rooms), in list mode and by article. The section records never
// change while pricing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/nrx/NrxRouter.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv::NRXPriceReaderUpdate3 {
namespace {

using nlohmann::ordered_json;

// The price list the router under test reads, as JSON text in the shape Read takes. The figures
// differ between parts that are summed together, so an expected total tells which records went
// into it. Some gaps are deliberate: "пнс 600" has a carcass priced 0, the Crevan room has a
// carcass in oak but none in white, and there is no section for Jubra rooms. Changing a price or a
// colour here changes the expected sums and line names in the tests below.
ordered_json PenalsAndSetsEnvelope() {
  return ordered_json::parse(R"({
    "penalParsing": {"penals": [
        {"moduleName": "пм 400", "corpusName": "корпус пм 400", "corpusPrice": 7000,
         "facadesPrices": {"brenna пм 400 в": 1500, "brenna пм 400 с": 2500}},
        {"moduleName": "пнс 600", "corpusName": "корпус пнс 600", "corpusPrice": 0, "facadesPrices": {}},
        {"moduleName": "пв 900", "corpusName": "корпус пв 900", "corpusPrice": 5000, "facadesPrices": {}},
        {"moduleName": "пня 400/2", "corpusName": "корпус пня 400/2", "corpusPrice": 6000, "facadesPrices": {}}],
      "moduleSystems": []},
    "fiskaParsing": {"modules": [{"corpusName": "ДПН 600", "corpusPrice": 3000, "facadeName": "ДПН 600",
                                  "colorPricePairs": {"белый diamond": 2600}, "secondColorPricePairs": {"серый": 1800}}]},
    "fiskaNrx1620Parsing": {"modules": [{"fiskaPostfix": "1.6", "corpusName": "корпус", "corpusPrice": 4000,
                                         "facadeUpColorPricePairs": {"белый": 2000},
                                         "facadeDownColorPricePairs": {"серый": 1500}}]},
    "complexParsing": {
      "zoltryModules": [{"name": "шкаф-пенал 2д", "fullName": "Шкаф-пенал Zoltry", "color": "белый/дуб", "price": 12000,
                         "priceCorpus": 8000, "priceFacade": 4000}],
      "bravikHallways": [{"name": "вешалка", "fullName": "Вешалка Bravik", "color": "белый/дуб", "price": 3000}],
      "fiskaHallways": [{"name": "шкаф 2д", "fullName": "Шкаф Fiska 2Д", "color": "белый/дуб сонома", "price": 21000,
                         "priceCorpus": 13000, "priceFacade": 8000}],
      "kaviHallways": [{"name": "тумба", "fullName": "Тумба Kavi", "color": "белый", "price": 5000}],
      "skelvoModules": [{"name": "комод 4я", "fullName": "Комод Skelvo", "color": "белый/белый", "price": 7000}],
      "tirvanaModules": [{"name": "кровать", "fullName": "Кровать Tirvana", "color": "белый/дуб", "price": 9000}],
      "fiskaLivingRooms": [{"name": "стенка", "fullName": "Стенка Fiska", "color": "белый/дуб", "price": 30000,
                            "priceCorpus": 20000, "priceFacade": 10000}],
      "wenzoLivingRooms": [{"name": "стенка", "fullName": "Стенка Wenzo", "price": 0,
                            "corpuses": [{"name": "корпус", "color": "белый", "price": 10000}],
                            "facades": [{"name": "фасад гл.", "color": "дуб", "price": 1000},
                                        {"name": "фасад стекло", "color": "дуб", "price": 1500},
                                        {"name": "ручка", "color": "дуб", "price": 200}],
                            "facadeElements": {"фасад гл.": 1, "фасад стекло": 2, "ручка": 1}}],
      "stelvarModules": [{"name": "шкаф", "fullName": "Шкаф Stelvar", "price": 0,
                          "corpuses": [{"name": "корпус стелвар", "color": "белый", "price": 8000}],
                          "facades": [], "facadeElements": {}}],
      "crevanModules": [{"name": "шкаф", "fullName": "Шкаф Crevan", "price": 0,
                         "corpuses": [{"name": "корпус кревен", "color": "дуб", "price": 9000}],
                         "facades": [{"name": "фтд 450", "color": "", "price": 700}],
                         "facadeElements": {"фтд 450": 2}}]},
    "prices": {"brenna уб для пеналов (боковина пеналов) белый глянец": 400}
  })");
}

// Gives each test its own loaded router plus the three things a pricing is judged by: the returned
// price, the export lines and the names reported as not found. A test must empty the last two
// between pricings, because the listener only appends.
class NrxPenalsAndSetsTest : public ::testing::Test {
 protected:
  // Puts the router in list mode's starting state: listener, price list, markup, then the penal
  // definitions, which are assigned directly and are not in the JSON.
  NrxPenalsAndSetsTest() {
    router = engine::SceneObject::Create("NrxДемо")->AddComponent<PriceReaderNrxUpdater3>();
    // Attached before Read, so a report raised while loading would land in the list too and fail a
    // test that compares Missing() without a Clear() first.
    router->notFoundedRouter().Add([this](const NotFoundItmesPrice& report) { reports.push_back(report); });
    EXPECT_TRUE(router->Read(PenalsAndSetsEnvelope().dump()));
    // A markup of 10 percent, hence the 1.1f in the expected prices. The export lines stay without
    // it: lines of 1500, 2500 and 7000 go with a price of 11000 * 1.1.
    router->SetMarkup(10);
    // The orders leave out the last word of the definition's name: "ПМ 400" is priced by "ПМ 400
    // М". Its facade "Фасад ПМ 400 В" becomes the list key "brenna пм 400 в" once the module
    // system is put in front. "ПВ 900" has a price in the list but no definition here, which one
    // case depends on.
    router->penals = {ModulePart{"ПМ 400 М", "Пенал 400", 0, {"Фасад ПМ 400 В", "Фасад ПМ 400 С"}, {}},
                      ModulePart{"ПНС 600", "Пенал 600", 0, {}, {}},
                      ModulePart{"ПНЯ 400/2", "Пенал 400", 0, {}, {}}};
  }
  // An order for a Brenna cabinet in white with upper and lower facades chosen. Tests copy it and
  // overwrite single entries; a facade or panel is turned off with the value "Отсутствует", not by
  // removing its key.
  static PartsDictionary Penal(const std::string& carcass) {
    return {{"Корпус", carcass},
            {"Модульная система", "Brenna"},
            {"Цвет", "Белый"},
            {"Цвет2", "Белый"},
            {"AdditionalParts_Фасады верх", "Фасад"},
            {"AdditionalParts_Фасады низ", "Фасад"}};
  }
  // An order for a ready-made set. The two colours are kept apart because list rows name them as a
  // pair, carcass first: "белый/дуб" answers to carcassColour "Белый" and colour "Дуб".
  static PartsDictionary Set(const std::string& catalog, const std::string& ms, const std::string& name,
                             const std::string& carcassColour, const std::string& colour) {
    return {{"Корпус", name},
            {"НазваниеКаталога", catalog},
            {"Модульная система", ms},
            {"Корпус цвет", carcassColour},
            {"Цвет", colour}};
  }
  // Registers a price in two steps, as the router looks it up: part name to article code, then
  // code to price. It has an effect on pricing only once UsePriceFromArticles is set.
  void Article(const std::string& key, const std::string& code, float price) {
    // The article map is a shared pointer that may still be null, so the first call creates it and
    // later calls add to the same map.
    if (!router->nrxArticles) router->nrxArticles = std::make_shared<OrderedMap<std::string, std::string>>();
    (*router->nrxArticles)[key] = code;
    router->nrxArticlePrice[code] = price;
  }
  // Starts a new comparison. Without it the lines and reports of an earlier pricing would be
  // counted with those of the next one.
  void Clear() {
    reports.clear();
    router->ClearExportModulesData();
  }
  // Flattens the reports into one list, keeping order and repeats, so comparing it also catches a
  // part that is reported twice.
  std::vector<std::string> Missing() const {
    std::vector<std::string> names;
    for (const NotFoundItmesPrice& r : reports)
      for (const auto& e : r.notFoundedElements) names.push_back(e.name);
    return names;
  }
  // Every line as name, amount and price, in the order recorded.
  std::vector<std::tuple<std::string, int, float>> Lines() const {
    // The price of a line is the total for its amount, not the price of one piece: two side panels
    // at 400 are expected as amount 2 and price 800.
    std::vector<std::tuple<std::string, int, float>> lines;
    for (const auto& [key, line] : router->exportModulesData) lines.emplace_back(line.name, line.amount, line.price);
    return lines;
  }

  engine::World world;
  // Set in the constructor body and not deleted by the fixture.
  PriceReaderNrxUpdater3* router = nullptr;
  std::vector<NotFoundItmesPrice> reports;
  // Constructed before the constructor body runs, so loading the price list already falls within
  // its lifetime.
  testing_support::LogCapture log;
};

using LineList = std::vector<std::tuple<std::string, int, float>>;

// Prices one cabinet per case. Facades come first in the lines, then the carcass, then the side
// panels, and equal panels share a line with their amount added up.
TEST_F(NrxPenalsAndSetsTest, APenalIsItsFacadesByItsDefinitionItsCarcassAndItsSidePanels) {
  PartsDictionary noLower = Penal("ПМ 400");
  // Drops the "С" facade and its 2500, which leaves 1500 + 7000 = 8500.
  noLower["AdditionalParts_Фасады низ"] = "Отсутствует";
  // The order writes the second variant with an underscore, while the list and the definition have
  // "пня 400/2"; the lookup has to treat the two as the same name.
  PartsDictionary panels = Penal("ПНЯ 400_2");
  panels["AdditionalParts_Боковина левая"] = "УБ для пеналов|1";
  panels["AdditionalParts_Боковина правая"] = "УБ для пеналов|1";
  // Copied after both panels were set, so the left one stays and the panel line falls from 2 and
  // 800 to 1 and 400.
  PartsDictionary onePanel = panels;
  onePanel["AdditionalParts_Боковина правая"] = "Отсутствует";
  PartsDictionary fiska = Penal("ПМ 400");
  // With this module system the order is taken for a Fiska set. "ПМ 400" carries no 1.6 or 2.0
  // postfix, so the expected names have two blanks where the postfix would stand.
  fiska["Модульная система"] = "Fiska";
  // In the table, price includes the markup and lines do not. The cases tell apart three ways to
  // reach 0: a cabinet not in the section is reported, one without a definition is passed over
  // silently, and one whose carcass costs 0 is reported yet keeps its line.
  const struct {
    const char* what;
    PartsDictionary parts;
    float price;
    LineList lines;
    std::vector<std::string> missing;
  } cases[] = {
      {"both facades chosen", Penal("ПМ 400"), 11000 * 1.1f,
       {{"brenna пм 400 в", 1, 1500}, {"brenna пм 400 с", 1, 2500}, {"корпус универсальный серый пм 400", 1, 7000}},
       {}},
      {"a lower facade part is skipped without the lower facades", noLower, 8500 * 1.1f,
       {{"brenna пм 400 в", 1, 1500}, {"корпус универсальный серый пм 400", 1, 7000}}, {}},
      {"a cabinet the section lacks", Penal("ПМ 500"), 0, {}, {"пенал ПМ 500"}},
      {"a cabinet without definition prices nothing and reports nothing", Penal("ПВ 900"), 0, {}, {}},
      {"a carcass priced 0 keeps its line and is reported", Penal("ПНС 600"), 0,
       {{"корпус универсальный серый пнс 600", 1, 0}}, {"пнс 600"}},
      {"the second variant with both side panels", panels, (6000 + 2 * 400) * 1.1f,
       {{"корпус универсальный серый пня 400/2", 1, 6000},
        {"brenna уб для пеналов (боковина пеналов) белый глянец", 2, 800}},
       {}},
      {"one side panel", onePanel, (6000 + 400) * 1.1f,
       {{"корпус универсальный серый пня 400/2", 1, 6000},
        {"brenna уб для пеналов (боковина пеналов) белый глянец", 1, 400}},
       {}},
      {"Fiska's tall cabinets are no penals", fiska, 0,
       {}, {"fiska (мп)  корпус белый", "fiska (мп)  комплект верхних фасадов белый",
            "fiska (мп)  комплект нижних фасадов белый"}},
  };
  for (const auto& c : cases) {
    // The cases share one router, so each must start from empty lines and reports.
    Clear();
    EXPECT_FLOAT_EQ(router->GetModulePrice(c.parts), c.price) << c.what;
    EXPECT_EQ(Lines(), c.lines) << c.what;
    EXPECT_EQ(Missing(), c.missing) << c.what;
  }
  // Parts that cannot be priced go to the listeners; none of these cases may write an error to the
  // log.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// Checks that nothing remembered from an earlier pricing survives a change of the definitions. The
// steps remove the cabinet's definition, give it a different single facade, reorder the list, and
// finally empty it.
TEST_F(NrxPenalsAndSetsTest, DefinitionsChangedBetweenPricingsPriceAsAFreshRouterWithThemDoes) {
  // Each step prices the cabinet with the definitions it sets: after a pricing with others, and
  // on a router that priced nothing before.
  const std::vector<std::vector<ModulePart>> steps = {
      {ModulePart{"ПНС 600", "Пенал 600", 0, {}, {}}},
      {ModulePart{"ПМ 400 М", "Пенал 400", 0, {"Фасад ПМ 400 С"}, {}}},
      {ModulePart{"ПНЯ 400/2", "Пенал 400", 0, {}, {}}, ModulePart{"ПМ 400 М", "Пенал 400", 0, {"Фасад ПМ 400 В"}, {}}},
      {}};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    Clear();
    // A pricing with the fixture's definitions, so that whatever the router keeps between pricings
    // is filled before they change. The check for more than 0 proves that it really priced
    // something.
    EXPECT_GT(router->GetModulePrice(Penal("ПМ 400")), 0.0f);
    router->penals = steps[i];
    // Removes what the first pricing recorded; the lines and names taken below belong to the
    // changed definitions alone.
    Clear();
    const float price = router->GetModulePrice(Penal("ПМ 400"));
    const LineList lines = Lines();
    const std::vector<std::string> missing = Missing();

    // The reference router repeats the fixture's setup with the same list and markup, and gets
    // this step's definitions before its first pricing.
    auto* fresh = engine::SceneObject::Create("NrxДемо")->AddComponent<PriceReaderNrxUpdater3>();
    std::vector<NotFoundItmesPrice> freshReports;
    fresh->notFoundedRouter().Add([&](const NotFoundItmesPrice& report) { freshReports.push_back(report); });
    // Stops the test here, since comparing with a router that has no prices would say nothing.
    ASSERT_TRUE(fresh->Read(PenalsAndSetsEnvelope().dump()));
    fresh->SetMarkup(10);
    fresh->penals = steps[i];
    // Compared exactly, without a tolerance: both routers should do the same arithmetic on the
    // same numbers.
    EXPECT_EQ(fresh->GetModulePrice(Penal("ПМ 400")), price);
    LineList freshLines;
    for (const auto& [key, line] : fresh->exportModulesData) freshLines.emplace_back(line.name, line.amount, line.price);
    EXPECT_EQ(freshLines, lines);
    std::vector<std::string> freshMissing;
    for (const NotFoundItmesPrice& r : freshReports)
      for (const auto& e : r.notFoundedElements) freshMissing.push_back(e.name);
    EXPECT_EQ(freshMissing, missing);
    // Puts back the constructor's definitions, so the next step again begins with a cabinet that
    // has a price. Keep the two lists alike.
    router->penals = {ModulePart{"ПМ 400 М", "Пенал 400", 0, {"Фасад ПМ 400 В", "Фасад ПМ 400 С"}, {}},
                      ModulePart{"ПНС 600", "Пенал 600", 0, {}, {}}, ModulePart{"ПНЯ 400/2", "Пенал 400", 0, {}, {}}};
  }
}

// Article prices differ from the list's (7700 against 7000 for the carcass), so the total shows
// which source was used.
TEST_F(NrxPenalsAndSetsTest, APenalByArticleLeavesTheSectionAsItWas) {
  std::string routerName;
  // Taken before the articles are added and compared after pricing, so it also expects that
  // registering articles does not alter the exported list.
  const std::string before = router->ToJson(routerName);
  // The keys are not the line names: the carcass is looked up under "п 400" but recorded as "пм
  // 400", and the facade keys end in the colour, which their lines leave out.
  Article("корпус универсальный серый п 400", "PM-1", 7700);
  Article("brenna пм 400 в белый", "PM-V", 1600);
  Article("brenna пм 400 с белый", "PM-S", 2600);
  router->UsePriceFromArticles = true;
  EXPECT_FLOAT_EQ(router->GetModulePrice(Penal("ПМ 400")), (7700 + 1600 + 2600) * 1.1f);
  EXPECT_EQ(Lines(), (LineList{{"brenna пм 400 в", 1, 1600}, {"brenna пм 400 с", 1, 2600},
                               {"корпус универсальный серый пм 400", 1, 7700}}));
  // Looks at the one record most likely to show it: an article price written back would leave 7700
  // here.
  EXPECT_EQ(router->penalParsing->GetPenalByName("пм 400")->corpusPrice, 7000);
  EXPECT_EQ(router->ToJson(routerName), before) << "the price list is not changed by pricing";
  // Back in list mode the carcass is the list's.
  router->UsePriceFromArticles = false;
  Clear();
  // Had the carcass record kept its article price, this would come to 7700 + 1500 + 2500 = 11700
  // before the markup.
  EXPECT_FLOAT_EQ(router->GetModulePrice(Penal("ПМ 400")), 11000 * 1.1f);
}

// The postfix at the end of the carcass name picks the record. "Цвет" names the carcass and the
// upper kit, "Цвет2" the lower kit.
TEST_F(NrxPenalsAndSetsTest, AFiskaSetIsItsCarcassAndItsTwoFacadeKitsByColour) {
  const PartsDictionary set{{"Корпус", "Кухня Fiska 1.6"}, {"Цвет", "Белый"}, {"Цвет2", "Серый"}};
  PartsDictionary black = set;
  // A colour without a price costs the set only that kit: 4000 + 2000 remain and the lower kit is
  // reported.
  black["Цвет2"] = "Черный";
  PartsDictionary other = set;
  // No record has this postfix, so the carcass and both kits are reported one by one, not the set
  // as a whole.
  other["Корпус"] = "Кухня Fiska 2.0";
  const struct {
    const char* what;
    PartsDictionary parts;
    float price;
    LineList lines;
    std::vector<std::string> missing;
  } cases[] = {
      {"all three priced", set, 7500 * 1.1f,
       {{"fiska (мп) 1.6 корпус белый", 1, 4000},
        {"fiska (мп) 1.6 комплект верхних фасадов белый", 1, 2000},
        {"fiska (мп) 1.6 комплект нижних фасадов серый", 1, 1500}},
       {}},
      {"a lower colour the kit lacks", black, 6000 * 1.1f,
       {{"fiska (мп) 1.6 корпус белый", 1, 4000}, {"fiska (мп) 1.6 комплект верхних фасадов белый", 1, 2000}},
       {"fiska (мп) 1.6 комплект нижних фасадов черный"}},
      {"a postfix the section lacks", other, 0, {},
       {"fiska (мп) 2.0 корпус белый", "fiska (мп) 2.0 комплект верхних фасадов белый",
        "fiska (мп) 2.0 комплект нижних фасадов серый"}},
  };
  for (const auto& c : cases) {
    Clear();
    EXPECT_FLOAT_EQ(router->GetModulePrice(c.parts), c.price) << c.what;
    EXPECT_EQ(Lines(), c.lines) << c.what;
    EXPECT_EQ(Missing(), c.missing) << c.what;
  }
  for (const auto& [key, line] : router->exportModulesData) EXPECT_EQ(line.moduleSystem, "fiska (мп)");
}

// "ДПН 600" is split into a "дп 601" line for the upper facade and a "дс 601" line for the lower.
// The upper takes its price from colorPricePairs by "Цвет", the lower from secondColorPricePairs
// by "Цвет2". The ordered "Белый глянец" has to find the list's "белый diamond", or the 2600 would
// be missing.
TEST_F(NrxPenalsAndSetsTest, AFiskaDoublePenalHasItsUpperAndLowerFacadesEachOnItsLine) {
  // (The facade lines end in the orientation, none here.)
  const PartsDictionary both{{"Корпус", "ДПН 600"},
                             {"Модульная система", "Fiska"},
                             {"Цвет", "Белый глянец"},
                             {"Цвет2", "Серый"},
                             {"AdditionalParts_Фасады верх", "Фасад"},
                             {"AdditionalParts_Фасады низ", "Фасад"}};
  PartsDictionary lowerOnly = both;
  // Takes away the upper facade's 2600 and its line, leaving 3000 + 1800 = 4800.
  lowerOnly["AdditionalParts_Фасады верх"] = "Отсутствует";
  const struct {
    const char* what;
    PartsDictionary parts;
    float price;
    LineList lines;
  } cases[] = {
      {"both facades", both, (3000 + 2600 + 1800) * 1.1f,
       {{"мс fiska фасад дс 601 серый ", 1, 1800},
        {"мс fiska фасад дп 601 белый diamond ", 1, 2600},
        {"мс fiska корпус белый ДПН 600", 1, 3000}}},
      {"without the upper facades the lower one alone", lowerOnly, (3000 + 1800) * 1.1f,
       {{"мс fiska фасад дс 601 серый ", 1, 1800}, {"мс fiska корпус белый ДПН 600", 1, 3000}}},
  };
  for (const auto& c : cases) {
    Clear();
    EXPECT_FLOAT_EQ(router->GetModulePrice(c.parts), c.price) << c.what;
    EXPECT_EQ(Lines(), c.lines) << c.what;
    // A facade the order leaves out is no missing price, so the second case must stay without
    // reports as well.
    EXPECT_TRUE(reports.empty()) << c.what;
  }
}

// One case or more per collection. Rows with separate carcass and facade prices give two lines
// whose sum is the row's price, as 8000 + 4000 = 12000 for Zoltry; rows without them give one
// line. Wenzo and Crevan rows have price 0 and are summed from parts, each facade element times
// its amount: 10000 + 1000 + 2 * 1500 + 200 = 14200. A white Crevan room takes 8000 from the
// Stelvar carcass but keeps its own facades, 2 * 700.
TEST_F(NrxPenalsAndSetsTest, AReadyMadeSetIsPricedByItsCollectionsRule) {
  const struct {
    const char* what;
    PartsDictionary parts;
    float price;
    LineList lines;
    std::vector<std::string> missing;
  } cases[] = {
      {"Zoltry: the set's row, its carcass and facade lines",
       Set("Модульные системы", "Zoltry", "Шкаф-пенал 2Д", "Белый", "Дуб"), 12000 * 1.1f,
       {{"Шкаф-пенал Zoltry белый", 1, 8000}, {"Шкаф-пенал Zoltry дуб", 1, 4000}}, {}},
      {"a Bravik hallway", Set("Прихожие", "Bravik", "Вешалка", "Белый", "Дуб"), 3000 * 1.1f,
       {{"Вешалка Bravik", 1, 3000}}, {}},
      {"a Fiska hallway", Set("Прихожие", "Прихожая Fiska", "Шкаф 2Д", "Белый", "Дуб сонома"), 21000 * 1.1f,
       {{"Шкаф Fiska 2Д", 1, 13000}, {"шкаф 2д дуб сонома", 1, 8000}}, {}},
      {"a Fiska hallway in a colour the list lacks", Set("Прихожие", "Прихожая Fiska", "Шкаф 2Д", "Белый", "Венге"), 0,
       {}, {"шкаф 2д"}},
      {"a Kavi hallway is no Kavi single item", Set("Прихожие", "Прихожая Kavi", "Тумба", "Дуб", "Белый"),
       5000 * 1.1f, {{"Тумба Kavi", 1, 5000}}, {}},
      {"a Skelvo chest", Set("Комоды", "Skelvo", "Комод 4Я", "Белый", "Белый"), 7000 * 1.1f,
       {{"Комод Skelvo белый/белый", 1, 7000}}, {}},
      {"a Tirvana teenage room", Set("Подростковые", "Tirvana", "Кровать", "Белый", "Дуб"), 9000 * 1.1f,
       {{"Кровать Tirvana", 1, 9000}}, {}},
      {"a Fiska living room", Set("Гостиные", "Гостиная Fiska", "Стенка", "Белый", "Дуб"), 30000 * 1.1f,
       {{"Стенка Fiska белый", 1, 20000}, {"Стенка Fiska дуб", 1, 10000}}, {}},
      {"a Wenzo set: its carcass and each facade element by its amount",
       Set("Гостиные", "Wenzo", "Стенка", "Белый", "Дуб"), (10000 + 1000 + 2 * 1500 + 200) * 1.1f,
       {{"Стенка Wenzo белый", 1, 10000}, {"фасад гл. дуб", 1, 1000}, {"фасад стекло дуб", 2, 3000},
        {"ручка дуб", 1, 200}},
       {}},
      {"a white Crevan room takes the Stelvar room's carcass",
       Set("Подростковые", "Crevan подростковая", "Шкаф", "Белый", "Белый"), (8000 + 2 * 700) * 1.1f,
       {{"Шкаф Crevan корпус стелвар белый", 1, 8000}, {"фтд 450", 2, 1400}}, {}},
      {"a Crevan room in oak its own", Set("Подростковые", "Crevan подростковая", "Шкаф", "Дуб", "Белый"),
       (9000 + 2 * 700) * 1.1f, {{"Шкаф Crevan корпус кревен дуб", 1, 9000}, {"фтд 450", 2, 1400}}, {}},
      {"a Jubra room the list lacks", Set("Подростковые", "Jubra подростковая", "Шкаф", "Белый", "Белый"), 0, {},
       {"шкаф"}},
      {"a collection no rule knows", Set("Модульные системы", "Other", "Шкаф", "Белый", "Белый"), 0, {}, {}},
  };
  for (const auto& c : cases) {
    Clear();
    EXPECT_FLOAT_EQ(router->GetModulePrice(c.parts), c.price) << c.what;
    EXPECT_EQ(Lines(), c.lines) << c.what;
    EXPECT_EQ(Missing(), c.missing) << c.what;
  }
  // A row or colour that is not found is reported without an error in the log. This zero is also
  // the base for the count of 1 expected below, as the count runs on through the test.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);

  // A catalog name with a blank after it is no set catalog; a one-word Zoltry name fails the guard.
  Clear();
  router->GetModulePrice(Set("Прихожие ", "Bravik", "Вешалка", "Белый", "Дуб"));
  EXPECT_EQ(router->exportModulesData.size(), 0u);
  Clear();
  // Here the refusal is logged as an error and also reported, under the name as ordered, "Тумба",
  // not in the lower case that the table's missing sets have.
  EXPECT_EQ(router->GetModulePrice(Set("Модульные системы", "Zoltry", "Тумба", "Белый", "Дуб")), 0);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
  EXPECT_EQ(Missing(), std::vector<std::string>{"Тумба"});
}

// In article mode the carcass and the facade are looked up separately, so the one that has an
// article is still priced and the other is reported.
TEST_F(NrxPenalsAndSetsTest, AReadyMadeSetByArticleReportsThePartWithoutArticle) {
  router->UsePriceFromArticles = true;
  // The key is made of the collection, the set's name, the word for the part and its colour. The
  // recorded line carries this key as its name, where list mode has "Шкаф Fiska 2Д".
  Article("прихожая fiska шкаф 2д корпус белый", "F-1", 9000);
  EXPECT_FLOAT_EQ(router->GetModulePrice(Set("Прихожие", "Прихожая Fiska", "Шкаф 2Д", "Белый", "Дуб сонома")),
                  9000 * 1.1f);
  EXPECT_EQ(Lines(), (LineList{{"прихожая fiska шкаф 2д корпус белый", 1, 9000}}));
  EXPECT_EQ(Missing(), std::vector<std::string>{"прихожая fiska шкаф 2д фасад дуб сонома"});
  // Ends the test before reports[0] is read if there is no report.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].notFoundedElements[0].exportModuleType, ExportModuleType::Other);
  EXPECT_EQ(reports[0].notFoundedElements[0].color, "дуб сонома");

  // A Wenzo element by article: amount × its price.
  Clear();
  Article("мс wenzo корпус стенка белый", "W-1", 10000);
  // "фасад" stands twice because the key's own word is followed by the element's name, "фасад
  // стекло". The article gives the price of one piece; the amount of 2 still comes from the list's
  // facadeElements, which makes 3000.
  Article("мс wenzo фасад фасад стекло дуб", "W-2", 1500);
  EXPECT_FLOAT_EQ(router->GetModulePrice(Set("Гостиные", "Wenzo", "Стенка", "Белый", "Дуб")), (10000 + 3000) * 1.1f);
  EXPECT_EQ(Lines(), (LineList{{"мс wenzo корпус стенка белый", 1, 10000}, {"мс wenzo фасад фасад стекло дуб", 2, 3000}}));
  // Elements without an article are reported by their bare names, without collection or colour,
  // and the rest of the set keeps its price.
  EXPECT_EQ(Missing(), (std::vector<std::string>{"фасад гл.", "ручка"}));
}

}  // namespace
}  // namespace DuduverudIzeriv::NRXPriceReaderUpdate3
