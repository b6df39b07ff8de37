// The AR mode with the ARCore back end on a machine without an AR platform: the user is told and
// the previous mode comes back.

#include "engine/ui/dialogs/DialogManager.h"
#include "engine/xr/XrPlatform.h"
#include "tests/core/app/OtherModesFixture.h"
#include "views/xr/ARProjectControllers.h"

namespace other_modes_test {

class PreviousMode : public engine::Component, public IProjectManager {
 public:
  void Show() override { Note("previous.Show"); }
  void Show(const Furniture*) override {}
  void Hide() override {}
  void SelectFurniture(const Furniture*, bool) override {}
  void ReplaceFurniture(const Furniture*) override {}
  void ShowMenu() override {}
  void SetActive() override { Note("previous.SetActive"); }
};

TEST_F(OtherModes, WithoutAnArPlatformTheArCoreModeTellsTheUserAndGoesBack) {
  // The whole test depends on this: with an AR platform present the mode could start, and there
  // would be no alert or return to check.
  ASSERT_EQ(engine::xr::XrPlatform::Ar(), nullptr);
  SceneObject* modeObject = SceneObject::Create("arMode");
  // Kept inactive while the back end, its controller and the camera are attached, and activated
  // only when the references are in place.
  modeObject->SetActive(false);
  auto* ar = modeObject->AddComponent<ARProjectManager>();
  SceneObject* backEnd = SceneObject::Create("arcore");
  backEnd->GetTransform().SetParent(&modeObject->GetTransform());
  auto* arcore = backEnd->AddComponent<ARCoreProjectController>();
  SceneObject* placement = SceneObject::Create("placement");
  placement->GetTransform().SetParent(&backEnd->GetTransform());
  arcore->arCoreController = placement->AddComponent<ARCoreController>();
  placement->SetActive(false);
  arcore->arCamera = SceneObject::Create("arCamera")->AddComponent<engine::Camera>();
  ar->curreantArMode = CurrentArMode::Arcore;
  ar->arcore = backEnd;
  modeObject->SetActive(true);
  // Confirms the wiring before the mode is used. The cast converts to the interface pointer that
  // CurrentManager returns, so both sides compare as the same type.
  ASSERT_EQ(ar->CurrentManager(), static_cast<IARManager*>(arcore));

  auto* modes = Add<ProjectManager>("ProjectManager");
  auto* previous = Add<PreviousMode>("previous");
  modes->currentMode = CurrentMode::Kitchen;  // no start mode
  modes->aRProjectManager = ar;
  // Gives the managers one frame before the previous mode is set, so it is current when AR is
  // requested.
  world.Step(0.02f);
  modes->SetCurrentProjectManager(previous);
  modes->ShowARMode();
  engine::ui::DialogAlert* alert = engine::ui::DialogManager::Instance().TopDialog();
  // An assertion, since the alert is dereferenced on the next lines.
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->GetTitle(), "Внимание");
  EXPECT_EQ(alert->GetBody(), "Устройство не поддерживает дополненную реальность.");
  // The return to the previous mode is not expected at once, so two frames pass before it is
  // checked.
  world.Step(0.02f);
  world.Step(0.02f);
  EXPECT_EQ(modes->CurrentProjectmanager(), static_cast<IProjectManager*>(previous));
  EXPECT_FALSE(arcore->IsActive());
}

}  // namespace other_modes_test
