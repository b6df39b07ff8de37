// The bundle comparison on both roads against bundle folders on disk (real write times) and a
// version list, the readiness inputs, and the downloads from a real server with stamped files,
// 404s and other errors, and server folders that would leave the store.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "content/UpdateBundlesManager.h"
#include "engine/core/FileUtil.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Paths.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/HttpConfigController.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace DuduverudIzeriv {
namespace {

namespace fs = std::filesystem;
using testing_support::LocalHttpServer;

// Base write time in seconds; the stamped files and most version lists below are set a few seconds
// around it, so only the differences matter.
constexpr std::int64_t kStamp = 1700000000;

// The helper returns a value, so it can only use EXPECT and not ASSERT: a bad JSON text marks the
// test failed, and the test goes on with whatever the file object then holds.
FurnitureDataJson File(const std::string& json) {
  FurnitureDataJson file;
  std::string error;
  EXPECT_TRUE(FurnitureDataJson::TryRead(json, file, error)) << error;
  return file;
}

// Returns copies of the texts, so a test that looks for several messages checks them all against
// the same moment.
std::vector<std::string> Toasts() {
  std::vector<std::string> texts;
  for (const auto& toast : engine::ui::DialogManager::Instance().Toasts()) texts.push_back(toast.text);
  return texts;
}

// Compares whole texts, so a toast that merely contains the wanted words does not count.
bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Keeps two stores apart: persistent stands for downloaded bundles and installation for packed
// ones. A test puts files in either, sets a version list with Versions, and then calls Ready for a
// comparison or fills the queue itself and starts the downloads.
class UpdateBundlesTest : public ::testing::Test {
 protected:
  UpdateBundlesTest() {
    // Both paths are set before the first component is created, so no component here can start on
    // other folders.
    engine::Paths::SetPersistentDataPath(persistent.Path());
    engine::Paths::SetApplicationDataPath(installation.Path());
    registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    // Two kitchen items under one model folder, with an additional part of their own.
    registry->MergeFromJsonData(File(R"({"id":1,"catalogName":"Fab","catalogs":[{"name":"Кухни","id":3,"subCatatlogs":[
        {"name":"S","id":4,"furnitures":[{"name":"chair","id":1,"modelPath":"Fab/Kitchen"},
                                         {"name":"table","id":2,"modelPath":"Fab/Kitchen"}]}]}]})"));
    loader = engine::SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
    loader->mainConfig.emplace();
    // The company name decides which road the comparison takes. This one leads to the file scan;
    // the per-item test puts another name in its place.
    loader->mainConfig->companyName = "Фабрика";
    manager = engine::SceneObject::Create("Updates")->AddComponent<UpdateBundlesManager>();
    world.StepFrames(1);
    // Subscribed after the first frame, so anything raised while the components start is not
    // counted in answers.
    hasUpdate = manager->OnHasUpdate.Subscribe([this](bool has) { answers.push_back(has); });
  }
  // The paths and the configuration are static and outlive the test, so they are reset here;
  // otherwise the next test would begin with this one's folders and server address. The body runs
  // before the members are destroyed, so the world is torn down with the paths already empty.
  ~UpdateBundlesTest() override {
    server.Stop();
    HttpConfigController::Config() = HttpConfig{};
    engine::Paths::SetPersistentDataPath({});
    engine::Paths::SetApplicationDataPath({});
  }

  // Fills the version list in memory, without a request. The array and the dictionary built from
  // it are replaced together, since either one left behind would still describe the former list.
  void Versions(const std::string& json) {
    BundlesLoader* bundles = BundlesLoader::Instance();
    bundles->FilesArr = engine::JsonUtility::FromJson<Serialization::ServerFilesArray>(json);
    bundles->serverFilesMeta = bundles->FilesArr->ToDictionary();
  }
  // A bundle file in a store, stamped.
  fs::path Put(const fs::path& store, const std::string& relative, std::int64_t stamp, const std::string& body = "glb") {
    const fs::path file = store / "Bundles" / relative;
    EXPECT_TRUE(engine::WriteFileAtomic(file, body));
    // The stamp has to come after the write, because writing the file gives it the current time.
    EXPECT_TRUE(UpdateBundlesManager::SetFileDate(file, stamp));
    return file;
  }
  // Hands over both inputs. The comparison runs inside the second call, so callers check answers
  // and the queue directly afterwards without stepping a frame.
  void Ready() {
    manager->OnVersionsServerFilesReady(true);
    manager->OnCatalogsReady();
  }
  std::vector<std::string> QueuedPaths() const {
    std::vector<std::string> paths;
    for (const auto& entry : manager->localBundlesToUpdate) paths.push_back(entry.path);
    return paths;
  }
  // Steps frames until the condition holds. The limit is real time, not game time, because the
  // replies come from a real server; the short sleep leaves that server time to run. The condition
  // is tested before the first frame, and false means the time ran out, so callers wrap this in
  // ASSERT_TRUE.
  bool StepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      world.StepFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Members are destroyed from last to first: the subscription goes before the answers its
  // callback writes to, and the world goes before the two folders.
  testing_support::TempDir persistent, installation;
  engine::World world;
  testing_support::LogCapture log;
  LocalHttpServer server;
  FurnitureData* registry = nullptr;
  CatalogLoader* loader = nullptr;
  UpdateBundlesManager* manager = nullptr;
  std::vector<bool> answers;
  engine::Subscription hasUpdate;
};

TEST(UpdateBundlesStamps, AStampedFileReadsBackAsItsStamp) {
  testing_support::TempDir dir;
  const fs::path file = dir / "f";
  ASSERT_TRUE(engine::WriteFileAtomic(file, "x"));
  for (const std::int64_t stamp : {std::int64_t{0}, std::int64_t{86400}, kStamp, std::int64_t{1719792000}}) {
    SCOPED_TRACE(stamp);
    ASSERT_TRUE(UpdateBundlesManager::SetFileDate(file, stamp));
    EXPECT_EQ(UpdateBundlesManager::GetFileDate(file), stamp);
  }
  // A missing file reads as 0, the same as a file stamped 0 in the loop above, so the date alone
  // cannot tell the two apart.
  EXPECT_EQ(UpdateBundlesManager::GetFileDate(dir / "missing"), 0);
}

TEST_F(UpdateBundlesTest, NothingIsComparedUntilBothInputsAreReady) {
  int ready = 0;
  auto heard = manager->onBundlesFilesReadyToLoad.Subscribe([&] { ++ready; });
  // An empty list still counts as an input: the comparison runs on it and answers false.
  Versions(R"({"files":[]})");
  manager->OnVersionsServerFilesReady(true);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(ready, 0);
  manager->OnCatalogsReady();
  // Comparing the whole vector also proves that the answer came exactly once.
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(Has(Toasts(), "Нет обновлений моделей"));
}

TEST_F(UpdateBundlesTest, TheFileScanQueuesWhatIsMoreThanTenSecondsNewer) {
  struct Case {
    std::int64_t serverTime;
    bool queued;
  };
  // The margin is strict: 10 seconds newer is left alone, 11 is queued, and a server file 100
  // seconds older is never queued.
  for (const Case c : {Case{kStamp + 10, false}, Case{kStamp + 11, true}, Case{kStamp - 100, false}}) {
    SCOPED_TRACE(c.serverTime);
    // One manager serves all the cases, so the answers and the queue of the case before are
    // emptied first; otherwise the size check would count its entry too.
    answers.clear();
    manager->localBundlesToUpdate.clear();
    Put(installation.Path(), "Fab/Kitchen/chair_android", kStamp);
    Versions(R"({"files":[{"name":"chair_android","variants":[{"dir":"/Fab/Kitchen","time":)" +
             std::to_string(c.serverTime) + R"(,"size":3}]}]})");
    Ready();
    EXPECT_EQ(QueuedPaths().size(), c.queued ? 1u : 0u);
    EXPECT_EQ(answers.back(), c.queued);
    if (c.queued) {
      EXPECT_EQ(manager->localBundlesToUpdate[0].serverDate, c.serverTime);
      // False because the compared copy lies in the installation store and not in the persistent
      // one.
      EXPECT_FALSE(manager->localBundlesToUpdate[0].persistantPath);
    }
  }
}

TEST_F(UpdateBundlesTest, ADownloadedCopyOlderThanItsPackedOneIsDeleted) {
  Put(installation.Path(), "Fab/Kitchen/chair_android", kStamp);
  const fs::path older = Put(persistent.Path(), "Fab/Kitchen/chair_android", kStamp - 500);
  // The mirror case: here the downloaded copy is 500 seconds newer than the packed one, so it has
  // to survive.
  const fs::path newer = Put(persistent.Path(), "Fab/Kitchen/table_android", kStamp);
  Put(installation.Path(), "Fab/Kitchen/table_android", kStamp - 500);
  // With no server entries at all, the deletion can only come from comparing the two stores with
  // each other.
  Versions(R"({"files":[]})");
  Ready();
  EXPECT_FALSE(fs::exists(older));
  EXPECT_TRUE(fs::exists(newer));
  // Four files were written under two relative paths, yet the count is 2: a path counts once even
  // when both stores hold it.
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Local files: 2 Need To Download files: 0 Need To Update files: 0"));
}

TEST_F(UpdateBundlesTest, MissingFilesAreQueuedOnlyForThisBuildAndAModelOfTheCatalogs) {
  // Nothing is on disk, so each entry would be a new file, and three of them fail on one point
  // each: the windows file has another platform suffix, the sofa lies in a folder no item uses,
  // and the table has a known name in an unknown folder. A matching name alone is not enough.
  Versions(R"({"files":[
      {"name":"chair_android","variants":[{"dir":"/Fab/Kitchen","time":5,"size":3}]},
      {"name":"chair_windows","variants":[{"dir":"/Fab/Kitchen","time":5,"size":3}]},
      {"name":"sofa_android","variants":[{"dir":"/Fab/Living","time":5,"size":3}]},
      {"name":"table_android","variants":[{"dir":"/Other/Kitchen","time":5,"size":3}]}]})");
  Ready();
  EXPECT_EQ(QueuedPaths(), std::vector<std::string>{"/Fab/Kitchen/chair_android"});
  // A server time of 5 is within ten seconds of the 0 a missing file reads as, yet the file is
  // queued: the margin applies only to files that exist.
  EXPECT_EQ(manager->localBundlesToUpdate[0].serverDate, 5);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_TRUE(manager->hasUpdates);
}

TEST_F(UpdateBundlesTest, ThePerItemRoadComparesEveryModelOfTheCatalogs) {
  // The name is read when the comparison runs, so changing it after the fixture's first frame
  // still switches the road.
  loader->mainConfig->companyName = "NRX Мебель";
  Put(persistent.Path(), "Fab/Kitchen/chair_android", kStamp);
  Put(installation.Path(), "Fab/Kitchen/table_android", kStamp);
  // The chair is 11 seconds newer and passes the margin, the table only 10. The table's second
  // variant is 99 seconds newer but has an empty folder, so it must not be matched to a key that
  // has one.
  Versions(R"({"files":[
      {"name":"chair_android","variants":[{"dir":"/Fab/Kitchen","time":)" + std::to_string(kStamp + 11) + R"(,"size":3}]},
      {"name":"table_android","variants":[{"dir":"/Fab/Kitchen","time":)" + std::to_string(kStamp + 10) + R"(,"size":3},
                                          {"dir":"","time":)" + std::to_string(kStamp + 99) + R"(,"size":3}]}]})");
  Ready();
  // Keys on this road have no leading slash, unlike the server's folders and the paths queued by
  // the file scan. The two files lie in different stores, and both dates are found.
  EXPECT_EQ(manager->bundlesDate.at("Fab/Kitchen/chair_android"), kStamp);
  EXPECT_EQ(manager->bundlesDate.at("Fab/Kitchen/table_android"), kStamp);
  ASSERT_EQ(manager->bundlesForUpdate.size(), 1u);
  EXPECT_EQ(manager->bundlesForUpdate.at("Fab/Kitchen/chair_android"), kStamp + 11);
  EXPECT_EQ(answers, std::vector<bool>{true});
  // A key without a folder matches only a variant without one.
  manager->bundlesDate = {{"lamp_android", 0}};
  Versions(R"({"files":[{"name":"lamp_android","variants":[{"dir":"/Fab","time":50,"size":1},{"dir":"","time":40,"size":1}]}]})");
  // Called directly, this compares the dates set by hand above. The variant in /Fab is listed
  // first and is later, 50 against 40, so taking the first or the newest would give the wrong
  // result.
  manager->CheckUpdates();
  EXPECT_EQ(manager->bundlesForUpdate.at("lamp_android"), 40);
}

TEST_F(UpdateBundlesTest, DownloadsAreStampedAndA404GoesOnWhileOtherErrorsMarkTheEntry) {
  server.Routes().Get("/Res/Bundles/Fab/Kitchen/chair_android", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("new chair", "application/octet-stream");
  });
  server.Routes().Get("/Res/Bundles/Fab/Kitchen/table_android", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
  });
  server.Routes().Get("/Res/Bundles/Fab/Kitchen/stool_android", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
  });
  server.Start();
  // The request address is joined from the server address, these two folder names and the entry's
  // path, which gives the /Res/Bundles/Fab/Kitchen/ routes above.
  HttpConfigController::Config().resourcesServerAddress = server.Url();
  HttpConfigController::Config().resourcesServerFolder = "Res";
  HttpConfigController::Config().bundlesServerAddress = "Bundles";
  for (const char* name : {"chair", "table", "stool"}) {
    UpdateBundlesManager::LocalBundleInfo entry;
    entry.name = std::string(name) + "_android";
    entry.nameWhithoutPlatform = name;
    // The path ends with the file name including its platform suffix; the toasts below use the
    // name without it.
    entry.path = "/Fab/Kitchen/" + entry.name;
    entry.serverDate = kStamp + 60;
    manager->localBundlesToUpdate.push_back(entry);
  }
  int updated = 0;
  auto heard = manager->OnUpdated.Subscribe([&] { ++updated; });
  // Set by hand because no comparison ran in this test; the end of the downloads has to clear it.
  manager->hasUpdates = true;
  manager->DownloadNewBundles();
  // The queue empties although two of the three downloads fail, so this wait covers every entry.
  ASSERT_TRUE(StepUntil([&] { return manager->localBundlesToUpdate.empty(); }));
  const fs::path chair = persistent / "Bundles" / "Fab" / "Kitchen" / "chair_android";
  EXPECT_EQ(engine::ReadFile(chair).value_or(""), "new chair");
  // The file carries the entry's server time and not the time of the download, so a later
  // comparison finds no difference.
  EXPECT_EQ(UpdateBundlesManager::GetFileDate(chair), kStamp + 60);
  EXPECT_FALSE(fs::exists(persistent / "Bundles" / "Fab" / "Kitchen" / "table_android"));
  const auto toasts = Toasts();
  EXPECT_TRUE(Has(toasts, "Идет загрузка моделей"));
  EXPECT_TRUE(Has(toasts, "Не найдена модель table"));
  EXPECT_TRUE(Has(toasts, "Ошибка загрузки модели stool"));
  EXPECT_TRUE(Has(toasts, "Модели обновлены"));
  // The end is announced once for the whole queue, even with failed entries in it.
  EXPECT_EQ(updated, 1);
  EXPECT_FALSE(manager->hasUpdates);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Error download updated bundle "));
}

TEST_F(UpdateBundlesTest, AServerFolderThatLeavesTheStoreIsNeverWritten) {
  // Every path gets a body, so a request that did go out would have something to write.
  server.Routes().Get(R"(.*)", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("evil", "application/octet-stream");
  });
  server.Start();
  HttpConfigController::Config().resourcesServerAddress = server.Url();
  UpdateBundlesManager::LocalBundleInfo entry;
  entry.name = "x_android";
  // Starting from the Bundles folder, the first step up reaches the persistent folder and the
  // second its parent, so the checks below look in both places.
  entry.path = "/../../x_android";
  manager->localBundlesToUpdate.push_back(entry);
  manager->DownloadNewBundles();
  // A refused entry must also leave the queue, or this wait would run into its time limit.
  ASSERT_TRUE(StepUntil([&] { return manager->localBundlesToUpdate.empty(); }));
  EXPECT_FALSE(fs::exists(persistent.Path().parent_path() / "x_android"));
  EXPECT_FALSE(fs::exists(persistent / "x_android"));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "not inside the bundle store"));
}

TEST_F(UpdateBundlesTest, AnEmptyQueueEndsAtOnceWithoutTheLoader) {
  manager->DownloadNewBundles();
  EXPECT_FALSE(Has(Toasts(), "Идет загрузка моделей"));
}

}  // namespace
}  // namespace DuduverudIzeriv
