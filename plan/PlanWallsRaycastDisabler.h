#pragma once
// PlanWallsRaycastDisabler: on the orbit camera's object, hides at most every raycastDelay
// seconds the wall sides that stand between the camera and the point it looks at (within dy of
// the camera's height) and shows them again once they are out of the way. A scene singleton: a
// second instance removes itself. Lifecycle: OnCreate (instance), OnStart (finds the camera
// target on its own object), OnUpdate (the pass), OnDisable (shows every hidden side).

#include <array>
#include <optional>

#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Handle.h"
#include "plan/InsertionOrderedSet.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

class ICameraTarget;

class PlanWallsRaycastDisabler : public MonoSingleton<PlanWallsRaycastDisabler> {
 public:
  static constexpr int kMaxHits = 20;

  float raycastDelay = 0.1f;  // seconds between two passes
  float dy = 1.0f;            // largest height difference, metres, between the camera and a hit side
  // The layers the ray tests; set with the scene. It must hold "Ignore Raycast" besides the wall
  // sides' layer, since a hidden side moves there and must still be hit to stay hidden.
  int layer = ~0;
  bool activePermanently = false;
  InsertionOrderedSet<engine::Handle<engine::Collider>> cachedColliders;  // sides hidden now
  float lastTime = -1000.0f;
  // Raised when the hiding is switched on or off.
  engine::Event<bool> onSetActive;

  // Ignored while activePermanently; otherwise enables or disables and raises onSetActive.
  void SetActive(bool active);
  void SetActivePermanently(bool active);
  // Enables or disables without an event.
  void SetActiveForce(bool active);
  // Shows a hidden side again; it stays in the hidden set.
  void ForceShow(engine::Collider* col);
  // Shows or hides the wall side that carries the collider; nothing for anything else.
  static void SetActiveRenderersForCollider(engine::Collider* col, bool active);
  void ActivateAllCachedRenderers();
  // The object the camera looks at; found on the own object at the first frame when not set.
  void SetCameraTarget(const ICameraTarget* target) { camTarget_ = target; }
  // One pass now, whatever the time.
  void RaycastPass();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  const ICameraTarget* camTarget_ = nullptr;  // a component of the own object, or set by its owner
  InsertionOrderedSet<engine::Handle<engine::Collider>> m_actualHitsSet;
  std::array<engine::RaycastHit, kMaxHits> m_hitsCache;
};

}  // namespace DuduverudIzeriv
