// Utils: constants, float comparisons, planar geometry, rectangles and selections.
#include <cmath>
#include <limits>

#include "core/utils/Utils.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace DuduverudIzeriv {

using engine::Mathf;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

// Unsigned angle in radians; 0 when either vector is (near) zero.
float UnsignedAngleRad(const Vector2& a, const Vector2& b) {
  const float root = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
  if (root < 1e-15f) return 0.0f;
  // Rounding can push the quotient just past 1 for parallel vectors, and acos would then return
  // NaN; hence the clamp.
  return std::acos(Mathf::Clamp(Vector2::Dot(a, b) / root, -1.0f, 1.0f));
}

}  // namespace

// The first atan2 argument is the negated cross product, which makes clockwise positive: v = (0,
// 1) and w = (1, 0) give +90. Both arguments scale with the lengths, so the vectors need not be
// normalised.
float UtilsGeometry::ClockwiseAngleSign2D(const Vector2& v, const Vector2& w) {
  return std::atan2(v.y * w.x - v.x * w.y, v.x * w.x + v.y * w.y) * Mathf::kRad2Deg;
}

float UtilsGeometry::ClockwiseAngle2D(const Vector2& v, const Vector2& w) {
  const float angle = ClockwiseAngleSign2D(v, w);
  return angle < 0.0f ? angle + 360.0f : angle;
}

Vector2 UtilsGeometry::RotateVector2D(const Vector2& v, float angle) {
  const float rad = angle * Mathf::kDeg2Rad;
  const float c = std::cos(rad), s = std::sin(rad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// An angle of 400 becomes 40 before the limits apply, while exactly 360 or -360 is left as it is.
float UtilsGeometry::ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f)
    angle += 360.0f;
  else if (angle > 360.0f)
    angle -= 360.0f;
  if (angle < min) return min;
  if (angle > max) return max;
  return angle;
}

// The angle is measured from the cone's axis to its side, so it is half the full opening: 45
// degrees at distance 2 gives radius 2.
float UtilsGeometry::GetConeRadius(float angle, float distance) { return std::tan(angle * Mathf::kDeg2Rad) * distance; }

float UtilsGeometry::GetHorizontalFOV(const engine::Camera* camera) {
  const float halfVertical = camera->GetFieldOfView() * 0.5f * Mathf::kDeg2Rad;
  // The aspect scales the tangent, not the angle: a vertical 90 degrees at aspect 2 gives about
  // 127, not 180.
  return 2.0f * std::atan(std::tan(halfVertical) * camera->GetAspect()) * Mathf::kRad2Deg;
}

// Solves for the crossing's fraction along each segment, d / f on p1-p2 and e / f on p3-p4, and
// asks that both lie in 0..1. For (0, 0)-(2, 0) and (1, -1)-(1, 1), f = 4 and d = e = 2, so they
// cross at both midpoints.
bool UtilsGeometry::LineSegmentsIntersection(const Vector2& p1, const Vector2& p2, const Vector2& p3, const Vector2& p4) {
  const Vector2 a = p2 - p1;
  const Vector2 b = p3 - p4;
  const Vector2 c = p1 - p3;
  const float f = a.y * b.x - a.x * b.y;
  if (Mathf::Approximately(f, 0.0f)) return false;
  const float d = c.x * b.y - c.y * b.x;
  const float e = a.x * c.y - a.y * c.x;
  // Comparing with f avoids the division; a negative f reverses the inequalities, hence the second
  // form.
  if (f > 0.0f) return d >= 0.0f && d <= f && e >= 0.0f && e <= f;
  return d >= f && d <= 0.0f && e >= f && e <= 0.0f;
}

bool UtilsGeometry::LineSegmentsIntersectionNotOn(const Vector2& p1, const Vector2& p2, const Vector2& p3,
                                          const Vector2& p4) {
  if (p1 == p3 || p1 == p4 || p2 == p3 || p2 == p4) return false;
  return LineSegmentsIntersection(p1, p2, p3, p4);
}

bool UtilsGeometry::RaysIntersection2D(const engine::Ray2D& r1, const engine::Ray2D& r2, Vector2& point) {
  const Vector2 d1 = Vector2::Normalize(r1.direction);
  const Vector2 d2 = Vector2::Normalize(r2.direction);
  const float dot = Vector2::Dot(d1, d2);
  if (Mathf::Approximately(dot, 1.0f) || Mathf::Approximately(dot, -1.0f)) {
    point = Vector2::Zero();
    return false;
  }
  // The foot of the perpendicular from r2's origin onto the first line; it forms a right triangle
  // with that origin and the crossing.
  const Vector2 projected = r1.origin + d1 * Vector2::Dot(d1, r2.origin - r1.origin);
  const Vector2 toLine = projected - r2.origin;
  if (toLine.x == 0.0f && toLine.y == 0.0f) {
    point = r2.origin;
    return true;
  }
  const float alpha = UnsignedAngleRad(toLine, d2);
  // The perpendicular distance over the cosine is the signed distance along d2, negative when the
  // crossing lies behind r2's origin. With r1 along the x axis and r2 from (0, 2) towards (1, -1),
  // the distance 2 / cos 45 = 2.83 leads to (2, 0).
  point = r2.origin + d2 * (toLine.Magnitude() / std::cos(alpha));
  return true;
}

bool UtilsGeometry::IsPointInsidePolyline(const Vector2& point, std::span<const Vector2> corners) {
  if (corners.size() < 3) return false;
  engine::Bounds box(Vector3(corners[0]), Vector3::Zero());
  for (const Vector2& c : corners) box.Encapsulate(Vector3(c));
  box.extents.z = 0.5f;  // a depth of 1 around z = 0
  if (!box.Contains(Vector3(point))) return false;
  // The point is within the box here, so a step of the box's full diagonal to the right ends
  // outside the outline.
  const Vector2 end = point + Vector2(box.size().Magnitude(), 0.0f);
  std::size_t crossings = 0;
  for (std::size_t i = 1; i < corners.size(); ++i)
    if (LineSegmentsIntersection(corners[i - 1], corners[i], point, end)) ++crossings;
  // Closes the outline from the last corner to the first. If the first corner is repeated at the
  // end, this edge has zero length and adds no crossing.
  if (LineSegmentsIntersection(corners.back(), corners.front(), point, end)) ++crossings;
  return crossings % 2 == 1;
}

bool UtilsGeometry::IsPointInsideTriangle(const Vector2& point, const Vector2& t1, const Vector2& t2, const Vector2& t3) {
  if (point == t1 || point == t2 || point == t3) return false;
  const Vector2 a = t1 - point, b = t2 - point, c = t3 - point;
  // Seen from inside, the three sides together span a full turn; from outside the angles add up to
  // less. Corners are rejected earlier because one of these vectors would be zero and have no
  // angle.
  const float sum = Vector2::Angle(a, b) + Vector2::Angle(b, c) + Vector2::Angle(c, a);
  return Mathf::Approximately(sum, 360.0f);
}

Vector3 UtilsGeometry::GetClosestPointOnSegment(const Vector3& point, const Vector3& p1, const Vector3& p2) {
  const Vector3 d = Vector3::Normalize(p2 - p1);
  // Signed distance along the segment from p1, in metres. For (0, 0, 0)-(4, 0, 0) and the point
  // (3, 2, 0) it is 3, giving (3, 0, 0).
  const float s = Vector3::Dot(d, point - p1);
  if (s < 0.0f) return p1;
  if (s > (p2 - p1).Magnitude()) return p2;
  return p1 + d * s;
}

Rect UtilsGeometry::Encapsulate(const Rect& r, const Rect& o) {
  const float xMin = Mathf::Min(r.xMin(), o.xMin());
  const float yMin = Mathf::Min(r.yMin(), o.yMin());
  const float xMax = Mathf::Max(r.xMax(), o.xMax());
  const float yMax = Mathf::Max(r.yMax(), o.yMax());
  return {xMin, yMin, Mathf::Abs(xMax - xMin), Mathf::Abs(yMax - yMin)};
}

std::vector<Rect> UtilsGeometry::SplitRectByVertical(const Rect& r, const Rect& s) {
  std::vector<Rect> parts;
  if (s.xMin() > r.xMin()) parts.emplace_back(r.xMin(), r.yMin(), Mathf::Abs(s.xMin() - r.xMin()), Mathf::Abs(r.height));
  if (s.xMax() < r.xMax()) parts.emplace_back(s.xMax(), r.yMin(), Mathf::Abs(r.xMax() - s.xMax()), Mathf::Abs(r.height));
  return parts;
}

std::vector<Rect> UtilsGeometry::SplitRectByHorizontal(const Rect& r, const Rect& s) {
  std::vector<Rect> parts;
  if (s.yMin() > r.yMin()) parts.emplace_back(r.xMin(), r.yMin(), Mathf::Abs(r.width), Mathf::Abs(s.yMin() - r.yMin()));
  if (s.yMax() < r.yMax()) parts.emplace_back(r.xMin(), s.yMax(), Mathf::Abs(r.width), Mathf::Abs(r.yMax() - s.yMax()));
  return parts;
}

float UtilsGeometry::GetNearestValue(std::span<const float> values, float wanted) {
  float best = wanted;
  float bestDistance = std::numeric_limits<float>::max();
  for (const float v : values) {
    const float distance = Mathf::Abs(v - wanted);
    // Strictly less, so the earlier value wins a tie: from {1, 3} with 2 wanted, the result is 1.
    if (distance < bestDistance) {
      bestDistance = distance;
      if (Mathf::Approximately(distance, 0.0f)) return v;
      best = v;
    }
  }
  return best;
}

}  // namespace DuduverudIzeriv
