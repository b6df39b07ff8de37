#pragma once
// GpuResources: the GL objects behind meshes, textures and render targets, keyed by object id and
// remade when the CPU data changes. Owned by the render system; main thread, context current.
#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/gfx/detail/FacingClusters.h"
#include "engine/scene/Object.h"

namespace engine {
class Mesh;
class Texture;
class Texture2D;
class RenderTexture;
class Cubemap;
}  // namespace engine

namespace engine::detail {

struct GpuRange {
  GLsizei count = 0;
  std::size_t offset = 0;  // bytes into the index buffer
};

struct GpuSubMesh {
  GLenum mode = GL_TRIANGLES;
  GLsizei count = 0;
  std::size_t offset = 0;  // bytes into the index buffer
  // Its indices at each of the mesh's coarser levels (see MeshLevels), one per levelCells entry.
  std::vector<GpuRange> levels;
  // The runs of the full list ([0]) and of each level ([1 + level]) by the way they face (see
  // FacingClusters), their `first` counted from the index buffer's start; empty for a list drawn
  // whole.
  std::vector<std::vector<FacingCluster>> facing;
  GpuRange At(int level) const {
    if (level < 0 || level >= static_cast<int>(levels.size())) return {count, offset};
    return levels[static_cast<std::size_t>(level)];
  }
  const std::vector<FacingCluster>* FacingAt(int level) const {
    const std::size_t k = level < 0 || level >= static_cast<int>(levels.size()) ? 0 : static_cast<std::size_t>(level) + 1;
    return k < facing.size() && !facing[k].empty() ? &facing[k] : nullptr;
  }
};

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ebo = 0;
  std::vector<GpuSubMesh> subMeshes;
  // The clustering cell of each coarser level, finest first, in the mesh's units; empty for a
  // mesh drawn only as it is.
  std::vector<float> levelCells;
  // The index buffer's copy, kept for a mesh with runs by the way they face: a draw uploads the
  // runs it keeps.
  std::vector<std::uint32_t> indices;
  std::uint64_t fingerprint = 0;
};

struct GpuTexture {
  GLuint texture = 0;
  std::uint64_t fingerprint = 0;
};

struct GpuTarget {
  GLuint framebuffer = 0, color = 0, depth = 0;
  int width = 0, height = 0, depthBits = 0;
  bool cube = false, half = false;  // a cube map (the framebuffer holds its +x face); 16-bit float
};

class GpuResources {
 public:
  GpuResources();
  ~GpuResources();
  GpuResources(const GpuResources&) = delete;
  GpuResources& operator=(const GpuResources&) = delete;

  static GpuResources* Current();
  // Drops the GL objects of an object (a released target, a destroyed asset).
  static void Forget(ObjectId id);

  // Null for a mesh with nothing to draw. A dense mesh gets coarser levels on its first upload
  // unless `withLevels` is false (meshes remade every frame).
  const GpuMesh* GetMesh(const Mesh& mesh, bool withLevels = true);
  // The GL texture of a Texture2D or 2D RenderTexture; a 1 × 1 white texture for null or others
  // (a cube target included).
  // With `srgb` a Texture2D holding colours is stored as sRGB (sampling gives linear values); its
  // raw copy (for data such as normal maps) is kept apart, for textures read both ways.
  GLuint GetTexture(const Texture* texture, bool srgb = false);
  GLuint White() const { return white_; }
  // The GL cube map of a Cubemap, uploaded again when its pixels change.
  GLuint GetCubemap(const Cubemap& cube);
  GpuTarget& GetTarget(RenderTexture& target);
  // Frees GL objects whose object no longer exists.
  void Sweep();

 private:
  void Drop(ObjectId id);
  std::unordered_map<ObjectId, GpuMesh> meshes_;
  std::unordered_map<ObjectId, GpuTexture> textures_;
  std::unordered_map<ObjectId, GpuTexture> srgbTextures_;
  std::unordered_map<ObjectId, GpuTarget> targets_;
  GLuint white_ = 0;
};

// The vertex attributes of an instanced draw's per-copy matrices: the model matrix's four
// columns from the first, the normal matrix's three from the second.
inline constexpr GLuint kModelAttribute = 6;
inline constexpr GLuint kNormalMatrixAttribute = 10;

// Compiles and links a program; throws std::runtime_error with the driver's log on failure.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource);
// The same for one of the renderer's named programs, built with the given keywords (each becomes
// a `#define` after the version line). A program that does not compile or link logs an error
// naming it, its keywords and the driver's message, and the error shader (magenta, on the same
// vertex source) stands in for it, so the program keeps running.
GLuint BuildProgram(std::string_view name, std::string_view keywords, const char* vertexSource,
                    const char* fragmentSource);
// Tests: the next build of the named program gets a source the driver refuses.
void BreakNextBuild(std::string_view name);

}  // namespace engine::detail
