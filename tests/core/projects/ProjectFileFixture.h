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
#include "tests/plan/PlanRecordsFixture.h"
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

// The real plan manager with its default 5 × 5 m room, every wall side and room plane paintable,
// and the projects front over it.
struct PlanScene {
  engine::World world;
  PlanManager* plan = nullptr;
  ProjectSaver::RoomSaver* saver = nullptr;
  PlanScene() {
    plan = engine::SceneObject::Create("Plan")->AddComponent<PlanManager>();
    plan->height = 2.7f;
    auto* mode = engine::SceneObject::Create("Mode")->AddComponent<FakeMode>();
    mode->plan = plan;
    saver = engine::SceneObject::Create("Saver")->AddComponent<ProjectSaver::RoomSaver>();
    saver->planProjectManager = mode;
    plan->CreateRoom();
    plan_testing::MakePaintable(*plan->Area());
    world.Step(0.02f);
  }
  PlanArea& Area() const { return *plan->Area(); }
  void Open(const std::filesystem::path& path) { OpenFile(world, *saver, path); }
};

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
