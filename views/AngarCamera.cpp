/*
 * Keeps a camera on an orbit around a target, from two angles and a smoothed distance.
 * OnLateUpdate reads the input and passes it to Step, which updates the angles and the wanted
 * distance, moves the current distance towards it, shortens both at an obstacle and then writes
 * the pose. Without a target, Step changes nothing.
 */
#include "views/AngarCamera.h"

#include <cmath>

#include "core/utils/UtilsGeometry.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"

namespace DuduverudIzeriv {

// The angles are read before the first Step, which overwrites the rotation from them; otherwise
// the placed view would be lost. Equal distances keep the start free of a zoom.
void AngarCamera::OnCreate() {
  hitLayers = engine::LayerMask::GetMask({"Default"});
  desiredDistance = currentDistance;
  SetAngles();
  Step({}, false, 0);
}

// The names follow the pointer, not the axes: sideways motion feeds x, which turns about the
// vertical axis.
void AngarCamera::SetAngles() {
  const engine::Vector3 angles = GetTransform().GetEulerAngles();
  x = angles.y;
  y = angles.x;
}

// While the pointer is over the interface the whole step is skipped, smoothing included. A turn
// needs exactly one finger that moved more than about 0.316 in this frame.
void AngarCamera::OnLateUpdate() {
  if (engine::ui::EventSystem* events = engine::ui::EventSystem::Current(); events && events->IsPointerOverGameObject())
    return;
  const engine::InputState& in = engine::Input::State();
  const bool turning = in.TouchCount() == 1 && in.GetTouch(0).deltaPosition.Magnitude() > std::sqrt(0.1f);
  Step({engine::Input::GetAxis("Mouse X"), engine::Input::GetAxis("Mouse Y")}, turning,
       engine::Input::GetAxis("Mouse ScrollWheel"));
}

void AngarCamera::Step(const engine::Vector2& pointerAxes, bool turning, float wheel) {
  engine::Transform* t = target.Get();
  if (!t) return;
  // With the default speeds, one unit of pointer motion gives 150 * 0.02 / 10 = 0.3 degrees of yaw
  // and 0.1 of pitch.
  if (turning) {
    x += pointerAxes.x * xSpeed * camDelta / 10;
    y -= pointerAxes.y * ySpeed * camDelta / 10;
  }
  y = UtilsGeometry::ClampAngle(y, yMinLimit, yMaxLimit);
  const engine::Camera* main = engine::Camera::GetMain();
  if (activateMouseWheel && main && main->GetFieldOfView() == 60)
    desiredDistance += (inverseMouseWheel ? -wheel : wheel) * mouseWheelStep * distSpeed;
  desiredDistance = engine::Mathf::Clamp(desiredDistance, minDistance, maxDistance);
  // At damping 4 and a frame of 0.02 s the step is 0.08 of the gap: from 10 towards 15 gives 10.4.
  currentDistance = engine::Mathf::Lerp(currentDistance, desiredDistance, distDamping * engine::Time::DeltaTime());
  const engine::Quaternion r = engine::Quaternion::Euler(y, x, 0);
  const engine::Vector3 pivot = t->GetPosition() + engine::Vector3(0, targetYOffset, 0);
  if (EnableCameraLinecast) {
    const engine::Vector3 a = pivot + r * engine::Vector3(0, rotateYOffset, 0);
    // offsetFromWall is negative by default, so the line reaches past the wanted distance: -1 - 10
    // puts its end 11 behind.
    const engine::Vector3 b = pivot + r * engine::Vector3(0, rotateYOffset, offsetFromWall - desiredDistance);
    const float length = (b - a).Magnitude();
    if (length > 0) {
      for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(engine::Ray(a, (b - a) / length), length, hitLayers)) {
        const engine::Collider* c = hit.GetCollider();
        if (!c || c->CompareTag(kIgnoredTags[0]) || c->CompareTag(kIgnoredTags[1])) continue;
        // For a wall 8 away on that line of 11, the cut is 3 and a distance of 10 becomes 7, one
        // unit before the wall. Both distances are cut, so the pull-in is not smoothed and the
        // camera does not drift back afterwards.
        const float cut = (hit.point - b).Magnitude();
        currentDistance -= cut;
        desiredDistance -= cut;
        break;
      }
    }
  }
  engine::Transform& own = GetTransform();
  own.SetRotation(r);
  own.SetPosition(pivot + r * engine::Vector3(0, rotateYOffset, -currentDistance));
}

}  // namespace DuduverudIzeriv
