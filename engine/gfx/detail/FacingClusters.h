#pragma once
// FacingClusters: a triangle list cut into runs of neighbouring triangles that face about the same
// way, each with a sphere around its corners and a cone around its faces' normals, so that a draw
// can leave out the runs that face away from the eye as a whole. Those are triangles the driver
// would cull after shading their vertices; leaving them out saves that work on a software
// rasteriser and changes no pixel. The runs follow the list's own order (the order uploaded for
// vertex reuse), so the runs a draw keeps are the same list with gaps.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine::detail {

struct FacingCluster {
  Vector3 center;         // of the sphere around the run's corners, in the mesh's units
  float radius = 0;
  Vector3 axis;           // the mean of its faces' normals (unit), the side they face
  float cosSpread = -1;   // of the widest angle between the axis and a face's normal; <= 0: never away
  float sinSpread = 1;
  std::uint32_t first = 0;  // its first index in the list
  std::uint32_t count = 0;  // its indices (three a triangle)
};

// Lists shorter than this many indices are drawn whole.
inline constexpr std::size_t kFacingClustersFrom = 3 * 512;

// The runs of a triangle list (`indices`, three a triangle; positions `stride` floats apart from
// `positions`, the first three of each a vertex's position): each at most `maxTriangles`, a run
// ending where the next triangle's normal leaves the cone the run began. A face's front is the
// side of Cross(b - a, c - a). Degenerate triangles (no area: nothing drawn) join any run.
std::vector<FacingCluster> MakeFacingClusters(const float* positions, std::size_t stride, const std::uint32_t* indices,
                                              std::size_t count, std::size_t maxTriangles = 64);

// Whether every triangle of the run faces away from an eye at `eye` (the mesh's units): the eye
// sees only their backs, which a draw culling back faces leaves out. Conservative: false when in
// doubt (the eye inside or near the sphere, a cone of 90 degrees or more).
inline bool FacesAway(const FacingCluster& c, const Vector3& eye) {
  if (c.cosSpread <= 0) return false;
  const Vector3 v = c.center - eye;
  const float d2 = Vector3::Dot(v, v);
  const float margin = c.radius * 1.001f + 1e-5f;
  if (d2 <= margin * margin) return false;
  const float d = std::sqrt(d2);
  const float cosPhi = Vector3::Dot(c.axis, v) / d;
  if (cosPhi <= 0) return false;
  const float sinPhi = std::sqrt(std::max(0.0f, 1 - cosPhi * cosPhi));
  // The face nearest to looking at the eye turns at most spread + phi from the view ray.
  return d * (c.cosSpread * cosPhi - c.sinSpread * sinPhi) > margin;
}

}  // namespace engine::detail
