/*
 * Checks what the mode switch hands over to its targets: the selected object to AR, a material to
 * the piece being edited or viewed, and an object with its catalogue item to the viewer. Real mode
 * classes stand in the slots under test, and small recorders sit behind them to catch what
 * arrives. Where a test needs a start mode, it steps the world once before it switches.
 */
#include "tests/core/app/ModeSwitchFixture.h"

namespace mode_switch_test {

// Keeps only the last object and offset handed over. An empty given therefore means that no object
// has arrived yet.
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
  // The object stays inactive until the AR kind and its back end are set, so that activation finds
  // both fields filled.
  arObject->SetActive(false);
  auto* arMode = arObject->AddComponent<ARProjectManager>();
  arMode->curreantArMode = CurrentArMode::Wikitude;
  arMode->wikitude = backEnd;
  arObject->SetActive(true);
  auto* editor = SceneObject::Create("editor")->AddComponent<RoomTestGUI>();

  ProjectManager* pm = MakeSwitcher(CurrentMode::Room);
  // The recording AR mode is replaced before the first step, because the switcher's start work
  // runs in that step and should meet the real mode.
  pm->aRProjectManager = arMode;
  world.Step(0.02f);

  // Nothing selected: the mode opens with nothing handed over.
  pm->ShowARMode();
  EXPECT_EQ(pm->CurrentProjectmanager(), static_cast<IProjectManager*>(arMode));
  EXPECT_TRUE(recorder->given.IsNull());
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "no selected object"));
  // Leaving AR makes the second ShowARMode a fresh opening, this time with a selection to hand
  // over.
  pm->HideArMode();

  auto* wardrobe = SceneObject::Create("wardrobe")->AddComponent<RoomObject>();
  wardrobe->GetBoxCollider()->SetSize({1.2f, 2.4f, 0.6f});  // a box object brings its own collider
  editor->SelectRoomObject(wardrobe);
  pm->ShowARMode();
  EXPECT_EQ(recorder->given.Get(), &wardrobe->GetSceneObject());
  // The offset carries the collider's size: y is its 2.4 and z its 0.6. The x part is left
  // unchecked.
  EXPECT_FLOAT_EQ(recorder->offset.y, 2.4f);
  EXPECT_FLOAT_EQ(recorder->offset.z, 0.6f);
}

class RecordingPiece : public FurnitureController {
 public:
  std::vector<std::string> applied;
  void ChangeTexture(const Presets::UpholsteryPreset& preset) override { applied.push_back(preset.presetName); }
};

// The same switcher is used for each row and only currentMode changes, so ChangeMaterial has to
// read the value at each call. With Room the editor's piece records one preset and the viewer's
// none; with Furniture it is the reverse; with Kitchen neither is touched. No frame is stepped, so
// no mode needs to be opened.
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
    // Both lists are emptied for each row, since the expected numbers count the changes of one
    // call.
    editorPiece->applied.clear();
    viewerPiece->applied.clear();
    pm->currentMode = c.mode;
    pm->ChangeMaterial(linen);
    EXPECT_EQ(int(editorPiece->applied.size()), c.editorChanges);
    EXPECT_EQ(int(viewerPiece->applied.size()), c.viewerChanges);
  }

  // No piece under the start mode's owner: nothing to change, a warning.
  editor->currentFurnitureController.Reset();
  // The loop ended on Kitchen, so Room is set again to send the call to the editor, whose piece
  // has just been removed.
  pm->currentMode = CurrentMode::Room;
  pm->ChangeMaterial(linen);
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "no piece of furniture"));
}

class RecordingStage : public FurnitureManager {
 public:
  std::string shown;
  // Joins the object's name and the item's name, so one comparison shows that both arrived:
  // "armchair/Кресло".
  void ShowFurniture(SceneObject* go, const Furniture* f) override { shown = go->GetName() + "/" + f->name; }
};

TEST_F(ModeSwitch, ShowFurnitureWithAnObjectOpensTheViewerOnIt) {
  auto* viewerMode = SceneObject::Create("viewer-mode")->AddComponent<DirazuvudOzezavoManager>();
  auto* stage = SceneObject::Create("stage")->AddComponent<RecordingStage>();
  viewerMode->furnitureManager = stage;
  ProjectManager* pm = MakeSwitcher(CurrentMode::Room);
  // The slot gets the real viewer mode, because the object is passed on through that mode's
  // furnitureManager.
  pm->dirazuvudOzezavoManager = viewerMode;
  world.Step(0.02f);
  Furniture armchair;
  armchair.name = "Кресло";
  pm->ShowFurniture(SceneObject::Create("armchair"), &armchair);
  EXPECT_EQ(pm->CurrentProjectmanager(), static_cast<IProjectManager*>(viewerMode));
  // A Room start without the single room flag opens the plan, which is why the plan is the
  // previous mode here and not the room.
  EXPECT_EQ(pm->PreviousProjectManager(), static_cast<IProjectManager*>(plan));
  EXPECT_EQ(stage->shown, "armchair/Кресло");

  // A viewer slot holding another kind of mode is switched to but cannot take the object.
  pm->dirazuvudOzezavoManager = viewer;
  pm->ShowFurniture(SceneObject::Create("stool"), &armchair);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "furniture viewer mode is not set"));
}

}  // namespace mode_switch_test
