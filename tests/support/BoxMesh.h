/*
 * Builds an axis-aligned box mesh from two opposite corners, giving each face its own vertices so
 * that normals and texture coordinates stay sharp at the edges.
 */
#pragma once
// A closed box for mesh-boolean tests and benchmarks: four vertices per face,
// per-face normals, UV 0..1 per face, UV2 at half of UV, one submesh.
#include <array>

#include "engine/csg/MeshBoolean.h"

namespace test_support {

inline engine::csg::MeshData BoxMesh(const engine::Vector3& lo, const engine::Vector3& hi) {
  using engine::Vector3;
  engine::csg::MeshData m;
  m.subMeshes.resize(1);
  const Vector3 c = (lo + hi) * 0.5f, h = (hi - lo) * 0.5f;
  // Each row is normal, u, v with u × v = normal, so the triangles below wind the same way about
  // their outward normals.
  const std::array<std::array<Vector3, 3>, 6> faces{{
      {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)},
      {Vector3(-1, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0)},
      {Vector3(0, 1, 0), Vector3(0, 0, 1), Vector3(1, 0, 0)},
      {Vector3(0, -1, 0), Vector3(1, 0, 0), Vector3(0, 0, 1)},
      {Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(0, 1, 0)},
      {Vector3(0, 0, -1), Vector3(0, 1, 0), Vector3(1, 0, 0)},
  }};
  for (const auto& [n, u, v] : faces) {
    // Needs lo <= hi on each axis. For lo (0,0,0) and hi (2,4,6) the +X face has fc (2,2,3) and
    // its first corner is (2,0,0).
    const Vector3 fc = c + Vector3::Scale(n, h), fu = Vector3::Scale(u, h), fv = Vector3::Scale(v, h);
    const int base = static_cast<int>(m.vertices.size());
    const std::array<Vector3, 4> corners{fc - fu - fv, fc + fu - fv, fc + fu + fv, fc - fu + fv};
    for (int k = 0; k < 4; ++k) {
      m.vertices.push_back(corners[k]);
      m.normals.push_back(n);
      m.uv.emplace_back(k == 1 || k == 2 ? 1.0f : 0.0f, k >= 2 ? 1.0f : 0.0f);
      m.uv2.push_back(m.uv.back() * 0.5f);
    }
    for (int i : {0, 1, 2, 0, 2, 3}) m.subMeshes[0].push_back(base + i);
  }
  return m;
}

}  // namespace test_support
