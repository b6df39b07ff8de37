/*
 * Slides the handle along one of its own axes as the pointer moves. Each drag entry picks the
 * world direction of an axis, `ReadDrag` supplies the camera and two pointer positions, and
 * MoveByAxis applies the step and reports the new position.
 */
#include "scene/handles/MoveHandle.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

using engine::Vector3;

void MoveHandle::DragX(const engine::ui::PointerEventData* ped) { Drag(ped, Trs()->GetRight()); }
void MoveHandle::DragY(const engine::ui::PointerEventData* ped) { Drag(ped, Trs()->GetUp()); }
void MoveHandle::DragZ(const engine::ui::PointerEventData* ped) { Drag(ped, Trs()->GetForward()); }

void MoveHandle::Drag(const engine::ui::PointerEventData* ped, const Vector3& axis) {
  const engine::Camera* cam = nullptr;
  engine::Vector2 from, to;
  if (ReadDrag(ped, cam, from, to)) MoveByAxis(axis, *cam, from, to);
}

void MoveHandle::MoveByAxis(const Vector3& moveAxis, const engine::Camera& cam, const engine::Vector2& camPos1,
                            const engine::Vector2& camPos2) {
  engine::Transform* t = Trs();
  Vector3 delta, hit1;
  if (!PlaneRaycastDelta(cam, delta, hit1, AxisDragPlaneNormal(moveAxis, cam), t->GetPosition(), camPos1, camPos2))
    return;
  // The dot product drops sideways movement: axis (1, 0, 0) with delta (2, 0, 5) moves by 2 along
  // x. A non-unit axis would distort the distance.
  t->SetPosition(t->GetPosition() + moveAxis * Vector3::Dot(moveAxis, delta));
  if (moveCallback) moveCallback(t->GetPosition());
}

}  // namespace DuduverudIzeriv
