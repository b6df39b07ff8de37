// Segment2D: plan segment queries.
#include "core/geometry/Segment2D.h"

#include "core/utils/Utils.h"
#include "engine/gfx/GL.h"
#include "engine/math/Mathf.h"

namespace DuduverudIzeriv {

using engine::Vector2;

bool Segment2D::IsZeroLength() const {
  // The equality test answers without arithmetic; otherwise the squared length is compared, which
  // spares the square root.
  return p1 == p2 || engine::Mathf::Approximately((p2 - p1).SqrMagnitude(), 0.0f);
}

bool Segment2D::RayIntersect(const Segment2D& other, Vector2& point) const {
  return Utils::RaysIntersection2D(ToRay2D(), other.ToRay2D(), point);
}

// RayIntersect works on unbounded lines and would also report a crossing beyond the ends, so the
// segment test has to pass first. Zeroing `point` up front gives a miss its (0, 0).
bool Segment2D::IntersectWith(const Segment2D& other, Vector2& point) const {
  point = Vector2::Zero();
  if (!Utils::LineSegmentsIntersection(p1, p2, other.p1, other.p2)) return false;
  return RayIntersect(other, point);
}

Vector2 Segment2D::GetClosestPointTo(const Vector2& point) const {
  const Vector2 d = Vector2::Normalize(p2 - p1);
  // Distance along the segment from p1. For (0, 0)-(4, 0), the point (1, 3) gives s = 1 and the
  // result (1, 0), while (6, 3) gives s = 6, beyond 4, and so p2.
  const float s = Vector2::Dot(d, point - p1);
  if (s < 0.0f) return p1;
  if (s > (p2 - p1).Magnitude()) return p2;
  return p1 + d * s;
}

void Segment2D::DrawLineGL_XZ(const Vector2& p1, const Vector2& p2) {
  engine::GL::Vertex3(p1.x, 0.0f, p1.y);
  engine::GL::Vertex3(p2.x, 0.0f, p2.y);
}

}  // namespace DuduverudIzeriv
