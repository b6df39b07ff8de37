/*
 * Keeps a chain of owned curves beside the list of vertices they join, and turns it into sample
 * points and normals. AddPoint, SetPointAt and MakeBezierFilletAtPoint change both lists together,
 * so a polyline with vertices has one curve fewer than vertices. Sampling walks the curves in
 * order, takes one normal per vertex from GetPointsCrossNormals and blends these along curved
 * pieces; DrawGizmos builds its line pairs from that result. GetCurveAt hands out the live curve,
 * and moving its ends directly would leave the vertex list behind.
 */
#include "plan/geometry/Polyline3D.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "plan/geometry/BezierArc3D.h"
#include "plan/geometry/LineSeg3D.h"

namespace DuduverudIzeriv::Geometry {

using engine::Vector3;

namespace {

// Spherical interpolation of two directions, their lengths interpolated too; a zero end falls
// back to the straight blend.
Vector3 SlerpVectors(const Vector3& a, const Vector3& b, float t) {
  const float la = a.Magnitude(), lb = b.Magnitude();
  if (la < 1e-12f || lb < 1e-12f) return Vector3::Lerp(a, b, t);
  const Vector3 ua = a / la, ub = b / lb;
  // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN.
  const float dot = engine::Mathf::Clamp(Vector3::Dot(ua, ub), -1.0f, 1.0f);
  const float theta = std::acos(dot);
  if (theta < 1e-5f) return Vector3::Lerp(a, b, t);
  Vector3 axis = Vector3::Cross(ua, ub);
  if (axis.SqrMagnitude() < 1e-12f) {
    // Opposite directions: any axis square to them does.
    axis = Vector3::Cross(ua, Vector3::Right());
    // A direction along the right axis gives a zero cross product with it, so the up axis steps
    // in.
    if (axis.SqrMagnitude() < 1e-12f) axis = Vector3::Cross(ua, Vector3::Up());
  }
  axis = Vector3::Normalize(axis);
  const float angle = theta * t;
  // Rodrigues' rotation of ua about the axis (square to it).
  const Vector3 dir = ua * std::cos(angle) + Vector3::Cross(axis, ua) * std::sin(angle);
  // Lengths blend linearly apart from the turn: ends of length 1 and 3 give length 2 at t = 0.5.
  return dir * (la + (lb - la) * t);
}

}  // namespace

// Each curve is cloned because the polyline owns its curves and SetPointAt edits them in place; a
// shared curve would move in both polylines.
Polyline3D::Polyline3D(const Polyline3D& other) : m_points(other.m_points) {
  m_curves.reserve(other.m_curves.size());
  for (const auto& c : other.m_curves) m_curves.push_back(c->Clone());
}

Polyline3D& Polyline3D::operator=(const Polyline3D& other) {
  // The whole copy is built first and then moved in, so a Clone that throws leaves this polyline
  // unchanged.
  if (this != &other) *this = Polyline3D(other);
  return *this;
}

void Polyline3D::AddPoint(const Vector3& point) {
  if (!m_points.empty()) m_curves.push_back(std::make_unique<LineSeg3D>(m_points.back(), point));
  m_points.push_back(point);
}

Curve3D* Polyline3D::GetCurveAt(int idx) const {
  if (idx < 0 || idx >= CurvesCount()) return nullptr;
  return m_curves[static_cast<std::size_t>(idx)].get();
}

// At vertex 0 the first entry is null and at the last vertex the second is, because GetCurveAt
// rejects -1 and CurvesCount().
std::array<Curve3D*, 2> Polyline3D::GetCurvesAtPoint(int idx) const { return {GetCurveAt(idx - 1), GetCurveAt(idx)}; }

bool Polyline3D::SetPointAt(const Vector3& point, int idx) {
  if (idx < 0 || idx >= PointsCount()) return false;
  // A position is stored both here and in the ends of the adjoining curves, so all of them must be
  // updated or the chain comes apart.
  m_points[static_cast<std::size_t>(idx)] = point;
  const auto curves = GetCurvesAtPoint(idx);
  if (curves[0]) curves[0]->SetEndPoint(point);
  if (curves[1]) curves[1]->SetStartPoint(point);
  return true;
}

bool Polyline3D::MakeBezierFilletAtPoint(int idx, float radius) {
  if (idx < 0 || radius < 0.0f || idx >= PointsCount() || engine::Mathf::Approximately(radius, 0.0f)) return false;
  const auto curves = GetCurvesAtPoint(idx);
  const LineSeg3D* a = nullptr;
  const LineSeg3D* b = nullptr;
  if (!curves[0] || !curves[1] || !curves[0]->IsLinear(a) || !curves[1]->IsLinear(b)) return false;
  const Vector3 d1 = a->Direction();
  const Vector3 d2 = b->Direction();
  const float theta = Vector3::Angle(-d1, d2);
  // theta is the angle between the two segments seen from the corner, and offset is how far along
  // each the arc begins. At 90 degrees the tangent of the half angle is 1, so radius 0.5 cuts 0.5
  // off both segments; a sharper 60 degrees cuts about 0.87.
  const float offset = radius / std::fabs(std::tan(theta * engine::Mathf::kDeg2Rad * 0.5f));
  // Also refuses a reversal (infinite offset) and a NaN from a segment of no length.
  if (!(offset <= a->GetLength()) || !(offset <= b->GetLength())) return false;
  const Vector3 v = a->EndPoint();
  const Vector3 p = v - d1 * offset;
  const Vector3 q = b->StartPoint() + d2 * offset;
  const auto at = static_cast<std::ptrdiff_t>(idx);
  // Vertices A, V, B with idx 1 become A, p, q, B, joined by segment, arc, segment. Both inserts
  // must come before the SetPointAt calls, which find the neighbouring curves by their new
  // indices. Later vertices move up by one, so a caller rounding several corners should work from
  // the last to the first.
  m_curves.insert(m_curves.begin() + at, std::make_unique<BezierArc3D>(p, v, q));
  m_points.insert(m_points.begin() + at, p);
  SetPointAt(p, idx);
  SetPointAt(q, idx + 1);
  return true;
}

std::vector<Vector3> Polyline3D::GetPointsCrossNormals() const {
  const std::size_t n = m_points.size();
  std::vector<Vector3> normals(n, Vector3::Zero());
  if (n <= 2) return normals;
  // Corners bending opposite ways in the same plane get opposite normals.
  for (std::size_t i = 1; i + 1 < n; ++i)
    normals[i] = Vector3::Normalize(Vector3::Cross(m_points[i - 1] - m_points[i], m_points[i + 1] - m_points[i]));
  normals[0] = normals[1];
  normals[n - 1] = normals[n - 2];
  return normals;
}

std::vector<Vector3> Polyline3D::ExplodeToLinearPoints(int iCurveExplCount) const {
  return ExplodeToLinearPoints(iCurveExplCount, nullptr);
}

std::vector<Vector3> Polyline3D::ExplodeToLinearPoints(int iCurveExplCount, std::vector<Vector3>* normals) const {
  std::vector<Vector3> points;
  if (m_points.empty()) return points;
  // Three is the least that gives a curved piece a sample between its ends, at t = 0.5.
  const int n = std::max(iCurveExplCount, 3);
  std::vector<Vector3> cross;
  if (normals) {
    cross = GetPointsCrossNormals();
    normals->clear();
    normals->push_back(cross[0]);
  }
  points.push_back(GetStartPoint());
  for (std::size_t i = 0; i < m_curves.size(); ++i) {
    const Curve3D& c = *m_curves[i];
    const LineSeg3D* seg = nullptr;
    if (c.IsLinear(seg)) {
      points.push_back(c.GetEndPoint());
      if (normals) normals->push_back(cross[i + 1]);
      continue;
    }
    // j starts at 1 because the curve's start is already in the list as the previous end; n = 5
    // adds samples at 0.25, 0.5, 0.75 and 1.
    for (int j = 1; j <= n - 1; ++j) {
      const float t = static_cast<float>(j) / static_cast<float>(n - 1);
      points.push_back(c.EvalPoint(t));
      if (normals) normals->push_back(Vector3::Normalize(SlerpVectors(cross[i], cross[i + 1], t)));
    }
  }
  return points;
}

Polyline3D::GizmoLines Polyline3D::DrawGizmos(int iExplCount) const {
  GizmoLines lines;
  std::vector<Vector3> normals;
  const std::vector<Vector3> points = ExplodeToLinearPoints(iExplCount, &normals);
  for (std::size_t i = 0; i < points.size(); ++i) {
    lines.normals.push_back(points[i]);
    lines.normals.push_back(points[i] + (i < normals.size() ? normals[i] : Vector3::Zero()));
    if (i + 1 < points.size()) {
      lines.curve.push_back(points[i]);
      lines.curve.push_back(points[i + 1]);
    }
  }
  return lines;
}

Vector3 Polyline3D::EvalPoint(float param, int derivCount, std::vector<Vector3>& derivs) const {
  if (m_curves.empty()) {
    if (derivCount >= 1) derivs.assign(2, Vector3::Zero());
    return m_points.empty() ? Vector3::Zero() : m_points.front();
  }
  // Every curve takes an equal share of [0, 1], whatever its length (fillets measure 0).
  const int count = CurvesCount();
  // With three curves, param 0.5 gives s = 1.5, the middle of curve 1. A non-finite param counts
  // as 0, since converting NaN to int is undefined.
  const float s = std::isfinite(param) ? engine::Mathf::Clamp(param, 0.0f, 1.0f) * static_cast<float>(count) : 0.0f;
  // param 1 gives s = count, one past the last index; the cap selects the last curve at local
  // parameter 1, its end.
  const int idx = std::min(static_cast<int>(std::floor(s)), count - 1);
  return m_curves[static_cast<std::size_t>(idx)]->EvalPoint(s - static_cast<float>(idx), derivCount, derivs);
}

float Polyline3D::GetLength() const {
  float sum = 0.0f;
  for (const auto& c : m_curves) sum += c->GetLength();
  return sum;
}

Vector3 Polyline3D::GetStartPoint() const { return m_curves.empty() ? Vector3::Zero() : m_curves.front()->GetStartPoint(); }

Vector3 Polyline3D::GetEndPoint() const { return m_curves.empty() ? Vector3::Zero() : m_curves.back()->GetEndPoint(); }

bool Polyline3D::HasNormal(Vector3& normal) const {
  normal = Vector3::Zero();
  // Everything that shapes the polyline: its vertices and its fillets' control points.
  std::vector<Vector3> shape = m_points;
  for (const auto& c : m_curves)
    if (const auto* arc = dynamic_cast<const BezierArc3D*>(c.get())) shape.push_back(arc->ControlPoint());
  Vector3 candidate;
  for (const Vector3& n : GetPointsCrossNormals())
    if (n.SqrMagnitude() > 0.5f) {
      candidate = n;
      break;
    }
  if (candidate.SqrMagnitude() < 0.5f) return false;
  // The polyline has a normal only when it lies in one plane.
  float extent = 0.0f;
  for (const Vector3& p : shape) extent = std::max(extent, (p - shape.front()).Magnitude());
  // The allowance grows with size to absorb float rounding: a shape 10 units across may stray
  // 0.0001 from the plane, while anything below 1 unit gets 0.00001.
  const float tolerance = std::max(extent, 1.0f) * 1e-5f;
  for (const Vector3& p : shape)
    if (std::fabs(Vector3::Dot(p - shape.front(), candidate)) > tolerance) return false;
  normal = candidate;
  return true;
}

}  // namespace DuduverudIzeriv::Geometry
