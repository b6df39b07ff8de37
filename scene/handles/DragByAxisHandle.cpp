/*
 * Turns each drag event into a world-space movement on a plane through the handle and passes it to
 * onDrag. The event is read first, then both pointer positions are projected; if either step
 * fails, no event is raised.
 */
#include "scene/handles/DragByAxisHandle.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "scene/handles/AbstractHandle.h"

namespace DuduverudIzeriv {

using engine::Vector3;

void DragByAxisHandle::OnDrag(engine::ui::PointerEventData& data) {
  const engine::Camera* cam = nullptr;
  engine::Vector2 from, to;
  if (!AbstractHandle::ReadDrag(&data, cam, from, to)) return;
  // The local axis is converted on each event, so it follows the handle's current rotation.
  MoveByAxis(GetTransform().TransformDirection(dragNormal), *cam, from, to);
}

void DragByAxisHandle::MoveByAxis(const Vector3& moveAxis, const engine::Camera& cam, const engine::Vector2& camPos1,
                                  const engine::Vector2& camPos2) {
  Vector3 delta, hit1;
  if (!AbstractHandle::PlaneRaycastDelta(cam, delta, hit1, AbstractHandle::AxisDragPlaneNormal(moveAxis, cam),
                                         GetTransform().GetPosition(), camPos1, camPos2))
    return;
  // delta is the whole movement on the plane, sideways part included. With axis (0,1,0) and delta
  // (3,2,0) the second argument is 2; it is a length only for a unit axis.
  onDrag.Invoke(delta, Vector3::Dot(moveAxis, delta));
}

Vector3 DragByAxisHandle::ToWorldPosition(const engine::ui::PointerEventData& ped) {
  const auto* cam = dynamic_cast<const engine::Camera*>(ped.pressEventCamera.Get());
  if (!cam) return Vector3::Zero();
  const engine::Vector2 sp = ped.pointerCurrentRaycast.screenPosition;
  return cam->ScreenPointToRay(Vector3(sp.x, sp.y, 0)).GetPoint(ped.pointerCurrentRaycast.distance);
}

}  // namespace DuduverudIzeriv
