#pragma once
// Cutting a mesh by half-spaces: every triangle of every submesh is clipped against the planes
// and the pieces are fanned again; positions, normals and UVs are interpolated.

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace DuduverudIzeriv::detail {

// A plane through `point`; the side `outward` points to is removed.
struct CutPlane {
  engine::Vector3 point;
  engine::Vector3 outward;
};

// A new mesh holding what is left of `source` on the inner side of every plane. Planes are in
// the mesh's own space.
engine::Mesh* CutMesh(const engine::Mesh& source, const std::vector<CutPlane>& planes);

}  // namespace DuduverudIzeriv::detail
