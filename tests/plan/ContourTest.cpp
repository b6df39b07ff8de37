#include <algorithm>
#include <functional>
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
  ContourTest() { PlanArea::PlanFloor::s_solveRooms = [](PlanArea::PlanFloor&, Node&) {}; }
  ~ContourTest() override { PlanArea::PlanFloor::s_solveRooms = nullptr; }

  // The six-node example: two unit squares side by side sharing the wall E-F.
  std::vector<WallPtr> TwoSquares() {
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
  ASSERT_EQ(contour.WallsCount(), 5);
  EXPECT_EQ(contour.Walls().front()->wall, a[0]);  // the node's first wall starts it
  for (const auto& cw : contour.Walls())
    for (const auto& linked : cw->RelativeWalls()) EXPECT_TRUE(linked->IsLinked(cw->wall.get()));
  auto spurWall = contour.Walls();
  std::erase_if(spurWall, [&](const auto& cw) { return cw->wall != spur; });
  ASSERT_EQ(spurWall.size(), 1u);
  EXPECT_TRUE(spurWall[0]->IsOpen());
  EXPECT_EQ(spurWall[0]->RelativeWallsCount(), 2);
}

TEST_F(ContourTest, CollapsingEatsDanglingChainsButKeepsBridges) {
  auto a = Ring({Vector2(0, 0), Vector2(2, 0), Vector2(2, 2), Vector2(0, 2)});
  auto b = Ring({Vector2(4, 0), Vector2(6, 0), Vector2(6, 2), Vector2(4, 2)});
  const WallPtr bridge = Connect(NodeAt(a, Vector2(2, 0)), NodeAt(b, Vector2(4, 0)));
  const WallPtr tail = NodeAt(a, Vector2(0, 2))->ExpandWall(Vector2(-1, 3));
  tail->N2()->ExpandWall(Vector2(-2, 3));
  Contour contour(*bridge->N1());
  EXPECT_EQ(contour.WallsCount(), 11);
  contour.CollapseOpenWalls();
  EXPECT_EQ(contour.WallsCount(), 9);
  const auto segments = contour.FindSelfClosedSegments();
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_EQ(segments[0].size(), 4u);
  EXPECT_EQ(segments[1].size(), 4u);
}

TEST_F(ContourTest, WalkedLoopsFollowTheSignRule) {
  auto walls = TwoSquares();
  Contour contour(*walls[0]->N1());
  EXPECT_TRUE(contour.FindSelfClosedSegments().empty());
  const auto loops = contour.FindMergedRooms();
  ASSERT_EQ(loops.size(), 3u);
  std::vector<float> squares;
  for (const auto& loop : loops) squares.push_back(loop.square);
  std::sort(squares.begin(), squares.end());
  EXPECT_EQ(squares, (std::vector<float>{-2.0f, -2.0f, 4.0f}));
  for (const auto& loop : loops) EXPECT_EQ(loop.walls.size(), loop.square > 0 ? 6u : 4u);
}

TEST_F(ContourTest, CornersRunClockwiseAndWallsInOneDirectionKeepTheNodeOrder) {
  const NodePtr o = floor->CreateNewWall(Vector2(0, 0), Vector2(0, 2))->N1();  // up
  o->ExpandWall(Vector2(2, 0));                                                   // right
  o->ExpandWall(Vector2(-2, 0));                                                  // left
  o->ExpandWall(Vector2(0, 1));                                                   // up again, shorter
  Contour contour(*o);
  const auto multi = contour.FindMultiAngleNodes();
  ASSERT_EQ(multi.Size(), 1u);
  const auto& m = multi.begin()->second;
  m->InitAngles();
  std::vector<Vector2> order;
  for (const auto& [key, angle] : m->Angles()) order.push_back(angle->W1()->wall->N2()->position);
  // From "up": the second "up" at 0°, then right at 90°, left at 270°.
  EXPECT_EQ(order, (std::vector<Vector2>{Vector2(0, 2), Vector2(0, 1), Vector2(2, 0), Vector2(-2, 0)}));
  EXPECT_FLOAT_EQ(m->Angles().begin()->second->AngleDegrees(), 0.0f);
  EXPECT_EQ(m->GetUnwalkedAngleClockwiseWall(true)->wall->N2()->position, Vector2(0, 1));
  // The corner of "right" (second in node order) runs on to "left".
  EXPECT_EQ(m->MarkClockwiseAngleAsWalked(m->RelativeWalls()[1].get())->wall->N2()->position, Vector2(-2, 0));
  EXPECT_EQ(m->MarkClockwiseAngleAsWalked(nullptr), nullptr);
}

TEST_F(ContourTest, MisuseRaisesTheFixedMessages) {
  auto ring = Ring({Vector2(0, 0), Vector2(2, 0), Vector2(2, 2)});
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
         auto cw = std::make_shared<ContourWall>(ring[0]);
         cw->AddRelativeWall(std::make_shared<ContourWall>(ring[1]));
         cw->AddRelativeWall(std::make_shared<ContourWall>(ring[1]));
       }},
      {"Node is null", [&] { ContourWall::CreateLinkedWallsMap(nullptr); }},
      {"Node has no walls", [&] { Contour contour(Node(Vector2(9, 9), floor)); }},
      {"Multi Angle Nodes not found, is contour self closed?",
       [&] {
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
         m.InitAngles();
         m.InitAngles();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      c.call();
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
  ASSERT_EQ(floor->RoomsCount(), 2);
  EXPECT_EQ(floor->Rooms().front(), first);
  EXPECT_EQ(WallsOf(first), SetOf(a));
  EXPECT_TRUE(RoomWith(c));
  EXPECT_FALSE(RoomWith(d));
}

}  // namespace
}  // namespace plan_testing
