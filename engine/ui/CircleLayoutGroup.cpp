/*
 * Turns a child's index into a point on a circle or arc and centres the child there. The
 * horizontal pass does the work for both axes, since the vertical overrides are empty.
 */
#include "engine/ui/CircleLayoutGroup.h"

#include <cmath>
#include <numbers>

namespace engine::ui {

namespace {

void PlaceCentred(RectTransform& child, Vector2 point) {
  child.SetAnchorMin({0.5f, 0.5f});
  child.SetAnchorMax({0.5f, 0.5f});
  child.SetPivot({0.5f, 0.5f});
  child.SetAnchoredPosition(point);
}

constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

}  // namespace

void CircleLayoutGroup::CalculateLayoutInputHorizontal() {
  const float side = 2 * radius + padding.Horizontal();
  total_[0][0] = total_[0][1] = side;
  total_[1][0] = total_[1][1] = 2 * radius + padding.Vertical();
  total_[0][2] = total_[1][2] = 0;
}

// With the defaults and four children the step is 90, so the angles are 90, 0, -90 and -180
// degrees: top, right, bottom, left. A nonzero angleStep ignores the count.
Vector2 CircleLayoutGroup::PointOf(int index, int count) const {
  const float step = angleStep != 0 ? angleStep : (count > 0 ? 360.0f / static_cast<float>(count) : 0.0f);
  const float degrees = startAngle + (clockwise ? -1.0f : 1.0f) * step * static_cast<float>(index);
  return {radius * std::cos(degrees * kRadians), radius * std::sin(degrees * kRadians)};
}

void CircleLayoutGroup::SetLayoutHorizontal() {
  const auto children = Children();
  const int count = static_cast<int>(children.size());
  for (int i = 0; i < count; ++i) PlaceCentred(*children[static_cast<std::size_t>(i)], PointOf(i, count));
}

void CurvedLayoutGroup::CalculateLayoutInputHorizontal() {
  const auto count = static_cast<float>(Children().size());
  total_[0][0] = total_[0][1] = count * spacing + padding.Horizontal();
  total_[1][0] = total_[1][1] = padding.Vertical();
  total_[0][2] = total_[1][2] = 0;
}

Vector2 CurvedLayoutGroup::PointOf(int index, int count) const {
  const float r = radius > 0 ? radius : 1;
  // Arc length over radius gives radians, centred on the middle of the row. Three children at
  // spacing 80 and radius 800 get -0.1, 0 and 0.1; the outer two sit about 80 to the side and 4
  // lower.
  const float angle = (static_cast<float>(index) - (static_cast<float>(count) - 1) * 0.5f) * spacing / r;
  const float top = Self().GetRect().height * 0.5f + topOffset;
  return {r * std::sin(angle), top - r * (1 - std::cos(angle))};
}

void CurvedLayoutGroup::SetLayoutHorizontal() {
  const auto children = Children();
  const int count = static_cast<int>(children.size());
  for (int i = 0; i < count; ++i) PlaceCentred(*children[static_cast<std::size_t>(i)], PointOf(i, count));
}

}  // namespace engine::ui
