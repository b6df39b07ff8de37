/*
 * Runs the ARCore back end without a device and lets a test play the part of the platform. The
 * constructor installs the fakes in global slots, builds the scene and steps one frame; a test
 * then sets fields on the fakes, steps the world and reads back what was recorded. Availability
 * checks and installs do not finish by themselves: their callbacks are kept until the test runs
 * them. The global slots point into the fixture, so its destructor has to empty them. Tests of the
 * placed furniture usually begin with ShowWithSofa.
 */
#pragma once
// The ARCore back end under an AR mode object, with fakes of the AR platform (a floor plane at
// y = 0 under the whole screen when `plane` is set), the XR loader, the camera permission, the AR
// menu and the click animation.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/base/IProjectManager.h"
#include "core/base/Provider.h"
#include "editor/tools/IAnimationArCamera.h"
#include "engine/input/InputDriver.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/xr/XrPlatform.h"
#include "tests/support/LogCapture.h"
#include "ui/toolkit/CustomInput.h"
#include "views/xr/ARProjectControllers.h"

namespace ar_testing {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
using engine::xr::ArSessionState;

struct FakeAr : engine::xr::IArPlatform {
  ArSessionState state = ArSessionState::Ready;
  // The state a check ends in. It replaces state only when the test runs pendingCheck, so the time
  // during the check can be tested too.
  ArSessionState afterCheck = ArSessionState::Ready;
  bool plane = false;
  bool sessionActive = false;
  int installs = 0;
  std::function<void()> pendingCheck;
  std::function<void(ArSessionState)> onChange;
  std::function<void(engine::xr::ArInstallStatus)> pendingInstall;

  ArSessionState State() override { return state; }
  void CheckAvailability(std::function<void()> done) override {
    // The state changes before done is called, so a callback that asks State() sees the result.
    // Until a check has been requested pendingCheck is empty, and calling it would throw.
    pendingCheck = [this, done] {
      state = afterCheck;
      done();
    };
  }
  void Install(std::function<void(engine::xr::ArInstallStatus)> done) override {
    ++installs;
    // Kept for the test to call with the status it wants, which lets an install succeed, fail or
    // stay unfinished.
    pendingInstall = std::move(done);
  }
  void SetStateChangedHandler(std::function<void(ArSessionState)> handler) override { onChange = std::move(handler); }
  void SetSessionActive(bool active) override { sessionActive = active; }
  // The floor plane: the hit is where the screen point's ray would meet it, here simply (x/100, 0, y/100).
  bool Raycast(engine::Vector2 p, std::vector<engine::xr::Pose>& hits) override {
    if (!plane) return false;
    // Screen point (500, 250) gives the hit (5, 0, 2.5). The hit is appended, and whatever the
    // list already held stays.
    hits.push_back({{p.x / 100, 0, p.y / 100}, engine::Quaternion::Identity()});
    return true;
  }
  // Sets the state before telling the handler, so both agree. Writing to state directly changes it
  // without any notice.
  void Change(ArSessionState s) {
    state = s;
    if (onChange) onChange(s);
  }
};

struct FakeLoader : engine::xr::IXrLoader {
  bool works = true;
  int starts = 0, stops = 0;
  bool InitializeLoader() override { return works; }
  void StartSubsystems() override { ++starts; }
  void StopSubsystems() override { ++stops; }
  void DeinitializeLoader() override {}
};

// Only the camera permission can be granted; a question about any other name is answered with no.
// Requests are counted whatever name they carry.
struct FakePermissions : engine::xr::IPermissions {
  bool granted = true;
  int requests = 0;
  int grantAfter = -1;  // granted from this request on
  bool HasUserAuthorizedPermission(const std::string& p) override { return p == kCamera && granted; }
  void RequestUserPermission(const std::string&) override {
    // With grantAfter = 3 the first two requests change nothing and the third grants. The count is
    // raised before the comparison and so starts at 1, which means the default of -1 never
    // matches.
    if (++requests == grantAfter) granted = true;
  }
};

class FakeMenu : public engine::Component, public IARMenu {
 public:
  bool shown = false, scan = false, instant = false, reset = false, materials = false, tracking = true;
  int clears = 0;
  // Both start at -1, so a 0 written by the code under test can be told from no write at all.
  float currentY = -1, slider = -1;
  std::function<void()> resetAction;
  void ShowMenu() override { shown = true; }
  void HideMenu() override { shown = false; }
  void SetActiveScanPlaneMessage(bool a) override { scan = a; }
  void SetActiveInstantButton(bool a) override { instant = a; }
  void SetActiveResetButton(bool a) override { reset = a; }
  void SetActiveMaterialsPanel(bool a) override { materials = a; }
  void HideTrackingButtons() override { tracking = instant = false; }
  void SetResetButtonCallback(std::function<void()> a) override {
    // The first callback is kept and later ones are ignored, so resetAction stays the same however
    // often the menu is set up.
    if (!resetAction) resetAction = std::move(a);
  }
  void ClearMaterialsPanel() override { ++clears; }
  void SetCurrentYPosition(float v) override { currentY = v; }
  void SetPositionSliderValue(float v) override { slider = v; }
};

// The AR mode's component: hosts the permission retries.
class Mode : public engine::Component, public IProjectManager {
 public:
  void Show() override {}
  void Show(const Furniture*) override {}
  void Hide() override {}
  void SelectFurniture(const Furniture*, bool) override {}
  void ReplaceFurniture(const Furniture*) override {}
  void ShowMenu() override {}
  void SetActive() override {}
};

// Keeps the last camera, which may be null when AR ends; calls tells a null that was passed from
// no call at all.
struct FakeClickAnimation : IAnimationArCamera {
  engine::Camera* camera = nullptr;
  int calls = 0;
  void SetArCamera(engine::Camera* c) override {
    camera = c;
    ++calls;
  }
};

class ArTest : public ::testing::Test {
 protected:
  ArTest() {
    engine::xr::XrPlatform::SetAr(&ar);
    engine::xr::XrPlatform::SetLoader(&loader);
    engine::xr::XrPlatform::SetPermissions(&permissions);
    Provider<IAnimationArCamera>::Set([this] { return &click; });
    // The centre of this screen is (500, 250), which the fake plane turns into (5, 0, 2.5), the
    // marker position the placement tests expect.
    drive.SetScreen(1000, 500);
    SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    SceneObject* modeObject = SceneObject::Create("AR Mode");
    mode = modeObject->AddComponent<Mode>();
    SceneObject* backEnd = SceneObject::Create("ARCore");
    backEnd->GetTransform().SetParent(&modeObject->GetTransform());
    arcore = backEnd->AddComponent<ARCoreProjectController>();
    SceneObject* controllerObject = SceneObject::Create("Placement");
    controllerObject->GetTransform().SetParent(&backEnd->GetTransform());
    controller = controllerObject->AddComponent<ARCoreController>();
    controller->rotateController = controllerObject->AddComponent<ARRotateController>();
    controller->placementTarget = SceneObject::Create("Marker");
    // Placement starts switched off, after its components are added, so it is the back end that
    // has to switch it on.
    controllerObject->SetActive(false);
    arcore->arCoreController = controller;
    arcore->arCamera = SceneObject::Create("AR Camera")->AddComponent<engine::Camera>();
    menu = SceneObject::Create("Menu")->AddComponent<FakeMenu>();
    furniture = SceneObject::Create("Sofa");
    room = SceneObject::Create("Room");
    furniture->GetTransform().SetParent(&room->GetTransform());
    // The parent and pose that hiding must bring back. The turn of 30 degrees makes a lost
    // rotation visible.
    furniture->GetTransform().SetPositionAndRotation({2, 0, 3}, engine::Quaternion::Euler(0, 30, 0));
    Step();
  }
  // Members are destroyed in reverse order, so the fakes go before the world. Emptying the slots
  // here, before any member is destroyed, keeps the world's teardown from reaching a dead fake.
  // The input state is static and would otherwise carry over into the next test.
  ~ArTest() override {
    engine::xr::XrPlatform::SetAr(nullptr);
    engine::xr::XrPlatform::SetLoader(nullptr);
    engine::xr::XrPlatform::SetPermissions(nullptr);
    Provider<IAnimationArCamera>::Set(nullptr);
    CustomInput::ResetState();
  }

  void Step(float dt = 0.02f) { world.Step(dt); }
  void Seconds(float s) {
    // Steps of 0.1 s, with the half added to round to the nearest count: 10.1 s gives 101 steps.
    // Plain truncation could lose one to float error.
    for (int i = 0; i < static_cast<int>(s / 0.1f + 0.5f); ++i) Step(0.1f);
  }
  // The alert on screen, or null.
  engine::ui::DialogAlert* Alert() {
    // Gives null both when there is no dialog manager and when it has no dialog on top.
    engine::ui::DialogManager* dialogs = engine::ui::DialogManager::InstanceOrNull();
    return dialogs ? dialogs->TopDialog() : nullptr;
  }
  // Shown with the sofa handed over (its box 2 wide, 1 high, 1 long).
  void ShowWithSofa() {
    arcore->Show();
    // The height of 1 matters to the tests: placed furniture is raised by half of it, to y = 0.5.
    arcore->SetARObject(furniture, {2, 1, 1});
    Step();
  }

  engine::World world;
  testing_support::LogCapture log;
  engine::InputDriver drive;
  FakeAr ar;
  FakeLoader loader;
  FakePermissions permissions;
  FakeClickAnimation click;
  Mode* mode = nullptr;
  ARCoreProjectController* arcore = nullptr;
  ARCoreController* controller = nullptr;
  FakeMenu* menu = nullptr;
  SceneObject* furniture = nullptr;
  SceneObject* room = nullptr;
};

}  // namespace ar_testing
