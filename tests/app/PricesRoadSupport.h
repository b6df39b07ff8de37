#pragma once
// What the price, estimate and order roads through the program's start scene share: stepping until
// a condition holds (bounded by wall time), the catalogs loaded, a piece placed through the editor
// with a plain box as its model, clicks as input-script steps, objects under a canvas, the fields
// of a form body and the open alerts; the company's configs served by the test server, the
// packed configs pointing the program at it, and a recording endpoint for the estimate servers.

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <mutex>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "core/utils/UtilsHierarchy.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/FurnitureController.h"
#include "prices/ExelManager.h"
#include "scene/room/RoomObject.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"

namespace prices_road {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

inline bool StepUntil(StartSceneFixture& program, const std::function<bool()>& done) {
  return testing_support::StepFramesUntil(program, done, 90);
}

inline bool Loaded() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  return loader && loader->CatalogLoaded && !loader->IsLoading();
}

// Places the item through the editor, handing it a plain box model when its bundle is asked for
// (with `modelLoaded`, a second piece of an item takes the model the first one brought).
inline FurnitureController* Place(StartSceneFixture& program, Furniture* item, bool modelLoaded = false) {
  BundlesLoader::Instance()->downloadBundles = false;  // the test hands the models over
  RoomTestGUI::Instance()->CreateSimpleOrComplexFurniture(item, false);
  for (int i = 0; i < 300; ++i) {
    const std::vector<std::string> queued = BundlesLoader::Instance()->QueuedBundles();
    if (modelLoaded || std::find(queued.begin(), queued.end(), item->GetUrl()) != queued.end()) {
      if (!modelLoaded) {
        engine::SceneObject* model = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
        model->SetName(item->name);
        model->AddComponent<FurnitureController>();
        BundlesLoader::Instance()->DeliverBundle(item->GetUrl(), model);
      }
      program.Frames(3);
      RoomObject* ro = RoomTestGUI::Instance()->CurrentRoomObject.Get();
      return ro ? ro->furnitureController.Get() : nullptr;
    }
    program.Frames(1);
  }
  return nullptr;
}

// A press and release on the centre of the object.
inline std::string Click(const engine::SceneObject& o) {
  EXPECT_TRUE(o.ActiveInHierarchy()) << o.GetName();
  const engine::Rect r = engine::ui::RectTransform::Of(o)->GetScreenRect();
  const int x = static_cast<int>(r.x + r.width / 2), y = static_cast<int>(r.y + r.height / 2);
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 1\ndown 0\nwait 1\nup 0\nwait 2\n";
}

inline engine::SceneObject* Under(const std::string& root, const std::string& path) {
  engine::SceneObject* canvas = engine::SceneObject::Find(root);
  EXPECT_NE(canvas, nullptr) << root;
  engine::Transform* found = canvas ? canvas->GetTransform().Find(path) : nullptr;
  EXPECT_NE(found, nullptr) << path;
  return found ? &found->GetSceneObject() : nullptr;
}

inline std::vector<std::pair<std::string, std::string>> FormFields(const std::string& body) {
  std::vector<std::pair<std::string, std::string>> fields;
  std::size_t start = 0;
  while (start < body.size()) {
    const std::size_t end = std::min(body.find('&', start), body.size());
    const std::string pair = body.substr(start, end - start);
    const std::size_t eq = pair.find('=');
    fields.emplace_back(httplib::detail::decode_url(pair.substr(0, eq), true),
                        eq == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(eq + 1), true));
    start = end + 1;
  }
  return fields;
}

inline std::vector<std::string> Alerts() {
  std::vector<std::string> texts;
  if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull())
    for (const engine::ui::DialogAlert* a : dialogs->OpenDialogs()) texts.push_back(a->GetTitle() + "|" + a->GetBody());
  return texts;
}

// The company's folder on the test server and the price catalogs of the test factory's router.
inline constexpr const char* kFolder = "/DirazuvudOzezavo/";
inline constexpr const char* kRouterPriceCatalogs = R"({"catalogs":[{"name":"Demo","exelRouters":[
  {"router":"DemoRouter","type":"TestFactoryRouter","serverPath":""}]}]})";

// A bedroom catalog, a decor catalog and a group of parts counted for the project.
inline constexpr const char* kBedroomAndDecorCatalog = R"({"catalogs":[
    {"name":"Мебель для спальни","id":1,"subCatatlogs":[{"name":"Шкафы","id":2,"furnitures":[
      {"name":"Шкаф","id":30,"type":0,"factory":"Демо","price":10}]}]},
    {"name":"Декор","id":3,"subCatatlogs":[{"name":"Вазы","id":4,"furnitures":[
      {"name":"Ваза","id":40,"type":0,"factory":"Демо","price":10}]}]}],
  "defaultAdditionalParts":[{"name":"Ручки","factory":"Демо","useCustomAmount":true,"parts":[{"name":"Ручка"}]}]})";

// The company "Демо" priced by the test factory's list, with one furniture catalog "demo.json";
// `moreFields` (each ending in a comma) go in front of the price catalog.
inline std::string CompanyMainConfig(const std::string& moreFields = {},
                                     const std::string& catalogEntry = R"({"name":"Мебель","id":7,"path":"demo.json"})") {
  return R"({"companyName":"Демо",)" + moreFields +
         R"("priceCatalog":{"name":"Demo","exelRouters":[{"factory":["Демо"]}]},
      "currentCatalogs":{"furnituresCatalogs":[)" + catalogEntry + "]}}";
}

// Serves the company: the server config pointing back at the server over https, the main config
// and the furniture catalog `catalogFile`.
inline void ServeCompanyConfigs(testing_support::LocalHttpServer& server, std::string mainConfig,
                                std::string catalog, const std::string& catalogFile = "demo.json") {
  // The client advances its handshake once per frame; a busy machine's frame may be long.
  server.Routes().set_read_timeout(10, 0);
  server.Routes().set_write_timeout(10, 0);
  const std::string https = "https" + server.HttpUrl().substr(4);
  server.Routes().Get("/CatalogsJson/ServerConfig.json", [https](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"resourcessSeverAddress":")" + https + R"("})", "application/json");
  });
  const std::string configs = std::string(kFolder) + "CatalogsJson/";
  server.Routes().Get(configs + "/MainConfig.json",
                      [mainConfig = std::move(mainConfig)](const httplib::Request&, httplib::Response& res) {
                        res.set_content(mainConfig, "application/json");
                      });
  server.Routes().Get(configs + "/" + catalogFile, [catalog = std::move(catalog)](const httplib::Request&, httplib::Response& res) {
    res.set_content(catalog, "application/json");
  });
}

// Serves a router's price file `file` from the company's "Prices/" folder.
inline void ServePriceFile(testing_support::LocalHttpServer& server, const std::string& file, std::string text) {
  server.Routes().Get(std::string(kFolder) + "Prices/" + file,
                      [text = std::move(text)](const httplib::Request&, httplib::Response& res) {
                        res.set_content(text, "application/json");
                      });
}

// The address settings naming the test server as both the content and the API server.
inline std::string ServerAndApiConfig(const testing_support::LocalHttpServer& server) {
  return R"({"serverAddress":")" + server.HttpUrl() + R"(","apiServerPath":")" + server.HttpUrl() + R"("})";
}

// The current company's router in force, of type R, once `ready` holds for it; null when that does
// not come in time.
template <class R>
R* RouterInForce(StartSceneFixture& program, const std::function<bool(R&)>& ready) {
  R* router = nullptr;
  const bool found = StepUntil(program, [&] {
    const ExelManager* prices = ExelManager::Instance();
    const ExelCatalog* catalog = prices ? prices->CurrentExelCatalog() : nullptr;
    const ExelCatalog::ExelRouter* entry = catalog ? catalog->ActiveRouter() : nullptr;
    router = entry && entry->router.Exists() ? entry->router->GetComponent<R>() : nullptr;
    return router && ready(*router);
  });
  return found ? router : nullptr;
}

// The program's packed configs for one test: "Configs/HttpConfig.json" and
// "Configs/PriceCatalogs.json" plus `more` files (paths under the folder), and the test server's
// certificate trusted; all undone when it goes.
class PackedAssets {
 public:
  PackedAssets(const testing_support::LocalHttpServer& server, const std::string& httpConfig,
               const std::string& priceCatalogs, const std::vector<std::pair<std::string, std::string>>& more = {}) {
    engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
    EXPECT_TRUE(engine::WriteFileAtomic(dir_.Path() / "Configs" / "HttpConfig.json", httpConfig));
    EXPECT_TRUE(engine::WriteFileAtomic(dir_.Path() / "Configs" / "PriceCatalogs.json", priceCatalogs));
    for (const auto& [path, text] : more) EXPECT_TRUE(engine::WriteFileAtomic(dir_.Path() / path, text));
    engine::Paths::SetStreamingAssetsPath(dir_.Path());
  }
  ~PackedAssets() {
    engine::Paths::SetStreamingAssetsPath({});
    engine::WebRequest::SetExtraTrustedCaFile("");
  }
  PackedAssets(const PackedAssets&) = delete;
  PackedAssets& operator=(const PackedAssets&) = delete;

 private:
  testing_support::TempDir dir_;
};

// An endpoint that keeps every body posted to it and answers with a status and body the test sets.
struct RecordingEndpoint {
  std::mutex mutex;
  std::vector<std::string> bodies;
  int status = 200;
  std::string answer;
  std::string type;
  RecordingEndpoint(std::string firstAnswer, std::string contentType)
      : answer(std::move(firstAnswer)), type(std::move(contentType)) {}
  void Serve(testing_support::LocalHttpServer& server, const std::string& pattern) {
    server.Routes().Post(pattern, [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      bodies.push_back(req.body);
      res.status = status;
      res.set_content(answer, type.c_str());
    });
  }
  std::size_t Count() {
    std::lock_guard<std::mutex> lock(mutex);
    return bodies.size();
  }
  std::string Last() {
    std::lock_guard<std::mutex> lock(mutex);
    return bodies.empty() ? std::string() : bodies.back();
  }
  void Answer(int s, std::string body) {
    std::lock_guard<std::mutex> lock(mutex);
    status = s;
    answer = std::move(body);
  }
};

// The texts of the toasts shown now, and whether one of them is `text`.
inline std::vector<std::string> Toasts() {
  std::vector<std::string> texts;
  if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull())
    for (const auto& t : dialogs->Toasts()) texts.push_back(t.text);
  return texts;
}
inline bool Toasted(const std::string& text) {
  const std::vector<std::string> texts = Toasts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The served catalog's wardrobe ("Мебель для спальни", "Шкафы", "Шкаф") placed, with thirty frames
// for its price; gives its furniture, or nullptr with a test failure when the catalog has none.
inline FurnitureController* PlaceTheWardrobe(StartSceneFixture& program) {
  Furniture* wardrobe = FurnitureData::inst()->GetFurnitureWithName("Мебель для спальни", "Шкафы", "Шкаф");
  EXPECT_NE(wardrobe, nullptr) << "the served catalog's wardrobe";
  if (!wardrobe) return nullptr;
  FurnitureController* placed = Place(program, wardrobe);
  program.Frames(30);
  return placed;
}

}  // namespace prices_road
