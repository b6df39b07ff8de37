#pragma once
// PolyPipe: one drawn pipe, a tube of five sides swept along its centre line after every corner
// was rounded by a Bezier fillet. The centre line is kept as clicked, in the pipe's local
// coordinates. Pipes belong to the scene only and are not saved.
// Lifecycle: OnCreate takes (or adds) the mesh filter and renderer and makes the shared line
// material; OnStart registers with the pipes manager, OnDestroy unregisters; while enabled the
// centre line is drawn after each camera's scene. Main thread only.

#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "plan/geometry/Polyline3D.h"

namespace engine {
class Camera;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace DuduverudIzeriv {
class PointsGizmo;
}

namespace DuduverudIzeriv::PipesConstructor {

class PolyPipe : public engine::Component {
 public:
  // Fillet radius tried where the bend radius does not fit a corner.
  static constexpr float MIN_BEND_RADIUS = 0.005f;

  bool m_bDrawGL = true;
  float m_fBendRadius = 0.1f;  // metres
  float m_fPipeRadius = 0.2f;  // metres
  Geometry::Polyline3D m_basePolyline;
  // The centre-line material of every pipe; hidden and never saved.
  static inline engine::Handle<engine::Material> s_glMaterial;

  // A new scene object "PolyPipe" at world p1 with a pipe through the world points p1 and p2.
  static PolyPipe* CreateNewPipeObject(const engine::Vector3& p1, const engine::Vector3& p2);

  /* CENTRE LINE (world points in, world points out) */
  void AddPoint(const engine::Vector3& worldPoint);
  bool SetEndPoint(const engine::Vector3& worldPoint);
  std::vector<engine::Vector3> GetPoints() const;
  // A copy of the centre line without repeated consecutive points, its corners filleted.
  Geometry::Polyline3D GetBendedPolyline() const;
  // Fillets every inner corner with `radius` where both segments are long enough, else with
  // MIN_BEND_RADIUS, else not at all.
  static void BendPolylineInVertex(Geometry::Polyline3D& pline, float radius);

  /* TUBE */
  // A new mesh "Pipe Mesh": rings of iEdgesCount (at least 3) points around the samples of the
  // line, iCurveExplCount samples per fillet; empty for fewer than two distinct samples. Rings
  // whose cross normal is zero turn about a fallback up direction, so no vertex is NaN.
  static engine::Mesh* MakePipeMesh(const Geometry::Polyline3D& pline, int iCurveExplCount, int iEdgesCount,
                                    float radius);
  // Appends the triangles (i0, i1, i2) and (i0, i2, i3).
  static void SetQuad(std::vector<int>& tris, int i0, int i1, int i2, int i3);
  // The previous tube goes at once; five samples per fillet, five sides.
  void RecalculateMesh();
  // Lines from each point to the next, in the current GL matrix and colour.
  static void GLPolyLine(const std::vector<engine::Vector3>& points);

  /* SELECTION AND HANDLE */
  // The handles manager's points handle on the pipe's vertices; nothing without one.
  void ShowHandle();
  // Dragging point i onto a surface moves vertex i a pipe radius off it and rebuilds the tube.
  void SetupCustomPointsHandle(PointsGizmo* gizmo);
  void OnSelectPipe() { ShowHandle(); }
  void OnDeselectPipe();

  engine::MeshFilter* MeshFilter() const { return m_meshFilter.Get(); }
  engine::MeshRenderer* MeshRenderer() const { return m_meshRenderer.Get(); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void DrawCentreLine(engine::Camera* camera) const;

  engine::Handle<engine::MeshFilter> m_meshFilter;
  engine::Handle<engine::MeshRenderer> m_meshRenderer;
  engine::Subscription postRender_;
};

}  // namespace DuduverudIzeriv::PipesConstructor
