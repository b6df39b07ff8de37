/*
 * Tests two segments for a common point by solving for the position along each, kept as numerators
 * over a shared denominator so that no division is needed.
 */
#include "core/tiles/PhysicalSegment2D.h"

namespace DuduverudIzeriv {

using engine::Vector2;

bool PhysicalSegment2D::IntersectsWith(const PhysicalSegment2D& other) const {
  const Vector2 p = start, p2 = end, q = other.start, q2 = other.end;
  const float den = (q.x - q2.x) * (p2.y - p.y) - (q.y - q2.y) * (p2.x - p.x);
  if (den == 0.0f) return false;
  const float a = (q.y - q2.y) * (p.x - q.x) - (q.x - q2.x) * (p.y - q.y);
  const float b = (p2.x - p.x) * (p.y - q.y) - (p.x - q.x) * (p2.y - p.y);
  // Segments (0,0)-(2,0) and (1,-1)-(1,1) give den 4, a 2 and b 2: both meet halfway.
  if (den > 0.0f) return a >= 0.0f && a <= den && b >= 0.0f && b <= den;
  return a >= den && a <= 0.0f && b >= den && b <= 0.0f;
}

}  // namespace DuduverudIzeriv
