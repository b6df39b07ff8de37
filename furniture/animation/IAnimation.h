#pragma once
// IAnimation: the animation system a furniture animation drives (tweens, an animator, material
// glow, particles), with the enums of the animation kinds and the error raised by operations a
// system does not support. Main thread only.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "furniture/animation/AnimationSync.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace DuduverudIzeriv {

class AnimationTarget;

enum class FurnitureAnimationState : std::int32_t {
  Opening = 0,
  Closing = 1,
  Opend = 2,
  Closed = 3,
  Pause = 4,
  PauseOpening = 5,
  PauseClosing = 6
};
enum class AnimationSystem : std::int32_t { Tween = 0, Animator = 1 };
enum class AnimationType : std::int32_t { Move = 0, Rotate = 1, None = 2, Scale = 3, RotateAround = 4 };

// Raised to the caller by an operation the animation system does not support.
class NotSupportedError : public std::logic_error {
 public:
  explicit NotSupportedError(const std::string& operation);
};

class IAnimation {
 public:
  virtual ~IAnimation() = default;

  // Moves all parts to their open values.
  virtual void Open() = 0;
  // Moves all parts back to their start values.
  virtual void Close() = 0;
  virtual void Stop() = 0;
  // Puts everything back to closed at once.
  virtual void Reset() = 0;
  // Moves the parts related to the current target the other way.
  virtual void Toggle() = 0;
  virtual void Pause() = 0;
  // Resumes a paused movement.
  virtual void Rewind() = 0;
  // The target (a scene object) of the next toggle; null for the whole animation.
  virtual void SetTarget(engine::SceneObject* target) = 0;
  // The scene objects that can be clicked to toggle.
  virtual std::vector<engine::SceneObject*> GetTargets() = 0;
  virtual std::vector<std::shared_ptr<AnimationTarget>> GetAnimationTargets() = 0;
  virtual void SyncAnimation(const AnimationSync& animationSync) = 0;
  virtual void AddAnimation(const std::shared_ptr<AnimationTarget>& animationTarget) = 0;
  // Suppresses the next notification.
  virtual void LockSyncThisFrame() = 0;

  // The component that implements the system.
  virtual engine::Component& AnimationComponent() = 0;

  // A part finished opening.
  engine::Event<> onOpened;
  // A part finished closing.
  engine::Event<> onClosed;
  // A play to report: the system's scene object and the notification.
  engine::Event<engine::SceneObject*, const AnimationSync&> onAnimation;
};

}  // namespace DuduverudIzeriv
