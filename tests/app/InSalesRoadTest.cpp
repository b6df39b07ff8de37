// The online-shop platform through the program itself (its start scene, headless), the test server
// playing the proxy scripts on the resources server: the company's online-shop settings name the
// platform shop, so after start the platform router (its mapper table a price file of the program)
// has fetched the product pages through the proxy and prices a mapped module with its variant's
// price plus markup, also as a placed module of a kitchen set whose module, set and facade colour
// name the mapped variant; the estimate window's order button opens the order form, and sending it,
// after the question about the line the shop does not have, posts the order JSON to the orders
// script and shows "Заказ отправлен". No credential travels in an address.

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "plan/PlanManager.h"
#include "prices/ExelManager.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomArea.h"
#include "catalog/model/MaterialPreset.h"
#include "catalog/model/TexturePreset.h"
#include "prices/model/JsonPriceData.h"
#include "prices/orders/OrderForm.h"
#include "prices/shops/InSalesPlatform.h"
#include "prices/shops/InSalesRouter.h"
#include "tests/app/PricesRoadSupport.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_in_sales_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::LocalHttpServer;
using testing_support::StartSceneFixture;
using namespace prices_road;

// The router's serverPath is the same path under which the test packs the text of MapperPriceFile,
// so the two must change together.
constexpr const char* kPriceCatalogs = R"({"catalogs":[{"name":"Demo","exelRouters":[
  {"router":"InSalesRouter","type":"InSalesRouter","serverPath":"Prices/InSalesRouter.json"}]}]})";
// The platform's shopName must equal the shopName in the shopConfig that ServeCompany writes,
// since that is how the company's settings pick this shop. validateOrderForm is false, and the
// test fills in only the first name and the middle name before sending.
constexpr const char* kShops = R"({"shops":[{"type":"InSalesService",
  "config":{"isActive":true,"useAlways":false,"companyName":"Демо","tabletopAlert":false,"validateOrderForm":false},
  "platform":{"shopName":"InSalesShop"}}]})";

// Builds the mapper table as a price file: the rows are dumped to JSON text, and that text is
// carried as a string inside a second JSON object. The two rows share module and facade and differ
// only in colour, so a price can be right only if the colour takes part in the lookup: white gives
// ART-2, oak gives ART-1.
std::string MapperPriceFile() {
  NrxFullMapperData entry;
  entry.moduleOrigin = "Шкаф 600";
  entry.facadeOrigin = "Грация";
  entry.color = "Белый";
  entry.nrxMapperData.article = "ART-2";
  NrxFullMapperData oak = entry;
  oak.color = "Дуб";
  oak.nrxMapperData.article = "ART-1";
  JsonPriceData envelope;
  envelope.json = engine::JsonDumpOrdered(nlohmann::ordered_json(std::vector<NrxFullMapperData>{entry, oak}));
  return envelope.ToJson();
}

// Plays the shop's proxy scripts and records what they were asked. The handlers run on the
// server's side while the test body polls the records, so both lists are touched only under the
// mutex.
struct Platform {
  std::mutex mutex;
  std::vector<std::string> productQueries, orders;
  void Serve(LocalHttpServer& server) {
    const std::string proxy = std::string(kFolder) + "/InSalesProxy/";
    // Each request is noted as "page/per_page", for example "1/250". Page 1 holds one product with
    // two variants, whose sku values are the articles of the mapper rows; other pages answer an
    // empty array, and a request for one would still show up in the record.
    server.Routes().Get(proxy + "InSalesProducts.php", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      productQueries.push_back(req.get_param_value("page") + "/" + req.get_param_value("per_page"));
      res.set_content(req.get_param_value("page") == "1" ? R"([{"id":1,"title":"Шкаф","variants":[
          {"id":11,"sku":"ART-1","price":"900"},{"id":12,"sku":"ART-2","price":"1500.5"}]}])"
                                                         : "[]",
                      "application/json");
    });
    // The body is stored before the answer is set, so a client that has seen the reply can count
    // on its order being in the list.
    server.Routes().Post(proxy + "InSalesSendOrder.php", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      orders.push_back(req.body);
      res.set_content(R"({"order_lines":[{"order_id":77}],"total_price":0})", "application/json");
    });
  }
  // Returns a copy made under the lock, so the caller can compare it while a handler appends.
  std::vector<std::string> Queries() {
    std::lock_guard<std::mutex> lock(mutex);
    return productQueries;
  }
  std::vector<std::string> Orders() {
    std::lock_guard<std::mutex> lock(mutex);
    return orders;
  }
};

// Serves the company's settings and a catalog of two branches. "Шкаф 600" under "Грация" matches
// the mapper rows by name; the bedroom "Шкаф" matches none and later serves as the line the shop
// does not have. The shop's own settings travel as Base64 within the JSON string, so their quotes
// need no escaping.
void ServeCompany(LocalHttpServer& server) {
  InSalesConfiguration shop;
  shop.shopName = "Магазин мебели";
  ServeCompanyConfigs(server,
                      CompanyMainConfig(R"("shopConfig":{"shopName":"InSalesShop","jsonConfig":")" + shop.ToBase64() +
                                        R"("},)"),
                      R"({"catalogs":[
        {"name":"Мебель для спальни","id":1,"subCatatlogs":[{"name":"Шкафы","id":2,"furnitures":[
          {"name":"Шкаф","id":30,"type":0,"factory":"Демо","price":10}]}]},
        {"name":"Кухни","id":5,"subCatatlogs":[{"name":"Грация","id":6,"furnitures":[
          {"name":"Грация","id":60,"type":9,"factory":"Демо"},
          {"name":"Шкаф 600","id":61,"type":0,"factory":"Демо","price":10}]}]}]})");
}

// Clicks the field to give it the input, types the text and ends with return. A null input fails
// the assertion and leaves only this helper: the calling test runs on.
void Type(StartSceneFixture& program, engine::SceneObject* input, const std::string& text) {
  ASSERT_NE(input, nullptr);
  program.Play(Click(*input) + "text " + text + "\nwait 2\ntap return\nwait 2\n");
}

TEST(InSalesRoad, TheRouterPricesFromTheShopsProductsAndTheOrderFormSendsThePlatformOrder) {
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  Platform platform;
  server.Start();
  ServeCompany(server);
  platform.Serve(server);
  // The routes are set and the server is started before this point, because the assets carry its
  // address and the program begins its requests during start-up.
  PackedAssets assets(server,
                      R"({"serverAddress":")" + server.HttpUrl() + R"(","resourcesServerAddress":")" + server.HttpUrl() +
                          R"("})",
                      kPriceCatalogs, {{"Configs/Shops.json", kShops}, {"Prices/InSalesRouter.json", MapperPriceFile()}});
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StepUntil(program, Loaded));

  SCOPED_TRACE("the company's settings give the configuration; the pages come through the proxy");
  EXPECT_EQ(InSalesConfigurationManager::Configuration().shopName, "Магазин мебели");
  // Waits first for a recorded query and only then for the download to end: a router that has not
  // begun yet could also report that it is not downloading.
  ASSERT_TRUE(StepUntil(program, [&] { return !platform.Queries().empty(); }));
  auto* router = program.World().FindObjectOfType<InSalesRouter>(true);
  ASSERT_NE(router, nullptr);
  ASSERT_TRUE(StepUntil(program, [&] { return !router->IsDownloading(); }));
  // One product is fewer than the 250 asked for, so no request for page 2 may follow.
  EXPECT_EQ(platform.Queries(), (std::vector<std::string>{"1/250"})) << "a short first page ends the paging";
  EXPECT_EQ(router->MapperData().size(), 2u);
  ASSERT_EQ(router->InSalesProducts().size(), 1u);

  SCOPED_TRACE("a mapped module costs its variant's price plus the markup");
  Furniture* wardrobe = FurnitureData::inst()->GetFurnitureWithName("Мебель для спальни", "Шкафы", "Шкаф");
  ASSERT_NE(wardrobe, nullptr);
  // The binding does not depend on the mapper table: this wardrobe has no row there and still gets
  // the router.
  EXPECT_EQ(wardrobe->furnitureCalculator, static_cast<IFurnitureCalculator*>(router)) << "bound by factory";
  // The markup is a percentage: 10 turns 1500.5 into 1500.5 * 1.1 = 1650.55.
  router->SetMarkup(10);
  const PartsDictionary module{{"Корпус", "Шкаф 600"}, {"Модульная система", "Грация"}, {"Цвет", "Белый"}};
  EXPECT_FLOAT_EQ(router->GetModulePrice(module), 1500.5f * 1.1f);

  SCOPED_TRACE("a placed kitchen module: its set and its facade choice name the variant");
  Furniture* kitchen = FurnitureData::inst()->GetFurnitureWithName("Кухни", "Грация", "Грация");
  Furniture* kitchenModule = FurnitureData::inst()->GetFurnitureWithName("Кухни", "Грация", "Шкаф 600");
  ASSERT_NE(kitchen, nullptr);
  ASSERT_NE(kitchenModule, nullptr);
  EXPECT_EQ(kitchenModule->furnitureCalculator, static_cast<IFurnitureCalculator*>(router));
  FurnitureController* placed = Place(program, kitchenModule);
  ASSERT_NE(placed, nullptr);
  // The module's model shows its facade material.
  for (engine::Renderer* r : placed->GetRenderes())
    for (engine::Material* m : r->GetSharedMaterials())
      if (m) m->SetName("Фасад");
  auto* room = dynamic_cast<RoomArea*>(RoomTestGUI::Instance()->CurrentArea());
  ASSERT_NE(room, nullptr);
  PlanManager* plan = program.World().FindObjectOfType<PlanManager>();
  ASSERT_NE(plan, nullptr);
  // The set is put together by hand: it takes "Грация" as its furniture model, and the placed
  // module is then attached to it. That gives the module the set name which the mapper rows
  // require beside its own name and colour.
  ComplexObject* set = room->CreateNewComplexObject(plan->ComplexObjectLayer());
  FurnitureController* setController = set->furnitureController.Get();
  if (!setController) setController = set->GetSceneObject().AddComponent<FurnitureController>();
  setController->furnitureModel = kitchen;
  ASSERT_TRUE(set->AttachRoomObject(placed->roomObject.Get(), true));
  program.Frames(5);
  // The facade's colour, chosen as the material chooser does.
  Presets::MaterialPreset facade;
  // The same name was given to the module's materials above, which ties this preset to them.
  facade.presetName = "Фасад";
  facade.materialName = "Фасад";
  for (const char* colour : {"Белый", "Дуб"}) {
    Presets::TexturePreset texture;
    texture.textureName = colour;
    facade.AddTexturePreset(texture);
  }
  facade.SetCurrentTextureName("Белый");
  placed->ChangeTextureCommand(&facade);
  EXPECT_FLOAT_EQ(placed->GetPrice(), 1500.5f * 1.1f) << "Шкаф 600 of Грация in white: ART-2 plus the markup";
  facade.SetCurrentTextureName("Дуб");
  // Choosing another texture in the preset is not enough; the command is run again to bring the
  // choice to the module. The price then moves from 1650.55 to 900 * 1.1 = 990.
  placed->ChangeTextureCommand(&facade);
  EXPECT_FLOAT_EQ(placed->GetPrice(), 900.0f * 1.1f) << "in oak: ART-1 plus the markup";
  // The mapped module leaves the room before the order, so that the estimate holds just the
  // unmapped wardrobe. Left in place, it would upset the check for an empty list of order lines at
  // the end.
  RoomTestGUI::Instance()->DeleteRoomObject(placed, true);
  program.Frames(5);
  router->SetMarkup(0);

  SCOPED_TRACE("the order form sends the platform order after the question about the unmapped line");
  ASSERT_NE(Place(program, wardrobe), nullptr);
  program.Frames(30);
  program.Play(Click(*Under("EstimateButtonsCanvas", "Смета")));
  engine::SceneObject* online = Under("EstimateCanvas", "EstimateForm/OnlineOrder");
  ASSERT_NE(online, nullptr);
  ASSERT_TRUE(online->ActiveInHierarchy()) << "the platform shop takes part";
  program.Play(Click(*Under("EstimateCanvas", "EstimateForm/OnlineOrder/Оформить заказ")));
  auto* form = program.World().FindObjectOfType<OrderForm>(true);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->IsShowen());
  Type(program, Under("OrdersCanvas", "OrderForm/Имя"), "Иван");
  Type(program, Under("OrdersCanvas", "OrderForm/Отчество"), "Петрович");
  program.Play(Click(*Under("OrdersCanvas", "OrderForm/Отправить")));
  // Sending stops at a question that names the unmapped item. The order list must still be empty
  // here, and the post follows only after the affirmative button is pressed.
  ASSERT_TRUE(StepUntil(program, [&] { return !Alerts().empty(); }));
  EXPECT_NE(Alerts().back().find("Шкаф"), std::string::npos) << Alerts().back();
  EXPECT_TRUE(platform.Orders().empty()) << "nothing is sent before the user agrees";
  auto* dialogs = engine::ui::DialogManager::InstanceOrNull();
  ASSERT_NE(dialogs, nullptr);
  engine::ui::DialogAlert* question = dialogs->TopDialog();
  ASSERT_NE(question, nullptr);
  question->PressAffirmative();
  // Both conditions are needed: the server records the order before it replies, while the toast
  // shows that the program has dealt with the reply.
  ASSERT_TRUE(StepUntil(program, [&] { return !platform.Orders().empty() && Toasted("Заказ отправлен"); }));
  const nlohmann::json order = engine::JsonParse(platform.Orders()[0]);
  EXPECT_EQ(order["client"]["name"], "Иван");
  EXPECT_EQ(order["client"]["middlename"], "Петрович");
  // The wardrobe has no article in the shop, so it yields no line, yet the order itself is still
  // posted with the client's data.
  EXPECT_TRUE(order["order"]["order_lines_attributes"].empty());
  // The test sets neither of these two ids itself; ServeCompany fills in only the shop's name.
  EXPECT_EQ(order["order"]["delivery_variant_id"], 2334534);
  EXPECT_EQ(order["order"]["payment_gateway_id"], 1036425);
}

}  // namespace

}  // namespace app_in_sales_road_test_file
