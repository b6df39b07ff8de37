// The Nrx router's module rules in list mode: the composed module (carcass, facades with their
// presence flags, glass pairs, the second facade, tabletop, bottle holder and upper side panels)
// summed with markup, the parts without price reported with their kinds; the special groups
// (metal supports, the plastic socle, end facades, the Kavi 2.0 kitchen, tabletop modules, photo-print
// facades, complex objects, cornices); the
// ready-made sets of Nuvra; the guard zeroing a piece the rules cannot read, which is then
// reported; no penal section pricing nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/nrx/NrxRouter.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv::NRXPriceReaderUpdate3 {
namespace {

using nlohmann::ordered_json;

// The prices differ enough for a sum to show which parts were counted. The penal section has no
// rows but must be present, since a null one stops all pricing. "brenna шн 600#1" is the price a
// facade gets in second place, and the brenna cornice is listed at 0 to set it apart from one that
// is not listed.
ordered_json RulesEnvelope() {
  return ordered_json::parse(R"({
    "penalParsing": {"penals": [], "moduleSystems": []},
    "tableTopParsing": {"firstSize": 26, "secondSize": 38,
                        "firstTableTop": {"colors": ["дуб"], "titleSize": 26, "sizes": ["600", "1200", "3000"],
                                          "prices": [1000, 2000, 4000]},
                        "secondTableTop": {"colors": ["дуб"], "titleSize": 38, "sizes": ["600", "1200"],
                                           "prices": [1500, 2500]}},
    "cornicesParsing": {"cornices": [{"price": 700, "name": "lomvey"}, {"price": 0, "name": "brenna"},
                                     {"price": 900, "name": "velbrik белый"}]},
    "metalPropParsing": {"metalProps": [{"price": 250, "name": "мо 495 опора хром"}]},
    "kavi20Parsing": {"modules": [{"fullname": "Кухня Kavi 2.0 белая", "name": "kavi 2.0", "color": "белый",
                                   "size": "2400", "price": 52000}]},
    "socleParsing": {"socles": [{"price": 400, "name": "цоколь пластиковый 4 м", "size": "4000"}]},
    "complexParsing": {"nuvraModules": [{"name": "комод", "fullName": "Комод Нувра", "ms": "nuvra", "color": "венге/белый",
                                         "price": 9000}]},
    "prices": {"корпус универсальный серый шн 600": 3000, "brenna шн 600": 2000, "brenna шн 600#1": 500,
               "пвс 300": 800, "корпус универсальный дуб пк 600": 1500, "бутылочница 2-х уровневая": 1200,
               "brenna уб для антресоли анп белый глянец": 300,
               "фасад стандартный универсальный фотопечать город мдф": 4000, "стол обеденный": 7000,
               "brenna фасад торцевой 720 белый глянец": 600, "brenna фасад торцевой 720": 580,
               "fyrn фасад торцевой 720": 450, "tamsk фасад торцевой 720 soft white": 520,
               "dorvik фасад торцевой 720 белая штукатурка": 550}
  })");
}

class NrxRulesTest : public ::testing::Test {
 protected:
  NrxRulesTest() {
    router = engine::SceneObject::Create("NrxДемо")->AddComponent<PriceReaderNrxUpdater3>();
    router->notFoundedRouter().Add([this](const NotFoundItmesPrice& report) { reports.push_back(report); });
    // EXPECT and not ASSERT, because the fatal form cannot be used in a constructor.
    EXPECT_TRUE(router->Read(RulesEnvelope().dump()));
    // Ten percent, hence the factor 1.1f in the expected prices. The recorded lines stay without
    // markup, so checks on a line use the list price.
    router->SetMarkup(10);
  }
  // A lower module of Brenna with its upper facade chosen.
  static PartsDictionary Module() {
    // The base case that the tests alter one entry at a time. Taking the colour "Белый" out of the
    // facade text leaves the list key "brenna шн 600". The entry for the upper facades works as a
    // flag that makes the facade count, and "Левая" adds "левый" to the name of the facade's line.
    return {{"Корпус", "ШН 600"},
            {"Модульная система", "Brenna"},
            {"Цвет", "Белый"},
            {"Фасад", "Brenna Белый ШН 600"},
            {"AdditionalParts_Фасады верх", "Фасад"},
            {"Ориентация", "Левая"}};
  }
  // Joins the names from all reports since the last clearing, in the order they were raised. A
  // test that prices several times has to clear the reports to see one pricing alone.
  std::vector<std::string> Missing() const {
    std::vector<std::string> names;
    for (const NotFoundItmesPrice& r : reports)
      for (const auto& e : r.notFoundedElements) names.push_back(e.name);
    return names;
  }
  // Compares the name exactly, case included, and gives null when no line has it. The pointer
  // leads into the router's own lines, so it must not be used after ClearExportModulesData.
  const ExportModuleData* Line(const std::string& name) const {
    for (const auto& [key, line] : router->exportModulesData)
      if (line.name == name) return &line;
    return nullptr;
  }

  engine::World world;
  PriceReaderNrxUpdater3* router = nullptr;
  std::vector<NotFoundItmesPrice> reports;
  testing_support::LogCapture log;
};

TEST_F(NrxRulesTest, AComposedModuleIsItsCarcassAndFacadeEachWithMarkup) {
  // "ШН 600" is looked up as "корпус универсальный серый шн 600" for 3000 and the facade as
  // "brenna шн 600" for 2000; 5000 with ten percent is 5500.
  EXPECT_FLOAT_EQ(router->GetModulePrice(Module()), (3000 + 2000) * 1.1f);
  // The orientation belongs to the line's name but not to the price key, so left and right facades
  // share a price and are listed apart.
  const ExportModuleData* facade = Line("brenna шн 600 левый");
  ASSERT_NE(facade, nullptr);
  EXPECT_EQ(facade->price, 2000);
  EXPECT_EQ(facade->exportModuleType, ExportModuleType::Facade);
  EXPECT_EQ(facade->color, "Белый");
  const ExportModuleData* carcass = Line("корпус универсальный серый шн 600");
  ASSERT_NE(carcass, nullptr);
  EXPECT_EQ(carcass->price, 3000);
  EXPECT_EQ(carcass->exportModuleType, ExportModuleType::Carcass);
  EXPECT_TRUE(reports.empty());
}

TEST_F(NrxRulesTest, PartsWithoutPriceAreReportedAndTheRestStillCounts) {
  struct Case {
    const char* what;
    PartsDictionary parts;
    float price;
    std::vector<std::string> missing;
  };
  PartsDictionary noColour = Module();
  // The colour stays in this text; what the list lacks is the size 900, for the facade here and
  // for the carcass on the next line.
  noColour["Фасад"] = "Brenna Белый ШН 900";
  noColour["Корпус"] = "ШН 900";
  PartsDictionary noUpper = Module();
  // "Отсутствует" is the value that switches a facade flag off. With both flags off the facade is
  // left out without being reported, since nobody asked for it.
  noUpper["AdditionalParts_Фасады верх"] = "Отсутствует";
  PartsDictionary lowerOnly = noUpper;
  lowerOnly["AdditionalParts_Фасады низ"] = "Фасад";
  PartsDictionary colourMissing = Module();
  // Only the colour is cut out of the facade text, so the trailing word stays and the key becomes
  // "brenna шн 600 кант", which has no price.
  colourMissing["Фасад"] = "Brenna Белый ШН 600 кант";
  // The order of the expected names is part of the check: the facade is reported before the
  // carcass.
  const std::vector<Case> cases = {
      {"neither carcass nor facade listed", noColour, 0, {"brenna шн 900", "корпус универсальный серый шн 900"}},
      {"no facade chosen: the facade neither counts nor is reported", noUpper, 3000 * 1.1f, {}},
      {"the lower facade alone makes the facade count", lowerOnly, 5000 * 1.1f, {}},
      {"a facade the list lacks", colourMissing, 3000 * 1.1f, {"brenna шн 600 кант"}},
  };
  for (const Case& c : cases) {
    // Reports and lines both add up over pricings, so they are emptied before each case.
    reports.clear();
    router->ClearExportModulesData();
    EXPECT_FLOAT_EQ(router->GetModulePrice(c.parts), c.price) << c.what;
    EXPECT_EQ(Missing(), c.missing) << c.what;
  }
}

TEST_F(NrxRulesTest, AGlassPairIsPricedTwiceAndShelvesHaveNoFacade) {
  PartsDictionary glass = Module();
  // A "ПС 600" facade with "ПВС" glass is sought as two halves of "пвс 300": 2 x 800 = 1600,
  // recorded as one line with amount 2. With the carcass the sum is 4600 before markup.
  glass["Фасад"] = "ПС 600";
  glass["AdditionalParts_Фасады стекло"] = "ПВС";
  EXPECT_FLOAT_EQ(router->GetModulePrice(glass), (3000 + 2 * 800) * 1.1f);
  const ExportModuleData* pair = Line("пвс 300 левый");
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->amount, 2);
  EXPECT_EQ(pair->price, 1600);

  router->ClearExportModulesData();
  PartsDictionary shelf = Module();
  shelf["Корпус"] = "ПК 600";
  // This facade text has no price in the list, yet nothing is reported: for a "ПК" carcass the
  // facade is not looked up as a miss at all, even though the upper facade flag is still on.
  shelf["Фасад"] = "Brenna ПК 600";
  EXPECT_FLOAT_EQ(router->GetModulePrice(shelf), 1500 * 1.1f);
  EXPECT_NE(Line("корпус универсальный дуб пк 600"), nullptr) << "the shelf oak decor names the carcass";
  EXPECT_EQ(router->exportModulesData.size(), 1u) << "no facade line";
  EXPECT_TRUE(reports.empty());
}

TEST_F(NrxRulesTest, EachFacadeHasOneLineUnderItsOwnNameAndPrice) {
  // (No second colour: a module with two colours is priced as a tall cabinet.)
  using Lines = std::vector<std::tuple<std::string, std::string, float>>;
  // Expected facade lines are name, colour and unmarked price. The second facade's line has an
  // empty colour, which keeps its key apart from the first one's; with equal colours both would
  // fall into one line and their prices would be summed.
  const struct {
    const char* what;
    std::string first, second;
    float price;
    Lines facades;
    std::vector<std::string> missing;
    bool noFacades = false;
    bool byArticle = false;
  } cases[] = {
      {"both priced: the second under its pencil key, the first at its own price", "Brenna Белый ШН 600",
       "Brenna ШН 600", (3000 + 2000 + 500) * 1.1f,
       {{"brenna шн 600 левый", "", 500}, {"brenna шн 600 левый", "Белый", 2000}}, {}},
      {"a second facade the list lacks is reported; the first keeps its name", "Brenna Белый ШН 600",
       "Brenna ШН 900", (3000 + 2000) * 1.1f, {{"brenna шн 600 левый", "Белый", 2000}}, {"brenna шн 900"}},
      {"a first facade the list lacks is reported, not recorded under the second's name", "Brenna Белый ШН 900",
       "Brenna ШН 600", (3000 + 500) * 1.1f, {{"brenna шн 600 левый", "", 500}}, {"brenna шн 900"}},
      {"without facades chosen neither facade counts nor has a line", "Brenna Белый ШН 600", "Brenna ШН 600",
       3000 * 1.1f, {}, {}, true},
      {"by article: the first facade by its own article, the second kept in the sum", "Brenna Белый ШН 600",
       "Brenna ШН 600", (3000 + 2200 + 500) * 1.1f,
       {{"brenna шн 600 левый", "", 500}, {"brenna шн 600 левый", "Белый", 2200}}, {}, false, true},
  };
  // Filled for all cases, but four of them run with the article flag off and still expect 2000 or
  // no first facade at all. The dictionary alone therefore changes no price.
  router->nrxArticles = std::make_shared<OrderedMap<std::string, std::string>>();
  (*router->nrxArticles)["brenna шн 600 белый"] = "А-600";
  router->nrxArticlePrice["А-600"] = 2200;
  PartsDictionary none = Module();
  none["AdditionalParts_Фасады верх"] = "Отсутствует";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    router->ClearExportModulesData();
    reports.clear();
    // Set anew in each round, as the flag stays on the router and would otherwise carry over into
    // the next case.
    router->UsePriceFromArticles = c.byArticle;
    PartsDictionary parts = c.noFacades ? none : Module();
    parts["Фасад"] = c.first;
    parts["Фасад2"] = c.second;
    EXPECT_FLOAT_EQ(router->GetModulePrice(parts), c.price);
    Lines facades;
    // Keeps the facade lines alone; the carcass also has a line in each of these cases.
    for (const auto& [key, line] : router->exportModulesData)
      if (line.exportModuleType == ExportModuleType::Facade) facades.emplace_back(line.name, line.color, line.price);
    EXPECT_EQ(facades, c.facades);
    EXPECT_EQ(Missing(), c.missing);
  }
}

TEST_F(NrxRulesTest, TabletopAndExtrasAddTheirOwnLines) {
  PartsDictionary parts = Module();
  // The field holds name, colour and width, divided by bars. The thickness 26 picks the grid and
  // the width 600 its first price, 1000.
  parts["Столешница2"] = "Столешница 26мм|Дуб|600";
  parts["AdditionalParts_Бутылочница металлическая"] = "Бутылочница";
  // Left and right panel come to the same name, so they share one line with amount 2 and price
  // 600.
  parts["AdditionalParts_Боковина левая"] = "УБ для антресоли АНП";
  parts["AdditionalParts_Боковина правая"] = "УБ для антресоли АНП";
  // 3000 + 2000 + 1000 + 1200 + 600 = 7800, or 8580 with markup.
  EXPECT_FLOAT_EQ(router->GetModulePrice(parts), (3000 + 2000 + 1000 + 1200 + 2 * 300) * 1.1f);
  const ExportModuleData* top = Line("Столешница 26");
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->exportModuleType, ExportModuleType::TabletopModule);
  EXPECT_EQ(top->size, 600);
  EXPECT_EQ(top->color, "Дуб");
  ASSERT_NE(Line("бутылочница 2-х уровневая"), nullptr);
  // The name is put together from the collection, the panel and the decor; for Brenna the colour
  // "Белый" turns into "белый глянец".
  const ExportModuleData* panels = Line("brenna уб для антресоли анп белый глянец");
  ASSERT_NE(panels, nullptr);
  EXPECT_EQ(panels->amount, 2);
  EXPECT_EQ(panels->price, 600);

  // Two fields: no tabletop at all; a tabletop the grid lacks: reported with its width.
  router->ClearExportModulesData();
  parts = Module();
  parts["Столешница2"] = "Столешница 26мм|Дуб";
  EXPECT_FLOAT_EQ(router->GetModulePrice(parts), 5000 * 1.1f);
  parts["Столешница2"] = "Столешница 40мм|Дуб|600";
  EXPECT_FLOAT_EQ(router->GetModulePrice(parts), 5000 * 1.1f);
  // The reports were not cleared between the two pricings, so a single name also shows that the
  // field with two parts reported nothing.
  EXPECT_EQ(Missing(), std::vector<std::string>{"Столешница 40"});
  EXPECT_EQ(reports.back().notFoundedElements.at(0).size, "600");
}

TEST_F(NrxRulesTest, ATabletopsThicknessIsReadPastItsLettersInEitherCase) {
  struct Case {
    const char* what;
    std::string field;
    float price;
    int errors;
  };
  // 6000 is the carcass, the facade and the tabletop of 600 together. When what is left after
  // stripping is no number, the whole module is priced 0 with one error. A readable thickness
  // without a grid, such as 40, costs just the tabletop and is reported.
  const std::vector<Case> cases = {
      {"Russian letters", "Столешница 26мм", 6000 * 1.1f, 0},
      {"capitals, Latin letters, brackets and underscores", "(СТОЛЕШНИЦА_26MM)", 6000 * 1.1f, 0},
      {"the Kelvin sign, a Latin letter to the case-blind pattern", "Столешница 26\u212A", 6000 * 1.1f, 0},
      {"\"ё\" lies outside the letters taken", "Столёшница 26мм", 0, 1},
      {"a letter of another alphabet is kept", "Столешница 26ω", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    router->ClearExportModulesData();
    // The capture belongs to the fixture and runs through all cases, so it is emptied to count the
    // errors of one case.
    log.Clear();
    PartsDictionary parts = Module();
    parts["Столешница2"] = c.field + "|Дуб|600";
    EXPECT_FLOAT_EQ(router->GetModulePrice(parts), c.price);
    EXPECT_EQ(log.Count(engine::LogType::Error), c.errors);
  }
}

TEST_F(NrxRulesTest, AFacadeLetterInTheCarcassNameIsLeftOutOfTheCarcassKey) {
  // The letter is dropped whatever its case: "ШНФ 600", "шнф 600" and "ШНф 600" all lead to the
  // key ending in "шн 600".
  for (const std::string carcass : {"ШНФ 600", "шнф 600", "ШНф 600"}) {
    SCOPED_TRACE(carcass);
    router->ClearExportModulesData();
    PartsDictionary parts = Module();
    parts["Корпус"] = carcass;
    EXPECT_FLOAT_EQ(router->GetModulePrice(parts), 5000 * 1.1f);
    EXPECT_NE(Line("корпус универсальный серый шн 600"), nullptr);
  }
  // Without a number after it the letter stays: the carcass has no price.
  router->ClearExportModulesData();
  reports.clear();
  PartsDictionary parts = Module();
  parts["Корпус"] = "ШНФ";
  // The facade is still priced although its carcass is not: 2000 with markup.
  EXPECT_FLOAT_EQ(router->GetModulePrice(parts), 2000 * 1.1f);
  EXPECT_EQ(Missing(), std::vector<std::string>{"корпус универсальный серый шнф"});
}

TEST_F(NrxRulesTest, ATabletopModuleIsPricedByItsWidthWithinTheLengthLimits) {
  struct Case {
    const char* what;
    std::string name, size;
    float price;
    std::vector<std::string> missing;
    float width;
  };
  // In the first case the price and the width are both 2000 by coincidence. The length 1500 goes
  // up to the width 2000, whose nearest grid size is 1200 (800 away, against 1000 for 3000), and
  // that size costs 2000. Lengths outside the limits are reported with the length in the name, and
  // no line is recorded.
  const std::vector<Case> cases = {
      {"26 mm of 1500 takes the 2000 width, priced at the nearest size", "Столешница 26", "1500x600", 2000 * 1.1f, {}, 2000},
      {"600 exactly", "Столешница 26", "600х600", 1000 * 1.1f, {}, 600},
      {"longer than 3050", "Столешница 26", "3100x600", 0, {"Столешница 26 3100 мм"}, 0},
      {"an end tabletop of 38 mm shorter than a metre", "Столешница 38 торцевая", "650x600", 0,
       {"Столешница 38 торцевая 650 мм"}, 0},
      {"an end tabletop longer than 2950", "Столешница 38 торцевая", "3000x600", 0, {"Столешница 38 торцевая 3000 мм"}, 0},
      {"a thickness the grids lack goes to the composed module", "Столешница 40", "600x600", 0,
       {"корпус универсальный серый столешница 40", "Столешница 40"}, 0},
  };
  for (const Case& c : cases) {
    reports.clear();
    router->ClearExportModulesData();
    // Two fields are enough here: the colour of the line comes from the second, while name and
    // length come from the carcass and the size.
    const PartsDictionary parts = {{"Корпус", c.name}, {"Размер", c.size}, {"Столешница2", "26|Дуб"}};
    EXPECT_FLOAT_EQ(router->GetModulePrice(parts), c.price) << c.what;
    EXPECT_EQ(Missing(), c.missing) << c.what;
    // A width of 0 marks the cases that expect no line.
    if (c.width > 0) {
      const ExportModuleData* line = Line(c.name);
      ASSERT_NE(line, nullptr) << c.what;
      EXPECT_EQ(line->size, c.width) << c.what;
      // A tabletop sold as a module of its own has the type Tabletop; one laid on a composed
      // module is recorded as TabletopModule.
      EXPECT_EQ(line->exportModuleType, ExportModuleType::Tabletop) << c.what;
      EXPECT_EQ(line->color, "Дуб") << c.what;
    }
  }
  // A length that is no number: the guard.
  EXPECT_EQ(router->GetModulePrice(PartsDictionary{{"Корпус", "Столешница 26"}, {"Размер", "длинная"}}), 0);
  // One error in the whole test, so the cases above were reported without being logged as errors.
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(NrxRulesTest, AValueTheRulesCannotReadIsLoggedZeroedAndReported) {
  PartsDictionary parts = Module();
  // The name holds no digits, so nothing remains to be read as a thickness.
  parts["Столешница2"] = "Столешница|Дуб|600";
  EXPECT_EQ(router->GetModulePrice(parts), 0);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
  // A zeroed module is reported under the carcass text as it was given, not under its list key,
  // because the module as a whole has failed and not one lookup.
  EXPECT_EQ(Missing(), std::vector<std::string>{"ШН 600"});
  // Without an orientation the facade lines carry none.
  reports.clear();
  parts = Module();
  parts.erase(parts.find("Ориентация"));
  parts["Фасад2"] = "Brenna ШН 600";
  // 3000 + 2000 + 500 = 5500: the second facade takes its own price from the "#1" entry.
  EXPECT_FLOAT_EQ(router->GetModulePrice(parts), 5500 * 1.1f);
  // The log was not cleared, so the one error is still that of the first pricing.
  EXPECT_EQ(log.Count(engine::LogType::Error), 1) << "an absent orientation reads as the empty text";
  EXPECT_TRUE(reports.empty());
}

TEST_F(NrxRulesTest, WithoutAPenalSectionNothingIsPriced) {
  ordered_json envelope = RulesEnvelope();
  // The price list and the other sections stay as they were, so the 0 below comes from the absent
  // penal section and not from a lack of prices; the same module costs 5500 with it.
  envelope["penalParsing"] = nullptr;
  ASSERT_TRUE(router->Read(envelope.dump()));
  EXPECT_EQ(router->GetModulePrice(Module()), 0);
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(router->exportModulesData.empty());
}

TEST_F(NrxRulesTest, SpecialGroupsPriceTheirItemsAlone) {
  struct Case {
    const char* what;
    PartsDictionary parts;
    float price;
    std::string line;
    std::vector<std::string> missing;
  };
  // Whether an entry is listed decides, not its price: the Brenna cornice at 0 gets a line, the
  // Dorvik one is reported. "МО 495" finds the longer "мо 495 опора хром" but is recorded under
  // its own text. The socle's line adds the colour to the listed name, and the Kavi kitchen's line
  // takes the full name.
  const std::vector<Case> cases = {
      {"a metal support", {{"Корпус", "МО 495"}}, 250 * 1.1f, "МО 495", {}},
      {"a metal support the list lacks", {{"Корпус", "МО 550"}}, 0, "", {"МО 550"}},
      {"the plastic socle", {{"Корпус", "Цоколь пластиковый"}, {"Цвет", "черный"}}, 400 * 1.1f,
       "цоколь пластиковый 4 м черный", {}},
      {"a photo-print facade", {{"Фотопечать", "Город"}}, 4000 * 1.1f, "", {}},
      {"a complex object", {{"Комплексный объект", "Стол обеденный ст Я-к"}}, 7000 * 1.1f, "", {}},
      {"a Lomvey cornice without colour", {{"Корпус", "Карниз"}, {"Модульная система", "Lomvey"}}, 700 * 1.1f,
       "Карниз", {}},
      {"a Velbrik cornice by its colour", {{"Корпус", "Карниз"}, {"Модульная система", "Velbrik"}, {"Цвет", "белый"}},
       900 * 1.1f, "Карниз", {}},
      {"a cornice priced 0 is recorded", {{"Корпус", "Карниз"}, {"Модульная система", "Brenna"}}, 0, "Карниз", {}},
      {"a Kavi 2.0 kitchen", {{"Модульная система2", "Kavi 2.0"}, {"Цвет", "Белый"}}, 52000 * 1.1f,
       "Кухня Kavi 2.0 белая", {}},
      {"a Kavi 2.0 kitchen in a colour the list lacks", {{"Модульная система2", "Kavi 2.0"}, {"Цвет", "Черный"}}, 0, "",
       {"kavi 2.0"}},
      {"a cornice the list lacks", {{"Корпус", "Карниз"}, {"Модульная система", "Dorvik"}}, 0, "", {"Карниз"}},
  };
  for (const Case& c : cases) {
    reports.clear();
    router->ClearExportModulesData();
    EXPECT_FLOAT_EQ(router->GetModulePrice(c.parts), c.price) << c.what;
    // An empty line name means that no line may be recorded, which also holds for the priced
    // photo-print facade and the complex object.
    if (!c.line.empty()) EXPECT_NE(Line(c.line), nullptr) << c.what;
    else EXPECT_TRUE(router->exportModulesData.empty()) << c.what;
    EXPECT_EQ(Missing(), c.missing) << c.what;
  }
}

TEST_F(NrxRulesTest, AnEndFacadeIsPricedUnderItsCollectionsNameAndDecorWithTheMarkupOnce) {
  struct Case {
    const char* what;
    std::string ms, colour;
    float line;  // the recorded, unmarked price; 0: reported
    std::string name;
  };
  // Name and price key can differ. For Zanver the list has "fyrn фасад торцевой 720" without a
  // decor, so 450 is found there while the line still carries "дуб". Brenna has both forms, at 600
  // with the decor and 580 without, and the one with the decor is preferred.
  const std::vector<Case> cases = {
      {"Brenna's white is its white gloss", "Brenna", "Белый", 600, "brenna фасад торцевой 720 белый глянец"},
      {"Zanver's are Fyrn's but for its soft decors", "Zanver", "Дуб", 450, "fyrn фасад торцевой 720 дуб"},
      {"Sorvanta's enamel ones are Tamsk's in soft white", "Sorvanta", "Эмаль белый", 520,
       "tamsk фасад торцевой 720 soft white"},
      {"Haskel's are Dorvik's with the decor", "Haskel", "Белая штукатурка", 550,
       "dorvik фасад торцевой 720 белая штукатурка"},
      {"a name the list lacks", "Vornet", "Черный кварц", 0, "vornet фасад торцевой 720 черный кварц"},
  };
  for (const Case& c : cases) {
    reports.clear();
    router->ClearExportModulesData();
    const PartsDictionary parts{{"Корпус", "Фасад торцевой 720"}, {"Модульная система", c.ms}, {"Цвет", c.colour}};
    EXPECT_FLOAT_EQ(router->GetModulePrice(parts), c.line * 1.1f) << c.what;
    if (c.line == 0.0f) {
      EXPECT_TRUE(router->exportModulesData.empty()) << c.what;
      EXPECT_EQ(Missing(), std::vector<std::string>{c.name}) << c.what;
      ASSERT_FALSE(reports.empty());
      // The miss carries the type as well, so an end facade is not reported as an ordinary one.
      EXPECT_EQ(reports[0].notFoundedElements[0].exportModuleType, ExportModuleType::FacadeSide);
      continue;
    }
    const ExportModuleData* line = Line(c.name);
    ASSERT_NE(line, nullptr) << c.what;
    EXPECT_FLOAT_EQ(line->price, c.line) << c.what;
    EXPECT_EQ(line->exportModuleType, ExportModuleType::FacadeSide);
    // The line keeps the collection that was asked for, such as "Zanver", although its name and
    // price come from another one.
    EXPECT_EQ(line->moduleSystem, c.ms);
    EXPECT_TRUE(reports.empty()) << c.what;
  }

  // A decor the collection's special colours do not list leaves the price name, not the line's.
  router->isSpecificColors = true;
  router->ClearExportModulesData();
  const PartsDictionary brenna{{"Корпус", "Фасад торцевой 720"}, {"Модульная система", "Brenna"}, {"Цвет", "Белый"}};
  EXPECT_FLOAT_EQ(router->GetModulePrice(brenna), 580 * 1.1f);
  EXPECT_NE(Line("brenna фасад торцевой 720 белый глянец"), nullptr);
  // The colour listed is the decor after translation, "белый глянец", and not the "Белый" of the
  // parts. With it listed, the decor returns to the key and the price to 600.
  router->spicialColorsEndFacades = {NRXSpecialColors{"Brenna", {"белый глянец"}}};
  router->ClearExportModulesData();
  EXPECT_FLOAT_EQ(router->GetModulePrice(brenna), 600 * 1.1f);
}

TEST_F(NrxRulesTest, AReadyMadeSetIsFoundByItsCollectionNameAndColours) {
  // The listed colour "венге/белый" is a pair: the first half is found in the carcass colour "Дуб
  // Венге", the second in "Белый глянец". The set is thus matched by parts of the colours, and its
  // line takes the full name.
  const PartsDictionary set = {{"Корпус", "Комод"},
                               {"НазваниеКаталога", "Комоды"},
                               {"Модульная система", "Nuvra"},
                               {"Корпус цвет", "Дуб Венге"},
                               {"Цвет", "Белый глянец"}};
  EXPECT_FLOAT_EQ(router->GetModulePrice(set), 9000 * 1.1f);
  EXPECT_NE(Line("Комод Нувра"), nullptr);
  PartsDictionary other = set;
  // One colour that does not fit is enough to lose the set. It is then reported once under its
  // lower-case name, with no separate miss for a carcass or a facade.
  other["Цвет"] = "Черный";
  EXPECT_EQ(router->GetModulePrice(other), 0);
  EXPECT_EQ(Missing(), std::vector<std::string>{"комод"});
}

}  // namespace
}  // namespace DuduverudIzeriv::NRXPriceReaderUpdate3
