// Polylines: vertices and their curves, fillets, cross normals and sampling.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "plan/geometry/BezierArc3D.h"
#include "plan/geometry/LineSeg3D.h"
#include "plan/geometry/Polyline3D.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv::Geometry;
using engine::Vector3;
using testing_support::ExpectNear;

// Builds polylines from short point lists and checks that vertices and curves stay in step: curve
// i runs from point i to point i + 1, and a moved vertex is carried into the curves on both sides
// of it. A fillet trades one vertex for two with an arc between them, so every later index moves
// up by one. The remaining tests sample the result through EvalPoint, ExplodeToLinearPoints and
// the normals, including empty, single-point and straight polylines.
Polyline3D Line(std::initializer_list<Vector3> points) {
  Polyline3D p;
  for (const Vector3& v : points) p.AddPoint(v);
  return p;
}

TEST(Polyline3D, AddingPointsJoinsThemWithSegments) {
  Polyline3D p;
  ExpectNear(p.GetStartPoint(), Vector3::Zero());
  p.AddPoint({1, 2, 3});
  EXPECT_EQ(p.PointsCount(), 1);
  EXPECT_EQ(p.CurvesCount(), 0);
  ExpectNear(p.GetStartPoint(), Vector3::Zero());  // no curve yet
  p.AddPoint({4, 2, 3});
  p.AddPoint({4, 6, 3});
  EXPECT_EQ(p.CurvesCount(), 2);
  ExpectNear(p.GetStartPoint(), {1, 2, 3});
  ExpectNear(p.GetEndPoint(), {4, 6, 3});
  // The segments are 3 and 4 long.
  EXPECT_FLOAT_EQ(p.GetLength(), 7.0f);
  EXPECT_EQ(p.GetCurveAt(-1), nullptr);
  EXPECT_EQ(p.GetCurveAt(2), nullptr);
  // The pair holds the curve that arrives at the point and the one that leaves it. The last point
  // has no leaving curve, so the second entry is null.
  const auto atEnd = p.GetCurvesAtPoint(2);
  EXPECT_EQ(atEnd[0], p.GetCurveAt(1));
  EXPECT_EQ(atEnd[1], nullptr);
}

TEST(Polyline3D, SetPointAtMovesTheEndsOfBothCurves) {
  Polyline3D p = Line({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  EXPECT_TRUE(p.SetPointAt({1, 1, 0}, 1));
  ExpectNear(p.GetCurveAt(0)->GetEndPoint(), {1, 1, 0});
  ExpectNear(p.GetCurveAt(1)->GetStartPoint(), {1, 1, 0});
  EXPECT_TRUE(p.SetPointAt({-1, 0, 0}, 0));
  ExpectNear(p.GetCurveAt(0)->GetStartPoint(), {-1, 0, 0});
  ExpectNear(p.GetCurveAt(1)->GetEndPoint(), {2, 0, 0});
  // Only the last vertex moves, which is why the start of the first curve is checked again
  // afterwards.
  EXPECT_TRUE(p.SetEndPoint({3, 0, 0}));
  ExpectNear(p.GetCurveAt(1)->GetEndPoint(), {3, 0, 0});
  ExpectNear(p.GetCurveAt(0)->GetStartPoint(), {-1, 0, 0});
  EXPECT_FALSE(p.SetPointAt({0, 0, 0}, 3));
  EXPECT_FALSE(p.SetPointAt({0, 0, 0}, -1));
}

TEST(Polyline3D, FilletReplacesARightCorner) {
  Polyline3D p = Line({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
  // At this right corner the fillet cuts 0.1 off each segment, giving (0.9, 0, 0) and (1, 0, 0.1).
  // Three points become four and two curves become three, with the old corner kept as the arc's
  // control point.
  ASSERT_TRUE(p.MakeBezierFilletAtPoint(1, 0.1f));
  const auto pts = p.GetPoints();
  ASSERT_EQ(pts.size(), 4u);
  ExpectNear(pts[0], {0, 0, 0});
  ExpectNear(pts[1], {0.9f, 0, 0});
  ExpectNear(pts[2], {1, 0, 0.1f});
  ExpectNear(pts[3], {1, 0, 1});
  ASSERT_EQ(p.CurvesCount(), 3);
  const LineSeg3D* lin = nullptr;
  EXPECT_TRUE(p.GetCurveAt(0)->IsLinear(lin));
  ExpectNear(lin->EndPoint(), {0.9f, 0, 0});
  const auto* arc = dynamic_cast<const BezierArc3D*>(p.GetCurveAt(1));
  ASSERT_NE(arc, nullptr);
  ExpectNear(arc->ControlPoint(), {1, 0, 0});
  ExpectNear(arc->StartPoint(), {0.9f, 0, 0});
  ExpectNear(arc->EndPoint(), {1, 0, 0.1f});
  EXPECT_TRUE(p.GetCurveAt(2)->IsLinear(lin));
  ExpectNear(lin->StartPoint(), {1, 0, 0.1f});
}

TEST(Polyline3D, RejectedFilletsLeaveThePolylineUnchanged) {
  const struct {
    const char* what;
    int idx;
    float radius;
  } cases[] = {{"too large for both segments", 1, 2.0f}, {"end vertex", 0, 0.1f}, {"last vertex", 2, 0.1f},
               {"outside", 3, 0.1f},                     {"negative index", -1, 0.1f}, {"negative radius", 1, -0.1f},
               {"zero radius", 1, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, so that a fillet wrongly accepted in one could not affect the
    // next.
    Polyline3D p = Line({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
    EXPECT_FALSE(p.MakeBezierFilletAtPoint(c.idx, c.radius));
    EXPECT_EQ(p.PointsCount(), 3);
    EXPECT_EQ(p.CurvesCount(), 2);
    ExpectNear(p.GetPoints()[1], {1, 0, 0});
  }
}

TEST(Polyline3D, NoFilletOnAReversalNorNextToAnArc) {
  // The path turns straight back, so both directions from the corner coincide and span no plane
  // for an arc.
  Polyline3D back = Line({{0, 0, 0}, {1, 0, 0}, {0, 0, 0}});
  EXPECT_FALSE(back.MakeBezierFilletAtPoint(1, 0.1f));
  Polyline3D p = Line({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {2, 0, 1}});
  ASSERT_TRUE(p.MakeBezierFilletAtPoint(1, 0.1f));
  // After the first fillet, index 2 is the arc's end at (1, 0, 0.1), not the corner at (1, 0, 1),
  // which has moved to index 3.
  EXPECT_FALSE(p.MakeBezierFilletAtPoint(2, 0.1f));  // between a segment and the arc
}

TEST(Polyline3D, CrossNormalsCopyTheirNeighboursAtTheEnds) {
  // With two points there is no inner vertex to copy a normal from, so both ends stay zero.
  const auto two = Line({{0, 0, 0}, {1, 0, 0}}).GetPointsCrossNormals();
  ASSERT_EQ(two.size(), 2u);
  ExpectNear(two[0], Vector3::Zero());
  ExpectNear(two[1], Vector3::Zero());
  const auto n = Line({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {1, 0, 2}}).GetPointsCrossNormals();
  ASSERT_EQ(n.size(), 4u);
  // (P0 − P1) × (P2 − P1) = (−1, 0, 0) × (0, 0, 1) = (0, 1, 0)
  ExpectNear(n[1], {0, 1, 0});
  // The first point has no curve before it and takes the normal of its neighbour. The last does
  // the same and gets zero, because its neighbour lies in line.
  ExpectNear(n[0], {0, 1, 0});
  ExpectNear(n[2], Vector3::Zero());  // in line
  ExpectNear(n[3], Vector3::Zero());
}

TEST(Polyline3D, ExplodeCountsOnePointPerSegmentAndNMinusOnePerArc) {
  Polyline3D p = Line({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
  ASSERT_TRUE(p.MakeBezierFilletAtPoint(1, 0.1f));
  // One point for each of the two segments, 4 for the arc and one more for the end of the line: 1
  // + 4 + 1 + 1 = 7. With n raised to 3 in the next call, the sum is 1 + 2 + 1 + 1 = 5.
  EXPECT_EQ(p.ExplodeToLinearPoints(5).size(), 7u);
  EXPECT_EQ(p.ExplodeToLinearPoints(1).size(), 5u);  // n is at least 3: the arc still gives 2 points
  std::vector<Vector3> normals;
  const auto pts = p.ExplodeToLinearPoints(5, &normals);
  ASSERT_EQ(normals.size(), pts.size());
  ExpectNear(pts.front(), {0, 0, 0});
  ExpectNear(pts.back(), {1, 0, 1});
  // The arc's samples, its ends included, lie at indices 1 to 5 in steps of 0.25, so index 3 is
  // its middle and index 5 its end.
  ExpectNear(pts[1], {0.9f, 0, 0});
  ExpectNear(pts[3], {0.975f, 0, 0.025f});  // the arc at t = 0.5
  ExpectNear(pts[5], {1, 0, 0.1f});
  // Where the line runs straight the cross product is zero, and dividing by its length would give
  // NaN.
  for (const Vector3& n : normals) EXPECT_FALSE(std::isnan(n.x) || std::isnan(n.y) || std::isnan(n.z));
}

TEST(Polyline3D, TwoPointsExplodeIntoThemselvesWithZeroNormals) {
  const Polyline3D p = Line({{0, 0, 0}, {0, 0, 2}});
  // The stale entry must be gone afterwards, as the list is replaced and not extended.
  std::vector<Vector3> normals{{1, 1, 1}};
  // The sample count applies to arcs; a straight segment is not divided, so 8 still gives two
  // points.
  const auto pts = p.ExplodeToLinearPoints(8, &normals);
  ASSERT_EQ(pts.size(), 2u);
  ExpectNear(pts[1], {0, 0, 2});
  ASSERT_EQ(normals.size(), 2u);
  ExpectNear(normals[0], Vector3::Zero());
  EXPECT_TRUE(Polyline3D().ExplodeToLinearPoints(5).empty());
}

TEST(Polyline3D, CloneCopiesEveryCurve) {
  Polyline3D p = Line({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
  ASSERT_TRUE(p.MakeBezierFilletAtPoint(1, 0.1f));
  Polyline3D copy = p;
  p.SetPointAt({5, 5, 5}, 0);
  ExpectNear(copy.GetStartPoint(), {0, 0, 0});
  // The copy keeps the curve's real type, so the arc is still an arc, and the next check shows
  // that it is a separate object.
  EXPECT_NE(dynamic_cast<BezierArc3D*>(copy.GetCurveAt(1)), nullptr);
  EXPECT_NE(copy.GetCurveAt(1), p.GetCurveAt(1));
}

TEST(Polyline3D, EvalPointSharesTheParameterAmongTheCurves) {
  Polyline3D p = Line({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
  ASSERT_TRUE(p.MakeBezierFilletAtPoint(1, 0.1f));  // segment, arc, segment
  struct Case {
    float param;
    Vector3 point;
  };
  // Each of the three curves gets a third of the parameter, whatever its length. So 1/6 is the
  // middle of the first segment, x = 0.45, and 5/6 the middle of the last, z = 0.1 + 0.45 = 0.55.
  // NaN gives the start point.
  const Case cases[] = {
      {-1.0f, {0, 0, 0}},                 // clamped to the start
      {0.0f, {0, 0, 0}},
      {1.0f / 6.0f, {0.45f, 0, 0}},       // half way along the first segment
      {0.5f, {0.975f, 0, 0.025f}},        // the arc's middle: S/4 + C/2 + E/4
      {5.0f / 6.0f, {1, 0, 0.55f}},       // half way along the last segment
      {1.0f, {1, 0, 1}},
      {2.0f, {1, 0, 1}},                  // clamped to the end
      {std::nanf(""), {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.param);
    ExpectNear(p.EvalPoint(c.param), c.point);
  }
  std::vector<Vector3> derivs;
  // 0.1 falls in the first third, on the segment along x; 0.9 falls in the last, on the segment
  // along z.
  p.EvalPoint(0.1f, 1, derivs);
  ASSERT_EQ(derivs.size(), 2u);
  ExpectNear(derivs[0], {1, 0, 0});
  p.EvalPoint(0.9f, 1, derivs);
  ExpectNear(derivs[0], {0, 0, 1});
}

TEST(Polyline3D, EvalPointWithoutCurves) {
  Polyline3D empty;
  std::vector<Vector3> derivs;
  ExpectNear(empty.EvalPoint(0.5f, 1, derivs), Vector3::Zero());
  // The derivative list is filled even without a curve, so a caller may read both entries.
  EXPECT_EQ(derivs.size(), 2u);
  const Polyline3D single = Line({{1, 2, 3}});
  ExpectNear(single.EvalPoint(0.5f), {1, 2, 3});
}

TEST(Polyline3D, NormalOfAFlatPolyline) {
  struct Case {
    const char* name;
    std::vector<Vector3> points;
    bool has;
    Vector3 normal;
  };
  // The sign follows the first corner that really turns, so straight runs before it are passed
  // over. In the zig-zag the second corner gives (0, -1, 0), which is the same plane and is
  // accepted. In the last case the second corner gives (1, 0, 0), so there is no common normal.
  const Case cases[] = {
      {"empty", {}, false, {0, 0, 0}},
      {"one segment", {{0, 0, 0}, {1, 0, 0}}, false, {0, 0, 0}},
      {"in line", {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, false, {0, 0, 0}},
      {"a floor corner", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, true, {0, 1, 0}},
      {"the other turn", {{0, 0, 0}, {1, 0, 0}, {1, 0, -1}}, true, {0, -1, 0}},
      {"straight, then a corner", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 1}}, true, {0, 1, 0}},
      {"a zig-zag in one plane", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {2, 0, 1}}, true, {0, 1, 0}},
      {"rising out of the plane", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {1, 1, 1}}, false, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Polyline3D p;
    for (const Vector3& v : c.points) p.AddPoint(v);
    // Starts at a value no case expects, so that the zero written on failure is visible.
    Vector3 n{9, 9, 9};
    EXPECT_EQ(p.HasNormal(n), c.has);
    ExpectNear(n, c.normal);
  }
}

TEST(Polyline3D, AFilletKeepsTheNormal) {
  Polyline3D p = Line({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
  ASSERT_TRUE(p.MakeBezierFilletAtPoint(1, 0.1f));
  Vector3 n;
  EXPECT_TRUE(p.HasNormal(n));
  ExpectNear(n, {0, 1, 0});
  // A vertex moved off the plane makes the whole polyline bent.
  p.SetPointAt({1, 0.5f, 1}, 3);
  // Index 3 is the end of the line, because the fillet turned three points into four. Raised to y
  // = 0.5, it takes the last segment out of the plane of the arc.
  EXPECT_FALSE(p.HasNormal(n));
}

TEST(Polyline3D, ClosestPointIsNotProvided) {
  const Polyline3D p = Line({{0, 0, 0}, {1, 0, 0}});
  EXPECT_THROW(p.ClosestPointTo({0, 0, 0}), std::logic_error);
  const LineSeg3D* lin = nullptr;
  // Even a polyline of one straight segment does not pass for a LineSeg3D.
  EXPECT_FALSE(p.IsLinear(lin));
}

TEST(Polyline3D, GizmoLinesPairEverySample) {
  const Polyline3D p = Line({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
  const auto lines = p.DrawGizmos(8);
  // The curve is stored as pairs of ends: 2 segments give 4 points. Each of the 3 vertices has a
  // normal line with 2 ends, which gives 6.
  EXPECT_EQ(lines.curve.size(), 4u);
  EXPECT_EQ(lines.normals.size(), 6u);
}

}  // namespace
