#pragma once
// RendererRaycast: rays against the rendered triangles of mesh renderers rather than against
// colliders, for picks that must see through a large object's box. Only active, enabled mesh
// renderers with a mesh count; both faces of a triangle are hit. Each renderer's world bounds are
// tested first, so a query costs one box test per renderer plus the triangles of those the ray
// enters. Main thread only.

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

class Renderer;
class SceneObject;

struct RendererHit {
  Renderer* renderer = nullptr;  // valid for the current call only
  Vector3 point;
  Vector3 normal;  // of the hit triangle, facing the ray's origin
  float distance = 0;
};

class RendererRaycast {
 public:
  RendererRaycast() = delete;
  // The nearest hit on the renderers of `root` and its descendants.
  static bool Raycast(const Ray& ray, const SceneObject& root, RendererHit& hit, float maxDistance);
  // The nearest hit on every renderer of the current world.
  static bool Raycast(const Ray& ray, RendererHit& hit, float maxDistance);
};

}  // namespace engine
