// The Brisko router: its price list (the first and a later load, a text that does not read, the
// round trip of ToJson without the parse configuration), the listing keys and their cache, the
// lookups, the nomenclature lines, the size texts, the module price rules (height table,
// non-standard surcharge and labels, facade sets, bar modules, tabletop variants and categories,
// markup, not-found records), and the parse configuration as the text and as the server give it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "prices/factories/brisko/BriskoPRU3.h"
#include "prices/factories/router/RouterKit.h"
#include "prices/model/JsonPriceData.h"
#include "tests/prices/factories/TableDownloadFixture.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

using nlohmann::ordered_json;

// The facade names and facade prices are two parallel arrays matched by index, so the second name
// takes the second price. With both left empty the row has a carcass price and no facade set, as
// the two "бс" rows below.
ordered_json BriskoRow(const std::string& name, float price, std::vector<std::string> facades = {},
                       std::vector<float> prices = {}) {
  return ordered_json{{"corpusName", name},
                      {"corpusPrice", price},
                      {"color", ""},
                      {"facadeNames", facades},
                      {"facadePrices", prices}};
}

// Needs exactly one price per category: the four elements are read by index without a check, so a
// shorter vector would be read past its end. The flags come in the order angular, left, right, the
// same as in GetTableTopByTitleSizeAndSize.
ordered_json BriskoTop(int titleSize, float size, std::vector<float> prices, bool angular = false, bool left = false,
                       bool right = false) {
  return ordered_json{{"titleSize", titleSize}, {"size", size},         {"firstPrice", prices[0]},
                      {"secondPrice", prices[1]}, {"thirdPrice", prices[2]}, {"fourthPrice", prices[3]},
                      {"isSimple", false},       {"isAngular", angular}, {"isLeft", left},
                      {"isRight", right}};
}

// The list the rules below price.
ordered_json BriskoList() {
  // The order of the rows is part of the data: tests reach "шн 600" as index 0, "шн 300" as index
  // 2 and "бс 38 мм 2 к" as index 7, and others expect a count of 10. Add new rows at the end and
  // adjust the counts. The first row spells its facade set "Альта" and the others "альта", which
  // shows where the spelling is kept and where letter case is ignored.
  ordered_json modules = ordered_json::array(
      {BriskoRow("шн 600", 4000, {"Альта", "Вега"}, {2000, 2500}), BriskoRow("шн 500", 3500, {"альта"}, {1800}),
       BriskoRow("шн 300", 2500, {"альта"}, {1000}), BriskoRow("шнпу 300", 3000, {"альта"}, {1200}),
       BriskoRow("шну 800*800", 6000, {"альта"}, {3000}), BriskoRow("шнуд 300", 2800, {"альта"}, {900}),
       BriskoRow("панель 600х720", 700, {"альта"}, {400}), BriskoRow("бс 38 мм 2 к", 5200),
       BriskoRow("бс 38 мм 0 к", 1), BriskoRow("шв 600", 3000, {"альта"}, {1500})});
  // The three rows of 38 by 300 differ in their side flags and by 10 in price, so a lookup that
  // picks the wrong variant shows up in the sum: second category gives 600 plain, 610 left, 620
  // right. Thickness 26 has a row for size 600 alone, which leaves 26 by 300 as a miss.
  ordered_json tabletops = ordered_json::array(
      {BriskoTop(38, 600, {1000, 1200, 1400, 1600}), BriskoTop(26, 600, {800, 900, 1000, 1100}),
       BriskoTop(38, 500, {900, 1100, 1300, 1500}), BriskoTop(38, 300, {500, 600, 700, 800}),
       BriskoTop(38, 300, {510, 610, 710, 810}, false, true, false),
       BriskoTop(38, 300, {520, 620, 720, 820}, false, false, true),
       BriskoTop(38, 800, {3000, 3100, 3200, 3300}, true)});
  // "бетон" stands in the second and the third list so that the order of the search matters: the
  // tests expect category 2. "Мрамор " has a capital and a trailing blank to check that list
  // entries are normalised as well as the colour asked for.
  const ordered_json colours38{{"firstColors", {"дуб"}},
                               {"secondColors", {"Мрамор ", "бетон"}},
                               {"thirdColors", {"бетон"}},
                               {"fourthColors", {"гранит"}}};
  const ordered_json colours26{{"firstColors", {"дуб"}}, {"secondColors", ordered_json::array()},
                               {"thirdColors", ordered_json::array()}, {"fourthColors", ordered_json::array()}};
  // The order of the members counts, because ordered_json compares objects as sequences. The round
  // trip test compares this value with what ToJson writes, so moving a key here would fail it even
  // with equal contents.
  return ordered_json{{"modules", modules}, {"tabletops", tabletops}, {"for26Colors", colours26},
                      {"for38Colors", colours38}};
}

JsonPriceData BriskoEnvelope(const std::string& text) {
  JsonPriceData data;
  data.json = text;
  return data;
}

class BriskoRouterTest : public ::testing::Test {
 protected:
  // The members are all built before this body runs, so the world exists when the scene object is
  // created. The handler captures the fixture and appends to reports, which therefore grows over
  // several pricings until a test clears it.
  BriskoRouterTest() {
    router = engine::SceneObject::Create("BriskoДемо")->AddComponent<BriskoPRU3>();
    router->notFoundedRouter().Add([this](const NotFoundItmesPrice& report) { reports.push_back(report); });
  }
  // The list is dumped to text first, so a test goes through the same reading of JSON that a real
  // price text would.
  void Load(const ordered_json& list = BriskoList()) { router->FillDictionary(BriskoEnvelope(list.dump())); }
  // A lower module of the collection «Альта» in the colour «белый», standard size unless given.
  static PartsDictionary Module(const std::string& code, const std::string& size = "600x850x560",
                                const std::string& standard = "600x850x560") {
    // Carcass and facades have different colours, so a line shows which one it took: the carcass
    // line gets "серый", the facade line "белый". The lower facade group names a set, which asks
    // for the facade price. There is no tabletop key, so a test that wants a tabletop adds
    // "Столешница3" and "Ориентация" itself. Equal size and standard size mean no surcharge.
    return PartsDictionary{{"Корпус", code},
                           {"Модульная система", "Кухня Альта"},
                           {"Цвет", "Белый.png"},
                           {"Корпус цвет", "Серый.png"},
                           {"Размер", size},
                           {"СтандартныйРазмер", standard},
                           {"AdditionalParts_Фасады нижние", "Фасад 600|1"}};
  }
  // The names come in the order the lines are held, which the tests expect to be carcass, facade
  // set, tabletop. Lines of earlier pricings stay in the router, so a test that prices several
  // times calls ClearExportModulesData before comparing.
  std::vector<std::string> LineNames() const {
    std::vector<std::string> names;
    for (const auto& [key, line] : router->exportModulesData) names.push_back(line.name);
    return names;
  }
  std::vector<float> LinePrices() const {
    std::vector<float> prices;
    for (const auto& [key, line] : router->exportModulesData) prices.push_back(line.price);
    return prices;
  }
  // Reads the router's own record of the latest pricing, whereas reports holds what was sent to
  // the handler. The two are checked against each other below. With no record the result is an
  // empty list.
  std::vector<std::string> MissNames() {
    std::vector<std::string> names;
    if (router->HasNotFoundModulePrice())
      for (const NotFoundItemPrice& item : router->NotFoundModulePrice().notFoundedElements) names.push_back(item.name);
    return names;
  }

  engine::World world;
  testing_support::LogCapture log;
  BriskoPRU3* router = nullptr;
  std::vector<NotFoundItmesPrice> reports;
};

/* THE PRICE LIST */

TEST_F(BriskoRouterTest, TheFirstListIsTakenALaterOneReplacesTheRowsAndKeepsTheParseConfiguration) {
  // Before the first load the optional is empty, which is a different state from a list without
  // rows, as ClearPrices leaves it.
  EXPECT_FALSE(router->briskoPRU3Parser.has_value());
  Load();
  ASSERT_TRUE(router->briskoPRU3Parser.has_value());
  EXPECT_EQ(router->briskoPRU3Parser->modules.size(), 10u);
  // The list text has no configuration member, so this 7 can be seen after the second load only if
  // the router carries it over.
  router->briskoPRU3Parser->config.specTable.startRow = 7;
  // This call also fills the listing cache. Without it the check after the second load would pass
  // even if the reload left an old cache in place.
  EXPECT_EQ(router->GetAllModulesPrice().count("корпус шн 600"), 1u);

  ordered_json newer = BriskoList();
  newer["modules"] = ordered_json::array({BriskoRow("шн 800", 5000)});
  Load(newer);
  EXPECT_EQ(router->briskoPRU3Parser->modules.size(), 1u);
  EXPECT_EQ(router->briskoPRU3Parser->config.specTable.startRow, 7) << "the router's own configuration stays";
  EXPECT_EQ(router->GetAllModulesPrice().count("корпус шн 600"), 0u) << "the listing is built again";
  EXPECT_EQ(router->GetAllModulesPrice().count("корпус шн 800"), 1u);
  EXPECT_EQ(router->briskoPRU3Parser->GetModule("шн 600"), nullptr) << "a dropped row is no longer found";
}

TEST_F(BriskoRouterTest, TheListingOfAListReloadedWithNewPricesOrRowsIsTheNewListsOwn) {
  Load();
  // The number of keys for the unchanged list is the baseline for the comparisons below, so the
  // test does not depend on how many tabletops the list has.
  const std::size_t entries = router->GetAllModulesPrice().size();
  // The same rows at new prices: the listing follows them.
  ordered_json dearer = BriskoList();
  // Row 0 is "шн 600" and its facade price 1 belongs to "Вега". "Альта" at index 0 stays at 2000,
  // which shows that the new price went to the right set. The row count is unchanged, so a cache
  // renewed by count alone would fail here.
  dearer["modules"][0]["corpusPrice"] = 4400;
  dearer["modules"][0]["facadePrices"][1] = 2700;
  Load(dearer);
  EXPECT_EQ(router->GetAllModulesPrice().size(), entries);
  EXPECT_EQ(router->GetAllModulesPrice().at("корпус шн 600"), 4400);
  EXPECT_EQ(router->GetAllModulesPrice().at("Вега шн 600"), 2700);
  EXPECT_EQ(router->GetAllModulesPrice().at("Альта шн 600"), 2000);
  // A row renamed in the middle of the list, and one more at its end.
  ordered_json changed = dearer;
  // Renaming "шн 300" swaps two keys, carcass and "альта", for two new ones. The added "шн 900"
  // has no facade sets and brings a single key, hence entries + 1.
  changed["modules"][2]["corpusName"] = "шн 350";
  changed["modules"].push_back(BriskoRow("шн 900", 6100));
  Load(changed);
  const auto& all = router->GetAllModulesPrice();
  EXPECT_EQ(all.size(), entries + 1);
  EXPECT_EQ(all.count("корпус шн 300"), 0u);
  EXPECT_EQ(all.count("альта шн 300"), 0u);
  EXPECT_EQ(all.at("корпус шн 350"), 2500);
  EXPECT_EQ(all.at("корпус шн 900"), 6100);
  EXPECT_EQ(all.at("корпус шн 600"), 4400);
  // Cleared: nothing of the old listing is left.
  router->ClearPrices();
  EXPECT_TRUE(router->GetAllModulesPrice().empty());
  // The original list is loaded again after the clearing, so the price must be 4000 and not the
  // 4400 of the dearer list.
  Load();
  EXPECT_EQ(router->GetAllModulesPrice().size(), entries);
  EXPECT_EQ(router->GetAllModulesPrice().at("корпус шн 600"), 4000);
}

TEST_F(BriskoRouterTest, ATextThatDoesNotReadIsLoggedAndTheListStays) {
  Load();
  // Each text fails at a different depth: broken syntax, a member of the wrong type, a price that
  // is text, a root that is not an object, and a valid object with none of the list's members. The
  // last one matters because it parses without error and could otherwise replace the prices with
  // an empty list.
  for (const std::string& text : {std::string("{broken"), std::string(R"({"modules": 5})"),
                                 std::string(R"({"modules": [{"corpusPrice": "дорого"}]})"), std::string("[]"),
                                 std::string(R"({"title": "другой прайс"})")}) {
    SCOPED_TRACE(text);
    log.Clear();
    router->FillDictionary(BriskoEnvelope(text));
    EXPECT_TRUE(log.Has(engine::LogType::Error));
    // Both ways in are tried on the same text, and the row count is checked after both, so neither
    // may touch the held list before the whole text has been read.
    EXPECT_FALSE(router->Read(text));
    ASSERT_EQ(router->briskoPRU3Parser->modules.size(), 10u);
    EXPECT_EQ(router->briskoPRU3Parser->modules[0].corpusName, "шн 600");
  }
}

TEST_F(BriskoRouterTest, ToJsonReadsBackAsTheSameListAndLeavesTheConfigurationOut) {
  EXPECT_TRUE(router->Read(BriskoList().dump()));
  // A value is set in the configuration so that its absence from the text is a decision of ToJson
  // and not the effect of an untouched default.
  router->briskoPRU3Parser->config.specTable.startRow = 3;
  std::string name;
  // The name is an output argument: it starts empty and comes back as the name of the scene
  // object.
  const std::string text = router->ToJson(name);
  EXPECT_EQ(name, "BriskoДемо");
  const ordered_json written = ordered_json::parse(text);
  EXPECT_FALSE(written.contains("config"));
  EXPECT_EQ(written, BriskoList());
  // A second router that has held no list reads the text and writes it again. Comparing the two
  // texts, not just the parsed values, shows that the output is stable in member order and number
  // format.
  auto* other = engine::SceneObject::Create("Другой")->AddComponent<BriskoPRU3>();
  ASSERT_TRUE(other->Read(text));
  std::string otherName;
  EXPECT_EQ(other->ToJson(otherName), text);
}

TEST_F(BriskoRouterTest, ClearPricesLeavesAnEmptyListAndNoListing) {
  Load();
  EXPECT_FALSE(router->GetAllModulesPrice().empty());
  router->ClearPrices();
  // Clearing leaves the optional filled with an empty list, so has_value() does not tell whether
  // there are prices to use.
  ASSERT_TRUE(router->briskoPRU3Parser.has_value());
  EXPECT_TRUE(router->briskoPRU3Parser->modules.empty());
  EXPECT_TRUE(router->GetAllModulesPrice().empty());
}

// The key of a carcass is "корпус" and the row name, a facade set is its name as spelled in the
// row and then the row name, and a bar row is its bare name. A tabletop gives four keys, one per
// category: the left row of 300 with 510, 610, 710, 810 becomes "столешница левая 38мм 300мм 1 к"
// to "4 к".
TEST_F(BriskoRouterTest, TheListingKeysNameCarcassesFacadeSetsAndTabletopsByCategory) {
  Load();
  const auto& all = router->GetAllModulesPrice();
  const std::vector<std::pair<std::string, float>> expected = {
      {"корпус шн 600", 4000},
      {"Альта шн 600", 2000},
      {"Вега шн 600", 2500},
      {"бс 38 мм 2 к", 5200},
      {"столешница 38мм 600мм 1 к", 1000},
      {"столешница 38мм 600мм 4 к", 1600},
      {"столешница левая 38мм 300мм 1 к", 510},
      {"столешница левая 38мм 300мм 2 к", 610},
      {"столешница левая 38мм 300мм 3 к", 710},
      {"столешница левая 38мм 300мм 4 к", 810},
      {"столешница правая 38мм 300мм 4 к", 820},
      {"столешница угловая 38мм 800мм 3 к", 3200},
  };
  // The count is asserted before at() is called, because at() throws on a missing key and would
  // end the test without naming the listing rule that failed.
  for (const auto& [key, price] : expected) {
    SCOPED_TRACE(key);
    ASSERT_EQ(all.count(key), 1u);
    EXPECT_EQ(all.at(key), price);
  }
  EXPECT_EQ(all.count("корпус бс 38 мм 2 к"), 0u);
  // Called again: the same dictionary, not rebuilt.
  const auto* first = &router->GetAllModulesPrice();
  // The rows are removed directly, past the router's own methods, and the listing still answers
  // from its cache. Code that edits the rows in place must not expect the listing to follow, as it
  // does after a load or ClearPrices.
  router->briskoPRU3Parser->modules.clear();
  EXPECT_EQ(&router->GetAllModulesPrice(), first);
  EXPECT_EQ(router->GetAllModulesPrice().count("корпус шн 600"), 1u);
}

/* LOOKUPS AND RECORDS */

TEST_F(BriskoRouterTest, TheLookupsCompareInLowerCaseAndTheTwoArgumentOneDoesNotTrimTheRow) {
  ordered_json list = BriskoList();
  // The blank at the end of the name is the point of this row: the lookup by code trims the row's
  // name and finds it, the lookup by code and collection trims its arguments but not the row, and
  // misses it.
  list["modules"].push_back(BriskoRow("шн 700 ", 4500, {"альта"}, {2100}));
  Load(list);
  const BriskoPRU3Parser& p = *router->briskoPRU3Parser;
  ASSERT_NE(p.GetModule("ШН 600 "), nullptr);
  EXPECT_EQ(p.GetModule("ШН 600 ")->corpusPrice, 4000);
  ASSERT_NE(p.GetModule("ШН 600 ", " ВЕГА"), nullptr);
  EXPECT_EQ(p.GetModule("шн 500", "вега"), nullptr) << "the row of that code does not offer the collection";
  EXPECT_NE(p.GetModule("шн 700"), nullptr);
  EXPECT_EQ(p.GetModule("шн 700", "альта"), nullptr) << "the row's name ends in a blank";
  EXPECT_EQ(p.modules[0].GetPriceByFacadeName(" ВЕГА "), 2500);
  // An unknown set gives 0, the same as a set priced at 0, so the return value alone does not tell
  // the two apart.
  EXPECT_EQ(p.modules[0].GetPriceByFacadeName("лира"), 0);

  // Category 0 stands for no match, be it a colour absent from the lists or a thickness without
  // lists, such as 30. " МРАМОР" finds "Мрамор " because both are trimmed and lowered, and "бетон"
  // stops at the second list although the third has it too.
  const struct {
    std::string colour;
    int thickness, category;
  } cases[] = {{"дуб", 38, 1}, {" МРАМОР", 38, 2}, {"бетон", 38, 2}, {"гранит", 38, 4},
               {"дуб", 26, 1}, {"дуб", 30, 0},     {"сосна", 38, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colour + " " + std::to_string(c.thickness));
    EXPECT_EQ(p.GetTabletopCategory(c.colour, c.thickness), c.category);
  }
  // The flags must match exactly: 38 by 300 with no flags gives the plain row at 500, while the
  // left flag gives 510.
  ASSERT_NE(p.GetTableTopByTitleSizeAndSize(38, 300, false, true, false), nullptr);
  EXPECT_EQ(p.GetTableTopByTitleSizeAndSize(38, 300, false, true, false)->firstPrice, 510);
  EXPECT_EQ(p.GetTableTopByTitleSizeAndSize(38, 300, false, false, false)->firstPrice, 500);
  EXPECT_EQ(p.GetTableTopByTitleSizeAndSize(26, 300, false, false, false), nullptr);
}

TEST_F(BriskoRouterTest, LinesWhoseKeysDifferInLetterCaseOnlyAreOneLine) {
  // The key is built from name, module system, colour and size in lower case. The first two calls
  // share it, so amounts add up to 1 + 2 = 3 and prices to 100 + 50 = 150: the price is a running
  // sum and is not multiplied by the amount. The line keeps the spelling of the first call. The
  // third call differs in size alone and opens a second line.
  router->AddModuleData("Шн 600", 1, 100, "Белый", "кухня", ExportModuleType::Other, 600.5f, "", "");
  router->AddModuleData("ШН 600", 2, 50, "белый", "Кухня", ExportModuleType::Other, 600.5f, "", "");
  router->AddModuleData("шн 600", 1, 10, "белый", "кухня", ExportModuleType::Other, 0, "", "");
  ASSERT_EQ(router->exportModulesData.size(), 2u);
  const ExportModuleData* line = router->exportModulesData.Find("шн 600:кухня:белый:600.5");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->name, "Шн 600");
  EXPECT_EQ(line->amount, 3);
  EXPECT_EQ(line->price, 150);
  EXPECT_NE(router->exportModulesData.Find("шн 600:кухня:белый:0"), nullptr);
}

TEST_F(BriskoRouterTest, ALinesKeyWritesItsSizeAsTheDefaultFloatText) {
  // The values include fractions, negatives, whole numbers around six digits and very large and
  // very small ones, where a float's text may change form. The expected key is made with
  // DefaultFloatText itself, so the test binds the key to that function and not to a fixed text.
  const float sizes[] = {0.5f, 1,  600,  600.5f,   99999,  -99999,  100000,
                         123456, -5, 1e7f, 16777216, 0.001f, 2999.9f, 1.5e-7f};
  for (const float size : sizes) {
    SCOPED_TRACE(size);
    // Without clearing, the lines of the earlier sizes would remain and the check for a single
    // line would fail.
    router->ClearExportModulesData();
    router->AddModuleData("шн 600", 1, 10, "белый", "кухня", ExportModuleType::Other, size, "", "");
    EXPECT_NE(router->exportModulesData.Find("шн 600:кухня:белый:" + router_kit::DefaultFloatText(size)), nullptr);
    EXPECT_EQ(router->exportModulesData.size(), 1u);
  }
}

TEST_F(BriskoRouterTest, SizeTextsAreReadWithAPointAndRoundedHalfToEven) {
  // Halves go to the even neighbour: 600.5 becomes 600, 849.5 becomes 850, and "601,5", its comma
  // read as a point, becomes 602. The separator is the Latin "x"; the text written with the
  // Cyrillic letter is refused.
  const struct {
    std::string text;
    bool read;
    float width, height, length;
  } cases[] = {{"600x850x560", true, 600, 850, 560},   {"600.5x849.5x560.4", true, 600, 850, 560},
               {"601,5x850x560", true, 602, 850, 560}, {" 300 x 720 x 300 ", true, 300, 720, 300},
               {"600х850х560", false, 1, 1, 1},        {"600x850", false, 1, 1, 1},
               {"ширинаx850x560", false, 1, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The size starts at 1, 1, 1 so that a refused text can be seen to leave it alone. In
    // "ширинаx850x560" two of the three numbers are good, and still none is stored.
    Size size(1, 1, 1);
    EXPECT_EQ(BriskoPRU3::UpdateSize(size, c.text), c.read);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
    EXPECT_EQ(size.length, c.length);
  }
}

TEST_F(BriskoRouterTest, TheFixedFacesAnswerAsTheRouterAlwaysDoes) {
  Load();
  // The overloads that take a code answer 0 even for a code the loaded list holds; prices come
  // from the overload that takes the parts dictionary alone.
  EXPECT_EQ(router->GetModulePrice(std::string("шн 600")), 0.0f);
  EXPECT_EQ(router->GetModulePrice(std::string("шн 600"), Module("шн 600")), 0.0f);
  EXPECT_TRUE(router->GetAdditionalPartsForEstimate(Module("шн 600")).empty());
  EXPECT_FALSE(router->UseVendorCode());
  EXPECT_FALSE(router->UseVenderCodeAndDescription());
  EXPECT_EQ(router->GetAvailablePriceCategories(), (std::vector<std::string>{"опт", "суперопт", "баз"}));
  router->SetPriceCategory("баз");
  EXPECT_EQ(router->GetPriceCategory(), "баз");
  // The forms of Read that would take their data from a file report failure. Prices reach this
  // router as text, through Read with an argument or FillDictionary.
  EXPECT_FALSE(router->Read());
  EXPECT_FALSE(router->ReadFromPath("/tmp/прайс.xlsx"));
}

/* MODULE PRICES */

TEST_F(BriskoRouterTest, APriceBeforeAnyListIsZeroAndReportsNothing) {
  // No list at all is not treated as a missing row: the code is one the test list would hold, and
  // neither a line nor a report results.
  EXPECT_EQ(router->GetModulePrice(Module("шн 600")), 0.0f);
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(router->exportModulesData.empty());
}

// The code comes in capitals and is lowered before the lookup. The sum is 4000 for the carcass,
// 2000 for "альта" and 1200 for the tabletop: "Бетон" at thickness 38 is category 2, and the
// second price of the row of size 600 is 1200.
TEST_F(BriskoRouterTest, AStandardModuleIsItsCarcassItsFacadeSetAndItsTabletop) {
  Load();
  PartsDictionary parts = Module("ШН 600");
  // The three fields are the title with its thickness, the colour with its file extension, and the
  // length. The extension is dropped, so the line name ends in "Бетон".
  parts["Столешница3"] = "Столешница 38мм|Бетон.png|600";
  parts["Ориентация"] = "";
  EXPECT_EQ(router->GetModulePrice(parts), 4000.0f + 2000.0f + 1200.0f);
  EXPECT_EQ(LineNames(), (std::vector<std::string>{"шн 600", "альта шн 600 белый", "столешница 38 600 Бетон"}));
  const ExportModuleData& carcass = router->exportModulesData.begin()->second;
  EXPECT_EQ(carcass.color, "серый");
  EXPECT_EQ(carcass.moduleSystem, "кухня альта");
  EXPECT_EQ(carcass.exportModuleType, ExportModuleType::Other);
  // The key is lower case throughout, while the name of the same line keeps the capital of
  // "Бетон".
  const ExportModuleData* top = router->exportModulesData.Find("столешница 38 600 бетон:кухня альта:бетон:600");
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->size, 600);
  EXPECT_TRUE(reports.empty());
}

TEST_F(BriskoRouterTest, TheHeightTableAndTheNonStandardSurcharge) {
  Load();
  // A size brought back to 850 costs the plain sum, 4000 + 2000 = 6000 for "шн 600". One that
  // stays different costs a fifth more and is labelled: "шв 600" at 848 gives (3000 + 1500) * 1.2
  // = 5400. For "шнуд 300" both 863 and the width 298 are brought back, so 2800 + 900 = 3700. The
  // code "шну 800х800" is priced from the row written "шну 800*800", and its lines carry the row's
  // form.
  const struct {
    std::string name, code, size, standard;
    float price;
    std::vector<std::string> lines;
  } cases[] = {
      {"859 is 850 for шн", "шн 600", "600x859x560", "600x850x560", 6000, {"шн 600", "альта шн 600 белый"}},
      {"861 is 850 for шн 600", "шн 600", "600x861x560", "600x850x560", 6000, {"шн 600", "альта шн 600 белый"}},
      {"848 for a code the first row lacks", "шв 600", "600x848x300", "600x850x300", 5400,
       {"шв 600 (нестандарт: 600x848x300)", "альта шв 600 (нестандарт: 600x848x300) белый"}},
      {"865 is 850 for шну 800х800", "шну 800х800", "800x865x800", "800x850x800", 9000,
       {"шну 800*800", "альта шну 800*800 белый"}},
      {"863 and 298 for шнуд 300", "шнуд 300", "298x863x300", "300x850x300", 3700,
       {"шнуд 300", "альта шнуд 300 белый"}},
      {"a narrower width", "шн 600", "500x850x560", "600x850x560", 7200,
       {"шн 600 (нестандарт: 500x850x560)", "альта шн 600 (нестандарт: 500x850x560) белый"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    router->ClearExportModulesData();
    EXPECT_FLOAT_EQ(router->GetModulePrice(Module(c.code, c.size, c.standard)), c.price);
    EXPECT_EQ(LineNames(), c.lines);
  }
}

// The surcharge is applied part by part, so the lines add up to the returned sum: 4800 + 2400 +
// 1200 = 8400. The length 500 has a row of its own at 900 for "дуб", yet the tabletop is priced
// from the standard width 600 at 1000. The label in its name still gives the real length, 500.
TEST_F(BriskoRouterTest, ANonStandardModuleCostsAFifthMoreInEveryPartAndItsTabletopIsLookedUpAtTheStandardWidth) {
  Load();
  PartsDictionary parts = Module("шн 600", "500x850x560");
  parts["Столешница3"] = "Столешница 38мм|дуб|500";
  // An orientation is given on purpose: for "шн 600" it changes neither the row used nor the name
  // of the tabletop line.
  parts["Ориентация"] = "прав.";
  EXPECT_FLOAT_EQ(router->GetModulePrice(parts), (4000.0f + 2000.0f + 1000.0f) * 1.2f);
  EXPECT_EQ(LineNames(), (std::vector<std::string>{"шн 600 (нестандарт: 500x850x560)",
                                                   "альта шн 600 (нестандарт: 500x850x560) белый",
                                                   "столешница 38 600 (нестандарт: 500) дуб"}));
  const std::vector<float> prices = LinePrices();
  EXPECT_FLOAT_EQ(prices[0], 4800);
  EXPECT_FLOAT_EQ(prices[1], 2400);
  EXPECT_FLOAT_EQ(prices[2], 1200);
}

TEST_F(BriskoRouterTest, AWorktopLongerThanItsModuleIsTheTabletopOfTheModulesWidth) {
  Load();
  // An empty line field marks a case that must leave no priced lines. The order of the search is
  // the length itself, then the module's width: 601 has no row and falls back to 600, while 300
  // has one and costs 600. For the non-standard module the sum is 7200 * 1.2 = 8640.
  const struct {
    std::string name, code, size, standard, tabletop;
    float price;
    std::string line;
    std::vector<std::string> misses;
  } cases[] = {
      // The kitchen's worktop runs 1 mm past its module: the list's row of the module's width.
      {"1 mm past the module", "шн 600", "600x850x560", "600x850x560", "601", 4000 + 2000 + 1200, "столешница 38 600 Бетон", {}},
      // A length with a row of its own keeps it.
      {"a length with its own row", "шн 600", "600x850x560", "600x850x560", "300", 4000 + 2000 + 600, "столешница 38 300 Бетон", {}},
      // A non-standard module is looked up at its standard width anyway.
      {"a non-standard module", "шн 600", "601x850x560", "600x850x560", "602", (4000 + 2000 + 1200) * 1.2f,
       "столешница 38 600 (нестандарт: 602) Бетон", {}},
      // Neither the length nor the module's width has a row: reported under the length asked.
      {"no row of either", "шн 900", "900x850x560", "900x850x560", "901", 0, "", {"шн 900", "альта шн 900 шн 900", "столешница 38 901"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    router->ClearExportModulesData();
    reports.clear();
    PartsDictionary parts = Module(c.code, c.size, c.standard);
    parts["Столешница3"] = "Столешница 38мм|Бетон.png|" + c.tabletop;
    parts["Ориентация"] = "";
    EXPECT_FLOAT_EQ(router->GetModulePrice(parts), c.price);
    const std::vector<std::string> lines = LineNames();
    if (c.line.empty()) {
      EXPECT_TRUE(lines.empty());
    } else {
      ASSERT_FALSE(lines.empty());
      // The tabletop is added after the carcass and the facade set, so it is the last line.
      EXPECT_EQ(lines.back(), c.line);
    }
    EXPECT_EQ(MissNames(), c.misses);
  }
}

TEST_F(BriskoRouterTest, TheFacadeSetIsPricedOnlyWhenAskedFor) {
  Load();
  // Every facade group without a set, and a code without "панель" or "смарт куб": no facade.
  PartsDictionary none = Module("шн 600");
  // "Отсутствует" in a group means that no set is chosen there. All eleven groups are filled, so
  // leaving one out of the router's check cannot be hidden by an absent key.
  for (const char* key : {"AdditionalParts_Фасады верхние", "AdditionalParts_Фасады нижние",
                          "AdditionalParts_Фасады ящиков", "AdditionalParts_Фасады стеклянные",
                          "AdditionalParts_Фасады НД", "AdditionalParts_Фасады ШВР", "AdditionalParts_Фасады ШНРЛ",
                          "AdditionalParts_Фасады ШНРП", "AdditionalParts_Фасады АМ",
                          "AdditionalParts_Фасады верхние_", "AdditionalParts_Фасады нижние_"})
    none[key] = "Отсутствует|1";
  EXPECT_EQ(router->GetModulePrice(none), 4000.0f);
  EXPECT_EQ(LineNames(), (std::vector<std::string>{"шн 600"}));

  // One group with a set is enough.
  for (const char* key : {"AdditionalParts_Фасады ШНРП", "AdditionalParts_Фасады нижние_"}) {
    SCOPED_TRACE(key);
    // Starting from the copy with no sets leaves exactly one group that asks for facades, and 4000
    // + 2000 shows that the set is charged once.
    PartsDictionary one = none;
    one[key] = "Фасад|1";
    EXPECT_EQ(router->GetModulePrice(one), 6000.0f);
  }

  // A panel keeps its "х" and always has its facade set.
  router->ClearExportModulesData();
  PartsDictionary panel = none;
  // The panel's facade groups all say "Отсутствует", and the set is still charged: 700 + 400 =
  // 1100. The word "панель" in the code decides it.
  panel["Корпус"] = "Панель 600х720";
  EXPECT_EQ(router->GetModulePrice(panel), 1100.0f);
  EXPECT_EQ(LineNames(), (std::vector<std::string>{"панель 600х720", "альта панель 600х720 белый"}));
}

// The row name is the code followed by the tabletop's category: "Бетон" is category 2, so "бс 38
// мм" becomes "бс 38 мм 2 к". The 1200 of a separate tabletop of 600 must not appear in the sum.
TEST_F(BriskoRouterTest, ABarModuleIsTheRowOfItsTabletopCategoryAndHasNoSeparateTabletop) {
  Load();
  PartsDictionary parts = Module("бс 38 мм");
  parts["Столешница3"] = "Столешница 38мм|Бетон.png|600";
  parts["Ориентация"] = "лев.";
  // Category 2 of "Бетон": the row "бс 38 мм 2 к"; no facade column there, so the set is missing.
  EXPECT_EQ(router->GetModulePrice(parts), 5200.0f);
  EXPECT_EQ(LineNames(), (std::vector<std::string>{"бс 38 мм 2 к"}));
  // A missing facade set is named by collection, code and then the code again, where a priced
  // facade line would end in the colour. Here the carcass is charged all the same.
  EXPECT_EQ(MissNames(), (std::vector<std::string>{"альта бс 38 мм 2 к бс 38 мм 2 к"}));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].notFoundedElements[0].exportModuleType, ExportModuleType::Facade);

  // With the set in the row, the facade line carries the tabletop's colour.
  ordered_json list = BriskoList();
  // Index 7 is the same row with a facade set added, so the sum becomes 5200 + 800 = 6000 and the
  // earlier miss turns into a line.
  list["modules"][7] = BriskoRow("бс 38 мм 2 к", 5200, {"альта"}, {800});
  Load(list);
  router->ClearExportModulesData();
  EXPECT_EQ(router->GetModulePrice(parts), 6000.0f);
  EXPECT_EQ(LineNames(), (std::vector<std::string>{"бс 38 мм 2 к", "альта бс 38 мм 2 к Бетон"}));
}

TEST_F(BriskoRouterTest, TheTabletopVariantFollowsTheCodeAndTheOrientation) {
  Load();
  // The side counts for "шнпу 300" and is ignored for "шн 300", where "лев." still gives the plain
  // 600. The code "шну 800х800" selects the angular row without an orientation. "Прав." is
  // compared, and written in the line, in lower case.
  const struct {
    std::string code, orientation;
    float tabletop;
    std::string line;
  } cases[] = {{"шнпу 300", "лев.", 610, "столешница лев. 38 300 бетон"},
               {"шнпу 300", "Прав.", 620, "столешница прав. 38 300 бетон"},
               {"шнпу 300", "", 600, "столешница 38 300 бетон"},
               {"шн 300", "лев.", 600, "столешница 38 300 бетон"},
               {"шну 800х800", "", 3100, "столешница угловая 38 800 бетон"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code + " " + c.orientation);
    router->ClearExportModulesData();
    // With neither a colour nor a module system the carcass and facade steps are skipped, so the
    // returned price is the tabletop alone. The length has to be 800 for the angular code because
    // the list has its angular row at that size.
    PartsDictionary parts{{"Корпус", c.code}, {"Столешница3", "Столешница 38мм|бетон|" +
                                                                  std::string(c.code == "шну 800х800" ? "800" : "300")},
                          {"Ориентация", c.orientation}};
    EXPECT_EQ(router->GetModulePrice(parts), c.tabletop);
    EXPECT_EQ(LineNames(), (std::vector<std::string>{c.line}));
  }
}

TEST_F(BriskoRouterTest, MissingPartsAreReportedAndTheOthersStillPriced) {
  Load();
  // When the row does not offer the collection, the carcass is not charged either: "шн 500" costs
  // 3500 in the list, yet the price is 0 and both parts are reported. A tabletop problem leaves
  // the other parts at 6000. Its name shows how far reading got: "столешница 0 0" when the text
  // has too few fields, "столешница 38 600" when just the colour has no category.
  const struct {
    std::string name;
    PartsDictionary parts;
    float price;
    std::vector<std::string> misses;
  } cases[] = {
      {"no carcass row", Module("шн 900"), 0, {"шн 900", "альта шн 900 шн 900"}},
      {"a collection the row lacks", [] {
         PartsDictionary p = Module("шн 500");
         p["Модульная система"] = "Кухня Вега";
         return p;
       }(), 0, {"шн 500", "вега шн 500 шн 500"}},
      {"a tabletop of two fields", [] {
         PartsDictionary p = Module("шн 600");
         p["Столешница3"] = "Столешница 38мм|дуб";
         p["Ориентация"] = "";
         return p;
       }(), 6000, {"столешница 0 0"}},
      {"a tabletop colour no list holds", [] {
         PartsDictionary p = Module("шн 600");
         p["Столешница3"] = "Столешница 38мм|сосна.png|600";
         p["Ориентация"] = "";
         return p;
       }(), 6000, {"столешница 38 600"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    reports.clear();
    EXPECT_EQ(router->GetModulePrice(c.parts), c.price);
    EXPECT_EQ(MissNames(), c.misses);
    // All misses of one pricing arrive in a single report, not one report per part.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].notFoundedElements.size(), c.misses.size());
  }
  // The next pricing starts with an empty report.
  reports.clear();
  EXPECT_EQ(router->GetModulePrice(Module("шн 600")), 6000.0f);
  EXPECT_TRUE(MissNames().empty());
  EXPECT_TRUE(reports.empty());
  // Without the keys a step needs, the step is skipped and nothing is reported.
  EXPECT_EQ(router->GetModulePrice(PartsDictionary{{"Модульная система", "Кухня Альта"}}), 0.0f);
  EXPECT_TRUE(MissNames().empty());
  // The list lacks this code, but with neither a colour nor a module system the carcass is not
  // looked up, so there is no miss. The last case below adds a colour, and then the same code is
  // reported.
  EXPECT_EQ(router->GetModulePrice(PartsDictionary{{"Корпус", "шн 900"}}), 0.0f);
  EXPECT_TRUE(MissNames().empty());
  // A module on its own (its colour, no module system) costs its carcass; a carcass the list lacks
  // is reported.
  EXPECT_EQ(router->GetModulePrice(PartsDictionary{{"Корпус", "шн 600"}, {"Цвет", "бетон.png"}}), 4000.0f);
  EXPECT_TRUE(MissNames().empty());
  EXPECT_EQ(router->GetModulePrice(PartsDictionary{{"Корпус", "шн 900"}, {"Цвет", "бетон.png"}}), 0.0f);
  EXPECT_EQ(MissNames(), std::vector<std::string>{"шн 900"});
}

TEST_F(BriskoRouterTest, TheMarkupIsAppliedOnceToTheSumAndNotToTheLines) {
  Load();
  // A markup of 10 is a percentage: 6000 becomes 6600. The lines stay at list prices, so with a
  // markup their sum no longer equals the returned price, unlike the surcharge for a non-standard
  // size, which is in the lines.
  router->SetMarkup(10);
  EXPECT_FLOAT_EQ(router->GetModulePrice(Module("шн 600")), 6600.0f);
  EXPECT_EQ(LinePrices(), (std::vector<float>{4000, 2000}));
}

/* THE PARSE CONFIGURATION */

TEST_F(BriskoRouterTest, AParseConfigurationTextIsReadPastOneStrayCharacterAndABadOneChangesNothing) {
  const std::string text =
      R"({"tableConfigs": [{"startRow": 4, "endRow": 40}], "specTable": {"nameColumn": 2},
          "for38ColorsConfig": {"colorsColumn": 9}})";
  // The prefixes are none, the UTF-8 byte order mark, one ordinary character, and two blanks,
  // which JSON allows before a value. The mark is three bytes long, so skipping a single byte
  // would not be enough for it.
  for (const std::string& prefix : {std::string(), std::string("\xEF\xBB\xBF"), std::string("x"), std::string("  ")}) {
    SCOPED_TRACE(prefix);
    // The configuration is reset for each prefix; otherwise values read in the previous pass would
    // satisfy the checks.
    router->config = BriskoPRU3Config();
    ASSERT_TRUE(router->ParseConfigFromJson(prefix + text));
    ASSERT_EQ(router->config.tableConfigs.size(), 1u);
    EXPECT_EQ(router->config.tableConfigs[0].startRow, 4);
    EXPECT_EQ(router->config.tableConfigs[0].lastColumn, 23) << "a missing member keeps its default";
    EXPECT_EQ(router->config.specTable.nameColumn, 2);
    EXPECT_EQ(router->config.for38ColorsConfig.colorsColumn, 9);
  }
  // There is no reset here: the 2 left by the last good text must survive each bad one, including
  // the empty text.
  for (const std::string& bad : {std::string("{oops"), std::string(R"({"tableConfigs": 3})"), std::string("")}) {
    SCOPED_TRACE(bad);
    log.Clear();
    EXPECT_FALSE(router->ParseConfigFromJson(bad));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "parse configuration"));
    EXPECT_EQ(router->config.specTable.nameColumn, 2);
  }
}

class BriskoDownloadTest : public price_testing::TableDownloadFixture {
 protected:
  // The member is initialised after the base fixture has been constructed, so the scene object is
  // created inside the fixture's ready environment.
  BriskoPRU3* router = engine::SceneObject::Create("BriskoДемо")->AddComponent<BriskoPRU3>();
};

TEST_F(BriskoDownloadTest, TheParseConfigurationIsFetchedUnderTheRoutersName) {
  // A value other than the one in the reply is set first, so the 12 below must come from the
  // downloaded text.
  router->config.specTable.startRow = 1;
  Answer("BriskoДемо.json", {200, "\xEF\xBB\xBF" R"({"specTable": {"startRow": 12}})"});
  ASSERT_TRUE(Run(router->GetParseConfigFromServer()));
  EXPECT_EQ(Asked(), (std::vector<std::string>{"BriskoДемо.json"}));
  EXPECT_EQ(router->config.specTable.startRow, 12);
}

TEST_F(BriskoDownloadTest, AFailedOrUnreadableParseConfigurationLeavesTheConfigAsItWas) {
  router->config.specTable.startRow = 5;
  // An error status and an unreadable body are told apart by their messages. The last reply has
  // status 200 but holds a page instead of JSON, so it is caught by the reading and not by the
  // status.
  const struct {
    Reply reply;
    const char* logged;
  } cases[] = {{{404, ""}, "Error load parse config from server"},
               {{500, "ошибка"}, "Error load parse config from server"},
               {{200, "<html>"}, "The parse configuration does not read"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply.status);
    log.Clear();
    Answer("BriskoДемо.json", c.reply);
    // Run returns true for the failed replies too: it tells that the request ran to its end, not
    // that a configuration was taken. The outcome has to be read from the log and the config.
    ASSERT_TRUE(Run(router->GetParseConfigFromServer()));
    EXPECT_TRUE(log.Has(engine::LogType::Error, c.logged));
    EXPECT_EQ(router->config.specTable.startRow, 5);
  }
}

TEST_F(BriskoDownloadTest, AFailedPriceFileDownloadIsLoggedAndToasted) {
  router->SetPath("", "Prices/BriskoДемо.json", "Prices/BriskoДемо.json");
  // The dialog manager is shared through Instance(), so a toast with the same text left by an
  // earlier test would satisfy the wait below at once.
  engine::ui::DialogManager::Instance().ClearToasts();
  router->LoadAndSavePriceFileFromServer();
  // The download is started without a result to wait on, so the test steps the engine until the
  // toast appears. No reply is set up for the price file in this test.
  const auto toasted = [] {
    for (const auto& t : engine::ui::DialogManager::Instance().Toasts())
      if (t.text == "Ошибка при загрузке файла с сервера") return true;
    return false;
  };
  ASSERT_TRUE(StepUntil(toasted));
  // The failed download is written as an ordinary log entry, unlike the failed parse configuration
  // above, which is logged as an error.
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Fail to load file from URL "));
  EXPECT_TRUE(log.Has(engine::LogType::Log, "/Res/Prices/BriskoДемо.json"));
  EXPECT_FALSE(router->briskoPRU3Parser.has_value()) << "the download changes no prices";
}

}  // namespace
}  // namespace DuduverudIzeriv
