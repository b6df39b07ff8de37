/*
 * Passes pointer drags on one grip to the gizmo it belongs to. Begin and drag events both go
 * through Step, which picks the camera and calls the drag method of the gizmo's concrete type.
 */
#include "scene/handles/GizmoGrip.h"

#include "engine/render/Camera.h"

namespace DuduverudIzeriv {

namespace {

bool Primary(const engine::ui::PointerEventData& data) { return data.button == engine::ui::InputButton::Left; }

}  // namespace

void GizmoGrip::OnBeginDrag(engine::ui::PointerEventData& data) {
  if (!Primary(data)) return;
  TransformGizmo* g = gizmo.Get();
  if (!g) return;
  g->BeginDrag();
  // Covers only the way up to this event's own delta. For a press at x 100, a position of 112 and
  // a delta of 4, this step runs from 100 to 108; OnDrag starts at position minus delta, so the
  // last 4 are not counted twice.
  Step(data, data.pressPosition, data.position - data.delta);
}

void GizmoGrip::OnDrag(engine::ui::PointerEventData& data) {
  if (!Primary(data)) return;
  Step(data, data.position - data.delta, data.position);
}

void GizmoGrip::Step(const engine::ui::PointerEventData& data, const engine::Vector2& from, const engine::Vector2& to) {
  TransformGizmo* g = gizmo.Get();
  const engine::Camera* cam = dynamic_cast<const engine::Camera*>(data.pressEventCamera.Get());
  if (!cam) cam = camera.Get();
  if (!g || !cam || from == to) return;
  if (auto* m = dynamic_cast<MoveGizmo*>(g)) {
    m->DragAxis(axis, *cam, from, to);
  } else if (auto* r = dynamic_cast<RotateGizmo*>(g)) {
    r->DragAxis(axis, *cam, from, to);
  } else if (auto* v = dynamic_cast<VolumeScaleGizmo*>(g)) {
    if (move)
      v->DragMove(axis, *cam, from, to);
    else
      v->DragGrip(axis, sign, *cam, from, to);
  } else if (auto* a = dynamic_cast<AxisScaleGizmo*>(g)) {
    a->DragAxis(axis, *cam, from, to);
  } else if (auto* p = dynamic_cast<PointsGizmo*>(g)) {
    // For a points gizmo, axis carries the index of the point and may exceed 2.
    p->DragPoint(axis, *cam, from, to);
  }
}

void GizmoGrip::OnEndDrag(engine::ui::PointerEventData& data) {
  if (!Primary(data)) return;
  if (TransformGizmo* g = gizmo.Get()) g->EndDrag();
}

}  // namespace DuduverudIzeriv
