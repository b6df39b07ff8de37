/*
 * Checks the mesh clean-up steps one by one and combined: grouping and merging coincident
 * vertices, dropping degenerate triangles, finding open edges, splitting triangles at T-junctions,
 * welding and flat shading. Most steps rewrite triangle index lists, kept per submesh, so the
 * expected values are exact lists whose order matters as well. Coincident vertices are grouped
 * under the lowest index, and an edge counts as outer when no other triangle shares it, so merging
 * duplicates is what turns a seam into an inner edge.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/geometry/MeshOptimizer.h"
#include "engine/scene/World.h"

using DuduverudIzeriv::MeshOptimizer;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

namespace {

class MeshOptimizerTest : public ::testing::Test {
 protected:
  // Without given normals all vertices get the same one, so normals cannot keep coincident
  // vertices from being merged.
  Mesh* MakeMesh(std::vector<Vector3> verts, std::vector<int> tris, std::vector<Vector3> normals = {}) {
    Mesh* mesh = Mesh::Create("m");
    if (normals.empty()) normals.assign(verts.size(), Vector3(0, 0, -1));
    std::vector<Vector2> uvs(verts.size());
    mesh->SetVertices(std::move(verts));
    mesh->SetTriangles(std::move(tris));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uvs));
    return mesh;
  }
  engine::World world;
};

TEST_F(MeshOptimizerTest, DuplicatedSharedEdgeIsMerged) {
  // Two triangles of a unit square whose diagonal vertices are duplicated (2 = 3, 1 = 4).
  Mesh* mesh = MakeMesh({{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 1, 2, 3, 4, 5});
  // With the diagonal duplicated, no edge is shared and both triangles count all three of theirs.
  // After the merge the diagonal is inner and four remain.
  ASSERT_EQ(MeshOptimizer::CalculateOuterEdges(mesh)[0].size(), 6u);
  MeshOptimizer::OptimizeIntersectedVertices(mesh, 0.0001f);
  const auto tris = mesh->GetTriangles();
  ASSERT_EQ(tris.size(), 6u);
  // Lower index of each pair; the reorder keeps first-use order 0, 1, 2 and moves 5 to 3.
  EXPECT_EQ(tris, (std::vector<int>{0, 1, 2, 2, 1, 3}));
  // Merging rewrites the indices but does not shrink the vertex array, so vertices no longer
  // referenced stay in it.
  EXPECT_EQ(mesh->GetVertexCount(), 6u);
  EXPECT_FALSE(MeshOptimizer::IsOuterEdge(1, 2, tris));
  EXPECT_EQ(MeshOptimizer::CalculateOuterEdges(mesh)[0].size(), 4u);
}

TEST_F(MeshOptimizerTest, GroupingByDistanceAndNormal) {
  struct Case {
    const char* name;
    Vector3 second;
    Vector3 secondNormal;
    bool merged;
  };
  // The tolerance is inclusive: a distance of 0.0001 still merges.
  const Case cases[] = {
      {"same point and normal", {0, 0, 0}, {0, 0, -1}, true},
      {"within tolerance", {0.0001f, 0, 0}, {0, 0, -1}, true},
      {"too far", {0.0002f, 0, 0}, {0, 0, -1}, false},
      {"normals 90 degrees apart", {0, 0, 0}, {1, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mesh* mesh = MakeMesh({{0, 0, 0}, c.second, {5, 5, 5}}, {0, 1, 2}, {{0, 0, -1}, c.secondNormal, {0, 0, -1}});
    const auto groups = MeshOptimizer::GetIntersectedVerticesSameNormals(mesh, 0.0001f);
    EXPECT_EQ(groups.size(), c.merged ? 1u : 0u);
    if (c.merged) {
      // The key is the lower index and the list holds its duplicates; a vertex without a partner,
      // such as the third here, gets no entry.
      EXPECT_EQ(groups.begin()->first, 0);
      EXPECT_EQ(groups.begin()->second, std::vector<int>{1});
    }
  }
  // A vertex taken by an earlier leader can still join a later group; leaders are never taken.
  const std::vector<Vector3> chain = {{0, 0, 0}, {0.00015f, 0, 0}, {0.00008f, 0, 0}};
  // Vertices 0 and 1 are 0.00015 apart, too far to group, while vertex 2 is 0.00008 from one and
  // 0.00007 from the other and so lands in both lists.
  EXPECT_EQ(MeshOptimizer::GetIntersectedVertices(chain, 0.0001f),
            (MeshOptimizer::VertexGroups{{0, {2}}, {1, {2}}}));
}

TEST_F(MeshOptimizerTest, BadTriangles) {
  EXPECT_TRUE(MeshOptimizer::IsBadTriangle(3, 3, 7));
  EXPECT_FALSE(MeshOptimizer::IsBadTriangle(1, 2, 3));
  const MeshOptimizer::SubmeshMap map = {{0, {3, 3, 7, 0, 1, 2}}, {2, {4, 5, 4}}};
  const auto cleaned = MeshOptimizer::RemoveBadTriangles(map);
  EXPECT_EQ(cleaned.at(0), (std::vector<int>{0, 1, 2}));
  // An emptied submesh keeps its entry, so the key does not vanish from the map.
  EXPECT_TRUE(cleaned.at(2).empty());
  // Coinciding but distinct vertices stay.
  Mesh* mesh = MakeMesh({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, {0, 1, 2, 0, 0, 3});
  MeshOptimizer::RemoveBadTriangles(mesh);
  EXPECT_EQ(mesh->GetTriangles(), (std::vector<int>{0, 1, 2}));
}

TEST_F(MeshOptimizerTest, OuterEdges) {
  const std::vector<int> tris = {0, 1, 2, 2, 1, 3};
  EXPECT_FALSE(MeshOptimizer::IsOuterEdge(1, 2, tris));
  EXPECT_TRUE(MeshOptimizer::IsOuterEdge(0, 1, tris));
  EXPECT_TRUE(MeshOptimizer::IsEdgeEquals(1, 2, 2, 1));
  EXPECT_FALSE(MeshOptimizer::IsEdgeEquals(1, 2, 1, 3));
  const auto edges = MeshOptimizer::CalculateOuterEdges(MeshOptimizer::SubmeshMap{{0, tris}, {1, {}}});
  // The submesh without triangles gets no entry here, so look a key up before using it.
  ASSERT_EQ(edges.size(), 1u);
  const auto& e = edges.at(0);
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].m_vertId1, 0);
  EXPECT_EQ(e[0].m_vertId2, 1);
  // The third corner of the edge's triangle, the one not on the edge.
  EXPECT_EQ(e[0].m_vertId_tri, 2);
  EXPECT_EQ(e[0].m_iTriangleIdx, 0);
  EXPECT_EQ(e[2].m_vertId1, 1);
  EXPECT_EQ(e[2].m_vertId2, 3);
  // This is the offset of the triangle's first index in the list, so the second triangle gives 3,
  // not 1.
  EXPECT_EQ(e[2].m_iTriangleIdx, 3);
}

TEST_F(MeshOptimizerTest, TJunctionIsSplit) {
  // Triangle (0, 1, 2) with open edge 0-1; vertex 5 of another triangle sits on that edge.
  const std::vector<Vector3> verts = {{0, 0, 0}, {2, 0, 0}, {1, 2, 0}, {1, -2, 0}, {3, -1, 0}, {1, 0, 0}};
  const MeshOptimizer::SubmeshMap map = {{0, {0, 1, 2, 3, 5, 4}}};
  const auto out = MeshOptimizer::OptimizeIntersectedEdges(verts, map, 0.0001f);
  // Triangle (0, 1, 2) is taken out and its halves (0, 5, 2) and (5, 1, 2) are appended, which
  // moves the untouched triangle to the front.
  EXPECT_EQ(out.at(0), (std::vector<int>{3, 5, 4, 0, 5, 2, 5, 1, 2}));
  // Near an end of the edge is not on it.
  const std::vector<Vector3> nearEnd = {{0, 0, 0}, {2, 0, 0}, {1, 2, 0}, {1, -2, 0}, {3, -1, 0}, {0.00005f, 0, 0}};
  // The point is 0.00005 from vertex 0, within the tolerance, so it counts as that end and no
  // sliver is cut.
  EXPECT_EQ(MeshOptimizer::OptimizeIntersectedEdges(nearEnd, map, 0.0001f).at(0), map.at(0));
  // Two points on one edge make a fan in order along the edge.
  const std::vector<Vector3> two = {{0, 0, 0}, {3, 0, 0}, {1, 2, 0}, {2, 0, 0}, {1, 0, 0}, {5, 5, 0}};
  const MeshOptimizer::SubmeshMap twoMap = {{0, {0, 1, 2, 3, 4, 5}}};
  // Vertex 4 at x = 1 comes before vertex 3 at x = 2: the points are sorted along the edge, not by
  // index. The fan around vertex 2 is (0, 4, 2), (4, 3, 2), (3, 1, 2).
  EXPECT_EQ(MeshOptimizer::OptimizeIntersectedEdges(two, twoMap, 0.0001f).at(0),
            (std::vector<int>{3, 4, 5, 0, 4, 2, 4, 3, 2, 3, 1, 2}));
}

TEST_F(MeshOptimizerTest, MeshWithoutTrianglesIsUntouched) {
  Mesh* mesh = Mesh::Create("lines");
  mesh->SetVertices({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}});
  mesh->SetIndices({0, 1, 1, 2}, engine::MeshTopology::Lines, 0);
  MeshOptimizer::OptimizeIntersectedVertices(mesh, 0.0001f);
  // Vertices 0 and 1 coincide, yet the line indices stay as they were, since only triangles are
  // processed.
  EXPECT_EQ(mesh->GetIndices(0), (std::vector<int>{0, 1, 1, 2}));
  MeshOptimizer::OptimizeIntersectedVertices(nullptr, 0.0001f);
}

TEST_F(MeshOptimizerTest, WeldMeshHoles) {
  Mesh* mesh = MakeMesh({{0, 0, 0}, {0.00005f, 0, 0}, {1, 0, 0}}, {0, 1, 2});
  MeshOptimizer::WeldMeshHoles(mesh, 0.0001f);
  // Welding moves the vertex onto its partner's position and leaves the indices alone, unlike
  // merging, so the triangle list is the same afterwards.
  EXPECT_EQ(mesh->GetVertices()[1], Vector3(0, 0, 0));
  EXPECT_FLOAT_EQ(mesh->GetVertices()[1].x, 0.0f);
  EXPECT_EQ(mesh->GetTriangles(), (std::vector<int>{0, 1, 2}));
  Mesh* apart = MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2});
  const auto apartVersion = apart->GetVersion();
  MeshOptimizer::WeldMeshHoles(apart, 0.0001f);
  // With nothing to weld the mesh is not written at all, which the unchanged version shows.
  EXPECT_EQ(apart->GetVersion(), apartVersion);
}

TEST_F(MeshOptimizerTest, SharpenCube) {
  // Eight shared corners, twelve triangles facing outwards (clockwise seen from outside).
  const std::vector<Vector3> c = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                  {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
  const std::vector<int> tris = {0, 3, 2, 0, 2, 1, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                                 3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
  Mesh* mesh = MakeMesh(c, tris);
  MeshOptimizer::MakeMeshSharpen(mesh);
  // Each of the eight corners touches three faces with different normals, so it needs three
  // copies. The two triangles of a face still share theirs, which gives 6 * 4 = 24.
  ASSERT_EQ(mesh->GetVertexCount(), 24u);
  const auto newTris = mesh->GetTriangles();
  ASSERT_EQ(newTris.size(), 36u);
  for (std::size_t t = 0; t < newTris.size(); t += 3) {
    const auto& n = mesh->GetNormals();
    EXPECT_EQ(n[newTris[t]], n[newTris[t + 1]]);
    EXPECT_EQ(n[newTris[t]], n[newTris[t + 2]]);
  }
  EXPECT_EQ(mesh->GetNormals()[0], Vector3(0, 0, -1));
  EXPECT_EQ(mesh->GetUV().size(), 24u);
  MeshOptimizer::MakeMeshSharpen(nullptr);
}

TEST_F(MeshOptimizerTest, FindVertexIndex) {
  EXPECT_EQ(MeshOptimizer::FindVertexIndex({0, 0, 0}, {0, 1, 0}, {}, {}), -1);
  const std::vector<Vector3> v = {{1, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  const std::vector<Vector3> n = {{0, 1, 0}, {0, 0, 1}, {0, 1, 0}};
  // Vertex 1 matches the position but not the normal, so the search goes on to 2. Positions are
  // compared strictly enough that a millionth is already a miss.
  EXPECT_EQ(MeshOptimizer::FindVertexIndex({0, 0, 0}, {0, 1, 0}, v, n), 2);
  EXPECT_EQ(MeshOptimizer::FindVertexIndex({0, 0, 0.000001f}, {0, 1, 0}, v, n), -1);
}

}  // namespace
