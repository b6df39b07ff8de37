#pragma once
// MeshOptimizer: in-place clean-up of generated meshes: merging coinciding vertices, dropping
// collapsed triangles, closing T-junctions, welding near vertices and flat shading. Only
// triangle submeshes are touched.

#include <map>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace DuduverudIzeriv {

class MeshOptimizer {
 public:
  MeshOptimizer() = delete;

  // An edge of a triangle that no other triangle of its submesh shares.
  struct Edge {
    int m_vertId1 = 0;
    int m_vertId2 = 0;
    int m_vertId_tri = 0;     // the triangle's third vertex
    int m_iTriangleIdx = 0;   // position of the triangle's first index
  };
  // Submesh number to its triangle indices (triangle submeshes only), ascending.
  using SubmeshMap = std::map<int, std::vector<int>>;
  // Leader vertex to the vertices merged into it, both ascending.
  using VertexGroups = std::map<int, std::vector<int>>;

  static void OptimizeIntersectedVertices(engine::Mesh* mesh, float tolerance);
  static SubmeshMap GetSubmeshesMap(const engine::Mesh* mesh);
  // Coinciding vertices (equal or within tolerance) whose normals agree within tolerance degrees.
  static VertexGroups GetIntersectedVerticesSameNormals(const engine::Mesh* mesh, float tolerance);
  // Vertices within tolerance of each other, position only.
  static VertexGroups GetIntersectedVertices(std::span<const engine::Vector3> vertices, float tolerance);
  static SubmeshMap RemoveBadTriangles(const SubmeshMap& map);
  static void RemoveBadTriangles(engine::Mesh* mesh);
  static bool IsBadTriangle(int a, int b, int c) { return a == b || b == c || a == c; }
  static std::map<int, std::vector<Edge>> CalculateOuterEdges(const SubmeshMap& map);
  static std::map<int, std::vector<Edge>> CalculateOuterEdges(const engine::Mesh* mesh);
  // The undirected edge a-b occurs in fewer than two triangle edges of the array.
  static bool IsOuterEdge(int a, int b, std::span<const int> triangles);
  static bool IsEdgeEquals(int a, int b, int c, int d) { return (a == c && b == d) || (a == d && b == c); }
  // Replaces every triangle with a vertex lying on one of its outer edges by a fan.
  static SubmeshMap OptimizeIntersectedEdges(std::span<const engine::Vector3> vertices, SubmeshMap map,
                                             float tolerance);
  // Moves coinciding vertices onto their leader's position.
  static void WeldMeshHoles(engine::Mesh* mesh, float tolerance);
  // One normal per face; corners share a vertex only with equal position and normal.
  static void MakeMeshSharpen(engine::Mesh* mesh);
  // First index with exactly this position and normal, or -1.
  static int FindVertexIndex(const engine::Vector3& position, const engine::Vector3& normal,
                             std::span<const engine::Vector3> vertices, std::span<const engine::Vector3> normals);
};

}  // namespace DuduverudIzeriv
