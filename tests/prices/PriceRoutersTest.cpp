// The default price router, the price-list envelope and a price catalog's router choice, catalog
// check, text offer and factory file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FileUtil.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Paths.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/Quenvale3dPriceRouter.h"
#include "prices/model/ExelCatalog.h"
#include "prices/model/JsonPriceData.h"
#include "tests/support/TempDir.h"

namespace DuduverudIzeriv::prices_price_routers_test_file {
namespace {

// Serialises rows through JsonExelData into the text that Read takes. The data is built on the
// address of rows, which stays valid because ToJson runs before this call returns.
std::string Sheet(const std::vector<std::vector<std::string>>& rows) {
  JsonExelData data(&rows, nullptr, nullptr, nullptr);
  return engine::JsonUtility::ToJson(data);
}

class RouterTest : public ::testing::Test {
 protected:
  // Must stay above router: members are initialised in declaration order, so the world already
  // exists when SceneObject::Create runs in router's initialiser.
  engine::World world;
  // The object's name matters: the ToJson tests expect "DefaultRouter" both as the title and in
  // the name argument.
  Quenvale3dPriceRouter* router = engine::SceneObject::Create("DefaultRouter")->AddComponent<Quenvale3dPriceRouter>();
};

// Prices a set of parts from the table. The carcass name and the set name are joined into one key
// first; if that key is not listed, the carcass alone is looked up.
TEST_F(RouterTest, PricesTheCarcassWithTheSetElseTheCarcassAloneWithTheMarkup) {
  // The second row is the joined key: "Шкаф B" with the set "Кухня" becomes "шкаф b кухня" and
  // costs 300, not the 250 of the carcass row below it.
  ASSERT_TRUE(router->Read(Sheet({{"Шкаф A", "200"}, {"шкаф b кухня", "300"}, {"Шкаф B", "250"}})));
  struct Case {
    PartsDictionary parts;
    // Expected before SetMarkup is called, so these are the prices just as the sheet lists them.
    float price;
  } cases[] = {
      {{{"Корпус", "шкаф a"}, {"Комплексный", "Кухня"}}, 200},  // only the carcass is listed
      {{{"Корпус", "Шкаф B"}, {"Комплексный", "Кухня"}}, 300},  // the code of carcass and set wins
      {{{"Корпус", "ШКАФ B"}}, 250},                             // letter case ignored
      {{{"Комплексный", "Кухня"}}, 0},                          // no carcass: no price
      {{{"Корпус", "нет такого"}}, 0},
  };
  // The failure message dereferences begin(), so a case added here needs at least one part.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(router->GetModulePrice(c.parts), c.price) << c.parts.begin()->second;
  router->SetMarkup(10);
  // The markup is a percentage added on top: 200 + 200 * 10 / 100 = 220.
  EXPECT_FLOAT_EQ(router->GetModulePrice(PartsDictionary{{"Корпус", "шкаф a"}}), 220);
  // The explicit std::string picks the overload that takes a code, which gives the listed 200 even
  // while the markup is 10.
  EXPECT_FLOAT_EQ(router->GetModulePrice(std::string("ШКАФ A")), 200);  // a code alone has no markup
}

TEST_F(RouterTest, ASheetReadsItsFirstRowOfAKeyCommaDecimalsAndKeepsALoadedTable) {
  // Four rows leave two entries: "стол" repeats "Стол" in another letter case, so its 999 is
  // dropped, and the row with an empty key is skipped.
  ASSERT_TRUE(router->Read(Sheet({{"Стол", "100,5"}, {"стол", "999"}, {"Стул", ""}, {"", "7"}})));
  EXPECT_FLOAT_EQ(router->GetModulePrice(std::string("стол")), 100.5f);
  EXPECT_EQ(router->furnituresPrices.size(), 2u);
  // An empty price cell counts as 0 and does not fail the read. at() throws for a missing key, so
  // this also shows that keys are stored in lower case.
  EXPECT_FLOAT_EQ(router->furnituresPrices.at("стул"), 0);
  // A second sheet after a successful read changes nothing.
  EXPECT_TRUE(router->Read(Sheet({{"Стол", "1"}})));
  EXPECT_FLOAT_EQ(router->GetModulePrice(std::string("стол")), 100.5f);
}

// Every text here is read by the same router. That works only because a failed read leaves the
// table empty; with a loaded table Read would return true without reading.
TEST_F(RouterTest, ASheetThatDoesNotReadGivesFalseAndLeavesTheTable) {
  const std::string bad[] = {
      "not json",
      Sheet({{"Стол"}}),                          // one column
      Sheet({{"Стол", "100"}, {"Стул", "дорого"}}),  // a price that is not a number
      Sheet({{"", "1"}}),                         // nothing read
  };
  for (const std::string& text : bad) {
    EXPECT_FALSE(router->Read(text)) << text;
    // Checked after each text, since the third one has a valid row before the bad price: the 100
    // of "Стол" must not stay behind when "дорого" fails.
    EXPECT_TRUE(router->furnituresPrices.empty()) << text;
  }
  // Sizes far beyond the cells carried: only the cells there are read, nothing huge is made.
  EXPECT_TRUE(router->Read(R"({"stringArray":["a","1"],"stringArrayLength":{"x":1e9,"y":1e9}})"));
  // The two strings form one row, "a" with price 1, although the lengths claim a billion in each
  // direction.
  EXPECT_EQ(router->furnituresPrices.size(), 1u);
}

TEST_F(RouterTest, TheEnvelopeRoundTripsThroughToJsonAndFillDictionary) {
  ASSERT_TRUE(router->Read(Sheet({{"Стол", "100"}})));
  // ToJson returns the envelope and also fills this argument with the router's name.
  std::string name;
  const std::string json = router->ToJson(name);
  EXPECT_EQ(name, "DefaultRouter");
  JsonPriceData data;
  std::string error;
  ASSERT_TRUE(JsonPriceData::TryRead(json, data, error)) << error;
  EXPECT_EQ(data.title, "DefaultRouter");
  // A second, empty router, so the prices it answers with can have come only from the envelope.
  Quenvale3dPriceRouter* other = engine::SceneObject::Create("Other")->AddComponent<Quenvale3dPriceRouter>();
  // Added in capitals and asked for below in small letters: letter case in an envelope's keys must
  // not matter either.
  data.pricesDictionary["ШКАФ"] = 5;
  other->FillDictionary(data);
  EXPECT_FLOAT_EQ(other->GetModulePrice(std::string("стол")), 100);
  EXPECT_FLOAT_EQ(other->GetModulePrice(std::string("шкаф")), 5);
}

TEST_F(RouterTest, ToJsonWritesTheTitleAndTheTableInOrderAndTheUnsetMembersAsNull) {
  struct Case {
    std::vector<std::vector<std::string>> sheet;
    const char* json;
  } cases[] = {
      {{{"Стол", "2,5"}}, R"({"title":"DefaultRouter","pricesDictionary":{"стол":2.5},)"
                          R"("pricesAndDescriptionsDictionary":null,"json":null})"},
      {{}, R"({"title":"DefaultRouter","pricesDictionary":{},"pricesAndDescriptionsDictionary":null,"json":null})"},
  };
  for (const Case& c : cases) {
    // Needed between cases, because Read keeps a table that is already loaded and the first case's
    // "стол" would show up in the second.
    router->furnituresPrices.clear();
    // The empty case skips Read, which gives false when it finds no row; the cleared table is what
    // gets written.
    if (!c.sheet.empty()) {
      ASSERT_TRUE(router->Read(Sheet(c.sheet)));
    }
    std::string name;
    // Compared as exact text, so the order of the members, the lower-case key and the nulls all
    // count. "2,5" in the sheet comes out as the number 2.5.
    EXPECT_EQ(router->ToJson(name), c.json);
    EXPECT_EQ(name, "DefaultRouter");
  }
}

// Keeps three states apart: a member that is not set is written as null, a set but empty
// dictionary as {}, and a set but empty text as "".
TEST(JsonPriceData, WritesSetMembersAsValuesAndUnsetOnesAsNull) {
  JsonPriceData described;
  described.title = "R";
  // The optional has to hold a map before the next line may dereference it.
  described.pricesAndDescriptionsDictionary.emplace();
  (*described.pricesAndDescriptionsDictionary)["k"] = FurniturePriceAndDescription("3", "Дуб", "", "V");
  described.json = "";
  JsonPriceData emptySet;
  emptySet.pricesAndDescriptionsDictionary.emplace();
  struct Case {
    JsonPriceData data;
    const char* json;
  } cases[] = {
      {JsonPriceData(), R"({"title":"","pricesDictionary":{},"pricesAndDescriptionsDictionary":null,"json":null})"},
      {emptySet, R"({"title":"","pricesDictionary":{},"pricesAndDescriptionsDictionary":{},"json":null})"},
      {described, R"({"title":"R","pricesDictionary":{},"pricesAndDescriptionsDictionary":)"
                  R"({"k":{"price":"3","description":"Дуб","color":"","vendorCode":"V"}},"json":""})"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.data.ToJson(), c.json);
    // What is written reads back with the same members set.
    JsonPriceData back;
    std::string error;
    ASSERT_TRUE(JsonPriceData::TryRead(c.json, back, error)) << error;
    // JsonPriceData is compared by writing it again. As null and empty are written differently,
    // equal texts mean the same members are set.
    EXPECT_EQ(back.ToJson(), c.json);
  }
}

TEST(JsonPriceData, ReadsPricesAsNumbersOrTextsAndRefusesOtherShapes) {
  JsonPriceData data;
  std::string error;
  ASSERT_TRUE(JsonPriceData::TryRead(
      R"({"title":"R","pricesDictionary":{"a":1.5,"b":"2,5"},"pricesAndDescriptionsDictionary":{"c":{"price":"3","vendorCode":"V"}}})",
      data, error))
      << error;
  EXPECT_FLOAT_EQ(data.pricesDictionary.at("a"), 1.5f);
  // A price given as text may use a decimal comma: "2,5" reads as 2.5.
  EXPECT_FLOAT_EQ(data.pricesDictionary.at("b"), 2.5f);
  // The entry has no description or color, so members may be left out without the read failing.
  EXPECT_EQ(data.pricesAndDescriptionsDictionary->at("c").vendorCode, "V");
  // In turn: an array in place of the object, an array in place of the dictionary, a price text
  // that is no number, and JSON that breaks off.
  for (const char* bad : {"[1,2]", "{\"pricesDictionary\":[]}", "{\"pricesDictionary\":{\"a\":\"x\"}}", "{"}) {
    EXPECT_FALSE(JsonPriceData::TryRead(bad, data, error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

class CatalogTest : public ::testing::Test {
 protected:
  // Appends a router entry backed by a new scene object. The returned reference lasts only until
  // the next Add, because push_back may move the entries; the tests therefore index
  // catalog.exelRouters.
  ExelCatalog::ExelRouter& Add(const char* name, int priority, std::vector<std::string> factories, bool working) {
    ExelCatalog::ExelRouter entry;
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->AddComponent<Quenvale3dPriceRouter>();
    entry.router = object;
    entry.priority = priority;
    entry.factory = std::move(factories);
    entry.Working = working;
    catalog.exelRouters.push_back(std::move(entry));
    return catalog.exelRouters.back();
  }
  engine::World world;
  // Declared after world, so it is destroyed first, while the scene objects its entries refer to
  // still exist.
  ExelCatalog catalog;
};

TEST_F(CatalogTest, TheRouterChoiceTakesTheWorkingRouterOfLowestPriorityElseTheFirstListingTheFactory) {
  Add("P2", 2, {"Фабрика"}, false);
  Add("P1", 1, {"ФАБРИКА"}, false);
  // P1 was added second but has the lower number, so priority decides here as well. The factory is
  // matched without regard to letter case.
  EXPECT_EQ(catalog.GetExelRouterByFactory("фабрика")->RouterName(), "P1");  // none working
  catalog.exelRouters[0].Working = true;
  // Working outranks priority: P2 with 2 is taken over P1 with 1 as long as P1 does not work.
  EXPECT_EQ(catalog.GetExelRouterByFactory("фабрика")->RouterName(), "P2");  // only P2 works
  catalog.exelRouters[1].Working = true;
  EXPECT_EQ(catalog.GetExelRouterByFactory("Фабрика")->RouterName(), "P1");  // both work
  EXPECT_EQ(catalog.GetExelRouterByFactory(""), nullptr);
  EXPECT_EQ(catalog.GetExelRouterByFactory("Другая"), nullptr);
  Add("Equal", 1, {"Фабрика"}, true);
  EXPECT_EQ(catalog.GetExelRouterByFactory("Фабрика")->RouterName(), "P1");  // equal priority: earlier
}

TEST_F(CatalogTest, TheCatalogCheckTrimsTheFieldButNotTheArgumentOfTheOtherNames) {
  // The spaces around the field are trimmed before comparing, so "кухни" matches. The argument "
  // шкафы" below keeps its space and fails against "Шкафы".
  catalog.catalogName = "  Кухни  ";
  catalog.catalogNames = {"Шкафы"};
  EXPECT_TRUE(catalog.CheckCatalog("кухни", "x"));
  EXPECT_TRUE(catalog.CheckCatalog("ШКАФЫ", "x"));
  EXPECT_FALSE(catalog.CheckCatalog(" шкафы", "x"));
  EXPECT_FALSE(catalog.CheckCatalog("Столы", "x"));
  // From here the catalog name no longer counts: any name passes with an empty or listed factory,
  // and even "Кухни" fails with "Другая".
  catalog.useOnlyFactory = true;
  catalog.factoryName = {"Фабрика"};
  EXPECT_TRUE(catalog.CheckCatalog("что угодно", ""));
  EXPECT_TRUE(catalog.CheckCatalog("что угодно", "фабрика"));
  EXPECT_FALSE(catalog.CheckCatalog("Кухни", "Другая"));
}

TEST_F(CatalogTest, AnOfferedTextActivatesTheFirstRouterThatReadsIt) {
  Add("First", 0, {}, false);
  Add("Second", 0, {}, false);
  Add("Third", 0, {}, false);
  // Third starts out both active and working, so the test can see that a text nobody reads leaves
  // it active and that a readable one takes both away.
  catalog.SetActiveRouter(catalog.exelRouters[2]);
  catalog.exelRouters[2].Working = true;
  std::string found;
  catalog.FindAvailableRouterJson("not a sheet", [&](ExelCatalog::ExelRouter& r) { found = r.RouterName(); });
  EXPECT_TRUE(found.empty());
  EXPECT_EQ(catalog.ActiveRouter()->RouterName(), "Third");
  // All three routers could read this sheet; the search stops at the first, which becomes the only
  // active one.
  catalog.FindAvailableRouterJson(Sheet({{"a", "1"}}), [&](ExelCatalog::ExelRouter& r) { found = r.RouterName(); });
  EXPECT_EQ(found, "First");
  EXPECT_TRUE(catalog.exelRouters[0].Working);
  EXPECT_FALSE(catalog.exelRouters[2].Working);
  EXPECT_EQ(catalog.ActiveRouter()->RouterName(), "First");
}

TEST_F(CatalogTest, TheFactoryFileGivesEveryRouterItsListAndNoFileEmptiesThem) {
  testing_support::TempDir persistent, assets;
  // The paths are shared by the whole process, so the test has to reset them at its end.
  engine::Paths::SetPersistentDataPath(persistent.Path());
  engine::Paths::SetStreamingAssetsPath(assets.Path());
  Add("R", 0, {"Старая"}, false);
  // Only the data folder has the file at this point. Its list replaces "Старая" in the router and
  // also fills the catalog's own factoryName.
  ASSERT_TRUE(engine::WriteFileAtomic(assets.Path() / "Configs" / "Factories.json", R"({"factory":["A","B"]})"));
  catalog.FillFactoryArray();
  EXPECT_EQ(catalog.exelRouters[0].factory, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(catalog.factoryName, (std::vector<std::string>{"A", "B"}));
  // The persistent copy wins over the data folder's.
  ASSERT_TRUE(engine::WriteFileAtomic(persistent.Path() / "Configs" / "Factories.json", R"({"factory":["C"]})"));
  catalog.FillFactoryArray();
  EXPECT_EQ(catalog.factoryName, (std::vector<std::string>{"C"}));
  ASSERT_TRUE(engine::WriteFileAtomic(persistent.Path() / "Configs" / "Factories.json", "{broken"));
  // A broken persistent file throws. The valid copy in the data folder is still there but is not
  // used as a fallback.
  EXPECT_ANY_THROW(catalog.FillFactoryArray());
  // Both copies have to go: with only this one removed, the data folder's "A" and "B" would be
  // read again.
  std::filesystem::remove(persistent.Path() / "Configs" / "Factories.json");
  std::filesystem::remove(assets.Path() / "Configs" / "Factories.json");
  // Having no file at all is not an error; the lists are emptied and the earlier "C" does not
  // survive.
  catalog.FillFactoryArray();
  EXPECT_TRUE(catalog.exelRouters[0].factory.empty());
  engine::Paths::SetPersistentDataPath({});
  engine::Paths::SetStreamingAssetsPath({});
}

}  // namespace
}  // namespace DuduverudIzeriv::prices_price_routers_test_file
