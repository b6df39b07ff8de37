/*
 * Turns a pointer drag around one of the handle's axes into a vector for the callback. The drag
 * entries choose the axis and RotateByAxis does the geometry; the handle's own rotation is not
 * changed here.
 */
#include "scene/handles/RotateHandle.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

using engine::Vector3;

void RotateHandle::DragX(const engine::ui::PointerEventData* ped) { Drag(ped, Trs()->GetRight()); }
void RotateHandle::DragY(const engine::ui::PointerEventData* ped) { Drag(ped, Trs()->GetUp()); }
void RotateHandle::DragZ(const engine::ui::PointerEventData* ped) { Drag(ped, Trs()->GetForward()); }

void RotateHandle::Drag(const engine::ui::PointerEventData* ped, const Vector3& axis) {
  const engine::Camera* cam = nullptr;
  engine::Vector2 from, to;
  if (ReadDrag(ped, cam, from, to)) RotateByAxis(axis, *cam, from, to);
}

void RotateHandle::RotateByAxis(const Vector3& rotateAxis, const engine::Camera& cam, const engine::Vector2& camPos1,
                                const engine::Vector2& camPos2) {
  const Vector3 center = Trs()->GetPosition();
  Vector3 delta, hit1;
  if (!PlaneRaycastDelta(cam, delta, hit1, rotateAxis, center, camPos1, camPos2)) return;
  // Both vectors lie in the plane, so the cross product follows its normal. At distance 2 from the
  // centre, a sideways move of 0.5 gives length 1; a purely radial move gives zero.
  if (rotateCallback) rotateCallback(Vector3::Cross(hit1 - center, delta));
}

}  // namespace DuduverudIzeriv
