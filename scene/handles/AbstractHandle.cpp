/*
 * Supplies the steps that turn a pointer drag into world movement. ReadDrag takes the camera and
 * two screen points from the event, AxisDragPlaneNormal chooses a plane for the axis, and
 * PlaneRaycastDelta projects both points onto that plane. These three are static and keep no
 * state.
 */
#include "scene/handles/AbstractHandle.h"

#include "core/utils/UtilsBounds.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventData.h"

namespace DuduverudIzeriv {

using engine::Vector2;
using engine::Vector3;

void AbstractHandle::OnCreate() { trs = &GetTransform(); }

// Falls back to the component's own transform while the cached handle is empty, as it is before
// OnCreate.
engine::Transform* AbstractHandle::Trs() const { return trs.Exists() ? trs.Get() : &GetTransform(); }

bool AbstractHandle::PlaneRaycastDelta(const engine::Camera& cam, Vector3& delta, Vector3& hit1, const Vector3& planeNormal,
                                       const Vector3& planePos, const Vector2& camPos1, const Vector2& camPos2) {
  delta = Vector3::Zero();
  hit1 = Vector3::Zero();
  // A zero normal describes no plane, so it counts as a miss.
  if (planeNormal == Vector3::Zero()) return false;
  const engine::Plane plane(planeNormal, planePos);
  const engine::Ray r1 = cam.ScreenPointToRay(Vector3(camPos1.x, camPos1.y, 0));
  const engine::Ray r2 = cam.ScreenPointToRay(Vector3(camPos2.x, camPos2.y, 0));
  float e1 = 0, e2 = 0;
  if (!plane.Raycast(r1, e1) || !plane.Raycast(r2, e2)) return false;
  hit1 = r1.GetPoint(e1);
  delta = r2.GetPoint(e2) - hit1;
  return true;
}

Vector3 AbstractHandle::AxisDragPlaneNormal(const Vector3& axis, const engine::Camera& cam) {
  return UtilsBounds::SetVectorOrthogonal(axis, cam.GetTransform().GetForward());
}

bool AbstractHandle::ReadDrag(const engine::ui::PointerEventData* ped, const engine::Camera*& cam, Vector2& from,
                              Vector2& to) {
  cam = nullptr;
  if (!ped) return false;
  cam = dynamic_cast<const engine::Camera*>(ped->pressEventCamera.Get());
  if (!cam) return false;
  to = ped->position;
  // The event holds only the current point and the last change: position (110,50) with delta
  // (10,0) gives a previous point of (100,50).
  from = ped->position - ped->delta;
  return true;
}

}  // namespace DuduverudIzeriv
