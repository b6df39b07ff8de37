/*
 * Sets up the scene in its constructor and gives the tests helpers that turn plan coordinates into
 * pointer input. Tests change the model through plan and Floor(), or feed the driver, then step
 * the world with Frame and read the result back through ui. Screen is the one conversion from
 * metres to pixels, so it has to agree with the camera set up here. Static settings are put back
 * in the destructor, which keeps one test's view mode or wall width out of the next.
 */
#pragma once
// A world with a plan seen from straight above (orthographic, 20 m across a 1000 × 1000 screen,
// so plan point (x, y) is at screen pixel (500 + 50x, 500 + 50y)), an event system, the command
// stack and the plan editor with its plain templates, on an empty plan.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/commands/CommandsHandler.h"
#include "editor/plan/PlanUIManager.h"
#include "editor/plan/PlanUITemplates.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanNode.h"
#include "plan/PlanWall.h"
#include "tests/support/LogCapture.h"
#include "ui/toolkit/CustomInput.h"

namespace plan_editor_test {

using namespace DuduverudIzeriv;
using engine::Vector2;
using Node = PlanArea::Node;
using Wall = PlanArea::Wall;

// The raw pointers refer to components living in the scene; the fixture does not delete them. The
// constructor body can create scene objects because the world member is already built by then.
class PlanEditorTest : public ::testing::Test {
 protected:
  PlanEditorTest() {
    // The driver and the camera hold the screen size separately, and both must match the 1000
    // pixels that Screen assumes.
    driver.SetScreen(1000, 1000);
    engine::Camera::SetScreenSize(1000, 1000);
    engine::SceneObject* camObject = engine::SceneObject::Create("Main Camera");
    camObject->SetTag(engine::kMainCameraTag);
    camera = camObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Size 10 covers 20 m, so 1000 / 20 gives the 50 pixels a metre used in Screen.
    camera->SetOrthographicSize(10);
    camObject->GetTransform().SetPosition({0, 20, 0});
    camObject->GetTransform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    commands = engine::SceneObject::Create("Commands")->AddComponent<CommandsHandler>();
    commands->stackSize = 100;
    plan = engine::SceneObject::Create("PlanManager")->AddComponent<PlanManager>();
    plan->width = 0;
    plan->length = 0;
    plan->roomTemplates = {""};
    // Runs after the sizes and the template list are set, and before the plan editor is created on
    // this plan.
    plan->CreateRoom();
    canvas = engine::SceneObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    ui = CreatePlanUI(*canvas, plan, true);
    Frame();
  }
  // The body runs while the members, the world included, are still alive.
  ~PlanEditorTest() override {
    PlanManager::currentViewMode = PlanViewMode::_2D;
    PlanArea::Wall::defaultWallWidth = 0.2f;
    CustomInput::ResetState();
    engine::Camera::SetScreenSize(1920, 1080);
  }

  // Needs a plan with a selected floor, since the pointer is dereferenced directly; do not call it
  // after ClearRoom.
  PlanArea::PlanFloor& Floor() const { return *plan->Area()->SelectedFloor(); }
  // For example, plan point (2, -1) becomes pixel (600, 450).
  static Vector2 Screen(Vector2 p) { return {500 + 50 * p.x, 500 + 50 * p.y}; }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
  }
  // Press at a plan point, move in steps to another, release there.
  void Drag(Vector2 from, Vector2 to, int button = 0) {
    driver.MoveMouse(Screen(from));
    Frame();
    driver.MouseDown(button);
    Frame();
    // Step i covers i/6 of the way, so the sixth lands on the end point before the button is let
    // go.
    for (int i = 1; i <= 6; ++i) {
      driver.MoveMouse(Screen(from + (to - from) * (static_cast<float>(i) / 6)));
      Frame();
    }
    driver.MouseUp(button);
    Frame();
  }
  // Move, press and release each get a frame of their own, so no two of them fall into the same
  // world step.
  void Click(Vector2 at) {
    driver.MoveMouse(Screen(at));
    Frame();
    driver.MouseDown(0);
    Frame();
    driver.MouseUp(0);
    Frame();
  }
  std::shared_ptr<Wall> AddWall(Vector2 a, Vector2 b) {
    auto wall = Floor().CreateNewWall(a, b);
    Frame();
    return wall;
  }
  // Null stands for no wall as well as for several, so check the result before using it.
  std::shared_ptr<Wall> OnlyWall() const {
    const auto walls = Floor().Walls();
    return walls.size() == 1 ? walls.front() : nullptr;
  }
  // The cast also counts classes derived from T, and a null entry counts as no match.
  template <class T>
  int CountCommands() const {
    int n = 0;
    for (const auto& c : commands->commands) n += dynamic_cast<const T*>(c.get()) != nullptr;
    return n;
  }

  // Declared first, so it outlives the driver and the log capture on destruction.
  engine::World world;
  engine::InputDriver driver;
  testing_support::LogCapture log;
  engine::Camera* camera = nullptr;
  CommandsHandler* commands = nullptr;
  PlanManager* plan = nullptr;
  engine::ui::Canvas* canvas = nullptr;
  PlanUIManager* ui = nullptr;
};

// Compares the distance between the points, not each axis, and the limit itself already fails. A
// NaN coordinate fails too, because the comparison is then false.
inline ::testing::AssertionResult Near(Vector2 actual, Vector2 expected, float eps = 1e-4f) {
  if ((actual - expected).Magnitude() < eps) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                       << expected.y << ")";
}

}  // namespace plan_editor_test
