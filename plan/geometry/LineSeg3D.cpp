/*
 * Evaluates, edits and measures against a straight segment, working from its two end points on
 * each call.
 */
#include "plan/geometry/LineSeg3D.h"

namespace DuduverudIzeriv::Geometry {

using engine::Vector3;

Vector3 LineSeg3D::EvalPoint(float t, int derivCount, std::vector<Vector3>& derivs) const {
  derivs.clear();
  if (derivCount >= 1) derivs = {Direction(), Vector3::Zero()};
  return m_startPoint + (m_endPoint - m_startPoint) * t;
}

bool LineSeg3D::SetStartPoint(const Vector3& point) {
  m_startPoint = point;
  return true;
}

bool LineSeg3D::SetEndPoint(const Vector3& point) {
  m_endPoint = point;
  return true;
}

Vector3 LineSeg3D::ClosestPointTo(const Vector3& p) const {
  const Vector3 d = Direction();
  // d has unit length, so s is a distance along the segment: from x = 0 to x = 4, a point at x = 6
  // gives s = 6, beyond the length, and the end is returned.
  const float s = Vector3::Dot(d, p - m_startPoint);
  if (s < 0.0f) return m_startPoint;
  if (s > GetLength()) return m_endPoint;
  return m_startPoint + d * s;
}

bool LineSeg3D::HasNormal(Vector3& normal) const {
  normal = Vector3::Zero();
  return false;
}

bool LineSeg3D::IsLinear(const LineSeg3D*& lineSeg) const {
  lineSeg = this;
  return true;
}

}  // namespace DuduverudIzeriv::Geometry
