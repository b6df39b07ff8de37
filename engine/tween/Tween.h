#pragma once
// Tween: a value animated over time on a target component. Start values are read when the tween
// starts (after its delay). Tweens run in the per-frame step of the current world, in game time
// unless set to unscaled time; a tween whose target is destroyed stops without callbacks.
#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {
class Transform;
namespace ui {
class RectTransform;
class Graphic;
class CanvasGroup;
}  // namespace ui
}  // namespace engine

namespace engine::tween {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  // `start` reads the start values; `apply` gets the eased progress 0..1.
  Tween(Handle<Component> target, float duration, std::function<void()> start, std::function<void(float)> apply);

  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  Tween& SetUnscaledTime(bool unscaled);
  // Plays `loops` times in all, each time from the start values again; -1 loops until killed (a
  // looping tween never completes by itself). Completion callbacks run after the last loop only.
  Tween& SetLoops(int loops);
  int Loops() const { return loops_; }
  int CompletedLoops() const { return completedLoops_; }
  Tween& OnStart(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);

  // Stops the tween; with `complete` it first jumps to the end and runs its callbacks.
  void Kill(bool complete = false);
  // Jumps to the end value and runs the start (if not yet) and complete callbacks.
  void Complete();
  // A paused tween keeps its value and time until resumed; Complete and Kill still work.
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  bool IsPaused() const { return paused_; }
  bool IsActive() const { return !killed_ && !completed_; }
  bool IsComplete() const { return completed_; }
  bool IsPlaying() const { return IsActive() && started_; }
  float Duration() const { return duration_; }

  // Advances by the frame's time; the runner calls it. False once the tween is over.
  bool Advance(float scaledDelta, float unscaledDelta);
  const Handle<Component>& Target() const { return target_; }

 private:
  void Begin();
  Handle<Component> target_;
  float duration_, delay_ = 0, elapsed_ = 0;
  int loops_ = 1, completedLoops_ = 0;
  Ease ease_ = kDefaultEase;
  bool unscaled_ = false, started_ = false, completed_ = false, killed_ = false, paused_ = false;
  std::function<void()> start_;
  std::function<void(float)> apply_;
  std::function<void()> onStart_, onComplete_;
};

// Starts a tween on the current world's runner.
TweenPtr Play(TweenPtr tween);
// Kills every tween of a target; returns how many.
int KillTweensOf(const Component& target, bool complete = false);
int ActiveTweenCount();

TweenPtr AnchorPos(ui::RectTransform& rect, Vector2 to, float duration);
TweenPtr SizeDelta(ui::RectTransform& rect, Vector2 to, float duration);
// World position.
TweenPtr Move(Transform& transform, Vector3 to, float duration);
TweenPtr ColorTo(ui::Graphic& graphic, const Color& to, float duration);
TweenPtr Fade(ui::CanvasGroup& group, float to, float duration);
// Local rotation to the Euler angles, by rotation interpolation (the shortest way).
TweenPtr Rotate(Transform& transform, Vector3 eulerDegrees, float duration);
// Local position.
TweenPtr LocalMove(Transform& transform, Vector3 to, float duration);
// Local Euler angles, each angle along its shortest way round; ends on the angles `eulerDegrees`
// give (read back in [0, 360)).
TweenPtr LocalRotateEuler(Transform& transform, Vector3 eulerDegrees, float duration);
// Local scale.
TweenPtr Scale(Transform& transform, Vector3 to, float duration);
// A free value from `from` to `to`, handed to `onStep` on every step (the end value last); the
// tween lives while `owner` does.
TweenPtr Value(Component& owner, Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onStep);
// Local scale pushed by `punch` and back; vibrato adds oscillations, elasticity (0..1) lets
// them swing past the start. Ends exactly at the start scale.
TweenPtr PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace engine::tween
