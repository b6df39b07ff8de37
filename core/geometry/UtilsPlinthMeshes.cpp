// UtilsPlinthMeshes: built here because they need the triangulator and the mesh optimiser of this
// library.

#include "core/geometry/UtilsPlinthMeshes.h"

#include <vector>

#include "core/geometry/MeshOptimizer.h"
#include "core/geometry/Triangulator.h"
#include "core/utils/Utils.h"

namespace DuduverudIzeriv {

using engine::Vector2;
using engine::Vector3;

// The section is the upper left half of a unit square, cut along the diagonal a-c. Each of the six
// corners appears three times, once per face meeting there, so every face keeps its own flat
// normal.
engine::Mesh* UtilsPlinthMeshes::GetDefaultPlinthMesh() {
  if (s_defaultPlinthMesh.Exists()) return s_defaultPlinthMesh.Get();
  const Vector3 a(-0.5f, -0.5f, -0.5f), b(-0.5f, 0.5f, -0.5f), c(0.5f, 0.5f, -0.5f);
  const Vector3 d(-0.5f, -0.5f, 0.5f), e(-0.5f, 0.5f, 0.5f), f(0.5f, 0.5f, 0.5f);
  const Vector3 back(0, 0, -1), front(0, 0, 1), up(0, 1, 0), left(-1, 0, 0);
  const Vector3 slant = Vector3::Normalize(Vector3(0.5f, -0.5f, 0.0f));
  std::vector<Vector3> verts = {a, b, c, d, e, f, a, b, c, d, e, f, a, b, c, d, e, f};
  std::vector<Vector3> normals = {back, back, back, front, front, front, slant, up, up,
                                  slant, up, up, left, left, slant, left, left, slant};
  std::vector<Vector2> uvs = {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {0, 1}, {1, 1}, {0, 0}, {0, 1}, {0, 0},
                              {1, 0}, {1, 1}, {1, 0}, {0, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}, {1, 1}};
  engine::Mesh* mesh = engine::Mesh::Create();
  mesh->SetVertices(std::move(verts));
  // Two cap triangles, then two each for the top, the left side and the slanted side; the slanted
  // side takes its corners from both later copies (6, 9, 14, 17).
  mesh->SetTriangles({0, 1, 2, 5, 4, 3, 7, 10, 8, 8, 10, 11, 12, 16, 13, 15, 16, 12, 14, 17, 6, 6, 17, 9});
  mesh->SetNormals(std::move(normals));
  mesh->SetUV(std::move(uvs));
  mesh->RecalculateBounds();
  s_defaultPlinthMesh = mesh;
  return mesh;
}

engine::Mesh* UtilsPlinthMeshes::GetDefaultBottomPlinthMesh() {
  // An L of two strips 0.01 thick, along the top and the left, listed clockwise. It is a named
  // variable because the triangulator may reverse it in place.
  std::vector<Vector2> profile = {{-0.5f, 0.5f},   {0.5f, 0.5f},    {0.5f, 0.49f},
                                  {-0.49f, 0.49f}, {-0.49f, -0.5f}, {-0.5f, -0.5f}};
  Triangulator triangulator(profile);
  engine::Mesh* mesh = triangulator.ToThickMesh(0.5f);
  // ToThickMesh gives its side corners blended normals; this step makes the edges hard.
  MeshOptimizer::MakeMeshSharpen(mesh);
  return mesh;
}

}  // namespace DuduverudIzeriv
