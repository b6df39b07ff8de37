/*
 * Exercises the edits a wall supports on a live floor: changing its length, swapping nodes,
 * splitting, merging with a node and destroying. Each edit is checked on the wall and on what it
 * shares with others, namely the end nodes, the floor's wall count and update queues, and the ids
 * registered in EntitiesManager. Edits change the nodes at once, while the geometry is only queued
 * and follows in the next step.
 */
#include <stdexcept>

#include "core/undo/EntitiesManager.h"
#include "tests/plan/PlanFixture.h"

namespace plan_testing {
namespace {

class PlanWallEditTest : public PlanFixture {};

TEST_F(PlanWallEditTest, SetLengthKeepsTheEndNamedByTheLengthAnchor) {
  // The wall grows from 2 to 3. Center splits the extra 1 into 0.5 at each end, Left keeps N1 in
  // place and Right keeps N2.
  struct Case {
    WallLengthAnchor anchor;
    Vector2 n1, n2;
  } cases[] = {{WallLengthAnchor::Center, {-0.5f, 0}, {2.5f, 0}},
               {WallLengthAnchor::Left, {0, 0}, {3, 0}},
               {WallLengthAnchor::Right, {-1, 0}, {2, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(2, 0));
    Step();
    wall->lengthAnchor = c.anchor;
    wall->SetLength(3.0f);
    EXPECT_EQ(wall->N1()->position, c.n1);
    EXPECT_EQ(wall->N2()->position, c.n2);
    EXPECT_TRUE(floor->wallsToUpdate.Contains(wall));  // the geometry follows in the next step
    // Clears the floor, since the next case builds its wall in the same place.
    wall->Destroy();
  }
}

TEST_F(PlanWallEditTest, InnerLengthAddsHalfTheCrossingWallsOnlyBetweenTwoCorners) {
  // The chain is U-shaped: walls[1] is the crossbar and meets one perpendicular wall at each end.
  auto walls = Chain({Vector2(0, -2), Vector2(0, 0), Vector2(2, 0), Vector2(2, -2)});
  walls[0]->SetWidth(0.3f);
  walls[2]->SetWidth(0.1f);
  walls[1]->lengthAnchor = WallLengthAnchor::Left;
  // The inner length is measured between the faces of the crossing walls, so half of each width is
  // added for the node length: 3 + 0.15 + 0.05 = 3.2.
  walls[1]->SetInnerLength(3.0f);
  EXPECT_FLOAT_EQ(walls[1]->Length(), 3.2f);
  // A third wall at one end: the value is the node length.
  walls[1]->N2()->ExpandWall(Vector2(5, 5));
  walls[1]->SetInnerLength(3.0f);
  EXPECT_FLOAT_EQ(walls[1]->Length(), 3.0f);
}

// Two rooms side by side sharing the wall x = 2: the bottom wall of the left room runs from its
// own corner (0, 0) to the node (2, 0) where the shared wall and the right room's wall meet it.
TEST_F(PlanWallEditTest, ATypedLengthOfACentredWallMovesItsFreeEndAndLeavesTheOtherRoomsWalls) {
  struct Case {
    const char* name;
    bool sharedAtN2;  // the shared node is the wall's N2 (else its N1)
    float y;          // each case stands apart on the floor
  } cases[] = {{"shared node at the end", true, 0}, {"shared node at the start", false, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector2 own(0, c.y), joint(2, c.y);
    auto wall = c.sharedAtN2 ? floor->CreateNewWall(own, joint) : floor->CreateNewWall(joint, own);
    auto* shared = (c.sharedAtN2 ? wall->N2() : wall->N1()).get();
    auto* free = (c.sharedAtN2 ? wall->N1() : wall->N2()).get();
    auto sharedWall = shared->ExpandWall(Vector2(2, c.y + 3));
    auto rightRoomWall = shared->ExpandWall(Vector2(5, c.y));
    // This node also carries a second wall. It counts as free because only two walls meet there,
    // against three at the shared node.
    free->ExpandWall(Vector2(0, c.y + 3));
    Step();
    const float rightLength = rightRoomWall->Length();
    // A centred wall would normally move both ends by 0.5. Here the shared node holds still and
    // the other end takes the whole change, from x = 0 to -1. No half widths are added, since one
    // end is not a plain corner.
    wall->SetInnerLength(3.0f);
    EXPECT_EQ(shared->position, joint);
    EXPECT_NEAR(free->position.x, -1, 1e-5f);
    EXPECT_FLOAT_EQ(wall->Length(), 3.0f);
    EXPECT_FLOAT_EQ(rightRoomWall->Length(), rightLength);
    EXPECT_NEAR(sharedWall->LengthVector().x, 0, 1e-5f) << "the shared wall stays upright";
    // The one-sided move is decided for this call only; the wall's stored anchor must not change.
    EXPECT_EQ(wall->lengthAnchor, WallLengthAnchor::Center);
  }
}

TEST_F(PlanWallEditTest, SquareIsHeightTimesLengthToTwoDecimals) {
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(3.333f, 0));
  EXPECT_FLOAT_EQ(wall->Square(), 9.0f);
  // The wall takes its height from the floor, so a change after its creation shows in the area:
  // 3.333 * 2.5 = 8.3325, rounded to 8.33.
  floor->SetHeight(2.5f);
  EXPECT_FLOAT_EQ(wall->Square(), 8.33f);
  EXPECT_FLOAT_EQ(wall->Height(), 2.5f);
}

TEST_F(PlanWallEditTest, ConstructionAndSwapMisuseRaiseTheFixedMessages) {
  // A second floor supplies nodes that belong to a different area.
  auto* upper = area->AddNewFloor(3.0f);
  auto mine = floor->CreateNewWall(Vector2(0, 0), Vector2(1, 0));
  auto theirs = upper->CreateNewWall(Vector2(0, 0), Vector2(1, 0));
  // Counted after the setup, so the comparison below shows that the refused calls left nothing
  // registered.
  const std::size_t registered = EntitiesManager::RegisteredCount();
  // The swap reports the same message whether the new node is already the wall's other end or the
  // node to be replaced is not one of its ends.
  struct Case {
    const char* message;
    std::function<void()> call;
  } cases[] = {
      {"Wall Must be relative to PlanArea", [] { Wall::Create(Vector2(), Vector2(1, 1), nullptr); }},
      {"You can't create wall with different area node",
       [&] { Wall::Create(mine->N1(), theirs->N2(), floor, ""); }},
      {"Can't swap to null node", [&] { mine->SwapNode(mine->N1().get(), nullptr); }},
      {"Fail to swap node", [&] { mine->SwapNode(mine->N1().get(), mine->N2()); }},
      {"Fail to swap node", [&] { mine->SwapNode(theirs->N1().get(), theirs->N2()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      c.call();
      // Records the failure without throwing, so the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  EXPECT_EQ(EntitiesManager::RegisteredCount(), registered);
  EXPECT_EQ(floor->WallsCount(), 1);
  EXPECT_EQ(mine->N1()->position, Vector2(0, 0));
}

TEST_F(PlanWallEditTest, SplitEndsTheWallAtANewNodeAndAPlainWallOfTheSameWidthRunsOn) {
  auto walls = Chain({Vector2(0, 0), Vector2(4, 0), Vector2(4, 3)});
  // Width, node anchor and length anchor are all moved off their defaults, to show that only the
  // width passes to the new wall.
  walls[0]->SetWidth(0.35f);
  walls[0]->SetNodeAnchor(WallNodeAnchor::Bottom);
  walls[0]->lengthAnchor = WallLengthAnchor::Left;
  // Held separately because the split replaces N2, and the old node's disposal has to be checked
  // afterwards.
  const NodePtr oldEnd = walls[0]->N2();
  WallPtr next;
  // The original wall keeps (0, 0) to (1, 0), the wall handed back through next covers (1, 0) to
  // (4, 0), and the returned node joins them.
  NodePtr middle = walls[0]->Split(Vector2(1, 0), next);
  ASSERT_TRUE(middle && next);
  EXPECT_EQ(walls[0]->N2(), middle);
  EXPECT_EQ(next->N1(), middle);
  EXPECT_FLOAT_EQ(next->Width(), 0.35f);
  EXPECT_EQ(next->NodeAnchor(), WallNodeAnchor::Center);
  EXPECT_EQ(next->lengthAnchor, WallLengthAnchor::Center);
  // The old end node carried another wall: the new wall's own end took it over.
  EXPECT_TRUE(oldEnd->Disposed());
  EXPECT_EQ(next->N2(), walls[1]->N1());
  EXPECT_EQ(next->N2()->position, Vector2(4, 0));
  EXPECT_EQ(middle->RelativeWalls(), (std::vector<WallPtr>{walls[0], next}));
  EXPECT_TRUE(floor->nodesToUpdate.Contains(middle));

  // At a free end the old node is simply disposed.
  WallPtr half;
  const NodePtr freeEnd = walls[1]->N2();
  // The wall from (4, 0) to (4, 3) is cut at (4, 1.5). Each split adds one wall, so the floor goes
  // from 2 to 4 in this test.
  walls[1]->SplitByHalf(half);
  EXPECT_TRUE(freeEnd->Disposed());
  EXPECT_EQ(half->N2()->position, Vector2(4, 3));
  EXPECT_EQ(walls[1]->N2()->position, Vector2(4, 1.5f));
  EXPECT_EQ(floor->WallsCount(), 4);
}

TEST_F(PlanWallEditTest, ANodeDroppedOntoAWallSplitsItThere) {
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  auto stub = floor->CreateNewWall(Vector2(2, 0), Vector2(2, 3));
  // The stub's first node lies on the wall's middle and becomes the joint itself, with no extra
  // node. Three walls then meet there: the two halves and the stub.
  ASSERT_TRUE(wall->MergeWithNode(stub->N1()));
  EXPECT_EQ(wall->N2(), stub->N1());
  EXPECT_EQ(stub->N1()->WallsCount(), 3);
  EXPECT_EQ(floor->WallsCount(), 3);

  // A node already joined to the wall's neighbourhood, its own end or none is refused.
  const int walls = floor->WallsCount();
  EXPECT_FALSE(wall->MergeWithNode(stub->N2()));
  EXPECT_FALSE(wall->MergeWithNode(wall->N1()));
  EXPECT_FALSE(wall->MergeWithNode(nullptr));
  EXPECT_EQ(floor->WallsCount(), walls);
}

TEST_F(PlanWallEditTest, DestroyingTheLastWallAtANodeDisposesItAndASecondDestroyIsRefused) {
  auto walls = Chain({Vector2(0, 0), Vector2(2, 0), Vector2(2, 2)});
  // Copied beforehand, because it is looked up after the wall is gone.
  const engine::Guid id = walls[0]->ObjectID();
  EXPECT_TRUE(EntitiesManager::ContainsID(id));
  EXPECT_TRUE(walls[0]->Destroy());
  EXPECT_FALSE(walls[0]->Destroy());
  EXPECT_FALSE(walls[0]->DestroyObject());
  EXPECT_FALSE(EntitiesManager::ContainsID(id));
  EXPECT_TRUE(walls[0]->N1()->Disposed());
  EXPECT_FALSE(walls[0]->N2()->Disposed());
  // Only the node without any wall left is disposed; this one survives because walls[1] still uses
  // it.
  EXPECT_EQ(walls[0]->N2()->RelativeWalls(), std::vector<WallPtr>{walls[1]});
  EXPECT_TRUE(floor->wallsToUpdate.Contains(walls[1]));  // the joint became a free end
}

TEST_F(PlanWallEditTest, ChangesOpenAModificationUnlessLocked) {
  int started = 0;
  auto sub = EntitiesManager::onEntityStartModifyInFrame.Subscribe([&](const engine::Guid&, engine::Object*) { ++started; });
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(2, 0));
  Step();
  wall->SetWidth(0.4f);
  EXPECT_EQ(started, 1);
  // Starts a new frame, so the unchanged count below is due to the lock and not to a modification
  // already open in the same frame.
  Step();
  // The lock suppresses the modification notice and makes TryModify fail, but the edits still take
  // effect: the width becomes 0.5.
  wall->m_bLockModify = true;
  wall->SetWidth(0.5f);
  wall->SetNodeAnchor(WallNodeAnchor::Top);
  EXPECT_FALSE(wall->TryModify());
  EXPECT_EQ(started, 1);
  EXPECT_FLOAT_EQ(wall->Width(), 0.5f);
}

TEST_F(PlanWallEditTest, RelativeWallsListTheOtherWallsAtTheFirstNodeThenAtTheSecond) {
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(2, 0));
  // The wall at the second node is created first, so the expected order cannot come from the order
  // of creation.
  auto atEnd = wall->N2()->ExpandWall(Vector2(2, 2));
  auto atStart = wall->N1()->ExpandWall(Vector2(0, 2));
  EXPECT_EQ(wall->RelativeWalls(), (std::vector<WallPtr>{atStart, atEnd}));
  EXPECT_EQ(wall->GetOtherNode(wall->N1().get()), wall->N2());
  // The far node of the neighbour is not an end of this wall, so there is no other node to return.
  EXPECT_EQ(wall->GetOtherNode(atEnd->N2().get()), nullptr);
  EXPECT_EQ(wall->ParentArea(), area);
  EXPECT_FALSE(wall->InRoom());
}

}  // namespace
}  // namespace plan_testing
