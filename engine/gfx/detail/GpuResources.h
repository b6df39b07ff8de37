#pragma once
// GpuResources: the GL objects behind meshes, textures and render targets, keyed by object id and
// remade when the CPU data changes. Owned by the render system; main thread, context current.
#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class Mesh;
class Texture;
class Texture2D;
class RenderTexture;
class Cubemap;
}  // namespace engine

namespace engine::detail {

struct GpuSubMesh {
  GLenum mode = GL_TRIANGLES;
  GLsizei count = 0;
  std::size_t offset = 0;  // bytes into the index buffer
};

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ebo = 0;
  std::vector<GpuSubMesh> subMeshes;
  std::uint64_t fingerprint = 0;
};

struct GpuTexture {
  GLuint texture = 0;
  std::uint64_t fingerprint = 0;
};

struct GpuTarget {
  GLuint framebuffer = 0, color = 0, depth = 0;
  int width = 0, height = 0, depthBits = 0;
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

  // Null for a mesh with nothing to draw.
  const GpuMesh* GetMesh(const Mesh& mesh);
  // The GL texture of a Texture2D or RenderTexture; a 1 × 1 white texture for null or others.
  GLuint GetTexture(const Texture* texture);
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
  std::unordered_map<ObjectId, GpuTarget> targets_;
  GLuint white_ = 0;
};

// Compiles and links a program; throws std::runtime_error with the driver's log on failure.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource);

}  // namespace engine::detail
