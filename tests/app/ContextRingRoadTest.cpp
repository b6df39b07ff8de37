// The selection's context menus through the program itself (its start scene, headless): a click
// on a placed piece opens the ring of its actions round the piece's screen point, the ring's
// delete button removes the piece and Ctrl+Z brings it back; with the ring switched off in the
// settings store the next start shows the captioned list menu instead.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "catalog/model/Furniture.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "furniture/FurnitureController.h"
#include "scene/room/RoomObject.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/RoadPieces.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/panels/CirclePointer.h"
#include "ui/panels/ContextMenu.h"
#include "ui/panels/ContextMenuManager.h"
#include "ui/panels/TransformPanel.h"
#include "ui/panels/TransformParamsValues.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_context_ring_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using testing_support::StartSceneFixture;

std::string ClickAt(engine::Vector2 p) {
  return "move " + std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y)) +
         "\nwait 1\ndown 0\nwait 1\nup 0\nwait 2\n";
}

engine::Vector2 Centre(const SceneObject& o) {
  const engine::Rect r = engine::ui::RectTransform::Of(o)->GetScreenRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// A chest of drawers placed through the editor, its model arriving through the bundle loader.
RoomObject* PlaceChest(StartSceneFixture& program, Furniture& item) {
  return testing_support::PlaceWithArrivingCube(program, item);
}

// The piece's screen point, with the selection and its menu cleared first.
engine::Vector2 Deselected(StartSceneFixture& program, RoomObject& piece) {
  RoomTestGUI* editor = RoomTestGUI::Instance();
  editor->OnChangeCurrentSelection(nullptr, false);
  editor->HideContextManu(true);
  program.Frames(30);
  const engine::Vector3 s = engine::Camera::GetMain()->WorldToScreenPoint(piece.WorldBoundsCenter());
  return {s.x, s.y};
}

// The active room objects of that entity id (undoing a deletion re-creates the object under it).
int ActiveObjects(const std::string& uniqueName) {
  int count = 0;
  for (RoomObject* ro : engine::World::Current().FindObjectsOfType<RoomObject>(false))
    if (ro->UniqueName() == uniqueName) ++count;
  return count;
}

TEST(ContextRingRoad, AClickedPieceGetsItsRingWhoseDeleteIsUndoneAndTheNextStartShowsTheListWhenTheRingIsOff) {
  testing_support::TempDir data;
  Furniture item("Комод", Size(0.8f, 0.8f, 0.5f));
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    ContextMenuManager* menus = ContextMenuManager::inst();
    ASSERT_NE(menus, nullptr);
    ASSERT_TRUE(menus->UseCirclePointer()) << "the ring by default";
    RoomObject* piece = PlaceChest(program, item);
    ASSERT_NE(piece, nullptr) << "placed and selected";
    const engine::Vector2 point = Deselected(program, *piece);
    ASSERT_FALSE(menus->IsShown());
    const engine::Texture2D before = program.Shot(true);

    // A click on the piece selects it and opens the ring round it.
    program.Play(ClickAt(point), 30);
    RoomTestGUI* editor = RoomTestGUI::Instance();
    ASSERT_EQ(editor->CurrentRoomObject.Get(), piece) << "the click selected the piece";
    ASSERT_TRUE(menus->IsShown());
    CirclePointer* ring = CirclePointer::inst();
    EXPECT_EQ(menus->CurrentContextMenu(), ring);
    EXPECT_EQ(menus->ActiveFurniture(), editor->currentFurnitureController.Get());
    SceneObject* deleteButton = ring->buttons[0].Get();
    ASSERT_TRUE(deleteButton->ActiveInHierarchy());
    const engine::Vector2 ringAt = Centre(ring->GetSceneObject());
    EXPECT_LT(std::hypot(ringAt.x - point.x, ringAt.y - point.y), 40.0f) << "the ring sits on the piece's screen point";
    const engine::Vector2 del = Centre(*deleteButton);
    const float distance = std::hypot(del.x - point.x, del.y - point.y);
    EXPECT_GT(distance, 40.0f) << "its buttons lie round the point";
    EXPECT_LT(distance, 200.0f);
    const engine::Texture2D shown = program.Shot(true);
    const int dx = static_cast<int>(del.x), dy = static_cast<int>(del.y);
    EXPECT_GT(testing_support::ChangedShare(before, shown, dx - 20, dy - 20, dx + 20, dy + 20, 2), 0.5f)
        << "the delete button is drawn there";
    const engine::Color red = testing_support::MeanColor(shown, dx - 8, dy - 8, dx + 8, dy + 8, 1);
    EXPECT_GT(red.r, red.g + 0.2f) << "its red icon";

    // Its delete button removes the piece; Ctrl+Z brings it back.
    const std::string id = piece->UniqueName();
    ASSERT_EQ(ActiveObjects(id), 1);
    program.Play(ClickAt(del), 10);
    EXPECT_EQ(ActiveObjects(id), 0) << "deleted";
    EXPECT_FALSE(editor->CurrentRoomObject.Exists());
    program.Frames(30);
    EXPECT_FALSE(menus->IsShown()) << "the ring went with it";
    program.Play("key-down lctrl\nwait 1\ntap z\nwait 1\nkey-up lctrl\n", 10);
    EXPECT_EQ(ActiveObjects(id), 1) << "Ctrl+Z restores the piece";

    // The ring switched off is stored for the next start.
    menus->SwitchContextMenuType(false);
    engine::Settings::Save();
  }
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  ContextMenuManager* menus = ContextMenuManager::inst();
  ASSERT_NE(menus, nullptr);
  EXPECT_FALSE(menus->UseCirclePointer()) << "read from settings.sqlite";
  RoomObject* piece = PlaceChest(program, item);
  ASSERT_NE(piece, nullptr);
  const engine::Vector2 point = Deselected(program, *piece);
  program.Play(ClickAt(point), 30);
  ASSERT_TRUE(menus->IsShown());
  ContextMenu* list = menus->contextMenu.Get();
  EXPECT_EQ(menus->CurrentContextMenu(), list) << "the captioned list instead of the ring";
  SceneObject* del = list->FindMenuItem("DeleteButton");
  ASSERT_NE(del, nullptr);
  EXPECT_TRUE(del->ActiveInHierarchy());
  EXPECT_EQ(del->GetComponentInChildren<engine::ui::Text>(true)->GetText(), "Удалить");
  EXPECT_FALSE(CirclePointer::inst()->buttons[0]->ActiveInHierarchy()) << "no ring buttons on the screen";
}

// The positioning button hides the ring and shows the bar of handle buttons above the
// piece; the ring of a piece that may turn carries the rotation handle under it.
TEST(ContextRingRoad, ThePositioningButtonShowsTheHandleBarAboveThePiece) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  Furniture item("Тумба", Size(0.7f, 0.6f, 0.45f));
  RoomObject* piece = PlaceChest(program, item);
  ASSERT_NE(piece, nullptr);
  const engine::Vector2 point = Deselected(program, *piece);
  program.Play(ClickAt(point), 30);
  ContextMenuManager* menus = ContextMenuManager::inst();
  ASSERT_TRUE(menus->IsShown());
  CirclePointer* ring = CirclePointer::inst();
  ASSERT_TRUE(ring->rotationButton.Exists());
  EXPECT_TRUE(ring->rotationButton->ActiveInHierarchy()) << "the rotation handle with the ring";
  CustomHandleButtons* bar = ring->customHandleButtons.Get();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->IsShown());

  // Ordinary furniture has its positioning button in the fixed panel.
  ContextMenuStatic* fixed = menus->contextMenuStatic.Get();
  ASSERT_NE(fixed, nullptr);
  SceneObject* positioning = fixed->FindMenuItem("CustomMoveButton");
  ASSERT_NE(positioning, nullptr);
  ASSERT_TRUE(positioning->ActiveInHierarchy()) << "the piece may move";
  program.Play(ClickAt(Centre(*positioning)), 30);
  EXPECT_FALSE(menus->IsShown()) << "the ring gives way";
  ASSERT_TRUE(bar->IsShown()) << "the handle bar";
  EXPECT_EQ(bar->OffsetType(), CustomHandleOffsetType::Top);
  const engine::Vector3 corner(piece->WorldBoundsMin().x, piece->WorldBoundMax().y, piece->WorldBoundMax().z);
  const engine::Vector3 s = engine::Camera::GetMain()->WorldToScreenPoint(corner);
  const engine::Vector2 at = Centre(bar->GetSceneObject());
  EXPECT_LT(std::hypot(at.x - s.x, at.y - (s.y + 60)), 60.0f) << "above the piece's top-left corner";
  EXPECT_TRUE(bar->freeMovementButton->ActiveInHierarchy());
  EXPECT_TRUE(bar->rotationButton->ActiveInHierarchy());
  // Deselecting takes the bar away.
  RoomTestGUI::Instance()->OnChangeCurrentSelection(nullptr, false);
  program.Frames(2);
  EXPECT_FALSE(bar->IsShown());
}

// Selects the piece by a click at `point` and opens its handle bar from the fixed panel's
// positioning button; gives the bar when it shows, else nullptr.
CustomHandleButtons* OpenHandleBar(StartSceneFixture& program, engine::Vector2 point) {
  program.Play(ClickAt(point), 30);
  ContextMenuManager* menus = ContextMenuManager::inst();
  EXPECT_TRUE(menus->IsShown());
  CustomHandleButtons* bar = CirclePointer::inst()->customHandleButtons.Get();
  SceneObject* positioning = menus->IsShown() ? menus->contextMenuStatic->FindMenuItem("CustomMoveButton") : nullptr;
  EXPECT_NE(positioning, nullptr);
  if (!bar || !positioning) return nullptr;
  program.Play(ClickAt(Centre(*positioning)), 30);
  return bar->IsShown() ? bar : nullptr;
}

// How far the bar stands from where it should: the screen point of the piece's top-left corner
// plus the bar's offset.
float CornerMiss(RoomObject& piece, CustomHandleButtons& bar) {
  const engine::Vector3 corner(piece.WorldBoundsMin().x, piece.WorldBoundMax().y, piece.WorldBoundMax().z);
  const engine::Vector3 s = engine::Camera::GetMain()->WorldToScreenPoint(corner);
  const engine::Vector2 at = Centre(bar.GetSceneObject());
  return std::hypot(at.x - s.x, at.y - (s.y + 60));
}

// The program with a bedside chest placed, then deselected, selected again by a click on it and its
// handle bar opened from the positioning button.
struct PieceWithItsHandleBar {
  StartSceneFixture program;
  Furniture item{"Тумба", Size(0.7f, 0.6f, 0.45f)};
  RoomObject* piece = nullptr;
  engine::Vector2 point;  // the piece's screen point
  CustomHandleButtons* bar = nullptr;

  void Open() {
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    piece = PlaceChest(program, item);
    ASSERT_NE(piece, nullptr);
    point = Deselected(program, *piece);
    bar = OpenHandleBar(program, point);
    ASSERT_NE(bar, nullptr);
  }
};

// The handle bar stays above the piece's top-left corner while the piece moves by the arrow keys;
// a piece carrying a sensor has the bar below the top of its bounds instead.
TEST(ContextRingRoad, TheHandleBarFollowsTheMovingPieceAndSitsUnderTheTopOfASensorPiece) {
  PieceWithItsHandleBar road;
  ASSERT_NO_FATAL_FAILURE(road.Open());
  auto& [program, item, piece, point, bar] = road;
  const auto miss = [&] { return CornerMiss(*piece, *bar); };
  const engine::Vector2 start = Centre(bar->GetSceneObject());
  EXPECT_LT(miss(), 60.0f);

  // The arrow keys step the piece sideways; the bar goes with it.
  const engine::Vector3 p0 = piece->GetTransform().GetPosition();
  // The pointer leaves the fixed panel first: keys are the room's only while it is over the room.
  std::string taps =
      "move " + std::to_string(static_cast<int>(point.x)) + " " + std::to_string(static_cast<int>(point.y)) + "\nwait 1\n";
  for (int i = 0; i < 40; ++i) taps += "tap right\nwait 1\n";
  program.Play(taps, 3);
  ASSERT_GT((piece->GetTransform().GetPosition() - p0).Magnitude(), 0.3f) << "moved by the keys";
  ASSERT_TRUE(bar->IsShown());
  const engine::Vector2 afterKeys = Centre(bar->GetSceneObject());
  EXPECT_GT(std::hypot(afterKeys.x - start.x, afterKeys.y - start.y), 20.0f) << "the bar moved";
  EXPECT_LT(miss(), 60.0f) << "and stays above the corner";
  EXPECT_EQ(bar->OffsetType(), CustomHandleOffsetType::Top);

  // Once the piece carries a sensor the bar goes under the top of its bounds.
  FurnitureController* fc = RoomTestGUI::Instance()->currentFurnitureController.Get();
  ASSERT_NE(fc, nullptr);
  fc->AttachedSensorController("датчик-1");
  program.Frames(2);
  EXPECT_EQ(bar->OffsetType(), CustomHandleOffsetType::Bottom);
  const engine::Vector3 min = piece->WorldBoundsMin(), max = piece->WorldBoundMax();
  const engine::Vector3 top((min.x + max.x) / 2, max.y, (min.z + max.z) / 2);
  const engine::Vector3 s = engine::Camera::GetMain()->WorldToScreenPoint(top);
  const engine::Vector2 at = Centre(bar->GetSceneObject());
  EXPECT_LT(std::hypot(at.x - s.x, at.y - (s.y - 60)), 60.0f) << "below the top of the bounds";
  EXPECT_LT(at.y, s.y) << "under that point on the screen";
}

// With the bar shown, a position typed into the transform panel moves the piece there and the bar
// goes with it, staying above the piece's top-left corner.
TEST(ContextRingRoad, TheHandleBarFollowsAPieceMovedByATypedPosition) {
  PieceWithItsHandleBar road;
  ASSERT_NO_FATAL_FAILURE(road.Open());
  auto& [program, item, piece, point, bar] = road;
  const auto miss = [&] { return CornerMiss(*piece, *bar); };
  EXPECT_LT(miss(), 60.0f);
  const engine::Vector2 start = Centre(bar->GetSceneObject());

  // The positioning button put the transform panel on its position tab.
  TransformPanel* panel = program.World().FindObjectOfType<TransformPanel>(true);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->GetSceneObject().ActiveInHierarchy()) << "the selected piece's transform panel";
  if (panel->GetCurrentActivePanel() != panel->position.Get())
    program.Play(ClickAt(Centre(panel->positionTab->GetSceneObject())), 3);
  ASSERT_EQ(panel->GetCurrentActivePanel(), panel->position.Get());
  const float x0 = piece->GetTransform().GetPosition().x;
  const float target = x0 + 0.6f;
  char typed[32];
  std::snprintf(typed, sizeof typed, "%.2f", target);
  std::string text(typed);
  for (char& c : text)
    if (c == '.') c = ',';
  program.Play(testing_support::TypeInto(Centre(panel->position->xInput->input->GetSceneObject()), text), 5);
  EXPECT_NEAR(piece->GetTransform().GetPosition().x, target, 0.01f) << "the typed X";
  ASSERT_TRUE(bar->IsShown()) << "the bar stays";
  const engine::Vector2 moved = Centre(bar->GetSceneObject());
  EXPECT_GT(std::hypot(moved.x - start.x, moved.y - start.y), 20.0f) << "the bar moved";
  EXPECT_LT(miss(), 60.0f) << "and stays above the corner";

  // Undone with Ctrl+Z (the pointer over the room), the piece and its bar go back.
  program.Play(testing_support::Move(point) + "wait 2\nkey-down lctrl\nwait 1\ntap z\nwait 1\nkey-up lctrl\nwait 2\n", 3);
  EXPECT_NEAR(piece->GetTransform().GetPosition().x, x0, 0.01f) << "Ctrl+Z takes the move back";
  EXPECT_LT(miss(), 60.0f) << "the bar with it";
}

}  // namespace

}  // namespace app_context_ring_road_test_file
