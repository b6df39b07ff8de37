/*
 * Keeps the OpenGL side of meshes, textures, cube maps and render targets in maps keyed by object
 * id, and builds the shader programs. A getter makes the GL objects on the first request and
 * returns them as they are while the fingerprint or the target's properties still match; otherwise
 * it refills or remakes them. GetMesh packs the vertices, then adds coarser levels, reorders and
 * cuts facing runs, in that order, before it uploads. Forget, Sweep and the destructor all free
 * entries through Drop. The GL calls need a current context.
 */
#include "engine/gfx/detail/GpuResources.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/detail/MeshLevels.h"
#include "engine/gfx/detail/VertexOrder.h"
#include "engine/core/Log.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Mesh.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture2D.h"

namespace engine::detail {
namespace {

// The instance constructed last, or null once that one is destroyed. Forget reaches the maps
// through it without being handed an instance.
GpuResources* gCurrent = nullptr;

// Mixes values into one running hash. Each step also depends on the hash so far, so the same
// values added in another order give another result.
struct Hasher {
  std::uint64_t h = 1469598103934665603ull;
  void Add(std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h *= 1099511628211ull;
  }
};

// Every setter of a mesh grows its version, so the version alone tells when to upload again.
std::uint64_t Fingerprint(const Mesh& mesh) {
  Hasher h;
  h.Add(mesh.GetVersion());
  h.Add(mesh.GetVertexCount());
  h.Add(static_cast<std::uint64_t>(mesh.GetSubMeshCount()));
  return h.h;
}

// Pixel, size and format changes grow the texture's version; sampling settings are read here.
std::uint64_t Fingerprint(const Texture2D& texture) {
  Hasher h;
  h.Add(texture.GetVersion());
  // Width fills the upper 32 bits and height the lower, so 256 × 128 and 128 × 256 give different
  // values.
  h.Add(static_cast<std::uint64_t>(texture.GetWidth()) << 32 | static_cast<std::uint32_t>(texture.GetHeight()));
  h.Add(static_cast<std::uint64_t>(texture.GetFormat()));
  h.Add(static_cast<std::uint64_t>(texture.GetMipmapCount()));
  h.Add(static_cast<std::uint64_t>(texture.GetFilterMode()) << 8 | static_cast<std::uint64_t>(texture.GetWrapMode()));
  return h.h;
}

GLint WrapOf(TextureWrapMode mode) {
  switch (mode) {
    case TextureWrapMode::Clamp: return GL_CLAMP_TO_EDGE;
    case TextureWrapMode::Mirror: return GL_MIRRORED_REPEAT;
    case TextureWrapMode::MirrorOnce: return GL_MIRRORED_REPEAT;
    case TextureWrapMode::Repeat: break;
  }
  return GL_REPEAT;
}

// Works on whatever texture is bound to GL_TEXTURE_2D, so the caller binds first. `mipmaps` must
// be true only when the texture has its mip levels: a mipmap filter on a texture without them
// leaves it incomplete, and it does not sample as an image.
void SetSampling(const Texture& texture, bool mipmaps) {
  const GLint wrap = WrapOf(texture.GetWrapMode());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  const bool point = texture.GetFilterMode() == FilterMode::Point;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
  GLint minFilter = point ? GL_NEAREST : GL_LINEAR;
  if (mipmaps) minFilter = point ? GL_NEAREST_MIPMAP_NEAREST
                           : texture.GetFilterMode() == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR
                                                                              : GL_LINEAR_MIPMAP_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
}

// Per-vertex tangents (xyz, w: handedness of the bitangent) from the UV layout of the triangles;
// meshes store none, so normal maps need them made here.
std::vector<Vector4> Tangents(const Mesh& mesh) {
  const auto& positions = mesh.GetVertices();
  const auto& normals = mesh.GetNormals();
  const auto& uv = mesh.GetUV();
  const std::size_t n = positions.size();
  if (normals.size() != n || uv.size() != n) return {};
  std::vector<Vector3> tan(n), bit(n);
  for (int s = 0; s < mesh.GetSubMeshCount(); ++s) {
    if (mesh.GetTopology(s) != MeshTopology::Triangles) continue;
    const std::vector<int> list = mesh.GetIndices(s);
    for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
      const int a = list[i], b = list[i + 1], c = list[i + 2];
      // GetMesh checks indices only after this runs, so a triangle with an index out of range has
      // to be skipped here.
      if (a < 0 || b < 0 || c < 0 || static_cast<std::size_t>(std::max({a, b, c})) >= n) continue;
      const Vector3 e1 = positions[b] - positions[a], e2 = positions[c] - positions[a];
      const Vector2 d1 = uv[b] - uv[a], d2 = uv[c] - uv[a];
      const float det = d1.x * d2.y - d2.x * d1.y;
      // A triangle whose UVs cover no area gives no direction, and dividing by its determinant
      // would spread huge or infinite values to its corners.
      if (std::fabs(det) < 1e-12f) continue;
      const float r = 1.0f / det;
      // Solves the edges for the directions in which u and v grow. With edges (1,0,0) and (0,1,0)
      // and UV steps (1,0) and (0,1), det is 1, t is (1,0,0) and u is (0,1,0).
      const Vector3 t = (e1 * d2.y - e2 * d1.y) * r;
      const Vector3 u = (e2 * d1.x - e1 * d2.x) * r;
      for (int k : {a, b, c}) {
        tan[k] = tan[k] + t;
        bit[k] = bit[k] + u;
      }
    }
  }
  std::vector<Vector4> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Vector3 nn = normals[i];
    // Takes out the part along the normal. Where nothing is left, as for a vertex no usable
    // triangle touches, the entry keeps its default value instead of being normalised from almost
    // zero.
    Vector3 t = tan[i] - nn * Vector3::Dot(nn, tan[i]);
    if (t.SqrMagnitude() < 1e-20f) continue;
    t = t.Normalized();
    // The sign tells mirrored UVs apart. With normal (0,0,1) and bitangent sum (0,1,0), a tangent
    // of (1,0,0) gives 1, while the mirrored (-1,0,0) gives -1.
    const float w = Vector3::Dot(Vector3::Cross(nn, t), bit[i]) < 0 ? -1.0f : 1.0f;
    out[i] = Vector4(t.x, t.y, t.z, w);
  }
  return out;
}

// Returns a shader the caller must delete. On failure it deletes the shader itself and throws with
// the driver's log, cut to fit the buffer.
GLuint Compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log - 1, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("GLSL compile failed: ") + log);
  }
  return shader;
}

// Each triangle list of the mesh and of its levels in an order that reuses vertices, then the
// vertices (14 floats each) renumbered by their first use in the full mesh's lists, the first
// `fullIndices` of `indices`.
void OrderForReuse(const std::vector<GpuSubMesh>& subMeshes, std::size_t fullIndices, std::vector<std::uint32_t>& indices,
                   std::vector<float>& vertices, std::size_t n) {
  auto reorder = [&](const GpuRange& range) {
    // Fewer than six indices are at most one triangle, which has no order to improve.
    if (range.count < 6) return;
    // Offsets are in bytes, as the draw calls take them, so they are divided by the index size to
    // get a place in `indices`.
    const auto begin = indices.begin() + static_cast<std::ptrdiff_t>(range.offset / sizeof(std::uint32_t));
    const std::vector<std::uint32_t> ordered = OrderForVertexReuse({begin, begin + range.count}, n);
    std::copy(ordered.begin(), ordered.end(), begin);
  };
  for (const GpuSubMesh& sub : subMeshes) {
    if (sub.mode != GL_TRIANGLES) continue;
    reorder({sub.count, sub.offset});
    // A level that has no list of its own shares the full list's range, which was reordered just
    // above.
    for (const GpuRange& level : sub.levels)
      if (level.offset != sub.offset) reorder(level);
  }
  const std::vector<std::uint32_t> order = NumberByFirstUse(indices.data(), fullIndices, n);
  // `order` gives the old number of each new place, and this is its inverse. For order {2, 0, 1},
  // newOf[2] is 0, newOf[0] is 1 and newOf[1] is 2.
  std::vector<std::uint32_t> newOf(n);
  for (std::size_t k = 0; k < n; ++k) newOf[order[k]] = static_cast<std::uint32_t>(k);
  // Every index is renumbered, those of lines, points and coarser levels too, because all lists
  // share the one vertex array that is moved next. Doing only one of the two would tie indices to
  // the wrong vertices.
  for (std::uint32_t& index : indices) index = newOf[index];
  std::vector<float> moved(vertices.size());
  for (std::size_t k = 0; k < n; ++k)
    std::copy_n(vertices.begin() + static_cast<std::ptrdiff_t>(order[k] * 14), 14,
                moved.begin() + static_cast<std::ptrdiff_t>(k * 14));
  vertices.swap(moved);
}

}  // namespace

// Compiles and links the two stages. It throws std::runtime_error when either fails to compile or
// the link fails, and deletes what it had made by then.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fs = 0;
  try {
    fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // Compile frees only its own shader, so the finished vertex shader has to be deleted here
    // before the error goes on.
    glDeleteShader(vs);
    throw;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  // Locations take effect only at the link, so they are bound before it. GetMesh sets up its
  // vertex arrays with the same fixed numbers, which lets one vertex array serve every program
  // built here.
  glBindAttribLocation(program, 0, "aPosition");
  glBindAttribLocation(program, 1, "aNormal");
  glBindAttribLocation(program, 2, "aUV");
  glBindAttribLocation(program, 3, "aColor");
  glBindAttribLocation(program, 4, "aTangent");
  glBindAttribLocation(program, 5, "aUV2");
  // Per instance: a matrix takes a location for each of its columns.
  glBindAttribLocation(program, kModelAttribute, "aModel");
  glBindAttribLocation(program, kNormalMatrixAttribute, "aNormalMatrix");
  glLinkProgram(program);
  // The shaders are still attached, so GL only marks them here and frees them together with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof log - 1, nullptr, log);
    glDeleteProgram(program);
    throw std::runtime_error(std::string("GLSL link failed: ") + log);
  }
  return program;
}

namespace {

// The name of the program whose next named build is to fail; empty for none.
std::string gBroken;

// Inserts the keywords as defines after the first line (the version line).
std::string WithKeywords(const char* source, std::string_view keywords) {
  std::string text(source);
  std::string defines;
  std::size_t start = 0;
  while (start < keywords.size()) {
    std::size_t end = keywords.find(' ', start);
    if (end == std::string_view::npos) end = keywords.size();
    if (end > start) defines += "#define " + std::string(keywords.substr(start, end - start)) + "\n";
    start = end + 1;
  }
  const std::size_t line = text.find('\n');
  // A source without a line break gets the defines at its end.
  text.insert(line == std::string::npos ? text.size() : line + 1, defines);
  return text;
}

// Reads nothing from the vertex stage, so it links whatever outputs that stage declares, and it
// paints everything magenta.
constexpr const char* kErrorFragment = R"(#version 330 core
out vec4 fragColor;
void main() { fragColor = vec4(1.0, 0.0, 1.0, 1.0); }
)";

}  // namespace

void BreakNextBuild(std::string_view name) { gBroken = std::string(name); }

// Builds with the keywords defined in both stages. A failure is logged and the same vertex stage
// is built again with the error fragment, so a broken fragment shader still gives a program. When
// the vertex stage itself is at fault, the second build throws too and the error reaches the
// caller.
GLuint BuildProgram(std::string_view name, std::string_view keywords, const char* vertexSource,
                    const char* fragmentSource) {
  const std::string vertex = WithKeywords(vertexSource, keywords);
  std::string fragment = WithKeywords(fragmentSource, keywords);
  if (!gBroken.empty() && gBroken == name) {
    // Cleared at the first match, so only one build fails and the next one of that name is normal.
    gBroken.clear();
    fragment += "\nthis line is not GLSL\n";
  }
  try {
    return BuildProgram(vertex.c_str(), fragment.c_str());
  } catch (const std::runtime_error& e) {
    Log::Error("Shader \"" + std::string(name) + "\" (keywords: " +
               (keywords.empty() ? std::string("none") : std::string(keywords)) +
               ") failed to build; drawing with the error shader instead. " + e.what());
  }
  return BuildProgram(vertex.c_str(), kErrorFragment);
}

// Makes the single white texel that GetTexture returns when it has no 2D image to give, and makes
// this instance the current one.
GpuResources::GpuResources() {
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  const unsigned char white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gCurrent = this;
}

GpuResources::~GpuResources() {
  // The ids are gathered first because Drop erases from the maps, which must not happen while they
  // are walked. An id listed twice does no harm: the second Drop finds nothing.
  std::vector<ObjectId> ids;
  for (auto& [id, m] : meshes_) ids.push_back(id);
  for (auto& [id, t] : textures_) ids.push_back(id);
  for (auto& [id, t] : srgbTextures_) ids.push_back(id);
  for (auto& [id, t] : targets_) ids.push_back(id);
  for (ObjectId id : ids) Drop(id);
  glDeleteTextures(1, &white_);
  // An instance constructed later may have taken over, and must then stay current.
  if (gCurrent == this) gCurrent = nullptr;
}

GpuResources* GpuResources::Current() { return gCurrent; }

// Does nothing when no instance exists, so an object may outlive the renderer.
void GpuResources::Forget(ObjectId id) {
  if (gCurrent) gCurrent->Drop(id);
}

// Frees whatever is held under the id and ignores an id it does not know. Every map is looked
// through, since one image can have both a plain and an sRGB texture.
void GpuResources::Drop(ObjectId id) {
  if (auto it = meshes_.find(id); it != meshes_.end()) {
    glDeleteVertexArrays(1, &it->second.vao);
    glDeleteBuffers(1, &it->second.vbo);
    glDeleteBuffers(1, &it->second.ebo);
    meshes_.erase(it);
  }
  for (auto* map : {&textures_, &srgbTextures_})
    if (auto it = map->find(id); it != map->end()) {
      glDeleteTextures(1, &it->second.texture);
      map->erase(it);
    }
  if (auto it = targets_.find(id); it != targets_.end()) {
    glDeleteFramebuffers(1, &it->second.framebuffer);
    glDeleteTextures(1, &it->second.color);
    glDeleteRenderbuffers(1, &it->second.depth);
    targets_.erase(it);
  }
}

// Drops the entries whose objects Object::Find no longer finds. They are collected first, since
// dropping inside the loop would erase from the map being walked.
void GpuResources::Sweep() {
  std::vector<ObjectId> gone;
  auto check = [&](auto& map) {
    for (auto& [id, value] : map)
      if (!Object::Find(id)) gone.push_back(id);
  };
  check(meshes_);
  check(textures_);
  check(srgbTextures_);
  check(targets_);
  for (ObjectId id : gone) Drop(id);
}

// Returns the mesh's buffers, uploading when it is new or its fingerprint changed, and null when
// there is nothing to draw. `withLevels` counts on the first upload only: asking for it later adds
// no levels to a mesh already held.
const GpuMesh* GpuResources::GetMesh(const Mesh& mesh, bool withLevels) {
  const std::uint64_t fingerprint = Fingerprint(mesh);
  auto [it, fresh] = meshes_.try_emplace(mesh.GetId());
  GpuMesh& gpu = it->second;
  if (!fresh && gpu.fingerprint == fingerprint) return gpu.subMeshes.empty() ? nullptr : &gpu;
  if (fresh) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ebo);
  }
  gpu.fingerprint = fingerprint;
  // Dropping the old submeshes drops their levels and facing runs as well, so a changed mesh keeps
  // none that describe its former data.
  gpu.subMeshes.clear();

  const auto& positions = mesh.GetVertices();
  const auto& normals = mesh.GetNormals();
  const auto& uv = mesh.GetUV();
  // Lightmaps use the second texture coordinates, the first ones where a mesh has no second.
  const auto& uv2 = mesh.GetUV2().size() == positions.size() ? mesh.GetUV2() : uv;
  const std::size_t n = positions.size();
  const std::vector<Vector4> tangents = Tangents(mesh);
  std::vector<float> vertices;
  vertices.reserve(n * 14);
  // Fourteen floats a vertex: position 3, normal 3, UV 2, tangent 4, second UV 2. The attribute
  // pointers below, OrderForReuse and the facing runs all count on this layout. Missing attributes
  // are filled in so that each vertex keeps its full width.
  for (std::size_t i = 0; i < n; ++i) {
    const Vector3 p = positions[i];
    const Vector3 q = i < normals.size() ? normals[i] : Vector3::Zero();
    const Vector2 t = i < uv.size() ? uv[i] : Vector2();
    const Vector4 g = i < tangents.size() ? tangents[i] : Vector4();
    const Vector2 l = i < uv2.size() ? uv2[i] : Vector2();
    vertices.insert(vertices.end(), {p.x, p.y, p.z, q.x, q.y, q.z, t.x, t.y, g.x, g.y, g.z, g.w, l.x, l.y});
  }
  std::vector<std::uint32_t> indices;
  for (int s = 0; s < mesh.GetSubMeshCount(); ++s) {
    GpuSubMesh sub;
    sub.offset = indices.size() * sizeof(std::uint32_t);
    const std::vector<int> list = mesh.GetIndices(s);
    // One index out of range empties the whole submesh rather than letting GL read past the
    // vertices. Its entry is still added, so submesh numbers match the mesh's.
    bool valid = true;
    for (int index : list)
      if (index < 0 || static_cast<std::size_t>(index) >= n) valid = false;
    if (valid) {
      switch (mesh.GetTopology(s)) {
        case MeshTopology::Triangles: sub.mode = GL_TRIANGLES; break;
        case MeshTopology::Lines: sub.mode = GL_LINES; break;
        case MeshTopology::LineStrip: sub.mode = GL_LINE_STRIP; break;
        case MeshTopology::Points: sub.mode = GL_POINTS; break;
        case MeshTopology::Quads: sub.mode = GL_TRIANGLES; break;
      }
      if (mesh.GetTopology(s) == MeshTopology::Quads) {
        for (std::size_t q = 0; q + 3 < list.size(); q += 4) {
          // A quad 0 1 2 3 becomes the triangles 0 1 2 and 0 2 3, which keeps its winding. Indices
          // left over after the last whole quad are ignored.
          const std::uint32_t a = list[q], b = list[q + 1], c = list[q + 2], d = list[q + 3];
          indices.insert(indices.end(), {a, b, c, a, c, d});
        }
      } else {
        indices.insert(indices.end(), list.begin(), list.end());
      }
    }
    // With 12 indices stored before this submesh its offset is 48 bytes; if 18 are stored now, its
    // count is 18 - 12 = 6.
    sub.count = static_cast<GLsizei>(indices.size() - sub.offset / sizeof(std::uint32_t));
    gpu.subMeshes.push_back(sub);
  }
  const std::size_t fullIndices = indices.size();
  // Coarser levels of a dense mesh on its first upload; a mesh whose data changes later (a baked
  // pose, an edited shape) is drawn as it is rather than simplified again on every change.
  gpu.levelCells.clear();
  if (fresh && withLevels) {
    std::vector<std::vector<std::uint32_t>> lists;
    // Only triangle lists go to the simplifier, so this maps each place in `lists` back to its
    // submesh.
    std::vector<int> listOf;
    for (const GpuSubMesh& sub : gpu.subMeshes) {
      if (sub.mode != GL_TRIANGLES || sub.count == 0) continue;
      const auto begin = indices.begin() + static_cast<std::ptrdiff_t>(sub.offset / sizeof(std::uint32_t));
      lists.emplace_back(begin, begin + sub.count);
      listOf.push_back(static_cast<int>(&sub - gpu.subMeshes.data()));
    }
    const std::vector<MeshLevel> levels = MakeMeshLevels(positions, normals, lists);
    // Every level first points at the full list. Submeshes that were not simplified, such as
    // lines, thus have a valid range at every level; the loop below replaces the others.
    for (GpuSubMesh& sub : gpu.subMeshes) sub.levels.assign(levels.size(), GpuRange{sub.count, sub.offset});
    for (std::size_t k = 0; k < levels.size(); ++k) {
      gpu.levelCells.push_back(levels[k].cell);
      for (std::size_t i = 0; i < lists.size(); ++i) {
        GpuRange& range = gpu.subMeshes[static_cast<std::size_t>(listOf[i])].levels[k];
        // The levels' indices go behind the full lists in the same buffer, which is why
        // `fullIndices` was taken before.
        range.offset = indices.size() * sizeof(std::uint32_t);
        range.count = static_cast<GLsizei>(levels[k].lists[i].size());
        indices.insert(indices.end(), levels[k].lists[i].begin(), levels[k].lists[i].end());
      }
    }
  }

  // On the first upload the triangles go in an order that shades each vertex as few times as it
  // can, and the vertices are numbered in the order the full mesh first uses them (VertexOrder).
  if (fresh && withLevels && n > 0) OrderForReuse(gpu.subMeshes, fullIndices, indices, vertices, n);
  // The runs by the way they face, of the lists long enough for a draw to leave some out.
  if (fresh && withLevels && n > 0) {
    // Cuts one range into facing runs, or returns none when the range is too short. This has to
    // come after OrderForReuse, because the runs refer to the final order of the indices.
    auto runs = [&](const GpuRange& range) {
      std::vector<FacingCluster> clusters;
      if (static_cast<std::size_t>(range.count) < kFacingClustersFrom) return clusters;
      const std::size_t first = range.offset / sizeof(std::uint32_t);
      clusters = MakeFacingClusters(vertices.data(), 14, indices.data() + first, static_cast<std::size_t>(range.count));
      // The runs count from the start of their range, while FacingRuns::Draw reads them from the
      // start of the whole index copy, so the range's first index is added.
      for (FacingCluster& c : clusters) c.first += static_cast<std::uint32_t>(first);
      return clusters;
    };
    for (GpuSubMesh& sub : gpu.subMeshes) {
      if (sub.mode != GL_TRIANGLES) continue;
      sub.facing.clear();
      // Entry 0 holds the full list's runs and entry k + 1 those of level k, so the order of these
      // pushes matters.
      sub.facing.push_back(runs({sub.count, sub.offset}));
      for (const GpuRange& level : sub.levels) sub.facing.push_back(runs(level));
    }
  }

  // The vertex array comes first because it records the attribute pointers and the element buffer
  // bound while it is bound.
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  // 56 bytes from one vertex to the next; the offsets below are 0, 12, 24, 32 and 48 bytes.
  const GLsizei stride = 14 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  // The packed vertices hold no colour. With the array off, the shader reads the attribute's
  // current constant value instead.
  glDisableVertexAttribArray(3);
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
  glEnableVertexAttribArray(5);
  glVertexAttribPointer(5, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12 * sizeof(float)));
  // Unbound so that a later element buffer binding does not change this mesh's vertex array.
  glBindVertexArray(0);
  // The entry stays, with its fingerprint, so an empty mesh answers null at once until it changes.
  if (n == 0 || indices.empty()) gpu.subMeshes.clear();
  // The index buffer's copy for the draws that upload the runs they keep.
  const bool withRuns = std::any_of(gpu.subMeshes.begin(), gpu.subMeshes.end(), [](const GpuSubMesh& sub) {
    return std::any_of(sub.facing.begin(), sub.facing.end(), [](const auto& runs) { return !runs.empty(); });
  });
  gpu.indices.clear();
  // Moved only now, since the upload and the test for an empty list above still needed the
  // indices.
  if (withRuns) gpu.indices = std::move(indices);
  return gpu.subMeshes.empty() ? nullptr : &gpu;
}

// Returns a texture that can be bound as GL_TEXTURE_2D: the image's own, a render target's colour,
// or the white texel for null, a cube target and any other kind. An upload leaves the texture
// bound.
GLuint GpuResources::GetTexture(const Texture* texture, bool srgb) {
  if (!texture) return white_;
  if (auto* target = dynamic_cast<const RenderTexture*>(texture)) {
    const GpuTarget& gpu = GetTarget(const_cast<RenderTexture&>(*target));
    return gpu.cube ? white_ : gpu.color;
  }
  auto* image = dynamic_cast<const Texture2D*>(texture);
  if (!image) return white_;
  const std::uint64_t fingerprint = Fingerprint(*image);
  // Plain and sRGB copies live in separate maps, as the encoding is fixed by the internal format;
  // an image used both ways is uploaded twice.
  auto [it, fresh] = (srgb ? srgbTextures_ : textures_).try_emplace(image->GetId());
  GpuTexture& gpu = it->second;
  if (!fresh && gpu.fingerprint == fingerprint) return gpu.texture;
  if (fresh) glGenTextures(1, &gpu.texture);
  gpu.fingerprint = fingerprint;
  glBindTexture(GL_TEXTURE_2D, gpu.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Stored pixels are RGBA bytes, row 0 at the bottom, as GL expects.
  glTexImage2D(GL_TEXTURE_2D, 0, srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8, image->GetWidth(), image->GetHeight(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, image->GetPixels32().data());
  const bool mipmaps = image->GetMipmapCount() > 1;
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  SetSampling(*image, mipmaps);
  return gpu.texture;
}

// Shares the map of plain 2D textures, so Drop frees cube maps without a case of their own. The
// fingerprint covers version and size, and a change uploads all six faces again.
GLuint GpuResources::GetCubemap(const Cubemap& cube) {
  auto [it, fresh] = textures_.try_emplace(cube.GetId());
  GpuTexture& gpu = it->second;
  const std::uint64_t fingerprint = cube.GetVersion() * 31 + static_cast<std::uint64_t>(cube.GetSize());
  if (!fresh && gpu.fingerprint == fingerprint) return gpu.texture;
  if (fresh) glGenTextures(1, &gpu.texture);
  gpu.fingerprint = fingerprint;
  glBindTexture(GL_TEXTURE_CUBE_MAP, gpu.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int f = 0; f < 6; ++f) {
    // GL counts cube-map rows from the top of each face.
    const auto& pixels = cube.GetPixels32(static_cast<CubemapFace>(f));
    const int size = cube.GetSize();
    std::vector<Color32> flipped(pixels.size());
    for (int y = 0; y < size; ++y)
      std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * size, size,
                  flipped.begin() + static_cast<std::ptrdiff_t>(size - 1 - y) * size);
    glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.data());
  }
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Clamping keeps filtering at a face's border from taking in texels of its opposite edge.
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
    glTexParameteri(GL_TEXTURE_CUBE_MAP, wrap, GL_CLAMP_TO_EDGE);
  return gpu.texture;
}

// Returns the target's framebuffer with its colour and optional depth, made when new or when size,
// depth, shape or format differ. A new one starts transparent black.
GpuTarget& GpuResources::GetTarget(RenderTexture& target) {
  auto [it, fresh] = targets_.try_emplace(target.GetId());
  GpuTarget& gpu = it->second;
  const bool cube = target.IsCube(), half = target.GetFormat() == RenderTextureFormat::ARGBHalf;
  if (!fresh && gpu.width == target.GetWidth() && gpu.height == target.GetHeight() &&
      gpu.depthBits == target.GetDepth() && gpu.cube == cube && gpu.half == half)
    return gpu;
  if (!fresh) {
    glDeleteFramebuffers(1, &gpu.framebuffer);
    glDeleteTextures(1, &gpu.color);
    glDeleteRenderbuffers(1, &gpu.depth);
    // Resets every name to 0, so a target remade without depth does not keep the deleted
    // renderbuffer's name. GL ignores 0 when deleting.
    gpu = GpuTarget{};
  }
  // Made in the middle of a pass (a material showing a target not drawn yet): the pass's
  // framebuffer, texture and scissor stay as they were.
  GLint framebuffer = 0, texture = 0, cubeTexture = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  glGetIntegerv(GL_TEXTURE_BINDING_CUBE_MAP, &cubeTexture);
  const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  GLfloat clearColor[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
  gpu.width = target.GetWidth();
  gpu.height = target.GetHeight();
  gpu.depthBits = target.GetDepth();
  gpu.cube = cube;
  gpu.half = half;
  const GLint format = half ? GL_RGBA16F : GL_RGBA8;
  const GLenum type = half ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE;
  glGenTextures(1, &gpu.color);
  if (cube) {
    // Square faces: the larger side counts.
    gpu.width = gpu.height = std::max(gpu.width, gpu.height);
    glBindTexture(GL_TEXTURE_CUBE_MAP, gpu.color);
    for (int f = 0; f < 6; ++f)
      glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f, 0, format, gpu.width, gpu.width, 0, GL_RGBA, type, nullptr);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
      glTexParameteri(GL_TEXTURE_CUBE_MAP, wrap, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_CUBE_MAP, static_cast<GLuint>(cubeTexture));
  } else {
    glBindTexture(GL_TEXTURE_2D, gpu.color);
    glTexImage2D(GL_TEXTURE_2D, 0, format, gpu.width, gpu.height, 0, GL_RGBA, type, nullptr);
    SetSampling(target, false);
  }
  glGenFramebuffers(1, &gpu.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
  // A framebuffer takes one face at a time here, so a cube starts with its +X face attached.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X : GL_TEXTURE_2D,
                         gpu.color, 0);
  if (gpu.depthBits > 0) {
    glGenRenderbuffers(1, &gpu.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, gpu.depth);
    // Depth with stencil, for UI masks drawn into targets.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, gpu.width, gpu.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gpu.depth);
  }
  // glClear obeys the scissor test and the depth mask, so the pass's settings could leave part of
  // the new images unset. Both are opened for the clear and put back after it.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  GLboolean depthMask = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | (gpu.depthBits > 0 ? GL_DEPTH_BUFFER_BIT : 0));
  glDepthMask(depthMask);
  glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
  if (scissor) glEnable(GL_SCISSOR_TEST);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
  return gpu;
}

}  // namespace engine::detail
