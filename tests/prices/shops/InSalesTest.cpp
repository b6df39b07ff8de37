// The online-shop platform: the configuration (defaults, addresses on the proxy road and the
// developer's direct road with the credential in a header only, the Base64 form with Cyrillic
// text, variant prices), the mapper's three passes and the two-colour look-up, the router's
// prices with markup, the product pages against a real local server (until a short page, a
// failed page skipped, merged by id), an unreadable mapper table keeping the previous one, the
// configuration download, and the order service's order (client fields, variants ignoring case,
// unmapped lines named) posted to the orders script.

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/FurnitureController.h"
#include "prices/shops/InSalesPlatform.h"
#include "prices/shops/InSalesRecords.h"
#include "prices/shops/InSalesRouter.h"
#include "prices/shops/InSalesService.h"
#include "tests/net/NetFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace DuduverudIzeriv {
namespace {

using nlohmann::json;

// A null color leaves the entry's colour at its default, which is how a table row without a colour
// is made; the other three arguments must be real strings.
NrxFullMapperData Entry(const char* module, const char* facade, const char* color, const char* article) {
  NrxFullMapperData d;
  d.moduleOrigin = module;
  d.facadeOrigin = facade;
  if (color) d.color = color;
  d.nrxMapperData.article = article;
  return d;
}

// Encodes twice: the table is dumped to JSON text, and that text becomes a string field of the
// envelope. A reader therefore has to parse the envelope first and then the string inside it.
std::string PriceJson(const std::vector<NrxFullMapperData>& table) {
  JsonPriceData envelope;
  envelope.json = engine::JsonDumpOrdered(nlohmann::ordered_json(table));
  return envelope.ToJson();
}

TEST(InSalesConfigurationTest, TheDefaultsAndTheBase64FormKeepCyrillicText) {
  InSalesConfiguration c;
  EXPECT_EQ(c.defaultDeliveryVariant.id, 2334534);
  EXPECT_EQ(c.defaultPaymentGetaway.id, 1036425);
  EXPECT_EQ(c.protocol, "https");
  EXPECT_EQ(c.inSalesOrders, "//admin/orders.json?force=true");
  EXPECT_EQ(c.inSalesProducts, "//admin/products.json");
  EXPECT_TRUE(c.useProxy);
  EXPECT_TRUE(c.productRequest);
  c.shopName = "Мебельный магазин";
  c.token = "login:secret";
  c.useProxy = false;
  c.proxyServer = "https://proxy.example";
  // The round trip is compared through ToJson, so a field that got lost or changed on the way
  // shows up without being named here. The Cyrillic name and the false useProxy are then checked
  // on their own because both differ from the defaults.
  const InSalesConfiguration back = InSalesConfiguration::FromBase64(c.ToBase64());
  EXPECT_EQ(back.ToJson(), c.ToJson());
  EXPECT_EQ(back.shopName, "Мебельный магазин");
  EXPECT_FALSE(back.useProxy);
  EXPECT_THROW(InSalesConfiguration::FromBase64("not base64 at all!"), std::exception);
  // This text is valid Base64 and valid JSON, so only the demand for an object at the root can
  // refuse it.
  EXPECT_THROW(InSalesConfiguration::FromBase64("WzEsMl0="), std::exception);  // "[1,2]"
}

TEST(InSalesConfigurationTest, TheProxyIsTheRoadUnlessTheDeveloperAllowsTheDirectOne) {
  InSalesConfiguration c;
  c.token = "login:secret";
  c.inSalesPlatform = "@shop.myinsales.example";
  c.proxyServer = "https://proxy.example";
  EXPECT_EQ(c.InSalesProductsWithProxy(), "https://proxy.example/InSalesProxy/InSalesProducts.php");
  EXPECT_EQ(c.InSalesOrdersWithProxy(), "https://proxy.example/InSalesProxy/InSalesSendOrder.php");
  // useProxy alone does not switch the road: the static allowDirectRoad must be set as well, and
  // it is still false here.
  c.useProxy = false;
  // Without the developer setting the proxy stays the road and no credential is sent.
  EXPECT_EQ(c.InSalesProductsWithProxy(), "https://proxy.example/InSalesProxy/InSalesProducts.php");
  EXPECT_TRUE(c.DirectHeaders().empty());
  InSalesConfiguration::allowDirectRoad = true;
  // The leading "@" of the platform is dropped and the protocol put in front. The double slash
  // before admin comes from the default path, which itself starts with "//".
  EXPECT_EQ(c.InSalesProductsWithProxy(), "https://shop.myinsales.example//admin/products.json");
  EXPECT_EQ(c.InSalesOrdersWithProxy(), "https://shop.myinsales.example//admin/orders.json?force=true");
  EXPECT_EQ(c.InSalesProductsWithProxy().find("secret"), std::string::npos);
  const auto headers = c.DirectHeaders();
  ASSERT_EQ(headers.size(), 1u);
  EXPECT_EQ(headers[0].first, "Authorization");
  // Basic authentication carries the Base64 of the whole "login:secret" token, so the token is
  // kept in plain login and password form in the configuration.
  EXPECT_EQ(headers[0].second, "Basic bG9naW46c2VjcmV0");
  // The flag is static and outlives c, so it is turned off again for the tests that expect the
  // proxy addresses.
  InSalesConfiguration::allowDirectRoad = false;
}

TEST(InSalesConfigurationTest, TheAuthoringAssetGivesTheBase64FormWithoutTheCredentialWhileTheProxyIsTheRoad) {
  InSalesConfigAsset asset;
  asset.inSalesConfiguration.shopName = "Мебель у дома";
  asset.inSalesConfiguration.token = "key:secret";
  asset.inSalesConfiguration.inSalesPlatform = "@shop.example";
  // useProxy is still at its default of true, so the conversion blanks the token in the shipped
  // text only. The asset's own configuration must stay untouched, or the next conversion would
  // have no token to write.
  asset.ConvertToJsonBase64();
  const InSalesConfiguration shipped = InSalesConfiguration::FromBase64(asset.base64Json);
  EXPECT_EQ(shipped.shopName, "Мебель у дома");
  EXPECT_EQ(shipped.inSalesPlatform, "@shop.example");
  EXPECT_EQ(shipped.token, "") << "the proxy keeps the credential";
  EXPECT_EQ(asset.inSalesConfiguration.token, "key:secret") << "the asset itself keeps it";

  asset.inSalesConfiguration.useProxy = false;
  asset.ConvertToJsonBase64();
  EXPECT_EQ(InSalesConfiguration::FromBase64(asset.base64Json).token, "key:secret") << "the direct road needs it";

  // The asset's file form reads back field for field; broken texts are refused.
  const InSalesConfigAsset back = InSalesConfigAsset::FromJson(asset.ToJson());
  EXPECT_EQ(back.base64Json, asset.base64Json);
  EXPECT_EQ(back.inSalesConfiguration.ToJson(), asset.inSalesConfiguration.ToJson());
  EXPECT_EQ(InSalesConfigAsset::FromJson("").base64Json, "") << "an empty text reads as the defaults";
  // One text for each kind of breakage: JSON cut short, an array at the root, a number where the
  // Base64 text belongs, and a string where the configuration object belongs.
  for (const char* text : {"{\"base64Json\": ", "[1]", R"({"base64Json": 5})", R"({"inSalesConfiguration": "x"})"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(InSalesConfigAsset::FromJson(text), std::exception);
  }
}

TEST(InSalesConfigurationTest, VariantPricesReadWithTheDecimalPoint) {
  struct Case {
    const char* text;
    float price;
  };
  // A comma counts as a decimal point, blanks around the number are ignored, and empty or
  // unreadable text gives 0 instead of an exception.
  for (const Case& c : {Case{"", 0}, Case{"7.5", 7.5f}, Case{"7,5", 7.5f}, Case{" 1200 ", 1200}, Case{"abc", 0}}) {
    InSalesProductVariant v;
    v.price = c.text;
    EXPECT_FLOAT_EQ(v.Price(), c.price) << c.text;
  }
  // The second variant has a bare number for both sku and price. The sku must come out as the text
  // "7", since articles are compared as text.
  const std::vector<InSalesProduct> products =
      ParseInSalesProducts(R"([{"id":1,"title":"Шкаф","variants":[{"id":11,"sku":"A-1","price":"99.90"},{"id":12,"sku":7,"price":5}]}])");
  ASSERT_EQ(products.size(), 1u);
  ASSERT_EQ(products[0].variants.size(), 2u);
  EXPECT_FLOAT_EQ(products[0].variants[0].Price(), 99.9f);
  EXPECT_EQ(products[0].variants[1].sku, "7");
  // A single product object is refused: the root must be an array.
  EXPECT_THROW(ParseInSalesProducts(R"({"id":1})"), std::exception);
}

TEST(InSalesMapperTest, TheThreePassesAndTheTwoColourLookUp) {
  // The order of the rows matters. The first row has the plain facade with a colour and stands
  // before both the "Грация белый" row and the colourless one, so the cases below can tell pass
  // priority from mere table order.
  std::vector<NrxFullMapperData> table = {
      Entry("Шкаф 600", "Грация", "Белый", "plain-with-colour"),
      Entry("Шкаф 600", "Грация белый", nullptr, "system-and-colour"),
      Entry("Шкаф 600", "Грация", nullptr, "plain"),
      Entry("Тумба", "Лофт", "Дуб", "oak"),
  };
  NrxFullMapperData fiska;
  fiska.moduleOrigin = "Фиска";
  fiska.facadeOrigin = "Фиска 400";
  fiska.originFacadeUpColor = "Белый";
  fiska.originFacadeDownColor = "Дуб";
  fiska.nrxMapperData.article = "fiska";
  table.push_back(fiska);
  struct Case {
    const char* module;
    const char* facade;
    const char* color;
    const char* article;  // "" for none
  };
  // Pass 1 looks for a facade named system plus colour, pass 2 for the plain facade with an equal
  // colour, pass 3 for the plain facade whatever its colour. "Чёрный" fails the first two, so pass
  // 3 returns row one although that row is "Белый" and a colourless row follows. An unknown facade
  // or an empty module finds nothing.
  const Case cases[] = {
      {"Шкаф 600", "Грация", "Белый", "system-and-colour"},  // pass 1 before the plain entry with that colour
      {"шкаф600", "ГРАЦИЯ", "белый", "system-and-colour"},    // blanks and letter case
      {"Шкаф 600", "Грация", "Чёрный", "plain-with-colour"},  // pass 3: the first plain facade
      {"Тумба", "Лофт", " дуб ", "oak"},                      // pass 2
      {"Тумба", "Модерн", "Дуб", ""},
      {"", "Грация", "Белый", ""},
  };
  engine::World world;
  InSalesRouter& router = *engine::SceneObject::Create("Router")->AddComponent<InSalesRouter>();
  router.SetMapperData(table);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.module) + "/" + c.facade + "/" + c.color);
    // The free function and the router's own look-up run on the same table and must agree in every
    // case; a change to the matching rules has to be made in both.
    const NrxFullMapperData* linear = FindNrxFullMapperData(table, c.module, c.facade, c.color);
    const NrxFullMapperData* indexed = router.FindNrxFullMapperData(c.module, c.facade, c.color);
    EXPECT_EQ(linear ? linear->nrxMapperData.article : std::string(), c.article);
    EXPECT_EQ(indexed ? indexed->nrxMapperData.article : std::string(), c.article);
  }
  // This look-up takes the facade and two colours but no module, and ignores blanks and letter
  // case as well.
  const NrxFullMapperData* two = router.FindNrxFiskaFullMapperData("фиска400", "белый", "ДУБ");
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->nrxMapperData.article, "fiska");
  // Comparing addresses shows that the free function returns a pointer into the caller's table,
  // not a copy, so the result lives only as long as that table stays unchanged.
  EXPECT_EQ(FindNrxFiskaFullMapperData(table, "Фиска 400", "Белый", "Дуб"), &table.back());
  // The colours are ordered, upper first and then lower; swapped, they match nothing.
  EXPECT_EQ(router.FindNrxFiskaFullMapperData("Фиска 400", "Дуб", "Белый"), nullptr);
}

// Runs a local TLS server that plays both the proxy scripts and the configuration address, with a
// router pointed at it. The handlers record what they receive and answer according to the plain
// fields below, so a test shapes the replies by setting those fields before it starts a request.
class InSalesServerTest : public net_testing::NetFixture {
 protected:
  InSalesServerTest() : server(testing_support::LocalHttpServer::Mode::Tls) {
    server.Routes().Get(R"(/shop/InSalesProxy/InSalesProducts\.php)", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      const int page = std::stoi(req.get_param_value("page"));
      // Each request is stored as page/per_page/Accept, so one string comparison checks the paging
      // and the header together.
      pages.push_back(req.get_param_value("page") + "/" + req.get_param_value("per_page") + "/" + req.get_header_value("Accept"));
      if (page == failingPage) {
        res.status = 502;
        return;
      }
      json products = json::array();
      // Pages before lastPage are full with 250 products, lastPage has 3 and later ones are empty.
      // With lastPage = 2 that makes 250 + 3 = 253 different ids.
      const int count = page < lastPage ? 250 : (page == lastPage ? 3 : 0);
      for (int i = 0; i < count; ++i) {
        // Ids run on across pages: page 2 starts at (2 - 1) * 250 + 0 + 1 = 251. The variant id is
        // ten times the product id and the sku repeats the product id, so expected values can be
        // worked out by hand.
        const int id = (page - 1) * 250 + i + 1;
        products.push_back({{"id", id}, {"title", "P"}, {"variants", {{{"id", id * 10}, {"sku", "SKU-" + std::to_string(id)}, {"price", "100.5"}}}}});
      }
      // The same product again on the last page: the first one stays.
      if (page == lastPage) products.push_back({{"id", 1}, {"variants", {{{"id", 999}, {"sku", "SKU-1"}, {"price", "1"}}}}});
      res.set_content(products.dump(), "application/json");
    });
    server.Routes().Post(R"(/shop/InSalesProxy/InSalesSendOrder\.php)", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      orders.push_back(req.body);
      orderTypes.push_back(req.get_header_value("Content-Type"));
      res.status = orderStatus;
      res.set_content(orderReply, "application/json");
    });
    server.Routes().Get("/config", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      res.status = configStatus;
      res.set_content(R"({"id":3,"token":"dG9rZW4=","productRequest":false})", "application/json");
    });
    server.Start(3);
    // The client has to be told to accept the local server's certificate authority, otherwise the
    // TLS connection would be refused.
    engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
    MakeController();
    // The configuration is static and shared by the tests, so it starts from the defaults. The
    // "/shop" suffix makes the built proxy addresses match the routes registered above.
    InSalesConfigurationManager::Configuration() = InSalesConfiguration();
    InSalesConfigurationManager::Configuration().proxyServer = server.Url() + "/shop";
    routerObject = engine::SceneObject::Create("InSalesRouter");
    router = routerObject->AddComponent<InSalesRouter>();
    world.Step(1.0f / 60.0f);
  }
  ~InSalesServerTest() override {
    // The handlers capture this and use the mutex and the vectors. Those members are declared
    // after server and so destroyed before it, which is why the server is stopped here while they
    // still exist.
    server.Stop();
    engine::WebRequest::SetExtraTrustedCaFile("");
    InSalesConfigurationManager::Configuration() = InSalesConfiguration();
    // Loading a mapper table switches this static flag off, so it is put back for other tests.
    FurnitureController::useTabletopInPrice = true;
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull()) {
      dialogs->HideAll();
      dialogs->ClearToasts();
    }
  }
  std::vector<std::string> Pages() {
    std::lock_guard<std::mutex> lock(mutex);
    return pages;
  }
  std::size_t Orders() {
    std::lock_guard<std::mutex> lock(mutex);
    return orders.size();
  }
  bool Toasted(const std::string& text) const {
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull())
      for (const auto& t : dialogs->Toasts())
        if (t.text == text) return true;
    return false;
  }

  testing_support::LocalHttpServer server;
  std::mutex mutex;
  std::vector<std::string> pages, orders, orderTypes;
  // Pages count from 1, so a failingPage of 0 means that none fails.
  int lastPage = 2, failingPage = 0, orderStatus = 200, configStatus = 200;
  std::string orderReply = R"({"order_lines":[{"order_id":5}],"total_price":10})";
  engine::SceneObject* routerObject = nullptr;
  InSalesRouter* router = nullptr;
};

TEST_F(InSalesServerTest, ALoadedTableFetchesPagesUntilAShortOneAndPricesWithTheMarkup) {
  ASSERT_TRUE(router->Read(PriceJson({Entry("Шкаф", "Грация", "Белый", "SKU-2"), Entry("Тумба", "Грация", nullptr, "sku-3")})));
  EXPECT_FALSE(FurnitureController::useTabletopInPrice);
  ASSERT_TRUE(StepUntil([&] { return !router->IsDownloading(); }));
  // Page 2 brings 4 items, the 3 new ones and the repeated product, which is fewer than 250, so
  // page 3 is not requested.
  EXPECT_EQ(Pages(), (std::vector<std::string>{"1/250/application/json", "2/250/application/json"}));
  EXPECT_EQ(router->InSalesProducts().size(), 253u);
  // The repeated product carries variant 999 under the same sku; getting 10, which is 1 * 10,
  // proves it did not replace the first.
  EXPECT_EQ(router->GetProductVariantByArticle("SKU-1")->id, 10) << "the first product of an id stays";
  router->SetMarkup(10);
  const PartsDictionary parts{{"Корпус", "Шкаф"}, {"Модульная система", "Грация"}, {"Цвет", "Белый"}};
  EXPECT_FLOAT_EQ(router->GetModulePrice(parts), 100.5f * 1.1f);
  // The article must equal the sku exactly for a price.
  EXPECT_FLOAT_EQ(router->GetModulePrice(PartsDictionary{{"Корпус", "Тумба"}, {"Модульная система", "Грация"}, {"Цвет", "x"}}), 0.0f);
  EXPECT_FLOAT_EQ(router->GetModulePrice(PartsDictionary{{"Корпус", "Шкаф"}}), 0.0f);
  const auto& all = router->GetAllModulesPrice();
  ASSERT_EQ(all.size(), 1u);
  // The key is facade, blank, module. The price here is the shop's own 100.5 even though a markup
  // of 10 is set, and the row whose article has no exact sku is left out.
  EXPECT_FLOAT_EQ(all.at("Грация Шкаф"), 100.5f);

  SCOPED_TRACE("an unreadable table keeps the previous one");
  EXPECT_FALSE(router->Read("{not json"));
  // The envelope is readable here, but the text inside it is an object instead of an array, so the
  // second parse has to fail without touching the table.
  EXPECT_FALSE(router->Read(R"({"json":"{\"a\":1}"})"));
  EXPECT_EQ(router->MapperData().size(), 2u);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "From Json error"));
  std::string name;
  const std::string written = router->ToJson(name);
  EXPECT_EQ(name, "InSalesRouter");
  InSalesRouter& other = *engine::SceneObject::Create("Other")->AddComponent<InSalesRouter>();
  EXPECT_TRUE(other.FromJson(written));
  EXPECT_EQ(other.MapperData().size(), 2u);
}

TEST_F(InSalesServerTest, AFailedPageIsLoggedAndTheOthersMerged) {
  lastPage = 3;
  failingPage = 2;
  router->Read(PriceJson({Entry("Шкаф", "Грация", "Белый", "SKU-600")}));
  ASSERT_TRUE(StepUntil([&] { return !router->IsDownloading(); }));
  EXPECT_EQ(Pages().size(), 3u);
  // Page 1 gives 250 products and page 3 gives 3 new ones. The failed page 2 is not taken for a
  // short page, or the download would have ended there.
  EXPECT_EQ(router->InSalesProducts().size(), 253u);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "502"));
}

TEST_F(InSalesServerTest, TheConfigurationDownloadTakesTheTokenAndAFailureKeepsTheConfiguration) {
  auto* manager = engine::SceneObject::Create("Config")->AddComponent<InSalesConfigurationManager>();
  InSalesConfigurationManager::Configuration().shopName = "kept";
  configStatus = 500;
  // Run returning true means only that the download came to its end, not that it succeeded; the
  // kept shop name shows the failure. The server sends the same body with the 500, so the status
  // alone decides.
  ASSERT_TRUE(Run(manager->LoadConfigFromServer(server.Url() + "/config")));
  EXPECT_EQ(InSalesConfigurationManager::Configuration().shopName, "kept");
  configStatus = 200;
  ASSERT_TRUE(Run(manager->LoadConfigFromServer(server.Url() + "/config")));
  // The token is stored exactly as the server sent it, without being decoded.
  EXPECT_EQ(InSalesConfigurationManager::Configuration().token, "dG9rZW4=");
  EXPECT_FALSE(InSalesConfigurationManager::Configuration().productRequest);
  // The reply has no shop name, and the earlier "kept" is gone: a successful download replaces the
  // whole configuration instead of merging into it.
  EXPECT_EQ(InSalesConfigurationManager::Configuration().shopName, "");
}

class InSalesServiceTest : public InSalesServerTest {
 protected:
  InSalesServiceTest() {
    engine::SceneObject* shop = engine::SceneObject::Create("Shop");
    service = shop->AddComponent<InSalesService>();
    service->router = router;
    service->apiController = shop->AddComponent<InSalesApiController>();
    // Must be set before Read below, which starts the download. One short page then gives SKU-1 to
    // SKU-3 only, so the article SKU-404 is in the mapper table but not in the shop.
    lastPage = 1;
    world.Step(1.0f / 60.0f);
    router->Read(PriceJson({Entry("Шкаф", "Грация", "Белый", "sku-2"), Entry("Тумба", "Лофт", nullptr, "SKU-404")}));
    // A constructor cannot use the ASSERT macros, because they return from the function on
    // failure.
    EXPECT_TRUE(StepUntil([&] { return !router->IsDownloading(); }));
  }
  static FurnitureExportData Line(const char* name, const char* carcass, const char* system, int amount) {
    FurnitureExportData line;
    line.fullName = name;
    line.amount = amount;
    line.partsNames["Корпус"] = carcass;
    line.partsNames["Модульная система"] = system;
    line.partsNames["Цвет"] = "Белый";
    return line;
  }
  InSalesService* service = nullptr;
};

TEST_F(InSalesServiceTest, TheOrderTakesTheFormsNamesAndTheVariantsIgnoringCase) {
  UserDataOrderForm form;
  form.firstName = "Иван";
  // The form's lastName is sent as middlename and its surname as surname, so the two must not be
  // swapped.
  form.lastName = "Петрович";
  form.surname = "Сидоров";
  form.phone = "+7 900";
  form.email = "i@s.ru";
  form.deliveryAddress = "Москва";
  std::vector<std::string> unmapped;
  const InSalesSendOrderRequest order = service->BuildOrder(
      form, {Line("Шкаф", "Шкаф", "Грация", 2), Line("Тумба", "Тумба", "Лофт", 1), Line("Стул", "Стул", "", 1)}, unmapped);
  // Parsing the dumped text back into plain json makes the comparisons independent of the order in
  // which keys were written.
  const json sent = json::parse(engine::JsonDumpOrdered(nlohmann::ordered_json(order)));
  EXPECT_EQ(sent["client"], json::parse(R"({"name":"Иван","email":"i@s.ru","surname":"Сидоров","middlename":"Петрович","phone":"+7 900"})"));
  EXPECT_EQ(sent["shipping_address"]["full_locality_name"], "Москва");
  ASSERT_EQ(sent["order"]["order_lines_attributes"].size(), 1u);
  // "sku-2" matches SKU-2 here although a price look-up would demand equal case; the variant id is
  // 2 * 10 = 20.
  EXPECT_EQ(sent["order"]["order_lines_attributes"][0], json::parse(R"({"variant_id":20,"quantity":2,"vat":-1})"));
  EXPECT_EQ(sent["order"]["delivery_variant_id"], 2334534);
  EXPECT_EQ(sent["order"]["payment_gateway_id"], 1036425);
  // A line is reported by its full name in both cases: "Тумба" has a mapper row but no such sku in
  // the shop, and "Стул" has no mapper row at all.
  EXPECT_EQ(unmapped, (std::vector<std::string>{"Тумба", "Стул"}));
}

TEST_F(InSalesServiceTest, AnEmptySceneSendsAnEmptyOrderToTheOrdersScriptAndAFailureIsToldToo) {
  UserDataOrderForm form;
  form.firstName = "Иван";
  ASSERT_TRUE(Run(service->SendOrder(form, nullptr)));
  ASSERT_EQ(Orders(), 1u);
  const json sent = json::parse(orders[0]);
  EXPECT_TRUE(sent["order"]["order_lines_attributes"].empty());
  // Form fields left blank are sent as empty strings, not omitted.
  EXPECT_EQ(sent["client"]["surname"], "");
  EXPECT_NE(orderTypes[0].find("application/json"), std::string::npos);
  EXPECT_TRUE(Toasted("Заказ отправлен"));
  orderStatus = 500;
  ASSERT_TRUE(Run(service->SendOrder(form, nullptr)));
  EXPECT_TRUE(Toasted("Ошибка. Заказ НЕ отправлен"));
}

}  // namespace
}  // namespace DuduverudIzeriv
