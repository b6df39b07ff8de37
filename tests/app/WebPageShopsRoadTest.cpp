// The Kwem web-page shop through the program itself (its start scene, headless) with a recording
// hosting page: the shops description names the Kwem shop for the company, so once the catalogs are
// in the shop asks the page for its prices; the page's answer reaches the Kwem router of the price
// catalogs, and the Kwem exporter's export goes to the page as the order.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Json.h"
#include "engine/scene/HostPage.h"
#include "prices/factories/kwem/KwemExporter.h"
#include "prices/factories/kwem/KwemRouter.h"
#include "prices/shops/ShopManager.h"
#include "tests/app/PricesRoadSupport.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RecordingHostPage.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::LocalHttpServer;
using testing_support::StartSceneFixture;
using namespace prices_road;

constexpr const char* kWebShopPriceCatalogs = R"({"catalogs":[{"name":"Demo",
  "exelExport":{"object":"KwemExporter","type":"KwemExporter"},
  "exelRouters":[{"router":"KwemRouter","type":"KwemRouter","serverPath":""}]}]})";
constexpr const char* kWebShopShops = R"({"shops":[{"type":"KwemShop",
  "config":{"isActive":true,"companyName":"Демо","tabletopAlert":false}}]})";
constexpr const char* kWebShopKwemList =
    R"({"SECTIONS":{"1":{"NAME":"Корпуса для модулей МДФ","ID":"1"}},)"
    R"("ELEMENT":[{"NAME":"Шкаф","SECTION":"1","CODE":"K-30","PRICE":"1500","OFFERS":[]}]})";

TEST(WebPageShopsRoad, TheKwemShopTakesItsPricesFromThePageAndSendsTheExportAsTheOrder) {
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  server.Start();
  ServeCompanyConfigs(server, CompanyMainConfig(), kBedroomAndDecorCatalog);
  PackedAssets assets(server, R"({"serverAddress":")" + server.HttpUrl() + R"("})", kWebShopPriceCatalogs,
                      {{"Configs/Shops.json", kWebShopShops}});
  testing_support::RecordingHostPage page;
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StepUntil(program, Loaded));

  SCOPED_TRACE("the company's shop asks the page for its prices");
  ASSERT_TRUE(StepUntil(program, [&] { return !page.CallsOf("getKwemPrice").empty(); }));
  ShopSystem::ShopManager* shops = ShopSystem::ShopManager::Instance();
  ASSERT_NE(shops, nullptr);
  EXPECT_TRUE(shops->HaveActiveShop());

  SCOPED_TRACE("the page's answer reaches the price catalogs' Kwem router");
  auto* router = program.World().FindObjectOfType<KwemRouter>(true);
  ASSERT_NE(router, nullptr);
  ASSERT_TRUE(engine::HostPage::Deliver("KwemShop", "SetPrice", kWebShopKwemList));
  ASSERT_TRUE(router->parser.has_value());
  ASSERT_EQ(router->parser->modules.size(), 1u);
  EXPECT_EQ(router->parser->modules[0].vendorCode, std::optional<std::string>("K-30"));

  SCOPED_TRACE("the exporter's export goes to the page as the order");
  auto* exporter = program.World().FindObjectOfType<KwemExporter>(true);
  ASSERT_NE(exporter, nullptr);
  exporter->Export();
  const auto orders = page.CallsOf("sendKwemOrder");
  ASSERT_EQ(orders.size(), 1u);
  ASSERT_TRUE(orders[0].argument.has_value());
  EXPECT_TRUE(engine::JsonParse(*orders[0].argument).is_object());
}

}  // namespace
