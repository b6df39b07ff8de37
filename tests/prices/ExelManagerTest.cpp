// The price manager: the company's price catalog, binding items to routers by factory, stored
// markups, the router caches and price files, applying, taking over by tag and clearing prices.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "catalog/model/FurnitureDataJson.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "core/base/OnlineUtils.h"
#include "core/base/Provider.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/FileUtil.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/HttpConfigController.h"
#include "prices/AdditionalPartsCatalogManager.h"
#include "prices/ExelManager.h"
#include "prices/Quenvale3dPriceRouter.h"
#include "prices/model/IExelExporter.h"
#include "prices/model/IFurniturePricesView.h"
#include "tests/prices/TestFactoryRouter.h"
#include "prices/model/IFurnitureCalculator.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace DuduverudIzeriv {
namespace {

using engine::LogType;
namespace fs = std::filesystem;

// Three routers in one catalog "Main" (two of tag "t"), one in catalog "Other".
constexpr const char* kCatalogs = R"({"catalogs":[
  {"name":"Main","exelRouters":[
    {"router":"RouterA","type":"Quenvale3dPriceRouter","serverPath":"Prices/a.json","tag":"t"},
    {"router":"RouterB","type":"Quenvale3dPriceRouter","serverPath":"Prices/b.json","tag":"t"},
    {"router":"RouterC","type":"Quenvale3dPriceRouter","serverPath":""}]},
  {"name":"Other","exelRouters":[{"router":"RouterO","type":"Quenvale3dPriceRouter","serverPath":"Prices/o.json"}]}]})";

// The text of a price file with the given rows of cells; the other three parts of the data stay
// null. JsonExelData takes the address of rows, so it is turned into text while they are alive.
std::string Sheet(const std::vector<std::vector<std::string>>& rows) {
  JsonExelData data(&rows, nullptr, nullptr, nullptr);
  return engine::JsonUtility::ToJson(data);
}

// Gzip first and Base64 around it, the packed form in which the tests also hand prices to the
// manager.
std::string Packed(const std::string& text) {
  return UtilsFiles::ToBase64(*Network::OnlineUtils::StrToGzipArray(text));
}

// The smallest price list the tests use, with one key and one price. The tests give the key in
// lower case, "шкаф", while the item is called "Шкаф"; the lookup is expected to find it all the
// same.
std::string Envelope(const std::string& title, const std::string& key, float price) {
  JsonPriceData data;
  data.title = title;
  data.pricesDictionary[key] = price;
  return data.ToJson();
}

// An entry of the company's own configuration. It names no router, so the tests list these entries
// in the order of the catalog's routers: the first stands for RouterA, the second for RouterB.
ExelCatalog::ExelRouter CompanyRouter(std::vector<std::string> factories, int priority = 0) {
  ExelCatalog::ExelRouter r;
  r.factory = std::move(factories);
  r.priority = priority;
  return r;
}

// Drives the price manager through a whole scene of registry, loader and server settings, with
// files in temporary folders and settings in memory. A test first describes the company with
// Company and writes the caches it needs, then starts the set-up through Init or the loader's
// OnLoaded, because both are read at that moment. Results are read from the items, the routers,
// the cache files, the log and the dialogs. Router and Item look things up afresh, so they follow
// a change of catalog.
class ExelManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    engine::Paths::SetStreamingAssetsPath(assets.Path());
    engine::Paths::SetPersistentDataPath(data.Path());
    engine::SceneObject* config = engine::SceneObject::Create("HttpConfigController");
    // The object stays inactive until its configuration is set, so it does not become active
    // without one.
    config->SetActive(false);
    auto http = std::make_shared<HttpConfig>();
    http->serverAddress = "http://127.0.0.1:9";  // nothing listens: every download fails at once
    http->resourcesServerAddress = "http://127.0.0.1:9/";
    config->AddComponent<HttpConfigController>()->httpConfig = http;
    config->SetActive(true);
    registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    FurnitureDataJson items;
    std::string error;
    // Two items of different factories: the tests bind "Фабрика" to routers and mostly leave
    // "Чужая" without one, so a wrong match shows at once.
    ASSERT_TRUE(FurnitureDataJson::TryRead(
        R"({"catalogs":[{"name":"Кухни","id":1,"subCatatlogs":[{"name":"S","id":2,"furnitures":[
          {"name":"Шкаф","id":3,"factory":"Фабрика","price":10},
          {"name":"Стул","id":4,"factory":"Чужая","price":20}]}]}]})",
        items, error))
        << error;
    registry->MergeFromJsonData(std::move(items));
    loader = engine::SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
    loader->mainConfig.emplace();
    // The manager comes last, when the registry, the loader and the server settings it works with
    // are already in the scene.
    manager = engine::SceneObject::Create("ExelManager")->AddComponent<ExelManager>();
    ASSERT_TRUE(manager->LoadPriceCatalogs(kCatalogs));
  }
  // The paths and the settings store are static, so they are cleared before the temporary folders
  // are removed.
  void TearDown() override {
    engine::Paths::SetStreamingAssetsPath({});
    engine::Paths::SetPersistentDataPath({});
    engine::Settings::SetStore(nullptr);
  }
  // Changes the loaded configuration and nothing else; the manager takes it up at its next set-up.
  void Company(const std::string& name, std::vector<ExelCatalog::ExelRouter> routers) {
    loader->mainConfig->priceCatalog.name = name;
    loader->mainConfig->priceCatalog.exelRouters = std::move(routers);
  }
  // Meant for the two items of SetUp: the result of the lookup is dereferenced without a check.
  Furniture& Item(const char* name) { return *registry->GetFurnitureWithName("Кухни", "S", name); }
  // Null if the manager knows no such entry or its router is of another type. An entry whose
  // router object could not be made must not be asked for, as its object is used directly.
  Quenvale3dPriceRouter* Router(const char* name) {
    ExelCatalog::ExelRouter* entry = manager->FindExelRouter(name);
    return entry ? entry->router.Get()->GetComponent<Quenvale3dPriceRouter>() : nullptr;
  }
  // The short sleep gives work outside the frame loop, such as a failing download, some real time
  // between frames; stepping alone would pass n/60 seconds in the world almost at once.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      world.Step(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  std::string CacheText(const std::string& router) {
    return engine::ReadTextFile(ExelManager::CachePath(router)).value_or("<none>");
  }

  // Declared before the world and so destroyed after it: the folders still exist while the
  // components go.
  testing_support::TempDir assets, data;
  engine::World world;
  testing_support::LogCapture log;
  FurnitureData* registry = nullptr;
  CatalogLoader* loader = nullptr;
  ExelManager* manager = nullptr;
};

TEST_F(ExelManagerTest, AtLoadedTheCompanyCatalogIsActiveAndItemsAreBoundByFactory) {
  // Both A and B serve "Фабрика". The item is expected at A, which has priority 0 against B's 1
  // and is the one with a cache.
  Company("Main", {CompanyRouter({"Фабрика"}), CompanyRouter({"Фабрика"}, 1), CompanyRouter({})});
  ASSERT_TRUE(engine::WriteFileAtomic(ExelManager::CachePath("RouterA"), Envelope("RouterA", "шкаф", 500)));
  int inited = 0, priceInited = 0;
  manager->onInited.Add([&] { ++inited; });
  manager->onInited.Add([&] { ++inited; });
  manager->onCatalogsPriceInited.Add([&] { ++priceInited; });
  // The loader's event is all that starts the set-up here; Init is not called by the test.
  loader->OnLoaded.Invoke();
  ASSERT_NE(manager->CurrentExelCatalog(), nullptr);
  EXPECT_EQ(manager->CurrentExelCatalog()->name, "Main");
  EXPECT_TRUE(manager->IsInited);
  EXPECT_EQ(inited, 2);
  EXPECT_EQ(priceInited, 1);
  EXPECT_EQ(Item("Шкаф").furnitureCalculator, static_cast<IFurnitureCalculator*>(Router("RouterA")));
  EXPECT_EQ(Item("Стул").furnitureCalculator, nullptr);
  EXPECT_FLOAT_EQ(Item("Шкаф").GetFullPrice(nullptr, nullptr, nullptr, nullptr, ""), 0.0f);  // no carcass given
  // The 500 comes from the cache file written above, found for "Шкаф" under the key "шкаф".
  EXPECT_FLOAT_EQ(Router("RouterA")->GetModulePrice(PartsDictionary{{"Корпус", "Шкаф"}}), 500);
  EXPECT_TRUE(log.Has(LogType::Error, "No calculator for elements was founded"));
  // onInited subscribers are dropped after the call.
  manager->ReInit();
  // Two calls from the first set-up; subscribers that had stayed would have made it four.
  EXPECT_EQ(inited, 2);
}

// A placed set is kept as a stored copy of its catalog item; priced as a whole, it asks the router
// its catalog item is bound to: a copy made before the company's routers are bound is bound with
// the catalog's items, and one made after takes the item's router. A set priced by its modules
// keeps none.
TEST_F(ExelManagerTest, AStoredCopyOfAPlacedSetPricedAsAWholeIsBoundAsItsCatalogItem) {
  Company("Main", {CompanyRouter({"Фабрика"})});
  // A set priced by its modules: its stored copy keeps no router.
  Furniture* byModules = registry->CreateStoredCopy(Item("Шкаф"), "Кухня по модулям", FurnitureType::ModularKitchen);
  // This flag marks the item as priced as a whole. It is set between the two copies, so the first
  // was taken without it and the second with it.
  Item("Шкаф").estimate = true;
  Furniture* before = registry->CreateStoredCopy(Item("Шкаф"), "Моя кухня", FurnitureType::ModularKitchen);
  EXPECT_EQ(before->furnitureCalculator, nullptr);
  loader->OnLoaded.Invoke();
  const auto* router = static_cast<IFurnitureCalculator*>(Router("RouterA"));
  // Without this check a missing router would equal the copies' null calculator and the
  // comparisons below would pass for nothing.
  ASSERT_NE(router, nullptr);
  EXPECT_EQ(before->furnitureCalculator, router);
  Furniture* after = registry->CreateStoredCopy(Item("Шкаф"), "Вторая кухня", FurnitureType::ModularKitchen);
  EXPECT_EQ(after->furnitureCalculator, router);
  // The binding that reached the other copy must have passed this one by.
  EXPECT_EQ(byModules->furnitureCalculator, nullptr);
}

TEST_F(ExelManagerTest, TheFirstStoredNonZeroMarkupInCatalogOrderDecidesEveryRoutersMarkup) {
  Company("Main", {CompanyRouter({"Фабрика"}), CompanyRouter({"Фабрика"}), CompanyRouter({"Фабрика"})});
  // Zero counts as no markup, so A is skipped, B's 10 is the first that counts and C's 15 gives
  // way to it.
  engine::Settings::SetInt("RouterAMarkup", 0);
  engine::Settings::SetInt("RouterBMarkup", 10);
  engine::Settings::SetInt("RouterCMarkup", 15);
  manager->Init();
  for (const char* name : {"RouterA", "RouterB", "RouterC"}) {
    EXPECT_FLOAT_EQ(Router(name)->Markup(), 10) << name;
    // The chosen markup is written back to the settings too, so all three routers find the same 10
    // at the next start.
    EXPECT_EQ(engine::Settings::GetInt(std::string(name) + "Markup"), 10) << name;
  }
  // "15%" is refused as a whole and not read as 15: the markup stays at 10.
  manager->SetRouterMarkup("15%");
  EXPECT_FLOAT_EQ(Router("RouterA")->Markup(), 10);
  EXPECT_TRUE(log.Has(LogType::Error, "markup must be int"));
}

TEST_F(ExelManagerTest, WithoutAKnownCompanyCatalogNothingIsBoundAndTheEventsStillCome) {
  // A company without a catalog name and one with an unknown name take different paths, which the
  // two log texts tell apart.
  struct Case {
    std::string name;
    const char* error;
  } cases[] = {{"", "No calculator for furnitures was founded"}, {"Unknown", "Не найден Exel Catalog для компанииUnknown"}};
  for (const Case& c : cases) {
    Company(c.name, {CompanyRouter({"Фабрика"})});
    // Starts as true, so the false expected below must have come through the event.
    bool hasUpdates = true;
    int priceInited = 0;
    manager->onHasUpdatesPrices.Add([&](bool value) { hasUpdates = value; });
    manager->onCatalogsPriceInited.Add([&] { ++priceInited; });
    manager->Init();
    EXPECT_EQ(manager->CurrentExelCatalog(), nullptr) << c.name;
    EXPECT_FALSE(hasUpdates) << c.name;
    EXPECT_EQ(priceInited, 1) << c.name;
    EXPECT_TRUE(log.Has(LogType::Error, c.error)) << c.name;
    EXPECT_EQ(Item("Шкаф").furnitureCalculator, nullptr) << c.name;
    // The handlers refer to variables of this round, so they have to go before the next round
    // calls Init.
    manager->onHasUpdatesPrices.Clear();
    manager->onCatalogsPriceInited.Clear();
  }
}

TEST_F(ExelManagerTest, ACompanyCatalogWithoutRoutersEndsTheSetUpButTheManagerCountsAsInited) {
  Company("Main", {});
  int inited = 0, priceInited = 0;
  manager->onInited.Add([&] { ++inited; });
  manager->onCatalogsPriceInited.Add([&] { ++priceInited; });
  manager->Init();
  EXPECT_TRUE(manager->IsInited);
  // Unlike an unknown catalog, where the price event still comes, a company without router entries
  // gets neither event.
  EXPECT_EQ(inited, 0);
  EXPECT_EQ(priceInited, 0);
  EXPECT_EQ(Item("Шкаф").furnitureCalculator, nullptr);
}

TEST_F(ExelManagerTest, CachesPlainPackedOrBrokenFillTheRoutersAndTheLaterCachedOneIsActive) {
  Company("Main", {CompanyRouter({"Фабрика"}), CompanyRouter({"Фабрика"}), CompanyRouter({"Фабрика"})});
  // Three kinds of cache side by side: A's is plain JSON, B's is gzip in Base64 and C's can be
  // read as neither.
  ASSERT_TRUE(engine::WriteFileAtomic(ExelManager::CachePath("RouterA"), Envelope("RouterA", "шкаф", 100)));
  ASSERT_TRUE(engine::WriteFileAtomic(ExelManager::CachePath("RouterB"), Packed(Envelope("RouterB", "шкаф", 200))));
  // Not Base64 of a container: counts as no cache; C's personal prices are asked for instead.
  ASSERT_TRUE(engine::WriteFileAtomic(ExelManager::CachePath("RouterC"), "garbage!"));
  std::vector<std::string> personal;
  // Stands in for the request of personal prices and notes which routers it is asked for.
  manager->autoUpdatePricesFromPersonalPrice = [&](ExelCatalog::ExelRouter& r) { personal.push_back(r.RouterName()); };
  manager->Init();
  EXPECT_FLOAT_EQ(Router("RouterA")->GetModulePrice(std::string("шкаф")), 100);
  EXPECT_FLOAT_EQ(Router("RouterB")->GetModulePrice(std::string("шкаф")), 200);
  // A and B both have prices from their caches; B comes later in the catalog and ends as the
  // active one.
  EXPECT_EQ(manager->CurrentExelCatalog()->ActiveRouter()->RouterName(), "RouterB");
  EXPECT_FALSE(manager->FindExelRouter("RouterC")->Working);
  EXPECT_EQ(personal, std::vector<std::string>{"RouterC"});
  int toasts = 0;
  // The comparison adds 1 for a match and 0 otherwise, so other toasts do not count.
  for (const auto& toast : engine::ui::DialogManager::Instance().Toasts()) toasts += toast.text == "Цены успешно обновлены";
  EXPECT_EQ(toasts, 1) << "the two caches read tell it once";
}

TEST_F(ExelManagerTest, ACacheWithoutPricesIsNotReadAndThePackedPriceFileIsTakenInstead) {
  Company("Main", {CompanyRouter({"Фабрика"}), CompanyRouter({"Фабрика"}), CompanyRouter({})});
  // Valid JSON with a title but no prices, which must not pass for a usable cache.
  ASSERT_TRUE(engine::WriteFileAtomic(ExelManager::CachePath("RouterA"), R"({"title":"RouterA"})"));
  // The place follows from A's serverPath, "Prices/a.json", under the streaming assets folder.
  ASSERT_TRUE(engine::WriteFileAtomic(assets.Path() / "Prices" / "a.json", Sheet({{"Шкаф", "321"}})));
  manager->Init();
  // The packed file is taken within a few frames and not inside Init, so the world is stepped
  // before the price is read.
  Steps(3);
  EXPECT_TRUE(manager->FindExelRouter("RouterA")->Working);
  EXPECT_FLOAT_EQ(Router("RouterA")->GetModulePrice(std::string("шкаф")), 321);
  // B has neither a packed file nor a server: the download failure is logged.
  Steps(30);
  EXPECT_FALSE(manager->FindExelRouter("RouterB")->Working);
}

TEST_F(ExelManagerTest, AppliedPricesAreStoredPlainTakeOverTheirTagAndUnknownRoutersChangeNothing) {
  Company("Main", {CompanyRouter({"Фабрика"}), CompanyRouter({"Фабрика"}), CompanyRouter({})});
  ASSERT_TRUE(engine::WriteFileAtomic(ExelManager::CachePath("RouterA"), Envelope("RouterA", "шкаф", 100)));
  manager->Init();
  // A is the one router with a cache, so it starts as the active one; B's takeover below depends
  // on that.
  ASSERT_EQ(manager->CurrentExelCatalog()->ActiveRouter()->RouterName(), "RouterA");
  const std::string plain = Envelope("RouterB", "шкаф", 700);
  int updated = 0;
  manager->onPricesUpdated.Add([&] { ++updated; });
  // The prices arrive packed but are stored unpacked: the cache file must equal the plain text
  // character for character.
  ASSERT_TRUE(manager->ApplyJsonPriceForRouter("RouterB", Packed(plain)));
  EXPECT_EQ(CacheText("RouterB"), plain);
  EXPECT_FALSE(manager->FindExelRouter("RouterA")->Working);  // same tag: A stops
  EXPECT_TRUE(manager->FindExelRouter("RouterB")->Working);
  EXPECT_EQ(manager->CurrentExelCatalog()->ActiveRouter()->RouterName(), "RouterB");
  // One event for one applied list, although two routers changed their state.
  EXPECT_EQ(updated, 1);
  EXPECT_FALSE(manager->CheckRouterIfNeedToUpdate("RouterA"));  // B of the same tag came from the server
  // Forgetting which routers were updated from the server lifts the block that B had put on its
  // tag.
  manager->ResetUpdatedFromServerRouters();
  EXPECT_TRUE(manager->CheckRouterIfNeedToUpdate("RouterA"));

  // An unknown router is turned down before a file is written, so no cache is left under its name.
  EXPECT_FALSE(manager->ApplyJsonPriceForRouter("Nobody", plain));
  EXPECT_FALSE(fs::exists(ExelManager::CachePath("Nobody")));
  EXPECT_FALSE(manager->CheckRouterIfNeedToUpdate("Nobody"));
  EXPECT_TRUE(log.Has(LogType::Error, "router not found Nobody"));
}

TEST_F(ExelManagerTest, ClearingDeletesTheCachesAndThePersonalPricesOfTheActiveCatalog) {
  Company("Main", {CompanyRouter({"Фабрика"}), CompanyRouter({"Фабрика"}), CompanyRouter({})});
  ASSERT_TRUE(engine::WriteFileAtomic(ExelManager::CachePath("RouterA"), Envelope("RouterA", "шкаф", 100)));
  manager->Init();
  // Personal prices lie in the settings and not in a file, so clearing has to remove this key as
  // well as the caches.
  engine::Settings::SetString("PersonalPrices", "x");
  // With true the prices go at once; with false, further down, a dialog has to come up first.
  manager->ClearJsonFilePrices(true);
  EXPECT_FALSE(fs::exists(ExelManager::CachePath("RouterA")));
  EXPECT_FALSE(manager->FindExelRouter("RouterA")->Working);
  EXPECT_FALSE(engine::Settings::HasKey("PersonalPrices"));
  // Asking first shows the confirmation.
  manager->ClearJsonFilePrices(false);
  ASSERT_NE(engine::ui::DialogManager::Instance().TopDialog(), nullptr);
}

TEST_F(ExelManagerTest, AnotherCatalogByConfigurationRebindsAndTheActiveOneChangesNothing) {
  Company("Main", {CompanyRouter({"Фабрика"}), CompanyRouter({}), CompanyRouter({})});
  ASSERT_TRUE(engine::WriteFileAtomic(ExelManager::CachePath("RouterA"), Envelope("RouterA", "шкаф", 100)));
  manager->Init();
  // Taken before the change of catalog, because Main leaves the manager's list below and its
  // router may no longer be found by name.
  IFurnitureCalculator* routerA = Router("RouterA");
  RouterConfig same;
  same.name = "Main";
  // False here means that nothing had to be done, not that something failed; the unknown name
  // below returns false too but also logs an error.
  EXPECT_FALSE(manager->InitRoutersFromConfiguration(same));
  RouterConfig unknown;
  unknown.name = "Nope";
  EXPECT_FALSE(manager->InitRoutersFromConfiguration(unknown));
  EXPECT_TRUE(log.Has(LogType::Error, "No router with such name Nope"));
  RouterConfig other;
  other.name = "Other";
  // The factory comes with the choice: entry RouterO names none in the catalog, so it takes
  // "Чужая" and with it the item "Стул".
  other.factoriesNames = {"Чужая"};
  ASSERT_TRUE(manager->InitRoutersFromConfiguration(other));
  manager->ReInit();
  EXPECT_EQ(manager->CurrentExelCatalog()->name, "Other");
  EXPECT_EQ(manager->catalogs.size(), 1u);  // only the active catalog stays
  EXPECT_EQ(Item("Стул").furnitureCalculator, static_cast<IFurnitureCalculator*>(Router("RouterO")));
  // The item bound before and matching nothing now keeps its calculator.
  EXPECT_EQ(Item("Шкаф").furnitureCalculator, routerA);
  // The catalogs dropped by the change are kept aside, so Main comes back next to Other.
  manager->RestoreCachedCatalogs();
  EXPECT_EQ(manager->catalogs.size(), 2u);
}

TEST_F(ExelManagerTest, TheConfigurationSharesRouterObjectsByNameAndLogsUnknownTypes) {
  // A further load adds to the list and does not replace it: two catalogs from SetUp and this one
  // make three.
  ASSERT_TRUE(manager->LoadPriceCatalogs(
      R"({"catalogs":[{"name":"Third","exelRouters":[{"router":"RouterA","type":"Quenvale3dPriceRouter"},
                                                      {"router":"Odd","type":"NoSuchRouter"}]}]})"));
  ASSERT_EQ(manager->catalogs.size(), 3u);
  // The two entries named RouterA point to one router object, so prices and markup set through one
  // catalog show in the other.
  EXPECT_EQ(manager->catalogs[2]->exelRouters[0].router.Get(), manager->catalogs[0]->exelRouters[0].router.Get());
  // An entry of unknown type stays in the catalog without a router, so code that walks the entries
  // has to expect null here.
  EXPECT_EQ(manager->catalogs[2]->exelRouters[1].router.Get(), nullptr);
  EXPECT_TRUE(log.Has(LogType::Error, "Unknown router type \"NoSuchRouter\""));
  EXPECT_FALSE(manager->LoadPriceCatalogs("{broken"));
  // Text that cannot be parsed leaves the list as it was.
  EXPECT_EQ(manager->catalogs.size(), 3u);
}

// A report of one missing part for the piece with the given guid; an empty guid means that no
// piece is named.
NotFoundItmesPrice Report(const std::string& guid, const std::string& part) {
  NotFoundItmesPrice report;
  NotFoundItemPrice missing;
  missing.name = part;
  missing.exportModuleType = ExportModuleType::Other;
  report.Add(missing);
  report.SetRelatedFurniture(guid);
  return report;
}

TEST_F(ExelManagerTest, AMissingPriceIsToldOnceKeptPerPieceAndIgnoredWithoutAPriceList) {
  Company("Main", {CompanyRouter({"Фабрика"}), CompanyRouter({}), CompanyRouter({})});
  manager->Init();
  auto& dialogs = engine::ui::DialogManager::Instance();
  // The dialog manager is one shared instance, so toasts left from before would spoil the counts.
  dialogs.ClearToasts();
  SCOPED_TRACE("the active router has no prices yet: nothing is kept or shown");
  manager->HandleNotFoundedItems(Report("g1", "Ручка"));
  EXPECT_EQ(manager->GetNotFoundedItem("g1"), nullptr);
  EXPECT_TRUE(dialogs.Toasts().empty());

  // Gives the active router a price list, after which a missing price is worth telling. The toasts
  // are cleared once more because applying prices may show one of its own.
  ASSERT_TRUE(manager->ApplyJsonPriceForRouter("RouterA", Envelope("RouterA", "шкаф", 500)));
  dialogs.ClearToasts();
  manager->HandleNotFoundedItems(Report("g1", "Ручка"));
  manager->HandleNotFoundedItems(Report("g2", "Ручка"));  // the same text for another piece
  // Without a guid there is no piece to keep the report under, yet its message is still listed and
  // shown.
  manager->HandleNotFoundedItems(Report("", "Петля"));
  ASSERT_NE(manager->GetNotFoundedItem("g2"), nullptr);
  EXPECT_EQ(manager->GetNotFoundedItem("g1")->ToString(), "Ручка  \n");
  EXPECT_EQ(manager->NotFoundedPriceMessages(), (std::vector<std::string>{"Ручка  \n", "Петля  \n"}));
  // Three reports but two different texts: g2 repeats the text of g1, so it is kept for its piece
  // without a second toast.
  ASSERT_EQ(dialogs.Toasts().size(), 2u);
  EXPECT_EQ(dialogs.Toasts()[0].text, "Цены не найдены для: \nРучка  \n");

  SCOPED_TRACE("switched off, and as an alert");
  // While switched off, the report is not even remembered as told; that is why the same report for
  // g3 can still come up after the switch is turned back.
  manager->DisableNotFoundedPriceRouter = true;
  manager->HandleNotFoundedItems(Report("g3", "Винт"));
  EXPECT_EQ(manager->GetNotFoundedItem("g3"), nullptr);
  manager->DisableNotFoundedPriceRouter = false;
  manager->PopupForNotFoundedPrice = true;
  manager->HandleNotFoundedItems(Report("g3", "Винт"));
  ASSERT_EQ(dialogs.OpenDialogs().size(), 1u);
  // The alert takes the place of the toast, so the count stays at two.
  EXPECT_EQ(dialogs.Toasts().size(), 2u);
}

TEST_F(ExelManagerTest, ThePriceViewGetsTheUnionOfThePriceListsAndTheLastRoutersMarkup) {
  // Records what the manager shows. The markup callback is kept as well, so the test can act as
  // the user who types a markup into the view.
  struct View : IFurniturePricesView {
    std::vector<ExelCatalog::ExelRouterPriceData> shown;
    std::function<void(const std::string&)> onMarkup;
    int hidden = 0;
    void Init(const std::vector<ExelCatalog::ExelRouterPriceData>& prices, std::function<void(const std::string&)>,
              std::function<void(const std::string&)> markup) override {
      shown = prices;
      onMarkup = std::move(markup);
    }
    void UpdateMarkup(int) override {}
    void Hide() override { ++hidden; }
  } view;
  // The provider is static and returns a pointer to a local object, so it is cleared at the end of
  // the test.
  Provider<IFurniturePricesView>::Set([&]() -> IFurniturePricesView* { return &view; });
  // There is no current catalog yet. The view is still opened, with one entry that has no prices,
  // and the missing router is logged.
  manager->ShowPricesView("Фабрика");
  EXPECT_TRUE(log.Has(LogType::Error, "[ExelManager]No router for factory Фабрика"));
  ASSERT_EQ(view.shown.size(), 1u);
  EXPECT_TRUE(view.shown[0].pricesDictionary.empty());

  // The third entry has no factory and must add nothing to the list of factories expected below.
  Company("Main", {CompanyRouter({"Фабрика"}), CompanyRouter({"Вторая"}), CompanyRouter({})});
  manager->Init();
  JsonPriceData a, b;
  a.title = "RouterA";
  a.pricesDictionary = {{"k", 100}, {"only-a", 1}};
  b.title = "RouterB";
  b.pricesDictionary = {{"k", 120}};
  ASSERT_TRUE(manager->ApplyJsonPriceForRouter("RouterA", a.ToJson()));
  // B has the same tag as A and takes over, so the union below also shows that a router that
  // stopped still gives its prices.
  ASSERT_TRUE(manager->ApplyJsonPriceForRouter("RouterB", b.ToJson()));
  view.onMarkup("7");  // the view's markup callback sets every router's markup
  manager->ShowPricesView();
  ASSERT_EQ(view.shown.size(), 1u);
  const ExelCatalog::ExelRouterPriceData& data = view.shown[0];
  // Both lists have "k": the later router's 120 replaces A's 100, while "only-a" remains from A.
  EXPECT_FLOAT_EQ(data.pricesDictionary.at("k"), 120);
  EXPECT_FLOAT_EQ(data.pricesDictionary.at("only-a"), 1);
  EXPECT_EQ(data.markup, 7);
  EXPECT_EQ(data.factories, (std::vector<std::string>{"Фабрика", "Вторая"}));
  ASSERT_TRUE(data.priceWithMarkup);
  // The markup is a percentage on top: 100 with 10 gives 100 + 10 = 110.
  EXPECT_FLOAT_EQ(data.priceWithMarkup(100, 10), 110);
  manager->HidePriceView();
  EXPECT_EQ(view.hidden, 1);
  Provider<IFurniturePricesView>::Set(nullptr);
}

TEST_F(ExelManagerTest, UpdatingPricesClearsTheNomenclatureAndExportersAreFoundByFactory) {
  // The type has to be known before the catalog that names it is loaded, or its entry would get no
  // router.
  price_test::TestFactoryRouter::Register();
  ASSERT_TRUE(manager->LoadPriceCatalogs(R"({"catalogs":[{"name":"Main","factoryName":["Кухни"],
      "exelRouters":[{"router":"Factory","type":"TestFactoryRouter"}]}]})"));
  Company("Main", {CompanyRouter({"Фабрика"})});
  manager->Init();
  manager->UpdatePrice();  // no editor in this scene
  EXPECT_TRUE(log.Has(LogType::Error, "Error update price:: "));

  // A component that is also an exporter, so it can sit on a scene object and count the calls it
  // gets.
  struct Exporter : engine::Component, IExelExporter {
    int exports = 0, templates = 0;
    void Export() override { ++exports; }
    void LoadTemplateExportFileFromServer() override { ++templates; }
  };
  EXPECT_FALSE(manager->HaveExcelExport());
  engine::SceneObject* exportObject = engine::SceneObject::Create("Export");
  auto* exporter = exportObject->AddComponent<Exporter>();
  // The catalogs from SetUp name no factory, so the exporter goes to the one loaded above.
  for (const auto& catalog : manager->catalogs)
    if (!catalog->factoryName.empty()) catalog->exelExport = exportObject;
  EXPECT_EQ(manager->GetExcelExporter("Кухни"), exportObject);
  // The factory name has to match in full; the beginning of "Кухни" is not enough.
  EXPECT_EQ(manager->GetExcelExporter("Кух"), nullptr);
  LoadCatalog kitchens;
  kitchens.name = "Кухни";
  // The same catalog is loaded twice, which separates the two counts below: the export runs for
  // both, while the template is fetched once for their common exporter.
  loader->currentCatalogs = {kitchens, kitchens};
  EXPECT_TRUE(manager->HaveExcelExport());
  manager->ExportExcel();
  manager->LoadExportTemplates();
  EXPECT_EQ(exporter->exports, 2);
  EXPECT_EQ(exporter->templates, 1);
  auto* panel = engine::SceneObject::Create("OrderPanel")->AddComponent<OrderPanel>();
  // The panel was created after Init, so the export button is set up again to reach it.
  manager->InitEstimateExportButton();
  EXPECT_TRUE(panel->ExcelExport());
}

TEST_F(ExelManagerTest, ACatalogsExporterIsMadeOnceItsTypeIsKnownAndTheButtonFollowsIt) {
  price_test::TestFactoryRouter::Register();
  struct NamedExporter : engine::Component, IExelExporter {
    int exports = 0;
    void Export() override { ++exports; }
    void LoadTemplateExportFileFromServer() override {}
  };
  ASSERT_TRUE(manager->LoadPriceCatalogs(R"({"catalogs":[{"name":"Main","factoryName":["Кухни"],
      "exelExport":{"object":"MainExport","type":"LaterExporter"},
      "exelRouters":[{"router":"Factory","type":"TestFactoryRouter"}]}]})"));
  ASSERT_FALSE(manager->catalogs.empty());
  // A shared pointer of its own, so the catalog can still be examined after the manager's list
  // changes.
  const std::shared_ptr<ExelCatalog> main = manager->catalogs.back();
  EXPECT_FALSE(main->exelExport.Exists()) << "the type is not known yet";
  // The argument asks for the unknown type to be logged; it does not make the missing exporter an
  // error that ends the load.
  manager->ResolveExporters(true);
  EXPECT_TRUE(log.Has(LogType::Error, "Unknown exporter type \"LaterExporter\""));
  ExelManager::RegisterExporterType("LaterExporter", [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<NamedExporter>();
  });
  // The same catalog is tried again and not reloaded, so a type registered late still gets its
  // exporter.
  manager->ResolveExporters();
  engine::SceneObject* object = main->exelExport.Get();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetName(), "MainExport");
  // The new object hangs under the manager's own object and so belongs to its part of the scene.
  EXPECT_EQ(object->GetTransform().GetParent(), &manager->GetSceneObject().GetTransform());
  ASSERT_NE(object->GetComponent<NamedExporter>(), nullptr);

  auto* panel = engine::SceneObject::Create("OrderPanel")->AddComponent<OrderPanel>();
  engine::SceneObject* button = engine::SceneObject::Create("Выгрузка сметы");
  panel->excelButton = button;
  LoadCatalog kitchens;
  kitchens.name = "Кухни";
  loader->currentCatalogs = {kitchens};
  Company("Main", {CompanyRouter({"Фабрика"})});
  manager->Init();
  EXPECT_TRUE(button->ActiveSelf()) << "a loaded catalog has an exporter";
  // The whole way from the panel through the manager to the exporter of the loaded catalog.
  panel->OnExportCompanyEstimate();
  EXPECT_EQ(object->GetComponent<NamedExporter>()->exports, 1);
  // The exporter still exists, but no loaded catalog refers to it now, so the button has to
  // disappear.
  loader->currentCatalogs.clear();
  manager->InitEstimateExportButton();
  EXPECT_FALSE(button->ActiveSelf());
}

// An exporter whose export produces nothing (a firm that takes no estimate file) offers no button;
// one that writes a file does.
TEST_F(ExelManagerTest, AnExporterThatProducesNothingOffersNoEstimateExportButton) {
  // Says through ProducesExport that there is nothing to offer; FileExporter below leaves that
  // method alone and so counts as one that does produce a file.
  struct SilentExporter : engine::Component, IExelExporter {
    void Export() override {}
    void LoadTemplateExportFileFromServer() override {}
    bool ProducesExport() const override { return false; }
  };
  struct FileExporter : engine::Component, IExelExporter {
    void Export() override {}
    void LoadTemplateExportFileFromServer() override {}
  };
  price_test::TestFactoryRouter::Register();
  ASSERT_TRUE(manager->LoadPriceCatalogs(R"({"catalogs":[{"name":"Main","factoryName":["Шкафы","Кухни"],
      "exelRouters":[{"router":"Factory","type":"TestFactoryRouter"}]}]})"));
  Company("Main", {CompanyRouter({"Фабрика"})});
  engine::SceneObject* silent = engine::SceneObject::Create("Silent");
  silent->AddComponent<SilentExporter>();
  engine::SceneObject* file = engine::SceneObject::Create("File");
  file->AddComponent<FileExporter>();
  // Set directly on the catalog loaded last, since that JSON names no exporter.
  manager->catalogs.back()->exelExport = silent;
  auto* panel = engine::SceneObject::Create("OrderPanel")->AddComponent<OrderPanel>();
  engine::SceneObject* button = engine::SceneObject::Create("Выгрузка сметы");
  panel->excelButton = button;
  LoadCatalog wardrobes;
  wardrobes.name = "Шкафы";
  loader->currentCatalogs = {wardrobes};
  manager->Init();
  // An exporter is found for "Шкафы", so it is its own answer and not a missing exporter that
  // makes this false.
  EXPECT_FALSE(manager->HaveExcelExport());
  EXPECT_FALSE(button->ActiveSelf()) << "the only exporter produces nothing";

  manager->catalogs.back()->exelExport = file;
  // Exchanging the exporter does not touch the button by itself; it is worked out again here.
  manager->InitEstimateExportButton();
  EXPECT_TRUE(manager->HaveExcelExport());
  EXPECT_TRUE(button->ActiveSelf()) << "an exporter that writes a file";
}

// Prices the project-wide parts at 100 a unit: "<part>|<amount>" under the estimate's key.
class PartsRouter : public Quenvale3dPriceRouter {
 public:
  // Takes the number behind '|' as the amount: "Доводчик|3" gives 100 * 3 = 300. It has to be a
  // number, because std::stof throws otherwise. Parts without the estimate's key cost 0 and are
  // not recorded.
  float GetModulePrice(const PartsDictionary& parts) override {
    for (const auto& [key, value] : parts)
      if (key.starts_with("AdditionalParts_estimater_")) {
        requests.push_back(key + "=" + value);
        return 100.0f * std::stof(value.substr(value.find('|') + 1));
      }
    return 0.0f;
  }
  // The requests as "key=value" in the order they came, so a test can see what the router was
  // asked for last.
  std::vector<std::string> requests;
};

TEST_F(ExelManagerTest, ProjectWidePartsArePricedByTheirGroupsFactoryRouterAndNumberedAsEstimateLines) {
  ExelManager::RegisterRouterType("PartsRouter", [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<PartsRouter>();
  });
  ASSERT_TRUE(manager->LoadPriceCatalogs(R"({"catalogs":[{"name":"Parts","exelRouters":[
      {"router":"PartsRouter","type":"PartsRouter"}]}]})"));
  Company("Parts", {CompanyRouter({"Фурнитура"})});
  AditionalPartsGroup fittings, fixed, foreign;
  fittings.name = "Петли";
  fittings.factory = "Фурнитура";
  fittings.useCustomAmount = true;
  fittings.parts.resize(2);
  fittings.parts[0].name = "Петля";
  fittings.parts[1].name = "Доводчик";
  // Copied after the parts were filled in, so this group and the foreign one have the same two
  // parts and differ from the first just in the fields set below.
  fixed = fittings;
  fixed.name = "Без количества";
  fixed.useCustomAmount = false;
  foreign = fittings;
  foreign.name = "Чужие";
  foreign.factory = "Никто";
  registry->defaultAdditionalParts = {fittings, fixed, foreign};
  // Created after the price manager, whose binding has to be done before parts can be priced.
  auto* parts = engine::SceneObject::Create("Parts")->AddComponent<AdditionalPartsCatalogManager>();
  loader->OnLoaded.Invoke();  // the price manager binds first, then the parts are filled
  ASSERT_EQ(parts->Count(), 4u);  // two groups of two; no "Отсутствует", none of the fixed group
  EXPECT_EQ(parts->GetPart("Без количества", "Петля"), nullptr);
  EXPECT_EQ(parts->GetPart("Петли", "Отсутствует"), nullptr);
  EXPECT_FLOAT_EQ(parts->GetTotalPrice(), 0);

  // Three units at 100 make a full price of 300, and the price of one unit is worked back from it
  // as 300 / 3.
  parts->AddAmount("Петли", "Доводчик", 3);
  parts->AddAmount("Чужие", "Петля", 2);  // no router for its factory: price 0
  // A part the group does not have is passed over: no entry appears and the total stays at 300.
  parts->AddAmount("Петли", "Нет такой", 2);
  ASSERT_NE(parts->GetPart("Петли", "Доводчик"), nullptr);
  EXPECT_FLOAT_EQ(parts->GetPart("Петли", "Доводчик")->fullPrice, 300);
  EXPECT_FLOAT_EQ(parts->GetPart("Петли", "Доводчик")->GetPrice(), 100);
  EXPECT_FLOAT_EQ(parts->GetPart("Чужие", "Петля")->fullPrice, 0);
  EXPECT_FLOAT_EQ(parts->GetTotalPrice(), 300);
  auto* router = manager->FindExelRouter("PartsRouter")->router.Get()->GetComponent<PartsRouter>();
  ASSERT_NE(router, nullptr);
  // Still the request for three units: neither the group of a foreign factory nor the unknown part
  // reached this router afterwards.
  EXPECT_EQ(router->requests.back(), "AdditionalParts_estimater_Петли=Доводчик|3");

  // Deliberately not whole: the first line gets 5, and after two lines the caller's variable,
  // passed by reference, holds 6, ready for the lines that follow.
  float number = 4.7f;
  const std::vector<FurnitureExportData> lines = parts->GetEstimatedAdditionalParts(number);
  // Four entries exist, but just the two with an amount become lines: three of "Доводчик" and two
  // of the foreign "Петля".
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].fullName, "Петли");
  EXPECT_EQ(lines[0].fullDescription, "Доводчик");
  EXPECT_FLOAT_EQ(lines[0].number, 5);
  EXPECT_FLOAT_EQ(lines[0].price, 100);
  EXPECT_EQ(lines[0].units, "шт.");
  EXPECT_EQ(lines[0].type, FurnitureExportDataType::AdditionalPart);
  EXPECT_FLOAT_EQ(number, 6);

  // Taking 5 from 3 stops at 0 and does not go to -2, and the full price follows.
  parts->ReduceAmount("Петли", "Доводчик", 5);
  EXPECT_EQ(parts->GetPart("Петли", "Доводчик")->amount, 0);
  EXPECT_FLOAT_EQ(parts->GetPart("Петли", "Доводчик")->fullPrice, 0);
  loader->OnLoaded.Invoke();  // a second load keeps the entries and their amounts
  EXPECT_EQ(parts->Count(), 4u);
  EXPECT_EQ(parts->GetPart("Чужие", "Петля")->amount, 2);
}

}  // namespace
}  // namespace DuduverudIzeriv
