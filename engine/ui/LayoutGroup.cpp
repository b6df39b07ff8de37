#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui {
namespace {

float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

struct ChildSizes {
  float min, preferred, flexible;
};

ChildSizes SizesOf(const RectTransform& child, const Rect& parent, int axis, bool control, bool forceExpand) {
  ChildSizes s{};
  const Axis a = axis == 0 ? Axis::Horizontal : Axis::Vertical;
  if (control) {
    s.min = LayoutUtility::GetMinSize(child, a);
    s.preferred = LayoutUtility::GetPreferredSize(child, a);
    s.flexible = LayoutUtility::GetFlexibleSize(child, a);
  } else {
    s.min = s.preferred = Get(child.RectUnder(parent).size(), axis);
    s.flexible = 0;
  }
  if (forceExpand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void Place(RectTransform& child, int axis, float position, float size) {
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? Edge::Left : Edge::Top, position, size);
}

}  // namespace

void LayoutGroup::OnEnable() { MarkLayoutDirtyOf(GetSceneObject()); }
void LayoutGroup::OnDisable() { MarkLayoutDirtyOf(GetSceneObject()); }
void ContentSizeFitter::OnEnable() { MarkLayoutDirtyOf(GetSceneObject()); }
void ContentSizeFitter::OnDisable() { MarkLayoutDirtyOf(GetSceneObject()); }
void LayoutElement::OnEnable() { MarkLayoutDirtyOf(GetSceneObject()); }
void LayoutElement::OnDisable() { MarkLayoutDirtyOf(GetSceneObject()); }

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  for (Transform* t : GetTransform().Children()) {
    SceneObject& o = t->GetSceneObject();
    if (!o.ActiveInHierarchy()) continue;
    auto* rt = RectTransform::Of(o);
    if (rt && !LayoutUtility::IgnoresLayout(*rt)) out.push_back(rt);
  }
  return out;
}

void HorizontalOrVerticalLayoutGroup::CalcAlong(int axis) {
  const bool main = axis == (vertical_ ? 1 : 0);
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  const float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
  float minTotal = 0, prefTotal = 0, flexTotal = 0;
  const auto children = Children();
  const Rect self = Self().GetRect();
  for (std::size_t i = 0; i < children.size(); ++i) {
    const ChildSizes s = SizesOf(*children[i], self, axis, control, expand);
    if (main) {
      const float gap = i > 0 ? spacing : 0;
      minTotal += s.min + gap;
      prefTotal += s.preferred + gap;
      flexTotal += s.flexible;
    } else {
      minTotal = std::max(minTotal, s.min);
      prefTotal = std::max(prefTotal, s.preferred);
      flexTotal = std::max(flexTotal, s.flexible);
    }
  }
  total_[axis][0] = minTotal + pad;
  total_[axis][1] = std::max(minTotal, prefTotal) + pad;
  total_[axis][2] = flexTotal;
}

void HorizontalOrVerticalLayoutGroup::SetAlong(int axis) {
  const bool main = axis == (vertical_ ? 1 : 0);
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  const float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
  const float start = axis == 0 ? padding.left : padding.top;
  const float align = axis == 0 ? AnchorFractionX(childAlignment) : AnchorFractionFromTop(childAlignment);
  const Rect self = Self().GetRect();
  const float inner = Get(self.size(), axis) - pad;
  const auto children = Children();
  if (!main) {
    for (RectTransform* child : children) {
      const ChildSizes s = SizesOf(*child, self, axis, control, expand);
      float size = Get(child->RectUnder(self).size(), axis);
      if (control) size = std::max(s.min, std::min(inner, s.flexible > 0 ? inner : s.preferred));
      Place(*child, axis, start + (inner - size) * align, size);
    }
    return;
  }
  CalcAlong(axis);
  const float minTotal = total_[axis][0] - pad, prefTotal = total_[axis][1] - pad, flexTotal = total_[axis][2];
  float perFlex = 0;
  if (inner > prefTotal && flexTotal > 0) perFlex = (inner - prefTotal) / flexTotal;
  float lerp = 0;
  if (minTotal != prefTotal) lerp = std::clamp((inner - minTotal) / (prefTotal - minTotal), 0.0f, 1.0f);
  float position = start;
  if (perFlex == 0) {
    const float used = control ? (inner < prefTotal ? std::max(inner, minTotal) : prefTotal) : prefTotal;
    position += (inner - used) * align;
  }
  for (RectTransform* child : children) {
    const ChildSizes s = SizesOf(*child, self, axis, control, expand);
    const float allotted = s.min + (s.preferred - s.min) * lerp + s.flexible * perFlex;
    if (control) {
      Place(*child, axis, position, allotted);
    } else {
      const float size = Get(child->RectUnder(self).size(), axis);
      Place(*child, axis, position + (allotted - size) * align, size);
    }
    position += allotted + spacing;
  }
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  const int n = static_cast<int>(Children().size());
  int minColumns = 1, preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = std::max(1, constraintCount);
  } else if (constraint == Constraint::FixedRowCount) {
    minColumns = preferredColumns = static_cast<int>(std::ceil(n / static_cast<float>(std::max(1, constraintCount))));
  }
  auto width = [&](int columns) { return padding.Horizontal() + columns * cellSize.x + std::max(0, columns - 1) * spacing.x; };
  total_[0][0] = width(minColumns);
  total_[0][1] = width(std::max(minColumns, preferredColumns));
  total_[0][2] = 0;
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int n = static_cast<int>(Children().size());
  int rows;
  if (constraint == Constraint::FixedColumnCount) {
    rows = static_cast<int>(std::ceil(n / static_cast<float>(std::max(1, constraintCount))));
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::max(1, constraintCount);
  } else {
    const float width = Self().GetRect().width;
    const int columns = std::max(1, static_cast<int>(std::floor((width - padding.Horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    rows = static_cast<int>(std::ceil(n / static_cast<float>(columns)));
  }
  const float height = padding.Vertical() + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
  total_[1][0] = total_[1][1] = height;
  total_[1][2] = 0;
}

void GridLayoutGroup::GetCellCounts(int& columns, int& rows) const {
  const int n = static_cast<int>(Children().size());
  const Vector2 size = Self().GetRect().size();
  int x = 1, y = 1;
  if (constraint == Constraint::FixedColumnCount) {
    x = std::max(1, constraintCount);
    y = static_cast<int>(std::ceil(n / static_cast<float>(x)));
  } else if (constraint == Constraint::FixedRowCount) {
    y = std::max(1, constraintCount);
    x = static_cast<int>(std::ceil(n / static_cast<float>(y)));
  } else {
    x = std::max(1, static_cast<int>(std::floor((size.x - padding.Horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    y = std::max(1, static_cast<int>(std::floor((size.y - padding.Vertical() + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
  }
  x = std::max(1, x);
  y = std::max(1, y);
  if (startAxis == Axis::Horizontal) {
    columns = std::clamp(x, 1, std::max(1, n));
    rows = std::clamp(static_cast<int>(std::ceil(n / static_cast<float>(x))), 1, std::max(1, n));
  } else {
    rows = std::clamp(y, 1, std::max(1, n));
    columns = std::clamp(static_cast<int>(std::ceil(n / static_cast<float>(y))), 1, std::max(1, n));
  }
}

void GridLayoutGroup::SetCells(int axis) {
  const auto children = Children();
  int columns = 1, rows = 1;
  GetCellCounts(columns, rows);
  const bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool lower = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  const float cell = axis == 0 ? cellSize.x : cellSize.y;
  const float gap = axis == 0 ? spacing.x : spacing.y;
  const int count = axis == 0 ? columns : rows;
  const float required = count * cell + std::max(0, count - 1) * gap;
  const float inner = Get(Self().GetRect().size(), axis) - (axis == 0 ? padding.Horizontal() : padding.Vertical());
  const float align = axis == 0 ? AnchorFractionX(childAlignment) : AnchorFractionFromTop(childAlignment);
  const float start = (axis == 0 ? padding.left : padding.top) + (inner - required) * align;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const int index = static_cast<int>(i);
    int x, y;
    if (startAxis == Axis::Horizontal) {
      x = index % columns;
      y = index / columns;
    } else {
      x = index / rows;
      y = index % rows;
    }
    if (right) x = columns - 1 - x;
    if (lower) y = rows - 1 - y;
    Place(*children[i], axis, start + (cell + gap) * static_cast<float>(axis == 0 ? x : y), cell);
  }
}

void ContentSizeFitter::Fit(Axis axis) {
  const FitMode mode = axis == Axis::Horizontal ? horizontalFit : verticalFit;
  if (mode == FitMode::Unconstrained || !IsActiveAndEnabled()) return;
  RectTransform& self = EnsureRectTransform(GetSceneObject());
  const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(self, axis) : LayoutUtility::GetPreferredSize(self, axis);
  self.SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine::ui
