#pragma once
// LevelPick: which of a dense mesh's coarser levels (MeshLevels) a camera's gathering takes for a
// renderer, from the size of the level's clustering cell on the picture.
#include <algorithm>
#include <cmath>

#include "engine/gfx/QualitySettings.h"
#include "engine/gfx/detail/GpuResources.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"

namespace engine::detail {

// Which of a mesh's levels a camera draws: the coarsest whose clustering cell covers at most
// LevelPixels() of the picture where the renderer's box comes nearest to the eye (so the level
// changes where no one can see the difference), the full mesh when none does.
// A pixel at the upper quality levels; three at the lowest two, where a slow machine gains most:
// there a cell of three pixels (a surface moves by well under its diagonal) draws about a fifth
// fewer triangles than one of two, and the picture differs in a few hundred pixels of a full frame.
float LevelPixels() { return QualitySettings::GetQualityLevel() <= 1 ? 3.0f : 1.0f; }
struct LevelPick {
  bool on = true, orthographic = false;
  float pixels = LevelPixels();
  float pixelsPerUnit = 0;  // at a distance of one unit (perspective), or everywhere (orthographic)
  float near = 0.01f;
  Vector3 eye;
  LevelPick(const Camera& camera, const Vector3& eyeAt, int pixelHeight, bool allowed)
      : on(allowed), orthographic(camera.GetOrthographic()), near(std::max(camera.GetNearClipPlane(), 1e-3f)),
        eye(eyeAt) {
    const float h = static_cast<float>(pixelHeight);
    if (orthographic)
      pixelsPerUnit = h / (2 * std::max(camera.GetOrthographicSize(), 1e-6f));
    else
      pixelsPerUnit = h / (2 * std::tan(std::clamp(camera.GetFieldOfView(), 0.01f, 179.0f) * 0.5f * 0.017453292f));
  }
  int For(const detail::GpuMesh& mesh, const Matrix4x4& model, const Bounds& bounds) const {
    if (!on || mesh.levelCells.empty()) return -1;
    float scale = 0;
    for (int c = 0; c < 3; ++c)
      scale = std::max(scale,
                       std::sqrt(model(0, c) * model(0, c) + model(1, c) * model(1, c) + model(2, c) * model(2, c)));
    float unit = scale * pixelsPerUnit;
    if (!orthographic) {
      const Vector3 lo = bounds.min(), hi = bounds.max();
      const Vector3 nearest(std::clamp(eye.x, lo.x, hi.x), std::clamp(eye.y, lo.y, hi.y),
                            std::clamp(eye.z, lo.z, hi.z));
      unit /= std::max((nearest - eye).Magnitude(), near);
    }
    if (!std::isfinite(unit)) return -1;
    int level = -1;
    for (std::size_t i = 0; i < mesh.levelCells.size() && mesh.levelCells[i] * unit <= pixels; ++i)
      level = static_cast<int>(i);
    return level;
  }
};

}  // namespace engine::detail
