// The create and selection modes driven by the pointer, Escape and Delete.
#include "engine/input/KeyCode.h"
#include "plan/pipes/PipesCreationUI.h"
#include "tests/plan/pipes/PipesFixture.h"

namespace pipes_test {
namespace {

class PipesModesTest : public PipesTest {
 protected:
  // Runs after the base constructor and its frame, so the UI gets its first step within the test.
  PipesModesTest() { ui = engine::SceneObject::Create("PipesUI")->AddComponent<PipesCreationUI>(); }
  // Key down and key up each get their own frame, as in ClickAt.
  void Press(engine::KeyCode key) {
    driver.KeyDown(key);
    Frame();
    driver.KeyUp(key);
    Frame();
  }
  PipesCreationUI* ui = nullptr;
};

TEST_F(PipesModesTest, ClicksDrawAPipeWhoseLastPointFollowsThePointer) {
  ui->StartCreateMode();
  ClickAt(1, 1);
  PolyPipe* pipe = ui->currPipe.Get();
  ASSERT_NE(pipe, nullptr);
  EXPECT_FLOAT_EQ(pipe->m_fPipeRadius, 0.1f);
  ASSERT_EQ(pipe->GetPoints().size(), 2u);
  // The centre line runs one radius above the floor: 0 + 0.1.
  ExpectNear(pipe->GetPoints()[0], {1, 0.1f, 1});
  // The first click lays down two equal points: the fixed start and the one that will follow the
  // pointer.
  ExpectNear(pipe->GetPoints()[1], {1, 0.1f, 1});
  driver.MoveMouse(Screen(3, 1));
  Frame(2);
  ExpectNear(pipe->GetPoints()[1], {3, 0.1f, 1});  // rubber band
  ClickAt(3, 2);
  // The second click fixes the moving point at (3, 2) and appends a new moving one, so two clicks
  // give three points.
  ASSERT_EQ(pipe->GetPoints().size(), 3u);
  ExpectNear(pipe->GetPoints()[1], {3, 0.1f, 2});
  driver.MoveMouse(Screen(5, 2));
  Frame(2);
  ExpectNear(pipe->GetPoints()[2], {5, 0.1f, 2});
  EXPECT_EQ(pipe->MeshFilter()->GetSharedMesh(), nullptr);  // built when the mode stops
  Press(engine::KeyCode::Escape);
  EXPECT_FALSE(ui->IsModeRunning());
  ASSERT_NE(pipe->MeshFilter()->GetSharedMesh(), nullptr);
  EXPECT_GT(pipe->MeshFilter()->GetSharedMesh()->GetVertexCount(), 0u);
  ExpectNear(pipe->GetPoints()[2], {5, 0.1f, 2});  // where the pointer last hit
  EXPECT_EQ(manager->Pipes(), std::vector<PolyPipe*>{pipe});
}

TEST_F(PipesModesTest, EscapeRightAfterTheFirstClickBuildsAnEmptyTube) {
  ui->StartCreateMode();
  ClickAt(1, 1);
  Press(engine::KeyCode::Escape);
  // The UI still holds the pipe after the mode has stopped, so it can be examined here.
  PolyPipe* pipe = ui->currPipe.Get();
  ASSERT_NE(pipe, nullptr);
  ASSERT_NE(pipe->MeshFilter()->GetSharedMesh(), nullptr);
  // Two equal points: no segment to sweep along, no NaN vertices.
  EXPECT_EQ(pipe->MeshFilter()->GetSharedMesh()->GetVertexCount(), 0u);
}

TEST_F(PipesModesTest, ClicksOnNothingAddNoPoint) {
  ui->StartCreateMode();
  // The floor reaches from -10 to 10 on both axes, so the ray at 15 meets nothing and not even a
  // pipe object is started.
  ClickAt(15, 15);  // off the floor
  EXPECT_EQ(ui->currPipe.Get(), nullptr);
  ClickAt(0, 0);
  EXPECT_NE(ui->currPipe.Get(), nullptr);
}

TEST_F(PipesModesTest, SelectionModePicksClearsAndDeletes) {
  PolyPipe* pipe = Pipe({{-2, 0.2f, 0}, {2, 0.2f, 0}});
  ui->StartSelectionMode();
  ClickAt(1, 0);
  EXPECT_EQ(manager->SelectedPipe(), pipe);
  EXPECT_TRUE(points->GetSceneObject().ActiveSelf());
  // This click meets the floor but no pipe, which clears the selection and hides the handle.
  ClickAt(1, 5);
  EXPECT_EQ(manager->SelectedPipe(), nullptr);
  EXPECT_FALSE(points->GetSceneObject().ActiveSelf());
  Press(engine::KeyCode::Delete);  // nothing selected: nothing happens
  EXPECT_TRUE(pipe->GetSceneObject().ActiveSelf());
  ClickAt(-1, 0);
  ASSERT_EQ(manager->SelectedPipe(), pipe);
  // The raw pointer goes stale once Delete has done its work; the handle can still tell whether
  // the pipe exists.
  const engine::Handle<PolyPipe> handle(pipe);
  Press(engine::KeyCode::Delete);
  EXPECT_FALSE(handle.Exists());
  EXPECT_TRUE(manager->Pipes().empty());
}

TEST_F(PipesModesTest, StartingAModeStopsTheOneBefore) {
  ui->StopCurrentMode();  // nothing started yet
  ui->StartCreateMode();
  ClickAt(1, 1);
  ClickAt(2, 1);
  PolyPipe* pipe = ui->currPipe.Get();
  // No Escape is needed: starting the selection mode first stops the create mode, and that stop
  // builds the tube.
  ui->StartSelectionMode();
  EXPECT_TRUE(ui->IsModeRunning());
  ASSERT_NE(pipe->MeshFilter()->GetSharedMesh(), nullptr);  // the drawn pipe got its tube
  // This local hides the fixture's points handle of the same name. It is taken after the mode
  // change, so the click below has to leave the count as it is.
  const std::size_t points = pipe->GetPoints().size();
  ClickAt(4, 4);
  EXPECT_EQ(pipe->GetPoints().size(), points);  // no longer drawing
}

}  // namespace
}  // namespace pipes_test
