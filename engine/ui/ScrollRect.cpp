/*
 * Turns drags, wheel steps and scroll bar values into shifts of the content's anchored position.
 * The position is not stored: Extent measures the content against the viewport on demand, and
 * Normalized and SetNormalized convert between that measurement and 0..1. Drags and the wheel go
 * through MoveContent, which shifts and then clamps; bars go through SetNormalized. Both report a
 * move through Changed, which writes the bars and notifies listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"

namespace engine::ui {

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.Get()) return v;
  return GetSceneObject().GetComponent<RectTransform>();
}

// Returns false with the outputs unset when there is no content or view rectangle, so callers must
// test the result first.
bool ScrollRect::Extent(int axis, float& contentMin, float& hidden, float& viewMin) const {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return false;
  // Content corners in the viewport's local space.
  const Rect cr = c->GetRect();
  const Vector3 lo = v->GetTransform().InverseTransformPoint(c->GetTransform().TransformPoint({cr.xMin(), cr.yMin(), 0}));
  const Vector3 hi = v->GetTransform().InverseTransformPoint(c->GetTransform().TransformPoint({cr.xMax(), cr.yMax(), 0}));
  const Rect vr = v->GetRect();
  // The min and fabs keep edge and size right when the content is mirrored relative to the
  // viewport and lo and hi swap.
  contentMin = axis == 0 ? std::min(lo.x, hi.x) : std::min(lo.y, hi.y);
  const float contentSize = axis == 0 ? std::fabs(hi.x - lo.x) : std::fabs(hi.y - lo.y);
  viewMin = axis == 0 ? vr.xMin() : vr.yMin();
  hidden = contentSize - (axis == 0 ? vr.width : vr.height);
  return true;
}

float ScrollRect::Normalized(int axis) const {
  float contentMin, hidden, viewMin;
  if (!Extent(axis, contentMin, hidden, viewMin)) return 0;
  // Content that fits leaves no range to divide by, so the result is just 0 or 1.
  if (hidden <= 0) return contentMin > viewMin ? 1.0f : 0.0f;
  // A 100-high view starting at -50 with 300-high content hides 200: a content minimum of -250
  // gives 1 (top), -50 gives 0.
  return (viewMin - contentMin) / hidden;
}

void ScrollRect::SetNormalized(int axis, float value) {
  float contentMin, hidden, viewMin;
  if (!Extent(axis, contentMin, hidden, viewMin)) return;
  const float target = viewMin - Mathf::Clamp01(value) * std::max(0.0f, hidden);
  Vector2 delta;
  (axis == 0 ? delta.x : delta.y) = target - contentMin;
  if (delta.x == 0 && delta.y == 0) return;
  RectTransform* c = content.Get();
  c->SetAnchoredPosition(c->GetAnchoredPosition() + delta);
  Changed();
}

void ScrollRect::MoveContent(Vector2 delta) {
  RectTransform* c = content.Get();
  if (!c) return;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  if (delta.x == 0 && delta.y == 0) return;
  c->SetAnchoredPosition(c->GetAnchoredPosition() + delta);
  Clamp();
  Changed();
}

void ScrollRect::Clamp() {
  for (int axis = 0; axis < 2; ++axis) {
    float contentMin, hidden, viewMin;
    if (!Extent(axis, contentMin, hidden, viewMin)) return;
    const float n = Normalized(axis);
    // With 60-high content in a 100-high view starting at -50, hidden is -40, so the vertical
    // target is -10 and the content's top meets the view's top at 50.
    if (hidden <= 0) {
      // Content smaller than the view keeps to the top (vertical) or the left.
      const float target = axis == 0 ? viewMin : viewMin - hidden;
      Vector2 d;
      (axis == 0 ? d.x : d.y) = target - contentMin;
      if (d.x != 0 || d.y != 0) content->SetAnchoredPosition(content->GetAnchoredPosition() + d);
    } else if (n < 0 || n > 1) {
      SetNormalized(axis, Mathf::Clamp01(n));
    }
  }
}

void ScrollRect::Changed() {
  const Vector2 position{GetHorizontalNormalizedPosition(), GetVerticalNormalizedPosition()};
  // Bars are written without notifying and their listeners ignore changes while the flag is set,
  // so a bar that rounds to its steps does not push the content back.
  if (!updatingBars_) {
    updatingBars_ = true;
    if (Scrollbar* b = horizontalBar_.Get()) b->SetValueWithoutNotify(position.x);
    if (Scrollbar* b = verticalBar_.Get()) b->SetValueWithoutNotify(position.y);
    updatingBars_ = false;
  }
  onValueChanged.Invoke(position);
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
  horizontalBar_ = bar;
  if (bar) bar->onValueChanged.AddPersistentListener([this](float v) {
    if (!updatingBars_) SetHorizontalNormalizedPosition(v);
  });
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
  verticalBar_ = bar;
  if (bar) bar->onValueChanged.AddPersistentListener([this](float v) {
    if (!updatingBars_) SetVerticalNormalizedPosition(v);
  });
}

void ScrollRect::OnBeginDrag(PointerEventData&) {}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  // Screen pixels to the content's parent units.
  const float scale = GetTransform().GetLossyScale().x;
  // At scale 2 a 10-pixel drag moves the content 5 units; a zero scale divides by 1 instead.
  MoveContent(data.delta / (scale != 0 ? scale : 1.0f));
}

void ScrollRect::OnScroll(PointerEventData& data) {
  // Wheel up shows what lies above: the content moves down.
  Vector2 delta{data.scrollDelta.x, -data.scrollDelta.y};
  if (vertical && !horizontal) delta.x = 0;
  // Lets a plain wheel scroll a horizontal-only view: at sensitivity 1, a wheel value of +1 ends
  // as -20, moving the content left.
  if (horizontal && !vertical && delta.x == 0) delta.x = delta.y;
  MoveContent(delta * (scrollSensitivity * 20));
}

}  // namespace engine::ui
