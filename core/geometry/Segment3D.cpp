// Segment3D: scene segment queries.
#include "core/geometry/Segment3D.h"

#include "core/utils/Utils.h"

namespace DuduverudIzeriv {

using engine::Vector3;

Vector3 Segment3D::GetClosestPointTo(const Vector3& point) const {
  return Utils::GetClosestPointOnSegment(point, p1, p2);
}

bool Segment3D::IsOn(const Vector3& point, float tolerance) const {
  // The ends are excluded before the distance test: on a segment of length 1 with tolerance 0.1, a
  // point 0.05 from p1 is refused and the midpoint accepted. The equality tests still catch exact
  // hits when the tolerance is 0.
  if (point == p1 || Vector3::Distance(point, p1) < tolerance) return false;
  if (point == p2 || Vector3::Distance(point, p2) < tolerance) return false;
  const Vector3 closest = GetClosestPointTo(point);
  return point == closest || Vector3::Distance(point, closest) < tolerance;
}

}  // namespace DuduverudIzeriv
