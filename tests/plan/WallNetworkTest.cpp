#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "plan/PlanContour.h"
#include "plan/WallNetwork.h"
#include "tests/plan/RoomFixture.h"

namespace plan_testing {
namespace {

using Contour = PlanArea::Contour;

class WallNetworkTest : public RoomFixture {
 protected:
  // The floor's copy, refreshed, against the objects themselves: every live wall's ends and rooms,
  // every node's live walls in its own order.
  void ExpectTheCopyMatchesTheObjects() {
    WallNetwork& net = floor->network;
    net.Refresh();
    std::size_t walls = 0;
    for (const auto& w : floor->Walls()) {
      const std::uint32_t s = WallNetwork::SlotOf(*w);
      ASSERT_NE(s, WallNetwork::kNone);
      ++walls;
      EXPECT_EQ(net.WallAt(s), w.get());
      EXPECT_EQ(net.SerialAt(s), w->Serial());
      EXPECT_EQ(net.NodeAt(net.EndsAt(s)[0]), w->N1().get());
      EXPECT_EQ(net.NodeAt(net.EndsAt(s)[1]), w->N2().get());
      std::vector<PlanRoom*> rooms;
      for (const auto& r : w->ParentRoomSet()) rooms.push_back(r.get());
      const auto copied = net.RoomsOn(s);
      EXPECT_EQ(std::vector<PlanRoom*>(copied.begin(), copied.end()), rooms);
      for (const auto& n : {w->N1(), w->N2()}) {
        const std::uint32_t ns = WallNetwork::SlotOf(*n);
        ASSERT_NE(ns, WallNetwork::kNone);
        std::vector<const Wall*> live;
        n->ForEachLiveWall([&live](Wall* x) { live.push_back(x); });
        std::vector<const Wall*> listed;
        for (const std::uint32_t x : net.WallsAt(ns))
          if (net.WallAt(x)) listed.push_back(net.WallAt(x));
        EXPECT_EQ(listed, live);
      }
    }
    EXPECT_EQ(net.LiveWalls(), walls);
  }
};

TEST_F(WallNetworkTest, MergesSplitsRoomsAndDestroyedWallsReachTheCopy) {
  auto ring = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
  ExpectTheCopyMatchesTheObjects();
  ASSERT_EQ(floor->RoomsCount(), 1);
  // A wall across the room splits it; its ends are merged into nodes on two walls.
  WallPtr half;
  const NodePtr a = ring[0]->Split(Vector2(2, 0), half);
  const NodePtr b = ring[2]->SplitByHalf();
  const WallPtr across = Connect(a, b);
  ExpectTheCopyMatchesTheObjects();
  EXPECT_EQ(floor->RoomsCount(), 2);
  // The node in the middle of a wall goes, the wall across with it.
  across->Destroy();
  ExpectTheCopyMatchesTheObjects();
  WallPtr kept;
  ASSERT_TRUE(a->DestroyWithSaveWall(kept));
  ExpectTheCopyMatchesTheObjects();
  EXPECT_EQ(floor->RoomsCount(), 1);
  // A loose chain and a second room beside the first, sharing a wall.
  NodeAt(floor->Walls(), Vector2(4, 4))->ExpandWall(Vector2(6, 6));
  const auto side = Chain({Vector2(4, 0), Vector2(8, 0), Vector2(8, 4), Vector2(4, 4)});
  NodeAt(floor->Walls(), Vector2(4, 0))->MergeWithNode(side.front()->N1());
  NodeAt(floor->Walls(), Vector2(4, 4))->MergeWithNode(side.back()->N2());
  ExpectTheCopyMatchesTheObjects();
  EXPECT_EQ(floor->RoomsCount(), 2);
  for (const auto& w : floor->Walls()) w->Destroy();
  ExpectTheCopyMatchesTheObjects();
  EXPECT_EQ(floor->network.LiveWalls(), 0u);
}

// Thousands of walls drawn and taken away again: the copy drops its empty slots and still
// matches, and the search over it still finds what the contour's own steps find.
TEST_F(WallNetworkTest, TheCopyStaysRightWhenItDropsItsEmptySlots) {
  PlanArea::PlanFloor::s_solveRooms = [](PlanArea::PlanFloor&, Node&) {};
  for (int round = 0; round < 3; ++round) {
    std::vector<WallPtr> drawn;
    for (int i = 0; i < 1500; ++i) {
      const auto ring = Ring({Vector2(0, 0), Vector2(1, 0), Vector2(1, 1)});
      drawn.insert(drawn.end(), ring.begin(), ring.end());
    }
    floor->network.Refresh();
    for (const auto& w : drawn) w->Destroy(false);
  }
  PlanArea::PlanFloor::s_solveRooms = nullptr;
  floor->network.Refresh();
  EXPECT_EQ(floor->network.LiveWalls(), 0u);
  EXPECT_LT(floor->network.WallSlots(), 9000u + 4096u);
  const auto ring = Ring({Vector2(0, 0), Vector2(3, 0), Vector2(3, 3), Vector2(0, 3)});
  Connect(NodeAt(ring, Vector2(0, 0)), NodeAt(ring, Vector2(3, 3)));
  ExpectTheCopyMatchesTheObjects();
  const ContourLoops flat = Contour::WalkFaces(*ring[0]->N1());
  const ContourLoops stepwise = Contour(*ring[0]->N1()).FindLoops();
  ASSERT_EQ(flat.Count(), 2u);
  ASSERT_EQ(flat.Count(), stepwise.Count());
  for (std::size_t i = 0; i < flat.Count(); ++i) EXPECT_TRUE(std::ranges::equal(flat.Loop(i), stepwise.Loop(i)));
}

// A room is kept on its loop by the walls' serials and ends as the search saw them: another
// serial at the same address (a new wall where a destroyed one was), or other ends, is refused.
TEST_F(WallNetworkTest, ARoomIsMatchedToItsLoopByTheWallsSerialsAndEnds) {
  auto ring = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
  ASSERT_EQ(floor->RoomsCount(), 1);
  const auto room = floor->Rooms().front();
  const ContourLoops loops = Contour::WalkFaces(*ring[0]->N1());
  ASSERT_EQ(loops.Count(), 1u);
  EXPECT_TRUE(room->HoldsLoop(loops.Loop(0), loops.Keys(0)));
  // The same addresses with another serial, or other ends, are refused.
  std::vector<PlanWallKey> keys(loops.Keys(0).begin(), loops.Keys(0).end());
  keys[1].serial += 1000000;
  EXPECT_FALSE(room->HoldsLoop(loops.Loop(0), keys));
  keys = {loops.Keys(0).begin(), loops.Keys(0).end()};
  std::swap(keys[2].ends[0], keys[2].ends[1]);
  EXPECT_FALSE(room->HoldsLoop(loops.Loop(0), keys));
}

// The rooms a search finds wait in the floor's network until a wall's rooms are read: a read
// gives each wall its rooms in the order found, and a wall destroyed before any read still tells
// its rooms that it went.
TEST_F(WallNetworkTest, FoundRoomsReachTheWallsWhateverMeetsThemFirst) {
  PlanArea::PlanFloor::s_solveRooms = [](PlanArea::PlanFloor&, Node&) {};
  auto ring = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
  WallPtr half;
  const NodePtr a = ring[0]->Split(Vector2(2, 0), half);
  const NodePtr b = ring[2]->SplitByHalf();
  const WallPtr across = Connect(a, b);
  PlanArea::PlanFloor::s_solveRooms = nullptr;
  floor->RcalculateRooms(*a);
  ASSERT_EQ(floor->RoomsCount(), 2);
  EXPECT_TRUE(WallNetwork::AnyPending());
  // The wall across lies on both rooms, in the order they were found.
  EXPECT_EQ(across->ParentRooms(), floor->Rooms());
  // A wall of one room destroyed with no search after it, its rooms never read before.
  RoomPtr side;
  for (const auto& room : floor->Rooms())
    if (room->IsWallInside(ring[1].get())) side = room;
  ASSERT_NE(side, nullptr);
  const std::size_t before = side->Walls().size();
  const std::weak_ptr<Wall> gone = ring[1];
  ASSERT_TRUE(ring[1]->Destroy(false));
  EXPECT_TRUE(ring[1]->ParentRoomSet().Contains(side));
  ring[1].reset();
  Step();  // the floor's queues let the wall go
  ASSERT_TRUE(gone.expired());
  EXPECT_EQ(side->Walls().size(), before - 1);
  ExpectTheCopyMatchesTheObjects();
  for (const auto& w : floor->Walls())
    for (const auto& room : w->ParentRooms()) EXPECT_TRUE(room->IsWallInside(w.get()));
  EXPECT_FALSE(WallNetwork::AnyPending());
}

}  // namespace
}  // namespace plan_testing
