// Drawing walls with the mouse in mode 1: gestures in free space, from and to nodes and walls,
// the snapping of the end point, the live length label and the recorded commands.
#include "core/commands/WallCommands.h"
#include "editor/plan/CreateWallsMode.h"
#include "editor/plan/PlanWidgets.h"
#include "tests/editor/plan/PlanEditorFixture.h"

namespace plan_editor_test {
namespace {

// Replays mouse strokes in the wall drawing mode and compares the floor's walls, nodes and
// recorded commands with what the stroke should leave. The constructor enters the mode and runs a
// frame, so each test starts with it active. Whole strokes go through Drag, while tests that look
// at a state in mid-gesture step the driver by hand, with a frame after each input. HasWall then
// finds the result by its end points.
class WallDrawingTest : public PlanEditorTest {
 protected:
  WallDrawingTest() {
    ui->SwitchMode(PlanUIManager::kCreateWallsMode);
    Frame();
  }
  CreateWallsMode& Drawing() const { return *static_cast<CreateWallsMode*>(ui->ModeAt(PlanUIManager::kCreateWallsMode)); }
  // Either order of the end points counts, so a test need not know which node a wall took as its
  // first.
  bool HasWall(Vector2 a, Vector2 b) const {
    for (const auto& w : Floor().Walls())
      if ((Near(w->N1()->position, a, 1e-3f) && Near(w->N2()->position, b, 1e-3f)) ||
          (Near(w->N1()->position, b, 1e-3f) && Near(w->N2()->position, a, 1e-3f)))
        return true;
    return false;
  }
};

TEST_F(WallDrawingTest, AFreeGestureDrawsOneSnappedWallWithItsLiveLabel) {
  driver.MoveMouse(Screen({0, 0}));
  Frame();
  driver.MouseDown(0);
  Frame();
  // Five steps of a fifth each, from (0.614, 0.024) up to the full (3.07, 0.12), with a frame per
  // step so that the label follows a moving pointer.
  for (int i = 1; i <= 5; ++i) {
    driver.MoveMouse(Screen(Vector2(3.07f, 0.12f) * (static_cast<float>(i) / 5)));
    Frame();
  }
  ASSERT_NE(ui->SizeUI(), nullptr);
  EXPECT_TRUE(ui->SizeUI()->GetSceneObject().ActiveSelf());
  // The pointer's own distance, about 3.072, would also round to this text, so it is the wall
  // check below that proves the snapping.
  EXPECT_EQ(ui->SizeUI()->Label(), "3.07m");
  driver.MouseUp(0);
  Frame();
  ASSERT_EQ(Floor().WallsCount(), 1);
  // Snapping to the axis drops the 0.12 sideways offset, while the length stays 3.07.
  EXPECT_TRUE(HasWall({0, 0}, {3.07f, 0}));
  EXPECT_FLOAT_EQ(OnlyWall()->Width(), 0.2f);
  EXPECT_EQ(CountCommands<CreateWallCommand>(), 1);
  EXPECT_FALSE(Drawing().wPoints.GetActualPoint());
  // The label goes once the gesture ends.
  Frame();
  EXPECT_FALSE(ui->SizeUI()->GetSceneObject().ActiveSelf());
}

TEST_F(WallDrawingTest, AGestureFromANodeSnapsToItsAxisAndTheGrid) {
  Drag({0, 0}, {3.07f, 0.12f});
  ASSERT_TRUE(HasWall({0, 0}, {3.07f, 0}));
  // The press hits the first wall's end node. On release 3.05 is pulled back to the node's x of
  // 3.07, and 2.1 to 2.
  Drag({3.07f, 0}, {3.05f, 2.1f});
  EXPECT_EQ(Floor().WallsCount(), 2);
  EXPECT_TRUE(HasWall({3.07f, 0}, {3.07f, 2}));
  // The new wall starts at the pressed node itself.
  EXPECT_EQ(Floor().NodesCount(), 3);
}

TEST_F(WallDrawingTest, ReleasingOverANodeJoinsTheWallToItAndClosesARoom) {
  // A width other than the 0.2 seen in the first test shows that new walls read this static
  // default.
  PlanArea::Wall::defaultWallWidth = 0.1f;
  Drag({0, 0}, {4, 0});
  Drag({4, 0}, {4, 3});
  Drag({4, 3}, {0, 3});
  // The last stroke ends on the very first node. Without joining there would be a fifth node and
  // no closed room.
  Drag({0, 3}, {0, 0});
  Frame(2);
  EXPECT_EQ(Floor().WallsCount(), 4);
  EXPECT_EQ(Floor().NodesCount(), 4);
  EXPECT_EQ(Floor().RoomsCount(), 1);
  for (const auto& w : Floor().Walls()) EXPECT_FLOAT_EQ(w->Width(), 0.1f);
  EXPECT_EQ(CountCommands<CreateWallCommand>(), 4);
}

TEST_F(WallDrawingTest, ReleasingOverAWallSplitsItAndEndsTheNewWallThere) {
  AddWall({0, 0}, {4, 0});
  Drag({2.02f, 3}, {2.02f, 0.03f});
  Frame();
  // The split turns one wall into two and the drawn wall is the third.
  EXPECT_EQ(Floor().WallsCount(), 3);
  EXPECT_TRUE(HasWall({2.02f, 3}, {2.02f, 0}));
  EXPECT_TRUE(HasWall({0, 0}, {2.02f, 0}));
  EXPECT_TRUE(HasWall({2.02f, 0}, {4, 0}));
  // The split has to be recorded first, because the new wall ends at the node it makes and undo
  // runs in reverse order. The wall from AddWall leaves no command here.
  ASSERT_EQ(commands->commands.size(), 2u);
  EXPECT_NE(dynamic_cast<SplitWallCommand*>(commands->commands[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<CreateWallCommand*>(commands->commands[1].get()), nullptr);
}

TEST_F(WallDrawingTest, PressingOnAWallStartsTheNewWallAtTheSplitNode) {
  AddWall({0, 0}, {4, 0});
  Drag({1, 0.02f}, {1.02f, 2.5f});
  EXPECT_EQ(Floor().WallsCount(), 3);
  // The release at x = 1.02 is pulled to 1, the x of the node made by the split.
  EXPECT_TRUE(HasWall({1, 0}, {1, 2.5f}));
  EXPECT_EQ(CountCommands<SplitWallCommand>(), 1);
}

TEST_F(WallDrawingTest, AShortGestureDrawsNothingAndClearsTheStart) {
  // A stroke of 0.08 is too short for a wall, and not even an empty command may reach the undo
  // stack.
  Drag({1, 1}, {1.08f, 1});
  EXPECT_EQ(Floor().WallsCount(), 0);
  EXPECT_FALSE(Drawing().wPoints.GetActualPoint());
  EXPECT_TRUE(commands->commands.empty());
}

TEST_F(WallDrawingTest, WithSnappingOffTheEndFollowsThePointer) {
  // The stroke is the same as in the first test, so the 0.12 that now survives comes from this
  // flag alone.
  ui->enableBindings = false;
  Drag({0, 0}, {3.07f, 0.12f});
  EXPECT_TRUE(HasWall({0, 0}, {3.07f, 0.12f}));
}

TEST_F(WallDrawingTest, WithNodeInstancingOffOnlyHandlePressesReachTheMode) {
  AddWall({0, 0}, {4, 0});
  plan->enableNodeInstancing = false;
  // This stroke runs 3 m away from the wall and so touches no handle.
  Drag({1, 3}, {3, 3});
  EXPECT_EQ(Floor().WallsCount(), 1);
  // A press on the wall still splits it.
  driver.MoveMouse(Screen({2, 0.02f}));
  Frame();
  driver.MouseDown(0);
  Frame();
  driver.MouseUp(0);
  Frame();
  // Press and release at one spot split the wall but draw no third one.
  EXPECT_EQ(Floor().WallsCount(), 2);
}

TEST_F(WallDrawingTest, LeavingTheModeCancelsTheGestureAndHidesTheLabel) {
  driver.MoveMouse(Screen({0, 0}));
  Frame();
  driver.MouseDown(0);
  Frame();
  driver.MoveMouse(Screen({2, 0}));
  Frame();
  ui->SwitchMode(0);
  EXPECT_FALSE(ui->SizeUI()->GetSceneObject().ActiveSelf());
  ui->SwitchMode(1);
  EXPECT_FALSE(Drawing().wPoints.GetActualPoint());
  // The button has been held since before the switch, and its late release must not finish the
  // cancelled wall.
  driver.MouseUp(0);
  Frame();
  EXPECT_EQ(Floor().WallsCount(), 0);
}

TEST_F(WallDrawingTest, UndoAndRedoTakeADrawnWallAwayAndBack) {
  Drag({0, 0}, {3, 0});
  ASSERT_EQ(Floor().WallsCount(), 1);
  commands->Undo();
  Frame();
  EXPECT_EQ(Floor().WallsCount(), 0);
  // The wall's widget has to go and come back with the wall, so the UI map is checked beside the
  // floor on both ways.
  EXPECT_TRUE(ui->WallsUiMap().empty());
  commands->Redo();
  Frame();
  EXPECT_EQ(Floor().WallsCount(), 1);
  EXPECT_EQ(ui->WallsUiMap().size(), 1u);
}

}  // namespace
}  // namespace plan_editor_test
