#include <gtest/gtest.h>

#include "core/commands/CommandsHandler.h"
#include "core/undo/EntitiesManager.h"
#include "core/commands/WallCommands.h"
#include "engine/scene/World.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanWall.h"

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

  bool Queued(const std::shared_ptr<Wall>& wall) const {
    return floor->wallsToUpdate.Contains(wall);
  }

  engine::World world;
  PlanArea* area;
  std::shared_ptr<PlanArea::PlanFloor> floor;
  CommandsHandler* stack;
};

TEST_F(WallCommandsTest, NodeMoveUndoQueuesItsWallsForTheNextFrameAndRedoReturnsToTheDrop) {
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  world.Step(0.02f);
  wall->N2()->position = Vector2(5, 1);  // the drag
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
  stack->MoveWallCommand(Vector2(0, 0), Vector2(4, 0), wall);
  stack->Undo();
  EXPECT_EQ(wall->N1()->position, Vector2(0, 0));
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
  EXPECT_FALSE(EntitiesManager::ContainsID(firstId));
  EXPECT_TRUE(floor->walls.Empty());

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
  a->N1()->MergeWithNode(d->N2());
  auto corner1 = a->N1(), corner2 = a->N2();
  a->Destroy();
  auto command = stack->DestroyWallCommand(a);
  stack->Undo();
  ASSERT_NE(command->wall, a);
  EXPECT_EQ(command->wall->N1(), corner1);
  EXPECT_EQ(command->wall->N2(), corner2);
  EXPECT_EQ(corner2->RelativeWalls().size(), 2u);
  EXPECT_EQ(floor->walls.Size(), 4u);

  stack->Redo();
  EXPECT_TRUE(command->wall->Disposed());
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
  EXPECT_EQ(command->wall, a);
  EXPECT_EQ(floor->walls.Size(), 3u);
}

TEST_F(WallCommandsTest, SplitUndoMergesTheWallAndRedoSplitsAtTheSamePoint) {
  // Both ends carry other walls, as between two corners of a plan.
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  wall->N1()->ExpandWall(Vector2(0, -3));
  wall->N2()->ExpandWall(Vector2(4, -3));
  wall->SetWidth(0.3f);
  std::shared_ptr<Wall> second;
  auto node = wall->Split(Vector2(1, 0), second);
  ASSERT_TRUE(second);
  EXPECT_FLOAT_EQ(second->Width(), 0.3f);
  auto command = stack->SplitWallCommand(node);
  ASSERT_EQ(floor->walls.Size(), 4u);

  stack->Undo();
  EXPECT_TRUE(node->Disposed());
  ASSERT_TRUE(command->m_wall);
  EXPECT_EQ(floor->walls.Size(), 3u);
  EXPECT_EQ(command->m_wall->N1()->position, Vector2(0, 0));
  EXPECT_EQ(command->m_wall->N2()->position, Vector2(4, 0));

  stack->Redo();
  ASSERT_TRUE(command->m_node);
  EXPECT_EQ(command->m_node->position, Vector2(1, 0));
  EXPECT_EQ(floor->walls.Size(), 4u);
  EXPECT_EQ(command->m_node->RelativeWalls().size(), 2u);
}

TEST_F(WallCommandsTest, SplitUndoOfAFreeWallKeepsOnlyTheSecondPart) {
  // Attention: the node merges into the far end of its first wall; that end has no other wall,
  // so it goes with the wall and the split node stays as the end of the second part.
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  std::shared_ptr<Wall> second;
  auto node = wall->Split(Vector2(1, 0), second);
  auto command = stack->SplitWallCommand(node);
  stack->Undo();
  EXPECT_FALSE(node->Disposed());
  EXPECT_TRUE(wall->Disposed());
  EXPECT_EQ(command->m_wall, second);
  EXPECT_EQ(floor->walls.Size(), 1u);
}

TEST_F(WallCommandsTest, SplitOfANodeWithFewerThanTwoWallsCannotBeUndone) {
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  auto command = stack->SplitWallCommand(wall->N2());
  stack->Undo();
  EXPECT_FALSE(command->m_wall);
  stack->Redo();  // nothing
  EXPECT_EQ(floor->walls.Size(), 1u);
}

}  // namespace
