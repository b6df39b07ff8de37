// The tube of a pipe: corner fillets, the pentagonal rings and their triangles, and lines whose
// points repeat or run straight on.
#include "tests/plan/pipes/PipesFixture.h"

namespace pipes_test {
namespace {

using Geometry::Polyline3D;

// Points go in as given, repeats included, so a test can pass an empty list, a single point or two
// equal ones.
Polyline3D Line(std::initializer_list<Vector3> points) {
  Polyline3D p;
  for (const Vector3& v : points) p.AddPoint(v);
  return p;
}

TEST(PolyPipeMesh, TwoPointsMakeOneStraightPrism) {
  engine::World world;
  // Both counts are 5: the corners of a ring and the steps of a curve. A straight piece yields one
  // sample whatever the step count, so this line has two rings, 2 × 5 = 10 vertices.
  engine::Mesh* mesh = PolyPipe::MakePipeMesh(Line({{0, 0, 0}, {0, 0, 2}}), 5, 5, 0.1f);
  EXPECT_EQ(mesh->GetName(), "Pipe Mesh");
  EXPECT_EQ(mesh->GetVertexCount(), 10u);
  // Two rings of 5 points span 5 quads of 2 triangles with 3 indices each: 5 × 2 × 3 = 30. That
  // leaves no indices for end caps; the tube is open.
  EXPECT_EQ(mesh->GetTriangles().size(), 30u);  // 10 triangles
  ExpectFinite(*mesh);
  // Each ring lies square to the pipe at its sample, `radius` off the axis.
  for (std::size_t i = 0; i < 10; ++i) {
    const Vector3& v = mesh->GetVertices()[i];
    // Vertices are stored ring after ring: 0 to 4 belong to the start at z = 0, 5 to 9 to the end
    // at z = 2.
    EXPECT_NEAR(v.z, i < 5 ? 0.0f : 2.0f, 1e-5f);
    EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y), 0.1f, 1e-5f);
  }
  EXPECT_TRUE(mesh->GetUV().empty());
}

TEST(PolyPipeMesh, QuadsCloseEachRingBand) {
  std::vector<int> tris;
  // Corners are given around the quad: 0 and 1 are neighbours on one ring, 5 and 6 those opposite
  // on the next. The quad is split along 0-6, and both triangles keep the same turning direction.
  PolyPipe::SetQuad(tris, 0, 5, 6, 1);
  EXPECT_EQ(tris, (std::vector<int>{0, 5, 6, 0, 6, 1}));
  engine::World world;
  engine::Mesh* mesh = PolyPipe::MakePipeMesh(Line({{0, 0, 0}, {1, 0, 0}}), 5, 5, 0.1f);
  // A local copy, so that both iterators below come from the same vector. The last 6 indices are
  // the last quad of the only band.
  const std::vector<int> t = mesh->GetTriangles();
  // The closing quad joins the last ring point to the first: (4, 9, 5) and (4, 5, 0).
  EXPECT_EQ(std::vector<int>(t.end() - 6, t.end()), (std::vector<int>{4, 9, 5, 4, 5, 0}));
}

TEST(PolyPipeMesh, FewerThanTwoDistinctSamplesGiveAnEmptyMesh) {
  engine::World world;
  const struct {
    const char* what;
    Polyline3D line;
  } cases[] = {{"no point", Polyline3D()}, {"one point", Line({{1, 1, 1}})}, {"two equal points", Line({{1, 1, 1}, {1, 1, 1}})}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Mesh* mesh = PolyPipe::MakePipeMesh(c.line, 5, 5, 0.2f);
    EXPECT_EQ(mesh->GetName(), "Pipe Mesh");
    EXPECT_EQ(mesh->GetVertexCount(), 0u);
  }
}

TEST(PolyPipeMesh, RepeatedAndStraightPointsGiveNoNaN) {
  engine::World world;
  struct {
    const char* what;
    Polyline3D line;
    // Zero means that the exact count is left open and only a finite, non-empty mesh is asked for.
    // Otherwise it is rings × 5: three points in line keep 3 rings, as no fillet is put in, and a
    // repeated last point adds none, leaving 2.
    std::size_t vertices;
  } cases[] = {
      {"repeated middle point", Line({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 1}}), 0},
      {"three points in line", Line({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), 15},
      {"vertical pipe", Line({{0, 0, 0}, {0, 2, 0}}), 10},
      {"repeated last point", Line({{0, 0, 0}, {0, 0, 1}, {0, 0, 1}}), 10},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Works in place, so the loop variable is a non-const reference. It runs before the mesh is
    // made, because the sweep follows the points that the bend leaves.
    PolyPipe::BendPolylineInVertex(c.line, 0.1f);
    engine::Mesh* mesh = PolyPipe::MakePipeMesh(c.line, 5, 5, 0.2f);
    ExpectFinite(*mesh);
    if (c.vertices) {
      EXPECT_EQ(mesh->GetVertexCount(), c.vertices);
    }
    EXPECT_GT(mesh->GetVertexCount(), 0u);
  }
}

TEST(PolyPipeMesh, CornersGetTheBendRadiusOrTheSmallFillet) {
  const struct {
    const char* what;
    Polyline3D line;
    int points;
    // Point 1 after the bend. A filleted corner moves back along its segment: 1 - 0.1 = 0.9 with
    // the bend radius, 0.05 - 0.005 = 0.045 with the small one. A corner left alone stays at
    // 0.004.
    Vector3 firstFilletStart;
  } cases[] = {
      {"long segments: bend radius", Line({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}), 4, {0.9f, 0, 0}},
      {"short segments: 0.005", Line({{0, 0, 0}, {0.05f, 0, 0}, {0.05f, 0, 0.05f}}), 4, {0.045f, 0, 0}},
      {"too short for either", Line({{0, 0, 0}, {0.004f, 0, 0}, {0.004f, 0, 0.004f}}), 3, {0.004f, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The bend edits its argument, and the table is const, so each case bends a copy.
    Polyline3D line = c.line;
    PolyPipe::BendPolylineInVertex(line, 0.1f);
    // A fillet replaces the corner with its two ends, 3 - 1 + 2 = 4 points; without one the 3
    // points remain.
    EXPECT_EQ(line.PointsCount(), c.points);
    ExpectNear(line.GetPoints()[1], c.firstFilletStart, 1e-5f);
  }
}

TEST(PolyPipeMesh, EveryInnerCornerIsFilleted) {
  Polyline3D line = Line({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {2, 0, 1}, {2, 1, 1}});
  PolyPipe::BendPolylineInVertex(line, 0.1f);
  // Three inner corners become two points each: 5 - 3 + 6 = 8. Between them lie 4 straight pieces
  // and 3 fillets, hence 7 curves.
  EXPECT_EQ(line.PointsCount(), 8);
  EXPECT_EQ(line.CurvesCount(), 7);
  // 5 segments of one sample, 3 fillets of 4 samples, plus the start.
  EXPECT_EQ(line.ExplodeToLinearPoints(5).size(), 1u + 4u + 12u);
}

TEST_F(PipesTest, RecalculateMeshReplacesTheTube) {
  PolyPipe* pipe = Pipe({{0, 0.2f, 0}, {1, 0.2f, 0}, {1, 0.2f, 1}});
  pipe->RecalculateMesh();
  engine::Mesh* first = pipe->MeshFilter()->GetSharedMesh();
  ASSERT_NE(first, nullptr);
  // 1 + 1 + 4 + 1 samples of five points.
  EXPECT_EQ(first->GetVertexCount(), 35u);
  // The handle is taken while the mesh still lives; after the next call `first` may no longer be
  // followed, but the handle can still be asked.
  const engine::Handle<engine::Mesh> old(first);
  pipe->RecalculateMesh();
  // No frame is stepped in between, so the rebuild itself must destroy the mesh it replaces.
  EXPECT_FALSE(old.Exists());
  EXPECT_NE(pipe->MeshFilter()->GetSharedMesh(), nullptr);
  ExpectFinite(*pipe->MeshFilter()->GetSharedMesh());
}

TEST_F(PipesTest, PipeKeepsItsLineLocalToItsObject) {
  PolyPipe* pipe = Pipe({{2, 0.2f, 3}, {4, 0.2f, 3}});
  EXPECT_EQ(pipe->GetSceneObject().GetName(), "PolyPipe");
  // The object sits at the first point, so {2, 0.2, 3} is stored as zero. GetPoints adds the
  // position back and answers in world space.
  ExpectNear(pipe->m_basePolyline.GetPoints()[0], {0, 0, 0});
  ExpectNear(pipe->GetPoints()[1], {4, 0.2f, 3});
  // The new end is given in world coordinates too and replaces the last point.
  EXPECT_TRUE(pipe->SetEndPoint({4, 0.2f, 5}));
  ExpectNear(pipe->GetPoints()[1], {4, 0.2f, 5});
  EXPECT_NE(pipe->MeshRenderer()->GetSharedMaterial(), nullptr);
  EXPECT_TRUE(PolyPipe::s_glMaterial.Exists());
  EXPECT_FALSE(log.Has(engine::LogType::Error));
}

}  // namespace
}  // namespace pipes_test
