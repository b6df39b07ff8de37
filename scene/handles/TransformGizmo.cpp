/*
 * Turns steps of a pointer drag into moves, turns, sizes and point positions, and passes them to
 * the bound callbacks. A step first checks its axis or index and casts its rays, and only then
 * changes a value, so a failed step returns false and leaves the handle as it was. Begin and end
 * share one flag, which makes repeated calls harmless. Steps are relative to the previous pointer
 * position, apart from points dragged over surfaces, which jump to the hit.
 */
#include "scene/handles/TransformGizmo.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "scene/handles/AbstractHandle.h"

namespace DuduverudIzeriv {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

// Lower bound for both the unsnapped and the snapped size of the volume scale.
constexpr float kMinSize = 0.001f;

// Takes 0, 1 or 2; another index would also land on z, so callers check the axis first.
float& At(Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

}  // namespace

/* BASE */

void TransformGizmo::BeginDrag() {
  if (dragging_) return;
  // Set before the hook and the callback, so a BeginDrag made from within them returns at once.
  dragging_ = true;
  // Runs before `onDragStart`, so a handle's own starting values are taken before the bound code
  // reacts.
  OnBeginDrag();
  if (onDragStart) onDragStart();
}

void TransformGizmo::EndDrag() {
  if (!dragging_) return;
  // Cleared first, so the callback already sees IsDragging as false.
  dragging_ = false;
  if (onDragEnd) onDragEnd();
}

void TransformGizmo::Unbind() {
  onDragStart = nullptr;
  onDragEnd = nullptr;
}

bool TransformGizmo::Axis(int axis, Vector3& world) const {
  // The range test comes before the lookup in `shownAxes`, which has just three entries.
  if (axis < 0 || axis > 2 || !shownAxes[static_cast<std::size_t>(axis)]) return false;
  const engine::Transform& t = GetTransform();
  world = axis == 0 ? t.GetRight() : (axis == 1 ? t.GetUp() : t.GetForward());
  return true;
}

bool TransformGizmo::AxisDragDelta(int axis, const engine::Camera& cam, const Vector2& from, const Vector2& to,
                                   Vector3& worldAxis, float& along) const {
  if (!Axis(axis, worldAxis)) return false;
  Vector3 delta, hit1;
  if (!AbstractHandle::PlaneRaycastDelta(cam, delta, hit1, AbstractHandle::AxisDragPlaneNormal(worldAxis, cam),
                                         GetTransform().GetPosition(), from, to))
    return false;
  // Signed distance: negative when the pointer moves against the axis.
  along = Vector3::Dot(worldAxis, delta);
  return true;
}

/* MOVE */

bool MoveGizmo::DragAxis(int axis, const engine::Camera& cam, const Vector2& from, const Vector2& to) {
  Vector3 a;
  float along = 0;
  if (!AxisDragDelta(axis, cam, from, to, a, along)) return false;
  // Comes after the ray test, so a drag that never meets the plane does not fire `onDragStart`.
  BeginDrag();
  engine::Transform& t = GetTransform();
  t.SetPosition(t.GetPosition() + a * along);
  if (onMoved) onMoved(t.GetPosition());
  return true;
}

void MoveGizmo::Unbind() {
  TransformGizmo::Unbind();
  onMoved = nullptr;
}

/* ROTATE */

bool RotateGizmo::DragAxis(int axis, const engine::Camera& cam, const Vector2& from, const Vector2& to) {
  Vector3 a;
  if (!Axis(axis, a)) return false;
  engine::Transform& t = GetTransform();
  const Vector3 center = t.GetPosition();
  Vector3 delta, hit1;
  if (!AbstractHandle::PlaneRaycastDelta(cam, delta, hit1, a, center, from, to)) return false;
  // Arms from the centre to the previous and current hits. Their lengths cancel in atan2: about
  // +y, (0, 0, 2) to (3, 0, 0) gives atan2(6, 0), a turn of 90 degrees.
  const Vector3 r1 = hit1 - center, r2 = hit1 + delta - center;
  // A hit exactly on the centre has no direction, so no angle can be measured.
  if (r1 == Vector3::Zero() || r2 == Vector3::Zero()) return false;
  BeginDrag();
  // Signed angle from r1 to r2 about the axis (left-handed: positive turns +z towards +x about +y).
  const float angle = std::atan2(Vector3::Dot(Vector3::Cross(r1, r2), a), Vector3::Dot(r1, r2)) * engine::Mathf::kRad2Deg;
  // The turn is multiplied on the left because `a` is a world direction.
  t.SetRotation(Quaternion::AngleAxis(angle, a) * t.GetRotation());
  if (onRotated) onRotated(t.GetEulerAngles());
  return true;
}

void RotateGizmo::Unbind() {
  TransformGizmo::Unbind();
  onRotated = nullptr;
}

/* VOLUME SCALE */

float VolumeScaleGizmo::Snap(int axis, float size) const {
  const std::vector<float>& list = stepLists[static_cast<std::size_t>(axis)];
  // A list takes precedence over `scaleStep`. On a tie the earlier entry stays: size 1.5 with {1,
  // 2} gives 1.
  if (!list.empty()) {
    float best = list.front();
    for (float v : list)
      if (std::fabs(v - size) < std::fabs(best - size)) best = v;
    return best;
  }
  // At least one step remains: size 0.1 with step 0.5 rounds to 0 steps, is raised to 1 and gives
  // 0.5.
  if (scaleStep > 0) return std::max(engine::Mathf::Round(size / scaleStep), 1.0f) * scaleStep;
  return size;
}

bool VolumeScaleGizmo::DragGrip(int axis, float sign, const engine::Camera& cam, const Vector2& from,
                                const Vector2& to) {
  Vector3 a;
  // Axis also guards the index into `axisMask`, so it has to be tested first.
  if (!Axis(axis, a) || !axisMask[static_cast<std::size_t>(axis)]) return false;
  const Vector3 dimension = a * sign;
  engine::Transform& t = GetTransform();
  Vector3 delta, hit1;
  if (!AbstractHandle::PlaneRaycastDelta(cam, delta, hit1, AbstractHandle::AxisDragPlaneNormal(dimension, cam),
                                         t.GetPosition(), from, to))
    return false;
  // Has to precede the size change: a new drag copies `currentScale` into `rawScale_` here.
  BeginDrag();
  // The unsnapped size collects small moves that snapping would swallow. From 1 with step 0.5,
  // three steps of +0.1 give raw 1.1, 1.2 and 1.3, and the snapped size stays 1, 1 and then
  // becomes 1.5.
  At(rawScale_, axis) = std::max(At(rawScale_, axis) + Vector3::Dot(dimension, delta) * 2, kMinSize);
  At(currentScale, axis) = std::max(Snap(axis, At(rawScale_, axis)), kMinSize);
  if (onScaled) onScaled(currentScale);
  return true;
}

bool VolumeScaleGizmo::DragMove(int axis, const engine::Camera& cam, const Vector2& from, const Vector2& to) {
  Vector3 a;
  float along = 0;
  if (!AxisDragDelta(axis, cam, from, to, a, along)) return false;
  engine::Transform& t = GetTransform();
  t.SetPosition(t.GetPosition() + a * along);
  if (onMoved) onMoved(t.GetPosition());
  return true;
}

void VolumeScaleGizmo::Unbind() {
  TransformGizmo::Unbind();
  onMoved = nullptr;
  onScaled = nullptr;
}

/* AXIS SCALE */

bool AxisScaleGizmo::DragAxis(int axis, const engine::Camera& cam, const Vector2& from, const Vector2& to) {
  Vector3 a;
  float along = 0;
  if (!AxisDragDelta(axis, cam, from, to, a, along)) return false;
  BeginDrag();
  Vector3 change;
  At(change, axis) = along;
  // Reports the change of this step alone; the handle keeps no total, so the receiver has to add
  // the steps up.
  if (onScaleChanged) onScaleChanged(change);
  return true;
}

void AxisScaleGizmo::Unbind() {
  TransformGizmo::Unbind();
  onScaleChanged = nullptr;
}

/* POINTS */

bool PointsGizmo::DragPoint(int index, const engine::Camera& cam, const Vector2& from, const Vector2& to) {
  if (index < 0 || static_cast<std::size_t>(index) >= points.size()) return false;
  Vector3& p = points[static_cast<std::size_t>(index)];
  if (onPointMovedOnSurface) {
    engine::RaycastHit hit;
    // Only `to` is used: the point goes to the surface under the pointer, whatever its earlier
    // distance from it.
    if (!engine::Physics::Raycast(cam.ScreenPointToRay(Vector3(to.x, to.y, 0.0f)), hit, engine::Mathf::kInfinity,
                                  surfaceLayerMask))
      return false;
    BeginDrag();
    p = hit.point;
    // The callback may hand the handle new points.
    const Vector3 point = p, normal = hit.normal;
    onPointMovedOnSurface(index, point, normal);
    if (onPointMoved) onPointMoved(index, point);
    return true;
  }
  Vector3 delta, hit1;
  // With the camera's forward as normal, the point keeps its depth in the view while it is
  // dragged.
  if (!AbstractHandle::PlaneRaycastDelta(cam, delta, hit1, cam.GetTransform().GetForward(), p, from, to)) return false;
  BeginDrag();
  p += delta;
  if (onPointMoved) onPointMoved(index, p);
  return true;
}

void PointsGizmo::Unbind() {
  TransformGizmo::Unbind();
  onPointMoved = nullptr;
  onPointMovedOnSurface = nullptr;
  // Back to all layers, so that the next bound object does not inherit this one's filter.
  surfaceLayerMask = ~0;
}

}  // namespace DuduverudIzeriv
