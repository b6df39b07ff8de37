#pragma once
// MoveHandle: a simple handle that moves along one of its own axes by a pointer drag and reports
// its new world position. Lifecycle: that of AbstractHandle.

#include <functional>

#include "scene/handles/AbstractHandle.h"

namespace DuduverudIzeriv {

class MoveHandle : public AbstractHandle {
 public:
  std::function<void(const engine::Vector3&)> moveCallback;

  // Drag entry points along the handle's right, up and forward axes; a missing event does nothing.
  void DragX(const engine::ui::PointerEventData* ped);
  void DragY(const engine::ui::PointerEventData* ped);
  void DragZ(const engine::ui::PointerEventData* ped);
  // Moves by the pointer move projected on the axis (a unit world direction); nothing when a ray
  // misses the drag plane.
  void MoveByAxis(const engine::Vector3& moveAxis, const engine::Camera& cam, const engine::Vector2& camPos1,
                  const engine::Vector2& camPos2);

 private:
  void Drag(const engine::ui::PointerEventData* ped, const engine::Vector3& axis);
};

}  // namespace DuduverudIzeriv
