#pragma once
// RotateHandle: a simple handle that turns about one of its own axes by a pointer drag and
// reports the turn as a vector along the axis. Lifecycle: that of AbstractHandle.

#include <functional>

#include "scene/handles/AbstractHandle.h"

namespace DuduverudIzeriv {

class RotateHandle : public AbstractHandle {
 public:
  // cross(hit1 − centre, delta): along the axis, longer for a wider sweep farther from the centre.
  std::function<void(const engine::Vector3&)> rotateCallback;

  void DragX(const engine::ui::PointerEventData* ped);
  void DragY(const engine::ui::PointerEventData* ped);
  void DragZ(const engine::ui::PointerEventData* ped);
  // Nothing when a ray misses the plane through the handle with the axis as normal.
  void RotateByAxis(const engine::Vector3& rotateAxis, const engine::Camera& cam, const engine::Vector2& camPos1,
                    const engine::Vector2& camPos2);

 private:
  void Drag(const engine::ui::PointerEventData* ped, const engine::Vector3& axis);
};

}  // namespace DuduverudIzeriv
