// The icon and texture checks of the texture updater against a real server's version lists and
// real files in two data folders with their write times set here: which copy decides, which
// entries are listed for download and under which path, the server-only icon, the local listing
// keyed like the server, an item that throws, and the icons list asked again after each check.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "catalog/model/CatalogTexture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "content/TexturesUpdater.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "net/HttpConfigController.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace DuduverudIzeriv {
namespace {

namespace fs = std::filesystem;
using testing_support::LocalHttpServer;

// Replaces the download step with a note of the path, so a test can run an update to its end and
// see what would have been fetched, without any transfer.
class RecordingUpdater : public TexturesUpdater {
 public:
  std::vector<std::string> started;

 protected:
  void StartDownload(const std::string& path) override { started.push_back(path); }
};

// A file with its write time set; returns its time as the updater reads it.
std::int64_t Stored(const fs::path& file, std::int64_t unixSeconds) {
  // The content is a mere filler; the updater tests depend on the file's place and write time.
  EXPECT_TRUE(engine::WriteFileAtomic(file, "png"));
  // The file clock may count from another epoch than Unix time, so the time is set as an age:
  // seconds since 1970 now, minus the wanted value, taken off the file clock's present. Rounding
  // can shift the result slightly, so the time is read back and tests compare with the returned
  // value.
  fs::last_write_time(file, fs::file_time_type::clock::now() -
                                std::chrono::seconds(std::chrono::duration_cast<std::chrono::seconds>(
                                                         std::chrono::system_clock::now().time_since_epoch())
                                                         .count() -
                                                     unixSeconds));
  return UtilsFiles::GetFileTime(file);
}

// Builds one file entry of the server's version list, with a single folder and time. Tests join
// several with commas, and the routes add the surrounding "files" array.
std::string Entry(const std::string& name, const std::string& dir, std::int64_t time) {
  return R"({"name":")" + name + R"(","variants":[{"dir":")" + dir + R"(","time":)" + std::to_string(time) +
         R"(,"size":1}]})";
}

class TexturesUpdaterTest : public ::testing::Test {
 protected:
  TexturesUpdaterTest() {
    engine::Paths::SetPersistentDataPath(user.Path());
    engine::Paths::SetApplicationDataPath(installation.Path());
    // The handler reads the member at the time of each request, so a test can change the list
    // between two checks. While icons is empty the route answers 500, which stands for a list that
    // cannot be loaded.
    server.Routes().Get(kIcons, [this](const httplib::Request&, httplib::Response& res) {
      if (icons.empty()) {
        res.status = 500;
        return;
      }
      res.set_content(R"({"files":[)" + icons + "]}", "application/json");
    });
    server.Routes().Get(kTextures, [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"files":[)" + textures + "]}", "application/json");
    });
    server.Start();
    HttpConfigController::Config().resourcesServerAddress = server.Url();
    HttpConfigController::Config().resourcesServerFolder = "Res";
    registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    loader = engine::SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
    loader->mainConfig.emplace();
    FurnitureDataJson file;
    std::string error;
    // The two items cover both ways of finding an icon: "chair" names its own icon folder "Fab",
    // while "table" has none and falls back to the folders of its catalog and subcatalog,
    // "Kitchens/S".
    EXPECT_TRUE(FurnitureDataJson::TryRead(
        R"({"id":1,"catalogName":"Fab","catalogs":[{"name":"Kitchens","id":3,"subCatatlogs":[
          {"name":"S","id":4,"furnitures":[{"name":"chair","id":1,"iconFolder":"Fab"},{"name":"table","id":2}]}]}]})",
        file, error))
        << error;
    registry->MergeFromJsonData(std::move(file));
    updater = engine::SceneObject::Create("Textures")->AddComponent<RecordingUpdater>();
    world.StepFrames(1);
    // Collects the answers of the icon checks in order. The subscription is kept in a member so
    // that it lasts for the whole test.
    heard = updater->onHasUpdate.Subscribe([this](bool has) { answers.push_back(has); });
  }
  ~TexturesUpdaterTest() override {
    // Stopping by hand matters here: icons and textures are declared after the server and so are
    // destroyed before it, while its handlers read them.
    server.Stop();
    HttpConfigController::Config() = HttpConfig{};
    engine::Paths::SetPersistentDataPath({});
    engine::Paths::SetApplicationDataPath({});
  }
  bool StepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      world.StepFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  int Asked(const std::string& path) const {
    int count = 0;
    for (const auto& r : server.Requests()) count += r.path == path;
    return count;
  }
  // One icons check to its end.
  void CheckIcons() {
    // Init only begins the check and the answer comes some frames later. Remembering the count
    // first tells the new answer from those of earlier rounds.
    const std::size_t before = answers.size();
    updater->Init();
    ASSERT_TRUE(StepUntil([&] { return answers.size() > before; }));
  }
  // The paths come in the order of the container that holds them, not in that of the server's
  // list.
  std::vector<std::string> Listed() const {
    std::vector<std::string> paths;
    for (const auto& [key, path] : updater->_texturesToLoad) paths.push_back(path);
    return paths;
  }

  static constexpr const char* kIcons = "/Res/Textures/Icons/texture_version_control.php";
  static constexpr const char* kTextures = "/Res/Textures/texture_version_control.php";
  testing_support::TempDir user, installation;
  engine::World world;
  testing_support::LogCapture log;
  LocalHttpServer server;
  std::string icons, textures;
  FurnitureData* registry = nullptr;
  CatalogLoader* loader = nullptr;
  RecordingUpdater* updater = nullptr;
  std::vector<bool> answers;
  engine::Subscription heard;
};

TEST_F(TexturesUpdaterTest, TheUsersCopyDecidesOverTheInstallationsAndOnlyANewerServerTimeLists) {
  const std::int64_t mine = Stored(user / "Textures/Icons/Fab/chair_icon.png", 1600000000);
  // The installation's copy is much newer than the user's. If it decided, a server time of
  // 1600000100 would be older than 1800000000 and the first case would list nothing.
  Stored(installation / "Textures/Icons/Fab/chair_icon.png", 1800000000);
  struct Case {
    std::int64_t server;
    bool listed;
  };
  // The middle case has equal times and must not be listed: the server's copy has to be strictly
  // newer.
  for (const Case& c : {Case{mine + 100, true}, Case{mine, false}, Case{mine - 100, false}}) {
    SCOPED_TRACE(c.server - mine);
    // A check leaves its download list standing, so the list is emptied by hand to keep one case's
    // result out of the next.
    updater->_texturesToLoad.clear();
    icons = Entry("chair_icon.png", "/Fab", c.server);
    CheckIcons();
    EXPECT_EQ(answers.back(), c.listed);
    EXPECT_EQ(Listed(), c.listed ? std::vector<std::string>{"Icons/Fab/chair_icon.png"} : std::vector<std::string>{});
    EXPECT_TRUE(log.Has(engine::LogType::Log, "Icons to update " + std::to_string(c.listed ? 1 : 0)));
    // The list and the table are dropped after each check.
    EXPECT_FALSE(updater->_iconTextureFiles.has_value());
    EXPECT_TRUE(updater->_texturesTimestamp.empty());
  }
  // Each check asked the server again.
  EXPECT_EQ(Asked(kIcons), 3);
}

TEST_F(TexturesUpdaterTest, AnIconOnlyOnTheServerIsListedInsideItsItemsFolderOnly) {
  // "table" has no icon folder: its icon lives under its catalog's folders; nothing is stored.
  for (const auto& [dir, listed] : std::vector<std::pair<std::string, bool>>{{"/Kitchens/S", true}, {"/Other", false}}) {
    SCOPED_TRACE(dir);
    updater->_texturesToLoad.clear();
    icons = Entry("table_icon.png", dir, 1900000000);
    CheckIcons();
    EXPECT_EQ(Listed(), listed ? std::vector<std::string>{"/Icons/Kitchens/S/table_icon.png"} : std::vector<std::string>{});
  }
}

TEST_F(TexturesUpdaterTest, StoredIconsTheRegistryDoesNotNameMeetTheirServerEntriesInNestedFolders) {
  const std::int64_t stored = Stored(user / "Textures/Icons/Old/Sets/lamp_icon.png", 1600000000);
  const std::int64_t packed = Stored(installation / "Textures/Icons/Packed/sofa_icon.png", 1600000000);
  // The lamp's server copy is one second newer and gets listed. The sofa's has the same time as
  // the installed file, so it is current. The ghost icon is neither stored nor named by an item,
  // so nothing asks for it.
  icons = Entry("lamp_icon.png", "/Old/Sets", stored + 1) + "," + Entry("sofa_icon.png", "/Packed", packed) + "," +
          Entry("ghost_icon.png", "/Old/Sets", stored + 1);
  CheckIcons();
  EXPECT_EQ(Listed(), std::vector<std::string>{"Icons/Old/Sets/lamp_icon.png"});
  // The run hands the loader each path once, then empties the list.
  int ended = 0;
  auto done = updater->onHasUpdated.Subscribe([&] { ++ended; });
  // The task finishes inside this call, because the recording updater has no transfer to wait for.
  // The checks below therefore need no frame.
  updater->StartTask(updater->UpdateAll());
  EXPECT_EQ(updater->started, std::vector<std::string>{"Icons/Old/Sets/lamp_icon.png"});
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(updater->_texturesToLoad.empty());
}

class ThrowingItem : public Furniture {
 public:
  // Throws from inside the updater's own call, which shows that one bad item is logged there and
  // does not end the pass over the others.
  std::string GetIconPath() override { throw std::runtime_error("no icon folder"); }
};

TEST_F(TexturesUpdaterTest, AnItemWhoseIconThrowsIsLoggedAndSkipped) {
  ThrowingItem item;
  item.name = "broken";
  updater->AddTextureTimeStamp(item);
  EXPECT_TRUE(log.Has(engine::LogType::Exception, "no icon folder"));
  EXPECT_TRUE(updater->_texturesTimestamp.empty());
  // The others still enter.
  updater->GenerateDictionary(false);
  EXPECT_EQ(updater->_texturesTimestamp.size(), 2u);
}

TEST_F(TexturesUpdaterTest, TheTexturesCheckListsTexturesNewerOnTheServerOrNotStored) {
  CatalogTexture walls;
  walls.name = "Walls";
  walls.subcatalogs.emplace_back();
  walls.subcatalogs.back().name = "Brick";
  for (const char* name : {"red", "blue", "green"}) {
    walls.subcatalogs.back().textures.emplace_back();
    walls.subcatalogs.back().textures.back().name = name;
    walls.subcatalogs.back().textures.back().format = "jpg";
  }
  registry->textures.push_back(std::move(walls));
  const std::int64_t red = Stored(user / "Textures/Walls/Brick/red.jpg", 1600000000);
  const std::int64_t green = Stored(installation / "Textures/Walls/Brick/green.jpg", 1600000000);
  // Red is five seconds newer on the server and blue is not stored, so its tiny time of 1 still
  // lists it. Green has the same time as the installed file, and "other" is not in the registry,
  // so both stay out and the total is 2.
  textures = Entry("red.jpg", "/Walls/Brick", red + 5) + "," + Entry("blue.jpg", "/Walls/Brick", 1) + "," +
             Entry("green.jpg", "/Walls/Brick", green) + "," + Entry("other.jpg", "/Walls/Brick", red + 5);
  updater->InitAllTextures();
  // This check is awaited through its log line, written once the list has been compared.
  ASSERT_TRUE(StepUntil([&] { return log.Has(engine::LogType::Log, "Textures to update "); }));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Walls/Brick/blue.jpg", "Walls/Brick/red.jpg"}));
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Textures to update 2"));
  // The textures list is kept: a second check asks nothing.
  updater->InitAllTextures();
  // The frames give a second request time to go out. The count of 1 shows the difference from the
  // icons list, which is fetched anew for each check.
  world.StepFrames(3);
  EXPECT_EQ(Asked(kTextures), 1);
}

TEST_F(TexturesUpdaterTest, AnUnreachableListIsLoggedAndFindsNothing) {
  Stored(user / "Textures/Icons/Fab/chair_icon.png", 1600000000);
  // An empty list makes the route answer 500, so the request itself gets through but brings no
  // versions.
  icons.clear();
  updater->Init();
  ASSERT_TRUE(StepUntil([&] { return log.Has(engine::LogType::Error, "Fail to load Versions from URL "); }));
  world.StepFrames(3);
  // A failed load gives no answer at all, not even false, so a listener that waits for one cannot
  // take silence to mean "up to date".
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(updater->_texturesToLoad.empty());
}

}  // namespace
}  // namespace DuduverudIzeriv
