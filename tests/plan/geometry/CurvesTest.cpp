// The single curves: segments, circular arcs and quadratic Bezier arcs.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/math/Quaternion.h"
#include "plan/geometry/BezierArc3D.h"
#include "plan/geometry/CircArc3D.h"
#include "plan/geometry/LineSeg3D.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv::Geometry;
using engine::Vector3;
using testing_support::ExpectNear;

// Checks each curve type at known parameters, along with its length, normal and closest point
// where it offers them. EvalPoint replaces the caller's derivative list: it is empty when none are
// asked for and has two entries when one or two are. For segments and Bezier arcs the first entry
// is the unit tangent; for circular arcs it is zero.
TEST(LineSeg3D, EvaluatesPointsAndUnitTangent) {
  const LineSeg3D seg({0, 0, 0}, {2, 0, 0});
  std::vector<Vector3> derivs{{9, 9, 9}};
  ExpectNear(seg.EvalPoint(0.25f, 1, derivs), {0.5f, 0, 0});
  ASSERT_EQ(derivs.size(), 2u);
  ExpectNear(derivs[0], {1, 0, 0});
  ExpectNear(derivs[1], Vector3::Zero());
  seg.EvalPoint(0.5f, 0, derivs);
  EXPECT_TRUE(derivs.empty());
  EXPECT_FLOAT_EQ(seg.GetLength(), 2.0f);
  // Starts non-zero so that the reset on failure can be seen.
  Vector3 n{1, 1, 1};
  EXPECT_FALSE(seg.HasNormal(n));
  ExpectNear(n, Vector3::Zero());
  const LineSeg3D* lin = nullptr;
  EXPECT_TRUE(seg.IsLinear(lin));
  EXPECT_EQ(lin, &seg);
}

TEST(LineSeg3D, ClosestPointClampsToTheEnds) {
  const LineSeg3D seg({0, 0, 0}, {2, 0, 0});
  // Along the segment the three points fall at parameters -0.5, 0.5 and 3.5; the outer two clamp
  // to 0 and 1.
  const struct {
    Vector3 p, expected;
  } cases[] = {{{-1, 1, 0}, {0, 0, 0}}, {{1, 5, 3}, {1, 0, 0}}, {{7, -1, 0}, {2, 0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.p.x);
    ExpectNear(seg.ClosestPointTo(c.p), c.expected);
  }
}

TEST(CircArc3D, PointsTurnFromForwardTowardRight) {
  // Angle 0 points along +z and 90 along +x, so with centre (1, 0, 0) and radius 2 the ends are
  // (1, 0, 2) and (3, 0, 0).
  const CircArc3D arc({1, 0, 0}, engine::Quaternion::Identity(), 2.0f, 0.0f, 90.0f);
  ExpectNear(arc.StartPoint(), {1, 0, 2});
  ExpectNear(arc.EndPoint(), {3, 0, 0});
  ExpectNear(arc.EvalPoint(0.5f), {1 + 2 * 0.70710678f, 0, 2 * 0.70710678f});
  EXPECT_NEAR(arc.GetLength(), 2.0f * 3.14159265f / 2.0f, 1e-4f);
  EXPECT_FLOAT_EQ(arc.CenterAngle(), 90.0f);
  Vector3 n;
  EXPECT_TRUE(arc.HasNormal(n));
  ExpectNear(n, {0, 1, 0});
  std::vector<Vector3> derivs;
  arc.EvalPoint(0.3f, 2, derivs);
  ASSERT_EQ(derivs.size(), 2u);
  ExpectNear(derivs[0], Vector3::Zero());
}

TEST(CircArc3D, EndsCannotBeMovedNorQueried) {
  CircArc3D arc({0, 0, 0}, engine::Quaternion::Identity(), 1.0f, 0.0f, 45.0f);
  EXPECT_THROW(arc.SetStartPoint({1, 0, 0}), std::logic_error);
  EXPECT_THROW(arc.SetEndPoint({1, 0, 0}), std::logic_error);
  EXPECT_THROW(arc.ClosestPointTo({1, 0, 0}), std::logic_error);
  const LineSeg3D other(Vector3::Zero(), Vector3::One());
  // Points at a real segment first, to show that a failed query sets it to null.
  const LineSeg3D* lin = &other;
  EXPECT_FALSE(arc.IsLinear(lin));
  EXPECT_EQ(lin, nullptr);
}

TEST(BezierArc3D, EvaluatesTheQuadraticAndItsTangent) {
  const BezierArc3D arc({0, 0, 0}, {1, 0, 0}, {1, 0, 1});
  std::vector<Vector3> derivs;
  // At t = 0.5 the weights are 1/4, 1/2, 1/4, so x = 0.5 + 0.25 and z = 0.25. The tangent there
  // runs along end minus start.
  ExpectNear(arc.EvalPoint(0.5f, 1, derivs), {0.75f, 0, 0.25f});
  ASSERT_EQ(derivs.size(), 2u);
  ExpectNear(derivs[0], Vector3::Normalize({1, 0, 1}));
  ExpectNear(arc.EvalPoint(0.0f), {0, 0, 0});
  ExpectNear(arc.EvalPoint(1.0f), {1, 0, 1});
  EXPECT_FLOAT_EQ(arc.GetLength(), 0.0f);
  Vector3 n;
  EXPECT_TRUE(arc.HasNormal(n));
  EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-5f);
  // Only the axis is fixed here; the normal may point up or down.
  EXPECT_NEAR(std::fabs(n.y), 1.0f, 1e-5f);
}

TEST(BezierArc3D, PointsInLineHaveNoNormal) {
  const BezierArc3D arc({0, 0, 0}, {1, 0, 0}, {3, 0, 0});
  Vector3 n{1, 1, 1};
  EXPECT_FALSE(arc.HasNormal(n));
  ExpectNear(n, Vector3::Zero());
}

TEST(BezierArc3D, CloneIsIndependent) {
  BezierArc3D arc({0, 0, 0}, {1, 0, 0}, {1, 0, 1});
  const auto copy = arc.Clone();
  EXPECT_TRUE(arc.SetEndPoint({5, 5, 5}));
  ExpectNear(copy->GetEndPoint(), {1, 0, 1});
  ExpectNear(arc.GetEndPoint(), {5, 5, 5});
}

}  // namespace
