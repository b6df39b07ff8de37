/*
 * Answers how large an object wants to be along an axis, and whether it stays out of layout
 * groups, by asking its enabled layout elements. While a layout pass runs, the answers come from
 * the record that LayoutRebuilder::Calculate stored on the rectangle, so parents do not search the
 * components again. Calculate clears the record's valid flag before it asks, which makes these
 * same functions compute fresh values for it.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutCast.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {
namespace {

template <class Getter>
float Property(const RectTransform& rect, Getter get, float fallback) {
  int bestPriority = -1000000;
  float best = fallback;
  bool found = false;
  for (const auto& c : rect.GetSceneObject().Components()) {
    if (c->IsDestroyed() || !c->IsEnabled()) continue;
    const auto* element = detail::LayoutCast<const ILayoutElement>(c.get());
    if (!element) continue;
    const float value = get(*element);
    if (value < 0) continue;
    const int priority = element->LayoutPriority();
    // A higher priority replaces the value even when its own is smaller, and equal priorities keep
    // the larger. Elements of priority 0 reporting 50 and 80 give 80; adding one of priority 1
    // that reports 30 gives 30, but if it reports -1 the result stays 80.
    if (!found || priority > bestPriority) {
      best = value;
      bestPriority = priority;
      found = true;
    } else if (priority == bestPriority) {
      best = std::max(best, value);
    }
  }
  return best;
}

}  // namespace

// During a pass the sizes an element reported in it stand for the element.
const RectTransform::LayoutSizes* LayoutUtility::Recorded(const RectTransform& rect, Axis axis) {
  const auto& sizes = rect.layoutSizes_[static_cast<int>(axis)];
  return LayoutRebuilder::InPass() && sizes.valid ? &sizes : nullptr;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis) {
  if (const auto* recorded = Recorded(rect, axis)) return recorded->min;
  return axis == Axis::Horizontal ? Property(rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0)
                                  : Property(rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis) {
  if (const auto* recorded = Recorded(rect, axis)) return recorded->preferred;
  const float preferred = axis == Axis::Horizontal
                              ? Property(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                              : Property(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
  // A minimum of 120 with a preferred size of 100 gives 120; with no opinion on the preferred
  // size, the minimum stands.
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, Axis axis) {
  if (const auto* recorded = Recorded(rect, axis)) return recorded->flexible;
  return axis == Axis::Horizontal ? Property(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                                  : Property(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  // Calculate writes the flag before it validates the horizontal record, so that record vouches
  // for the flag on both axes.
  if (Recorded(rect, Axis::Horizontal)) return rect.ignoresLayout_;
  for (const auto& c : rect.GetSceneObject().Components()) {
    if (c->IsDestroyed() || !c->IsEnabled()) continue;
    if (const auto* e = detail::LayoutCast<const ILayoutElement>(c.get()); e && e->IgnoreLayout()) return true;
  }
  return false;
}

}  // namespace engine::ui
