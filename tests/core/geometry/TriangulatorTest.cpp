/*
 * Exercises the cutting of a 2D outline into triangles and the meshes made from the result. The
 * constructor does all the work: it turns a counter-clockwise outline round in place, cuts a
 * convex one as a fan and others ear by ear, and fills public arrays that the mesh methods then
 * read. Expected triangle counts follow from n - 2 for n corners, and the summed triangle area is
 * compared with the outline's. Outlines that can't be cut must log an error and return, never
 * loop, while too few points throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/geometry/Triangulator.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

// This file's own names, apart from the other files compiled in its unit.
namespace core_geometry_triangulator_test_file {

using DuduverudIzeriv::Triangulator;
using engine::Vector2;
using engine::Vector3;

namespace {

using testing_support::ExpectNear;

// The corners run clockwise with y up, the order the triangulator keeps as it is.
std::vector<Vector2> UnitSquare() { return {{0, 0}, {0, 1}, {1, 1}, {1, 0}}; }

// Sum of the triangles' areas.
float TrianglesArea(const std::vector<Vector2>& pts, const std::vector<int>& tris) {
  float sum = 0;
  // Writing i + 2 < size avoids the unsigned wrap that size - 2 would give on an empty list, and
  // it skips an incomplete last triple.
  for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
    const Vector2 a = pts[tris[i]], b = pts[tris[i + 1]], c = pts[tris[i + 2]];
    // Half the cross product of two edges. The absolute value keeps triangles of opposite winding
    // from cancelling, so an overlap raises the sum instead of hiding in it.
    sum += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
  }
  return sum;
}

void ExpectThrows(const std::function<void()>& f, const std::string& text) {
  try {
    f();
    ADD_FAILURE() << "no exception, expected " << text;
  } catch (const std::runtime_error& e) {
    // The whole message must match, since text is a std::string and the comparison goes by
    // content. An exception of another type is not caught here and fails the test through the
    // framework.
    EXPECT_EQ(e.what(), text);
  }
}

class TriangulatorTest : public ::testing::Test {
 protected:
  engine::World world;
};

TEST_F(TriangulatorTest, ClockwiseSquareIsCutAsAFan) {
  std::vector<Vector2> outline = UnitSquare();
  // Twice the signed area, positive for clockwise: the unit square gives 2, and the square field
  // holds half of it.
  EXPECT_FLOAT_EQ(Triangulator::GetDoubleSquare(outline), 2.0f);
  Triangulator t(outline);
  EXPECT_EQ(outline, UnitSquare());
  EXPECT_FLOAT_EQ(t.square, 1.0f);
  EXPECT_EQ(t.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));
  ASSERT_EQ(t.uv.size(), 4u);
  EXPECT_EQ(t.uv[2], Vector2(1, 1));
  for (const Vector3& n : t.normals) EXPECT_EQ(n, Vector3(0, 0, -1));
  // CreateLine links the points into a closed chain in which each vertex knows its neighbours,
  // which is what its angle is measured from.
  auto line = Triangulator::CreateLine(outline);
  for (const auto& v : line) {
    EXPECT_NEAR(v->Angle(), 90.0f, 1e-4f);
    EXPECT_TRUE(v->IsSharp());
  }
}

TEST_F(TriangulatorTest, CounterClockwiseOutlineIsReversedInPlace) {
  std::vector<Vector2> outline = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
  EXPECT_FLOAT_EQ(Triangulator::GetDoubleSquare(outline), -2.0f);
  Triangulator t(outline);
  // The caller's own vector is reversed, so anything that runs parallel to the outline has to be
  // reordered as well. The sign turns with it, and the stored area is positive again.
  EXPECT_EQ(outline, (std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
  EXPECT_FLOAT_EQ(t.square, 1.0f);
  EXPECT_EQ(t.triangles.size(), 6u);
}

TEST_F(TriangulatorTest, OutlinesTable) {
  struct Case {
    const char* name;
    std::vector<Vector2> outline;
    std::vector<int> expected;  // empty: only count and area are checked
    std::size_t triangleCount;
    float area;
  };
  // Counts are corners minus two: the L has 6 corners and 4 triangles, the U 8 and 6. The U covers
  // a 3 by 3 square less a 1 by 2 notch, 9 - 2 = 7.
  const Case cases[] = {
      {"triangle", {{0, 0}, {0, 1}, {1, 0}}, {0, 1, 2}, 1, 0.5f},
      // Reflex corner (1, 1) of 270 degrees.
      {"L shape", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, {}, 4, 3.0f},
      // A repeated corner gives both copies the angle 0: all sharp, cut as a fan.
      {"repeated point", {{0, 0}, {0, 1}, {0, 1}, {1, 1}, {1, 0}}, {0, 1, 2, 0, 2, 3, 0, 3, 4}, 3, 1.0f},
      {"U shape", {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}}, {}, 6, 7.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The constructor takes a reference it may reorder, so it gets a copy. The area below uses
    // this same vector because the triangle indices refer to it after construction.
    std::vector<Vector2> outline = c.outline;
    Triangulator t(outline);
    if (!c.expected.empty()) {
      EXPECT_EQ(t.triangles, c.expected);
    }
    EXPECT_EQ(t.triangles.size(), c.triangleCount * 3);
    EXPECT_NEAR(TrianglesArea(outline, t.triangles), c.area, 1e-4f);
    EXPECT_NEAR(t.square, c.area, 1e-4f);
  }
}

TEST_F(TriangulatorTest, StraightCornerIsNotSharpAndBlocksTheFan) {
  // (0, 1) lies on the line between its neighbours.
  std::vector<Vector2> outline = {{0, 0}, {0, 1}, {0, 2}, {2, 2}, {2, 0}};
  auto line = Triangulator::CreateLine(outline);
  EXPECT_NEAR(line[1]->Angle(), 180.0f, 1e-4f);
  EXPECT_FALSE(line[1]->IsSharp());
  EXPECT_FALSE(Triangulator::IsConvex(line));
  EXPECT_FALSE(Triangulator::IsEar(*line[1], line));
  Triangulator t(outline);
  EXPECT_EQ(t.triangles.size(), 9u);
  EXPECT_NEAR(TrianglesArea(outline, t.triangles), 4.0f, 1e-4f);
}

TEST_F(TriangulatorTest, BadInputMessages) {
  // The constructor and GetDoubleSquare reject two points with different messages, so the exact
  // text tells which check fired.
  ExpectThrows([] {
    std::vector<Vector2> two = {{0, 0}, {1, 1}};
    Triangulator t(two);
  }, "Can't triangulate figure, not enough vertex");
  ExpectThrows([] { Triangulator::GetDoubleSquare({{0, 0}, {1, 1}}); }, "not enough vertex");
  ExpectThrows([] {
    auto line = Triangulator::CreateLine({{0, 0}, {0, 1}, {1, 0}});
    // IsEar refuses a chain of three corners, because cutting one off would leave no polygon; the
    // caller has to treat the last triangle separately.
    Triangulator::IsEar(*line[0], line);
  }, "Line is triangle");
  ExpectThrows([] {
    Triangulator::Vertex v({0, 0}, 0);
    v.SetNext(&v);
  }, "Vertex is collapsed");
}

TEST_F(TriangulatorTest, NoEarLogsAndKeepsThePartialResult) {
  // The capture has to exist before the triangulator, which logs from its constructor.
  testing_support::LogCapture log;
  // A bow tie crosses itself: no corner can be cut.
  std::vector<Vector2> outline = {{0, 0}, {2, 2}, {2, 0}, {0, 2}, {-1, 3}, {-1, -1}};
  Triangulator t(outline);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Triangulation fail! No one Ear is found and figure is non convex"));
  // A complete cut of six corners would give 4 triangles, 12 indices. A smaller multiple of 3
  // means that the work stopped early but whole triangles were kept.
  EXPECT_EQ(t.triangles.size() % 3, 0u);
  EXPECT_LT(t.triangles.size(), 12u);
}

TEST_F(TriangulatorTest, CollinearOutlineNeverHangs) {
  testing_support::LogCapture log;
  std::vector<Vector2> outline = {{0, 0}, {0, 1}, {0, 2}, {0, 3}};
  Triangulator t(outline);
  EXPECT_FLOAT_EQ(t.square, 0.0f);
  // The outline has no width in x, so scaling uv by its extent would divide by zero and give
  // infinite or NaN values.
  for (const Vector2& uv : t.uv) EXPECT_TRUE(std::isfinite(uv.x) && std::isfinite(uv.y));
}

TEST_F(TriangulatorTest, DoubleSidedMesh) {
  std::vector<Vector2> outline = UnitSquare();
  Triangulator t(outline);
  engine::Mesh* mesh = t.ToDoubleSidedMesh();
  ASSERT_EQ(mesh->GetVertexCount(), 8u);
  for (int i = 4; i < 8; ++i) EXPECT_FLOAT_EQ(mesh->GetVertices()[i].z, 0.001f);
  // The back side is the whole front list read backwards with 4 added: 0 1 2 0 2 3 becomes 3 2 0 2
  // 1 0 and then 7 6 4 6 5 4. Reading backwards also turns the winding, so the back faces the
  // other way.
  EXPECT_EQ(mesh->GetTriangles(), (std::vector<int>{0, 1, 2, 0, 2, 3, 7, 6, 4, 6, 5, 4}));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(mesh->GetNormals()[i], Vector3(0, 0, i < 4 ? -1.0f : 1.0f));
  EXPECT_EQ(mesh->GetUV().size(), 8u);
  EXPECT_EQ(t.ToMesh()->GetTriangles(), t.triangles);
}

// The mesh made of the triangulation's own arrays is the copied one, field by field; the
// triangulation is left empty but keeps its area, and the next one starts afresh.
TEST_F(TriangulatorTest, TakenDoubleSidedMeshIsTheCopiedOne) {
  const std::vector<std::vector<Vector2>> outlines{
      UnitSquare(),
      {{0, 0}, {1, 0}, {1, 1}, {0, 1}},  // counter-clockwise
      {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}},  // an L, not convex
      {{0, 0}, {0, 1}, {1, 0}},
  };
  for (std::size_t k = 0; k < outlines.size(); ++k) {
    SCOPED_TRACE(k);
    std::vector<Vector2> outline = outlines[k];
    Triangulator t(outline);
    // The copy has to be made first, because taking the mesh empties the arrays it is built from.
    engine::Mesh* copied = t.ToDoubleSidedMesh(0.25f);
    const float square = t.square;
    engine::Mesh* taken = t.TakeDoubleSidedMesh(0.25f);
    EXPECT_EQ(taken->GetVertices(), copied->GetVertices());
    EXPECT_EQ(taken->GetTriangles(), copied->GetTriangles());
    EXPECT_EQ(taken->GetNormals(), copied->GetNormals());
    EXPECT_EQ(taken->GetUV(), copied->GetUV());
    EXPECT_EQ(taken->GetBounds().center, copied->GetBounds().center);
    EXPECT_EQ(taken->GetBounds().extents, copied->GetBounds().extents);
    EXPECT_TRUE(t.vertex.empty() && t.triangles.empty() && t.normals.empty() && t.uv.empty());
    EXPECT_EQ(t.square, square);
  }
}

TEST_F(TriangulatorTest, ThickMesh) {
  std::vector<Vector2> outline = UnitSquare();
  Triangulator t(outline);
  engine::Mesh* mesh = t.ToThickMesh(-0.5f);
  // 4 vertices for each face and 2 per corner for the sides, 4 + 4 + 8 = 16. The triangles are 2 +
  // 2 for the faces and 4 * 2 for the sides, 12 in all or 36 indices.
  ASSERT_EQ(mesh->GetVertexCount(), 16u);
  EXPECT_EQ(mesh->GetTriangles().size(), 36u);
  const auto& v = mesh->GetVertices();
  const auto& n = mesh->GetNormals();
  // The thickness is split evenly around z = 0, so -0.5 puts the two faces at -0.25 and 0.25.
  EXPECT_FLOAT_EQ(v[0].z, -0.25f);
  EXPECT_FLOAT_EQ(v[4].z, 0.25f);
  // Side pair of corner (0, 1): front point then back point.
  ExpectNear(v[10], {0, 1, 0.25f});
  ExpectNear(v[11], {0, 1, -0.25f});
  // Neighbouring sides share the corner's vertices, so the normal is halfway between left (-1, 0)
  // and up (0, 1), scaled to length 1.
  ExpectNear(n[10], {-0.7071f, 0.7071f, 0});
  ExpectNear(n[11], {-0.7071f, 0.7071f, 0});
  // Closing side and u along the perimeter.
  const auto tris = mesh->GetTriangles();
  EXPECT_EQ(std::vector<int>(tris.end() - 6, tris.end()), (std::vector<int>{14, 8, 9, 14, 9, 15}));
  const auto& uv = mesh->GetUV();
  EXPECT_EQ(uv[8], Vector2(0, 0));
  EXPECT_EQ(uv[9], Vector2(0, 1));
  // Corner 3 lies three unit edges along the outline from corner 0, so u = 3; v is 0 at the front
  // point and 1 at the back.
  EXPECT_EQ(uv[14], Vector2(3, 0));
}

}  // namespace

}  // namespace core_geometry_triangulator_test_file
