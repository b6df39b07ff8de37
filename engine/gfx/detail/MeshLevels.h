#pragma once
// MeshLevels: coarser triangle lists of a dense mesh, made once when the mesh is uploaded, for the
// renderer to draw when the mesh covers few pixels. Each level clusters the vertices on a grid of
// cubic cells (and by the direction of their normals, so that hard edges and the two sides of a
// thin panel stay apart) and keeps the triangles whose corners fall into three different
// clusters; each cluster is drawn by its vertex nearest to the cluster's mean, so a level uses
// the mesh's own vertices and shares its vertex buffer. One clustering serves all the mesh's
// lists, so lists that meet along an edge still meet. Surfaces move by less than a cell's
// diagonal: a level drawn where its cell covers at most a pixel looks like the full mesh.

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine::detail {

struct MeshLevel {
  float cell = 0;  // edge of a clustering cell, in the mesh's own units
  // Per triangle list of the mesh (in the order given), its triangles at this level.
  std::vector<std::vector<std::uint32_t>> lists;
  std::size_t triangles = 0;  // over all lists
};

// Meshes with fewer triangles than this are drawn as they are.
inline constexpr std::size_t kLevelsFromTriangles = 2048;

// The vertex each vertex is drawn by on cells of edge `cell` from `origin` (normals may be empty).
std::vector<std::uint32_t> ClusterVertices(const std::vector<Vector3>& positions, const std::vector<Vector3>& normals,
                                           const Vector3& origin, float cell);

// The triangles of a list whose corners, each replaced by its cluster's vertex, are still three
// different vertices and face the way the triangle did; a triangle repeated with the same winding
// is kept once.
std::vector<std::uint32_t> CollapseTriangles(const std::vector<Vector3>& positions,
                                             const std::vector<std::uint32_t>& triangles,
                                             const std::vector<std::uint32_t>& drawnBy);

// The levels of a mesh's triangle lists, finest first, each with markedly fewer triangles than
// the one before; none for a mesh below kLevelsFromTriangles or one that does not simplify.
std::vector<MeshLevel> MakeMeshLevels(const std::vector<Vector3>& positions, const std::vector<Vector3>& normals,
                                      const std::vector<std::vector<std::uint32_t>>& lists);

}  // namespace engine::detail
