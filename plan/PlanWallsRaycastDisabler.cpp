/*
 * Each due update casts a ray from this object to the camera target, hides the wall sides it hits,
 * and shows the ones it no longer hits. The set of colliders hidden so far carries over from pass
 * to pass, so a side is switched only when it enters or leaves the line of sight. Disabling the
 * component shows everything in that set and empties it.
 */
#include "plan/PlanWallsRaycastDisabler.h"

#include <cmath>
#include <span>

#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "plan/ICameraTarget.h"
#include "plan/WallPartMono.h"

namespace DuduverudIzeriv {

void PlanWallsRaycastDisabler::OnCreate() { MonoSingleton::OnCreate(); }

void PlanWallsRaycastDisabler::OnStart() {
  // A target set before the first frame wins over the search, which otherwise takes the first
  // matching component.
  if (camTarget_) return;
  for (engine::Component* c : GetSceneObject().GetComponents<engine::Component>())
    if (const auto* target = dynamic_cast<const ICameraTarget*>(c)) {
      camTarget_ = target;
      break;
    }
}

void PlanWallsRaycastDisabler::SetActive(bool active) {
  if (activePermanently) return;
  SetEnabled(active);
  onSetActive.Invoke(active);
}

void PlanWallsRaycastDisabler::SetActivePermanently(bool active) {
  // Passing false also lifts the lock, so SetActive takes effect again afterwards.
  activePermanently = active;
  SetEnabled(active);
  onSetActive.Invoke(active);
}

void PlanWallsRaycastDisabler::SetActiveForce(bool active) { SetEnabled(active); }

void PlanWallsRaycastDisabler::ForceShow(engine::Collider* col) {
  // As the side stays in the set, later passes do not hide it again while the ray still hits it.
  if (col && cachedColliders.Contains(engine::Handle<engine::Collider>(col))) SetActiveRenderersForCollider(col, true);
}

void PlanWallsRaycastDisabler::SetActiveRenderersForCollider(engine::Collider* col, bool active) {
  if (!col) return;
  WallPartMono* part = col->GetSceneObject().GetComponent<WallPartMono>();
  if (part && part->MR()) part->SetActiveMeshRenderer(active);
}

void PlanWallsRaycastDisabler::ActivateAllCachedRenderers() {
  for (const auto& col : cachedColliders) SetActiveRenderersForCollider(col.Get(), true);
  cachedColliders.Clear();
}

void PlanWallsRaycastDisabler::OnUpdate() {
  if (!camTarget_ || !camTarget_->TargetPosition()) return;
  const float now = engine::Time::GetTime();
  if (!(now > lastTime + raycastDelay)) return;
  lastTime = now;
  RaycastPass();
}

void PlanWallsRaycastDisabler::RaycastPass() {
  const std::optional<engine::Vector3> target = camTarget_ ? camTarget_->TargetPosition() : std::nullopt;
  if (!target) return;
  const engine::Vector3 from = GetTransform().GetPosition();
  const engine::Vector3 toTarget = *target - from;
  const float distance = toTarget.Magnitude();
  m_actualHitsSet.Clear();
  // With the camera exactly on the target there is no direction to divide out; the hit set stays
  // empty and every hidden side is shown.
  if (distance > 0.0f) {
    const engine::Ray ray(from, toTarget / distance);
    const int count = engine::Physics::RaycastNonAlloc(ray, std::span<engine::RaycastHit>(m_hitsCache), distance, layer);
    for (int i = 0; i < count && i < kMaxHits; ++i) {
      engine::Collider* col = m_hitsCache[static_cast<std::size_t>(i)].GetCollider();
      if (!col) continue;
      const float height = col->GetTransform().GetPosition().y;
      if (std::abs(from.y - height) > dy) continue;  // a side far above or below the camera stays
      const engine::Handle<engine::Collider> handle(col);
      if (!cachedColliders.Contains(handle)) SetActiveRenderersForCollider(col, false);
      m_actualHitsSet.Add(handle);
    }
  }
  // The order matters: with A and B hidden and B and C hit, B is taken out, the remaining A is
  // shown and the set emptied, then B and C go in. Without the removal B would be shown while
  // still in the way.
  for (const auto& hit : m_actualHitsSet) cachedColliders.Remove(hit);
  ActivateAllCachedRenderers();
  for (const auto& hit : m_actualHitsSet) cachedColliders.Add(hit);
}

// No pass runs while disabled, so sides left hidden here would stay hidden.
void PlanWallsRaycastDisabler::OnDisable() { ActivateAllCachedRenderers(); }

}  // namespace DuduverudIzeriv
