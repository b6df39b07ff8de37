#pragma once
// Layout groups place their active children (those not ignoring layout): in a row, in a
// column, or in a grid of cells. They are layout elements themselves (their content size).
// Groups and fitters use OnEnable and OnDisable (they mark the layout dirty); after changing a
// field, call MarkLayoutDirty on the object's rectangle or rebuild with force.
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
  void OnEnable() override;
  void OnDisable() override;
  // Min, preferred, flexible per axis.
  float total_[2][3] = {{0, 0, 0}, {0, 0, 0}};
};

// Row (horizontal) or column (vertical).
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

 private:
  void CalcAlong(int axis);
  void SetAlong(int axis);
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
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
class ContentSizeFitter : public Component, public ILayoutController {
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
