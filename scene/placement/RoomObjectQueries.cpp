// RoomObject: geometry queries other subsystems ask of a room object: anchor points seen from the
// camera, the side of a point, the objects inside its bounds and a sit-down point on its model.

#include <cmath>
#include <limits>

#include "core/utils/UtilsHierarchy.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/box/BoxArea.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

using engine::Vector3;

namespace {

// Zero yields 0 rather than a sign, so a zero scale on X or Z makes GetRelativeSide answer Center.
float SignOf(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

RoomObject::RelativeSide SideOf(float v) {
  // Mind the order: a positive value is Left and a negative one Right. Center needs exactly zero.
  if (v > 0) return RoomObject::RelativeSide::Left;
  if (v < 0) return RoomObject::RelativeSide::Right;
  return RoomObject::RelativeSide::Center;
}

// Nearest hit of the ray on the triangles of the active, enabled renderers under `root`.
bool RendererRaycast(const engine::Ray& ray, const engine::SceneObject& root, Vector3& point) {
  float best = std::numeric_limits<float>::infinity();
  for (const engine::MeshFilter* mf : root.GetComponentsInChildren<engine::MeshFilter>(false)) {
    const engine::Renderer* ren = mf->GetSceneObject().GetComponent<engine::Renderer>();
    const engine::Mesh* mesh = mf->GetSharedMesh();
    if (!ren || !ren->IsActiveAndEnabled() || !mesh) continue;
    const engine::Transform& t = mf->GetTransform();
    const std::vector<Vector3>& v = mesh->GetVertices();
    const std::vector<int> tris = mesh->GetTriangles();
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
      // The corners are taken to world space, because the ray is given there and each mesh has its
      // own transform.
      const Vector3 a = t.TransformPoint(v[static_cast<std::size_t>(tris[i])]);
      const Vector3 e1 = t.TransformPoint(v[static_cast<std::size_t>(tris[i + 1])]) - a;
      const Vector3 e2 = t.TransformPoint(v[static_cast<std::size_t>(tris[i + 2])]) - a;
      const Vector3 p = Vector3::Cross(ray.direction, e2);
      const float det = Vector3::Dot(e1, p);
      // A determinant near zero means that the ray runs parallel to the triangle or that the
      // triangle has no area, and dividing by it would give useless values. Taking fabs lets
      // triangles count from both sides.
      if (std::fabs(det) < 1e-9f) continue;
      const Vector3 s = ray.origin - a;
      const float u = Vector3::Dot(s, p) / det;
      // u and w are barycentric weights: the hit lies inside the triangle when neither is negative
      // and their sum is at most 1.
      if (u < 0 || u > 1) continue;
      const Vector3 q = Vector3::Cross(s, e1);
      const float w = Vector3::Dot(ray.direction, q) / det;
      if (w < 0 || u + w > 1) continue;
      const float d = Vector3::Dot(e2, q) / det;
      // Negative distances lie behind the ray's origin and are ignored.
      if (d >= 0 && d < best) best = d;
    }
  }
  // Still infinite means that nothing was hit, and point is then left unwritten.
  if (best == std::numeric_limits<float>::infinity()) return false;
  point = ray.GetPoint(best);
  return true;
}

}  // namespace

std::array<Vector3, 8> RoomObject::GetProjectionAnchoredPoints(const Vector3& camPosition) const {
  const Vector3 c = GetTransform().InverseTransformPoint(camPosition);
  const engine::Bounds b = LocalBounds();
  const Vector3 mn = b.min(), mx = b.max(), ce = b.center;
  // The points lie on one Z face of the box, chosen by the side of the local origin the camera is
  // on: a camera at local z = -2 selects mx.z.
  const float z = Vector3::Dot(c, Vector3::Forward()) < 0 ? mx.z : mn.z;
  // The points run around the face from the corner of least x and greatest y, along the top edge
  // first. GetCameraRelativeAnchoredPoint picks them by index, so the order must not change. They
  // are in local space.
  return {Vector3(mn.x, mx.y, z), Vector3(ce.x, mx.y, z), Vector3(mx.x, mx.y, z), Vector3(mx.x, ce.y, z),
          Vector3(mx.x, mn.y, z), Vector3(ce.x, mn.y, z), Vector3(mn.x, mn.y, z), Vector3(mn.x, ce.y, z)};
}

Vector3 RoomObject::GetCameraRelativeAnchoredPoint(ROAnchor anchor, const Vector3& camPosition) const {
  const std::array<Vector3, 8> pts = GetProjectionAnchoredPoints(camPosition);
  // The default equals UpCenter, so a value outside the enumeration still gives a valid index.
  std::size_t i = 1;
  switch (anchor) {
    case ROAnchor::UpLeft: i = 0; break;
    case ROAnchor::UpRight: i = 2; break;
    case ROAnchor::RightCenter: i = 3; break;
    case ROAnchor::DownRight: i = 4; break;
    case ROAnchor::DownCenter: i = 5; break;
    case ROAnchor::DownLeft: i = 6; break;
    case ROAnchor::LeftCenter: i = 7; break;
    case ROAnchor::UpCenter: i = 1; break;
  }
  return GetTransform().TransformPoint(pts[i]);
}

RoomObject::RelativeSide RoomObject::GetRelativeSide(const Vector3& point) const {
  const Vector3 ls = GetTransform().GetLocalScale();
  // Mirroring on X or Z alone flips the sign, while mirroring on both cancels out: a scale of
  // (-1,1,1) gives -1 and (-1,1,-1) gives 1.
  const float m = SignOf(ls.x * ls.z);
  const Vector3 local = GetTransform().InverseTransformPoint(point);
  return SideOf(Vector3::Dot(local, GetInnerLocalDirByFacialDirection(Vector3::Right())) * m);
}

RoomObject::RelativeSide RoomObject::GetRelativeSide(const Vector3& point, const engine::Transform& relativeTransform) const {
  const Vector3 ls = GetTransform().GetLocalScale();
  const float m = SignOf(ls.x * ls.z);
  // Rounding to two decimals leaves a narrow middle band: an x of 0.004 becomes 0 and counts as
  // Center.
  const float x = engine::Mathf::Round(relativeTransform.InverseTransformPoint(point).x, 2);
  return SideOf(m * x);
}

std::vector<RoomObject*> RoomObject::GetInBoundOnjects() const {
  std::vector<RoomObject*> inside;
  BoxArea* area = ParentArea();
  if (!PlanAreaFloors() || !area) return inside;
  const engine::Bounds b = RoomLocalBounds();
  for (BoxObject* bo : area->BoxObjects()) {
    auto* ro = dynamic_cast<RoomObject*>(bo);
    // Both boxes are in room space, so they can be compared directly. Overlapping is enough; the
    // other object need not lie wholly inside.
    if (ro && ro != this && ro->RoomLocalBounds().Intersects(b)) inside.push_back(ro);
  }
  return inside;
}

bool RoomObject::TryGetOptimalSitDownPosition(float upperLegLength, Vector3& pos) const {
  (void)upperLegLength;
  // Cleared first, so pos is zero whenever the method returns false.
  pos = Vector3::Zero();
  const engine::Transform* skin = SkinTrs();
  if (!skin) return false;
  // The ray starts higher than the box by using its diagonal, which no rotation can exceed. A box
  // of 0.6 by 1.2 by 0.4 gives 1.4. Cast straight down, it meets the topmost surface first.
  const engine::Ray ray(WPos() + Vector3::Up() * LocalBounds().size().Magnitude(), Vector3::Down());
  return RendererRaycast(ray, skin->GetSceneObject(), pos);
}

Vector3 RoomObject::GetOprimalLayDownDirection() const {
  const engine::Quaternion r = GetWorldRotationByFacialDirection();
  // Picks the longer horizontal side: 2.2 wide and 0.9 deep gives Right, 1.6 wide and 2.0 deep
  // gives Forward. Equal sides give Forward.
  return DepthFD() < WidthFD() ? r * Vector3::Right() : r * Vector3::Forward();
}

void RoomObject::GetOptimalSitDownTest() const {
  Vector3 pos;
  if (!TryGetOptimalSitDownPosition(0, pos)) {
    engine::Log::Error("Fail");
    return;
  }
  // The marker has no collider, so it cannot get in the way of physics casts. Each successful call
  // adds another one.
  engine::SceneObject* marker = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Sphere);
  if (!marker) return;
  marker->GetTransform().SetPosition(pos);
  marker->GetTransform().SetLocalScale(Vector3(0.1f, 0.1f, 0.1f));
}

}  // namespace DuduverudIzeriv
