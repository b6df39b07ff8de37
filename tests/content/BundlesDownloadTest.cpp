// The bundle loader against a real content server on 127.0.0.1: the version list first, then one
// bundle at a time through the versioned download cache (plainly when the list has no version),
// five tries in all before a bundle fails for good, a file that is not glTF failing like a
// download, idle bundles released unless something made from them lives, scene bundles and the
// custom reflection cube map.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "catalog/model/Furniture.h"
#include "content/BundlesLoader.h"
#include "content/CustomCubemapLoader.h"
#include "engine/core/JsonUtility.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "net/HttpConfigController.h"
#include "tests/support/GlbWriter.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace DuduverudIzeriv {
namespace {

using testing_support::GlbBox;
using testing_support::GlbWriter;
using testing_support::LocalHttpServer;

// Matches the folder name Res that StartLoader puts into the configuration. The slashes at both
// ends let it stand directly between the server's address and a bundle's relative path.
constexpr const char* kFolder = "/Res/Bundles/";

// Builds a model bundle with one box under a group. The group's name, Chair, is what the loaded
// main asset is expected to be called, whatever file name the bytes are served under.
std::string ChairGlb() {
  GlbWriter glb("model");
  const int root = glb.AddGroup("Chair");
  glb.AddBox(GlbBox{"Seat", "Wood", {0, 0.5f, 0}, {1, 0.1f, 1}, {0.6f, 0.4f, 0.2f, 1}}, 0, root);
  return glb.Bytes();
}

// Encodes a 2 by 2 picture of one colour, enough for one face of the cube map bundle.
std::string PngBytes(engine::Color color) {
  engine::Texture2D picture(2, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) picture.SetPixel(x, y, color);
  const std::vector<std::uint8_t> png = picture.EncodeToPNG();
  return {png.begin(), png.end()};
}

// Stands in for an object waiting for a bundle. It keeps the two calls apart: the address arrives
// through SetURL as soon as the request is made, the outcome later through OnBundleLoaded, noted
// as ok or error from the container's error flag.
class Receiver : public engine::Component, public IBundleCallback {
 public:
  std::vector<std::string> got;
  std::vector<std::string> urls;
  void OnBundleLoaded(const BundleContainer& c) override { got.push_back(c.error ? "error" : "ok"); }
  bool SetURL(const std::string& url) override {
    urls.push_back(url);
    return true;
  }
};

class BundlesDownloadTest : public ::testing::Test {
 protected:
  // Gives the download cache a folder of its own per test, so a hit count of 1 cannot be spoiled
  // by a bundle that an earlier test left cached.
  BundlesDownloadTest() {
    engine::WebRequest::SetCacheFolder((cache / "web").string());
  }
  ~BundlesDownloadTest() override {
    // The server stops first, so no handler is still answering while the shared state below is put
    // back and the members are destroyed.
    server.Stop();
    engine::WebRequest::SetCacheFolder({});
    // Configuration, cache folder and render settings are static and would otherwise carry this
    // test's server address or reflection into the next test.
    HttpConfigController::Config() = HttpConfig{};
    engine::RenderSettings::Reset();
  }

  void Serve(const std::string& path, std::function<void(httplib::Response&)> answer) {
    // The handler is copied into the route because it runs long after this call has returned. What
    // it captures must therefore be held by value or shared ownership, not by reference to locals
    // of a helper.
    server.Routes().Get(path, [answer](const httplib::Request&, httplib::Response& res) { answer(res); });
  }
  void ServeVersions(const std::string& json) {
    Serve(std::string(kFolder) + "bundle_version_control.php",
          [json](httplib::Response& res) { res.set_content(json, "application/json"); });
  }
  // Counts the requests the server received for exactly this path, failed answers included, which
  // is how the tests tell a retry or a second download from a cache hit.
  int Hits(const std::string& path) const {
    int n = 0;
    for (const auto& r : server.Requests()) n += r.path == path;
    return n;
  }
  // The loader of a fresh world with downloads on, once its version list has been answered.
  BundlesLoader& StartLoader() {
    server.Start();
    // The address and folder must be in place before the first frame step below, since the loader
    // builds the address of its version list from them. Routes for that list are registered by the
    // tests before they call this.
    HttpConfigController::Config().resourcesServerAddress = server.Url();
    HttpConfigController::Config().resourcesServerFolder = "Res";
    BundlesLoader* loader = BundlesLoader::Instance();
    loader->downloadBundles = true;
    versionsEnded = false;
    // The event's bool is ignored on purpose of the wait: a list that failed to load ends it just
    // as a good one does, which the test with the 404 answer depends on.
    versionsHeard = loader->onLoadFileVersions.Subscribe([this](bool) { versionsEnded = true; });
    StepUntil([&] { return versionsEnded; });
    return *loader;
  }
  // Steps frames until `done` holds, bounded by wall time (the server answers on its own thread).
  bool StepUntil(const std::function<bool()>& done, int seconds = 30) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The condition is tested before the deadline, so one that already holds costs no frame and
    // succeeds even when time is up. A false result means the time ran out; callers assert on it
    // before they read the outcome.
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      world.StepFrames(1);
      // Gives the server's thread time to answer. Without the pause the loop would burn through
      // many more simulated frames per real second.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  Receiver* NewReceiver() { return engine::SceneObject::Create("R")->AddComponent<Receiver>(); }

  testing_support::TempDir cache;
  LocalHttpServer server;
  // Declared after the cache and the server, so the world with its loader is destroyed before both
  // of them.
  engine::World world;
  testing_support::LogCapture log;
  bool versionsEnded = false;
  engine::Subscription versionsHeard;
};

TEST_F(BundlesDownloadTest, AListedBundleLoadsOnceThroughTheCacheAndServesEveryReceiver) {
  // The folder and the name combine to Furniture/chair_android, and the time, 100, is the version
  // that the lookups and the cache check below expect.
  ServeVersions(R"({"files":[{"name":"chair_android","variants":[{"dir":"/Furniture","time":100,"size":1}]}]})");
  Serve(std::string(kFolder) + "Furniture/chair_android", [](httplib::Response& res) {
    res.set_content(ChairGlb(), "model/gltf-binary");
  });
  BundlesLoader& loader = StartLoader();
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Versions Loaded. Bundles amount 1"));
  const std::string address = server.Url() + kFolder + "Furniture/chair_android";
  // The short name gains the server address, the bundles folder and the platform suffix; callers
  // never write the suffix themselves.
  EXPECT_EQ(loader.GetBundleUrl("Furniture/chair"), address);
  std::int64_t version = 0;
  EXPECT_TRUE(loader.TryGetFileVersion(address, version));
  EXPECT_EQ(version, 100);
  EXPECT_TRUE(loader.HasBundle("Furniture/chair"));
  // With a version list at hand, a name that is not in it counts as missing, so table is refused
  // without a request.
  EXPECT_FALSE(loader.HasBundle("Furniture/table"));

  Receiver* first = NewReceiver();
  Receiver* second = NewReceiver();
  int callbacks = 0;
  // Three requests are made before a single frame is stepped, two with receivers and one with a
  // plain callback. They must all attach to one container, which the single hit further down
  // proves.
  const auto container = loader.TryGetBundleContainer("Furniture/chair", first);
  loader.TryGetBundleContainer("Furniture/chair", second);
  loader.TryGetBundleContainer("Furniture/chair", [&](BundleContainer&) { ++callbacks; });
  EXPECT_EQ(first->urls, std::vector<std::string>{"Furniture/chair"}) << "SetURL at once";
  // Waits for the receivers rather than for the container, because being loaded and having told
  // the receivers are separate moments.
  ASSERT_TRUE(StepUntil([&] { return !first->got.empty() && !second->got.empty(); }));
  EXPECT_EQ(first->got, std::vector<std::string>{"ok"});
  EXPECT_EQ(second->got, std::vector<std::string>{"ok"});
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(Hits(std::string(kFolder) + "Furniture/chair_android"), 1) << "one download for every receiver";
  ASSERT_NE(container->mainAsset.Get(), nullptr);
  EXPECT_EQ(container->mainAsset->GetName(), "Chair");
  EXPECT_TRUE(container->IsContainsRenderer());
  // The cache is asked by address and version together, so the same address with a newer time in
  // the list would not be found here.
  EXPECT_TRUE(engine::WebRequest::IsCached(address, 100));

  // A request for the loaded bundle: SetURL at once, the receiver in the next frame.
  Receiver* late = NewReceiver();
  loader.TryGetBundleContainer("Furniture/chair", late);
  EXPECT_EQ(late->urls.size(), 1u);
  EXPECT_TRUE(late->got.empty());
  world.StepFrames(1);
  EXPECT_EQ(late->got, std::vector<std::string>{"ok"});
}

TEST_F(BundlesDownloadTest, TheCachedVersionIsTakenWithoutDownloadingAgain) {
  // An empty folder in the variant means the bundle lies directly in the bundles folder, so the
  // short name is just chair.
  ServeVersions(R"({"files":[{"name":"chair_android","variants":[{"dir":"","time":7,"size":1}]}]})");
  Serve(std::string(kFolder) + "chair_android", [](httplib::Response& res) {
    res.set_content(ChairGlb(), "model/gltf-binary");
  });
  BundlesLoader& loader = StartLoader();
  auto container = loader.TryGetBundleContainer("chair", nullptr);
  ASSERT_TRUE(StepUntil([&] { return container->IsDone(); }));
  ASSERT_TRUE(container->bundleLoaded);
  // Released, then asked for again: the same version comes from the cache.
  loader.RemoveContainer(container);
  container = loader.TryGetBundleContainer("chair", nullptr);
  ASSERT_TRUE(StepUntil([&] { return container->IsDone(); }));
  EXPECT_TRUE(container->bundleLoaded);
  // Two finished loads against one request: the second was filled from the cache under version 7.
  EXPECT_EQ(Hits(std::string(kFolder) + "chair_android"), 1);
}

TEST_F(BundlesDownloadTest, WithoutAVersionListBundlesDownloadPlainlyAndEveryBundleCounts) {
  // The list fails with 404, yet StartLoader still gets its event, so the loader goes on to serve
  // bundles without any versions.
  Serve(std::string(kFolder) + "bundle_version_control.php", [](httplib::Response& res) { res.status = 404; });
  Serve(std::string(kFolder) + "chair_android", [](httplib::Response& res) {
    res.set_content(ChairGlb(), "model/gltf-binary");
  });
  BundlesLoader& loader = StartLoader();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Fail to load Versions from URL "));
  // With no list there is nothing to rule a name out, so the answer is true even for a bundle the
  // server does not have. Whether it exists shows only when it is downloaded.
  EXPECT_TRUE(loader.HasBundle("anything"));
  auto container = loader.TryGetBundleContainer("chair", nullptr);
  ASSERT_TRUE(StepUntil([&] { return container->IsDone(); }));
  EXPECT_TRUE(container->bundleLoaded);
  // A plain download leaves nothing in the cache, not even under version 0.
  EXPECT_FALSE(engine::WebRequest::IsCached(server.Url() + kFolder + "chair_android", 0));
}

TEST_F(BundlesDownloadTest, FiveFailedTriesMarkTheContainerFailedAndRaiseTheErrorOnce) {
  struct Case {
    const char* name;
    std::function<void(httplib::Response&)> answer;
    std::string reason;
  };
  // A model of a few hundred bytes whose position list claims 2^31 - 1 points.
  GlbWriter huge("model");
  huge.AddBox(GlbBox{"Seat", "Wood"});
  // A position is three floats, 12 bytes, so the claimed count would need about 25.8 GB. The
  // reader has to compare the claim with the real buffer and reject the file instead of allocating
  // or reading by it.
  huge.Model().accessors[huge.Model().meshes.back().primitives[0].attributes.at("POSITION")].count = 2147483647;
  const std::string hugeBytes = huge.Bytes();
  // One case for each stage that can fail: the transfer, the recognition of the format, and the
  // contents. An empty reason matches whatever error text there is, as searching for an empty
  // string succeeds at position 0.
  const Case cases[] = {
      {"broken", [](httplib::Response& res) { res.status = 500; }, ""},
      {"notgltf", [](httplib::Response& res) { res.set_content("not a model", "application/octet-stream"); },
       "not binary glTF"},
      {"hugecount", [hugeBytes](httplib::Response& res) { res.set_content(hugeBytes, "model/gltf-binary"); },
       "beyond its buffer"},
  };
  // A list that loads but names no files. Lookups find no version, so these bundles are downloaded
  // plainly while the list itself counts as loaded.
  ServeVersions(R"({"files":[]})");
  for (const Case& c : cases)
    Serve(std::string(kFolder) + c.name + "_android", c.answer);
  BundlesLoader& loader = StartLoader();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> errors;
    engine::Subscription heard = loader.OnErrorLoadBundle.Subscribe([&](const std::string& url) { errors.push_back(url); });
    int callbacks = 0;
    auto container = loader.TryGetBundleContainer(c.name, [&](BundleContainer&) { ++callbacks; });
    ASSERT_TRUE(StepUntil([&] { return container->IsDone(); }));
    // The container is already done here. The extra frames would bring out a sixth try or a second
    // error event if the loader went on.
    world.StepFrames(30);
    EXPECT_TRUE(container->error);
    EXPECT_NE(container->errorText.find(c.reason), std::string::npos) << container->errorText;
    // The counter holds the repeats only: the first try plus 4 retries makes the 5 requests
    // counted next.
    EXPECT_EQ(container->loadRetryCount, 4);
    EXPECT_EQ(Hits(std::string(kFolder) + c.name + "_android"), 5);
    // The event names the full address asked, not the short name.
    EXPECT_EQ(errors, std::vector<std::string>{server.Url() + kFolder + c.name + "_android"});
    EXPECT_EQ(errors.front(), loader.GetBundleUrl(c.name));
    // A plain callback is not called for a failure; such a caller learns of it from the error
    // event or the container. A receiver, in contrast, is told through OnBundleLoaded.
    EXPECT_EQ(callbacks, 0);
    // The failed container stays: a later request gets it back and starts nothing.
    EXPECT_EQ(loader.TryGetBundleContainer(c.name, nullptr), container);
    world.StepFrames(10);
    EXPECT_EQ(Hits(std::string(kFolder) + c.name + "_android"), 5);
  }
  // Each try logs its own error, even though the event is raised once per bundle: 3 bundles times
  // 5 tries are 15 lines.
  EXPECT_EQ(log.Count(engine::LogType::Error, "Bundle Load Error : "), 15);
}

TEST_F(BundlesDownloadTest, AnIdleBundleIsReleasedAfterAMinuteUnlessACopyOfItLives) {
  ServeVersions(R"({"files":[]})");
  Serve(std::string(kFolder) + "chair_android", [](httplib::Response& res) {
    res.set_content(ChairGlb(), "model/gltf-binary");
  });
  Serve(std::string(kFolder) + "lamp_android", [](httplib::Response& res) {
    res.set_content(ChairGlb(), "model/gltf-binary");
  });
  BundlesLoader& loader = StartLoader();
  loader.timeToDisposeBundleMins = 0;  // counts as one minute
  EXPECT_EQ(loader.TimeToDisposeBundleSec(), 60.0f);
  auto chair = loader.TryGetBundleContainer("chair", nullptr);
  auto lamp = loader.TryGetBundleContainer("lamp", nullptr);
  ASSERT_TRUE(StepUntil([&] { return chair->IsDone() && lamp->IsDone(); }));
  // From here on the lamp has an object made from it in the world, while the chair is loaded but
  // unused. That is the only difference between the two bundles, which share the same bytes.
  engine::SceneObject* placed = lamp->InstantiateMainAsset();
  ASSERT_NE(placed, nullptr);
  // Counting 60 frames to a second, these 3000 frames are 50 seconds, short of the 60 second
  // limit. The 900 further down bring it to 65 seconds, just past it.
  world.StepFrames(50 * 60);
  EXPECT_FALSE(chair->Disposed()) << "not idle for a minute yet";
  world.StepFrames(15 * 60);
  EXPECT_TRUE(chair->Disposed());
  EXPECT_EQ(loader.FindContainer("chair"), nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Bundle is disposed from URL : "));
  EXPECT_FALSE(lamp->Disposed()) << "a living copy keeps it";
  engine::Object::DestroyImmediate(placed);
  // Once its copy is gone, the lamp is released within 180 frames, about 3 seconds. It is not
  // granted another full minute.
  world.StepFrames(3 * 60);
  EXPECT_TRUE(lamp->Disposed());
}

TEST_F(BundlesDownloadTest, ASceneBundleGetsItsBakedSceneObjectAndAPersistentContainer) {
  GlbWriter glb("scene");
  glb.Scene(0, "Plan_1");
  glb.AddBox(GlbBox{"Floor", "Floor", {0, 0, 0}, {4, 0.1f, 4}, {1, 1, 1, 1}}, 0);
  const std::string bytes = glb.Bytes();
  ServeVersions(R"({"files":[]})");
  Serve(std::string(kFolder) + "plan_1_android", [bytes](httplib::Response& res) {
    // Answered late, so that the first load is still under way when the second one is asked for.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    res.set_content(bytes, "model/gltf-binary");
  });
  BundlesLoader& loader = StartLoader();
  engine::SceneObject* baked = nullptr;
  bool custom = false;
  // The handler writes to locals of this test, so they are declared before it and have to outlive
  // the load it waits for.
  loader.onBakedSceneReady = [&](engine::SceneObject& go, bool isCustom, BundleContainer&) {
    baked = &go;
    custom = isCustom;
  };
  const auto container = loader.StartLoadSceneBundle(server.Url() + kFolder + "plan_1_android");
  // A second scene load while the first is still under way is refused with an exception instead of
  // being queued or joined to the first.
  EXPECT_THROW(loader.StartLoadSceneBundle(server.Url() + kFolder + "plan_1_android"), std::logic_error);
  ASSERT_TRUE(StepUntil([&] { return baked != nullptr; }));
  // A scene's container is marked persistent, so the release of idle bundles does not take the
  // scene away from under the user.
  EXPECT_TRUE(container->persistent);
  EXPECT_EQ(baked->GetName(), "BakedScene");
  EXPECT_TRUE(custom);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Scene Bundle Loaded"));
  // The bundle holds a floor but no object called BakedScene. The loader reports that as an error
  // and still hands over an object of that name, with the custom flag set, so the scene stays
  // usable.
  EXPECT_TRUE(log.Has(engine::LogType::Error, "BakedScene GO not found on additive scene"));
}

// A scene bundle's address is a full one: a failed try is retried at that address, never under the
// content server's bundles folder.
TEST_F(BundlesDownloadTest, AFailedSceneBundleIsRetriedAtItsOwnAddress) {
  GlbWriter glb("scene");
  glb.Scene(0, "Plan_2");
  glb.AddBox(GlbBox{"Floor", "Floor", {0, 0, 0}, {4, 0.1f, 4}, {1, 1, 1, 1}}, 0);
  const std::string bytes = glb.Bytes();
  struct Case {
    const char* path;
    int failures;  // answers of 500 before the bundle is served; 5 or more: never served
    bool loads;
    int hits;
  };
  // One failure needs 2 requests, the failed one and the retry that is served. With 99 failures
  // the loader gives up after its usual 5.
  const Case cases[] = {{"/Baked/once_android", 1, true, 2}, {"/Baked/never_android", 99, false, 5}};
  ServeVersions(R"({"files":[]})");
  // The handlers run on the server's side and count their answers under the lock. The state is
  // shared through a pointer because a route's handler must be copyable and a mutex is not.
  struct Answered {
    std::mutex mutex;
    std::map<std::string, int> count;
  };
  auto answered = std::make_shared<Answered>();
  for (const Case& c : cases)
    server.Routes().Get(c.path, [answered, bytes, path = std::string(c.path), failures = c.failures](
                                    const httplib::Request&, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(answered->mutex);
      // The count is compared before it is raised. With failures at 1, the first request sees 0
      // and gets a 500, and the second sees 1 and gets the bundle.
      if (answered->count[path]++ < failures) res.status = 500;
      else res.set_content(bytes, "model/gltf-binary");
    });
  BundlesLoader& loader = StartLoader();
  int ready = 0;
  loader.onBakedSceneReady = [&](engine::SceneObject&, bool, BundleContainer&) { ++ready; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The counter runs on across both cases, so each case compares it with its own starting value.
    const int readyBefore = ready;
    const std::size_t requestsBefore = server.Requests().size();
    const auto container = loader.StartLoadSceneBundle(server.Url() + c.path);
    // Success is awaited through the ready event and failure through the container's flag, since a
    // bundle that never loads raises no ready event.
    ASSERT_TRUE(StepUntil([&] { return c.loads ? ready > readyBefore : container->error; }));
    world.StepFrames(10);
    EXPECT_EQ(container->bundleLoaded, c.loads);
    EXPECT_EQ(Hits(c.path), c.hits);
    const std::vector<LocalHttpServer::Received> requests = server.Requests();
    // Looks at what was requested since this case began. A retry that went to the content server's
    // bundles folder would appear here under another path, even if the hit count of the right path
    // happened to fit.
    for (std::size_t i = requestsBefore; i < requests.size(); ++i) EXPECT_EQ(requests[i].path, c.path);
    EXPECT_EQ(requests.size() - requestsBefore, static_cast<std::size_t>(c.hits));
  }
}

TEST_F(BundlesDownloadTest, ACubeMapBundleBecomesTheCustomReflectionAndAnyOtherChangesNothing) {
  GlbWriter cube("cubemap");
  // A cube has six faces, so the bundle carries six pictures, each in its own colour.
  const engine::Color colors[6] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}};
  for (const engine::Color& c : colors) {
    const std::string png = PngBytes(c);
    cube.AddImage(std::vector<std::uint8_t>(png.begin(), png.end()));
  }
  const std::string cubeBytes = cube.Bytes();
  ServeVersions(R"({"files":[]})");
  Serve(std::string(kFolder) + "sky_android", [cubeBytes](httplib::Response& res) {
    res.set_content(cubeBytes, "model/gltf-binary");
  });
  Serve(std::string(kFolder) + "chair_android", [](httplib::Response& res) {
    res.set_content(ChairGlb(), "model/gltf-binary");
  });
  BundlesLoader& loader = StartLoader();
  // Remembered so that the first half can show that a bundle without a cube map leaves the mode as
  // it was.
  const engine::DefaultReflectionMode before = engine::RenderSettings::GetDefaultReflectionMode();

  auto* notCube = engine::SceneObject::Create("Env")->AddComponent<CustomCubemapLoader>();
  notCube->cubemapURL = "chair";
  notCube->LoadCubemap();
  // No frame has been stepped since LoadCubemap, so the request must have registered its container
  // within the call itself.
  auto chair = loader.FindContainer("chair");
  ASSERT_NE(chair, nullptr);
  ASSERT_TRUE(StepUntil([&] { return chair->IsDone(); }));
  // The container is done before the component that asked for it has necessarily reacted. Two more
  // frames give it the chance to change the reflection, so that the check for no change means
  // something.
  world.StepFrames(2);
  EXPECT_EQ(engine::RenderSettings::GetDefaultReflectionMode(), before);
  EXPECT_FALSE(chair->persistent) << "still disposable";

  auto* sky = engine::SceneObject::Create("Sky")->AddComponent<CustomCubemapLoader>();
  sky->cubemapURL = "sky";
  // Set before the first frame step, because the component looks at the flag when it starts.
  // Unlike the chair above, nothing calls LoadCubemap here.
  sky->loadAtStart = true;
  world.StepFrames(1);
  auto container = loader.FindContainer("sky");
  ASSERT_NE(container, nullptr) << "asked for at start";
  ASSERT_TRUE(StepUntil([&] { return container->IsDone(); }));
  world.StepFrames(2);
  EXPECT_EQ(engine::RenderSettings::GetDefaultReflectionMode(), engine::DefaultReflectionMode::Custom);
  EXPECT_NE(engine::RenderSettings::GetCustomReflection(), nullptr);
  // The reflection keeps using the cube map without any placed copy to keep the bundle alive, so
  // the container has to be persistent or the idle release would take it.
  EXPECT_TRUE(container->persistent);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Cubemap Object Loaded "));
}

TEST_F(BundlesDownloadTest, AVersionIsTakenFromTheVariantInTheAskedFolder) {
  ServeVersions(R"({"files":[{"name":"chair_android","variants":[{"dir":"/A","time":1,"size":1},)"
                R"({"dir":"/B/C","time":2,"size":1}]}]})");
  BundlesLoader& loader = StartLoader();
  std::int64_t version = 0;
  // The file name picks the entry and the folder in front of it picks the variant: B/C/chair leads
  // to the variant whose folder is /B/C, and so to version 2.
  ASSERT_TRUE(loader.TryGetFileVersion(loader.GetBundleUrl("B/C/chair"), version));
  EXPECT_EQ(version, 2);
  ASSERT_TRUE(loader.TryGetFileVersion(loader.GetBundleUrl("A/chair"), version));
  EXPECT_EQ(version, 1);
  ASSERT_TRUE(loader.TryGetFileVersion(loader.GetBundleUrl("D/chair"), version));
  EXPECT_EQ(version, 1) << "no variant there: the first";
  // The name itself is unknown here, so there is no first variant to fall back on. The call
  // returns false and also overwrites the output, which still held 1, with -1.
  EXPECT_FALSE(loader.TryGetFileVersion(loader.GetBundleUrl("D/table"), version));
  EXPECT_EQ(version, -1);
}

TEST_F(BundlesDownloadTest, ClearingTheRoomAtTheMemoryLimitReleasesWhatNothingUsesAndAnswersEveryRequest) {
  ServeVersions(R"({"files":[]})");
  for (const char* name : {"chair", "lamp", "sofa"})
    Serve(std::string(kFolder) + name + "_android", [](httplib::Response& res) {
      res.set_content(ChairGlb(), "model/gltf-binary");
    });
  BundlesLoader& loader = StartLoader();
  auto chair = loader.TryGetBundleContainer("chair", nullptr);
  auto lamp = loader.TryGetBundleContainer("lamp", nullptr);
  ASSERT_TRUE(StepUntil([&] { return chair->IsDone() && lamp->IsDone(); }));
  engine::SceneObject* placed = lamp->InstantiateMainAsset();
  ASSERT_NE(placed, nullptr);
  Receiver* waiting = NewReceiver();
  // Requested but not stepped, so the sofa is still waiting when the room is cleared. The test
  // thus has one idle bundle, one with a living copy and one unfinished request.
  auto sofa = loader.TryGetBundleContainer("sofa", waiting);

  // No memory check is installed yet, so this call must leave even the idle chair alone, and the
  // sofa remains the one bundle left to load.
  loader.DisposeNotPersistents();
  EXPECT_FALSE(chair->Disposed()) << "enough memory: nothing is released";
  EXPECT_EQ(loader.LeftBundlesToLoad(), 1);

  // The check is a static hook and is taken out again right after the call, before the assertions,
  // so that it does not affect later loads or tests.
  BundlesLoader::IsMemoryLimit = [] { return true; };
  std::vector<std::string> errors;
  engine::Subscription heard = loader.OnErrorLoadBundle.Subscribe([&](const std::string& url) { errors.push_back(url); });
  loader.DisposeNotPersistents();
  BundlesLoader::IsMemoryLimit = nullptr;
  EXPECT_TRUE(chair->Disposed());
  EXPECT_FALSE(lamp->Disposed()) << "a living copy keeps it";
  EXPECT_TRUE(sofa->Disposed());
  // The error event is raised inside the call, before a frame is stepped, while the receiver is
  // told during the frames that follow. Without both, whoever waited for the sofa would wait
  // forever.
  EXPECT_EQ(errors, std::vector<std::string>{loader.GetBundleUrl("sofa")}) << "the waiting request is answered";
  world.StepFrames(2);
  EXPECT_EQ(waiting->got, std::vector<std::string>{"error"});
  EXPECT_EQ(loader.LeftBundlesToLoad(), 0);
  // Asked for again: a new container loads.
  auto again = loader.TryGetBundleContainer("chair", nullptr);
  // The old container is still held by this test, so its address cannot be reused and the
  // comparison really proves a new one.
  EXPECT_NE(again, chair);
  ASSERT_TRUE(StepUntil([&] { return again->IsDone(); }));
  EXPECT_TRUE(again->bundleLoaded);
}

// Bundles are matched here by file name without folder: A/chair and B/chair are two addresses of
// one name, while lamp has no loaded namesake to fall back on.
TEST_F(BundlesDownloadTest, ASecondAddressOfALoadedBundleNameThatDoesNotReadIsServedFromTheFirst) {
  ServeVersions(R"({"files":[]})");
  Serve(std::string(kFolder) + "A/chair_android", [](httplib::Response& res) {
    res.set_content(ChairGlb(), "model/gltf-binary");
  });
  Serve(std::string(kFolder) + "B/chair_android", [](httplib::Response& res) { res.set_content("not a bundle", "text/plain"); });
  Serve(std::string(kFolder) + "C/lamp_android", [](httplib::Response& res) { res.set_content("not a bundle", "text/plain"); });
  BundlesLoader& loader = StartLoader();
  auto first = loader.TryGetBundleContainer("A/chair", nullptr);
  // The first bundle has to be loaded before the second is requested, as it is the one that will
  // stand in for the unreadable file.
  ASSERT_TRUE(StepUntil([&] { return first->IsDone(); }));
  ASSERT_TRUE(first->bundleLoaded);
  Receiver* receiver = NewReceiver();
  auto second = loader.TryGetBundleContainer("B/chair", receiver);
  auto lamp = loader.TryGetBundleContainer("C/lamp", nullptr);
  ASSERT_TRUE(StepUntil([&] { return second->IsDone() && lamp->IsDone() && !receiver->got.empty(); }));
  EXPECT_TRUE(second->bundleLoaded);
  EXPECT_FALSE(second->error);
  EXPECT_EQ(receiver->got, std::vector<std::string>{"ok"});
  // Both containers point to the same asset object, so nothing was copied. That shared ownership
  // is what the release at the end puts to the test.
  EXPECT_EQ(second->mainAsset.Get(), first->mainAsset.Get()) << "the first container's model";
  EXPECT_EQ(Hits(std::string(kFolder) + "B/chair_android"), 1) << "no retries when served";
  EXPECT_TRUE(lamp->error) << "no bundle of that name: a failed try as any other";
  EXPECT_EQ(Hits(std::string(kFolder) + "C/lamp_android"), 5);
  // Releasing one of the two addresses leaves the model to the other.
  loader.RemoveContainer(first);
  // The second container had no readable file of its own. If releasing the first destroyed the
  // model, this pointer would be null and new copies impossible.
  ASSERT_NE(second->mainAsset.Get(), nullptr);
  EXPECT_NE(second->InstantiateMainAsset(), nullptr);
}

TEST_F(BundlesDownloadTest, PreloadingAsksForEachItemsBundleWithoutReceivers) {
  ServeVersions(R"({"files":[]})");
  for (const char* name : {"chair", "lamp"})
    Serve(std::string(kFolder) + "Fab/" + name + "_android", [](httplib::Response& res) {
      res.set_content(ChairGlb(), "model/gltf-binary");
    });
  BundlesLoader& loader = StartLoader();
  Furniture chair, lamp;
  chair.name = "chair";
  chair.modelPath = "Fab";
  lamp.name = "lamp";
  lamp.modelPath = "Fab";
  // The null item is skipped, not treated as an end or an error: the lamp after it is still
  // queued.
  loader.PreloadBundles({&chair, nullptr, &lamp});
  // Read before any frame step, so both names are still waiting, in the order given. Each is the
  // model path and the item's name joined by a slash.
  EXPECT_EQ(loader.QueuedBundles(), (std::vector<std::string>{"Fab/chair", "Fab/lamp"}));
  ASSERT_TRUE(StepUntil([&] {
    // A container may not be there yet in the early frames, so both pointers are tested before
    // they are used.
    const auto a = loader.FindContainer("Fab/chair"), b = loader.FindContainer("Fab/lamp");
    return a && b && a->IsDone() && b->IsDone();
  }));
  EXPECT_TRUE(loader.FindContainer("Fab/chair")->bundleLoaded);
  EXPECT_TRUE(loader.FindContainer("Fab/lamp")->bundleLoaded);
}

// Local copies asked for together (a project opened with models read again) are read in the
// frame step that dequeues them, one load after the other, and every receiver is served in that
// same step; a copy that is no bundle fails at once there without holding up the ones after it.
TEST(BundlesLocalCopies, QueuedCopiesAreReadInOneFrameStepAndTheirReceiversServedInIt) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  const std::string root = "file://" + dir.Path().string();
  // The files carry the platform suffix because they are requested below by full address, which is
  // used as it stands.
  for (const char* name : {"a_android", "b_android", "c_android"})
    std::ofstream(dir.Path() / name, std::ios::binary) << ChairGlb();
  std::ofstream(dir.Path() / "broken_android", std::ios::binary) << "not a bundle";
  HttpConfigController::Config().resourcesServerAddress = root;
  {
    // The inner scope destroys the world and its loader before the configuration is reset and the
    // folder is removed.
    engine::World world;
    BundlesLoader* loader = BundlesLoader::Instance();
    loader->downloadBundles = true;
    bool versionsEnded = false;
    const engine::Subscription heard = loader->onLoadFileVersions.Subscribe([&](bool) { versionsEnded = true; });
    // No server thread is involved with a local root, so a small number of frames bounds the wait
    // instead of wall time.
    for (int i = 0; i < 20 && !versionsEnded; ++i) world.StepFrames(1);
    ASSERT_TRUE(versionsEnded) << "the version list of a local root ends at once (here: missing)";

    int errors = 0;
    const engine::Subscription failed = loader->OnErrorLoadBundle.Subscribe([&](const std::string&) { ++errors; });
    std::vector<Receiver*> receivers;
    std::vector<std::shared_ptr<BundleContainer>> containers;
    // The broken copy is second on purpose of the order: b and c come after it and would show
    // whether its failure holds up the queue.
    for (const char* name : {"a_android", "broken_android", "b_android", "c_android"}) {
      receivers.push_back(engine::SceneObject::Create(name)->AddComponent<Receiver>());
      containers.push_back(loader->TryGetBundleContainer(root + "/" + name, receivers.back()));
    }
    EXPECT_EQ(loader->LeftBundlesToLoad(), 4);
    // One single step takes the number left from 4 to 0, which rules out a loader that reads one
    // local copy per frame.
    world.StepFrames(1);
    EXPECT_EQ(loader->LeftBundlesToLoad(), 0);
    EXPECT_TRUE(loader->QueuedBundles().empty());
    // The results stand in the order of the requests, so index 1 is the broken copy, the one
    // container that must not count as loaded.
    const std::vector<std::string> expected[] = {{"ok"}, {"error"}, {"ok"}, {"ok"}};
    for (std::size_t i = 0; i < receivers.size(); ++i) {
      SCOPED_TRACE(containers[i]->url);
      EXPECT_EQ(receivers[i]->got, expected[i]) << "served in the step that read it";
      EXPECT_EQ(containers[i]->bundleLoaded, i != 1);
    }
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(loader->IsLoadingActive());
  }
  HttpConfigController::Config() = HttpConfig{};
}

TEST(ServerFilesArray, ARepeatedNameKeepsTheLaterEntryOnlyForAModelOfTheCompanysCatalog) {
  // Both names occur twice, and the times 1 to 4 tell the four entries apart. The surplus key at
  // the end must be ignored by the reader.
  Serialization::ServerFilesArray list = engine::JsonUtility::FromJson<Serialization::ServerFilesArray>(
      R"({"files":[{"name":"chair_android","variants":[{"dir":"/A","time":1,"size":10}]},
                   {"name":"lamp_android","variants":[{"dir":"/A","time":2,"size":10}]},
                   {"name":"chair_android","variants":[{"dir":"/B","time":3,"size":10}]},
                   {"name":"lamp_android","variants":[{"dir":"/B","time":4,"size":10}]}],"extra":1})");
  // The predicate is asked with the model's name without its platform suffix, so chair_android
  // reaches it as chair. For the chair the later entry, time 3, replaces time 1; the lamp is not
  // in the catalog and stays at time 2.
  const auto byName = list.ToDictionary([](const std::string& model) { return model == "chair"; });
  ASSERT_EQ(byName.size(), 2u);
  EXPECT_EQ(byName.at("chair_android").FirstVariant()->time, 3);
  EXPECT_EQ(byName.at("lamp_android").FirstVariant()->time, 2);
  EXPECT_TRUE(byName.at("chair_android").InCompanyCatalog) << "the later entry keeps the answer";
  EXPECT_FALSE(byName.at("lamp_android").InCompanyCatalog) << "kept at its first occurrence";
  EXPECT_FALSE(byName.at("chair_android").HaveLocalVersion);
  // The same list is converted a second time, so the first conversion must not have changed it.
  // With no predicate no name counts as a catalog model, and the chair stays at its first entry.
  EXPECT_EQ(list.ToDictionary().at("chair_android").FirstVariant()->time, 1) << "without a catalog the first stays";
  EXPECT_FALSE(list.ToDictionary().at("chair_android").InCompanyCatalog);
}

}  // namespace
}  // namespace DuduverudIzeriv
