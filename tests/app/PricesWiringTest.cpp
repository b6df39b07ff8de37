// Prices in the program's own start scene: once the company's catalogs are loaded from the content
// server, the price manager activates the company's price catalog from the packed price-catalog
// configuration, binds the catalog items to its router, which reads its price sheet from the
// resources server, and a piece placed through the editor costs what the sheet says; a later
// start takes the prices from the router's cache file in the data folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "core/utils/UtilsHierarchy.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/FileUtil.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/FurnitureController.h"
#include "prices/ExelManager.h"
#include "prices/PriceManager.h"
#include "prices/Quenvale3dPriceRouter.h"
#include "tests/prices/TestFactoryRouter.h"
#include "prices/model/IFurnitureCalculator.h"
#include "scene/room/RoomObject.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tests/app/PricesRoadSupport.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_prices_wiring_test_file {

namespace {

using namespace DuduverudIzeriv;
using namespace prices_road;
using testing_support::LocalHttpServer;
using testing_support::StartSceneFixture;

// The first test serves "Prices/demo.json" and the cache test does not, so the same configuration
// covers both sources of a price.
constexpr const char* kPriceCatalogs = R"({"catalogs":[{"name":"Demo","exelRouters":[
  {"router":"DemoRouter","type":"Quenvale3dPriceRouter","serverPath":"Prices/demo.json"}]}]})";

std::string Sheet() {
  const std::vector<std::vector<std::string>> rows = {{"Шкаф", "1234,5"}, {"Стол", "99"}};
  // The data is given the address of the local rows, so it is turned into text here, while they
  // still exist.
  JsonExelData data(&rows, nullptr, nullptr, nullptr);
  return engine::JsonUtility::ToJson(data);
}

// The content server of the company: main configuration naming the price catalog, one catalog.
void ServeCompany(LocalHttpServer& server, bool twoItems = false) {
  // Begins with its own comma because it is put straight after the first item; when empty, the
  // list closes after "Шкаф" and stays valid JSON.
  const std::string second = twoItems ? R"(,{"name":"Комод","id":31,"type":0,"factory":"Демо","price":10})" : "";
  ServeCompanyConfigs(server, CompanyMainConfig({}, R"({"name":"Шкафы","id":7,"path":"wardrobes.json"})"),
                      R"({"catalogs":[{"name":"Шкафы","id":1,"subCatatlogs":[{"name":"Распашные","id":2,"furnitures":[
                          {"name":"Шкаф","id":30,"type":0,"factory":"Демо","price":10})" +
                          second + "]}]}]}",
                      "wardrobes.json");
}

// Null while the manager or the router entry does not exist. The entry is looked up afresh on each
// call, so after a restart it gives the new program's calculator.
IFurnitureCalculator* DemoRouter() {
  ExelManager* manager = ExelManager::Instance();
  ExelCatalog::ExelRouter* entry = manager ? manager->FindExelRouter("DemoRouter") : nullptr;
  return entry ? entry->Calculator() : nullptr;
}

// Goes from binding to price: the item must hold the router's calculator, then the router must
// have read its sheet, and only then is a piece placed, because its price is read straight after.
TEST(PricesWiring, APiecePlacedAfterTheStartCostsWhatTheRoutersServedSheetSays) {
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  server.Start();
  ServeCompany(server);
  server.Routes().Get(std::string(kFolder) + "Prices/demo.json",
                      [](const httplib::Request&, httplib::Response& res) { res.set_content(Sheet(), "application/json"); });
  PackedAssets assets(server, R"({"serverAddress":")" + server.HttpUrl() + R"("})", kPriceCatalogs);
  testing_support::LogCapture log;
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_NE(ExelManager::Instance(), nullptr) << "the start scene holds the price manager";
  ASSERT_TRUE(StepUntil(program, Loaded));
  ExelManager& manager = *ExelManager::Instance();
  ASSERT_TRUE(manager.IsInited);
  ASSERT_NE(manager.CurrentExelCatalog(), nullptr);
  EXPECT_EQ(manager.CurrentExelCatalog()->name, "Demo");
  Furniture* item = FurnitureData::inst()->GetFurnitureWithName("Шкафы", "Распашные", "Шкаф");
  ASSERT_NE(item, nullptr);
  // Compares addresses: the item has to share the router's own calculator, not hold an equal one.
  // This is asked before the wait for the sheet, as the binding does not need the prices.
  EXPECT_EQ(item->furnitureCalculator, DemoRouter());
  ASSERT_TRUE(StepUntil(program, [&] { return manager.FindExelRouter("DemoRouter")->Working; }))
      << "the router reads its sheet from the resources server";

  FurnitureController* placed = Place(program, item);
  ASSERT_NE(placed, nullptr);
  // The sheet's "1234,5", not the 10 that the catalog gives the item.
  EXPECT_FLOAT_EQ(placed->GetPrice(), 1234.5f);
}

// With no sheet on the server, the cache file written before the start is the only source of 777;
// the catalog itself says 10.
TEST(PricesWiring, AStartWithTheRoutersCacheFilePricesFromItAndSaysSo) {
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  server.Start();
  ServeCompany(server);  // no price sheet served
  PackedAssets assets(server, R"({"serverAddress":")" + server.HttpUrl() + R"("})", kPriceCatalogs);
  testing_support::TempDir data;
  JsonPriceData cache;
  cache.title = "DemoRouter";
  cache.pricesDictionary["шкаф"] = 777;
  // The file name is "JsonPrices", the router's name and ".json". It has to lie in the data folder
  // before the program is built on that folder.
  ASSERT_TRUE(engine::WriteFileAtomic(data.Path() / "JsonPricesDemoRouter.json", cache.ToJson()));
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  bool toast = false;
  // Added after the program is built, when the loader exists, and before the frames that finish
  // loading. The toasts are looked at in the event itself, so one that goes away later still
  // counts.
  CatalogLoader::Instance()->OnLoaded.Add([&] {
    for (const auto& t : engine::ui::DialogManager::Instance().Toasts()) toast |= t.text == "Цены успешно обновлены";
  });
  ASSERT_TRUE(StepUntil(program, Loaded));
  EXPECT_TRUE(toast);
  ExelManager& manager = *ExelManager::Instance();
  // Asked without a further wait: with a cache file the router works as soon as loading is done.
  EXPECT_TRUE(manager.FindExelRouter("DemoRouter")->Working);
  Furniture* item = FurnitureData::inst()->GetFurnitureWithName("Шкафы", "Распашные", "Шкаф");
  ASSERT_NE(item, nullptr);
  FurnitureController* placed = Place(program, item);
  ASSERT_NE(placed, nullptr);
  EXPECT_FLOAT_EQ(placed->GetPrice(), 777.0f);
}

// Keeps the router name, so the same cache file applies, but names the test's own router type and
// gives no server path.
constexpr const char* kFactoryCatalogs = R"({"catalogs":[{"name":"Demo","exelRouters":[
  {"router":"DemoRouter","type":"TestFactoryRouter","serverPath":""}]}]})";

// Compares only the beginning of the text, because the names of the pieces without a price follow
// it.
int MissingPriceToasts() {
  int n = 0;
  for (const auto& t : engine::ui::DialogManager::Instance().Toasts())
    n += t.text.starts_with("Цены не найдены для: ") ? 1 : 0;
  return n;
}

// Two programs run one after the other on the same data folder. The first reports the missing
// price and sets a markup and an edited price; the second must find both again without setting
// them.
TEST(PricesWiring, AFactoryRouterTellsAMissingPriceOnceAndMarkupAndEditedPricesHoldOverARestart) {
  // Comes before the program is built, since the type name in the price catalog has to be known
  // when the router is created.
  price_test::TestFactoryRouter::Register();
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  server.Start();
  ServeCompany(server, true);
  PackedAssets assets(server, R"({"serverAddress":")" + server.HttpUrl() + R"("})", kFactoryCatalogs);
  testing_support::TempDir data;
  JsonPriceData cache;
  cache.title = "DemoRouter";
  // Only "шкаф" gets a price; "Комод", the second item served, has none and becomes the missing
  // one.
  cache.pricesDictionary["шкаф"] = 777;
  ASSERT_TRUE(engine::WriteFileAtomic(data.Path() / "JsonPricesDemoRouter.json", cache.ToJson()));
  {
    // Lives in its own block so that it is gone before the second program starts on the same
    // folder.
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(StepUntil(program, Loaded));
    ExelManager& manager = *ExelManager::Instance();
    ASSERT_TRUE(StepUntil(program, [&] { return manager.FindExelRouter("DemoRouter")->Working; }));
    Furniture* chest = FurnitureData::inst()->GetFurnitureWithName("Шкафы", "Распашные", "Комод");
    Furniture* wardrobe = FurnitureData::inst()->GetFurnitureWithName("Шкафы", "Распашные", "Шкаф");
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(wardrobe, nullptr);
    FurnitureController* first = Place(program, chest);
    FurnitureController* second = Place(program, chest, true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The refresh before an estimate reprices every placed piece afresh.
    manager.UpdatePrice();
    // Leaves time for a repeated toast to appear before they are counted.
    program.Frames(60);
    // Two placed pieces give the same text, yet it is listed once. The space and line break at its
    // end are part of the comparison.
    EXPECT_EQ(manager.NotFoundedPriceMessages(), (std::vector<std::string>{"корпус Комод Белый \n"}));
    EXPECT_EQ(MissingPriceToasts(), 1);
    // The single message must not hide the second piece: each one is still found by its own GUID.
    ASSERT_NE(manager.GetNotFoundedItem(first->GUID()), nullptr);
    ASSERT_NE(manager.GetNotFoundedItem(second->GUID()), nullptr);

    SCOPED_TRACE("the estimate lines carry the router's nomenclature and the missing price");
    bool described = false;
    // Both texts have to stand in the same row; one row with the first and another with the second
    // would not do.
    for (const auto& row : RoomTestGUI::Instance()->GetFurnitureExportData(true, false, SortFurnituresType::None))
      described |= row.fullDescription.find("Фасад Комод Белый") != std::string::npos &&
                   row.fullDescription.find("корпус Комод Белый") != std::string::npos;
    EXPECT_TRUE(described);

    manager.SetRouterMarkup("12");
    ASSERT_NE(PriceManager::Instance(), nullptr) << "the start scene holds the edited prices";
    // 300 differs from the cached 777 and the catalog's 10, so the check after the restart can
    // only pass on the edited price.
    EXPECT_EQ(PriceManager::Instance()->SetPrice("300", wardrobe), "300");
    EXPECT_EQ(wardrobe->editablePrice(), 300);
  }
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StepUntil(program, Loaded));
  ExelManager& manager = *ExelManager::Instance();
  // The markup is held twice, by the calculator and by the router's entry in the catalog, and both
  // must come back as 12.
  EXPECT_FLOAT_EQ(DemoRouter()->Markup(), 12);
  EXPECT_EQ(manager.FindExelRouter("DemoRouter")->markup, 12);
  // Looked up again, because the pointer from the first block belongs to the program that has
  // ended.
  Furniture* wardrobe = FurnitureData::inst()->GetFurnitureWithName("Шкафы", "Распашные", "Шкаф");
  ASSERT_NE(wardrobe, nullptr);
  EXPECT_EQ(wardrobe->editablePrice(), 300);
}

}  // namespace

}  // namespace app_prices_wiring_test_file
