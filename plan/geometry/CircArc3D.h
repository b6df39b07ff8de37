#pragma once
// CircArc3D: an arc of a circle in the plane turned by its rotation; angles in degrees, measured
// from the forward axis toward the right axis about the up axis, before the rotation.

#include "engine/math/Quaternion.h"
#include "plan/geometry/Curve3D.h"

namespace DuduverudIzeriv::Geometry {

class CircArc3D final : public Curve3D {
 public:
  CircArc3D(const engine::Vector3& cent, const engine::Quaternion& rotation, float radius, float startAngle,
            float endAngle)
      : m_rotation(rotation), m_fRadius(radius), m_center(cent), m_fStartAngle(startAngle), m_fEndAngle(endAngle) {}

  const engine::Vector3& Center() const { return m_center; }
  void Center(const engine::Vector3& value) { m_center = value; }
  float StartAng() const { return m_fStartAngle; }
  void StartAng(float value) { m_fStartAngle = value; }
  float EndAng() const { return m_fEndAngle; }
  void EndAng(float value) { m_fEndAngle = value; }
  float Radius() const { return m_fRadius; }
  void Radius(float value) { m_fRadius = value; }
  float CenterAngle() const;
  engine::Vector3 StartPoint() const { return GetPointByAngle(m_fStartAngle); }
  engine::Vector3 EndPoint() const { return GetPointByAngle(m_fEndAngle); }
  engine::Vector3 Normal() const { return m_rotation * engine::Vector3::Up(); }
  engine::Vector3 GetPointByAngle(float angle) const;

  // `derivs`, when asked for, holds two zero vectors.
  engine::Vector3 EvalPoint(float t, int derivCount, std::vector<engine::Vector3>& derivs) const override;
  using Curve3D::EvalPoint;
  float GetLength() const override;
  engine::Vector3 GetStartPoint() const override { return StartPoint(); }
  engine::Vector3 GetEndPoint() const override { return EndPoint(); }
  bool HasNormal(engine::Vector3& normal) const override;
  std::unique_ptr<Curve3D> Clone() const override { return std::make_unique<CircArc3D>(*this); }

 private:
  engine::Quaternion m_rotation;
  float m_fRadius;
  engine::Vector3 m_center;
  float m_fStartAngle;
  float m_fEndAngle;
};

}  // namespace DuduverudIzeriv::Geometry
