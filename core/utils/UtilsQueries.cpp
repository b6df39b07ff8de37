// Utils: pointer queries against planes.
#include "core/utils/Utils.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventData.h"

namespace DuduverudIzeriv {

using engine::Vector3;

namespace {

bool HitPlane(const engine::Camera& camera, const engine::Plane& plane, const engine::Vector2& screen, Vector3& hit) {
  const engine::Ray ray = camera.ScreenPointToRay(Vector3(screen.x, screen.y, 0.0f));
  float enter = 0.0f;
  if (!plane.Raycast(ray, enter)) return false;
  hit = ray.GetPoint(enter);
  return true;
}

}  // namespace

Vector3 Utils::PlaneDragDelta(const engine::Plane& plane, const engine::ui::PointerEventData* eventData) {
  if (!eventData) return Vector3::Zero();
  const engine::Camera* camera = eventData->pressEventCamera.As<engine::Camera>().Get();
  if (!camera) camera = engine::Camera::GetMain();
  if (!camera) return Vector3::Zero();
  Vector3 current, previous;
  if (!HitPlane(*camera, plane, eventData->position, current)) return Vector3::Zero();
  if (!HitPlane(*camera, plane, eventData->position - eventData->delta, previous)) return Vector3::Zero();
  return current - previous;
}

}  // namespace DuduverudIzeriv
