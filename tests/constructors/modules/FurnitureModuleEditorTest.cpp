// The module constructor on a module of its own: the part templates, the create table by element
// names (with an unknown name and a failing create operation), the new object's furniture, the
// menu's commands (sizes, shell, thicknesses, tabletop, base), commands without a selection,
// "do not save", the local modules store, the pointer's pick and the menus' bindings.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "catalog/model/FurnitureElement.h"
#include "constructors/cupboard/legs/CupboardLegsConstructor.h"
#include "constructors/modules/FMFacadeObject.h"
#include "constructors/modules/FMPlanks.h"
#include "constructors/modules/FurnitureModuleArea.h"
#include "constructors/modules/FurnitureModuleInput.h"
#include "constructors/modules/FurnitureModuleManager.h"
#include "constructors/modules/FurnitureModuleMenu.h"
#include "constructors/modules/FurnitureModulePrefabs.h"
#include "constructors/modules/ModuleCirclePointer.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "furniture/FurnitureController.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "tests/support/LogCapture.h"
#include "ui/toolkit/SizeValueInput.h"
#include "ui/toolkit/SmallLoader.h"

namespace {

using namespace DuduverudIzeriv;
using namespace DuduverudIzeriv::Module;
using engine::SceneObject;
using engine::Vector3;
using Align = FMInnerObject::ObjectAligment;

// Both go into each FurnitureModuleArea::Init call here, so the second area of the edit mode test
// is set up like the fixture's own.
constexpr int kPlanks = 22, kBounds = 23;

// Makes a new object on each call, so comparing pointers tells one template from another.
SceneObject* Cube() { return UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube); }

// Builds one area and one manager with its input, but does not show the module: tests call Open()
// themselves, and those about templates or a restored shell work without it.
class ModuleEditorTest : public ::testing::Test {
 protected:
  ModuleEditorTest() {
    // A new in-memory store for each test keeps saved modules from leaking between tests; the
    // check that the modules store has no names depends on it.
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    // The template table is static and is filled only while empty, so entries left by an earlier
    // test would block the ones this test sets.
    FurnitureModulePrefabs::Clear();
    SceneObject* go = SceneObject::Create("FMArea");
    area = go->AddComponent<FurnitureModuleArea>();
    area->Init(0.85f, 0.6f, 0.8f, kPlanks, kBounds, &go->GetTransform(), nullptr);
    area->SetSize(0.85f, 0.6f, 0.8f);
    manager = SceneObject::Create("FurnitureModuleManager")->AddComponent<FurnitureModuleManager>();
    // Manager and input are linked by hand in both directions. The input holds the pointer's pick
    // and the manager holds the current object, and the deletion test checks that both are
    // cleared.
    input = manager->GetSceneObject().AddComponent<FurnitureModuleInput>();
    input->manager = manager;
    manager->furnitureModuleInput = input;
    item.name = "Тумба";
  }
  // This body runs before the members are destroyed, so the table lets go of its templates while
  // the world still exists.
  ~ModuleEditorTest() override { FurnitureModulePrefabs::Clear(); }

  // Shows the area and advances one frame of 0.02 s. Calling it again after Save() starts a new
  // session, whose starting state is what RestoreShownState returns to.
  void Open() {
    manager->Show(area, &item, nullptr);
    world.Step(0.02f);
  }
  // An element of the module's catalog.
  const FurnitureElement* Element(const std::string& name) {
    // The manager is handed a raw pointer. Holding the elements by unique_ptr keeps their
    // addresses stable when the vector grows, and they live as long as the fixture.
    elements.push_back(std::make_unique<FurnitureElement>());
    elements.back()->name = name;
    return elements.back().get();
  }
  FMInnerObject* Create(const std::string& name) {
    manager->CreateObject(Element(name), false);
    // Returns whatever is current after the attempt, not strictly a new object: when nothing is
    // made, that is the earlier selection, or null if there was none.
    return manager->currentObject.Get();
  }
  std::vector<FMPlank*> Shelves() {
    std::vector<FMPlank*> out;
    for (FMInnerObject* o : area->InnerObjects())
      if (auto* p = dynamic_cast<FMPlank*>(o)) out.push_back(p);
    return out;
  }

  // Declared first, so it exists before the constructor creates scene objects and is destroyed
  // after the other members.
  engine::World world;
  FurnitureModuleArea* area = nullptr;
  FurnitureModuleManager* manager = nullptr;
  FurnitureModuleInput* input = nullptr;
  Furniture item;
  std::vector<std::unique_ptr<FurnitureElement>> elements;
};

/* TEMPLATES */

TEST_F(ModuleEditorTest, TheTemplateTableTakesTheFieldsOnceAndTheMetaboxDrawsOnTheBox) {
  testing_support::LogCapture log;
  SceneObject* box = Cube();
  SceneObject* leg = Cube();
  manager->boxPrefab = box;
  // A separate cube, not the box again, so that finding box under the Metabox key shows that this
  // field is ignored.
  manager->metaboxPrefab = Cube();
  manager->legPrefab = leg;
  manager->InitPrefabsHash();
  EXPECT_EQ(FurnitureModuleManager::GetPrefab("Box"), box);
  EXPECT_EQ(FurnitureModuleManager::GetPrefab("Metabox"), box) << "metaboxPrefab is not in the table";
  EXPECT_EQ(FurnitureModuleManager::GetBoxPrefab(BoxType::MetaBox), box);
  EXPECT_EQ(FurnitureModuleManager::GetBoxPrefab(BoxType::Box), box);
  // No template was set for this type, so the lookup gives null and does not fall back to the
  // ordinary box.
  EXPECT_EQ(FurnitureModuleManager::GetBoxPrefab(BoxType::HightBox), nullptr);
  SceneObject* copy = FurnitureModuleManager::GetAndInstantiatePrefab("Leg");
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, leg);
  EXPECT_EQ(copy->GetName(), "Leg") << "named exactly as the key";

  // A missing key is logged as an error and answered with null; the instantiating form below gives
  // null as well, so callers must check before using the copy.
  EXPECT_EQ(FurnitureModuleManager::GetPrefab("Handle"), nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Prefab not found Handle"));
  EXPECT_EQ(FurnitureModuleManager::GetAndInstantiatePrefab("Handle"), nullptr);

  // Filled only while empty: other fields change nothing.
  manager->boxPrefab = Cube();
  manager->InitPrefabsHash();
  EXPECT_EQ(FurnitureModuleManager::GetPrefab("Box"), box);
}

/* CREATION */

TEST_F(ModuleEditorTest, EachElementNameOfTheCreateTableMakesItsObject) {
  Open();
  struct Case {
    const char* name;
    // A plain function pointer, which only lambdas without captures convert to; a check must work
    // from the object it is given.
    bool (*is)(FMInnerObject*);
  };
  const Case cases[] = {
      {"Вертикальная полка",
       [](FMInnerObject* o) { return dynamic_cast<FMPlank*>(o) && o->Aligment() == Align::Vertical; }},
      {"Горизонтальная полка",
       [](FMInnerObject* o) {
         // Height() is the plank's thickness, 0.018 by default, compared with a tolerance because
         // it is a computed float.
         return dynamic_cast<FMPlank*>(o) && o->Aligment() == Align::Horizontal &&
                o->GetSceneObject().GetName() == "horizontal" && std::abs(o->Height() - 0.018f) < 1e-5f;
       }},
      {"Фасад верхний",
       [](FMInnerObject* o) {
         auto* f = dynamic_cast<FMFacadeObject*>(o);
         return f && f->GetFacadeType() == FacadeType::Top && std::abs(f->Length() - 0.015f) < 1e-5f;
       }},
      {"Фасад нижний",
       [](FMInnerObject* o) {
         auto* f = dynamic_cast<FMFacadeObject*>(o);
         return f && f->GetFacadeType() == FacadeType::Bottom;
       }},
      {"Ящик",
       [](FMInnerObject* o) {
         auto* b = dynamic_cast<FMMultiPlanksObject*>(o);
         return b && !b->LinkedFacade();
       }},
      {"Ящик с фасадом",
       [](FMInnerObject* o) {
         // Having a front is not enough to tell the two drawers apart, so the box type is checked
         // too. WidthPercent is compared with 1 and not 100, unlike the percent fields of the
         // facade menu, which take values such as 50.
         auto* b = dynamic_cast<FMMultiPlanksObject*>(o);
         return b && b->LinkedFacade() && b->GetBoxType() == BoxType::Box &&
                std::abs(b->LinkedFacade()->WidthPercent() - 1) < 1e-5f;
       }},
      {"Метабокс",
       [](FMInnerObject* o) {
         auto* b = dynamic_cast<FMMultiPlanksObject*>(o);
         return b && b->LinkedFacade() && b->GetBoxType() == BoxType::MetaBox;
       }},
  };
  // The objects pile up in one area, so a later case is created among the earlier ones. ASSERT_NE
  // ends the whole test at the first name that makes nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FMInnerObject* made = Create(c.name);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(c.is(made));
    EXPECT_EQ(made->ParentModuleArea(), area);
    FurnitureController* fc = made->furnitureController.Get();
    ASSERT_NE(fc, nullptr) << "the new object is a piece of furniture";
    EXPECT_EQ(fc->furnitureModel->name, c.name) << "of its element";
    // Checked with no world step after Create, so creation has to finish and hide the loader
    // within the call itself.
    EXPECT_FALSE(SmallLoader::IsShowen());
    EXPECT_FALSE(manager->Creating());
  }
}

TEST_F(ModuleEditorTest, AnUnknownElementNameMakesNothingAndLeavesTheSelectionAlone) {
  testing_support::LogCapture log;
  Open();
  FMInnerObject* shelf = Create("Горизонтальная полка");
  ASSERT_NE(shelf, nullptr);
  // Remembered before the failed creation: the current object stays the shelf, and writing the new
  // element's furniture to the current object would replace the shelf's record.
  const Furniture* record = shelf->furnitureController->furnitureModel;
  const std::size_t before = area->InnerObjects().size();
  EXPECT_EQ(Create("Стол"), shelf);
  EXPECT_EQ(shelf->furnitureController->furnitureModel, record) << "no other object's record is overwritten";
  EXPECT_EQ(area->InnerObjects().size(), before);
  EXPECT_FALSE(SmallLoader::IsShowen());
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "Стол"));
}

TEST_F(ModuleEditorTest, AFailingCreateOperationIsLoggedAndHidesTheLoader) {
  testing_support::LogCapture log;
  Open();
  // The create table maps an element name to a function, so a test can add an entry of its own.
  // This one throws, and CreateObject has to catch it, log its text and still clear the loader and
  // the creating flag.
  manager->innerObjectsCreateMethods["Сломанная полка"] = []() -> FMInnerObject* {
    throw std::runtime_error("no model");
  };
  // Null here, where the unknown name test gets its shelf back, because nothing was selected
  // before this call.
  EXPECT_EQ(Create("Сломанная полка"), nullptr);
  EXPECT_FALSE(SmallLoader::IsShowen()) << "the loader does not wait for its time-out";
  EXPECT_FALSE(manager->Creating());
  EXPECT_TRUE(log.Has(engine::LogType::Error, "no model"));
  EXPECT_NE(Create("Горизонтальная полка"), nullptr) << "the next creation works";
}

/* MENU COMMANDS */

TEST_F(ModuleEditorTest, ShelfThicknessReachesTheInnerShelvesAndTheNextOnesButNotTheShell) {
  Open();
  FMInnerObject* first = Create("Горизонтальная полка");
  const float shell = area->Shell()->Thickness();
  manager->SetPlanksThikness(0.022f);
  EXPECT_NEAR(first->Height(), 0.022f, 1e-5f);
  // Created after the command, so the chosen thickness must be kept for new shelves as well as
  // applied to existing ones. Height() is the thickness for a vertical shelf too.
  EXPECT_NEAR(Create("Вертикальная полка")->Height(), 0.022f, 1e-5f);
  EXPECT_NEAR(area->Shell()->Thickness(), shell, 1e-6f);
  // The wall command reaches the side planks but not the back one, which stays at 0.05 until its
  // own command sets it to 0.008.
  manager->SetWallsThikness(0.03f);
  EXPECT_NEAR(area->Shell()->LeftPlank()->Height(), 0.03f, 1e-5f);
  EXPECT_NEAR(area->Shell()->BackPlank()->Height(), 0.05f, 1e-5f) << "the back plank keeps its own";
  manager->SetBackWallThikness(0.008f);
  EXPECT_NEAR(area->Shell()->BackPlank()->Height(), 0.008f, 1e-5f);
}

TEST_F(ModuleEditorTest, TabletopAndBaseCommandsRaiseNoSizeEventAndTheBaseKeepsOneCentimetre) {
  Open();
  // Counts size events over the whole run of commands; it must stay 0 until SetSize, which raises
  // exactly one.
  int sizeEvents = 0;
  area->onSizeChanged.Add([&](const Vector3&) { ++sizeEvents; });
  manager->SetActiveTabletop(false);
  EXPECT_FALSE(area->Tabletop()->IsActive());
  manager->SetActiveLegs(false);
  EXPECT_FALSE(area->LegsConstructor()->legs()->IsActive());
  manager->SetActiveApron(false);
  EXPECT_FALSE(area->LegsConstructor()->Arpron()->IsActive());
  manager->SetTabletopHeight(0.04f);
  EXPECT_NEAR(area->Tabletop()->Height(), 0.04f, 1e-6f);
  manager->SetTabletopDepth(0.05f);
  // The depth command sets how far the tabletop overhangs at the front, not its full depth.
  EXPECT_NEAR(area->Tabletop()->ForwardOverhang(), 0.05f, 1e-6f);
  // One millimetre is below the lower limit, so the base ends up at 0.01.
  manager->SetApronHeight(0.001f);
  EXPECT_NEAR(area->LegsConstructor()->Heignt(), 0.01f, 1e-6f);
  EXPECT_EQ(sizeEvents, 0);
  manager->SetSize(Vector3(0.6f, 0.9f, 0.5f));
  EXPECT_EQ(sizeEvents, 1);
  EXPECT_NEAR(area->Bounds().size().x, 0.6f, 1e-4f);
  EXPECT_NEAR(area->Bounds().size().z, 0.5f, 1e-4f);
  // SetSize takes the outer height, and the inner bounds get what is left: 0.9 - 0.04 for the
  // tabletop - 0.01 for the base = 0.85. Both parts were switched off above, yet their heights
  // still count.
  EXPECT_NEAR(area->Bounds().size().y, 0.9f - 0.04f - 0.01f, 1e-4f) << "the whole module's height";
}

TEST_F(ModuleEditorTest, AShellPlankSwitchedOffLetsTheShelvesReachTheCarcassSide) {
  Open();
  FMInnerObject* shelf = Create("Горизонтальная полка");
  // Centred and refitted first, so that the width measured next is the gap between the two side
  // planks.
  shelf->GetTransform().SetLocalPosition(area->Bounds().center);
  area->UpdateInnerObjects();
  const float width = shelf->Width();
  manager->SetActiveLeftWall(false);
  EXPECT_FALSE(area->Shell()->LeftPlank()->Active());
  EXPECT_FALSE(area->Shell()->LeftPlank()->GetSceneObject().ActiveSelf());
  // The wall is 0.018 thick, so a gain of more than 0.01 shows that the shelf took over its space.
  EXPECT_GT(shelf->Width(), width + 0.01f);
  manager->SetActiveLeftWall(true);
  // The looser tolerance of 2 mm allows for a small difference after the shelf is fitted again.
  EXPECT_NEAR(shelf->Width(), width, 2e-3f);
  manager->SetActiveTopWall(false);
  manager->SetActiveBottomWall(false);
  manager->SetActiveRightWall(false);
  manager->SetActiveBackWall(false);
  // The left plank was switched on again above, so it alone must still be active once the other
  // walls are off.
  for (FMInnerObject* p : area->Shell()->AllObjects()) EXPECT_EQ(p->Active(), p == area->Shell()->LeftPlank());
}

TEST_F(ModuleEditorTest, CommandsWithoutASelectionDoNothing) {
  testing_support::LogCapture log;
  Open();
  manager->ShowSettings();
  manager->DestroyCutrrentPlankObject();
  manager->SetCurrentObjectPosition(Vector3(1, 1, 1));
  manager->ShowTransformPanel();
  manager->ShowContextButtons();
  manager->OnSelectCurrentObject(nullptr);
  manager->ResetCurrentPlankObject();
  EXPECT_TRUE(area->InnerObjects().empty());
  // Only errors and exceptions are ruled out; a command that logs a warning when nothing is
  // selected would still pass.
  EXPECT_FALSE(log.Has(engine::LogType::Error));
  EXPECT_FALSE(log.Has(engine::LogType::Exception));
}

TEST_F(ModuleEditorTest, DeletingTheSelectionDestroysItAtOnceAndClearsThePick) {
  Open();
  FMInnerObject* shelf = Create("Горизонтальная полка");
  // The pick in the input and the current object in the manager are separate states, so both are
  // set here for the deletion to clear.
  input->ChangeSelectedObject(shelf);
  manager->OnSelectCurrentObject(shelf);
  manager->DestroyCutrrentPlankObject();
  // No world step comes between the command and this check, so the shelf must leave the area
  // within the call, not at the end of the frame.
  EXPECT_TRUE(Shelves().empty());
  EXPECT_EQ(input->SelectedObject(), nullptr);
  EXPECT_FALSE(manager->currentObject.Exists());

  // A drawer goes with its front and the front's handle.
  auto* box = dynamic_cast<FMMultiPlanksObject*>(Create("Ящик с фасадом"));
  ASSERT_NE(box, nullptr);
  box->LinkedFacade()->SetActiveHandle(true);
  ASSERT_NE(box->LinkedFacade()->Handle(), nullptr);
  // The drawer, its front and the front's handle are counted as inner objects of their own, which
  // makes three; deleting the drawer has to remove them all.
  ASSERT_EQ(area->InnerObjects().size(), 3u);
  manager->OnSelectCurrentObject(box);
  manager->DestroyCutrrentPlankObject();
  EXPECT_TRUE(area->InnerObjects().empty());
}

TEST_F(ModuleEditorTest, TheEditModeGoesToTheModuleShownAndLeavesTheOneBefore) {
  Open();
  FMInnerObject* shelf = Create("Горизонтальная полка");
  SceneObject* go = SceneObject::Create("FMArea2");
  auto* other = go->AddComponent<FurnitureModuleArea>();
  other->Init(0.85f, 0.6f, 0.8f, kPlanks, kBounds, &go->GetTransform(), nullptr);
  // Starts outside the edit mode, so the enabled collider checked below can only come from Show().
  other->OnChangeEditMode(false);  // a module in the room, not edited
  manager->Show(other, &item, nullptr);
  // An enabled collider is the visible sign of the edit mode, both on a shelf and on a shell
  // plank.
  EXPECT_FALSE(shelf->GetBoxCollider()->IsEnabled()) << "the module shown before left the edit mode";
  EXPECT_TRUE(other->Shell()->TopPlank()->GetBoxCollider()->IsEnabled()) << "the module shown takes it";
}

/* DO NOT SAVE */

TEST_F(ModuleEditorTest, DoNotSavePutsBackTheAreaAsShownAndSaveKeepsTheEdits) {
  Open();
  manager->SetApronHeight(0.12f);
  Create("Горизонтальная полка");
  // Ends the first session with its edits kept: a base of 0.12 and one horizontal shelf. The
  // second Open() takes this as the state to go back to.
  manager->Save();
  Open();
  Create("Вертикальная полка");
  manager->SetActiveApron(false);
  manager->SetApronHeight(0.2f);
  manager->SetWallsThikness(0.03f);
  ASSERT_EQ(Shelves().size(), 2u);
  // Undoes the second session alone: the vertical shelf goes, the apron is active again, the base
  // returns from 0.2 to 0.12 and the walls from 0.03 to 0.018.
  manager->RestoreShownState();
  ASSERT_EQ(Shelves().size(), 1u) << "the shelf of the first opening stays";
  EXPECT_EQ(Shelves()[0]->Aligment(), Align::Horizontal);
  EXPECT_NEAR(area->LegsConstructor()->Heignt(), 0.12f, 1e-5f);
  EXPECT_TRUE(area->LegsConstructor()->Arpron()->IsActive());
  EXPECT_NEAR(area->Shell()->Thickness(), 0.018f, 1e-5f);
  // The state was used up by the first call, so a repeated one must leave the area as it is.
  manager->RestoreShownState();  // once only
  EXPECT_EQ(Shelves().size(), 1u);
}

TEST_F(ModuleEditorTest, ARestoredShellReportsTheThicknessOfItsRecord) {
  area->Shell()->SetThickness(0.022f, false);
  const auto record = area->SerializeConstructor();
  // Turned into text before the shell changes to 0.05, so the 0.022 seen after loading can only
  // come from the record.
  const std::string json = engine::JsonUtility::ToJson(*record);
  area->Shell()->SetThickness(0.05f, false);
  ASSERT_TRUE(area->DeserializeConstructor(json));
  EXPECT_NEAR(area->Shell()->Thickness(), 0.022f, 1e-5f) << "what the menu shows for the walls";
  // Checked apart from Thickness(): the reported number and the plank itself must both follow the
  // record.
  EXPECT_NEAR(area->Shell()->LeftPlank()->Height(), 0.022f, 1e-5f);
}

/* LOCAL STORE */

TEST_F(ModuleEditorTest, TheModulesStoreRefusesWhatItCannotNameAndAnswersNoneForAMissingEntry) {
  Open();
  // Three refusals: no module at all, a module without a room object, and an empty name. None may
  // leave an entry behind, which the empty name list confirms.
  EXPECT_FALSE(manager->SaveModuleToPlayerPrefs(nullptr, "Тумба", false));
  EXPECT_FALSE(manager->SaveCurrentModuleToPlayerPrefs("Тумба", false)) << "a module without a room object";
  EXPECT_FALSE(manager->SaveCurrentModuleToPlayerPrefs("", false));
  EXPECT_EQ(manager->LoadModuleFromPlayersPrefs("Тумба_7"), nullptr);
  EXPECT_TRUE(manager->ModulesSaver().Names().empty());
  EXPECT_EQ(manager->ModulesSaver().MainKey(), "Modules");
}

/* POINTER */

TEST_F(ModuleEditorTest, ThePointerPicksInnerObjectsAndABoxThroughItsFront) {
  Open();
  auto* box = dynamic_cast<FMMultiPlanksObject*>(Create("Ящик с фасадом"));
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->LinkedFacade(), nullptr);
  SceneObject* eye = SceneObject::Create("Camera");
  auto* camera = eye->AddComponent<engine::Camera>();
  const Vector3 centre = area->Bounds().center;
  // Placed two units along negative z from the centre of the bounds, level with it in x and y, so
  // the drawer's front comes before the box behind it.
  eye->GetTransform().SetPosition(Vector3(centre.x, centre.y, -2));
  input->cam = camera;
  world.Step(0.02f);
  engine::InputDriver drive;
  // Projecting the front's position gives the right pixel whatever the screen size, with no fixed
  // coordinates.
  const Vector3 front = camera->WorldToScreenPoint(box->LinkedFacade()->GetTransform().GetPosition());
  drive.MoveMouse({front.x, front.y});
  // The step lets the moved mouse reach the input before the ray is cast.
  world.Step(0.02f);
  EXPECT_EQ(input->GetObjectByRaycast(), box) << "the front selects its box";
  drive.MoveMouse({5, 5});
  world.Step(0.02f);
  EXPECT_EQ(input->GetObjectByRaycast(), nullptr) << "the shell and empty space pick nothing";

  input->ChangeSelectedObject(box);
  EXPECT_EQ(input->SelectedObject(), box);
  int picked = 0;
  // Added after the first selection, so the counter sees only what follows: selecting the same box
  // again raises nothing, while OnSelectObject raises the event for the current pick.
  input->onSelectInnerObject.Add([&](FMInnerObject*) { ++picked; });
  input->ChangeSelectedObject(box);  // the same: nothing
  EXPECT_EQ(picked, 0);
  input->OnSelectObject();
  EXPECT_EQ(picked, 1);
}

/* MENUS */

class ModuleMenuTest : public ::testing::Test {
 protected:
  ModuleMenuTest() {
    SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
    canvas.AddComponent<engine::ui::Canvas>();
    menu = &CreateFurnitureModuleMenu(canvas, nullptr, nullptr);
    // The argument true includes inactive children; the menu starts hidden, so a search of active
    // objects alone could miss the facade block.
    facade = menu->GetSceneObject().GetComponentInChildren<FMFacadeObjectMenu>(true);
  }
  engine::World world;
  FurnitureModuleMenu* menu = nullptr;
  FMFacadeObjectMenu* facade = nullptr;
};

TEST_F(ModuleMenuTest, ShowHideTogglesTheMenuAndValuesAreShownWithoutRaisingHandlers) {
  EXPECT_FALSE(menu->IsShown());
  menu->ShowHide();
  EXPECT_TRUE(menu->IsShown());
  menu->ShowHide();
  EXPECT_FALSE(menu->IsShown());
  // Unlike ShowHide, which flips the state, this sets it directly.
  menu->SetActivePanel(true);
  EXPECT_TRUE(menu->IsShown());

  int raised = 0;
  // The handlers are installed before SetParams, so a count of 0 shows that filling in the fields
  // does not call them.
  menu->SetTabletopSizeCallbacks([&](float) { ++raised; }, [&](float) { ++raised; });
  menu->SetApronHeightCallback([&](float) { ++raised; });
  menu->SetWallsWidthCallbacks([&](float) { ++raised; }, [&](float) { ++raised; }, [&](float) { ++raised; });
  // The order of the arguments matters: the first is the tabletop's height, the fifth the back
  // wall's thickness and the sixth the shelves' thickness.
  menu->SetParams(0.03f, 0.02f, 0.1f, 0.018f, 0.01f, 0.016f);
  EXPECT_EQ(raised, 0);
  EXPECT_NEAR(menu->tabletopHeight->currentVal, 0.03f, 1e-6f);
  EXPECT_NEAR(menu->plankThikness->currentVal, 0.016f, 1e-6f);
  EXPECT_NEAR(menu->backWallThikness->currentVal, 0.01f, 1e-6f);

  // A size field's entry hands the whole size, the other two as shown.
  std::vector<Vector3> sizes;
  // Size takes height, width and depth, while the callback's vector is width, height, depth:
  // (0.85, 0.8, 0.6) with 0.9 entered as the height arrives as (0.8, 0.9, 0.6).
  Size size(0.85f, 0.8f, 0.6f);
  menu->SetSizeCallback(size, [&](const Vector3& v) { sizes.push_back(v); });
  // Setting the text does not report a size by itself; the entry is raised by hand on the next
  // line, which is why exactly one size is expected.
  menu->moduleSize.y->input->SetText("0.9");
  menu->moduleSize.y->OnInputEntered(*menu->moduleSize.y->input);
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_NEAR(sizes[0].x, 0.8f, 1e-5f);
  EXPECT_NEAR(sizes[0].y, 0.9f, 1e-5f);
  EXPECT_NEAR(sizes[0].z, 0.6f, 1e-5f);
}

TEST_F(ModuleMenuTest, TheFacadeBlockDropsTheHandlerOfThePreviousFacade) {
  ASSERT_NE(facade, nullptr);
  int first = 0, second = 0;
  facade->SetHandleToggleCallback(false, [&](bool) { ++first; });
  // Replaces the first handler instead of adding to it. Otherwise a click meant for the facade now
  // selected would also change the previous one.
  facade->SetHandleToggleCallback(true, [&](bool) { ++second; });
  EXPECT_EQ(first + second, 0) << "showing a state raises nothing";
  EXPECT_TRUE(facade->handleToggle->GetIsOn());
  // The toggle was shown as on, so this is a real change and has to reach the second handler once.
  facade->handleToggle->SetIsOn(false);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  float width = 0;
  facade->SetPecentValues(
      50, [&](float v) { width = v; }, 100, [](float) {});
  EXPECT_NEAR(facade->percentValues.x->currentVal, 50, 1e-4f);
  facade->percentValues.x->input->SetText("75");
  facade->percentValues.x->OnInputEntered(*facade->percentValues.x->input);
  // The handler gets the percent as typed, 75 and not 0.75, so turning it into a fraction is left
  // to whoever supplies the handler.
  EXPECT_NEAR(width, 75, 1e-4f);
}

}  // namespace
