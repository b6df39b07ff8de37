/*
 * Checks catalog lookups, element binding, filters, search, sorting and editing against one small
 * JSON catalog. The fixture merges that JSON into `data` before a test body runs and keeps
 * pointers to two kitchen items, so the tests compare identities as well as values. Several
 * queries leave marks on the tree, such as visibility flags or an appended favourites catalog, so
 * the order of calls inside a test matters. Errors are read back from `log`, which separates a
 * plain miss from malformed input.
 */
#include "catalog/model/CatalogSortManager.h"
#include "catalog/model/FilterParam.h"
#include "catalog/model/GroupObjectJson.h"
#include "tests/catalog/model/RegistryFixture.h"

namespace {

using namespace registry_test;
using engine::LogType;

// The expected counts and orders below rest on this data. Items without a "factory" fall under
// "Fab", the catalog name; the two sensors share a name so that first-match rules show; the
// sorting ids 5 and 1 run against the listing order; " Наполнение " differs from its container
// name in case and blanks. The keys "subCatatlogs" and "elementsExclustion" must stay spelled this
// way, since a corrected key would no longer match the data the tests expect to load.
constexpr const char* kCatalog = R"({"catalogName":"Fab","catalogs":[
  {"name":"Кухни","id":1,"sortingId":5,"subCatatlogs":[
    {"name":"Модульные кухни","id":2,"catalogCategory":1,"furnitures":[
      {"name":"Кухня Белла","id":10,"bd_id":0,"vendorCode":"KB-1","type":9,"elementsCatalog":["Белла"],
       "elementsExclustion":["hidden"],"estimateGroup":1},
      {"name":"Кухня Вита","id":11,"bd_id":77,"factory":"Other","type":9,"elementsCatalog":["Вита"]},
      {"name":"Шкаф","id":12,"type":5,"elementsCatalog":[" Наполнение "]}]}]},
  {"name":"Умный дом","id":3,"sortingId":1,"subCatatlogs":[{"name":"Датчики","id":4,"catalogCategory":1,"furnitures":[
      {"name":"Датчик","id":20,"type":14,"price":100,"attributes":["wifi"],"size":{"width":0.1,"height":0.1,"length":0.1}},
      {"name":"Датчик","id":21,"type":14}]}]}],
  "elementsCatalog":[
    {"name":"Белла","furnitureElements":[{"name":"base","id":1,"groupName":"g"},{"name":"hidden","id":2,"groupName":"g"},
                                         {"name":"top","id":3,"groupName":"h"}]},
    {"name":"Белла","furnitureElements":[{"name":"second","id":1}]},
    {"name":"Вита","furnitureElements":[{"name":"base","id":1}]}],
  "cupboardElements":[{"name":"наполнение","cupboardElements":[{"name":"Полка","id":1}]},
                      {"name":"Другое","visible":false,"cupboardElements":[{"name":"Штанга","id":2}]}],
  "catalogsNamesChangeLog":{"changes":[{"oldName":"Старые кухни","newName":"Кухни"}]}})";

class Queries : public Registry {
 protected:
  // The base set-up has to come first, because the merge already uses `data`.
  void SetUp() override {
    Registry::SetUp();
    data->MergeFromJsonData(File(kCatalog));
    bella = data->GetFurnitureByFullName("Кухни:Модульные кухни:10");
    vita = data->GetFurnitureByFullName("Кухни:Модульные кухни:11");
    // A fatal failure in SetUp keeps the test body from running, so the tests may dereference both
    // pointers without checking them again.
    ASSERT_NE(bella, nullptr);
    ASSERT_NE(vita, nullptr);
  }
  Furniture* bella = nullptr;
  Furniture* vita = nullptr;
};

TEST_F(Queries, LookupsByFullNameIdAndName) {
  // The full name is catalog, subcatalog and id joined by colons; the name is a fallback for when
  // the id finds nothing. That fallback stays within the named container: "Кухни:Нет:10" finds
  // nothing even with the right item name, and "second" is not found because it sits in the other
  // "Белла" element catalog.
  struct Case {
    const char* fullName;
    const char* name;
    const char* expected;  // item name, or null for nothing
  } cases[] = {
      {"Кухни:Модульные кухни:11", "", "Кухня Вита"},
      {"Кухни:Модульные кухни:99", "Кухня Вита", "Кухня Вита"},   // id changed: found by name
      {"Старые кухни:Модульные кухни:10", "", "Кухня Белла"},     // renamed catalog: change log
      {"Кухни:Нет:10", "Кухня Белла", nullptr},
      {"elements:Белла:3", "", "top"},                            // the first element catalog decides
      {"elements:Белла:9", "second", nullptr},
      {"elements:Белла:9", "hidden", "hidden"},
      {"Кухни:Модульные кухни:x", "", nullptr},                   // id 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fullName);
    Furniture* found = data->GetFurnitureByFullName(c.fullName, c.name);
    if (!c.expected) {
      EXPECT_EQ(found, nullptr);
    } else {
      // ASSERT rather than EXPECT, because the next line reads through the pointer.
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->name, c.expected);
    }
  }
  // Empty catalog and subcatalog names leave the id alone to decide.
  EXPECT_EQ(data->GetFurniture("", "", 20)->name, "Датчик");
  EXPECT_EQ(data->GetFurniture("1:2:12")->name, "Шкаф");
  // The whole path has to agree: item 12 exists, but under 1:2 and not under 3:4.
  EXPECT_EQ(data->GetFurniture(3, 4, 12), nullptr);
  EXPECT_EQ(data->GetFurnitureByBdId(77), vita);
  // Zero counts as no database id. Bella carries an explicit "bd_id" of 0 and still must not be
  // returned.
  EXPECT_EQ(data->GetFurnitureByBdId(0), nullptr);
  EXPECT_EQ(data->GetSubcatalogFurniture(bella), &data->catalogs[0].subCatatlogs[0]);
  EXPECT_EQ(data->GetCatalogAndSubcatlogId(bella), std::make_pair(1, 2));
  // An item that is not in the tree yields the pair 0, 0 and not an error.
  Furniture stranger;
  EXPECT_EQ(data->GetCatalogAndSubcatlogId(&stranger), std::make_pair(0, 0));
  EXPECT_EQ(data->GetUniquesFactories(), (std::vector<std::string>{"Fab", "Other"}));
  EXPECT_EQ(FurnitureData::GetEstimateGroupName(FurnitureExportDataType::Electrics), "Элекрика и освещение");
  EXPECT_EQ(FurnitureData::GetRepairTypeName(RoomRepairType::DecorationMaterials), "");

  // Must stay ahead of the malformed names below. It proves that the misses so far, even the id
  // "x", were quiet; an error is expected for a path with too few segments, such as "Кухни:10" or
  // "1:2".
  EXPECT_FALSE(log.Has(LogType::Error));
  EXPECT_EQ(data->GetFurnitureByFullName("Кухни:10"), nullptr);
  EXPECT_TRUE(log.Has(LogType::Error, "Couldn't parse fullName Кухни:10"));
  EXPECT_EQ(data->GetFurniture("1:2"), nullptr);
  EXPECT_TRUE(log.Has(LogType::Error, "Couldn't parse full id 1:2"));
}

TEST_F(Queries, ElementsAreResolvedAndBoundToTheirItem) {
  // This call comes before the checks on the elements because they look at what binding leaves
  // behind: visibility, catalog names and the owning item.
  auto modules = data->GetElements(bella);
  ASSERT_TRUE(modules);
  ASSERT_EQ(modules->size(), 3u);  // the second "Белла" catalog is left aside
  const FurnitureElement* base = (*modules)[0];
  EXPECT_TRUE(base->visible);
  EXPECT_FALSE((*modules)[1]->visible);  // excluded by the item
  EXPECT_EQ(base->ElementCatalogName(), "Белла");
  EXPECT_EQ(base->catalogName, "Кухни");
  EXPECT_EQ(base->subCatalogName, "Модульные кухни");
  EXPECT_EQ(base->rootObject, "Белла");
  EXPECT_EQ(base->estimateGroup, EstimateModelGroup::Furniture);
  EXPECT_EQ(base->ComplexParentObjectName(), "Кухня Белла");
  EXPECT_EQ(bella->ElementsCount(), 3);
  EXPECT_EQ(data->elementsCatalog[0].UsedByFurniture(), bella);
  // Lookup by name skips invisible elements, so "top" is found while the excluded "hidden" is not.
  EXPECT_EQ(data->GetElementByName(bella, "top"), (*modules)[2]);
  EXPECT_EQ(data->GetElementByName(bella, "hidden"), nullptr);  // invisible now
  // No module has id 99, so the name decides.
  EXPECT_EQ(data->TryToFindInElemetnsCatalogs(bella, 99, "top"), (*modules)[2]);

  // "base" is in group "g" together with "hidden". The size of 2 shows that an invisible element
  // still counts as a member of its group.
  auto group = data->GetGroupElements(base);
  ASSERT_TRUE(group);
  EXPECT_EQ(group->size(), 2u);
  // A default element has no group, and the result is then unset, not an empty list.
  FurnitureElement loose;
  EXPECT_FALSE(data->GetGroupElements(&loose));

  // An item that names no element catalogs gets an unset list and a count of 0.
  Furniture plain;
  EXPECT_FALSE(data->GetElements(&plain));
  EXPECT_EQ(data->GetElemetsCount(&plain), 0);
  // The count is right without a GetElements call for this item in the test body.
  EXPECT_EQ(data->GetElemetsCount(vita), 1);
}

// The item asks for " Наполнение " and the container is called "наполнение", so both sides have to
// be trimmed and lower-cased before they are compared.
TEST_F(Queries, WardrobeFillingMatchesContainersIgnoringCaseAndBlanks) {
  Furniture* wardrobe = data->GetFurniture("Кухни", "Модульные кухни", 12);
  auto filling = data->GetCupboardElements(wardrobe, "Наполнение шкафа");
  ASSERT_TRUE(filling);
  ASSERT_EQ(filling->size(), 1u);
  EXPECT_EQ((*filling)[0]->name, "Полка");
  // The second argument is the caller's label; it ends up as the subcatalog name of the returned
  // elements.
  EXPECT_EQ((*filling)[0]->subCatalogName, "Наполнение шкафа");
  // "Штанга" has no visibility of its own in the JSON; it takes the false flag of its container.
  EXPECT_FALSE(data->cupboardElements[1].cupboardElements[0].visible);

  // An unmatched container name gives a list that is set but empty, plus a logged error. Callers
  // therefore have to tell an empty list from an unset one.
  Furniture none;
  none.elementsCatalog = {"nothing"};
  auto empty = data->GetCupboardElements(&none, "p");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  EXPECT_TRUE(log.Has(LogType::Error, "No cupboard elements for cupboard 1"));

  // The ids after the underscore lead to the existing wardrobe, and the passed 5 is not used.
  EXPECT_EQ(data->GetCupboardFurniture("Шкаф_1:2:12", 5), wardrobe);
  // Without such ids in the name a new item is made, and here the 5 becomes its id.
  Furniture* made = data->GetCupboardFurniture("Мой шкаф", 5);
  EXPECT_EQ(made->type, FurnitureType::ModularCupboard);
  EXPECT_EQ(made->id, 5);
  EXPECT_TRUE(made->loadFromJson);
}

TEST_F(Queries, SearchMatchesLowerCasedNamesAndVendorCodesThenWardrobeElements) {
  // Names are listed in catalog order and duplicates are kept, as the two sensors show. "КУХНЯ"
  // finds "Кухня Белла", so lower-casing must cover Cyrillic and not just ASCII letters.
  struct Case {
    const char* query;
    std::vector<std::string> names;
  } cases[] = {
      {"КУХНЯ", {"Кухня Белла", "Кухня Вита"}},
      {"kb-1", {"Кухня Белла"}},  // vendor codes are compared lower-cased too
      {"KB", {"Кухня Белла"}},
      {"полка", {"Полка"}},  // no item matches: wardrobe elements
      {"датчик", {"Датчик", "Датчик"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    auto found = data->Search(c.query);
    ASSERT_TRUE(found);
    std::vector<std::string> names;
    for (const Furniture* f : *found) names.push_back(f->name);
    EXPECT_EQ(names, c.names);
  }
  // An empty query gives an unset result; it does not match everything.
  EXPECT_FALSE(data->Search(""));
  // A renamed item is found by its new name.
  data->catalogs[0].subCatatlogs[0].furnitures[0].name = "Стол Лофт";
  // The earlier searches ran under the old name, so this one fails if lower-cased names are cached
  // and not refreshed. The hit also shows that a match may start in the middle of a name.
  auto renamed = data->Search("лофт");
  ASSERT_TRUE(renamed);
  ASSERT_EQ(renamed->size(), 1u);
  EXPECT_EQ((*renamed)[0]->name, "Стол Лофт");
}

TEST_F(Queries, FactoryFilterHidesItemsAndEmptyContainersAndRaisesTheEvent) {
  int raised = 0;
  data->onCatalogFiltered.Add([&] { ++raised; });
  const std::vector<std::string> factories{"Other"};
  // A null price range sets no price limit. Vita is the one item from "Other", which keeps the
  // first catalog visible; both sensors are "Fab", so their subcatalog and then their catalog
  // disappear.
  data->ApplyFilter(nullptr, &factories);
  EXPECT_FALSE(bella->visible);
  EXPECT_TRUE(vita->visible);
  EXPECT_TRUE(data->catalogs[0].visible);
  EXPECT_FALSE(data->catalogs[1].visible);
  EXPECT_FALSE(data->catalogs[1].subCatatlogs[0].visible);
  EXPECT_EQ(raised, 1);

  // The limits are 0 to 1000 and the chosen range becomes 0 to 50.
  FilterParam price(0, 1000);
  price.Max(50);
  const std::vector<std::string> fab{"Fab"};
  data->ApplyFilter(&price, &fab);
  EXPECT_TRUE(bella->visible);                                               // price 0 is inside
  EXPECT_FALSE(data->GetFurniture("Умный дом", "Датчики", 20)->visible);     // 100 is not
  data->ApplyFilter(nullptr, nullptr);
  const std::vector<std::string> noneHidden;
  data->ApplyNativeFactories(&noneHidden);
  // Three calls were made since the count was 1, yet the event was raised just once more, so a
  // filter call does not always raise it.
  EXPECT_EQ(raised, 2);
  // This list works the other way round from the one given to ApplyFilter: it names factories to
  // hide, not factories to keep.
  const std::vector<std::string> hidden{"Fab"};
  data->ApplyNativeFactories(&hidden);
  EXPECT_FALSE(bella->visible);
  EXPECT_TRUE(vita->visible);
  EXPECT_EQ(raised, 3);
}

TEST_F(Queries, SizeFilterTreatsUnsetRangesAsOpenAndAttributesWin) {
  // A default range is unset and lets every size through, including the 0 of items without a size.
  FilterParam any;
  FilterParam narrow(0, 1);
  narrow.Max(0.5f);
  narrow.Min(0.05f);
  // The first of the three ranges is the height. The sensor's 0.1 lies within 0.05 to 0.5 and
  // passes.
  data->ApplyFilter(nullptr, narrow, any, any, nullptr);
  Furniture* sensor = data->GetFurniture("Умный дом", "Датчики", 20);
  EXPECT_TRUE(sensor->visible);
  EXPECT_FALSE(bella->visible);  // height 0 is outside 0.05..0.5
  const std::vector<std::string> attributes{"wifi"};
  // With the ranges open, the attribute list alone decides: the sensor has "wifi", Vita has no
  // attributes and is hidden.
  data->ApplyFilter(nullptr, any, any, any, &attributes);
  EXPECT_TRUE(sensor->visible);
  EXPECT_FALSE(vita->visible);
}

TEST_F(Queries, SensorsAndServerSensorMerge) {
  EXPECT_TRUE(data->CatalogHaveSensors());
  EXPECT_EQ(data->GetAllSensors().size(), 2u);
  // Both sensors fall under the catalog's own factory, so the vendor is listed once.
  EXPECT_EQ(data->GetSensorsUniqueVendors(), std::vector<std::string>{"Fab"});
  NetSensorInfo info{"Датчик", 5, 300, "intro", "Vendor"};
  // The response is keyed by item name. "Кухня Вита" is included to show that a matching name is
  // not enough when the item is no sensor.
  data->MergeServerSensorsResponse({{"Датчик", info}, {"Кухня Вита", info}});
  Furniture* first = data->GetFurniture("Умный дом", "Датчики", 20);
  // The server id goes into UID; the item's own id stays 20, which is why the lookup above still
  // finds it.
  EXPECT_EQ(first->UID, 5);
  EXPECT_EQ(first->price, 300);
  EXPECT_EQ(first->Factory(), "Vendor");
  EXPECT_EQ(data->GetFurniture("Умный дом", "Датчики", 21)->price, 0);  // only the first of the name
  EXPECT_EQ(vita->price, 0);                                             // not a smart-home item
}

TEST_F(Queries, ModelMembershipAndAlternatives) {
  EXPECT_TRUE(data->IsModelInCurrentCatalog("Шкаф"));
  EXPECT_TRUE(data->IsModelInCurrentCatalog("base_android"));  // a module's name is part of it
  EXPECT_FALSE(data->IsModelInCurrentCatalog("nothing"));
  EXPECT_TRUE(data->IsModelInCurrentCatalog("Шкаф", "Кухни"));
  // With a catalog name given, the model has to be in that catalog; being found elsewhere does not
  // count.
  EXPECT_FALSE(data->IsModelInCurrentCatalog("Шкаф", "Elsewhere"));

  EXPECT_TRUE(data->HaveAlternatives(bella));
  // Bella shares "base" with itself too, so the size of 1 also shows that an item is not listed as
  // its own alternative.
  auto alternatives = data->GetAlternatives(bella);
  ASSERT_TRUE(alternatives);
  ASSERT_EQ(alternatives->size(), 1u);  // Вита shares the module "base"
  EXPECT_EQ((*alternatives)[0], vita);
  Furniture* sensor = data->GetFurniture("Умный дом", "Датчики", 20);
  // An item without modules gets a list that is set but empty.
  auto none = data->GetAlternatives(sensor);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
}

TEST_F(Queries, FavouritesAndGroupsCatalogs) {
  vita->favorite = true;
  // The sort type is static and therefore shared by the tests in this process. It is set here so
  // that the order below does not depend on which test ran before.
  CatalogSortManager::CatalogSortType = CatalogSortType::SortingId;
  auto sorted = data->GetSortedCatalogs();
  // The repeated call must reuse the favourites catalog; a second one would make the size 4.
  data->GetSortedCatalogs();
  ASSERT_EQ(data->catalogs.size(), 3u);  // one favourites catalog
  ASSERT_EQ(sorted.size(), 3u);
  // Sorting id 1 comes before 5, although the JSON lists them the other way round; the favourites
  // go last.
  EXPECT_EQ(sorted[0]->name, "Умный дом");
  EXPECT_EQ(sorted[2]->name, "Избранное");
  Catalog* favorites = sorted[2];
  EXPECT_FALSE(favorites->visible);
  EXPECT_EQ(favorites->subCatatlogs[0].rootCatalog, favorites);
  // The favourites link to the item itself and hold no copy, so a change to Vita shows in both
  // places.
  EXPECT_EQ(favorites->subCatatlogs[0].linkedFurnitures, std::vector<Furniture*>{vita});
  EXPECT_EQ(data->GetCatalogAndSubcatlogId(vita).first, -1000);
  // Five items in the JSON plus the linked favourite make 6.
  EXPECT_EQ(data->GetAllFurnitures().size(), 6u);  // the favourite is listed twice
  EXPECT_EQ(vita->GetFullName(), "Кухни:Модульные кухни:11");
  data->InitFurnitureData();
  EXPECT_EQ(vita->GetFullName(), "Кухни:Модульные кухни:11");  // listing does not restamp it

  // Group 1 is the numeric value of EstimateModelGroup::Furniture, which the next line gives to
  // the kitchens alone.
  const std::vector<int> groups{1};
  data->catalogs[0].estimateGroup = EstimateModelGroup::Furniture;
  auto byGroup = data->GetSortedCatalogsFilteredByGroup(&groups);
  ASSERT_EQ(byGroup.size(), 1u);
  EXPECT_EQ(byGroup[0]->name, "Кухни");
  // The favourites' subcatalog counts once a pass has listed it.
  EXPECT_EQ(data->GetCatalogsCategories(),
            (std::vector<CatalogsCategories>{CatalogsCategories::Kitchen, CatalogsCategories::Kitchen,
                                             CatalogsCategories::None}));

  // The name is left empty so that one is built from the serial id: 3 gives "Группа объектов 3".
  GroupObjectJson unnamed;
  unnamed.id = 42;
  unnamed.serialId = 3;
  Furniture* added = nullptr;
  Catalog* groupsCatalog = data->AddGroupToCatalog(unnamed, &added);
  // Adding the same group again creates a second entry, since nothing is merged by id. The out
  // pointer may be null.
  data->AddGroupToCatalog(unnamed, nullptr);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(groupsCatalog->id, -10001);
  EXPECT_EQ(groupsCatalog->name, "Группы");
  EXPECT_EQ(groupsCatalog->subCatatlogs[0].furnitures.size(), 2u);
  EXPECT_EQ(groupsCatalog->subCatatlogs[0].furnitures[0].name, "Группа объектов 3");
  EXPECT_EQ(groupsCatalog->subCatatlogs[0].furnitures[0].type, FurnitureType::GroupObject);
  EXPECT_EQ(data->CreateGroupsCatalog(nullptr), groupsCatalog);
  data->InitFurnitureData();  // the next pass caches the group items
  // One removal takes out both entries made from this group, so the list goes from 2 to 0.
  data->RemoveGroupFromCatalg(unnamed);
  EXPECT_TRUE(data->GetCatalogByName("Группы")->subCatatlogs[0].furnitures.empty());
  ExpectHashMatchesTree();
  // The link to Vita must survive the added catalog, the new pass and the removal.
  EXPECT_EQ(data->GetCatalogById(-1000)->subCatatlogs[0].linkedFurnitures, std::vector<Furniture*>{vita});
}

TEST_F(Queries, AuthoringCommands) {
  // Each entry is wrong on one side: the first has an unknown source, the second a known source
  // and an unknown target. Together they reach both error messages.
  data->copyAdditionalParts.resize(2);
  data->copyAdditionalParts[0].fromFurniture = "missing";
  data->copyAdditionalParts[0].toFurniture = "Шкаф";
  data->copyAdditionalParts[1].fromFurniture = "Кухня Белла";
  data->copyAdditionalParts[1].toFurniture = "nobody";
  data->CopyAdditionalParts();
  EXPECT_TRUE(log.Has(LogType::Error, "From furniture not found"));
  EXPECT_TRUE(log.Has(LogType::Error, "To furniture not found"));

  // The first run happens before any rename and must leave the names as they are.
  data->TestCatalogsChangeHistory();
  EXPECT_EQ(data->catalogs[0].subCatatlogs[0].name, "Модульные кухни");
  data->catalogs[0].subCatatlogs[0].name = "Кухонные гарнитуры";
  data->TestCatalogsChangeHistory();
  // "x" matches no item name, so Bella can only have been found through the renamed path and its
  // id.
  EXPECT_EQ(data->GetFurnitureByFullName("Кухни:Кухонные гарнитуры:10", "x"), bella);
}

}  // namespace
