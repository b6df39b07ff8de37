// Engine meshes to and from the plain data of the mesh booleans.
#include "engine/csg/MeshBoolean.h"
#include "engine/render/Mesh.h"

namespace engine::csg {

MeshData FromMesh(const Mesh& mesh) {
  MeshData data;
  data.vertices = mesh.GetVertices();
  data.normals = mesh.GetNormals();
  data.uv = mesh.GetUV();
  data.uv2 = mesh.GetUV2();
  for (int s = 0; s < mesh.GetSubMeshCount(); ++s) data.subMeshes.push_back(mesh.GetTriangles(s));
  return data;
}

// Builds everything in a scratch mesh first, so a refused index format, vertex array or triangle
// list returns false before `mesh` has been touched.
bool ToMesh(const MeshData& data, Mesh& mesh) {
  Mesh built(mesh.GetName());
  // The wider index format has to be in place before the triangles arrive, since they may name
  // vertices past the 16-bit limit.
  if (data.vertices.size() > kMaxVertices16 && !built.SetIndexFormat(IndexFormat::UInt32)) return false;
  if (!built.SetVertices(data.vertices)) return false;
  built.SetNormals(data.normals);
  built.SetUV(data.uv);
  built.SetUV2(data.uv2);
  built.SetSubMeshCount(static_cast<int>(data.subMeshes.size()));
  for (std::size_t s = 0; s < data.subMeshes.size(); ++s)
    if (!built.SetTriangles(data.subMeshes[s], static_cast<int>(s), false)) return false;
  built.RecalculateBounds();

  // Repeats the sequence that has just succeeded on `built` with the same data, which is why no
  // result is looked at from here on.
  if (data.vertices.size() > kMaxVertices16) mesh.SetIndexFormat(IndexFormat::UInt32);
  mesh.Clear(false);
  mesh.SetVertices(data.vertices);
  mesh.SetNormals(data.normals);
  mesh.SetUV(data.uv);
  mesh.SetUV2(data.uv2);
  mesh.SetSubMeshCount(static_cast<int>(data.subMeshes.size()));
  for (std::size_t s = 0; s < data.subMeshes.size(); ++s) mesh.SetTriangles(data.subMeshes[s], static_cast<int>(s), false);
  mesh.RecalculateBounds();
  return true;
}

}  // namespace engine::csg
