#pragma once
// PhysicalBox2D: a box of the tile layout's plane as four clockwise edges, axis-aligned until it
// is turned about its centre.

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
  // Turns the box about its centre to `rotation` degrees (counter-clockwise) from its axis-aligned
  // placement; a later call replaces the angle rather than adding to it. Size stays the same.
  void SetRotation(float rotation);
  float Rotation() const { return rotation_; }
  engine::Vector2 Center() const { return center_; }
  // This box's segments that cross a segment of the other box, once per crossing pair.
  bool SegmentIntersectWith(const PhysicalBox2D& otherBox, std::vector<PhysicalSegment2D>& segmentsOnThisBox) const;

 private:
  engine::Vector2 center_;
  float rotation_ = 0.0f;
};

}  // namespace DuduverudIzeriv
