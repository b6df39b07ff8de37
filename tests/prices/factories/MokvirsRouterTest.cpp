// The Mokvirs router: the product list as read and prepared, the look-ups and the colour mapper,
// the pricing steps (growing furniture, textiles, collection furniture with the collection rules,
// the fallback, the markup), and the catalog road: the colour text, the product request through
// the REST server, a failed request keeping the products.

#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "net/HttpConfigController.h"
#include "prices/ExelManager.h"
#include "prices/factories/mokvirs/MokvirsRouter.h"
#include "tests/net/NetFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace DuduverudIzeriv {
namespace {

// The tests address these entries by position, so p[6] is ID 7, and a new entry belongs at the
// end. The irregularities are deliberate inputs: the double space, guillemets and &quot; of ID 1,
// the decimal comma of ID 2, the trailing space in the collection name of ID 7, its two equal
// prices of 7000, and the unreadable price of ID 8.
const char* kProducts = R"([
  {"ID": "1", "NAME": "Стол  растущий «Рост» &quot;М&quot; белый", "OFFERS": [{"NAME": "Стол растущий белый", "PRICE": "5000", "PROPS": {"ATT_COLOR": {"UF_NAME": "белый", "ID": "c1"}}}]},
  {"ID": "2", "NAME": "Стул растущий", "OFFERS": [{"NAME": "Стул", "PRICE": "3000,5"}]},
  {"ID": "3", "NAME": "Чехол для стула растимир", "OFFERS": [{"NAME": "Чехол", "PRICE": "700"}]},
  {"ID": "4", "NAME": "чехол на диван 2850*750", "OFFERS": [{"NAME": "Чехол", "PRICE": "1200"}]},
  {"ID": "5", "NAME": "Наматрасник", "OFFERS": [{"NAME": "наматрасник на резинке 900*150", "PRICE": "2500"}]},
  {"ID": "6", "NAME": "Кровать левая малая розовая", "CATEGORIES": {"a": {"XML_ID": "x", "NAME": "Растимир"}},
   "OFFERS": [{"NAME": "Кровать", "PRICE": "9000"}]},
  {"ID": "7", "NAME": "Комод", "CATEGORIES": {"b": {"XML_ID": "y", "NAME": "Лучик "}},
   "OFFERS": [{"NAME": "Комод аква", "PRICE": "8000", "PROPS": {"ATT_COLOR": {"UF_NAME": "аква / белый"}}},
              {"NAME": "Комод аква дешёвый", "PRICE": "7000", "PROPS": {"ATT_COLOR": {"UF_NAME": "Аква / белый"}}},
              {"NAME": "Комод аква тоже", "PRICE": "7000", "PROPS": {"ATT_COLOR": {"UF_NAME": "аква / белый"}}},
              {"NAME": "Комод принт", "PRICE": "9500", "PROPS": {"ATT_COLOR": {"UF_NAME": "принт зоопарк"}}},
              {"NAME": "Комод принт 2", "PRICE": "9900", "PROPS": {"ATT_COLOR": {"UF_NAME": "принт зоопарк"}}}]},
  {"ID": "8", "NAME": "Пуф", "OFFERS": [{"NAME": "Пуф", "PRICE": "дорого", "PROPS": {"ATT_COLOR": {"UF_NAME": "жёлтый"}}}]},
  {"ID": "9", "NAME": "Сонька текстиль", "OFFERS": [{"NAME": "Текстиль", "PRICE": "450"}]}
])";

// Fills the router by hand, with no server, so that look-ups and pricing are tested apart from the
// request that normally brings the products.
class MokvirsRouterTest : public net_testing::NetFixture {
 protected:
  MokvirsRouterTest() {
    router = engine::SceneObject::Create("MokvirsДемо")->AddComponent<MokvirsRouter>();
    // Reading and preparing are two steps: the first turns the text into products, the second
    // changes them in place. The look-ups and prices below rely on both having run.
    router->products = ReadMokvirsProducts(kProducts);
    mokvirs::PrepareProducts(router->products);
  }
  MokvirsRouter* router = nullptr;
};

TEST_F(MokvirsRouterTest, PreparationCleansNamesAndReadsPrices) {
  const MokvirsProducts& p = router->products;
  // Runs of spaces shrink to one, and guillemets and the &quot; entity disappear. A plain quote
  // character survives, as the \"Мини\" product below shows.
  EXPECT_EQ(p[0].NAME, "Стол растущий Рост М белый");
  EXPECT_FLOAT_EQ(p[1].OFFERS[0].price, 3000.5f);
  // A price that is no number does not stop the preparation: it becomes 0 and the text is logged
  // as an error.
  EXPECT_EQ(p[7].OFFERS[0].price, 0.0f);
  // The ё of a colour is folded to е, so colours are compared in the е spelling.
  EXPECT_EQ(p[7].OFFERS[0].PROPS.ATT_COLOR.UF_NAME, "желтый");
  EXPECT_TRUE(log.Has(engine::LogType::Error, "дорого"));
  // CATEGORIES is an object with arbitrary keys; its values end up as the list of collections,
  // where a look-up needs just the name.
  ASSERT_EQ(p[5].collections.size(), 1u);
  EXPECT_EQ(p[5].collections[0].NAME, "Растимир");
  EXPECT_EQ(p[4].GetOffer()->NAME, "наматрасник на резинке 900*150");
  MokvirsProducts plainQuotes = ReadMokvirsProducts(R"([{"NAME": "Полка \"Мини\""}])");
  mokvirs::PrepareProducts(plainQuotes);
  EXPECT_EQ(plainQuotes[0].NAME, "Полка \"Мини\"");
  EXPECT_EQ(plainQuotes[0].GetOffer(), nullptr);
  EXPECT_THROW(ReadMokvirsProducts(R"({"NAME": 1})"), std::exception);
}

TEST_F(MokvirsRouterTest, LookUpsAndColours) {
  const MokvirsProducts& p = router->products;
  // Case and outer spaces of the wanted name are ignored. The result points into the list itself,
  // so it must not be kept once the list is replaced or resized.
  EXPECT_EQ(mokvirs::FindProductByName(p, " стул РАСТУЩИЙ "), &p[1]);
  EXPECT_EQ(mokvirs::FindProduct(p, "комод", "лучик"), nullptr);  // the collection compared untrimmed
  EXPECT_EQ(mokvirs::FindProduct(p, "КОМОД", "лучик "), &p[6]);
  // Several offers of one colour: the cheapest, the first of equals; with a print the dearest.
  EXPECT_EQ(mokvirs::FindProductOffer(p, "ком", "аква / белый", "лучик", false), &p[6].OFFERS[1]);
  // The beginning "ком" is enough for this look-up, and "лучик" matches although the stored
  // collection name ends in a space, which FindProduct above refuses. Of the two print offers,
  // 9500 and 9900, the true flag selects 9900.
  EXPECT_EQ(mokvirs::FindProductOffer(p, "ком", "принт зоопарк", "лучик", true), &p[6].OFFERS[4]);
  // An empty colour finds nothing; it does not stand for any colour.
  EXPECT_EQ(mokvirs::FindProductOffer(p, "ком", "", "лучик", true), nullptr);
  // Without a collection the first offer of the colour is returned, here the one at 8000, although
  // two at 7000 follow it. Case and trailing spaces do not matter.
  EXPECT_EQ(mokvirs::FindProductOfferByNameAndColor(p, "комод  ", "АКВА / БЕЛЫЙ", false), &p[6].OFFERS[0]);
  EXPECT_EQ(mokvirs::FindProductOfferByNameAndColor(p, "комод", "", false), nullptr);
  // This offer has no ATT_COLOR at all, so the second word is met by a name and not by a colour.
  EXPECT_EQ(mokvirs::FindProductOfferContainsNameAndColor(p, "сонька", "текстиль"), &p[8].OFFERS[0]);
  // An alias holds for its own module system, compared without case. Elsewhere the colour passes
  // through unchanged, and an absent colour stays absent.
  router->SetColors(R"({"colors": [{"moduleSystem": "Лучик", "color": "Мятный", "colorAlias": "аква / белый"}]})");
  EXPECT_EQ(router->GetColor(std::string("мятный"), "лучик"), "аква / белый");
  EXPECT_EQ(router->GetColor(std::string("мятный"), "другая"), "мятный");
  EXPECT_EQ(router->GetColor(std::nullopt, "лучик"), std::nullopt);
  std::string name;
  // ToJson returns the mapper's text and, through its argument, the name of the scene object, so
  // its result can be read back with FromJson.
  EXPECT_EQ(MokvirColorMapper::FromJson(router->ToJson(name)).colors.size(), 1u);
  EXPECT_EQ(name, "MokvirsДемо");
  // A mapper text that does not read keeps the mapper.
  router->SetColors("not json");
  EXPECT_EQ(router->mokvirColorMapper.colors.size(), 1u);
}

TEST_F(MokvirsRouterTest, PricingSteps) {
  struct Case {
    const char* what;
    PartsDictionary parts;
    float price;
  };
  // The carcass "Стол растущий Рост М " and the colour " белый" together give the prepared name of
  // product 1, hence 5000. A chosen cover is added to its chair, 3000.5 + 700 = 3700.5, while
  // "Отсутствует" adds nothing. The topper size 900x2000x150 leads to "900*150" in the offer's
  // name, and "Принт зоо" is enough to find "принт зоопарк".
  const Case cases[] = {
      {"growing table", {{"Корпус", "Стол растущий Рост М "}, {"Цвет", " белый"}}, 5000.0f},
      {"growing chair, no cover", {{"Корпус", "Стул растущий"}, {"Цвет", "синий"}, {"AdditionalParts_Чехол для стула", "Отсутствует"}}, 3000.5f},
      {"growing chair with cover", {{"Корпус", "Стул растущий"}, {"Цвет", "синий"}, {"AdditionalParts_Чехол для стула", "Чехол|1"}}, 3700.5f},
      {"cover by size", {{"Корпус", "Чехол на диван"}, {"Размер", "1955x500x835"}}, 1200.0f},
      {"topper by first and third piece", {{"Корпус", "Наматрасник на резинке"}, {"Размер", "900x2000x150"}}, 2500.0f},
      {"C1 small left pink bed", {{"Корпус", "Кровать без лесенки левая малая"}, {"Цвет", "Розовый"}, {"Модульная система", "Растимир"}}, 9000.0f},
      {"collection colour: the cheapest", {{"Корпус", "Комод"}, {"Цвет", "аква / белый"}, {"Модульная система", "лучик "}}, 7000.0f},
      {"print colour: the dearest", {{"Корпус", "Комод"}, {"Цвет", "Принт зоо"}, {"Модульная система", "лучик "}}, 9900.0f},
      {"fallback by textile collection", {{"Корпус", "Сонька текстиль"}, {"Цвет", "any"}}, 450.0f},
      {"nothing matches", {{"Корпус", "Шкаф"}, {"Цвет", "синий"}, {"Модульная система", "лучик"}}, 0.0f},
      {"no carcass", {{"Цвет", "синий"}}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FLOAT_EQ(router->GetModulePrice(c.parts), c.price);
  }
  // A missing price is returned as 0 and also reported with its colour, so the log tells an
  // unknown item from a free one.
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No price for color синий"));
  // The markup is a percentage: 5000 plus 20 per cent is 6000. An unfound item stays at 0, since
  // there is nothing to raise.
  router->SetMarkup(20);
  EXPECT_FLOAT_EQ(router->GetModulePrice(PartsDictionary{{"Корпус", "Стол растущий Рост М"}, {"Цвет", "белый"}}), 6000.0f);
  EXPECT_FLOAT_EQ(router->GetModulePrice(PartsDictionary{{"Корпус", "Шкаф"}}), 0.0f);
  // With no products loaded, pricing answers 0 instead of failing, so it may be called before the
  // list has arrived.
  router->products.clear();
  EXPECT_FLOAT_EQ(router->GetModulePrice(PartsDictionary{{"Корпус", "Стол растущий Рост М"}, {"Цвет", "белый"}}), 0.0f);
  EXPECT_EQ(router->GetModulePrice(std::string("x")), 0.0f);
  EXPECT_TRUE(router->GetAllModulesPrice().empty());
}

TEST_F(MokvirsRouterTest, SettingsReplaceTheWords) {
  // Settings are laid over the existing values: c4 is replaced, while c1, which the text does not
  // mention, keeps its default.
  router->ApplySettings(nlohmann::ordered_json::parse(R"({"garmoshkaLeft": "левый", "words": {"c4": "радуга"}})"));
  EXPECT_EQ(router->garmoshkaLeft, "левый");
  EXPECT_EQ(router->words.c4, "радуга");
  EXPECT_EQ(router->words.c1, MokvirsWords().c1);
  // A value of the wrong type throws, and the words set earlier remain in force.
  EXPECT_THROW(router->ApplySettings(nlohmann::ordered_json::parse(R"({"words": {"c4": 5}})")), std::exception);
  EXPECT_EQ(router->words.c4, "радуга");
}

// The router's reads answer false, so the price manager learns from the product list's arrival
// that it holds prices: it becomes the working, active router of the company's catalog, and only
// of a catalog that holds it.
TEST_F(MokvirsRouterTest, TheArrivedProductListMakesItTheCompanysWorkingRouter) {
  // The catalogs name a router's type as text, so the type is registered before they are loaded.
  MokvirsRouter::Register();
  auto* manager = engine::SceneObject::Create("ExelManager")->AddComponent<ExelManager>();
  ASSERT_TRUE(manager->LoadPriceCatalogs(R"({"catalogs":[
      {"name":"Демо Mokvirs","exelRouters":[{"router":"MokvirsCompany","type":"MokvirsRouter"}]},
      {"name":"Другая","exelRouters":[{"router":"OtherRouter","type":"Quenvale3dPriceRouter"}]}]})"));
  ASSERT_EQ(manager->catalogs.size(), 2u);
  // The router under test here is the one the manager built for the catalog. The fixture's own
  // router belongs to no catalog.
  auto* ours = manager->catalogs[0]->exelRouters[0].router.Get()->GetComponent<MokvirsRouter>();
  ASSERT_NE(ours, nullptr);
  const MokvirsProducts list = ReadMokvirsProducts(kProducts);

  // Another company chosen: the list arriving changes nothing of its catalog.
  RouterConfig other;
  // The catalog is chosen by the configuration's name; the factory "Чужая" is the name of neither
  // catalog.
  other.name = "Другая";
  other.factoriesNames = {"Чужая"};
  ASSERT_TRUE(manager->InitRoutersFromConfiguration(other));
  const ExelCatalog::ExelRouter* before = manager->CurrentExelCatalog()->ActiveRouter();
  ours->HandleProductsLoaded(list);
  EXPECT_EQ(manager->CurrentExelCatalog()->name, "Другая");
  EXPECT_EQ(manager->CurrentExelCatalog()->ActiveRouter(), before);
  // Passes both when the current catalog does not hold the router and when it holds it without
  // having marked it as working.
  EXPECT_FALSE(manager->FindExelRouter("MokvirsCompany") && manager->FindExelRouter("MokvirsCompany")->Working);

  // The retailer chosen: its router is not working until the list arrives, then it is the
  // catalog's active router and prices the company's items.
  RouterConfig mokvirs;
  mokvirs.name = "Демо Mokvirs";
  mokvirs.factoriesNames = {"Демо Mokvirs"};
  ASSERT_TRUE(manager->InitRoutersFromConfiguration(mokvirs));
  ExelCatalog* current = manager->CurrentExelCatalog();
  ASSERT_NE(current, nullptr);
  EXPECT_FALSE(current->exelRouters[0].Working);
  // Read answers false because the products come later, and that answer must not mark the router
  // as working.
  EXPECT_FALSE(ours->Read("{}"));
  EXPECT_FALSE(current->exelRouters[0].Working);
  ours->HandleProductsLoaded(list);
  EXPECT_TRUE(current->exelRouters[0].Working);
  ASSERT_NE(current->ActiveRouter(), nullptr);
  EXPECT_EQ(current->ActiveRouter()->RouterName(), "MokvirsCompany");
  // The manager hands out the interface pointer. The cast converts ours to the same type, as an
  // object's base part can lie at another address than the object.
  EXPECT_EQ(manager->GetCurrentFurnitureCalculator("Демо Mokvirs"), static_cast<IFurnitureCalculator*>(ours));
  // No module system is given, so the first offer of the colour counts, 8000. With "лучик " the
  // same carcass and colour cost 7000 in PricingSteps.
  EXPECT_FLOAT_EQ(ours->GetModulePrice(PartsDictionary{{"Корпус", "Комод"}, {"Цвет", "аква / белый"}}), 8000.0f);
}

class MokvirsCatalogTest : public net_testing::NetFixture {
 protected:
  MokvirsCatalogTest() : server(testing_support::LocalHttpServer::Mode::Tls) {
    // The pattern accepts one or more slashes before "proxy", so a server path ending in a slash
    // still reaches the route.
    server.Routes().Get(R"(/api/v2/+proxy/get/mokvirs_products)", [this](const httplib::Request& req, httplib::Response& res) {
      // The handler runs on a server thread while the test changes status and body, hence the lock
      // around the shared fields.
      std::lock_guard<std::mutex> lock(mutex);
      ++requests;
      authorization = req.get_header_value("Authorization");
      res.status = status;
      res.set_content(body, "application/json");
    });
    server.Start();
    // The client must trust the local server's certificate authority before the first request, or
    // the TLS connection is refused.
    engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
    HttpConfig config;
    config.apiServerPath = server.HttpUrl();
    MakeController(config);
    router = engine::SceneObject::Create("Mokvirs")->AddComponent<MokvirsRouter>();
    world.Step(1.0f / 60.0f);
  }
  ~MokvirsCatalogTest() override {
    // The handler uses body, status and mutex, which are declared after server and therefore
    // destroyed before it. Stopping the server first keeps a late request from touching them. The
    // CA file is a static setting, so it is reset for the tests that follow.
    server.Stop();
    engine::WebRequest::SetExtraTrustedCaFile("");
  }
  int Requests() {
    std::lock_guard<std::mutex> lock(mutex);
    return requests;
  }

  testing_support::LocalHttpServer server;
  std::mutex mutex;
  int requests = 0;
  int status = 200;
  std::string body = kProducts;
  std::string authorization;
  MokvirsRouter* router = nullptr;
};

TEST_F(MokvirsCatalogTest, TheColourTextRequestsTheProductsAndAFailureKeepsThem) {
  int loaded = 0, mappers = 0;
  router->OnProductLoaded.Add([&](const MokvirsProducts&) { ++loaded; });
  router->OnMapperUpdated.Add([&](const MokvirColorMapper&) { ++mappers; });
  // Even an empty colour list starts the product request. The mapper event fires within the call,
  // whereas the products need frames to arrive.
  router->SetColors(R"({"colors": []})");
  EXPECT_EQ(mappers, 1);
  ASSERT_TRUE(StepUntil([&] { return loaded == 1; }));
  EXPECT_EQ(router->products.size(), 9u);
  EXPECT_EQ(router->products[0].NAME, "Стол растущий Рост М белый");
  EXPECT_TRUE(authorization.empty());
  {
    std::lock_guard<std::mutex> lock(mutex);
    status = 500;
  }
  EXPECT_FALSE(router->Read("ignored"));
  // A failed request raises no loaded event, so the wait is on the server's counter.
  ASSERT_TRUE(StepUntil([&] { return Requests() == 2; }));
  // The server counts a request before the client has dealt with the answer. These frames give the
  // failure time to arrive; without them the checks below could pass too early.
  for (int i = 0; i < 30; ++i) world.Step(1.0f / 60.0f);
  EXPECT_EQ(router->products.size(), 9u);
  EXPECT_EQ(loaded, 1);
  {
    std::lock_guard<std::mutex> lock(mutex);
    status = 200;
    // Now the status is good and the text is broken, so the failure lies in reading the list and
    // not in the request.
    body = "[{\"NAME\": 5";
  }
  EXPECT_FALSE(router->ReadFromPath("x"));
  ASSERT_TRUE(StepUntil([&] { return Requests() == 3; }));
  for (int i = 0; i < 30; ++i) world.Step(1.0f / 60.0f);
  EXPECT_EQ(router->products.size(), 9u);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Mokvirs"));
}

}  // namespace
}  // namespace DuduverudIzeriv
