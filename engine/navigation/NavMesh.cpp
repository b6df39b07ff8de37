/*
 * Answers navigation queries by asking the current world's surfaces that have a mesh.
 * SamplePosition compares the answers of all of them, while the other two queries pick the surface
 * nearest the start and leave the whole job to it, so one walk stays on one surface.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Built anew for each query. Without a current world it is empty, and the queries return false.
std::vector<NavMeshSurface*> Surfaces() {
  std::vector<NavMeshSurface*> out;
  if (World* world = World::CurrentOrNull())
    for (NavMeshSurface* s : world->FindObjectsOfType<NavMeshSurface>())
      if (s->HasNavMesh()) out.push_back(s);
  return out;
}

}  // namespace

bool NavMesh::SamplePosition(const Vector3& p, NavMeshHit& hit, float maxDistance, int /*areaMask*/) {
  // On a miss the caller gets p with distance 0, so hit must be checked first.
  hit = NavMeshHit{p, 0, false};
  for (NavMeshSurface* surface : Surfaces()) {
    Vector3 found;
    if (!surface->SamplePosition(p, maxDistance, found)) continue;
    const float d = (found - p).Magnitude();
    // The first find must be taken unconditionally, because distance starts at 0; ties keep the
    // earlier surface.
    if (!hit.hit || d < hit.distance) hit = NavMeshHit{found, d, true};
  }
  return hit.hit;
}

namespace {

NavMeshSurface* NearestSurface(const Vector3& p) {
  NavMeshSurface* best = nullptr;
  float bestDistance = 0;
  for (NavMeshSurface* surface : Surfaces()) {
    Vector3 found;
    // A start more than 2 units from a mesh does not count as on it.
    if (!surface->SamplePosition(p, 2.0f, found)) continue;
    const float d = (found - p).Magnitude();
    if (!best || d < bestDistance) {
      best = surface;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace

bool NavMesh::MoveAlongSurface(const Vector3& from, const Vector3& to, Vector3& result) {
  result = to;
  NavMeshSurface* surface = NearestSurface(from);
  return surface && surface->MoveAlongSurface(from, to, result);
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) {
  // Drops corners left from an earlier query.
  path = NavMeshPath{};
  NavMeshSurface* best = nullptr;
  float bestDistance = 0;
  for (NavMeshSurface* surface : Surfaces()) {
    Vector3 found;
    if (!surface->SamplePosition(from, 2.0f, found)) continue;
    const float d = (found - from).Magnitude();
    if (!best || d < bestDistance) {
      best = surface;
      bestDistance = d;
    }
  }
  return best && best->FindPath(from, to, path.corners, path.complete);
}

}  // namespace engine
