/*
 * Measures the children of layout groups and places them in rows, columns or grids, and fits a
 * rectangle to its own content. For each axis a calculation fills total_ with minimum, preferred
 * and flexible size, and a placing step then shares out the rectangle's real size. Row and column
 * groups keep a cache of their children with running totals: Refresh finds the first changed child
 * or gives up in favour of ReadAll, Update measures from there on, and SetAlong moves only what
 * can have changed. Grids gather their children anew on each call. Vertical positions run
 * downwards from the top edge.
 */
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

// A child the group does not control reports its present size as both minimum and preferred and
// has no flexible share. forceExpand raises that share to at least 1, so an uncontrolled child 80
// wide gives 80, 80 and 1.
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

// The position is an inset from the left or the top edge, so a larger vertical position lies
// lower.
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

// Keeps sibling order, which decides the slots in a row and the cells in a grid. Inactive
// children, and those that ignore the layout, take up no place.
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

namespace {
// Marks an axis with nothing left to read or place. As the largest value it gives way to a real
// index in std::min.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);
// One counter for all groups. It is raised before use, so a stamp of 0 can stand for a cache that
// was not read.
std::uint64_t gNextStamp = 0;

// Must stay the same test as in Children(), since Refresh compares its answer with the items that
// ReadAll took from there.
bool InLayout(const Transform& child, const RectTransform& rect) {
  return child.GetSceneObject().ActiveInHierarchy() && !LayoutUtility::IgnoresLayout(rect);
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::OnEnable() {
  // Makes the next Refresh fail, so the children are read again in full.
  cache_.stamp = 0;
  LayoutGroup::OnEnable();
}

void HorizontalOrVerticalLayoutGroup::OnDisable() {
  cache_.stamp = 0;
  LayoutGroup::OnDisable();
}

// Refresh compares this copy with the one kept by ReadAll, so a changed setting drops the cache at
// the next look. A new field that affects sizes or places has to be added here too.
HorizontalOrVerticalLayoutGroup::Settings HorizontalOrVerticalLayoutGroup::CurrentSettings() const {
  return {{padding.left, padding.right, padding.top, padding.bottom},
          childAlignment,
          spacing,
          {childControlWidth, childControlHeight},
          {childForceExpandWidth, childForceExpandHeight}};
}

// The child notes the stamp and its slot, which lets Refresh go from a changed child to its item
// without a search. The slot is taken before the item is added, so it is that item's index.
void HorizontalOrVerticalLayoutGroup::Append(RectTransform& rect) {
  auto& links = Links(rect);
  links.groupStamp = cache_.stamp;
  links.groupSlot = cache_.items.size();
  cache_.items.emplace_back().rect = &rect;
}

void HorizontalOrVerticalLayoutGroup::ReadAll() {
  Cache& c = cache_;
  c.items.clear();
  // A fresh stamp makes the notes on children from earlier reads worthless, including those of
  // children that have left.
  c.stamp = ++gNextStamp;
  for (RectTransform* rect : Children()) Append(*rect);
  const Transform& t = GetTransform();
  c.removalsAndMoves = t.ChildRemovalsAndMoves();
  c.children = t.GetChildCount();
  c.settings = CurrentSettings();
  // Both axes start over: measure from the first child and place them all.
  c.readFrom[0] = c.readFrom[1] = c.placeFrom[0] = c.placeFrom[1] = 0;
  c.placed[0] = c.placed[1] = false;
  c.spanning[0] = c.spanning[1] = 0;
}

// Takes in the children appended and those listed as changed since the last look; false when
// anything else happened, so that every child is read again.
bool HorizontalOrVerticalLayoutGroup::Refresh(int axis) {
  Cache& c = cache_;
  Transform& t = GetTransform();
  RectTransform& self = Self();
  if (c.stamp == 0 || c.removalsAndMoves != t.ChildRemovalsAndMoves() || c.children > t.GetChildCount() ||
      !(c.settings == CurrentSettings()) || Links(self).walkAllChildren)
    return false;
  const std::size_t before = c.items.size();
  // No child was removed or moved, so those beyond the known count are new and come last; adding
  // them at the end keeps sibling order.
  for (std::size_t i = c.children; i < t.GetChildCount(); ++i) {
    Transform* child = t.GetChild(i);
    RectTransform* rect = child ? RectTransform::Of(child->GetSceneObject()) : nullptr;
    if (rect && InLayout(*child, *rect)) Append(*rect);
  }
  c.children = t.GetChildCount();
  // Starts at the first item just added. With none added it equals the item count, so by itself it
  // gives Update nothing to measure.
  std::size_t first = before;
  for (const auto& h : Links(self).listedChildren) {
    Transform* child = h.Get();
    if (!child || child->GetParent() != &t) continue;
    RectTransform* rect = RectTransform::Of(child->GetSceneObject());
    if (!rect) return false;
    const auto& links = Links(*rect);
    // The stamp alone is not enough: slot and pointer must also lead back to this very rectangle.
    const bool held = links.groupStamp == c.stamp && links.groupSlot < c.items.size() &&
                      c.items[links.groupSlot].rect == rect;
    if (held != InLayout(*child, *rect)) return false;  // joined or left the layout
    if (held) first = std::min(first, links.groupSlot);
  }
  // Lowered for both axes, because a changed child matters to each; the axis not being updated now
  // keeps its mark until its own Update.
  for (int a = 0; a < 2; ++a) c.readFrom[a] = std::min(c.readFrom[a], first);
  // Children that span their anchors along the axis change size with the group.
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  if (!control && c.spanning[axis] > 0 && Get(self.GetRect().size(), axis) != c.selfSize[axis]) c.readFrom[axis] = 0;
  return true;
}

// Each item stores the totals up to and including itself, so measuring can resume at the first
// changed one. Along the main axis, preferred sizes 50, 30 and 20 with spacing 10 run 50, 90, 120;
// a change to the third starts again from 90. Across it the totals are maxima: 50, 50, 50.
void HorizontalOrVerticalLayoutGroup::Update(int axis, const Rect& self) {
  if (!Refresh(axis)) ReadAll();
  Cache& c = cache_;
  const bool main = axis == (vertical_ ? 1 : 0);
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  const std::size_t from = c.readFrom[axis];
  for (std::size_t i = from; i < c.items.size(); ++i) {
    Item& item = c.items[i];
    const ChildSizes s = SizesOf(*item.rect, self, axis, control, expand);
    item.sizes[axis] = {s.min, s.preferred, s.flexible};
    const bool spans = SpansAnchors(*item.rect, axis);
    if (spans != item.spans[axis]) {
      // Adding the largest size_t wraps round and so takes one away.
      c.spanning[axis] += spans ? 1 : static_cast<std::size_t>(-1);
      item.spans[axis] = spans;
    }
    const Sizes base = i > 0 ? c.items[i - 1].running[axis] : Sizes{};
    Sizes& r = item.running[axis];
    if (main) {
      const float gap = i > 0 ? spacing : 0;
      r.min = base.min + (s.min + gap);
      r.preferred = base.preferred + (s.preferred + gap);
      r.flexible = base.flexible + s.flexible;
    } else {
      r.min = std::max(base.min, s.min);
      r.preferred = std::max(base.preferred, s.preferred);
      r.flexible = std::max(base.flexible, s.flexible);
    }
  }
  // What was measured again must be placed again. The lower mark wins, since an earlier Update may
  // have left children still to be placed.
  if (from < c.items.size()) c.placeFrom[axis] = std::min(c.placeFrom[axis], from);
  c.readFrom[axis] = kNone;
  c.selfSize[axis] = Get(self.size(), axis);
}

void HorizontalOrVerticalLayoutGroup::CalcAlong(int axis) {
  const float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
  Update(axis, Self().GetRect());
  // The last item's running totals are those of the whole group; a group without children is left
  // with its padding alone.
  const Sizes totals = cache_.items.empty() ? Sizes{} : cache_.items.back().running[axis];
  total_[axis][0] = totals.min + pad;
  // The preferred total is not allowed below the minimum. Padding is added to both but not to the
  // flexible total, which is a sum or maximum of shares and not a length.
  total_[axis][1] = std::max(totals.min, totals.preferred) + pad;
  total_[axis][2] = totals.flexible;
}

void HorizontalOrVerticalLayoutGroup::SetAlong(int axis) {
  const bool main = axis == (vertical_ ? 1 : 0);
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
  const float start = axis == 0 ? padding.left : padding.top;
  const float align = axis == 0 ? AnchorFractionX(childAlignment) : AnchorFractionFromTop(childAlignment);
  const Rect self = Self().GetRect();
  const float inner = Get(self.size(), axis) - pad;
  Cache& c = cache_;
  if (!main) {
    Update(axis, self);
    const Placement placement{inner, start, 0, 0, align};
    // With the same space, start and alignment as last time, only children from the first changed
    // one on are placed; when nothing changed, placeFrom is kNone and the loop does not run.
    const std::size_t from = c.placed[axis] && c.placement[axis] == placement ? c.placeFrom[axis] : 0;
    for (std::size_t i = from; i < c.items.size(); ++i) {
      RectTransform* child = c.items[i].rect;
      const Sizes& s = c.items[i].sizes[axis];
      float size = Get(child->RectUnder(self).size(), axis);
      // A flexible child fills the inner size, others take their preferred size up to it, and the
      // minimum wins over both. With an inner size of 100, a preferred 150 becomes 100, an
      // inflexible 60 stays 60, and a minimum of 120 sticks out.
      if (control) size = std::max(s.min, std::min(inner, s.flexible > 0 ? inner : s.preferred));
      Place(*child, axis, start + (inner - size) * align, size);
    }
    c.placed[axis] = true;
    c.placement[axis] = placement;
    c.placeFrom[axis] = kNone;
    return;
  }
  // Takes in changes since the last measuring and refreshes total_, from which the padding is then
  // removed, because `inner` does not contain it either.
  CalcAlong(axis);
  const float minTotal = total_[axis][0] - pad, prefTotal = total_[axis][1] - pad, flexTotal = total_[axis][2];
  // Space beyond the preferred total is split by flexible share: 260 available for a preferred 200
  // with shares adding up to 3 gives 20 per share.
  float perFlex = 0;
  if (inner > prefTotal && flexTotal > 0) perFlex = (inner - prefTotal) / flexTotal;
  // Between minimum and preferred, children grow in step: totals of 100 and 200 in a space of 150
  // give 0.5. Below the minimum it stays 0 and the children overflow. The test avoids a division
  // by zero.
  float lerp = 0;
  if (minTotal != prefTotal) lerp = std::clamp((inner - minTotal) / (prefTotal - minTotal), 0.0f, 1.0f);
  float position = start;
  // Without flexible shares the space left over goes to the alignment: 200 available, 120 used and
  // a fraction of 0.5 move the start by 40. With shares the children take up that space
  // themselves.
  if (perFlex == 0) {
    const float used = control ? (inner < prefTotal ? std::max(inner, minTotal) : prefTotal) : prefTotal;
    position += (inner - used) * align;
  }
  // With the same start and shares as last time the children before the first change keep their
  // places (the size of the group itself does not move them).
  const Placement placement{0, position, lerp, perFlex, align};
  std::size_t from = c.placed[axis] && c.placement[axis] == placement ? c.placeFrom[axis] : 0;
  // Turns kNone into the item count, so the lookup of the item before `from` stays within the list
  // and the loop has nothing to do.
  from = std::min(from, c.items.size());
  // Picks up right after the last child that keeps its place, as if the loop had run through the
  // earlier ones.
  if (from > 0) position = c.items[from - 1].position[axis] + (c.items[from - 1].allotted + spacing);
  for (std::size_t i = from; i < c.items.size(); ++i) {
    Item& item = c.items[i];
    RectTransform* child = item.rect;
    const Sizes& s = item.sizes[axis];
    // A minimum of 40 and a preferred size of 80 at a lerp of 0.5 give 60; the flexible part comes
    // on top.
    const float allotted = s.min + (s.preferred - s.min) * lerp + s.flexible * perFlex;
    item.position[axis] = position;
    item.allotted = allotted;
    if (control) {
      Place(*child, axis, position, allotted);
    } else {
      // An uncontrolled child keeps its size and is aligned inside its slot: 60 in a slot of 100
      // at a fraction of 0.5 starts 20 further on.
      const float size = Get(child->RectUnder(self).size(), axis);
      Place(*child, axis, position + (allotted - size) * align, size);
    }
    position += allotted + spacing;
  }
  c.placed[axis] = true;
  c.placement[axis] = placement;
  c.placeFrom[axis] = kNone;
}

// Without a fixed count the minimum is one column and the preferred shape is close to a square: 10
// children give 4 columns. With 3 fixed rows, 10 children need 4 columns as well. Constraint
// counts below 1 are taken as 1.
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

// With no fixed count the rows follow from the rectangle's present width, so the width must be set
// before this runs.
void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int n = static_cast<int>(Children().size());
  int rows;
  if (constraint == Constraint::FixedColumnCount) {
    rows = static_cast<int>(std::ceil(n / static_cast<float>(std::max(1, constraintCount))));
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::max(1, constraintCount);
  } else {
    const float width = Self().GetRect().width;
    // The last column has no gap after it, hence the added spacing; the small extra keeps an exact
    // fit from rounding down. A width of 320 with cells of 100, spacing 10 and no padding gives 3
    // columns, so 7 children need 3 rows.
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
  // The count along the start axis leads and the other follows from the number of children: with 7
  // children, 3 across give 3 rows, while 2 down give 4 columns. Neither exceeds the number of
  // children, so the aligned block is no larger than needed, and both are at least 1 because
  // SetCells divides by them.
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
  // Aligns the block of cells as a whole; a last line that is not full is not aligned separately.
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
    // Starting from the right or the bottom mirrors the cell's index: with 3 columns and 2 rows,
    // the child at index 3 goes from column 0, row 1 to column 2 or to row 0.
    if (right) x = columns - 1 - x;
    if (lower) y = rows - 1 - y;
    Place(*children[i], axis, start + (cell + gap) * static_cast<float>(axis == 0 ? x : y), cell);
  }
}

// Takes the object's own minimum or preferred size and writes it to the same rectangle. An
// unconstrained axis, or a fitter that is not active and enabled, leaves the size alone.
void ContentSizeFitter::Fit(Axis axis) {
  const FitMode mode = axis == Axis::Horizontal ? horizontalFit : verticalFit;
  if (mode == FitMode::Unconstrained || !IsActiveAndEnabled()) return;
  RectTransform& self = EnsureRectTransform(GetSceneObject());
  const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(self, axis) : LayoutUtility::GetPreferredSize(self, axis);
  self.SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine::ui
