#pragma once
// BezierArc3D: a quadratic Bezier arc from S to E with the control point C. Its length is not
// computed (0).

#include "plan/geometry/Curve3D.h"

namespace DuduverudIzeriv::Geometry {

class BezierArc3D final : public Curve3D {
 public:
  BezierArc3D(const engine::Vector3& ptStart, const engine::Vector3& ptControl, const engine::Vector3& ptEnd)
      : m_startPoint(ptStart), m_endPoint(ptEnd), m_controlPoint(ptControl) {}

  const engine::Vector3& StartPoint() const { return m_startPoint; }
  void StartPoint(const engine::Vector3& value) { m_startPoint = value; }
  const engine::Vector3& EndPoint() const { return m_endPoint; }
  void EndPoint(const engine::Vector3& value) { m_endPoint = value; }
  const engine::Vector3& ControlPoint() const { return m_controlPoint; }
  void ControlPoint(const engine::Vector3& value) { m_controlPoint = value; }
  // (S − C) × (E − C), not normalised.
  engine::Vector3 Normal() const;

  engine::Vector3 EvalPoint(float t, int derivCount, std::vector<engine::Vector3>& derivs) const override;
  using Curve3D::EvalPoint;
  float GetLength() const override { return 0.0f; }
  engine::Vector3 GetStartPoint() const override { return m_startPoint; }
  engine::Vector3 GetEndPoint() const override { return m_endPoint; }
  bool SetStartPoint(const engine::Vector3& point) override;
  bool SetEndPoint(const engine::Vector3& point) override;
  // False (with the raw normal) when S, C and E are in line.
  bool HasNormal(engine::Vector3& normal) const override;
  std::unique_ptr<Curve3D> Clone() const override { return std::make_unique<BezierArc3D>(*this); }

 private:
  engine::Vector3 m_startPoint;
  engine::Vector3 m_endPoint;
  engine::Vector3 m_controlPoint;
};

}  // namespace DuduverudIzeriv::Geometry
