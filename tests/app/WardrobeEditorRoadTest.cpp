// The wardrobe editor in the program itself (its start scene, headless, scripted input): a
// wardrobe placed in the room is opened for editing, made wider and built in through its panel,
// a shelf is dragged in from the filling catalog, selected and deleted with the Delete key, one
// let go beside it is not kept, and the wardrobe is saved back into the room with the panel's
// button; a wardrobe item of the catalog registry opens the wardrobe mode, and closing it with the
// saver's "ДА" stores it and places it in the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/model/CupboardElement.h"
#include "catalog/model/registry/FurnitureData.h"
#include "constructors/cupboard/CupboardArea.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/CupboardMenu.h"
#include "constructors/cupboard/CupboardPanel.h"
#include "constructors/cupboard/CupboardTestGUI.h"
#include "constructors/cupboard/PlankObject.h"
#include "core/app/ProjectManager.h"
#include "core/base/Provider.h"
#include "editor/IProjectTitle.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/SettingsStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "scene/objects/CupboardRoomObject.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/SavedWardrobes.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tests/support/start/WorldScreenInput.h"
#include "ui/toolkit/SizeValueInput.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::CentreOf;
using testing_support::Click;
using testing_support::Drag;
using testing_support::StartSceneFixture;

constexpr const char* kWardrobe = "Шкаф в спальню";

// What a user types into a size field, to the centimetre.
std::string Type(const SizeValueInput& field, float metres) { return testing_support::TypeSize(field, metres, 2); }

// The registry's filling catalog: one shelf made without a bundle.
void AddShelfToTheRegistry() {
  FurnitureData* data = FurnitureData::inst();
  ASSERT_NE(data, nullptr);
  CupboardElements& fillings = data->cupboardElements.emplace_back();
  fillings.name = "Наполнение";
  fillings.visible = true;
  CupboardElement shelf;
  shelf.name = "Горизонтальная полка";
  shelf.elementType = ElementType::Plank;
  fillings.cupboardElements.push_back(shelf);
}

CupboardRoomObject* TheWardrobe() {
  for (CupboardRoomObject* o : engine::World::Current().FindObjectsOfType<CupboardRoomObject>()) return o;
  return nullptr;
}

engine::Vector3 ScreenOf(const Cupboard::CupboardArea& area, engine::Vector3 local) {
  return engine::Camera::GetMain()->WorldToScreenPoint(area.GetTransform().TransformPoint(local));
}

TEST(WardrobeEditorRoad, APlacedWardrobeIsResizedBuiltInFilledAndSavedBackIntoTheRoom) {
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  program.Play("move 1878 1050\nwait 1\ndown 0\nwait 1\nup 0\n", 20);  // to the 3D view
  CupboardManager* manager = testing_support::TheWardrobeManager();
  ASSERT_NE(manager, nullptr);
  Furniture* item = testing_support::SaveANewWardrobe(*manager, kWardrobe);
  ASSERT_NE(item, nullptr);
  AddShelfToTheRegistry();
  RoomTestGUI* room = RoomTestGUI::inst();
  ASSERT_TRUE(room->CreateSavedCupboard(item));
  program.Frames(3);
  ASSERT_NE(TheWardrobe(), nullptr);
  const float placedWidth = TheWardrobe()->Size().x;

  // Opened for editing where it stands.
  room->EditCurrentFurniture();
  program.Frames(3);
  Cupboard::CupboardArea* area = manager->GetCupboardArea();
  ASSERT_NE(area, nullptr) << "the edited body";
  EXPECT_EQ(TheWardrobe(), nullptr) << "the baked model gave way to the edited body";
  CupboardTestGUI* gui = CupboardTestGUI::inst();
  CupboardPanel* panel = CupboardPanel::inst();
  CupboardMenu* menu = CupboardMenu::inst();
  ASSERT_TRUE(gui && panel && menu);
  EXPECT_TRUE(gui->IsEnabled());
  EXPECT_TRUE(panel->IsShown());
  ASSERT_TRUE(menu->IsOpen()) << "the filling catalog";
  EXPECT_EQ(gui->saveName, kWardrobe) << "a saved wardrobe keeps its name";
  ASSERT_GT(ScreenOf(*area, area->ContainerBounds().center).z, 0) << "in front of the camera";

  // Wider, through the panel's width field. The constructor's camera frames the body again, so
  // the body is seen wider for its height, and the picture of it changes.
  const auto seenWidthForHeight = [&] {
    const engine::Bounds b = area->ContainerBounds();
    const engine::Vector3 l = ScreenOf(*area, {b.min().x, b.center.y, b.center.z});
    const engine::Vector3 r = ScreenOf(*area, {b.max().x, b.center.y, b.center.z});
    const engine::Vector3 top = ScreenOf(*area, {b.center.x, b.max().y, b.center.z});
    const engine::Vector3 bottom = ScreenOf(*area, {b.center.x, b.min().y, b.center.z});
    return std::abs(r.x - l.x) / std::max(std::abs(top.y - bottom.y), 1.0f);
  };
  const float narrow = seenWidthForHeight();
  const engine::Texture2D before = program.Shot();
  SizeValueInput& width = *panel->bodyPanel->widthInput.Get();
  program.Play(Click(width.input->GetSceneObject()) + Type(width, 2.6f), 5);
  EXPECT_NEAR(manager->width, 2.6f, 0.01f) << width.input->GetText();
  const engine::Texture2D wider = program.Shot();
  EXPECT_GT(seenWidthForHeight(), narrow * 1.1f) << "the body is seen wider";
  const engine::Vector3 centre = ScreenOf(*area, area->ContainerBounds().center);
  const int x = static_cast<int>(centre.x), y = static_cast<int>(centre.y);
  EXPECT_GT(testing_support::ChangedShare(before, wider, x - 300, y - 200, x + 300, y + 200, 4), 0.02f)
      << "the picture of the body changes";

  // Built in, through the walls configuration list.
  engine::ui::Dropdown& walls = *panel->bodyPanel->wallsConfigurationDropdawn.Get();
  program.Play(Click(walls.GetSceneObject()), 3);
  ASSERT_TRUE(walls.IsExpanded());
  ASSERT_EQ(walls.Items().size(), 4u);
  program.Play(Click(walls.Items()[1]->GetSceneObject()), 3);
  EXPECT_EQ(manager->coverManager->CurrentConfiguration(), 1) << "Встроенный";

  // A shelf dragged from the catalog into the middle of the body.
  const float priceBefore = gui->LastPrice();
  CupboardItem* card = menu->Item("Горизонтальная полка");
  ASSERT_NE(card, nullptr);
  const engine::Vector3 middle = ScreenOf(*area, {manager->width / 2, 1.1f, area->ContainerBounds().center.z});
  program.Play(Drag(CentreOf(card->GetSceneObject()), middle), 5);
  ASSERT_EQ(area->PlankObjects().size(), 1u) << "the dropped shelf stays";
  Cupboard::PlankObject* shelf = area->PlankObjects().front();
  EXPECT_TRUE(shelf->GetSceneObject().ActiveSelf());
  EXPECT_EQ(shelf->GetSceneObject().GetName(), "Горизонтальная полка");
  EXPECT_NE(gui->LastPrice(), priceBefore) << "the price label follows";
  EXPECT_EQ(panel->price->GetText().empty(), false);

  // Selected by a click and deleted with the Delete key.
  program.Play(Click(ScreenOf(*area, shelf->GetTransform().GetLocalPosition())) + "tap delete\nwait 2\n", 3);
  EXPECT_TRUE(area->PlankObjects().empty()) << "deleted";
  EXPECT_NEAR(gui->LastPrice(), priceBefore, 0.01f);

  // A shelf let go beside the wardrobe is not kept.
  const engine::Vector3 beside = ScreenOf(*area, {-1.2f, 1.1f, area->ContainerBounds().center.z});
  program.Play(Drag(CentreOf(card->GetSceneObject()), beside), 5);
  EXPECT_TRUE(area->PlankObjects().empty()) << "dropped outside, deleted";

  // Saved back into the room with the panel's save button.
  const float editedWidth = area->GetAllBounds().size().x;
  engine::Transform* save = panel->GetTransform().Find("Сохранить");
  ASSERT_NE(save, nullptr);
  program.Play(Click(save->GetSceneObject()), 5);
  EXPECT_EQ(manager->GetCupboardArea(), nullptr);
  CupboardRoomObject* placed = TheWardrobe();
  ASSERT_NE(placed, nullptr) << "the saved wardrobe stands in the room again";
  EXPECT_NEAR(placed->Size().x, editedWidth, 0.02f) << "as wide as it was edited";
  EXPECT_GT(editedWidth, placedWidth - 1.0f + 0.5f) << "2.6 m of body against 2 m";
  const std::string json = CupboardManager::JsonSaver().GetDataJSON(kWardrobe);
  EXPECT_NE(json.find("\"wallsConfig\":1"), std::string::npos) << json.substr(0, 300);
}

// The button of an open dialog that carries `label`.
engine::SceneObject* DialogButton(const std::string& label) {
  for (engine::ui::Text* t : engine::World::Current().FindObjectsOfType<engine::ui::Text>())
    if (t->GetText() == label && t->GetSceneObject().ActiveInHierarchy()) return &t->GetSceneObject();
  return nullptr;
}

bool Shows(const std::string& text) { return DialogButton(text) != nullptr; }

TEST(WardrobeEditorRoad, ARegistryWardrobeOpensTheModeAndClosingWithYesStoresAndPlacesIt) {
  testing_support::TempDir data;
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    AddShelfToTheRegistry();
    Furniture* item = FurnitureData::inst()->CreateFurnitureForCupboard("Шкаф-купе", 7);
    item->loadFromJson = false;  // a new wardrobe of the catalog
    ProjectManager* modes = ProjectManager::inst();
    ASSERT_NE(modes, nullptr);
    IProjectManager* plan = modes->CurrentProjectmanager();
    modes->ShowCupboardManager(item);
    program.Frames(3);
    CupboardManager* manager = testing_support::TheWardrobeManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->GetSceneObject().ActiveSelf());
    ASSERT_NE(manager->GetCupboardArea(), nullptr);
    CupboardTestGUI* gui = CupboardTestGUI::inst();
    EXPECT_TRUE(gui->IsEnabled());
    EXPECT_TRUE(CupboardPanel::inst()->IsShown());
    EXPECT_TRUE(CupboardMenu::inst()->IsOpen());
    EXPECT_EQ(gui->saveName, "Шкаф-купе_1");
    EXPECT_EQ(Provider<IProjectTitle>::Get()->GetName(), "Шкаф-купе_1") << "the editable title";
    EXPECT_NE(modes->CurrentProjectmanager(), plan);

    // Closing asks the saver's question; "ДА" stores the wardrobe and places it in the room.
    gui->CloseCupboardMenu();
    program.Frames(2);
    ASSERT_TRUE(Shows("Сохранить текущий шкаф?"));
    engine::SceneObject* yes = DialogButton("ДА");
    ASSERT_NE(yes, nullptr);
    program.Play(Click(yes->GetTransform().GetParent()->GetSceneObject()), 10);
    EXPECT_EQ(modes->CurrentProjectmanager(), plan) << "back in the room";
    EXPECT_FALSE(CupboardPanel::inst()->IsShown()) << "the wardrobe panel left with its mode";
    EXPECT_FALSE(CupboardMenu::inst()->IsOpen());
    EXPECT_FALSE(gui->IsEnabled());
    EXPECT_NE(TheWardrobe(), nullptr) << "the saved wardrobe is placed";
    const std::vector<std::string> names = CupboardManager::JsonSaver().Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "Шкаф-купе_1"), names.end());
  }
  auto store = engine::SettingsStore::Open(data.Path() / "settings.sqlite");
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->GetString("Cupboards_json_Шкаф-купе_1").empty());
  EXPECT_FALSE(store->GetString("Cupboards_icon_Шкаф-купе_1").empty()) << "with its 256 × 256 icon";
}

}  // namespace
