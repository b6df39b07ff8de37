#include "scene/handles/GizmoGrip.h"

#include "engine/render/Camera.h"
#include "scene/handles/AbstractHandle.h"

namespace DuduverudIzeriv {

void GizmoGrip::OnBeginDrag(engine::ui::PointerEventData& data) {
  (void)data;
  if (TransformGizmo* g = gizmo.Get()) g->BeginDrag();
}

void GizmoGrip::OnDrag(engine::ui::PointerEventData& data) {
  TransformGizmo* g = gizmo.Get();
  const engine::Camera* cam = nullptr;
  engine::Vector2 from, to;
  if (!g || !AbstractHandle::ReadDrag(&data, cam, from, to)) return;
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
    p->DragPoint(axis, *cam, from, to);
  }
}

void GizmoGrip::OnEndDrag(engine::ui::PointerEventData& data) {
  (void)data;
  if (TransformGizmo* g = gizmo.Get()) g->EndDrag();
}

}  // namespace DuduverudIzeriv
