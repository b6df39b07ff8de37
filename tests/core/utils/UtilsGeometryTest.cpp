/*
 * Runs the float, vector, intersection, containment, rectangle and selection helpers of Utils on
 * plain values, with no World or scene objects. The larger tests are tables: a local Case struct
 * holds the input and the expected result, a loop makes the check, and SCOPED_TRACE adds the row's
 * name or value to a failure message. Vectors are compared per component within a tolerance, flags
 * and rectangles with EXPECT_EQ. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/utils/Utils.h"

// This file's own names, apart from the other files compiled in its unit.
namespace core_utils_utils_geometry_test_file {

using DuduverudIzeriv::Utils;
using engine::Ray2D;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

// The tolerance bounds each axis separately, not the distance between the points. A failure is
// reported at a line in here, so loops that call this need a SCOPED_TRACE to show which row
// failed.
void ExpectNear(const Vector2& actual, const Vector2& expected, float tol = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
}

// The type of the first argument picks the overload, which lets callers write the expected value
// as a bare braced list.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tol = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

TEST(UtilsConstants, LengthsAndTolerance) {
  EXPECT_FLOAT_EQ(Utils::DEF_TOL, 0.00001f);
  EXPECT_FLOAT_EQ(Utils::_1MM, 0.001f);
  EXPECT_FLOAT_EQ(Utils::_1SM, 0.01f);
  EXPECT_FLOAT_EQ(Utils::_1MIC, 0.0001f);
  // Attention: _0MM is one millimetre too.
  EXPECT_FLOAT_EQ(Utils::_0MM, 0.001f);
  // Compares the characters; EXPECT_EQ on two C strings would compare the pointers.
  EXPECT_STREQ(Utils::DEFAULT_TAG, "Untagged");
}

// The default tolerance widens equality and narrows the strict comparisons. 1.000005 exceeds 1 by
// half the tolerance, so FGE(1, 1.000005) holds while FLT(1, 1.000005) does not. 1.00002 exceeds
// it by twice the tolerance and both results flip.
TEST(UtilsFloatCompare, AtTheTolerance) {
  struct Case {
    const char* name;
    bool actual;
    bool expected;
  };
  // The helpers run while this array is being built, so the loop below only compares stored
  // results. The last row has a difference of exactly 0.5 with a tolerance of 0.5, which shows
  // that FEQ includes its limit.
  const Case cases[] = {
      {"FGE(1, 1.000005)", Utils::FGE(1.0f, 1.000005f), true},
      {"FGE(1, 1.00002)", Utils::FGE(1.0f, 1.00002f), false},
      {"FGE(1, 0.5)", Utils::FGE(1.0f, 0.5f), true},
      {"FGE(1, 1.1, 0.2)", Utils::FGE(1.0f, 1.1f, 0.2f), true},
      {"FLT(1, 1.00002)", Utils::FLT(1.0f, 1.00002f), true},
      {"FLT(1, 1.000005)", Utils::FLT(1.0f, 1.000005f), false},
      {"FGT(1.00002, 1)", Utils::FGT(1.00002f, 1.0f), true},
      {"FGT(1.000005, 1)", Utils::FGT(1.000005f, 1.0f), false},
      {"FGT(1, 1)", Utils::FGT(1.0f, 1.0f), false},
      {"FEQ(0.1, 0.100009)", Utils::FEQ(0.1f, 0.100009f), true},
      {"FEQ(0.1, 0.10002)", Utils::FEQ(0.1f, 0.10002f), false},
      {"FEQ(0.1, 0.099991)", Utils::FEQ(0.1f, 0.099991f), true},
      {"FEQ(0.1, 0.09998)", Utils::FEQ(0.1f, 0.09998f), false},
      {"FEQ(1, 1.5, 0.5)", Utils::FEQ(1.0f, 1.5f, 0.5f), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.actual, c.expected);
  }
}

TEST(UtilsVectors, PlanAndSceneConversions) {
  // The plan's y becomes the scene's z and the second argument becomes the height y: {2, 3} at
  // height 1 gives {2, 1, 3}. Left out, the height is 0. The way back drops y.
  ExpectNear(Utils::ToVector3SwapYZ({2, 3}, 1), {2, 1, 3});
  ExpectNear(Utils::ToVector3SwapYZ({2, 3}), {2, 0, 3});
  ExpectNear(Utils::ToVector2SwapYZ({2, 1, 3}), {2, 3});
  // Without the swap, y stays y and the second argument fills z.
  ExpectNear(Utils::ToVector3({2, 3}, 4), {2, 3, 4});
  ExpectNear(Utils::ToVector3({2, 3}), {2, 3, 0});
  ExpectNear(Utils::ToVector2({2, 3, 4}), {2, 3});
}

TEST(UtilsAngles, ClockwiseAnglesRotationAndClamp) {
  EXPECT_NEAR(Utils::ClockwiseAngle2D({0, 1}, {1, 0}), 90.0f, 1e-4f);
  // The unsigned form reports the full clockwise turn: from +x to +y is a quarter turn
  // counterclockwise, hence 270 and not -90.
  EXPECT_NEAR(Utils::ClockwiseAngle2D({1, 0}, {0, 1}), 270.0f, 1e-4f);
  EXPECT_NEAR(Utils::ClockwiseAngle2D({1, 0}, {1, 0}), 0.0f, 1e-4f);
  // The signed form gives the same pair of directions as -90, negative meaning counterclockwise.
  EXPECT_NEAR(Utils::ClockwiseAngleSign2D({1, 0}, {0, 1}), -90.0f, 1e-4f);
  // {1, 1} is not of unit length, so the result must not depend on the lengths of the vectors.
  EXPECT_NEAR(Utils::ClockwiseAngleSign2D({0, 1}, {1, 1}), 45.0f, 1e-4f);

  // Positive degrees turn counterclockwise here, the opposite sense to the angle helpers above.
  // Passing a ClockwiseAngleSign2D result to RotateVector2D therefore needs a change of sign.
  ExpectNear(Utils::RotateVector2D({1, 0}, 90), {0, 1});
  ExpectNear(Utils::RotateVector2D({0, 2}, -90), {2, 0});
  ExpectNear(Utils::GetPerpendicular({1, 0}), {0, 1});
  // The quarter turn is counterclockwise and keeps the length: {0, 3} gives {-3, 0}.
  ExpectNear(Utils::GetPerpendicular({0, 3}), {-3, 0});

  struct Case {
    float angle, min, max, expected;
  };
  // An angle beyond a full turn is first brought back by 360, then clamped. -400 becomes -40 and
  // fits. -100 is less than a full turn, so it is not wrapped and stops at -90. 800 becomes 440,
  // which fits 0 to 1000; a second turn would have given 80.
  const Case cases[] = {
      {-400, -90, 90, -40}, {370, 0, 20, 10}, {45, 0, 90, 45},
      {-100, -90, 90, -90}, {100, -90, 90, 90}, {800, 0, 1000, 440},  // one turn at most
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    EXPECT_FLOAT_EQ(Utils::ClampAngle(c.angle, c.min, c.max), c.expected);
  }

  // The angle is in degrees from the axis to the side, so the radius is tan(angle) times the
  // length: tan(45) * 2 = 2.
  EXPECT_NEAR(Utils::GetConeRadius(45, 2), 2.0f, 1e-5f);
  EXPECT_NEAR(Utils::GetConeRadius(0, 5), 0.0f, 1e-6f);
}

TEST(UtilsIntersections, LineSegments) {
  struct Case {
    const char* name;
    Vector2 p1, p2, p3, p4;
    bool expected;
    // Result of the NotOn variant. In this table it differs from the plain one just where the two
    // segments have an end point in common.
    bool expectedNotOn;
  };
  // An end that lies in the middle of the other segment counts for both variants, while a shared
  // end counts for the plain one alone, whichever way the segments run. Parallel, collinear and
  // zero-length segments give false even where they overlap, so callers cannot use either helper
  // to detect overlap.
  const Case cases[] = {
      {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, true},
      {"touching at an end", {0, 0}, {2, 0}, {1, 0}, {1, 5}, true, true},
      {"parallel", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false, false},
      {"collinear overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false, false},
      {"lines cross outside", {0, 0}, {2, 0}, {3, -1}, {3, 1}, false, false},
      {"shared end", {0, 0}, {1, 1}, {1, 1}, {2, 0}, true, false},
      {"shared end reversed", {1, 1}, {0, 0}, {2, 0}, {1, 1}, true, false},
      {"zero length", {1, 1}, {1, 1}, {0, 0}, {2, 2}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utils::LineSegmentsIntersection(c.p1, c.p2, c.p3, c.p4), c.expected);
    EXPECT_EQ(Utils::LineSegmentsIntersectionNotOn(c.p1, c.p2, c.p3, c.p4), c.expectedNotOn);
  }
}

TEST(UtilsIntersections, Rays) {
  struct Case {
    const char* name;
    Ray2D r1, r2;
    bool expected;
    Vector2 point;
  };
  // The rays are treated as endless lines in both directions. In "behind the first origin" the
  // first ray starts at x = 5 and runs to +x, yet the crossing at {0, 0} is reported; "pointing
  // away" is accepted in the same way. Only parallel directions, same or opposite, give false. In
  // "oblique", {0, 2} + 2 * {1, -1} = {2, 0}.
  const Case cases[] = {
      {"perpendicular", {{0, 0}, {1, 0}}, {{1, 1}, {0, -1}}, true, {1, 0}},
      {"parallel", {{0, 0}, {1, 0}}, {{0, 1}, {1, 0}}, false, {0, 0}},
      {"opposite", {{0, 0}, {1, 0}}, {{0, 1}, {-1, 0}}, false, {0, 0}},
      {"behind the first origin", {{5, 0}, {1, 0}}, {{0, -1}, {0, 1}}, true, {0, 0}},
      {"second starts on the first line", {{0, 0}, {1, 0}}, {{3, 0}, {1, 1}}, true, {3, 0}},
      {"oblique", {{0, 0}, {1, 0}}, {{0, 2}, {1, -1}}, true, {2, 0}},
      {"pointing away", {{0, 0}, {1, 0}}, {{1, 1}, {0, 1}}, true, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts with a value no row expects, so the rows that return false also prove that the output
    // is overwritten with zero and not left alone.
    Vector2 point{9, 9};
    EXPECT_EQ(Utils::RaysIntersection2D(c.r1, c.r2, point), c.expected);
    ExpectNear(point, c.point, 1e-4f);
  }
}

// Points on the outline have no uniform answer: corner {0, 0} of the square is outside and corner
// {2, 0} is inside. Both are pinned here, so a change to the edge comparisons shows up.
TEST(UtilsContainment, PointInsidePolyline) {
  const std::vector<Vector2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  // The repeated first corner adds an edge of zero length, which must not disturb the result.
  const std::vector<Vector2> closedSquare{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};
  // The notch point {2, 2} lies within the bounding box of this shape but outside its outline, so
  // a box test alone would fail that row.
  const std::vector<Vector2> lShape{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
  struct Case {
    const char* name;
    // Points at vectors local to this test; they must be declared before the table and outlive the
    // loop.
    const std::vector<Vector2>* corners;
    Vector2 point;
    bool expected;
  };
  // {1, 1} lies on the line between these two corners, so the expected false comes from having
  // fewer than three corners.
  const std::vector<Vector2> twoCorners{{0, 0}, {2, 2}};
  const std::vector<Vector2> none;
  const Case cases[] = {
      {"centre", &square, {1, 1}, true},
      {"right of the box", &square, {3, 1}, false},
      {"corner (0, 0)", &square, {0, 0}, false},
      {"corner (2, 0)", &square, {2, 0}, true},
      {"repeated first corner", &closedSquare, {1, 1}, true},
      {"L inside", &lShape, {0.5f, 2.5f}, true},
      {"L notch", &lShape, {2, 2}, false},
      {"fewer than 3 corners", &twoCorners, {1, 1}, false},
      {"no corners", &none, {1, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utils::IsPointInsidePolyline(c.point, *c.corners), c.expected);
  }
}

TEST(UtilsContainment, PointInsideTriangle) {
  // A right triangle whose long side is the line x + y = 4. {2, 2} sums to 4 and lies on it; {3,
  // 3} sums to 6 and is outside.
  const Vector2 t1{0, 0}, t2{4, 0}, t3{0, 4};
  struct Case {
    const char* name;
    Vector2 point;
    bool expected;
  };
  // Points within an edge count as inside, but a corner does not. {5, 0} is on the line of the
  // edge from t1 to t2, past its end, so being on the line is not enough.
  const Case cases[] = {
      {"inside", {1, 1}, true},
      {"edge midpoint", {2, 0}, true},
      {"hypotenuse midpoint", {2, 2}, true},
      {"corner", {4, 0}, false},
      {"outside", {3, 3}, false},
      {"beyond an edge's line", {5, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utils::IsPointInsideTriangle(c.point, t1, t2, t3), c.expected);
  }
}

TEST(UtilsContainment, ClosestPointOnSegment) {
  // The projection falls at x = 5, beyond the segment's end at 2, and is pulled back to that end.
  // The next check does the same at the start.
  ExpectNear(Utils::GetClosestPointOnSegment({5, 1, 0}, {0, 0, 0}, {2, 0, 0}), {2, 0, 0});
  ExpectNear(Utils::GetClosestPointOnSegment({-1, 1, 0}, {0, 0, 0}, {2, 0, 0}), {0, 0, 0});
  // The distance from the segment does not matter, just the position along it.
  ExpectNear(Utils::GetClosestPointOnSegment({1, 5, 3}, {0, 0, 0}, {2, 0, 0}), {1, 0, 0});
  // Both ends coincide, so dividing by the squared length would be 0 / 0. The expected result is
  // the common point; a NaN would fail the comparison.
  ExpectNear(Utils::GetClosestPointOnSegment({7, 7, 7}, {1, 2, 3}, {1, 2, 3}), {1, 2, 3});
}

TEST(UtilsRectangles, EncapsulateAndSplit) {
  // Rect takes x, y, width and height. The far corner is {2 + 1, 3 + 1}, so the common box
  // measures 3 by 4 from the origin, whichever rectangle comes first.
  EXPECT_EQ(Utils::Encapsulate({0, 0, 1, 1}, {2, 3, 1, 1}), Rect(0, 0, 3, 4));
  EXPECT_EQ(Utils::Encapsulate({2, 3, 1, 1}, {0, 0, 1, 1}), Rect(0, 0, 3, 4));

  struct Case {
    const char* name;
    bool vertical;
    Rect r, s;
    std::vector<Rect> expected;
  };
  // A vertical split uses the x range of s and ignores its y and height. With r from 0 to 10 and s
  // from 3 to 5, the pieces are 0 to 3 and 5 to 10, each with the full height of r. The horizontal
  // split does the same along y. Pieces without any extent are dropped, so one or no rectangle may
  // come back; the lower piece comes first.
  const Case cases[] = {
      {"vertical middle", true, {0, 0, 10, 4}, {3, 1, 2, 1}, {{0, 0, 3, 4}, {5, 0, 5, 4}}},
      {"vertical at the left edge", true, {0, 0, 10, 4}, {0, 1, 2, 1}, {{2, 0, 8, 4}}},
      {"vertical covering", true, {0, 0, 10, 4}, {-1, 0, 12, 4}, {}},
      // The splitter is not clipped: the piece reaches beyond r up to the splitter.
      {"vertical beside", true, {0, 0, 10, 4}, {12, 0, 2, 1}, {{0, 0, 12, 4}}},
      {"horizontal middle", false, {0, 0, 4, 10}, {1, 3, 1, 2}, {{0, 0, 4, 3}, {0, 5, 4, 5}}},
      {"horizontal at the top", false, {0, 0, 4, 10}, {1, 8, 1, 2}, {{0, 0, 4, 8}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto parts = c.vertical ? Utils::SplitRectByVertical(c.r, c.s) : Utils::SplitRectByHorizontal(c.r, c.s);
    EXPECT_EQ(parts, c.expected);
  }
}

TEST(UtilsSelections, NearestValue) {
  const std::vector<float> values{1, 4, 6};
  EXPECT_FLOAT_EQ(Utils::GetNearestValue(values, 5), 4);  // tie keeps the earlier
  // The distances are 1.5 to 4 and 0.5 to 6, so 6 wins.
  EXPECT_FLOAT_EQ(Utils::GetNearestValue(values, 5.5f), 6);
  EXPECT_FLOAT_EQ(Utils::GetNearestValue(values, -3), 1);
  EXPECT_FLOAT_EQ(Utils::GetNearestValue(values, 4), 4);
  // With nothing to choose from, the value asked for comes back unchanged.
  EXPECT_FLOAT_EQ(Utils::GetNearestValue({}, 5), 5);
}

TEST(UtilsSelections, MinMaxFirstOfEqualKeys) {
  // The default id 0 is not used by any real item, so it marks a default-constructed result in the
  // checks below.
  struct Item {
    int id = 0;
    float key = 0;
  };
  // Keys 7 and 1 each occur twice. The first holder wins: id 2 for the maximum and id 4 for the
  // minimum.
  const std::vector<Item> items{{1, 3}, {2, 7}, {3, 7}, {4, 1}, {5, 1}};
  const std::function<float(const Item&)> byKey = [](const Item& i) { return i.key; };
  EXPECT_EQ(Utils::GetMax(items, byKey).id, 2);
  EXPECT_EQ(Utils::GetMin(items, byKey).id, 4);

  const std::vector<float> numbers{3, 7, 7};
  int calls = 0;
  const std::function<float(const float&)> identity = [&](const float& v) {
    ++calls;
    return v;
  };
  EXPECT_FLOAT_EQ(Utils::GetMax(numbers, identity), 7);
  // Calling the key function again for the current best would raise this count above the number of
  // elements.
  EXPECT_EQ(calls, 3);  // each key once

  // Defaults: empty sequence, no key function, no key inside the float range.
  EXPECT_EQ(Utils::GetMax(std::vector<Item>{}, byKey).id, 0);
  // An empty std::function throws std::bad_function_call when called, so GetMin has to test for it
  // first.
  EXPECT_EQ(Utils::GetMin(items, {}).id, 0);
  // Each key equals the largest float, so none is strictly smaller than it and no item is picked.
  // The lowest float does the same for GetMax.
  const std::function<float(const Item&)> huge = [](const Item&) { return std::numeric_limits<float>::max(); };
  EXPECT_EQ(Utils::GetMin(items, huge).id, 0);
  const std::function<float(const Item&)> lowest = [](const Item&) { return std::numeric_limits<float>::lowest(); };
  EXPECT_EQ(Utils::GetMax(items, lowest).id, 0);
  const std::vector<std::string> names{"b", "a"};
  EXPECT_EQ(Utils::GetMin(names, {}), "");
}

TEST(UtilsSelections, AddAllAndArithmetic) {
  std::set<int> set{1};
  // The set already holds 1, so the 1 in the source is absorbed and two new values are added.
  Utils::AddAll(set, std::vector<int>{2, 1, 3});
  EXPECT_EQ(set, (std::set<int>{1, 2, 3}));

  // The percentage is taken from the value itself: 200 + 200 * 15 / 100 = 230. A negative
  // percentage lowers it.
  EXPECT_FLOAT_EQ(Utils::AddPercentToValue(200, 15), 230);
  EXPECT_FLOAT_EQ(Utils::AddPercentToValue(200, -50), 100);
  EXPECT_TRUE(Utils::IsBitsInMask(4, 6));
  EXPECT_FALSE(Utils::IsBitsInMask(1, 6));
  // One common bit is enough: 12 is 1100 and 8 is 1000 in binary, so bit 4 is absent from the mask
  // and the answer is still true.
  EXPECT_TRUE(Utils::IsBitsInMask(12, 8));
}

}  // namespace

}  // namespace core_utils_utils_geometry_test_file
