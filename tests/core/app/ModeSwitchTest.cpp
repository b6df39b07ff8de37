#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "content/CatalogLoader.h"
#include "core/app/ARProjectManager.h"
#include "core/app/DirazuvudOzezavoManager.h"
#include "core/app/PlanProjectManager.h"
#include "core/app/ProjectManager.h"
#include "editor/RoomTestGUI.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/dialogs/Dialogs.h"
#include "furniture/FurnitureController.h"
#include "tests/support/LogCapture.h"
#include "ui/catalog/FurnitureManager.h"
#include "ui/panels/MenuManager.h"
#include "views/IARManager.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;

// Records the mode calls in one shared journal as "<mode>.<call>".
struct Journal {
  std::vector<std::string> calls;
};

template <class Base>
class Recording : public Base {
 public:
  std::string label;
  Journal* journal = nullptr;
  void Show() override { Note("Show"); }
  void Show(const Furniture* fur) override { Note("Show(" + (fur ? fur->name : std::string()) + ")"); }
  void Hide() override { Note("Hide"); }
  void SelectFurniture(const Furniture* fur, bool move) override {
    Note(std::string("Select(") + (fur ? fur->name : "") + (move ? ",move)" : ")"));
  }
  void ReplaceFurniture(const Furniture*) override { Note("Replace"); }
  void ShowMenu() override { Note("ShowMenu"); }
  void SetActive() override { Note("SetActive"); }

 private:
  void Note(const std::string& call) { journal->calls.push_back(label + "." + call); }
};

class ModeComponent : public engine::Component, public IProjectManager {};
using RecordingMode = Recording<ModeComponent>;
using RecordingPlan = Recording<PlanProjectManager>;

class ModeSwitch : public ::testing::Test {
 protected:
  template <class T>
  T* AddMode(const std::string& label) {
    auto* m = SceneObject::Create(label)->AddComponent<T>();
    m->label = label;
    m->journal = &journal;
    return m;
  }

  // A switcher with every mode set; its first-frame step runs at the first Step.
  ProjectManager* MakeSwitcher(CurrentMode mode, bool useSingleRoom = false) {
    auto* pm = SceneObject::Create("ProjectManager")->AddComponent<ProjectManager>();
    pm->currentMode = mode;
    pm->useSingleRoom = useSingleRoom;
    pm->planProjectManager = plan;
    pm->roomProjectManager = room;
    pm->dirazuvudOzezavoManager = viewer;
    pm->cupboardProjectManager = cupboard;
    pm->kitchenProjectManger = kitchen;
    pm->aRProjectManager = ar;
    return pm;
  }

  engine::World world;
  testing_support::LogCapture log;
  Journal journal;
  RecordingPlan* plan = AddMode<RecordingPlan>("plan");
  RecordingMode* room = AddMode<RecordingMode>("room");
  RecordingMode* viewer = AddMode<RecordingMode>("viewer");
  RecordingMode* cupboard = AddMode<RecordingMode>("cupboard");
  RecordingMode* kitchen = AddMode<RecordingMode>("kitchen");
  RecordingMode* ar = AddMode<RecordingMode>("ar");
};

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
  SceneObject::Create("MenuManager")->AddComponent<MenuManager>()->Canvas2D = canvas;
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
  SceneObject::Create("MenuManager")->AddComponent<MenuManager>()->Canvas2D = canvas;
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

class RecordingBackEnd : public engine::Component, public IARManager {
 public:
  engine::Handle<SceneObject> given;
  engine::Vector3 offset;
  engine::Event<> error;
  void Init() override {}
  void Show() override {}
  void Hide() override {}
  void SetARObject(SceneObject* go, const engine::Vector3& positionOffset) override {
    given = go;
    offset = positionOffset;
  }
  bool IsActive() override { return true; }
  engine::Event<>& OnErrorLaunch() override { return error; }
};

TEST_F(ModeSwitch, ArModeGetsTheSelectedObjectWithItsColliderSize) {
  SceneObject* backEnd = SceneObject::Create("wikitude");
  auto* recorder = backEnd->AddComponent<RecordingBackEnd>();
  SceneObject* arObject = SceneObject::Create("ar-mode");
  arObject->SetActive(false);
  auto* arMode = arObject->AddComponent<ARProjectManager>();
  arMode->curreantArMode = CurrentArMode::Wikitude;
  arMode->wikitude = backEnd;
  arObject->SetActive(true);
  auto* editor = SceneObject::Create("editor")->AddComponent<RoomTestGUI>();

  ProjectManager* pm = MakeSwitcher(CurrentMode::Room);
  pm->aRProjectManager = arMode;
  world.Step(0.02f);

  // Nothing selected: the mode opens with nothing handed over.
  pm->ShowARMode();
  EXPECT_EQ(pm->CurrentProjectmanager(), static_cast<IProjectManager*>(arMode));
  EXPECT_TRUE(recorder->given.IsNull());
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "no selected object"));
  pm->HideArMode();

  auto* wardrobe = SceneObject::Create("wardrobe")->AddComponent<RoomObject>();
  wardrobe->GetBoxCollider()->SetSize({1.2f, 2.4f, 0.6f});  // a box object brings its own collider
  editor->SelectRoomObject(wardrobe);
  pm->ShowARMode();
  EXPECT_EQ(recorder->given.Get(), &wardrobe->GetSceneObject());
  EXPECT_FLOAT_EQ(recorder->offset.y, 2.4f);
  EXPECT_FLOAT_EQ(recorder->offset.z, 0.6f);
}

class RecordingPiece : public FurnitureController {
 public:
  std::vector<std::string> applied;
  void ChangeTexture(const Presets::UpholsteryPreset& preset) override { applied.push_back(preset.presetName); }
};

TEST_F(ModeSwitch, ChangeMaterialFollowsTheStartModeValue) {
  auto* editor = SceneObject::Create("editor")->AddComponent<RoomTestGUI>();
  auto* editorPiece = SceneObject::Create("chair")->AddComponent<RecordingPiece>();
  editor->currentFurnitureController = editorPiece;
  auto* stage = SceneObject::Create("stage")->AddComponent<FurnitureManager>();
  auto* viewerPiece = SceneObject::Create("sofa")->AddComponent<RecordingPiece>();
  stage->furController = viewerPiece;
  Presets::UpholsteryPreset linen;
  linen.presetName = "Лён";

  struct Case {
    const char* name;
    CurrentMode mode;
    int editorChanges, viewerChanges;
  };
  const Case cases[] = {
      {"room", CurrentMode::Room, 1, 0},
      {"furniture", CurrentMode::Furniture, 0, 1},
      {"kitchen", CurrentMode::Kitchen, 0, 0},
  };
  ProjectManager* pm = SceneObject::Create("ProjectManager")->AddComponent<ProjectManager>();
  pm->roomController = editor;
  pm->furnitureManager = stage;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editorPiece->applied.clear();
    viewerPiece->applied.clear();
    pm->currentMode = c.mode;
    pm->ChangeMaterial(linen);
    EXPECT_EQ(int(editorPiece->applied.size()), c.editorChanges);
    EXPECT_EQ(int(viewerPiece->applied.size()), c.viewerChanges);
  }

  // No piece under the start mode's owner: nothing to change, a warning.
  editor->currentFurnitureController.Reset();
  pm->currentMode = CurrentMode::Room;
  pm->ChangeMaterial(linen);
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "no piece of furniture"));
}

class RecordingStage : public FurnitureManager {
 public:
  std::string shown;
  void ShowFurniture(SceneObject* go, const Furniture* f) override { shown = go->GetName() + "/" + f->name; }
};

TEST_F(ModeSwitch, ShowFurnitureWithAnObjectOpensTheViewerOnIt) {
  auto* viewerMode = SceneObject::Create("viewer-mode")->AddComponent<DirazuvudOzezavoManager>();
  auto* stage = SceneObject::Create("stage")->AddComponent<RecordingStage>();
  viewerMode->furnitureManager = stage;
  ProjectManager* pm = MakeSwitcher(CurrentMode::Room);
  pm->dirazuvudOzezavoManager = viewerMode;
  world.Step(0.02f);
  Furniture armchair;
  armchair.name = "Кресло";
  pm->ShowFurniture(SceneObject::Create("armchair"), &armchair);
  EXPECT_EQ(pm->CurrentProjectmanager(), static_cast<IProjectManager*>(viewerMode));
  EXPECT_EQ(pm->PreviousProjectManager(), static_cast<IProjectManager*>(plan));
  EXPECT_EQ(stage->shown, "armchair/Кресло");

  // A viewer slot holding another kind of mode is switched to but cannot take the object.
  pm->dirazuvudOzezavoManager = viewer;
  pm->ShowFurniture(SceneObject::Create("stool"), &armchair);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "furniture viewer mode is not set"));
}

}  // namespace
