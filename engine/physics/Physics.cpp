/*
 * Runs the world's ray, box-cast and overlap queries by filtering colliders and handing the
 * survivors to their own shape tests. Rays go through CastAll and box casts through Sweep; both
 * either keep the nearest hit, shrinking the search distance as they go, or gather one hit per
 * collider and sort by distance. Overlap queries return colliders in list order instead. Two
 * process-wide flags supply the default trigger rule and the back-face rule that mesh colliders
 * read.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

bool gHitTriggers = true;
bool gHitBackfaces = false;

// Applies the rules shared by all queries: alive, active and enabled, in the mask, and allowed by
// the trigger rule. With the default mask ~(1 << 2), a collider in layer 2 is dropped here.
bool Eligible(const Collider& c, int mask, QueryTriggerInteraction triggers) {
  if (c.IsDestroyed() || !c.IsActiveAndEnabled()) return false;
  if (!LayerMask::Contains(mask, c.GetSceneObject().GetLayer())) return false;
  if (c.IsTrigger()) {
    // Collide and Ignore override the global flag; only UseGlobal consults it.
    const bool hit = triggers == QueryTriggerInteraction::Collide || (triggers == QueryTriggerInteraction::UseGlobal && gHitTriggers);
    if (!hit) return false;
  }
  return true;
}

template <class Fn>
void ForEligible(const std::vector<Collider*>& colliders, int mask, QueryTriggerInteraction triggers, Fn&& fn) {
  for (Collider* c : colliders)
    if (Eligible(*c, mask, triggers)) fn(*c);
}

template <class Fn>
void ForEligible(int mask, QueryTriggerInteraction triggers, Fn&& fn) {
  // A copy, so that a query never walks a list that changes under it.
  const std::vector<Collider*> all = Collider::All();
  ForEligible(all, mask, triggers, fn);
}

// The colliders on `within` and below it; an inactive branch holds none a query counts.
std::vector<Collider*> CollidersBelow(const Transform& within) {
  return within.GetSceneObject().GetComponentsInChildren<Collider>(false);
}

bool ByDistance(const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; }

// Shared by the Raycast variants. Returns at most one hit per collider, or at most one in total
// with nearestOnly.
std::vector<RaycastHit> CastAll(const Ray& ray, float maxDistance, int mask, QueryTriggerInteraction triggers, bool nearestOnly) {
  std::vector<RaycastHit> hits;
  // Written as a negated comparison so that a NaN distance is refused along with zero and negative
  // ones.
  if (ray.direction.SqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return hits;
  float best = maxDistance;
  ForEligible(mask, triggers, [&](const Collider& c) {
    // After a hit at 10, a collider whose bounds are entered at 12 is skipped without a shape
    // test, and one entered at 8 is tested only up to 10. A shape hit that gets through can
    // therefore replace the stored one.
    const float limit = nearestOnly ? best : maxDistance;
    float entry;
    if (!c.GetBounds().IntersectRay(ray, entry) || entry > limit) return;
    RaycastHit hit;
    if (!c.RaycastShape(ray, limit, hit)) return;
    if (nearestOnly) {
      hits.assign(1, hit);
      best = hit.distance;
    } else {
      hits.push_back(hit);
    }
  });
  // Stable, so hits at equal distance stay in collider order.
  std::stable_sort(hits.begin(), hits.end(), ByDistance);
  return hits;
}

// Shared by the box casts; the caller picks the colliders, so one routine serves both the whole
// world and a subtree. Unlike CastAll it accepts a distance of 0.
std::vector<RaycastHit> Sweep(const std::vector<Collider*>& colliders, const Vector3& center, const Vector3& halfExtents,
                              const Vector3& direction, const Quaternion& orientation, float maxDistance, int mask,
                              QueryTriggerInteraction triggers, bool nearestOnly) {
  std::vector<RaycastHit> hits;
  // Distances are measured along a unit vector, so the length of the caller's direction does not
  // matter. A zero direction yields no hits.
  const Vector3 dir = direction.Normalized();
  if (dir.SqrMagnitude() == 0.0f || maxDistance < 0.0f) return hits;
  const detail::Box box = detail::Box::FromPose(center, halfExtents, orientation);
  Bounds swept = box.AxisAlignedBounds();
  // The end box is placed at most 1e6 away, because an infinite distance times a zero direction
  // component would be NaN and spoil the bounds.
  swept.Encapsulate(detail::Box{box.center + dir * Mathf::Min(maxDistance, 1e6f), box.axis, box.half}.AxisAlignedBounds());
  float best = maxDistance;
  ForEligible(colliders, mask, triggers, [&](const Collider& c) {
    // The swept bounds are cut at 1e6, so for longer casts they cannot rule out a far collider and
    // the bounds test is left out.
    if (maxDistance < 1e6f && !swept.Intersects(c.GetBounds())) return;
    const detail::Sweep s = c.SweepBox(box, dir, nearestOnly ? best : maxDistance);
    // Drops misses and colliders that the box already overlaps at its start.
    if (s.kind != detail::Sweep::Kind::Hit) return;
    RaycastHit hit;
    hit.distance = s.distance;
    hit.point = s.point;
    hit.normal = s.normal;
    hit.collider = const_cast<Collider*>(&c);
    if (nearestOnly) {
      // On a tie the collider met first is kept.
      if (!hits.empty() && hits[0].distance <= s.distance) return;
      hits.assign(1, hit);
      best = s.distance;
    } else {
      hits.push_back(hit);
    }
  });
  std::stable_sort(hits.begin(), hits.end(), ByDistance);
  return hits;
}

}  // namespace

bool Physics::GetQueriesHitTriggers() { return gHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { gHitTriggers = hit; }
bool Physics::GetQueriesHitBackfaces() { return gHitBackfaces; }
void Physics::SetQueriesHitBackfaces(bool hit) { gHitBackfaces = hit; }

// On a miss `hit` is left as the caller passed it.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  auto hits = CastAll(ray, maxDistance, layerMask, triggers, true);
  if (hits.empty()) return false;
  hit = hits[0];
  return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Raycast(ray, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  return CastAll(ray, maxDistance, layerMask, triggers, false);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
  const auto hits = CastAll(ray, maxDistance, layerMask, triggers, false);
  // With 5 hits and room for 3, the 3 nearest are written and 3 is returned, since CastAll has
  // already sorted them. An empty span gives 0.
  const std::size_t n = std::min(hits.size(), results.size());
  std::copy_n(hits.begin(), n, results.begin());
  return static_cast<int>(n);
}

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction, RaycastHit& hit,
                      const Quaternion& orientation, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  // A copy, so that a query never walks a list that changes under it.
  const std::vector<Collider*> all = Collider::All();
  auto hits = Sweep(all, center, halfExtents, direction, orientation, maxDistance, layerMask, triggers, true);
  if (hits.empty()) return false;
  hit = hits[0];
  return true;
}

std::vector<RaycastHit> Physics::BoxCastAll(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                                            const Quaternion& orientation, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  const std::vector<Collider*> all = Collider::All();
  return Sweep(all, center, halfExtents, direction, orientation, maxDistance, layerMask, triggers, false);
}

// Differs from BoxCast only in where the colliders come from; mask and trigger rules still apply
// to them.
bool Physics::BoxCastWithin(const Transform& within, const Vector3& center, const Vector3& halfExtents,
                            const Vector3& direction, RaycastHit& hit, const Quaternion& orientation, float maxDistance,
                            int layerMask, QueryTriggerInteraction triggers) {
  auto hits = Sweep(CollidersBelow(within), center, halfExtents, direction, orientation, maxDistance, layerMask, triggers,
                    true);
  if (hits.empty()) return false;
  hit = hits[0];
  return true;
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                           int layerMask, QueryTriggerInteraction triggers) {
  std::vector<Collider*> out;
  const detail::Box box = detail::Box::FromPose(center, halfExtents, orientation);
  const Bounds bounds = box.AxisAlignedBounds();
  ForEligible(layerMask, triggers, [&](Collider& c) {
    // The cheap bounds test comes first, so the exact shape test runs only for colliders near the
    // box.
    if (bounds.Intersects(c.GetBounds()) && c.OverlapsBox(box)) out.push_back(&c);
  });
  return out;
}

// Builds the full overlap list and asks whether it is empty. Its default mask leaves out the
// Ignore Raycast layer, which OverlapBox includes by default.
bool Physics::CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation, int layerMask,
                       QueryTriggerInteraction triggers) {
  return !OverlapBox(center, halfExtents, orientation, layerMask, triggers).empty();
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask, QueryTriggerInteraction triggers) {
  std::vector<Collider*> out;
  if (radius < 0.0f) return out;
  // Bounds takes a full size, not half extents: radius 1.5 gives a box 3 wide.
  const Bounds bounds(center, Vector3(2 * radius, 2 * radius, 2 * radius));
  ForEligible(layerMask, triggers, [&](Collider& c) {
    if (bounds.Intersects(c.GetBounds()) && c.OverlapsSphere(center, radius)) out.push_back(&c);
  });
  return out;
}

bool Physics::CheckSphere(const Vector3& center, float radius, int layerMask, QueryTriggerInteraction triggers) {
  return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

}  // namespace engine
