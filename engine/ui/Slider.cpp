/*
 * Maps a pointer position to a control's value. Fraction turns the screen point into 0..1 along
 * the control's rectangle, SetFromPointer adapts that to the slider's range or the scrollbar's
 * handle, and Set limits and rounds the result, stores it and notifies listeners if it changed.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"

namespace engine::ui {
namespace {

// 0..1 position of a screen point along a rectangle in a direction.
bool Fraction(const Component& c, Vector2 screenPoint, bool horizontal, bool reversed, float& t) {
  auto* rt = c.GetSceneObject().GetComponent<RectTransform>();
  Vector2 local;
  if (!rt || !rt->ScreenPointToLocalPoint(screenPoint, local)) return false;
  const Rect r = rt->GetRect();
  const float length = horizontal ? r.width : r.height;
  // A flat rectangle has no track to divide by, so the value stays as it is.
  if (length <= 0) return false;
  // The clamp lets a drag that leaves the rectangle hold the value at the nearer end.
  t = Mathf::Clamp01(((horizontal ? local.x - r.x : local.y - r.y)) / length);
  if (reversed) t = 1 - t;
  return true;
}

}  // namespace

// The value is fitted to the new range: 8 in 0..10 becomes 5 after SetRange(0, 5), and listeners
// hear of it. A value that still fits raises no event.
void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = minValue;
  maxValue_ = maxValue;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

void Slider::Set(float value, bool notify) {
  // The bounds are ordered first because std::clamp requires low <= high, while minValue_ may be
  // the larger one.
  float v = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  if (wholeNumbers_) v = Mathf::Round(v);
  if (v == value_) return;
  value_ = v;
  if (notify) onValueChanged.Invoke(v);
}

float Slider::GetNormalizedValue() const {
  // Equal bounds would leave a zero span to divide by.
  return minValue_ == maxValue_ ? 0 : Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue_, maxValue_, t)); }

void Slider::SetFromPointer(Vector2 screenPoint) {
  const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  float t;
  if (Fraction(*this, screenPoint, horizontal, reversed, t)) SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
  // The base call records the press, which GetCurrentSelectionState needs to report Pressed.
  Selectable::OnPointerDown(data);
  if (data.button == InputButton::Left && IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
  if (data.button == InputButton::Left && IsInteractable()) SetFromPointer(data.position);
}

void Scrollbar::Set(float value, bool notify) {
  float v = Mathf::Clamp01(value);
  // Five steps give the stops 0, 0.25, 0.5, 0.75 and 1: 0.6 * 4 = 2.4 rounds to 2, which gives
  // 0.5.
  if (numberOfSteps > 1) v = Mathf::Round(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
  if (v == value_) return;
  value_ = v;
  if (notify) onValueChanged.Invoke(v);
}

void Scrollbar::SetFromPointer(Vector2 screenPoint) {
  const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  float t;
  if (!Fraction(*this, screenPoint, horizontal, reversed, t)) return;
  // The handle centre follows the pointer within the part of the track it can travel.
  const float travel = 1 - Mathf::Clamp01(size);
  // With size 0.2 the travel is 0.8, so t = 0.1 gives 0, 0.5 gives 0.5 and 0.9 gives 1; Set clamps
  // what falls outside. A handle filling the track cannot travel, so the value is 0.
  SetValue(travel > 0 ? (t - Mathf::Clamp01(size) * 0.5f) / travel : 0);
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (data.button == InputButton::Left && IsInteractable()) SetFromPointer(data.position);
}

void Scrollbar::OnDrag(PointerEventData& data) {
  if (data.button == InputButton::Left && IsInteractable()) SetFromPointer(data.position);
}

}  // namespace engine::ui
