#pragma once
// FacingRuns: a helper of the camera's draws. A draw that culls back faces leaves out the runs of
// a dense mesh's triangles (FacingClusters) that every copy drawn shows the eye only from behind
// or has wholly outside the view; the rest go out as one index list uploaded for the draw.
#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/gfx/RenderSystem.h"
#include "engine/gfx/detail/FrameItems.h"
#include "engine/gfx/detail/StreamBuffers.h"
#include "engine/math/Plane.h"

namespace engine::detail {

class FacingRuns {
 public:
  // The camera whose draws follow: its eye and view planes; `on` false (switched off, or an
  // orthographic view) draws everything whole.
  void SetCamera(const Vector3& eyeAt, const std::array<Plane, 6>& viewPlanes, bool switchedOn) {
    eye = eyeAt;
    planes = &viewPlanes;
    on = switchedOn;
  }
  // Draws what is left of the submesh for its `copies` (their `models`), counting into `stats`.
  // False when the draw goes out whole (no runs, a flat or broken matrix, or too little left out
  // to be worth the upload): the caller draws it.
  bool Draw(const DrawItem& item, const GpuSubMesh& sub, const Matrix4x4* models, GLsizei copies,
            StreamBuffers& indexStreams, RenderSystem::DrawStats& stats);

 private:
  Vector3 eye;
  const std::array<Plane, 6>* planes = nullptr;
  bool on = false;
  std::vector<std::uint32_t> keptIndices;  // a draw's triangles left after those facing away
  std::vector<Vector3> eyesInMesh;         // the eye in each drawn copy's mesh units
  std::vector<MeshPlane> planesInMesh;     // the view's six planes in each drawn copy's mesh units
};

}  // namespace engine::detail
