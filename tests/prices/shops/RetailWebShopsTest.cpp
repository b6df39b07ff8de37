// The retailers' web-page shops against a recording hosting page: Mokvirs's colour file from a
// real local server into the router, its colour names, the offers of its product kinds (growing
// chair with cover, pillow and mattress-topper sizes, collection modules with and without colour,
// the rewrite table), the order to the page and lines without an offer named and asked about;
// Halvorkasten's catalog parts, its Kwem module list (carcass and facade sections, quantity 0),
// the download with its fallback copy, and the order summed per code.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Json.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "prices/factories/halvorkasten/HalvorkastenRouter.h"
#include "prices/factories/kwem/KwemRouter.h"
#include "prices/factories/mokvirs/MokvirsRouter.h"
#include "prices/factories/trellhaven/TrellhavenRouter2.h"
#include "prices/shops/HalvorkastenShop.h"
#include "prices/shops/MokvirsShop.h"
#include "tests/net/NetFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingHostPage.h"
#include "tests/support/TempDir.h"

namespace DuduverudIzeriv {
namespace {

// Drives the Mokvirs and Halvorkasten shops through the calls the application makes and checks
// what arrives at the other end. Mokvirs products are built as JSON, read and prepared, then
// matched against parts dictionaries to yield offers, which SendOrder turns into a page call.
// Halvorkasten catalogs enter either as text through SetPrice or by download through Init, and the
// results are read from the Kwem and Halvorkasten routers. The fixtures create the scene objects
// inside a world and put process-wide settings back when they end, so cases do not affect one
// another.
PartsDictionary RetailParts(std::initializer_list<std::pair<const char*, const char*>> entries) {
  PartsDictionary parts;
  for (const auto& [key, value] : entries) parts[key] = value;
  return parts;
}

// Keeps order and duplicates, so comparing the result with a list of ids also checks the sequence
// of the offers and how often one repeats.
std::vector<std::string> RetailIds(const std::vector<MokvirsOffer>& offers) {
  std::vector<std::string> ids;
  for (const MokvirsOffer& o : offers) ids.push_back(o.PRODUCT_ID);
  return ids;
}

// name, collection, offer ids
nlohmann::json RetailProduct(const char* name, const char* collection, std::vector<std::pair<const char*, const char*>> offers) {
  // The product and its offers share one name and a price of 100, so the cases can tell offers
  // apart by id and colour alone.
  nlohmann::json p = {{"NAME", name}, {"OFFERS", nlohmann::json::array()}};
  // A null collection leaves CATEGORIES out altogether, which is how a product outside any module
  // system is represented here.
  if (collection) p["CATEGORIES"] = {{"1", {{"XML_ID", "1"}, {"NAME", collection}}}};
  for (const auto& [id, colour] : offers)
    p["OFFERS"].push_back({{"PRODUCT_ID", id}, {"NAME", name}, {"PRICE", "100"}, {"PROPS", {{"ATT_COLOR", {{"UF_NAME", colour}, {"ID", "1"}}}}}});
  // The colour went in as given above: an empty string still yields an ATT_COLOR entry with an
  // empty UF_NAME, as for the pillow and the topper.
  return p;
}

// Holds a small Mokvirs range in a shop that needs no router or server. Members are initialised in
// declaration order, so the world exists when the shop's scene object is created, and the shop
// pointer is already set when the constructor body fills it.
class MokvirsShopTest : public ::testing::Test {
 protected:
  MokvirsShopTest() {
    nlohmann::json list = nlohmann::json::array();
    list.push_back(RetailProduct("Чехол для стула растущего", nullptr, {{"cover", "белый"}}));
    list.push_back(RetailProduct("Стул растущий белый", nullptr, {{"chair", "белый"}}));
    list.push_back(RetailProduct("подушка 500*700", nullptr, {{"pillow", ""}}));
    list.push_back(RetailProduct("наматрасник на резинке 1600*200", nullptr, {{"topper", ""}}));
    list.push_back(RetailProduct("Шкаф двухдверный", "Лучик", {{"wardrobe-ms", "белый"}}));
    list.push_back(RetailProduct("Комод", nullptr, {{"chest", "белый"}}));
    list.push_back(RetailProduct("Кровать", "Лучик", {{"bed-white", "белый"}, {"bed-oak", "дуб сонома"}}));
    // The list goes through the text reader instead of being assigned directly, so the cases also
    // cover parsing. PrepareProducts then works on the parsed list in place, before the first
    // lookup.
    shop->products = ReadMokvirsProducts(list.dump());
    mokvirs::PrepareProducts(shop->products);
    // One colour name for the system "лучик": the configurator's "Белый шагрень" stands for the
    // offer colour "белый". Without it the coloured bed would have no offer whose colour matches
    // its own.
    shop->mapper.colors.push_back({"лучик", "Белый шагрень", "белый"});
  }
  ~MokvirsShopTest() override {
    // The destructor body runs before the members are destroyed, so open dialogs are hidden while
    // the world still exists. InstanceOrNull covers the cases that opened no dialog and may have
    // no manager.
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull()) dialogs->HideAll();
  }
  engine::World world;
  MokvirsShop* shop = engine::SceneObject::Create("MokvirsShop")->AddComponent<MokvirsShop>();
};

// Each case pairs the parts of one piece of furniture with the exact offer ids expected in order.
// The chair with a cover gives the cover first and the chair second, and "Отсутствует" as the
// cover's value drops the cover. The topper is listed once but must come back twice for the size
// 1600x2000x200. An unknown body gives an empty list, not an error.
TEST_F(MokvirsShopTest, TheOffersOfEachProductKind) {
  struct Case {
    PartsDictionary parts;
    std::vector<std::string> ids;
  };
  const std::vector<Case> cases = {
      {RetailParts({{"Корпус", "Стул растущий"}, {"Цвет", "белый"}, {"AdditionalParts_Чехол для стула", "Чехол"}}),
       {"cover", "chair"}},
      {RetailParts({{"Корпус", "Стул растущий"}, {"Цвет", "белый"}, {"AdditionalParts_Чехол для стула", "Отсутствует"}}),
       {"chair"}},
      {RetailParts({{"Корпус", "Подушка 500х700"}}), {"pillow"}},
      {RetailParts({{"Корпус", "Наматрасник на резинке"}, {"Размер", "1600x2000x200"}}), {"topper", "topper"}},
      // A module system without colour: by name and system, then by name alone.
      {RetailParts({{"Корпус", "Шкаф двухдверный"}, {"Модульная система", "Лучик"}}), {"wardrobe-ms"}},
      {RetailParts({{"Корпус", "Комод"}, {"Модульная система", "Лучик"}}), {"chest"}},
      // With colour: mapped through the colour names.
      {RetailParts({{"Корпус", "Кровать"}, {"Модульная система", "Лучик"}, {"Цвет", "Белый шагрень"}}), {"bed-white"}},
      {RetailParts({{"Корпус", "Неизвестное"}}), {}},
  };
  // A failing case is identified by the value of the first entry in its dictionary, since the ids
  // alone may not show which case it was.
  for (const Case& c : cases) EXPECT_EQ(RetailIds(shop->GetOffers(c.parts)), c.ids) << c.parts.begin()->second;
}

// Checks the colour lookup on its own first, then a rewrite rule that overrides its outcome for
// one product.
TEST_F(MokvirsShopTest, ColourNamesAndTheRewriteTable) {
  // Both the colour and the system are in capitals here while the stored entry is not, so the
  // lookup has to ignore case for Cyrillic letters too.
  EXPECT_EQ(shop->GetColor(std::string("БЕЛЫЙ ШАГРЕНЬ"), "ЛУЧИК"), "белый");
  // A colour without an entry comes back unchanged, while a missing colour stays missing instead
  // of turning into an empty string.
  EXPECT_EQ(shop->GetColor(std::string("красный"), "лучик"), "красный");
  EXPECT_EQ(shop->GetColor(std::nullopt, "лучик"), std::nullopt);
  // Rules are refused with false both when the text is not valid JSON and when it is a valid array
  // whose items are not objects.
  EXPECT_FALSE(shop->SetRewriteRules("{"));
  EXPECT_FALSE(shop->SetRewriteRules("[1]"));
  // The rule fits a bed of this system whose colour contains "бел". Both the configurator's "Белый
  // шагрень" and its mapped name "белый" contain that, so the case does not settle which of the
  // two the rule sees.
  ASSERT_TRUE(shop->SetRewriteRules(R"([{"collection":"лучик","nameContains":"кровать","colorContains":"бел","setColor":"Дуб сонома"}])"));
  const PartsDictionary bed = RetailParts({{"Корпус", "Кровать"}, {"Модульная система", "Лучик"}, {"Цвет", "Белый шагрень"}});
  // The same parts give "bed-white" without rules, so "bed-oak" can come only from the rewrite.
  // "Дуб сонома" in the rule also has to find the offer's "дуб сонома" despite the capital.
  EXPECT_EQ(RetailIds(shop->GetOffers(bed)), std::vector<std::string>{"bed-oak"});
}

// Sends one order that can be matched completely and one that cannot. The first goes straight to
// the page; the second is held back until the user agrees to leave out the unmatched line.
TEST_F(MokvirsShopTest, TheOrderGoesToThePageAndLinesWithoutAnOfferAreAskedAbout) {
  testing_support::RecordingHostPage page;
  FurnitureExportData chair;
  chair.fullName = "Стул растущий";
  chair.amount = 2;
  chair.partsNames = RetailParts({{"Корпус", "Стул растущий"}, {"Цвет", "белый"}, {"AdditionalParts_Чехол для стула", "Чехол"}});
  shop->SendOrder(std::vector<FurnitureExportData>{chair});
  ASSERT_EQ(page.CallsOf("sendMokvirsOrder").size(), 1u);
  // The line's amount applies to both of its offers, so two chairs with covers give quantity 2 for
  // the cover and 2 for the chair. Comparing parsed JSON ignores key order but still checks the
  // order of the array.
  EXPECT_EQ(nlohmann::json::parse(*page.calls[0].argument),
            nlohmann::json::parse(R"([{"PRODUCT_ID":"cover","QUANTITY":2},{"PRODUCT_ID":"chair","QUANTITY":2}])"));
  FurnitureExportData unknown;
  unknown.fullName = "Неизвестный шкаф";
  unknown.amount = 1;
  unknown.partsNames = RetailParts({{"Корпус", "Неизвестный шкаф"}});
  // One unmatched line holds back the whole order, including the chair that does have offers.
  shop->SendOrder(std::vector<FurnitureExportData>{chair, unknown});
  EXPECT_EQ(page.CallsOf("sendMokvirsOrder").size(), 1u);  // not sent before the user's word
  shop->ShowSendOrderMessage();                              // no "in the cart" yet
  // A frame has to pass before the dialogs are counted. Exactly one may be open: the question,
  // without a confirmation from ShowSendOrderMessage beside it.
  world.Step(1.0f / 60.0f);
  auto& dialogs = engine::ui::DialogManager::Instance();
  ASSERT_EQ(dialogs.OpenDialogs().size(), 1u);
  engine::ui::DialogAlert* ask = dialogs.OpenDialogs()[0];
  // The question has to name the furniture by its fullName, so that the user knows what will be
  // left out.
  EXPECT_NE(ask->GetBody().find("Неизвестный шкаф"), std::string::npos);
  // Agreeing sends the matched lines: the two entries are the chair's cover and the chair, and the
  // unknown cabinet adds nothing.
  ask->PressAffirmative();
  ASSERT_EQ(page.CallsOf("sendMokvirsOrder").size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(*page.calls[1].argument).size(), 2u);
}

// Adds one piece of cleanup to the network fixture. The certificate file is set through a static
// function and would outlast the test, so it is cleared in the destructor, which runs even when an
// ASSERT leaves the test early.
class MokvirsColoursTest : public net_testing::NetFixture {
 protected:
  ~MokvirsColoursTest() override { engine::WebRequest::SetExtraTrustedCaFile(""); }
};

// Follows the colour file from a TLS server to the shop, on to the router and back into the shop's
// own mapper, then repeats the download with an error status.
TEST_F(MokvirsColoursTest, TheColourFileReachesTheRouterAndAFailureChangesNothing) {
  testing_support::LocalHttpServer server(testing_support::LocalHttpServer::Mode::Tls);
  // The local server's certificate is not one the system knows, so its CA file has to be
  // registered before the first request.
  engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
  int status = 200;
  // The handler captures status by reference, so assigning 500 later changes the reply without
  // registering the route again. The body stays valid JSON in both phases.
  server.Routes().Get("/CatalogsJson/colors.json", [&](const httplib::Request&, httplib::Response& res) {
    res.status = status;
    res.set_content(R"({"colors":[{"moduleSystem":"лучик","color":"Белый шагрень","colorAlias":"белый"}]})", "application/json");
  });
  server.Start();
  DuduverudIzeriv::HttpConfig config;
  config.serverAddress = server.Url();
  MakeController(config);
  auto* router = engine::SceneObject::Create("MokvirsRouter")->AddComponent<MokvirsRouter>();
  auto* shop = engine::SceneObject::Create("MokvirsShop")->AddComponent<MokvirsShop>();
  world.Step(1.0f / 60.0f);
  std::string raised;
  // The listener copies the text into raised, which serves both as the signal to wait for and,
  // once cleared, as proof that the event did not fire again.
  shop->OnColorsLoaded.Add([&raised](const std::string& text) { raised = text; });
  shop->Init();
  ASSERT_TRUE(StepUntil([&] { return !raised.empty(); }));
  ASSERT_EQ(router->mokvirColorMapper.colors.size(), 1u);
  EXPECT_EQ(shop->mapper.colors.size(), 1u);  // back through the router's event
  status = 500;
  raised.clear();
  // The request count is taken before the second Init, so the wait below ends on the new request
  // and not on the first one.
  const std::size_t before = server.Requests().size();
  shop->Init();
  ASSERT_TRUE(StepUntil([&] { return server.Requests().size() > before; }));
  // The server having seen the request does not mean that the shop has handled the reply. The
  // extra frames give a wrongly accepted reply time to show before the checks that nothing
  // changed.
  for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(router->mokvirColorMapper.colors.size(), 1u);
}

// A catalog with two top-level sections and their descendants, linked by PARENT and ID. It covers
// a nested section (13 below 12 below 10), an element placed directly in a top section (K-4), a
// decimal comma (K-1) and a quantity of zero (K-2).
const char* kRetailCatalog = R"({
  "SECTIONS": {
    "k": {"NAME": "Кухни модульные Коб", "ID": "10", "PARENT": "0"},
    "kc": {"NAME": "Корпуса", "ID": "11", "PARENT": "10"},
    "kf": {"NAME": "Фасады", "ID": "12", "PARENT": "10"},
    "kfc": {"NAME": "Корпус под фасад", "ID": "13", "PARENT": "12"},
    "t": {"NAME": "Столешницы", "ID": "20", "PARENT": "0"},
    "tt": {"NAME": "Столешницы 38 мм", "ID": "21", "PARENT": "20"}
  },
  "ELEMENT": {
    "e1": {"ID": "K-1", "NAME": "Шкаф 600", "SECTION": "11", "PRICE": "1500,5", "QUANTITY": "3"},
    "e2": {"ID": "K-2", "NAME": "Фасад 600", "SECTION": "12", "PRICE": "700", "QUANTITY": "0"},
    "e3": {"ID": "K-3", "NAME": "Фасад с корпусом", "SECTION": "13", "PRICE": "900", "QUANTITY": "1"},
    "e4": {"ID": "K-4", "NAME": "Прямо в разделе", "SECTION": "10", "PRICE": "1", "QUANTITY": "1"},
    "e5": {"ID": "T-1", "NAME": "Столешница 3000", "SECTION": "21", "PRICE": "5000", "QUANTITY": "2"}
  }})";

// The kitchen part keeps sections 11, 12 and 13 and the elements K-1, K-2 and K-3. Section 10
// itself and K-4, which sits right in it, are left out. The tabletop part keeps T-1 by way of
// section 21.
TEST(HalvorkastenCatalogTest, ThePartsHoldTheDescendantsOfTheirSectionOnly) {
  const HalvorkastenShopPrice catalog = HalvorkastenShopPrice::FromJsonText(kRetailCatalog);
  const auto kwem = catalog.GetKwem();
  ASSERT_TRUE(kwem.has_value());
  EXPECT_EQ(kwem->SECTIONS.size(), 3u);
  EXPECT_EQ(kwem->ELEMENT.size(), 3u);  // not the element sitting in the matching section itself
  const auto tabletops = catalog.GetHalvorkastenTabletop();
  ASSERT_TRUE(tabletops.has_value());
  EXPECT_EQ(tabletops->ELEMENT.size(), 1u);
  // A part with nothing in it is reported as no value, so callers can tell "this catalog has none"
  // from an empty list.
  const HalvorkastenShopPrice none = HalvorkastenShopPrice::FromJsonText(R"({"SECTIONS":{},"ELEMENT":{}})");
  EXPECT_FALSE(none.GetKwem().has_value());
  EXPECT_FALSE(none.GetHalvorkastenTabletop().has_value());
}

// A point and a comma both work as the decimal separator, whatever the locale. The quantity acts
// as a switch: zero or absent makes the price 0, as does a price that is not a number.
TEST(HalvorkastenCatalogTest, PricesReadInvariantlyAndQuantityZeroPricesZero) {
  struct Case {
    const char* price;
    const char* quantity;
    float expected;
  };
  for (const Case& c : std::vector<Case>{{"1234.5", "1", 1234.5f}, {"1234,5", "1", 1234.5f}, {"700", "0", 0.0f},
                                         {"abc", "1", 0.0f}, {"700", nullptr, 0.0f}}) {
    HalvorkastenShopElement e;
    e.PRICE = c.price;
    // A null quantity leaves the element's QUANTITY at its default, which is the case of a catalog
    // entry without that field.
    if (c.quantity) e.QUANTITY = c.quantity;
    EXPECT_FLOAT_EQ(HalvorkastenShop::ElementPrice(e), c.expected) << c.price;
  }
}

// Puts both receiving routers and the shop into one world and steps it once, so that the
// components have had a frame before a catalog arrives. The data folder path is process-wide and
// is reset on the way out.
class HalvorkastenShopTest : public net_testing::NetFixture {
 protected:
  HalvorkastenShopTest() {
    kwem = engine::SceneObject::Create("KwemRouter")->AddComponent<KwemRouter>();
    own = engine::SceneObject::Create("HalvorkastenRouter")->AddComponent<HalvorkastenRouter>();
    shop = engine::SceneObject::Create("HalvorkastenShop")->AddComponent<HalvorkastenShop>();
    world.Step(1.0f / 60.0f);
  }
  ~HalvorkastenShopTest() override { engine::Paths::SetStreamingAssetsPath({}); }
  // Dereferences the parser without checking it, so it may be called only after a catalog has
  // reached the Kwem router. It returns null for an unknown code, which the waits below use as
  // "not there yet".
  const KwemModule* Module(const std::string& code) const {
    for (const KwemModule& m : kwem->parser->modules)
      if (m.vendorCode == code) return &m;
    return nullptr;
  }
  KwemRouter* kwem = nullptr;
  HalvorkastenRouter* own = nullptr;
  HalvorkastenShop* shop = nullptr;
};

// Goes through Init three times: a good download, then an error reply with one local copy, then an
// error reply with another. The codes differ each time, so what the router holds shows which
// source was read.
TEST_F(HalvorkastenShopTest, TheDownloadedCatalogPricesTheKwemModulesAndAFailureFallsBackToTheCopy) {
  testing_support::LocalHttpServer server;
  int status = 200;
  server.Routes().Get("/test/json_catalog.php", [&](const httplib::Request&, httplib::Response& res) {
    res.status = status;
    res.set_content(kRetailCatalog, "application/json");
  });
  server.Start();
  // The shop gets only the server's base address; the route registered above shows the path it
  // adds to it.
  shop->site = server.Url();
  shop->Init();
  ASSERT_TRUE(StepUntil([&] { return kwem->parser.has_value(); }));
  ASSERT_EQ(kwem->parser->modules.size(), 3u);
  EXPECT_EQ(Module("K-1")->sectionName, std::optional<std::string>(KwemParser::kCorpusSection));
  // The price is per piece: K-1 has quantity 3 and still costs 1500.5, not three times that. K-2
  // has a price of 700 but quantity 0, so it ends up at 0.
  EXPECT_FLOAT_EQ(Module("K-1")->price, 1500.5f);
  EXPECT_FLOAT_EQ(Module("K-2")->price, 0.0f);
  // A carcass section under a facade section: the facade name wins.
  EXPECT_EQ(Module("K-3")->sectionName, std::optional<std::string>("фасады"));
  const auto requests = server.Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().headers.find("Accept")->second, "application/json");

  // The download fails: the data folder's copy (its first character dropped) is read.
  testing_support::TempDir folder;
  // The temporary stream closes at the end of the statement, so the file is complete before Init
  // reads it. A space and an "x" stand before the JSON, and C-1 can appear only if neither reaches
  // the parser.
  std::ofstream(folder.Path() / "halvorkasten.txt")
      << " x" << R"({"SECTIONS":{"k":{"NAME":"Кухни модульные Коб","ID":"1"},"c":{"NAME":"Корпуса","ID":"2","PARENT":"1"}},)"
      << R"("ELEMENT":{"e":{"ID":"C-1","NAME":"Шкаф","SECTION":"2","PRICE":"10","QUANTITY":"1"}}})";
  engine::Paths::SetStreamingAssetsPath(folder.Path());
  status = 500;
  shop->Init();
  ASSERT_TRUE(StepUntil([&] { return Module("C-1") != nullptr; }));

  // A copy saved with a byte-order mark: the mark is its stray first character, and the catalog's
  // own "{" stays.
  std::ofstream(folder.Path() / "halvorkasten.txt", std::ios::trunc)
      << "\xEF\xBB\xBF" << R"({"SECTIONS":{"k":{"NAME":"Кухни модульные Коб","ID":"1"},"c":{"NAME":"Корпуса","ID":"2","PARENT":"1"}},)"
      << R"("ELEMENT":{"e":{"ID":"C-2","NAME":"Шкаф","SECTION":"2","PRICE":"10","QUANTITY":"1"}}})";
  shop->Init();
  // The server still answers 500. C-2 is only in the rewritten copy, so the wait cannot be met by
  // modules left from the previous load.
  ASSERT_TRUE(StepUntil([&] { return Module("C-2") != nullptr; }));
}

// A good catalog is loaded first, so that there is something to lose. Comparing the full dump
// shows that the cut-off text left every module as it was, not merely the same number of them.
TEST_F(HalvorkastenShopTest, AMalformedCatalogChangesNothing) {
  shop->SetPrice(kRetailCatalog);
  ASSERT_TRUE(kwem->parser.has_value());
  const std::string before = kwem->parser->ToJson().dump();
  shop->SetPrice("{\"SECTIONS\":");
  EXPECT_EQ(kwem->parser->ToJson().dump(), before);
}

// A retailer that sells only tabletops: its catalog has no kitchens for the Trellhaven router
// there is, and its tabletops still reach the tabletop router, by either road.
TEST_F(HalvorkastenShopTest, ACatalogOfTabletopsOnlyReachesTheTabletopRouter) {
  // This router has to be in the scene for the case to mean anything: the catalog holds nothing
  // for it, and that must not stop the tabletops from being delivered.
  engine::SceneObject::Create("TrellhavenRouter2")->AddComponent<TrellhavenRouter2>();
  const std::string tabletops = R"json({"SECTIONS":{"t":{"NAME":"Столешницы","ID":"20","PARENT":"0"},
      "t38":{"NAME":"Столешницы 38 мм","ID":"21","PARENT":"20"}},
      "ELEMENT":{"e":{"ID":"T-9","NAME":"Столешница 1,2м 38мм (Дуб светлый)","SECTION":"21","PRICE":"4200","QUANTITY":"1"}}})json";
  shop->SetPrice(tabletops);
  ASSERT_EQ(own->parser.tabletops.size(), 1u);
  EXPECT_EQ(own->parser.tabletops[0].code, "T-9");
}

// The tabletops are those of the sections below «Столешницы»: one put in that section itself is
// left out of the tabletop part, by either road, and the log names it.
TEST_F(HalvorkastenShopTest, ATabletopDirectlyInTheTabletopsSectionIsLeftOutAndNamed) {
  // T-1 belongs to section 20 itself and T-2 to section 21 below it, so only T-2 counts as a
  // tabletop. The same text is used for direct reading, for SetPrice and for the download.
  const std::string catalog = R"json({"SECTIONS":{"t":{"NAME":"Столешницы","ID":"20","PARENT":"0"},
      "t38":{"NAME":"Столешницы 38 мм","ID":"21","PARENT":"20"}},
      "ELEMENT":{"a":{"ID":"T-1","NAME":"Столешница 3,0м 38мм (Дуб)","SECTION":"20","PRICE":"4000","QUANTITY":"1"},
                 "b":{"ID":"T-2","NAME":"Столешница 1,2м 38мм (Дуб)","SECTION":"21","PRICE":"4200","QUANTITY":"1"}}})json";
  const HalvorkastenShopPrice read = HalvorkastenShopPrice::FromJsonText(catalog);
  ASSERT_TRUE(read.GetHalvorkastenTabletop().has_value());
  EXPECT_EQ(read.GetHalvorkastenTabletop()->ELEMENT.size(), 1u);
  EXPECT_EQ(read.TabletopsOutsideTheirSubsections(), std::vector<std::string>{"Столешница 3,0м 38мм (Дуб)"});
  // In the larger catalog the only tabletop sits in a subsection, so there is nothing to report.
  EXPECT_TRUE(HalvorkastenShopPrice::FromJsonText(kRetailCatalog).TabletopsOutsideTheirSubsections().empty());

  testing_support::LogCapture log;
  shop->SetPrice(catalog);
  ASSERT_EQ(own->parser.tabletops.size(), 1u);
  EXPECT_EQ(own->parser.tabletops[0].code, "T-2");
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "Столешница 3,0м 38мм (Дуб)"));

  testing_support::LocalHttpServer server;
  server.Routes().Get("/test/json_catalog.php", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(catalog, "application/json");
  });
  server.Start();
  shop->site = server.Url();
  // SetPrice has already logged this warning, so without clearing the log the wait below would
  // succeed before the download had been handled.
  log.Clear();
  shop->Init();
  ASSERT_TRUE(StepUntil([&] { return log.Has(engine::LogType::Warning, "Столешница 3,0м 38мм (Дуб)"); }));
  ASSERT_EQ(own->parser.tabletops.size(), 1u);  // the newer catalog's rows replace the older
  EXPECT_EQ(own->parser.tabletops[0].code, "T-2");
}

// Three line maps are merged into one object of code and amount. Kwem lines count under their map
// key, the others under vendorCode, so V-1 from two maps becomes 1 + 3 = 4 although the keys "a"
// and "b" differ.
TEST(HalvorkastenOrderTest, AmountsOfOneCodeAreSummed) {
  ExportModulesMap kwemLines, trellLines, ownLines;
  kwemLines["k-1"].amount = 2;
  trellLines["a"].vendorCode = "V-1";
  trellLines["a"].amount = 1;
  ownLines["b"].vendorCode = "V-1";
  ownLines["b"].amount = 3;
  ownLines["c"].vendorCode = "T-1";
  ownLines["c"].amount = 1;
  EXPECT_EQ(nlohmann::json::parse(HalvorkastenShop::OrderJson(&kwemLines, &trellLines, &ownLines)),
            nlohmann::json::parse(R"({"k-1":2,"V-1":4,"T-1":1})"));
  // Null stands for a factory without lines and is accepted for each of the three maps. With none
  // at all the result is an empty object, not an empty string.
  EXPECT_EQ(HalvorkastenShop::OrderJson(nullptr, nullptr, nullptr), "{}");
  testing_support::RecordingHostPage page;
  engine::World world;
  auto* shop = engine::SceneObject::Create("HalvorkastenShop")->AddComponent<HalvorkastenShop>();
  shop->SendOrder(&kwemLines, nullptr, nullptr);
  ASSERT_EQ(page.CallsOf("CounstructorOrder").size(), 1u);
  // The raw text can be compared here because a single key leaves no question of order.
  EXPECT_EQ(*page.calls[0].argument, R"({"k-1":2})");
}

}  // namespace
}  // namespace DuduverudIzeriv
