#include "engine/render/RendererRaycast.h"

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Moeller-Trumbore against one renderer's mesh in world space; keeps the nearest hit below `best`.
bool HitRenderer(const Ray& ray, MeshRenderer& renderer, float& best, RendererHit& hit) {
  if (!renderer.IsActiveAndEnabled()) return false;
  const MeshFilter* filter = renderer.GetSceneObject().GetComponent<MeshFilter>();
  const Mesh* mesh = filter ? filter->GetSharedMesh() : nullptr;
  if (!mesh) return false;
  float entry = 0;
  if (!renderer.GetBounds().IntersectRay(ray, entry) || entry > best) return false;
  const Matrix4x4 m = renderer.GetTransform().GetLocalToWorldMatrix();
  const std::vector<Vector3>& v = mesh->GetVertices();
  const std::vector<int> tris = mesh->GetTriangles();
  bool found = false;
  for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
    const std::size_t ia = static_cast<std::size_t>(tris[i]), ib = static_cast<std::size_t>(tris[i + 1]),
                      ic = static_cast<std::size_t>(tris[i + 2]);
    if (ia >= v.size() || ib >= v.size() || ic >= v.size()) continue;
    const Vector3 a = m.MultiplyPoint3x4(v[ia]), b = m.MultiplyPoint3x4(v[ib]), c = m.MultiplyPoint3x4(v[ic]);
    const Vector3 e1 = b - a, e2 = c - a;
    const Vector3 p = Vector3::Cross(ray.direction, e2);
    const float det = Vector3::Dot(e1, p);
    if (det > -1e-12f && det < 1e-12f) continue;
    const float inv = 1.0f / det;
    const Vector3 s = ray.origin - a;
    const float u = Vector3::Dot(s, p) * inv;
    if (u < 0 || u > 1) continue;
    const Vector3 q = Vector3::Cross(s, e1);
    const float w = Vector3::Dot(ray.direction, q) * inv;
    if (w < 0 || u + w > 1) continue;
    const float d = Vector3::Dot(e2, q) * inv;
    if (d < 0 || d >= best) continue;
    best = d;
    Vector3 n = Vector3::Cross(e1, e2).Normalized();
    if (Vector3::Dot(n, ray.direction) > 0) n = -n;
    hit.renderer = &renderer;
    hit.point = ray.GetPoint(d);
    hit.normal = n;
    hit.distance = d;
    found = true;
  }
  return found;
}

}  // namespace

bool RendererRaycast::Raycast(const Ray& ray, const SceneObject& root, RendererHit& hit, float maxDistance) {
  float best = maxDistance;
  bool found = false;
  for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>(false)) found |= HitRenderer(ray, *r, best, hit);
  return found;
}

bool RendererRaycast::Raycast(const Ray& ray, RendererHit& hit, float maxDistance) {
  World* world = World::CurrentOrNull();
  if (!world) return false;
  float best = maxDistance;
  bool found = false;
  for (MeshRenderer* r : world->FindObjectsOfType<MeshRenderer>(false)) found |= HitRenderer(ray, *r, best, hit);
  return found;
}

}  // namespace engine
