/*
 * Builds a box's four edges from two corners and rebuilds them from the stored centre and Size
 * when it is turned, so repeated rotations gather no error.
 */
#include "core/tiles/PhysicalBox2D.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace DuduverudIzeriv {

using engine::Vector2;

// Each edge starts where the previous one ends, clockwise. Corners (-1,-2) and (3,4) give Size
// (4,6) and centre (1,1); swapped corners would make Size negative.
PhysicalBox2D::PhysicalBox2D(const Vector2& l, const Vector2& r)
    : upSeg({l.x, r.y}, {r.x, r.y}),
      rightSeg({r.x, r.y}, {r.x, l.y}),
      downSeg({r.x, l.y}, {l.x, l.y}),
      leftSeg({l.x, l.y}, {l.x, r.y}),
      Size(r - l),
      center_((l + r) * 0.5f) {}

void PhysicalBox2D::SetRotation(float rotation) {
  rotation_ = rotation;
  const float a = rotation * engine::Mathf::kPI / 180.0f;
  const float c = std::cos(a), s = std::sin(a);
  const Vector2 half = Size * 0.5f;
  // A corner given relative to the centre of the axis-aligned box, turned about that centre.
  auto corner = [&](float dx, float dy) { return center_ + Vector2(dx * c - dy * s, dx * s + dy * c); };
  const Vector2 leftBottom = corner(-half.x, -half.y), leftTop = corner(-half.x, half.y);
  const Vector2 rightTop = corner(half.x, half.y), rightBottom = corner(half.x, -half.y);
  upSeg = {leftTop, rightTop};
  rightSeg = {rightTop, rightBottom};
  downSeg = {rightBottom, leftBottom};
  leftSeg = {leftBottom, leftTop};
}

bool PhysicalBox2D::SegmentIntersectWith(const PhysicalBox2D& otherBox,
                                         std::vector<PhysicalSegment2D>& segmentsOnThisBox) const {
  segmentsOnThisBox.clear();
  // A side crossing two of the other box's edges is added twice. A box lying wholly inside the
  // other crosses nothing and gives false.
  for (const PhysicalSegment2D& mine : Segments())
    for (const PhysicalSegment2D& theirs : otherBox.Segments())
      if (mine.IntersectsWith(theirs)) segmentsOnThisBox.push_back(mine);
  return !segmentsOnThisBox.empty();
}

}  // namespace DuduverudIzeriv
