/*
 * Checks quadratic Bezier helpers against hand-worked values, from single points up to a complete
 * wall mesh along a curve. A curve is given as start, control point and end in 2D; the mesh
 * builder lays that plane on x and z and uses y from -0.5 to 0.5 for the height. The mesh tests
 * pin the exact order of vertices and indices, because the triangles refer to fixed blocks of
 * vertices.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/geometry/BezierUtils.h"
#include "engine/scene/World.h"
#include "tests/support/VectorExpect.h"

using DuduverudIzeriv::BezierUtils;
using DuduverudIzeriv::Segment2D;
using engine::Vector2;
using engine::Vector3;

namespace {

using testing_support::ExpectNear;

TEST(BezierUtils, PointsTangentsNormals) {
  const Vector2 s(0, 0), c(1, 2), e(3, 0);
  ExpectNear(BezierUtils::GetBezierPoint(s, c, e, 0), s);
  ExpectNear(BezierUtils::GetBezierPoint(s, c, e, 1), e);
  // At t = 0.5 the weights are 0.25, 0.5 and 0.25, so x = 0.5 * 1 + 0.25 * 3 = 1.25 and y = 0.5 *
  // 2 = 1.
  ExpectNear(BezierUtils::GetBezierPoint(s, c, e, 0.5f), {1.25f, 1.0f});
  // The tangent is the raw derivative and is not scaled to unit length.
  ExpectNear(BezierUtils::GetBezierTangent(s, c, e, 0), (c - s) * 2.0f);
  ExpectNear(BezierUtils::GetBezierTangent(s, c, e, 1), (e - c) * 2.0f);
  // A straight curve with its control point halfway.
  ExpectNear(BezierUtils::GetBezierPoint({0, 0}, {1, 1}, {2, 2}, 0.25f), {0.5f, 0.5f});
  // For a curve running up the y axis the normal is (1, 0): unit length, pointing to the right of
  // the direction of travel.
  for (float t : {0.0f, 0.3f, 1.0f}) ExpectNear(BezierUtils::GetBezierNormal({0, 0}, {0, 1}, {0, 2}, t), {1, 0});
}

TEST(BezierUtils, Length) {
  EXPECT_FLOAT_EQ(BezierUtils::GetBezierLength({0, 0}, {1, 0}, {2, 0}), 2.0f);
  // The exact value is sqrt(2) + asinh(1), about 1.4142 + 0.8814.
  EXPECT_NEAR(BezierUtils::GetBezierLength({0, 0}, {1, 1}, {2, 0}), 2.2956f, 1e-3f);
  EXPECT_FLOAT_EQ(BezierUtils::GetBezierLength({1, 1}, {1, 1}, {1, 1}), 0.0f);
}

TEST(BezierUtils, SamplingAndNearestPoint) {
  // Five divisions have four inner points, as both ends are left out; one division or fewer has
  // none.
  EXPECT_EQ(BezierUtils::GetInsidePositions({0, 0}, {1, 1}, {2, 0}, 5).size(), 4u);
  EXPECT_TRUE(BezierUtils::GetInsidePositions({0, 0}, {1, 1}, {2, 0}, 1).empty());
  EXPECT_TRUE(BezierUtils::GetInsidePositions({0, 0}, {1, 1}, {2, 0}, -3).empty());

  Segment2D chord;
  // The curve is y = -1 + 2t on x = 0, so ten divisions give chords 0.2 long. The query projects
  // to y = 0.25, inside the chord from 0.2 to 0.4.
  const Vector2 p = BezierUtils::ClosestPointToBezierFromSegmentation({0, -1}, {0, 0}, {0, 1}, 10, {3, 0.25f}, chord);
  ExpectNear(p, {0, 0.25f});
  ExpectNear(chord.p1, {0, 0.2f});
  ExpectNear(chord.p2, {0, 0.4f});

  // Filled with other values first, to show that zero divisions still overwrite the chord.
  chord = Segment2D({5, 5}, {6, 6});
  ExpectNear(BezierUtils::ClosestPointToBezierFromSegmentation({0, -1}, {0, 0}, {0, 1}, 0, {3, 0}, chord), {0, 0});
  ExpectNear(chord.p1, {0, 0});
  ExpectNear(chord.p2, {0, 0});
}

TEST(BezierUtils, QuadsAndUVs) {
  EXPECT_EQ(BezierUtils::GetQuadTrianglesClockwice(0, 1, 2, 3), (std::vector<int>{3, 1, 0, 3, 2, 1}));
  std::vector<Vector2> uvs;
  BezierUtils::AddUVs({0, 1, 2}, uvs);
  // Each input length adds to a running u (0, then 1, then 1 + 2 = 3) and yields two entries, v =
  // 1 before v = 0.
  EXPECT_EQ(uvs, (std::vector<Vector2>{{0, 1}, {0, 0}, {1, 1}, {1, 0}, {3, 1}, {3, 0}}));
}

TEST(BezierUtils, CapsWinding) {
  struct Case {
    bool clockwice;
    std::vector<int> expected;
  };
  // Indices start at 4 because the cap's vertices follow the four already present. The two
  // windings also cut the quad along different diagonals, 7-4 and 6-5.
  const Case cases[] = {{true, {7, 4, 5, 7, 6, 4}}, {false, {6, 5, 4, 6, 7, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clockwice);
    std::vector<Vector3> verts(4), normals(4);
    std::vector<Vector2> uvs(4);
    std::vector<int> tris;
    BezierUtils::AddBezierCapsToWallMesh(verts, {1, 2}, {3, 4}, tris, normals, uvs, {0, 0, -1}, c.clockwice);
    EXPECT_EQ(tris, c.expected);
    ASSERT_EQ(verts.size(), 8u);
    ExpectNear(verts[4], {1, 0.5f, 2});
    ExpectNear(verts[7], {3, -0.5f, 4});
    EXPECT_EQ(normals[5], Vector3(0, 0, -1));
    EXPECT_EQ(uvs.size(), 8u);
  }
}

class BezierWallMesh : public ::testing::Test {
 protected:
  engine::World world;
};

TEST_F(BezierWallMesh, CountsAndLayout) {
  const Vector2 s(0, -1), c(0.5f, 0), e(0, 1);
  engine::Mesh* mesh = BezierUtils::GetBezierWallMesh(s, c, e, 10, 0.2f, 0.0f);
  // Ten divisions have 11 sections of two points. Four blocks of 22 (top, bottom, inner, outer)
  // start at 0, 22, 44 and 66, and two caps of 4 follow from 88: 96 in all. Triangles are 4 * 10 *
  // 2 + 2 * 2 = 84.
  ASSERT_EQ(mesh->GetVertexCount(), 96u);
  EXPECT_EQ(mesh->GetTriangles().size(), 84u * 3);
  EXPECT_EQ(mesh->GetNormals().size(), 96u);
  EXPECT_EQ(mesh->GetUV().size(), 96u);
  const auto& v = mesh->GetVertices();
  const auto& n = mesh->GetNormals();
  const auto& uv = mesh->GetUV();
  // Top block: inner then outer point of the first section, at +0.5.
  ExpectNear(v[0], {0, 0.5f, -1});
  const Vector2 n0 = BezierUtils::GetBezierNormal(s, c, e, 0);
  ExpectNear(v[1], {n0.x * 0.2f, 0.5f, -1 + n0.y * 0.2f});
  EXPECT_EQ(n[0], Vector3(0, 1, 0));
  EXPECT_EQ(n[22], Vector3(0, -1, 0));
  ExpectNear(v[22], {0, -0.5f, -1});
  // Inner side faces against the normal, outer with it; the last pair's u is the chord length sum.
  ExpectNear(n[44], {-n0.x, 0, -n0.y});
  ExpectNear(n[66], {n0.x, 0, n0.y});
  float sum = 0;
  Vector2 prev = s;
  for (int j = 0; j <= 10; ++j) {
    const Vector2 p = BezierUtils::GetBezierPoint(s, c, e, j / 10.0f);
    sum += (p - prev).Magnitude();
    prev = p;
  }
  ExpectNear(uv[44 + 20], {sum, 1});
  ExpectNear(uv[44 + 21], {sum, 0});
  EXPECT_EQ(uv[0], Vector2(0, 0));
  // First top quad and the two caps.
  const auto tris = mesh->GetTriangles();
  EXPECT_EQ(std::vector<int>(tris.begin(), tris.begin() + 6), (std::vector<int>{2, 1, 0, 2, 3, 1}));
  // The start cap uses the clockwice order from 88 and the end cap the other order from 92, since
  // they face opposite ways.
  EXPECT_EQ(std::vector<int>(tris.end() - 12, tris.end()),
            (std::vector<int>{91, 88, 89, 91, 90, 88, 94, 93, 92, 94, 95, 93}));
  const Vector2 t0 = Vector2::Normalize(c - s);
  ExpectNear(n[88], {-t0.x, 0, -t0.y});
}

TEST_F(BezierWallMesh, ThicknessSignAndDivisionGuard) {
  engine::Mesh* a = BezierUtils::GetBezierWallMesh({0, -1}, {0.5f, 0}, {0, 1}, 10, 0.2f, -0.2f);
  engine::Mesh* b = BezierUtils::GetBezierWallMesh({0, -1}, {0.5f, 0}, {0, 1}, 10, -0.2f, -0.2f);
  EXPECT_EQ(a->GetVertices(), b->GetVertices());
  for (int divs : {0, -4}) {
    SCOPED_TRACE(divs);
    engine::Mesh* m = BezierUtils::GetBezierWallMesh({0, -1}, {0.5f, 0}, {0, 1}, divs, 0.2f, 0.0f);
    // Two sections in four blocks make 16 vertices, plus 8 for the caps.
    EXPECT_EQ(m->GetVertexCount(), 24u);  // as one division
    for (const Vector3& p : m->GetVertices()) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
  }
}

}  // namespace
