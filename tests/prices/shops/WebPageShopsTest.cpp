// The web-page shops of Kwem and Nrx against a recording hosting page: the Kwem price list from
// the page into the router (an unreadable one changing nothing), the Kwem order summed per code
// to the page and, without a page, the estimate exported instead; the Nrx articles from the
// server (a stray first character dropped), from the page in parts (collected until "}]", the
// buffer emptied for the next list) and from the data folder's file when the page does not
// answer in time; the Nrx order summed per article, lines without an article left out.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/base/Provider.h"
#include "engine/core/Json.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/HostPage.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "prices/factories/kwem/KwemExporter.h"
#include "prices/factories/kwem/KwemRouter.h"
#include "prices/factories/nrx/NrxRouter.h"
#include "prices/shops/KwemShop.h"
#include "prices/shops/NrxShop.h"
#include "prices/shops/ShopDeveloperActions.h"
#include "prices/shops/ShopManager.h"
#include "prices/shops/ShopsInstaller.h"
#include "tests/net/NetFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingHostPage.h"
#include "tests/support/TempDir.h"

namespace DuduverudIzeriv {
namespace {

using NRXPriceReaderUpdate3::PriceReaderNrxUpdater3;

// Runs the Kwem and Nrx shops between a page that records its calls and the routers that take the
// prices. Price lists come in from the page, a server or the data folder, are checked, and replace
// the router's contents only if they can be used. Orders go the other way, from a map of lines to
// one JSON object of code and amount handed to the page. The fixtures create shops and routers in
// a world, and cases that wait for a reply or a timeout step that world until the result shows.
ExportModulesMap WebShopLines(std::initializer_list<std::tuple<const char*, const char*, int>> lines) {
  ExportModulesMap map;
  for (const auto& [key, article, amount] : lines) {
    ExportModuleData line;
    line.name = key;
    line.article = article;
    line.amount = amount;
    map[key] = line;
  }
  return map;
}

// The smallest list the Kwem router accepts in these cases: one section and one module, so a
// successful load is recognised by a single entry.
const char* kWebShopKwemPrice =
    R"({"SECTIONS":{"1":{"NAME":"Корпуса для модулей МДФ","ID":"1","PARENT":null}},)"
    R"("ELEMENT":[{"NAME":"Шкаф 600","SECTION":"1","CODE":"K-600","PRICE":"1500","OFFERS":[]}]})";

// Creates the shop without a router or a page, so each case adds what it needs and the absence of
// either can be tested as well. The world is declared first because the shop's scene object is
// created in it.
class KwemShopTest : public ::testing::Test {
 protected:
  ~KwemShopTest() override {
    // Runs before the world member is destroyed, so dialogs opened by the estimate case are gone
    // before the scene is.
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull()) dialogs->HideAll();
  }
  engine::World world;
  KwemShop* shop = engine::SceneObject::Create("KwemShop")->AddComponent<KwemShop>();
};

// The exporter finds the shop through the provider, so registration has to follow the component's
// life: present right after creation, without a frame passing, and gone once the scene object is
// destroyed.
TEST_F(KwemShopTest, TheShopIsTheExportersOrderSinkAndAsksThePageForItsPrices) {
  EXPECT_EQ(Provider<IKwemOrderSink>::Get(), shop);
  testing_support::RecordingHostPage page;
  shop->Init();
  ASSERT_EQ(page.CallsOf("getKwemPrice").size(), 1u);
  // The request carries no argument at all, which the recorder keeps apart from an empty string.
  EXPECT_FALSE(page.calls[0].argument.has_value());
  // After this call the shop pointer no longer refers to a live object, so the next line looks
  // only at the provider.
  engine::Object::DestroyImmediate(&shop->GetSceneObject());
  EXPECT_EQ(Provider<IKwemOrderSink>::Get(), nullptr);
}

// Sends an unreadable list, a good one and one with the wrong content, in that order. The first
// shows that nothing is created from bad text, the last that existing modules survive it.
TEST_F(KwemShopTest, ThePagesPriceListReachesTheRouterAndAnUnreadableOneChangesNothing) {
  auto* router = engine::SceneObject::Create("KwemRouter")->AddComponent<KwemRouter>();
  world.Step(1.0f / 60.0f);
  // Delivered to the entry point, which logs the unreadable list and changes nothing.
  EXPECT_TRUE(engine::HostPage::Deliver("KwemShop", "SetPrice", "{not json"));
  EXPECT_FALSE(router->parser.has_value());
  // Deliver finds the receiver by scene object name and method name, as the page does. Its true
  // result means that the call arrived and says nothing about the list being usable, since the
  // broken text above also gives true.
  EXPECT_TRUE(engine::HostPage::Deliver("KwemShop", "SetPrice", kWebShopKwemPrice));
  ASSERT_TRUE(router->parser.has_value());
  EXPECT_FALSE(shop->kwemPrice.has_value());  // handed over, not kept
  // This text is valid JSON, unlike the first attempt, so the refusal has to come from a later
  // step than parsing. The dump taken beforehand proves that the router was not left half changed.
  const std::string before = router->parser->ToJson().dump();
  shop->SetPrice(R"({"SECTIONS":{"1":{"ID":"x"}},"ELEMENT":[{"SECTION":"y"}]})");  // does not fit the router
  EXPECT_EQ(router->parser->ToJson().dump(), before);
}

// With nobody to hand the list to, the shop keeps it in kwemPrice. SetKwemRouter can pass it on
// later, as the developer action case shows.
TEST_F(KwemShopTest, WithoutARouterTheListIsKept) {
  shop->SetPrice(kWebShopKwemPrice);
  ASSERT_TRUE(shop->kwemPrice.has_value());
  EXPECT_EQ(shop->kwemPrice->ELEMENT.size(), 1u);
}

// The codes sent are the map keys, since these lines have an empty article.
TEST_F(KwemShopTest, TheOrderGoesToThePageSummedPerCode) {
  testing_support::RecordingHostPage page;
  const ExportModulesMap lines = WebShopLines({{"k-600", "", 2}, {"k-900", "", 1}});
  shop->SendOrder(&lines);
  // The cast picks the overload that takes a single map. A null order makes no page call, so the
  // count below stays at one.
  shop->SendOrder(static_cast<const ExportModulesMap*>(nullptr));
  const auto orders = page.CallsOf("sendKwemOrder");
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(*orders[0].argument), nlohmann::json::parse(R"({"k-600":2,"k-900":1})"));
}

// No recording page is created here, which is what sends the order down the other road.
TEST_F(KwemShopTest, WithoutAPageTheExporterSendsItsEstimateInstead) {
  // No router: the estimate's road shows its "no prices" alert instead of dropping the order.
  engine::SceneObject::Create("KwemExporter")->AddComponent<KwemExporter>();
  world.Step(1.0f / 60.0f);
  const ExportModulesMap lines = WebShopLines({{"k-600", "", 2}});
  shop->SendOrder(&lines);
  // The alert is not expected at once: a few frames pass before the dialogs are counted.
  for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
  auto* dialogs = engine::ui::DialogManager::InstanceOrNull();
  ASSERT_NE(dialogs, nullptr);
  EXPECT_EQ(dialogs->OpenDialogs().size(), 1u);
}

// A shop that is already a child of the manager is configured in place, while a type with no such
// child gets a new scene object. The list keeps the order of the description.
TEST_F(KwemShopTest, TheShopsDescriptionUsesTheManagersKwemShop) {
  auto* manager = engine::SceneObject::Create("ShopManager")->AddComponent<ShopSystem::ShopManager>();
  // Parenting has to come before LoadShops, because the existing shop is to be found under the
  // manager and used for the first entry.
  shop->GetSceneObject().GetTransform().SetParent(&manager->GetSceneObject().GetTransform());
  ASSERT_TRUE(LoadShops(*manager, R"({"shops":[{"type":"KwemShop","config":{"companyName":"Kwem"}},)"
                                  R"({"type":"NRXShop","config":{"useAlways":true}}]})"));
  ASSERT_EQ(manager->shopList.size(), 2u);
  // Comparing addresses shows that the same scene object was taken over and not a second KwemShop
  // made beside it.
  EXPECT_EQ(manager->shopList[0].Get(), &shop->GetSceneObject());
  EXPECT_EQ(shop->shopConfig.companyName, "Kwem");
  ASSERT_NE(manager->shopList[1]->GetComponent<NRXShop>(), nullptr);
  EXPECT_TRUE(manager->shopList[1]->GetComponent<NRXShop>()->shopConfig.useAlways);
}

// Walks through the actions in an order where each step leaves what the next one needs: a kept
// list, then a router to receive it, then a data folder to read from once the shop's own sample is
// gone.
TEST_F(KwemShopTest, TheDeveloperActionsPriceFromTheSampleListAndReapplyTheKeptOne) {
  testing_support::LogCapture log;
  // Without a router the sample list is kept; SetKwemRouter hands it over once there is one.
  shop->testJson = kWebShopKwemPrice;
  EXPECT_TRUE(ShopSystem::RunDeveloperAction(world, "KwemShop.TestPrice"));
  ASSERT_TRUE(shop->kwemPrice.has_value());
  auto* router = engine::SceneObject::Create("KwemRouter")->AddComponent<KwemRouter>();
  // The new router gets a frame before the kept list is handed to it.
  world.Step(1.0f / 60.0f);
  EXPECT_TRUE(ShopSystem::RunDeveloperAction(world, "KwemShop.SetKwemRouter"));
  ASSERT_TRUE(router->parser.has_value());
  EXPECT_EQ(router->parser->modules.size(), 1u);
  // The read-only data folder's sample list when the shop holds none; a missing one is logged.
  testing_support::TempDir folder;
  engine::Paths::SetStreamingAssetsPath(folder.Path());
  // An empty testJson is what makes TestPrice turn to the file. The folder is still empty at this
  // point, so the first attempt has to end in a warning.
  shop->testJson.clear();
  shop->TestPrice();
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "KwemTestPrice.json cannot be read"));
  std::filesystem::create_directories(folder.Path() / "Configs");
  std::ofstream(folder.Path() / KwemShop::kTestPriceFile)
      << R"({"SECTIONS":{"1":{"NAME":"a","ID":"1"}},"ELEMENT":[{"NAME":"x","SECTION":"1","CODE":"X1","PRICE":"1"},)"
      << R"({"NAME":"y","SECTION":"1","CODE":"Y1","PRICE":"2"}]})";
  shop->TestPrice();
  // The file holds two modules and the earlier sample one, so the count shows that the router now
  // has the file's list.
  EXPECT_EQ(router->parser->modules.size(), 2u);
  // The data folder path is process-wide, and this fixture's destructor does not reset it.
  engine::Paths::SetStreamingAssetsPath({});

  shop->shopConfig.companyName = "Kwem";
  EXPECT_TRUE(ShopSystem::RunDeveloperAction(world, "KwemShop.ConfigToJson"));
  // The action writes the configuration into the configJson field of that same configuration, so
  // the result is read from there.
  EXPECT_EQ(nlohmann::json::parse(shop->shopConfig.configJson).at("companyName"), "Kwem");
  EXPECT_TRUE(ShopSystem::RunDeveloperAction(world, "KwemShop.TextToJson"));
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Корпуса для модулей МДФ"));
}

// Separates two failures that both return false: a name that is not an action, and a known action
// in a world without a shop. Going through DeveloperActionNames means that a newly added action is
// covered without changing this test.
TEST(ShopDeveloperActionsTest, AnUnknownActionOrAMissingShopIsLoggedAndRunsNothing) {
  engine::World world;
  testing_support::LogCapture log;
  EXPECT_FALSE(ShopSystem::IsDeveloperAction("KwemShop.Bogus"));
  EXPECT_FALSE(ShopSystem::RunDeveloperAction(world, "KwemShop.Bogus"));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No developer action KwemShop.Bogus"));
  for (const std::string& name : ShopSystem::DeveloperActionNames()) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(ShopSystem::IsDeveloperAction(name));
    // Cleared on each pass, because the message is the same for every action and an earlier one
    // would otherwise satisfy the check.
    log.Clear();
    EXPECT_FALSE(ShopSystem::RunDeveloperAction(world, name));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "No shop in the scene for the developer action"));
  }
}

// Ten characters in three parts give a piece length of 10 / 3 = 3, so the pieces are "012", "345"
// and, with the remainder, "6789". Zero parts give an empty result instead of a division by zero.
TEST(NrxShopPartsTest, AReplyIsCutIntoEqualPiecesTheLastTakingTheRest) {
  EXPECT_EQ(NRXShop::SplitIntoParts("0123456789", 3), (std::vector<std::string>{"012", "345", "6789"}));
  EXPECT_EQ(NRXShop::SplitIntoParts("ab", 1), (std::vector<std::string>{"ab"}));
  EXPECT_TRUE(NRXShop::SplitIntoParts("ab", 0).empty());
}

// Lines are grouped by article and not by map key: "a" and "c" share N-1 and give 2 + 3 = 5. Line
// "d" has no article, so its amount of 5 appears nowhere.
TEST(NrxShopOrderTest, AmountsAreSummedPerArticleAndLinesWithoutOneLeftOut) {
  const ExportModulesMap lines = WebShopLines({{"a", "N-1", 2}, {"b", "N-2", 1}, {"c", "N-1", 3}, {"d", "", 5}});
  EXPECT_EQ(nlohmann::json::parse(NRXShop::OrderJson(lines)), nlohmann::json::parse(R"({"N-1":5,"N-2":1})"));
}

// A bare array, which the cases use as it is, wrap in an object under "data" or cut into pieces.
// The sequence "}]" occurs only at its very end, which matters for the collecting of parts.
const char* kWebShopArticlesArray =
    R"([{"name":"Шкаф навесной 600","artikul":"NRX-600","price":1200},)"
    R"({"name":"Шкаф навесной 800","artikul":"NRX-800","price":1500}])";

// Adds the Nrx router and shop to the network fixture's world. The step gives both components a
// frame before the shop is pointed at this router.
class NrxShopTest : public net_testing::NetFixture {
 protected:
  NrxShopTest() {
    router = engine::SceneObject::Create("NrxRouter")->AddComponent<PriceReaderNrxUpdater3>();
    shop = engine::SceneObject::Create("NRXShop")->AddComponent<NRXShop>();
    world.Step(1.0f / 60.0f);
    shop->priceReaderNrxUpdater3 = router;
  }
  ~NrxShopTest() override { engine::Paths::SetStreamingAssetsPath({}); }
  // Counts zero while no list has arrived, so cases can call it before the first load and use it
  // as a waiting condition.
  std::size_t Articles() const { return router->nrxArticles ? router->nrxArticles->size() : 0; }

  PriceReaderNrxUpdater3* router = nullptr;
  NRXShop* shop = nullptr;
};

// Loads from the server once successfully and once with status 500, checking that the second
// attempt leaves the first one's articles in place.
TEST_F(NrxShopTest, TheServersListIsReadAfterAStrayFirstCharacterAndAFailureKeepsTheArticles) {
  testing_support::LocalHttpServer server;
  // Here "data" is a string holding JSON text, not nested JSON. That text starts with an extra "{"
  // before the array, so it can be parsed only after its first character has been dropped.
  std::string reply = engine::JsonDump({{"file", "nrx.json"}, {"data", std::string("{") + kWebShopArticlesArray}});
  server.Routes().Get("/articles", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(reply, "application/json");
  });
  server.Routes().Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
  server.Start();
  shop->articlesUrl = server.Url() + "/articles";
  ASSERT_TRUE(Run(shop->GetPriceAricleFromServer()));
  EXPECT_GT(Articles(), 0u);
  // The shop keeps the list it read as well, and its size has to agree with what the router made
  // of it.
  EXPECT_EQ(shop->nrxArticles.size(), Articles());
  const std::size_t before = Articles();
  shop->articlesUrl = server.Url() + "/broken";
  ASSERT_TRUE(Run(shop->GetPriceAricleFromServer()));
  EXPECT_EQ(Articles(), before);
}

// Pieces are appended to a buffer until the text ends in "}]"; then the whole is read and the
// buffer emptied. The first two of three pieces must therefore leave the router without articles.
TEST_F(NrxShopTest, PartsAreCollectedUntilTheListEndsAndTheNextListStartsEmpty) {
  const std::string list = kWebShopArticlesArray;
  const auto pieces = NRXShop::SplitIntoParts(list, 3);
  shop->SetNrxArticlesPart(pieces[0]);
  shop->SetNrxArticlesPart(pieces[1]);
  EXPECT_EQ(Articles(), 0u);  // only collected
  shop->SetNrxArticlesPart(pieces[2]);
  const std::size_t first = Articles();
  EXPECT_GT(first, 0u);
  EXPECT_TRUE(shop->stringBuilder.empty());
  // A second list in parts reads on its own.
  for (const std::string& piece : NRXShop::SplitIntoParts(R"([{"name":"Пенал 400","artikul":"NRX-400","price":900}])", 2))
    shop->SetNrxArticlesPart(piece);
  EXPECT_GT(Articles(), 0u);
  // The second list has one article against two before. A smaller count shows that it replaced the
  // first, and that no text from the first list was still in the buffer.
  EXPECT_LT(Articles(), first);
}

// Each bad text goes through both entry points: nothing at all, an empty array, "data" of the
// wrong type, "data" without items, text that breaks off, and a JSON null. A good list is loaded
// first so that a wrongly accepted one would show.
TEST_F(NrxShopTest, MalformedListsAreLoggedAndChangeNothing) {
  shop->SetNrxArticlesFromJson(kWebShopArticlesArray);
  const std::size_t before = Articles();
  for (const char* bad : {"", "[]", "{\"data\":1}", "{\"data\":[]}", "[{\"name\":", "null"}) {
    shop->SetNrxArticlesFromJson(bad);
    shop->SetNrxArticlesFromJsonFromSite(bad);
    EXPECT_EQ(Articles(), before) << bad;
  }
  EXPECT_TRUE(log.Has(engine::LogType::Error, "SetNrxArticlesFromJson: No articles"));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "SetNrxArticlesFromJson: Json is null"));
}

// The page is asked but does not reply, so the shop waits out its timeout and then reads the file.
// The file is written and the folder set before the request, as the fallback reads them on its own
// later.
TEST_F(NrxShopTest, InTestModeThePageIsAskedAndWithoutAnAnswerTheDataFoldersFileIsReadAfterTheTimeout) {
  testing_support::TempDir folder;
  std::filesystem::create_directories(folder.Path() / "Configs");
  std::ofstream(folder.Path() / "Configs" / "NRX_articles.json") << R"({"data":)" << kWebShopArticlesArray << "}";
  engine::Paths::SetStreamingAssetsPath(folder.Path());
  testing_support::RecordingHostPage page;
  shop->TestInit();
  EXPECT_TRUE(shop->GetConfig()->isActive);
  // Shortened before the request, so the test does not have to sit through the default waiting
  // time.
  shop->getArticlesFromStreamingAssetsTimeout = 0.2f;
  shop->RequestPriceFromSite();
  EXPECT_EQ(page.CallsOf("getNrxPrice").size(), 1u);
  shop->RequestPriceFromSite();  // the fallback runs: not asked again
  EXPECT_EQ(page.CallsOf("getNrxPrice").size(), 1u);
  // Checked before time moves on: the file is already there, so articles at this point would mean
  // that the timeout had been skipped.
  EXPECT_EQ(Articles(), 0u);
  ASSERT_TRUE(StepUntil([&] { return Articles() > 0; }));
  EXPECT_FALSE(shop->loadingFromStreamingAssetsTask.IsRunning());
}

// The answer is delivered before the world is stepped, so the task must be stopped by the delivery
// itself and not by running out. The articles then come from the page's list.
TEST_F(NrxShopTest, APageAnswerStopsTheFallback) {
  testing_support::RecordingHostPage page;
  shop->getArticlesFromStreamingAssetsTimeout = 0.05f;
  shop->RequestPriceFromSite();
  ASSERT_TRUE(shop->loadingFromStreamingAssetsTask.IsRunning());
  EXPECT_TRUE(engine::HostPage::Deliver("NRXShop", "SetNrxPrice", std::string(R"({"data":)") + kWebShopArticlesArray + "}"));
  EXPECT_FALSE(shop->loadingFromStreamingAssetsTask.IsRunning());
  EXPECT_GT(Articles(), 0u);
}

// The good value mixes digits with letters of both cases. The bad ones are empty, one character
// short (31), one too long (33), and two of the right length with a "g" or a space in them.
TEST(NrxShopTokenTest, ThePriceApiTokenIs32HexadecimalDigits) {
  EXPECT_TRUE(NRXShop::IsPriceApiToken("0123456789abcdefABCDEF0123456789"));
  for (const char* bad : {"", "0123456789abcdef0123456789abcde", "0123456789abcdef0123456789abcdef0",
                          "0123456789abcdef0123456789abcdeg", "0123456789abcdef 123456789abcdef"})
    EXPECT_FALSE(NRXShop::IsPriceApiToken(bad)) << bad;
}

// The price API routine takes its address and token from the data folder's developer settings,
// sends the token only over https and never writes it to the log.
TEST_F(NrxShopTest, ThePriceApiRoutineSendsItsTokenOnlyOverHttps) {
#ifdef NDEBUG
  GTEST_SKIP() << "the routine is left out of release builds";
#else
  const std::string token = "0123456789abcdef0123456789abcdef";
  testing_support::LocalHttpServer plain;
  int plainRequests = 0;
  // Counts requests rather than answering usefully: the point of this server is that nothing
  // should reach it.
  plain.Routes().Get("/prices", [&](const httplib::Request&, httplib::Response&) { ++plainRequests; });
  plain.Start();
  struct Case {
    std::string url, token, error;
  };
  // The first two cases have a good token and fail on the address, being empty or plain http. The
  // third has an https address and fails on the token, so both checks are seen separately.
  for (const Case& c : {Case{"", token, "holds no https address"}, Case{plain.Url() + "/prices", token, "holds no https address"},
                        Case{"https://127.0.0.1:1/prices", "secret", "holds no token of 32 hexadecimal digits"}}) {
    SCOPED_TRACE(c.url + " " + c.token);
    engine::Settings::SetString(NRXShop::kPriceApiUrlSetting, c.url);
    engine::Settings::SetString(NRXShop::kPriceApiTokenSetting, c.token);
    log.Clear();
    shop->TestLoadArticlesAndPricesWithToken();
    EXPECT_TRUE(log.Has(engine::LogType::Error, c.error));
  }
  // Frames are stepped before counting, so that a request started by mistake would have had time
  // to arrive.
  for (int i = 0; i < 5; ++i) world.Step(1.0f / 60.0f);
  EXPECT_EQ(plainRequests, 0);

  testing_support::LocalHttpServer server(testing_support::LocalHttpServer::Mode::Tls);
  std::string authorization;
  server.Routes().Get("/prices", [&](const httplib::Request& req, httplib::Response& res) {
    authorization = req.get_header_value("Authorization");
    res.set_content(std::string(R"({"data":)") + kWebShopArticlesArray + "}", "application/json");
  });
  server.Start();
  engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
  engine::Settings::SetString(NRXShop::kPriceApiUrlSetting, server.Url() + "/prices");
  engine::Settings::SetString(NRXShop::kPriceApiTokenSetting, token);
  // Cleared just before the run that should succeed, so the checks for the token below look at the
  // messages of this run.
  log.Clear();
  shop->TestLoadArticlesAndPricesWithToken();
  EXPECT_TRUE(StepUntil([&] { return Articles() > 0; }));
  // Reset before the remaining checks, because the setting is process-wide.
  engine::WebRequest::SetExtraTrustedCaFile("");
  // The Authorization header holds the bare token, without a scheme word in front of it.
  EXPECT_EQ(authorization, token);
  EXPECT_FALSE(log.Has(engine::LogType::Log, token));
  EXPECT_FALSE(log.Has(engine::LogType::Error, token));
  // Settings are shared beyond this test, so the address and token are emptied again.
  engine::Settings::SetString(NRXShop::kPriceApiUrlSetting, "");
  engine::Settings::SetString(NRXShop::kPriceApiTokenSetting, "");
#endif
}

// Without TestInit the configuration stays inactive, yet an order still goes to the page, so being
// inactive does not block SendOrder. ShopFactory answers without an argument and throws when given
// a name to set.
TEST_F(NrxShopTest, OutsideTestModeTheShopIsInactive) {
  EXPECT_FALSE(shop->GetConfig()->isActive);
  EXPECT_EQ(shop->ShopFactory(), "NRX");
  EXPECT_THROW(shop->ShopFactory("other"), std::logic_error);
  testing_support::RecordingHostPage page;
  const ExportModulesMap lines = WebShopLines({{"a", "N-1", 2}});
  shop->SendOrder(&lines);
  ASSERT_EQ(page.CallsOf("sendNrxOrder").size(), 1u);
  EXPECT_EQ(*page.calls[0].argument, R"({"N-1":2})");
}

}  // namespace
}  // namespace DuduverudIzeriv
