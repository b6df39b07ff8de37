#pragma once
// Mesh: vertex data (positions, normals, two UV sets, bone weights) and index lists per submesh.
// Front faces are clockwise as seen by the viewer. Owned by the asset store; keep Handle<Mesh>.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Asset.h"
#include "engine/scene/Handle.h"

namespace engine {

enum class MeshTopology { Triangles = 0, Quads = 2, Lines = 3, LineStrip = 4, Points = 5 };
// UInt16 meshes hold at most kMaxVertices16 vertices.
enum class IndexFormat { UInt16 = 0, UInt32 = 1 };
inline constexpr std::size_t kMaxVertices16 = 65535;

struct BoneWeight {
  int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
  float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
};

class Mesh;

// One source of Mesh::CombineMeshes: a submesh of a mesh, placed by a matrix.
struct CombineInstance {
  Handle<Mesh> mesh;
  int subMeshIndex = 0;
  Matrix4x4 transform = Matrix4x4::Identity();
};

class Mesh final : public Asset {
 public:
  Mesh();
  explicit Mesh(std::string name);
  Mesh(const Mesh& other);

  // A new mesh owned by the asset store.
  static Mesh* Create(std::string name = "");
  // A store-owned copy of every field, name included.
  static Mesh* Copy(const Mesh& source);

  /* VERTICES */
  std::size_t GetVertexCount() const { return vertices_.size(); }
  const std::vector<Vector3>& GetVertices() const { return vertices_; }
  // Refused (error logged, mesh unchanged) when a 16-bit mesh would exceed kMaxVertices16.
  bool SetVertices(std::vector<Vector3> vertices);
  const std::vector<Vector3>& GetNormals() const { return normals_; }
  void SetNormals(std::vector<Vector3> normals) { normals_ = std::move(normals); ++version_; }
  const std::vector<Vector2>& GetUV() const { return uv_; }
  void SetUV(std::vector<Vector2> uv) { uv_ = std::move(uv); ++version_; }
  const std::vector<Vector2>& GetUV2() const { return uv2_; }
  void SetUV2(std::vector<Vector2> uv) { uv2_ = std::move(uv); ++version_; }
  const std::vector<BoneWeight>& GetBoneWeights() const { return boneWeights_; }
  void SetBoneWeights(std::vector<BoneWeight> weights) {
    boneWeights_ = std::move(weights);
    ++version_;
  }
  // Per bone: mesh space to the bone's space at bind time.
  const std::vector<Matrix4x4>& GetBindposes() const { return bindposes_; }
  void SetBindposes(std::vector<Matrix4x4> bindposes) {
    bindposes_ = std::move(bindposes);
    ++version_;
  }

  /* SUBMESHES */
  int GetSubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  // Grows with empty triangle lists or drops the last submeshes.
  void SetSubMeshCount(int count);
  MeshTopology GetTopology(int subMesh) const;
  // Indices of one submesh; empty (error logged) for a bad index.
  std::vector<int> GetIndices(int subMesh) const;
  // The triangles of one submesh; empty for a submesh of another topology.
  std::vector<int> GetTriangles(int subMesh) const;
  // The triangles of every triangle submesh, in submesh order.
  std::vector<int> GetTriangles() const;
  // Replaces the mesh's index lists with one triangle submesh.
  bool SetTriangles(std::vector<int> triangles);
  // Refused (error logged) for a bad submesh, a count that does not fit the topology or an
  // index outside the vertices.
  bool SetTriangles(std::vector<int> triangles, int subMesh, bool calculateBounds = true);
  bool SetIndices(std::vector<int> indices, MeshTopology topology, int subMesh, bool calculateBounds = true);

  IndexFormat GetIndexFormat() const { return indexFormat_; }
  // Refused (error logged) when switching to 16 bits with too many vertices.
  bool SetIndexFormat(IndexFormat format);

  /* DERIVED DATA */
  const Bounds& GetBounds() const { return bounds_; }
  void SetBounds(const Bounds& bounds) {
    bounds_ = bounds;
    boundsVersion_ = 0;
  }
  // Box of the vertices used by the index lists (of all vertices when there are none).
  void RecalculateBounds();
  // Area-weighted face normals of the triangle and quad submeshes, front side clockwise.
  void RecalculateNormals();
  // Reorders the vertices by first use in the index lists; unused vertices go last.
  void Optimize();
  // Drops vertices and indices; keepVertexLayout keeps the submesh count.
  void Clear(bool keepVertexLayout = true);

  // Pixels and vertices always stay on the CPU; "readable" is bookkeeping for the callers.
  bool IsReadable() const { return readable_; }
  void UploadMeshData(bool markNoLongerReadable) {
    if (markNoLongerReadable) readable_ = false;
  }

  // Fills this mesh from the entries: each adds all vertices of its mesh and the indices of its
  // submesh. With mergeSubMeshes one submesh of triangles results, else one submesh per entry.
  // With useMatrices positions and normals are transformed (a mirroring matrix also flips the
  // winding so front faces stay front faces). Refused (error logged, mesh unchanged) when a
  // 16-bit mesh would get more than kMaxVertices16 vertices. Bad entries are skipped with an error.
  bool CombineMeshes(const std::vector<CombineInstance>& entries, bool mergeSubMeshes = true, bool useMatrices = true);

  // Grows on every change of positions or indices; caches (collider trees) compare it.
  std::uint64_t GetVersion() const { return version_; }

 protected:
  void ReleaseData() override;

 private:
  struct SubMesh {
    std::vector<int> indices;
    MeshTopology topology = MeshTopology::Triangles;
  };
  bool ValidSubMesh(int subMesh, const char* what) const;
  // False, with the error logged, when `indices` are not whole primitives of `topology` within
  // the vertices.
  bool IndicesFit(const std::vector<int>& indices, MeshTopology topology) const;

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<Vector2> uv2_;
  std::vector<BoneWeight> boneWeights_;
  std::vector<Matrix4x4> bindposes_;
  std::vector<SubMesh> subMeshes_;
  IndexFormat indexFormat_ = IndexFormat::UInt16;
  Bounds bounds_;
  bool readable_ = true;
  std::uint64_t version_ = 1;
  // The version the bounds were last computed from; 0 when set by hand or never computed.
  std::uint64_t boundsVersion_ = 0;
};

}  // namespace engine
