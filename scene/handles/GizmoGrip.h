#pragma once
// GizmoGrip: a part of a transform gizmo that the pointer drags (an axis arrow, a ring, a box
// grip, a point). It begins the gizmo's drag on the begin-drag event, steps it with each drag
// event (the press camera, the previous and the current pointer position) and ends it on the
// end-drag event. Only the primary button drags. On a screen-space canvas the events carry no
// camera: `camera` (the view the grips are placed for) stands in then. The pointer's way from
// the press to the point where the drag began counts too, so the handle keeps up with the
// pointer. No lifecycle steps.

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventData.h"
#include "scene/handles/TransformGizmo.h"

namespace DuduverudIzeriv {

class GizmoGrip : public engine::Component,
                  public engine::ui::IBeginDragHandler,
                  public engine::ui::IDragHandler,
                  public engine::ui::IEndDragHandler {
 public:
  engine::Handle<TransformGizmo> gizmo;
  int axis = 0;       // the gizmo's axis 0..2, or the point index of a points gizmo
  float sign = 1;     // which of the two box grips of the axis (volume scale)
  bool move = false;  // a volume-scale gizmo's move part rather than a grip
  engine::Handle<engine::Camera> camera;

  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;

 private:
  // One step from `from` to `to` with the event's camera or the stand-in.
  void Step(const engine::ui::PointerEventData& data, const engine::Vector2& from, const engine::Vector2& to);
};

}  // namespace DuduverudIzeriv
