#pragma once
// ScrollRect: a scroll view — drags and the wheel move the content inside the viewport, clamped
// to the content's edges; normalised positions run 0..1 (vertical 0 = bottom). Scroll bars
// follow and drive the position.
#include "engine/scene/Component.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

class ScrollRect final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IScrollHandler {
 public:
  Handle<RectTransform> content;
  Handle<RectTransform> viewport;  // empty: this object's own rectangle
  bool horizontal = true;
  bool vertical = true;
  float scrollSensitivity = 1;
  UIEvent<Vector2> onValueChanged;

  float GetHorizontalNormalizedPosition() const { return Normalized(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }
  float GetVerticalNormalizedPosition() const { return Normalized(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }
  void SetHorizontalScrollbar(Scrollbar* bar);
  void SetVerticalScrollbar(Scrollbar* bar);

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData&) override {}
  void OnScroll(PointerEventData& data) override;

 private:
  RectTransform* View() const;
  // Content minimum and hidden length along an axis, in the viewport's space.
  bool Extent(int axis, float& contentMin, float& hidden, float& viewMin) const;
  float Normalized(int axis) const;
  void SetNormalized(int axis, float value);
  void MoveContent(Vector2 delta);
  void Clamp();
  void Changed();
  Handle<Scrollbar> horizontalBar_, verticalBar_;
  bool updatingBars_ = false;
};

}  // namespace engine::ui
