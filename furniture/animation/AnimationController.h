#pragma once
// AnimationController: the animation player. It plays the current furniture animation on the
// menu's request, keeps the menu's buttons in step, collects the notifications of every
// furniture animation and lamp, and replays animations received from other users.
// Lifecycle: OnStart subscribes to the notifications (unsubscribed when destroyed).

#include <optional>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "furniture/animation/AnimationSync.h"
#include "furniture/animation/IAnimation.h"

namespace DuduverudIzeriv {

class FurnitureAnimation;

// Hands itself as the IAnimationSyncController in its creation step.
class AnimationController : public Singleton<AnimationController>, public IAnimationSyncController {
 public:
  // Every notification the player receives.
  engine::Event<const AnimationSync&> onAnimation;
  // The last notification received.
  std::optional<AnimationSync> animationSync;

  FurnitureAnimation* FurAnimation() const;
  // Makes `fA` current and shows the buttons its state allows.
  void SetAnimationController(FurnitureAnimation* fA);

  // Without a current animation these do nothing and leave the buttons as they are.
  void PlayAnimation();
  void ReverceAnimation();
  void PauseAnimation();
  void RewindAnimation();
  void StopAnimation();
  void ToggleAnimation();
  // Called when the parts are back at their start / the opening completed.
  void SetPlayForward();
  void SetPlayBackward();

  void OnPlayAnimation(const AnimationSync& sync);
  // Replays a received animation (nothing for null): a furniture animation of the room object
  // replays it, else its lamp; failures are logged with the id. A system that cannot replay
  // raises NotSupportedError.
  void SyncAnimation(const AnimationSync* sync);
  void SyncAnimation(const AnimationSync& sync) override { SyncAnimation(&sync); }
  // Replays the last notification.
  void TestSyncAnimation();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Handle<FurnitureAnimation> furAnimation_;
  bool subscribed_ = false;
};

}  // namespace DuduverudIzeriv
