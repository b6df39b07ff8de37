#pragma once
// Layout groups place their active children (those not ignoring layout): in a row, in a
// column, or in a grid of cells. They are layout elements themselves (their content size).
// Groups and fitters use OnEnable and OnDisable (they mark the layout dirty); after changing a
// field, call MarkLayoutDirty on the object's rectangle or rebuild with force.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  float MinWidth() const override { return total_[0][0]; }
  float PreferredWidth() const override { return total_[0][1]; }
  float FlexibleWidth() const override { return total_[0][2]; }
  float MinHeight() const override { return total_[1][0]; }
  float PreferredHeight() const override { return total_[1][1]; }
  float FlexibleHeight() const override { return total_[1][2]; }

 protected:
  std::vector<RectTransform*> Children() const;
  RectTransform& Self() const { return EnsureRectTransform(GetSceneObject()); }
  // The rectangle's bookkeeping for the incremental pass.
  static RectTransform::LayoutLinks& Links(RectTransform& rect) { return rect.links_; }
  static bool SpansAnchors(const RectTransform& rect, int axis) {
    return axis == 0 ? rect.anchorMin_.x != rect.anchorMax_.x : rect.anchorMin_.y != rect.anchorMax_.y;
  }
  void OnEnable() override;
  void OnDisable() override;
  // Min, preferred, flexible per axis.
  float total_[2][3] = {{0, 0, 0}, {0, 0, 0}};
};

// Row (horizontal) or column (vertical). It keeps its children as it last read and placed them,
// with running totals, so a pass reads again only the children listed as changed and those
// appended, sums from the first of them on, and places again from there: adding a row to a
// long column costs the same as to a short one. A removal, a move, a child joining or leaving
// the layout, or a changed field makes it read every child again.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = true, childControlHeight = true;
  bool childForceExpandWidth = true, childForceExpandHeight = true;

  void CalculateLayoutInputHorizontal() override { CalcAlong(0); }
  void CalculateLayoutInputVertical() override { CalcAlong(1); }
  void SetLayoutHorizontal() override { SetAlong(0); }
  void SetLayoutVertical() override { SetAlong(1); }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Sizes {
    float min = 0, preferred = 0, flexible = 0;
  };
  struct Item {
    RectTransform* rect = nullptr;
    Sizes sizes[2];
    bool spans[2] = {false, false};  // spans its anchors, so the group's size resizes it
    // Min, preferred and flexible up to and with this item: sums along the main axis (with the
    // spacing), maxima across.
    Sizes running[2];
    float position[2] = {0, 0};  // where the main axis placed it, and its share there
    float allotted = 0;
  };
  struct Settings {
    float padding[4];
    TextAnchor alignment;
    float spacing;
    bool control[2], expand[2];
    bool operator==(const Settings&) const = default;
  };
  // What the placement of every child depended on.
  struct Placement {
    float inner, start, lerp, perFlex, align;
    bool operator==(const Placement&) const = default;
  };
  // Not copied: a copy reads its own children.
  struct Cache {
    Cache() = default;
    Cache(const Cache&) {}
    Cache& operator=(const Cache&) { return *this; }
    std::vector<Item> items;
    std::uint64_t stamp = 0;  // 0: to be read afresh
    std::uint64_t removalsAndMoves = 0;
    std::size_t children = 0;  // transform children when last looked at
    Settings settings{};
    std::size_t readFrom[2] = {0, 0};   // first item whose sizes along the axis are stale
    std::size_t placeFrom[2] = {0, 0};  // first item to place again
    bool placed[2] = {false, false};
    Placement placement[2]{};
    float selfSize[2] = {-1, -1};
    std::size_t spanning[2] = {0, 0};  // items that span their anchors
  };

  void CalcAlong(int axis);
  void SetAlong(int axis);
  Settings CurrentSettings() const;
  // Brings the items and their running totals along `axis` up to date.
  void Update(int axis, const Rect& self);
  bool Refresh(int axis);
  void ReadAll();
  void Append(RectTransform& rect);
  bool vertical_;
  Cache cache_;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCells(0); }
  void SetLayoutVertical() override { SetCells(1); }
  // Columns and rows for the current width and height.
  void GetCellCounts(int& columns, int& rows) const;

 private:
  void SetCells(int axis);
};

// ContentSizeFitter: sizes its own rectangle to the minimum or preferred size of its content.
class ContentSizeFitter final : public Component, public ILayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  void SetLayoutHorizontal() override { Fit(Axis::Horizontal); }
  void SetLayoutVertical() override { Fit(Axis::Vertical); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fit(Axis axis);
};

}  // namespace engine::ui
