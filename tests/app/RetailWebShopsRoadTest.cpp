// The retailers' web-page shops and the Nrx shop's self-test through the program itself (its start
// scene, headless) with a recording hosting page and a TLS test server:
// - Halvorkasten: once the catalogs are in, the shop fetches the retailer's catalog from its site;
//   a placed Kwem bar module is priced from it, the catalog's tabletop prices through the program's
//   Halvorkasten router, and an order goes to the page as "CounstructorOrder" (without a page the
//   user is told it did not go).
// - Mokvirs: the shop fetches the colour file, the router then the products; an order whose lines
//   all have an offer goes to the page and says «Заказ в корзине»; a line without an offer is named
//   and the user asked first; without a page the user is told the order did not go.
// - The developer option --self-test NRX: the Nrx shop in test mode asks the page for its articles
//   ("getNrxPrice"); without an answer the data folder's article file is read after 5 s.
// - The demo content's companies root (the road of --content build/demo-content/Companies): its
//   shops description names the own-server shop and the Nrx, Kwem, Mokvirs and Halvorkasten shops;
//   only the own-server shop serves «Демо-фабрика», and once «Демо Kwem» is chosen by clicks its
//   shop takes part beside it and asks the page for its prices; «Демо Halvorkasten» chosen, its
//   shop reads the data folder's catalog copy into the tabletop router.

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/lib/Application.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/tools/IntegrationTestConfigs.h"
#include "core/app/CatalogSelectionItem.h"
#include "core/app/CatalogSelectionManager.h"
#include "core/app/CatalogSelectionPanel.h"
#include "engine/core/Json.h"
#include "engine/core/JsonUtility.h"
#include "engine/scene/HostPage.h"
#include "engine/ui/Button.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/Text.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "prices/factories/halvorkasten/HalvorkastenRouter.h"
#include "prices/factories/kwem/KwemRouter.h"
#include "prices/shops/HalvorkastenShop.h"
#include "prices/shops/KwemShop.h"
#include "prices/shops/MokvirsShop.h"
#include "prices/shops/NrxShop.h"
#include "prices/shops/ShopManager.h"
#include "tests/app/PricesRoadSupport.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/RecordingHostPage.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ContentRootScope.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace {

namespace fs = std::filesystem;
using namespace DuduverudIzeriv;
using testing_support::LocalHttpServer;
using testing_support::StartSceneFixture;

std::string RetailHttps(const LocalHttpServer& server) { return "https" + server.HttpUrl().substr(4); }

std::string RetailSubcatalog(const std::vector<std::string>& names) {
  nlohmann::json items = nlohmann::json::array();
  int id = 30;
  for (const std::string& name : names) items.push_back({{"name", name}, {"id", id++}, {"type", 0}, {"factory", "Демо"}, {"price", 10}});
  return nlohmann::json{{"catalogs", {{{"name", "Магазин"}, {"id", 1}, {"subCatatlogs", {{{"name", "Товары"}, {"id", 2}, {"furnitures", items}}}}}}}}
      .dump();
}

FurnitureController* RetailPlace(StartSceneFixture& program, const std::string& name) {
  Furniture* item = FurnitureData::inst()->GetFurnitureWithName("Магазин", "Товары", name);
  EXPECT_NE(item, nullptr) << name;
  if (!item) return nullptr;
  FurnitureController* placed = prices_road::Place(program, item);
  program.Frames(30);
  return placed;
}

// The retailer's catalog: the Kwem kitchens (a carcass section with a bar module) and tabletops.
constexpr const char* kRetailShopCatalog = R"json({
  "SECTIONS": {
    "k": {"NAME": "Кухни модульные Коб", "ID": "10", "PARENT": "0"},
    "kc": {"NAME": "Корпуса", "ID": "11", "PARENT": "10"},
    "t": {"NAME": "Столешницы", "ID": "20", "PARENT": "0"},
    "tt": {"NAME": "Столешницы 38 мм", "ID": "21", "PARENT": "20"}
  },
  "ELEMENT": {
    "e1": {"ID": "K-BS1", "NAME": "Барный модуль БС-1 дуб", "SECTION": "11", "PRICE": "7400", "QUANTITY": "3"},
    "e2": {"ID": "T-1", "NAME": "Столешница 3,0м 38мм (Дуб светлый)", "SECTION": "21", "PRICE": "4500,5", "QUANTITY": "2"}
  }})json";

TEST(RetailWebShopsRoad, HalvorkastensCatalogPricesTheKwemModuleAndTheTabletopAndTheOrderGoesToThePage) {
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  int catalogRequests = 0;
  server.Routes().Get("/test/json_catalog.php", [&](const httplib::Request&, httplib::Response& res) {
    ++catalogRequests;
    res.set_content(kRetailShopCatalog, "application/json");
  });
  server.Start();
  prices_road::ServeCompanyConfigs(server, prices_road::CompanyMainConfig(), RetailSubcatalog({"БС-1"}));
  const std::string shops = R"({"shops":[{"type":"HalvorkastenShop","site":")" + RetailHttps(server) +
                            R"(","config":{"isActive":true,"companyName":"Демо","tabletopAlert":false}}]})";
  prices_road::PackedAssets assets(server, R"({"serverAddress":")" + server.HttpUrl() + R"("})",
                      R"({"catalogs":[{"name":"Demo","exelExport":{"object":"KwemExporter","type":"KwemExporter"},
                          "exelRouters":[{"router":"KwemRouter","type":"KwemRouter","serverPath":""},
                                         {"router":"HalvorkastenRouter","type":"HalvorkastenRouter","serverPath":"","priority":1}]}]})",
                      {{"Configs/Shops.json", shops}});
  testing_support::RecordingHostPage page;
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(prices_road::StepUntil(program, prices_road::Loaded));

  SCOPED_TRACE("the company's shop fetches the retailer's catalog into the routers");
  auto* kwem = program.World().FindObjectOfType<KwemRouter>(true);
  auto* own = program.World().FindObjectOfType<HalvorkastenRouter>(true);
  ASSERT_NE(kwem, nullptr);
  ASSERT_NE(own, nullptr);
  ASSERT_TRUE(prices_road::StepUntil(program, [&] { return kwem->parser.has_value() && !kwem->parser->modules.empty(); }));
  EXPECT_GE(catalogRequests, 1);
  ASSERT_EQ(own->parser.tabletops.size(), 1u);

  SCOPED_TRACE("a placed bar module costs the catalog's price");
  FurnitureController* module = RetailPlace(program, "БС-1");
  ASSERT_NE(module, nullptr);
  EXPECT_FLOAT_EQ(module->GetPrice(), 7400.0f);

  SCOPED_TRACE("the catalog's tabletop is priced by the program's tabletop router");
  const PartsDictionary tabletop = {{"Корпус", "Столешница"}, {"Столешница", "3"}, {"Столешница2", "Столешница 38мм|дуб светлый|3000"}};
  EXPECT_NEAR(own->GetModulePrice(tabletop), 4500.5f, 0.01f);
  ASSERT_EQ(own->exportModulesData.size(), 1u);
  EXPECT_EQ(own->exportModulesData.begin()->second.vendorCode, "T-1");

  SCOPED_TRACE("the order reprices the room and goes to the page, one member per code");
  ShopSystem::ShopManager::Instance()->SendOrder(UserDataOrderForm{}, nullptr);
  ASSERT_TRUE(prices_road::StepUntil(program, [&] { return !page.CallsOf("CounstructorOrder").empty(); }));
  const auto orders = page.CallsOf("CounstructorOrder");
  ASSERT_EQ(orders.size(), 1u);
  ASSERT_TRUE(orders[0].argument.has_value());
  const nlohmann::json order = nlohmann::json::parse(*orders[0].argument);
  ASSERT_TRUE(order.is_object()) << *orders[0].argument;
  // The tabletop priced alone is not in the room: the order holds the placed module only.
  EXPECT_EQ(order, nlohmann::json::parse(R"({"k-bs1":1})")) << "the bar module's code, its amount";

  SCOPED_TRACE("without a hosting page the user is told the order did not go");
  engine::HostPage::Attach(nullptr);
  ShopSystem::ShopManager::Instance()->SendOrder(UserDataOrderForm{}, nullptr);
  program.Frames(3);
  auto& dialogs = engine::ui::DialogManager::Instance();
  ASSERT_EQ(dialogs.OpenDialogs().size(), 1u);
  EXPECT_EQ(dialogs.OpenDialogs()[0]->GetTitle(), HalvorkastenShop::kNoPageTitle);
  EXPECT_EQ(page.CallsOf("CounstructorOrder").size(), 1u) << "nothing more went to a page";
  dialogs.HideAll();
}

TEST(RetailWebShopsRoad, MokvirsTakesColoursAndProductsAndAsksBeforeSendingLinesWithoutAnOffer) {
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  int colourRequests = 0;
  server.Routes().Get("/CatalogsJson/colors.json", [&](const httplib::Request&, httplib::Response& res) {
    ++colourRequests;
    res.set_content(R"({"colors":[{"moduleSystem":"лучик","color":"Белый шагрень","colorAlias":"белый"}]})", "application/json");
  });
  server.Routes().Get(R"(/api/v2/+proxy/get/mokvirs_products)", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"([{"ID":"p1","NAME":"Органайзер","OFFERS":[{"PRODUCT_ID":"p1","NAME":"Органайзер","PRICE":"900"}]}])",
                    "application/json");
  });
  server.Start();
  prices_road::ServeCompanyConfigs(server, prices_road::CompanyMainConfig(), RetailSubcatalog({"Органайзер", "Неизвестный шкаф"}));
  prices_road::PackedAssets assets(server, R"({"serverAddress":")" + server.HttpUrl() + R"(","apiServerPath":")" + server.HttpUrl() + R"("})",
                      R"({"catalogs":[{"name":"Demo","exelRouters":[{"router":"MokvirsRouter","type":"MokvirsRouter","serverPath":""}]}]})",
                      {{"Configs/Shops.json",
                        R"({"shops":[{"type":"MokvirsShop","config":{"isActive":true,"companyName":"Демо","tabletopAlert":false}}]})"}});
  testing_support::RecordingHostPage page;
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(prices_road::StepUntil(program, prices_road::Loaded));

  SCOPED_TRACE("the shop's colour file, then the router's products reach the shop");
  MokvirsShop* shop = MokvirsShop::Instance();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(prices_road::StepUntil(program, [&] { return !shop->products.empty(); }));
  EXPECT_GE(colourRequests, 1);
  ASSERT_EQ(shop->mapper.colors.size(), 1u);
  EXPECT_EQ(shop->GetColor(std::string("Белый шагрень"), "Лучик"), std::optional<std::string>("белый"));

  SCOPED_TRACE("an order whose lines all have an offer goes into the site's cart");
  ASSERT_NE(RetailPlace(program, "Органайзер"), nullptr);
  ShopSystem::ShopManager::Instance()->SendOrder(UserDataOrderForm{}, nullptr);
  ASSERT_TRUE(prices_road::StepUntil(program, [&] { return !page.CallsOf("sendMokvirsOrder").empty(); }));
  EXPECT_EQ(nlohmann::json::parse(*page.CallsOf("sendMokvirsOrder")[0].argument),
            nlohmann::json::parse(R"([{"PRODUCT_ID":"p1","QUANTITY":1}])"));
  program.Frames(2);
  std::vector<std::string> alerts = prices_road::Alerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0], "Заказ в корзине|Заказ отправлен в корзину");
  engine::ui::DialogManager::Instance().HideAll();

  SCOPED_TRACE("a line without an offer is named and the user asked before the rest is sent");
  ASSERT_NE(RetailPlace(program, "Неизвестный шкаф"), nullptr);
  ShopSystem::ShopManager::Instance()->SendOrder(UserDataOrderForm{}, nullptr);
  program.Frames(3);
  EXPECT_EQ(page.CallsOf("sendMokvirsOrder").size(), 1u) << "nothing goes before the user's word";
  auto& dialogs = engine::ui::DialogManager::Instance();
  ASSERT_EQ(dialogs.OpenDialogs().size(), 1u);
  engine::ui::DialogAlert* ask = dialogs.OpenDialogs()[0];
  EXPECT_EQ(ask->GetTitle(), "Заказ в корзине");
  EXPECT_NE(ask->GetBody().find("Неизвестный шкаф"), std::string::npos) << ask->GetBody();
  ask->PressAffirmative();
  program.Frames(2);
  const auto orders = page.CallsOf("sendMokvirsOrder");
  ASSERT_EQ(orders.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(*orders[1].argument), nlohmann::json::parse(R"([{"PRODUCT_ID":"p1","QUANTITY":1}])"));
  dialogs.HideAll();

  SCOPED_TRACE("without a hosting page the user is told the order did not go");
  engine::HostPage::Attach(nullptr);
  ShopSystem::ShopManager::Instance()->SendOrder(UserDataOrderForm{}, nullptr);
  program.Frames(2);
  ASSERT_EQ(dialogs.OpenDialogs().size(), 1u);
  EXPECT_EQ(dialogs.OpenDialogs()[0]->GetTitle(), MokvirsShop::kNoPageTitle) << "not «Заказ в корзине»";
  dialogs.HideAll();
}

TEST(RetailWebShopsRoad, TheNrxSelfTestAsksThePageAndReadsTheDataFoldersArticlesWithoutAnAnswer) {
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  server.Start();
  prices_road::ServeCompanyConfigs(server, prices_road::CompanyMainConfig(), RetailSubcatalog({"Шкаф нижний 600"}));
  // The own-server shop is always there beside the Nrx shop, as in the demo content.
  prices_road::PackedAssets assets(server, R"({"serverAddress":")" + server.HttpUrl() + R"(","apiServerPath":")" + server.HttpUrl() + R"("})",
                      R"({"catalogs":[{"name":"Demo","exelRouters":[{"router":"NrxRouter","type":"PriceReaderNrxUpdater3",
                          "serverPath":"Prices/NrxRouter.json","localPath":"Prices/NrxRouter.json"}]}]})",
                      {{"Configs/Shops.json", R"({"shops":[{"type":"NRXShop","config":{"companyName":"Демо"}},
                                                          {"type":"QuenvaleShop","config":{"useAlways":true}}]})"},
                       {"Prices/NrxRouter.json", demo_factory::NrxDemoPriceList()},
                       {"Configs/NRX_articles.json",
                        R"({"data":[{"name":"Шкаф нижний 600","artikul":"NRX-600","units":"шт","price":5100}]})"}});
  testing_support::TempDir data;
  CompanyIntegrationTestConfig config;
  config.companyName = "Демо";
  config.testFactory = "NRX";
  config.shopManager = true;
  config.testExlsExport = config.testPdfExport = config.testFactoryExlsExport = false;
  config.testOnlyFurnituresInList = true;
  config.destroySimpleAfterCreation = true;
  // The shops are what this run is about: no pieces are placed.
  config.creationTimeout = 1;
  fs::create_directories(data.Path() / "IntegrationTestConfigs");
  std::ofstream(data.Path() / "IntegrationTestConfigs" / "nrx.json") << engine::JsonUtility::ToJson(config);

  testing_support::RecordingHostPage page;
  testing_support::LogCapture log;
  ASSERT_EQ(interior::RunApplication({"--headless", "--frames", "20000", "--data-dir", data.Path().string(),
                                      "--trust-ca", server.CaFile().string(), "--self-test", "NRX"}),
            0);
  ASSERT_TRUE(log.Has(engine::LogType::Log, "Shops init result: Shops inited 2")) << "the Nrx shop in test mode";
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Init True::True"));
  ASSERT_EQ(page.CallsOf("getNrxPrice").size(), 1u);
  EXPECT_FALSE(page.CallsOf("getNrxPrice")[0].argument.has_value());
  EXPECT_TRUE(log.Has(engine::LogType::Log, "LoadArticlesFromStreamingAssets")) << "the page never answered";
  EXPECT_TRUE(log.Has(engine::LogType::Log, "SetNrxArticlesFromSiteJson"));
  EXPECT_FALSE(log.Has(engine::LogType::Warning, "NRX_articles.json cannot be read"));
  EXPECT_FALSE(log.Has(engine::LogType::Warning, "No Nrx router")) << "the file's articles reached the router";
  EXPECT_FALSE(log.Has(engine::LogType::Error, "SetNrxArticlesFromSiteJson"));
}

// The developer option --shop-action: once the catalogs' prices are in, the named shop actions run
// in order on the program's own shops: the Kwem shop's sample price list reaches the Kwem router,
// its sample list and configuration are logged, its order task asks the page; the Halvorkasten
// shop's empty catalog is refused under its guard and its data-folder copy read; the Nrx price
// API routine refuses an address without https (its token never goes in clear).
TEST(RetailWebShopsRoad, TheShopsDeveloperActionsRunFromTheProgramsOptionOnceThePricesAreIn) {
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  server.Start();
  prices_road::ServeCompanyConfigs(server, prices_road::CompanyMainConfig(), RetailSubcatalog({"БС-1"}));
  const std::string shops = R"({"shops":[{"type":"HalvorkastenShop","site":")" + RetailHttps(server) +
                            R"(","config":{"isActive":true,"companyName":"Демо","tabletopAlert":false}},
                            {"type":"NRXShop","config":{"companyName":"Демо"}}]})";
  const std::string sample = R"({"SECTIONS":{"8":{"NAME":"Барные модули","ID":"8"}},
      "ELEMENT":[{"NAME":"Барный модуль","SECTION":"8","OFFERS":[{"NAME":"Барный модуль БС-1 дуб","CODE":"B-1","PRICE":"700"},
                                                                 {"NAME":"Барный модуль БС-2 дуб","CODE":"B-2","PRICE":"800"}]}]})";
  prices_road::PackedAssets assets(server, R"({"serverAddress":")" + server.HttpUrl() + R"("})",
                      R"({"catalogs":[{"name":"Demo","exelExport":{"object":"KwemExporter","type":"KwemExporter"},
                          "exelRouters":[{"router":"KwemRouter","type":"KwemRouter","serverPath":""},
                                         {"router":"HalvorkastenRouter","type":"HalvorkastenRouter","serverPath":"","priority":1}]}]})",
                      {{"Configs/Shops.json", shops},
                       {KwemShop::kTestPriceFile, sample},
                       {"halvorkasten.txt", std::string(" ") + kRetailShopCatalog}});
  testing_support::TempDir data;
  testing_support::RecordingHostPage page;
  testing_support::LogCapture log;
  ASSERT_EQ(interior::RunApplication(
                {"--headless", "--frames", "600", "--data-dir", data.Path().string(), "--trust-ca",
                 server.CaFile().string(), "--shop-action", "KwemShop.TestPrice", "--shop-action", "KwemShop.TextToJson",
                 "--shop-action", "KwemShop.ConfigToJson", "--shop-action", "KwemShop.TestSendOrder", "--shop-action",
                 "HalvorkastenShop.TestParsing", "--shop-action", "HalvorkastenShop.TestPrice", "--shop-action",
                 "NRXShop.TestLoadArticlesAndPricesWithToken"}),
            0);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Developer action KwemShop.TestPrice"));
  EXPECT_TRUE(log.Has(engine::LogType::Log, "[KwemShop] The page's price list gives the router 2 modules"));
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Корпуса для модулей МДФ")) << "the sample list";
  EXPECT_TRUE(log.Has(engine::LogType::Log, "\"companyName\"")) << "the configuration's JSON";
  ASSERT_FALSE(page.CallsOf("sendKwemOrder").empty()) << "the order task went to the page";
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Halvorkasten price parsing: ")) << "the empty catalog, under its guard";
  EXPECT_TRUE(log.Has(engine::LogType::Error, "holds no https address") ||
              log.Has(engine::LogType::Warning, "left out of release builds"))
      << "without its developer settings the token routine sends nothing";
  EXPECT_FALSE(log.Has(engine::LogType::Log, "Error load price from")) << "the data folder's catalog copy was read";
  EXPECT_FALSE(log.Has(engine::LogType::Error, "No shop in the scene for the developer action"));
}

// The company of this title chosen on the start panel by clicks, its catalogs loaded.
void RetailChooseCompany(StartSceneFixture& program, const std::string& title) {
  CatalogSelectionManager* choice = CatalogSelectionManager::Instance();
  ASSERT_NE(choice, nullptr);
  CatalogSelectionPanel* panel = choice->catalogSelectionPanel.Get();
  ASSERT_NE(panel, nullptr);
  auto offered = [&]() -> CatalogSelectionItem* {
    for (const auto& item : panel->items)
      if (item.Exists() && item->titleText->GetText() == title) return item.Get();
    return nullptr;
  };
  ASSERT_TRUE(prices_road::StepUntil(program, [&] { return panel->IsShowen() && offered() != nullptr; }));
  program.Frames(3);
  program.Play(prices_road::Click(offered()->GetSceneObject()));
  program.Play(prices_road::Click(panel->confirmButton->GetSceneObject()));
  ASSERT_TRUE(prices_road::StepUntil(program, [&] { return !panel->IsShowen(); }));
  ASSERT_TRUE(prices_road::StepUntil(program, prices_road::Loaded));
}

TEST(RetailWebShopsRoad, TheDemoCompaniesRootNamesItsWebPageShopsAndTheChosenCompanysShopTakesPart) {
  ASSERT_FALSE(testing_support::DemoContentPack::Folder().empty()) << testing_support::DemoContentPack::Error();
  testing_support::ContentRootScope root((testing_support::DemoContentPack::Folder() / demo_factory::kCompaniesFolder).string());
  testing_support::RecordingHostPage page;
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(prices_road::StepUntil(program, prices_road::Loaded));

  SCOPED_TRACE("the shops description names the three shops with their companies");
  ShopSystem::ShopManager* shops = ShopSystem::ShopManager::Instance();
  ASSERT_NE(shops, nullptr);
  std::vector<std::pair<std::string, std::string>> named;
  for (const auto& object : shops->shopList) {
    ASSERT_TRUE(object.Exists());
    engine::SceneObject& o = *object.Get();
    if (auto* nrx = o.GetComponent<NRXShop>()) named.emplace_back("NRXShop", nrx->shopConfig.companyName);
    if (auto* kwem = o.GetComponent<KwemShop>()) named.emplace_back("KwemShop", kwem->shopConfig.companyName);
    if (auto* mokvirs = o.GetComponent<MokvirsShop>()) named.emplace_back("MokvirsShop", mokvirs->shopConfig.companyName);
    if (auto* own = o.GetComponent<HalvorkastenShop>()) named.emplace_back("HalvorkastenShop", own->shopConfig.companyName);
  }
  EXPECT_EQ(named, (std::vector<std::pair<std::string, std::string>>{{"NRXShop", demo_factory::kNrxCompanyName},
                                                                     {"KwemShop", demo_factory::kKwemCompanyName},
                                                                     {"MokvirsShop", demo_factory::kMokvirsCompanyName},
                                                                     {"HalvorkastenShop", demo_factory::kHalvorkastenCompanyName}}));
  // Only the own-server shop serves «Демо-фабрика».
  auto webPageShop = [&](ShopSystem::IShop* shop) {
    return dynamic_cast<NRXShop*>(shop) || dynamic_cast<KwemShop*>(shop) || dynamic_cast<MokvirsShop*>(shop) ||
           dynamic_cast<HalvorkastenShop*>(shop);
  };
  EXPECT_EQ(shops->Shops().size(), 1u);
  EXPECT_TRUE(std::none_of(shops->Shops().begin(), shops->Shops().end(), webPageShop));
  EXPECT_TRUE(page.CallsOf("getKwemPrice").empty());

  SCOPED_TRACE("«Демо Kwem» chosen: its shop takes part and asks the page for its prices");
  RetailChooseCompany(program, demo_factory::kKwemCompanyName);
  ASSERT_TRUE(prices_road::StepUntil(program, [&] { return !page.CallsOf("getKwemPrice").empty(); }));
  ASSERT_EQ(shops->Shops().size(), 2u) << "the own-server shop and the company's";
  EXPECT_NE(dynamic_cast<KwemShop*>(shops->Shops()[1]), nullptr);
  EXPECT_EQ(shops->GetMainActiveShop(), shops->Shops()[1]->GetConfig()) << "the company's shop is its main one";
}

// «Демо Halvorkasten» on the demo content's companies root as a folder (no retailer's site to
// fetch from): chosen by clicks, its shop reads the data folder's catalog copy into the tabletop
// router, once however often the shops start (the list is replaced, not appended), and a placed
// corner tabletop in the catalog's decor costs the catalog's price.
TEST(RetailWebShopsRoad, HalvorkastensDemoShopReadsTheCatalogCopyIntoTheTabletopRouter) {
  ASSERT_FALSE(testing_support::DemoContentPack::Folder().empty()) << testing_support::DemoContentPack::Error();
  testing_support::ContentRootScope root((testing_support::DemoContentPack::Folder() / demo_factory::kCompaniesFolder).string());
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(prices_road::StepUntil(program, prices_road::Loaded));
  RetailChooseCompany(program, demo_factory::kHalvorkastenCompanyName);
  auto* router = program.World().FindObjectOfType<HalvorkastenRouter>(true);
  ASSERT_NE(router, nullptr);
  ASSERT_TRUE(prices_road::StepUntil(program, [&] { return !router->parser.tabletops.empty(); }));
  program.Frames(60);
  EXPECT_EQ(router->parser.tabletops.size(), 5u);
  // A placed corner tabletop in the decor the catalog sells costs the catalog's price.
  Furniture* item = FurnitureData::inst()->GetFurnitureWithName("Магазин Halvorkasten", "Столешницы 38 мм", "Столешница угловая 38мм");
  ASSERT_NE(item, nullptr);
  FurnitureController* placed = prices_road::Place(program, item);
  ASSERT_NE(placed, nullptr);
  program.Frames(30);
  placed->currentUsedMaterials["Столешница декор"] = "Дуб светлый";
  EXPECT_FLOAT_EQ(placed->GetPrice(), 6900.0f);
  // The straight one as a placed straight piece of 1,2 m in the decor asks for it.
  EXPECT_FLOAT_EQ(router->GetModulePrice({{"Корпус", "Столешница прямая 38мм"}, {"Столешница", " 1,2"},
                                          {"Столешница2", "Столешница прямая 38мм(Clone)|Дуб светлый|1200"}}),
                  4200.0f);
}

}  // namespace
