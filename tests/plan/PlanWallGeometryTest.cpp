/*
 * Checks the lines a wall derives from its nodes: the axis, the two faces and the angles to its
 * neighbours. Walls are placed or changed first, and a Step then recomputes the cached lines of
 * the queued ones, so the expectations on cached values come after it. Widths, anchors and the
 * nearest neighbours on either side decide where a face ends, and the clamping rule decides when a
 * corner is given up for a plain end.
 */
#include <cmath>

#include "engine/math/Mathf.h"
#include "tests/plan/PlanFixture.h"

namespace plan_testing {
namespace {

using engine::Mathf;

::testing::AssertionResult Near(const Vector2& actual, const Vector2& expected, float tolerance = 1e-5f) {
  // Compares the distance between the points, so the tolerance is a radius and not a limit for
  // each coordinate.
  if ((actual - expected).Magnitude() <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                       << expected.y << ")";
}

// Unit vector at an angle measured counterclockwise from the positive x axis.
Vector2 Direction(float degrees) {
  const float r = degrees * Mathf::kDeg2Rad;
  return {std::cos(r), std::sin(r)};
}

class PlanWallGeometryTest : public PlanFixture {};

TEST_F(PlanWallGeometryTest, ALoneWallHasPlainFacesAndNoAngles) {
  // The faces lie 0.1 to either side of the axis. A Bottom anchor lifts the whole wall by 0.1 so
  // that its bottom face runs through the nodes; Top lowers it by the same amount.
  struct Case {
    WallNodeAnchor anchor;
    float axisY, topY, botY;
  } cases[] = {{WallNodeAnchor::Center, 0.0f, 0.1f, -0.1f},
               {WallNodeAnchor::Bottom, 0.1f, 0.2f, 0.0f},
               {WallNodeAnchor::Top, -0.1f, 0.0f, -0.2f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(3, 0));
    wall->SetNodeAnchor(c.anchor);
    Step();
    EXPECT_TRUE(Near(wall->CachedAxis().p1, Vector2(0, c.axisY)));
    EXPECT_TRUE(Near(wall->CachedAxis().p2, Vector2(3, c.axisY)));
    EXPECT_TRUE(Near(wall->CachedTop().p1, Vector2(0, c.topY)));
    EXPECT_TRUE(Near(wall->CachedBottom().p2, Vector2(3, c.botY)));
    EXPECT_EQ(wall->N1TopAngle(), 0.0f);
    EXPECT_EQ(wall->N1BotAngle(), 0.0f);
    EXPECT_EQ(wall->N2TopAngle(), 0.0f);
    EXPECT_EQ(wall->N2BotAngle(), 0.0f);
    // The next case reuses these positions, and a wall left standing would become a neighbour and
    // change the angles.
    wall->Destroy();
  }
}

TEST_F(PlanWallGeometryTest, ARightAngleMitresBothFacesAndSignsTheAnglesBySide) {
  auto first = floor->CreateNewWall(Vector2(0, 0), Vector2(3, 0));
  auto second = first->N1()->ExpandWall(Vector2(0, 3));
  Step();
  // The first wall's top face, y = 0.1, meets the second wall's right face, x = 0.1. On the outer
  // side the lines y = -0.1 and x = -0.1 meet instead.
  EXPECT_TRUE(Near(first->CachedTop().p1, Vector2(0.1f, 0.1f)));
  EXPECT_TRUE(Near(first->CachedBottom().p1, Vector2(-0.1f, -0.1f)));
  // The magnitudes on the two sides of an end add up to 360: 90 inside the corner and 270 around
  // it. At a first node the top angle is negative and the bottom one positive.
  EXPECT_FLOAT_EQ(first->N1TopAngle(), -90.0f);
  EXPECT_FLOAT_EQ(first->N1BotAngle(), 270.0f);
  EXPECT_FLOAT_EQ(second->N1TopAngle(), -270.0f);
  EXPECT_FLOAT_EQ(second->N1BotAngle(), 90.0f);
  // The far ends stay free.
  EXPECT_TRUE(Near(first->CachedTop().p2, Vector2(3, 0.1f)));
  EXPECT_EQ(first->N2TopAngle(), 0.0f);
}

TEST_F(PlanWallGeometryTest, ACollinearContinuationIsNotMitred) {
  auto walls = Chain({Vector2(0, 0), Vector2(3, 0), Vector2(6, 0)});
  Step();
  EXPECT_TRUE(Near(walls[0]->CachedTop().p2, Vector2(3, 0.1f)));
  EXPECT_TRUE(Near(walls[0]->CachedBottom().p2, Vector2(3, -0.1f)));
  // Parallel faces have no single crossing point, so a straight joint keeps its plain end. The
  // sign is left open here and only the size of the angle is checked.
  EXPECT_FLOAT_EQ(std::fabs(walls[0]->N2TopAngle()), 180.0f);
}

TEST_F(PlanWallGeometryTest, AVerySharpCornerKeepsThePlainEndOnTheWideSide) {
  // The neighbour leaves the shared node 20 degrees off the wall's way back.
  auto first = floor->CreateNewWall(Vector2(0, 0), Vector2(3, 0));
  auto second = first->N2()->ExpandWall(Vector2(3, 0) + Direction(160.0f) * 3.0f);
  Step();
  // At a second node the signs are the reverse of those at a first node: bottom negative, top
  // positive. The sizes still add up to 360, here 340 + 20.
  EXPECT_FLOAT_EQ(first->N2BotAngle(), -340.0f);
  EXPECT_TRUE(Near(first->CachedBottom().p2, Vector2(3, -0.1f)));  // the 340 degree side: plain
  EXPECT_FLOAT_EQ(first->N2TopAngle(), 20.0f);
  const Vector2 top = first->CachedTop().p2;
  // The 20 degree side meets the neighbour's face 0.1 / tan(10°) back from the node.
  EXPECT_TRUE(Near(top, Vector2(3.0f - 0.1f / std::tan(10.0f * Mathf::kDeg2Rad), 0.1f), 1e-4f));

  // Narrow walls only mitre while the corner stays within half of either face.
  second->SetWidth(2.0f);
  // With half widths of 1 the faces would meet 1 / tan(10°), about 5.67, back from the node. That
  // is more than half of the 3 long wall, so the plain end at (3, 1) stays.
  first->SetWidth(2.0f);
  Step();
  EXPECT_TRUE(Near(first->CachedTop().p2, Vector2(3, 1.0f)));
}

TEST_F(PlanWallGeometryTest, ClampingKeepsThePlainEndForSharpStraightOrDistantCorners) {
  const Segment2D face(Vector2(0, 0), Vector2(4, 0));  // half of it: 2
  const Vector2 end(4, 0);
  // Shortening is limited by the wall's own face: 0.5 passes, while 2.1 fails even beside a
  // neighbour 100 long. Lengthening is limited by half the neighbour, 0.5 here, so 0.4 passes and
  // 0.6 fails. Only the size of the angle counts: 335 still mitres whatever its sign, 335.5 does
  // not, and anything within 0.2 of 180 is taken as straight.
  struct Case {
    const char* name;
    Vector2 corner;
    float otherLength, angle;
    bool mitred;
  } cases[] = {
      {"ordinary shortening", {3.5f, 0}, 1.0f, 90.0f, true},
      {"shortening past half the face", {1.9f, 0}, 100.0f, 90.0f, false},
      {"lengthening within half the neighbour", {4.4f, 0}, 1.0f, -90.0f, true},
      {"lengthening past half the neighbour", {4.6f, 0}, 1.0f, -90.0f, false},
      {"wider than 335", {3.9f, 0}, 1.0f, 335.5f, false},
      {"exactly 335", {3.9f, 0}, 1.0f, -335.0f, true},
      {"straight within 0.2", {3.9f, 0}, 1.0f, 179.8f, false},
      {"straight beyond 0.2", {3.9f, 0}, 1.0f, 180.3f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector2 got = Wall::ClampIntersectionPoint(c.corner, end, face, c.otherLength, c.angle);
    EXPECT_EQ(got, c.mitred ? c.corner : end);
  }
}

TEST_F(PlanWallGeometryTest, ABottomAnchorRunsTheBottomFaceThroughTheNodesAndTrimsTheAxis) {
  auto first = floor->CreateNewWall(Vector2(0, 0), Vector2(3, 0));
  auto second = first->N1()->ExpandWall(Vector2(0, 3));
  first->SetNodeAnchor(WallNodeAnchor::Bottom);
  Step();
  EXPECT_TRUE(Near(first->CachedBottom().p1, Vector2(0, 0)));  // never mitred
  EXPECT_TRUE(Near(first->CachedBottom().p2, Vector2(3, 0)));
  // The top face meets the neighbour's right face (x = 0.1) at height 0.2.
  EXPECT_TRUE(Near(first->CachedTop().p1, Vector2(0.1f, 0.2f)));
  // The axis ends where it crosses the line from the node to the top corner.
  EXPECT_TRUE(Near(first->CachedAxis().p1, Vector2(0.05f, 0.1f)));
  EXPECT_TRUE(Near(first->CachedAxis().p2, Vector2(3, 0.1f)));  // a free end keeps its plain end
}

TEST_F(PlanWallGeometryTest, AWiderWallMovesTheCornersOfItsNeighbours) {
  auto first = floor->CreateNewWall(Vector2(0, 0), Vector2(3, 0));
  auto second = first->N1()->ExpandWall(Vector2(0, 3));
  Step();
  // The result tells whether the width changed, so setting the same value again returns false.
  EXPECT_TRUE(second->SetWidth(0.6f));
  EXPECT_FALSE(second->SetWidth(0.6f));
  // The neighbour is queued too, since its corners depend on this wall's width although its own
  // nodes and width are unchanged.
  EXPECT_TRUE(floor->wallsToUpdate.Contains(first));
  Step();
  // Half of 0.6 moves the corner to x = 0.3 on one side and -0.3 on the other, while the first
  // wall's own half width keeps y at 0.1.
  EXPECT_TRUE(Near(first->CachedTop().p1, Vector2(0.3f, 0.1f)));
  EXPECT_TRUE(Near(first->CachedBottom().p1, Vector2(-0.3f, -0.1f)));
}

TEST_F(PlanWallGeometryTest, TheNearestNeighboursAreFoundClockwiseAndCounterClockwise) {
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(3, 0));
  auto up = wall->N1()->ExpandWall(Vector2(0, 3));
  auto down = wall->N1()->ExpandWall(Vector2(0, -3));
  auto back = wall->N1()->ExpandWall(Vector2(-3, 0.5f));
  auto found = wall->GetClockwiceWalls(wall->N1().get());
  ASSERT_TRUE(found);
  // Entry 0 is the nearest wall clockwise and entry 1 the nearest counterclockwise, but both
  // angles are measured clockwise. The wall pointing up is 90 degrees away counterclockwise and so
  // reads 270.
  EXPECT_EQ((*found)[0].wall, down);
  EXPECT_FLOAT_EQ((*found)[0].angle, 90.0f);
  EXPECT_EQ((*found)[1].wall, up);
  EXPECT_FLOAT_EQ((*found)[1].angle, 270.0f);
  // Inactive walls are skipped. With one candidate left, the same wall is the nearest in both
  // directions and fills both entries.
  up->SetActive(false);
  down->SetActive(false);
  found = wall->GetClockwiceWalls(wall->N1().get());
  ASSERT_TRUE(found);
  EXPECT_EQ((*found)[0].wall, back);
  EXPECT_EQ((*found)[1].wall, back);
  // No other wall meets the second node, so the result is empty, as it is for a null node.
  EXPECT_FALSE(wall->GetClockwiceWalls(wall->N2().get()));
  EXPECT_FALSE(wall->GetClockwiceWalls(nullptr));
}

TEST_F(PlanWallGeometryTest, LocalFramesRunAlongTheWallTowardTheSecondNode) {
  auto wall = floor->CreateNewWall(Vector2(1, 1), Vector2(5, 1));
  Step();
  // The local origin is the middle of the axis, (3, 1), and local y runs toward the second node.
  // The top face's start, (1, 1.1), therefore becomes (-0.1, -2).
  const Segment2D local = wall->SegmentToAxisLocal(wall->CachedTop());
  EXPECT_TRUE(Near(local.p1, Vector2(-0.1f, -2.0f)));  // the top face lies at negative x
  EXPECT_TRUE(Near(local.p2, Vector2(-0.1f, 2.0f)));
  // The origin lies 1 above the middle of the wall, on the top side, which gives (-1, 0). A
  // direction along the wall turns into local y.
  const engine::Ray2D ray = wall->RayToLocal(engine::Ray2D(Vector2(3, 2), Vector2(1, 0)));
  EXPECT_TRUE(Near(ray.origin, Vector2(-1, 0)));
  EXPECT_TRUE(Near(ray.direction, Vector2(0, 1)));
  // The point is projected onto the wall and held within its ends: x = 9 stops at the second node,
  // while x = 2 lies inside and is kept.
  EXPECT_EQ(wall->GetClosestPoint(Vector2(9, 4)), Vector2(5, 1));
  EXPECT_EQ(wall->GetClosestPoint(Vector2(2, -4)), Vector2(2, 1));
  EXPECT_EQ(wall->GetSegmentByDirection(Vector2(1, 0)).p1, wall->CachedBottom().p1);  // zero dot: bottom
}

}  // namespace
}  // namespace plan_testing
