#pragma once
// MeshTransform: a mesh with the transform that places it and the renderer that draws it, and
// its axis-aligned box in world space. A short-lived record; it keeps handles, never pointers.

#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

class MeshTransform {
 public:
  // Throws std::invalid_argument "Mesh can't be null" / "Transform can't be null". A readable
  // mesh gets its own local bounds recomputed. The renderer may be missing for a readable mesh.
  MeshTransform(engine::Mesh* mesh, engine::Transform* transform, engine::Renderer* renderer);

  engine::Handle<engine::Mesh> mesh;
  engine::Handle<engine::Transform> trs;
  engine::Handle<engine::Renderer> rend;

  // `rend` when it is a skinned mesh renderer, else null.
  engine::SkinnedMeshRenderer* Smr() const;

  // Every vertex placed by the transform (position, rotation and scale).
  std::vector<engine::Vector3> GetWorldVertices() const;
  // Box from the smallest to the largest coordinates; the default box for no points.
  static engine::Bounds VertexToBounds(std::span<const engine::Vector3> points);
  engine::Bounds CalculateBoundsByWorldVertices() const;
  // The local vertex box placed by the transform's position and rotation only (a baked pose
  // already holds the scale).
  engine::Bounds CalculateBoundsBySkinnedMesh() const;
  // Renderer box for an unreadable mesh, the skinned form for a baked pose, else the world
  // vertices; a mesh without vertices gives a zero-size box at the transform's position.
  engine::Bounds CalculateWorldBounds() const;
};

}  // namespace DuduverudIzeriv
