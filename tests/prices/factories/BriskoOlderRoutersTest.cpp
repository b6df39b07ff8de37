// The older Brisko price calculators: the second-generation router (its tables per category, the
// renames, Venla and Saffrin, the nearest tabletop, the full dictionary, loading), the first router
// (flat rows per category, the "(2)" retries, the nearest tabletop with ties to the first), and the
// older reader with its Excel reader (categories, module and tabletop prices, the listing and its
// cache, reading that answers false without rows, the calls it does not support).

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/brisko/BriskoPriceReaderUpdater2.h"
#include "prices/factories/brisko/BriskoRouter.h"
#include "prices/factories/brisko/PriceReaderBriskoUpdater.h"
#include "prices/model/JsonPriceData.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

using nlohmann::ordered_json;

// A row of the second generation's tables: one carcass with its price and two parallel lists,
// where the facade at an index costs the price at the same index. A module's price is the carcass
// plus the facade of its collection.
ordered_json OlderRow(const std::string& name, float price, std::vector<std::string> facades, std::vector<float> prices) {
  return ordered_json{{"corpusName", name}, {"corpusPrice", price}, {"color", ""}, {"facadeNames", facades}, {"facadePrices", prices}};
}

// A tabletop row with two colour groups, each with its own price. The angular and left flags mark
// the variant, and right is never set here. The second group holds дуб with blanks around it,
// which a case below relies on.
ordered_json OlderTop(int thickness, float size, float first, float second, bool angular = false, bool left = false) {
  return ordered_json{{"titleSize", thickness}, {"size", size},           {"firstPrice", first},
                      {"secondPrice", second},  {"firstColors", {"Бетон"}}, {"secondColors", {"мрамор", " дуб "}},
                      {"isSimple", false},      {"isAngular", angular},   {"isLeft", left},
                      {"isRight", false}};
}

// The second generation's list the cases below price.
ordered_json OlderList2() {
  // The same carcass costs something different in each table, so a price shows which table it came
  // from: шн 600 with альта is 4000 + 2000 in optModules and 3600 + 1800 in superoptModules. The
  // 38 mm tabletops of 300 and 800 are a left and a corner variant and take no part in the search
  // for a straight one.
  return ordered_json{
      {"tableTopParsing",
       {{"tableTops", ordered_json::array({OlderTop(38, 600, 2000, 2500), OlderTop(38, 1200, 4000, 4500),
                                           OlderTop(38, 300, 900, 1000, false, true), OlderTop(38, 800, 5000, 5500, true),
                                           OlderTop(26, 1000, 1500, 1700), OlderTop(26, 1400, 2100, 2300)})},
        {"tableTopsSaffrin", ordered_json::array({OlderTop(38, 600, 2200, 2700)})}}},
      {"venlaParsing",
       {{"modules", ordered_json::array({{{"corpus", "шн 600"}, {"basePrice", 7000}, {"optPrice", 6000}, {"superOptPrice", 5000}}})}}},
      {"optModules", ordered_json::array({OlderRow("шн 600", 4000, {"Альта", "Вега"}, {2000, 2500}),
                                          OlderRow("шн 300", 2500, {"альта"}, {1000}),
                                          OlderRow("шну 800*800", 6000, {"альта"}, {3000}),
                                          OlderRow("пдш2я 600", 3300, {"альта"}, {1100}),
                                          OlderRow("шня(3) 400", 3400, {"альта"}, {1200}),
                                          OlderRow("шн2я 800", 3600, {"альта"}, {1300})})},
      {"optUpperModules", ordered_json::array({OlderRow("пн 600", 9000, {"альта"}, {4000}),
                                               OlderRow("пнш 400", 8000, {"альта"}, {3500})})},
      {"superoptModules", ordered_json::array({OlderRow("шн 600", 3600, {"альта"}, {1800})})},
      {"superoptUpperModules", ordered_json::array({OlderRow("пн 600", 8100, {"альта"}, {3600})})},
      {"optBriskoSaffrinModules",
       ordered_json::array({{{"isPlastic", true}, {"facade", "пластик"}, {"facadePrice", 1500}, {"corpusName", "шн 600"}, {"corpusPrice", 4100}},
                            {{"isPlastic", false}, {"facade", "эмаль"}, {"facadePrice", 2500}, {"corpusName", "шн 600"}, {"corpusPrice", 4100}}})},
      {"superoptBriskoSaffrinModules",
       ordered_json::array({{{"isPlastic", false}, {"facade", "эмаль"}, {"facadePrice", 2000}, {"corpusName", "шн 600"}, {"corpusPrice", 3700}}})}};
}

// Wraps the text the way FillDictionary takes it. The other members keep their defaults.
JsonPriceData OlderEnvelope(const std::string& text) {
  JsonPriceData data;
  data.json = text;
  return data;
}

// The three keys a module needs to be priced at all: carcass, module system and colour. The
// defaults describe an ordinary collection, so a case names just what differs.
PartsDictionary OlderModule(const std::string& code, const std::string& system = "Кухня Альта",
                            const std::string& colour = "Белый") {
  return PartsDictionary{{"Корпус", code}, {"Модульная система", system}, {"Цвет", colour}};
}

// Takes the parts by value, so the caller's dictionary stays as it was. The tabletop is written as
// thickness, colour and length between bars. The orientation key is added with an empty value,
// because a tabletop is not priced when that key is missing.
PartsDictionary OlderWithTop(PartsDictionary parts, const std::string& top) {
  parts["Столешница2"] = top;
  parts["Ориентация"] = "";
  return parts;
}

// Starts each test with a router that has loaded the list above. The router belongs to the world,
// and the log is captured so that tests can look for the errors of failed loads.
class BriskoUpdater2Test : public ::testing::Test {
 protected:
  BriskoUpdater2Test() {
    router = engine::SceneObject::Create("BriskoДемо2")->AddComponent<BriskoPriceReaderUpdater2>();
    router->FillDictionary(OlderEnvelope(OlderList2().dump()));
  }
  engine::World world;
  testing_support::LogCapture log;
  BriskoPriceReaderUpdater2* router = nullptr;
};

struct Updater2Case {
  const char* label;
  const char* category;
  PartsDictionary parts;
  float price;
};

TEST_F(BriskoUpdater2Test, AModuleIsPricedFromTheTablesOfItsCategory) {
  // Expected prices are carcass plus facade. Where the ordinary table has no row the tall one is
  // asked, so пн 600 is 9000 + 4000, and пнш(2) 400 finds пнш 400 at 8000 + 3500 after losing its
  // (2). The letters x and х become *, which leads шну 800х800 to 6000 + 3000. Whole-code renames
  // lead пдш(2)я 600 to пдш2я 600 at 3300 + 1100.
  const std::vector<Updater2Case> cases = {
      {"ordinary carcass and its facade set, wholesale", "опт", OlderModule("шн 600"), 6000},
      {"a second collection of the row", "опт", OlderModule("шн 600", "Кухня Вега"), 6500},
      {"Latin x and Cyrillic х become *", "опт", OlderModule("шну 800х800"), 9000},
      {"Latin X too", "опт", OlderModule("шну 800X800"), 9000},
      {"the tall table when the ordinary has no row", "опт", OlderModule("пн 600"), 13000},
      {"the tall table again without (2)", "опт", OlderModule("пнш(2) 400"), 11500},
      {"whole-code rename пдш(2)я 600", "опт", OlderModule("пдш(2)я 600"), 4400},
      {"whole-code rename шня3 400", "опт", OlderModule("шня3 400"), 4600},
      {"шн(2)я 800 for the other collections", "опт", OlderModule("шн(2)я 800"), 4900},
      {"super-wholesale tables", "суперопт", OlderModule("шн 600"), 5400},
      {"super-wholesale tall table", "суперопт", OlderModule("пн 600"), 11700},
      {"base category: an ordinary carcass has no price", "баз", OlderModule("шн 600"), 0},
      {"a category outside the list", "розница", OlderModule("шн 600"), 0},
      {"a carcass without a row", "опт", OlderModule("шн 999"), 0},
      {"a collection the row does not offer", "опт", OlderModule("шн 600", "Кухня Лира"), 0},
      {"Venla at the base price", "баз", OlderModule("шн 600", "Кухня Венла"), 7000},
      {"Venla wholesale", "опт", OlderModule("шн 600", "Кухня Венла"), 6000},
      {"Venla super-wholesale", "суперопт", OlderModule("шн 600", "Кухня Венла"), 5000},
      {"Saffrin plastic", "опт", OlderModule("шн 600", "Кухня Саффрин", "Пластик белый"), 5600},
      {"Saffrin enamel", "опт", OlderModule("шн 600", "Кухня Саффрин", "Эмаль"), 6600},
      {"Saffrin found again without (2)", "суперопт", OlderModule("шн(2) 600", "Кухня Саффрин", "Эмаль"), 5700},
      {"without the three keys nothing is priced", "опт", PartsDictionary{{"Корпус", "шн 600"}}, 0},
  };
  for (const Updater2Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The router is shared by all rows and keeps its category, so it is set anew in each turn.
    router->SetPriceCategory(c.category);
    // Saffrin adds its own two prices, chosen by the colour: plastic is 4100 + 1500 and enamel
    // 4100 + 2500. Venla has one price per category and no separate facade. Whatever finds no row
    // costs 0 instead of raising an error.
    EXPECT_FLOAT_EQ(router->GetModulePrice(c.parts), c.price);
  }
}

TEST_F(BriskoUpdater2Test, TheTabletopIsTheNearestRowOfItsVariantAndThicknessInItsColourGroup) {
  struct TopCase {
    const char* label;
    PartsDictionary parts;
    float price;
  };
  // The carcass шн 999 has no row and adds 0, so in most cases the price is that of the tabletop
  // alone. The sums written out, such as 3500 + 900, are a module and its tabletop, where шн 300
  // costs 2500 + 1000.
  const std::vector<TopCase> cases = {
      {"exact length, first group (case ignored)", OlderWithTop(OlderModule("шн 999"), "Столешница 38мм|бетон|600"), 2000},
      {"second group", OlderWithTop(OlderModule("шн 999"), "Столешница 38мм|Мрамор|1200"), 4500},
      {"a colour with blanks in the list does not match", OlderWithTop(OlderModule("шн 999"), "Столешница 38мм|дуб|600"), 0},
      {"700 between 600 and 1200 takes the nearer 600", OlderWithTop(OlderModule("шн 999"), "Столешница 38мм|бетон|700"), 2000},
      {"1000 between 600 and 1200 takes the nearer 1200", OlderWithTop(OlderModule("шн 999"), "Столешница 38мм|бетон|1000"), 4000},
      {"1200 between 1000 and 1400: equal distance, the first", OlderWithTop(OlderModule("шн 999"), "Столешница 26мм|бетон|1200"), 1500},
      {"1000 mm or more away: none", OlderWithTop(OlderModule("шн 999"), "Столешница 38мм|бетон|2200"), 0},
      {"шн 300 takes the left variant", OlderWithTop(OlderModule("шн 300"), "Столешница 38мм|бетон|300"), 3500 + 900},
      {"шну 800х800 takes the corner variant", OlderWithTop(OlderModule("шну 800х800"), "Столешница 38мм|бетон|800"), 9000 + 5000},
      {"Saffrin's own tabletops", OlderWithTop(OlderModule("шн 600", "Кухня Саффрин", "Эмаль"), "Столешница 38мм|бетон|600"), 6600 + 2200},
      {"Venla gets no tabletop", OlderWithTop(OlderModule("шн 600", "Кухня Венла"), "Столешница 38мм|бетон|600"), 6000},
      {"Venla without its row gets no tabletop either", OlderWithTop(OlderModule("шн 9", "Кухня Венла"), "Столешница 38мм|бетон|600"), 0},
      {"only two fields: no tabletop", OlderWithTop(OlderModule("шн 999"), "Столешница 38мм|бетон"), 0},
      {"a length that does not read: no tabletop", OlderWithTop(OlderModule("шн 999"), "Столешница 38мм|бетон|длинная"), 0},
      {"the tabletop alone, without the module keys", PartsDictionary{{"Столешница2", "38|бетон|600"}, {"Ориентация", ""}}, 2000},
  };
  for (const TopCase& c : cases) {
    SCOPED_TRACE(c.label);
    // The nearest length wins within the variant and thickness. A length of 700 is 100 from the
    // row of 600 and 500 from 1200, so 600 is taken; 1000 is 400 and 200 away, so 1200 is. At
    // equal distance the earlier row stays. The distance must be under 1000, which leaves 2200
    // without a tabletop, since 1200 is exactly 1000 away.
    EXPECT_FLOAT_EQ(router->GetModulePrice(c.parts), c.price);
  }
  // Built without the helper, which would add the orientation key. An empty value is enough for
  // the price, as the cases above show, but the key has to be there.
  PartsDictionary withoutOrientation = OlderModule("шн 999");
  withoutOrientation["Столешница2"] = "Столешница 38мм|бетон|600";
  EXPECT_FLOAT_EQ(router->GetModulePrice(withoutOrientation), 0) << "the tabletop needs the orientation key";
}

TEST_F(BriskoUpdater2Test, TheMarkupIsAddedOnceToTheSum) {
  router->SetMarkup(10);
  // Module and tabletop make 6000 + 2000, and 10 percent on top gives 8800. Adding the markup a
  // second time would give 9680.
  EXPECT_FLOAT_EQ(router->GetModulePrice(OlderWithTop(OlderModule("шн 600"), "Столешница 38мм|бетон|600")), 8800);
}

TEST_F(BriskoUpdater2Test, TheFullDictionaryListsEveryTableUnderItsPrefixAndTheFirstRowOfAKeyWins) {
  ordered_json list = OlderList2();
  // Repeats the key of the first row at a price of 1 + 1. If later rows replaced earlier ones, the
  // listing would show 2 instead of 6000.
  list["optModules"].push_back(OlderRow("шн 600", 1, {"Альта"}, {1}));
  router->FillDictionary(OlderEnvelope(list.dump()));
  const auto& d = router->GetAllModulesPrice();
  EXPECT_FLOAT_EQ(d.at("ОПТ шн 600 Альта"), 6000) << "the first row";
  EXPECT_FLOAT_EQ(d.at("ОПТ шн 600 Вега"), 6500);
  EXPECT_FLOAT_EQ(d.at("ОПТ Высокие пн 600 альта"), 13000);
  EXPECT_FLOAT_EQ(d.at("СУПЕРОПТ шн 600 альта"), 5400);
  EXPECT_FLOAT_EQ(d.at("СУПЕРОПТ Высокие пн 600 альта"), 11700);
  // The plastic and the enamel row share this key, as the colour is not part of it. The plastic
  // one comes first with 4100 + 1500.
  EXPECT_FLOAT_EQ(d.at("ОПТ шн 600 Саффрин"), 5600) << "the first Saffrin row";
  EXPECT_FLOAT_EQ(d.at("СУПЕРОПТ шн 600 Саффрин"), 5700);
  // Seven entries come from optModules, where шн 600 counts twice for its two collections and the
  // repeated row adds none. Two more come from the wholesale tall table, one from each
  // super-wholesale table, and one from each Saffrin table: 7 + 2 + 2 + 2.
  EXPECT_EQ(d.size(), 13u) << "Venla rows and tabletops are not listed";
  // Built anew on every call.
  router->briskoPriceParsing->optModules.clear();
  EXPECT_EQ(router->GetAllModulesPrice().count("ОПТ шн 600 Альта"), 0u);
}

TEST_F(BriskoUpdater2Test, TheFullDictionaryOfAListReloadedWithNewPricesOrRowsIsTheNewListsOwn) {
  ordered_json repeated = OlderList2();
  repeated["optModules"].push_back(OlderRow("шн 600", 1, {"Альта"}, {1}));
  ordered_json repriced = repeated;
  // Index 0 is the first шн 600 row and index 6 the repeated one added above, after the six rows
  // of the basic list. Both prices change, yet the first row has to win again with 4100 + 2000.
  repriced["optModules"][0]["corpusPrice"] = 4100;
  repriced["optModules"][6]["corpusPrice"] = 2;
  ordered_json moreRows = repriced;
  moreRows["superoptModules"].push_back(OlderRow("шн 800", 4200, {"альта", "вега"}, {100, 200}));
  ordered_json fewerRows = OlderList2();
  fewerRows["optUpperModules"] = ordered_json::array();
  // The order matters: a repeated key appears, prices change with the rows staying, the same list
  // comes twice, rows are added, a table becomes empty, and the first list returns. Anything held
  // over from the list before would differ in one of these steps.
  const std::vector<ordered_json> lists = {OlderList2(), repeated, repriced, repriced, moreRows, fewerRows, OlderList2()};
  for (std::size_t i = 0; i < lists.size(); ++i) {
    SCOPED_TRACE("list " + std::to_string(i));
    router->FillDictionary(OlderEnvelope(lists[i].dump()));
    // A router that has never seen another list gives the expected result, so the reloaded one is
    // compared with a clean start instead of with numbers written out by hand.
    auto* fresh = engine::SceneObject::Create("BriskoДемо2н")->AddComponent<BriskoPriceReaderUpdater2>();
    fresh->FillDictionary(OlderEnvelope(lists[i].dump()));
    const std::unordered_map<std::string, float> expected = fresh->GetAllModulesPrice();
    // Asked twice, because the second answer must equal the first also when nothing was loaded in
    // between.
    EXPECT_EQ(router->GetAllModulesPrice(), expected);
    EXPECT_EQ(router->GetAllModulesPrice(), expected) << "asked again";
  }
  EXPECT_FLOAT_EQ(router->GetAllModulesPrice().at("ОПТ шн 600 Альта"), 6000);
}

TEST_F(BriskoUpdater2Test, ATextThatDoesNotReadIsLoggedAndTheListStaysAndTheJsonRoundTrips) {
  // Four ways to fail: text that is no JSON, a table that is a number, an array at the top, and a
  // valid object that has none of the list's members. The last one keeps a foreign price list from
  // replacing the loaded one with an empty one.
  for (const std::string& text : {std::string("{broken"), std::string(R"({"optModules": 5})"), std::string("[]"),
                                 std::string(R"({"title": "другой прайс"})")}) {
    SCOPED_TRACE(text);
    // The log is emptied so that the error found below belongs to this text and not to the one
    // before.
    log.Clear();
    router->FillDictionary(OlderEnvelope(text));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "does not read"));
    EXPECT_FALSE(router->Read(text));
    router->SetPriceCategory("опт");
    EXPECT_FLOAT_EQ(router->GetModulePrice(OlderModule("шн 600")), 6000) << "the old list";
  }
  std::string name;
  // ToJson returns the list and puts the scene object's name into its argument.
  const std::string json = router->ToJson(name);
  EXPECT_EQ(name, "BriskoДемо2");
  BriskoPriceReaderUpdater2* other = engine::SceneObject::Create("Другой")->AddComponent<BriskoPriceReaderUpdater2>();
  std::string none;
  // Without a list the result is the JSON word null, not an empty object, so a router that never
  // loaded differs from one that was cleared.
  EXPECT_EQ(other->ToJson(none), "null") << "no list before the first load";
  EXPECT_FLOAT_EQ(other->GetModulePrice(OlderModule("шн 600")), 0);
  other->ClearPrices();
  // Clearing does not create a list where none was. After a load it leaves a list whose parts are
  // present but empty, as the checks at the end show.
  EXPECT_FALSE(other->briskoPriceParsing.has_value()) << "clearing before the first load does nothing";
  ASSERT_TRUE(other->Read(json));
  // Writing what was just read gives the same text again, character for character.
  EXPECT_EQ(other->ToJson(none), json);
  // The reloaded router prices 4000 + 2000 for the module and 2000 for the tabletop, where 700
  // falls to the row of 600.
  EXPECT_FLOAT_EQ(other->GetModulePrice(OlderWithTop(OlderModule("шн 600"), "Столешница 38мм|бетон|700")), 8000);
  other->ClearPrices();
  ASSERT_TRUE(other->briskoPriceParsing.has_value());
  EXPECT_TRUE(other->briskoPriceParsing->tableTopParsing.has_value()) << "all eight members, empty";
  EXPECT_TRUE(other->briskoPriceParsing->venlaParsing.has_value());
  EXPECT_FLOAT_EQ(other->GetModulePrice(OlderModule("шн 600")), 0);
}

TEST_F(BriskoUpdater2Test, TheCategoriesAreOfferedAndTheSettingsNameTheCollections) {
  EXPECT_EQ(router->GetPriceCategory(), "опт");
  EXPECT_EQ(router->GetAvailablePriceCategories().value(), (std::vector<std::string>{"опт", "суперопт", "баз"}));
  // Which collections get special treatment is a setting. Once the name is Вента, Венла is an
  // ordinary collection, and the row of шн 600 offers only Альта and Вега, so the price falls to
  // 0.
  router->ApplySettings(ordered_json{{"venlaName", "Вента"}});
  EXPECT_FLOAT_EQ(router->GetModulePrice(OlderModule("шн 600", "Кухня Венла")), 0) << "no longer Venla";
  // A value of the wrong type is refused with an exception, and the name in use before stays.
  EXPECT_THROW(router->ApplySettings(ordered_json{{"saffrinName", 5}}), std::exception);
  EXPECT_EQ(router->saffrinName, "Саффрин") << "refused settings change nothing";
}

/* THE FIRST ROUTER */

ordered_json OlderFlatRow(const std::string& module, const std::string& ms, float price) {
  // In the first router's list a module is spread over several rows. The one whose ms is корпус
  // prices the carcass, another with the collection's name prices the facade, and the router adds
  // the two.
  return ordered_json{{"module", module}, {"ms", ms}, {"price", price}};
}

// A tabletop row with a single colour and price. The weight is what the thickness in the order is
// matched with, 38 for 38мм. The corner and right flags stay false here.
ordered_json OlderFlatTop(float size, const std::string& colour, float price, int weight, bool left = false) {
  return ordered_json{{"size", size},     {"color", colour}, {"price", price}, {"isAngular", false},
                      {"isLeft", left},   {"isRight", false}, {"weight", weight}};
}

// Starts each test with a first-generation router holding a small list that it reads as plain JSON
// text instead of through the envelope.
class BriskoFirstRouterTest : public ::testing::Test {
 protected:
  BriskoFirstRouterTest() {
    router = engine::SceneObject::Create("BriskoДемо1")->AddComponent<BriskoRouter>();
    // ШН 600 with capitals and a trailing blank has to match шн 600. The carcass of шн(2) 400 and
    // the facade of шн 400 are stored under different codes, so this module is complete only when
    // the facade is looked up again without the (2).
    const ordered_json list{
        {"optModules", ordered_json::array({OlderFlatRow("шн 600", "корпус", 4000), OlderFlatRow("ШН 600 ", "альта", 2000),
                                            OlderFlatRow("шн(2) 400", "корпус", 3000), OlderFlatRow("шн 400", "альта", 1500),
                                            OlderFlatRow("шн 600", "корпус саффрин", 4100), OlderFlatRow("шн 600", "Саффрин", 1600),
                                            OlderFlatRow("шн 600", "Венла", 900), OlderFlatRow("шн 500", "", 99),
                                            OlderFlatRow("шн 300", "корпус", 2500)})},
        {"superoptModules", ordered_json::array({OlderFlatRow("шн 600", "корпус", 3600), OlderFlatRow("шн 600", "альта", 1800)})},
        {"singleModules", ordered_json::array({OlderFlatRow("шн 600", "корпус", 4800), OlderFlatRow("шн 600", "альта", 2400)})},
        {"tabletops", ordered_json::array({OlderFlatTop(600, "Бетон", 2000, 38), OlderFlatTop(900, "бетон", 2900, 38),
                                           OlderFlatTop(700, "бетон", 2600, 26), OlderFlatTop(900, "бетон", 3000, 26),
                                           OlderFlatTop(300, "бетон", 1100, 38, true)})}};
    // A fatal assertion cannot be used in a constructor, because it returns from the function with
    // a value, so a failed read is reported and the test goes on.
    EXPECT_TRUE(router->Read(list.dump()));
  }
  engine::World world;
  testing_support::LogCapture log;
  BriskoRouter* router = nullptr;
};

TEST_F(BriskoFirstRouterTest, AModuleCostsItsCarcassAndFacadeRowsOfTheCategoryAndTheNearestTabletop) {
  struct FlatCase {
    const char* label;
    const char* category;
    PartsDictionary parts;
    float price;
  };
  // The sums behind the cases: шн 600 is 4000 + 2000 wholesale, 3600 + 1800 super-wholesale and
  // 4800 + 2400 at base. The (2) case is 3000 + 1500. Saffrin takes the carcass row named after
  // it, 4100 + 1600, while Venla uses the common carcass, 900 + 4000.
  const std::vector<FlatCase> cases = {
      {"wholesale rows, trimmed and lower-cased", "опт", OlderModule("шн 600"), 6000},
      {"super-wholesale rows", "суперопт", OlderModule("шн 600"), 5400},
      {"base rows", "баз", OlderModule("шн 600"), 7200},
      {"another category finds no rows", "розница", OlderModule("шн 600"), 0},
      {"carcass found at once, facade without (2)", "опт", OlderModule("шн(2) 400"), 4500},
      {"Saffrin's carcass key", "опт", OlderModule("шн 600", "Кухня Саффрин"), 5700},
      {"Venla: its facade and carcass rows", "опт", OlderModule("шн 600", "Кухня Венла"), 4900},
      {"a row with an empty key is never found", "опт", OlderModule("шн 500"), 0},
      {"tabletop 800 between 600 and 900 takes 900", "опт", OlderWithTop(OlderModule("шн 999"), "Столешница 38мм|бетон|800"), 2900},
      {"tabletop 800 between 700 and 900: equal distance, the first", "опт",
       OlderWithTop(OlderModule("шн 999"), "Столешница 26мм| Бетон |800"), 2600},
      {"1000 mm or more away: none", "опт", OlderWithTop(OlderModule("шн 999"), "Столешница 38мм|бетон|1900"), 0},
      {"another colour: none", "опт", OlderWithTop(OlderModule("шн 999"), "Столешница 38мм|мрамор|600"), 0},
      {"шн 300 takes the left variant", "опт", OlderWithTop(OlderModule("шн 300"), "Столешница 38мм|бетон|300"), 2500 + 1100},
      {"Venla gets no tabletop", "опт", OlderWithTop(OlderModule("шн 600", "Кухня Венла"), "Столешница 38мм|бетон|600"), 4900},
  };
  for (const FlatCase& c : cases) {
    SCOPED_TRACE(c.label);
    router->SetPriceCategory(c.category);
    // For tabletops, 800 lies 200 from 600 and 100 from 900, so 900 is taken at 2900. Among the 26
    // mm rows 700 and 900 are equally far, and the earlier 700 stays. A length of 1900 is exactly
    // 1000 from the row of 900, which is already too far.
    EXPECT_FLOAT_EQ(router->GetModulePrice(c.parts), c.price);
  }
  // Set again so that the markup check does not depend on which category the last row of the table
  // used. 6000 with 10 percent is 6600.
  router->SetPriceCategory("опт");
  router->SetMarkup(10);
  EXPECT_FLOAT_EQ(router->GetModulePrice(OlderModule("шн 600")), 6600);
}

TEST_F(BriskoFirstRouterTest, ReadingAndFillingKeepTheListOnFailureOnlyFillingLogs) {
  EXPECT_FALSE(router->Read("{broken"));
  EXPECT_FALSE(router->Read("null"));
  EXPECT_FALSE(router->Read(R"({"title": "другой"})"));
  EXPECT_FALSE(log.Has(engine::LogType::Error)) << "Read(text) logs nothing";
  // The table has the right name but its price is text instead of a number, so the whole load is
  // refused. Filling reports that in the log, while reading a text just answers false.
  router->FillDictionary(OlderEnvelope(R"({"optModules": [{"price": "дорого"}]})"));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "does not read"));
  EXPECT_FLOAT_EQ(router->GetModulePrice(OlderModule("шн 600")), 6000) << "the old list";
  std::string name;
  const std::string json = router->ToJson(name);
  EXPECT_EQ(name, "BriskoДемо1");
  router->ClearPrices();
  EXPECT_FLOAT_EQ(router->GetModulePrice(OlderModule("шн 600")), 0);
  // The text written before the clearing brings the same prices back, so ToJson and FillDictionary
  // match each other.
  router->FillDictionary(OlderEnvelope(json));
  EXPECT_FLOAT_EQ(router->GetModulePrice(OlderModule("шн 600")), 6000);
  EXPECT_TRUE(router->GetAllModulesPrice().empty()) << "the first router lists no prices";
  EXPECT_FALSE(router->Read());
  // Reading from a path fails in this router, yet the path is remembered.
  EXPECT_FALSE(router->ReadFromPath("/tmp/прайс.xlsx"));
  EXPECT_EQ(router->fullpath, "/tmp/прайс.xlsx");
  EXPECT_EQ(router->GetAvailablePriceCategories().value(), (std::vector<std::string>{"баз", "опт", "суперопт"}));
}

/* THE OLDER READER */

class BriskoOldReaderTest : public ::testing::Test {
 protected:
  // Creates the older reader without any rows. Tests that need prices call Fill first, and the
  // others see how it behaves while empty.
  BriskoOldReaderTest() { reader = engine::SceneObject::Create("BriskoСтарый")->AddComponent<PriceReaderBriskoUpdater>(); }
  // Rows as a source would give them to the Excel reader.
  void Fill() {
    // The super-wholesale row has the same code as the first wholesale one but other prices, so
    // the category decides between 3000 + 1500 and 2700 + 1300. Prices of 0, as for Вега and for
    // Venla's wholesale price, stand for no price and are left out of the listing.
    FurnitureModule opt("шн 400*720");
    opt.corpusType = "ЛДСП";
    opt.corpusPrice = 3000;
    opt.facadePrices = {{"Альта", 1500}, {"Вега", 0}};
    FurnitureModule oriented("шнпу 300");
    oriented.corpusType = "ЛДСП";
    oriented.corpusPrice = 2000;
    oriented.facadePrices = {{"Альта", 800}};
    FurnitureModule superOpt("шн 400*720");
    superOpt.corpusType = "ЛДСП";
    superOpt.corpusPrice = 2700;
    superOpt.facadePrices = {{"Альта", 1300}};
    reader->xlsReader.optModules = {opt, oriented};
    reader->xlsReader.superOptModules = {superOpt};
    VenlaModule venla;
    venla.name = "шн 600";
    venla.singlePrice = 7000;
    venla.optPrice = 0;
    venla.superOptPrice = 500;
    reader->xlsReader.venlaModules = {venla};
    TableTop top;
    top.width = 38;
    top.firstVariantColors = {" Бетон "};
    top.secondVariantColors = {"мрамор"};
    // Three parallel lists: the label at an index belongs to the price at the same index of either
    // variant. The label 600 мм лев costs 2100 in the first variant and 2600 in the second.
    top.sizes = {"600 мм", "600 мм лев", "600 мм прав"};
    top.firstVariantPrices = {2000, 2100, 2200};
    top.secondVariantPrices = {2500, 2600, 2700};
    reader->xlsReader.tableTops = {top};
  }
  // Leaves out the module system and the tabletop when they are empty, so that a case can test a
  // missing key. The orientation is added in any case, even as an empty text.
  static PartsDictionary OldParts(const std::string& carcass, const std::string& system, const std::string& top = "",
                                  const std::string& orientation = "") {
    PartsDictionary parts{{"Корпус", carcass}};
    if (!system.empty()) parts["Модульная система"] = system;
    if (!top.empty()) parts["Столешница2"] = top;
    parts["Ориентация"] = orientation;
    return parts;
  }
  engine::World world;
  testing_support::LogCapture log;
  PriceReaderBriskoUpdater* reader = nullptr;
};

TEST_F(BriskoOldReaderTest, WithoutRowsReadingAnswersFalseAndLogsTheListAndEveryListIsEmpty) {
  reader->SetPath("/данные/Прайс Бриско.xls", "Prices/Brisko.xls", "https://пример/Prices/Brisko.xls");
  EXPECT_FALSE(reader->Read());
  // The message names the first of the three addresses given to SetPath.
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Не удалось ПРОЧИТАТЬ или РАСПАРСИТЬ прайс БРИСКО по пути: /данные/Прайс Бриско.xls"));
  EXPECT_FALSE(reader->ReadFromPath("/данные/Прайс Бриско.xls"));
  EXPECT_TRUE(reader->xlsReader.GetAllVenlaModules().empty());
  EXPECT_TRUE(reader->xlsReader.GetAllFurnitureModulesOpt().empty());
  EXPECT_TRUE(reader->xlsReader.GetAllFurnitureModulesSuperOpt().empty());
  EXPECT_TRUE(reader->xlsReader.GetTableTops().empty());
  // A lookup by name gives a null pointer when no row fits, so callers have to check before using
  // the result.
  EXPECT_EQ(reader->xlsReader.GetVenlaModuleByName("шн 600"), nullptr);
  EXPECT_EQ(reader->xlsReader.GetFurnitureModuleByNameForOpt("шн 600"), nullptr);
  EXPECT_EQ(reader->xlsReader.GetFurnitureModuleByNameForSuperOpt("шн 600"), nullptr);
  EXPECT_FLOAT_EQ(reader->GetModulePrice(OldParts("ШН 600", "Кухня Альта", "Столешница 38мм|бетон|600")), 0);
  EXPECT_TRUE(reader->GetAllModulesPrice().empty());
  // The rows are put into the Excel reader directly. Reading then answers true although no file
  // was opened, so its result says whether there are rows.
  Fill();
  EXPECT_TRUE(reader->Read()) << "a reader with rows reads";
  EXPECT_EQ(reader->xlsReader.config.endnRowForSecondPartOpt, 97);
  EXPECT_EQ(reader->xlsReader.config.beginRowForThirdPartSuperOpt, 117);
}

TEST_F(BriskoOldReaderTest, TheUnsupportedCallsThrowAndTheCategoriesFollowTheirRules) {
  std::string name;
  EXPECT_THROW(reader->Read("{}"), BriskoNotImplemented);
  EXPECT_THROW(reader->ToJson(name), BriskoNotImplemented);
  // The explicit string picks the overload that takes a code, which this reader does not support.
  // The one taking a dictionary of parts works.
  EXPECT_THROW(reader->GetModulePrice(std::string("DF-1")), BriskoNotImplemented);
  EXPECT_EQ(reader->GetPriceCategory(), "опт");
  // Setting no category means the base one, while a new reader starts with wholesale.
  reader->SetPriceCategory("");
  EXPECT_EQ(reader->GetPriceCategory(), "баз");
  reader->SetPriceCategorySuperOpt();
  EXPECT_EQ(reader->GetPriceCategory(), "суперопт");
  EXPECT_EQ(reader->GetAvailablePriceCategories().value(), (std::vector<std::string>{"баз", "опт", "суперопт"}));
}

TEST_F(BriskoOldReaderTest, AFurnitureCostsItsModuleAtTheCategoryAndItsTabletopByColourAndSizeLabel) {
  Fill();
  struct OldCase {
    const char* label;
    const char* category;
    PartsDictionary parts;
    float price;
  };
  // Module prices are again carcass plus facade: шн 400*720 costs 3000 + 1500 wholesale, and шнпу
  // 300 costs 2000 + 800. A collection without a facade price still pays the carcass, 3000. A
  // carcass without a row ends at 0 even with a tabletop, while parts without a module system are
  // priced by the tabletop alone.
  const std::vector<OldCase> cases = {
      {"Latin x: шн 400*720, carcass and facade", "опт", OldParts("ШН 400x720", "Кухня Альта"), 4500},
      {"Cyrillic х the same", "опт", OldParts("ШН 400х720", "Кухня Альта"), 4500},
      {"super-wholesale row", "суперопт", OldParts("ШН 400x720", "Кухня Альта"), 4000},
      {"base: no ordinary module", "баз", OldParts("ШН 400x720", "Кухня Альта"), 0},
      {"a facade collection without price adds 0", "опт", OldParts("ШН 400x720", "Кухня Лира"), 3000},
      {"a carcass without a row: 0, no tabletop", "опт", OldParts("ШН 999", "Кухня Альта", "Столешница 38мм|бетон|600"), 0},
      {"Venla at its base price", "баз", OldParts("ШН 600", "Кухня Венла"), 7000},
      {"Venla super-wholesale", "суперопт", OldParts("ШН 600", "Кухня Венла"), 500},
      {"Venla in another category", "розница", OldParts("ШН 600", "Кухня Венла"), 0},
      {"module and plain tabletop, first variant", "опт", OldParts("ШН 400x720", "Кухня Альта", "Столешница 38мм|бетон|600"), 6500},
      {"second variant", "опт", OldParts("ШН 400x720", "Кухня Альта", "Столешница 38мм|Мрамор|600"), 7000},
      {"no module system: the tabletop alone", "баз", OldParts("ШН 400x720", "", "Столешница 38мм|бетон|600"), 2000},
      {"oriented module: the label with лев", "опт", OldParts("ШНПУ 300", "Кухня Альта", "Столешница 38мм|бетон|600", "лев."), 2800 + 2100},
      {"oriented module with a single point: the plain label", "опт",
       OldParts("ШНПУ 300", "Кухня Альта", "Столешница 38мм|бетон|600", "."), 2800 + 2000},
      {"two fields only: no tabletop", "опт", OldParts("ШН 400x720", "Кухня Альта", "Столешница 38мм|бетон"), 4500},
      {"a width no row has: no tabletop", "опт", OldParts("ШН 400x720", "Кухня Альта", "Столешница 26мм|бетон|600"), 4500},
      {"a width that does not read: no tabletop", "опт", OldParts("ШН 400x720", "Кухня Альта", "Top 38mm|бетон|600"), 4500},
      {"a colour neither variant has", "опт", OldParts("ШН 400x720", "Кухня Альта", "Столешница 38мм|гранит|600"), 4500},
      {"a size no label has", "опт", OldParts("ШН 400x720", "Кухня Альта", "Столешница 38мм|бетон|900"), 4500},
  };
  for (const OldCase& c : cases) {
    SCOPED_TRACE(c.label);
    reader->SetPriceCategory(c.category);
    // The tabletop is found by its label. A size of 600 with orientation лев. leads to 600 мм лев
    // at 2100, and a single point leads to the plain label at 2000. The blanks around Бетон in the
    // list do no harm here, unlike in the second-generation router. A tabletop that cannot be
    // matched adds nothing, and the module's 4500 remains.
    EXPECT_FLOAT_EQ(reader->GetModulePrice(c.parts), c.price);
  }
  reader->SetPriceCategory("опт");
  reader->Markup(10);
  EXPECT_FLOAT_EQ(reader->GetModulePrice(OldParts("ШН 999", "Кухня Альта")), 0) << "0 stays 0 whatever the markup";
  // A module without any facade prices costs its carcass alone, so 1000 with the markup of 10
  // gives 1100. The check before it shows that the markup is a percentage, as it leaves a price of
  // 0 at 0.
  FurnitureModule thousand("шн 1000");
  thousand.corpusPrice = 1000;
  reader->xlsReader.optModules.push_back(thousand);
  EXPECT_FLOAT_EQ(reader->GetModulePrice(OldParts("ШН 1000", "Кухня Альта")), 1100);
}

TEST_F(BriskoOldReaderTest, TheListingHasItsKeysWithTheirSpacingAndIsCachedUntilCleared) {
  Fill();
  // The keys are put together from the row's own texts, spacing included, and anyone looking up a
  // price has to spell them exactly so. Venla's name follows the code without a blank.
  const auto& listing = reader->GetAllModulesPrice();
  EXPECT_FLOAT_EQ(listing.at("ОПТ шн 400*720 Альта корпус: ЛДСП"), 4500);
  EXPECT_EQ(listing.count("ОПТ шн 400*720 Вега корпус: ЛДСП"), 0u) << "a facade price of 0 is not listed";
  EXPECT_FLOAT_EQ(listing.at("СУПЕРОПТ шн 400*720 Альта корпус: ЛДСП"), 4000);
  EXPECT_FLOAT_EQ(listing.at("БАЗ шн 600Венла"), 7000);
  EXPECT_EQ(listing.count("ОПТ шн 600Венла"), 0u) << "an opt price of 0";
  EXPECT_FLOAT_EQ(listing.at("СУПЕРОПТ шн 600Венла"), 500);
  // The label and the word for the colours meet without a blank, and every colour is followed by a
  // comma and a blank, even the last. The colour keeps its own blanks as well, which makes two
  // before Бетон.
  EXPECT_FLOAT_EQ(listing.at("Столешница 38мм  Размер: 600 мм левЦвета:  Бетон , "), 2100);
  EXPECT_FLOAT_EQ(listing.at("Столешница 38мм  Размер: 600 ммЦвета: мрамор, "), 2500);
  // Three modules with a facade price, two Venla prices above 0, and three sizes in two colour
  // variants.
  EXPECT_EQ(listing.size(), 3u + 2u + 6u);
  // Removes the source rows but not the finished listing. Whoever changes the rows has to call
  // ClearPrices before the listing follows, since it empties pairs, where the listing is kept.
  reader->xlsReader.optModules.clear();
  EXPECT_EQ(reader->GetAllModulesPrice().count("ОПТ шн 400*720 Альта корпус: ЛДСП"), 1u) << "cached";
  reader->ClearPrices();
  EXPECT_FALSE(reader->pairs.has_value());
  EXPECT_EQ(reader->GetAllModulesPrice().count("ОПТ шн 400*720 Альта корпус: ЛДСП"), 0u) << "built again";
}

}  // namespace
}  // namespace DuduverudIzeriv
