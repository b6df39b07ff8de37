// The editor panels through the running program: a wall drawn with the mouse in the 2D plan and
// clicked in the nodes mode gets the bottom panel "WallPanel", whose length field takes a typed
// "4" (the wall becomes 4 m long, in the plan and on the screen); a placed piece of furniture
// shows its title and sizes in the side panel (F2, the settings of the selection).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/lib/Application.h"
#include "catalog/model/Furniture.h"
#include "core/app/StartPanel.h"
#include "editor/RoomTestGUI.h"
#include "editor/plan/WallUI.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "plan/PlanManager.h"
#include "plan/PlanFloor.h"
#include "plan/PlanRoom.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "furniture/FurnitureController.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/RoadPieces.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/panels/BottomPanelManager.h"
#include "ui/panels/BottomValuePanels.h"
#include "prices/OrderInformation.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/panels/TemplateSelection.h"
#include "ui/panels/TransformPanel.h"
#include "ui/panels/RoomsPanelController.h"
#include "ui/panels/WallRoomPanels.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "plan/PlanWall.h"
#include "plan/surfaces/FloorController.h"
#include "scene/room/RoomObject.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

// The mode buttons at the top right of the 1920 × 1080 screen.
constexpr int kTopRow = 1050, kNodesButton = 1562, kWallsButton = 1632;

std::string Click(int frame, int x, int y) {
  return std::to_string(frame) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n" +
         std::to_string(frame + 1) + " down 0\n" + std::to_string(frame + 2) + " up 0\n";
}

std::string Gesture(int frame, int ax, int ay, int bx, int by) {
  std::string s = std::to_string(frame) + " move " + std::to_string(ax) + " " + std::to_string(ay) + "\n";
  s += std::to_string(frame + 1) + " down 0\n";
  for (int i = 1; i <= 6; ++i)
    s += std::to_string(frame + 1 + i) + " move " + std::to_string(ax + (bx - ax) * i / 6) + " " +
         std::to_string(ay + (by - ay) * i / 6) + "\n";
  return s + std::to_string(frame + 8) + " up 0\n";
}

// Walls mode, one free wall right of the default room, nodes mode, a click on the wall's middle.
const std::string kDrawAndSelect = Click(15, kWallsButton, kTopRow) + Gesture(80, 1420, 650, 1820, 650) +
                                   Click(100, kNodesButton, kTopRow) + Click(115, 1620, 650);

// Typing into a field: a click on it, its text taken away (the caret taken to its end, where a
// click in a field already focused may have left it inside the text, and the text erased before
// it), the new text and Return.
std::string TypeInto(int frame, int x, int y, const std::string& text) {
  std::string s = Click(frame, x, y) + std::to_string(frame + 3) + " tap end\n";
  for (int i = 0; i < 12; ++i) s += std::to_string(frame + 4 + i) + " tap backspace\n";
  return s + std::to_string(frame + 17) + " text " + text + "\n" + std::to_string(frame + 19) + " tap return\n";
}

WallUI* SelectedWall() {
  for (WallUI* wall : engine::World::Current().FindObjectsOfType<WallUI>(true))
    if (wall->selected) return wall;
  return nullptr;
}

engine::Vector2 CentreOf(const engine::SceneObject& object) {
  const engine::Rect r = engine::ui::RectTransform::Of(object)->GetScreenRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// A click on the active button whose label reads `label`.
std::string ClickButton(const std::string& label) {
  for (engine::ui::Button* button : engine::World::Current().FindObjectsOfType<engine::ui::Button>(true)) {
    const engine::ui::Text* text = button->GetComponentInChildren<engine::ui::Text>(true);
    if (!text || text->GetText() != label || !button->GetSceneObject().ActiveInHierarchy()) continue;
    const engine::Vector2 at = CentreOf(button->GetSceneObject());
    return "move " + std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y)) +
           "\nwait 1\ndown 0\nwait 1\nup 0\nwait 2\n";
  }
  ADD_FAILURE() << "no button " << label;
  return {};
}

float FirstRoomWidth() {
  PlanManager* plan = PlanManager::Inst.Get();
  PlanArea* area = plan ? plan->planArea.Get() : nullptr;
  PlanArea::PlanFloor* floor = area ? area->FirstFloor() : nullptr;
  if (!floor || floor->RoomsCount() == 0) return 0;
  return floor->Rooms().front()->GetInnerSize().x;
}

TEST(EditorPanelsRoad, ANewPlanOffersTheTemplatesAndTakesTheStoredDefaultWidth) {
  struct Case {
    const char* stored;
    float width;
  };
  const Case cases[] = {
      {R"({"width":4.0,"length":5.0,"wallsHeight":2.5,"wallsWidth":0.2,"plinths":false,"asDefault":true})", 4.0f},
      // Stored while the save-settings toggle was off: the defaults.
      {R"({"width":4.0,"length":5.0,"wallsHeight":2.5,"wallsWidth":0.2,"plinths":false,"asDefault":false})", 5.0f},
      // Unreadable: the defaults.
      {R"({"width":4.0,"len)", 5.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    StartSceneFixture program;
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    engine::Settings::SetString("RoomTeplateSettings", c.stored);
    // The start panel's new project opens the template popup; its button makes the plan.
    StartPanel* start = program.World().FindObjectOfType<StartPanel>(true);
    ASSERT_NE(start, nullptr);
    start->Show();
    program.Frames(2);
    program.Play(ClickButton("Новый проект"), 5);
    TemplateSelection* templates = program.World().FindObjectOfType<TemplateSelection>(true);
    ASSERT_NE(templates, nullptr);
    ASSERT_TRUE(templates->IsShowen()) << "the template popup is offered";
    program.Play(ClickButton("Создать"), 5);
    EXPECT_FALSE(templates->IsShowen());
    EXPECT_NEAR(FirstRoomWidth(), c.width, 0.05f);
    // The new plan opens in 2D; back to 3D, where the program starts.
    program.Play(Click(0, 1878, kTopRow), 5);
  }
}

TEST(EditorPanelsRoad, AWallClickedInTheTwoDPlanGetsTheWallPanelWhoseLengthFieldSetsItsLength) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Play(kDrawAndSelect, 10);
  WallUI* wall = SelectedWall();
  ASSERT_NE(wall, nullptr) << "the drawn wall is selected";
  BottomPanelManager* bottom = BottomPanelManager::inst();
  ASSERT_NE(bottom, nullptr);
  EXPECT_EQ(bottom->TitleText(), "Стена");
  WallPanel* panel = WallPanel::inst();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->GetSceneObject().ActiveInHierarchy());
  EXPECT_NEAR(panel->length->GetCurrentVal(), wall->Wall()->Length(), 0.01f);

  const engine::Vector2 field = CentreOf(panel->length->input->GetSceneObject());
  program.Play(TypeInto(0, static_cast<int>(field.x), static_cast<int>(field.y), "4"), 10);
  ASSERT_TRUE(wall->Wall());
  EXPECT_NEAR(wall->Wall()->Length(), 4.0f, 0.25f) << "the typed length";
  EXPECT_NEAR(panel->length->GetCurrentVal(), 4.0f, 0.001f);

  // Switching to 3D takes the wall panel away.
  program.Play(Click(0, 1878, kTopRow), 5);
  EXPECT_NE(bottom->TitleText(), "Стена");
}

TEST(EditorPanelsRoad, TheTypedLengthShowsInThePlanOnTheScreen) {
  testing_support::TempDir dir;
  auto run = [&dir](const std::string& name, const std::string& script) {
    const auto input = dir / (name + ".txt");
    const auto shot = dir / (name + ".png");
    std::ofstream(input) << script;
    EXPECT_EQ(interior::RunApplication({"--headless", "--after-start", "--frames", "200", "--input", input.string(), "--screenshot",
                                        shot.string(), "--data-dir", (dir / name).string()}),
              0);
    std::ifstream f(shot, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), {});
    engine::Texture2D image(2, 2);
    EXPECT_TRUE(image.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
    return image;
  };
  // Where the wall panel's length field sits, read off the program's own scene (gone before the
  // program runs on its own).
  engine::Vector2 field;
  {
    StartSceneFixture layout;
    ASSERT_TRUE(layout.Built()) << layout.Error();
    layout.Play(kDrawAndSelect, 10);
    ASSERT_NE(WallPanel::inst(), nullptr);
    field = CentreOf(WallPanel::inst()->length->input->GetSceneObject());
  }
  const std::string typed = TypeInto(140, static_cast<int>(field.x), static_cast<int>(field.y), "4");
  const engine::Texture2D before = run("selected", kDrawAndSelect);
  const engine::Texture2D after = run("typed", kDrawAndSelect + typed);
  engine::Paths::SetPersistentDataPath({});
  // The 2.6 m wall grows to 4 m about its middle: its ends move out past where they were, the
  // room beside it stays as it was.
  EXPECT_GT(testing_support::ChangedShare(before, after, 1320, 640, 1400, 660, 2), 0.5f);
  EXPECT_GT(testing_support::ChangedShare(before, after, 1840, 640, 1910, 660, 2), 0.5f);
  EXPECT_LT(testing_support::ChangedShare(before, after, 600, 200, 1300, 900), 0.01f);
}

// Places a custom-size piece through the editor and hands it a box as its model.
void PlaceWithBoxModel(StartSceneFixture& program, Furniture& item) {
  item.size.typeId = SizeType::CustomSize;
  testing_support::PlaceWithArrivingCube(program, item, 3);
}

TEST(EditorPanelsRoad, APlacedPieceShowsItsTitleAndSizesInTheSidePanel) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  RoomTestGUI* editor = RoomTestGUI::Instance();
  ASSERT_NE(editor, nullptr);
  Furniture item("Комод", Size(0.8f, 1.2f, 0.5f));
  PlaceWithBoxModel(program, item);
  ASSERT_TRUE(editor->CurrentRoomObject.Exists()) << "the piece is placed and selected";
  program.Play("tap f2\nwait 2\n");  // the settings of the selection
  DescriptionMenu* menu = DescriptionMenu::inst();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->IsShown());
  EXPECT_EQ(menu->title->GetText(), "Комод");
  ASSERT_TRUE(menu->size->GetSceneObject().ActiveInHierarchy());
  FurnitureController* fc = editor->currentFurnitureController.Get();
  ASSERT_NE(fc, nullptr);
  EXPECT_EQ(menu->currentFurnitureController.Get(), fc);
  // Width, height and length of the piece, in the display units (millimetres by default).
  EXPECT_NEAR(menu->size->xInput->GetCurrentVal(), fc->GetSize().width, 0.001f);
  EXPECT_NEAR(menu->size->yInput->GetCurrentVal(), fc->GetSize().height, 0.001f);
  EXPECT_NEAR(menu->size->zInput->GetCurrentVal(), fc->GetSize().length, 0.001f);
  EXPECT_EQ(menu->size->xInput->input->GetText(), engine::NumberFormat::ToText(fc->GetSize().width * 1000));
  // A typed width goes to the piece.
  menu->size->xInput->input->SetText("1500");
  menu->size->xInput->input->onEndEdit.Invoke("1500");
  program.Frames(2);
  EXPECT_NEAR(fc->GetSize().width, 1.5f, 0.001f);
}

TEST(EditorPanelsRoad, ThePiecesSellerAndTypedPriceShowInTheSidePanelsPriceBlock) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  RoomTestGUI* editor = RoomTestGUI::Instance();
  ASSERT_NE(editor, nullptr);
  Furniture item("Тумба", Size(0.6f, 0.7f, 0.45f));
  item.orderInformation = "Демо-фабрика";
  item.url = "https://demo.example/tumba";
  item.canEditablePrice = true;
  PlaceWithBoxModel(program, item);
  ASSERT_TRUE(editor->CurrentRoomObject.Exists());
  program.Play("tap f2\nwait 2\n");
  DescriptionMenu* menu = DescriptionMenu::inst();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->orderInformation.Exists());
  OrderInformation& block = *menu->orderInformation;
  ASSERT_TRUE(block.GetSceneObject().ActiveInHierarchy()) << "the price block of the piece";
  EXPECT_EQ(block.seller->GetText(), "Продавец: Демо-фабрика");
  EXPECT_TRUE(block.orderButton->ActiveInHierarchy()) << "the piece has a link";
  ASSERT_TRUE(block.editPrice->GetSceneObject().ActiveInHierarchy()) << "its price may be typed";
  // The price typed into the block becomes the piece's price.
  const engine::Vector2 at = CentreOf(block.editPrice->GetSceneObject());
  program.Play(TypeInto(0, static_cast<int>(at.x), static_cast<int>(at.y), "777"));
  program.Frames(3);
  EXPECT_EQ(item.editablePrice(), 777);
  EXPECT_EQ(block.editPrice->GetText(), "777");
}

// The selected piece's transform panel in the bottom slot: its position tab first, the size tab
// by a click with the piece's sizes, a typed X that moves the piece, and a gizmo-like move that
// brings the position tab back without a click.
TEST(EditorPanelsRoad, TheSelectedPiecesTransformPanelShowsItsTabsAndMovesItByATypedValue) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  RoomTestGUI* editor = RoomTestGUI::Instance();
  ASSERT_NE(editor, nullptr);
  Furniture item("Шкаф", Size(2.0f, 0.9f, 0.6f));  // height, width, length
  PlaceWithBoxModel(program, item);
  RoomObject* piece = editor->CurrentRoomObject.Get();
  ASSERT_NE(piece, nullptr) << "placed and selected";
  program.Frames(3);
  BottomPanelManager* bottom = BottomPanelManager::inst();
  ASSERT_NE(bottom, nullptr);
  EXPECT_EQ(bottom->TitleText(), "Положение и размер");
  TransformPanel* panel = program.World().FindObjectOfType<TransformPanel>(true);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->GetSceneObject().ActiveInHierarchy());
  ASSERT_EQ(panel->GetCurrentActivePanel(), panel->position.Get()) << "the position tab first";
  const engine::Vector3 at = piece->GetTransform().GetPosition();
  EXPECT_NEAR(panel->position->xInput->GetCurrentVal(), at.x, 0.001f);
  EXPECT_NEAR(panel->position->zInput->GetCurrentVal(), at.z, 0.001f);

  // A click on the size tab shows the piece's sizes.
  program.Play(ClickButton("Размер"), 3);
  ASSERT_EQ(panel->GetCurrentActivePanel(), panel->scale.Get());
  EXPECT_NEAR(panel->scale->xInput->GetCurrentVal(), 0.9f, 0.001f);
  EXPECT_NEAR(panel->scale->yInput->GetCurrentVal(), 2.0f, 0.001f);
  EXPECT_NEAR(panel->scale->zInput->GetCurrentVal(), 0.6f, 0.001f);
  EXPECT_TRUE(panel->scale->xInput->input->GetSceneObject().ActiveInHierarchy()) << "a custom size is editable";

  // Back on the position tab, a typed X moves the piece there.
  program.Play(ClickButton("Положение"), 3);
  ASSERT_EQ(panel->GetCurrentActivePanel(), panel->position.Get());
  const engine::Vector2 field = CentreOf(panel->position->xInput->input->GetSceneObject());
  program.Play(TypeInto(0, static_cast<int>(field.x), static_cast<int>(field.y), "1,25"), 5);
  EXPECT_NEAR(piece->GetTransform().GetPosition().x, 1.25f, 0.01f) << "the typed X";

  // A turn of the piece by other means brings the rotation tab forward, not by a click.
  std::vector<bool> rotated;
  panel->onSelectRotation.Add([&rotated](bool byClick) { rotated.push_back(byClick); });
  piece->UpdateRotation({0, 45, 0});
  program.Frames(3);
  EXPECT_EQ(panel->GetCurrentActivePanel(), panel->rotation.Get());
  ASSERT_FALSE(rotated.empty());
  EXPECT_FALSE(rotated.front()) << "brought forward by the change";
  EXPECT_NEAR(panel->rotation->yInput->GetCurrentVal(), 45, 0.01f);

  // Deselecting takes the panel away.
  editor->OnChangeCurrentSelection(nullptr, false);
  program.Frames(2);
  EXPECT_FALSE(panel->GetSceneObject().ActiveInHierarchy());
  EXPECT_NE(bottom->TitleText(), "Положение и размер");
}

// The floor's rooms panel in the bottom slot, opened from the selected floor's side panel: the
// default room listed by its position, the typed walls thickness applied to every wall while they
// all have one thickness, and the alert when they differ, whose "Только для новых стен" leaves
// the walls as they are.
TEST(EditorPanelsRoad, TheFloorsRoomsPanelSetsTheWallsThicknessAndAsksWhenTheyDiffer) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  FloorController* floor = program.World().FindObjectOfType<FloorController>(false);
  ASSERT_NE(floor, nullptr);
  RoomTestGUI::Instance()->ShowSettings(floor);  // what a click on the floor opens
  program.Frames(3);
  program.Play(ClickButton("Комнаты этажа"), 3);
  RoomsPanelView* view = program.World().FindObjectOfType<RoomsPanelView>(true);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->GetSceneObject().ActiveInHierarchy()) << "in the bottom slot";
  EXPECT_EQ(BottomPanelManager::inst()->TitleText(), "Комнаты");
  EXPECT_EQ(view->RoomsNamesAmount(), 1);
  EXPECT_FALSE(view->roomsDropdownPanel->ActiveSelf()) << "no choice for one room";
  ASSERT_GT(FirstRoomWidth(), 0);
  RoomPanel* room = view->roomPanel.Get();
  EXPECT_NEAR(room->roomWidth->GetCurrentVal(), FirstRoomWidth(), 0.01f);
  EXPECT_NE(room->roomSquare->GetText().find(" м2"), std::string::npos);
  const std::shared_ptr<PlanRoom> planRoom = PlanManager::Inst->planArea->FirstFloor()->Rooms().front();
  auto typeWalls = [&](const std::string& text) {
    const engine::Vector2 at = CentreOf(room->roomWallsWidth->input->GetSceneObject());
    program.Play(TypeInto(0, static_cast<int>(at.x), static_cast<int>(at.y), text), 5);
  };

  // All walls of one thickness take the typed one at once.
  typeWalls("0,25");
  EXPECT_EQ(engine::ui::DialogManager::Instance().TopDialog(), nullptr) << "no question";
  for (const auto& wall : planRoom->Walls()) EXPECT_NEAR(wall->Width(), 0.25f, 0.001f);
  EXPECT_NEAR(PlanArea::Wall::defaultWallWidth, 0.25f, 0.001f);

  // One wall made thinner: the next thickness asks first.
  planRoom->Walls().front()->SetWidth(0.1f);
  program.Frames(2);
  typeWalls("0,3");
  engine::ui::DialogAlert* alert = engine::ui::DialogManager::Instance().TopDialog();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->GetTitle(), "Внимание!");
  EXPECT_EQ(alert->GetBody(), "Стены в проекте имеют разную толщину! Применить новую толщину ко всем текущем стенам?");
  program.Play(ClickButton("Только для новых стен"), 3);
  EXPECT_EQ(engine::ui::DialogManager::Instance().TopDialog(), nullptr);
  EXPECT_NEAR(planRoom->Walls().front()->Width(), 0.1f, 0.001f) << "the walls stay";
  EXPECT_NEAR(planRoom->Walls().back()->Width(), 0.25f, 0.001f);
  EXPECT_NEAR(PlanArea::Wall::defaultWallWidth, 0.3f, 0.001f) << "new walls get it";
  PlanArea::Wall::defaultWallWidth = 0.2f;

}

}  // namespace
