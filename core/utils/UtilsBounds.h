#pragma once
// UtilsBounds: boxes and their corners, points and rays between frames, transforms and rotations.
// Main thread only; lengths are metres, angles degrees.

#include <array>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

class UtilsBounds {
 public:
  UtilsBounds() = delete;

  /* BOXES AND POINTS. Corner order: bottom ring (min y) then top ring, each ring
     (min x, min z), (max x, min z), (max x, max z), (min x, max z); corner i + 4 lies above i. */
  static std::array<engine::Vector3, 8> BoundsPoints(const engine::Bounds& box);
  // The default box for no points, else a zero-size box at the first point grown over the rest.
  static engine::Bounds BoundFromPoints(std::span<const engine::Vector3> points);
  // Local to world (position, rotation and scale).
  static std::vector<engine::Vector3> TransformPoints(const engine::Transform* transform,
                                                      std::span<const engine::Vector3> points);
  static std::vector<engine::Vector3> InverseTransformPoints(const engine::Transform* transform,
                                                             std::span<const engine::Vector3> points);
  // A box in from's local space re-expressed, axis-aligned, in to's local space.
  static engine::Bounds TransformBounds(const engine::Bounds& box, const engine::Transform* from,
                                        const engine::Transform* to);
  // The box placed by the transform's world position and rotation, scale taken as one.
  static engine::Bounds TransformBoundsWithoutScale(const engine::Bounds& box, const engine::Transform* transform);
  // Origin as a point, direction as a direction (no scale), unit length.
  static engine::Ray InverseTransformRay(const engine::Transform* transform, const engine::Ray& ray);
  // Distance from the ray's origin to where it leaves the box; 0 for a zero-size box or a miss.
  static float BoundInnerSize(const engine::Bounds& box, const engine::Ray& ray);
  // Distance from the centre to the side in the normal's direction; 0 for a zero-size box.
  // Throws std::runtime_error "Fail to apply inner bound raycast" when the probe misses.
  static float BoundInnerSize(const engine::Bounds& box, const engine::Vector3& normal);
  // 0 = x, 1 = y, 2 = z: the largest absolute component, the lower index on ties.
  static int GetMaxDimensionIdx(const engine::Vector3& direction);
  /* TRANSFORMS AND ROTATIONS */
  static void ResetTransform(engine::Transform* transform, bool resetScale = true);
  static void SetLocalPostitionAndScale(engine::Transform* transform, const engine::Vector3& position,
                                        const engine::Vector3& scale);
  // Needs a parent whose world scale is non-zero on every axis.
  static void SetLossyScale(engine::Transform* transform, const engine::Vector3& scale);
  static void SetScalePositive(engine::Transform* transform);
  static void ReflectTransformByX(engine::Transform* transform);
  // Mirrors the world position across the reference's local plane x = 0; without a reference
  // logs the error "Relative Trs is null" and changes nothing.
  static void ReflectRoChildByX(engine::Transform* transform, const engine::Transform* reference);
  static engine::Quaternion ToLocal(const engine::Quaternion& rotation, const engine::Quaternion& parentRotation);
  static engine::Quaternion ToGlobal(const engine::Quaternion& rotation, const engine::Quaternion& parentRotation);
  // The turn about the axis applied after the given rotation, in world terms.
  static engine::Quaternion RotateQuaternionAroundAxis(const engine::Quaternion& rotation, float angle,
                                                       const engine::Vector3& axis);
  // `orthogonal` without its component along the unit vector v.
  static engine::Vector3 SetVectorOrthogonal(const engine::Vector3& v, const engine::Vector3& orthogonal);
};

}  // namespace DuduverudIzeriv
