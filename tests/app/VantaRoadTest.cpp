// «Демо Vanta» through the program itself (its start scene), the test server as the content and
// estimate server: the router asks for the colour aliases once the company is chosen (a failing
// answer first, logged, then the file with a byte-order mark); the company's pieces placed (a
// module with its lid and handle profile, a plinth) are priced from the factory's list with the
// router's markup in the room list and in «Смета», the lid as its own estimate row; an alias file
// read prices the room again (the lines recorded anew); the
// order panel's «Выгрузка сметы» posts the field "data" holding Vanta's order table (header,
// line rows, totals and widths read back) and stores the workbook.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "catalog/model/registry/FurnitureData.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "prices/ExelManager.h"
#include "prices/estimates/EstimateForm.h"
#include "prices/estimates/EstimateFurnituresGroups.h"
#include "prices/estimates/EstimateFurnituresView.h"
#include "prices/estimates/FurnitureItemDescription.h"
#include "prices/estimates/RoomFurnituresListView.h"
#include "prices/factories/vanta/VantaRouter.h"
#include "tests/app/PricesRoadSupport.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::LocalHttpServer;
using testing_support::StartSceneFixture;

// The router's name and its serverPath are repeated in the test: FindExelRouter looks up
// "VantaDemoRouter", and the price list is packed under the same "Prices/VantaDemoRouter.json". A
// change here has to be made there too.
constexpr const char* kVantaRoadCatalogs = R"({"catalogs":[{"name":"Демо Vanta","factoryName":["Мебель"],
  "exelExport":{"object":"VantaExport","type":"VantaExport"},
  "exelRouters":[{"router":"VantaDemoRouter","type":"VantaRouter","serverPath":"Prices/VantaDemoRouter.json"}]}]})";

// The name «Демо Vanta» ties the data together: the price catalog here, its router's factory list,
// the catalog entry above and the "factory" of both pieces below all carry it.
constexpr const char* kVantaRoadMainConfig = R"({"companyName":"Демо Vanta",
  "priceCatalog":{"name":"Демо Vanta","exelRouters":[{"factory":["Демо Vanta"]}]},
  "currentCatalogs":{"furnituresCatalogs":[{"name":"Мебель","id":7,"path":"demo.json"}]}})";

// The module has two additional parts and the plinth none, so the order table is expected to hold
// 3 + 1 = 4 lines. Both pieces carry the price 10, far from the expected sums, so a price taken
// from here instead of the factory's list would show at once.
constexpr const char* kVantaRoadCatalog = R"({"catalogs":[
    {"name":"Кухни Vanta","id":1,"subCatatlogs":[{"name":"Модули Vanta","id":2,"furnitures":[
      {"name":"ПНДМ-600","id":30,"type":0,"factory":"Демо Vanta","price":10,
       "size":{"width":0.6,"height":0.85,"length":0.56},
       "additionalParts":[
         {"name":"Крышка для модулей","currentPart":"Крышка 38","parts":[{"name":"Крышка 38"}]},
         {"name":"Профиль-ручка L-обр.","currentPart":"Профиль L","parts":[{"name":"Профиль L"}]}]},
      {"name":"Цоколь торцевой","id":31,"type":0,"factory":"Демо Vanta","price":10}]}]}]})";

std::string VantaRoadText(const engine::Handle<engine::ui::Text>& text) { return text.Exists() ? text->GetText() : "<none>"; }

TEST(VantaRoad, TheCompanysPiecesArePricedWithMarkupAndTheOrderTableIsExported) {
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  // This body comes back as the workbook; the last checks look for the same bytes in the stored
  // file.
  prices_road::RecordingEndpoint exports("PK vanta workbook", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
  // Atomic because the server's handler counts on its own thread while the test's frame loop reads
  // the number.
  std::atomic<int> aliasRequests{0};
  server.Start();
  prices_road::ServeCompanyConfigs(server, kVantaRoadMainConfig, kVantaRoadCatalog);
  // The three bytes EF BB BF are the UTF-8 byte-order mark, set before the JSON so that reading
  // the aliases has to cope with it.
  const std::string aliases = "\xEF\xBB\xBF" + demo_factory::VantaDemoColorAliases();
  // The path is a regular expression: "/+" accepts one or more slashes before the file name, and
  // "\." stands for a plain dot.
  server.Routes().Get(R"(/DirazuvudOzezavo/CatalogsJson/+VantaColorAliases\.json)",
                      [&](const httplib::Request&, httplib::Response& res) {
                        // The old value of the counter is compared, so just the first request gets
                        // the 503 with an HTML body; the second and third, which the test starts
                        // itself, get the aliases.
                        if (aliasRequests++ == 0) {
                          res.status = 503;
                          res.set_content("<html>busy</html>", "text/html");
                          return;
                        }
                        res.set_content(aliases, "application/json");
                      });
  exports.Serve(server, "/api/v2/export/shop/xlsx");
  prices_road::PackedAssets assets(server,
                      prices_road::ServerAndApiConfig(server),
                      kVantaRoadCatalogs, {{"Prices/VantaDemoRouter.json", demo_factory::VantaDemoPriceList()}});
  testing_support::TempDir data;
  // Capturing begins before the program is built, so messages logged during its start are kept as
  // well.
  testing_support::LogCapture log;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(prices_road::StepUntil(program, prices_road::Loaded));
  ExelManager& manager = *ExelManager::Instance();
  // The entry may not be there in the first frames, hence the null check; once this wait has
  // passed, the lookup below can be used without one.
  ASSERT_TRUE(prices_road::StepUntil(program, [&] {
    const ExelCatalog::ExelRouter* entry = manager.FindExelRouter("VantaDemoRouter");
    return entry && entry->Working;
  }));
  VantaRouter* router = manager.FindExelRouter("VantaDemoRouter")->router->GetComponent<VantaRouter>();
  ASSERT_NE(router, nullptr);

  SCOPED_TRACE("the alias file: asked once at the router's start; a failing answer is logged");
  ASSERT_TRUE(prices_road::StepUntil(program, [&] { return aliasRequests.load() >= 1; }));
  // The answer comes over the loopback in its own time: waited for, not counted in frames.
  EXPECT_TRUE(prices_road::StepUntil(program, [&] { return log.Has(engine::LogType::Error, "colour aliases"); }))
      << "the failing answer";
  // Nothing was taken from the failing answer, so the alias found after the next request must come
  // from that request.
  EXPECT_EQ(router->Alias("дубсонома"), nullptr);
  // Asked again (as at the next start), with a byte-order mark: read.
  router->StartTask(router->GetColorAliasesFromServer());
  ASSERT_TRUE(prices_road::StepUntil(program, [&] { return router->Alias("дубсонома") != nullptr; }));
  // The lookup key is lower case without spaces, while the value keeps its space.
  EXPECT_EQ(*router->Alias("белыйглянец"), "белый глянец");

  SCOPED_TRACE("the pieces priced with the router's markup");
  // Set before the pieces are placed, so their first pricing already counts the 10 %.
  router->SetMarkup(10);
  Furniture* sink = FurnitureData::inst()->GetFurnitureWithName("Кухни Vanta", "Модули Vanta", "ПНДМ-600");
  Furniture* plinth = FurnitureData::inst()->GetFurnitureWithName("Кухни Vanta", "Модули Vanta", "Цоколь торцевой");
  ASSERT_NE(sink, nullptr);
  ASSERT_NE(plinth, nullptr);
  FurnitureController* first = prices_road::Place(program, sink);
  FurnitureController* second = prices_road::Place(program, plinth);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  program.Frames(60);  // the price queue answers half a second after the last request
  auto* list = program.World().FindObjectOfType<RoomFurnituresListView>(true);
  ASSERT_NE(list, nullptr);
  // Lines are found by the placed object's unique name, not by the furniture's name in the
  // catalog.
  FurnitureItemDescription* sinkLine = list->FindItem(first->roomObject->UniqueName());
  FurnitureItemDescription* plinthLine = list->FindItem(second->roomObject->UniqueName());
  ASSERT_NE(sinkLine, nullptr);
  ASSERT_NE(plinthLine, nullptr);
  // (4700 + 1900 + 720) × 1.1 = 7320 × 1.1 = 8052.
  EXPECT_EQ(VantaRoadText(sinkLine->price), "8052 руб.") << "4700, its lid 1900 and its handle 720, with 10 %";
  EXPECT_EQ(VantaRoadText(plinthLine->price), "385 руб.") << "350 with 10 %";

  SCOPED_TRACE("an alias file read prices the room again");
  // Searches by the line's name, since the test does not know the keys under which the router
  // records its lines.
  const auto vantaLineNamed = [&](const std::string& name) {
    for (const auto& [key, line] : router->exportModulesData)
      if (line.name == name) return true;
    return false;
  };
  // A marker that belongs to no placed piece. It has to be added before the download starts: its
  // disappearance shows that the old lines were dropped.
  router->AddModuleData("Строка до выгрузки", 1, 1, "", "", ExportModuleType::Other, 0, "", "");
  router->StartTask(router->GetColorAliasesFromServer());
  // Waiting for the marker to go is not enough, as the lines could be seen just after clearing;
  // both pieces' names must be back as well.
  ASSERT_TRUE(prices_road::StepUntil(program, [&] {
    return !vantaLineNamed("Строка до выгрузки") && vantaLineNamed("Тумба под мойку ПНДМ-600") &&
           vantaLineNamed("Цоколь торцевой Н100");
  })) << "the lines were recorded again by the pricing the download started";

  SCOPED_TRACE("«Смета»: the module without its lid, the lid as its own row at the list's price");
  program.Play(prices_road::Click(*prices_road::Under("EstimateButtonsCanvas", "Смета")));
  auto* form = program.World().FindObjectOfType<Plan::EstimateForm>(true);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->IsShowen());
  program.Frames(90);
  EstimateFurnituresGroups* groups = form->estimateFurnitures.Get();
  ASSERT_NE(groups, nullptr);
  // Item rows and each table's sum row land in one flat list, in the order the tables are walked,
  // and that order is part of the comparison.
  std::vector<std::string> prices;
  for (const auto& [type, table] : groups->tables)
    if (EstimateFurnituresView* view = table.Get())
      for (const auto& item : view->items) prices.push_back(VantaRoadText(item->price));
  // The lid leaves the module at its list price: 8052 − 1900 = 6152, and 6152 + 385 = 6537. Both
  // tables together give 6537 + 1900 = 8437, the same as the room list's 8052 + 385.
  EXPECT_EQ(prices, (std::vector<std::string>{"6152", "385", "6537 руб.", "1900", "1900 руб."}));
  form->Hide();
  program.Frames(5);

  SCOPED_TRACE("«Выгрузка сметы» posts Vanta's order table");
  program.Play(prices_road::Click(*prices_road::Under("PricesCanvas", "Цены")));
  engine::SceneObject* exportButton = prices_road::Under("PricesCanvas", "OrderPanel/Выгрузка сметы");
  ASSERT_NE(exportButton, nullptr);
  ASSERT_TRUE(exportButton->ActiveInHierarchy()) << "the price catalog has Vanta's exporter";
  program.Play(prices_road::Click(*exportButton));
  const std::filesystem::path stored = data.Path() / "Estimate" / "Выгрузка сметы.xlsx";
  // Both conditions are needed: the request reaches the server before its answer can be stored as
  // a file.
  ASSERT_TRUE(prices_road::StepUntil(program, [&] { return exports.Count() >= 1 && std::filesystem::exists(stored); }));
  const auto fields = prices_road::FormFields(exports.Last());
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0].first, "data");
  const nlohmann::json table = engine::JsonParse(fields[0].second);
  // Compared as parsed JSON, so spacing and the order of keys do not matter, but the order of the
  // columns does.
  EXPECT_EQ(table["columnsSize"], nlohmann::json::parse(R"([{"number":2,"size":6000},{"number":4,"size":12000}])"));
  const nlohmann::json& rows = table["rows"];
  // One header, four lines and the totals.
  ASSERT_EQ(rows.size(), 6u) << fields[0].second;
  EXPECT_EQ(rows[0]["rowNumber"], 7);
  ASSERT_EQ(rows[0]["exportModuleCells"].size(), 14u);
  EXPECT_EQ(rows[0]["exportModuleCells"][1]["value"], "Наименование изделия");
  EXPECT_EQ(rows[0]["exportModuleCells"][13]["value"], "Общий объем, кг");
  std::vector<std::string> names;
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(rows[i]["rowNumber"], 9 + i);
    ASSERT_EQ(rows[i]["exportModuleCells"].size(), 6u);
    names.push_back(rows[i]["exportModuleCells"][0]["value"]);
  }
  // Sorted so that the order in which the lines were recorded does not matter; the expected names
  // are therefore written in sorted order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Крышка для модулей 38 мм 600", "Профиль-ручка L-обр. 600",
                                              "Тумба под мойку ПНДМ-600", "Цоколь торцевой Н100"}));
  // The totals without the markup: 4700 + 1900 + 720 + 350.
  EXPECT_EQ(rows[5]["rowNumber"], 9);
  EXPECT_EQ(rows[5]["exportModuleCells"][0]["value"], "ИТОГО");
  // The cells hold text: a JSON number 4 would not equal the string "4".
  EXPECT_EQ(rows[5]["exportModuleCells"][1]["value"], "4");
  // With the markup this would be 7670 × 1.1 = 8437, so the figure also shows that the 10 % stays
  // out of the order table.
  EXPECT_EQ(rows[5]["exportModuleCells"][2]["value"], "7670");
  // The stored file is the server's answer byte for byte, not the table that was posted.
  EXPECT_EQ(*engine::ReadFile(stored), "PK vanta workbook");
  // generic_string writes the path with forward slashes on every platform, and the message is
  // expected in that form.
  EXPECT_TRUE(prices_road::Toasted("Файл " + stored.generic_string() + " сохранен"));
}

}  // namespace
