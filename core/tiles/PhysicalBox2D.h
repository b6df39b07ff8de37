#pragma once
// PhysicalBox2D: an axis-aligned box of the tile layout's plane as four clockwise edges.

#include <array>
#include <vector>

#include "core/tiles/PhysicalSegment2D.h"

namespace DuduverudIzeriv {

struct PhysicalBox2D {
  PhysicalSegment2D upSeg;
  PhysicalSegment2D rightSeg;
  PhysicalSegment2D downSeg;
  PhysicalSegment2D leftSeg;
  engine::Vector2 Size;

  PhysicalBox2D() = default;
  // From the left-bottom corner to the right-top corner.
  PhysicalBox2D(const engine::Vector2& leftBottom, const engine::Vector2& rightTop);

  // Up, down, right, left.
  std::array<PhysicalSegment2D, 4> Segments() const { return {upSeg, downSeg, rightSeg, leftSeg}; }
  // Not built yet: rotated boxes; the rotation is ignored.
  void SetRotation(float /*rotation*/) {}
  // This box's segments that cross a segment of the other box, once per crossing pair.
  bool SegmentIntersectWith(const PhysicalBox2D& otherBox, std::vector<PhysicalSegment2D>& segmentsOnThisBox) const;
};

}  // namespace DuduverudIzeriv
