#include <memory>
#include <set>
#include <string>
#include <vector>

#include "plan/PlanWallData.h"
#include "tests/plan/RoomFixture.h"

namespace plan_testing {
namespace {

using RoomDetectionTest = RoomFixture;

TEST_F(RoomDetectionTest, ClosingARingOfFourWallsMakesOneRoomOfExactlyThoseWalls) {
  auto walls = Chain({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4), Vector2(0, 0)});
  EXPECT_EQ(floor->RoomsCount(), 0);  // still open: the last end only lies on the first node
  walls.front()->N1()->MergeWithNode(walls.back()->N2());
  ASSERT_EQ(floor->RoomsCount(), 1);
  const RoomPtr room = floor->Rooms().front();
  EXPECT_EQ(WallsOf(room), SetOf(walls));
  for (const auto& w : walls) EXPECT_EQ(w->ParentRooms(), std::vector<RoomPtr>{room});
  EXPECT_EQ(room->PolyNodes().size(), 4u);
  EXPECT_FLOAT_EQ(room->NodesSquare(), 16.0f);
  EXPECT_EQ(PlanRoom::GetRoom(room->RoomHash()), room);
}

// A(0,0) E(1,0) B(2,0) C(2,1) F(1,1) D(0,1), the ring through all six and the wall E-F.
class TwoRoomsTest : public RoomFixture {
 protected:
  void SetUp() override {
    ring = Ring({Vector2(0, 0), Vector2(1, 0), Vector2(2, 0), Vector2(2, 1), Vector2(1, 1), Vector2(0, 1)});
    E = NodeAt(ring, Vector2(1, 0));
    F = NodeAt(ring, Vector2(1, 1));
    middle = Connect(E, F);
    left = {ring[0], middle, ring[4], ring[5]};
    right = {ring[1], ring[2], ring[3], middle};
  }
  std::vector<WallPtr> ring, left, right;
  NodePtr E, F;
  WallPtr middle;
};

TEST_F(TwoRoomsTest, AWallAcrossARoomSplitsItAndTheOuterBoundaryIsNoRoom) {
  ASSERT_EQ(floor->RoomsCount(), 2);
  ASSERT_TRUE(RoomWith(left));
  ASSERT_TRUE(RoomWith(right));
  EXPECT_EQ(middle->ParentRooms().size(), 2u);
  EXPECT_FLOAT_EQ(RoomWith(left)->NodesSquare(), 1.0f);
}

TEST_F(TwoRoomsTest, DeletingTheSharedWallMergesTheRoomsIntoOneThatKeepsItsIdentity) {
  const RoomPtr a = RoomWith(left), b = RoomWith(right);
  a->SetRoomName("Кухня");
  b->SetRoomName("Спальня");
  const std::string hashA = a->RoomHash(), hashB = b->RoomHash();
  middle->Destroy();
  ASSERT_EQ(floor->RoomsCount(), 1);
  const RoomPtr merged = floor->Rooms().front();
  EXPECT_TRUE(merged == a || merged == b);
  EXPECT_TRUE((merged == a ? b : a)->Disposed());
  EXPECT_EQ(WallsOf(merged), SetOf(ring));
  EXPECT_EQ(merged->RoomName(), merged == a ? "Кухня" : "Спальня");
  EXPECT_FALSE(PlanRoom::GetRoom(hashA));
  EXPECT_FALSE(PlanRoom::GetRoom(hashB));
  EXPECT_EQ(PlanRoom::GetRoom(merged->RoomHash()), merged);
}

TEST_F(RoomDetectionTest, TheRoomKeepsTheHalfSharingMoreOfItsWallsWhenAWallCutsIt) {
  auto walls = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
  const RoomPtr room = floor->Rooms().front();
  room->SetRoomName("Кухня");
  const NodePtr bottom = walls[0]->SplitByHalf();
  const NodePtr top = walls[2]->SplitByHalf();
  walls[1]->SplitByHalf();  // the right half now has one wall more
  ASSERT_EQ(floor->RoomsCount(), 1);
  EXPECT_EQ(floor->Rooms().front(), room);  // splits keep the room
  EXPECT_EQ(room->Walls().size(), 7u);
  Connect(bottom, top);
  ASSERT_EQ(floor->RoomsCount(), 2);
  EXPECT_FALSE(room->Disposed());
  for (const auto& n : room->PolyNodes()) EXPECT_GE(n->position.x, 2.0f);
  EXPECT_EQ(room->Walls().size(), 5u);
  EXPECT_EQ(room->RoomName(), "Кухня");
  const RoomPtr other = floor->Rooms()[0] == room ? floor->Rooms()[1] : floor->Rooms()[0];
  EXPECT_EQ(other->RoomName(), "");
  EXPECT_EQ(other->Walls().size(), 4u);
}

TEST_F(RoomDetectionTest, SplittingAWallKeepsTheRoomWithANewHash) {
  auto walls = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
  const RoomPtr room = floor->Rooms().front();
  const std::string before = room->RoomHash();
  WallPtr added;
  walls[0]->SplitByHalf(added);
  ASSERT_EQ(floor->RoomsCount(), 1);
  EXPECT_EQ(floor->Rooms().front(), room);
  EXPECT_TRUE(room->IsWallInside(added.get()));
  EXPECT_EQ(room->Walls().size(), 5u);
  EXPECT_NE(room->RoomHash(), before);
  EXPECT_FALSE(PlanRoom::GetRoom(before));
  EXPECT_EQ(PlanRoom::GetRoom(room->RoomHash()), room);
}

TEST_F(RoomDetectionTest, LoopsHangingOnOneNodeAreBothRooms) {
  auto first = Ring({Vector2(0, 0), Vector2(2, 0), Vector2(2, 2)});
  const NodePtr shared = first[0]->N1();
  auto second = Chain({Vector2(0, 0), Vector2(-2, 0), Vector2(-2, -2), Vector2(0, 0)});
  second.front()->N1()->MergeWithNode(second.back()->N2());  // closes the second loop
  shared->MergeWithNode(second.front()->N1());                 // and hangs it on the first
  ASSERT_EQ(floor->RoomsCount(), 2);
  EXPECT_TRUE(RoomWith(first));
  EXPECT_TRUE(RoomWith(second));
  EXPECT_EQ(shared->WallsCount(), 4);
}

TEST_F(RoomDetectionTest, TwoLoopsJoinedByABridgeAreRoomsAndTheBridgeIsInNeither) {
  auto a = Ring({Vector2(0, 0), Vector2(2, 0), Vector2(2, 2), Vector2(0, 2)});
  auto b = Ring({Vector2(4, 0), Vector2(6, 0), Vector2(6, 2), Vector2(4, 2)});
  const WallPtr bridge = Connect(NodeAt(a, Vector2(2, 0)), NodeAt(b, Vector2(4, 0)));
  ASSERT_EQ(floor->RoomsCount(), 2);
  EXPECT_TRUE(RoomWith(a));
  EXPECT_TRUE(RoomWith(b));
  EXPECT_FALSE(bridge->InRoom());
}

TEST_F(RoomDetectionTest, DanglingWallsInsideAndOutsideDoNotChangeTheRoom) {
  auto walls = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
  const RoomPtr room = floor->Rooms().front();
  const NodePtr corner = walls[0]->N1();
  const WallPtr inside = corner->ExpandWall(Vector2(2, 2));
  const WallPtr outside = corner->ExpandWall(Vector2(-2, -2));
  floor->RcalculateRooms(*corner);
  ASSERT_EQ(floor->RoomsCount(), 1);
  EXPECT_EQ(floor->Rooms().front(), room);
  EXPECT_EQ(WallsOf(room), SetOf(walls));
  EXPECT_FALSE(inside->InRoom());
  EXPECT_FALSE(outside->InRoom());
}

TEST_F(RoomDetectionTest, ASecondUnconnectedNetworkKeepsItsRoomsWhenTheFirstIsResolved) {
  auto a = Ring({Vector2(0, 0), Vector2(2, 0), Vector2(2, 2), Vector2(0, 2)});
  auto b = Ring({Vector2(5, 0), Vector2(7, 0), Vector2(7, 2), Vector2(5, 2)});
  const RoomPtr roomB = RoomWith(b);
  ASSERT_TRUE(roomB);
  const std::string hashB = roomB->RoomHash();
  a[0]->SplitByHalf();
  a[1]->Destroy();
  EXPECT_EQ(floor->Rooms(), std::vector<RoomPtr>{roomB});
  EXPECT_EQ(WallsOf(roomB), SetOf(b));
  EXPECT_EQ(roomB->RoomHash(), hashB);
}

TEST_F(RoomDetectionTest, OpeningTheOnlyLoopDestroysItsRoom) {
  auto walls = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
  const RoomPtr room = floor->Rooms().front();
  const std::string hash = room->RoomHash();
  walls[2]->Destroy();
  EXPECT_EQ(floor->RoomsCount(), 0);
  EXPECT_TRUE(room->Disposed());
  EXPECT_FALSE(PlanRoom::GetRoom(hash));
  for (const auto& w : {walls[0], walls[1], walls[3]}) EXPECT_FALSE(w->InRoom());
  EXPECT_FALSE(room->RoomMono());  // its scene object went with it
}

// Loops hanging at two corners leave a loop without any node of three walls once they are cut
// away; that loop is a room too, also when it is a triangle.
TEST_F(RoomDetectionTest, ALoopWithClosetsHangingAtTwoCornersIsARoom) {
  struct Case {
    const char* name;
    std::vector<Vector2> main;
  };
  const Case cases[] = {
      {"square", {Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)}},
      {"triangle", {Vector2(0, 0), Vector2(4, 0), Vector2(4, 4)}},
  };
  float shift = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Vector2> points = c.main;
    for (auto& p : points) p.x += shift;
    auto main = Ring(points);
    const NodePtr c1 = NodeAt(main, points[0]);
    const NodePtr c2 = NodeAt(main, points[2]);
    auto closet1 = Ring({points[0], points[0] + Vector2(-1, 0), points[0] + Vector2(0, -1)});
    c1->MergeWithNode(closet1[0]->N1());
    auto closet2 = Ring({points[2], points[2] + Vector2(1, 0), points[2] + Vector2(0, 1)});
    c2->MergeWithNode(closet2[0]->N1());
    EXPECT_TRUE(RoomWith(main));
    EXPECT_TRUE(RoomWith(closet1));
    EXPECT_TRUE(RoomWith(closet2));
    shift += 10.0f;
  }
  EXPECT_EQ(floor->RoomsCount(), 6);
}

TEST_F(RoomDetectionTest, ARoomNeverMovesToALoopItSharesNoWallWith) {
  auto square = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
  const RoomPtr kitchen = floor->Rooms().front();
  kitchen->SetRoomName("Кухня");
  auto chain = Chain({Vector2(4, 0), Vector2(6, 0), Vector2(6, 2), Vector2(5, 2)});
  const NodePtr corner = NodeAt(square, Vector2(4, 0));
  corner->MergeWithNode(chain.front()->N1());  // a dangling chain: nothing changes
  ASSERT_EQ(floor->Rooms(), std::vector<RoomPtr>{kitchen});
  square[3]->Destroy(false);  // the square opens without re-solving
  Connect(chain.back()->N2(), corner);
  ASSERT_EQ(floor->RoomsCount(), 1);
  EXPECT_TRUE(kitchen->Disposed());
  const RoomPtr fresh = floor->Rooms().front();
  EXPECT_EQ(fresh->RoomName(), "");
  EXPECT_EQ(fresh->Walls().size(), 4u);
  for (const auto& w : square) EXPECT_FALSE(w->InRoom());
}

TEST_F(RoomDetectionTest, AWallReCreatedFromItsRecordClosesTheRoomAgain) {
  auto walls = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
  const auto record = std::make_shared<Serialization::PlanWallData>(walls[1]->Serialize());
  walls[1]->Destroy();
  ASSERT_EQ(floor->RoomsCount(), 0);
  const WallPtr back = floor->CreateWallFromData(record.get());
  ASSERT_TRUE(back);
  ASSERT_EQ(floor->RoomsCount(), 1);
  EXPECT_TRUE(back->InRoom());
  EXPECT_EQ(floor->Rooms().front()->Walls().size(), 4u);
}

TEST_F(RoomDetectionTest, DetectedRoomsAreAnnouncedInTheNextStepUnlessAlreadyGone) {
  std::vector<PlanRoom*> added;
  area->onRoomAdded += [&](PlanArea::PlanFloor* f, PlanRoom* r) {
    EXPECT_EQ(f, floor.get());
    added.push_back(r);
  };
  auto kept = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
  auto gone = Ring({Vector2(6, 0), Vector2(8, 0), Vector2(8, 2)});
  ASSERT_EQ(floor->RoomsCount(), 2);
  EXPECT_FLOAT_EQ(floor->Rooms().front()->NodesSquare(), 16.0f);  // already rebuilt when made
  gone[0]->Destroy();
  EXPECT_TRUE(added.empty());
  Step();
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added.front(), RoomWith(kept).get());
  Step();
  EXPECT_EQ(added.size(), 1u);
}

// A re-solve of a network whose loops stand as they were re-outlines nothing: the room keeps its
// walls, hash and floor; a move of its corner reaches the floor through the rebuild step it queues.
TEST_F(RoomDetectionTest, AReSolveLeavesARoomOnAnUnchangedLoopToTheRebuildStep) {
  auto walls = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
  ASSERT_EQ(floor->RoomsCount(), 1);
  const RoomPtr room = floor->Rooms().front();
  const std::string hash = room->RoomHash();
  const std::vector<NodePtr> ring = room->PolyNodes();
  const NodePtr corner = NodeAt(walls, Vector2(4, 4));
  corner->SetPosition(Vector2(6, 6));  // queues nothing
  floor->RcalculateRooms(*corner);
  ASSERT_EQ(floor->RoomsCount(), 1);
  EXPECT_EQ(floor->Rooms().front(), room);
  EXPECT_EQ(room->RoomHash(), hash);
  EXPECT_EQ(room->PolyNodes(), ring);  // the walk began at another wall: the room keeps its order
  EXPECT_FLOAT_EQ(room->NodesSquare(), 16.0f);  // the re-solve rebuilt nothing
  for (const auto& w : walls) EXPECT_EQ(w->ParentRooms(), std::vector<RoomPtr>{room});
  corner->EnqueueRelativeWallsUpdate();
  floor->Update();
  EXPECT_FLOAT_EQ(room->NodesSquare(), 24.0f);
}

// A wall of the loop replaced by a new one between the same nodes: the loop is no longer the
// room's, so the room is re-outlined onto the new wall at once.
TEST_F(RoomDetectionTest, AWallReplacedBetweenTheSameNodesReOutlinesTheRoom) {
  auto walls = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
  const RoomPtr room = floor->Rooms().front();
  const std::string hash = room->RoomHash();
  const NodePtr a = walls[1]->N1(), b = walls[1]->N2();
  walls[1]->Destroy(false);  // no re-solve yet: the room still lists the wall
  const WallPtr replacement = Connect(a, b);
  ASSERT_EQ(floor->RoomsCount(), 1);
  EXPECT_EQ(floor->Rooms().front(), room);
  EXPECT_EQ(WallsOf(room), SetOf({walls[0], replacement, walls[2], walls[3]}));
  EXPECT_NE(room->RoomHash(), hash);
  EXPECT_EQ(replacement->ParentRooms(), std::vector<RoomPtr>{room});
  EXPECT_FLOAT_EQ(room->NodesSquare(), 16.0f);
}

// What a re-solve takes for "unchanged": the room's own live walls round its loop, listed from
// any wall either way round, each still between the nodes it had.
TEST_F(RoomDetectionTest, ARoomHoldsOnlyItsOwnWallsRoundItsLoopBetweenTheSameNodes) {
  auto walls = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
  const RoomPtr room = floor->Rooms().front();
  std::vector<Wall*> loop;
  for (const auto& w : room->Walls()) loop.push_back(w.get());
  EXPECT_TRUE(room->HoldsLoop(loop));
  std::vector<Wall*> turned(loop.begin() + 1, loop.end());
  turned.push_back(loop.front());
  EXPECT_TRUE(room->HoldsLoop(turned));
  EXPECT_TRUE(room->HoldsLoop(std::vector<Wall*>(loop.rbegin(), loop.rend())));
  EXPECT_FALSE(room->HoldsLoop(std::vector<Wall*>{loop[1], loop[0], loop[2], loop[3]}));
  EXPECT_FALSE(room->HoldsLoop(std::vector<Wall*>(loop.begin(), loop.end() - 1)));
  // The same wall re-pointed to another node standing at the same place.
  Wall* moved = loop.front();
  const auto twin = std::make_shared<Node>(moved->N1()->position, floor);
  const NodePtr before = moved->N1();
  moved->SwapNode(before.get(), twin);
  EXPECT_FALSE(room->HoldsLoop(loop));
  moved->SwapNode(twin.get(), before);
  EXPECT_TRUE(room->HoldsLoop(loop));
  room->Destroy();
  EXPECT_FALSE(room->HoldsLoop(loop));
}

TEST_F(RoomDetectionTest, AFoundRoomKeepsItsLoopWhenItsWallsGoBeforeItsNodesAreAskedFor) {
  auto walls = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
  ASSERT_EQ(floor->RoomsCount(), 1);
  const RoomPtr room = floor->Rooms().front();
  const std::vector<WallPtr> kept = {walls[2], walls[3]};
  // Two walls meeting at (4, 0) go without a re-solve, so the node between them goes with them.
  std::weak_ptr<Wall> first = walls[0], second = walls[1];
  std::weak_ptr<Node> corner = NodeAt(walls, Vector2(4, 0));
  walls[0]->Destroy(false);
  walls[1]->Destroy(false);
  walls.clear();
  Step();
  ASSERT_TRUE(first.expired());
  ASSERT_TRUE(second.expired());
  EXPECT_EQ(WallsOf(room), SetOf(kept));
  // The room's node list still has the loop's four corners, the one at (4, 0) held by the room.
  const auto& nodes = room->PolyNodes();
  ASSERT_EQ(nodes.size(), 4u);
  std::set<std::pair<float, float>> corners;
  for (const auto& n : nodes) corners.insert({n->position.x, n->position.y});
  EXPECT_EQ(corners, (std::set<std::pair<float, float>>{{0, 0}, {4, 0}, {4, 4}, {0, 4}}));
  EXPECT_FALSE(corner.expired());
  EXPECT_FLOAT_EQ(room->NodesSquare(), 16.0f);
}

TEST_F(RoomDetectionTest, ADestroyedRoomStillListsItsLiveWallsAndDropsOnesThatGoLater) {
  auto walls = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
  const RoomPtr room = floor->Rooms().front();
  room->Destroy();
  for (const auto& w : walls) EXPECT_TRUE(w->ParentRooms().empty());
  EXPECT_EQ(WallsOf(room), SetOf(walls));
  std::weak_ptr<Wall> gone = walls[0];
  walls[0]->Destroy(false);
  walls.erase(walls.begin());
  Step();
  ASSERT_TRUE(gone.expired());
  EXPECT_EQ(WallsOf(room), SetOf(walls));
}

TEST_F(RoomDetectionTest, AWallListsItsRoomsInTheOrderTheyCameBeyondTheFirstTwo) {
  auto walls = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
  const WallPtr wall = walls[0];
  const RoomPtr own = floor->Rooms().front();
  std::vector<RoomPtr> more;
  for (int i = 0; i < 3; ++i) more.push_back(std::make_shared<PlanRoom>());
  for (const auto& r : more) wall->AddRoom(r);
  wall->AddRoom(more[0]);  // already there: keeps its place
  EXPECT_EQ(wall->ParentRooms(), (std::vector<RoomPtr>{own, more[0], more[1], more[2]}));
  wall->RemoveRoom(more[0]);
  wall->RemoveRoom(own);
  EXPECT_EQ(wall->ParentRooms(), (std::vector<RoomPtr>{more[1], more[2]}));
  wall->AddRoom(own);
  EXPECT_EQ(wall->ParentRooms(), (std::vector<RoomPtr>{more[1], more[2], own}));
  EXPECT_EQ(wall->ParentRoomSet().Size(), 3u);
  for (const auto& r : more) wall->RemoveRoom(r);
  EXPECT_EQ(wall->ParentRooms(), std::vector<RoomPtr>{own});
  EXPECT_TRUE(wall->InRoom());
  // The room was dropped by one of its walls: it holds its walls weakly from then on.
  EXPECT_EQ(WallsOf(own), SetOf(walls));
}

}  // namespace
}  // namespace plan_testing
