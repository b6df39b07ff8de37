// A content file with its local copies: which copy is read, the dates compared with the server's
// Last-Modified (asked for with HEAD), the downloads and their failures, and the MD5 of a file.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "content/FileInformation.h"
#include "content/FilesMd5.h"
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

// Tasks are started through a component, so Run needs one to attach to a scene object; it adds no
// behaviour of its own.
class TaskHost : public engine::Component {};

// Gives each test its own persistent and shipped folders, a world and a log capture. The engine
// paths and the HTTP configuration are process-wide, so the destructor resets them; otherwise a
// later test would inherit deleted folders or the address of a stopped server.
class FileInformationTest : public ::testing::Test {
 protected:
  // Members are constructed before this body runs, so both temporary folders already exist
  // although they are declared further down.
  FileInformationTest() {
    engine::Paths::SetPersistentDataPath(persistent.Path());
    engine::Paths::SetStreamingAssetsPath(shipped.Path());
  }
  ~FileInformationTest() override {
    engine::Paths::SetPersistentDataPath({});
    engine::Paths::SetStreamingAssetsPath({});
    HttpConfigController::Config() = HttpConfig{};
  }
  // Creates the file with the content "x" and dates it age seconds back, so a larger age means an
  // older file.
  static void Write(const fs::path& file, std::chrono::seconds age) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement. The date must be set
    // afterwards, because a later flush would replace it with the current time.
    std::ofstream(file) << "x";
    fs::last_write_time(file, fs::file_time_type::clock::now() - age);
  }
  // Drives a task to its end by stepping the world, and returns false if it still runs after 20
  // seconds, so a hung request fails the test and does not block it. True means that the task
  // finished, not that its download succeeded.
  bool Run(engine::Task task) {
    auto* host = engine::SceneObject::Create("Host")->AddComponent<TaskHost>();
    engine::TaskHandle handle = host->StartTask(std::move(task));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (handle.IsRunning()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      world.StepFrames(1);
      // Gives the server and network work time to progress between frames instead of spinning.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Members are destroyed in reverse order, so the log capture and the world go before the folders
  // they may still refer to.
  testing_support::TempDir persistent, shipped;
  engine::World world;
  testing_support::LogCapture log;
};

TEST_F(FileInformationTest, TheNewerCopyIsReadAndTheOnlyCopyWhenThereIsOne) {
  const fs::path a = persistent / "Prices/p.json";
  const fs::path b = shipped / "Prices/p.json";
  struct Case {
    const char* name;
    int persistentAge, shippedAge;  // seconds; -1: no copy
    fs::path expected;
  };
  // When neither copy exists the shipped path is still returned, so a non-empty result does not
  // prove that the file is there. When both exist the smaller age wins.
  const Case cases[] = {
      {"neither", -1, -1, b},
      {"only the shipped one", -1, 10, b},
      {"only the persistent one", 10, -1, a},
      {"persistent newer", 10, 100, a},
      {"shipped newer", 100, 10, b},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case left behind. Removing a file that does not exist is not an
    // error for fs::remove, so the first round passes too.
    fs::remove(a);
    fs::remove(b);
    if (c.persistentAge >= 0) Write(a, std::chrono::seconds(c.persistentAge));
    if (c.shippedAge >= 0) Write(b, std::chrono::seconds(c.shippedAge));
    FileInformation info("Prices/p.json", "Prices/p.json");
    EXPECT_EQ(fs::path(info.GetNewerFilePath()), c.expected);
  }
  EXPECT_EQ(FileInformation("../p.json", "p.json").GetNewerFilePath(), "") << "a name leaving its folder";
}

TEST_F(FileInformationTest, CheckUpdateComparesTheServersLastModifiedWithTheLocalCopy) {
  testing_support::LocalHttpServer server;
  // cpp-httplib answers HEAD through its GET handlers, so these routes also serve the date
  // requests.
  server.Routes().Get("/Res/old.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_header("Last-Modified", "Sun, 06 Nov 1994 08:49:37 GMT");
    res.set_content("{}", "application/json");
  });
  server.Routes().Get("/Res/new.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_header("Last-Modified", "Fri, 01 Jan 2100 00:00:00 GMT");
    res.set_content("{}", "application/json");
  });
  server.Routes().Get("/Res/dateless.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("{}", "application/json");
  });
  server.Start();
  HttpConfigController::Config().resourcesServerAddress = server.Url();
  HttpConfigController::Config().resourcesServerFolder = "Res";
  // Local copies five seconds old fall between the server's dates of 1994 and 2100, which fixes
  // the outcome for both.
  for (const char* name : {"old.json", "new.json", "dateless.json"}) Write(persistent / name, std::chrono::seconds(5));

  FileInformation none("absent.json", "old.json");
  none.GetLocalFileDate();
  EXPECT_EQ(none.lastModifiedFileLocal, FileInformation::Date::min());
  // The result reads as "the local copy is good enough": false asks for a download, true keeps the
  // file.
  EXPECT_FALSE(none.CheckUpdate()) << "no local copy: download";
  EXPECT_TRUE(log.Has(engine::LogType::Log, "|||"));

  FileInformation old("old.json", "old.json");
  // Both dates have to be fetched before CheckUpdate, which compares the stored values.
  old.GetLocalFileDate();
  ASSERT_TRUE(Run(old.GetDateFileFromServer()));
  EXPECT_TRUE(old.CheckUpdate()) << "the local copy is newer than the server's";
  FileInformation fresh("new.json", "new.json");
  fresh.GetLocalFileDate();
  ASSERT_TRUE(Run(fresh.GetDateFileFromServer()));
  EXPECT_FALSE(fresh.CheckUpdate()) << "the server has a newer file";
  FileInformation dateless("dateless.json", "dateless.json");
  dateless.GetLocalFileDate();
  ASSERT_TRUE(Run(dateless.GetDateFileFromServer()));
  // Without a Last-Modified header the server date stays at Date::min(), and the only sign is a
  // warning in the log.
  EXPECT_EQ(dateless.lastModifiedFileOnServer, FileInformation::Date::min());
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "no readable date"));
  const auto heads = server.Requests();
  // Three objects asked the server for a date. The one without a local copy never did, so it adds
  // no request.
  EXPECT_EQ(std::count_if(heads.begin(), heads.end(), [](const auto& r) { return r.method == "HEAD"; }), 3);
  server.Stop();
}

TEST_F(FileInformationTest, DownloadsCallBackOnSuccessAndReportFailures) {
  testing_support::LocalHttpServer server;
  server.Routes().Get("/Res/ok.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("served", "application/json");
  });
  server.Routes().Get("/Res/gone.json", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
  server.Start();
  HttpConfigController::Config().resourcesServerAddress = server.Url();
  HttpConfigController::Config().resourcesServerFolder = "Res";

  int loaded = 0;
  FileInformation ok("ok.json", "ok.json");
  ASSERT_TRUE(Run(ok.LoadFile([&] { ++loaded; })));
  EXPECT_EQ(loaded, 1);
  FileInformation gone("gone.json", "gone.json");
  // A 404 does not make the task hang: it finishes, skips the callback, and reports through the
  // log and a toast. The counter therefore stays at 1.
  ASSERT_TRUE(Run(gone.LoadFile([&] { ++loaded; })));
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Fail to load file from URL " + server.Url() + "/Res/gone.json"));
  const auto& toasts = engine::ui::DialogManager::Instance().Toasts();
  ASSERT_FALSE(toasts.empty());
  EXPECT_EQ(toasts.back().text, "Ошибка при загрузке файла с сервера");

  std::string text;
  // The text is read from the URL passed in, not from the name the object was built with, which is
  // why one object can serve the three reads below.
  ASSERT_TRUE(Run(ok.LoadTextFromFile([&](const std::string& t) { text = t; }, server.Url() + "/Res/ok.json")));
  EXPECT_EQ(text, "served");
  Write(persistent / "local.json", std::chrono::seconds(1));
  ASSERT_TRUE(Run(ok.LoadTextFromFile([&](const std::string& t) { text = t; }, "file://" + (persistent / "local.json").string())));
  EXPECT_EQ(text, "x");
  // Drops the "x" of the previous read, which would otherwise still be there after the failed
  // request.
  text.clear();
  ASSERT_TRUE(Run(ok.LoadTextFromFile([&](const std::string& t) { text = t; }, server.Url() + "/Res/gone.json")));
  EXPECT_TRUE(text.empty());
  server.Stop();
}

TEST_F(FileInformationTest, TheMd5OfAFileIsLoggedWithItsLengthAndAMissingFileThrows) {
  // Exactly three bytes with no line end, so the result can be compared with the well-known MD5 of
  // "abc". The log line adds the length, 3, after the hash.
  std::ofstream(persistent / "abc.bin", std::ios::binary) << "abc";
  FilesMd5* md5 = engine::SceneObject::Create("Md5")->AddComponent<FilesMd5>();
  md5->file = (persistent / "abc.bin").string();
  EXPECT_EQ(md5->CalculateMD5(), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_TRUE(log.Has(engine::LogType::Log, "900150983cd24fb0d6963f7d28e17f72 3"));
  md5->file = (persistent / "absent.bin").string();
  EXPECT_THROW(md5->CalculateMD5(), std::runtime_error);
}

}  // namespace
}  // namespace DuduverudIzeriv
