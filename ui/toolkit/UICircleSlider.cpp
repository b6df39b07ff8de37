/*
 * Turns a press or drag on a ring image into an angle from 0 up to 360 degrees. OnPointerDown
 * passes straight on to OnDrag, which stores the rotation, places the handle on the ring and sends
 * the angle to onRotationUpdate.
 */
#include "ui/toolkit/UICircleSlider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

void UICircleSlider::OnCreate() {
  if (engine::ui::Image* ring = image.Get()) {
    const engine::Vector3 p = ring->GetTransform().GetPosition();
    _center = {p.x, p.z};
  }
  _rotation = engine::Quaternion::Identity();
}

void UICircleSlider::OnStart() {
  if (engine::ui::Image* ring = image.Get()) _imageExtents = ring->GetRectTransform().GetRect().width * 0.5f;
}

// Stores the rotation without invoking onRotationUpdate, so listeners hear only of changes made
// with the pointer.
void UICircleSlider::SetValue(float value) { _rotation = engine::Quaternion::Euler(0, value, 0); }

void UICircleSlider::OnPointerDown(engine::ui::PointerEventData& data) {
  onPressed = true;
  OnDrag(data);
}

void UICircleSlider::OnPointerUp(engine::ui::PointerEventData&) { onPressed = false; }

void UICircleSlider::OnDrag(engine::ui::PointerEventData& data) {
  engine::ui::Image* ring = image.Get();
  if (!ring) return;
  engine::Vector2 p;
  if (!ring->GetRectTransform().ScreenPointToLocalPoint(data.position, p)) return;
  _center = {0, 0};
  _direction = (_center - p).Normalized();
  // The turn about +y that takes (0, 0, -1) to (direction x, 0, direction y).
  float angle = std::atan2(-_direction.x, -_direction.y) * 57.29578f;
  // atan2 gives -180 to 180: a pointer to the left of the centre, p = (-1, 0), yields -90 and
  // becomes 270.
  if (angle < 0) angle += 360.0f;
  // A tiny negative angle plus 360 can round to 360 itself, which is brought back to 0 here.
  if (angle >= 360.0f) angle -= 360.0f;
  _rotation = engine::Quaternion::Euler(0, angle, 0);
  if (engine::ui::Image* handle = handleImage.Get())
    handle->GetRectTransform().SetAnchoredPosition(p.Normalized() * _imageExtents);
  onRotationUpdate.Invoke(angle);
}

}  // namespace DuduverudIzeriv
