#pragma once
// TweenAnimation: the main animation system of furniture: it tweens a list of animation targets
// (doors, drawers, flaps) open and closed, toggles the targets related to a clicked one, carries
// objects placed on moving parts and reports every play. Lifecycle: OnCreate sets up the targets
// (authored fields are read then), OnStart binds to the furniture animation when asked.

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "furniture/animation/AnimationTarget.h"
#include "furniture/animation/IAnimation.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

class TweenAnimation : public engine::Component, public IAnimation {
 public:
  using TargetPtr = std::shared_ptr<AnimationTarget>;
  using TargetList = std::vector<TargetPtr>;

  /* AUTHORED */
  // Seconds of every tween; 1 after AddAnimation.
  float duration = 1;
  // The main moving transform.
  engine::Handle<engine::Transform> target;
  // The main target's open value; also the default open value of authored targets.
  engine::Vector3 changeValue;
  // A part finished closing (back at its start) / opening.
  engine::Event<> onStartAnimation;
  engine::Event<> onCompleteAnimation;
  // Type of the main target and default type of the others.
  AnimationType animationType = AnimationType::Move;
  std::vector<engine::Handle<engine::Transform>> additionalTargets;
  // The authored (or added) targets; absent on a component made by code until AddAnimation.
  std::optional<TargetList> additionalAnimationTargets;
  // On its first frame the component binds its two event lists to the furniture animation.
  bool setCallbackAutomaticly = false;
  engine::Vector3 startValue;

  /* STATE */
  // A single-tween slot nothing fills.
  engine::tween::TweenPtr tween;
  // The running tween of each moving transform (the last one started for it), in start order.
  std::vector<std::pair<engine::Handle<engine::Transform>, engine::tween::TweenPtr>> additionalTweens;
  engine::Handle<engine::SceneObject> currentTarget;
  bool syncLocked = false;
  TargetPtr mainTarget;
  TargetList createdAnimations;
  TargetList animationTransformTargets;

  /* IAnimation */
  void Open() override;
  // Raises the opening-completed events first, so a closing after an unfinished opening ends closed.
  void Close() override;
  // Completes every recorded tween at once.
  void Stop() override;
  void Reset() override;
  void Toggle() override;
  void Pause() override;
  void Rewind() override;
  void SetTarget(engine::SceneObject* value) override;
  std::vector<engine::SceneObject*> GetTargets() override;
  // Not supported.
  std::vector<TargetPtr> GetAnimationTargets() override;
  void SyncAnimation(const AnimationSync& animationSync) override;
  void AddAnimation(const TargetPtr& animationTarget) override;
  void LockSyncThisFrame() override { syncLocked = true; }
  engine::Component& AnimationComponent() override { return *this; }

  /* CARRIED OBJECTS */
  // Places `child` on the nearest target, moving a farther child of that target on.
  void AssignChildToAnimation(engine::Transform* child);
  // The first authored target of `targetTransform` carries `child`; false when there is none.
  bool AssignChildToAnimation(engine::Transform* child, engine::Transform* targetTransform);
  void ReleaseChild(engine::Transform* child);

  /* LOOK-UPS (authored targets) */
  TargetPtr GetAnimationTarget(const engine::Transform* transform) const;
  TargetPtr GetAnimationTargetForTransform(const engine::Transform* transform) const;
  TargetPtr GetAnimationTargetByChild(const engine::Transform* child) const;
  TargetPtr GetAnimationTargetByRootObject(const engine::SceneObject* object) const;
  // The authored targets (empty when absent).
  const TargetList& AuthoredTargets() const;
  // Returns the lock and clears it.
  bool IsSyncLocked() { return std::exchange(syncLocked, false); }

  // Plays one target forward (open) or backward and reports it.
  void PlayAnimation(const TargetPtr& animationTarget, bool forward);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void PlayAdditionalAnimations(bool forward);
  void PlayAdditionalAnimation(const engine::Vector3& value, const TargetPtr& animationTarget, bool forward,
                               std::function<void()> completion);
  void RaiseOpened();
  void RaiseClosed();
  void OnAnimation(int code);
  bool RelatedAnimations(const AnimationTarget& t, const engine::SceneObject* current) const;
  engine::tween::TweenPtr RunningTween(const engine::Transform* transform) const;
  void Record(engine::Transform& transform, engine::tween::TweenPtr tween);
  void RemoveDuplicated();
};

}  // namespace DuduverudIzeriv
