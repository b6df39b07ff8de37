#pragma once
// The reflection probes' pass and what the draws reflect.
//   Reads:  the world's reflection probes (their requests, modes and refresh), the scene as a
//           probe's camera sees it in six views.
//   Writes: at most one probe's cube map a frame (RenderSystem::RenderProbes), and per camera the
//           probes its "Standard" draws can reflect (ProbeSet::Gather).
//   Costs:  six draws of the scene (without immediate lists, callbacks or post-processing) on a
//           frame that captures a probe; nothing otherwise.
#include <epoxy/gl.h>

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/gfx/detail/GpuResources.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"

namespace engine {
class Cubemap;
class ReflectionProbe;
class World;
}  // namespace engine

namespace engine::detail {

class ProbeSet {
 public:
  ProbeSet() = default;
  ~ProbeSet();
  ProbeSet(const ProbeSet&) = delete;
  ProbeSet& operator=(const ProbeSet&) = delete;

  // The cube maps drawn for the probes, and what this camera's draws can reflect.
  struct ProbeCube {
    GLuint texture = 0, framebuffer = 0;
    int size = 0;
  };
  std::unordered_map<ObjectId, ProbeCube> probeCubes;
  struct ProbeUse {
    GLuint texture = 0;
    Vector3 position;
    Bounds box;
    bool boxProjection = false;
    float intensity = 1, mips = 0;
    const Cubemap* custom = nullptr;  // a custom cube map shown (null: a captured one)
  };
  std::vector<ProbeUse> probes;

  static void FreeProbeCube(ProbeCube& cube);
  // The probe's cube map at its size (made or remade as needed).
  ProbeCube& CubeFor(const ReflectionProbe& probe, int size);
  // The probes this camera's draws can reflect: enabled ones with a cube map to show.
  void Gather(World& world, GpuResources& gpu);
  // The probe whose box holds the centre of `bounds`, the smallest such box; -1 for none.
  int ProbeFor(const Bounds& bounds) const;

  std::size_t probeTurn = 0;  // round robin of the probes drawn every frame
};

}  // namespace engine::detail
