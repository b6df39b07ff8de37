// The factory Vrenka's price integration through the program itself (its start scene, headless),
// the test server as the content, price and estimate server: the company «Демо Vrenka» with its
// router and exporter from the price catalogs, the router's price file fetched from the server;
// the wardrobe of the set placed is priced by its module and its mirror, the markup typed in the
// price list window raises it; the order panel's «Выгрузка сметы» posts "data" holding the
// factory's laid-out table (header, rows with the marked-up whole prices, sums, widths) and stores
// the workbook answered.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/scene/World.h"
#include "engine/ui/InputField.h"
#include "prices/ExelManager.h"
#include "prices/FurniturePricesView.h"
#include "prices/factories/vrenka/VrenkaExport.h"
#include "prices/factories/vrenka/VrenkaRouter.h"
#include "tests/app/PricesRoadSupport.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::LocalHttpServer;
using testing_support::StartSceneFixture;
using namespace prices_road;

// The strings have to agree across the three JSON constants. "Демо Vrenka" is the price catalog
// here, the company in the main config and the factory of the wardrobe, and "Шкафы Vrenka" is both
// the factoryName here and the furniture catalog's name. The serverPath ends in the file name the
// test serves the price list under.
constexpr const char* kVrenkaPriceCatalogs = R"({"catalogs":[{"name":"Демо Vrenka","factoryName":["Шкафы Vrenka"],
  "exelExport":{"object":"VrenkaExport","type":"VrenkaExport"},
  "exelRouters":[{"router":"VrenkaDemoRouter","type":"VrenkaRouter","serverPath":"Prices/VrenkaDemoRouter.json",
                  "settings":{"mudulesAliases":[],"colorsAliases":[]}}]}]})";

constexpr const char* kVrenkaMainConfig = R"({"companyName":"Демо Vrenka",
  "priceCatalog":{"name":"Демо Vrenka","exelRouters":[{"factory":["Демо Vrenka"]}]},
  "currentCatalogs":{"furnituresCatalogs":[{"name":"Шкафы Vrenka","id":7,"path":"vrenka.json"}]}})";

// The price of 10 is deliberately far from the expected 31500, so a price taken from the catalog
// instead of the router would fail the test.
constexpr const char* kVrenkaCatalog = R"({"catalogs":[
    {"name":"Шкафы Vrenka","id":1,"subCatatlogs":[{"name":"Шкафы и пеналы Vrenka","id":2,"furnitures":[
      {"name":"Шкаф 3С2Я с зеркалом","id":9302,"type":0,"factory":"Демо Vrenka","price":10}]}]}]})";

// Flattens a row to "column=value" strings in stored order, so one vector comparison checks
// positions, gaps and texts together: column 8 holding "3900" becomes "8=3900". Each value must be
// a JSON string, since get<std::string> throws on a number, and the const row must already have
// "exportModuleCells", as a const operator[] cannot add it.
std::vector<std::string> CellsOf(const nlohmann::json& row) {
  std::vector<std::string> cells;
  for (const nlohmann::json& cell : row["exportModuleCells"])
    cells.push_back(std::to_string(cell["columnNumber"].get<int>()) + "=" + cell["value"].get<std::string>());
  return cells;
}

TEST(VrenkaRoad, TheSetWardrobeIsPricedWithTheTypedMarkupAndExportedAsTheFactorysTable) {
  // Both registrations come before the fixture is built, so they are in place when the program
  // reads the price catalogs that name these types.
  VrenkaRouter::Register();
  VrenkaExport::Register();
  // Declared before the program, like the endpoint and the data folder below: locals are destroyed
  // in reverse order, so all of them outlive the program that uses them.
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  RecordingEndpoint exports("PK vrenka workbook", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
  server.Start();
  ServeCompanyConfigs(server, kVrenkaMainConfig, kVrenkaCatalog, "vrenka.json");
  prices_road::ServePriceFile(server, "VrenkaDemoRouter.json", demo_factory::VrenkaDemoPriceList());
  exports.Serve(server, "/api/v2/export/shop/xlsx");
  PackedAssets assets(server,
                      prices_road::ServerAndApiConfig(server),
                      kVrenkaPriceCatalogs);
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(prices_road::StepUntil(program, Loaded));
  // The predicate accepts the router only once its module prices are filled, because pricing the
  // wardrobe against an empty list would prove nothing.
  auto* router = prices_road::RouterInForce<VrenkaRouter>(program,
      [](VrenkaRouter& r) { return !r.GetAllModulesPrice().empty(); });
  ASSERT_NE(router, nullptr) << "the router of «Демо Vrenka» reads its price file from the server";

  SCOPED_TRACE("the wardrobe with its mirror, priced from the set's rows");
  Furniture* item = FurnitureData::inst()->GetFurnitureWithName("Шкафы Vrenka", "Шкафы и пеналы Vrenka", "Шкаф 3С2Я с зеркалом");
  ASSERT_NE(item, nullptr);
  FurnitureController* placed = prices_road::Place(program, item);
  ASSERT_NE(placed, nullptr);
  program.Frames(30);
  // Module plus mirror: 27600 + 3900 = 31500.
  EXPECT_FLOAT_EQ(placed->GetPrice(), 27600.0f + 3900.0f);

  SCOPED_TRACE("the markup typed in the price list window");
  engine::ui::DialogManager::Instance().HideAll();
  program.Play(prices_road::Click(*prices_road::Under("PricesCanvas", "Цены")));
  program.Play(prices_road::Click(*prices_road::Under("PricesCanvas", "OrderPanel/Список цен")));
  auto* view = program.World().FindObjectOfType<FurniturePricesView>(true);
  ASSERT_NE(view, nullptr);
  program.Frames(10);
  ASSERT_TRUE(view->currentTitleItem.Exists());
  engine::ui::InputField* markup = view->currentTitleItem->markupInputField.Get();
  ASSERT_NE(markup, nullptr);
  program.Play(prices_road::Click(markup->GetSceneObject()) + "text 10\nwait 2\ntap return\nwait 5\n", 2);
  program.Frames(30);
  EXPECT_FLOAT_EQ(router->Markup(), 10.0f);
  // The markup is a percentage: 31500 × 1.10 = 34650. The wardrobe already standing in the room is
  // repriced without being placed again.
  EXPECT_NEAR(placed->GetPrice(), 31500.0f * 1.1f, 0.01f);

  SCOPED_TRACE("«Выгрузка сметы» posts the laid-out table and stores the workbook");
  program.Play(prices_road::Click(*prices_road::Under("PriceWindowsCanvas", "FurniturePricesView/Закрыть")));
  engine::SceneObject* exportButton = prices_road::Under("PricesCanvas", "OrderPanel/Выгрузка сметы");
  ASSERT_NE(exportButton, nullptr);
  ASSERT_TRUE(exportButton->ActiveInHierarchy()) << "the price catalog has Vrenka's exporter";
  program.Play(prices_road::Click(*exportButton));
  const std::filesystem::path stored = data.Path() / "Estimate" / "Выгрузка сметы.xlsx";
  // Both conditions are needed: the request is counted before its answer has been written to disk,
  // so the count alone could end the wait too early.
  ASSERT_TRUE(prices_road::StepUntil(program, [&] { return exports.Count() >= 1 && std::filesystem::exists(stored); }));
  const auto fields = prices_road::FormFields(exports.Last());
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0].first, "data");
  const nlohmann::json table = engine::JsonParse(fields[0].second);
  // Compared as parsed JSON, so key order and spacing don't matter, but the order of the array's
  // entries does.
  EXPECT_EQ(table["columnsSize"], nlohmann::json::parse(R"([{"number":1,"size":6000},{"number":2,"size":12000}])"));
  const nlohmann::json& rows = table["rows"];
  // Header, mirror, wardrobe and totals. The assertion stops the test here, before the fixed
  // indices below could run past the end.
  ASSERT_EQ(rows.size(), 4u) << fields[0].second;
  EXPECT_EQ(rows[0]["rowNumber"], 6);
  EXPECT_EQ(CellsOf(rows[0]).front(), "1=Код");
  EXPECT_EQ(CellsOf(rows[0]).back(), "10=Сумма со скидкой");
  // The mirror first, then the wardrobe, as their rows were recorded; each priced with the markup.
  EXPECT_EQ(CellsOf(rows[1]), (std::vector<std::string>{"1=ВР-ЗРК", "2=Зеркало для шкафа 3С2Я, 4С2Я", "3=1", "8=3900",
                                                        "9=4290", "10=4290"}));
  // Column 8 is the price before markup and column 9 the price with it: 27600 × 1.1 = 30360.
  // Column 10 repeats column 9, so no discount is taken off.
  EXPECT_EQ(CellsOf(rows[2]), (std::vector<std::string>{"1=ВР-3С2Я", "2=Шкаф трёхстворчатый 3С2Я", "3=1", "8=27600",
                                                        "9=30360", "10=30360"}));
  // The header sits at row 6 and the rows follow without gaps, which puts the totals at 9.
  EXPECT_EQ(rows[3]["rowNumber"], 9);
  // Each sum adds the two item rows: 3900 + 27600 = 31500 and 4290 + 30360 = 34650, the same total
  // as the placed wardrobe's price.
  EXPECT_EQ(CellsOf(rows[3]), (std::vector<std::string>{"7=Итого", "8=31500", "9=34650", "10=34650"}));
  // The stored file must be exactly the body the endpoint was given to answer with.
  EXPECT_EQ(*engine::ReadFile(stored), "PK vrenka workbook");
  EXPECT_TRUE(prices_road::Toasted("Файл " + stored.generic_string() + " сохранен"));
}

}  // namespace
