// The module constructor in the program itself (its start scene, headless, scripted input): a
// custom module of the registry is created in the room and opens in the constructor; a box with
// its front and a shelf are dragged from the module's catalog into the carcass, the shelf is
// selected by a click (outlined in blue on the screen), the drawer's front gets its handle through
// its settings, the module is made wider through the menu's width field, its back plank switched
// off, and the menu's "Сохранить" leaves with the changes in the room, in the module's record and
// in the "Modules" store. Opened again, a module keeps the walls it was given, a shelf let go
// beside it is not kept, and a shelf deleted through the context buttons comes back when the
// menu's "Не сохранять" leaves.
#include <gtest/gtest.h>

#include "scene/handles/HandlesManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalog/model/FurnitureElement.h"
#include "catalog/model/registry/FurnitureData.h"
#include "constructors/cupboard/CupboardMenu.h"
#include "constructors/modules/FMFacadeObject.h"
#include "constructors/modules/FMPlanks.h"
#include "constructors/modules/FurnitureModuleArea.h"
#include "constructors/modules/FurnitureModuleInput.h"
#include "constructors/modules/FurnitureModuleManager.h"
#include "constructors/modules/FurnitureModuleMenu.h"
#include "constructors/modules/ModuleCirclePointer.h"
#include "core/app/ModuleDirazuvudOzezavoManager.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "furniture/FurnitureController.h"
#include "scene/objects/ConstructorRoomObject.h"
#include "scene/records/RoomObjectKindsData.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tests/support/start/WorldScreenInput.h"
#include "ui/toolkit/SizeValueInput.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_module_editor_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using namespace DuduverudIzeriv::Module;
using engine::Vector3;
using testing_support::CentreOf;
using testing_support::Click;
using testing_support::Drag;
using testing_support::StartSceneFixture;

constexpr const char* kModule = "Тумба под мойку";
constexpr const char* kElements = "Элементы тумбы";

// What a user types into a size field, to the millimetre.
std::string Type(const SizeValueInput& field, float metres) { return testing_support::TypeSize(field, metres, 3); }

// The registry's module elements (named as the constructor's create table) and a custom module
// item that uses them.
const Furniture& AddModuleToTheRegistry() {
  FurnitureData* data = FurnitureData::inst();
  EXPECT_NE(data, nullptr);
  ElementCatalog& elements = data->elementsCatalog.emplace_back();
  elements.name = kElements;
  elements.visible = true;
  elements.sharedCatalog = true;
  for (const char* name : {"Горизонтальная полка", "Вертикальная полка", "Ящик с фасадом"}) {
    FurnitureElement& e = elements.furnitureElements.emplace_back();
    e.name = name;
  }
  static Furniture item;
  item = Furniture();
  item.name = kModule;
  item.type = FurnitureType::CustomCupboard;
  item.elementsCatalog = {kElements};
  item.size = Size(0.85f, 0.8f, 0.6f);
  item.size.typeId = SizeType::CustomSize;
  return item;
}

Vector3 ScreenOf(const FurnitureModuleArea& area, const Vector3& local) {
  return engine::Camera::GetMain()->WorldToScreenPoint(area.GetTransform().TransformPoint(local));
}

template <class T>
std::vector<T*> Objects(FurnitureModuleArea& area) {
  std::vector<T*> out;
  for (FMInnerObject* o : area.InnerObjects())
    if (auto* t = dynamic_cast<T*>(o); t && !dynamic_cast<FMFacadeObject*>(o)) out.push_back(t);
  return out;
}

// The module's front turned to the camera.
void FaceTheCamera(FurnitureModuleArea& module, ConstructorRoomObject& object) {
  const Vector3 front = module.Trs()->TransformDirection(Vector3(0, 0, -1));
  const Vector3 toCamera =
      engine::Camera::GetMain()->GetTransform().GetPosition() - object.GetTransform().GetPosition();
  if (Vector3::Dot(Vector3(front.x, 0, front.z), Vector3(toCamera.x, 0, toCamera.z)) < 0)
    object.GetTransform().SetRotation(engine::Quaternion::Euler(0, 180, 0) * object.GetTransform().GetRotation());
}

// Pixels of a rectangle that are clearly blue (the selection's outline).
int BluePixels(const engine::Texture2D& shot, const Vector3& a, const Vector3& b) {
  const int x0 = static_cast<int>(std::min(a.x, b.x)) - 4, x1 = static_cast<int>(std::max(a.x, b.x)) + 4;
  const int y0 = static_cast<int>(std::min(a.y, b.y)) - 4, y1 = static_cast<int>(std::max(a.y, b.y)) + 4;
  int count = 0;
  for (int y = std::max(0, y0); y < std::min(shot.GetHeight(), y1); ++y)
    for (int x = std::max(0, x0); x < std::min(shot.GetWidth(), x1); ++x) {
      const engine::Color c = shot.GetPixel(x, y);
      if (c.b > 0.6f && c.r < 0.35f && c.g < 0.35f) ++count;
    }
  return count;
}

Serialization::FurnitureModuleAreaData RecordOf(ConstructorRoomObject& o) {
  const auto data = o.Serialize();
  const auto* cd = dynamic_cast<const Serialization::ConstructorRoomObjectData*>(data.get());
  return cd ? cd->m_fmAreaData : Serialization::FurnitureModuleAreaData{};
}

engine::SceneObject& MenuButton(FurnitureModuleMenu& menu, const std::string& label) {
  engine::Transform* t = menu.GetTransform().Find(label);
  EXPECT_NE(t, nullptr) << label;
  return t->GetSceneObject();
}

// The 3D view, and a module of the registry's module item created in the room; gives the module
// constructor.
FurnitureModuleManager* CreateANewModuleIn3d(StartSceneFixture& program) {
  program.Play("move 1878 1050\nwait 1\ndown 0\nwait 1\nup 0\n", 20);  // to the 3D view
  const Furniture& item = AddModuleToTheRegistry();
  RoomTestGUI::inst()->CreateSimpleOrComplexFurniture(&item, false);
  program.Frames(3);
  return FurnitureModuleManager::Inst();
}

TEST(ModuleEditorRoad, ANewModuleIsFilledSelectedResizedAndSavedBackIntoTheRoom) {
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  // Created in the room from the catalog item, the module opens in the constructor at once.
  FurnitureModuleManager* manager = CreateANewModuleIn3d(program);
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(manager->GetSceneObject().ActiveSelf()) << "the constructor is open";
  FurnitureModuleArea* module = manager->ModuleArea();
  ASSERT_NE(module, nullptr);
  ConstructorRoomObject* object = module->ParentConstructor();
  ASSERT_NE(object, nullptr) << "edited where it stands, in its room object";
  EXPECT_NEAR(module->Shell()->Thickness(), 0.018f, 1e-5f) << "a new module gets the default shell";
  FurnitureModuleMenu* menu = manager->furnitureModuleMenu.Get();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->IsShown());
  CupboardMenu* catalog = CupboardMenu::inst();
  ASSERT_TRUE(catalog && catalog->IsOpen()) << "the module's elements";
  EXPECT_EQ(catalog->Items().size(), 3u);
  FaceTheCamera(*module, *object);
  program.Frames(2);
  const Vector3 size = module->Bounds().size();
  ASSERT_GT(ScreenOf(*module, module->Bounds().center).z, 0) << "in front of the camera";

  // A box with its front dragged into the lower half of the carcass.
  program.Play(Drag(CentreOf(catalog->Item("Ящик с фасадом")->GetSceneObject()),
                    ScreenOf(*module, {size.x / 2, size.y * 0.25f, size.z / 2})),
               5);
  ASSERT_EQ(Objects<FMMultiPlanksObject>(*module).size(), 1u) << "the dropped box stays";
  FMMultiPlanksObject* box = Objects<FMMultiPlanksObject>(*module)[0];
  EXPECT_TRUE(box->GetSceneObject().ActiveSelf());
  ASSERT_NE(box->LinkedFacade(), nullptr) << "with its front";
  EXPECT_NEAR(box->LinkedFacade()->WidthPercent(), 1.0f, 1e-5f);

  // A shelf into the upper half; the camera holds still while the pointer drags it.
  const Vector3 eye = engine::Camera::GetMain()->GetTransform().GetPosition();
  program.Play(Drag(CentreOf(catalog->Item("Горизонтальная полка")->GetSceneObject()),
                    ScreenOf(*module, {size.x / 2, size.y * 0.75f, size.z / 2})),
               5);
  ASSERT_EQ(Objects<FMPlank>(*module).size(), 1u) << "the dropped shelf stays";
  EXPECT_LT((engine::Camera::GetMain()->GetTransform().GetPosition() - eye).Magnitude(), 1e-3f);
  FMPlank* shelf = Objects<FMPlank>(*module)[0];
  EXPECT_EQ(shelf->GetSceneObject().GetName(), "horizontal");
  EXPECT_NEAR(shelf->Height(), 0.018f, 1e-5f);
  EXPECT_NEAR(shelf->Width(), size.x - 2 * 0.018f, 5e-3f) << "stretched between the side walls";
  EXPECT_EQ(manager->Creating(), false);

  // A click on the shelf selects it: outlined in blue, with its context buttons.
  FurnitureModuleInput* input = manager->furnitureModuleInput.Get();
  ASSERT_NE(input, nullptr);
  program.Play(Click(ScreenOf(*module, {size.x - 0.03f, 0.03f, 0.02f})), 3);  // the carcass's own corner: nothing
  EXPECT_EQ(input->SelectedObject(), nullptr);
  const engine::Bounds shelfBox = shelf->RoomLocalBounds();
  const Vector3 left = ScreenOf(*module, {shelfBox.min().x, shelfBox.center.y, shelfBox.min().z});
  const Vector3 right = ScreenOf(*module, {shelfBox.max().x, shelfBox.center.y, shelfBox.min().z});
  const int blueBefore = BluePixels(program.Shot(), left, right);
  program.Play(Click(ScreenOf(*module, {size.x * 0.3f, shelfBox.center.y, shelfBox.center.z})), 3);
  ASSERT_EQ(input->SelectedObject(), shelf);
  EXPECT_EQ(manager->currentObject.Get(), shelf);
  ASSERT_TRUE(manager->circlePointer.Exists() && manager->circlePointer->IsShown());
  EXPECT_TRUE(manager->circlePointer->deleteButton->ActiveSelf());
  // The selection's size handle stands along the shelf's edges: the outline is read without it.
  if (HandlesManager* handles = HandlesManager::Instance()) handles->HideAllHandles();
  program.Frames(2);
  const int blueAfter = BluePixels(program.Shot(), left, right);
  EXPECT_GT(blueAfter, blueBefore + 20) << "the selection's outline is blue on the screen: " << blueBefore << " then "
                                        << blueAfter;

  // A click on the drawer's front selects the drawer; its settings switch the front's handle on.
  FMFacadeObject* front = box->LinkedFacade();
  program.Play(Click(engine::Camera::GetMain()->WorldToScreenPoint(
                   front->GetTransform().TransformPoint(Vector3(front->Width() / 4, 0, 0)))),
               3);
  ASSERT_EQ(manager->currentObject.Get(), box) << "the front selects its box";
  program.Play(Click(*manager->circlePointer->settingsButton), 3);
  FMFacadeObjectMenu* facadeBlock = manager->fmFacadeObjectMenu.Get();
  ASSERT_TRUE(facadeBlock && facadeBlock->IsShown()) << "the front's block in the settings";
  EXPECT_NEAR(facadeBlock->percentValues.x->currentVal, 100, 1e-3f) << "the front spans its box";
  EXPECT_FALSE(front->IsHandleActive());
  program.Play(Click(facadeBlock->handleToggle->GetSceneObject()), 3);
  EXPECT_TRUE(front->IsHandleActive()) << "the front got its handle";

  // Wider through the menu's width field; the room object follows.
  SizeValueInput& width = *menu->moduleSize.x.Get();
  program.Play(Click(width.input->GetSceneObject()) + Type(width, 0.9f), 5);
  EXPECT_NEAR(module->Bounds().size().x, 0.9f, 0.01f) << width.input->GetText();
  EXPECT_NEAR(object->Size().x, 0.9f, 0.01f);
  EXPECT_NEAR(shelf->Width(), 0.9f - 2 * 0.018f, 0.01f) << "the shelf follows the wider carcass";

  // The back plank switched off through its toggle.
  program.Play(Click(menu->backWallToggle->GetSceneObject()), 3);
  EXPECT_FALSE(module->Shell()->BackPlank()->Active());

  // "Сохранить": back in the room with the changes, which the room shows.
  const Vector3 rightEdge = ScreenOf(*module, {0.86f, module->Bounds().size().y * 0.75f, 0});  // beyond the old 0.8
  program.Play(Click(MenuButton(*menu, "Сохранить")), 5);
  EXPECT_FALSE(manager->GetSceneObject().ActiveSelf()) << "the constructor closed";
  EXPECT_FALSE(menu->IsShown());
  EXPECT_FALSE(catalog->IsOpen());
  EXPECT_FALSE(FurnitureModuleInput::Dragging);
  const engine::Texture2D shown = program.Shot();
  object->ConstructorSkinTrs()->GetSceneObject().SetActive(false);
  program.Frames(1);
  const engine::Texture2D hidden = program.Shot();
  object->ConstructorSkinTrs()->GetSceneObject().SetActive(true);
  program.Frames(1);
  const int x = static_cast<int>(rightEdge.x), y = static_cast<int>(rightEdge.y);
  EXPECT_GT(testing_support::ChangedShare(shown, hidden, x - 3, y - 20, x + 3, y + 20, 1), 0.5f)
      << "the wider module stands in the room";
  const Serialization::FurnitureModuleAreaData record = RecordOf(*object);
  EXPECT_NEAR(record.width, 0.9f, 0.01f);
  ASSERT_EQ(record.shellPlanks.size(), 5u);
  EXPECT_FALSE(record.shellPlanks[4].bActive) << "the back plank stays off";
  int boxes = 0, facades = 0, planks = 0;
  for (const auto& o : record.objects) {
    boxes += o.dataType.find("FMMultiPlanksObjectData") != std::string::npos;
    facades += o.dataType.find("FMFacadeObjectData") != std::string::npos;
    planks += o.dataType.find("FMInnerObjectData") != std::string::npos;
  }
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(facades, 1);
  EXPECT_EQ(planks, 1);
  int handles = 0;
  for (const auto& o : record.objects) handles += o.dataType.find("FMHandleObjectData") != std::string::npos;
  EXPECT_EQ(handles, 1) << "the front's handle";

  // And kept in the local modules store under the module's name and its object's id.
  const auto saved = object->Serialize();
  const std::string entry = std::string(kModule) + "_" + saved->objId;
  const std::string json = engine::Settings::Store().GetString("Modules_json_" + entry);
  EXPECT_NE(json.find("\"m_dataType\":1"), std::string::npos) << json.substr(0, 200);
  EXPECT_FALSE(engine::Settings::Store().GetString("Modules_icon_" + entry).empty());
  const std::vector<std::string> names = manager->ModulesSaver().Names();
  EXPECT_NE(std::find(names.begin(), names.end(), entry), names.end());
}

TEST(ModuleEditorRoad, DoNotSavePutsTheModuleBackAsItWasOpened) {
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  FurnitureModuleManager* manager = CreateANewModuleIn3d(program);
  ASSERT_NE(manager, nullptr);
  FurnitureModuleArea* module = manager->ModuleArea();
  ASSERT_NE(module, nullptr);
  ConstructorRoomObject* object = module->ParentConstructor();
  FurnitureModuleMenu* menu = manager->furnitureModuleMenu.Get();
  CupboardMenu* catalog = CupboardMenu::inst();
  FaceTheCamera(*module, *object);
  program.Frames(2);
  const Vector3 size = module->Bounds().size();
  program.Play(Drag(CentreOf(catalog->Item("Горизонтальная полка")->GetSceneObject()),
                    ScreenOf(*module, {size.x / 2, size.y * 0.5f, size.z / 2})),
               5);
  ASSERT_EQ(Objects<FMPlank>(*module).size(), 1u);
  SizeValueInput& walls = *menu->wallThikness.Get();
  program.Play(Click(walls.input->GetSceneObject()) + Type(walls, 0.022f), 5);
  EXPECT_NEAR(module->Shell()->Thickness(), 0.022f, 1e-4f) << walls.input->GetText();
  program.Play(Click(MenuButton(*menu, "Сохранить")), 5);
  ASSERT_FALSE(manager->GetSceneObject().ActiveSelf());

  // Opened again through the module mode with the room object's own item and furniture.
  FurnitureController* fc = object->furnitureController.Get();
  ASSERT_NE(fc, nullptr);
  ModuleDirazuvudOzezavoManager::Instance()->ShowInPlanModuleFurniture(fc->furnitureModel, module,
                                                                       &object->GetTransform(), fc);
  program.Frames(3);
  ASSERT_TRUE(manager->GetSceneObject().ActiveSelf());
  EXPECT_NEAR(module->Shell()->Thickness(), 0.022f, 1e-4f) << "opened again, the module keeps its own walls";
  EXPECT_NEAR(walls.currentVal, 0.022f, 1e-4f) << "and the menu shows them";
  FMPlank* shelf = Objects<FMPlank>(*module)[0];
  const engine::Bounds shelfBox = shelf->RoomLocalBounds();

  // A shelf let go beside the module (on the catalog's side, so that the way there never crosses
  // the module) is not kept.
  const Vector3 sideA = ScreenOf(*module, {0, size.y * 0.5f, size.z / 2});
  const Vector3 sideB = ScreenOf(*module, {size.x, size.y * 0.5f, size.z / 2});
  const Vector3 beside(std::min(sideA.x, sideB.x) - 120, sideA.y, 0);
  program.Play(Drag(CentreOf(catalog->Item("Горизонтальная полка")->GetSceneObject()), beside), 5);
  ASSERT_EQ(Objects<FMPlank>(*module).size(), 1u) << "dropped outside the module box, deleted";
  EXPECT_FALSE(FurnitureModuleInput::Dragging);

  // The shelf selected and deleted through the context buttons, the module made deeper.
  program.Play(Click(ScreenOf(*module, {size.x * 0.3f, shelfBox.center.y, shelfBox.center.z})), 3);
  ASSERT_EQ(manager->currentObject.Get(), shelf);
  ASSERT_TRUE(manager->circlePointer->IsShown());
  program.Play(Click(*manager->circlePointer->deleteButton), 3);
  EXPECT_TRUE(Objects<FMPlank>(*module).empty()) << "deleted";
  EXPECT_FALSE(manager->circlePointer->IsShown());
  manager->SetSize(Vector3(size.x, 0.85f, 0.5f));
  EXPECT_NEAR(module->Bounds().size().z, 0.5f, 1e-3f);

  // "Не сохранять": the module as it was opened.
  program.Play(Click(MenuButton(*menu, "Не сохранять")), 5);
  EXPECT_FALSE(manager->GetSceneObject().ActiveSelf());
  ASSERT_EQ(Objects<FMPlank>(*module).size(), 1u) << "the shelf is back";
  EXPECT_NEAR(module->Bounds().size().z, size.z, 1e-3f) << "as deep as before";
  EXPECT_NEAR(object->Size().z, size.z, 1e-3f);
}

}  // namespace

}  // namespace app_module_editor_road_test_file
