#include "tests/core/app/ModeSwitchFixture.h"

namespace mode_switch_test {

TEST_F(ModeSwitch, StartHidesTheOtherModesAndOpensTheStartMode) {
  struct Case {
    const char* name;
    CurrentMode mode;
    bool singleRoom;
    const char* opened;  // the mode shown last, or "" for none
  };
  const Case cases[] = {
      {"room start opens the plan", CurrentMode::Room, false, "plan.Show"},
      {"single room", CurrentMode::Room, true, "room.Show"},
      {"kitchen value opens nothing", CurrentMode::Kitchen, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.calls.clear();
    ProjectManager* pm = MakeSwitcher(c.mode, c.singleRoom);
    EXPECT_TRUE(journal.calls.empty());  // nothing before the first frame
    world.Step(0.02f);
    std::vector<std::string> expected = {"room.Hide", "viewer.Hide", "cupboard.Hide", "kitchen.Hide", "ar.Hide"};
    if (*c.opened) expected.push_back(c.opened);
    EXPECT_EQ(journal.calls, expected);
    EXPECT_EQ(pm->PreviousProjectManager(), nullptr);
    engine::Object::DestroyImmediate(&pm->GetSceneObject());
  }
}

TEST_F(ModeSwitch, KitchenEditReturnsToThePlanWithTheItem) {
  ProjectManager* pm = MakeSwitcher(CurrentMode::Room);
  world.Step(0.02f);
  journal.calls.clear();
  Furniture set;
  set.name = "Кухня";
  pm->ShowKitchenManager(&set);
  pm->ShowCurrentMode(&set);
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"plan.Hide", "kitchen.Show(Кухня)", "kitchen.Hide", "plan.Show(Кухня)"}));
  EXPECT_EQ(pm->CurrentProjectmanager(), static_cast<IProjectManager*>(plan));
  EXPECT_EQ(pm->PreviousProjectManager(), static_cast<IProjectManager*>(kitchen));
}

TEST_F(ModeSwitch, OverlayModesReturnWithSetActive) {
  ProjectManager* pm = MakeSwitcher(CurrentMode::Room);
  world.Step(0.02f);
  journal.calls.clear();
  pm->ShowARMode();
  pm->HideArMode();
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"plan.Hide", "ar.Show", "ar.Hide", "plan.SetActive"}));
  EXPECT_EQ(pm->CurrentProjectmanager(), static_cast<IProjectManager*>(plan));
  EXPECT_EQ(pm->PreviousProjectManager(), static_cast<IProjectManager*>(plan));

  // Switching to the current mode again makes it its own previous mode.
  journal.calls.clear();
  pm->ShowPlan();
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"plan.Hide", "plan.Show"}));
}

TEST_F(ModeSwitch, ForwardingNeedsACurrentModeAndMissingModesAreRefused) {
  ProjectManager* pm = MakeSwitcher(CurrentMode::Kitchen);  // opens no mode
  world.Step(0.02f);
  journal.calls.clear();
  Furniture chair;
  chair.name = "Стул";
  pm->SelectFurniture(&chair);
  pm->SelectFurnitureAndDrag(&chair);
  pm->ShowCurrentProjectMenu();
  pm->ShowPreviousMode();
  EXPECT_TRUE(journal.calls.empty());
  EXPECT_EQ(log.Count(engine::LogType::Warning, "no current mode"), 3);

  pm->aRProjectManager.Reset();
  pm->ShowARMode();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "not set in the scene"));
  EXPECT_EQ(pm->CurrentProjectmanager(), nullptr);

  pm->ShowFurniture(&chair);
  pm->SelectFurnitureAndDrag(&chair);
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"viewer.Show", "viewer.Select(Стул)", "viewer.Select(Стул,move)"}));
  EXPECT_TRUE(log.Has(engine::LogType::Log, "/Стул"));
}

TEST_F(ModeSwitch, CupboardStartWaitsForCatalogsAndFallsBackToThePlan) {
  auto* loader = SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
  MakeSwitcher(CurrentMode::Cupboard);
  world.StepFrames(3, 0.02f);
  EXPECT_EQ(journal.calls.size(), 5u);  // only the hides: no item is asked for yet
  loader->CatalogLoaded = true;
  world.Step(0.02f);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "start wardrobe"));
  EXPECT_EQ(journal.calls.back(), "plan.Show");
}

TEST_F(ModeSwitch, QuitTogglesTheDialog) {
  ProjectManager* pm = MakeSwitcher(CurrentMode::Kitchen);
  world.Step(0.02f);
  auto& dialogs = engine::ui::DialogManager::Instance();
  pm->Quit();
  ASSERT_EQ(dialogs.OpenDialogs().size(), 1u);
  engine::ui::DialogAlert* alert = dialogs.TopDialog();
  EXPECT_EQ(alert->GetBody(), "Выйти из приложения?");
  EXPECT_EQ(alert->GetTitle(), "Выход");
  EXPECT_EQ(alert->GetAffirmativeText(), "Да");
  EXPECT_EQ(alert->GetDismissiveText(), "Нет");
  pm->Quit();
  EXPECT_FALSE(pm->IsQuitAlertOpen());
  world.Step(0.02f);
  EXPECT_TRUE(dialogs.OpenDialogs().empty());
  pm->Quit();
  EXPECT_EQ(dialogs.OpenDialogs().size(), 1u);

  // "Нет" closes and forgets it; "Да" quits.
  dialogs.TopDialog()->PressDismissive();
  EXPECT_FALSE(pm->IsQuitAlertOpen());
  pm->Quit();
  EXPECT_FALSE(world.QuitRequested());
  dialogs.TopDialog()->PressAffirmative();
  EXPECT_TRUE(world.QuitRequested());
}

TEST_F(ModeSwitch, SystemQuitRequestKeepsOneDialogAndPutsItOnTheCanvas) {
  ProjectManager* pm = MakeSwitcher(CurrentMode::Kitchen);
  SceneObject* canvas = SceneObject::Create("Canvas2D");
  SceneObject::Create("MenuManager")->AddComponent<MenuManager>()->_2dCanvas = canvas;
  world.Step(0.02f);
  pm->MakeAlertGreateAgain();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "quitAlert null"));

  pm->Quit();
  auto& dialogs = engine::ui::DialogManager::Instance();
  // Something had made the dialog deaf to the pointer.
  SceneObject& dialog = dialogs.TopDialog()->GetSceneObject();
  auto* group = dialog.AddComponent<engine::ui::CanvasGroup>();
  group->interactable = group->blocksRaycasts = false;
  SceneObject* hiddenPart = SceneObject::Create("hiddenPart");
  hiddenPart->GetTransform().SetParent(&dialog.GetTransform(), false);
  hiddenPart->SetActive(false);
  auto* graphic = hiddenPart->AddComponent<engine::ui::Image>();
  graphic->SetRaycastTarget(false);
  ProjectManager::OnWantsToQuit();
  world.StepFrames(3, 0.02f);
  ASSERT_EQ(dialogs.OpenDialogs().size(), 1u);
  EXPECT_TRUE(group->interactable && group->blocksRaycasts);
  EXPECT_TRUE(graphic->GetRaycastTarget());
  const SceneObject& container = dialogs.GetSceneObject();
  ASSERT_NE(container.GetTransform().GetParent(), nullptr);
  EXPECT_EQ(&container.GetTransform().GetParent()->GetSceneObject(), canvas);
  EXPECT_EQ(dialogs.TopDialog()->GetSceneObject().GetLayer(), 5);

  // The hidden shortcut's action toggles the canvas.
  pm->ToggleActiveMainCanvas();
  EXPECT_FALSE(canvas->ActiveSelf());
  pm->ToggleActiveMainCanvas();
  EXPECT_TRUE(canvas->ActiveSelf());
}

TEST_F(ModeSwitch, LaunchStampIsShortDateAndTime) {
  MakeSwitcher(CurrentMode::Kitchen);
  EXPECT_TRUE(std::regex_match(ProjectManager::launchTime, std::regex(R"(\d\d\.\d\d\.\d{4}_\d{1,2}:\d\d)")))
      << ProjectManager::launchTime;
}

TEST_F(ModeSwitch, CtrlAltRightShiftTogglesTheMainCanvas) {
  using engine::KeyCode;
  MakeSwitcher(CurrentMode::Kitchen);
  SceneObject* canvas = SceneObject::Create("Canvas2D");
  SceneObject::Create("MenuManager")->AddComponent<MenuManager>()->_2dCanvas = canvas;
  engine::InputDriver drive;
  world.Step(0.02f);

  struct Case {
    const char* name;
    std::vector<KeyCode> held;  // pressed in an earlier frame and kept down
    bool toggles;
  };
  const Case cases[] = {
      {"all three", {KeyCode::LeftControl, KeyCode::LeftAlt}, true},
      {"right shift alone", {}, false},
      {"without alt", {KeyCode::LeftControl}, false},
      {"right control instead", {KeyCode::RightControl, KeyCode::LeftAlt}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool before = canvas->ActiveSelf();
    for (KeyCode k : c.held) drive.KeyDown(k);
    world.Step(0.02f);
    drive.KeyDown(KeyCode::RightShift);
    world.Step(0.02f);
    EXPECT_EQ(canvas->ActiveSelf(), c.toggles ? !before : before);
    world.Step(0.02f);  // still held: no second toggle
    EXPECT_EQ(canvas->ActiveSelf(), c.toggles ? !before : before);
    drive.KeyUp(KeyCode::RightShift);
    for (KeyCode k : c.held) drive.KeyUp(k);
    world.Step(0.02f);
  }
}

}  // namespace mode_switch_test
