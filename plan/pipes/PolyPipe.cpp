/*
 * Turns a clicked centre line into a tube mesh, draws that line over the scene, and lets a gizmo
 * move its vertices. World points become local ones in m_basePolyline; GetBendedPolyline then
 * drops repeats and rounds corners, and both MakePipeMesh and DrawCentreLine sample the result.
 * Changing points or radii does not touch the tube: it stays as it was until RecalculateMesh runs,
 * while the drawn line follows at the next camera render. The pipe owns the mesh on its filter and
 * destroys it on every rebuild and in OnDestroy. The line material is shared by all pipes and made
 * by whichever pipe first finds it absent.
 */
#include "plan/pipes/PolyPipe.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

#include "core/utils/UtilsTextures.h"
#include "engine/core/Log.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "plan/pipes/PipesManager.h"
#include "scene/handles/HandlesManager.h"
#include "scene/handles/TransformGizmo.h"

namespace DuduverudIzeriv::PipesConstructor {

using engine::Vector3;
using Geometry::Polyline3D;

namespace {

// A squared distance, so points count as the same when they lie within 1e-6 units of each other.
constexpr float kSamePointSqr = 1e-12f;

// The same line without repeated consecutive vertices: a segment of no length has no direction,
// so neither a fillet nor a ring could be turned along it.
Polyline3D WithoutRepeatedPoints(const Polyline3D& line) {
  Polyline3D out;
  const std::vector<Vector3> points = line.GetPoints();
  for (std::size_t i = 0; i < points.size(); ++i)
    if (i == 0 || (points[i] - points[i - 1]).SqrMagnitude() > kSamePointSqr) out.AddPoint(points[i]);
  return out;
}

// The ring's up direction: the cross normal, or (when it is zero or along the pipe) world up,
// or world forward for a vertical segment.
Vector3 RingUp(const Vector3& normal, const Vector3& forward) {
  const Vector3 f = Vector3::Normalize(forward);
  // The cross product shrinks to zero as up nears the pipe's direction. With a unit up vector,
  // 1e-8 rejects angles under about 0.0001 radians, where the rotation would be ill-defined.
  const auto usable = [&f](const Vector3& up) { return Vector3::Cross(up, f).SqrMagnitude() > 1e-8f; };
  if (normal.SqrMagnitude() > 1e-12f && usable(normal)) return normal;
  if (usable(Vector3::Up())) return Vector3::Up();
  // Reached when the segment runs along world up, for example forward (0, 3, 0), so world forward
  // is at right angles to it.
  return Vector3::Forward();
}

std::string Context(const engine::Component& c) { return "PolyPipe \"" + c.GetSceneObject().GetName() + "\": "; }

}  // namespace

/* LIFECYCLE */

void PolyPipe::OnCreate() {
  // The filter and renderer handles are stored before anything here can throw for a missing
  // material or shader, so after such a failure the tube can still be built; the error is only
  // logged.
  try {
    engine::SceneObject& go = GetSceneObject();
    engine::MeshFilter* mf = go.GetComponent<engine::MeshFilter>();
    if (!mf) mf = go.AddComponent<engine::MeshFilter>();
    m_meshFilter = mf;
    engine::MeshRenderer* mr = go.GetComponent<engine::MeshRenderer>();
    if (!mr) mr = go.AddComponent<engine::MeshRenderer>();
    m_meshRenderer = mr;
    engine::Material* material = UtilsTextures::CreateDefaultMaterialInstance();
    if (!material) throw std::runtime_error("no default material");
    mr->SetSharedMaterial(material);
    // Tested on each creation, so the first pipe makes the material and later ones reuse it; if it
    // has been destroyed since, the next pipe makes it again.
    if (!s_glMaterial.Exists()) {
      engine::Shader* shader = engine::Shader::Find("Custom/GLShader");
      if (!shader) shader = engine::Shader::Find("Hidden/Internal-Colored");
      if (!shader) throw std::runtime_error("no line shader \"Custom/GLShader\"");
      engine::Material* line = engine::Material::Create(shader);
      line->SetHideFlags(engine::HideFlags::HideAndDontSave);
      shader->SetHideFlags(engine::HideFlags::HideAndDontSave);
      s_glMaterial = line;
    }
  } catch (const std::exception& e) {
    engine::Log::Error(Context(*this) + e.what());
  }
}

void PolyPipe::OnStart() {
  if (PipesManager* manager = PipesManager::Instance()) manager->AddPipe(this);
}

void PolyPipe::OnEnable() {
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!render) return;
  // The callback holds a handle instead of `this`, so a call that comes after the pipe is gone
  // finds null and draws nothing.
  const engine::Handle<PolyPipe> self(this);
  postRender_ = render->OnPostRender().Subscribe([self](engine::Camera* camera) {
    if (const PolyPipe* pipe = self.Get()) pipe->DrawCentreLine(camera);
  });
}

void PolyPipe::OnDisable() { postRender_.Reset(); }

void PolyPipe::OnDestroy() {
  postRender_.Reset();
  if (PipesManager* manager = PipesManager::Instance()) manager->RemovePipe(this);
  if (engine::MeshFilter* mf = m_meshFilter.Get())
    if (engine::Mesh* mesh = mf->GetSharedMesh()) {
      // The mesh is detached before it is destroyed, so the filter never refers to a dead mesh.
      mf->SetSharedMesh(nullptr);
      engine::Object::DestroyImmediate(mesh);
    }
}

/* CENTRE LINE */

PolyPipe* PolyPipe::CreateNewPipeObject(const Vector3& p1, const Vector3& p2) {
  engine::SceneObject* go = engine::SceneObject::Create("PolyPipe");
  // The position must be set before the points are added, because AddPoint converts through the
  // transform. With p1 = (2, 0, 0) and p2 = (5, 0, 0) and no rotation or scale, the stored points
  // are (0, 0, 0) and (3, 0, 0). No tube exists yet; the caller has to run RecalculateMesh.
  go->GetTransform().SetPosition(p1);
  auto* pipe = go->AddComponent<PolyPipe>();
  pipe->AddPoint(p1);
  pipe->AddPoint(p2);
  return pipe;
}

void PolyPipe::AddPoint(const Vector3& worldPoint) {
  m_basePolyline.AddPoint(GetTransform().InverseTransformPoint(worldPoint));
}

bool PolyPipe::SetEndPoint(const Vector3& worldPoint) {
  return m_basePolyline.SetEndPoint(GetTransform().InverseTransformPoint(worldPoint));
}

std::vector<Vector3> PolyPipe::GetPoints() const {
  std::vector<Vector3> points = m_basePolyline.GetPoints();
  const engine::Transform& t = GetTransform();
  for (Vector3& p : points) p = t.TransformPoint(p);
  return points;
}

Polyline3D PolyPipe::GetBendedPolyline() const {
  Polyline3D line = WithoutRepeatedPoints(m_basePolyline);
  BendPolylineInVertex(line, m_fBendRadius);
  return line;
}

void PolyPipe::BendPolylineInVertex(Polyline3D& pline, float radius) {
  // Taken once, before any fillet is made, so the number of passes depends on the original
  // vertices and not on those the fillets add.
  const int count = pline.PointsCount();
  if (count < 2) return;
  int idx = 1;
  for (int i = 0; i < count - 1; ++i) {
    // The small radius is tried only when the wanted one is refused. A fillet leaves one more
    // vertex to step over: in A, B, C a fillet at index 1 makes the next index 3, while a corner
    // left sharp makes it 2.
    if (pline.MakeBezierFilletAtPoint(idx, radius) || pline.MakeBezierFilletAtPoint(idx, MIN_BEND_RADIUS)) ++idx;
    ++idx;
  }
}

/* TUBE */

engine::Mesh* PolyPipe::MakePipeMesh(const Polyline3D& pline, int iCurveExplCount, int iEdgesCount, float radius) {
  std::vector<Vector3> normals;
  const std::vector<Vector3> raw = pline.ExplodeToLinearPoints(iCurveExplCount, &normals);
  // Samples of no distance from the previous one (a fillet of nearly no size, a repeated
  // vertex) would give a ring without direction.
  std::vector<Vector3> s, n;
  // Each sample is compared with the last one kept, not with its raw neighbour, so every pair of
  // neighbours in s is far enough apart to give a direction. s and n grow together and share
  // indices.
  for (std::size_t i = 0; i < raw.size(); ++i)
    if (s.empty() || (raw[i] - s.back()).SqrMagnitude() > kSamePointSqr) {
      s.push_back(raw[i]);
      // A sample without a normal gets zero, which makes RingUp choose a fallback direction.
      n.push_back(i < normals.size() ? normals[i] : Vector3::Zero());
    }
  engine::Mesh* mesh = engine::Mesh::Create("Pipe Mesh");
  const int m = static_cast<int>(s.size());
  if (m < 2) return mesh;
  const int e = iEdgesCount < 3 ? 3 : iEdgesCount;
  std::vector<Vector3> ring(static_cast<std::size_t>(e));
  for (int i = 0; i < e; ++i) {
    // Points start at local up and go round in the XY plane, with Z left for the pipe's direction.
    // For five sides the step is 72 degrees: point 0 is (0, 1, 0), point 1 about (0.95, 0.31, 0).
    const float phi = 360.0f * static_cast<float>(i) / static_cast<float>(e) * engine::Mathf::kDeg2Rad;
    ring[static_cast<std::size_t>(i)] = Vector3(std::sin(phi), std::cos(phi), 0.0f);
  }
  std::vector<Vector3> vertices, vnormals;
  vertices.reserve(static_cast<std::size_t>(m * e));
  vnormals.reserve(static_cast<std::size_t>(m * e));
  engine::Quaternion r = engine::Quaternion::Identity();
  for (int k = 0; k < m; ++k) {
    const auto uk = static_cast<std::size_t>(k);
    // The last ring keeps the rotation of the last segment.
    if (k < m - 1) {
      // Each ring faces the segment that leaves its sample, so at a sharp corner it is square to
      // the outgoing side and not mitred between the two.
      const Vector3 forward = s[uk + 1] - s[uk];
      r = engine::Quaternion::LookRotation(forward, RingUp(n[uk], forward));
    }
    for (const Vector3& d : ring) {
      const Vector3 dir = r * d;
      vertices.push_back(s[uk] + dir * radius);
      // The unit offset from the centre serves as the normal, which shades the flat sides as a
      // round surface.
      vnormals.push_back(dir);
    }
  }
  std::vector<int> tris;
  tris.reserve(static_cast<std::size_t>((m - 1) * e * 6));
  for (int k = 1; k < m; ++k) {
    // First vertex indices of the previous ring and of this one. With e = 5 and k = 1 they are 0
    // and 5, and j = 0 gives the quad 0, 5, 6, 1. No triangles close the two ends of the tube.
    const int a = (k - 1) * e, b = k * e;
    for (int j = 0; j < e - 1; ++j) SetQuad(tris, a + j, b + j, b + j + 1, a + j + 1);
    // Closes the ring by returning to its first vertices instead of duplicating them: for the same
    // ring the quad is 4, 9, 5, 0.
    SetQuad(tris, a + e - 1, b + e - 1, b, a);
  }
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(vnormals));
  mesh->SetTriangles(std::move(tris));
  mesh->RecalculateBounds();
  return mesh;
}

void PolyPipe::SetQuad(std::vector<int>& tris, int i0, int i1, int i2, int i3) {
  tris.insert(tris.end(), {i0, i1, i2, i0, i2, i3});
}

void PolyPipe::RecalculateMesh() {
  engine::MeshFilter* mf = m_meshFilter.Get();
  if (!mf) return;
  if (engine::Mesh* old = mf->GetSharedMesh()) {
    mf->SetSharedMesh(nullptr);
    engine::Object::DestroyImmediate(old);
  }
  // A new mesh is allocated each time, and the filter holds it until the next rebuild or
  // OnDestroy.
  mf->SetSharedMesh(MakePipeMesh(GetBendedPolyline(), 5, 5, m_fPipeRadius));
}

void PolyPipe::GLPolyLine(const std::vector<Vector3>& points) {
  engine::GL::Begin(engine::GL::LINES);
  // LINES takes vertices in pairs, so inner points are sent twice: three points give four
  // vertices. Writing i + 1 < size() keeps an empty list from wrapping the unsigned size.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    engine::GL::Vertex(points[i]);
    engine::GL::Vertex(points[i + 1]);
  }
  engine::GL::End();
}

void PolyPipe::DrawCentreLine(engine::Camera* camera) const {
  if (!camera || !m_bDrawGL || !s_glMaterial.Exists()) return;
  // The layer number selects one bit of the camera's mask, for example layer 3 tests bit value 8.
  if ((camera->GetCullingMask() & (1 << GetSceneObject().GetLayer())) == 0) return;
  engine::GL::SetPass(s_glMaterial.Get());
  engine::GL::PushMatrix();
  // The samples are in the pipe's local coordinates, so its matrix has to be applied here; the
  // push and pop keep it from affecting later drawing.
  engine::GL::MultMatrix(GetTransform().GetLocalToWorldMatrix());
  engine::GL::Color(engine::Color(0, 1, 0, 1));
  GLPolyLine(GetBendedPolyline().ExplodeToLinearPoints(8));
  engine::GL::PopMatrix();
}

/* SELECTION AND HANDLE */

void PolyPipe::ShowHandle() {
  HandlesManager* handles = HandlesManager::Instance();
  if (!handles) return;
  if (auto* gizmo = dynamic_cast<PointsGizmo*>(handles->ShowHandle(HandlesManager::HandleType::CustomPoints)))
    SetupCustomPointsHandle(gizmo);
}

void PolyPipe::SetupCustomPointsHandle(PointsGizmo* gizmo) {
  if (!gizmo || !m_meshFilter.Exists()) return;
  // The gizmo sits at the origin without rotation, so the world points given to it are also its
  // local ones.
  gizmo->GetTransform().SetPositionAndRotation(Vector3::Zero(), engine::Quaternion::Identity());
  gizmo->points = GetPoints();
  gizmo->surfaceLayerMask = ~0;  // every layer
  gizmo->onPointMovedOnSurface = [self = engine::Handle<PolyPipe>(this)](int i, const Vector3& p, const Vector3& n) {
    PolyPipe* pipe = self.Get();
    if (!pipe) return;
    // The hit point is lifted along the surface normal so that the tube rests on the surface: a
    // hit at height 0 on a floor with radius 0.2 puts the centre line at 0.2.
    const Vector3 local = pipe->GetTransform().InverseTransformPoint(p + n * pipe->m_fPipeRadius);
    if (pipe->m_basePolyline.SetPointAt(local, i)) pipe->RecalculateMesh();
  };
}

void PolyPipe::OnDeselectPipe() {
  // Hides every handle the manager shows, not only this pipe's.
  if (HandlesManager* handles = HandlesManager::Instance()) handles->HideAllHandles();
}

}  // namespace DuduverudIzeriv::PipesConstructor
