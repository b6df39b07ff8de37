/*
 * Produces meshes for simple shapes, either copied from the engine's shared primitives or built
 * from computed vertices, normals and indices. A request through the cache calls the factory only
 * when no live mesh is held, and the factory picks the builder by type. The torus and ring use
 * small index helpers that expect vertices in a set order, so vertex layout and index ranges have
 * to change together. A cached mesh is shared by its callers, whereas the builders return a new
 * one each time.
 */
#include "core/geometry/PrimitiveHelper.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/render/PrimitiveMesh.h"

namespace DuduverudIzeriv {

using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

// InversedSphere has no entry, so it is reached by type and not by name.
const std::map<std::string, ExtendedPrimitiveType> PrimitiveHelper::primitiveNames = {
    {"Сфера", ExtendedPrimitiveType::Sphere},    {"Капсула", ExtendedPrimitiveType::Capsule},
    {"Цилиндр", ExtendedPrimitiveType::Cylinder}, {"Куб", ExtendedPrimitiveType::Cube},
    {"Плоскость", ExtendedPrimitiveType::Plane},  {"Квадрат", ExtendedPrimitiveType::Quad},
    {"Пирамида", ExtendedPrimitiveType::Pyramid}, {"Тор", ExtendedPrimitiveType::Torus},
    {"Кольцо", ExtendedPrimitiveType::Ring},
};

Mesh* PrimitiveHelper::GetCachedPrimitiveMesh(ExtendedPrimitiveType type) {
  auto it = primitiveMeshes.find(type);
  // A cached mesh may have been destroyed elsewhere since; the Exists test then leads to a new one
  // that replaces the dead entry.
  if (it != primitiveMeshes.end() && it->second.Exists()) return it->second.Get();
  Mesh* mesh = CreateNewExtendedMesh(type);
  if (mesh == nullptr) return nullptr;
  primitiveMeshes[type] = mesh;
  return mesh;
}

Mesh* PrimitiveHelper::CreateNewExtendedMesh(ExtendedPrimitiveType type) {
  const int value = static_cast<int>(type);
  // Types 0 to 5 are passed on as plain numbers, so these values must stay in step with the
  // engine's own enum.
  if (value >= 0 && value <= 5) return CreateNewStandardMesh(value);
  switch (type) {
    case ExtendedPrimitiveType::Pyramid: return CreateNewPyramidMesh(1.0f);
    case ExtendedPrimitiveType::Torus: return CreateNewTorusMesh(1.0f, 10, 0.2f);
    case ExtendedPrimitiveType::Ring: return CreateNewRingMesh(0.1f, 20);
    case ExtendedPrimitiveType::InversedSphere: return CreateNewInversedSphereMesh();
    default: return nullptr;
  }
}

Mesh* PrimitiveHelper::CreateNewStandardMesh(int primitiveType) {
  if (primitiveType < 0 || primitiveType > 5) return nullptr;
  const Mesh* shared = engine::PrimitiveMesh::Get(static_cast<engine::PrimitiveType>(primitiveType));
  if (shared == nullptr) return nullptr;
  // A copy is needed because the inversed sphere is made by altering it, which would otherwise
  // change the engine's shared mesh.
  return Mesh::Copy(*shared);
}

Mesh* PrimitiveHelper::CreateNewInversedSphereMesh() {
  Mesh* mesh = CreateNewStandardMesh(0);
  InverseMeshTrisNormals(mesh);
  return mesh;
}

void PrimitiveHelper::InverseMeshTrisNormals(Mesh* mesh) {
  if (mesh == nullptr) return;
  std::vector<int> tris = mesh->GetTriangles();
  // Swapping 0, 1, 2 to 2, 1, 0 reverses the winding, which decides the visible side; the normals
  // are negated as well so that lighting agrees.
  for (std::size_t i = 0; i + 2 < tris.size(); i += 3) std::swap(tris[i], tris[i + 2]);
  std::vector<Vector3> normals = mesh->GetNormals();
  for (Vector3& n : normals) n = -n;
  mesh->SetTriangles(std::move(tris));
  mesh->SetNormals(std::move(normals));
}

Mesh* PrimitiveHelper::CreateNewPyramidMesh(float height) {
  const float b = -height / 2.0f;
  const float a = height / 2.0f;
  const Vector3 apex(0.0f, a, 0.0f);
  const Vector3 c00(-0.5f, b, -0.5f), c10(0.5f, b, -0.5f), c11(0.5f, b, 0.5f), c01(-0.5f, b, 0.5f);
  // Corners are repeated so that each face has its own normal: three vertices for each of the four
  // sides and four for the base. The base stays 1 by 1 whatever the height.
  std::vector<Vector3> verts = {c00, apex, c10, c01, apex, c00, c11, apex, c01, c10, apex, c11,
                                c00, c10, c11, c01};
  std::vector<Vector3> normals;
  for (int k = 0; k < 4; ++k) {
    // At height 1 the first side, c00, apex, c10, gives (0, 0.5, -1) before normalising: outwards
    // and up.
    const Vector3 n = GetTriangleNormal(verts[3 * k], verts[3 * k + 1], verts[3 * k + 2]);
    normals.insert(normals.end(), {n, n, n});
  }
  for (int k = 0; k < 4; ++k) normals.push_back(Vector3::Down());
  std::vector<Vector2> uvs;
  for (int k = 0; k < 4; ++k) uvs.insert(uvs.end(), {{0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}});
  uvs.insert(uvs.end(), {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}});
  Mesh* mesh = Mesh::Create("Pyramid");
  mesh->SetVertices(std::move(verts));
  mesh->SetTriangles({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 15, 13, 14});
  mesh->SetNormals(std::move(normals));
  mesh->SetUV(std::move(uvs));
  return mesh;
}

Mesh* PrimitiveHelper::CreateNewTorusMesh(float mainRadius, int mainSegments, float secondRadius) {
  const int n = std::max(mainSegments, 3);
  const float big = mainRadius;
  // The tube is no thicker than the main radius, so its inner side does not cross the axis.
  const float r = std::min(secondRadius, mainRadius);
  std::vector<Vector3> verts(static_cast<std::size_t>(n) * n);
  std::vector<Vector3> normals(verts.size());
  for (int k = 0; k < n; ++k) {
    const float phi = 360.0f * static_cast<float>(k) / static_cast<float>(n) * engine::Mathf::kDeg2Rad;
    const float cp = std::cos(phi), sp = std::sin(phi);
    for (int b = 0; b < n; ++b) {
      const float psi = 360.0f * static_cast<float>(b) / static_cast<float>(n) * engine::Mathf::kDeg2Rad;
      const float cs = std::cos(psi), ss = std::sin(psi);
      const std::size_t i = static_cast<std::size_t>(k) * n + b;
      // phi runs round the tube and psi round the axis, both in n steps. With radii 1 and 0.2, k =
      // 0 and b = 0 give the point (0, 0, 1.2) and the normal (0, 0, 1), already of unit length.
      verts[i] = Vector3((big + r * cp) * ss, r * sp, (big + r * cp) * cs);
      normals[i] = Vector3(cp * ss, sp, cp * cs);
    }
  }
  std::vector<int> tris;
  tris.reserve(static_cast<std::size_t>(6) * n * n);
  for (int j = 0; j < n; ++j)
    for (int b = 0; b + 1 < n; ++b) {
      // The last row joins row 0 again, without a repeated seam: with n = 10, row 9 pairs 90 + b
      // with b. The step from column n - 1 back to 0 is left to the next loop.
      const int e = j == n - 1 ? b : (j + 1) * n + b;
      AddTriangulatedSquare(tris, j * n + b, j * n + b + 1, e + 1, e);
    }
  for (int j = 0; j < n; ++j) {
    const bool last = j == n - 1;
    AddTriangulatedSquare(tris, j * n + n - 1, j * n, last ? 0 : (j + 1) * n, last ? n - 1 : (j + 1) * n + n - 1);
  }
  Mesh* mesh = Mesh::Create("Torus");
  mesh->SetVertices(std::move(verts));
  mesh->SetTriangles(std::move(tris));
  mesh->SetNormals(std::move(normals));
  return mesh;
}

Mesh* PrimitiveHelper::CreateNewRingMesh(float thickness, int vertsCount) {
  // The circles never have fewer than three points; the index ranges follow them.
  const int n = std::max(vertsCount, 3);
  const float t = std::min(thickness, 1.0f);
  const std::vector<Vector3> outer = GetCircleVertices(1.0f, n, 0.0f);
  const std::vector<Vector3> inner = GetCircleVertices(1.0f - t, n, 0.0f);
  std::vector<Vector3> verts;
  std::vector<Vector3> normals;
  verts.reserve(8 * n);
  normals.reserve(8 * n);
  auto add = [&](const Vector3& p, float y, const Vector3& normal) {
    verts.emplace_back(p.x, y, p.z);
    normals.push_back(normal);
  };
  // Taken from the outer circle for both walls, since an inner radius of 0 would give no
  // direction.
  auto outward = [&](int i) { return Vector3::Normalize(Vector3(outer[i].x, 0.0f, outer[i].z)); };
  // Four blocks of 2n vertices follow, one per surface, so normals stay sharp at the rims. The
  // order within a pair flips between blocks, the outer wall bottom first and the inner wall top
  // first, so that one index pattern faces the right way on all four.
  for (int i = 0; i < n; ++i) {
    add(outer[i], -0.5f, outward(i));
    add(outer[i], 0.5f, outward(i));
  }
  for (int i = 0; i < n; ++i) {
    add(inner[i], 0.5f, -outward(i));
    add(inner[i], -0.5f, -outward(i));
  }
  for (int i = 0; i < n; ++i) {
    add(outer[i], 0.5f, Vector3::Up());
    add(inner[i], 0.5f, Vector3::Up());
  }
  for (int i = 0; i < n; ++i) {
    add(inner[i], -0.5f, Vector3::Down());
    add(outer[i], -0.5f, Vector3::Down());
  }
  std::vector<int> tris;
  tris.reserve(24 * n);
  // With n = 20, block 1 starts at vertex 40 and its last pair at 78.
  for (int block = 0; block < 4; ++block) AddRingTriangles(2 * n * block, 2 * n * block + 2 * n - 2, tris);
  Mesh* mesh = Mesh::Create("Ring");
  mesh->SetVertices(std::move(verts));
  mesh->SetTriangles(std::move(tris));
  mesh->SetNormals(std::move(normals));
  return mesh;
}

Vector3 PrimitiveHelper::GetTriangleNormal(const Vector3& p1, const Vector3& p2, const Vector3& p3) {
  return Vector3::Normalize(Vector3::Cross(p1 - p2, p2 - p3));
}

std::vector<Vector3> PrimitiveHelper::GetCircleVertices(float radius, int count, float y) {
  const int n = std::max(count, 3);
  std::vector<Vector3> out;
  out.reserve(n);
  for (int i = 0; i < n; ++i) {
    // The first point is not repeated at the end, so whoever builds the indices has to close the
    // circle.
    const float a = static_cast<float>(i) * 6.2831855f / static_cast<float>(n);
    out.emplace_back(std::cos(a) * radius, y, std::sin(a) * radius);
  }
  return out;
}

void PrimitiveHelper::AddRingTriangles(int start, int last, std::vector<int>& indices) {
  // Here last is the first vertex of the final pair, not a count. For start 0 and last 4 the loop
  // joins pair 0 to 2 and 2 to 4, and the line after it closes 4 back to 0.
  for (int p = start; p < last; p += 2) indices.insert(indices.end(), {p, p + 1, p + 2, p + 2, p + 1, p + 3});
  indices.insert(indices.end(), {last, last + 1, start, start, last + 1, start + 1});
}

void PrimitiveHelper::AddTriangulatedSquare(std::vector<int>& indices, int i0, int i1, int i2, int i3) {
  // Splits along i1-i3; the corners must be given in order round the square, or the two triangles
  // would overlap.
  indices.insert(indices.end(), {i0, i1, i3, i1, i2, i3});
}

ExtendedPrimitiveType PrimitiveHelper::GetPrimitiveTypeByName(const std::string& name) {
  auto it = primitiveNames.find(name);
  return it == primitiveNames.end() ? ExtendedPrimitiveType::None : it->second;
}

}  // namespace DuduverudIzeriv
