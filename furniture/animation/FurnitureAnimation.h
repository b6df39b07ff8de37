#pragma once
// FurnitureAnimation: the open or closed state of a moving piece of furniture and the animation
// system (IAnimation) it drives; it reports every play of the system through the static event
// onAnimation with the room object's id, and replays received plays. Lifecycle: OnStart runs the
// set-up (Initialize) once; the room object may run it earlier.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "furniture/animation/AnimationTarget.h"
#include "furniture/animation/IAnimation.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

class AnimatorAnimation;
class TweenAnimation;

class FurnitureAnimation : public engine::Component {
 public:
  using TargetPtr = std::shared_ptr<AnimationTarget>;

  /* AUTHORED (not read here) */
  engine::Handle<engine::Animator> animator;
  engine::Handle<AnimatorAnimation> animatorAnimation;
  // Which system to add when the model has none.
  AnimationSystem animationSystem = AnimationSystem::Animator;
  // The scene object is lifted out of its parent while moving.
  bool detachWhileAnimation = false;

  /* STATE */
  // The system in use (a component implementing IAnimation); see AnimatorController().
  engine::Handle<engine::Component> animatorController;
  // The parts are back at their start (closed) / the opening completed.
  std::function<void()> onStartAnimation;
  std::function<void()> onStopAnimation;
  float currentSpeed = 0;
  // The opening completed and no closing completed since.
  bool opend = false;
  // The parent the scene object returns to after moving.
  engine::Handle<engine::Transform> currentPerent;
  FurnitureAnimationState currentState = FurnitureAnimationState::Closed;
  // The smart-home activator bound to this animation.
  engine::Handle<engine::Component> _animationActivator;
  bool _testMode = false;
  bool m_bInitialized = false;

  // Every notification of every furniture animation, with the room object's id.
  static inline engine::Event<const AnimationSync&> onAnimation;

  // The system in use; null before the set-up.
  IAnimation* AnimatorController() const;
  // The system in use, running the set-up first when it has not run.
  IAnimation* System();
  // The set-up: finds or adds the system, listens to its plays, binds the smart-home activator.
  // Runs once.
  void Initialize();

  /* PLAYING */
  // While closing: Reset instead.
  void Open();
  // While opening: Reset instead.
  void Close();
  // Everything back to closed at once (nothing when Closed).
  void Reset();
  void Pause();
  void Rewind();
  void Stop();
  void Toggle();
  // Toggles what is related to `target` (a clicked part); the entry point of click animations.
  void PlayAnimationOnTargetObject(engine::SceneObject* target);
  // Bound to the system's opening-completed and closing-completed event lists.
  void AnimationComplete();
  void AnimationStart();
  // Reports a system's starts and completions to the furniture animation above `system`;
  // logs "Furniture animation is null." without one.
  static void ReportTo(engine::Component& system, engine::Event<>& onStart, engine::Event<>& onComplete);
  void SetOnStartEvent(std::function<void()> action) { onStartAnimation = std::move(action); }
  void SetOnStopEvent(std::function<void()> action) { onStopAnimation = std::move(action); }
  FurnitureAnimationState GetCurrentState() const { return currentState; }
  bool Opened() const { return opend; }

  void AddAnimation(const TargetPtr& animationTarget);
  // Replays a received play: a toggle of `target`, else an opening (0) or a closing (1). The
  // state changes only through the completion callbacks.
  void SyncAnimation(engine::Transform* target, int animationType, const std::string& animationId);

  /* TARGETS (tween systems only; null otherwise) */
  TargetPtr GetAnimationTagert(const engine::Transform* transform) const;
  // The target carrying `transform` as its first carried object.
  TargetPtr GetAnimationTagertByChild(const engine::Transform* transform) const;
  TargetPtr GetAnimationTargertByRootObject(const engine::SceneObject* object) const;
  void AttachChildToAnimation(engine::Transform* target, engine::Transform* child);

  // Jumps without playing: every part at its start at once, state Closed, the piece back under
  // its parent (onStartAnimation when it was not closed). The resize step closes an open piece
  // this way and puts it back with RunToStateImmidiate afterwards.
  void ResetAnimImmidiate();
  // Opend, Opening and PauseOpening end opened at once (every part at its end, state Opend,
  // onStopAnimation when it was not open); Closed, Closing and PauseClosing as ResetAnimImmidiate;
  // Pause leaves the piece as it is.
  void RunToStateImmidiate(FurnitureAnimationState state);

  // Adds a furniture animation with a tween system bound to it to `go`.
  static FurnitureAnimation* CreateTweenAnimation(engine::SceneObject& go);

 protected:
  void OnStart() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  TweenAnimation* Tween() const;
  void Detach();
  void Attach();
  void AttachAfterReset();
  void OnSystemAnimation(engine::SceneObject* source, const AnimationSync& animationSync);
  static engine::Task AttachLater(engine::Handle<FurnitureAnimation> animation);

  engine::TaskHandle attachTask_;
};

}  // namespace DuduverudIzeriv
