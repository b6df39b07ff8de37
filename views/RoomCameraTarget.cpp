// RoomCamera: the target's height above the floor and aiming at the piece in the middle of the
// view.

#include "engine/math/Quaternion.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/room/RoomObject.h"
#include "views/RoomCamera.h"

namespace DuduverudIzeriv {

using engine::Quaternion;
using engine::Vector3;

namespace {

// Greatest length of the aiming ray; an object farther from the camera than this is not found.
constexpr float kAimReach = 10000;

}  // namespace

// Moves the target vertically and keeps its x and z. The height counts from half a floorHeight
// below floorPosY: with floorPosY 0, floorHeight 2 and value 3 the target's y is 0 - 1 + 3 = 2.
void RoomCamera::SetDistanceFromFloor(float value) {
  heightFromFloor = value;
  MoveTargetToObject(Vector3(m_targetPosition.x, floorPosY - floorHeight / 2 + value, m_targetPosition.z), 0);
}

void RoomCamera::SetDefaultDistanceFromFloor() { SetDistanceFromFloor(defaultHeightFromFloor_); }

namespace {

// Turns the rig to look at `point` from where it stands; answers the distance.
float LookAtPoint(engine::Transform& rig, const Vector3& point, float& xRot, float& yRot) {
  const Vector3 toPoint = point - rig.GetPosition();
  const float distance = toPoint.Magnitude();
  // A zero vector has no direction to look along, so a rig already at the point keeps its rotation
  // and angles.
  if (distance > 1e-5f) {
    rig.SetRotation(Quaternion::LookRotation(toPoint));
    // Read back from the rig, so that the stored angles agree with the rotation just set.
    const Vector3 euler = rig.GetEulerAngles();
    xRot = euler.x;
    yRot = euler.y;
  }
  return distance;
}

}  // namespace

void RoomCamera::MoveTargetToRaycastObject() {
  const engine::Camera* cam = cam_.Get();
  if (!cam) return;
  const Vector3 middle(static_cast<float>(cam->GetPixelWidth()) / 2, static_cast<float>(cam->GetPixelHeight()) / 2, 0);
  engine::RaycastHit hit;
  const int mask = engine::LayerMask::GetMask({"BoxObject", "Default"});
  if (!engine::Physics::Raycast(cam->ScreenPointToRay(middle), hit, kAimReach, mask)) return;
  const engine::SceneObject* hitObject = hit.collider.Exists() ? &hit.collider->GetSceneObject() : nullptr;
  const RoomObject* ro = hitObject ? hitObject->GetComponentInParent<RoomObject>(true) : nullptr;
  if (!ro) return;
  // Must be taken before the move below, since ResetTargetToCachedPosition returns to it.
  _cachedTargetPosition = target.Exists() ? target->GetPosition() : m_targetPosition;
  const Vector3 at = ro->GetTransform().GetPosition();
  desiredDistance = currentDesiredDistance = LookAtPoint(GetTransform(), at, xRot, yRot);
  MoveTargetToObject(at, 0);
}

// Restores the target point but not the rig's place: the rig turns from where it stands now and
// the distance is measured anew.
void RoomCamera::ResetTargetToCachedPosition() {
  desiredDistance = currentDesiredDistance = LookAtPoint(GetTransform(), _cachedTargetPosition, xRot, yRot);
  MoveTargetToObject(_cachedTargetPosition, 0);
}

}  // namespace DuduverudIzeriv
