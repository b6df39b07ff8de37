#pragma once
// GeometryUtility: frustum planes of a camera or matrix and the box-against-planes test.

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"

namespace engine {

class Camera;

struct GeometryUtility {
  // Left, right, bottom, top, near, far; normals point into the frustum.
  static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
  // From a world-to-clip matrix (projection × world-to-camera).
  static std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& worldToProjection);
  // True when the box is inside or crosses every plane's inner side.
  static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
};

}  // namespace engine
