#pragma once
// DragByAxisHandle: a UI part that turns a pointer drag into a move along one axis and raises
// onDrag with the move and its signed length along the axis. It takes pointer-down only so that
// drags start on it. No lifecycle steps.

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventData.h"

namespace engine {
class Camera;
}

namespace DuduverudIzeriv {

class DragByAxisHandle : public engine::Component,
                         public engine::ui::IPointerDownHandler,
                         public engine::ui::IDragHandler {
 public:
  // (move in world space, its signed length along the axis)
  using Vector3SignEvent = engine::Event<engine::Vector3, float>;

  Vector3SignEvent onDrag;
  engine::Vector3 dragNormal{0, 1, 0};  // in the handle's local space

  void OnPointerDown(engine::ui::PointerEventData& data) override { (void)data; }
  void OnDrag(engine::ui::PointerEventData& data) override;
  // Nothing when a ray misses the drag plane.
  void MoveByAxis(const engine::Vector3& moveAxis, const engine::Camera& cam, const engine::Vector2& camPos1,
                  const engine::Vector2& camPos2);
  // The point on the press camera's ray through the current raycast's screen position, at that
  // raycast's distance; the origin without a press camera.
  static engine::Vector3 ToWorldPosition(const engine::ui::PointerEventData& ped);
};

}  // namespace DuduverudIzeriv
