#pragma once
// ShadowPass: the shadow maps of a camera's shadowed lights.
//   Reads:  the casters the camera's gathering found, its lights, view and camera.
//   Writes: one depth map per shadowed directional or spot light (a directional light's in up to
//           four cascades in the quarters of one map), a depth cube per shadowed point light, each
//           light's `shadow` index, and the matrices and parameters the mesh program reads them by.
//   Costs:  every caster's triangles once per cascade, spot light and cube face; nothing for a
//           camera that shows no surface receiving shadows, or when the quality disables them.
#include <epoxy/gl.h>

#include <vector>

#include "engine/gfx/QualitySettings.h"
#include "engine/gfx/detail/FrameItems.h"
#include "engine/gfx/detail/MeshProgram.h"
#include "engine/render/Camera.h"

namespace engine::detail {

class ShadowPass {
 public:
  ShadowPass();
  ~ShadowPass();
  ShadowPass(const ShadowPass&) = delete;
  ShadowPass& operator=(const ShadowPass&) = delete;

  // Draws the casters into one map per shadowed light (directional lights fitted around the part
  // of the view within the shadow distance, spot lights through their cone, point lights into a
  // cube) and sets what the mesh program needs to read them. False when it drew nothing (no
  // casters, or shadows disabled): every light is then without a map.
  bool Render(const std::vector<Caster>& casters, std::vector<LightData>& lights, const Matrix4x4& viewProjection,
              const Camera& camera);
  // What the last Render set, into the program in use.
  void Upload(const MeshProgram* mesh) const;
  // The maps on their texture units (the unused units get the 1 × 1 stand-ins).
  void BindMaps() const;
  int Count() const { return shadowCount; }
  int PointCount() const { return pointCount; }
  // 1 × 1 depth images for the units of shadows not drawn.
  GLuint NoShadow() const { return noShadow; }
  GLuint NoPointShadow() const { return noPointShadow; }

  // A depth cube map that shadow lookups compare against (faces of size × size, all 1).
  static GLuint MakeCube(int size) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_CUBE_MAP, t);
    std::vector<float> ones(static_cast<std::size_t>(size) * size, 1.0f);
    for (int f = 0; f < 6; ++f)
      glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                   GL_FLOAT, ones.data());
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
      glTexParameteri(GL_TEXTURE_CUBE_MAP, wrap, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    return t;
  }

 private:
  // A depth texture that shadow lookups compare against.
  struct ShadowMap {
    GLuint texture = 0, framebuffer = 0;
    int size = 0;
    void Make(int s) {
      if (size == s) return;
      Free();
      size = s;
      glGenTextures(1, &texture);
      glBindTexture(GL_TEXTURE_2D, texture);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, s, s, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
      glGenFramebuffers(1, &framebuffer);
      glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
      glDrawBuffer(GL_NONE);
      glReadBuffer(GL_NONE);
    }
    void Free() {
      if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
      if (texture) glDeleteTextures(1, &texture);
      texture = framebuffer = 0;
      size = 0;
    }
  };

  // Depth of the casters that a light's culling mask holds, seen through `lightViewProjection`,
  // into the bound depth target.
  void DrawCasters(const std::vector<Caster>& casters, const Matrix4x4& lightViewProjection, int cullingMask);
  // A point light's six faces (512² each) in the orientation GL's cube-map lookup expects.
  void RenderPointShadow(const std::vector<Caster>& casters, LightData& l, int k, bool soft, ShadowQuality quality);

  // Depth-only program.
  GLuint depth = 0;
  GLint depthModel = -1, depthViewProjection = -1;
  // Shadow maps of this camera's shadowed lights, and what the mesh program reads of them.
  ShadowMap shadowMaps[detail::kMaxShadows];
  GLuint noShadow = 0;  // a 1 × 1 depth texture for the unused shadow units
  float shadowMatrices[16 * detail::kMaxShadows * detail::kMaxCascades] = {};
  float cascadeBias[4 * detail::kMaxShadows * detail::kMaxCascades] = {};
  float cascadeFar[4 * detail::kMaxShadows] = {};
  float shadowParams[4 * (detail::kMaxShadows + detail::kMaxPointShadows)] = {};
  float shadowTexel[4 * (detail::kMaxShadows + detail::kMaxPointShadows)] = {};
  // Point lights' depth cube maps, and a 1 × 1 one for the unused units.
  GLuint pointMaps[detail::kMaxPointShadows] = {}, pointFbo = 0, noPointShadow = 0;
  float pointDepth[2 * detail::kMaxPointShadows] = {};
  int shadowCount = 0, pointCount = 0;
};

}  // namespace engine::detail
