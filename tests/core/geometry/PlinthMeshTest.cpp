/*
 * Checks the two plinth meshes through their counts, indices, bounds and normals, which are read
 * straight from the mesh. The default mesh is shared between calls, so a change made through one
 * pointer reaches the other holders, while two calls for the bottom mesh give separate objects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/geometry/UtilsPlinthMeshes.h"
#include "core/utils/Utils.h"
#include "engine/scene/World.h"

using DuduverudIzeriv::UtilsPlinthMeshes;
using engine::Vector2;
using engine::Vector3;

namespace {

class PlinthMesh : public ::testing::Test {
 protected:
  engine::World world;
};

TEST_F(PlinthMesh, DefaultIsSharedAndFillsHalfTheUnitCube) {
  engine::Mesh* mesh = UtilsPlinthMeshes::GetDefaultPlinthMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(UtilsPlinthMeshes::GetDefaultPlinthMesh(), mesh);
  EXPECT_EQ(mesh->GetVertexCount(), 18u);
  EXPECT_EQ(mesh->GetTriangles(),
            (std::vector<int>{0, 1, 2, 5, 4, 3, 7, 10, 8, 8, 10, 11, 12, 16, 13, 15, 16, 12, 14, 17, 6, 6, 17, 9}));
  const engine::Bounds b = mesh->GetBounds();
  EXPECT_NEAR(b.center.x, 0, 1e-6f);
  EXPECT_NEAR(b.size().x, 1, 1e-6f);
  EXPECT_NEAR(b.size().y, 1, 1e-6f);
  EXPECT_NEAR(b.size().z, 1, 1e-6f);
  const auto& n = mesh->GetNormals();
  // 0.7071 is 1/√2: the slanted face leans equally towards +x and -y.
  EXPECT_NEAR(n[6].x, 0.7071f, 1e-4f);
  EXPECT_NEAR(n[6].y, -0.7071f, 1e-4f);
  EXPECT_EQ(n[12], Vector3(-1, 0, 0));
  EXPECT_EQ(mesh->GetUV()[9], Vector2(1, 0));
  EXPECT_EQ(mesh->GetUV()[14], Vector2(0, 1));
}

TEST_F(PlinthMesh, BottomProfileIsExtrudedAndFlatShaded) {
  engine::Mesh* a = UtilsPlinthMeshes::GetDefaultBottomPlinthMesh();
  engine::Mesh* b = UtilsPlinthMeshes::GetDefaultBottomPlinthMesh();
  EXPECT_NE(a, b);
  // Six corners cut into 6 - 2 = 4 triangles, and each side is a quad of two, so 2 * 4 + 6 * 2 =
  // 20.
  const auto tris = a->GetTriangles();
  // Six corners: 4 triangles per face and 12 along the sides.
  EXPECT_EQ(tris.size(), 20u * 3);
  const auto& v = a->GetVertices();
  const auto& n = a->GetNormals();
  for (std::size_t t = 0; t < tris.size(); t += 3) {
    EXPECT_EQ(n[tris[t]], n[tris[t + 1]]);
    EXPECT_EQ(n[tris[t]], n[tris[t + 2]]);
  }
  // The starting values lie on the wrong side of ±0.25, so an empty vertex list fails instead of
  // passing.
  float minZ = 1, maxZ = -1;
  for (const Vector3& p : v) {
    minZ = std::min(minZ, p.z);
    maxZ = std::max(maxZ, p.z);
  }
  EXPECT_FLOAT_EQ(minZ, -0.25f);
  EXPECT_FLOAT_EQ(maxZ, 0.25f);
  EXPECT_EQ(a->GetUV().size(), v.size());
}

}  // namespace
