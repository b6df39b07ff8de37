#pragma once
// A room project made in one start of the program and opened in the next: the program started on
// a data folder, something put into its start room, the project saved under a name; then, started
// again on that folder, the project opened by its name through the projects front.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/projects/ProjectsManager.h"
#include "core/projects/RoomSaver.h"
#include "editor/RoomTestGUI.h"
#include "engine/scene/World.h"
#include "materials/GraphicQualityManager.h"
#include "plan/PlanManager.h"
#include "scene/room/RoomArea.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/panels/RightPanelTitle.h"

namespace testing_support {

// What goes into the start room: the program, the room's area and the plan's objects layer.
using FurnishRoom = std::function<void(StartSceneFixture&, DuduverudIzeriv::RoomArea&, int objectsLayer)>;

// Starts the program on `data`, lets `furnish` put its objects into the start room and saves the
// room project under `name` (the right panel's title), two frames after it. A fatal failure in
// `furnish` ends it before the save; call it under ASSERT_NO_FATAL_FAILURE.
inline void SaveARoomProject(const std::filesystem::path& data, const std::string& name, const FurnishRoom& furnish) {
  using namespace DuduverudIzeriv;
  StartSceneFixture program(data);
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  auto* area = dynamic_cast<RoomArea*>(RoomTestGUI::Instance()->CurrentArea());
  ASSERT_NE(area, nullptr);
  PlanManager* plan = engine::World::Current().FindObjectOfType<PlanManager>();
  ASSERT_NE(plan, nullptr);
  furnish(program, *area, plan->ObjectsLayer());
  if (::testing::Test::HasFatalFailure()) return;
  program.Frames(2);
  RightPanelTitle::inst()->SetName(name, true);
  ASSERT_TRUE(ProjectSaver::RoomSaver::inst()->Save());
}

// The project of that name opened through the projects front: frames until the plan's
// restoration is complete (its records are read on worker threads, slower on a loaded machine),
// then two seconds of frames.
// The grown scene's frame rate is measured in real seconds, and the level it picks changes the
// picture: a loaded machine ends the measurement frames later. Pictures are compared after it.
// A measurement that ends counts the renderers of that moment; models that come later make the
// scene grow past it and start another within the next check (about a second of frames), so the
// wait ends only when a whole check's frames passed without one.
inline void SettleQualityMeasurement(StartSceneFixture& program) {
  const DuduverudIzeriv::GraphicQualityManager* quality = DuduverudIzeriv::GraphicQualityManager::Find();
  if (!quality) return;
  for (int round = 0; round < 5; ++round) {
    EXPECT_TRUE(StepFramesUntil(program, [&] { return !quality->measuring; }, 120)) << "the frame rate is measured";
    program.Frames(65);
    if (!quality->measuring) return;
  }
  ADD_FAILURE() << "the frame rate is measured again and again";
}

inline void OpenTheProject(StartSceneFixture& program, const std::string& name) {
  auto complete = std::make_shared<bool>(false);
  if (auto* plan = engine::World::Current().FindObjectOfType<DuduverudIzeriv::PlanManager>())
    plan->onDeserializeComplete.Add([complete] { *complete = true; });
  DuduverudIzeriv::ProjectsManager::Instance()->LoadProject(name);
  EXPECT_TRUE(StepFramesUntil(program, [&] { return *complete; }, 60)) << "the project " << name << " is restored";
  program.Frames(120);
  SettleQualityMeasurement(program);
}

}  // namespace testing_support
