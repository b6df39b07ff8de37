#pragma once
// Mesh booleans: a target mesh minus the union of closed brush meshes.
//
// A closed target (its triangles, welded by position, bound a volume) gets a real difference:
// the brush faces inside it close the holes and go to one extra submesh after the target's own.
// An open target (a sheet, a quad strip, a two-sided plane) is clipped: its faces inside a brush
// are dropped and the extra submesh stays empty. Faces of the target keep their submesh; every
// vertex of a kept or split face gets its normal, UV and UV2 interpolated on the face it came
// from, so uncut vertices keep their values exactly. The heavy library code lives in one file.

#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh;

namespace csg {

// Plain mesh data. normals, uv and uv2 are empty or hold one entry per vertex; every submesh is
// a triangle list, front faces clockwise like engine meshes.
struct MeshData {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<Vector2> uv2;
  std::vector<std::vector<int>> subMeshes;

  std::size_t TriangleCount() const;
};

// A cutter: a closed mesh with its local-to-world matrix.
struct Brush {
  MeshData mesh;
  Matrix4x4 localToWorld = Matrix4x4::Identity();
};

struct BooleanResult {
  // False on bad input or a failed boolean; error tells why and mesh is the target unchanged.
  bool ok = false;
  std::string error;
  // False when no brush touches the target: mesh is then the target as it was, with no extra
  // submesh.
  bool changed = false;
  // In the target's local space.
  MeshData mesh;
};

// Subtracts the brushes (each in world space through its matrix) from the target (placed by
// targetToWorld). A brush that is empty, not closed, without volume or with bad indices fails
// the whole operation.
BooleanResult Subtract(const MeshData& target, const Matrix4x4& targetToWorld, const std::vector<Brush>& brushes);

// Triangle submeshes of an engine mesh (other topologies become empty lists).
MeshData FromMesh(const Mesh& mesh);
// Replaces the mesh's vertices, attributes and submeshes; 32-bit indices when the vertex count
// needs them. False (error logged, mesh unchanged) when the data does not fit.
bool ToMesh(const MeshData& data, Mesh& mesh);

}  // namespace csg
}  // namespace engine
