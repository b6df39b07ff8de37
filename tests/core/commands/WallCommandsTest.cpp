/*
 * Exercises undo and redo of wall edits on a floor plan: moving nodes and walls, drawing, deleting
 * and splitting. The edit is made on the floor first, and the finished result is then handed to
 * the command stack; Undo and Redo work from what the command took in at that moment. Undoing or
 * redoing may replace wall and node objects, so the tests read the current ones from the command
 * (wall, m_wall, m_node) instead of trusting the pointers they began with. World steps let queued
 * wall updates run, which matters wherever a test looks at the update queue or at settled
 * geometry.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/commands/CommandsHandler.h"
#include "core/undo/EntitiesManager.h"
#include "core/commands/WallCommands.h"
#include "engine/core/JsonUtility.h"
#include "engine/scene/World.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanRoom.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallData.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector2;
using Node = PlanArea::Node;
using Wall = PlanArea::Wall;

class WallCommandsTest : public ::testing::Test {
 protected:
  WallCommandsTest() {
    area = SceneObject::Create("Plan")->AddComponent<PlanArea>();
    floor = area->AddNewFloor(2.7f)->shared_from_this();
    stack = SceneObject::Create("Commands")->AddComponent<CommandsHandler>();
    world.Step(0.02f);
  }

  // True while the wall waits in the floor's update queue; a world step takes it out again.
  bool Queued(const std::shared_ptr<Wall>& wall) const {
    return floor->wallsToUpdate.Contains(wall);
  }

  // Being declared first, it is destroyed last, after floor has let go of its reference.
  engine::World world;
  PlanArea* area;
  std::shared_ptr<PlanArea::PlanFloor> floor;
  CommandsHandler* stack;
};

TEST_F(WallCommandsTest, NodeMoveUndoQueuesItsWallsForTheNextFrameAndRedoReturnsToTheDrop) {
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  world.Step(0.02f);
  wall->N2()->position = Vector2(5, 1);  // the drag
  // The node already stands at the drop point. The command gets both ends of the drag, so Undo
  // goes to (4, 0) and Redo to (5, 1).
  stack->MoveNodeCommand(Vector2(4, 0), Vector2(5, 1), wall->N2());
  stack->Undo();
  EXPECT_EQ(wall->N2()->position, Vector2(4, 0));
  EXPECT_TRUE(Queued(wall));
  world.Step(0.02f);
  EXPECT_FALSE(Queued(wall));
  stack->Redo();
  EXPECT_EQ(wall->N2()->position, Vector2(5, 1));
}

TEST_F(WallCommandsTest, WallMoveUndoMovesBothNodesAndReshapesTheNeighbour) {
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  auto neighbour = wall->N2()->ExpandWall(Vector2(4, 3));
  wall->N1()->position = Vector2(0, 1);
  wall->N2()->position = Vector2(4, 1);
  // Only the start positions are passed. Redo later brings N2 back to (4, 1), so the end positions
  // are those the nodes have at this call, and the nodes must be moved before it.
  stack->MoveWallCommand(Vector2(0, 0), Vector2(4, 0), wall);
  stack->Undo();
  EXPECT_EQ(wall->N1()->position, Vector2(0, 0));
  // ExpandWall starts the new wall on the node it is called on, so neighbour's N1 follows wall's
  // N2. Its shape changes although the command names another wall, hence it must be queued too.
  EXPECT_EQ(neighbour->N1()->position, Vector2(4, 0));
  EXPECT_TRUE(Queued(neighbour));
  // A disposed node is skipped; the other still moves.
  wall->N1()->Dispose();
  stack->Redo();
  EXPECT_EQ(wall->N1()->position, Vector2(0, 0));
  EXPECT_EQ(wall->N2()->position, Vector2(4, 1));
}

TEST_F(WallCommandsTest, DrawnWallUndoRedoMakesANewWallWithNewIdAndDefaultWidth) {
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  wall->SetWidth(0.35f);
  const engine::Guid firstId = wall->m_objectId;
  auto command = stack->CreateWallCommand(wall);
  stack->Undo();
  EXPECT_TRUE(wall->Disposed());
  EXPECT_TRUE(wall->N1()->Disposed());  // lonely end nodes go with it
  // The id has to leave the registry as well, or a lookup would still find a disposed wall.
  EXPECT_FALSE(EntitiesManager::ContainsID(firstId));
  EXPECT_TRUE(floor->walls.Empty());

  // Redo draws a fresh wall between the same end points instead of reviving the old one. Identity,
  // width and end nodes are new, and the old pointer stays on a disposed wall.
  stack->Redo();
  ASSERT_NE(command->wall, wall);
  EXPECT_FALSE(command->wall->Disposed());
  EXPECT_NE(command->wall->m_objectId, firstId);
  EXPECT_FLOAT_EQ(command->wall->Width(), Wall::kInitialWidth);
  EXPECT_EQ(command->wall->N1()->position, Vector2(0, 0));
  EXPECT_EQ(command->wall->N2()->position, Vector2(4, 0));
  EXPECT_NE(command->wall->N1(), wall->N1());  // new end nodes
  EXPECT_EQ(floor->walls.Size(), 1u);
}

TEST_F(WallCommandsTest, DeletedWallBetweenSurvivingNodesIsRejoinedToThem) {
  // A square: deleting one side leaves both its nodes on the other sides.
  auto a = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  auto b = a->N2()->ExpandWall(Vector2(4, 4));
  auto c = b->N2()->ExpandWall(Vector2(0, 4));
  auto d = c->N2()->ExpandWall(Vector2(0, 0));
  // The fourth side ends in a node of its own that merely lies on a's N1; merging the two closes
  // the square.
  a->N1()->MergeWithNode(d->N2());
  // Read after the merge, so corner1 is the node that a really ends on.
  auto corner1 = a->N1(), corner2 = a->N2();
  a->Destroy();
  // The command receives a wall that is already destroyed, so the end nodes needed for the undo
  // must still be obtainable from it.
  auto command = stack->DestroyWallCommand(a);
  stack->Undo();
  ASSERT_NE(command->wall, a);
  EXPECT_EQ(command->wall->N1(), corner1);
  EXPECT_EQ(command->wall->N2(), corner2);
  EXPECT_EQ(corner2->RelativeWalls().size(), 2u);
  EXPECT_EQ(floor->walls.Size(), 4u);

  stack->Redo();
  EXPECT_TRUE(command->wall->Disposed());
  // The corner outlives the wall because side d still hangs on it.
  EXPECT_FALSE(corner1->Disposed());
}

TEST_F(WallCommandsTest, RestoringBetweenNodesAlreadyJoinedRestoresNothing) {
  auto a = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  auto keep = a->N1()->ExpandWall(Vector2(-1, 0));   // keeps N1 alive
  auto keep2 = a->N2()->ExpandWall(Vector2(5, 0));   // keeps N2 alive
  auto n1 = a->N1(), n2 = a->N2();
  a->Destroy();
  auto other = n1->ExpandWall(Vector2(4, 0));
  n2->MergeWithNode(other->N2());  // N1 and N2 are joined again by another wall
  auto command = stack->DestroyWallCommand(a);
  stack->Undo();
  // The command still points at the destroyed wall, so nothing was put in its place. The three
  // walls left are keep, keep2 and other.
  EXPECT_EQ(command->wall, a);
  EXPECT_EQ(floor->walls.Size(), 3u);
}

TEST_F(WallCommandsTest, SplitUndoMergesTheWallAndRedoSplitsAtTheSamePoint) {
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  wall->SetWidth(0.3f);
  std::shared_ptr<Wall> second;
  // The original wall is shortened to end at the new node, here from length 4 to 1, and the
  // remaining 3 come back through the second argument.
  auto node = wall->Split(Vector2(1, 0), second);
  ASSERT_TRUE(second);
  EXPECT_FLOAT_EQ(second->Width(), 0.3f);
  // The split node alone is enough, as the two parts are the walls that meet at it.
  auto command = stack->SplitWallCommand(node);
  ASSERT_EQ(floor->walls.Size(), 2u);

  stack->Undo();
  EXPECT_TRUE(node->Disposed());
  ASSERT_TRUE(command->m_wall);
  EXPECT_EQ(floor->walls.Size(), 1u);
  EXPECT_EQ(command->m_wall->N1()->position, Vector2(0, 0));
  EXPECT_EQ(command->m_wall->N2()->position, Vector2(4, 0));

  stack->Redo();
  ASSERT_TRUE(command->m_node);
  EXPECT_EQ(command->m_node->position, Vector2(1, 0));
  EXPECT_EQ(floor->walls.Size(), 2u);
  EXPECT_EQ(command->m_node->RelativeWalls().size(), 2u);
}

// Which ends of the split wall carry another wall.
struct SplitEnds {
  // Becomes part of the test name, so it must be unique and hold only characters GoogleTest
  // accepts there.
  const char* name;
  bool atN1, atN2;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SplitEnds; without it, failures would show the raw bytes of the struct.
void PrintTo(const SplitEnds& ends, std::ostream* os) { *os << ends.name; }

class SplitUndoTest : public WallCommandsTest, public ::testing::WithParamInterface<SplitEnds> {};

TEST_P(SplitUndoTest, UndoBringsBackTheWholeWallAndRedoSplitsItAgain) {
  const SplitEnds ends = GetParam();
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  auto left = ends.atN1 ? wall->N1()->ExpandWall(Vector2(0, -3)) : nullptr;
  auto right = ends.atN2 ? wall->N2()->ExpandWall(Vector2(4, -3)) : nullptr;
  const std::size_t others = (left ? 1u : 0u) + (right ? 1u : 0u);
  wall->SetWidth(0.3f);
  wall->SetNodeAnchor(WallNodeAnchor::Bottom);  // not carried over by a split
  world.Step(0.02f);
  const engine::Guid id = wall->m_objectId;
  const auto n1 = wall->N1();
  const float height = wall->Height();
  // Recorded before the split, so it still holds the anchor that the undo has to bring back.
  const auto record = wall->Serialize();

  std::shared_ptr<Wall> second;
  auto node = wall->Split(Vector2(1, 0), second);
  ASSERT_TRUE(second);
  auto command = stack->SplitWallCommand(node);

  // The second pass starts from a redo instead of the first split, which reveals state lost in one
  // full round.
  for (int cycle = 0; cycle < 2; ++cycle) {
    SCOPED_TRACE(cycle);
    // Must be read before the undo, which disposes the split node and the second part.
    const auto far = command->m_node->RelativeWalls().back()->N2();  // the second part's far end
    stack->Undo();
    world.Step(0.02f);
    EXPECT_TRUE(node->Disposed());
    EXPECT_TRUE(second->Disposed());
    // Unlike a redrawn wall, the merged wall is the original object under its original id, so
    // references held elsewhere stay valid.
    ASSERT_EQ(command->m_wall, wall);
    EXPECT_FALSE(wall->Disposed());
    EXPECT_EQ(wall->m_objectId, id);
    EXPECT_EQ(EntitiesManager::GetObject<Wall>(id), wall.get());
    EXPECT_EQ(wall->N1(), n1);
    EXPECT_EQ(wall->N2(), far);
    EXPECT_FALSE(far->Disposed());
    EXPECT_EQ(wall->N1()->position, Vector2(0, 0));
    EXPECT_EQ(wall->N2()->position, Vector2(4, 0));
    EXPECT_FLOAT_EQ(wall->Length(), 4.0f);
    EXPECT_FLOAT_EQ(wall->Width(), 0.3f);
    EXPECT_FLOAT_EQ(wall->Height(), height);
    EXPECT_EQ(floor->walls.Size(), 1u + others);
    EXPECT_EQ(n1->RelativeWalls().size(), left ? 2u : 1u);
    EXPECT_EQ(far->RelativeWalls().size(), right ? 2u : 1u);
    if (left) {
      EXPECT_EQ(left->N1(), n1);
    }
    if (right) {
      EXPECT_EQ(right->N1(), far);
    }
    // The far node is the one the split left there; everything else is the wall's own record.
    auto restored = wall->Serialize();
    EXPECT_EQ(restored.n2, far->ID());
    restored.n2 = record.n2;
    EXPECT_EQ(engine::JsonUtility::ToJson(restored), engine::JsonUtility::ToJson(record));

    stack->Redo();
    ASSERT_TRUE(command->m_node);
    EXPECT_EQ(command->m_node->position, Vector2(1, 0));
    EXPECT_EQ(wall->N2(), command->m_node);
    EXPECT_EQ(wall->m_objectId, id);
    EXPECT_EQ(floor->walls.Size(), 2u + others);
    const auto parts = command->m_node->RelativeWalls();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1]->N2()->position, Vector2(4, 0));
    EXPECT_FLOAT_EQ(parts[1]->Width(), 0.3f);
    // A neighbour at the far end has to hang on the new second part, not on the shortened wall.
    if (right) {
      EXPECT_EQ(right->N1(), parts[1]->N2());
    }
    // The next pass must check that its undo disposes the node and part made by this redo, not
    // those of the first split.
    node = command->m_node;
    second = parts[1];
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, SplitUndoTest,
                         ::testing::Values(SplitEnds{"FreeStanding", false, false}, SplitEnds{"NeighbourAtN1", true, false},
                                           SplitEnds{"NeighbourAtN2", false, true}, SplitEnds{"BothEnds", true, true}),
                         [](const ::testing::TestParamInfo<SplitEnds>& info) { return std::string(info.param.name); });

TEST_F(WallCommandsTest, SplitUndoInAClosedRoomKeepsTheRoomOnTheWholeWall) {
  auto a = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  auto b = a->N2()->ExpandWall(Vector2(4, 4));
  auto c = b->N2()->ExpandWall(Vector2(0, 4));
  auto d = c->N2()->ExpandWall(Vector2(0, 0));
  a->N1()->MergeWithNode(d->N2());
  ASSERT_EQ(floor->RoomsCount(), 1);
  const auto room = floor->Rooms().front();
  std::shared_ptr<Wall> second;
  auto command = stack->SplitWallCommand(a->Split(Vector2(1, 0), second));
  // Splitting one side of the square gives the room five walls; the undo has to bring it back to
  // four without replacing the room object.
  ASSERT_EQ(room->Walls().size(), 5u);

  stack->Undo();
  ASSERT_EQ(floor->RoomsCount(), 1);
  EXPECT_EQ(floor->Rooms().front(), room);
  EXPECT_EQ(room->Walls().size(), 4u);
  EXPECT_TRUE(room->IsWallInside(a.get()));
  EXPECT_FALSE(room->IsWallInside(second.get()));
  EXPECT_EQ(a->N2(), b->N1());

  stack->Redo();
  ASSERT_EQ(floor->RoomsCount(), 1);
  EXPECT_EQ(floor->Rooms().front(), room);
  EXPECT_EQ(room->Walls().size(), 5u);
}

TEST_F(WallCommandsTest, SplitOfANodeWithFewerThanTwoWallsCannotBeUndone) {
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  // N2 carries a single wall, so there is no pair to merge: Undo leaves m_wall empty and Redo has
  // nothing to split.
  auto command = stack->SplitWallCommand(wall->N2());
  stack->Undo();
  EXPECT_FALSE(command->m_wall);
  stack->Redo();  // nothing
  EXPECT_EQ(floor->walls.Size(), 1u);
}

}  // namespace
