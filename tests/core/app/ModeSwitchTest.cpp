/*
 * Tests how ProjectManager opens, changes and leaves modes, and how it asks before the application
 * quits. The mode tests compare the shared journal with an expected list of calls, usually after
 * one step that lets the switcher do its start work. The quit tests work on the dialog manager's
 * open dialogs and on the world's quit request. The last group adds a command stack and a counting
 * saver, so that the question depends on whether there are unsaved changes. A row that quits ends
 * its test, so such rows come last.
 */
#include "tests/core/app/ModeSwitchFixture.h"

#include <memory>
#include <span>

#include "core/commands/CommandsHandler.h"
#include "core/projects/ISaver.h"
#include "core/projects/ProjectsManager.h"
#include "smarthome/ui/SensorsViewManager.h"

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
    // The plan is missing from the hides: a start hides the five other modes in this order and
    // then shows at most one mode.
    std::vector<std::string> expected = {"room.Hide", "viewer.Hide", "cupboard.Hide", "kitchen.Hide", "ar.Hide"};
    // An empty string means that no show is expected, so the Kitchen row ends after the five
    // hides.
    if (*c.opened) expected.push_back(c.opened);
    EXPECT_EQ(journal.calls, expected);
    EXPECT_EQ(pm->PreviousProjectManager(), nullptr);
    // The switcher is destroyed at once, so that the next row's steps and journal see only their
    // own switcher.
    engine::Object::DestroyImmediate(&pm->GetSceneObject());
  }
}

TEST_F(ModeSwitch, TheSensorsUIShowsInThePlanAndTheRoomWhileTheCompanyHasTheSmartHome) {
  SceneObject* sensorsUI = SceneObject::Create("SensorsUI");
  sensorsUI->SetActive(false);
  SceneObject::Create("sensors")->AddComponent<DuduverudIzeriv::SensorsViewManager>()->sensorsUI = sensorsUI;
  ProjectManager* pm = MakeSwitcher(CurrentMode::Room);
  world.Step(0.02f);  // opens the plan
  EXPECT_FALSE(sensorsUI->ActiveSelf()) << "no smart home yet";
  // The UI appears inside this call, without a step, because the plan is already the current mode.
  DuduverudIzeriv::SensorsViewManager::SetSmartHome(true);
  EXPECT_TRUE(sensorsUI->ActiveSelf()) << "the plan is open";
  // The steps run in sequence on one switcher, and each begins in the mode the one before it left.
  // The last step depends on this: it goes back to the plan, where the UI shows, only because the
  // plan was open before the piece's view.
  struct Step {
    const char* name;
    void (*go)(ProjectManager&);
    bool shown;
  } steps[] = {
      {"furniture view", [](ProjectManager& m) { m.ShowFurniture(); }, false},
      {"room", [](ProjectManager& m) { m.ShowRoom(); }, true},
      {"kitchen", [](ProjectManager& m) { m.ShowKitchenManager(nullptr); }, false},
      {"plan", [](ProjectManager& m) { m.SetCurrentProjectManager(m.planProjectManager.Get()); }, true},
      {"a piece's view", [](ProjectManager& m) { m.ShowFurniture(); }, false},
      {"back from the piece's view", [](ProjectManager& m) { m.ShowPreviousMode(); }, true},
  };
  for (const Step& step : steps) {
    step.go(*pm);
    EXPECT_EQ(sensorsUI->ActiveSelf(), step.shown) << step.name;
  }
  DuduverudIzeriv::SensorsViewManager::SetSmartHome(false);
  EXPECT_FALSE(sensorsUI->ActiveSelf()) << "without the smart home it hides";
  // Opening the room showed the UI earlier. With the smart home off, the same switch must leave it
  // hidden.
  pm->ShowRoom();
  EXPECT_FALSE(sensorsUI->ActiveSelf());
}

// The item travels both ways. Opening the kitchen hides the plan and shows the kitchen with
// "Кухня"; ShowCurrentMode then hides the kitchen and shows the plan with the same item. The
// kitchen stays behind as the previous mode.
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
  // The plan comes back through SetActive and not Show, unlike the return from the kitchen.
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"plan.Hide", "ar.Show", "ar.Hide", "plan.SetActive"}));
  EXPECT_EQ(pm->CurrentProjectmanager(), static_cast<IProjectManager*>(plan));
  // AR is not kept as the previous mode: after the return, the plan is both current and previous.
  EXPECT_EQ(pm->PreviousProjectManager(), static_cast<IProjectManager*>(plan));

  // Switching to the current mode again makes it its own previous mode.
  journal.calls.clear();
  pm->ShowPlan();
  // Switching to the mode that is already open is not skipped; it is hidden and shown again, in
  // that order.
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"plan.Hide", "plan.Show"}));
}

TEST_F(ModeSwitch, ForwardingNeedsACurrentModeAndMissingModesAreRefused) {
  // The Kitchen value opens nothing at the start, which gives a switcher whose modes are all set
  // but whose current mode is null.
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
  // Four calls were made but three of these warnings are expected, so one of the calls does
  // nothing without this message.
  EXPECT_EQ(log.Count(engine::LogType::Warning, "no current mode"), 3);

  pm->aRProjectManager.Reset();
  pm->ShowARMode();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "not set in the scene"));
  // The refusal comes before any change of state: the current mode is still null, as it was before
  // the call.
  EXPECT_EQ(pm->CurrentProjectmanager(), nullptr);

  pm->ShowFurniture(&chair);
  pm->SelectFurnitureAndDrag(&chair);
  // With no current mode there is nothing to hide, so the journal starts with the viewer's Show.
  // ShowFurniture selects the item without dragging it, and the later drag call reaches the viewer
  // because it is now the current mode.
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"viewer.Show", "viewer.Select(Стул)", "viewer.Select(Стул,move)"}));
  EXPECT_TRUE(log.Has(engine::LogType::Log, "/Стул"));
}

TEST_F(ModeSwitch, CupboardStartWaitsForCatalogsAndFallsBackToThePlan) {
  auto* loader = SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
  MakeSwitcher(CurrentMode::Cupboard);
  world.StepFrames(3, 0.02f);
  // The five entries are the start hides. After three frames without catalogues neither the
  // fallback nor an item has been tried.
  EXPECT_EQ(journal.calls.size(), 5u);  // only the hides: no item is asked for yet
  loader->CatalogLoaded = true;
  world.Step(0.02f);
  // One step after the catalogues are marked as loaded, the missing start item is reported and the
  // plan opens in its place.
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
  // The switcher forgets the alert at once, but the dialog leaves the open list only with the next
  // frame, hence the step before the list is checked.
  EXPECT_FALSE(pm->IsQuitAlertOpen());
  world.Step(0.02f);
  EXPECT_TRUE(dialogs.OpenDialogs().empty());
  pm->Quit();
  EXPECT_EQ(dialogs.OpenDialogs().size(), 1u);

  // "Нет" closes and forgets it; "Да" quits.
  dialogs.TopDialog()->PressDismissive();
  EXPECT_FALSE(pm->IsQuitAlertOpen());
  pm->Quit();
  // "Нет" and the reopening must not have requested a quit, otherwise the check after "Да" would
  // prove nothing.
  EXPECT_FALSE(world.QuitRequested());
  dialogs.TopDialog()->PressAffirmative();
  EXPECT_TRUE(world.QuitRequested());
}

TEST_F(ModeSwitch, SystemQuitRequestKeepsOneDialogAndPutsItOnTheCanvas) {
  ProjectManager* pm = MakeSwitcher(CurrentMode::Kitchen);
  SceneObject* canvas = SceneObject::Create("Canvas2D");
  SceneObject::Create("MenuManager")->AddComponent<MenuManager>()->_2dCanvas = canvas;
  world.Step(0.02f);
  // Called before any quit dialog exists, to show that this case is logged as an error.
  pm->MakeAlertGreateAgain();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "quitAlert null"));

  pm->Quit();
  auto& dialogs = engine::ui::DialogManager::Instance();
  // Something had made the dialog deaf to the pointer.
  SceneObject& dialog = dialogs.TopDialog()->GetSceneObject();
  auto* group = dialog.AddComponent<engine::ui::CanvasGroup>();
  // Both flags are cleared, so the dialog neither reacts nor catches the pointer. The quit request
  // below has to set them again.
  group->interactable = group->blocksRaycasts = false;
  SceneObject* hiddenPart = SceneObject::Create("hiddenPart");
  hiddenPart->GetTransform().SetParent(&dialog.GetTransform(), false);
  // The child is inactive on purpose: the repair must reach graphics in hidden parts of the dialog
  // too, not just the visible ones.
  hiddenPart->SetActive(false);
  auto* graphic = hiddenPart->AddComponent<engine::ui::Image>();
  graphic->SetRaycastTarget(false);
  ProjectManager::OnWantsToQuit();
  world.StepFrames(3, 0.02f);
  // The request finds the dialog from Quit already open. It must keep that one, not toggle it away
  // as a second Quit would, nor add another.
  ASSERT_EQ(dialogs.OpenDialogs().size(), 1u);
  EXPECT_TRUE(group->interactable && group->blocksRaycasts);
  EXPECT_TRUE(graphic->GetRaycastTarget());
  const SceneObject& container = dialogs.GetSceneObject();
  ASSERT_NE(container.GetTransform().GetParent(), nullptr);
  // The dialog manager's own object is moved under the canvas that MenuManager holds, and so its
  // dialogs are moved with it.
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
  // Day, month and minutes need two digits and the year four, while the hour may have one or two.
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
  // Only the first row toggles. It shows that the held keys count although they went down a frame
  // before Right Shift. The last row shows that Right Control does not replace Left Control.
  const Case cases[] = {
      {"all three", {KeyCode::LeftControl, KeyCode::LeftAlt}, true},
      {"right shift alone", {}, false},
      {"without alt", {KeyCode::LeftControl}, false},
      {"right control instead", {KeyCode::RightControl, KeyCode::LeftAlt}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The state is read anew for each row, because the first row leaves the canvas hidden and the
    // later ones must keep it so.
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
    // The releases get a frame of their own, so no key from this row still counts as held in the
    // next.
    world.Step(0.02f);
  }
}

}  // namespace mode_switch_test

namespace mode_switch_test {
namespace {

// Does nothing when run or undone. Its presence on the command stack is what makes the project
// count as changed.
struct NoCommand : DuduverudIzeriv::ICommnad {
  void Execute() override {}
  void UnExecute() override {}
};

// A saver that saves when told to, or fails.
class CountingSaver : public engine::Component, public DuduverudIzeriv::ISaver {
 public:
  int saves = 0;
  bool succeed = true;
  std::string GetDefaultName() override { return "Помещение 1"; }
  bool Save() override {
    // The attempt is counted before the result is known, so a failed save also raises the number.
    ++saves;
    return succeed;
  }
  void Load(const std::string&) override {}
  void NewProject() override {}
  void DeleteProject(const std::string&) override {}
  void ShowProjectsPanel() override {}
  void AutoSave() override {}
  bool SaveToFile() override { return false; }
  void LoadFromFile() override {}
  void LoadLastProject() override {}
  void LoadFromJson(const std::string&) override {}
  bool LoadFromFile(Callback, Callback) override { return false; }
  void LoadBakedPlan(const std::string&) override {}
  void LoadTemplateBakedPlan(const std::string&) override {}
  bool running = false;  // a save that has started and not finished
  // The tests set running by hand. Save does not touch it, so a save can have returned while
  // IsSaving still says that one is in progress.
  bool IsSaving() const override { return running; }
};

// Starts in Kitchen mode, so no mode is opened and the quit question is the only thing the tests
// watch. The saver is given to ProjectsManager before the first frames run, so it is in place when
// the components start.
class QuitQuestion : public ModeSwitch {
 protected:
  QuitQuestion() {
    pm = MakeSwitcher(CurrentMode::Kitchen);
    commands = SceneObject::Create("Commands")->AddComponent<DuduverudIzeriv::CommandsHandler>();
    projects = SceneObject::Create("Projects")->AddComponent<DuduverudIzeriv::ProjectsManager>();
    saver = SceneObject::Create("Saver")->AddComponent<CountingSaver>();
    projects->SetSaver(saver);
    world.StepFrames(3, 0.02f);
  }
  // The window's close request and the frames the question takes to come.
  engine::ui::DialogAlert* CloseTheWindow() {
    ProjectManager::OnWantsToQuit();
    world.StepFrames(3, 0.02f);
    auto& dialogs = engine::ui::DialogManager::Instance();
    // Returns null when no question has come after three frames. The test with a running save
    // relies on that.
    return dialogs.OpenDialogs().empty() ? nullptr : dialogs.TopDialog();
  }

  struct Case {
    const char* name;
    // changed puts a command on the stack, and savedAfter saves before the close. answerYes is
    // used only for the save question; the plain question is always dismissed.
    bool changed, savedAfter, answerYes, saveSucceeds;
    const char* question;
    // Counts the saves of the whole row, whether they come from savedAfter or from the answer ДА.
    int saves;
    bool quits;
  };
  void RunCases(std::span<const Case> cases);

  ProjectManager* pm = nullptr;
  DuduverudIzeriv::CommandsHandler* commands = nullptr;
  DuduverudIzeriv::ProjectsManager* projects = nullptr;
  CountingSaver* saver = nullptr;
};

TEST_F(QuitQuestion, ClosingWithUnsavedChangesAsksToSaveFirst) {
  // In the second row SaveProject makes the one save, and the plain question follows because
  // nothing is unsaved. In the third, ДА tries one save, it fails, and the application must stay
  // open.
  const Case cases[] = {
      {"nothing changed", false, false, false, true, "Выйти из приложения?", 0, false},
      {"changed, then saved", true, true, false, true, "Выйти из приложения?", 1, false},
      {"changed, ДА, the save fails", true, false, true, false, "Сохранить текущий проект?", 1, false},
      // Quitting ends the world: these come last, one per test.
      {"changed, НЕТ", true, false, false, true, "Сохранить текущий проект?", 0, true},
  };
  RunCases(cases);
}

// A close while a save runs asks nothing until the save has finished; then the question is the one
// for what the save left: the plain quit question after a save that kept everything, the save
// question after one that did not.
TEST_F(QuitQuestion, ACloseWhileASaveRunsWaitsForItThenAsks) {
  struct Case {
    const char* name;
    bool savedAfter;
    const char* question;
  };
  // The order matters: dismissing the plain question keeps the world running for the second row,
  // while НЕТ to the save question quits.
  for (const Case& c : {Case{"the save kept the change", true, "Выйти из приложения?"},
                        Case{"the save kept nothing", false, "Сохранить текущий проект?"}}) {
    SCOPED_TRACE(c.name);
    commands->ClearCommands();
    commands->AddCommandToStack(std::make_shared<NoCommand>());
    world.StepFrames(2, 0.02f);
    // Set before SaveProject, so the change is saved while the saver still reports a save in
    // progress.
    saver->running = true;
    if (c.savedAfter) projects->SaveProject();
    world.StepFrames(2, 0.02f);
    EXPECT_EQ(CloseTheWindow(), nullptr) << "no question while the save runs";
    // Twenty more frames show that the question really waits for the saver and does not appear
    // after a short delay.
    world.StepFrames(20, 0.02f);
    EXPECT_TRUE(engine::ui::DialogManager::Instance().OpenDialogs().empty());
    EXPECT_FALSE(world.QuitRequested());
    saver->running = false;
    world.StepFrames(3, 0.02f);
    auto& dialogs = engine::ui::DialogManager::Instance();
    ASSERT_FALSE(dialogs.OpenDialogs().empty()) << "the question once the save has finished";
    EXPECT_EQ(dialogs.TopDialog()->GetBody(), c.question);
    // The one close request gives one question, although many frames passed while it was waiting.
    EXPECT_EQ(dialogs.OpenDialogs().size(), 1u);
    EXPECT_FALSE(world.QuitRequested());
    while (!dialogs.OpenDialogs().empty()) {
      dialogs.TopDialog()->PressDismissive();
      world.StepFrames(2, 0.02f);
      if (world.QuitRequested()) return;  // a НЕТ to the save question quits: the world ends here
    }
  }
}

// Has a test of its own because both ДА with a good save and НЕТ end the world, and a test can
// hold only one such row.
TEST_F(QuitQuestion, AYesSavesThenQuits) {
  const Case cases[] = {{"changed, ДА", true, false, true, true, "Сохранить текущий проект?", 1, true}};
  RunCases(cases);
}

void QuitQuestion::RunCases(std::span<const Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the stack left by the row before, so that only this row's command can count as a
    // change.
    commands->ClearCommands();
    saver->saves = 0;
    saver->succeed = c.saveSucceeds;
    if (c.changed) commands->AddCommandToStack(std::make_shared<NoCommand>());
    world.StepFrames(2, 0.02f);
    if (c.savedAfter) projects->SaveProject();
    // These frames come before the close, so that the components have seen the command and the
    // save when the question is chosen.
    world.StepFrames(2, 0.02f);
    engine::ui::DialogAlert* question = CloseTheWindow();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->GetBody(), c.question);
    if (std::string(c.question) == "Сохранить текущий проект?") {
      EXPECT_EQ(question->GetAffirmativeText(), "ДА");
      EXPECT_EQ(question->GetDismissiveText(), "НЕТ");
      // The same dialog must come back from the second close, so the answer below goes to the
      // question that was first asked.
      EXPECT_EQ(CloseTheWindow(), question) << "a second close asks nothing more";
      EXPECT_EQ(engine::ui::DialogManager::Instance().OpenDialogs().size(), 1u);
      if (c.answerYes)
        question->PressAffirmative();
      else
        question->PressDismissive();
      world.StepFrames(3, 0.02f);
    }
    // For the plain question nothing has been answered yet, so this checks that asking alone
    // neither saves nor quits.
    EXPECT_EQ(saver->saves, c.saves);
    EXPECT_EQ(world.QuitRequested(), c.quits);
    if (world.QuitRequested()) return;  // the world ends here
    auto& dialogs = engine::ui::DialogManager::Instance();
    while (!dialogs.OpenDialogs().empty()) {
      // Dismisses whatever is still open, so the next row's close request does not find an old
      // question. The frames after each press let the dialog leave the list, on which the loop's
      // end depends.
      dialogs.TopDialog()->PressDismissive();
      world.StepFrames(2, 0.02f);
    }
  }
}

}  // namespace
}  // namespace mode_switch_test
