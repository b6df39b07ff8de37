#include "core/tiles/PhysicalBox2D.h"

namespace DuduverudIzeriv {

using engine::Vector2;

PhysicalBox2D::PhysicalBox2D(const Vector2& l, const Vector2& r)
    : upSeg({l.x, r.y}, {r.x, r.y}),
      rightSeg({r.x, r.y}, {r.x, l.y}),
      downSeg({r.x, l.y}, {l.x, l.y}),
      leftSeg({l.x, l.y}, {l.x, r.y}),
      Size(r - l) {}

bool PhysicalBox2D::SegmentIntersectWith(const PhysicalBox2D& otherBox,
                                         std::vector<PhysicalSegment2D>& segmentsOnThisBox) const {
  segmentsOnThisBox.clear();
  for (const PhysicalSegment2D& mine : Segments())
    for (const PhysicalSegment2D& theirs : otherBox.Segments())
      if (mine.IntersectsWith(theirs)) segmentsOnThisBox.push_back(mine);
  return !segmentsOnThisBox.empty();
}

}  // namespace DuduverudIzeriv
