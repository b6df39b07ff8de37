#pragma once
// What a camera's gathering hands its passes: the lights it sees, the draws of its meshes, the
// shadow casters, the lists of coloured vertices, and the surfaces they draw into; with the
// colour helpers every pass uploads through.
#include <epoxy/gl.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/gfx/QualitySettings.h"
#include "engine/gfx/detail/GpuResources.h"
#include "engine/gfx/detail/MaterialState.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

namespace engine {
class Light;
}  // namespace engine

namespace engine::detail {

// A framebuffer drawn into: the screen's image or a target's.
struct Surface {
  GLuint framebuffer = 0;
  int width = 0, height = 0;
  bool depth = true;
};

// A light as the camera's draws see it: packed for the mesh program's uniforms.
struct LightData {
  float position[4];
  float direction[4];
  float color[4];
  float params[4];
  int cullingMask;
  const Light* light = nullptr;
  int shadow = -1;  // shadow map index
  int cookie = -1;  // cookie slot: 0 and 1 projected, 2 the cube
  bool vertex = false;  // lit per vertex: no shadow, no cookie
};

// A renderer's submeshes as drawn into shadow maps.
struct Caster {
  const detail::GpuMesh* mesh = nullptr;
  std::vector<int> subMeshes;
  Matrix4x4 model;
  Bounds bounds;
  int layer = 0;
  bool twoSided = false;
  int level = -1;  // the mesh's level drawn (-1: the full mesh)
};

// A plane of the view in a mesh's own units (its normal not of unit length: `length` is).
struct MeshPlane {
  Vector3 normal;
  float distance = 0;
  float length = 1;
};

// One submesh of one renderer with its material.
struct DrawItem {
  const detail::GpuMesh* mesh = nullptr;
  int subMesh = 0;
  Matrix4x4 model;
  detail::MaterialState state;
  float distance = 0;
  int layer = 0;
  std::size_t order = 0;
  bool receiveShadows = true;
  int probe = -1;  // index into the camera's reflection probes
  int level = -1;  // the mesh's level drawn (-1: the full mesh)
  std::uint32_t lights = 0;  // the camera's lights that reach it (bits of their indices)
};

// A list of positions and colours drawn with the vertex-colour path.
struct ColorList {
  GLenum mode = GL_TRIANGLES;
  std::vector<float> vertices;  // x y z r g b a
  detail::MaterialState state;
};

// An immediate list as a camera draws it: its vertices, state, matrix and depth test.
struct ListDraw {
  ColorList list;
  Matrix4x4 viewProjection;
  bool depth = false;
};

// Baked poses of skinned renderers, remade once per frame.
struct SkinnedPose {
  std::unique_ptr<Mesh> mesh;
  std::uint64_t frame = 0;
};
using SkinnedPoses = std::unordered_map<ObjectId, SkinnedPose>;

inline void SetColor(GLint location, const Color& c) { glUniform4f(location, c.r, c.g, c.b, c.a); }
inline void SetColor3(GLint location, const Color& c, float scale = 1.0f) {
  glUniform3f(location, c.r * scale, c.g * scale, c.b * scale);
}

inline bool LinearSpace() { return QualitySettings::GetActiveColorSpace() == ColorSpace::Linear; }

// A colour as the mesh program lights it: sRGB-decoded in the linear colour space (alpha as it is).
inline float DecodeSrgb(float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); }
inline Color SpaceColor(const Color& c) {
  if (!LinearSpace()) return c;
  return Color(DecodeSrgb(c.r), DecodeSrgb(c.g), DecodeSrgb(c.b), c.a);
}

inline void NormalMatrix(const Matrix4x4& model, float out[9]) {
  const Matrix4x4 inv = model.Inverse();
  // Transpose of the inverse, upper 3 × 3, column-major.
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) out[c * 3 + r] = inv(c, r);
}

}  // namespace engine::detail
