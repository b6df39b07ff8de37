/*
 * Lets the user shape a flat polygon point by point and turns it into a thick mesh. The outline in
 * m_list2DPoints is the source of everything else: each edit changes it and then calls
 * UpdateDynamicMesh, which rebuilds the mesh and resizes the box. Its points are local to the mesh
 * filter's transform, so clicks and dragged handles are converted from world space first. The
 * gizmo holds its own world-space copy of the points, which has to be refreshed after an edit.
 */
#include "scene/objects/DynamicMeshRoomObject.h"

#include <cmath>
#include <limits>

#include "core/base/Provider.h"
#include "core/geometry/PrimitiveHelper.h"
#include "core/geometry/Triangulator.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "scene/records/RoomObjectKindsData.h"
#include "scene/room/IRoomObjectsRegistry.h"

namespace DuduverudIzeriv {

using engine::Vector2;
using engine::Vector3;

namespace {

// The closest point of segment ab to p.
Vector2 ClosestOnSegment(const Vector2& p, const Vector2& a, const Vector2& b) {
  const Vector2 ab = b - a;
  const float len = ab.SqrMagnitude();
  // Two equal outline points make an edge of no length, which would divide by zero below.
  if (len <= 0) return a;
  // Position of p's projection along the edge, 0 at a and 1 at b, then clamped to the ends. For a
  // = (0, 0), b = (4, 0), p = (6, 3): 24 / 16 = 1.5, clamped to 1, gives (4, 0).
  float t = Vector2::Dot(p - a, ab) / len;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return a + ab * t;
}

}  // namespace

void DynamicMeshRoomObject::OnCreate() {
  RoomObject::OnCreate();
  InitStartMesh();
}

// Acts only during point editing, which ShowHandle turns on. The handle is set up again after the
// click so that it shows the new point.
void DynamicMeshRoomObject::OnUpdate() {
  if (!m_isSelected || !engine::Input::GetMouseButtonDown(1)) return;
  const IRoomObjectsRegistry* editor = Provider<IRoomObjectsRegistry>::Get();
  engine::Camera* cam = engine::Camera::GetMain();
  if (!editor || !editor->HasCurrentRoomObject() || !cam) return;
  AddPointOnClosestSegment(cam->ScreenPointToRay(engine::Input::MousePosition()));
  SetupCustomPointsHandle();
}

// The holder is built only when the mesh filter is missing, but the outline is reset to the
// hexagon on every call, so calling this again discards the user's edits.
void DynamicMeshRoomObject::InitStartMesh() {
  if (!m_meshFilter.Exists()) {
    if (engine::Transform* skin = SkinTrs()) engine::Object::DestroyImmediate(&skin->GetSceneObject());
    engine::SceneObject* quad = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Quad);
    engine::SceneObject* holder = engine::SceneObject::Create("DynamicMeshGO");
    quad->GetTransform().SetParent(&holder->GetTransform(), false);
    auto* mf = quad->GetComponent<engine::MeshFilter>();
    // UpdateDynamicMesh destroys the mesh it replaces. The primitive's mesh was not made here, so
    // it is detached first and never reaches that step.
    mf->SetSharedMesh(nullptr);
    m_meshFilter = mf;
    AttachSkinGOWithMeshScale(holder);
  }
  m_list2DPoints.clear();
  // The circle lies in the x-z plane; its z becomes the outline's y.
  for (const Vector3& v : PrimitiveHelper::GetCircleVertices(1, 6, 0)) m_list2DPoints.emplace_back(v.x, v.z);
  UpdateDynamicMesh();
}

// The new mesh is built before the old one is touched, so an outline that cannot be triangulated
// leaves the previous mesh showing.
void DynamicMeshRoomObject::UpdateDynamicMesh() {
  engine::MeshFilter* mf = m_meshFilter.Get();
  if (m_list2DPoints.size() <= 2 || !mf) return;
  engine::Mesh* mesh = nullptr;
  try {
    // The triangulator may reverse its outline: it gets a copy, the stored order stays.
    std::vector<Vector2> outline = m_list2DPoints;
    mesh = Triangulator(outline).ToThickMesh(1);
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("DynamicMeshRoomObject: ") + e.what());
    return;
  }
  // Each rebuild makes a new mesh, so the old one is destroyed here; otherwise meshes would pile
  // up while a point is dragged.
  if (engine::Mesh* old = mf->GetSharedMesh()) engine::Object::DestroyImmediate(old);
  mf->SetSharedMesh(mesh);
  SetSizesLikeSkin();
}

// Keeps the outline's order, so entry i here is entry i of m_list2DPoints; the gizmo's callback
// index depends on that.
std::vector<Vector3> DynamicMeshRoomObject::GetWorldPoints() const {
  std::vector<Vector3> out;
  const engine::MeshFilter* mf = m_meshFilter.Get();
  if (!mf) return out;
  const engine::Transform& t = mf->GetTransform();
  out.reserve(m_list2DPoints.size());
  for (const Vector2& p : m_list2DPoints) out.push_back(t.TransformPoint(Vector3(p.x, p.y, 0)));
  return out;
}

bool DynamicMeshRoomObject::MeshPlaneRaycast(const engine::Ray& worldRay, Vector3& point) const {
  point = Vector3::Zero();
  const engine::MeshFilter* mf = m_meshFilter.Get();
  if (!mf) return false;
  const engine::Transform& t = mf->GetTransform();
  // This is the plane where the holder's local z is 0, the one the outline lies in.
  const engine::Plane plane(t.GetForward(), t.GetPosition());
  float enter = 0;
  if (!plane.Raycast(worldRay, enter)) return false;
  point = worldRay.GetPoint(enter);
  return true;
}

bool DynamicMeshRoomObject::AddPointOnClosestSegment(const engine::Ray& worldRay) {
  Vector3 point;
  MeshPlaneRaycast(worldRay, point);
  return AddPointOnClosestSegment(point);
}

// Uses two local spaces: the bounds test is in the object's, the edge search in the mesh filter's.
// The test is against the box, not the polygon, so a point outside the outline but inside the box
// is accepted and pulls the outline outwards.
bool DynamicMeshRoomObject::AddPointOnClosestSegment(const Vector3& worldPoint) {
  const engine::MeshFilter* mf = m_meshFilter.Get();
  if (!mf || m_list2DPoints.size() < 3) return false;
  if (!LocalBounds().Contains(GetTransform().InverseTransformPoint(worldPoint))) return false;
  const Vector3 local = mf->GetTransform().InverseTransformPoint(worldPoint);
  const Vector2 p(local.x, local.y);
  const std::size_t n = m_list2DPoints.size();
  std::size_t best = 0;
  float bestSqr = std::numeric_limits<float>::infinity();
  for (std::size_t j = 0; j < n; ++j) {
    // The modulo closes the outline: with 6 points, edge 5 runs from point 5 back to point 0.
    const Vector2 c = ClosestOnSegment(p, m_list2DPoints[j], m_list2DPoints[(j + 1) % n]);
    const float d = (c - p).SqrMagnitude();
    if (d < bestSqr) {  // strictly nearer: the earlier segment wins a tie
      bestSqr = d;
      best = j;
    }
  }
  // Edge j runs from point j to j + 1, so the new point goes in at best + 1. With 6 points, best =
  // 2 inserts at index 3, while the closing edge, best = 5, appends as index 6. The clicked point
  // itself is stored, not its projection on the edge.
  if (best + 1 < n)
    m_list2DPoints.insert(m_list2DPoints.begin() + static_cast<std::ptrdiff_t>(best + 1), p);
  else
    m_list2DPoints.push_back(p);
  UpdateDynamicMesh();
  return true;
}

// For the scale handle the base is not called, so the point handle takes its place. This is also
// where m_isSelected becomes true, which lets OnUpdate add points.
void DynamicMeshRoomObject::ShowHandle(HandlesManager::HandleType ht, bool smallSize) {
  (void)smallSize;
  if (ht == HandlesManager::HandleType::Scale) {
    m_isSelected = true;
    SetupCustomPointsHandle();
    return;
  }
  m_isSelected = false;
  RoomObject::ShowHandle(ht, false);
}

void DynamicMeshRoomObject::SetupCustomPointsHandle() {
  HandlesManager* handles = HandlesManager::Instance();
  if (!handles) return;
  auto* gizmo = dynamic_cast<PointsGizmo*>(handles->ShowHandle(HandlesManager::HandleType::CustomPoints));
  if (!gizmo) return;
  // The points given to the gizmo are in world space, so its own transform must be the identity or
  // they would be shifted twice.
  gizmo->GetTransform().SetPositionAndRotation(Vector3::Zero(), engine::Quaternion::Identity());
  gizmo->points = GetWorldPoints();
  // The gizmo keeps this callback, so both objects are held by handle and checked at each call.
  // The index is checked too, as the outline may have changed since the gizmo got its points.
  gizmo->onPointMoved = [self = engine::Handle<DynamicMeshRoomObject>(this),
                         g = engine::Handle<PointsGizmo>(gizmo)](int index, const Vector3& point) {
    DynamicMeshRoomObject* o = self.Get();
    engine::MeshFilter* mf = o ? o->m_meshFilter.Get() : nullptr;
    if (!mf || index < 0 || static_cast<std::size_t>(index) >= o->m_list2DPoints.size()) return;
    // Dropping the local z puts a point dragged off the plane back onto it.
    const Vector3 local = mf->GetTransform().InverseTransformPoint(point);
    o->m_list2DPoints[static_cast<std::size_t>(index)] = Vector2(local.x, local.y);
    o->UpdateDynamicMesh();
    // Read back after the rebuild, which also resizes the box, so the handles sit on the outline
    // as it now stands, not where the drag left them.
    if (PointsGizmo* pg = g.Get()) pg->points = o->GetWorldPoints();
  };
}

// Selecting does not start point editing; deselecting ends it and stops the object's running
// tasks.
void DynamicMeshRoomObject::OnChangeSelection(bool isSelected) {
  RoomObject::OnChangeSelection(isSelected);
  if (isSelected) return;
  m_isSelected = false;
  StopAllTasks();
}

std::shared_ptr<Serialization::BoxObjectData> DynamicMeshRoomObject::Serialize() {
  auto data = std::make_shared<Serialization::DynamicMeshRoomObjectData>();
  Serialize_BoxObject(data.get());
  Serialize_RoomObject(data.get());
  // Stored in the mesh filter's local coordinates, so loading can use the points without
  // conversion.
  data->arr2Dpoints = m_list2DPoints;
  return data;
}

void DynamicMeshRoomObject::Deserialize(const Serialization::BoxObjectData& data) {
  // The stored outline is built before the box takes its stored size, so that the model is
  // fitted to that size as it was when written (built after, the fit would shrink it again).
  const auto* dd = dynamic_cast<const Serialization::DynamicMeshRoomObjectData*>(&data);
  // A record without an outline keeps the shape the object already has.
  if (dd && !dd->arr2Dpoints.empty()) {
    m_list2DPoints = dd->arr2Dpoints;
    UpdateDynamicMesh();
  }
  RoomObject::Deserialize(data);
  // The base restore runs for any kind of record; the skin controller is restored only from this
  // class's own.
  if (!dd) return;
  DeserializeSkinController(dd->furnControllerData);
}

}  // namespace DuduverudIzeriv
