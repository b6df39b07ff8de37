/*
 * Moves transforms between a start and an open value with tweens. Open, Close and Toggle choose
 * the targets and send each through PlayAnimation, which notes the direction, handles carried
 * objects and has PlayAdditionalAnimation make the tween, whose completion raises the opened or
 * closed events. The tweens are kept per transform in additionalTweens, on which Stop, Pause,
 * Rewind and Toggle work. SetTarget narrows which authored targets play until Toggle clears it.
 * The child methods keep up which object each authored target carries.
 */
#include "furniture/animation/TweenAnimation.h"

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/animation/FurnitureAnimation.h"

namespace DuduverudIzeriv {

namespace tw = engine::tween;

namespace {

const TweenAnimation::TargetList kNoTargets;

// Matches only the very object the transform belongs to, not its parents or children; a missing
// transform or object never matches.
bool IsObjectOf(const engine::Handle<engine::Transform>& t, const engine::SceneObject* object) {
  const engine::Transform* transform = t.Get();
  return transform && object && &transform->GetSceneObject() == object;
}

float Distance(const engine::Transform& a, const engine::Transform& b) {
  return engine::Vector3::Distance(a.GetPosition(), b.GetPosition());
}

}  // namespace

/* SET-UP */

void TweenAnimation::OnCreate() {
  if (!target.Exists() && !additionalAnimationTargets) return;
  // A list that is present but empty differs from no list at all: with no extra transforms either,
  // the component then moves its own transform.
  if (!target.Exists() && additionalTargets.empty() && AuthoredTargets().empty()) target = &GetTransform();
  if (engine::Transform* t = target.Get()) {
    mainTarget = std::make_shared<AnimationTarget>(t, animationType);
    mainTarget->Init(changeValue);
  }
  for (const auto& extra : additionalTargets) {
    engine::Transform* t = extra.Get();
    if (!t) continue;
    auto made = std::make_shared<AnimationTarget>(t, animationType);
    // Extra transforms move like the main one: to the component's open value from their own start.
    made->Init(changeValue);
    animationTransformTargets.push_back(std::move(made));
  }
  for (const TargetPtr& authored : AuthoredTargets())
    if (authored) authored->Init(animationType, changeValue);
}

void TweenAnimation::OnStart() {
  if (!setCallbackAutomaticly) return;
  FurnitureAnimation::ReportTo(*this, onStartAnimation, onCompleteAnimation);
}

void TweenAnimation::OnCloned(const engine::CloneMap& map) {
  // Authored targets are copied with the component; what set-up and plays made is not.
  std::vector<std::pair<const AnimationTarget*, TargetPtr>> copies;
  // Copies are remembered by the original's address, so a target listed twice becomes one copy
  // listed twice and its state stays shared.
  auto copyOf = [&](const TargetPtr& original) -> TargetPtr {
    if (!original) return original;
    for (const auto& [from, to] : copies)
      if (from == original.get()) return to;
    // The copied list holds shared pointers to the original's targets, so each needs a new object
    // or both pieces would change the same direction, lock and children.
    auto copy = std::make_shared<AnimationTarget>(*original);
    copy->target = map.Remap(copy->target);
    copy->tempChild = map.Remap(copy->tempChild);
    copy->tempChild2 = map.Remap(copy->tempChild2);
    copy->tempChildParent = map.Remap(copy->tempChildParent);
    copy->tempChildParent2 = map.Remap(copy->tempChildParent2);
    copy->RootObject = map.Remap(copy->RootObject);
    copy->parent = map.Remap(copy->parent);
    copies.emplace_back(original.get(), copy);
    return copy;
  };
  if (additionalAnimationTargets)
    for (TargetPtr& t : *additionalAnimationTargets) t = copyOf(t);
  target = map.Remap(target);
  for (auto& extra : additionalTargets) extra = map.Remap(extra);
  // These members still refer to the original's parts and tweens; left in place, Stop on the copy
  // would end the original's movement.
  mainTarget = nullptr;
  createdAnimations.clear();
  animationTransformTargets.clear();
  additionalTweens.clear();
  tween = nullptr;
  currentTarget = nullptr;
  syncLocked = false;
}

const TweenAnimation::TargetList& TweenAnimation::AuthoredTargets() const {
  return additionalAnimationTargets ? *additionalAnimationTargets : kNoTargets;
}

/* PLAYING */

void TweenAnimation::RaiseOpened() {
  onCompleteAnimation.Invoke();
  onOpened.Invoke();
}

void TweenAnimation::RaiseClosed() {
  onStartAnimation.Invoke();
  onClosed.Invoke();
}

void TweenAnimation::PlayAnimation(const TargetPtr& t, bool forward) {
  if (!t) return;
  t->CurrentForward = forward;
  // The completion runs later, when the component may be gone, so it holds a handle to it; the
  // captured shared pointer keeps the target itself alive until then.
  engine::Handle<TweenAnimation> self(this);
  // A locked target is driven by a transformation value: no lifting and no carrying for it.
  if (forward) {
    if (!t->Locked) t->AttachChild();
    PlayAdditionalAnimation(t->changeValue, t, true, [self, t] {
      if (TweenAnimation* a = self.Get()) a->RaiseOpened();
      t->AttachTarget();
    });
  } else {
    // Closing mirrors opening: what AttachTarget did at the end of opening is undone before the
    // part moves, and what AttachChild did at the start is undone once it has arrived.
    if (!t->Locked) t->DeAttachTarget();
    PlayAdditionalAnimation(t->startValue, t, false, [self, t] {
      if (TweenAnimation* a = self.Get()) a->RaiseClosed();
      t->DeAttachChild();
    });
  }
  OnAnimation(forward ? 0 : 1);
}

void TweenAnimation::PlayAdditionalAnimation(const engine::Vector3& value, const TargetPtr& t, bool forward,
                                             std::function<void()> completion) {
  // The completion is dropped with every early return here, so a locked target, a missing
  // transform or the kind None raises no opened or closed event.
  if (t->Locked) return;
  engine::Transform* transform = t->target.Get();
  if (!transform) return;
  tw::TweenPtr made;
  switch (t->animationType) {
    case AnimationType::Move: made = tw::LocalMove(*transform, value, duration); break;
    case AnimationType::Rotate:
      made = t->useQuaternion ? tw::Rotate(*transform, value, duration) : tw::LocalRotateEuler(*transform, value, duration);
      break;
    case AnimationType::Scale: made = tw::Scale(*transform, value, duration); break;
    case AnimationType::RotateAround: {
      const engine::Vector3 from = forward ? t->startValue : t->changeValue;
      // The last value lives on the heap so that it carries over from one step to the next, even
      // if the step function is copied.
      auto previous = std::make_shared<engine::Vector3>(from);
      const float sign = forward ? 1.0f : -1.0f;
      engine::Handle<engine::Transform> moving(transform);
      made = tw::Value(*transform, from, value, duration, [moving, t, previous, sign](engine::Vector3 v) {
        engine::Transform* m = moving.Get();
        if (!m) return;
        // Each step turns the part by the length the value moved since the step before, times the
        // speed, and backwards when closing. With speed 1, a value going from (0, 0, 0) to (0, 30,
        // 0) and then (0, 45, 0) turns it by 30 and then by 15 degrees.
        const float degrees = (v - *previous).Magnitude() * t->animationSpeed * sign;
        *previous = v;
        m->RotateAround(t->GetWorldRotationPoint(), m->TransformDirection(t->rotateAroundLocalAxis), degrees);
      });
      // Turning in small steps can end slightly off, so closing sets the exact start angles before
      // the events are raised.
      if (!forward)
        completion = [moving, value, next = std::move(completion)] {
          if (engine::Transform* m = moving.Get()) m->SetLocalEulerAngles(value);
          next();
        };
      break;
    }
    case AnimationType::None: return;
  }
  if (!made) return;
  made->OnComplete(std::move(completion));
  Record(*transform, std::move(made));
}

// Keeps one entry per transform, the latest tween. The pointer is only compared, never followed,
// so an entry may outlive its transform. Finished tweens stay listed, which is why Pause and
// Rewind ask IsActive first.
void TweenAnimation::Record(engine::Transform& transform, tw::TweenPtr started) {
  for (auto& [t, running] : additionalTweens)
    if (t == &transform) {
      running = std::move(started);
      return;
    }
  additionalTweens.emplace_back(&transform, std::move(started));
}

tw::TweenPtr TweenAnimation::RunningTween(const engine::Transform* transform) const {
  if (!transform) return nullptr;
  for (const auto& [t, running] : additionalTweens)
    if (t == transform) return running;
  return nullptr;
}

void TweenAnimation::PlayAdditionalAnimations(bool forward) {
  const TargetList extra = animationTransformTargets;
  for (const TargetPtr& t : extra) PlayAnimation(t, forward);
  // The loop runs over a copy because PlayAnimation reports to listeners, and one that calls
  // AddAnimation would replace the list being walked.
  const TargetList authored = AuthoredTargets();
  for (const TargetPtr& t : authored) {
    if (!t || !t->target.Exists()) continue;
    // A chosen object limits only the authored targets; the extra transforms above play
    // regardless.
    if (currentTarget.Exists() && !IsObjectOf(t->target, currentTarget.Get())) continue;
    t->Init();
    PlayAnimation(t, forward);
  }
}

void TweenAnimation::OnAnimation(int code) {
  if (onAnimation.Empty()) return;
  // The lock is used up by a single notification. The listener test comes first, so a call that
  // nobody hears leaves it in place.
  if (syncLocked) {
    syncLocked = false;
    return;
  }
  AnimationSync sync;
  sync.animationType = code;
  // The name stays empty when no object is chosen, meaning the whole animation.
  if (const engine::SceneObject* current = currentTarget.Get()) sync.targetObjectName = current->GetName();
  onAnimation.Invoke(&GetSceneObject(), sync);
}

void TweenAnimation::Open() {
  if (mainTarget) PlayAnimation(mainTarget, true);
  PlayAdditionalAnimations(true);
  OnAnimation(0);
}

void TweenAnimation::Close() {
  RaiseOpened();
  if (mainTarget) PlayAnimation(mainTarget, false);
  PlayAdditionalAnimations(false);
  OnAnimation(1);
}

void TweenAnimation::Stop() {
  // A handler that runs as a tween ends may start another play, and Record would then change
  // additionalTweens during the loop, hence the copy.
  const auto running = additionalTweens;
  for (const auto& [t, started] : running)
    if (started) started->Kill(true);
}

void TweenAnimation::Reset() {
  // The first Stop ends what is running, Close starts the way back, and the second Stop finishes
  // that at once instead of over its duration.
  Stop();
  Close();
  Stop();
}

void TweenAnimation::Pause() {
  for (const auto& [t, started] : additionalTweens)
    if (started && started->IsActive()) started->Pause();
}

void TweenAnimation::Rewind() {
  for (const auto& [t, started] : additionalTweens)
    if (started && started->IsActive() && started->IsPaused()) started->Resume();
}

void TweenAnimation::SetTarget(engine::SceneObject* value) { currentTarget = value; }

/* TOGGLE */

bool TweenAnimation::RelatedAnimations(const AnimationTarget& t, const engine::SceneObject* current) const {
  const engine::Transform* own = t.target.Get();
  if (!own || !current) return false;
  const engine::Transform* clicked = &current->GetTransform();
  TargetPtr c = GetAnimationTargetByChild(clicked);
  if (!c) c = GetAnimationTarget(clicked);
  const engine::Transform* moving = c ? c->target.Get() : nullptr;
  if (!moving) return false;
  if (moving->GetParent() == own || own->GetParent() == moving) return true;
  // An empty name means no group; without this test all ungrouped targets would count as one.
  if (t.animationGroup.empty()) return false;
  for (const TargetPtr& g : AuthoredTargets()) {
    if (!g || g->animationGroup != t.animationGroup) continue;
    const engine::Transform* member = g->target.Get();
    if (!member) continue;
    if (moving->GetParent() == member || member->GetParent() == moving || member == moving) return true;
  }
  return false;
}

void TweenAnimation::Toggle() {
  const engine::SceneObject* current = currentTarget.Get();
  const TargetList authored = AuthoredTargets();
  for (const TargetPtr& t : authored) {
    if (!t) continue;
    const bool plays = !current || IsObjectOf(t->target, current) || IsObjectOf(t->tempChild, current) ||
                       RelatedAnimations(*t, current);
    if (!plays) continue;
    t->Init();
    // The old tween has to go before the new one starts, or both would move the same transform.
    if (tw::TweenPtr running = RunningTween(t->target.Get())) running->Kill(false);
    // Each target reverses its own last direction. If one of two doors was toggled open alone, a
    // toggle without a target closes that one and opens the other.
    PlayAnimation(t, !t->CurrentForward);
  }
  // A chosen object holds for one toggle; the next one without SetTarget applies to all authored
  // targets.
  currentTarget = nullptr;
}

/* LISTS */

std::vector<engine::SceneObject*> TweenAnimation::GetTargets() {
  std::vector<engine::SceneObject*> out;
  const TargetList& authored = AuthoredTargets();
  for (const TargetPtr& t : authored)
    if (t && t->target.Exists()) out.push_back(&t->target->GetSceneObject());
  // Carried objects are added only when at least one moving part exists, and they follow all the
  // parts in the result.
  if (out.empty()) return out;
  for (const TargetPtr& t : authored)
    if (t && t->tempChild.Exists()) out.push_back(&t->tempChild->GetSceneObject());
  return out;
}

std::vector<TweenAnimation::TargetPtr> TweenAnimation::GetAnimationTargets() {
  throw NotSupportedError("TweenAnimation.GetAnimationTargets");
}

void TweenAnimation::SyncAnimation(const AnimationSync& animationSync) { (void)animationSync; }

void TweenAnimation::AddAnimation(const TargetPtr& animationTarget) {
  if (!animationTarget || !animationTarget->target.Exists()) return;
  duration = 1;
  animationTarget->NeedInit = true;
  // createdAnimations collects every target added by code, so a second call keeps the first one's
  // target. The authored list is replaced by that collection.
  createdAnimations.push_back(animationTarget);
  additionalAnimationTargets = createdAnimations;
}

/* CARRIED OBJECTS */

void TweenAnimation::AssignChildToAnimation(engine::Transform* child) {
  if (!child || AuthoredTargets().empty()) return;
  std::vector<engine::Transform*> pending{child};
  // Each move replaces a farther child by a nearer one, so the walk ends; the cap is a guard.
  std::size_t budget = (AuthoredTargets().size() + 2) * (AuthoredTargets().size() + 2) * 4;
  // With two authored targets the cap is (2 + 2) * (2 + 2) * 4 = 64 rounds.
  while (!pending.empty() && budget-- > 0) {
    engine::Transform* placing = pending.front();
    pending.erase(pending.begin());
    TargetList order;
    for (const TargetPtr& t : AuthoredTargets())
      if (t && t->target.Exists()) order.push_back(t);
    // Parts are tried from nearest to farthest for the object being placed; the stable sort leaves
    // equally distant ones in authored order.
    std::stable_sort(order.begin(), order.end(), [placing](const TargetPtr& a, const TargetPtr& b) {
      return Distance(*a->target, *placing) < Distance(*b->target, *placing);
    });
    for (const TargetPtr& t : order) {
      engine::Transform* held = t->tempChild.Get();
      if (!held) {
        t->tempChild = placing;
        break;
      }
      // The nearer object wins the part and the displaced one is queued to find another. If a part
      // holds an object at distance 3, a new one at distance 1 takes its place, while a new one at
      // distance 5 moves on to the next part.
      if (Distance(*held, *t->target) > Distance(*placing, *t->target)) {
        t->tempChild = placing;
        pending.push_back(held);
        break;
      }
      // The part notes the object it turned down while the search goes on. RemoveDuplicated clears
      // the note if the object ends up as the tempChild of some part.
      t->tempChild2 = placing;
    }
  }
  RemoveDuplicated();
}

// An object must not count as carried by one part and as second child of another, so the second
// entry gives way. It survives only for an object that no part holds as tempChild.
void TweenAnimation::RemoveDuplicated() {
  const TargetList& authored = AuthoredTargets();
  for (const TargetPtr& t : authored) {
    if (!t || !t->tempChild2.Exists()) continue;
    for (const TargetPtr& other : authored)
      if (other && other->tempChild == t->tempChild2) {
        t->tempChild2 = nullptr;
        break;
      }
  }
}

// Distance plays no role here: the named part takes the child at once and replaces the one it
// held. False means no authored target moves that transform.
bool TweenAnimation::AssignChildToAnimation(engine::Transform* child, engine::Transform* targetTransform) {
  if (!targetTransform) return false;
  for (const TargetPtr& t : AuthoredTargets())
    if (t && t->target == targetTransform) {
      t->tempChild = child;
      return true;
    }
  return false;
}

// Clears the first part that holds the object as tempChild; an object no part holds changes
// nothing.
void TweenAnimation::ReleaseChild(engine::Transform* child) {
  if (!child) return;
  for (const TargetPtr& t : AuthoredTargets())
    if (t && t->tempChild == child) {
      t->tempChild = nullptr;
      return;
    }
}

// When two authored targets move the same transform, the first in the list is returned.
TweenAnimation::TargetPtr TweenAnimation::GetAnimationTarget(const engine::Transform* transform) const {
  if (!transform) return nullptr;
  for (const TargetPtr& t : AuthoredTargets())
    if (t && t->target == transform) return t;
  return nullptr;
}

TweenAnimation::TargetPtr TweenAnimation::GetAnimationTargetForTransform(const engine::Transform* transform) const {
  return GetAnimationTarget(transform);
}

TweenAnimation::TargetPtr TweenAnimation::GetAnimationTargetByChild(const engine::Transform* child) const {
  // Parts that carry nothing have an empty tempChild, so a null child must not reach the
  // comparison, where it could match one of them.
  if (!child) return nullptr;
  for (const TargetPtr& t : AuthoredTargets())
    if (t && t->tempChild == child) return t;
  return nullptr;
}

TweenAnimation::TargetPtr TweenAnimation::GetAnimationTargetByRootObject(const engine::SceneObject* object) const {
  if (!object) return nullptr;
  for (const TargetPtr& t : AuthoredTargets())
    if (t && t->RootObject == object) return t;
  return nullptr;
}

}  // namespace DuduverudIzeriv
