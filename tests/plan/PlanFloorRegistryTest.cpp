/*
 * Checks how a plan floor keeps its nodes and walls, and how the area stacks, selects and resizes
 * its floors. Nodes reach the registry through AddNode, directly or by way of CreateNewWall and
 * ExpandWall, and the tests watch the result through ids, counts and events. The fixture's first
 * floor is 2.7 m high in a 10 × 10 m area, and the expected heights build on that: a 3 m floor
 * added above it runs from 2.7 to 5.7. Rooms are read only after a Step that follows the drawing
 * of their walls, while node and wall queries are made without one.
 */
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "plan/PlanRoom.h"
#include "scene/room/RoomObject.h"
#include "tests/plan/PlanFixture.h"

namespace plan_testing {
namespace {

using engine::LogType;
using engine::Vector3;

class PlanFloorRegistryTest : public PlanFixture {
 protected:
  // Gives the node its id before AddNode, so the floor does not pick one. The return value is
  // AddNode's, which for a taken id is the node already registered and not the new one.
  NodePtr Registered(std::uint32_t id, Vector2 p = {}) {
    auto node = std::make_shared<Node>(p, floor);
    node->SetID(id);
    return floor->AddNode(node);
  }
};

TEST_F(PlanFloorRegistryTest, FreeIdIsOneMoreThanTheLargestAndSkipsFreedGapsBelowIt) {
  EXPECT_EQ(floor->GetFreeIdForNode(), 1u);
  auto n1 = Registered(1), n2 = Registered(2), n7 = Registered(7);
  // Ids 3 to 6 are free, yet the answer is 7 + 1 = 8.
  EXPECT_EQ(floor->GetFreeIdForNode(), 8u);
  auto n8 = Registered(8);
  // Disposing takes the node out of the registry. The largest id is 7 again, so 8 is offered a
  // second time, whereas the gap left by node 2 below is not.
  n8->Dispose();
  EXPECT_EQ(floor->GetFreeIdForNode(), 8u);
  n2->Dispose();
  EXPECT_EQ(floor->GetFreeIdForNode(), 8u);
  // A node without id takes the free one.
  auto fresh = floor->AddNode(std::make_shared<Node>(Vector2(), floor));
  EXPECT_EQ(fresh->ID(), 8u);
}

TEST_F(PlanFloorRegistryTest, TheLargest32BitIdNeverMakesTheNextIdWrapToZero) {
  Registered(1);
  Registered(3);
  // One more than 4294967295 would be 0 in 32 bits, so with this id registered the floor falls
  // back to searching for the lowest gap. With 1 and 3 taken that is 2, and once 2 is taken it is
  // 4.
  Registered(std::numeric_limits<std::uint32_t>::max());
  EXPECT_EQ(floor->GetFreeIdForNode(), 2u);  // the lowest free id
  Registered(2);
  EXPECT_EQ(floor->GetFreeIdForNode(), 4u);
  auto fresh = floor->AddNode(std::make_shared<Node>(Vector2(), floor));
  EXPECT_EQ(fresh->ID(), 4u);
  EXPECT_EQ(floor->NodesCount(), 5);
}

TEST_F(PlanFloorRegistryTest, AddingATakenIdReturnsTheRegisteredNodeWithoutAnEvent) {
  int added = 0;
  floor->nodeAddEvent += [&](Node*) { ++added; };
  auto first = Registered(5, Vector2(1, 1));
  auto second = std::make_shared<Node>(Vector2(2, 2), floor);
  second->SetID(5);
  // The caller gets the node that holds the id and must go on with that one. The new node's
  // position (2, 2) is not copied over, and the counter stays at 1 from the first registration.
  EXPECT_EQ(floor->AddNode(second), first);
  EXPECT_EQ(added, 1);
  EXPECT_EQ(floor->NodesCount(), 1);
  EXPECT_EQ(floor->GetNodeByID(5)->position, Vector2(1, 1));
  // Disposing the unregistered twin leaves the registered node alone.
  second->Dispose();
  // Both nodes carry id 5, so a removal that went by the id alone would have dropped the
  // registered one here.
  EXPECT_EQ(floor->GetNodeByID(5), first);
}

TEST_F(PlanFloorRegistryTest, MisuseRaisesTheFixedMessagesAndRegistersNothing) {
  auto disposed = std::make_shared<Node>(Vector2(), floor);
  disposed->Dispose();
  try {
    floor->AddNode(disposed);
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Fail to add Disposed Node");
  }
  EXPECT_EQ(floor->NodesCount(), 0);

  // CreateNewWall has already registered the wall, so handing it to AddWall is a second
  // registration. After Destroy the same call fails with the message for disposed walls instead.
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(1, 0));
  try {
    floor->AddWall(wall);
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Fail to add new wall");
  }
  wall->Destroy();
  try {
    floor->AddWall(wall);
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Fail to add Disposed Wall");
  }
  EXPECT_EQ(floor->WallsCount(), 0);
  try {
    PlanArea::PlanFloor::GetContourWalls(nullptr);
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Node is null");
  }
}

TEST_F(PlanFloorRegistryTest, FloorEventsFollowEachRegistrationAndRemoval) {
  std::vector<std::string> events;
  floor->nodeAddEvent += [&](Node* n) { events.push_back("node+" + std::to_string(n->ID())); };
  floor->nodeRemoveEvent += [&](Node* n) { events.push_back("node-" + std::to_string(n->ID())); };
  floor->wallAddEvent += [&](Wall*) { events.push_back("wall+"); };
  floor->wallRemoveEvent += [&](Wall*) { events.push_back("wall-"); };
  // Both end nodes are registered, with ids 1 and 2, before the wall is announced, so a
  // wallAddEvent listener finds them in place. Destroying goes the other way: the wall first, then
  // the two nodes, which no other wall uses.
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(2, 0));
  wall->Destroy();
  EXPECT_FALSE(wall->Destroy());  // a second destroy does nothing
  EXPECT_EQ(events, (std::vector<std::string>{"node+1", "node+2", "wall+", "wall-", "node-1", "node-2"}));
  EXPECT_EQ(floor->NodesCount(), 0);
}

TEST_F(PlanFloorRegistryTest, ContourWallsAreEveryWallReachableThroughSharedNodes) {
  auto chain = Chain({Vector2(0, 0), Vector2(2, 0), Vector2(2, 2)});
  auto branch = chain[0]->N2()->ExpandWall(Vector2(4, 0));
  auto apart = floor->CreateNewWall(Vector2(8, 8), Vector2(9, 9));
  // The search starts at the far end (2, 2). The second wall leads to the node at (2, 0), where
  // the first wall and the branch also end, which makes three. The wall at (8, 8) shares no node
  // with them.
  auto contour = PlanArea::PlanFloor::GetContourWalls(chain[1]->N2().get());
  EXPECT_EQ(contour.Size(), 3u);
  EXPECT_TRUE(contour.Contains(branch));
  EXPECT_FALSE(contour.Contains(apart));
}

TEST_F(PlanFloorRegistryTest, ClosestNodeQueriesPreferTheLowestIdOnTiesAndReportNoneOnAnEmptyFloor) {
  NodePtr x, y;
  float dx = 0, dy = 0;
  floor->GetClosestNodesByAxis(Vector2(1, 1), x, y, dx, dy);
  EXPECT_FALSE(x);
  EXPECT_FALSE(y);
  // This is the largest finite float. An empty floor leaves both distances there, so a caller
  // comparing against a snap distance sees "too far" even before it looks at the null nodes.
  EXPECT_EQ(dx, 3.4028235e38f);
  EXPECT_EQ(dy, 3.4028235e38f);
  EXPECT_FALSE(floor->GetClosestNode(Vector2()));

  auto a = Registered(1, Vector2(0, 0));
  auto b = Registered(2, Vector2(2, 0));
  auto c = Registered(3, Vector2(5, 3));
  EXPECT_EQ(floor->GetClosestNode(Vector2(1, 0)), a);  // a tie: the lowest id wins
  EXPECT_EQ(floor->GetClosestNodeExclude(Vector2(1, 0), a.get()), b);
  // Each axis is searched on its own, so the two answers may be different nodes. On x the
  // distances are 4.5, 2.5 and 0.5, so c wins; on y they are 0.5, 0.5 and 2.5, so a wins over b by
  // its lower id.
  floor->GetClosestNodesByAxis(Vector2(4.5f, 0.5f), x, y, dx, dy);
  EXPECT_EQ(x, c);
  EXPECT_FLOAT_EQ(dx, 0.5f);
  EXPECT_EQ(y, a);  // a and b tie on y
  EXPECT_FLOAT_EQ(dy, 0.5f);
  floor->GetClosestNodesByAxisExclude(Vector2(4.5f, 0.5f), x, y, dx, dy, {a.get(), c.get()});
  EXPECT_EQ(x, b);
  EXPECT_EQ(y, b);
  // A node asking for its nearest neighbour leaves itself out, otherwise it would answer with
  // itself at distance 0.
  EXPECT_EQ(a->GetClosestNode(), b);
}

TEST_F(PlanFloorRegistryTest, ClosestWallIsMeasuredInTheFloorPlaneFromAWorldPoint) {
  EXPECT_FALSE(floor->GetClosestWall(Vector3(1, 0, 1)));
  auto low = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  auto high = floor->CreateNewWall(Vector2(0, 3), Vector2(4, 3));
  // World x and z become the plan's x and y. The point is taken as (2, 1), which is 1 m from the
  // lower wall and 2 m from the upper one.
  EXPECT_EQ(floor->GetClosestWall(Vector3(2, 50, 1)), low);  // the height is dropped
  EXPECT_EQ(floor->GetClosestWall(Vector3(9, 0, 2)), high);
  EXPECT_EQ(floor->GetClosestWall(Vector3(2, 0, 1.5f)), low);  // equally distant: the first met
}

TEST_F(PlanFloorRegistryTest, HeightIsAtLeastOneMetreAndAHeightChangeQueuesEveryWall) {
  std::vector<FloorModifyAction> actions;
  area->onFloorModified += [&](PlanArea::PlanFloor*, int, FloorModifyAction a) { actions.push_back(a); };
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  Step();
  // Setting the height it already has returns false and raises no event.
  EXPECT_FALSE(floor->SetHeight(2.7f));
  EXPECT_TRUE(actions.empty());
  // The request is raised to 1 m before it is stored. That still differs from 2.7, so the call
  // reports a change and raises one event.
  EXPECT_TRUE(floor->SetHeight(0.5f));
  EXPECT_FLOAT_EQ(floor->Height(), 1.0f);
  EXPECT_TRUE(floor->wallsToUpdate.Contains(wall));
  EXPECT_EQ(actions, std::vector<FloorModifyAction>{FloorModifyAction::HeightChanged});

  // A failing subscriber is logged; the change still counts.
  area->onFloorModified += [](PlanArea::PlanFloor*, int, FloorModifyAction) { throw std::runtime_error("listener"); };
  EXPECT_TRUE(floor->SetHeight(3.0f));
  EXPECT_TRUE(log.Has(LogType::Exception, "listener"));
  EXPECT_FLOAT_EQ(wall->Height(), 3.0f);
}

TEST_F(PlanFloorRegistryTest, ContainsPointHoldsExactlyFromTheBottomToTheTopLevel) {
  // The upper floor covers 2.7 to 5.7. Both ends belong to a floor, so a point at exactly 2.7 lies
  // in both. The points are at x = 100 and z = -100, outside the area, which shows that height
  // alone decides.
  auto* upper = area->AddNewFloor(3.0f);
  struct Case {
    float y;
    bool lower, upper;
  } cases[] = {{-0.001f, false, false}, {0.0f, true, false}, {2.7f, true, true},
               {5.7f, false, true},     {5.71f, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    EXPECT_EQ(floor->ContainsPoint(Vector3(100, c.y, -100)), c.lower);
    EXPECT_EQ(upper->ContainsPoint(Vector3(100, c.y, -100)), c.upper);
  }
  EXPECT_EQ(area->FindClosestOrDefaultFloor(Vector3(0, 4, 0)), upper);
  // No floor reaches 40 m, so the selected floor is the fallback. At 4 m the upper floor is found
  // although it is not the selected one.
  EXPECT_EQ(area->FindClosestOrDefaultFloor(Vector3(0, 40, 0)), area->SelectedFloor());
}

TEST_F(PlanFloorRegistryTest, FloorsStackInListOrderAndSelectionMovesOnRemoval) {
  std::vector<std::pair<int, FloorModifyAction>> events;
  area->onFloorModified += [&](PlanArea::PlanFloor*, int i, FloorModifyAction a) { events.emplace_back(i, a); };
  auto* second = area->AddNewFloor(3.0f);
  auto* third = area->AddNewFloor(2.0f);
  // A floor stands on the sum of the heights below it: 2.7, then 2.7 + 3.0 = 5.7, and the area
  // ends at 7.7.
  EXPECT_FLOAT_EQ(second->trs->GetLocalPosition().y, 2.7f);
  EXPECT_FLOAT_EQ(third->trs->GetLocalPosition().y, 5.7f);
  EXPECT_FLOAT_EQ(area->Height(), 7.7f);
  EXPECT_FALSE(second->IsSelected());
  EXPECT_FALSE(area->SelectFloorAt(0));  // already selected
  EXPECT_TRUE(area->SelectFloorAt(1));
  EXPECT_EQ(area->SelectedFloor(), second);
  // Removing the selected middle floor moves the third one down to 2.7 and into index 1, where it
  // also takes over the selection.
  EXPECT_TRUE(area->DestroyFloorAt(1));
  EXPECT_FLOAT_EQ(third->trs->GetLocalPosition().y, 2.7f);
  EXPECT_EQ(area->SelectedFloor(), third);
  EXPECT_EQ(third->Index(), 1);
  using A = FloorModifyAction;
  // Adding a floor does not select it, and the refused SelectFloorAt(0) leaves no entry. On
  // removal, Removed comes before SelectedChanged, and both carry index 1.
  EXPECT_EQ(events, (std::vector<std::pair<int, A>>{
                        {1, A::Added}, {2, A::Added}, {1, A::SelectedChanged}, {1, A::Removed}, {1, A::SelectedChanged}}));
}

}  // namespace
}  // namespace plan_testing

namespace plan_testing {
namespace {

// Adds nothing to the fixture; it gives the size and placement tests a suite name of their own.
class PlanAreaSizeTest : public PlanFixture {};

TEST_F(PlanAreaSizeTest, SetSizeKeepsTheSumOfTheFloorHeightsAndRefitsEveryFloor) {
  auto* upper = area->AddNewFloor(3.0f);
  // The first argument is a height and has no effect here: 10 is passed, but the area stays at 2.7
  // + 3.0 = 5.7. Length runs along z and width along x, so the box centres come out at z = 4 and x
  // = 3.
  area->SetSize(10.0f, 8.0f, 6.0f);
  EXPECT_FLOAT_EQ(area->Height(), 5.7f);
  EXPECT_FLOAT_EQ(area->Length(), 8.0f);
  EXPECT_FLOAT_EQ(area->Width(), 6.0f);
  for (auto* f : {floor.get(), upper}) {
    EXPECT_FLOAT_EQ(f->Width(), 6.0f);
    EXPECT_FLOAT_EQ(f->Length(), 8.0f);
    EXPECT_FLOAT_EQ(f->Bounds().center.x, 3.0f);
    EXPECT_FLOAT_EQ(f->Bounds().center.z, 4.0f);
  }
  EXPECT_FLOAT_EQ(upper->Height(), 3.0f);
  // The bounds are in the floor's own space: the centre is half of 3 m, without the 2.7 m the
  // floor stands above the ground.
  EXPECT_FLOAT_EQ(upper->Bounds().center.y, 1.5f);
}


TEST_F(PlanAreaSizeTest, WallDistancesOfAnObjectAreMeasuredToItsFloorsBoxInThePlan) {
  auto* upper = area->AddNewFloor(3.0f);
  RoomObject* ro = area->CreateNewRoomObject();
  ASSERT_NE(ro, nullptr);
  const auto low = floor->GetWallDistances(*ro);
  const auto high = upper->GetWallDistances(*ro);
  // Distances are signed and measured to each floor's own box. The upper floor's top is 3 m
  // higher, and its bottom is 2.7 m nearer to the object from below, or past it.
  EXPECT_NEAR(high.top, low.top + 3.0f, 1e-5f);
  EXPECT_NEAR(high.bottom, low.bottom - 2.7f, 1e-5f);
  EXPECT_FLOAT_EQ(high.left, low.left);
  EXPECT_FLOAT_EQ(high.forward, low.forward);
}

TEST_F(PlanAreaSizeTest, TheFloorsBoxTakesInItsWallsWithAMarginWhereTheyReachPastTheArea) {
  // The area's box runs from its origin to 10 × 10 m.
  struct Case {
    const char* what;
    std::vector<Vector2> ring;  // empty: no walls
    Vector3 min, max;           // the floor's box, in the plan's space (height 0 .. 2.7)
  };
  const Case cases[] = {
      {"no walls: the area's box", {}, {0, 0, 0}, {10, 2.7f, 10}},
      {"a room inside the area: the area's box", {{2, 2}, {6, 2}, {6, 5}, {2, 5}}, {0, 0, 0}, {10, 2.7f, 10}},
      {"a room past the far corner", {{8, 8}, {12, 8}, {12, 11}, {8, 11}}, {0, 0, 0}, {12.5f, 2.7f, 11.5f}},
      {"a room about the origin", {{-2.5f, 2.5f}, {2.5f, 2.5f}, {2.5f, -2.5f}, {-2.5f, -2.5f}}, {-3, 0, -3}, {10, 2.7f, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Walls of the case before would widen the box of this one, so each case starts without them.
    floor->DestroyWalls();
    if (!c.ring.empty()) Ring(c.ring);
    // The box joins the area's box with the walls' extent plus 0.5 m. A ring out to (12, 11) gives
    // 12.5 and 11.5 while the near corner stays at 0; a ring from -2.5 gives -3 while the far
    // corner stays at 10.
    const engine::Bounds box = floor->GetLocalBoundsToPlan();
    EXPECT_NEAR(box.min().x, c.min.x, 1e-4f);
    EXPECT_NEAR(box.min().y, c.min.y, 1e-4f);
    EXPECT_NEAR(box.min().z, c.min.z, 1e-4f);
    EXPECT_NEAR(box.max().x, c.max.x, 1e-4f);
    EXPECT_NEAR(box.max().y, c.max.y, 1e-4f);
    EXPECT_NEAR(box.max().z, c.max.z, 1e-4f);
  }
  // A piece in the last room's quarter before the area is inside the floor's box: nothing pushes it.
  RoomObject* ro = area->CreateNewRoomObject();
  ASSERT_NE(ro, nullptr);
  ro->SetScale(0.7f, 1.2f, 1.2f);
  ro->GetTransform().SetLocalPosition(Vector3(-1.5f, 0.5f, -1.5f));
  // The ring about the origin is still standing from the last case, so the box begins at -3.
  // Measured against the area's box, which begins at 0, the left and back distances of a piece at
  // -1.5 would be negative.
  const auto d = floor->GetWallDistances(*ro);
  EXPECT_GE(d.left, 0.0f);
  EXPECT_GE(d.back, 0.0f);
  EXPECT_GE(d.right, 0.0f);
  EXPECT_GE(d.forward, 0.0f);
}

TEST_F(PlanAreaSizeTest, NewObjectsGoToTheNearestRoomsCentreOrTheFloorsMiddleWithoutRooms) {
  // Without rooms: the middle of the floor's box at floor level, in the world.
  const Vector3 none = floor->GetClosestRoomCenter(Vector3(100, 5, 100));
  const Vector3 middle = floor->trs->TransformPoint(Vector3(5, 0, 5));
  EXPECT_NEAR(none.x, middle.x, 1e-4f);
  EXPECT_NEAR(none.y, middle.y, 1e-4f);
  EXPECT_NEAR(none.z, middle.z, 1e-4f);
  // Two rooms: the inner centre of the one nearer the point.
  Ring({{1, 1}, {3, 1}, {3, 3}, {1, 3}});
  Ring({{6, 6}, {9, 6}, {9, 9}, {6, 9}});
  Step();
  // An ASSERT, because the cases below index into the room list and must not run with fewer than
  // two rooms.
  ASSERT_EQ(floor->RoomsCount(), 2);
  const std::vector<PlanArea::PlanFloor::RoomPtr> rooms = floor->Rooms();
  struct Case {
    const char* what;
    Vector3 plan;  // the asking point, in the plan's space
    int room;
  };
  // The room numbers rely on the list following the order in which the rings were drawn. The
  // centres lie near (2, 2) and (7.5, 7.5), so the area's corners fall clearly to one side each.
  const Case cases[] = {{"beside the first", {0, 0, 0}, 0}, {"beside the second", {10, 0, 10}, 1}, {"inside the second", {7, 1, 7}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Vector3 got = floor->GetClosestRoomCenter(floor->trs->TransformPoint(c.plan));
    const Vector3 want = rooms[static_cast<std::size_t>(c.room)]->WorldInboundCenter();
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
  }
}

}  // namespace
}  // namespace plan_testing
