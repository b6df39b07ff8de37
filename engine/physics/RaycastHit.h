#pragma once
// RaycastHit: what a ray or box cast hit. Plain data; callers may change it.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
  Vector3 point;
  // Outward surface normal at the point (for casts: from the collider towards the cast shape).
  Vector3 normal;
  float distance = 0.0f;
  Handle<Collider> collider;
  // Mesh colliders: the mesh triangle and the barycentric weights of the point in it.
  int triangleIndex = -1;
  Vector3 barycentricCoordinate;

  Collider* GetCollider() const { return collider.Get(); }
  // The hit collider's transform, or null.
  Transform* GetTransform() const;
};

}  // namespace engine
