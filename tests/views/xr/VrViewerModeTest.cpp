// The phone VR viewer mode: its three entries, leaving each of them, the viewer's buttons and
// full screen, against a fake viewer SDK.

#include <gtest/gtest.h>

#include "core/base/Provider.h"
#include "engine/input/InputDriver.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/xr/XrPlatform.h"
#include "materials/GraphicQualitySettings.h"
#include "plan/PlanManager.h"
#include "tests/support/LogCapture.h"
#include "views/CharacterController.h"
#include "views/Screenshot.h"
#include "views/xr/VrViewerModeController.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;

// The flags stay as a test sets them, so a button left at true reads as pressed at each poll.
// Tests hold it for one step and then clear it, and read the counters to see how often the mode
// called the viewer.
struct FakeViewer : engine::xr::IVrViewerSdk {
  bool paramsChanged = false, close = false, gear = false;
  int reloads = 0, scans = 0, screenUpdates = 0;
  bool DeviceParamsChanged() override { return paramsChanged; }
  void ReloadDeviceParams() override { ++reloads; }
  bool IsCloseButtonPressed() override { return close; }
  bool IsGearButtonPressed() override { return gear; }
  void ScanDeviceParams() override { ++scans; }
  void UpdateScreenParams() override { ++screenUpdates; }
};

// Counts the switches to 3D and also moves the shared view mode, so that code reading
// currentViewMode afterwards finds the plan really switched.
class Plan : public PlanManager {
 public:
  int to3d = 0;
  void Set3dMode() override {
    ++to3d;
    currentViewMode = PlanViewMode::_3D;
  }
};

// Builds a small scene: a room camera, an inactive walking figure with its input, the first-person
// switcher and the controller under test. The fake viewer is registered before the controller is
// created.
class VrViewerModeTest : public ::testing::Test {
 protected:
  VrViewerModeTest() {
    engine::xr::XrPlatform::SetVrViewer(&viewer);
    main = SceneObject::Create("RoomCamera")->AddComponent<engine::Camera>();
    // A position away from the origin tells a copied placement from a default one.
    main->GetTransform().SetPosition({1, 2, 3});
    SceneObject* figure = SceneObject::Create("Figure");
    input = figure->AddComponent<CharacterKeyboardInput>();
    fps = SceneObject::Create("FPS")->AddComponent<FPSModeSwitcher>();
    fps->character = figure->AddComponent<CharacterController>();
    fps->roomCamera = &main->GetSceneObject();
    // The conditional picks one of the two members itself, not a copy, so a single handler counts
    // entries when on is true and leaves when it is false.
    fps->onFPSMode.Add([this](bool on) { (on ? enters : leaves)++; });
    figure->SetActive(false);
    vr = SceneObject::Create("Vr")->AddComponent<VrViewerModeController>();
    vr->mainCamera = main;
    vr->characterKeyboardInput = input;
    vr->FPSModeSwitcher = fps;
    Step();
  }
  // These three are shared beyond one test and would carry over into the next. The body runs
  // before the members are destroyed, and viewer goes before world, so its pointer has to be
  // withdrawn here for the scene's teardown not to meet a dead viewer.
  ~VrViewerModeTest() override {
    engine::xr::XrPlatform::SetVrViewer(nullptr);
    CharacterKeyboardInput::isXrDisplayOn = nullptr;
    PlanManager::currentViewMode = PlanViewMode::_2D;
  }
  void Step() { world.Step(0.02f); }
  bool MainActive() const { return main->GetSceneObject().ActiveSelf(); }

  // Declared first, so it exists before the constructor creates scene objects and is destroyed
  // after the other members. The raw pointers below own nothing.
  engine::World world;
  FakeViewer viewer;
  engine::Camera* main = nullptr;
  CharacterKeyboardInput* input = nullptr;
  FPSModeSwitcher* fps = nullptr;
  int enters = 0, leaves = 0;
  VrViewerModeController* vr = nullptr;
};

// The entry without a camera moves the plan from 2D to 3D, puts its own camera at the main one's
// (1, 2, 3) and switches the main one off. Leaving undoes the camera part; the two steps give the
// created camera time to be gone before Exists is asked.
TEST_F(VrViewerModeTest, ANewCameraStandsAtTheMainCameraAndGoesWhenTheModeIsLeft) {
  auto* plan = SceneObject::Create("Plan")->AddComponent<Plan>();
  PlanManager::currentViewMode = PlanViewMode::_2D;
  EXPECT_FALSE(vr->IsEnabled());
  vr->EnableVrViewerMode();
  EXPECT_EQ(plan->to3d, 1);
  EXPECT_EQ(vr->mobileVrMode, MobileVrMode::NewCamera);
  ASSERT_TRUE(vr->roomCamera.Exists());
  engine::Camera* created = vr->roomCamera.Get();
  EXPECT_NE(created, main);
  EXPECT_EQ(created->GetTransform().GetPosition(), engine::Vector3(1, 2, 3));
  EXPECT_FALSE(MainActive());
  EXPECT_EQ(input->vrCamnera.Get(), &created->GetTransform());
  EXPECT_TRUE(vr->IsEnabled());

  vr->DisableVrViewerMode();
  Step();
  Step();
  EXPECT_TRUE(MainActive());
  EXPECT_FALSE(vr->roomCamera.Exists());
  EXPECT_FALSE(vr->IsEnabled());
}

// The new camera draws the room with the main camera's post-processing, copied as a screenshot's
// camera takes it.
TEST_F(VrViewerModeTest, ANewCameraTakesTheMainCamerasPostEffects) {
  struct Recorder : IScreenshotPostEffects {
    const engine::Camera* to = nullptr;
    const engine::Camera* from = nullptr;
    int copies = 0;
    void CopyPostEffects(engine::Camera& target, const engine::Camera& source, bool) override {
      to = &target;
      from = &source;
      ++copies;
    }
  } effects;
  // The provider holds a reference to the local effects, so it is cleared right after the entry,
  // where the copy is made. It is done before the ASSERT, which would leave the function early on
  // failure.
  Provider<IScreenshotPostEffects>::Set([&effects]() -> IScreenshotPostEffects* { return &effects; });
  vr->EnableVrViewerMode();
  Provider<IScreenshotPostEffects>::Set(nullptr);
  ASSERT_TRUE(vr->roomCamera.Exists());
  EXPECT_EQ(effects.copies, 1);
  EXPECT_EQ(effects.to, vr->roomCamera.Get());
  EXPECT_EQ(effects.from, main);
  vr->DisableVrViewerMode();
}

// With no camera to copy from, the position falls back to 1.8 above the origin.
TEST_F(VrViewerModeTest, WithoutAMainCameraTheNewCameraStandsAtEyeHeight) {
  vr->mainCamera.Reset();
  vr->EnableVrViewerMode();
  EXPECT_EQ(vr->roomCamera->GetTransform().GetPosition(), engine::Vector3(0, 1.8f, 0));
}

// A given camera belongs to the caller: leaving the mode neither destroys it nor switches it off.
// The second argument decides whether the main camera goes dark during the mode.
TEST_F(VrViewerModeTest, AGivenCameraLeavesTheMainCameraAloneUnlessAskedOnce) {
  auto* panorama = SceneObject::Create("Panorama")->AddComponent<engine::Camera>();
  PlanManager::currentViewMode = PlanViewMode::_2D;
  auto* plan = SceneObject::Create("Plan")->AddComponent<Plan>();
  vr->EnableVrViewerMode(panorama, false);
  EXPECT_EQ(plan->to3d, 0);  // the given camera keeps the plan's view
  EXPECT_EQ(vr->roomCamera.Get(), panorama);
  EXPECT_TRUE(MainActive());
  vr->DisableVrViewerMode();
  EXPECT_TRUE(MainActive());
  EXPECT_TRUE(panorama->GetSceneObject().ActiveSelf());

  vr->EnableVrViewerMode(panorama, true);
  EXPECT_FALSE(MainActive());
  vr->DisableVrViewerMode();
  EXPECT_TRUE(MainActive());
  // The flag stays: a later entry that keeps the main camera still turns it on when leaving.
  main->GetSceneObject().SetActive(false);
  vr->EnableVrViewerMode(panorama, false);
  vr->DisableVrViewerMode();
  EXPECT_TRUE(MainActive());
}

// The null camera must be refused before the true argument is stored. Otherwise disableMainCamera
// would stay set and affect a later leave, although the mode was never on.
TEST_F(VrViewerModeTest, NoCameraIsLoggedAndChangesNothing) {
  testing_support::LogCapture log;
  vr->EnableVrViewerMode(nullptr, true);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No Camera"));
  EXPECT_FALSE(vr->IsEnabled());
  EXPECT_TRUE(MainActive());
  EXPECT_FALSE(vr->roomCamera.Exists());
  EXPECT_FALSE(vr->disableMainCamera);
}

// Here the main camera itself becomes the room camera, so it must still be active after leaving.
// isXrDisplayOn can already be called before any entry, and it follows the mode on and off.
TEST_F(VrViewerModeTest, TheFirstPersonEntryHandsTheMainCameraToTheWalkingInput) {
  EXPECT_FALSE(CharacterKeyboardInput::isXrDisplayOn());
  vr->EnableVrViewerFpsMode();
  EXPECT_EQ(enters, 1);
  EXPECT_TRUE(fps->IsFPSMode());
  EXPECT_EQ(vr->roomCamera.Get(), main);
  EXPECT_EQ(input->vrCamnera.Get(), &main->GetTransform());
  EXPECT_TRUE(CharacterKeyboardInput::isXrDisplayOn());
  vr->DisableVrViewerMode();
  EXPECT_EQ(leaves, 1);
  EXPECT_FALSE(fps->IsFPSMode());
  EXPECT_FALSE(CharacterKeyboardInput::isXrDisplayOn());
  EXPECT_TRUE(MainActive());
  vr->FPSModeSwitcher.Reset();  // a missing switcher skips its steps
  vr->EnableVrViewerFpsMode();
  vr->DisableVrViewerMode();
  // The count is still 1 from the first entry, as the second one ran with no switcher to enter
  // through.
  EXPECT_EQ(enters, 1);
}

TEST_F(VrViewerModeTest, TheViewerButtonsWorkWhileTheModeIsOn) {
  viewer.paramsChanged = true;
  vr->EnableVrViewerMode();
  // The entry only schedules the reload, so none has happened yet even though paramsChanged was
  // true all along.
  EXPECT_EQ(viewer.reloads, 0);  // one frame later
  Step();
  EXPECT_EQ(viewer.reloads, 1);
  // The screen update runs with the per-frame checks, so only a lower bound is asked for, not an
  // exact count.
  EXPECT_GE(viewer.screenUpdates, 1);
  viewer.gear = true;
  Step();
  EXPECT_EQ(viewer.scans, 1);
  viewer.gear = false;
  // The press is seen in the first step. The second step, with the button released, lets the
  // leaving finish before the state is read.
  viewer.close = true;
  Step();
  viewer.close = false;
  Step();
  EXPECT_FALSE(vr->IsEnabled());
  EXPECT_TRUE(MainActive());
  const int updates = viewer.screenUpdates;
  Step();
  EXPECT_EQ(viewer.screenUpdates, updates);  // off: no per-frame checks
}

// The same settings object is used twice. It is still in full screen from the first half when the
// second entry begins, and only the smaller safe area makes the second leave turn it off.
TEST_F(VrViewerModeTest, FullScreenIsLeftOnlyOnAScreenWithAnUnsafeArea) {
  auto* quality = SceneObject::Create("Quality")->AddComponent<GraphicQualitySettings>();
  vr->switchFullscreen = true;
  vr->EnableVrViewerMode();
  EXPECT_TRUE(quality->IsFullscreen());
  vr->DisableVrViewerMode();
  EXPECT_TRUE(quality->IsFullscreen());  // the whole screen is safe

  engine::InputDriver drive;
  drive.SetSafeArea({0, 40, 1920, 1000});
  Step();
  vr->EnableVrViewerMode();
  vr->DisableVrViewerMode();
  EXPECT_FALSE(quality->IsFullscreen());
}

}  // namespace
