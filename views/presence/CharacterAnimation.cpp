/*
 * Keeps a figure's logical state beside its animator. Requests such as sitting or lying fire a
 * trigger and set the state at once, while the clip events wired in OnStart later switch the walk
 * permission when the animation reaches the marked moment. Walk reads both: the state decides
 * whether the figure must first get up, and the permission decides whether the walk flag may reach
 * the animator. OnUpdate uses the same state to start a waiting animation only while the figure
 * stands.
 */
#include "views/presence/CharacterAnimation.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace DuduverudIzeriv {

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  // The size check must come first, because std::equal takes its length from `a` and would read
  // past a shorter `b`.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower is undefined for negative values, which a plain char can hold for
           // non-ASCII letters, hence the casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string Format(const std::string& eventName, const std::string& animationName) {
  return "Animation not found for: " + eventName + ", animation: " + animationName;
}

}  // namespace

// The callbacks are left out because their lambdas capture the source's `this`; OnStart fills the
// copy's own map.
CharacterAnimation::CharacterAnimation(const CharacterAnimation& other)
    : engine::Component(other),
      playRandomIdleAnimationTimeout(other.playRandomIdleAnimationTimeout),
      animator(other.animator),
      animationState(other.animationState),
      currentTrigger(other.currentTrigger),
      _availablesAnimations(other._availablesAnimations),
      _readyToGo(other._readyToGo) {}

void CharacterAnimation::OnCreate() {
  if (animator.IsNull()) animator = GetSceneObject().GetComponentInChildren<Animator>(true);
}

void CharacterAnimation::OnStart() {
  if (animator.IsNull()) animator = GetSceneObject().GetComponentInChildren<Animator>(true);
  // These keys must match the event names given to AddEvent below, since OnCompleteAnimation finds
  // the handler by that name.
  _animationsCallbacks["OnSeatDown"] = [this] { OnSeatDown(); };
  _animationsCallbacks["OnGetUpFromChair"] = [this] { OnGetUpFromChair(); };
  _animationsCallbacks["OnLieDown"] = [this] { OnLieDown(); };
  _animationsCallbacks["OnGetUp"] = [this] { OnGetUp(); };
  AddEvent("SitDownTransition", "OnSeatDown", 0);
  AddEvent("SitDown", "OnSeatDown", 0);
  // The negative time puts this event at the clip's end, so walking is released only once the
  // figure has fully risen; the events at 0 act as their clip begins.
  AddEvent("UpFromChair", "OnGetUpFromChair", -1);
  AddEvent("GetUpTransition", "OnGetUp", 0);
  AddEvent("LieDownTransition", "OnLieDown", 0);
  if (Animator* a = animator.Get())
    animatorEvents_ = a->onAnimationEvent.Subscribe([this](const std::string& name) { OnCompleteAnimation(name); });
  if (playRandomIdleAnimationTimeout.x == 0 && playRandomIdleAnimationTimeout.y == 0)
    playRandomIdleAnimationTimeout = engine::Vector2(60, 300);
}

void CharacterAnimation::AddEvent(const std::string& animationName, const std::string& eventName, float time) {
  Animator* a = animator.Get();
  AnimationClip* clip = nullptr;
  if (a)
    for (AnimationClip& c : a->AnimationClips())
      if (SameIgnoringCase(c.name, animationName)) {
        clip = &c;
        break;
      }
  if (!clip) {
    engine::Log::Error(Format(eventName, animationName));
    return;
  }
  // A clip that already carries the event is left alone, so another start using the same clip does
  // not make the handler fire twice.
  for (const AnimationEvent& e : clip->events)
    if (SameIgnoringCase(e.functionName, eventName)) return;
  clip->AddEvent({eventName, time < 0 ? clip->length : time});
}

void CharacterAnimation::OnCompleteAnimation(const std::string& animationName) {
  const auto found = _animationsCallbacks.find(animationName);
  if (found != _animationsCallbacks.end() && found->second) found->second();
}

void CharacterAnimation::SetTrigger(const std::string& trigger) {
  Animator* a = animator.Get();
  if (!a) return;
  // Clears the previous request first, so a trigger the animator has not yet consumed cannot fire
  // after the new one.
  a->ResetTrigger(currentTrigger);
  currentTrigger = trigger;
  a->SetTrigger(trigger);
}

void CharacterAnimation::Walk(bool move, bool isTryWalk) {
  // After a named or waiting animation no clip event restores the walk permission, so the figure
  // is put straight into Idle and released here.
  if (animationState == CurrentCharacterAnimationState::NotImportant) {
    if (Animator* a = animator.Get()) a->Play("Idle", 0);
    animationState = CurrentCharacterAnimationState::Standing;
    _readyToGo = true;
  }
  // Getting up sets the state to Standing immediately, but the permission stays false until the
  // clip event arrives. A seated figure asked to walk therefore gets its trigger now and the walk
  // flag only from a later call.
  if (isTryWalk) {
    if (animationState == CurrentCharacterAnimationState::Sitting)
      UpFromChair();
    else if (animationState == CurrentCharacterAnimationState::Lying)
      GetUpFromBed();
  }
  if (_readyToGo)
    if (Animator* a = animator.Get()) a->SetBool("Walk", move);
}

void CharacterAnimation::Run(bool move) {
  if (Animator* a = animator.Get()) a->SetBool("Run", move);
  animationState = CurrentCharacterAnimationState::Standing;
}

void CharacterAnimation::Stop() {
  SetTrigger("Stop");
  animationState = CurrentCharacterAnimationState::Standing;
}

void CharacterAnimation::Dance() {
  SetTrigger("Dance");
  animationState = CurrentCharacterAnimationState::Standing;
}

void CharacterAnimation::Idle() {
  SetTrigger("Idle");
  animationState = CurrentCharacterAnimationState::Standing;
}

void CharacterAnimation::Wait() {
  SetTrigger("Wait");
  animationState = CurrentCharacterAnimationState::NotImportant;
}

void CharacterAnimation::SeatDown() {
  SetTrigger("SitDown");
  animationState = CurrentCharacterAnimationState::Sitting;
}

void CharacterAnimation::UpFromChair() {
  SetTrigger("UpFromChair");
  animationState = CurrentCharacterAnimationState::Standing;
}

void CharacterAnimation::Lie() {
  SetTrigger("LieDown");
  animationState = CurrentCharacterAnimationState::Lying;
}

void CharacterAnimation::GetUpFromBed() {
  engine::Log::Info("GetUpFromBed!!!!!");
  SetTrigger("GetUp");
  animationState = CurrentCharacterAnimationState::Standing;
}

void CharacterAnimation::PlayAnimationInstant(const std::string& name) {
  if (Animator* a = animator.Get()) a->Play(name, 0);
  // NotImportant keeps OnUpdate from starting a waiting animation over this one and tells the next
  // Walk to return to Idle first.
  animationState = CurrentCharacterAnimationState::NotImportant;
  if (onPlayAnimation) onPlayAnimation(&GetSceneObject(), name);
}

void CharacterAnimation::OnRecievePlayAnimation(const std::string& name) {
  // Wait goes through its trigger and does not raise onPlayAnimation, unlike other names.
  if (name == "Wait")
    Wait();
  else
    PlayAnimationInstant(name);
}

void CharacterAnimation::StopAllAnimations() {
  // Runs before the animator is disabled, leaving the state at Standing for when it is enabled
  // again.
  Stop();
  if (Animator* a = animator.Get()) {
    a->StopPlayback();
    a->SetEnabled(false);
  }
  SetEnabled(false);
}

void CharacterAnimation::UnStopAllAnimation() {
  if (Animator* a = animator.Get()) {
    a->StartPlayback();
    a->SetEnabled(true);
  }
  SetEnabled(true);
}

float CharacterAnimation::DrawPause() const {
  const float lo = playRandomIdleAnimationTimeout.x, hi = playRandomIdleAnimationTimeout.y;
  if (randomRange) return randomRange(lo, hi);
  static std::mt19937 generator{std::random_device{}()};
  // The distribution requires its lower bound first, so a reversed range such as (300, 60) is
  // drawn as 60 to 300; a replaced randomRange receives the values as they stand.
  std::uniform_real_distribution<float> pick(std::min(lo, hi), std::max(lo, hi));
  return pick(generator);
}

void CharacterAnimation::OnUpdate() {
  const float now = engine::Time::GetTime();
  // A pause of 0 means none has been drawn yet: the first update only draws one. With a pause of
  // 100 and a last play time of 0, a standing figure waits at time 100, and the next pause counts
  // from there.
  const bool due = _playRandomIdleTimeout == 0 || now - _playIdleTime >= _playRandomIdleTimeout;
  if (_playRandomIdleTimeout != 0 && due && animationState == CurrentCharacterAnimationState::Standing) {
    Wait();
    if (onPlayAnimation) onPlayAnimation(&GetSceneObject(), "Wait");
    _playIdleTime = now;
  }
  if (due) _playRandomIdleTimeout = DrawPause();
}

}  // namespace DuduverudIzeriv
