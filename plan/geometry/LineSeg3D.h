/*
 * Declares the straight curve kind, which identifies itself through IsLinear so that code holding
 * a Curve3D can read its direction and length without a cast.
 */
#pragma once
// LineSeg3D: a straight segment between two points.

#include "plan/geometry/Curve3D.h"

namespace DuduverudIzeriv::Geometry {

class LineSeg3D final : public Curve3D {
 public:
  LineSeg3D(const engine::Vector3& start, const engine::Vector3& end) : m_startPoint(start), m_endPoint(end) {}

  // The reference shows later moves of the start, while GetStartPoint returns a copy.
  const engine::Vector3& StartPoint() const { return m_startPoint; }
  const engine::Vector3& EndPoint() const { return m_endPoint; }
  // The unit vector from start to end; zero for a segment of no length.
  engine::Vector3 Direction() const { return engine::Vector3::Normalize(m_endPoint - m_startPoint); }

  // t is not clamped; values outside 0 to 1 continue the line past its ends.
  engine::Vector3 EvalPoint(float t, int derivCount, std::vector<engine::Vector3>& derivs) const override;
  using Curve3D::EvalPoint;
  float GetLength() const override { return engine::Vector3::Distance(m_startPoint, m_endPoint); }
  engine::Vector3 GetStartPoint() const override { return m_startPoint; }
  engine::Vector3 GetEndPoint() const override { return m_endPoint; }
  bool SetStartPoint(const engine::Vector3& point) override;
  bool SetEndPoint(const engine::Vector3& point) override;
  engine::Vector3 ClosestPointTo(const engine::Vector3& p) const override;
  bool HasNormal(engine::Vector3& normal) const override;
  // Hands out this object itself, so the pointer is valid only while the segment lives.
  bool IsLinear(const LineSeg3D*& lineSeg) const override;
  std::unique_ptr<Curve3D> Clone() const override { return std::make_unique<LineSeg3D>(*this); }

 private:
  // Direction and length are computed from these two points on demand, so moving an end leaves
  // nothing stale.
  engine::Vector3 m_startPoint;
  engine::Vector3 m_endPoint;
};

}  // namespace DuduverudIzeriv::Geometry
