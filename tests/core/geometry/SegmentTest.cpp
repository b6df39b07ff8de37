/*
 * Tests the 2D and 3D segments: their measures, the closest point, the crossings, the test for
 * lying on the line, and the drawing of floor lines. Tables of named cases place inputs just
 * inside and just outside a tolerance, so moving a limit shows up as a failed row. Only the
 * drawing test touches shared state, the static GL frame, which it clears before and after its
 * work.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/geometry/Segment2D.h"
#include "core/geometry/Segment3D.h"
#include "engine/gfx/GL.h"

// This file's own names, apart from the other files compiled in its unit.
namespace core_geometry_segment_test_file {

using DuduverudIzeriv::Segment2D;
using DuduverudIzeriv::Segment3D;
using engine::Vector2;
using engine::Vector3;

namespace {

void ExpectNear(const Vector2& actual, const Vector2& expected, float tol = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
}

TEST(Segment2D, Properties) {
  Segment2D s({0, 0}, {4, 0});
  ExpectNear(s.Center(), {2, 0});
  EXPECT_FLOAT_EQ(s.Length(), 4);
  // Direction is the plain difference of the ends and keeps the length, here 4, whereas the ray
  // made from the segment has a unit direction.
  ExpectNear(s.Direction(), {4, 0});
  const engine::Ray2D ray = s.ToRay2D();
  ExpectNear(ray.origin, {0, 0});
  ExpectNear(ray.direction, {1, 0});

  s.SetP2({0, 3});  // ends are written as given
  ExpectNear(s.P2(), {0, 3});
  EXPECT_FLOAT_EQ(s.Length(), 3);
  s.SetP1({5, 5});
  ExpectNear(s.P1(), {5, 5});
}

TEST(Segment2D, ZeroLength) {
  struct Case {
    const char* name;
    Segment2D s;
    bool expected;
  };
  // The cut-off lies between the lengths 0.000005 and 0.00002, so segments that are short but not
  // exactly zero also count as zero.
  const Case cases[] = {
      {"same point", {{1, 1}, {1, 1}}, true},
      {"within vector equality", {{0, 0}, {0.000005f, 0}}, true},  // squared 2.5e-11
      {"beyond vector equality", {{0, 0}, {0.00002f, 0}}, false},  // squared 4e-10, not exactly 0
      {"unit", {{0, 0}, {1, 0}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.s.IsZeroLength(), c.expected);
  }
}

TEST(Segment2D, ClosestPoint) {
  const Segment2D s({0, 0}, {2, 0});
  // The point is projected on the line and held between the ends: (3, 1) falls at 1.5 lengths and
  // is cut to the second end, (-1, 1) falls at -0.5 and is cut to the first.
  ExpectNear(s.GetClosestPointTo({3, 1}), {2, 0});
  ExpectNear(s.GetClosestPointTo({-1, 1}), {0, 0});
  ExpectNear(s.GetClosestPointTo({1, 5}), {1, 0});
  // With both ends equal there is no direction to project on, and a division by the squared length
  // would give NaN, so the end itself is the answer.
  const Segment2D point({1, 1}, {1, 1});
  ExpectNear(point.GetClosestPointTo({7, -3}), {1, 1});
}

TEST(Segment2D, Intersections) {
  struct Case {
    const char* name;
    Segment2D a, b;
    bool intersect;
    Vector2 intersectPoint;
    // The ray starts at a's first end and does not stop at the second: in the second row it
    // reaches (3, 0) although a ends at x = 2.
    bool ray;
    Vector2 rayPoint;
  };
  const Case cases[] = {
      {"crossing", {{0, 0}, {2, 0}}, {{1, -1}, {1, 1}}, true, {1, 0}, true, {1, 0}},
      {"lines cross outside", {{0, 0}, {2, 0}}, {{3, -1}, {3, 1}}, false, {0, 0}, true, {3, 0}},
      {"parallel", {{0, 0}, {2, 0}}, {{0, 1}, {2, 1}}, false, {0, 0}, false, {0, 0}},
      {"touching at an end", {{0, 0}, {2, 0}}, {{2, 0}, {2, 3}}, true, {2, 0}, true, {2, 0}},
      {"oblique", {{0, 0}, {4, 4}}, {{0, 4}, {4, 0}}, true, {2, 2}, true, {2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The odd start value proves that a miss also writes the point, setting it to zero, so a
    // caller can't keep an earlier value in the same variable.
    Vector2 point{9, 9};
    EXPECT_EQ(c.a.IntersectWith(c.b, point), c.intersect);
    ExpectNear(point, c.intersectPoint, 1e-4f);
    point = {9, 9};
    EXPECT_EQ(c.a.RayIntersect(c.b, point), c.ray);
    ExpectNear(point, c.rayPoint, 1e-4f);
  }
}

TEST(Segment2D, DrawsFloorPointsIntoTheOpenLineList) {
  using engine::GL;
  GL::ClearFrame();
  // Outside a list the points go nowhere.
  Segment2D::DrawLineGL_XZ({1, 2}, {3, 4});
  EXPECT_TRUE(GL::TakeBatches(false).empty());

  GL::Begin(GL::LINES);
  Segment2D::DrawLineGL_XZ({1, 2}, {3, 4});
  Segment2D({-1, 0.5f}, {2, -3}).DrawGL_XZ();
  GL::End();
  const std::vector<GL::Batch> batches = GL::TakeBatches(false);
  GL::ClearFrame();
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].mode, GL::LINES);
  // A 2D point (x, y) becomes (x, 0, y) on the floor. Both calls land in one batch, in call order,
  // because they share one Begin and End.
  const std::vector<Vector3> expected{{1, 0, 2}, {3, 0, 4}, {-1, 0, 0.5f}, {2, 0, -3}};
  EXPECT_EQ(batches[0].positions, expected);
}

TEST(Segment3D, ClosestPointAndIsOn) {
  const Segment3D s({0, 0, 0}, {1, 0, 0});
  EXPECT_EQ(s.Direction(), Vector3(1, 0, 0));
  EXPECT_EQ(s.GetClosestPointTo({0.5f, 2, 0}), Vector3(0.5f, 0, 0));
  EXPECT_EQ(s.GetClosestPointTo({-3, 0, 0}), Vector3(0, 0, 0));

  struct Case {
    const char* name;
    Vector3 point;
    bool expected;
  };
  // The tolerance applies across the line: 0.00005 off passes at 0.0001 and 0.001 does not. The
  // ends themselves don't count, and a point only 0.00005 past the first end is refused too.
  const Case cases[] = {
      {"inside within tolerance", {0.5f, 0.00005f, 0}, true},
      {"on the line", {0.25f, 0, 0}, true},
      {"near the first end", {0.00005f, 0, 0}, false},
      {"at the second end", {1, 0, 0}, false},
      {"off the line", {0.5f, 0.001f, 0}, false},
      {"beyond the second end", {1.5f, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(s.IsOn(c.point, 0.0001f), c.expected);
  }

  // The setters work on a copy, and the last check shows that the source segment is unchanged.
  Segment3D moved = s;
  moved.SetP1({0, 1, 0});
  moved.SetP2({0, 3, 0});
  EXPECT_EQ(moved.P1(), Vector3(0, 1, 0));
  EXPECT_TRUE(moved.IsOn({0, 2, 0}, 0.0001f));
  EXPECT_EQ(s.P1(), Vector3(0, 0, 0));  // a value type
}

}  // namespace

}  // namespace core_geometry_segment_test_file
