// The price API road through the program itself (its start scene, headless) against a TLS server
// that is the content, resources and REST server at once. The company asks for its default retail
// price: the start posts it to "/api/v2/prices" (company, JSON, RETAIL) and applies the answer, so
// a placed piece costs the served price and the router's cache file holds it; the "Цены" button's
// order panel opens the price list view, which lists it. "Обновить цены из личного кабинета"
// without a login asks with two buttons and, without the login, sends the device-bound list
// request.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "core/utils/UtilsHierarchy.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/FurnitureController.h"
#include "core/base/DeviceUID.h"
#include "prices/ExelManager.h"
#include "prices/FurniturePricesView.h"
#include "prices/model/IFurnitureCalculator.h"
#include "prices/model/JsonPriceData.h"
#include "scene/room/RoomObject.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/toolkit/tables/TableManager.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_prices_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::LocalHttpServer;
using testing_support::StartSceneFixture;

// It starts and ends with a slash, so a relative path is appended to it directly and the result is
// an absolute route.
constexpr const char* kFolder = "/DirazuvudOzezavo/";
// The name "Demo" has to equal the priceCatalog name in MainConfig.json, and "DemoRouter" the
// routerName of the price answer. No route serves "Prices/demo.json" in this test, so the price
// can only come from the posted request.
constexpr const char* kPriceCatalogs = R"({"catalogs":[{"name":"Demo","exelRouters":[
  {"router":"DemoRouter","type":"Quenvale3dPriceRouter","serverPath":"Prices/demo.json"}]}]})";

// Copies of the request parts the checks need, because the request object belongs to the server's
// handler. For the login only the presence of the Authorization header is kept, not its value.
struct Seen {
  std::string method, target, body;
  bool authorization = false;
};

// Steps the program until `done`, bounded by wall time (TLS handshakes on a loaded machine).
bool FramesUntil(StartSceneFixture& program, const std::function<bool()>& done) {
  return testing_support::StepFramesUntil(program, done, 90);
}

// Does not click by itself: it returns a script for Play, aimed at where the element is at the
// moment of the call. The element must therefore already be on screen, and a click on something a
// former click opens has to be built after that one was played. It returns a value, so it can only
// use EXPECT; an unknown path records a failure and gives an empty script.
std::string Click(const std::string& path) {
  // The order panel on its canvas, the price windows on theirs.
  engine::Transform* found = nullptr;
  // The first canvas that holds the path wins, and a canvas that does not exist is passed over.
  for (const char* name : {"PricesCanvas", "PriceWindowsCanvas"}) {
    engine::SceneObject* canvas = engine::SceneObject::Find(name);
    if (!found && canvas) found = canvas->GetTransform().Find(path);
  }
  EXPECT_NE(found, nullptr) << path;
  if (!found) return {};
  EXPECT_TRUE(found->GetSceneObject().ActiveInHierarchy()) << path;
  const engine::Rect r = engine::ui::RectTransform::Of(found->GetSceneObject())->GetScreenRect();
  // The middle of the element, cut to whole pixels: x 100 with width 51 gives 125.5 and so 125.
  const int x = static_cast<int>(r.x + r.width / 2), y = static_cast<int>(r.y + r.height / 2);
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 1\ndown 0\nwait 1\nup 0\nwait 2\n";
}

// Has the editor create the piece, waits until the item's bundle is asked for and then delivers a
// cube in its place. Gives null when the bundle is not queued within 300 frames or when no room
// object is current afterwards.
FurnitureController* Place(StartSceneFixture& program, Furniture* item) {
  BundlesLoader::Instance()->downloadBundles = false;  // the test hands the model over
  RoomTestGUI::Instance()->CreateSimpleOrComplexFurniture(item, false);
  for (int i = 0; i < 300; ++i) {
    const std::vector<std::string> queued = BundlesLoader::Instance()->QueuedBundles();
    if (std::find(queued.begin(), queued.end(), item->GetUrl()) != queued.end()) {
      engine::SceneObject* model = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
      model->SetName("Шкаф");
      // The controller has to be on the model before delivery, since the one returned below is
      // read from the room object made from it.
      model->AddComponent<FurnitureController>();
      BundlesLoader::Instance()->DeliverBundle(item->GetUrl(), model);
      program.Frames(3);
      RoomObject* ro = RoomTestGUI::Instance()->CurrentRoomObject.Get();
      return ro ? ro->furnitureController.Get() : nullptr;
    }
    program.Frames(1);
  }
  return nullptr;
}

TEST(PricesRoad, TheStartAppliesTheServedRetailPriceAndTheOrderPanelShowsItAndAsksForTheDeviceList) {
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  server.Start();
  // Guards seen: the route handlers add to it on the server's threads while the test reads it on
  // its own.
  std::mutex mutex;
  std::vector<Seen> seen;
  auto record = [&](const httplib::Request& req) {
    std::lock_guard<std::mutex> lock(mutex);
    seen.push_back({req.method, req.target, req.body, req.has_header("Authorization")});
  };
  // Drops the four letters "http" and keeps everything from the colon on, so host and port stay
  // the same and only the scheme changes.
  const std::string https = "https" + server.HttpUrl().substr(4);
  server.Routes().Get("/CatalogsJson/ServerConfig.json", [https](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"resourcessSeverAddress":")" + https + R"("})", "application/json");
  });
  // This ends in a slash and the routes below begin with one, so they are registered as
  // "CatalogsJson//MainConfig.json" with both slashes, and a request has to match that.
  const std::string configs = std::string(kFolder) + "CatalogsJson/";
  // Three values here tie the pieces together: defaultRetailPrice turns on the posted request, the
  // factory "Демо" is the one the item names, and "wardrobes.json" is the next route.
  server.Routes().Get(configs + "/MainConfig.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"companyName":"Демо","functionalityConfig":{"defaultRetailPrice":true},
                        "priceCatalog":{"name":"Demo","exelRouters":[{"factory":["Демо"]}]},
                        "currentCatalogs":{"furnituresCatalogs":[{"name":"Шкафы","id":7,"path":"wardrobes.json"}]}})",
                    "application/json");
  });
  server.Routes().Get(configs + "/wardrobes.json", [](const httplib::Request&, httplib::Response& res) {
    // The catalog's own price is 10, so a placed piece that costs 4321 cannot have taken it from
    // here.
    res.set_content(R"({"catalogs":[{"name":"Шкафы","id":1,"subCatatlogs":[{"name":"Распашные","id":2,"furnitures":[
                          {"name":"Шкаф","id":30,"type":0,"factory":"Демо","price":10}]}]}]})",
                    "application/json");
  });
  JsonPriceData retail;
  retail.title = "DemoRouter";
  // The key is the item's name in lower case, "шкаф" for "Шкаф", and the look-up in the calculator
  // below uses the same form.
  retail.pricesDictionary["шкаф"] = 4321;
  // The price data travels as a string inside the answer, not as a nested object: dump() adds the
  // quotes and escapes those within, so {"a":1} would become "{\"a\":1}".
  const std::string answer = R"({"json":)" + nlohmann::json(retail.ToJson()).dump() +
                             R"(,"routerName":"DemoRouter","format":"json","status":1,"companyName":"Демо","updatedTime":7})";
  server.Routes().Post("/api/v2/prices", [&](const httplib::Request& req, httplib::Response& res) {
    record(req);
    res.set_content(answer, "application/json");
  });
  // Takes any path below personal_prices. The empty list leads to the "Нет обновлений для цен"
  // toast at the end.
  server.Routes().Get(R"(/api/v2/personal_prices/.*)", [&](const httplib::Request& req, httplib::Response& res) {
    record(req);
    res.set_content("[]", "application/json");
  });

  testing_support::TempDir assets, data;
  // Configuration, assets path and CA file are all in place before the program is built, because
  // its start already sends requests.
  ASSERT_TRUE(engine::WriteFileAtomic(assets.Path() / "Configs" / "HttpConfig.json",
                                      R"({"serverAddress":")" + server.HttpUrl() + R"(","apiServerPath":")" +
                                          server.HttpUrl() + R"("})"));
  ASSERT_TRUE(engine::WriteFileAtomic(assets.Path() / "Configs" / "PriceCatalogs.json", kPriceCatalogs));
  engine::Paths::SetStreamingAssetsPath(assets.Path());
  engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    // Returns copies taken under the lock, so the caller can look at them while the server goes on
    // recording.
    auto requests = [&](const std::string& prefix) {
      std::lock_guard<std::mutex> lock(mutex);
      std::vector<Seen> found;
      for (const Seen& s : seen)
        if (s.target.starts_with(prefix)) found.push_back(s);
      return found;
    };
    ExelManager* manager = nullptr;
    // A missing manager, router or calculator counts as "not yet" rather than as a failure, so
    // this can be polled from the first frame on.
    auto served = [&] {
      manager = ExelManager::Instance();
      ExelCatalog::ExelRouter* entry = manager ? manager->FindExelRouter("DemoRouter") : nullptr;
      IFurnitureCalculator* calculator = entry ? entry->Calculator() : nullptr;
      if (!calculator) return false;
      const auto& all = calculator->GetAllModulesPrice();
      const auto it = all.find("шкаф");
      return it != all.end() && it->second == 4321;
    };
    ASSERT_TRUE(FramesUntil(program, served)) << "the start applies the company's retail price";
    const std::vector<Seen> posts = requests("/api/v2/prices");
    // Exactly one: a start that posts twice fails here, and posts[0] is not read from an empty
    // list.
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].method, "POST");
    // The company is percent-encoded UTF-8, two bytes for each Cyrillic letter: "Д" is D0 94 and
    // becomes %D0%94.
    EXPECT_EQ(posts[0].body, "company=%D0%94%D0%B5%D0%BC%D0%BE&contentFormat=JSON&priceType=RETAIL");
    EXPECT_FALSE(posts[0].authorization);
    const std::optional<std::string> cache = engine::ReadTextFile(ExelManager::CachePath("DemoRouter"));
    ASSERT_TRUE(cache) << "the router's cache file holds the served price";
    EXPECT_NE(cache->find("4321"), std::string::npos);

    Furniture* item = FurnitureData::inst()->GetFurnitureWithName("Шкафы", "Распашные", "Шкаф");
    ASSERT_NE(item, nullptr);
    FurnitureController* placed = Place(program, item);
    ASSERT_NE(placed, nullptr);
    EXPECT_FLOAT_EQ(placed->GetPrice(), 4321.0f);

    // Clears what the start left open, so the first picture has no dialog in it and the alert
    // checked later is the one the button opens.
    engine::ui::DialogManager::Instance().HideAll();
    program.Frames(5);
    const engine::Texture2D before = program.Shot(true);
    program.Play(Click("Цены"));
    program.Play(Click("OrderPanel/Список цен"));
    FurniturePricesView* view = engine::World::Current().FindObjectOfType<FurniturePricesView>(true);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->GetSceneObject().ActiveInHierarchy());
    program.Frames(10);
    TableManager* tables = view->tableManager.Get();
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(tables->titleText->GetText(), "Список цен");
    // A table that is not found becomes an empty list and fails the size check, instead of reading
    // an empty optional. Index 0 is the header, index 1 the price.
    const std::vector<std::string> names = tables->GetValuesFromCellsInTable("Цены 01", "Price").value_or(std::vector<std::string>{});
    ASSERT_EQ(names.size(), 2u) << "the header and the one price";
    EXPECT_EQ(names[1], "4321");
    const engine::Texture2D shown = program.Shot(true);
    EXPECT_GT(testing_support::ChangedShare(before, shown, 560, 260, 1360, 820), 0.05f) << "the price list window";

    // Closed again; the personal-account update without a login.
    program.Play(Click("FurniturePricesView/Закрыть"));
    program.Play(Click("OrderPanel/Обновить цены из личного кабинета"));
    engine::ui::DialogAlert* alert = engine::ui::DialogManager::Instance().TopDialog();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->GetTitle(), "Необходима авторизация");
    EXPECT_EQ(alert->GetAffirmativeText(), "Авторизация");
    EXPECT_EQ(alert->GetDismissiveText(), "Без Авторизации");
    // Nothing may be sent while the question is still open; the request is due only after the
    // dismissive button.
    EXPECT_TRUE(requests("/api/v2/personal_prices/").empty());
    alert->PressDismissive();
    ASSERT_TRUE(FramesUntil(program, [&] { return !requests("/api/v2/personal_prices/by_device/get/list/").empty(); }));
    const Seen list = requests("/api/v2/personal_prices/by_device/get/list/").front();
    EXPECT_EQ(list.target, "/api/v2/personal_prices/by_device/get/list/" + DeviceUID::GetDeviceUid() +
                               "/%D0%94%D0%B5%D0%BC%D0%BE");
    EXPECT_FALSE(list.authorization);
    EXPECT_TRUE(FramesUntil(program, [&] {
      for (const auto& t : engine::ui::DialogManager::Instance().Toasts())
        if (t.text == "Нет обновлений для цен") return true;
      return false;
    }));
  }
  // Both settings are static and outlive the test, so they are set again only after the inner
  // block has destroyed the program that uses them.
  engine::Paths::SetStreamingAssetsPath({});
  engine::WebRequest::SetExtraTrustedCaFile("");
}

}  // namespace

}  // namespace app_prices_road_test_file
