#include <stdexcept>

#include "engine/scene/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "plan/PlanRoom.h"
#include "tests/plan/PlanFixture.h"

namespace plan_testing {
namespace {

using engine::Vector3;

class PlanNodeTest : public PlanFixture {
 protected:
  PlanNodeTest() {
    PlanArea::PlanFloor::s_solveRooms = [this](PlanArea::PlanFloor& f, Node& n) {
      EXPECT_EQ(&f, floor.get());
      solvedAt.push_back(n.ID());
    };
  }
  ~PlanNodeTest() override { PlanArea::PlanFloor::s_solveRooms = nullptr; }

  bool Joined(const NodePtr& a, const NodePtr& b) const {
    for (const auto& n : a->GetRelativeNodes())
      if (n == b) return true;
    return false;
  }

  std::vector<std::uint32_t> solvedAt;
};

TEST_F(PlanNodeTest, MergingANodeWithItselfChangesNothingAndMisuseRaisesTheFixedMessages) {
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(2, 0));
  Node::MergeNodes(wall->N1(), wall->N1());
  EXPECT_FALSE(wall->N1()->Disposed());
  EXPECT_TRUE(solvedAt.empty());

  try {
    wall->N1()->MergeWithNode(nullptr);
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Can't merge node with null");
  }
  auto* upper = area->AddNewFloor(3.0f);
  auto above = upper->CreateNewWall(Vector2(0, 0), Vector2(2, 0));
  try {
    wall->N1()->MergeWithNode(above->N1());
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Fail to merge nodes with different areas");
  }
  EXPECT_EQ(wall->N1()->WallsCount(), 1);
  EXPECT_EQ(above->N1()->WallsCount(), 1);
  try {
    Node(Vector2(), nullptr, floor);
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Node must be relative to wall");
  }
}

TEST_F(PlanNodeTest, DroppingANodeOntoItsOnlyNeighbourCollapsesTheWallWithoutRoomDetection) {
  auto walls = Chain({Vector2(-2, 0), Vector2(0, 0), Vector2(1, 0)});
  const NodePtr a = walls[1]->N1(), b = walls[1]->N2();
  a->MergeWithNode(b);
  EXPECT_TRUE(walls[1]->Disposed());
  EXPECT_TRUE(b->Disposed());
  EXPECT_FALSE(a->Disposed());
  EXPECT_EQ(a->RelativeWalls(), std::vector<WallPtr>{walls[0]});
  EXPECT_TRUE(solvedAt.empty());
  EXPECT_EQ(floor->GetNodeByID(b->ID()), nullptr);
}

TEST_F(PlanNodeTest, AMergeKeepsOneWallPerPairOfNodesAndMovesEveryOtherWall) {
  // A joins C; B joins C and D. Dropping B onto A must not give A a second wall to C.
  auto ac = floor->CreateNewWall(Vector2(0, 0), Vector2(2, 2));
  const NodePtr a = ac->N1(), c = ac->N2();
  auto bc = c->ExpandWall(Vector2(4, 0));
  const NodePtr b = bc->N2();
  auto bd = b->ExpandWall(Vector2(6, 0));
  const NodePtr d = bd->N2();
  Step();

  a->MergeWithNode(b);
  EXPECT_TRUE(bc->Disposed());
  EXPECT_FALSE(ac->Disposed());
  EXPECT_TRUE(b->Disposed());
  EXPECT_EQ(bd->N1(), a);
  EXPECT_EQ(a->RelativeWalls(), (std::vector<WallPtr>{ac, bd}));
  EXPECT_TRUE(Joined(a, d));
  EXPECT_EQ(c->WallsCount(), 1);
  EXPECT_EQ(solvedAt, std::vector<std::uint32_t>{a->ID()});
  // The survivor and its neighbours' walls wait for the next rebuild.
  EXPECT_TRUE(floor->nodesToUpdate.Contains(a));
  EXPECT_TRUE(floor->wallsToUpdate.Contains(ac));
  EXPECT_TRUE(floor->wallsToUpdate.Contains(bd));
}

TEST_F(PlanNodeTest, DeletingANodeBetweenTwoWallsKeepsTheSecondWallAcrossTheGap) {
  auto walls = Chain({Vector2(-2, -2), Vector2(-2, 0), Vector2(0, 0), Vector2(2, 0), Vector2(2, -2)});
  const NodePtr n = walls[1]->N2();  // walls: first to A (-2, 0), second to B (2, 0)
  const NodePtr a = walls[1]->N1(), b = walls[2]->N2();
  WallPtr merge;
  ASSERT_TRUE(n->DestroyWithSaveWall(merge));
  EXPECT_EQ(merge, walls[2]);
  EXPECT_TRUE(n->Disposed());
  EXPECT_TRUE(walls[1]->Disposed());
  EXPECT_EQ(merge->N1(), a);
  EXPECT_EQ(merge->N2(), b);
}

TEST_F(PlanNodeTest, DeletingTheMiddleOfAFreeChainRemovesTheFirstWallAndItsFreeEnd) {
  auto walls = Chain({Vector2(-2, 0), Vector2(0, 0), Vector2(2, 0)});
  const NodePtr n = walls[0]->N2();
  const NodePtr a = walls[0]->N1();
  WallPtr merge;
  EXPECT_TRUE(n->DestroyWithSaveWall(merge));
  EXPECT_TRUE(walls[0]->Disposed());
  EXPECT_TRUE(a->Disposed());
  EXPECT_FALSE(n->Disposed());
  EXPECT_EQ(n->RelativeWalls(), std::vector<WallPtr>{walls[1]});
  EXPECT_EQ(merge, walls[1]);
}

TEST_F(PlanNodeTest, DeletingANodeGivesNoWallWhenTheKeptWallDidNotSurvive) {
  // N joins A and B, and A and B are joined already: the kept wall N-B would duplicate A-B.
  auto walls = Ring({Vector2(0, 0), Vector2(2, 0), Vector2(1, 2)});
  const NodePtr n = walls[1]->N1();  // (2, 0): first wall to (0, 0), second to (1, 2)
  WallPtr merge = walls[0];
  EXPECT_TRUE(n->DestroyWithSaveWall(merge));
  EXPECT_TRUE(walls[1]->Disposed());
  EXPECT_FALSE(merge);
  EXPECT_EQ(floor->WallsCount(), 1);
}

TEST_F(PlanNodeTest, ANodeWithOneWallOrADisposedNodeIsNotDeleted) {
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(2, 0));
  WallPtr merge = wall;
  EXPECT_FALSE(wall->N1()->DestroyWithSaveWall(merge));
  EXPECT_FALSE(merge);
  EXPECT_FALSE(wall->Disposed());
  auto loose = std::make_shared<Node>(Vector2(), floor);
  loose->Dispose();
  EXPECT_FALSE(loose->DestroyWithSaveWall(merge));
}

TEST_F(PlanNodeTest, DeletingANodeKeepingAChosenWallStretchesItToTheOtherFarNodeOfAFreeChain) {
  for (int keepIndex : {0, 1}) {
    SCOPED_TRACE(keepIndex);
    auto walls = Chain({Vector2(-2, 5.0f * keepIndex), Vector2(0, 5.0f * keepIndex), Vector2(2, 5.0f * keepIndex)});
    const NodePtr n = walls[0]->N2();
    const NodePtr a = walls[0]->N1(), b = walls[1]->N2();
    const WallPtr keep = walls[keepIndex], drop = walls[1 - keepIndex];
    solvedAt.clear();
    ASSERT_TRUE(n->DestroyKeepingWall(keep));
    EXPECT_TRUE(n->Disposed());
    EXPECT_TRUE(drop->Disposed());
    EXPECT_FALSE(keep->Disposed());
    EXPECT_FALSE(a->Disposed());
    EXPECT_FALSE(b->Disposed());
    EXPECT_EQ(keep->N1(), a);  // the direction stays
    EXPECT_EQ(keep->N2(), b);
    EXPECT_EQ(a->RelativeWalls(), std::vector<WallPtr>{keep});
    EXPECT_EQ(b->RelativeWalls(), std::vector<WallPtr>{keep});
    EXPECT_TRUE(floor->wallsToUpdate.Contains(keep));
    const NodePtr kept = keepIndex == 0 ? b : a;  // the node the kept wall was moved onto
    EXPECT_EQ(solvedAt, std::vector<std::uint32_t>{kept->ID()});
  }
  EXPECT_EQ(floor->WallsCount(), 2);
}

TEST_F(PlanNodeTest, DeletingANodeKeepingAWallRefusesWhatWouldBreakTheGraph) {
  auto ring = Ring({Vector2(0, 0), Vector2(2, 0), Vector2(1, 2)});
  auto chain = Chain({Vector2(5, 0), Vector2(6, 0), Vector2(7, 0)});
  const NodePtr n = ring[1]->N1();
  auto loose = std::make_shared<Node>(Vector2(), floor);
  loose->Dispose();
  solvedAt.clear();
  EXPECT_FALSE(n->DestroyKeepingWall(ring[1]));  // far nodes joined: it would duplicate that wall
  EXPECT_FALSE(chain[0]->N2()->DestroyKeepingWall(ring[0]));  // not a wall of the node
  EXPECT_FALSE(chain[0]->N2()->DestroyKeepingWall(nullptr));
  EXPECT_FALSE(chain[0]->N1()->DestroyKeepingWall(chain[0]));  // one wall only
  EXPECT_FALSE(loose->DestroyKeepingWall(chain[0]));
  EXPECT_EQ(floor->WallsCount(), 5);
  EXPECT_FALSE(n->Disposed());
  EXPECT_EQ(n->RelativeWalls().size(), 2u);
  EXPECT_EQ(chain[0]->N2()->RelativeWalls().size(), 2u);
  EXPECT_TRUE(solvedAt.empty());
}

TEST_F(PlanNodeTest, ExpandingStartsAWallAtTheNodeAndTheNodeReportsItsNeighbours) {
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(2, 0));
  auto up = wall->N1()->ExpandWall(Vector2(0, 2));
  EXPECT_EQ(up->N1(), wall->N1());
  EXPECT_EQ(up->N2()->ID(), 3u);
  EXPECT_EQ(wall->N1()->GetRelativeNodes(), (std::vector<NodePtr>{wall->N2(), up->N2()}));
  EXPECT_EQ(wall->N1()->OtherWalls(wall.get()), std::vector<WallPtr>{up});
}

TEST_F(PlanNodeTest, WorldPositionDropsTheHeightAndFollowsTheFloorTransform) {
  floor->trs->SetLocalPosition(Vector3(1, 2, 3));
  auto node = std::make_shared<Node>(Vector2(), floor);
  node->SetWorldPosition(Vector3(5, 9, 7));
  EXPECT_EQ(node->position, Vector2(4, 4));
  EXPECT_TRUE((node->WorldPosition() - Vector3(5, 2, 7)).SqrMagnitude() < 1e-10f);
  EXPECT_TRUE(node->SetID(4));
  EXPECT_FALSE(node->SetID(5));
  EXPECT_EQ(node->ID(), 4u);
  auto orphan = std::make_shared<Node>(Vector2(1, 1), nullptr);
  EXPECT_EQ(orphan->WorldPosition(), Vector3::Zero());
}

TEST_F(PlanNodeTest, AWallRemovalReSolvesRoomsOnlyFromALiveEndOfARoomWall) {
  // A room elsewhere that the walls below are made to bound.
  auto host = PlanRoom::InstantiateRoom(floor, Ring({Vector2(20, 0), Vector2(22, 0), Vector2(22, 2)}));
  solvedAt.clear();

  auto lone = floor->CreateNewWall(Vector2(0, 0), Vector2(1, 0));
  lone->Destroy();
  EXPECT_TRUE(solvedAt.empty());  // it bounded no room

  auto single = floor->CreateNewWall(Vector2(0, 5), Vector2(1, 5));
  single->AddRoom(host);
  EXPECT_TRUE(single->InRoom());
  single->Destroy();
  EXPECT_TRUE(solvedAt.empty());  // both of its nodes went with it

  auto walls = Chain({Vector2(0, 9), Vector2(2, 9), Vector2(2, 7)});
  walls[0]->AddRoom(host);
  walls[0]->Destroy(false);
  EXPECT_TRUE(solvedAt.empty());
  walls[1]->N2()->ExpandWall(Vector2(4, 7));
  walls[1]->AddRoom(host);
  walls[1]->Destroy();
  // The first node (2, 9) was left without walls; the second one still has a wall.
  EXPECT_EQ(solvedAt, std::vector<std::uint32_t>{walls[1]->N2()->ID()});
}

TEST_F(PlanNodeTest, SwitchingRenderersReachesInactiveOnesAndQueuesNothing) {
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(1, 0));
  Step();
  engine::SceneObject* side = engine::SceneObject::Create("Side");
  side->GetTransform().SetParent(&wall->wallMono->GetSceneObject().GetTransform(), false);
  auto* renderer = side->AddComponent<engine::MeshRenderer>();
  side->SetActive(false);
  wall->SetActiveRenderers(false);
  EXPECT_FALSE(renderer->IsEnabled());
  EXPECT_TRUE(floor->wallsToUpdate.Empty());
  wall->SetActiveRenderers(true);
  EXPECT_TRUE(renderer->IsEnabled());
}

}  // namespace
}  // namespace plan_testing
