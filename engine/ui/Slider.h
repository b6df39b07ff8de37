/*
 * Both controls funnel their setters and pointer input through a private Set, which skips
 * unchanged values and raises onValueChanged only when asked to. Slider keeps its value in a
 * configurable range, while Scrollbar also accounts for the size of its handle. The pressed and
 * interactable state comes from Selectable, so the pointer-down overrides call the base version.
 */
#pragma once
// Slider and Scrollbar: a value set by pressing and dragging along the control's rectangle.
// A scrollbar's value runs 0..1; bottom-to-top (the default) puts 0 at the bottom.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable, public IDragHandler {
 public:
  UIEvent<float> onValueChanged;
  SliderDirection direction = SliderDirection::LeftToRight;
  float GetMinValue() const { return minValue_; }
  float GetMaxValue() const { return maxValue_; }
  void SetRange(float minValue, float maxValue);
  bool GetWholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  float GetValue() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  // For code that mirrors a value into the control and must not trigger its listeners; limits and
  // rounding still apply.
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float GetNormalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  void Set(float value, bool notify);
  void SetFromPointer(Vector2 screenPoint);
  // The minimum may exceed the maximum: Set orders the two before clamping.
  float minValue_ = 0, maxValue_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
};

class Scrollbar final : public Selectable, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  UIEvent<float> onValueChanged;
  Direction direction = Direction::BottomToTop;
  // Used when mapping the pointer, not when setting a value from code.
  float size = 0.2f;  // the handle's share of the track, 0..1
  // Values of 0 or 1 leave the bar continuous; a new count takes effect at the next Set.
  int numberOfSteps = 0;
  float GetValue() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  void Set(float value, bool notify);
  void SetFromPointer(Vector2 screenPoint);
  float value_ = 0;
};

}  // namespace engine::ui
