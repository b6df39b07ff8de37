#pragma once
// CharacterAnimation: drives a walking figure's animator: walking and running, the stand, sit
// and lie states with their triggers, named animations played at once (the character menu's
// dances), a random waiting animation from time to time while standing, and the clip events
// that tell when the figure may walk again. Missing animator: the operations change only the
// state. Lifecycle: OnStart (event actions, clip events, default pause range), OnUpdate (random
// waiting), OnDestroy (unsubscribes); OnCreate finds the animator when not set.

#include <functional>
#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "views/Animator.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

enum class CurrentCharacterAnimationState { Standing = 0, Lying = 1, Sitting = 2, NotImportant = 3 };

class CharacterAnimation : public engine::Component {
 public:
  CharacterAnimation() = default;
  // A copy keeps the settings; its events and subscriptions start empty.
  CharacterAnimation(const CharacterAnimation& other);

  // Seconds (minimum, maximum) between random waiting animations; (60, 300) when left at (0, 0).
  engine::Vector2 playRandomIdleAnimationTimeout;
  engine::Handle<Animator> animator;  // taken from the object or its children at start when not set
  CurrentCharacterAnimationState animationState = CurrentCharacterAnimationState::Standing;
  std::string currentTrigger = "Idle";
  // Raised when an animation is played by name: the model's object and the name.
  std::function<void(engine::SceneObject*, const std::string&)> onPlayAnimation;
  // Draws the pause between waiting animations (uniform in [min, max]); replaceable for tests.
  static inline std::function<float(float, float)> randomRange;

  const std::map<std::string, std::string>& AvailablesAnimations() const { return _availablesAnimations; }
  bool ReadyToGo() const { return _readyToGo; }
  void ReadyToGo(bool value) { _readyToGo = value; }

  void Walk(bool move, bool isTryWalk);
  void Run(bool move);
  void Stop();
  void Dance();
  void Idle();
  void Wait();
  void SeatDown();
  void UpFromChair();
  void Lie();
  void GetUpFromBed();
  void PlayAnimationInstant(const std::string& name);
  void OnRecievePlayAnimation(const std::string& name);
  void OnPlayAnimation(const std::string& name) { PlayAnimationInstant(name); }
  void StopAllAnimations();
  void UnStopAllAnimation();
  // Runs the action registered under the event name, when there is one.
  void OnCompleteAnimation(const std::string& animationName);

  /* clip event handlers */
  void OnSeatDown() { _readyToGo = false; }
  void OnGetUpFromChair() { _readyToGo = true; }
  void OnLieDown() { _readyToGo = false; }
  void OnGetUp() { _readyToGo = true; }

  // Adds an event calling `eventName` at `time` (-1: the clip's end) to the clip named
  // `animationName` (case ignored); once per event name and clip.
  void AddEvent(const std::string& animationName, const std::string& eventName, float time);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override { animatorEvents_.Reset(); }
  void OnCloned(const engine::CloneMap& map) override { animator = map.Remap(animator); }

 private:
  void SetTrigger(const std::string& trigger);
  float DrawPause() const;

  float _playIdleTime = 0;
  float _playRandomIdleTimeout = 0;
  std::map<std::string, std::function<void()>> _animationsCallbacks;
  std::map<std::string, std::string> _availablesAnimations{{"Dance1", "Танец1"}, {"Dance2", "Танец2"}};
  bool _readyToGo = true;
  engine::Subscription animatorEvents_;
};

}  // namespace DuduverudIzeriv
