#pragma once
// What the project-file round trips share: the plan mode that hands the projects front its plan
// manager, a test with its own data folder and log, and opening a saved file in a scene.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/projects/IPlanProject.h"
#include "core/projects/RoomSaver.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/World.h"
#include "plan/PlanManager.h"
#include "projects/FileJsonSaver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace project_file_testing {

using namespace DuduverudIzeriv;

class FakeMode : public engine::Component, public IPlanProject {
 public:
  engine::Handle<PlanManager> plan;
  PlanManager* ModePlanManager() const override { return plan.Get(); }
  void LoadProject() override {}
  void StartNewProject() override {}
};

// Reads the file as the projects front does and lets the scene run the restore to its end.
inline void OpenFile(engine::World& world, ProjectSaver::RoomSaver& saver, const std::filesystem::path& path,
                     bool expectReadable = true) {
  std::string json;
  EXPECT_EQ(FileJsonSaver::LoadFromFile(path.string(), json), expectReadable);
  saver.OnLoadFile(path.string(), json);
  world.StepFrames(80, 1.0f / 60.0f);
}

class ProjectFileTest : public ::testing::Test {
 protected:
  ProjectFileTest() {
    engine::Settings::SetStore(nullptr);
    engine::Paths::SetPersistentDataPath(dir / "data");
  }
  ~ProjectFileTest() override { engine::Paths::SetPersistentDataPath({}); }
  testing_support::TempDir dir;
  testing_support::LogCapture log;
};

}  // namespace project_file_testing
