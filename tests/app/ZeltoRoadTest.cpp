// The factory Zelto's price integration through the program itself (its start scene, headless),
// the test server as the content, price and estimate server: the company «Демо Zelto» with its
// router and exporter; a small-furniture piece whose part "Корпус" takes the first colour of the
// company's colour catalog as it is placed is priced from the router's list by its kind and colour,
// and «Выгрузка сметы» posts its line.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "prices/ExelManager.h"
#include "prices/factories/zelto/ZeltoExport.h"
#include "prices/factories/zelto/ZeltoRouter.h"
#include "tests/app/PricesRoadSupport.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::LocalHttpServer;
using testing_support::StartSceneFixture;

// The names in these constants form one chain. "Демо Zelto" is the price catalog's name here, the
// company and price catalog name in the main config, and the factory of the piece. The type
// strings match the router and exporter registered at the start of the test, and the file in
// serverPath is the one the test serves as the price list.
constexpr const char* kZeltoPriceCatalogs = R"({"catalogs":[{"name":"Демо Zelto","factoryName":["Малые формы Zelto"],
  "exelExport":{"object":"ZeltoExport","type":"ZeltoExport"},
  "exelRouters":[{"router":"ZeltoDemoRouter","type":"ZeltoRouter","serverPath":"Prices/ZeltoDemoRouter.json"}]}]})";

// Both paths must match what the server offers: zelto.json is the file name given to
// ServeCompanyConfigs, and colours.json is served by the routes set up in the test.
constexpr const char* kZeltoMainConfig = R"({"companyName":"Демо Zelto",
  "priceCatalog":{"name":"Демо Zelto","exelRouters":[{"factory":["Демо Zelto"]}]},
  "currentCatalogs":{"furnituresCatalogs":[{"name":"Малые формы Zelto","id":7,"path":"zelto.json"}],
                     "texturesCatalog":[{"name":"Цвета корпуса","path":"colours.json"}]}})";

// The catalog price of 10 is far from the expected 7300, so a piece that never reaches the
// router's list fails the test. The texture entry ties the material "Корпус" to the colour catalog
// and subcatalog of the same names in kColours.
constexpr const char* kZeltoCatalog = R"({"catalogs":[
    {"name":"Малые формы Zelto","id":1,"subCatatlogs":[{"name":"Тумбы и комоды Zelto","id":2,"furnitures":[
      {"name":"Тумба ТВ-1","id":9401,"type":0,"factory":"Демо Zelto","price":10,
       "furnitureTextures":[{"materialName":"Корпус","catalogs":[{"catalogName":"Цвета корпуса","subcatlogsNames":["Корпус"]}]}]}]}]}]})";

// "Белый" stands first because the test expects the first colour to be taken; with "Дуб" in front,
// the part's colour and the exported name would both differ.
constexpr const char* kColours = R"({"textures":[{"id":1,"name":"Цвета корпуса","subcatalogs":[{"id":1,"name":"Корпус",
  "textures":[{"id":1,"name":"Белый","hexColor":"#F2F0EA"},{"id":2,"name":"Дуб","hexColor":"#B08A5A"}]}]}]})";

// Places the item through the editor with a box whose material is the part "Корпус".
FurnitureController* PlaceWithCarcass(StartSceneFixture& program, Furniture* item) {
  // Downloads are switched off because the loop below hands over the model itself.
  BundlesLoader::Instance()->downloadBundles = false;
  RoomTestGUI::Instance()->CreateSimpleOrComplexFurniture(item, false);
  // Waits up to 300 frames for the item's bundle to be queued, and returns null if it never is.
  // The queue is read before a frame is stepped, so a request made at once is answered without
  // delay.
  for (int i = 0; i < 300; ++i) {
    const std::vector<std::string> queued = BundlesLoader::Instance()->QueuedBundles();
    if (std::find(queued.begin(), queued.end(), item->GetUrl()) != queued.end()) {
      engine::SceneObject* model = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
      model->SetName(item->name);
      // The material must bear the name "Корпус" before delivery, since the item's
      // furnitureTextures entry finds its part by that name.
      if (auto* renderer = model->GetComponent<engine::Renderer>())
        if (engine::Material* material = renderer->GetSharedMaterial()) material->SetName("Корпус");
      model->AddComponent<FurnitureController>();
      BundlesLoader::Instance()->DeliverBundle(item->GetUrl(), model);
      // The room object is read only after a few frames, which give the program time to take in
      // the delivered model.
      program.Frames(3);
      RoomObject* ro = RoomTestGUI::Instance()->CurrentRoomObject.Get();
      return ro ? ro->furnitureController.Get() : nullptr;
    }
    program.Frames(1);
  }
  return nullptr;
}

TEST(ZeltoRoad, ASmallPieceIsPricedByItsKindAndCarcassColourAndItsLineExported) {
  // Registration comes before the program is built, because the price catalogs name these two
  // classes only by their type strings.
  ZeltoRouter::Register();
  ZeltoExport::Register();
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  // This body is what the export endpoint answers with; the last check looks for the same text in
  // the stored file.
  prices_road::RecordingEndpoint exports("PK zelto workbook", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
  server.Start();
  prices_road::ServeCompanyConfigs(server, kZeltoMainConfig, kZeltoCatalog, "zelto.json");
  // The loader asks for configs with a doubled slash after the folder.
  for (const char* path : {"CatalogsJson/colours.json", "CatalogsJson//colours.json"})
    server.Routes().Get(std::string(prices_road::kFolder) + path,
                        [](const httplib::Request&, httplib::Response& res) { res.set_content(kColours, "application/json"); });
  prices_road::ServePriceFile(server, "ZeltoDemoRouter.json", demo_factory::ZeltoDemoPriceList());
  exports.Serve(server, "/api/v2/export/shop/xlsx");
  prices_road::PackedAssets assets(
      server, prices_road::ServerAndApiConfig(server),
      kZeltoPriceCatalogs);
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(prices_road::StepUntil(program, prices_road::Loaded));
  // Waiting for a non-empty price list, not just for the router to exist, keeps the piece from
  // being placed before there is anything to price it with.
  auto* router = prices_road::RouterInForce<ZeltoRouter>(program,
      [](ZeltoRouter& r) { return !r.GetAllModulesPrice().empty(); });
  ASSERT_NE(router, nullptr) << "the router of «Демо Zelto» reads its price file";
  // The colour catalog has to be in before the piece is placed, as the carcass takes its colour at
  // that moment.
  ASSERT_TRUE(prices_road::StepUntil(program, [] { return FurnitureData::inst()->GetTextureCatalogByName("Цвета корпуса"); }))
      << "the colour catalog is loaded";

  Furniture* item = FurnitureData::inst()->GetFurnitureWithName("Малые формы Zelto", "Тумбы и комоды Zelto", "Тумба ТВ-1");
  ASSERT_NE(item, nullptr);
  FurnitureController* placed = PlaceWithCarcass(program, item);
  ASSERT_NE(placed, nullptr);
  program.Frames(30);
  const PartsDictionary& parts = placed->GetCarcassFacadeAndCountertopFullName();
  ASSERT_TRUE(parts.contains("Корпус цвет")) << "the carcass takes the catalog's first colour";
  EXPECT_EQ(parts.at("Корпус цвет"), "Белый");
  EXPECT_FLOAT_EQ(placed->GetPrice(), 7300.0f);

  engine::ui::DialogManager::Instance().HideAll();
  program.Play(prices_road::Click(*prices_road::Under("PricesCanvas", "Цены")));
  engine::SceneObject* exportButton = prices_road::Under("PricesCanvas", "OrderPanel/Выгрузка сметы");
  ASSERT_NE(exportButton, nullptr);
  ASSERT_TRUE(exportButton->ActiveInHierarchy());
  program.Play(prices_road::Click(*exportButton));
  const std::filesystem::path stored = data.Path() / "Estimate" / "Выгрузка сметы.xlsx";
  // Both conditions are needed: the server counts the request before the program has written the
  // answer to disk.
  ASSERT_TRUE(prices_road::StepUntil(program, [&] { return exports.Count() >= 1 && std::filesystem::exists(stored); }));
  const auto fields = prices_road::FormFields(exports.Last());
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0].first, "data");
  const nlohmann::json lines = engine::JsonParse(fields[0].second);
  ASSERT_EQ(lines.size(), 1u) << fields[0].second;
  // The line carries the router's wording, not the catalog's: "Тумба ТВ-1" in "Белый" becomes
  // "Тумба ТВ-1 белая".
  EXPECT_EQ(lines[0]["name"], "Тумба ТВ-1 белая");
  EXPECT_EQ(lines[0]["moduleSystem"], "тумба тв");
  EXPECT_FLOAT_EQ(lines[0]["price"].get<float>(), 7300.0f);
  EXPECT_EQ(*engine::ReadFile(stored), "PK zelto workbook");
}

}  // namespace
