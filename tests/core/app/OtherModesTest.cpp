#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/CupboardPanel.h"
#include "constructors/cupboard/CupboardTestGUI.h"
#include "constructors/kitchen/KitchenController.h"
#include "constructors/kitchen/KitchenManager.h"
#include "constructors/modules/FurnitureModuleManager.h"
#include "constructors/modules/FurnitureModuleMenu.h"
#include "content/CatalogLoader.h"
#include "core/app/ARProjectManager.h"
#include "core/app/CupboardProjectManager.h"
#include "core/app/DirazuvudOzezavoManager.h"
#include "core/app/KitchenProjectManager.h"
#include "core/app/ModuleDirazuvudOzezavoManager.h"
#include "core/app/ProjectManager.h"
#include "core/app/RoomProjectManager.h"
#include "core/projects/ProjectsManager.h"
#include "core/projects/RoomSaver.h"
#include "core/shell/FAQToggleGenerator.h"
#include "editor/RoomTestGUI.h"
#include "editor/RoomsPanel.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "materials/AutoIntensity.h"
#include "materials/GraphicQualitySettings.h"
#include "materials/SkyBoxManager.h"
#include "plan/PlanManager.h"
#include "core/projects/CupboardSaver.h"
#include "scene/room/ComplexObject.h"
#include "tests/support/LogCapture.h"
#include "ui/catalog/FurnitureManager.h"
#include "ui/catalog/FurnitureMenu.h"
#include "ui/panels/ARMenu.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/panels/QuickButtonsPanel.h"
#include "ui/panels/RightPanelTitle.h"
#include "ui/panels/TopPanelButtonsManager.h"
#include "views/CameraController.h"
#include "views/IARManager.h"
#include "views/RoomCamera.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Calls = std::vector<std::string>;

// Every fake writes "<who>.<call>" into this journal.
Calls* journal = nullptr;
void Note(const std::string& call) { journal->push_back(call); }
std::string Name(const Furniture* fur) { return fur ? fur->name : "-"; }
std::string Flag(bool b) { return b ? "1" : "0"; }

class FakeRoomManager : public RoomManager {
 public:
  void CreateRoom() override { Note("room.CreateRoom"); }
  void HideRoom() override { Note("room.HideRoom"); }
};

class FakePlanManager : public PlanManager {
 public:
  void CreateRoom() override { Note("plan.CreateRoom"); }
};

class FakeRoomsPanel : public RoomsPanel {
 public:
  SizeChanged height, width, length;
  void Init(float h, float w, float l, Vector2 hr, Vector2 wr, Vector2 lr, SizeChanged onH, SizeChanged onW,
            SizeChanged onL) override {
    Note("panel.Init(" + std::to_string(int(h * 10)) + "," + std::to_string(int(w * 10)) + "," +
         std::to_string(int(l * 10)) + "," + std::to_string(int(hr.y)) + "," + std::to_string(int(wr.y)) + "," +
         std::to_string(int(lr.y)) + ")");
    height = onH, width = onW, length = onL;
  }
};

class FakeRoomCamera : public RoomCamera {
 public:
  void SetPosition(const Vector3& p) override { Note("roomCamera.SetPosition(" + std::to_string(int(p.x)) + ")"); }
};

class FakeEditor : public RoomTestGUI {
 public:
  void CreateSimpleOrComplexFurniture(const Furniture* f, bool move) override {
    Note("editor.Create(" + Name(f) + "," + Flag(move) + ")");
  }
  void EndEditCupboard(bool save) override { Note("editor.EndEditCupboard(" + Flag(save) + ")"); }
  void EndEditFurnitureModule() override { Note("editor.EndEditFurnitureModule"); }
};

class FakeFurnitureManager : public FurnitureManager {
 public:
  void ShowFurniture() override { Note("fm.ShowFurniture"); }
  void ShowFurniture(SceneObject* go, const Furniture* f) override {
    Note("fm.ShowFurniture(" + (go ? go->GetName() : "-") + "," + Name(f) + ")");
  }
  engine::Task ShowFurnitureCoroutine(const Furniture* f) override {
    Note("fm.Coroutine(" + Name(f) + ")");
    co_await engine::NextFrame();
    Note("fm.Coroutine.shown");
  }
  void HideFuniture() override { Note("fm.HideFuniture"); }
};

class FakeFurnitureMenu : public FurnitureMenu {
 public:
  void ShowFurnitureMenu(bool show) override { Note("menu.ShowFurnitureMenu(" + Flag(show) + ")"); }
};

class FakeTopPanel : public TopPanelButtonsManager {
 public:
  std::function<void()> save, dontSave;
  void SetActiveCupboardButtons(bool a) override { Note("top.Cupboard(" + Flag(a) + ")"); }
  void SetActiveFurnitureEditButtons(bool a) override { Note("top.Edit(" + Flag(a) + ")"); }
  void SetActiveFurnitureModuleButtons(bool a) override { Note("top.Module(" + Flag(a) + ")"); }
  void SetSavesButtonsCallback(std::function<void()> s, std::function<void()> d) override {
    Note("top.SaveButtons");
    save = std::move(s), dontSave = std::move(d);
  }
  void SetActiveTopPanel(bool a) override { Note("top.Panel(" + Flag(a) + ")"); }
  void SetActiveUndoButton(bool a) override { Note("top.Undo(" + Flag(a) + ")"); }
  void SetActiveCameraPanel(bool a) override { Note("top.Camera(" + Flag(a) + ")"); }
};

class FakeQuality : public GraphicQualitySettings {
 public:
  void SetHightQualityForScreenshot() override { Note("quality.High"); }
  void ResetQualityAfterScreenshot() override { Note("quality.Reset"); }
};

class FakeQuickButtons : public QuickButtonsPanel {
 public:
  void ShowIfActive(bool s) override { Note("quick.ShowIfActive(" + Flag(s) + ")"); }
};

class FakeDescription : public DescriptionMenu {
 public:
  void Hide() override {
    Note("description.Hide");
    onHide.Invoke();
  }
  void ShowMenu() override { Note("description.ShowMenu"); }
};

class FakeKitchenController : public KitchenController {
 public:
  void CreateKitchen(const Furniture* f, float h, float l, float w) override {
    Note("kitchen.CreateKitchen(" + Name(f) + "," + std::to_string(h).substr(0, 3) + "," +
         std::to_string(l).substr(0, 3) + "," + std::to_string(w).substr(0, 3) + ")");
  }
};

class FakeCupboardManager : public CupboardManager {
 public:
  void ClearCupboard() override { Note("cupboard.Clear"); }
};

class FakeCupboardEditor : public CupboardTestGUI {
 public:
  SceneObject* CreateCupboardInPlan(engine::Transform* baked, const Furniture* f, const Vector3& p,
                                    PlanManager*) override {
    Note("cpbEditor.CreateInPlan(" + (baked ? baked->GetSceneObject().GetName() : "-") + "," + Name(f) + "," +
         std::to_string(int(p.x)) + ")");
    currentFurniture = f;
    return SceneObject::Create("EditCupboard");
  }
  engine::Task InitCoroutine(const Furniture* f, bool fromJson, std::string, bool inPlan) override {
    Note("cpbEditor.Init(" + Name(f) + "," + Flag(fromJson) + "," + Flag(inPlan) + ")");
    currentFurniture = f;
    co_return;
  }
  void SaveCupboard() override { Note("cpbEditor.Save"); }
  void SetCupboardCatalogMenu() override { Note("cpbEditor.CatalogMenu"); }
};

class FakeCupboardPanel : public CupboardPanel {
 public:
  void ShowMenu() override { Note("cpbPanel.ShowMenu"); }
  void ShowCupboardPanel(const Furniture* f) override { Note("cpbPanel.Show(" + Name(f) + ")"); }
  void Hide() override { Note("cpbPanel.Hide"); }
};

class FakeModuleManager : public Module::FurnitureModuleManager {
 public:
  void InitPrefabsHash() override { Note("module.InitPrefabsHash"); }
  void Show(Module::FurnitureModuleArea*, const Furniture* f, FurnitureController*) override {
    Note("module.Show(" + Name(f) + ")");
  }
  void SetActiveFacades(bool a) override { Note("module.Facades(" + Flag(a) + ")"); }
  void HideCatalogMenu() override { Note("module.HideCatalogMenu"); }
  void Save() override { Note("module.Save"); }
  void ResetAnimation() override { Note("module.ResetAnimation"); }
  void UpdateMenuMaterialsPanel() override { Note("module.UpdateMaterials"); }
};

class FakeModuleMenu : public FurnitureModuleMenu {
 public:
  void SetActivePanel(bool a) override { Note("moduleMenu.SetActivePanel(" + Flag(a) + ")"); }
  void Hide() override { Note("moduleMenu.Hide"); }
};

class OtherModes : public ::testing::Test {
 protected:
  OtherModes() {
    journal = &calls;
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    engine::QualitySettings::Reset();
    engine::RenderSettings::Reset();
  }
  ~OtherModes() override { journal = nullptr; }

  template <class T>
  T* Add(const std::string& name) {
    return SceneObject::Create(name)->AddComponent<T>();
  }
  // Objects whose creation step reads fields: built inactive, switched on by the test.
  template <class T>
  T* AddInactive(const std::string& name) {
    SceneObject* object = SceneObject::Create(name);
    object->SetActive(false);
    return object->AddComponent<T>();
  }

  engine::World world;
  testing_support::LogCapture log;
  Calls calls;
};

TEST_F(OtherModes, UnsupportedOperationsRaiseNotImplemented) {
  auto* room = Add<RoomProjectManager>("room");
  auto* viewer = Add<DirazuvudOzezavoManager>("viewer");
  auto* kitchen = Add<KitchenProjectManager>("kitchen");
  auto* cupboard = Add<CupboardProjectManager>("cupboard");
  auto* ar = Add<ARProjectManager>("ar");
  Furniture item;
  struct Case {
    const char* name;
    std::function<void()> call;
  };
  const Case cases[] = {
      {"room Show(fur)", [&] { room->Show(&item); }},
      {"room Replace", [&] { room->ReplaceFurniture(&item); }},
      {"viewer Replace", [&] { viewer->ReplaceFurniture(&item); }},
      {"kitchen Show()", [&] { kitchen->Show(); }},
      {"kitchen Replace", [&] { kitchen->ReplaceFurniture(&item); }},
      {"wardrobe Show()", [&] { cupboard->Show(); }},
      {"wardrobe Replace", [&] { cupboard->ReplaceFurniture(&item); }},
      {"AR Show(fur)", [&] { ar->Show(&item); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(c.call(), NotImplementedException);
  }
  // The empty operations do nothing at all.
  EXPECT_NO_THROW(ar->ReplaceFurniture(&item));
  EXPECT_NO_THROW(cupboard->SelectFurniture(&item, true));
  EXPECT_NO_THROW(ar->SelectFurniture(&item, false));
}

TEST_F(OtherModes, RoomShowBuildsTheRoomAndWiresTheSizePanel) {
  struct Case {
    const char* name;
    bool planManager;
    const char* roomName;
    const char* title;
  };
  const Case cases[] = {
      {"plain room without a name", false, "", "Помещение 1"},
      {"plan manager with a name", true, "Кухня-гостиная", "Кухня-гостиная"},
  };
  auto* title = Add<RightPanelTitle>("title");
  auto* saver = Add<ProjectSaver::RoomSaver>("saver");
  auto* projects = Add<ProjectsManager>("projects");
  auto* panel = Add<FakeRoomsPanel>("roomsPanel");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    projects->SetSaver(nullptr);
    RoomManager* roomManager = c.planManager ? static_cast<RoomManager*>(Add<FakePlanManager>("roomManager"))
                                             : Add<FakeRoomManager>("roomManager");
    roomManager->roomName = c.roomName;
    roomManager->height = 2.7f, roomManager->width = 3.5f, roomManager->length = 4.2f;
    roomManager->roomHeightRestriction = {2, 5};
    roomManager->roomWidthRestriction = {1, 10};
    roomManager->roomLengthRestriction = {1, 12};
    SceneObject* start = SceneObject::Create("cameraStart");
    start->GetTransform().SetPosition({7, 1, 0});
    roomManager->cameraPosition = &start->GetTransform();
    auto* mode = Add<RoomProjectManager>("room");
    mode->roomManager = roomManager;
    mode->roomCamera = Add<FakeRoomCamera>("roomCamera");
    mode->roomController = Add<FakeEditor>("editor");
    mode->roomCamera->SetEnabled(false);
    mode->roomController->SetEnabled(false);

    mode->Show();
    const std::string created = c.planManager ? "plan.CreateRoom" : "room.CreateRoom";
    EXPECT_EQ(calls, (Calls{created, "panel.Init(27,35,42,5,10,12)", "roomCamera.SetPosition(7)"}));
    EXPECT_EQ(title->GetName(), c.title);
    EXPECT_TRUE(mode->roomController->IsEnabled());
    EXPECT_TRUE(mode->roomCamera->IsEnabled());
    EXPECT_EQ(mode->roomController->roomManager.Get(), c.planManager ? roomManager : nullptr);
    EXPECT_EQ(projects->CurrentSaver(), static_cast<ISaver*>(saver));

    // The panel's callbacks resize the room.
    panel->height(3.0f);
    panel->width(4.0f);
    panel->length(5.0f);
    EXPECT_FLOAT_EQ(roomManager->height, 3.0f);
    EXPECT_FLOAT_EQ(roomManager->width, 4.0f);
    EXPECT_FLOAT_EQ(roomManager->length, 5.0f);

    calls.clear();
    Furniture chair;
    chair.name = "Стул";
    mode->SelectFurniture(&chair, true);
    mode->Hide();
    Calls expected = {"editor.Create(Стул,1)"};
    if (!c.planManager) expected.push_back("room.HideRoom");  // the plan fake keeps the base HideRoom
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(mode->roomCamera->IsEnabled());
    EXPECT_FALSE(mode->roomController->IsEnabled());
  }
}

class ViewerModes : public OtherModes {
 protected:
  ViewerModes() {
    viewer = Add<DirazuvudOzezavoManager>("viewer");
    viewer->furnitureManager = Add<FakeFurnitureManager>("furnitureManager");
    viewer->furnitureCamera = Add<CameraController>("furnitureCamera");
    viewer->roomCamera = Add<RoomCamera>("roomCamera");
    viewer->descriptionMenu = Add<FakeDescription>("description");
    viewer->topPanel = SceneObject::Create("top");
    viewer->leftPanel = SceneObject::Create("left");
    viewer->rightPanel = SceneObject::Create("right");
    viewer->bottomPanel = SceneObject::Create("bottom");
    viewer->quickButtonsPanel = Add<FakeQuickButtons>("quick");
    viewer->pricePanel = SceneObject::Create("price");
    menu = Add<FakeFurnitureMenu>("furnitureMenu");
    menu->backToRoomButton = SceneObject::Create("backToRoom");
    Add<FakeTopPanel>("topButtons");
    Add<FakeQuality>("quality");
  }
  std::vector<SceneObject*> Panels() const {
    return {viewer->topPanel.Get(), viewer->leftPanel.Get(), viewer->rightPanel.Get(), viewer->bottomPanel.Get(),
            viewer->pricePanel.Get()};
  }

  DirazuvudOzezavoManager* viewer = nullptr;
  FakeFurnitureMenu* menu = nullptr;
};

TEST_F(ViewerModes, HideMakesEveryPanelVisibleWhateverItsStateBefore) {
  viewer->leftPanel->SetActive(false);  // hidden before the viewer opened
  viewer->pricePanel->SetActive(false);
  viewer->Show();
  EXPECT_EQ(calls, (Calls{"menu.ShowFurnitureMenu(1)", "fm.ShowFurniture", "top.Panel(0)", "top.Undo(0)",
                          "quick.ShowIfActive(0)", "top.Camera(0)", "quality.High"}));
  for (SceneObject* panel : Panels()) EXPECT_FALSE(panel->ActiveSelf()) << panel->GetName();
  EXPECT_TRUE(viewer->furnitureManager->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(viewer->furnitureCamera->IsEnabled());
  EXPECT_FALSE(viewer->roomCamera->IsEnabled());
  EXPECT_TRUE(menu->backToRoomButton->ActiveSelf());

  calls.clear();
  viewer->Hide();
  EXPECT_EQ(calls, (Calls{"quality.Reset", "fm.HideFuniture", "menu.ShowFurnitureMenu(0)", "description.Hide",
                          "top.Panel(1)", "top.Undo(1)", "quick.ShowIfActive(1)", "top.Camera(1)"}));
  for (SceneObject* panel : Panels()) EXPECT_TRUE(panel->ActiveSelf()) << panel->GetName();
  EXPECT_FALSE(viewer->furnitureManager->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(viewer->furnitureCamera->IsEnabled());
  EXPECT_TRUE(viewer->roomCamera->IsEnabled());
  EXPECT_FALSE(menu->backToRoomButton->ActiveSelf());

  // Hidden again while already hidden: the quality is not reset a second time.
  calls.clear();
  viewer->Hide();
  EXPECT_EQ(calls.front(), "fm.HideFuniture");
}

TEST_F(ViewerModes, ItemsAndSceneObjectsGoToTheFurnitureManager) {
  viewer->Show();
  calls.clear();
  Furniture sofa;
  sofa.name = "Диван";
  viewer->SelectFurniture(&sofa, false);
  EXPECT_EQ(calls, (Calls{"fm.Coroutine(Диван)"}));
  world.Step(0.02f);
  EXPECT_EQ(calls.back(), "fm.Coroutine.shown");

  calls.clear();
  SceneObject* piece = SceneObject::Create("piece");
  viewer->ShowFurniture(piece, &sofa);
  viewer->ShowMenu();
  EXPECT_EQ(calls, (Calls{"fm.ShowFurniture(piece,Диван)", "description.ShowMenu"}));
}

TEST_F(OtherModes, KitchenShowsTheSetOfTheItemInAStandardRoom) {
  auto* mode = Add<KitchenProjectManager>("kitchen");
  mode->kitchenManager = Add<KitchenManager>("kitchenManager");
  mode->kitchenManager->GetSceneObject().SetActive(false);
  mode->kitchenController = Add<FakeKitchenController>("kitchenController");
  mode->kitchenController->SetEnabled(false);
  mode->furnitureCamera = Add<CameraController>("camera");
  Add<FakeFurnitureMenu>("furnitureMenu");
  Furniture set;
  set.name = "Кухня";

  mode->Show(&set);
  EXPECT_EQ(calls, (Calls{"menu.ShowFurnitureMenu(0)", "kitchen.CreateKitchen(Кухня,2.5,4.0,3.0)"}));
  EXPECT_TRUE(mode->kitchenManager->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(mode->kitchenController->IsEnabled());
  EXPECT_TRUE(mode->furnitureCamera->IsEnabled());

  mode->Hide();
  EXPECT_FALSE(mode->kitchenManager->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(mode->kitchenController->IsEnabled());
  EXPECT_FALSE(mode->furnitureCamera->IsEnabled());
}

class WardrobeModes : public OtherModes {
 protected:
  WardrobeModes() {
    mode = Add<CupboardProjectManager>("cupboardMode");
    mode->cupboardManager = Add<FakeCupboardManager>("cupboardManager");
    mode->cupboardManager->GetSceneObject().SetActive(false);
    mode->cupboardTestGui = Add<FakeCupboardEditor>("cupboardEditor");
    mode->cameraController = Add<CameraController>("cupboardCamera");
    Add<FakeCupboardPanel>("cupboardPanel");  // taken from its singleton at the first frame
    top = Add<FakeTopPanel>("topButtons");
    editor = Add<FakeEditor>("editor");
    description = Add<FakeDescription>("description");
    world.Step(0.02f);
    wardrobe.name = "Шкаф-купе";
  }

  CupboardProjectManager* mode = nullptr;
  FakeTopPanel* top = nullptr;
  FakeEditor* editor = nullptr;
  FakeDescription* description = nullptr;
  Furniture wardrobe;
};

TEST_F(WardrobeModes, EditingAPlacedWardrobeReturnsTheItemWithOrWithoutSaving) {
  for (bool save : {true, false}) {
    SCOPED_TRACE(save ? "save" : "don't save");
    calls.clear();
    SceneObject* placed = SceneObject::Create("placedWardrobe");
    mode->ShowInPlanCupboard(&wardrobe, placed, {3, 0, 0}, nullptr);
    EXPECT_EQ(calls, (Calls{"cpbPanel.Show(Шкаф-купе)", "cpbEditor.CreateInPlan(placedWardrobe,Шкаф-купе,3)",
                            "top.Edit(1)", "top.SaveButtons"}));
    ASSERT_NE(mode->CurrentEditCupboard(), nullptr);
    EXPECT_EQ(mode->CurrentEditCupboard()->GetName(), "EditCupboard");
    EXPECT_TRUE(mode->cupboardManager->GetSceneObject().ActiveSelf());

    // The description menu hiding brings the wardrobe panel's menu back.
    calls.clear();
    description->Hide();
    EXPECT_EQ(calls, (Calls{"description.Hide", "cpbPanel.ShowMenu"}));

    // The top panel's buttons end the edit through the scene editor.
    calls.clear();
    (save ? top->save : top->dontSave)();
    EXPECT_EQ(calls, (Calls{std::string("editor.EndEditCupboard(") + (save ? "1" : "0") + ")"}));

    calls.clear();
    SceneObject* edit = mode->CurrentEditCupboard();
    engine::Handle<SceneObject> editHandle(edit);
    EXPECT_EQ(mode->HideCupboardInPlan(save), &wardrobe);
    Calls expected = {"cpbPanel.Hide"};
    if (save) expected.push_back("cpbEditor.Save");
    expected.insert(expected.end(), {"cupboard.Clear", "top.Edit(0)"});
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(mode->CurrentEditCupboard(), nullptr);
    world.Step(0.02f);
    EXPECT_FALSE(editHandle.Exists());
    EXPECT_FALSE(mode->cupboardManager->GetSceneObject().ActiveSelf());

    // Closed: a second call returns nothing and does nothing; the menu hook is gone.
    calls.clear();
    EXPECT_EQ(mode->HideCupboardInPlan(save), nullptr);
    description->Hide();
    EXPECT_EQ(calls, (Calls{"description.Hide"}));
  }
}

TEST_F(WardrobeModes, ShowKeepsOtherCatalogCallbacksAndDropsItsOwnOnHide) {
  auto* loader = Add<CatalogLoader>("loader");
  auto* saver = Add<CupboardSaver>("cupboardSaver");
  auto* projects = Add<ProjectsManager>("projects");
  auto* faq = Add<FAQToggleGenerator>("faq");
  int planMenuBuilt = 0;
  loader->OnLoaded.Add([&] { ++planMenuBuilt; });
  wardrobe.loadFromJson = true;

  mode->Show(&wardrobe);
  EXPECT_EQ(calls, (Calls{"cpbPanel.Show(Шкаф-купе)", "cpbEditor.Init(Шкаф-купе,1,0)", "top.Cupboard(1)"}));
  EXPECT_TRUE(mode->cupboardManager->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(mode->cupboardTestGui->IsEnabled());
  EXPECT_EQ(projects->CurrentSaver(), static_cast<ISaver*>(saver));
  EXPECT_EQ(projects->CurrentSaver()->GetDefaultName(), "Шкаф");
  EXPECT_EQ(faq->currentFAQ, FAQType::Cupboard);

  calls.clear();
  mode->Show(&wardrobe);  // shown again: still one wardrobe callback
  calls.clear();
  loader->OnLoaded.Invoke();
  EXPECT_EQ(calls, (Calls{"cpbEditor.CatalogMenu"}));
  EXPECT_EQ(planMenuBuilt, 1);

  mode->Hide();
  EXPECT_FALSE(mode->cupboardManager->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(mode->cupboardTestGui->IsEnabled());
  EXPECT_FALSE(mode->cameraController->IsEnabled());
  calls.clear();
  loader->OnLoaded.Invoke();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(planMenuBuilt, 2);
}

TEST_F(OtherModes, WardrobeAtStartWaitsForTheCatalogsAndSkipsAMissingItem) {
  auto* loader = Add<CatalogLoader>("loader");
  auto* mode = Add<CupboardProjectManager>("cupboardMode");
  mode->cupboardTestGui = Add<FakeCupboardEditor>("cupboardEditor");
  mode->showAtStart = true;
  world.StepFrames(3, 0.02f);
  EXPECT_TRUE(calls.empty());
  loader->CatalogLoaded = true;
  world.Step(0.02f);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "start wardrobe"));
  EXPECT_TRUE(calls.empty());  // nothing opened with an empty item
}

TEST_F(OtherModes, ModuleConstructorOpensInThePlanAndClosesOnce) {
  auto* module = AddInactive<ModuleDirazuvudOzezavoManager>("moduleMode");
  auto* manager = Add<FakeModuleManager>("moduleManager");
  module->furnitureModuleManager = manager;
  module->cameraController = Add<CameraController>("moduleCamera");
  module->furnitureModuleMenu = Add<FakeModuleMenu>("moduleMenu");
  auto* top = Add<FakeTopPanel>("topButtons");
  Add<FakeEditor>("editor");
  module->GetSceneObject().SetActive(true);
  manager->GetSceneObject().SetActive(false);
  world.Step(0.02f);
  EXPECT_EQ(calls, (Calls{"module.InitPrefabsHash"}));

  for (bool save : {true, false}) {
    SCOPED_TRACE(save ? "save" : "don't save");
    SceneObject* placed = SceneObject::Create("placedModule");
    auto* collider = placed->AddComponent<engine::BoxCollider>();
    collider->SetEnabled(false);  // off while the module is edited
    Furniture item;
    item.name = "Тумба";
    calls.clear();
    module->ShowInPlanModuleFurniture(&item, nullptr, &placed->GetTransform(), nullptr);
    EXPECT_EQ(calls, (Calls{"module.Show(Тумба)", "top.Module(1)", "top.SaveButtons"}));
    EXPECT_TRUE(manager->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(module->cameraController->IsEnabled());

    calls.clear();
    (save ? top->save : top->dontSave)();
    Calls expected = {"editor.EndEditFurnitureModule", "module.Facades(1)", "top.Module(0)", "module.HideCatalogMenu",
                      "moduleMenu.Hide"};
    if (save) expected.push_back("module.Save");
    expected.push_back("module.ResetAnimation");
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(collider->IsEnabled());
    EXPECT_FALSE(manager->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(module->cameraController->IsEnabled());

    calls.clear();
    module->HidePlanFurnitureModule(true);  // not open: nothing
    EXPECT_TRUE(calls.empty());
  }

  module->ShowFurnitureModuleMenu(true);
  EXPECT_EQ(calls, (Calls{"module.UpdateMaterials", "moduleMenu.SetActivePanel(1)"}));
}

/* AR */

class FakeBackEnd : public engine::Component, public IARManager {
 public:
  bool active = true;
  engine::Event<> errorLaunch;
  void Init() override { Note("backEnd.Init"); }
  void Show() override { Note("backEnd.Show"); }
  void Hide() override { Note("backEnd.Hide"); }
  void SetARObject(SceneObject* go, const Vector3& offset) override {
    Note("backEnd.SetARObject(" + (go ? go->GetName() : "-") + "," + std::to_string(int(offset.x)) +
         std::to_string(int(offset.y)) + std::to_string(int(offset.z)) + ")");
  }
  bool IsActive() override { return active; }
  engine::Event<>& OnErrorLaunch() override { return errorLaunch; }
};

class FakeLight : public AutoIntensity {
 public:
  float cached = 0.4f;
  void CacheLightInNot2dMode() override { Note("light.CacheNot2d"); }
  LightSerializationData CacheLightSettingsData() override {
    LightSerializationData data;
    data.intensity = cached;
    return data;
  }
  void SetLightFromSettings(const LightSerializationData& data) override {
    Note("light.Restore(" + std::to_string(data.intensity).substr(0, 3) + ")");
  }
};

class FakeSky : public SkyBoxManager {
 public:
  void SetActiveDefaultReflection(bool a) override { Note("sky.Reflection(" + Flag(a) + ")"); }
};

class FakeComplex : public ComplexObject {
 public:
  void ParentChilds(bool) override { Note("complex.ParentChilds"); }
  void UnParentChilds(bool) override { Note("complex.UnParentChilds"); }
};

class FakeArMenu : public ARMenu {
 public:
  OnSelectMaterial choose;
  void HideMenu() override { Note("arMenu.HideMenu"); }
  void ShowMaterialsPanel(const std::vector<Presets::UpholsteryPreset>& presets, OnSelectMaterial onSelect,
                          FurnitureController* fc) override {
    Note("arMenu.Materials(" + std::to_string(presets.size()) + "," + (fc ? fc->GetSceneObject().GetName() : "-") +
         ")");
    choose = std::move(onSelect);
  }
};

class ArModes : public OtherModes {
 protected:
  ArModes() {
    backEndObject = SceneObject::Create("arcore");
    backEnd = backEndObject->AddComponent<FakeBackEnd>();
    ar = AddInactive<ARProjectManager>("arMode");
    ar->curreantArMode = CurrentArMode::Arcore;
    ar->arcore = backEndObject;
    ar->wikitude = SceneObject::Create("wikitude");
    ar->MainCamera = SceneObject::Create("MainCamera");
    ar->arMenu = Add<FakeArMenu>("arMenu");
    ar->GetSceneObject().SetActive(true);
    light = Add<FakeLight>("light");
    Add<FakeSky>("sky");
    sun = SceneObject::Create("sun")->AddComponent<engine::Light>();
  }

  SceneObject* backEndObject = nullptr;
  FakeBackEnd* backEnd = nullptr;
  ARProjectManager* ar = nullptr;
  FakeLight* light = nullptr;
  engine::Light* sun = nullptr;
};

TEST_F(ArModes, ShowThenHideRestoresQualityLightAndFollowsTheStoredReflection) {
  EXPECT_EQ(ar->CurrentManager(), static_cast<IARManager*>(backEnd));
  for (int stored : {0, 1}) {
    SCOPED_TRACE(stored);
    engine::Settings::SetInt("ActiveDefaultSkybox", stored);
    engine::QualitySettings::SetQualityLevel(2);
    engine::QualitySettings::SetAntiAliasing(0);
    calls.clear();
    ar->Show();
    EXPECT_EQ(calls, (Calls{"light.CacheNot2d", "backEnd.Show", "sky.Reflection(1)"}));
    EXPECT_FALSE(ar->MainCamera->ActiveSelf());
    EXPECT_FALSE(light->IsEnabled());
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 5);
    EXPECT_EQ(engine::QualitySettings::GetAntiAliasing(), 4);
    EXPECT_FLOAT_EQ(engine::QualitySettings::GetShadowDistance(), 150.0f);
    EXPECT_EQ(engine::QualitySettings::GetShadows(), engine::ShadowQuality::All);
    EXPECT_FLOAT_EQ(engine::RenderSettings::GetAmbientIntensity(), 0.7f);
    EXPECT_FLOAT_EQ(engine::RenderSettings::GetAmbientSkyColor().r, 0.9f);
    EXPECT_FLOAT_EQ(sun->GetIntensity(), 0.7f);
    EXPECT_FLOAT_EQ(sun->GetShadowStrength(), 1.0f);

    calls.clear();
    ar->Hide();
    EXPECT_EQ(calls, (Calls{"arMenu.HideMenu", "backEnd.Hide", "sky.Reflection(" + std::to_string(stored) + ")",
                            "light.Restore(0.4)"}));
    EXPECT_TRUE(ar->MainCamera->ActiveSelf());
    EXPECT_TRUE(light->IsEnabled());
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(engine::QualitySettings::GetAntiAliasing(), 0);
  }
}

TEST_F(ArModes, HidingBeforeAnyShowLeavesTheGraphicsAlone) {
  engine::QualitySettings::SetQualityLevel(3);
  engine::QualitySettings::SetAntiAliasing(2);
  ar->Hide();  // what the mode switcher does at start-up
  EXPECT_EQ(calls, (Calls{"arMenu.HideMenu", "backEnd.Hide", "sky.Reflection(0)"}));
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
  EXPECT_EQ(engine::QualitySettings::GetAntiAliasing(), 2);
  EXPECT_TRUE(light->IsEnabled());
}

TEST_F(ArModes, CompositeObjectIsHeldTogetherAndAPieceGetsTheMaterialsPanel) {
  ar->arMenu->materialsPanel = SceneObject::Create("materials");
  auto* complex = SceneObject::Create("sofaSet")->AddComponent<FakeComplex>();
  auto* piece = complex->GetSceneObject().AddComponent<FurnitureController>();
  complex->furnitureController = piece;
  Presets::UpholsteryPreset velvet, leather;
  velvet.presetName = "Велюр";
  leather.presetName = "Кожа";
  piece->upholsteryPresets = {velvet, leather};

  ar->SetARObject(complex, {1, 2, 3});
  EXPECT_EQ(calls, (Calls{"complex.ParentChilds", "backEnd.SetARObject(sofaSet,123)", "arMenu.Materials(2,sofaSet)"}));
  static_cast<FakeArMenu*>(ar->arMenu.Get())->choose(leather);
  EXPECT_EQ(piece->currentPreset.presetName, "Кожа");

  calls.clear();
  ar->Hide();
  EXPECT_EQ(calls[2], "complex.UnParentChilds");
  calls.clear();
  ar->Hide();  // released once only
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "complex.UnParentChilds"), 0);

  // A plain object without furniture: no materials panel.
  calls.clear();
  auto* plain = SceneObject::Create("lamp")->AddComponent<RoomObject>();
  ar->SetARObject(plain, {});
  EXPECT_EQ(calls, (Calls{"backEnd.SetARObject(lamp,000)"}));
}

TEST_F(ArModes, ABackEndFailingWhileActiveReturnsToThePreviousModeNextFrame) {
  struct PlanMode : engine::Component, IProjectManager {
    void Show() override { Note("plan.Show"); }
    void Show(const Furniture*) override {}
    void Hide() override { Note("plan.Hide"); }
    void SelectFurniture(const Furniture*, bool) override {}
    void ReplaceFurniture(const Furniture*) override {}
    void ShowMenu() override {}
    void SetActive() override { Note("plan.SetActive"); }
  };
  auto* modes = Add<ProjectManager>("ProjectManager");
  auto* plan = Add<PlanMode>("plan");
  modes->currentMode = CurrentMode::Kitchen;  // no start mode
  modes->aRProjectManager = ar;
  world.Step(0.02f);
  modes->SetCurrentProjectManager(plan);
  modes->ShowARMode();
  ASSERT_EQ(modes->CurrentProjectmanager(), static_cast<IProjectManager*>(ar));

  backEnd->active = false;
  backEnd->errorLaunch.Invoke();  // not active: ignored
  world.Step(0.02f);
  EXPECT_EQ(modes->CurrentProjectmanager(), static_cast<IProjectManager*>(ar));

  backEnd->active = true;
  backEnd->errorLaunch.Invoke();
  EXPECT_EQ(modes->CurrentProjectmanager(), static_cast<IProjectManager*>(ar));
  calls.clear();
  world.Step(0.02f);
  EXPECT_EQ(modes->CurrentProjectmanager(), static_cast<IProjectManager*>(plan));
  EXPECT_EQ(calls.back(), "plan.SetActive");
}

}  // namespace
