#pragma once
// NavMeshSurface: builds a walking mesh for agents from the render meshes of the scene (or of
// the surface's own subtree) with recastnavigation, and answers point queries on it. One tile,
// built on request; a copy starts without a mesh. The meshes of walking bodies (an object with a
// character controller, and what hangs below it) are left out: they move over the mesh and are
// no obstacles of it. Main thread only; no lifecycle steps.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
struct NavMeshData;
}

// Which meshes a build takes: every active one in the world, or only the surface's subtree.
enum class CollectObjects { All = 0, Children = 2 };

class NavMeshSurface final : public Component {
 public:
  NavMeshSurface();
  NavMeshSurface(const NavMeshSurface& other);
  ~NavMeshSurface() override;

  CollectObjects collectObjects = CollectObjects::All;
  int layerMask = ~0;          // meshes on these layers are walked on or block
  float agentRadius = 0.25f;   // metres
  float agentHeight = 1.8f;    // metres
  float agentMaxClimb = 0.3f;  // metres
  float agentMaxSlope = 45.0f; // degrees
  float cellSize = 0.05f;      // metres across
  float cellHeight = 0.02f;    // metres up

  // Replaces the mesh by a new build; false (no mesh, the reason logged) when nothing to walk
  // on was found or the build failed. The same triangles and settings as the mesh in force was
  // built from keep that mesh (the triangles are gathered and compared, not built again).
  bool BuildNavMesh();
  // Builds made since creation, kept meshes not counted.
  int BuildCount() const { return builds_; }
  void RemoveData();
  bool HasNavMesh() const;
  int PolygonCount() const;
  // The nearest point on the mesh within maxDistance of `p` (horizontally and vertically).
  bool SamplePosition(const Vector3& p, float maxDistance, Vector3& hit) const;
  // From the mesh point nearest `from` towards `to`, staying on the mesh: where the move ends
  // (at the mesh's edge when `to` lies beyond it). False when `from` is off the mesh.
  bool MoveAlongSurface(const Vector3& from, const Vector3& to, Vector3& result, float searchDistance = 2.0f) const;
  // The corners of the shortest walk from `from` to `to` (both taken to the mesh within
  // `searchDistance`), the start first and the end last. When `to` cannot be reached the walk
  // ends at the reachable point nearest to it and `complete` is false. False, no corners, when
  // there is no mesh or either end is off it.
  bool FindPath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners, bool& complete,
                float searchDistance = 2.0f) const;

 private:
  std::unique_ptr<detail::NavMeshData> data_;
  std::uint64_t builtFrom_ = 0;  // fingerprint of the triangles and settings of the mesh in force
  int builds_ = 0;
};

}  // namespace engine
