/*
 * Holds a mesh's vertex lists and per-submesh index lists, checks new data on the way in and
 * derives bounds and normals from it. Indices are checked against the vertices present when they
 * are set, so vertices go in first. Changes of geometry move a version number; the bounds remember
 * the version they were computed from, which lets a repeated request return at once. Combining
 * builds its result in local lists and moves it into the mesh at the end.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Log.h"
#include "engine/render/Assets.h"

namespace engine {

namespace {

// Line strips and points fall to 1, so an index list of any length is whole for them.
int IndicesPerPrimitive(MeshTopology t) {
  switch (t) {
    case MeshTopology::Triangles: return 3;
    case MeshTopology::Quads: return 4;
    case MeshTopology::Lines: return 2;
    default: return 1;
  }
}

// Left unnormalised: its length is twice the triangle's area, which gives the area weighting when
// faces are summed. For a (0,0,0), b (0,1,0), c (1,0,0) the result is (0,0,-1), towards a viewer
// who sees a, b, c clockwise.
Vector3 FaceNormal(const Vector3& a, const Vector3& b, const Vector3& c) { return Vector3::Cross(b - a, c - a); }

// Normal matrix of an affine transform: the inverse transpose of its upper 3x3.
Matrix4x4 NormalMatrix(const Matrix4x4& m) {
  Matrix4x4 r = m;
  r.m[12] = r.m[13] = r.m[14] = 0.0f;
  // Normals need the inverse scale to stay perpendicular: a scale of 2 along x halves a normal's
  // x. The caller normalises the result.
  return r.Inverse().Transpose();
}

}  // namespace

// One empty triangle submesh exists from the start, so index 0 is valid before any
// SetSubMeshCount.
Mesh::Mesh() : subMeshes_(1) {}
Mesh::Mesh(std::string name) : Asset(std::move(name)), subMeshes_(1) {}
// The two version fields are not copied but start at 1 and 0, so the copy keeps the source's box
// until its first RecalculateBounds, which then really computes.
Mesh::Mesh(const Mesh& other)
    : Asset(other),
      vertices_(other.vertices_),
      normals_(other.normals_),
      uv_(other.uv_),
      uv2_(other.uv2_),
      boneWeights_(other.boneWeights_),
      bindposes_(other.bindposes_),
      subMeshes_(other.subMeshes_),
      indexFormat_(other.indexFormat_),
      bounds_(other.bounds_),
      readable_(other.readable_) {}

Mesh* Mesh::Create(std::string name) { return Assets::Create<Mesh>(std::move(name)); }
Mesh* Mesh::Copy(const Mesh& source) { return Assets::Create<Mesh>(source); }

// Leaves no submesh at all, unlike a new or cleared mesh, so submesh 0 is refused afterwards.
void Mesh::ReleaseData() {
  vertices_ = {};
  normals_ = {};
  uv_ = {};
  uv2_ = {};
  boneWeights_ = {};
  bindposes_ = {};
  subMeshes_ = {};
  ++version_;
}

bool Mesh::SetVertices(std::vector<Vector3> vertices) {
  if (indexFormat_ == IndexFormat::UInt16 && vertices.size() > kMaxVertices16) {
    Log::Error("Mesh " + GetName() + ": " + std::to_string(vertices.size()) +
               " vertices do not fit 16-bit indices; set the 32-bit index format first");
    return false;
  }
  // The bounds are not updated here; they follow when indices are set with bounds calculation or
  // on RecalculateBounds.
  vertices_ = std::move(vertices);
  ++version_;
  return true;
}

bool Mesh::SetIndexFormat(IndexFormat format) {
  if (format == IndexFormat::UInt16 && vertices_.size() > kMaxVertices16) {
    Log::Error("Mesh " + GetName() + ": " + std::to_string(vertices_.size()) + " vertices do not fit 16-bit indices");
    return false;
  }
  // The version stays, since indices are held as int in either format and no geometry changes.
  indexFormat_ = format;
  return true;
}

void Mesh::SetSubMeshCount(int count) {
  // A negative count is taken as 0.
  subMeshes_.resize(static_cast<std::size_t>(std::max(0, count)));
  ++version_;
}

// `what` is the calling method's name, for the log.
bool Mesh::ValidSubMesh(int subMesh, const char* what) const {
  if (subMesh >= 0 && subMesh < GetSubMeshCount()) return true;
  Log::Error(std::string(what) + ": submesh index " + std::to_string(subMesh) + " out of range in mesh " + GetName() +
             " (" + std::to_string(subMeshes_.size()) + " submeshes)");
  return false;
}

MeshTopology Mesh::GetTopology(int subMesh) const {
  // The fallback looks like a real answer, so callers that must tell a bad index apart check the
  // range first.
  if (!ValidSubMesh(subMesh, "GetTopology")) return MeshTopology::Triangles;
  return subMeshes_[static_cast<std::size_t>(subMesh)].topology;
}

std::vector<int> Mesh::GetIndices(int subMesh) const {
  if (!ValidSubMesh(subMesh, "GetIndices")) return {};
  return subMeshes_[static_cast<std::size_t>(subMesh)].indices;
}

std::vector<int> Mesh::GetTriangles(int subMesh) const {
  if (!ValidSubMesh(subMesh, "GetTriangles")) return {};
  const SubMesh& s = subMeshes_[static_cast<std::size_t>(subMesh)];
  return s.topology == MeshTopology::Triangles ? s.indices : std::vector<int>{};
}

std::vector<int> Mesh::GetTriangles() const {
  std::vector<int> out;
  for (const SubMesh& s : subMeshes_)
    if (s.topology == MeshTopology::Triangles) out.insert(out.end(), s.indices.begin(), s.indices.end());
  return out;
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
  // Checked before anything changes, so a refused list leaves the submeshes as they were; the
  // first submesh's place is kept (a new mesh has it already), the others go.
  if (!IndicesFit(triangles, MeshTopology::Triangles)) return false;
  subMeshes_.resize(1);
  subMeshes_.front() = SubMesh{std::move(triangles), MeshTopology::Triangles};
  ++version_;
  RecalculateBounds();
  return true;
}

bool Mesh::SetTriangles(std::vector<int> triangles, int subMesh, bool calculateBounds) {
  return SetIndices(std::move(triangles), MeshTopology::Triangles, subMesh, calculateBounds);
}

bool Mesh::IndicesFit(const std::vector<int>& indices, MeshTopology topology) const {
  const int per = IndicesPerPrimitive(topology);
  if (indices.size() % static_cast<std::size_t>(per) != 0) {
    Log::Error("Mesh " + GetName() + ": " + std::to_string(indices.size()) + " indices are not a whole number of primitives");
    return false;
  }
  // One pass that only gathers whether an index is outside, four at a time where the processor
  // has the lanes, and the search for the first such only when there is one.
  const std::size_t vertexCount = vertices_.size();
  bool outside = false;
  std::size_t at = 0;
#if defined(__SSE2__)
  // The lanes compare signed 32-bit values, so the last valid index must fit an int; a larger mesh
  // goes through the plain loop instead.
  if (vertexCount <= static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    // No vertex leaves the last index -1: every index is then outside.
    const __m128i last = _mm_set1_epi32(static_cast<int>(vertexCount) - 1);
    const __m128i zero = _mm_setzero_si128();
    __m128i bad = zero;
    for (; at + 4 <= indices.size(); at += 4) {
      // A vector of int need not start on a 16-byte boundary, hence the unaligned load.
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(indices.data() + at));
      bad = _mm_or_si128(bad, _mm_or_si128(_mm_cmplt_epi32(v, zero), _mm_cmpgt_epi32(v, last)));
    }
    outside = _mm_movemask_epi8(bad) != 0;
  }
#endif
  // Takes what the blocks of four left over, or the whole list without them: of 10 indices, 8 go
  // through the lanes and 2 through here. The sign is tested before the cast, which would turn a
  // negative index into a huge one.
  for (; at < indices.size(); ++at) outside |= indices[at] < 0 || static_cast<std::size_t>(indices[at]) >= vertexCount;
  if (!outside) return true;
  for (int i : indices) {
    if (i < 0 || static_cast<std::size_t>(i) >= vertices_.size()) {
      Log::Error("Mesh " + GetName() + ": index " + std::to_string(i) + " is outside the " +
                 std::to_string(vertices_.size()) + " vertices");
      return false;
    }
  }
  return true;
}

// Both checks come before the assignment, so a refused call leaves the mesh as it was. Passing
// false for calculateBounds lets a caller fill several submeshes and compute the box once at the
// end; until then the old box stays.
bool Mesh::SetIndices(std::vector<int> indices, MeshTopology topology, int subMesh, bool calculateBounds) {
  if (!ValidSubMesh(subMesh, "SetIndices")) return false;
  if (!IndicesFit(indices, topology)) return false;
  subMeshes_[static_cast<std::size_t>(subMesh)] = SubMesh{std::move(indices), topology};
  ++version_;
  if (calculateBounds) RecalculateBounds();
  return true;
}

void Mesh::RecalculateBounds() {
  // Computed already from these vertices and indices (every change of them moves the version).
  if (boundsVersion_ == version_) return;
  boundsVersion_ = version_;
  // Tells whether mn and mx hold a point yet; starting from a fixed point such as the origin would
  // stretch the box to include it.
  bool any = false;
  Vector3 mn, mx;
  auto add = [&](const Vector3& p) {
    if (!any) {
      mn = mx = p;
      any = true;
    } else {
      mn = Vector3::Min(mn, p);
      mx = Vector3::Max(mx, p);
    }
  };
  // The vertices the indices use, marked first and then taken in order: each vertex is read
  // once, not once per triangle that shares it.
  std::vector<std::uint8_t> used;
  bool hasIndices = false;
  for (const SubMesh& s : subMeshes_) {
    if (s.indices.empty()) continue;
    // Sized once, at the first submesh with indices, so the marks of all submeshes gather in one
    // list.
    if (!hasIndices) used.assign(vertices_.size(), 0);
    hasIndices = true;
    for (int i : s.indices) used[static_cast<std::size_t>(i)] = 1;
  }
  if (!hasIndices) {
    for (const Vector3& v : vertices_) add(v);
  } else {
    // From the first vertex used on, each further one widens the box without the first's test.
    std::size_t i = 0;
    while (i < vertices_.size() && !used[i]) ++i;
    if (i < vertices_.size()) add(vertices_[i]);
    for (++i; i < vertices_.size(); ++i)
      if (used[i]) {
        mn = Vector3::Min(mn, vertices_[i]);
        mx = Vector3::Max(mx, vertices_[i]);
      }
  }
  // A mesh with no vertices ends with the default box.
  bounds_ = Bounds();
  if (any) bounds_.SetMinMax(mn, mx);
}

// Vertices shared between faces get a blended normal, while separate vertices at the same position
// are not joined, so an edge stays hard where its vertices are doubled. Line and point submeshes
// add nothing.
void Mesh::RecalculateNormals() {
  std::vector<Vector3> sum(vertices_.size());
  auto addFace = [&](int a, int b, int c) {
    const Vector3 n = FaceNormal(vertices_[a], vertices_[b], vertices_[c]);
    sum[a] += n;
    sum[b] += n;
    sum[c] += n;
  };
  for (const SubMesh& s : subMeshes_) {
    const auto& idx = s.indices;
    if (s.topology == MeshTopology::Triangles) {
      // Written as i + 2 < size because size - 2 would wrap round for an empty list.
      for (std::size_t i = 0; i + 2 < idx.size(); i += 3) addFace(idx[i], idx[i + 1], idx[i + 2]);
    } else if (s.topology == MeshTopology::Quads) {
      for (std::size_t i = 0; i + 3 < idx.size(); i += 4) {
        // Split along the diagonal from the first to the third corner, as CombineMeshes does when
        // it merges quads.
        addFace(idx[i], idx[i + 1], idx[i + 2]);
        addFace(idx[i], idx[i + 2], idx[i + 3]);
      }
    }
  }
  for (Vector3& n : sum) n = Vector3::Normalize(n);
  normals_ = std::move(sum);
  ++version_;
}

void Mesh::Optimize() {
  const std::size_t n = vertices_.size();
  // remap leads from old index to new and order from new to old. With four vertices and indices 3,
  // 1, 0, order becomes 3, 1, 0, 2 and the indices become 0, 1, 2.
  std::vector<int> remap(n, -1);
  std::vector<std::size_t> order;
  order.reserve(n);
  for (const SubMesh& s : subMeshes_)
    for (int i : s.indices)
      if (remap[static_cast<std::size_t>(i)] < 0) {
        remap[static_cast<std::size_t>(i)] = static_cast<int>(order.size());
        order.push_back(static_cast<std::size_t>(i));
      }
  // Unused vertices are appended so that order names every vertex once; reorder below reads all n
  // entries of it.
  for (std::size_t i = 0; i < n; ++i)
    if (remap[i] < 0) {
      remap[i] = static_cast<int>(order.size());
      order.push_back(i);
    }
  auto reorder = [&](auto& list) {
    // An attribute list that is empty or does not match the vertex count has no entry per vertex
    // to move and is left alone. n was taken before the vertices are reordered.
    if (list.size() != n) return;
    auto copy = list;
    for (std::size_t i = 0; i < n; ++i) list[i] = copy[order[i]];
  };
  reorder(vertices_);
  reorder(normals_);
  reorder(uv_);
  reorder(uv2_);
  reorder(boneWeights_);
  for (SubMesh& s : subMeshes_)
    for (int& i : s.indices) i = remap[static_cast<std::size_t>(i)];
  ++version_;
}

void Mesh::Clear(bool keepVertexLayout) {
  const std::size_t count = keepVertexLayout ? subMeshes_.size() : 1;
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  uv2_.clear();
  boneWeights_.clear();
  // The kept submeshes come back as empty triangle lists, whatever their topology was.
  subMeshes_.assign(count, SubMesh{});
  bounds_ = Bounds();
  ++version_;
}

// Works in two passes: the first gathers usable entries and totals, the second appends their data
// to local lists. As members are replaced after the last read, this mesh may itself be among the
// entries.
bool Mesh::CombineMeshes(const std::vector<CombineInstance>& entries, bool mergeSubMeshes, bool useMatrices) {
  struct Source {
    const Mesh* mesh;
    const CombineInstance* entry;
  };
  std::vector<Source> sources;
  std::size_t total = 0;
  bool anyNormals = false, anyUV = false, anyUV2 = false;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const CombineInstance& e = entries[i];
    const Mesh* m = e.mesh.Get();
    if (!m) {
      Log::Error("CombineMeshes: entry " + std::to_string(i) + " has no mesh");
      // A skipped entry makes no submesh, so without merging the later ones move down: if entry 1
      // of three is bad, entry 2 becomes submesh 1.
      continue;
    }
    if (e.subMeshIndex < 0 || e.subMeshIndex >= m->GetSubMeshCount()) {
      Log::Error("CombineMeshes: submesh index " + std::to_string(e.subMeshIndex) + " out of range in mesh " + m->GetName());
      continue;
    }
    sources.push_back({m, &e});
    // Counts the whole vertex list for each entry, even when entries share a mesh: two submeshes
    // of one 40000-vertex mesh make 80000, too many for 16 bits.
    total += m->vertices_.size();
    anyNormals = anyNormals || !m->normals_.empty();
    anyUV = anyUV || !m->uv_.empty();
    anyUV2 = anyUV2 || !m->uv2_.empty();
  }
  if (indexFormat_ == IndexFormat::UInt16 && total > kMaxVertices16) {
    Log::Error("CombineMeshes: " + std::to_string(total) + " vertices do not fit the 16-bit mesh " + GetName());
    return false;
  }

  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv, uv2;
  vertices.reserve(total);
  if (anyNormals) normals.reserve(total);
  if (anyUV) uv.reserve(total);
  if (anyUV2) uv2.reserve(total);
  std::vector<SubMesh> subs;
  if (mergeSubMeshes) subs.emplace_back();

  for (const Source& s : sources) {
    const Mesh& m = *s.mesh;
    const Matrix4x4& mat = s.entry->transform;
    // Where this source's vertices begin. After 24 earlier vertices its index 5 becomes 29.
    const int base = static_cast<int>(vertices.size());
    const std::size_t n = m.vertices_.size();
    // A negative determinant means the matrix mirrors, which turns clockwise faces
    // counter-clockwise.
    const bool flip = useMatrices && mat.Determinant() < 0.0f;
    if (useMatrices) {
      for (const Vector3& v : m.vertices_) vertices.push_back(mat.MultiplyPoint3x4(v));
    } else {
      vertices.insert(vertices.end(), m.vertices_.begin(), m.vertices_.end());
    }
    if (anyNormals) {
      if (m.normals_.size() == n) {
        if (useMatrices) {
          const Matrix4x4 nm = NormalMatrix(mat);
          for (const Vector3& v : m.normals_) normals.push_back(Vector3::Normalize(nm.MultiplyVector(v)));
        } else {
          normals.insert(normals.end(), m.normals_.begin(), m.normals_.end());
        }
      } else {
        // Once one source has normals, those without are padded, so that entry k still belongs to
        // vertex k.
        normals.resize(normals.size() + n);
      }
    }
    // Pads in the same way when a source's UV list does not match its vertex count.
    auto appendUV = [n](std::vector<Vector2>& dst, const std::vector<Vector2>& src) {
      if (src.size() == n) dst.insert(dst.end(), src.begin(), src.end());
      else dst.resize(dst.size() + n);
    };
    if (anyUV) appendUV(uv, m.uv_);
    if (anyUV2) appendUV(uv2, m.uv2_);

    const SubMesh& src = m.subMeshes_[static_cast<std::size_t>(s.entry->subMeshIndex)];
    SubMesh part;
    part.topology = src.topology;
    part.indices.reserve(src.indices.size());
    for (int i : src.indices) part.indices.push_back(i + base);
    // Reversing all but the first corner turns the winding round: 0, 1, 2 becomes 0, 2, 1 and a
    // quad 0, 1, 2, 3 becomes 0, 3, 2, 1.
    if (flip && (src.topology == MeshTopology::Triangles || src.topology == MeshTopology::Quads)) {
      const std::size_t per = src.topology == MeshTopology::Triangles ? 3 : 4;
      for (std::size_t i = 0; i + per <= part.indices.size(); i += per)
        std::reverse(part.indices.begin() + static_cast<std::ptrdiff_t>(i + 1),
                     part.indices.begin() + static_cast<std::ptrdiff_t>(i + per));
    }
    if (mergeSubMeshes) {
      if (part.topology == MeshTopology::Quads) {
        // Merged output is triangles; split each quad.
        for (std::size_t i = 0; i + 3 < part.indices.size(); i += 4) {
          const int* q = &part.indices[i];
          subs[0].indices.insert(subs[0].indices.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
        }
      } else if (part.topology == MeshTopology::Triangles) {
        subs[0].indices.insert(subs[0].indices.end(), part.indices.begin(), part.indices.end());
      } else {
        Log::Error("CombineMeshes: a submesh of " + m.GetName() + " is not made of faces and cannot be merged");
      }
    } else {
      subs.push_back(std::move(part));
    }
  }

  vertices_ = std::move(vertices);
  normals_ = std::move(normals);
  uv_ = std::move(uv);
  uv2_ = std::move(uv2);
  // Skinning data is not combined, so it has to be set again afterwards.
  boneWeights_.clear();
  bindposes_.clear();
  // Without merging and without a usable entry there is no part; one empty submesh is put in, as
  // in a new mesh.
  subMeshes_ = subs.empty() ? std::vector<SubMesh>(1) : std::move(subs);
  // Must come before RecalculateBounds, which would otherwise find its version unchanged and could
  // keep the old box.
  ++version_;
  RecalculateBounds();
  return true;
}

}  // namespace engine
