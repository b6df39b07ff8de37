// The factory Nrx's estimate through the program itself (its start scene, headless), the test
// server as the content, price and estimate server: the company «Демо Nrx» with its router and
// exporter; the empty room's export shows the alert and sends nothing; a lower cabinet of the
// demo catalog placed is priced by the router's module rules from «Демо Nrx»'s envelope, and
// «Выгрузка сметы» posts its carcass line and stores the workbook.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "prices/ExelManager.h"
#include "prices/factories/nrx/NrxExport.h"
#include "prices/factories/nrx/NrxRouter.h"
#include "tests/app/PricesRoadSupport.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/PackBuilder.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_nrx_estimate_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using NRXPriceReaderUpdate3::PriceReaderNrxUpdater3;
using testing_support::LocalHttpServer;
using testing_support::StartSceneFixture;

// The router's serverPath ends in the file name the test serves its price list under, and the two
// type strings spell the classes that the test registers before the program starts.
constexpr const char* kNrxPriceCatalogs = R"({"catalogs":[{"name":"Демо Nrx","factoryName":["Кухни Nrx"],
  "exelExport":{"object":"ExcelExportNRX2","type":"ExcelExportNRX2"},
  "exelRouters":[{"router":"NrxDemoRouter","type":"PriceReaderNrxUpdater3","serverPath":"Prices/NrxDemoRouter.json"}]}]})";

// The names tie the three JSON texts together: priceCatalog repeats the name of the price catalog
// above, «Кухни Nrx» is both its factoryName and the root of the furniture catalog below, and
// nrx.json is the name that catalog is served under. Change them together.
constexpr const char* kNrxMainConfig = R"({"companyName":"Демо Nrx",
  "priceCatalog":{"name":"Демо Nrx","exelRouters":[{"factory":["Демо Nrx"]}]},
  "currentCatalogs":{"furnituresCatalogs":[{"name":"Кухни Nrx","id":7,"path":"nrx.json"}]}})";

// The item's own price is 10, far from the 5400 expected later, so the price check can't pass on
// the catalog's number.
constexpr const char* kNrxCatalog = R"({"catalogs":[
    {"name":"Кухни Nrx","id":1,"subCatatlogs":[{"name":"Модули Nrx","id":2,"furnitures":[
      {"name":"Шкаф нижний 600","id":10001,"type":0,"factory":"Демо Nrx","price":10}]}]}]})";

// Places the item through the editor with a plain box as its model.
FurnitureController* PlaceBox(StartSceneFixture& program, Furniture* item) {
  // Cleared before the item is created, so that its bundle request stays in the queue for the loop
  // below to answer with a box.
  BundlesLoader::Instance()->downloadBundles = false;
  RoomTestGUI::Instance()->CreateSimpleOrComplexFurniture(item, false);
  // Steps at most 300 frames until the item's URL is queued; if it never is, the result is
  // nullptr, which the caller asserts on.
  for (int i = 0; i < 300; ++i) {
    const std::vector<std::string> queued = BundlesLoader::Instance()->QueuedBundles();
    if (std::find(queued.begin(), queued.end(), item->GetUrl()) != queued.end()) {
      engine::SceneObject* model = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
      model->SetName(item->name);
      model->AddComponent<FurnitureController>();
      BundlesLoader::Instance()->DeliverBundle(item->GetUrl(), model);
      // The delivered model gets a few frames before the current room object is read; the
      // controller returned is the one that object holds, or nullptr when there is no current
      // object.
      program.Frames(3);
      RoomObject* ro = RoomTestGUI::Instance()->CurrentRoomObject.Get();
      return ro ? ro->furnitureController.Get() : nullptr;
    }
    program.Frames(1);
  }
  return nullptr;
}

TEST(NrxEstimateRoad, AnEmptyRoomAlertsAndAPlacedCabinetIsPricedByTheRulesAndExported) {
  // Both types are registered before the fixture builds the program, whose price catalog refers to
  // them by name.
  PriceReaderNrxUpdater3::Register();
  ExcelExportNRX2::Register();
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  prices_road::RecordingEndpoint exports("PK nrx workbook", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
  server.Start();
  prices_road::ServeCompanyConfigs(server, kNrxMainConfig, kNrxCatalog, "nrx.json");
  prices_road::ServePriceFile(server, "NrxDemoRouter.json", demo_factory::NrxDemoPriceList());
  exports.Serve(server, "/api/v2/export/shop/xlsx");
  // The server, the assets and the data folder are declared before the program, so they are
  // destroyed after it and outlive its last use of them.
  prices_road::PackedAssets assets(
      server, prices_road::ServerAndApiConfig(server),
      kNrxPriceCatalogs);
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(prices_road::StepUntil(program, prices_road::Loaded));
  // Waiting for HavePrices matters to both halves: the alert below then comes from the empty room
  // although prices are read, and the cabinet has a list to be priced from.
  auto* router = prices_road::RouterInForce<PriceReaderNrxUpdater3>(program,
      [](PriceReaderNrxUpdater3& r) { return r.HavePrices(); });
  ASSERT_NE(router, nullptr) << "the router of «Демо Nrx» reads its price file";

  // The empty room: the alert, nothing sent.
  engine::ui::DialogManager::Instance().HideAll();
  program.Play(prices_road::Click(*prices_road::Under("PricesCanvas", "Цены")));
  engine::SceneObject* exportButton = prices_road::Under("PricesCanvas", "OrderPanel/Выгрузка сметы");
  ASSERT_NE(exportButton, nullptr);
  ASSERT_TRUE(exportButton->ActiveInHierarchy());
  program.Play(prices_road::Click(*exportButton));
  program.Frames(10);
  // Dialogs were hidden before the clicks, so the single open one is the export's alert.
  ASSERT_EQ(engine::ui::DialogManager::Instance().OpenDialogs().size(), 1u);
  EXPECT_EQ(engine::ui::DialogManager::Instance().OpenDialogs().front()->GetBody(),
            "Сначала необходимо загрузить цены в программу.");
  EXPECT_EQ(exports.Count(), 0u);
  engine::ui::DialogManager::Instance().HideAll();

  Furniture* item = FurnitureData::inst()->GetFurnitureWithName("Кухни Nrx", "Модули Nrx", "Шкаф нижний 600");
  ASSERT_NE(item, nullptr);
  FurnitureController* placed = PlaceBox(program, item);
  ASSERT_NE(placed, nullptr);
  program.Frames(30);
  EXPECT_FLOAT_EQ(placed->GetPrice(), 5400.0f) << "the carcass's price from the router's list";

  program.Play(prices_road::Click(*exportButton));
  const std::filesystem::path stored = data.Path() / "Estimate" / "Выгрузка сметы.xlsx";
  // The request is counted on the server before its answer can be on disk, so the wait needs both
  // conditions.
  ASSERT_TRUE(prices_road::StepUntil(program, [&] { return exports.Count() >= 1 && std::filesystem::exists(stored); }));
  const auto fields = prices_road::FormFields(exports.Last());
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0].first, "data");
  const nlohmann::json lines = engine::JsonParse(fields[0].second);
  ASSERT_EQ(lines.size(), 1u) << fields[0].second;
  // The line's name is the carcass description followed by the item's name in lower case: «Шкаф
  // нижний 600» ends it as "шкаф нижний 600".
  EXPECT_EQ(lines[0]["name"], "корпус универсальный серый шкаф нижний 600");
  EXPECT_FLOAT_EQ(lines[0]["price"].get<float>(), 5400.0f);
  EXPECT_EQ(lines[0]["exportModuleType"], "Carcass");
  // The endpoint's answer is plain text, not a real workbook; equality shows that the reply's
  // bytes are stored unchanged.
  EXPECT_EQ(*engine::ReadFile(stored), "PK nrx workbook");
}

}  // namespace

}  // namespace app_nrx_estimate_road_test_file
