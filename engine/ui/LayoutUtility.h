#pragma once
// LayoutUtility: the sizes an object's layout elements report, combined by priority.
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform& rect, Axis axis);
  // At least the minimum size.
  static float GetPreferredSize(const RectTransform& rect, Axis axis);
  static float GetFlexibleSize(const RectTransform& rect, Axis axis);
  static float GetMinWidth(const RectTransform& r) { return GetMinSize(r, Axis::Horizontal); }
  static float GetMinHeight(const RectTransform& r) { return GetMinSize(r, Axis::Vertical); }
  static float GetPreferredWidth(const RectTransform& r) { return GetPreferredSize(r, Axis::Horizontal); }
  static float GetPreferredHeight(const RectTransform& r) { return GetPreferredSize(r, Axis::Vertical); }
  static float GetFlexibleWidth(const RectTransform& r) { return GetFlexibleSize(r, Axis::Horizontal); }
  static float GetFlexibleHeight(const RectTransform& r) { return GetFlexibleSize(r, Axis::Vertical); }
  // True when an enabled element of the object asks to be left out of layout groups.
  static bool IgnoresLayout(const RectTransform& rect);

 private:
  static const RectTransform::LayoutSizes* Recorded(const RectTransform& rect, Axis axis);
};

}  // namespace engine::ui
