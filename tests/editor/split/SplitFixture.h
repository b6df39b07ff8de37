/*
 * Gives the split editor's tests a running editor with fakes in place of its panels, room camera
 * and undo stacks. SplitTest registers the fakes as providers, swaps the inherited editor for the
 * split editor's components and runs one frame. After that the editor's questions are answered
 * from SplitHost's public fields, which a test sets, and its orders are written down there for the
 * test to read back.
 */
#pragma once
// The split room editor in the editor test world: its four components on one scene object (the
// fixture's production editor is taken away), a plan area for new objects, a host that records
// what the editor asks of the panels, and undo stacks that record commands.

#include <memory>
#include <string>
#include <vector>

#include "core/undo/IObjectCommands.h"
#include "editor/split/ISplitEditorHost.h"
#include "editor/split/RoomObjectsCreator.h"
#include "editor/split/RoomObjectsInput.h"
#include "editor/split/RoomObjectsPlacer.h"
#include "editor/split/RoomObjectsUI.h"
#include "plan/PlanArea.h"
#include "tests/editor/InputFixture.h"

namespace split_test {

using namespace editor_test;
using namespace DuduverudIzeriv::RoomConstructor::UIWork;

// Queries return fields and orders leave a trace. Showing or hiding the context ring also changes
// menuShown, so the editor sees the effect of its own order at its next query.
class SplitHost : public ISplitEditorHost {
 public:
  // The orders in the order they came, by name and sometimes with an argument, such as "List 3" or
  // "ShowSurfaceSettings wall". Tests match the full text, so a changed string here breaks them.
  std::vector<std::string> calls;
  bool ring = true;
  bool menuShown = false;
  bool cameraDragging = false;
  bool descriptionShown = false;
  std::vector<CircleButtons> shownMenus;
  // Kept from ShowKitchenManager, so that a test can play the closing of the kitchen by calling
  // it.
  std::function<void()> kitchenClosed;
  engine::Vector3 cameraTarget;
  bool handleButtonsShown = false;
  std::vector<engine::Vector3> handleButtonsAt;

  bool IsRoomCameraDragging() const override { return cameraDragging; }
  void MoveCameraTargetToObject(const engine::Vector3& p, float) override {
    cameraTarget = p;
    calls.push_back("MoveCameraTarget");
  }
  void SetRoomCameraEnabled(bool enabled) override { calls.push_back(enabled ? "CameraOn" : "CameraOff"); }
  bool HasContextRing() const override { return ring; }
  bool IsContextMenuShown() const override { return menuShown; }
  void ShowContextMenu(CircleButtons buttons, FurnitureController*) override {
    shownMenus.push_back(buttons);
    menuShown = true;
  }
  void HideContextMenu() override {
    menuShown = false;
    calls.push_back("HideContextMenu");
  }
  bool IsDescriptionMenuShown() const override { return descriptionShown; }
  // Only recorded: descriptionShown keeps the value the test gave it.
  void HideDescriptionMenu() override { calls.push_back("HideDescriptionMenu"); }
  void ShowObjectSettings(RoomObject*, const Furniture*, FurnitureController*, std::function<void()>) override {
    calls.push_back("ShowObjectSettings");
  }
  void ShowSurfaceSettings(FurnitureController* surface) override {
    calls.push_back("ShowSurfaceSettings " + surface->GetSceneObject().GetName());
  }
  void SetRoomsFurnitures(const std::vector<FurnitureController*>& list) override {
    calls.push_back("List " + std::to_string(list.size()));
  }
  void ShowKitchenManager(const Furniture*, std::function<void()> closed) override {
    calls.push_back("ShowKitchenManager");
    kitchenClosed = std::move(closed);
  }
  void CloseElementsPanel() override { calls.push_back("CloseElementsPanel"); }
  bool IsHandleButtonsShown() const override { return handleButtonsShown; }
  // Kept apart from the calls because tests compare the coordinates, frame by frame.
  void SetHandleButtonsPosition(const engine::Vector3& world) override { handleButtonsAt.push_back(world); }
  // Compares whole strings, so counting "List" does not find "List 1".
  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call;
    return n;
  }
};

class SplitTest : public InputTest {
 protected:
  SplitTest() {
    // The providers are set before the components are added, so a lookup made during their
    // creation already gets the fakes. Both lambdas capture this fixture, which is why the
    // destructor has to clear them.
    Provider<ISplitEditorHost>::Set([this]() -> ISplitEditorHost* { return &split; });
    Provider<IObjectCommands>::Set([this]() -> IObjectCommands* { return &objects; });
    // The inherited input and editor would otherwise react to the same clicks and keys as the
    // split editor.
    input->SetEnabled(false);
    engine::Object::DestroyImmediate(editor);
    // The object is gone at once, so the inherited pointer is reset and does not dangle.
    editor = nullptr;
    area = plan->GetSceneObject().AddComponent<PlanArea>();
    plan->planArea = area;
    SceneObject* host = SceneObject::Create("SplitEditor");
    placer = host->AddComponent<RoomObjectsPlacer>();
    splitInput = host->AddComponent<RoomObjectsInput>();
    creator = host->AddComponent<RoomObjectsCreator>();
    ui = host->AddComponent<RoomObjectsUI>();
    Frame();
  }
  ~SplitTest() override {
    Provider<ISplitEditorHost>::Set(nullptr);
    Provider<IObjectCommands>::Set(nullptr);
  }
  // Press and release get a frame each, so the editor sees both edges. The pointer stays at the
  // clicked place afterwards.
  void Click(engine::Vector2 at, int button = 0) {
    drive.MoveMouse(at);
    drive.MouseDown(button);
    Frame();
    drive.MouseUp(button);
    Frame();
  }

  SplitHost split;
  RecordingObjectCommands objects{true};
  PlanArea* area = nullptr;
  RoomObjectsPlacer* placer = nullptr;
  RoomObjectsInput* splitInput = nullptr;
  RoomObjectsCreator* creator = nullptr;
  RoomObjectsUI* ui = nullptr;
};

}  // namespace split_test
