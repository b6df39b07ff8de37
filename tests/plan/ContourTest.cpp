/*
 * Builds small wall networks on a floor and checks what a contour makes of them: which walls it
 * gathers from a start node, what collapsing removes, and which loops and corners it walks.
 * Further tests cover the error messages and a merge that fails halfway. The last test runs the
 * flat face walk and the stepwise contour on the same random networks and expects identical
 * results. The fixture switches off the floor's own room solving through a static hook, so rooms
 * appear only where a test asks for them.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "plan/PlanContour.h"
#include "tests/plan/RoomFixture.h"

namespace plan_testing {
namespace {

using Contour = PlanArea::Contour;
using ContourWall = PlanArea::ContourWall;
using MultiAngleNode = PlanArea::MultiAngleNode;

// Contours are built by hand here; detection on merges stays out of the way.
class ContourTest : public RoomFixture {
 protected:
  // The hook is static and outlives the fixture, which is why the destructor has to clear it
  // again.
  ContourTest() { PlanArea::PlanFloor::s_solveRooms = [](PlanArea::PlanFloor&, Node&) {}; }
  ~ContourTest() override { PlanArea::PlanFloor::s_solveRooms = nullptr; }

  // The six-node example: two unit squares side by side sharing the wall E-F.
  std::vector<WallPtr> TwoSquares() {
    // The long sides are split at x = 1, so the shared wall joins two existing nodes. That gives
    // seven walls and two nodes where three walls meet.
    auto ring = Ring({Vector2(0, 0), Vector2(1, 0), Vector2(2, 0), Vector2(2, 1), Vector2(1, 1), Vector2(0, 1)});
    ring.push_back(Connect(NodeAt(ring, Vector2(1, 0)), NodeAt(ring, Vector2(1, 1))));
    return ring;
  }
};

TEST_F(ContourTest, TheContourHoldsEveryReachableWallWithSymmetricLinks) {
  auto a = Ring({Vector2(0, 0), Vector2(2, 0), Vector2(2, 2), Vector2(0, 2)});
  const WallPtr spur = NodeAt(a, Vector2(2, 2))->ExpandWall(Vector2(3, 3));
  Ring({Vector2(6, 0), Vector2(8, 0), Vector2(8, 2)});  // another network
  Contour contour(*a[0]->N1());
  // Four walls of the square and the spur. The triangle's three are not reachable from the start
  // node and stay out.
  ASSERT_EQ(contour.WallsCount(), 5);
  EXPECT_EQ(contour.Walls().front()->wall, a[0]);  // the node's first wall starts it
  for (const auto& cw : contour.Walls())
    for (const auto& linked : cw->RelativeWalls()) EXPECT_TRUE(linked->IsLinked(cw->wall.get()));
  auto spurWall = contour.Walls();
  // Filters a copy of the list, leaving the contour itself as it was.
  std::erase_if(spurWall, [&](const auto& cw) { return cw->wall != spur; });
  ASSERT_EQ(spurWall.size(), 1u);
  EXPECT_TRUE(spurWall[0]->IsOpen());
  // The spur's links are the two square walls that meet at (2, 2); its other end is free, which
  // makes it open.
  EXPECT_EQ(spurWall[0]->RelativeWallsCount(), 2);
}

TEST_F(ContourTest, CollapsingEatsDanglingChainsButKeepsBridges) {
  auto a = Ring({Vector2(0, 0), Vector2(2, 0), Vector2(2, 2), Vector2(0, 2)});
  auto b = Ring({Vector2(4, 0), Vector2(6, 0), Vector2(6, 2), Vector2(4, 2)});
  const WallPtr bridge = Connect(NodeAt(a, Vector2(2, 0)), NodeAt(b, Vector2(4, 0)));
  const WallPtr tail = NodeAt(a, Vector2(0, 2))->ExpandWall(Vector2(-1, 3));
  tail->N2()->ExpandWall(Vector2(-2, 3));
  Contour contour(*bridge->N1());
  // Two squares of four walls, the bridge, and a tail of two.
  EXPECT_EQ(contour.WallsCount(), 11);
  contour.CollapseOpenWalls();
  // Only the outer tail wall has a free end at first. Once it goes, the inner one is left dangling
  // and goes too, so 11 becomes 9. The bridge has a loop at both ends and stays.
  EXPECT_EQ(contour.WallsCount(), 9);
  const auto segments = contour.FindSelfClosedSegments();
  // The bridge belongs to neither segment, so each holds just its square's four walls.
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_EQ(segments[0].size(), 4u);
  EXPECT_EQ(segments[1].size(), 4u);
}

TEST_F(ContourTest, WalkedLoopsFollowTheSignRule) {
  auto walls = TwoSquares();
  Contour contour(*walls[0]->N1());
  // The shared wall ties the squares together at both ends, so neither counts as closed by itself
  // and the loops have to be walked.
  EXPECT_TRUE(contour.FindSelfClosedSegments().empty());
  const auto loops = contour.FindMergedRooms();
  ASSERT_EQ(loops.size(), 3u);
  std::vector<float> squares;
  for (const auto& loop : loops) squares.push_back(loop.square);
  std::sort(squares.begin(), squares.end());
  // The value is twice the signed area: each unit square gives -2 and the 2 by 1 outline gives +4,
  // so a positive sign marks the outer loop. The order of the loops is not part of the check,
  // hence the sort.
  EXPECT_EQ(squares, (std::vector<float>{-2.0f, -2.0f, 4.0f}));
  // The outline has six walls and each square four. Together that is 14, each of the seven walls
  // walked once on either side.
  for (const auto& loop : loops) EXPECT_EQ(loop.walls.size(), loop.square > 0 ? 6u : 4u);
}

TEST_F(ContourTest, CornersRunClockwiseAndWallsInOneDirectionKeepTheNodeOrder) {
  // The order in which these four walls are made is the node order the checks below rely on. Each
  // wall starts at the centre, so its N2 is the far end.
  const NodePtr o = floor->CreateNewWall(Vector2(0, 0), Vector2(0, 2))->N1();  // up
  o->ExpandWall(Vector2(2, 0));                                                   // right
  o->ExpandWall(Vector2(-2, 0));                                                  // left
  o->ExpandWall(Vector2(0, 1));                                                   // up again, shorter
  Contour contour(*o);
  const auto multi = contour.FindMultiAngleNodes();
  // Only the centre has several walls; the four outer ends have one each.
  ASSERT_EQ(multi.Size(), 1u);
  const auto& m = multi.begin()->second;
  // The corners are built by this call, so it has to come before Angles() is read.
  m->InitAngles();
  std::vector<Vector2> order;
  for (const auto& [key, angle] : m->Angles()) order.push_back(angle->W1()->wall->N2()->position);
  // From "up": the second "up" at 0°, then right at 90°, left at 270°.
  EXPECT_EQ(order, (std::vector<Vector2>{Vector2(0, 2), Vector2(0, 1), Vector2(2, 0), Vector2(-2, 0)}));
  EXPECT_FLOAT_EQ(m->Angles().begin()->second->AngleDegrees(), 0.0f);
  // The 0° corner between the two walls pointing up comes first, and its clockwise wall is the
  // shorter one.
  EXPECT_EQ(m->GetUnwalkedAngleClockwiseWall(true)->wall->N2()->position, Vector2(0, 1));
  // The corner of "right" (second in node order) runs on to "left".
  EXPECT_EQ(m->MarkClockwiseAngleAsWalked(m->RelativeWalls()[1].get())->wall->N2()->position, Vector2(-2, 0));
  EXPECT_EQ(m->MarkClockwiseAngleAsWalked(nullptr), nullptr);
}

TEST_F(ContourTest, MisuseRaisesTheFixedMessages) {
  auto ring = Ring({Vector2(0, 0), Vector2(2, 0), Vector2(2, 2)});
  // The call is wrapped in a function so that nothing throws while the table is being built, only
  // inside the try below.
  struct Case {
    const char* message;
    std::function<void()> call;
  };
  const std::vector<Case> cases = {
      {"Can't add self ContourWall",
       [&] {
         auto cw = std::make_shared<ContourWall>(ring[0]);
         cw->AddRelativeWall(cw);
       }},
      {"Can't add ContourWall twice",
       [&] {
         // Two separate objects over the same wall: the duplicate is recognised by the wall, not
         // by the object's identity.
         auto cw = std::make_shared<ContourWall>(ring[0]);
         cw->AddRelativeWall(std::make_shared<ContourWall>(ring[1]));
         cw->AddRelativeWall(std::make_shared<ContourWall>(ring[1]));
       }},
      {"Node is null", [&] { ContourWall::CreateLinkedWallsMap(nullptr); }},
      {"Node has no walls", [&] { Contour contour(Node(Vector2(9, 9), floor)); }},
      {"Multi Angle Nodes not found, is contour self closed?",
       [&] {
         // In a lone triangle each node has just two walls, so there is no corner to start the
         // walk from.
         Contour contour(*ring[0]->N1());
         contour.FindMergedRooms();
       }},
      {"Angle can't contain same wall",
       [&] {
         auto cw = std::make_shared<ContourWall>(ring[0]);
         MultiAngleNode::Angle angle(cw, cw, *ring[0]->N1());
       }},
      {"Angles already initialized",
       [&] {
         MultiAngleNode m(ring[0]->N1(), {std::make_shared<ContourWall>(ring[0]), std::make_shared<ContourWall>(ring[2])});
         // The first call succeeds; it is the second that must raise the error.
         m.InitAngles();
         m.InitAngles();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      c.call();
      // Reached only when the call returned normally.
      ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST_F(ContourTest, AFailingRoomStopsDetectionAndKeepsWhatWasDone) {
  auto a = Ring({Vector2(0, 0), Vector2(2, 0), Vector2(2, 2), Vector2(0, 2)});
  auto b = Ring({Vector2(4, 0), Vector2(6, 0), Vector2(6, 2), Vector2(4, 2)});
  auto c = Ring({Vector2(0, 4), Vector2(2, 4), Vector2(2, 6)});
  auto d = Ring({Vector2(4, 4), Vector2(6, 4), Vector2(6, 6)});
  const RoomPtr first = PlanRoom::InstantiateRoom(floor, a);
  // Left-over loops become rooms in order: c does, the open part of b fails, d is never reached.
  EXPECT_THROW(Contour::MergeRooms(*floor, {first}, {a, c, {b[0], b[1], b[2]}, d}), std::runtime_error);
  // The room already on `a` and the new one on `c`. The failure doesn't undo the room made just
  // before it.
  ASSERT_EQ(floor->RoomsCount(), 2);
  EXPECT_EQ(floor->Rooms().front(), first);
  EXPECT_EQ(WallsOf(first), SetOf(a));
  EXPECT_TRUE(RoomWith(c));
  EXPECT_FALSE(RoomWith(d));
}

// The flat face walk the floor runs against the contour's own steps on random networks: lattice
// walls with diagonals, loose chains, loops on one node and several networks, some with rooms
// already on them. Every found loop, its wall order, the rooms met and their order must agree.
TEST_F(ContourTest, TheFlatFaceWalkFindsWhatTheContourStepsFind) {
  // The fixed seed lets a failing plan, named in the trace, come up again on the next run.
  std::mt19937 random(12345);
  // Order matters: a loop with the same walls that starts at a different one counts as different.
  const auto same = [](const ContourLoops& a, const ContourLoops& b) {
    if (a.collapsed != b.collapsed || a.existing != b.existing || a.Count() != b.Count()) return false;
    for (std::size_t i = 0; i < a.Count(); ++i)
      if (!std::ranges::equal(a.Loop(i), b.Loop(i))) return false;
    return true;
  };
  // Totals over all plans, checked at the end so the comparison can't pass by having compared only
  // empty results.
  std::size_t loopsSeen = 0, existingSeen = 0;
  for (int plan = 0; plan < 120; ++plan) {
    SCOPED_TRACE("plan " + std::to_string(plan));
    // One floor serves all 120 plans, so whatever the previous plan left is removed first.
    for (const auto& room : floor->Rooms()) room->Destroy();
    for (const auto& wall : floor->Walls()) wall->Destroy(false);
    const int side = 2 + static_cast<int>(random() % 5);
    std::map<std::pair<int, int>, NodePtr> nodes;
    // The map may still hold nodes that were disposed of when walls were removed or nodes merged.
    // They count as absent, and a later join puts a live node in their place.
    const auto nodeAt = [&](int x, int y) -> NodePtr {
      auto it = nodes.find({x, y});
      return it == nodes.end() || it->second->Disposed() ? nullptr : it->second;
    };
    const auto join = [&](int ax, int ay, int bx, int by) {
      NodePtr a = nodeAt(ax, ay), b = nodeAt(bx, by);
      // Two points already joined by a wall are left alone, so a repeated pick doesn't double it.
      if (a && b)
        for (const auto& near : a->GetRelativeNodes())
          if (near == b) return;
      WallPtr w;
      if (a) {
        w = a->ExpandWall(Vector2(float(bx), float(by)));
        // The new wall comes with an end node of its own. Merging it into the existing one leaves
        // a single node at that point, which is what closes loops.
        if (b) b->MergeWithNode(w->N2());
      } else if (b) {
        w = b->ExpandWall(Vector2(float(ax), float(ay)));
      } else {
        w = floor->CreateNewWall(Vector2(float(ax), float(ay)), Vector2(float(bx), float(by)));
      }
      // A wall grown from `b` runs the other way round, so the ends are told apart by position,
      // not by N1 and N2.
      nodes[{ax, ay}] = w->N1()->position == Vector2(float(ax), float(ay)) ? w->N1() : w->N2();
      nodes[{bx, by}] = w->N1()->position == Vector2(float(bx), float(by)) ? w->N1() : w->N2();
    };
    // From 8 tries for side 2 up to 72 for side 6. Repeated picks add nothing, so a plan often has
    // fewer walls.
    const int walls = side * side * 2;
    for (int i = 0; i < walls; ++i) {
      const int x = static_cast<int>(random() % side), y = static_cast<int>(random() % side);
      // Out of six, two picks go right, two up, one along a short diagonal and one along a long
      // one. Ends may fall outside the starting square: with side 3, x runs from -1 to 3 and y up
      // to 4.
      switch (random() % 6) {
        case 0: case 1: join(x, y, x + 1, y); break;
        case 2: case 3: join(x, y, x, y + 1); break;
        case 4: join(x, y, x + 1, y + 1); break;
        default: join(x, y, x - 1, y + 2); break;  // a long diagonal, may cross others
      }
    }
    // Rooms on some of the networks, then a few walls taken away or added.
    for (const auto& [at, n] : nodes)
      if (!n->Disposed() && n->WallsCount() > 0 && random() % 2) try {
          Contour::SolveRoomsAt(*floor, *n);
        } catch (const std::exception&) {
          // a loop of crossing walls that is no room: the rooms made before it stay
        }
    // Made after the rooms, so the walks also meet networks that have changed since their rooms
    // were found.
    for (int i = 0; i < 3; ++i) {
      const auto all = floor->Walls();
      if (!all.empty() && random() % 2) all[random() % all.size()]->Destroy(false);
      else join(static_cast<int>(random() % side), static_cast<int>(random() % side), static_cast<int>(random() % side) + 1,
                static_cast<int>(random() % side));
    }
    // Each live node serves as a start in turn, since the result has to agree wherever the walk
    // begins.
    for (const auto& [at, n] : nodes) {
      if (n->Disposed() || n->WallsCount() == 0) continue;
      const ContourLoops flat = Contour::WalkFaces(*n);
      const ContourLoops stepwise = Contour(*n).FindLoops();
      EXPECT_TRUE(same(flat, stepwise)) << "at node (" << at.first << ", " << at.second << ")";
      loopsSeen += flat.Count();
      existingSeen += flat.existing.size();
    }
  }
  EXPECT_GT(loopsSeen, 100u);
  EXPECT_GT(existingSeen, 100u);
}

}  // namespace
}  // namespace plan_testing
