/*
 * Cleans generated triangle meshes by working on plain index lists and vertex groups, then writing
 * the result back. Merging runs in a fixed order: coinciding vertices are grouped, indices are
 * redirected to group leaders, collapsed triangles go, and triangles with another vertex on an
 * outer edge are split, as each step relies on the one before. Both groupings share one neighbour
 * search that offers pairs in ascending order, so a leader has the lowest index in its group.
 * Welding moves positions and leaves the indices alone, while sharpening rebuilds the vertices per
 * face.
 */
#include "core/geometry/MeshOptimizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <unordered_map>

#include "core/geometry/Segment3D.h"

namespace DuduverudIzeriv {

using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

namespace {

// For each vertex i, calls visit(i, j) for every j > i that may lie within `radius` of it, in
// ascending j; `visit` applies the exact test. A uniform grid replaces the all-pairs scan when
// every coordinate is finite; the visited pairs then are a superset of the close ones.
void ForNearPairs(std::span<const Vector3> v, float radius, const std::function<bool(int)>& skipLeader,
                  const std::function<void(int, int)>& visit) {
  const int count = static_cast<int>(v.size());
  // The 1 percent margin keeps two points within the radius less than one cell apart on each axis,
  // so looking into the neighbouring cells finds them. With radius 0.01 the cell is 0.0101, and x
  // = 0.01 and x = 0.02 fall in cells 0 and 1.
  const double cell = static_cast<double>(std::max(radius, 1e-5f)) * 1.01;
  // The limit of 1e15 keeps the floored quotients within int64 and exact in a double. One NaN or
  // infinite coordinate sends the whole call to the full scan.
  bool gridOk = std::isfinite(cell) && cell > 0.0;
  for (int i = 0; gridOk && i < count; ++i)
    for (int a = 0; a < 3; ++a)
      if (!std::isfinite(v[i][a]) || std::fabs(v[i][a] / cell) > 1e15) gridOk = false;
  if (!gridOk) {
    for (int i = 0; i + 1 < count; ++i) {
      // Asked just before i leads, not up front, because visits made for earlier leaders may have
      // marked i in the meantime.
      if (skipLeader(i)) continue;
      for (int j = i + 1; j < count; ++j) visit(i, j);
    }
    return;
  }
  struct Key {
    std::int64_t x, y, z;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return static_cast<std::size_t>(k.x * 73856093LL ^ k.y * 19349663LL ^ k.z * 83492791LL);
    }
  };
  auto keyOf = [cell](const Vector3& p) {
    return Key{static_cast<std::int64_t>(std::floor(p.x / cell)), static_cast<std::int64_t>(std::floor(p.y / cell)),
               static_cast<std::int64_t>(std::floor(p.z / cell))};
  };
  std::unordered_map<Key, std::vector<int>, KeyHash> grid;
  for (int i = 0; i < count; ++i) grid[keyOf(v[i])].push_back(i);
  std::vector<int> candidates;
  for (int i = 0; i + 1 < count; ++i) {
    if (skipLeader(i)) continue;
    candidates.clear();
    const Key k = keyOf(v[i]);
    for (std::int64_t dx = -1; dx <= 1; ++dx)
      for (std::int64_t dy = -1; dy <= 1; ++dy)
        for (std::int64_t dz = -1; dz <= 1; ++dz) {
          auto it = grid.find(Key{k.x + dx, k.y + dy, k.z + dz});
          if (it == grid.end()) continue;
          for (int j : it->second)
            if (j > i) candidates.push_back(j);
        }
    // The cells are met in grid order, so sorting restores the ascending j of the full scan.
    std::sort(candidates.begin(), candidates.end());
    for (int j : candidates) visit(i, j);
  }
}

// Packs an undirected edge into one number: 5-2 and 2-5 both give 5 in the upper half and 2 in the
// lower.
std::uint64_t EdgeKey(int a, int b) {
  const auto lo = static_cast<std::uint32_t>(std::min(a, b));
  const auto hi = static_cast<std::uint32_t>(std::max(a, b));
  return (static_cast<std::uint64_t>(hi) << 32) | lo;
}

}  // namespace

MeshOptimizer::SubmeshMap MeshOptimizer::GetSubmeshesMap(const Mesh* mesh) {
  SubmeshMap map;
  if (mesh == nullptr) return map;
  for (int sub = 0; sub < mesh->GetSubMeshCount(); ++sub)
    if (mesh->GetTopology(sub) == engine::MeshTopology::Triangles) map[sub] = mesh->GetTriangles(sub);
  return map;
}

MeshOptimizer::VertexGroups MeshOptimizer::GetIntersectedVerticesSameNormals(const Mesh* mesh, float tolerance) {
  VertexGroups groups;
  if (mesh == nullptr) return groups;
  const auto& v = mesh->GetVertices();
  const auto& n = mesh->GetNormals();
  auto normalAt = [&n](int i) { return static_cast<std::size_t>(i) < n.size() ? n[i] : Vector3::Zero(); };
  // A taken vertex can no longer lead but can still join another group. With tolerance 1, equal
  // normals and vertices at x = 0, 2 and 1, vertex 2 joins both leader 0 and leader 1. Closeness
  // is not passed on: at x = 0, 0.8 and 1.6, vertex 2 stays alone.
  std::vector<bool> taken(v.size(), false);
  ForNearPairs(v, tolerance, [&taken](int i) { return static_cast<bool>(taken[i]); }, [&](int i, int j) {
    const bool samePlace = v[i] == v[j] || (v[i] - v[j]).Magnitude() <= tolerance;
    if (!samePlace) return;
    const Vector3 ni = normalAt(i), nj = normalAt(j);
    // The same tolerance is read as a distance above and as degrees here. Equal normals pass
    // before the angle is computed, which includes the zero normals used for vertices that have
    // none.
    if (!(ni == nj || Vector3::Angle(ni, nj) <= tolerance)) return;
    groups[i].push_back(j);
    taken[j] = true;
  });
  return groups;
}

MeshOptimizer::VertexGroups MeshOptimizer::GetIntersectedVertices(std::span<const Vector3> vertices, float tolerance) {
  VertexGroups groups;
  std::vector<bool> taken(vertices.size(), false);
  ForNearPairs(vertices, tolerance, [&taken](int i) { return static_cast<bool>(taken[i]); }, [&](int i, int j) {
    if ((vertices[i] - vertices[j]).Magnitude() <= tolerance) {
      groups[i].push_back(j);
      taken[j] = true;
    }
  });
  return groups;
}

MeshOptimizer::SubmeshMap MeshOptimizer::RemoveBadTriangles(const SubmeshMap& map) {
  SubmeshMap out;
  for (const auto& [sub, tris] : map) {
    // Creating the entry first keeps a submesh whose triangles all collapse; its empty list then
    // clears the old indices on write-back.
    std::vector<int>& kept = out[sub];
    kept.reserve(tris.size());
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
      if (!IsBadTriangle(tris[i], tris[i + 1], tris[i + 2])) kept.insert(kept.end(), {tris[i], tris[i + 1], tris[i + 2]});
  }
  return out;
}

void MeshOptimizer::RemoveBadTriangles(Mesh* mesh) {
  if (mesh == nullptr) return;
  for (auto& [sub, tris] : RemoveBadTriangles(GetSubmeshesMap(mesh))) mesh->SetTriangles(std::move(tris), sub);
}

bool MeshOptimizer::IsOuterEdge(int a, int b, std::span<const int> triangles) {
  int count = 0;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const int t0 = triangles[i], t1 = triangles[i + 1], t2 = triangles[i + 2];
    count += IsEdgeEquals(a, b, t0, t1) + IsEdgeEquals(a, b, t1, t2) + IsEdgeEquals(a, b, t2, t0);
  }
  return count < 2;
}

// Edges are counted within one submesh, so a seam between two submeshes is outer on both sides. A
// submesh with no outer edge has no entry in the result.
std::map<int, std::vector<MeshOptimizer::Edge>> MeshOptimizer::CalculateOuterEdges(const SubmeshMap& map) {
  std::map<int, std::vector<Edge>> out;
  for (const auto& [sub, tris] : map) {
    // Same counts as IsOuterEdge, gathered in one pass.
    std::unordered_map<std::uint64_t, int> uses;
    uses.reserve(tris.size());
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
      ++uses[EdgeKey(tris[i], tris[i + 1])];
      ++uses[EdgeKey(tris[i + 1], tris[i + 2])];
      ++uses[EdgeKey(tris[i + 2], tris[i])];
    }
    std::vector<Edge> edges;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
      const int t0 = tris[i], t1 = tris[i + 1], t2 = tris[i + 2], p = static_cast<int>(i);
      // The corners are stored rotated, not reordered, so the edge followed by the third vertex
      // keeps the triangle's winding for the later split.
      if (uses[EdgeKey(t0, t1)] < 2) edges.push_back({t0, t1, t2, p});
      if (uses[EdgeKey(t1, t2)] < 2) edges.push_back({t1, t2, t0, p});
      if (uses[EdgeKey(t2, t0)] < 2) edges.push_back({t2, t0, t1, p});
    }
    if (!edges.empty()) out[sub] = std::move(edges);
  }
  return out;
}

std::map<int, std::vector<MeshOptimizer::Edge>> MeshOptimizer::CalculateOuterEdges(const Mesh* mesh) {
  return CalculateOuterEdges(GetSubmeshesMap(mesh));
}

MeshOptimizer::SubmeshMap MeshOptimizer::OptimizeIntersectedEdges(std::span<const Vector3> vertices, SubmeshMap map,
                                                                  float tolerance) {
  const int vertexCount = static_cast<int>(vertices.size());
  const auto outer = CalculateOuterEdges(map);
  for (const auto& [sub, edges] : outer) {
    const std::vector<int>& tris = map[sub];
    // Only vertices the submesh refers to can split an edge; duplicates merged away earlier are no
    // longer referenced and drop out here.
    std::set<int> used;
    for (int i : tris)
      if (i >= 0 && i < vertexCount) used.insert(i);
    std::set<int> removed;
    std::map<int, std::vector<int>> splits;
    for (int k = 0; k < static_cast<int>(edges.size()); ++k) {
      const Edge& edge = edges[k];
      if (edge.m_vertId1 < 0 || edge.m_vertId1 >= vertexCount || edge.m_vertId2 < 0 || edge.m_vertId2 >= vertexCount)
        continue;
      const Segment3D segment(vertices[edge.m_vertId1], vertices[edge.m_vertId2]);
      const Vector3 lo = Vector3::Min(segment.p1, segment.p2) - Vector3::One() * tolerance;
      const Vector3 hi = Vector3::Max(segment.p1, segment.p2) + Vector3::One() * tolerance;
      for (int j : used) {
        if (j == edge.m_vertId1 || j == edge.m_vertId2) continue;
        const Vector3& p = vertices[j];
        if (p.x < lo.x || p.y < lo.y || p.z < lo.z || p.x > hi.x || p.y > hi.y || p.z > hi.z) continue;
        if (segment.IsOn(p, tolerance)) {
          removed.insert(edge.m_iTriangleIdx);
          splits[k].push_back(j);
        }
      }
    }
    if (splits.empty()) continue;
    std::vector<int> rebuilt;
    rebuilt.reserve(tris.size());
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
      if (!removed.contains(static_cast<int>(i))) rebuilt.insert(rebuilt.end(), {tris[i], tris[i + 1], tris[i + 2]});
    for (const auto& [k, inner] : splits) {
      const Edge& edge = edges[k];
      std::vector<int> chain;
      chain.reserve(inner.size() + 2);
      chain.push_back(edge.m_vertId1);
      chain.insert(chain.end(), inner.begin(), inner.end());
      chain.push_back(edge.m_vertId2);
      const Vector3 origin = vertices[edge.m_vertId1];
      const Vector3 dir = vertices[edge.m_vertId2] - origin;
      // Orders the vertices along the edge by projection. The direction is not normalised, as only
      // the order counts: on an edge from x = 0 to x = 4, vertices at 1 and 3 give 4 and 12,
      // between 0 and 16 for the ends.
      std::stable_sort(chain.begin(), chain.end(), [&](int a, int b) {
        return Vector3::Dot(dir, vertices[a] - origin) < Vector3::Dot(dir, vertices[b] - origin);
      });
      // For triangle 0, 1, 2 with vertex 5 on edge 0-1, the chain 0, 5, 1 gives triangles 0, 5, 2
      // and 5, 1, 2, wound as before.
      for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        rebuilt.insert(rebuilt.end(), {chain[i], chain[i + 1], edge.m_vertId_tri});
    }
    map[sub] = std::move(rebuilt);
  }
  return map;
}

void MeshOptimizer::OptimizeIntersectedVertices(Mesh* mesh, float tolerance) {
  SubmeshMap map = GetSubmeshesMap(mesh);
  if (map.empty()) return;
  const VertexGroups groups = GetIntersectedVerticesSameNormals(mesh, tolerance);
  // A member of several groups goes to its first leader.
  std::vector<int> remap(mesh->GetVertexCount(), -1);
  // Groups come in ascending leader order, so the lowest leader wins. A leader is never itself a
  // member, because taken vertices are skipped as leaders and members have higher indices than
  // their leader; one lookup per index is therefore enough.
  for (const auto& [leader, members] : groups)
    for (int j : members)
      if (remap[j] < 0) remap[j] = leader;
  for (auto& [sub, tris] : map)
    for (int& i : tris)
      if (i >= 0 && static_cast<std::size_t>(i) < remap.size() && remap[i] >= 0) i = remap[i];
  // Merging 1 into 0 turns triangle 0, 1, 2 into 0, 0, 2. It has to go before edges are counted,
  // since it would count edge 0-2 twice and hide it from the outer edges.
  map = RemoveBadTriangles(map);
  map = OptimizeIntersectedEdges(mesh->GetVertices(), std::move(map), tolerance);
  for (auto& [sub, tris] : map) mesh->SetTriangles(std::move(tris), sub);
  mesh->Optimize();
}

void MeshOptimizer::WeldMeshHoles(Mesh* mesh, float tolerance) {
  if (mesh == nullptr) return;
  std::vector<Vector3> verts = mesh->GetVertices();
  const VertexGroups groups = GetIntersectedVertices(verts, tolerance);
  if (groups.empty()) return;
  // Leaders do not move, so a member of several groups ends at its last leader, whereas the index
  // merge above keeps the first. Triangles and vertex count stay as they are.
  for (const auto& [leader, members] : groups)
    for (int j : members) verts[j] = verts[leader];
  mesh->SetVertices(std::move(verts));
}

int MeshOptimizer::FindVertexIndex(const Vector3& position, const Vector3& normal, std::span<const Vector3> vertices,
                                   std::span<const Vector3> normals) {
  const std::size_t count = std::min(vertices.size(), normals.size());
  for (std::size_t i = 0; i < count; ++i) {
    const Vector3& v = vertices[i];
    const Vector3& n = normals[i];
    if (v.x == position.x && v.y == position.y && v.z == position.z && n.x == normal.x && n.y == normal.y &&
        n.z == normal.z)
      return static_cast<int>(i);
  }
  return -1;
}

void MeshOptimizer::MakeMeshSharpen(Mesh* mesh) {
  if (mesh == nullptr) return;
  // These are copies because the mesh is cleared before the new data is set. Every index must lie
  // within the positions.
  const std::vector<int> tris = mesh->GetTriangles();
  const std::vector<Vector3> positions = mesh->GetVertices();
  const std::vector<Vector2> uvs = mesh->GetUV();
  std::vector<Vector3> newPositions, newNormals;
  std::vector<Vector2> newUVs;
  std::vector<int> newIndices;
  newIndices.reserve(tris.size());
  for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
    const int ids[3] = {tris[t], tris[t + 1], tris[t + 2]};
    const Vector3 c[3] = {positions[ids[0]], positions[ids[1]], positions[ids[2]]};
    const Vector3 f = Vector3::Normalize(Vector3::Cross(c[1] - c[0], c[2] - c[1]));
    for (int k = 0; k < 3; ++k) {
      // On a unit cube aligned to the axes the two triangles of a side share two corners, so each
      // side gets four vertices and the cube 24. A shared corner keeps the UV met first.
      const int idx = FindVertexIndex(c[k], f, newPositions, newNormals);
      if (idx >= 0) {
        newIndices.push_back(idx);
        continue;
      }
      newIndices.push_back(static_cast<int>(newPositions.size()));
      newPositions.push_back(c[k]);
      newNormals.push_back(f);
      // A mesh without a UV per vertex gets (0, 0) for the missing ones.
      newUVs.push_back(static_cast<std::size_t>(ids[k]) < uvs.size() ? uvs[ids[k]] : Vector2::Zero());
    }
  }
  mesh->Clear();
  mesh->SetVertices(std::move(newPositions));
  mesh->SetTriangles(std::move(newIndices));
  mesh->SetNormals(std::move(newNormals));
  mesh->SetUV(std::move(newUVs));
}

}  // namespace DuduverudIzeriv
