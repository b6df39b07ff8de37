#pragma once
// NavMesh: point and path queries over the walking meshes of all active NavMeshSurface
// components of the current world (the nearest answer wins). Main thread only.

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

struct NavMeshHit {
  Vector3 position;
  float distance = 0;
  bool hit = false;
};

// One walk between two points: its corners, start first.
struct NavMeshPath {
  std::vector<Vector3> corners;
  bool complete = false;
};

class NavMesh {
 public:
  static constexpr int AllAreas = -1;

  // The nearest mesh point within maxDistance of `p`; the area mask is accepted for callers
  // (every mesh here has one walkable area).
  static bool SamplePosition(const Vector3& p, NavMeshHit& hit, float maxDistance, int areaMask = AllAreas);
  // From `from` towards `to` along the mesh nearest to `from`; false when `from` is off every mesh.
  static bool MoveAlongSurface(const Vector3& from, const Vector3& to, Vector3& result);
  // The walk from `from` to `to` on the surface whose mesh is nearest to `from`.
  static bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path);
};

}  // namespace engine
