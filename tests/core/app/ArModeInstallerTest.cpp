// The AR mode as the start scene installs it: its menu, the ARCore back end the mode uses, the
// marker back end with its mode check and the Wikitude back end. Without an AR platform (a
// desktop) the user is told and the menu is not left on the screen; with one the menu shows while
// AR runs and goes with it.

#include "core/app/ArModeInstaller.h"
#include "core/base/StartScene.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/xr/XrPlatform.h"
#include "tests/core/app/OtherModesFixture.h"
#include "ui/panels/ARMenu.h"
#include "views/xr/ARModeChecker.h"
#include "views/xr/ARProjectControllers.h"

namespace other_modes_test {

namespace {

// A device whose AR services are in place: the check answers at once.
class ReadyArPlatform : public engine::xr::IArPlatform {
 public:
  engine::xr::ArSessionState State() override { return engine::xr::ArSessionState::Ready; }
  // The answer arrives inside the call itself, so tests need no extra frames for the availability
  // check.
  void CheckAvailability(std::function<void()> done) override { done(); }
  void Install(std::function<void(engine::xr::ArInstallStatus)> done) override {
    done(engine::xr::ArInstallStatus::Success);
  }
  void SetStateChangedHandler(std::function<void(engine::xr::ArSessionState)>) override {}
  // Keeps the last request, so a test can read whether the mode started and stopped the AR
  // session.
  void SetSessionActive(bool active) override { sessionActive = active; }
  // Reports no hit and leaves the list untouched, so no plane is ever found and the place button
  // has no cause to appear.
  bool Raycast(engine::Vector2, std::vector<engine::xr::Pose>&) override { return false; }
  bool sessionActive = false;
};

// The mode before AR, which AR goes back to.
class ModeBeforeAr : public engine::Component, public IProjectManager {
 public:
  void Show() override {}
  void Show(const Furniture*) override {}
  void Hide() override {}
  void SelectFurniture(const Furniture*, bool) override {}
  void ReplaceFurniture(const Furniture*) override {}
  void ShowMenu() override {}
  void SetActive() override {}
};

// Puts a platform into the static XrPlatform slot for one scope and empties the slot on the way
// out. The destructor also runs when an ASSERT leaves the test early, so the next test does not
// meet a pointer to a platform that is gone.
class ArPlatformSet {
 public:
  explicit ArPlatformSet(engine::xr::IArPlatform* ar) { engine::xr::XrPlatform::SetAr(ar); }
  ~ArPlatformSet() { engine::xr::XrPlatform::SetAr(nullptr); }
};

class InstalledArMode : public OtherModes {
 protected:
  InstalledArMode() {
    modes = Add<ProjectManager>("ProjectManager");
    modes->currentMode = CurrentMode::Kitchen;  // no start mode
    InstallArMode(scene, *modes);
    // The installer fills aRProjectManager, so this can be read only after InstallArMode. The cast
    // gives null if the mode is missing or of another type, which is why the tests assert ar
    // before they use it.
    ar = dynamic_cast<ARProjectManager*>(modes->aRProjectManager.Get());
    before = Add<ModeBeforeAr>("before");
    // The first frame runs before a current mode is set, so start-up work is over by the time
    // `before` becomes the mode to return to.
    world.Step(0.02f);
    modes->SetCurrentProjectManager(before);
  }

  // The menu's own content: shown while AR runs.
  bool MenuShown() const {
    // ActiveInHierarchy also counts the parents, so a menu whose own flag is on but whose parent
    // is off is not shown. False covers a missing mode or menu as well as a hidden one.
    const ARMenu* menu = ar ? ar->arMenu.Get() : nullptr;
    return menu && menu->menu.Exists() && menu->menu->ActiveInHierarchy();
  }

  StartScene scene{world};
  ProjectManager* modes = nullptr;
  ARProjectManager* ar = nullptr;
  ModeBeforeAr* before = nullptr;
};

}  // namespace

TEST_F(InstalledArMode, TheModeHasItsMenuHiddenAndBothBackEndsShareIt) {
  ASSERT_NE(ar, nullptr);
  ASSERT_TRUE(ar->arMenu.Exists()) << "the mode's menu";
  EXPECT_EQ(ARMenu::inst(), ar->arMenu.Get());
  EXPECT_FALSE(MenuShown()) << "hidden until AR runs";
  ASSERT_TRUE(ar->arcore.Exists());
  auto* arcore = ar->arcore->GetComponent<ARCoreProjectController>();
  ASSERT_NE(arcore, nullptr);
  EXPECT_EQ(ar->CurrentManager(), static_cast<IARManager*>(arcore)) << "ARCore is the mode's choice";
  // Both sides are compared as Component pointers: the back end must hold the very menu of the
  // mode, not another one like it.
  EXPECT_EQ(arcore->arMenu.Get(), static_cast<engine::Component*>(ar->arMenu.Get()));
  ASSERT_TRUE(arcore->arCoreController.Exists());
  EXPECT_TRUE(arcore->arCoreController->rotateController.Exists()) << "the placed model's twist";
  ASSERT_TRUE(ar->vuforia.Exists());
  auto* marker = ar->vuforia->GetComponent<VuforiaProjectController>();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->arMenu.Get(), static_cast<engine::Component*>(ar->arMenu.Get()));
  ASSERT_TRUE(marker->arModeChecker.Exists()) << "the marker back end's mode check";
  // The checker sits on the back end's own object, so it sleeps and wakes together with it.
  EXPECT_EQ(&marker->arModeChecker->GetSceneObject(), ar->vuforia.Get());
  EXPECT_FALSE(ar->vuforia->ActiveSelf()) << "asleep while ARCore is chosen";
  // Its check starts with the back end and changes nothing on this device.
  marker->Init();
  EXPECT_TRUE(marker->arCamera.Exists());
}

TEST_F(InstalledArMode, TheWikitudeBackEndSleepsBesideTheOthersAndItsShowOpensItsSceneAndTheMenu) {
  ASSERT_NE(ar, nullptr);
  ASSERT_TRUE(ar->wikitude.Exists());
  auto* wikitude = ar->wikitude->GetComponent<WikitudeProjectController>();
  ASSERT_NE(wikitude, nullptr);
  EXPECT_EQ(wikitude->ArMenu.Get(), static_cast<engine::Component*>(ar->arMenu.Get()));
  EXPECT_FALSE(ar->wikitude->ActiveSelf()) << "asleep while ARCore is chosen";
  ASSERT_TRUE(wikitude->arScene.Exists());
  EXPECT_EQ(wikitude->arScene->GetTransform().GetParent(), &ar->wikitude->GetTransform());
  EXPECT_FALSE(wikitude->IsActive()) << "its scene waits for its Show";
  ASSERT_EQ(engine::xr::XrPlatform::Permissions(), nullptr) << "no permission service: the camera is granted";
  // The object is woken by hand because the mode has ARCore chosen and leaves this back end
  // asleep.
  ar->wikitude->SetActive(true);
  wikitude->Show();
  EXPECT_TRUE(wikitude->IsActive());
  EXPECT_TRUE(MenuShown()) << "the shared AR menu";
  // Show opens the scene and the menu, but does not count as a launch.
  EXPECT_EQ(wikitude->LaunchCount(), 0);
}

TEST_F(InstalledArMode, WithoutAnArPlatformTheUserIsToldAndTheMenuIsNotLeftShown) {
  ASSERT_EQ(engine::xr::XrPlatform::Ar(), nullptr);
  ASSERT_NE(ar, nullptr);
  modes->ShowARMode();
  // The alert is looked up before any frame runs, so ShowARMode has to raise it within the call.
  // The return to the earlier mode is checked only after the frames below.
  engine::ui::DialogAlert* alert = engine::ui::DialogManager::Instance().TopDialog();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->GetBody(), "Устройство не поддерживает дополненную реальность.");
  world.Step(0.02f);
  world.Step(0.02f);
  EXPECT_EQ(modes->CurrentProjectmanager(), static_cast<IProjectManager*>(before)) << "back to the mode before";
  EXPECT_FALSE(MenuShown()) << "the AR menu went with the mode";
}

TEST_F(InstalledArMode, OnADeviceWithArTheMenuShowsWhileArRunsAndGoesWithIt) {
  // The platform is declared before the guard. Locals are destroyed in reverse order, so the
  // static slot is emptied while the platform still exists.
  ReadyArPlatform platform;
  ArPlatformSet set(&platform);
  ASSERT_NE(ar, nullptr);
  modes->ShowARMode();
  world.Step(0.02f);
  EXPECT_EQ(modes->CurrentProjectmanager(), static_cast<IProjectManager*>(ar));
  EXPECT_TRUE(MenuShown()) << "the AR menu while AR runs";
  EXPECT_TRUE(platform.sessionActive);
  ARMenu* menu = ar->arMenu.Get();
  ASSERT_NE(menu, nullptr);
  // The menu as a whole is shown while this button stays off, so the two are switched separately.
  EXPECT_FALSE(menu->instantButton->ActiveSelf()) << "no place button before a plane is found";
  modes->HideArMode();
  world.Step(0.02f);
  EXPECT_EQ(modes->CurrentProjectmanager(), static_cast<IProjectManager*>(before));
  EXPECT_FALSE(MenuShown()) << "the menu goes with AR";
  // Leaving the mode must also stop the session on the device, not just take the menu away.
  EXPECT_FALSE(platform.sessionActive);
}

}  // namespace other_modes_test
