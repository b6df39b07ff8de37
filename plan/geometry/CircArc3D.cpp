/*
 * Turns an angle or a fraction of the sweep into a point on a flat circle, then rotates it, scales
 * it by the radius and shifts it to the centre.
 */
#include "plan/geometry/CircArc3D.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace DuduverudIzeriv::Geometry {

using engine::Vector3;

float CircArc3D::CenterAngle() const { return std::fabs(m_fEndAngle - m_fStartAngle); }

Vector3 CircArc3D::GetPointByAngle(float angle) const {
  const float a = angle * engine::Mathf::kDeg2Rad;
  return m_center + (m_rotation * Vector3(std::sin(a), 0.0f, std::cos(a))) * m_fRadius;
}

Vector3 CircArc3D::EvalPoint(float t, int derivCount, std::vector<Vector3>& derivs) const {
  derivs.clear();
  if (derivCount >= 1) derivs = {Vector3::Zero(), Vector3::Zero()};
  // The angles are not wrapped: from 350 to 10 the arc sweeps 340 degrees backwards, passing 180
  // at t = 0.5.
  return GetPointByAngle(m_fStartAngle + (m_fEndAngle - m_fStartAngle) * t);
}

float CircArc3D::GetLength() const { return m_fRadius * CenterAngle() * engine::Mathf::kDeg2Rad; }

bool CircArc3D::HasNormal(Vector3& normal) const {
  normal = Normal();
  return true;
}

}  // namespace DuduverudIzeriv::Geometry
