/*
 * Input and pose are kept apart: the input step changes only the angles and the wanted distance
 * and target, and the late update turns these into the camera's transform. Both the current
 * distance and the target object trail behind their wanted values, so a jump in input shows as a
 * smooth move. Obstacles are the exception, since they set the current distance directly. The pose
 * waits for the start, which takes the first wanted values from the current distance and the
 * target.
 */
#include "views/CameraController.h"

#include <algorithm>
#include <cmath>

#include "core/utils/UtilsGeometry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"
#include "plan/PlanWallsRaycastDisabler.h"
#include "ui/toolkit/CustomInput.h"
#include "ui/toolkit/DragItemController.h"
#include "views/GizmoManager.h"
#include "views/RoomCamera.h"

namespace DuduverudIzeriv {

void CameraController::OnStart() {
  desiredDistance = currentDistance;
  if (engine::Transform* t = target.Get()) targetPos = t->GetPosition();
  started_ = true;
}

// Both are set because UpdatePose draws the target towards targetPos each frame; moving the target
// alone would let it glide back.
void CameraController::SetTargetPosition(const engine::Vector3& p) {
  if (engine::Transform* t = target.Get()) t->SetPosition(p);
  targetPos = p;
}

float CameraController::FittingDistance(float radius, float share, float fieldOfView) {
  const float k = engine::Mathf::Clamp(share, 0.05f, 1.0f);
  // Limiting the view and the share keeps the rim angle above zero, so the division by its sine
  // below is always defined.
  const float halfView = engine::Mathf::Clamp(fieldOfView, 1.0f, 179.0f) * 0.5f * engine::Mathf::kDeg2Rad;
  // The ball's rim seen at the angle whose tangent is that share of the half view's.
  const float rim = std::atan(k * std::tan(halfView));
  // The line of sight touching the ball makes a right angle with its radius, hence sine and not
  // tangent. At 60 degrees and share 1 the rim is 30 degrees, so a ball of radius 3 needs distance
  // 6.
  return std::max(radius, 0.0f) / std::sin(rim);
}

void CameraController::FitTo(const engine::Vector3& centre, float radius, float share, float fieldOfView) {
  // UpdatePose adds targetYOffset to get the pivot, so it is taken off here. With the offset -4
  // and a centre at height 1, the target goes to 5 and the pivot lands on 1.
  SetTargetPosition(centre - engine::Vector3(0, targetYOffset, 0));
  desiredDistance = engine::Mathf::Clamp(FittingDistance(radius, share, fieldOfView), minDistance, maxDistance);
  // Before the first frame the start takes the current distance as the wanted one.
  if (!started_) currentDistance = desiredDistance;
}

bool CameraController::InputBlocked() const {
  if (DragItemController::isDragging) return true;
  // The function is empty until an editor sets it, and calling an empty std::function throws.
  if (isEditorDragging && isEditorDragging()) return true;
  if (engine::ui::EventSystem::Current() && (CustomInput::IsPointerOverUI() || CustomInput::GetSelectedObject()))
    return true;
  return GizmoManager::IsSceneGizmoHovered();
}

void CameraController::ApplyInput(const engine::Vector2& singleDrag, float pinchScale, const engine::Vector2& multiDrag,
                                  bool panHeld) {
  // x is the turn about the vertical axis and y the tilt, both in degrees. With the default speeds
  // a drag of 10 changes x by 3 and y by 1. The tilt may pass its limits here; UpdatePose clamps
  // it.
  if (CustomInput::IsSingleTouch("Fire1", true) && singleDrag.Magnitude() > 0.5f) {
    x += singleDrag.x * xSpeed / 10 * camDelta;
    y -= singleDrag.y * ySpeed / 10 * camDelta;
  }
  // The dead band around 1 decides between zooming and panning, so one frame never does both. A
  // scale of 1.1 in a 0.02 s frame adds 0.2 to the wanted distance at the default step.
  if (pinchScale <= 0.99f || pinchScale >= 1.01f) {
    desiredDistance -= (1 - pinchScale) * mouseWheelStep * engine::Time::DeltaTime();
  } else if (panHeld && multiDrag.Magnitude() > 3) {
    const engine::Transform& t = GetTransform();
    // The pan runs along the camera's own up and right axes, so with a tilted camera a vertical
    // drag also shifts the target horizontally.
    targetPos -= (t.GetUp() * multiDrag.y + t.GetRight() * multiDrag.x) * camDelta;
  }
}

void CameraController::OnUpdate() {
  if (InputBlocked()) return;
  const RoomCameraGestures g = RoomCameraGestures::Read();
  const bool panHeld = CustomInput::GetButton("Fire2", true) && CustomInput::GetButton("Fire1", true);
  ApplyInput(g.singleDrag, g.pinchScale, g.multiDrag, panHeld);
  ApplyWheel(engine::Input::GetAxis("Mouse ScrollWheel"));
}

void CameraController::ApplyWheel(float wheel) {
  // The mouse wheel stands in for the pinch: a notch forward takes a tenth of the way in.
  if (wheel == 0) return;
  // The inner clamp keeps the factor between 0.5 and 1.5, so a fast wheel can neither reach zero
  // nor turn the distance negative. A wheel value of 0.1 takes 10 to 9.
  desiredDistance = engine::Mathf::Clamp(desiredDistance * (1 - engine::Mathf::Clamp(wheel, -0.5f, 0.5f)), minDistance,
                                         maxDistance);
}

void CameraController::UpdatePose() {
  engine::Transform* t = target.Get();
  if (!t || !started_) return;
  y = UtilsGeometry::ClampAngle(y, yMinLimit, yMaxLimit);
  desiredDistance = engine::Mathf::Clamp(desiredDistance, minDistance, maxDistance);
  // Half of the remaining gap is closed per call, whatever the frame time: from 10 towards 6 it
  // goes 8, 7, 6.5.
  currentDistance += (desiredDistance - currentDistance) * 0.5f;
  targetAnimOffset = targetAnimOffset * 0.5f;
  const engine::Quaternion r = engine::Quaternion::Euler(y, x, 0);
  // The clamp prevents overshoot: a 0.02 s frame covers a fifth of the way, one of 0.1 s or longer
  // all of it.
  const float follow = engine::Mathf::Clamp01(engine::Time::DeltaTime() * 10);
  t->SetPosition(t->GetPosition() + (targetPos - t->GetPosition()) * follow);
  const engine::Vector3 pivot = t->GetPosition() + targetAnimOffset + engine::Vector3(0, targetYOffset, 0);
  if (EnableCameraLinecast) {
    const engine::Vector3 a = pivot + r * engine::Vector3(0, rotateYOffset, 0);
    // The test runs to the wanted distance, not the current one, and a negative offsetFromWall
    // extends it behind the camera. With 10 and -1 it is 11 long; a wall at 6 lies 5 before its
    // end, so the distance becomes 5, one unit in front of the wall. This replaces the smoothed
    // value at once, while the way back out is smoothed again.
    const engine::Vector3 b = pivot + r * engine::Vector3(0, rotateYOffset, offsetFromWall - desiredDistance);
    const float length = (b - a).Magnitude();
    engine::RaycastHit hit;
    if (length > 0 && engine::Physics::Raycast(engine::Ray(a, (b - a) / length), hit, length, hitLayers))
      currentDistance = engine::Mathf::Clamp(desiredDistance - (hit.point - b).Magnitude(), minDistance, maxDistance);
  }
  engine::Transform& own = GetTransform();
  own.SetRotation(r);
  own.SetPosition(pivot + r * engine::Vector3(0, rotateYOffset, -currentDistance));
}

void CameraController::OnEnable() {
  if (PlanWallsRaycastDisabler* hider = PlanWallsRaycastDisabler::Instance()) hider->SetActive(true);
}

void CameraController::OnDisable() {
  if (PlanWallsRaycastDisabler* hider = PlanWallsRaycastDisabler::Instance()) hider->SetActive(false);
}

}  // namespace DuduverudIzeriv
