#pragma once
// AnimatorAnimation: an animation system that drives an engine animator through its bool
// parameter "Open"; the animator's clips report the ends through OnOpened and OnClosed.
// Lifecycle: OnCreate takes the animator when none is set, OnStart binds to the furniture animation.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "furniture/animation/IAnimation.h"

namespace engine {
class Animator;
}

namespace DuduverudIzeriv {

class AnimatorAnimation : public engine::Component, public IAnimation {
 public:
  // Set in the model, else the first animator on the object or below.
  engine::Handle<engine::Animator> animator;
  // The opening completed.
  bool opened = false;
  // The speed remembered by Pause.
  float currentSpeed = 0;
  // Closing completed, opening completed; a model may leave either out.
  std::optional<engine::Event<>> onStartAnimation{std::in_place};
  std::optional<engine::Event<>> onCompleteAnimation{std::in_place};

  void Open() override;
  void Close() override;
  void Stop() override;
  // The closed pose at once: "Open" false and the state "Close" from its end on all layers.
  void Reset() override;
  // Only logs "Toggle".
  void Toggle() override;
  void Pause() override;
  void Rewind() override;
  std::vector<engine::SceneObject*> GetTargets() override { return {}; }
  void AddAnimation(const std::shared_ptr<AnimationTarget>& animationTarget) override { (void)animationTarget; }
  // Not supported.
  void SetTarget(engine::SceneObject* target) override;
  void SyncAnimation(const AnimationSync& animationSync) override;
  void LockSyncThisFrame() override;
  std::vector<std::shared_ptr<AnimationTarget>> GetAnimationTargets() override;
  engine::Component& AnimationComponent() override { return *this; }

  // Called by the animator's clips.
  void OnOpened();
  void OnClosed();

 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace DuduverudIzeriv
