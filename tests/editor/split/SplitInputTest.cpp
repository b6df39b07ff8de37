// The split editor's selection and per-frame input: clicks, the context ring, objects standing on
// the selection, surfaces, Ctrl-clicks into the plan's container, the keys, the drag and the
// handle bar that goes with the dragged object.
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "scene/room/SelectionComplexObject.h"
#include "tests/editor/split/SplitFixture.h"

namespace split_test {
namespace {

using engine::KeyCode;

// Feeds clicks, keys and drags to the split editor and watches the selection, the fake host's
// records and the move commands. A table at the origin is the usual target. The input component
// turns each click into a change of the placer's selection, and the creator's current furniture
// follows it. How the selection came about matters: a drag after a real click keeps it, while a
// drag of an object selected straight through the placer ends it.
class SplitInputTest : public SplitTest {
 protected:
  SplitInputTest() {
    table = Box("table", {0, 0.5f, 0}, 1);
    table->furnitureController->furnitureModel = &chairItem;
  }
  RoomObject* table = nullptr;
  // Screen points in pixels: center lies over the table, aside misses it and falls on the wall.
  const engine::Vector2 center{500, 400}, aside{120, 400};
};

TEST_F(SplitInputTest, EverySelectionChangeRaisesTheEventOnceAndTheFurnitureFollows) {
  std::vector<RoomObject*> seen;
  placer->onSelectionChanged.Add([&](RoomObject* o) { seen.push_back(o); });
  placer->ChangeCurrentSelection(table);
  placer->ChangeCurrentSelection(table);
  EXPECT_EQ(creator->CurrentFurnitureController(), table->furnitureController.Get());
  placer->ChangeCurrentSelection(nullptr);
  placer->ChangeCurrentSelection(nullptr);
  // Four calls but two events, because selecting what is already selected, null included, is no
  // change.
  EXPECT_EQ(seen, (std::vector<RoomObject*>{table, nullptr}));
  EXPECT_EQ(creator->CurrentFurnitureController(), nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "OnChangeCurrentSelection "));
}

TEST_F(SplitInputTest, AClickSelectsTheRingOpensOnTheSelectionAndAClickWhileItIsShownDeselects) {
  splitInput->showContextMenuByLeftClick = true;
  Click(center);
  EXPECT_EQ(placer->CurrentRoomObject(), table);
  ASSERT_EQ(split.shownMenus.size(), 1u);
  // The ring is up by now, so the click that would otherwise keep the table selected drops it.
  Click(center);
  EXPECT_EQ(placer->CurrentRoomObject(), nullptr);
}

TEST_F(SplitInputTest, WithoutTheLeftClickFlagTheRingStaysClosedAndTheSelectionStays) {
  Click(center);
  // With the flag off a second click on the selection neither opens the ring nor deselects.
  Click(center);
  EXPECT_EQ(placer->CurrentRoomObject(), table);
  EXPECT_TRUE(split.shownMenus.empty());
}

TEST_F(SplitInputTest, AClickOnAVaseStandingOnTheSelectedTableSelectsTheVase) {
  RoomObject* vase = Box("vase", {0, 1.25f, -0.2f}, 0.2f);
  placer->ChangeCurrentSelection(table);
  // Aimed 20 pixels off the center at the vase. The selected table must not swallow the click.
  Click({500, 420});
  EXPECT_EQ(placer->CurrentRoomObject(), vase);
}

TEST_F(SplitInputTest, AClickBesideTheSelectionDeselects) {
  placer->ChangeCurrentSelection(table);
  Click(aside);
  EXPECT_EQ(placer->CurrentRoomObject(), nullptr);
}

TEST_F(SplitInputTest, NoClickCountsWhileTheRoomCameraIsDragged) {
  // The same click selects the table in the tests above, so only the camera's drag can hold it
  // back here.
  split.cameraDragging = true;
  Click(center);
  EXPECT_EQ(placer->CurrentRoomObject(), nullptr);
}

TEST_F(SplitInputTest, ABareWallClickSelectsOnlyTheSurfaceAndOpensItsSettingsWhenWallsAreEditable) {
  // The controller makes the wall a surface. It is no room object, so it shows up as the input's
  // current wall and never as the placer's selection.
  auto* surface = wall->AddComponent<FurnitureController>();
  splitInput->enableEditWalls = true;
  Click(aside);
  EXPECT_EQ(placer->CurrentRoomObject(), nullptr);
  EXPECT_EQ(splitInput->CurrentWall(), surface);
  EXPECT_EQ(split.Count("ShowSurfaceSettings wall"), 1);
  EXPECT_TRUE(surface->IsSelected());
}

TEST_F(SplitInputTest, WithoutEditableWallsTheSurfaceIsOnlyRemembered) {
  auto* surface = wall->AddComponent<FurnitureController>();
  Click(aside);
  EXPECT_EQ(splitInput->CurrentWall(), surface);
  // The flag is off unless a test sets it, so the wall is noted but no panel opens.
  EXPECT_EQ(split.Count("ShowSurfaceSettings wall"), 0);
}

TEST_F(SplitInputTest, CtrlClicksAddAndRemoveInThePlansContainer) {
  SceneObject* holder = SceneObject::Create("Selection");
  // The container sits below the plan's area, and the Ctrl-clicks are expected to fill this one.
  holder->GetTransform().SetParent(&area->GetTransform(), false);
  auto* container = holder->AddComponent<SelectionComplexObject>();
  RoomObject* other = Box("other", {-2.5f, 0.5f, 0}, 1);
  // Selected before Ctrl goes down, the table is expected to move into the container along with
  // the first object clicked.
  placer->ChangeCurrentSelection(table);
  drive.KeyDown(KeyCode::LeftControl);
  // This frame lets the editor see the key as held before the click. Ctrl stays down for both
  // clicks.
  Frame();
  // The point is worked out through the camera, so it stays right if the view changes.
  const Vector3 p = cam->WorldToScreenPoint(other->GetTransform().GetPosition());
  const engine::Vector2 overOther{p.x, p.y};
  Click(overOther);
  EXPECT_EQ(placer->CurrentRoomObject(), container);
  EXPECT_TRUE(container->ContainsRoomObject(table));
  EXPECT_TRUE(container->ContainsRoomObject(other));
  // A Ctrl-click on a member takes just that member out again.
  Click(overOther);
  EXPECT_FALSE(container->ContainsRoomObject(other));
  EXPECT_TRUE(container->ContainsRoomObject(table));
}

TEST_F(SplitInputTest, TheKeysDeleteFocusAndSnapTheSelection) {
  // Box does not enter the table into the creator's list, so the test does, under the same unique
  // name. Otherwise the check for an empty list after Delete would prove nothing.
  creator->furnitures[table->UniqueName()] = table->furnitureController;
  placer->ChangeCurrentSelection(table);
  drive.Tap(KeyCode::Space);
  Frame();
  EXPECT_EQ(split.Count("MoveCameraTarget"), 1);
  drive.Tap(KeyCode::Delete);
  Frame();
  EXPECT_EQ(objects.destroyed, (std::vector<std::string>{"table"}));
  EXPECT_TRUE(creator->furnitures.empty());
  EXPECT_EQ(placer->CurrentRoomObject(), nullptr);
}

TEST_F(SplitInputTest, DeleteOverTheUiDeletesNothing) {
  auto* canvas = SceneObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
  SceneObject& panel = engine::ui::CreateUIObject("Panel", &canvas->GetTransform());
  auto* rt = panel.GetComponent<engine::ui::RectTransform>();
  // Anchors and pivot at zero put the panel's corner at the origin, so it covers 0 to 200 both
  // ways and the pointer at (50, 50) lies over it.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta({200, 200});
  // The image gives the panel something the pointer can hit.
  panel.AddComponent<engine::ui::Image>();
  placer->ChangeCurrentSelection(table);
  drive.MoveMouse({50, 50});
  // The pointer has to be known to be over the UI before the key arrives.
  Frame();
  drive.Tap(KeyCode::Delete);
  Frame();
  EXPECT_TRUE(objects.destroyed.empty());
  EXPECT_EQ(placer->CurrentRoomObject(), table);
}

TEST_F(SplitInputTest, ADragIsOneMoveCommandFromTheStartToTheEndPosition) {
  // A real click makes the selection here, which is what lets it survive the drag.
  Click(center);
  ASSERT_EQ(placer->CurrentRoomObject(), table);
  // Set by hand, so that the press counts as one on the object and can start a drag.
  table->underMouse = true;
  drive.MoveMouse(center);
  drive.MouseDown(0);
  Frame();
  EXPECT_TRUE(splitInput->UnderObject());
  // Read after the press and before the first move, as this is where the command has to start.
  const Vector3 start = table->GetTransform().GetPosition();
  // The pointer goes from x = 530 to 650 in steps of 30. Five moving frames must still end in a
  // single command.
  for (int i = 1; i <= 5; ++i) {
    drive.MoveMouse({500.0f + 30 * i, 300});
    Frame();
    EXPECT_TRUE(splitInput->Moving());
  }
  drive.MouseUp(0);
  Frame();
  EXPECT_FALSE(splitInput->Moving());
  ASSERT_EQ(stack.Count("move"), 1);
  const auto& command = *stack.commands.front();
  EXPECT_NEAR((command.start - start).Magnitude(), 0, 1e-5f);
  EXPECT_NEAR((command.goal - table->GetTransform().GetPosition()).Magnitude(), 0, 1e-5f);
  EXPECT_GT(table->GetTransform().GetPosition().x, start.x + 0.1f);
  EXPECT_EQ(placer->CurrentRoomObject(), table);
}

TEST_F(SplitInputTest, WhileTheHandleBarIsShownADragPutsItAtTheObjectsOwnPositionEachFrame) {
  Click(center);
  ASSERT_EQ(placer->CurrentRoomObject(), table);
  split.handleButtonsShown = true;
  table->underMouse = true;
  drive.MoveMouse(center);
  drive.MouseDown(0);
  Frame();
  for (int i = 1; i <= 3; ++i) {
    // Emptied in each round, so the position found below can only come from this frame.
    split.handleButtonsAt.clear();
    drive.MoveMouse({500.0f + 30 * i, 300});
    Frame();
    ASSERT_TRUE(splitInput->Moving());
    ASSERT_FALSE(split.handleButtonsAt.empty()) << "placed in the drag's frame";
    // The last placement is compared with where the table stands after the frame. A bar that
    // lagged a frame behind would be off by one step.
    EXPECT_NEAR((split.handleButtonsAt.back() - table->GetTransform().GetPosition()).Magnitude(), 0, 1e-5f)
        << "at the object's own position, not a corner of its bounds";
  }
  drive.MouseUp(0);
  Frame();
  // Hidden, the bar is left where it is.
  split.handleButtonsShown = false;
  split.handleButtonsAt.clear();
  Frame();
  EXPECT_TRUE(split.handleButtonsAt.empty());
}

TEST_F(SplitInputTest, ADragOfAnObjectSelectedWithoutAClickEndsInADeselection) {
  // No click comes before the drag, unlike in the drag test above, and so the release also
  // deselects. The move is recorded all the same.
  placer->ChangeCurrentSelection(table);
  table->underMouse = true;
  drive.MoveMouse(center);
  drive.MouseDown(0);
  Frame();
  drive.MoveMouse({560, 300});
  Frame();
  drive.MouseUp(0);
  Frame();
  EXPECT_EQ(placer->CurrentRoomObject(), nullptr);
  EXPECT_EQ(stack.Count("move"), 1);
}

TEST_F(SplitInputTest, ARightClickOnTheSelectionTogglesItsRing) {
  placer->ChangeCurrentSelection(table);
  Click(center, 1);
  ASSERT_EQ(split.shownMenus.size(), 1u);
  // The first right click opened the ring without any left-click flag, and this one finds it shown
  // and closes it.
  Click(center, 1);
  EXPECT_FALSE(split.menuShown);
}

}  // namespace
}  // namespace split_test
