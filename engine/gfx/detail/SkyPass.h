#pragma once
// SkyPass: the sky of a camera that clears to the skybox (gradient, procedural or cube map).
//   Reads:  the skybox material (through SkyLighting), the camera's view, its first directional
//           light (the procedural sun), and the depth the opaque draws left.
//   Writes: the camera's colour where the opaque draws left the far depth (or everywhere on a
//           target without depth, before the scene).
//   Costs:  one full-screen triangle; its pixels behind opaque draws are rejected by depth.
#include <epoxy/gl.h>

#include <vector>

#include "engine/gfx/detail/FrameItems.h"
#include "engine/gfx/detail/GpuResources.h"
#include "engine/gfx/detail/SkyLighting.h"
#include "engine/gfx/detail/VertexStream.h"
#include "engine/math/Matrix4x4.h"

namespace engine {
class Material;
}  // namespace engine

namespace engine::detail {

class SkyPass {
 public:
  SkyPass();
  ~SkyPass();
  SkyPass(const SkyPass&) = delete;
  SkyPass& operator=(const SkyPass&) = delete;

  // The sky over the whole view, or with `behind` only where the depth buffer holds the far plane.
  void Draw(const Matrix4x4& viewProjection, const Material& skybox, bool behind, const std::vector<LightData>& lights,
            SkyLighting& skyLighting, GpuResources& gpu, VertexStream& stream);

 private:
  GLuint sky = 0;
  GLint skyInverse = -1, skyColor = -1, skyHorizon = -1, skyGround = -1, skyExposure = -1;
  // The procedural and cube-map skies.
  GLuint proceduralSky = 0, cubeSky = 0;
};

}  // namespace engine::detail
