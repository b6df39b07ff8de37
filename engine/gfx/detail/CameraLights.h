#pragma once
// CameraLights: the lights a camera's gathering finds and which of them reach each draw, and the
// lights' cookies bound for its draws.
//   Reads:  the world's enabled lights, the camera's eye and culling mask, the quality's pixel
//           light count; per draw its layer and box.
//   Writes: the camera's lights (directional first, then the brightest nearest; beyond the pixel
//           lights' budget lit per vertex), each light's cookie slot and the cookie matrices.
//   Costs:  a walk of the lights per camera and a test of each light per draw.
#include <cstdint>
#include <vector>

#include "engine/gfx/detail/FrameItems.h"
#include "engine/gfx/detail/MeshProgram.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {
class World;
}  // namespace engine

namespace engine::detail {

class CameraLights {
 public:
  void Gather(World& world, const Vector3& eye, int cameraMask);
  // The camera's lights that can light a renderer of `layer` with this box: those whose culling
  // mask holds the layer, directional ones and the others whose range reaches the box (beyond
  // its range a light adds nothing, so leaving it out draws the same picture at less cost).
  std::uint32_t LightsFor(int layer, const Bounds& box) const;
  // Cookies of this camera's lights: two projected ones (spot and directional) and one cube
  // (point); a cookie of the wrong kind for its light, or beyond those, is left out. True when
  // any was bound.
  bool BindCookies(GpuResources& gpu);
  // The cookies' matrices into the program in use (nothing when none was bound).
  void UploadCookies(const MeshProgram* mesh) const;

  std::vector<LightData> lights;

 private:
  bool cookiesBound = false;
  float cookieMatrices[16 * 3] = {};
  int cookieTiled[2] = {0, 0};
};

}  // namespace engine::detail
