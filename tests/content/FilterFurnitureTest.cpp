// The furniture filter: one range's clamping, the range fields' numbers, the saved factory
// selection and the company's own factories, and the hand-over to the catalog registry.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/model/FilterParam.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "content/FilterFurniture.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

TEST(FilterParamRange, BoundsClampTheirValueAndAnUnsetRangeLetsEverythingThrough) {
  FilterParam range(10, 100);
  EXPECT_TRUE(range.ValueInMinMax(-5));
  // The limits given to the constructor are the defaults that later bounds are held to: 500 falls
  // to 100, and a minimum of 1 rises to 10. Before any bound is set the range is open, so even -5
  // passed.
  range.SetMax(500);
  EXPECT_EQ(range.Max(), 100);  // above defaultMax
  range.SeMin(1);
  EXPECT_EQ(range.Min(), 10);  // below defaultMin
  range.SeMin(50);
  // A maximum may not go under the current minimum, so 20 becomes 50 and the range admits the
  // single value 50.
  range.SetMax(20);
  EXPECT_EQ(range.Max(), 50);  // below the current min
  EXPECT_TRUE(range.ValueInMinMax(50));
  EXPECT_FALSE(range.ValueInMinMax(51));
  // Setting both bounds together skips the clamping: 200 is kept although the default maximum is
  // 100.
  range.SetMinMax(200, 1);
  EXPECT_EQ(range.Min(), 200);
  range.Reset();
  EXPECT_TRUE(range.IsUnset());
  // Crossed bounds: the lower bound wins only for values below it.
  FilterParam crossed(60, 40);
  crossed.SetMax(10);
  EXPECT_EQ(crossed.Max(), 10);  // within [min 0, defaultMax 40]
  crossed.SetMax(70);
  EXPECT_EQ(crossed.Max(), 40);
  crossed.SeMin(50);  // below defaultMin 60: raised to it, although above max 40
  EXPECT_EQ(crossed.Min(), 60);
  crossed.SeMin(70);  // not below 60, above max 40: lowered to it
  EXPECT_EQ(crossed.Min(), 40);
}

TEST(FilterParamRange, RangeFieldsReadEitherDecimalMarkAndAnythingElseAsZero) {
  const struct {
    const char* text;
    float value;
  } cases[] = {{"12.5", 12.5f}, {"12,5", 12.5f}, {" 7 ", 7.0f}, {"", 0.0f},   {"abc", 0.0f},
               {"1,2,3", 0.0f}, {"12a", 0.0f},   {"-3", -3.0f}, {"inf", 0.0f}, {"1e40", 0.0f}};
  // A single comma counts as a decimal mark and surrounding spaces are ignored. The whole text
  // must be a number, so "12a" and "1,2,3" give zero, as do "inf" and 1e40, which does not fit a
  // float.
  for (const auto& c : cases) EXPECT_EQ(FilterFurniture::ReadNumber(c.text), c.value) << c.text;
}

// Builds a small catalog with three items from the factories Own, Other and Third, of which the
// first two are marked native in the loader's configuration. The numbers 3 and 2 in the tests come
// from this split.
class FilterFactories : public ::testing::Test {
 protected:
  void SetUp() override {
    // An in-memory store keeps saved selections from reaching real settings or other tests;
    // TearDown detaches it again.
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    registry->MergeFromJsonData(engine::JsonUtility::FromJson<FurnitureDataJson>(
        R"({"catalogName":"Own","catalogs":[{"name":"A","id":1,"subCatatlogs":[{"name":"S","id":2,"furnitures":[)"
        R"({"name":"a","id":1,"factory":"Own","attributes":["red","big"]},)"
        R"({"name":"b","id":2,"factory":"Other","attributes":["big","oak"]},)"
        R"({"name":"c","id":3,"factory":"Third"}]}]}]})"));
    loader = engine::SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
    // mainConfig starts without a value and must be created before the catalogs below are assigned
    // through it.
    loader->mainConfig.emplace();
    LoadCatalog own, other;
    own.name = "Own";
    own.nativeCatalog = true;
    other.name = "Other";
    other.nativeCatalog = true;
    loader->mainConfig->currentCatalogs.furnituresCatalogs = {own, other};
    filter = engine::SceneObject::Create("Filter")->AddComponent<FilterFurniture>();
  }
  void TearDown() override { engine::Settings::SetStore(nullptr); }

  engine::World world;
  testing_support::LogCapture log;
  FurnitureData* registry = nullptr;
  CatalogLoader* loader = nullptr;
  FilterFurniture* filter = nullptr;
};

TEST_F(FilterFactories, NativeFactoriesAreCountedAndASavedSelectionIsInForceUnlessItCoversThemAll) {
  EXPECT_EQ(filter->GetUniquesNativeFactories(), (std::vector<std::string>{"Own", "Other"}));
  // All three factories are listed here, while the native count leaves out Third because no native
  // catalog has that name.
  EXPECT_EQ(filter->factories.size(), 3u);
  EXPECT_EQ(filter->TotalUniqueNativeFactoriesCount(), 2);

  EXPECT_FALSE(filter->LoadCurrentFactories());  // nothing saved
  filter->ApplyFurnitures({"Own"});
  filter->SaveCurrentFactories();
  // Emptied so that the selection checked below can only have come from the store.
  filter->_applyiedFactories.clear();
  EXPECT_TRUE(filter->LoadCurrentFactories());
  EXPECT_EQ(filter->_applyiedFactories, (std::vector<std::string>{"Own"}));

  filter->ApplyFurnitures({"Own", "Other"});
  filter->SaveCurrentFactories();
  // Two saved names equal the two native factories, so the selection restricts nothing and counts
  // as not in force.
  EXPECT_FALSE(filter->LoadCurrentFactories());  // as many as the native factories

  // An object, a list of numbers and text that is not JSON are all refused as saved selections.
  // Each leaves the applied list as it was, so the result is still true: "Own" is one of two
  // native factories. Each also logs one warning, which makes the count of 3 below.
  for (const char* bad : {"{\"a\":1}", "[1,2]", "not json"}) {
    engine::Settings::SetString(FilterFurniture::kFilterFactoriesKey, bad);
    filter->ApplyFurnitures({"Own"});
    EXPECT_TRUE(filter->LoadCurrentFactories()) << bad;
    EXPECT_EQ(filter->_applyiedFactories, (std::vector<std::string>{"Own"})) << bad;
  }
  EXPECT_EQ(log.Count(engine::LogType::Warning, "The saved factory filter is not a list of names"), 3);

  filter->ClearCurrentFectroies();
  EXPECT_FALSE(engine::Settings::HasKey(FilterFurniture::kFilterFactoriesKey));
}

TEST_F(FilterFactories, AttributesAndFactoriesSteerTheRegistrysVisibility) {
  std::vector<Furniture*> items;
  for (const char* name : {"a", "b", "c"}) items.push_back(registry->GetFurnitureWithName("A", "S", name));
  ASSERT_NE(items[2], nullptr);
  filter->UpdateAttributes(items);
  // Attributes are gathered in first-seen order without repeats: red and big from a, then oak from
  // b, whose big is already listed. Item c has none.
  EXPECT_EQ(filter->attributes, (std::vector<std::string>{"red", "big", "oak"}));
  // Only b carries oak, so a must be hidden. Clearing the list afterwards lifts the restriction.
  filter->attributes = {"oak"};
  filter->Filter();
  EXPECT_FALSE(items[0]->visible);
  EXPECT_TRUE(items[1]->visible);
  filter->attributes.clear();
  filter->Filter();
  EXPECT_TRUE(items[0]->visible);

  filter->ApplyFurnitures({"Own"});
  // The same applied list works in opposite directions in the two calls: with Own applied,
  // FilterNativeFactory hides a, which belongs to Own, and FilterPriceAndFactory shows it again
  // while hiding c from Third.
  filter->FilterNativeFactory();
  EXPECT_FALSE(items[0]->visible);
  EXPECT_TRUE(items[1]->visible);
  filter->FilterPriceAndFactory();
  EXPECT_TRUE(items[0]->visible);
  EXPECT_FALSE(items[2]->visible);
}

}  // namespace
}  // namespace DuduverudIzeriv
