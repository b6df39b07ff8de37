// The catalog update check against a real server (the Last-Modified of a HEAD per stored catalog,
// never for the main configuration or the catalog list), the download stamped with the server's
// time and the reload after it; the texture updater's version lists, its comparisons and the
// batched re-downloads.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "content/TexturesUpdater.h"
#include "content/UpdateBundlesManager.h"
#include "content/UpdateCatalogsManager.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/scene/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/HttpConfigController.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace DuduverudIzeriv::content_update_catalogs_and_textures_test_file {
namespace {

namespace fs = std::filesystem;
using testing_support::LocalHttpServer;

// Looks for the exact text and leaves the toast where it is, so a message from an earlier step of
// the same test can still match.
bool Toasted(const std::string& text) {
  for (const auto& toast : engine::ui::DialogManager::Instance().Toasts())
    if (toast.text == text) return true;
  return false;
}

// The server already runs when a test body begins, so a test must add its routes before it
// triggers a request; a path without a route is answered with 404.
class ContentUpdatesTest : public ::testing::Test {
 protected:
  ContentUpdatesTest() {
    engine::Paths::SetPersistentDataPath(persistent.Path());
    engine::Paths::SetApplicationDataPath(installation.Path());
    server.Start();
    HttpConfigController::Config().resourcesServerAddress = server.Url();
    HttpConfigController::Config().resourcesServerFolder = "Res";
    engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    loader = engine::SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
    loader->mainConfig.emplace();
  }
  ~ContentUpdatesTest() override {
    // The server stops before the shared configuration and paths are reset, so it does not outlast
    // the settings that point to it. Both are static, and without the reset the next test would
    // inherit them.
    server.Stop();
    HttpConfigController::Config() = HttpConfig{};
    engine::Paths::SetPersistentDataPath({});
    engine::Paths::SetApplicationDataPath({});
  }
  // Polls with real time as the limit, because the replies arrive from another thread while the
  // frames only advance game time. A false result means the condition never held within the given
  // seconds.
  bool StepUntil(const std::function<bool()>& done, int seconds = 60) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      world.StepFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Keeps the order in which the server recorded the requests, so a comparison with a full list
  // checks the order and shows extra requests too.
  std::vector<std::string> Asked(const std::string& method) const {
    std::vector<std::string> paths;
    for (const auto& r : server.Requests())
      if (r.method == method) paths.push_back(r.path);
    return paths;
  }

  // The folders are declared first and so are destroyed last, after the server, the log and the
  // world.
  testing_support::TempDir persistent, installation;
  engine::World world;
  testing_support::LogCapture log;
  LocalHttpServer server;
  CatalogLoader* loader = nullptr;
};

TEST(UpdateCatalogsDates, AnHttpDateReadsAsItsInstantAndNothingElseDoes) {
  EXPECT_EQ(UpdateCatalogsManager::ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), 784111777);
  // Each text breaks something different: no text, no date at all, a zone other than GMT, an
  // unknown month name, and a day beyond the month's end.
  for (const char* bad : {"", "yesterday", "Sun, 06 Nov 1994 08:49:37 PST", "Sun, 06 Foo 1994 08:49:37 GMT",
                          "Sun, 40 Nov 1994 08:49:37 GMT"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(UpdateCatalogsManager::ParseHttpDate(bad));
  }
}

TEST_F(ContentUpdatesTest, AForcedCatalogUpdateAsksTheServerAndDownloadsOnlyNewerCatalogs) {
  // The double slash is part of the address the manager asks for, and both the routes and the
  // recorded requests are compared with it literally.
  const std::string folder = "/Res/CatalogsJson//";
  const std::int64_t old = 1600000000, newer = 1700000000;
  const fs::path stored = persistent / "Configs";
  ASSERT_TRUE(engine::WriteFileAtomic(stored / "kitchens.json", R"({"catalogs":[]})"));
  ASSERT_TRUE(engine::WriteFileAtomic(stored / "wardrobes.json", R"({"catalogs":[]})"));
  ASSERT_TRUE(engine::WriteFileAtomic(stored / "MainConfig.json", "{}"));
  ASSERT_TRUE(engine::WriteFileAtomic(installation / "Configs" / "AvailableCatalogs.json", "{}"));
  // Stored old, packed newer: the later of the two counts.
  ASSERT_TRUE(engine::WriteFileAtomic(installation / "Configs" / "wardrobes.json", "{}"));
  // The kitchens file is older than the server's and has to be fetched. For the wardrobes the
  // packed copy counts, 100 seconds later than the server's, so nothing is fetched although the
  // stored copy is old.
  UpdateCatalogsManager::SetFileDate(stored / "kitchens.json", old);
  UpdateCatalogsManager::SetFileDate(stored / "wardrobes.json", old);
  UpdateCatalogsManager::SetFileDate(installation / "Configs" / "wardrobes.json", newer + 100);
  // httplib answers HEAD requests through the GET routes as well, so this one handler serves both
  // the check and the download.
  server.Routes().Get(folder + "kitchens.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"catalogs":[{"name":"Новые кухни"}]})", "application/json");
    // The same instant as newer, which the stamp check below relies on.
    res.set_header("Last-Modified", "Tue, 14 Nov 2023 22:13:20 GMT");
  });
  server.Routes().Get(folder + "wardrobes.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("{}", "application/json");
    res.set_header("Last-Modified", "Tue, 14 Nov 2023 22:13:20 GMT");
  });
  auto* manager = engine::SceneObject::Create("Catalogs")->AddComponent<UpdateCatalogsManager>();
  world.StepFrames(1);
  std::vector<bool> answers;
  int ended = 0;
  auto a = manager->OnHasUpdate.Subscribe([&](bool has) { answers.push_back(has); });
  auto b = manager->OnUpdated.Subscribe([&] { ++ended; });
  manager->ForceUpdateCatalogs();
  // Waits for both the toast and the event, so the checks do not depend on which of them comes
  // first.
  ASSERT_TRUE(StepUntil([&] { return Toasted("Каталог обновлен") && ended == 1; }));
  // The exact list shows that the configuration and the catalog list are not asked about, and that
  // the wardrobes file, present in both stores, is asked about once.
  EXPECT_EQ(Asked("HEAD"), (std::vector<std::string>{folder + "kitchens.json", folder + "wardrobes.json"}));
  // The stored text is not a byte copy of the reply: it ends with a line break the server did not
  // send.
  EXPECT_EQ(engine::ReadFile(stored / "kitchens.json").value_or(""), "{\"catalogs\":[{\"name\":\"Новые кухни\"}]}\n");
  EXPECT_EQ(UpdateCatalogsManager::GetFileDate(stored / "kitchens.json"), newer);
  EXPECT_EQ(UpdateCatalogsManager::GetFileDate(stored / "wardrobes.json"), old);  // not downloaded
  EXPECT_EQ(ended, 1);
  // When a forced check finds something newer it goes straight on to the download; OnHasUpdate
  // stays silent and only OnUpdated is raised.
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(manager->hasUpdates);

  // The next check finds the stamped copy current.
  manager->ForceUpdateCatalogs();
  // The counter still holds the 1 of the first run, so 2 marks the end of the second.
  ASSERT_TRUE(StepUntil([&] { return ended == 2; }));
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(Toasted("Нет обновлений каталога"));
}

TEST_F(ContentUpdatesTest, WithoutCatalogFilesTheCheckEndsAtOnceWithoutAMessage) {
  auto* manager = engine::SceneObject::Create("Catalogs")->AddComponent<UpdateCatalogsManager>();
  world.StepFrames(1);
  std::vector<bool> answers;
  int ended = 0;
  auto a = manager->OnHasUpdate.Subscribe([&](bool has) { answers.push_back(has); });
  auto b = manager->OnUpdated.Subscribe([&] { ++ended; });
  // Neither store holds a catalog file, so there is nothing to ask the server; both events are
  // raised inside this call and no frame is needed.
  manager->GenerateDictionary(true);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(ended, 1);
  // The answer is false here too, but the toast appears only after a check that really compared
  // files.
  EXPECT_FALSE(Toasted("Нет обновлений каталога"));
}

// Counts the downloads it would start, with the time they start at.
class RecordingUpdater : public TexturesUpdater {
 public:
  std::vector<std::pair<std::string, double>> started;

 protected:
  // Replaces the real download, so no request goes out and nothing ever reports back as finished;
  // the batches in the next test therefore advance by game time alone.
  void StartDownload(const std::string& path) override { started.emplace_back(path, engine::Time::GetTime()); }
};

TEST_F(ContentUpdatesTest, OutdatedIconsAreFetchedAgainInBatchesFiveSecondsApart) {
  auto* updater = engine::SceneObject::Create("Textures")->AddComponent<RecordingUpdater>();
  world.StepFrames(1);
  for (int i = 0; i < 120; ++i) updater->_texturesToLoad["Icons/F/" + std::to_string(1000 + i) + ".png"] = "x";
  int done = 0;
  auto heard = updater->onHasUpdated.Subscribe([&] { ++done; });
  updater->StartTask(updater->UpdateAll());
  // StartTask runs the coroutine up to its first wait at once, so the first batch has started
  // before any frame. A batch is 51, which splits the 120 icons into 51, 51 and 18.
  EXPECT_EQ(updater->started.size(), 51u);
  world.StepFrames(240);  // 4 s of game time
  EXPECT_EQ(updater->started.size(), 51u);
  // 240 and 80 frames make 320, about 5.3 seconds at 60 frames a second, just past the five-second
  // pause.
  world.StepFrames(80);
  EXPECT_EQ(updater->started.size(), 102u);
  world.StepFrames(320);
  // After 640 frames, about 10.7 seconds, the second pause is over and the last 18 have started.
  // The end is already announced by then, so no full pause follows the last batch.
  EXPECT_EQ(updater->started.size(), 120u);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(updater->_texturesToLoad.empty());
}

TEST_F(ContentUpdatesTest, TheIconComparisonUsesTheServerListAndAFailedListKeepsTheHeldOne) {
  FurnitureDataJson file;
  std::string error;
  ASSERT_TRUE(FurnitureDataJson::TryRead(R"({"id":1,"catalogName":"Fab","catalogs":[{"name":"K","id":3,"subCatatlogs":[
      {"name":"S","id":4,"furnitures":[{"name":"chair","id":1,"iconFolder":"Fab"}]}]}]})",
                                         file, error))
      << error;
  FurnitureData::inst()->MergeFromJsonData(std::move(file));
  const std::string icons = "/Res/Textures/Icons/texture_version_control.php";
  // The handler reads this text by reference on each request, so emptying it later turns the next
  // reply into a 500. It must only be changed between requests. The second icon belongs to no item
  // of the registry and must not be queued.
  std::string answer = R"({"files":[{"name":"chair_icon.png","variants":[{"dir":"/Fab/K","time":1900000000,"size":1}]},
                                    {"name":"other_icon.png","variants":[{"dir":"/F","time":1900000000,"size":1}]}]})";
  server.Routes().Get(icons, [&](const httplib::Request&, httplib::Response& res) {
    if (answer.empty()) {
      res.status = 500;
      return;
    }
    res.set_content(answer, "application/json");
  });
  auto* updater = engine::SceneObject::Create("Textures")->AddComponent<RecordingUpdater>();
  world.StepFrames(1);
  std::vector<bool> answers;
  auto heard = updater->onHasUpdate.Subscribe([&](bool has) { answers.push_back(has); });
  // Raising the event by hand starts the updater without loading any catalog.
  loader->OnLoaded.Invoke();  // Init
  ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
  EXPECT_EQ(answers, std::vector<bool>{true});
  ASSERT_EQ(updater->_texturesToLoad.size(), 1u);
  // No stored copy: the icon is fetched into the server's folder of it.
  EXPECT_EQ(updater->_texturesToLoad.begin()->second, "/Icons/Fab/K/chair_icon.png");
  // The fetched list is dropped after its comparison, while the icons it yielded stay queued.
  EXPECT_FALSE(updater->_iconTextureFiles.has_value());
  // Forced with files listed: no new comparison, straight to the downloads.
  updater->ForceUpdate();
  ASSERT_TRUE(StepUntil([&] { return !updater->started.empty(); }));
  EXPECT_EQ(updater->started[0].first, "/Icons/Fab/K/chair_icon.png");
  // Still one answer, which shows that the forced update used the existing queue and compared
  // nothing again.
  EXPECT_EQ(answers.size(), 1u);
  // A list that cannot be fetched: logged, and the comparison without a list raises nothing.
  answer.clear();
  updater->Init();
  ASSERT_TRUE(StepUntil([&] { return log.Has(engine::LogType::Error, "Fail to load Versions from URL "); }));
  // The log line may come before the step that would compare, so a few more frames give a wrong
  // answer the chance to appear.
  world.StepFrames(3);
  EXPECT_EQ(answers.size(), 1u);
}

}  // namespace
}  // namespace DuduverudIzeriv::content_update_catalogs_and_textures_test_file
