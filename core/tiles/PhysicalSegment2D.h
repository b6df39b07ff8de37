#pragma once
// PhysicalSegment2D: a segment of the tile layout's plane with the crossing test used to find
// which area edges a tile box touches.

#include "engine/math/Vector2.h"

namespace DuduverudIzeriv {

struct PhysicalSegment2D {
  engine::Vector2 start;
  engine::Vector2 end;

  PhysicalSegment2D() = default;
  PhysicalSegment2D(const engine::Vector2& start_, const engine::Vector2& end_) : start(start_), end(end_) {}

  engine::Vector2 Direction() const { return engine::Vector2::Normalize(end - start); }
  float Length() const { return (end - start).Magnitude(); }
  engine::Vector2 Center() const { return start + (end - start) * 0.5f; }
  // Crossing or touching; parallel segments never intersect, even when they overlap.
  bool IntersectsWith(const PhysicalSegment2D& other) const;
};

}  // namespace DuduverudIzeriv
