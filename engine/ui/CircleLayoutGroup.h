#pragma once
// Layouts along a circle: CircleLayoutGroup puts its active children round a circle, evenly or
// a fixed angle apart; CurvedLayoutGroup bends a centred row of them along an arc below its top.
// Both centre each child on its point (anchors and pivot at the middle) and keep the children's
// sizes. Uses OnEnable and OnDisable (of LayoutGroup); after changing a field call
// MarkLayoutDirty or place at once with SetLayoutHorizontal.
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class CircleLayoutGroup : public LayoutGroup {
 public:
  float radius = 100;
  // Degrees of the first child, counted anticlockwise from the right (90: at the top).
  float startAngle = 90;
  // Degrees between neighbours; 0 spreads the children evenly round the whole circle.
  float angleStep = 0;
  bool clockwise = true;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override {}
  // Places every child (both axes at once).
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override {}
  // Where the child of that index among `count` sits, from the group's centre.
  Vector2 PointOf(int index, int count) const;
};

class CurvedLayoutGroup : public LayoutGroup {
 public:
  // The arc's radius; the row's middle child sits at the group's top centre.
  float radius = 800;
  // Distance along the arc between neighbours' centres.
  float spacing = 80;
  // Offset of the row's middle from the group's top edge (negative: down).
  float topOffset = -40;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override {}
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override {}
  Vector2 PointOf(int index, int count) const;
};

}  // namespace engine::ui
