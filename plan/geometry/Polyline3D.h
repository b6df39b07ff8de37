#pragma once
// Polyline3D: a chain of curves through its vertices (curve i runs from vertex i to vertex i + 1);
// new vertices join with straight segments, and corners can be replaced by Bezier fillets. It is
// sampled into points, with a normal at each sample, for tube meshes and lines.

#include <array>
#include <memory>
#include <vector>

#include "plan/geometry/Curve3D.h"

namespace DuduverudIzeriv::Geometry {

class Polyline3D final : public Curve3D {
 public:
  Polyline3D() = default;
  Polyline3D(const Polyline3D& other);
  Polyline3D& operator=(const Polyline3D& other);
  Polyline3D(Polyline3D&&) noexcept = default;
  Polyline3D& operator=(Polyline3D&&) noexcept = default;

  int PointsCount() const { return static_cast<int>(m_points.size()); }
  int CurvesCount() const { return static_cast<int>(m_curves.size()); }

  // Appends the vertex; from the second one on, also a segment from the previous last vertex.
  void AddPoint(const engine::Vector3& point);
  std::vector<engine::Vector3> GetPoints() const { return m_points; }
  // Null for an index outside the curves.
  Curve3D* GetCurveAt(int idx) const;
  // The curve ending at vertex idx and the one starting there; either may be null.
  std::array<Curve3D*, 2> GetCurvesAtPoint(int idx) const;
  // Moves vertex idx and the ends of its curves; false for an index outside the vertices.
  bool SetPointAt(const engine::Vector3& point, int idx);

  // Replaces the sharp corner at vertex idx by a quadratic arc touching a circle of `radius`;
  // false, with nothing changed, when the corner is not between two segments or the fillet does
  // not fit on them.
  bool MakeBezierFilletAtPoint(int idx, float radius);
  // One unit normal per vertex: the cross product of the two segments at each inner vertex (zero
  // when they are in line), the ends copying their neighbours; all zero with two vertices or fewer.
  std::vector<engine::Vector3> GetPointsCrossNormals() const;
  // The start point, then per curve: its end point for a segment, n − 1 points for any other
  // curve (n = max(iCurveExplCount, 3)). With `normals`, one normal per sample is written there.
  std::vector<engine::Vector3> ExplodeToLinearPoints(int iCurveExplCount) const;
  std::vector<engine::Vector3> ExplodeToLinearPoints(int iCurveExplCount, std::vector<engine::Vector3>* normals) const;
  // Editor aid: the samples as line pairs and, per sample, the normal as a ray from it, in world
  // space of the caller's choice. The caller draws them.
  struct GizmoLines {
    std::vector<engine::Vector3> curve;    // pairs of points
    std::vector<engine::Vector3> normals;  // pairs of points
  };
  GizmoLines DrawGizmos(int iExplCount) const;

  /* Curve3D */
  // The point at `param` in [0, 1] (clamped), each curve taking an equal share in order; the
  // derivatives are those of that curve. The single vertex (or zero) without curves.
  engine::Vector3 EvalPoint(float param, int derivCount, std::vector<engine::Vector3>& derivs) const override;
  using Curve3D::EvalPoint;
  // The fillets count 0.
  float GetLength() const override;
  // The start of the first curve and the end of the last; zero without curves.
  engine::Vector3 GetStartPoint() const override;
  engine::Vector3 GetEndPoint() const override;
  bool SetStartPoint(const engine::Vector3& point) override { return SetPointAt(point, 0); }
  bool SetEndPoint(const engine::Vector3& point) override { return SetPointAt(point, PointsCount() - 1); }
  // The unit normal of the plane holding every vertex and fillet (the first non-zero cross normal);
  // false with a zero vector when the polyline is straight, shorter than a corner or not flat.
  bool HasNormal(engine::Vector3& normal) const override;
  std::unique_ptr<Curve3D> Clone() const override { return std::make_unique<Polyline3D>(*this); }

 private:
  std::vector<std::unique_ptr<Curve3D>> m_curves;
  std::vector<engine::Vector3> m_points;
};

}  // namespace DuduverudIzeriv::Geometry
