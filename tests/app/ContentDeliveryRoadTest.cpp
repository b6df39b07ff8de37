// Opening a project fetches its models and their pictures, in the program's own run
// (interior::RunApplication, headless, its screenshot): a saved room of three catalog items is
// opened from the command line against a content server that fails one item's model four times
// before it serves it and serves two different "wood.jpg" from two factories' folders. The
// failing model is asked for five times, one request after the other, with the other models
// loading in between; the screenshot of the room in 3D shows each model in its own picture's
// colour where a run without models shows none of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "app/lib/Application.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "core/projects/RoomSaver.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "tests/support/GlbWriter.h"
#include "tests/support/ProgramServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_content_delivery_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;
using Clock = std::chrono::steady_clock;

constexpr const char* kRoot = "/DirazuvudOzezavo/";

struct Item {
  const char* name;
  const char* factory;  // the folder of its picture below "Textures/Furniture/"
  const char* picture;
  engine::Color color;
  float x;
};
// The stool's model fails four times before it is served.
const Item kItems[] = {
    {"chair", "FabA", "wood.jpg", {0.95f, 0.05f, 0.05f, 1}, -1.2f},
    {"table", "FabB", "wood.jpg", {0.05f, 0.05f, 0.95f, 1}, 0.0f},
    {"stool", "FabC", "metal.png", {0.05f, 0.9f, 0.05f, 1}, 1.2f},
};
constexpr int kStool = 2;

std::string Bundle(const Item& item) {
  testing_support::GlbWriter glb("model");
  const int root = glb.AddGroup(item.name);
  glb.AddBox({"Body", "Skin", {0, 0.4f, 0}, {0.8f, 0.8f, 0.8f}, {1, 1, 1, 1}}, 0, root);
  const std::string picture = item.picture;
  const std::string stem = picture.substr(0, picture.find('.'));
  glb.AddComponent(root, "DuduverudIzeriv.TexturesDependencies",
                   std::string(R"({"texturesPath":")") + item.factory + R"(","texturesNames":[{"name":")" + stem +
                       R"(","nameWithExtension":")" + picture + R"("}],)" +
                       R"("materialDependencies":[{"textureId":0,"targetMaterial":"Skin","materialProperty":"_MainTex"}]})");
  return glb.Bytes();
}

std::string Picture(const Item& item) {
  engine::Texture2D picture(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) picture.SetPixel(x, y, item.color);
  const std::vector<std::uint8_t> bytes =
      std::string(item.picture).ends_with(".jpg") ? picture.EncodeToJPG() : picture.EncodeToPNG();
  return {bytes.begin(), bytes.end()};
}

std::string BundlePath(const Item& item) { return std::string(kRoot) + "Bundles/Store/" + item.name + "_android"; }
std::string PicturePath(const Item& item) {
  return std::string(kRoot) + "Textures/Furniture/" + item.factory + "/" + item.picture;
}

// The company's content server: configurations, a catalog of the three items, the bundles'
// version list, the models and their pictures. Each model request is timed from its arrival to
// its answer.
class ContentServer {
 public:
  std::atomic<bool> serveModels{true};
  std::atomic<int> stoolFailuresLeft{0};

  struct Timed {
    std::string path;
    Clock::time_point start, end;
    int status = 0;
  };

  ContentServer() {
    server_.Routes().set_read_timeout(10, 0);
    server_.Routes().set_write_timeout(10, 0);
    const std::string https = "https" + server_.HttpUrl().substr(4);
    const std::string folder = std::string(kRoot) + "CatalogsJson/";
    Json("/CatalogsJson/ServerConfig.json", R"({"resourcessSeverAddress":")" + https + R"("})");
    Json(folder + "/MainConfig.json",
         R"({"companyName":"Fab","currentCatalogs":{"furnituresCatalogs":[{"name":"Мебель","id":7,"path":"store.json"}]}})");
    std::string furnitures, versions;
    for (const Item& item : kItems) {
      furnitures += std::string(furnitures.empty() ? "" : ",") + R"({"name":")" + item.name +
                    R"(","id":)" + std::to_string(11 + (&item - kItems)) +
                    R"(,"modelPath":"Store","size":{"width":0.8,"height":0.8,"length":0.8}})";
      versions += std::string(versions.empty() ? "" : ",") + R"({"name":")" + item.name +
                  R"(_android","variants":[{"dir":"/Store","time":1700000000,"size":1}]})";
    }
    Json(folder + "/store.json", R"({"catalogs":[{"name":"Мебель","id":1,"subCatatlogs":[{"name":"Разное","id":2,"furnitures":[)" +
                                     furnitures + "]}]}]}");
    Json(std::string(kRoot) + "Bundles/bundle_version_control.php", R"({"files":[)" + versions + "]}");
    for (const Item& item : kItems) {
      const std::string bundle = Bundle(item);
      const bool stool = &item == &kItems[kStool];
      server_.Routes().Get(BundlePath(item), [this, bundle, stool, path = BundlePath(item)](const httplib::Request&,
                                                                                            httplib::Response& res) {
        Timed timed{path, Clock::now(), {}, 200};
        // A little time in each answer, so that overlapping requests would show.
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        if (!serveModels || (stool && stoolFailuresLeft.fetch_sub(1) > 0)) {
          timed.status = 503;
          res.status = 503;
        } else {
          res.set_content(bundle, "model/gltf-binary");
        }
        timed.end = Clock::now();
        std::lock_guard<std::mutex> lock(mutex_);
        models_.push_back(timed);
      });
      const std::string picture = Picture(item);
      server_.Routes().Get(PicturePath(item), [picture](const httplib::Request&, httplib::Response& res) {
        res.set_content(picture, "image/png");
      });
    }
  }
  int Hits(const std::string& path) const { return server_.Hits(path); }
  std::vector<Timed> Models() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return models_;
  }
  void ForgetModels() {
    std::lock_guard<std::mutex> lock(mutex_);
    models_.clear();
  }

 private:
  void Json(const std::string& path, std::string body) {
    server_.Routes().Get(path, [body](const httplib::Request&, httplib::Response& res) {
      res.set_content(body, "application/json");
    });
  }
  mutable std::mutex mutex_;
  std::vector<Timed> models_;
  // The program's server (its data folder names it), stopped before the members its routes use go.
  testing_support::ProgramServer server_{1, false};
};

bool StepUntil(StartSceneFixture& program, const std::function<bool()>& done, int seconds = 120) {
  return testing_support::StepFramesUntil(program, done, seconds);
}

bool WaitFor(const std::function<bool()>& done, int seconds) {
  const auto deadline = Clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// The program's own stop request (as the system's terminate signal gives it) lands here once the
// run has given its handler back.
void IgnoreStop(int) {}

// One headless run of the program (on this thread, as it runs by itself): it opens `project`,
// clicks the 3D view now and then, and a watching thread stops it once `ready` holds (bounded by
// wall time) and a little while after; it writes `shot` as it ends. The exit code.
int RunUntil(const std::filesystem::path& folder, const std::filesystem::path& data, const std::filesystem::path& project,
             const std::filesystem::path& shot, const std::function<bool()>& ready, int seconds, bool& wasReady) {
  const std::filesystem::path input = folder / (shot.stem().string() + ".txt");
  {
    std::ofstream script(input);
    // The 3D view's button at the top right, clicked every 30 frames: the project opens on the plan.
    for (int frame = 20; frame < 200000; frame += 30)
      script << frame << " move 1878 1050\n" << frame + 1 << " down 0\n" << frame + 2 << " up 0\n";
  }
  auto previous = std::signal(SIGTERM, IgnoreStop);
  std::atomic<bool> ended{false};
  bool sawReady = false;
  std::thread watch([&] {
    sawReady = WaitFor([&] { return ended || ready(); }, seconds) && !ended;
    // The models' pictures are drawn within a few frames of their arrival.
    if (sawReady) WaitFor([&] { return ended.load(); }, 3);
    // Asked again until the run has taken the request (it listens from its first frame on).
    while (!ended) {
      std::raise(SIGTERM);
      WaitFor([&] { return ended.load(); }, 1);
    }
  });
  const int code = interior::RunApplication({"--headless", "--frames", "100000000", "--input", input.string(),
                                             "--screenshot", shot.string(), "--data-dir", data.string(),
                                             project.string()});
  ended = true;
  watch.join();
  std::signal(SIGTERM, previous);
  wasReady = sawReady;
  return code;
}

engine::Texture2D ReadPng(const std::filesystem::path& file) {
  std::ifstream f(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(f)), {});
  engine::Texture2D image(2, 2);
  EXPECT_TRUE(image.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))) << file;
  return image;
}

// Pixels whose colour is clearly that of the item's picture (its one strong channel), lit or shaded;
// the corner view gizmo's red, green and blue axes at the top right are not the room's.
int PixelsOf(const engine::Texture2D& image, const Item& item) {
  const int channel = item.color.r > 0.5f ? 0 : item.color.g > 0.5f ? 1 : 2;
  const int w = image.GetWidth(), h = image.GetHeight();
  const float scale = std::min({1.0f, w / 1920.0f, h / 1080.0f});
  const auto onGizmo = [&](int x, int y) {
    const float fromRight = static_cast<float>(w - x) / scale, fromTop = static_cast<float>(h - 1 - y) / scale;
    return fromRight >= 40 && fromRight <= 180 && fromTop >= 95 && fromTop <= 235;
  };
  int n = 0;
  for (int y = 0; y < h; y += 2)
    for (int x = 0; x < w; x += 2) {
      if (onGizmo(x, y)) continue;
      const engine::Color c = image.GetPixel(x, y);
      const float rgb[3] = {c.r, c.g, c.b};
      const float own = rgb[channel];
      const float others = std::max(rgb[(channel + 1) % 3], rgb[(channel + 2) % 3]);
      n += own > 0.15f && own > 2.0f * others + 0.05f;
    }
  return n;
}

TEST(ContentDeliveryRoad, ASavedRoomsThreeModelsArriveEachWithItsOwnPictureAndTheFailingOneIsAskedForFiveTimesInTurn) {
  ContentServer content;
  testing_support::TempDir cache;
  testing_support::TempDir made;
  const std::filesystem::path file = made / "Комната.qzx";

  // The project: the three items placed side by side from the catalog and saved.
  engine::WebRequest::SetCacheFolder((cache / "made").string());
  {
    StartSceneFixture program(made / "data");
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(StepUntil(program, [] {
      const CatalogLoader* l = CatalogLoader::Instance();
      return l && l->CatalogLoaded && !l->IsLoading();
    }));
    for (const Item& item : kItems) {
      const Furniture* furniture = FurnitureData::inst()->GetFurnitureWithName("Мебель", "Разное", item.name);
      ASSERT_NE(furniture, nullptr) << item.name;
      RoomTestGUI::Instance()->CreateSimpleOrComplexFurniture(furniture, false);
      ASSERT_NE(RoomTestGUI::Instance()->CurrentRoomObject.Get(), nullptr) << item.name;
      // On the room's floor (the editor's own placement towards its middle).
      RoomTestGUI::Instance()->PlaceCurrentRoomObject({});
      ASSERT_TRUE(StepUntil(program, [&] {
        const auto c = BundlesLoader::Instance()->FindContainer(furniture->GetUrl());
        return c && c->IsDone();
      }));
      program.Frames(5);
      // Side by side: moved along the room as the editor's step moves do.
      if (item.x != 0) RoomTestGUI::Instance()->MoveCurrentRoomObjectByStep({item.x > 0 ? 1.0f : -1.0f, 0, 0}, std::abs(item.x));
      program.Frames(2);
    }
    program.Frames(5);
    ASSERT_TRUE(ProjectSaver::RoomSaver::inst()->Save());
    ProjectSaver::RoomSaver::inst()->AutoSaveToFile(file.string());
    ASSERT_TRUE(std::filesystem::exists(file));
  }
  engine::Paths::SetPersistentDataPath({});

  // Opened while the server has no models: none of them is drawn.
  content.serveModels = false;
  engine::WebRequest::SetCacheFolder((cache / "boxes").string());
  const std::filesystem::path boxesShot = made / "boxes.png";
  bool boxesReady = false;
  EXPECT_EQ(RunUntil(made.Path(), made / "boxes", file, boxesShot,
                     [&] {
                       for (const Item& item : kItems)
                         if (content.Hits(BundlePath(item)) < 5) return false;
                       return true;
                     },
                     240, boxesReady),
            0);
  EXPECT_TRUE(boxesReady) << "each model is asked for five times";

  // Opened with the models served, the stool's failing four times first.
  content.serveModels = true;
  content.stoolFailuresLeft = 4;
  content.ForgetModels();
  engine::WebRequest::SetCacheFolder((cache / "models").string());
  const std::filesystem::path data = made / "models";
  std::vector<int> pictureHits;
  for (const Item& item : kItems) pictureHits.push_back(content.Hits(PicturePath(item)));
  const std::filesystem::path shot = made / "models.png";
  bool ready = false;
  EXPECT_EQ(RunUntil(made.Path(), data, file, shot,
                     [&] {
                       for (const Item& item : kItems)
                         if (!std::filesystem::exists(data / "Textures/Furniture" / item.factory / item.picture))
                           return false;
                       return true;
                     },
                     240, ready),
            0);
  ASSERT_TRUE(ready) << "the three pictures arrive and are copied under Textures";

  // Five requests for the stool, four failed and one served, none before the previous ended;
  // the other models load in between.
  const std::vector<ContentServer::Timed> models = content.Models();
  std::vector<ContentServer::Timed> stool;
  for (const auto& m : models)
    if (m.path == BundlePath(kItems[kStool])) stool.push_back(m);
  ASSERT_EQ(stool.size(), 5u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(stool[i].status, 503) << i;
  EXPECT_EQ(stool[4].status, 200);
  for (std::size_t i = 1; i < models.size(); ++i)
    EXPECT_GE(models[i].start, models[i - 1].end) << "bundle request " << i << " started before the one before it ended";
  for (const Item& item : kItems)
    EXPECT_EQ(content.Hits(PicturePath(item)), pictureHits[&item - kItems] + 1) << item.picture << " of " << item.factory;
  // Two factories' "wood.jpg" are two pictures.
  EXPECT_NE(std::filesystem::file_size(data / "Textures/Furniture/FabA/wood.jpg"), 0u);
  EXPECT_NE(engine::ReadRegularFile(data / "Textures/Furniture/FabA/wood.jpg", 1 << 20),
            engine::ReadRegularFile(data / "Textures/Furniture/FabB/wood.jpg", 1 << 20));

  // The screenshot shows each model in its own picture's colour; the run without models, none.
  const engine::Texture2D withModels = ReadPng(shot);
  const engine::Texture2D withBoxes = ReadPng(boxesShot);
  for (const Item& item : kItems) {
    const int shown = PixelsOf(withModels, item), before = PixelsOf(withBoxes, item);
    EXPECT_GT(shown, 200) << item.name << " in its picture's colour";
    EXPECT_GT(shown, 10 * before + 100) << item.name << " (run without models: " << before << ")";
  }
  engine::WebRequest::SetCacheFolder({});
  engine::Paths::SetPersistentDataPath({});
  // What the server's and the downloads' threads logged goes out now, not into a later run.
  engine::Log::DeliverPending();
}

}  // namespace

}  // namespace app_content_delivery_road_test_file
