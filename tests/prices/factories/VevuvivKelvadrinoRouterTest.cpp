// The Vevuviv Kelvadrino router: its price text (read, refused, null, the column configuration,
// an envelope taking only the rows), the flat list, the two price categories, the tables of
// aliases and special modules (their files' texts, the order of the special modules), the look-ups,
// the pricing of special modules, pictures and clocks, the vendor-code lines, the failures that
// make a pricing cost nothing, and the exporter's alerts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "prices/factories/kelvadrino/VevuvivKelvadrinoExport.h"
#include "prices/factories/kelvadrino/VevuvivKelvadrinoRouter.h"
#include "prices/model/JsonPriceData.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

using nlohmann::ordered_json;

// Nine rows whose positions matter to the tests: row 4 is the chest and row 7 the wardrobe door,
// and both are edited by index. The two wardrobe bodies share name and module system and differ in
// description, category and price. The last row has a price of zero. Just two columns are given,
// so the others show their defaults when the list is written out.
ordered_json KelvadrinoList() {
  return ordered_json::parse(R"J({
    "nameCellColumn": 15, "priceCellColumn": 17,
    "modules": [
      {"name": "Картина 600х800", "fullName": "Картина «Лес» 60×80", "ms": "Интерьерные картины", "article": "PIC-68", "price": 3000, "retailPrice": 4500},
      {"name": "картина 500х700", "fullName": "Картина 70×50", "ms": "интерьерные картины", "article": "PIC-75", "price": 2000, "retailPrice": 2600},
      {"name": "часы круглые (d300)", "fullName": "Часы круглые 30 см", "ms": "часы", "article": "CL-300", "price": 1500, "retailPrice": 2100},
      {"name": "часы настенные tamsel", "fullName": "Часы Tamsel", "ms": "часы", "article": "CL-T", "price": 5000, "retailPrice": 6400},
      {"name": "комод 3 ящика", "fullName": "Комод Ривьера 3 ящика", "ms": "Ривьера", "article": "K-3", "price": 10000, "retailPrice": 14000},
      {"name": "корпус шкафа", "fullName": "Корпус шкафа Ривьера", "ms": "ривьера", "desc": "белый", "article": "W-C", "category": "2", "price": 8000, "retailPrice": 11000},
      {"name": "корпус шкафа", "fullName": "Корпус шкафа Ривьера дуб", "ms": "ривьера", "desc": "дуб", "article": "W-CD", "category": "1", "price": 8500, "retailPrice": 11500},
      {"name": "дверь шкафа", "fullName": "Дверь шкафа Ривьера", "ms": "ривьера", "article": "W-D", "price": 2000, "retailPrice": 3000},
      {"name": "пуф", "fullName": "Пуф без цены", "ms": "ривьера", "article": "P-0", "price": 0, "retailPrice": 0}
    ]
  })J");
}

// The two aliases spell their target differently, "Ривьера" and "ривьера", so a line's module
// system shows which alias was taken.
constexpr const char* kKelvadrinoAliases = R"([{"ms": "Ривьера Люкс", "alias": "Ривьера"}, {"ms": "прованс", "alias": "ривьера"}])";
// Two wardrobes share a name and are told apart by their module systems alone. The incomplete one
// asks for "полка шкафа", which the price list does not have, so pricing it gives a sum and a miss
// together.
constexpr const char* kKelvadrinoSpecModules = R"([
  {"name": "шкаф ривьера", "moduleSystems": ["Ривьера"], "elements": [
     {"name": "корпус шкафа", "desc": "Белый", "isUseColor": true},
     {"name": "дверь шкафа", "amount": 2}]},
  {"name": "шкаф ривьера", "moduleSystems": ["прованс2"], "elements": [{"name": "дверь шкафа"}]},
  {"name": "шкаф неполный", "moduleSystems": ["ривьера"], "elements": [
     {"name": "дверь шкафа"}, {"name": "полка шкафа"}]}
])";

// Holds one router under test in a world of its own and gathers each report of missing prices, so
// a test can check what was reported as well as the price.
class VevuvivKelvadrinoRouterTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the world exists by the time the scene object
  // is created.
  VevuvivKelvadrinoRouterTest() {
    router = engine::SceneObject::Create("KelvadrinoДемо")->AddComponent<VevuvivKelvadrinoRouter>();
    // With the flag off, the columns come from the price text (15 and 17). The column
    // configuration test turns it back on.
    router->parserColumnsConfig.inited = false;
    // Reports pile up over the whole test, so their number counts the pricings that reported
    // something.
    router->notFoundedRouter().Add([this](const NotFoundItmesPrice& report) { reports.push_back(report); });
  }
  ~VevuvivKelvadrinoRouterTest() override {
    // This body runs before the members are destroyed, so dialogs are hidden while the world is
    // still alive. The pointer is null when there is no manager.
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull()) dialogs->HideAll();
  }
  // ASSERT needs a void function, and a failure here leaves Load but not the test that called it.
  void Load() {
    ASSERT_TRUE(router->Read(KelvadrinoList().dump()));
    ASSERT_TRUE(router->MSAliasesFromJson(kKelvadrinoAliases));
    ASSERT_TRUE(router->SpecModulesFromJson(kKelvadrinoSpecModules));
  }
  float Price(const PartsDictionary& parts) { return router->GetModulePrice(parts); }
  // An empty size leaves the key out altogether, which is how a piece without a size is made. The
  // colour is put in each time, and tests that need a piece without one erase it.
  static PartsDictionary Item(const std::string& name, const std::string& ms, const std::string& size = "") {
    PartsDictionary parts{{"Корпус", name}, {"Модульная система", ms}, {"Цвет", "Белый"}};
    if (!size.empty()) parts["Размер"] = size;
    return parts;
  }
  // Names come in the order of the router's container. Lines stay there from one pricing to the
  // next until ClearExportModulesData.
  std::vector<std::string> LineNames() const {
    std::vector<std::string> names;
    for (const auto& [key, line] : router->exportModulesData) names.push_back(line.name);
    return names;
  }
  // Gives the misses of the last pricing that had some, unlike reports, which keeps them all.
  // After the picture and then the pouf are priced, just the pouf is listed.
  std::vector<std::string> MissNames() {
    std::vector<std::string> names;
    if (router->HasNotFoundModulePrice())
      for (const NotFoundItemPrice& item : router->NotFoundModulePrice().notFoundedElements) names.push_back(item.name);
    return names;
  }

  // Declared first and so destroyed last, after the log and the reports.
  engine::World world;
  // Not owned: the component belongs to its scene object, and the test never deletes it.
  VevuvivKelvadrinoRouter* router = nullptr;
  std::vector<NotFoundItmesPrice> reports;
  testing_support::LogCapture log;
};

/* THE PRICE TEXT */

TEST_F(VevuvivKelvadrinoRouterTest, ToJsonReadsBackUnchangedWithItsColumnsAndRows) {
  Load();
  std::string name;
  // The name is an out parameter, filled with the name of the scene object.
  const std::string first = router->ToJson(name);
  EXPECT_EQ(name, "KelvadrinoДемо");
  const ordered_json written = engine::JsonParseOrdered(first);
  std::vector<std::string> members;
  // The ordered parser keeps members as they were written, so this checks their order as well as
  // their presence.
  for (const auto& [key, value] : written.items()) members.push_back(key);
  EXPECT_EQ(members, (std::vector<std::string>{"nameCellColumn", "priceCellColumn", "price2CellColumn", "msCellColumn",
                                               "articleCellColumn", "categoryCellColumn", "descCellColumn",
                                               "sectionCellColumn", "modules"}));
  EXPECT_EQ(written["nameCellColumn"], 15);
  EXPECT_EQ(written["price2CellColumn"], 10);  // absent: the default
  // A field the row did not have is written as null, not left out.
  EXPECT_TRUE(written["modules"][0]["section"].is_null());
  // Writing, reading and writing again must give the same text, so no default or null changes on
  // the way.
  ASSERT_TRUE(router->Read(first));
  EXPECT_EQ(router->ToJson(name), first);
}

TEST_F(VevuvivKelvadrinoRouterTest, TheColumnConfigurationIsCopiedInWhenInited) {
  router->parserColumnsConfig.inited = true;
  router->parserColumnsConfig.nameCellColumn = 1;
  ASSERT_TRUE(router->Read(KelvadrinoList().dump()));
  EXPECT_EQ(router->Parser().nameCellColumn, 1);
  // The list says 17 and the test set just the name column, so 7 is the configuration's own value:
  // all of it replaces the list's columns, not just the field that was changed.
  EXPECT_EQ(router->Parser().priceCellColumn, 7);
  // Clearing drops the rows but leaves the configured columns in place.
  router->ClearPrices();
  EXPECT_EQ(router->Parser().nameCellColumn, 1);
  EXPECT_TRUE(router->Parser().modules.empty());
}

TEST_F(VevuvivKelvadrinoRouterTest, AnEnvelopeTakesOnlyTheRowsAndKeepsTheColumns) {
  Load();
  ordered_json other = ordered_json::parse(R"({"nameCellColumn": 99, "modules": [
      {"name": "пуф", "fullName": "Пуф", "ms": "ривьера", "price": 700, "retailPrice": 900}]})");
  JsonPriceData envelope;
  envelope.json = other.dump();
  router->FillDictionary(envelope);
  EXPECT_EQ(router->Parser().nameCellColumn, 15);
  ASSERT_EQ(router->Parser().modules.size(), 1u);
  // The key is module system, name and article joined by spaces. This row has no article, so the
  // key ends with the name. The value 900 is the retail price, the category at the start.
  EXPECT_FLOAT_EQ(router->GetAllModulesPrice().at("ривьера пуф"), 900);
  // A list that does not read is logged and changes nothing.
  envelope.json = R"({"modules": {"a": 1}})";
  router->FillDictionary(envelope);
  EXPECT_TRUE(log.Has(engine::LogType::Error));
  EXPECT_EQ(router->Parser().modules.size(), 1u);
}

TEST_F(VevuvivKelvadrinoRouterTest, TextsThatAreNoPriceListAreRefusedAndLoseNothing) {
  Load();
  // Broken JSON, a price that is text, a column that is no whole number, a list in place of an
  // object, and an empty text. Each is refused before the nine loaded rows are touched.
  for (const char* text : {"{not json", R"({"modules": [{"price": "дорого"}]})", R"({"nameCellColumn": 1.5})", "[]", ""}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(router->Read(text));
    EXPECT_EQ(router->Parser().modules.size(), 9u);
  }
  // The text null is valid JSON and behaves differently from the refused texts: Read still returns
  // false, but the loaded list is gone and pricing gives 0.
  EXPECT_FALSE(router->Read("null"));
  EXPECT_TRUE(router->GetAllModulesPrice().empty());
  EXPECT_FLOAT_EQ(Price(Item("Комод 3 ящика", "Ривьера")), 0);
}

TEST_F(VevuvivKelvadrinoRouterTest, TheFlatListIsInTheCategoryItWasBuiltIn) {
  Load();
  EXPECT_EQ(router->GetPriceCategory(), "Розница");
  EXPECT_EQ(*router->GetAvailablePriceCategories(), (std::vector<std::string>{"Розница", "Опт"}));
  EXPECT_FLOAT_EQ(router->GetAllModulesPrice().at("Ривьера комод 3 ящика K-3"), 14000);
  EXPECT_EQ(router->GetAllModulesPrice().size(), 9u);
  router->SetPriceCategory("Опт");
  EXPECT_FLOAT_EQ(router->GetAllModulesPrice().at("Ривьера комод 3 ящика K-3"), 14000);  // kept until dropped
  // Drops the flat list but not the rows, so the next call builds it again in the current category
  // and gives 10000. GetModulePrice does not use this stored list and follows a change of category
  // at once.
  router->ClearAllPrices();
  EXPECT_FLOAT_EQ(router->GetAllModulesPrice().at("Ривьера комод 3 ящика K-3"), 10000);
}

// Category 0 is retail and 1 is wholesale. The comparison is exact, so even "розница" in lower
// case and the empty text give wholesale.
TEST_F(VevuvivKelvadrinoRouterTest, OnlyTheExactRetailTextSelectsRetail) {
  for (const auto& [text, category] : std::vector<std::pair<std::string, int>>{
           {"Розница", 0}, {"Опт", 1}, {"опт", 1}, {"розница", 1}, {"", 1}, {"Суперопт", 1}}) {
    router->SetPriceCategory(text);
    EXPECT_EQ(router->priceCategory, category) << text;
  }
}

/* TABLES */

TEST_F(VevuvivKelvadrinoRouterTest, TableFilesReadWithAStrayFirstCharacterAndRefuseWhatIsNoList) {
  // No prefix, a UTF-8 byte order mark and a question mark. The mark is three bytes but one
  // character, and it is skipped as a whole.
  for (const std::string& prefix : {std::string(), std::string("\xEF\xBB\xBF"), std::string("?")}) {
    ASSERT_TRUE(router->MSAliasesFromJson(prefix + kKelvadrinoAliases)) << prefix;
    EXPECT_EQ(router->msAliases.size(), 2u);
  }
  // In "ab[]" two characters stand before the list, and just one may be skipped, so it is refused
  // like the texts of a wrong shape.
  for (const char* text : {"", "{}", "[{\"ms\": 1}]", "ab[]"}) {
    log.Clear();
    EXPECT_FALSE(router->MSAliasesFromJson(text)) << text;
    EXPECT_FALSE(router->SpecModulesFromJson(text)) << text;
    EXPECT_TRUE(log.Has(engine::LogType::Error));
    // The two aliases read by the loop above are still there: a refused text does not empty the
    // table.
    EXPECT_EQ(router->msAliases.size(), 2u);
  }
}

TEST_F(VevuvivKelvadrinoRouterTest, SpecialModulesAreSortedByNameAbsentAndEmptyFirst) {
  ASSERT_TRUE(router->SpecModulesFromJson(
      R"([{"name": "b"}, {"name": null}, {"name": "A", "ms": "1"}, {"name": ""}, {"name": "a", "ms": "2"}, {"name": "Б"}, {"name": "а"}])"));
  std::vector<std::string> names;
  for (const auto& module : router->specModules) names.push_back(module.name.value_or("(нет)") + module.ms.value_or(""));
  // The sort ignores case: by character code "Б" would come before "а", yet it stands after it.
  // "A" and "a" count as equal and keep the order of the file. A null name goes before an empty
  // one.
  EXPECT_EQ(names, (std::vector<std::string>{"(нет)", "", "A1", "a2", "b", "а", "Б"}));
  EXPECT_EQ(router->specModules[0].elements.size(), 0u);
}

TEST_F(VevuvivKelvadrinoRouterTest, LookUpsCompareNormalisedTextsAndTheCategoryExactly) {
  Load();
  const VevuvivKelvadrinoParser& list = router->Parser();
  // The arguments are module system, name, description, whether the category counts, and the
  // category. An empty description matches any, so the first body row is found.
  EXPECT_EQ(list.FindModule(" РИВЬЕРА ", "Корпус шкафа", "", false, "2")->article, "W-C");
  // The oak row has category 1 and is found although 2 is passed, because the flag is false and
  // the category is ignored.
  EXPECT_EQ(list.FindModule("ривьера", "корпус шкафа", "ДУБ", false, "2")->article, "W-CD");
  EXPECT_EQ(list.FindModule("ривьера", "корпус шкафа", "", true, "1")->article, "W-CD");
  // The same search with the flag on finds nothing, as the oak row is not in category 2.
  EXPECT_EQ(list.FindModule("ривьера", "корпус шкафа", "дуб", true, "2"), nullptr);
  EXPECT_EQ(router->FindMSAlias(" ривьера люкс")->alias, "Ривьера");
  EXPECT_EQ(router->FindSpecModule("Шкаф Ривьера", "прованс2"), &router->specModules[2]);  // sorted after "шкаф неполный"
  // The name alone is not enough: two wardrobes have it, but neither lists this module system.
  EXPECT_EQ(router->FindSpecModule("шкаф ривьера", "лофт"), nullptr);
}

/* PRICING */

TEST_F(VevuvivKelvadrinoRouterTest, PicturesAndClocksArePricedUnderTheirRewrittenNames) {
  Load();
  struct Case {
    const char* name;
    const char* ms;
    const char* size;
    float price;
    const char* line;
  } cases[] = {
      {"Картина Лес", "Декор", "600x800", 4500, "Картина «Лес» 60×80"},
      {"Картина  Озеро", "Декор", "700.9x500,2", 2600, "Картина 70×50"},  // cut, and found with the sides swapped
      {"Часы", "Декор", "300x300", 2100, "Часы круглые 30 см"},
      {"Часы кухонные", "Коллекция Tamsel", "", 6400, "Часы Tamsel"},
      {"Комод  3 ящика", "Ривьера", "", 14000, "Комод Ривьера 3 ящика"},
      {"Комод 3 ящика", "Прованс", "", 14000, "Комод Ривьера 3 ящика"},  // the alias of the module system
  };
  // Pictures are looked up by their size and not by their title, under a module system other than
  // the piece's own. A round clock takes its diameter from the size, and the Tamsel clock is known
  // by its module system. Doubled spaces do not matter.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, LineNames would also return the lines of the cases before.
    router->ClearExportModulesData();
    EXPECT_FLOAT_EQ(Price(Item(c.name, c.ms, c.size)), c.price);
    EXPECT_EQ(LineNames(), std::vector<std::string>{c.line});
  }
  EXPECT_TRUE(reports.empty());
  // The line keeps the module system as the alias writes it.
  EXPECT_EQ(router->exportModulesData.begin()->second.moduleSystem, "ривьера");
  // The last case is the one still recorded here, and its vendor code is the article of the price
  // row.
  EXPECT_EQ(router->exportModulesData.begin()->second.vendorCode, "K-3");
}

TEST_F(VevuvivKelvadrinoRouterTest, ASpecialModuleSumsItsRowsAndReportsAMissByTheFurniture) {
  Load();
  // The alias turns "Ривьера Люкс" into "Ривьера", which selects the first wardrobe: one body at
  // 11000 and two doors at 3000 make 17000.
  EXPECT_FLOAT_EQ(Price(Item("Шкаф Ривьера", "Ривьера Люкс")), 11000 + 2 * 3000);
  EXPECT_EQ(LineNames(), (std::vector<std::string>{"Корпус шкафа Ривьера", "Дверь шкафа Ривьера"}));
  EXPECT_EQ(router->exportModulesData.begin()[1].second.amount, 2);
  EXPECT_EQ(router->exportModulesData.begin()[1].second.moduleSystem, "Ривьера");  // the alias as stored
  router->SetPriceCategory("Опт");
  EXPECT_FLOAT_EQ(Price(Item("Шкаф Ривьера", "Ривьера Люкс")), 8000 + 2 * 2000);  // at once
  // The lines were not cleared between the two pricings, so the same body joins its line and the
  // prices add up: 11000 retail and 8000 wholesale.
  EXPECT_FLOAT_EQ(router->exportModulesData.begin()->second.price, 11000 + 8000);
  // The row that is missing does not cancel the rest: the door's 2000 is still returned, so a
  // price above zero can come with a miss.
  EXPECT_FLOAT_EQ(Price(Item("Шкаф неполный", "Ривьера")), 2000);
  ASSERT_EQ(reports.size(), 1u);
  // The miss names the whole piece, in normalised form with its module system, and not the shelf
  // that was not found.
  EXPECT_EQ(MissNames(), std::vector<std::string>{"ривьера шкаф неполный"});
}

TEST_F(VevuvivKelvadrinoRouterTest, MissesAndZeroPricesAreReportedAndMarkupAppliedOnce) {
  Load();
  router->SetMarkup(10);
  // 14000 with 10 percent on top. The recorded line below keeps 14000, so whoever reads the lines
  // has to apply the markup.
  EXPECT_FLOAT_EQ(Price(Item("Комод 3 ящика", "Ривьера")), 15400);
  EXPECT_FLOAT_EQ(router->exportModulesData.begin()->second.price, 14000);
  EXPECT_FLOAT_EQ(Price(Item("Картина Море", "Декор", "100x100")), 0);
  // The miss carries the rewritten name with the size in it, but the piece's own module system and
  // not the one pictures are looked up under.
  EXPECT_EQ(MissNames(), std::vector<std::string>{"декор картина 100х100"});
  EXPECT_EQ(reports.back().notFoundedElements[0].color, "белый");
  EXPECT_FLOAT_EQ(Price(Item("Пуф", "Ривьера")), 0);
  // Here a row was found and its price is zero, so the miss takes the full name from the row and
  // not a name built from the piece.
  EXPECT_EQ(MissNames(), std::vector<std::string>{"Пуф без цены"});
  EXPECT_FLOAT_EQ(Price({{"Корпус", "Комод 3 ящика"}}), 0);  // no module system: nothing
  // Still two: a piece without a module system costs nothing and is not reported.
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(VevuvivKelvadrinoRouterTest, EachPricingOfASequenceGivesWhatAFreshRouterGivesIt) {
  Load();
  PartsDictionary noColour = Item("Картина Море", "Декор", "100x100");
  // Erasing by iterator needs the key to be there, and Item puts it in. The same picture with a
  // colour comes just before this one, so a colour left over from it would show.
  noColour.erase(noColour.find("Цвет"));
  PartsDictionary emptyColour = Item("Пуф", "Ривьера");
  emptyColour["Цвет"] = "";
  const std::vector<PartsDictionary> sequence = {
      Item("Шкаф Ривьера", "Ривьера Люкс"), Item("Картина Лес", "Декор", "600x800"),
      Item("Картина Море", "Декор", "100x100"), noColour,
      Item("Комод 3 ящика", "Прованс"), Item("Часы кухонные", "Коллекция Tamsel"),
      Item("Шкаф неполный", "Ривьера"), emptyColour,
      Item("Часы", "Декор", "300x300"), Item("Ком", "Р"),
  };
  // One router prices the whole sequence while a new one prices each piece alone. Any difference
  // means that something of an earlier piece was carried over.
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    SCOPED_TRACE("pricing " + std::to_string(i));
    auto* fresh = engine::SceneObject::Create("KelvadrinoДемо")->AddComponent<VevuvivKelvadrinoRouter>();
    fresh->parserColumnsConfig.inited = false;
    ASSERT_TRUE(fresh->Read(KelvadrinoList().dump()));
    ASSERT_TRUE(fresh->MSAliasesFromJson(kKelvadrinoAliases));
    ASSERT_TRUE(fresh->SpecModulesFromJson(kKelvadrinoSpecModules));
    // Lines of the same part add up, so without this the long-used router would show larger
    // amounts than the new one.
    router->ClearExportModulesData();
    EXPECT_FLOAT_EQ(Price(sequence[i]), fresh->GetModulePrice(sequence[i]));
    const auto lines = [](const VevuvivKelvadrinoRouter& r) {
      std::vector<std::string> texts;
      for (const auto& [key, line] : r.exportModulesData)
        texts.push_back(key + "|" + line.name + "|" + std::to_string(line.amount) + "|" + std::to_string(line.price) +
                        "|" + line.moduleSystem + "|" + line.color + "|" + line.vendorCode);
      return texts;
    };
    EXPECT_EQ(lines(*router), lines(*fresh));
    std::vector<NotFoundItemPrice> misses, freshMisses;
    if (router->HasNotFoundModulePrice()) misses = router->NotFoundModulePrice().notFoundedElements;
    if (fresh->HasNotFoundModulePrice()) freshMisses = fresh->NotFoundModulePrice().notFoundedElements;
    // Stops the test when the counts differ, since the loop below indexes both lists by the same
    // number.
    ASSERT_EQ(misses.size(), freshMisses.size());
    for (std::size_t m = 0; m < misses.size(); ++m) {
      EXPECT_EQ(misses[m].name, freshMisses[m].name);
      EXPECT_EQ(misses[m].color, freshMisses[m].color);
      EXPECT_EQ(misses[m].moduleSystem, freshMisses[m].moduleSystem);
    }
  }
}

// What one pricing gave: the price, the lines, the misses reported and the errors logged.
std::string Outcome(VevuvivKelvadrinoRouter& r, const PartsDictionary& parts) {
  // Captures the messages of this one call, so that they can be compared as part of the text.
  testing_support::LogCapture captured;
  r.ClearExportModulesData();
  std::vector<std::string> misses;
  // Declared after the list its callback fills by reference, so it is destroyed before that list.
  const engine::Subscription listening = r.notFoundedRouter().Subscribe([&](const NotFoundItmesPrice& report) {
    for (const NotFoundItemPrice& item : report.notFoundedElements)
      misses.push_back(item.name + "|" + item.color + "|" + item.moduleSystem + "|" + item.size);
  });
  // The pricing has to come first, as it fills the lines, the misses and the log read below.
  std::string text = std::to_string(r.GetModulePrice(parts));
  for (const auto& [key, line] : r.exportModulesData)
    text += "\nline " + key + "|" + line.name + "|" + std::to_string(line.amount) + "|" + std::to_string(line.price) +
            "|" + line.moduleSystem + "|" + line.vendorCode;
  for (const std::string& miss : misses) text += "\nmiss " + miss;
  for (const testing_support::CapturedLog& entry : captured.Entries()) text += "\nlog " + entry.message;
  return text;
}

TEST_F(VevuvivKelvadrinoRouterTest, APiecePricedAgainGivesWhatAFreshRouterGivesIt) {
  Load();
  // One second router is enough, because it reads its list and tables anew before each piece.
  auto* fresh = engine::SceneObject::Create("KelvadrinoДемо")->AddComponent<VevuvivKelvadrinoRouter>();
  fresh->parserColumnsConfig.inited = false;
  PartsDictionary noColour = Item("Картина Море", "Декор", "100x100");
  noColour.erase(noColour.find("Цвет"));
  PartsDictionary emptyColour = Item("Пуф", "Ривьера");
  emptyColour["Цвет"] = "";
  const std::vector<PartsDictionary> pieces = {
      Item("Шкаф Ривьера", "Ривьера Люкс"), Item("Картина Лес", "Декор", "600x800"),
      Item("Картина Лес", "Декор", "800x600"), Item("Картина Море", "Декор", "100x100"), noColour,
      Item("Комод 3 ящика", "Прованс"), Item("Часы кухонные", "Коллекция Tamsel"), Item("Шкаф неполный", "Ривьера"),
      emptyColour, Item("Часы", "Декор", "300x300"), Item("Ком", "Р"), Item("Картина", "Декор", "600"),
      Item("Часы", "Декор", "x300"), {{"Корпус", "Комод 3 ящика"}}};
  // Round 0 prices each piece for the first time, round 1 repeats them unchanged, and round 2
  // repeats them in wholesale, where an answer kept from retail would show.
  for (int round = 0; round < 3; ++round)
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      SCOPED_TRACE("round " + std::to_string(round) + ", piece " + std::to_string(i));
      ASSERT_TRUE(fresh->Read(KelvadrinoList().dump()));  // a new list keeps no piece
      ASSERT_TRUE(fresh->MSAliasesFromJson(kKelvadrinoAliases));
      ASSERT_TRUE(fresh->SpecModulesFromJson(kKelvadrinoSpecModules));
      fresh->priceCategory = router->priceCategory = round == 2 ? 1 : 0;
      // The two calls may run in either order but never interleave, so each captures just its own
      // messages.
      EXPECT_EQ(Outcome(*router, pieces[i]), Outcome(*fresh, pieces[i]));
    }
}

TEST_F(VevuvivKelvadrinoRouterTest, APiecePricedAgainFollowsTheListAndTheTables) {
  Load();
  const PartsDictionary chest = Item("Комод 3 ящика", "Прованс");
  const PartsDictionary wardrobe = Item("Шкаф Ривьера", "Ривьера");
  EXPECT_FLOAT_EQ(Price(chest), 14000.0f);
  EXPECT_FLOAT_EQ(Price(wardrobe), 11000.0f + 2 * 3000.0f);
  // The aliases and the special modules read anew, or changed in their length.
  ASSERT_TRUE(router->MSAliasesFromJson(R"([{"ms": "прованс", "alias": "часы"}])"));
  // The chest is now looked for among the clocks, where there is no such row.
  EXPECT_FLOAT_EQ(Price(chest), 0.0f);
  router->msAliases.clear();
  // Without an alias "Прованс" stands for itself, and the list has no rows in it.
  EXPECT_FLOAT_EQ(Price(chest), 0.0f);
  // The tables are public and changed here without going through the reader, so the router must
  // notice the new length by itself.
  router->msAliases.push_back({"Прованс", "Ривьера"});
  EXPECT_FLOAT_EQ(Price(chest), 14000.0f);
  ASSERT_TRUE(router->SpecModulesFromJson(R"([{"name": "шкаф ривьера", "moduleSystems": ["ривьера"],
      "elements": [{"name": "дверь шкафа", "amount": 3}]}])"));
  EXPECT_FLOAT_EQ(Price(wardrobe), 3 * 3000.0f);
  router->specModules.clear();
  // The wardrobe has no price row of its own, so without its special module it costs nothing.
  EXPECT_FLOAT_EQ(Price(wardrobe), 0.0f);
  // The list read anew, its rows taken from an envelope, or rows added.
  ASSERT_TRUE(router->SpecModulesFromJson(kKelvadrinoSpecModules));
  ordered_json list = KelvadrinoList();
  list["modules"][4]["retailPrice"] = 15000;
  ASSERT_TRUE(router->Read(list.dump()));
  EXPECT_FLOAT_EQ(Price(chest), 15000.0f);
  list["modules"][7]["retailPrice"] = 3500;
  JsonPriceData data;
  data.json = list.dump();
  router->FillDictionary(data);
  // 11000 for the body and twice the new 3500 for the doors, 18000 in all.
  EXPECT_FLOAT_EQ(Price(wardrobe), 11000.0f + 2 * 3500.0f);
  VevuvivKelvadrinoParser rows = router->Parser();
  // A vector allows inserting a copy of one of its own elements. The copy goes to the front, where
  // it is met before the original chest, so its 16000 wins over 15000.
  rows.modules.insert(rows.modules.begin(), rows.modules[4]);
  rows.modules[0].retailPrice = 16000;
  ASSERT_TRUE(router->Read(rows.ToJson().dump()));
  EXPECT_FLOAT_EQ(Price(chest), 16000.0f);
  // The price category.
  router->SetPriceCategory(VevuvivKelvadrinoRouter::kWholesale);
  // Both chest rows keep the wholesale price of 10000, since just their retail prices were
  // changed.
  EXPECT_FLOAT_EQ(Price(chest), 10000.0f);
  EXPECT_FLOAT_EQ(Price(wardrobe), 8000.0f + 2 * 2000.0f);
}

TEST_F(VevuvivKelvadrinoRouterTest, AValueOfAFormTheRulesCannotReadMakesThePriceZero) {
  Load();
  const std::vector<PartsDictionary> cases = {
      Item("Картина", "Декор", "600"),          // a size without its second side
      Item("Картина", "Декор", "широкаяx800"),  // a side that is no number
      Item("Часы", "Декор", "x300"),
  };
  for (const PartsDictionary& parts : cases) {
    // Cleared for each piece, so the error found below belongs to this one.
    log.Clear();
    EXPECT_FLOAT_EQ(Price(parts), 0);
    EXPECT_TRUE(log.Has(engine::LogType::Error));
  }
  // A row without module system or name met before the match.
  router->MSAliasesFromJson(R"([{"alias": "x"}])");
  EXPECT_FLOAT_EQ(Price(Item("Комод 3 ящика", "Ривьера")), 0);
  // These failures are logged but never reported as missing prices, in contrast to a piece that is
  // simply not in the list.
  EXPECT_TRUE(reports.empty());
}

/* THE EXPORTER */

TEST_F(VevuvivKelvadrinoRouterTest, TheExporterWithoutARouterShowsItsOwnLowerCaseTitle) {
  auto* exporter = engine::SceneObject::Create("VevuvivKelvadrinoExport")->AddComponent<VevuvivKelvadrinoExport>();
  exporter->Export();
  // Runs a few frames before the dialog is looked for.
  for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
  auto* dialogs = engine::ui::DialogManager::InstanceOrNull();
  ASSERT_NE(dialogs, nullptr);
  // Checked with ASSERT because front() on an empty list is undefined.
  ASSERT_EQ(dialogs->OpenDialogs().size(), 1u);
  EXPECT_EQ(dialogs->OpenDialogs().front()->GetTitle(), "цены не найдены");
  EXPECT_EQ(dialogs->OpenDialogs().front()->GetBody(), "Сначала необходимо загрузить цены в программу.");
}

}  // namespace
}  // namespace DuduverudIzeriv
