#pragma once
// Physics: queries against the colliders of the current world. Every query reads the colliders
// and transforms as they are at the call. Colliders count when enabled on an active object, in a
// layer of the mask; trigger colliders follow the trigger rule. Solid shapes are not hit by rays
// or casts that start inside them: box casts ignore every collider the start box already overlaps
// and report the first hit along the sweep. Results are sorted nearest first.

#include <span>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Transform;

// Numbering kept as saved by the callers.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

class Physics {
 public:
  static constexpr int kIgnoreRaycastLayer = 1 << 2;
  static constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
  static constexpr int kAllLayers = ~0;

  // The trigger rule behind UseGlobal (true: triggers are hit).
  static bool GetQueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // Whether rays hit the back side of mesh triangles (false: front faces only).
  static bool GetQueriesHitBackfaces();
  static void SetQueriesHitBackfaces(bool hit);

  /* RAYS */
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::kInfinity,
                      int layerMask = kDefaultRaycastLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, float maxDistance = Mathf::kInfinity, int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // One hit per collider.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::kInfinity,
                                            int layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The nearest hits into `results`; returns how many were written.
  static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Mathf::kInfinity,
                             int layerMask = kDefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  /* BOX CASTS (an oriented box of half extents moved along direction) */
  static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction, RaycastHit& hit,
                      const Quaternion& orientation = Quaternion::Identity(), float maxDistance = Mathf::kInfinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> BoxCastAll(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                                            const Quaternion& orientation = Quaternion::Identity(),
                                            float maxDistance = Mathf::kInfinity, int layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // BoxCast against the colliders of `within` and its descendants alone (a body laying out its
  // own parts): what it costs grows with that subtree, not with the world.
  static bool BoxCastWithin(const Transform& within, const Vector3& center, const Vector3& halfExtents,
                            const Vector3& direction, RaycastHit& hit, const Quaternion& orientation = Quaternion::Identity(),
                            float maxDistance = Mathf::kInfinity, int layerMask = kDefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  /* OVERLAPS (touching does not count) */
  static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation = Quaternion::Identity(), int layerMask = kAllLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation = Quaternion::Identity(),
                       int layerMask = kDefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool CheckSphere(const Vector3& center, float radius, int layerMask = kDefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
