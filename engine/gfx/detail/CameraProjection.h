#pragma once
// The projection a camera draws with: a camera whose aspect follows its pixel rectangle takes the
// aspect of the target it draws to. The scene pass and the world-space UI share it, so that a
// world canvas lines up with the scene it stands in.

#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"

namespace engine::detail {

inline Matrix4x4 CameraProjection(const Camera& camera, float targetAspect) {
  const Rect pixels = camera.GetPixelRect();
  const float screenAspect = pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
  const bool follows = std::fabs(camera.GetAspect() - screenAspect) < 1e-6f;
  const float aspect = follows ? targetAspect : camera.GetAspect();
  if (camera.GetOrthographic()) {
    const float s = camera.GetOrthographicSize();
    return Matrix4x4::Ortho(-s * aspect, s * aspect, -s, s, camera.GetNearClipPlane(), camera.GetFarClipPlane());
  }
  return Matrix4x4::Perspective(camera.GetFieldOfView(), aspect, camera.GetNearClipPlane(), camera.GetFarClipPlane());
}

}  // namespace engine::detail
