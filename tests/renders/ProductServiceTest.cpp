// The render service's price list against a real local TLS server: the request after a login
// without headers of its own, option and category read as names or numbers, the names, values and
// prices per group, the cheapest and the best affordable pair, and the failure paths (an HTTP
// error empties the list, an unreadable reply keeps it).

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/JsonError.h"
#include "net/AuthorizationController.h"
#include "renders/orders/ProductService.h"
#include "tests/net/NetFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "engine/net/WebRequest.h"

namespace ProductSystem {
namespace {

using DuduverudIzeriv::AuthorizationController;

// Drives the product service in two ways. The first fixture runs it against a TLS server on this
// machine: a test sets the status and reply, fires a login, steps frames until the request
// arrives, then waits for the service to react. The second fixture uses no network and hands the
// service ready-made lists, so prices can be checked for exact sums. Between them stands a test of
// the JSON reader alone.
Product Make(std::string name, ProductOption option, int price, ProductCategory category = ProductCategory::RENDER,
             std::string value = "") {
  Product p;
  p.name = std::move(name);
  p.option = option;
  p.price = price;
  p.category = category;
  p.value = std::move(value);
  return p;
}

// The handler runs on the server's own threads while the test steps frames, so what it records is
// written under the mutex. A test picks the next answer by setting `status` and `reply` before it
// logs in.
class ProductServiceTest : public net_testing::NetFixture {
 protected:
  ProductServiceTest() : server(testing_support::LocalHttpServer::Mode::Tls) {
    // One route catches every GET path, so a request to an unexpected path is still recorded and
    // shows up in `paths` instead of vanishing as a 404.
    server.Routes().Get(R"(.*)", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      paths.push_back(req.path);
      // The placeholder separates a header that was not sent from one sent with no value.
      authorizations.push_back(req.has_header("Authorization") ? req.get_header_value("Authorization") : "(none)");
      res.status = status;
      res.set_content(reply, "application/json");
    });
    server.Start(2);
    // The setting is static, not part of this server, so it outlives the fixture; the destructor
    // sets it again for the tests that follow. It has to be in place before the first login makes
    // an HTTPS request.
    engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
    DuduverudIzeriv::HttpConfig config;
    config.serverAddress = server.HttpUrl();
    config.apiServerPath = server.HttpUrl();
    MakeController(config);
    auth = engine::SceneObject::Create("Authorization")->AddComponent<AuthorizationController>();
    engine::SceneObject* object = engine::SceneObject::Create("Products");
    object->AddComponent<ApiProductNetController>();
    service = object->AddComponent<ProductService>();
    // One frame passes before a test fires its first login.
    world.Step(1.0f / 60.0f);
  }
  ~ProductServiceTest() override {
    // Members are destroyed in reverse order, so the mutex, the vectors and the reply go before
    // `server`. Stopping here keeps a late request from running the handler on members that no
    // longer exist.
    server.Stop();
    engine::WebRequest::SetExtraTrustedCaFile("");
  }
  std::size_t Asked() {
    std::lock_guard<std::mutex> lock(mutex);
    return paths.size();
  }
  // A login, then frames until the server saw the request.
  bool Login() {
    // The count is taken before the event, so the wait also works for a second or third login.
    // True means only that the server saw the request; the service may not have handled the reply
    // yet, which is why the tests wait again.
    const std::size_t before = Asked();
    auth->OnAuthorized.Invoke(true);
    return StepUntil([&] { return Asked() > before; });
  }

  testing_support::LocalHttpServer server;
  std::mutex mutex;
  std::vector<std::string> paths, authorizations;
  int status = 200;
  std::string reply;
  int loads = 0;
  AuthorizationController* auth = nullptr;
  ProductService* service = nullptr;
};

TEST_F(ProductServiceTest, ALoginLoadsTheListWithoutHeadersAndFillsTheGroups) {
  service->OnProductsLoaded.Add([this] { ++loads; });
  // Names and numbers are mixed on purpose: option 0 must land with QUALITY and 1 with RESOLUTION,
  // category 0 with RENDER and 1 with PANORAMA. The last record has no value and must still be
  // read.
  reply = R"([{"id":1,"name":"Низкое","value":"0","option":"QUALITY","price":100,"category":"RENDER"},
             {"id":2,"name":"Высокое","value":"2","option":0,"price":300,"category":0},
             {"id":3,"name":"1920*1080","value":"1920*1080","option":"RESOLUTION","price":50,"category":"RENDER"},
             {"id":4,"name":"Панорама","value":"1","option":0,"price":70,"category":"PANORAMA"},
             {"id":5,"name":"4096*2048","value":"4096*2048","option":1,"price":20,"category":1},
             {"id":6,"name":"Ячейка","option":"AMOUNT","price":5,"category":"CELL"}])";
  ASSERT_TRUE(Login());
  ASSERT_TRUE(StepUntil([&] { return loads == 1; }));
  EXPECT_TRUE(service->ProductsLoaded());
  EXPECT_EQ(paths.at(0), "/api/v2/products");
  EXPECT_EQ(authorizations.at(0), "(none)");
  EXPECT_EQ(service->GetRenderQualityNames(), (std::vector<std::string>{"Низкое", "Высокое"}));
  EXPECT_EQ(service->GetRenderResolutionNames(), (std::vector<std::string>{"1920*1080"}));
  EXPECT_EQ(service->GetPanoramaQualityNames(), (std::vector<std::string>{"Панорама"}));
  EXPECT_EQ(service->GetPanoramaResolutionNames(), (std::vector<std::string>{"4096*2048"}));
  EXPECT_EQ(service->GetRenderQualityNamesValues().at("Высокое"), "2");
  // A price is the sum of both parts: 300 + 50.
  EXPECT_EQ(service->GetRenderPrice("Высокое", "1920*1080"), 350);
  // An unknown quality makes the whole price 0, not the 50 of the resolution that does exist.
  EXPECT_EQ(service->GetRenderPrice("высокое", "1920*1080"), 0) << "names are compared exactly";
  EXPECT_EQ(service->GetPanoramaPrice("Панорама", "4096*2048"), 90);
  // The cheapest of each group: 100 + 50. The panorama prices 70 and 20 must not count here.
  EXPECT_EQ(service->GetMinRenderPrice(ProductCategory::RENDER), 150);
  EXPECT_EQ(service->productRepository.GetAll(ProductCategory::CELL).size(), 1u);

  // A logout keeps the list; an unreadable reply to the next login keeps it as well.
  auth->OnAuthorized.Invoke(false);
  reply = "<html>oops</html>";
  ASSERT_TRUE(Login());
  ASSERT_TRUE(StepUntil([&] { return log.Has(engine::LogType::Error, "The product list cannot be read"); }));
  // The loaded event did not fire again, so listeners hear only of lists that were really read.
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(service->ProductsLoaded());
  EXPECT_EQ(service->GetRenderQualityNames().size(), 2u);

  // An HTTP error empties it.
  status = 500;
  reply = "down";
  ASSERT_TRUE(Login());
  EXPECT_TRUE(StepUntil([&] { return !service->ProductsLoaded(); }));
  EXPECT_TRUE(service->productRepository.GetAll().empty());
  // -1 means there is no pair to price, which keeps it apart from the 0 of an unknown name.
  EXPECT_EQ(service->GetMinRenderPrice(ProductCategory::RENDER), -1);
  EXPECT_FALSE(service->GetMaxQualityAndResolutionRender(1000, ProductCategory::RENDER));
  EXPECT_EQ(loads, 1);
}

TEST(ProductReader, RejectsWhatIsNotAProductArray) {
  // In turn: an object instead of an array, an element that is no object, an unknown option name,
  // a category number out of range, a price given as text, a price above the int maximum of
  // 2147483647, and text that is not JSON.
  for (const char* bad : {"{}", "[1]", R"([{"option":"COLOUR"}])", R"([{"category":9}])", R"([{"price":"10"}])",
                          R"([{"price":3000000000}])", "not json"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(ReadProducts(bad), engine::JsonError);
  }
  // A null name does not reject the record, and missing keys such as the price are accepted too.
  const auto read = ReadProducts(R"([{"name":null,"option":"PERSONAL_TEXTURE","category":2}])");
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].option, ProductOption::PERSONAL_TEXTURE);
  EXPECT_EQ(read[0].category, ProductCategory::CELL);
}

// Calls the success handler directly with three qualities (100, 200, 400) and three resolutions
// (50, 100, 300), each named after its price. `world` is a member, so it exists before the
// constructor body creates the scene object.
class ProductPrices : public ::testing::Test {
 protected:
  ProductPrices() {
    service = engine::SceneObject::Create("Products")->AddComponent<ProductService>();
    for (int price : {100, 200, 400})
      list.push_back(Make("q" + std::to_string(price), ProductOption::QUALITY, price));
    for (int price : {50, 100, 300})
      list.push_back(Make("r" + std::to_string(price), ProductOption::RESOLUTION, price));
    service->OnGetRequestSuccess(list);
  }
  // Two levels can be missing: no pair gives "none", while a pair lacking one half shows "-" in
  // that place.
  static std::string Pair(const std::optional<std::vector<std::optional<Product>>>& pair) {
    if (!pair) return "none";
    auto name = [](const std::optional<Product>& p) { return p ? p->name : std::string("-"); };
    return name((*pair)[0]) + "+" + name((*pair)[1]);
  }
  engine::World world;
  std::vector<Product> list;
  ProductService* service = nullptr;
};

TEST_F(ProductPrices, TheBestAffordablePairWalksBothListsGreedily) {
  // With 149 the quality takes 100 and the remaining 49 buys no resolution; with 99 no quality
  // fits but r50 does. At 450 the answer is q200+r100 for 300, although q400+r50 would cost
  // exactly 450: the result is not the dearest pair that fits. A budget equal to the price is
  // enough, as 150 and 700 show.
  struct Case {
    float budget;
    const char* pair;
  } cases[] = {{320, "q200+r100"}, {150, "q100+r50"}, {149, "q100+-"}, {120, "q100+-"},
               {99, "-+r50"},        {10000, "q400+r300"}, {700, "q400+r300"}, {450, "q200+r100"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.budget);
    EXPECT_EQ(Pair(service->GetMaxQualityAndResolutionRender(c.budget, ProductCategory::RENDER)), c.pair);
  }
  EXPECT_EQ(Pair(service->GetMaxQualityAndResolutionRender(1000, ProductCategory::PANORAMA)), "none");
}

TEST_F(ProductPrices, TheCheapestPairNeedsBothGroupsAndTheFirstDuplicateNamePrices) {
  EXPECT_EQ(service->GetMinRenderPrice(ProductCategory::RENDER), 150);
  // The cheaper duplicate goes to the end, so a lookup by name still meets the entry of 100 first.
  list.push_back(Make("q100", ProductOption::QUALITY, 1));
  list.push_back(Make("p", ProductOption::QUALITY, 7, ProductCategory::PANORAMA));
  service->OnGetRequestSuccess(list);
  EXPECT_EQ(service->GetRenderPrice("q100", "r50"), 150) << "the first of duplicate names";
  // The minimum looks at each entry, not at the first per name: 1 + 50.
  EXPECT_EQ(service->GetMinRenderPrice(ProductCategory::RENDER), 51);
  EXPECT_EQ(service->GetMinRenderPrice(ProductCategory::PANORAMA), -1) << "qualities without resolutions";
  EXPECT_EQ(service->GetRenderPrice("q100", "missing"), 0);
  // The name and option match, but the product belongs to PANORAMA, so the category takes part in
  // the lookup.
  EXPECT_EQ(service->productRepository.FindProduct("p", ProductOption::QUALITY, ProductCategory::RENDER), nullptr);
}

}  // namespace
}  // namespace ProductSystem
