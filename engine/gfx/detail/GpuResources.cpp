#include "engine/gfx/detail/GpuResources.h"

#include <stdexcept>

#include "engine/gfx/RenderTexture.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace engine::detail {
namespace {

GpuResources* gCurrent = nullptr;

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

}  // namespace

GLuint BuildProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fs = 0;
  try {
    fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    glDeleteShader(vs);
    throw;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glBindAttribLocation(program, 0, "aPosition");
  glBindAttribLocation(program, 1, "aNormal");
  glBindAttribLocation(program, 2, "aUV");
  glBindAttribLocation(program, 3, "aColor");
  glLinkProgram(program);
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
  std::vector<ObjectId> ids;
  for (auto& [id, m] : meshes_) ids.push_back(id);
  for (auto& [id, t] : textures_) ids.push_back(id);
  for (auto& [id, t] : targets_) ids.push_back(id);
  for (ObjectId id : ids) Drop(id);
  glDeleteTextures(1, &white_);
  if (gCurrent == this) gCurrent = nullptr;
}

GpuResources* GpuResources::Current() { return gCurrent; }

void GpuResources::Forget(ObjectId id) {
  if (gCurrent) gCurrent->Drop(id);
}

void GpuResources::Drop(ObjectId id) {
  if (auto it = meshes_.find(id); it != meshes_.end()) {
    glDeleteVertexArrays(1, &it->second.vao);
    glDeleteBuffers(1, &it->second.vbo);
    glDeleteBuffers(1, &it->second.ebo);
    meshes_.erase(it);
  }
  if (auto it = textures_.find(id); it != textures_.end()) {
    glDeleteTextures(1, &it->second.texture);
    textures_.erase(it);
  }
  if (auto it = targets_.find(id); it != targets_.end()) {
    glDeleteFramebuffers(1, &it->second.framebuffer);
    glDeleteTextures(1, &it->second.color);
    glDeleteRenderbuffers(1, &it->second.depth);
    targets_.erase(it);
  }
}

void GpuResources::Sweep() {
  std::vector<ObjectId> gone;
  auto check = [&](auto& map) {
    for (auto& [id, value] : map)
      if (!Object::Find(id)) gone.push_back(id);
  };
  check(meshes_);
  check(textures_);
  check(targets_);
  for (ObjectId id : gone) Drop(id);
}

const GpuMesh* GpuResources::GetMesh(const Mesh& mesh) {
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
  gpu.subMeshes.clear();

  const auto& positions = mesh.GetVertices();
  const auto& normals = mesh.GetNormals();
  const auto& uv = mesh.GetUV();
  const std::size_t n = positions.size();
  std::vector<float> vertices;
  vertices.reserve(n * 8);
  for (std::size_t i = 0; i < n; ++i) {
    const Vector3 p = positions[i];
    const Vector3 q = i < normals.size() ? normals[i] : Vector3::Zero();
    const Vector2 t = i < uv.size() ? uv[i] : Vector2();
    vertices.insert(vertices.end(), {p.x, p.y, p.z, q.x, q.y, q.z, t.x, t.y});
  }
  std::vector<std::uint32_t> indices;
  for (int s = 0; s < mesh.GetSubMeshCount(); ++s) {
    GpuSubMesh sub;
    sub.offset = indices.size() * sizeof(std::uint32_t);
    const std::vector<int> list = mesh.GetIndices(s);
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
          const std::uint32_t a = list[q], b = list[q + 1], c = list[q + 2], d = list[q + 3];
          indices.insert(indices.end(), {a, b, c, a, c, d});
        }
      } else {
        indices.insert(indices.end(), list.begin(), list.end());
      }
    }
    sub.count = static_cast<GLsizei>(indices.size() - sub.offset / sizeof(std::uint32_t));
    gpu.subMeshes.push_back(sub);
  }

  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  const GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  glDisableVertexAttribArray(3);
  glBindVertexArray(0);
  if (n == 0 || indices.empty()) gpu.subMeshes.clear();
  return gpu.subMeshes.empty() ? nullptr : &gpu;
}

GLuint GpuResources::GetTexture(const Texture* texture) {
  if (!texture) return white_;
  if (auto* target = dynamic_cast<const RenderTexture*>(texture))
    return GetTarget(const_cast<RenderTexture&>(*target)).color;
  auto* image = dynamic_cast<const Texture2D*>(texture);
  if (!image) return white_;
  const std::uint64_t fingerprint = Fingerprint(*image);
  auto [it, fresh] = textures_.try_emplace(image->GetId());
  GpuTexture& gpu = it->second;
  if (!fresh && gpu.fingerprint == fingerprint) return gpu.texture;
  if (fresh) glGenTextures(1, &gpu.texture);
  gpu.fingerprint = fingerprint;
  glBindTexture(GL_TEXTURE_2D, gpu.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Stored pixels are RGBA bytes, row 0 at the bottom, as GL expects.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->GetWidth(), image->GetHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image->GetPixels32().data());
  const bool mipmaps = image->GetMipmapCount() > 1;
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  SetSampling(*image, mipmaps);
  return gpu.texture;
}

GpuTarget& GpuResources::GetTarget(RenderTexture& target) {
  auto [it, fresh] = targets_.try_emplace(target.GetId());
  GpuTarget& gpu = it->second;
  if (!fresh && gpu.width == target.GetWidth() && gpu.height == target.GetHeight() &&
      gpu.depthBits == target.GetDepth())
    return gpu;
  if (!fresh) {
    glDeleteFramebuffers(1, &gpu.framebuffer);
    glDeleteTextures(1, &gpu.color);
    glDeleteRenderbuffers(1, &gpu.depth);
    gpu = GpuTarget{};
  }
  // Made in the middle of a pass (a material showing a target not drawn yet): the pass's
  // framebuffer, texture and scissor stay as they were.
  GLint framebuffer = 0, texture = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  GLfloat clearColor[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
  gpu.width = target.GetWidth();
  gpu.height = target.GetHeight();
  gpu.depthBits = target.GetDepth();
  glGenTextures(1, &gpu.color);
  glBindTexture(GL_TEXTURE_2D, gpu.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, gpu.width, gpu.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  SetSampling(target, false);
  glGenFramebuffers(1, &gpu.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.color, 0);
  if (gpu.depthBits > 0) {
    glGenRenderbuffers(1, &gpu.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, gpu.depth);
    // Depth with stencil, for UI masks drawn into targets.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, gpu.width, gpu.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gpu.depth);
  }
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
