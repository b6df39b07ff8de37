#pragma once
// OpaquePass: the camera's opaque draws.
//   Reads:  the gathered opaque items (queue 2500 and below), the program state of MeshDraws.
//   Writes: the camera's colour and depth, front to back.
//   Costs:  one draw per item, or per run of items that differ only in their model matrix (one
//           instanced draw at the place of the nearest of them); the runs of dense meshes facing
//           away are left out (FacingRuns). No depth prepass comes before it: the pass already
//           shades little more than the pixels it leaves covered (docs/PERFORMANCE.md).
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/gfx/detail/FrameItems.h"
#include "engine/gfx/detail/MeshDraws.h"

namespace engine::detail {

class OpaquePass {
 public:
  // Sorts the items by queue, then nearest first, and draws them; with `merging` draws that
  // differ only in their model matrix go out as one. `beforeUnwritten` runs before each draw that
  // writes no depth or blends (the sky goes in before the first of them, which it would cover).
  void Draw(MeshDraws& draws, std::vector<DrawItem>& opaque, bool merging,
            const std::function<void()>& beforeUnwritten);

 private:
  // The run of merged items from `head` on, as one instanced draw.
  void DrawRun(MeshDraws& draws, const std::vector<DrawItem>& opaque, std::size_t head);

  std::vector<std::size_t> follows;
  std::vector<char> merged;
  // The per-copy matrices of merged draws (16 floats of the model matrix, 9 of the normal matrix),
  // uploaded through the stream buffers.
  std::vector<float> instanceData;
  std::vector<Matrix4x4> instanceModels;  // a merged draw's copies' model matrices
};

}  // namespace engine::detail
