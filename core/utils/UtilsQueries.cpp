// Utils: pointer queries against planes and physics queries.
#include "core/utils/Utils.h"
#include "engine/input/Input.h"
#include "engine/math/Plane.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventData.h"

namespace DuduverudIzeriv {

using engine::Vector3;

namespace {

constexpr float kZeroExtentsSqr = 1e-10f;
constexpr float kPointerRayLength = 10000.0f;

bool HitPlane(const engine::Camera& camera, const engine::Plane& plane, const engine::Vector2& screen, Vector3& hit) {
  const engine::Ray ray = camera.ScreenPointToRay(Vector3(screen.x, screen.y, 0.0f));
  float enter = 0.0f;
  if (!plane.Raycast(ray, enter)) return false;
  hit = ray.GetPoint(enter);
  return true;
}

}  // namespace

Vector3 UtilsQueries::PlaneDragDelta(const engine::Plane& plane, const engine::ui::PointerEventData* eventData) {
  if (!eventData) return Vector3::Zero();
  const engine::Camera* camera = eventData->pressEventCamera.As<engine::Camera>().Get();
  if (!camera) camera = engine::Camera::GetMain();
  if (!camera) return Vector3::Zero();
  Vector3 current, previous;
  if (!HitPlane(*camera, plane, eventData->position, current)) return Vector3::Zero();
  if (!HitPlane(*camera, plane, eventData->position - eventData->delta, previous)) return Vector3::Zero();
  return current - previous;
}

std::vector<engine::Collider*> UtilsQueries::PlatformOverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                         const engine::Quaternion& rotation, int layerMask,
                                                         engine::QueryTriggerInteraction triggers) {
  if (halfExtents.SqrMagnitude() < kZeroExtentsSqr) return {};
  return engine::Physics::OverlapBox(center, halfExtents, rotation, layerMask, triggers);
}

std::vector<engine::Collider*> UtilsQueries::OverlapBoxOnCheckBox(const Vector3& center, const Vector3& halfExtents,
                                                           const engine::Quaternion& rotation, int layerMask,
                                                           engine::QueryTriggerInteraction triggers) {
  std::vector<engine::Collider*> found =
      engine::Physics::OverlapSphere(center, halfExtents.Magnitude(), layerMask, triggers);
  // The box test does not depend on the collider: all of them or none.
  if (found.empty() || !engine::Physics::CheckBox(center, halfExtents, rotation, layerMask, triggers)) return {};
  return found;
}

engine::SceneObject* UtilsQueries::GetRaycastObject(int layerMask) {
  const engine::Camera* camera = engine::Camera::GetMain();
  if (!camera) return nullptr;
  const engine::Ray ray = camera->ScreenPointToRay(engine::Input::MousePosition());
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray, hit, kPointerRayLength, layerMask)) return nullptr;
  engine::Collider* collider = hit.GetCollider();
  return collider ? &collider->GetSceneObject() : nullptr;
}

}  // namespace DuduverudIzeriv
