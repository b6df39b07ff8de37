/*
 * Clips triangles as polygons of full corners, so position, normal and UV stay together through
 * every cut. CutMesh passes each triangle through Clip once per plane, feeding each result to the
 * next, and appends what survives as new vertices. Triangles in the result therefore share no
 * vertices, and a submesh that loses everything keeps its index.
 */
#include "core/tiles/detail/TileCut.h"

namespace DuduverudIzeriv::detail {

using engine::Vector2;
using engine::Vector3;

namespace {

struct Corner {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
};

// A mixed normal is generally shorter than unit length; CutMesh normalises it when writing the
// vertex.
Corner Mix(const Corner& a, const Corner& b, float t) {
  return {Vector3::LerpUnclamped(a.position, b.position, t), Vector3::LerpUnclamped(a.normal, b.normal, t),
          Vector2::LerpUnclamped(a.uv, b.uv, t)};
}

// Sutherland-Hodgman against one plane; keeps the corner order (and so the winding).
std::vector<Corner> Clip(const std::vector<Corner>& polygon, const CutPlane& plane) {
  std::vector<Corner> out;
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Corner& a = polygon[i];
    const Corner& b = polygon[(i + 1) % n];
    // The distances scale with the length of `outward`, but that length cancels in the ratio
    // below, so it need not be a unit vector.
    const float da = Vector3::Dot(a.position - plane.point, plane.outward);
    const float db = Vector3::Dot(b.position - plane.point, plane.outward);
    if (da <= 0.0f) out.push_back(a);
    // Strict tests keep a corner lying on the plane from being added twice, as the line above
    // already took it. Distances of -1 and 3 give t = -1 / -4 = 0.25, a quarter of the way from a
    // to b.
    if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f)) out.push_back(Mix(a, b, da / (da - db)));
  }
  return out;
}

}  // namespace

engine::Mesh* CutMesh(const engine::Mesh& source, const std::vector<CutPlane>& planes) {
  const auto& positions = source.GetVertices();
  const auto& normals = source.GetNormals();
  const auto& uvs = source.GetUV();
  auto corner = [&](int i) {
    const auto k = static_cast<std::size_t>(i);
    // Missing normals or UVs become zero, so the output arrays always match the positions in
    // length.
    return Corner{positions[k], k < normals.size() ? normals[k] : Vector3::Zero(), k < uvs.size() ? uvs[k] : Vector2::Zero()};
  };
  std::vector<Vector3> outPositions, outNormals;
  std::vector<Vector2> outUVs;
  std::vector<std::vector<int>> outSubMeshes(static_cast<std::size_t>(source.GetSubMeshCount()));
  for (int sub = 0; sub < source.GetSubMeshCount(); ++sub) {
    const std::vector<int> tris = source.GetTriangles(sub);
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
      std::vector<Corner> polygon = {corner(tris[t]), corner(tris[t + 1]), corner(tris[t + 2])};
      for (const CutPlane& plane : planes) {
        polygon = Clip(polygon, plane);
        if (polygon.size() < 3) break;
      }
      if (polygon.size() < 3) continue;
      const int base = static_cast<int>(outPositions.size());
      for (const Corner& c : polygon) {
        outPositions.push_back(c.position);
        outNormals.push_back(Vector3::Normalize(c.normal));
        outUVs.push_back(c.uv);
      }
      // Five corners with base 10 give (10, 11, 12), (10, 12, 13) and (10, 13, 14). A fan suffices
      // because a triangle cut by planes stays convex.
      for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i)
        outSubMeshes[sub].insert(outSubMeshes[sub].end(), {base, base + i, base + i + 1});
    }
  }
  engine::Mesh* mesh = engine::Mesh::Create(source.GetName());
  mesh->SetIndexFormat(outPositions.size() > engine::kMaxVertices16 ? engine::IndexFormat::UInt32 : engine::IndexFormat::UInt16);
  mesh->SetVertices(std::move(outPositions));
  mesh->SetNormals(std::move(outNormals));
  mesh->SetUV(std::move(outUVs));
  mesh->SetSubMeshCount(static_cast<int>(outSubMeshes.size()));
  for (int sub = 0; sub < static_cast<int>(outSubMeshes.size()); ++sub) mesh->SetTriangles(std::move(outSubMeshes[sub]), sub);
  return mesh;
}

}  // namespace DuduverudIzeriv::detail
