/*
 * Animates values of components over time. Each factory at the end builds a Tween from two
 * functions, one that reads the start value and one that applies an interpolated value, and Play
 * adds it to the list of a hidden runner component. The runner advances the active tweens once per
 * update and then drops the ended ones. Advance turns elapsed time into progress, handles delay
 * and loops, and hands over to Complete at the last end. Callbacks may start or kill tweens, so
 * the state is checked again after they run.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::tween {
namespace {

// An exception from a user callback is reported and swallowed here, so it doesn't cut short the
// runner's step for the remaining tweens.
void RunCallback(const std::function<void()>& callback, const char* context) {
  if (!callback) return;
  try {
    callback();
  } catch (...) {
    engine::detail::ReportHandlerException(std::current_exception(), context);
  }
}

// Runs the tweens of one world in its per-frame step.
class TweenRunner : public Component {
 public:
  TweenRunner() = default;
  TweenRunner(const TweenRunner&) = delete;
  // The cached handle is tried first; when it no longer resolves, the runner is searched for in
  // the current world and created if there is none. Even a mere count or kill request can
  // therefore create it.
  static TweenRunner& Instance() {
    static Handle<TweenRunner> cached;
    if (TweenRunner* r = cached.Get()) return *r;
    World& world = World::Current();
    TweenRunner* runner = world.FindObjectOfType<TweenRunner>(true);
    if (!runner) {
      // Placed in the persistent scene so that the runner isn't tied to the scene that happened to
      // start the first tween.
      SceneObject* o = SceneObject::Create("TweenRunner", &world.GetPersistentScene());
      o->SetHideFlags(HideFlags::HideAndDontSave);
      runner = o->AddComponent<TweenRunner>();
    }
    cached = runner;
    return *runner;
  }
  std::vector<TweenPtr> tweens;

 protected:
  void OnUpdate() override {
    // A copy is walked because a callback may call Play, which would grow the list under the loop.
    // Tweens added during this step are first advanced in the next one.
    const std::vector<TweenPtr> run = tweens;
    const float scaled = Time::DeltaTime(), unscaled = Time::UnscaledDeltaTime();
    for (const TweenPtr& t : run)
      if (t->IsActive()) t->Advance(scaled, unscaled);
    std::erase_if(tweens, [](const TweenPtr& t) { return !t->IsActive(); });
  }
};

}  // namespace

Tween::Tween(Handle<Component> target, float duration, std::function<void()> start, std::function<void(float)> apply)
    : target_(std::move(target)), duration_(std::max(0.0f, duration)), start_(std::move(start)), apply_(std::move(apply)) {}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}
Tween& Tween::SetUnscaledTime(bool unscaled) {
  unscaled_ = unscaled;
  return *this;
}
Tween& Tween::SetLoops(int loops) {
  // Any negative count means endless and is stored as -1; 0 becomes 1, so a tween plays at least
  // once.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  return *this;
}
Tween& Tween::OnStart(std::function<void()> callback) {
  onStart_ = std::move(callback);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

// Runs once per tween, after the delay. The start value is read before the user's callback, and
// later loops reuse it.
void Tween::Begin() {
  started_ = true;
  if (start_) start_();
  RunCallback(onStart_, "Tween start");
}

// Returns whether the tween still has work to do. The target is checked before anything is
// applied, because the functions built by Make hold a plain pointer to it.
bool Tween::Advance(float scaledDelta, float unscaledDelta) {
  if (!IsActive()) return false;
  if (!target_.Exists()) {
    killed_ = true;
    return false;
  }
  if (paused_) return true;
  elapsed_ += unscaled_ ? unscaledDelta : scaledDelta;
  if (elapsed_ < delay_) return true;
  if (!started_) Begin();
  // The start callback may have killed this tween or destroyed its target.
  if (!IsActive() || !target_.Exists()) return false;
  // Elapsed time includes the delay: with delay 0.5, duration 2 and 1.5 elapsed, t is 0.5, which
  // OutQuad turns into 0.75. A zero duration is at its end at once.
  float t = duration_ > 0 ? Mathf::Clamp01((elapsed_ - delay_) / duration_) : 1.0f;
  // A loop ended with loops still to go: the end value, then again from the start values (the time
  // beyond the end counts into the next loop; a zero-length loop plays once per frame).
  while (t >= 1 && (loops_ < 0 || completedLoops_ + 1 < loops_)) {
    apply_(1.0f);
    if (!IsActive() || !target_.Exists()) return false;
    ++completedLoops_;
    // Restarting from `delay_` rather than 0 means the delay is waited for only once. With delay
    // 0.5 and duration 2, an elapsed 2.75 wraps to 0.75, so the next loop starts at t 0.125.
    elapsed_ = duration_ > 0 ? delay_ + std::fmod(elapsed_ - delay_, duration_) : delay_;
    t = duration_ > 0 ? Mathf::Clamp01((elapsed_ - delay_) / duration_) : 0.0f;
    if (duration_ <= 0) break;
  }
  // The loop above leaves the final end to this branch: with 3 loops it handles two ends, and the
  // third completes the tween.
  if (t >= 1) {
    Complete();
    return false;
  }
  apply_(Evaluate(ease_, t));
  return true;
}

// Also called from Kill, so it may come during the delay or before the first step. Begin then runs
// first, so that the start value is read and the start callback precedes the completion one.
void Tween::Complete() {
  if (!IsActive()) return;
  if (!target_.Exists()) {
    killed_ = true;
    return;
  }
  if (!started_) Begin();
  if (!IsActive()) return;
  apply_(1.0f);
  // Set before the callback, so a callback that completes or kills this same tween finds nothing
  // left to do.
  completed_ = true;
  RunCallback(onComplete_, "Tween complete");
}

// Without `complete` the value stays where it is and the completion callback doesn't run.
void Tween::Kill(bool complete) {
  if (complete) Complete();
  if (IsActive()) killed_ = true;
}

// The tween isn't advanced here, so the caller can still set delay, ease, loops and callbacks on
// the returned pointer before its first step.
TweenPtr Play(TweenPtr tween) {
  TweenRunner::Instance().tweens.push_back(tween);
  return tween;
}

// Matches the exact component a tween was made for: tweens of a graphic aren't ended by passing
// its transform. Works on a copy of the list, since completing runs callbacks that may add tweens.
int KillTweensOf(const Component& target, bool complete) {
  int count = 0;
  for (const TweenPtr& t : std::vector<TweenPtr>(TweenRunner::Instance().tweens))
    if (t->IsActive() && t->Target().Id() == target.GetId()) {
      t->Kill(complete);
      ++count;
    }
  return count;
}

int ActiveTweenCount() {
  int count = 0;
  // Ended tweens stay listed until the runner's next step, so the list's size would count too
  // many.
  for (const TweenPtr& t : TweenRunner::Instance().tweens) count += t->IsActive() ? 1 : 0;
  return count;
}

namespace {

// A tween of one value between a start read at start time and an end.
template <class T, class Get, class Set, class Lerp>
TweenPtr Make(Component& target, T to, float duration, Get get, Set set, Lerp lerp) {
  // Shared by both functions below: the first fills it when the tween begins, the second reads it
  // at each step. A value changed during the delay is thus still picked up as the start.
  auto from = std::make_shared<T>();
  Handle<Component> handle(&target);
  Component* raw = &target;
  auto tween = std::make_shared<Tween>(
      handle, duration, [from, raw, get] { *from = get(*raw); },
      [from, raw, to, set, lerp](float t) { set(*raw, lerp(*from, to, t)); });
  return Play(tween);
}

}  // namespace

TweenPtr AnchorPos(ui::RectTransform& rect, Vector2 to, float duration) {
  // The casts back from Component are valid because Make passes on the very component it was
  // given, here a RectTransform. The other factories rely on the same rule.
  return Make<Vector2>(rect, to, duration, [](Component& c) { return static_cast<ui::RectTransform&>(c).GetAnchoredPosition(); },
                       [](Component& c, Vector2 v) { static_cast<ui::RectTransform&>(c).SetAnchoredPosition(v); },
                       [](Vector2 a, Vector2 b, float t) { return a + (b - a) * t; });
}

TweenPtr SizeDelta(ui::RectTransform& rect, Vector2 to, float duration) {
  return Make<Vector2>(rect, to, duration, [](Component& c) { return static_cast<ui::RectTransform&>(c).GetSizeDelta(); },
                       [](Component& c, Vector2 v) { static_cast<ui::RectTransform&>(c).SetSizeDelta(v); },
                       [](Vector2 a, Vector2 b, float t) { return a + (b - a) * t; });
}

TweenPtr Move(Transform& transform, Vector3 to, float duration) {
  return Make<Vector3>(transform, to, duration, [](Component& c) { return static_cast<Transform&>(c).GetPosition(); },
                       [](Component& c, Vector3 v) { static_cast<Transform&>(c).SetPosition(v); },
                       [](Vector3 a, Vector3 b, float t) { return a + (b - a) * t; });
}

TweenPtr ColorTo(ui::Graphic& graphic, const Color& to, float duration) {
  return Make<Color>(graphic, to, duration, [](Component& c) { return static_cast<ui::Graphic&>(c).GetColor(); },
                     [](Component& c, Color v) { static_cast<ui::Graphic&>(c).SetColor(v); },
                     [](Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); });
}

TweenPtr Fade(ui::CanvasGroup& group, float to, float duration) {
  return Make<float>(group, to, duration, [](Component& c) { return static_cast<ui::CanvasGroup&>(c).alpha; },
                     [](Component& c, float v) { static_cast<ui::CanvasGroup&>(c).alpha = v; },
                     [](float a, float b, float t) { return a + (b - a) * t; });
}

TweenPtr Rotate(Transform& transform, Vector3 eulerDegrees, float duration) {
  // Converted once up front, so the steps interpolate between two quaternions and not between
  // angles.
  const Quaternion target = Quaternion::Euler(eulerDegrees);
  return Make<Quaternion>(transform, target, duration, [](Component& c) { return static_cast<Transform&>(c).GetLocalRotation(); },
                          [](Component& c, Quaternion q) { static_cast<Transform&>(c).SetLocalRotation(q); },
                          [](Quaternion a, Quaternion b, float t) { return Quaternion::SlerpUnclamped(a, b, t); });
}

TweenPtr LocalMove(Transform& transform, Vector3 to, float duration) {
  return Make<Vector3>(transform, to, duration, [](Component& c) { return static_cast<Transform&>(c).GetLocalPosition(); },
                       [](Component& c, Vector3 v) { static_cast<Transform&>(c).SetLocalPosition(v); },
                       [](Vector3 a, Vector3 b, float t) { return a + (b - a) * t; });
}

TweenPtr LocalRotateEuler(Transform& transform, Vector3 eulerDegrees, float duration) {
  return Make<Vector3>(transform, eulerDegrees, duration,
                       [](Component& c) { return static_cast<Transform&>(c).GetLocalEulerAngles(); },
                       [](Component& c, Vector3 v) { static_cast<Transform&>(c).SetLocalEulerAngles(v); },
                       [](Vector3 a, Vector3 b, float t) {
                         // Each axis moves by its angle difference, not by b - a: from 350 to 10
                         // degrees the difference is 20, so halfway is 360 and the end is 370, the
                         // same direction as 10.
                         return Vector3(a.x + Mathf::DeltaAngle(a.x, b.x) * t, a.y + Mathf::DeltaAngle(a.y, b.y) * t,
                                        a.z + Mathf::DeltaAngle(a.z, b.z) * t);
                       });
}

TweenPtr Scale(Transform& transform, Vector3 to, float duration) {
  return Make<Vector3>(transform, to, duration, [](Component& c) { return static_cast<Transform&>(c).GetLocalScale(); },
                       [](Component& c, Vector3 v) { static_cast<Transform&>(c).SetLocalScale(v); },
                       [](Vector3 a, Vector3 b, float t) { return a + (b - a) * t; });
}

// The start is given by the caller, so there is no start function. `owner` only ties the tween's
// life to a component, and an empty `onStep` is allowed.
TweenPtr Value(Component& owner, Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onStep) {
  auto step = std::make_shared<std::function<void(Vector3)>>(std::move(onStep));
  auto tween = std::make_shared<Tween>(Handle<Component>(&owner), duration, std::function<void()>{},
                                       [from, to, step](float t) {
                                         // The end value is passed on exactly, without the
                                         // rounding of the interpolation.
                                         if (*step) (*step)(t >= 1 ? to : from + (to - from) * t);
                                       });
  return Play(tween);
}

TweenPtr PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  const int swings = std::max(0, vibrato);
  const float e = Mathf::Clamp01(elasticity);
  auto offset = [punch, swings, e](float t) {
    // Half a sine out and back, plus `swings` decaying oscillations scaled by elasticity.
    const float wave = std::sin(Mathf::kPI * t * static_cast<float>(1 + 2 * swings));
    const float amplitude = swings == 0 ? 1.0f : (1 - t) * (wave < 0 ? e : 1.0f);
    return punch * (wave * amplitude);
  };
  // `punch` only fills the place of the end value, which the interpolation ignores. At t 1 it
  // returns the start itself, so no rounding remainder of the sine is left in the scale.
  return Make<Vector3>(transform, punch, duration, [](Component& c) { return static_cast<Transform&>(c).GetLocalScale(); },
                       [](Component& c, Vector3 v) { static_cast<Transform&>(c).SetLocalScale(v); },
                       [offset](Vector3 from, Vector3, float t) { return t >= 1 ? from : from + offset(t); });
}

}  // namespace engine::tween
