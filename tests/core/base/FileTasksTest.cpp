/*
 * Runs the file and web tasks of UtilsFiles on a component in a small world, stepping that world
 * by hand until they end. The cases are a file that is read, a request that fails and a date query
 * that does nothing.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "core/base/UtilsFiles.h"
#include "engine/core/FileUtil.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using DuduverudIzeriv::UtilsFiles;

class Host : public engine::Component {};

class FileTasks : public ::testing::Test {
 protected:
  // Steps the world until the task ends (a web answer takes real time), at most a few seconds.
  bool RunToEnd(engine::TaskHandle& task) {
    // 500 rounds of 5 ms allow about 2.5 seconds of real time, while the world's own clock moves
    // up to 10.
    for (int i = 0; i < 500 && task.IsRunning(); ++i) {
      world.Step(0.02f);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return !task.IsRunning();
  }
  engine::World world;
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  // Create is given no world, so this member stands after `world`: members initialise in
  // declaration order, and the world exists by then.
  Host* host = engine::SceneObject::Create("Host")->AddComponent<Host>();
};

TEST_F(FileTasks, ATextIsReadFromTheFolderPartAndNameJoinedWithoutASeparator) {
  std::filesystem::create_directories(dir.Path() / "Json");
  ASSERT_TRUE(engine::WriteFileAtomic(dir.Path() / "Json" / "Настройки.json", "{\"a\":1}"));
  // Starts with old text, so a task that wrote nothing would show. The folder part brings its own
  // slash, `Json/`, and the name is appended directly.
  auto result = std::make_shared<std::string>("старое");
  engine::TaskHandle task =
      host->StartTask(UtilsFiles::LoadTextFileFromPersistantDataPath(dir.Path().string(), "Json/", "Настройки.json", result));
  ASSERT_TRUE(RunToEnd(task));
  EXPECT_EQ(*result, "{\"a\":1}");
}

TEST_F(FileTasks, AFailedWebAddressIsLoggedAndGivesTheEmptyText) {
  auto result = std::make_shared<std::string>("старое");
  // Nothing listens on port 1 of the loopback: the request fails at once.
  engine::TaskHandle task =
      host->StartTask(UtilsFiles::LoadTextFileFromPersistantDataPath("http://127.0.0.1:1", "Configs/", "a.json", result));
  ASSERT_TRUE(RunToEnd(task));
  // Failure replaces the old text as well, so a caller does not mistake it for a result.
  EXPECT_EQ(*result, "");
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Error download config from http://127.0.0.1:1/Configs/a.json"));
}

TEST_F(FileTasks, TheServerFileDateEndsAtOnceDoingNothing) {
  bool called = false;
  engine::TaskHandle task = host->StartTask(UtilsFiles::GetServerFileDate("a", {"b", "c"}, {{"d", "e"}}, [&] { called = true; }));
  world.Step(0.02f);
  EXPECT_FALSE(task.IsRunning());
  EXPECT_FALSE(called);
}

}  // namespace
