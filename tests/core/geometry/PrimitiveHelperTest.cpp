/*
 * Pins down the generated primitive meshes: names to types, vertex and triangle counts, exact
 * points and normals, and the cache that hands out one mesh per type. The builders are called with
 * ordinary sizes and with point counts too small to close a shape, which are raised to three.
 * Meshes from the cache are shared until destroyed, and the next request then builds a new one.
 * Expected numbers follow from the shapes' geometry, so a change in vertex order breaks these
 * tests even when the shape looks the same.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/geometry/PrimitiveHelper.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/World.h"
#include "tests/support/VectorExpect.h"

using DuduverudIzeriv::ExtendedPrimitiveType;
using DuduverudIzeriv::PrimitiveHelper;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

namespace {

using testing_support::ExpectNear;

class PrimitiveHelperTest : public ::testing::Test {
 protected:
  engine::World world;
};

TEST_F(PrimitiveHelperTest, DisplayNames) {
  struct Case {
    const char* name;
    ExtendedPrimitiveType type;
  };
  // The last three rows fall back to None: the match is exact, so a lower-case first letter or an
  // English name is not found.
  const Case cases[] = {
      {"Сфера", ExtendedPrimitiveType::Sphere},    {"Капсула", ExtendedPrimitiveType::Capsule},
      {"Цилиндр", ExtendedPrimitiveType::Cylinder}, {"Куб", ExtendedPrimitiveType::Cube},
      {"Плоскость", ExtendedPrimitiveType::Plane},  {"Квадрат", ExtendedPrimitiveType::Quad},
      {"Пирамида", ExtendedPrimitiveType::Pyramid}, {"Тор", ExtendedPrimitiveType::Torus},
      {"Кольцо", ExtendedPrimitiveType::Ring},      {"", ExtendedPrimitiveType::None},
      {"тор", ExtendedPrimitiveType::None},         {"Torus", ExtendedPrimitiveType::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PrimitiveHelper::GetPrimitiveTypeByName(c.name), c.type);
  }
  // The numeric values are fixed here because reordering the enum would change them. None is not
  // the last value: InversedSphere comes after it, so a loop that stops at None misses it.
  EXPECT_EQ(static_cast<int>(ExtendedPrimitiveType::InversedSphere), 10);
  EXPECT_EQ(static_cast<int>(ExtendedPrimitiveType::None), 9);
}

TEST_F(PrimitiveHelperTest, MeshCounts) {
  struct Case {
    ExtendedPrimitiveType type;
    std::size_t vertices;
    std::size_t triangles;
  };
  // The pyramid has 4 sides of 3 vertices and a base of 4, so 16, with 4 + 2 = 6 triangles. The
  // cube has 6 faces of 4 vertices and 2 triangles. Corners are not shared between faces, which
  // lets each face keep its own normal.
  const Case cases[] = {
      {ExtendedPrimitiveType::Pyramid, 16, 6},
      {ExtendedPrimitiveType::Torus, 100, 200},
      {ExtendedPrimitiveType::Ring, 160, 160},
      {ExtendedPrimitiveType::Cube, 24, 12},
      {ExtendedPrimitiveType::Quad, 4, 2},
      {ExtendedPrimitiveType::InversedSphere, 425, 720},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Mesh* mesh = PrimitiveHelper::CreateNewExtendedMesh(c.type);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetVertexCount(), c.vertices);
    EXPECT_EQ(mesh->GetTriangles().size(), c.triangles * 3);
    EXPECT_EQ(mesh->GetNormals().size(), c.vertices);
  }
  // A type without a mesh gives null, and so does a value outside the enum, so callers have to
  // check the result.
  EXPECT_EQ(PrimitiveHelper::CreateNewExtendedMesh(ExtendedPrimitiveType::None), nullptr);
  EXPECT_EQ(PrimitiveHelper::CreateNewExtendedMesh(static_cast<ExtendedPrimitiveType>(42)), nullptr);
  EXPECT_EQ(PrimitiveHelper::CreateNewStandardMesh(6), nullptr);
}

TEST_F(PrimitiveHelperTest, CacheIsSharedUntilDestroyed) {
  Mesh* first = PrimitiveHelper::GetCachedPrimitiveMesh(ExtendedPrimitiveType::Cube);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(PrimitiveHelper::GetCachedPrimitiveMesh(ExtendedPrimitiveType::Cube), first);
  EXPECT_NE(first, engine::PrimitiveMesh::Get(engine::PrimitiveType::Cube));  // a copy
  // The id is read before the destroy because the pointer must not be used afterwards. Ids are
  // compared below, not addresses, since a new mesh may be allocated where the old one stood.
  const engine::ObjectId oldId = first->GetId();
  engine::Object::DestroyImmediate(first);
  Mesh* second = PrimitiveHelper::GetCachedPrimitiveMesh(ExtendedPrimitiveType::Cube);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->GetId(), oldId);
  EXPECT_EQ(PrimitiveHelper::GetCachedPrimitiveMesh(ExtendedPrimitiveType::None), nullptr);
}

TEST_F(PrimitiveHelperTest, PyramidTable) {
  Mesh* mesh = PrimitiveHelper::CreateNewPyramidMesh(1.0f);
  EXPECT_EQ(mesh->GetName(), "Pyramid");
  // The sides use their vertices in plain order, 0 to 11. The square base follows as two triangles
  // that share the edge 13-15.
  EXPECT_EQ(mesh->GetTriangles(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 15, 13, 14}));
  const auto& n = mesh->GetNormals();
  // For height 1 and half width 0.5 a side rises 1 over a run of 0.5, so its normal is (0.5 up, 1
  // outward) divided by √1.25, which gives 0.4472 and 0.8944.
  const Vector3 faces[] = {{0, 0.4472f, -0.8944f}, {-0.8944f, 0.4472f, 0}, {0, 0.4472f, 0.8944f}, {0.8944f, 0.4472f, 0}};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 3; ++i) ExpectNear(n[3 * k + i], faces[k]);
  for (int i = 12; i < 16; ++i) EXPECT_EQ(n[i], Vector3(0, -1, 0));
  const auto& uv = mesh->GetUV();
  EXPECT_EQ(uv[1], Vector2(0.5f, 0.5f));
  EXPECT_EQ(uv[12], Vector2(0, 1));
  EXPECT_EQ(uv[15], Vector2(1, 0));

  // Height stretches only y, around the centre: height 2 puts the apex at 1 and the base at -1,
  // while the base corner stays at 0.5.
  Mesh* tall = PrimitiveHelper::CreateNewPyramidMesh(2.0f);
  ExpectNear(tall->GetVertices()[1], {0, 1, 0});
  ExpectNear(tall->GetVertices()[12], {-0.5f, -1, -0.5f});
}

TEST_F(PrimitiveHelperTest, TorusAndRingGeometry) {
  Mesh* torus = PrimitiveHelper::GetCachedPrimitiveMesh(ExtendedPrimitiveType::Torus);
  // The first vertex is the outermost point on +z, so its normal points straight out along z.
  ExpectNear(torus->GetVertices()[0], {0, 0, 1.2f});
  ExpectNear(torus->GetNormals()[0], {0, 0, 1});

  Mesh* ring = PrimitiveHelper::CreateNewRingMesh(0.1f, 20);
  EXPECT_EQ(ring->GetName(), "Ring");
  // Each point adds a lower and an upper vertex to the outer wall, so point 5 owns vertices 10 and
  // 11, and 20 points fill 0 to 39. The inner wall therefore starts at 40, with an upper vertex
  // first.
  const auto& v = ring->GetVertices();
  // Outer wall pair of point 5 (angle 90 degrees) lies at z = 1.
  ExpectNear(v[10], {0, -0.5f, 1});
  ExpectNear(v[11], {0, 0.5f, 1});
  ExpectNear(ring->GetNormals()[10], {0, 0, 1});
  ExpectNear(v[40], {0.9f, 0.5f, 0});  // inner wall starts at radius 0.9
  const engine::Bounds b = ring->GetBounds();
  EXPECT_NEAR(b.size().y, 1.0f, 1e-5f);
  EXPECT_NEAR(b.max().x, 1.0f, 1e-5f);

  // Fewer than three points still make a closed ring of three.
  Mesh* small = PrimitiveHelper::CreateNewRingMesh(0.1f, 1);
  // A ring takes 8 vertices and 8 triangles per point: 3 * 8 = 24 vertices and 3 * 8 * 3 = 72
  // indices. The 20 point ring above gives 160 of each in the same way.
  EXPECT_EQ(small->GetVertexCount(), 24u);
  EXPECT_EQ(small->GetTriangles().size(), 72u);
  for (int i : small->GetTriangles()) EXPECT_LT(i, 24);
  Mesh* tiny = PrimitiveHelper::CreateNewTorusMesh(1.0f, 0, 2.0f);
  // Zero segments become three in both directions, 3 * 3 = 9. The tube radius 2 is cut to the main
  // radius 1, so the outermost point lies at 1 + 1 = 2.
  EXPECT_EQ(tiny->GetVertexCount(), 9u);
  ExpectNear(tiny->GetVertices()[0], {0, 0, 2.0f});  // tube radius limited to the main radius
}

TEST_F(PrimitiveHelperTest, CircleVertices) {
  const auto pts = PrimitiveHelper::GetCircleVertices(2, 4, 1);
  // Points start on +x and turn towards +z, all at the given height 1.
  const Vector3 expected[] = {{2, 1, 0}, {0, 1, 2}, {-2, 1, 0}, {0, 1, -2}};
  ASSERT_EQ(pts.size(), 4u);
  for (int i = 0; i < 4; ++i) ExpectNear(pts[i], expected[i]);
  EXPECT_EQ(PrimitiveHelper::GetCircleVertices(1, 1, 0).size(), 3u);
  EXPECT_EQ(PrimitiveHelper::GetCircleVertices(1, 2, 0).size(), 3u);
}

TEST_F(PrimitiveHelperTest, InverseTwiceRestores) {
  Mesh* mesh = PrimitiveHelper::CreateNewPyramidMesh(1.0f);
  // Both are copies, not references, so they keep the original values while the mesh is changed in
  // place.
  const auto tris = mesh->GetTriangles();
  const auto normals = mesh->GetNormals();
  PrimitiveHelper::InverseMeshTrisNormals(mesh);
  // Swapping the first and third index of a triangle turns its winding, and the normals are
  // negated to match. Both steps undo themselves when repeated.
  EXPECT_EQ(mesh->GetTriangles()[0], tris[2]);
  EXPECT_EQ(mesh->GetTriangles()[2], tris[0]);
  EXPECT_EQ(mesh->GetNormals()[12], Vector3(0, 1, 0));
  PrimitiveHelper::InverseMeshTrisNormals(mesh);
  EXPECT_EQ(mesh->GetTriangles(), tris);
  EXPECT_EQ(mesh->GetNormals(), normals);
  // A null mesh is accepted and ignored; the test passes by returning from the call.
  PrimitiveHelper::InverseMeshTrisNormals(nullptr);
}

}  // namespace
