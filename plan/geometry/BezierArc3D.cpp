/*
 * Evaluates the curve in Bernstein form and takes its plane's direction from the two legs leaving
 * the control point.
 */
#include "plan/geometry/BezierArc3D.h"

#include "engine/math/Mathf.h"

namespace DuduverudIzeriv::Geometry {

using engine::Vector3;

Vector3 BezierArc3D::Normal() const {
  return Vector3::Cross(m_startPoint - m_controlPoint, m_endPoint - m_controlPoint);
}

Vector3 BezierArc3D::EvalPoint(float t, int derivCount, std::vector<Vector3>& derivs) const {
  const float u = 1.0f - t;
  derivs.clear();
  // Any count above zero yields two entries, the unit tangent and a zero vector; otherwise the
  // list comes back empty.
  if (derivCount >= 1) {
    const Vector3 tangent = (m_controlPoint - m_startPoint) * (2.0f * u) + (m_endPoint - m_controlPoint) * (2.0f * t);
    derivs = {Vector3::Normalize(tangent), Vector3::Zero()};
  }
  // With S (0, 0, 0), C (1, 1, 0) and E (2, 0, 0), t = 0.5 gives (1, 0.5, 0).
  return m_startPoint * (u * u) + m_controlPoint * (2.0f * u * t) + m_endPoint * (t * t);
}

bool BezierArc3D::SetStartPoint(const Vector3& point) {
  m_startPoint = point;
  return true;
}

bool BezierArc3D::SetEndPoint(const Vector3& point) {
  m_endPoint = point;
  return true;
}

bool BezierArc3D::HasNormal(Vector3& normal) const {
  normal = Normal();
  if (engine::Mathf::Approximately(normal.SqrMagnitude(), 0.0f)) return false;
  normal = Vector3::Normalize(normal);
  return true;
}

}  // namespace DuduverudIzeriv::Geometry
