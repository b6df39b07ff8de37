/*
 * Casts a ray into the room and reports the object, floor, wall or roof it meets, in the manager's
 * local space. PlacementRaycast tries objects first if the mask asks for them, refining the
 * collider hit with MeshRaycast; failing that, it casts again without the objects layer and sorts
 * the surface by tag.
 */
#include "scene/RoomManager.h"

#include <limits>

#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/room/IWallRaycastHitFix.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

namespace {

constexpr float kPlacementReach = 100000.0f;

// The nearest hit of the ray on the triangles of the meshes under `root`.
bool MeshRaycast(const engine::Ray& ray, engine::SceneObject& root, engine::Vector3& point) {
  float best = std::numeric_limits<float>::infinity();
  for (const engine::MeshFilter* mf : root.GetComponentsInChildren<engine::MeshFilter>(false)) {
    const engine::Mesh* mesh = mf->GetSharedMesh();
    if (!mesh) continue;
    const engine::Transform& t = mf->GetTransform();
    const std::vector<engine::Vector3>& v = mesh->GetVertices();
    const std::vector<int> tris = mesh->GetTriangles();
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
      // The ray is in world space, so the corners are brought there too.
      const engine::Vector3 a = t.TransformPoint(v[tris[i]]), b = t.TransformPoint(v[tris[i + 1]]),
                            c = t.TransformPoint(v[tris[i + 2]]);
      // Moeller-Trumbore, both faces.
      const engine::Vector3 e1 = b - a, e2 = c - a;
      const engine::Vector3 p = engine::Vector3::Cross(ray.direction, e2);
      const float det = engine::Vector3::Dot(e1, p);
      // Near zero, the ray is parallel to the triangle or the triangle has no area, and the
      // division below would blow up. Either sign passes, so back faces count.
      if (det > -1e-9f && det < 1e-9f) continue;
      const float inv = 1.0f / det;
      const engine::Vector3 s = ray.origin - a;
      const float u = engine::Vector3::Dot(s, p) * inv;
      if (u < 0 || u > 1) continue;
      const engine::Vector3 q = engine::Vector3::Cross(s, e1);
      const float w = engine::Vector3::Dot(ray.direction, q) * inv;
      // u and w weigh the two edges: 0.3 and 0.5 lie inside, while 0.7 and 0.5 add up to 1.2 and
      // miss.
      if (w < 0 || u + w > 1) continue;
      const float d = engine::Vector3::Dot(e2, q) * inv;
      if (d >= 0 && d < best) best = d;
    }
  }
  if (best == std::numeric_limits<float>::infinity()) return false;
  point = ray.GetPoint(best);
  return true;
}

bool HasBit(int mask, RoomObject::ObjectPlacement bit) { return (mask & static_cast<int>(bit)) != 0; }

}  // namespace

bool RoomManager::DisableCollisions() { return RoomObject::s_disableCollisions; }

void RoomManager::SetDisableCollisions(bool value) { RoomObject::s_disableCollisions = value; }

bool RoomManager::PlacementRaycast(const engine::Vector3& origin, const engine::Vector3& direction, PlacementHit& hit,
                                   int placementMask) const {
  using P = RoomObject::ObjectPlacement;
  const engine::Transform& t = GetTransform();
  const engine::Quaternion invRot = engine::Quaternion::Inverse(t.GetRotation());
  auto fill = [&](const engine::Vector3& point, const engine::Vector3& normal, engine::Collider* col, P placement,
                  bool renderer) {
    hit.point = t.InverseTransformPoint(point);
    hit.normal = invRot * normal;
    hit.collider = col;
    hit.placement = placement;
    hit.isRendererHit = renderer;
  };
  auto none = [&] {
    // Clears the result, so a failed call leaves no data from an earlier hit.
    hit = PlacementHit();
    return false;
  };
  const engine::Ray ray(origin, direction);
  const int objects = 1 << ObjectsLayer(), constructing = 1 << ConstructingLayer(), bounds = 1 << AreaBoundLayer();
  engine::RaycastHit rh;
  // Bounds and constructing layers join this cast so that a wall in front of an object blocks it.
  if (HasBit(placementMask, P::OtherObjects) && ObjectsLayer() >= 0 &&
      engine::Physics::Raycast(ray, rh, kPlacementReach, objects | constructing | bounds)) {
    engine::Collider* col = rh.GetCollider();
    if (col && col->GetSceneObject().GetLayer() == ObjectsLayer()) {
      engine::Vector3 meshPoint;
      const bool onMesh = MeshRaycast(ray, col->GetSceneObject(), meshPoint);
      // If the ray meets the collider but no triangle, the collider's point is used. The normal is
      // the collider's in both cases.
      fill(onMesh ? meshPoint : rh.point, rh.normal, col, P::OtherObjects, onMesh);
      return true;
    }
  }
  // Without the objects layer, an object the mask does not ask for cannot hide the surface behind
  // it.
  if (!engine::Physics::Raycast(ray, rh, kPlacementReach, bounds | constructing)) return none();
  engine::Collider* col = rh.GetCollider();
  if (!col) return none();
  const engine::SceneObject& go = col->GetSceneObject();
  if (HasBit(placementMask, P::Floor) && go.CompareTag("floor")) {
    fill(rh.point, rh.normal, col, P::Floor, false);
    return true;
  }
  if (HasBit(placementMask, P::Wall) && go.CompareTag("wall")) {
    // The wall may correct the hit, so this must run before fill copies it.
    if (auto* fix = go.GetComponent<IWallRaycastHitFix>()) fix->FixWallRaycastHit(rh);
    fill(rh.point, rh.normal, col, P::Wall, false);
    return true;
  }
  if (HasBit(placementMask, P::Roof) && go.CompareTag("roof")) {
    fill(rh.point, rh.normal, col, P::Roof, false);
    return true;
  }
  // The nearest surface has no wanted tag; the ray is not followed beyond it.
  return none();
}

}  // namespace DuduverudIzeriv
