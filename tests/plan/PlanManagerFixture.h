/*
 * Lets tests drive a plan manager and read back, as plain strings in call order, what it asked of
 * its surroundings. The fixture publishes its host through the Provider and then adds the manager
 * to a new scene object. Commands from the manager end up in one list, while its queries are
 * answered from fields that a test fills in beforehand. The provider entry and the current view
 * mode are static state, so the fixture resets both when a test ends.
 */
#pragma once
// PlanManagerFixture: a fresh world with a plan manager (10 × 10 m, 2.7 m high) and a host that
// records what the manager asks of the layers above it.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/base/Provider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "plan/IPlanViewHost.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "tests/support/LogCapture.h"

namespace plan_testing {

using namespace DuduverudIzeriv;

// Commands for cameras, panels and lights share one list, so a test can check their order across
// these groups. The const queries and PlanUIModeSwitch leave no entry.
class RecordingHost : public IPlanViewHost {
 public:
  std::vector<std::string> calls;
  std::vector<std::string> buttons;
  // Empty until a test sets it, and the manager is then told that there is no camera position.
  std::optional<engine::Vector3> camera;
  std::optional<RoomTeplateSettings> settings;
  // The manager receives this event's address. A test raises it to play the part of the UI
  // changing mode; SwitchPlanUIMode just records its call and does not raise it.
  engine::Event<int> modes;
  bool wallDrawing = false;

  std::optional<engine::Vector3> RoomCameraPosition() const override { return camera; }
  void SetRoomCameraEnabled(bool enabled) override { Note(enabled ? "camera.on" : "camera.off"); }
  void Set2dCamera() override { Note("Set2dCamera"); }
  void Set3dCamera() override { Note("Set3dCamera"); }
  void DisableFPSMode() override { Note("DisableFPSMode"); }
  engine::Event<int>* PlanUIModeSwitch() override { return &modes; }
  void SwitchPlanUIMode(int id) override { Note("ui.mode" + std::to_string(id)); }
  void SetActivePlanUI(bool active) override { Note(active ? "ui.show" : "ui.hide"); }
  void SetActivePlanUIModeButtons(bool active) override { Note(active ? "ui.buttons" : "ui.nobuttons"); }
  void SetActiveWallsMetricsTemp(bool active) override { Note(active ? "metrics.show" : "metrics.hide"); }
  void UpdatePlanUIPosition() override { Note("ui.position"); }
  bool IsCurrentModeWallCreating() const override { return wallDrawing; }
  // Keeps the names of the latest call only, since the entry in the call list does not contain
  // them.
  void ShowTopPanelButtons(const std::vector<std::string>& names) override {
    buttons = names;
    Note("top.buttons");
  }
  void SetActiveTopCameraPanel(bool active) override { Note(active ? "top.camera" : "top.nocamera"); }
  void SetVisualyActive3dTab() override { Note("top.3dtab"); }
  void Activate2dTab() override { Note("top.2dtab"); }
  void ShowPlanBottomPanel(bool show) override { Note(show ? "planbottom.show" : "planbottom.hide"); }
  void ShowCameraBottomPanel(bool show) override { Note(show ? "camerabottom.show" : "camerabottom.hide"); }
  void SetLightForMode(PlanViewMode mode) override { Note(mode == PlanViewMode::_2D ? "light2d" : "light3d"); }
  void SetActiveAndCacheAllLights(bool active) override { Note(active ? "lights.on" : "lights.cached"); }
  void SetActiveCachedLights() override { Note("lights.restored"); }
  void CloseNavDrawer() override { Note("drawer.close"); }
  std::optional<RoomTeplateSettings> RoomTemplateSettings() const override { return settings; }
  void Note(const std::string& call) { calls.push_back(call); }
};

class PlanManagerFixture : public ::testing::Test {
 protected:
  // The provider is set before the manager is added, so the host can be found from the manager's
  // first moment. The height is assigned before any Step runs.
  PlanManagerFixture() {
    Provider<IPlanViewHost>::Set([this]() -> IPlanViewHost* { return &host; });
    manager = engine::SceneObject::Create("PlanManager")->AddComponent<PlanManager>();
    manager->height = 2.7f;
  }
  // The provider's function captures this fixture, so it must be gone before the members are.
  // Members are destroyed in reverse order, the host before the world, and clearing first keeps
  // objects torn down with the world from reaching a dead host.
  ~PlanManagerFixture() override {
    Provider<IPlanViewHost>::Set({});
    PlanManager::currentViewMode = PlanViewMode::_2D;
  }
  // Asks the manager on each call instead of keeping a pointer, so a test sees the area the
  // manager holds at that moment.
  PlanArea* Area() const { return manager->Area(); }
  PlanArea::PlanFloor* FirstFloor() const { return Area()->FirstFloor(); }
  void Step(float dt = 0.02f) { world.Step(dt); }

  engine::World world;
  testing_support::LogCapture log;
  RecordingHost host;
  PlanManager* manager = nullptr;
};

}  // namespace plan_testing
