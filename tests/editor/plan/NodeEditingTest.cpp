// Mode 0: selecting handles, Delete of walls and nodes, dragging nodes and walls with snapping,
// merges on a drop, and the undo entries each edit leaves.
#include "core/commands/WallCommands.h"
#include "editor/plan/EditNodesMode.h"
#include "editor/plan/NodeUI.h"
#include "editor/plan/WallUI.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/InputField.h"
#include "tests/editor/plan/PlanEditorFixture.h"

namespace plan_editor_test {
namespace {

// Works the plan editor through clicks, drags and the Delete key at plan positions, then checks
// the node and wall counts of the floor, the node positions and the kinds of commands on the undo
// stack. Walls are built directly on the plan, so the stack holds entries only for the edits under
// test. Undo and Redo are then run on that same stack to show that an entry carries enough to
// restore the plan.
class NodeEditingTest : public PlanEditorTest {
 protected:
  // The cast is unchecked, so the slot kEditNodesMode must hold an EditNodesMode.
  EditNodesMode& Editing() const { return *static_cast<EditNodesMode*>(ui->ModeAt(PlanUIManager::kEditNodesMode)); }
  // The key goes down in one frame and up in the next, so two calls in a row count as two separate
  // presses.
  void PressDelete() {
    driver.KeyDown(engine::KeyCode::Delete);
    Frame();
    driver.KeyUp(engine::KeyCode::Delete);
    Frame();
  }
};

TEST_F(NodeEditingTest, ClickingAWallSelectsItAndClickingAgainClearsIt) {
  auto a = AddWall({0, 0}, {4, 0});
  auto b = AddWall({0, 3}, {4, 3});
  Click({2, 0});
  EXPECT_EQ(Editing().SelectedWall(), ui->GetWallUI(a.get()));
  EXPECT_TRUE(ui->GetWallUI(a.get())->Selected());
  Click({2, 0});
  EXPECT_EQ(Editing().SelectedWall(), nullptr);
  // Selects the first wall again, so that the next click moves the selection from one wall to the
  // other without clearing it first.
  Click({2, 0});
  Click({2, 3});
  EXPECT_FALSE(ui->GetWallUI(a.get())->Selected());
  EXPECT_EQ(Editing().SelectedWall(), ui->GetWallUI(b.get()));
  // A press in free space clears the selection; so does switching to wall drawing.
  Click({2, 6});
  EXPECT_EQ(Editing().SelectedWall(), nullptr);
  Click({2, 3});
  ui->SwitchMode(PlanUIManager::kCreateWallsMode);
  EXPECT_FALSE(ui->GetWallUI(b.get())->Selected());
}

TEST_F(NodeEditingTest, DeleteRemovesTheSelectedWallWithAnUndoEntry) {
  auto wall = AddWall({0, 0}, {4, 0});
  Click({2, 0});
  PressDelete();
  EXPECT_EQ(Floor().WallsCount(), 0);
  EXPECT_EQ(CountCommands<DestroyWallCommand>(), 1);
  commands->Undo();
  Frame();
  EXPECT_EQ(Floor().WallsCount(), 1);
}

TEST_F(NodeEditingTest, DeleteIsIgnoredWhileATextFieldHasTheFocus) {
  AddWall({0, 0}, {4, 0});
  Click({2, 0});
  engine::SceneObject& field = engine::ui::CreateUIObject("width", &canvas->GetTransform());
  field.AddComponent<engine::ui::InputField>();
  engine::ui::EventSystem::Current()->SetSelectedGameObject(&field);
  PressDelete();
  EXPECT_EQ(Floor().WallsCount(), 1);
  // The ignored key press left the wall selected, so once the focus is gone Delete works without a
  // new click.
  engine::ui::EventSystem::Current()->SetSelectedGameObject(nullptr);
  PressDelete();
  EXPECT_EQ(Floor().WallsCount(), 0);
}

TEST_F(NodeEditingTest, DeletingARoomCornerJoinsItsTwoWallsAndUndoBringsTheCornerBack) {
  auto a = AddWall({0, 0}, {4, 0});
  auto b = a->N2()->ExpandWall({4, 3});
  auto c = b->N2()->ExpandWall({0, 3});
  auto d = c->N2()->ExpandWall({0, 0});
  // The last wall ends in a node of its own at (0, 0). Merging it with the first wall's start
  // turns five nodes into four and closes the loop, which the room needs.
  a->N1()->MergeWithNode(d->N2());
  Frame(2);
  ASSERT_EQ(Floor().RoomsCount(), 1);
  Click({4, 0});
  ASSERT_NE(Editing().SelectedNode(), nullptr);
  PressDelete();
  Frame();
  // The walls that met at (4, 0) become one from (0, 0) to (4, 3), so four walls and four nodes
  // drop to three of each.
  ASSERT_EQ(Floor().WallsCount(), 3);
  EXPECT_EQ(Floor().NodesCount(), 3);
  EXPECT_EQ(CountCommands<RemoveNodeCommand>(), 1);
  commands->Undo();
  Frame();
  EXPECT_EQ(Floor().WallsCount(), 4);
  EXPECT_EQ(Floor().NodesCount(), 4);
  bool corner = false;
  // Position alone would not do: the restored corner must also join two walls again. The |= keeps
  // a match while the loop goes on over the other nodes.
  for (const auto& n : Floor().Nodes()) corner |= Near(n->position, {4, 0}) && n->WallsCount() == 2;
  EXPECT_TRUE(corner);
  commands->Redo();
  Frame();
  EXPECT_EQ(Floor().WallsCount(), 3);
}

TEST_F(NodeEditingTest, DeletingTheInnerNodeOfAChainIsUndoneToo) {
  auto a = AddWall({0, 0}, {4, 0});
  a->N2()->ExpandWall({4, 3});
  Frame();
  Click({4, 0});
  PressDelete();
  // In an open chain the two walls also become one, from (0, 0) to (4, 3), leaving only its two
  // end nodes.
  EXPECT_EQ(Floor().WallsCount(), 1);
  EXPECT_EQ(Floor().NodesCount(), 2);
  commands->Undo();
  Frame();
  EXPECT_EQ(Floor().WallsCount(), 2);
  EXPECT_EQ(Floor().NodesCount(), 3);
  commands->Redo();
  Frame();
  EXPECT_EQ(Floor().WallsCount(), 1);
  EXPECT_EQ(Floor().NodesCount(), 2);
}

TEST_F(NodeEditingTest, DeleteOnTheFreeEndOfAWallChangesNothing) {
  AddWall({0, 0}, {4, 0});
  Click({4, 0});
  PressDelete();
  EXPECT_EQ(Floor().WallsCount(), 1);
  EXPECT_TRUE(commands->commands.empty());
  // With this switch off, a click on the middle of the wall followed by Delete removes nothing
  // either.
  plan->enableNodeInstancing = false;
  Click({2, 0});
  PressDelete();
  EXPECT_EQ(Floor().WallsCount(), 1);
}

TEST_F(NodeEditingTest, ADraggedNodeAlignsWithAnotherNodesAxisAndOneUndoPutsItBack) {
  AddWall({0, 0}, {4, 0});
  auto other = AddWall({6.5f, 5}, {6.5f, 8});
  // The drop is 0.12 short of x = 6.5, where the other wall's nodes stand, so x snaps to 6.5. No
  // node is near y = 2.5, and y stays as dropped.
  Drag({4, 0}, {6.38f, 2.5f});
  const auto moved = Floor().GetClosestNode({6.5f, 2.5f});
  EXPECT_TRUE(Near(moved->position, {6.5f, 2.5f}));
  ASSERT_EQ(CountCommands<MoveNodeCommand>(), 1);
  commands->Undo();
  EXPECT_TRUE(Near(moved->position, {4, 0}));
}

TEST_F(NodeEditingTest, ANodeDroppedOnAnotherNodeBecomesOneWithIt) {
  AddWall({0, 0}, {4, 0});
  AddWall({4, 3}, {8, 3});
  Drag({4, 3}, {4, 0});
  // Four nodes become three, (0, 0), (4, 0) and (8, 3), and both walls survive, now meeting at (4,
  // 0).
  EXPECT_EQ(Floor().NodesCount(), 3);
  EXPECT_EQ(Floor().WallsCount(), 2);
  // The merge cannot be undone; no undo entry keeps the merged node.
  for (const auto& c : commands->commands) EXPECT_EQ(dynamic_cast<MoveNodeCommand*>(c.get()), nullptr);
}

TEST_F(NodeEditingTest, ANodeDroppedOnAWallSplitsTheWallThroughIt) {
  AddWall({0, 0}, {4, 0});
  AddWall({2, 3}, {2, 6});
  // The drop misses the wall's line by 0.03 and still counts as on it. The wall splits in two,
  // which with the dragged one makes three; the dropped node serves as the split point, so there
  // are still four nodes.
  Drag({2, 3}, {2.02f, 0.03f});
  Frame();
  EXPECT_EQ(Floor().WallsCount(), 3);
  EXPECT_EQ(Floor().NodesCount(), 4);
}

TEST_F(NodeEditingTest, AWallDragKeepsDirectionAndLengthWithTheSecondNodeSnapping) {
  auto wall = AddWall({0, 0}, {3, 0});
  // The pointer moves up by 1.1 but the wall by 1: the second node snaps to y = 1 and the first
  // takes the same shift, which keeps the length at 3.
  Drag({1.5f, 0}, {1.5f, 1.1f});
  EXPECT_TRUE(Near(wall->N1()->position, {0, 1}));
  EXPECT_TRUE(Near(wall->N2()->position, {3, 1}));
  ASSERT_EQ(CountCommands<MoveWallCommand>(), 1);
  commands->Undo();
  EXPECT_TRUE(Near(wall->N1()->position, {0, 0}));
  EXPECT_TRUE(Near(wall->N2()->position, {3, 0}));
}

TEST_F(NodeEditingTest, ADragStaticWallStaysButItsDragStillRecordsAMove) {
  auto wall = AddWall({0, 0}, {3, 0});
  wall->DragStatic = true;
  Drag({1.5f, 0}, {1.5f, 1.1f});
  EXPECT_TRUE(Near(wall->N1()->position, {0, 0}));
  EXPECT_EQ(CountCommands<MoveWallCommand>(), 1);
}

TEST_F(NodeEditingTest, WallPanelChangesAndTheMiddleSplitAreRecorded) {
  auto wall = AddWall({0, 0}, {4, 0});
  WallUI* handle = ui->GetWallUI(wall.get());
  handle->OnSetWidth(0.35f);
  handle->OnSetWallNodeAnchor(WallNodeAnchor::Bottom);
  EXPECT_EQ(CountCommands<ChangeWallCommand>(), 2);
  handle->OnSetWidth(0.35f);  // no change, no entry
  EXPECT_EQ(CountCommands<ChangeWallCommand>(), 2);
  commands->Undo();
  commands->Undo();
  // The entries are undone last first, the anchor and then the width, back to the values the wall
  // was created with.
  EXPECT_FLOAT_EQ(wall->Width(), 0.2f);
  EXPECT_EQ(wall->NodeAnchor(), WallNodeAnchor::Center);
  handle->DivideWall();
  EXPECT_EQ(Floor().WallsCount(), 2);
  EXPECT_EQ(CountCommands<SplitWallCommand>(), 1);
}

}  // namespace
}  // namespace plan_editor_test
