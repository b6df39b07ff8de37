#pragma once
// Animator: the walking figure's own small animation system, standing in for a skinned-animation
// player. It keeps named bool parameters and triggers, a current state per layer with its time,
// the clips of the model (name, length and timed events), a humanoid bone map, and the IK goals
// of the hands and feet that its IK pass collects and then applies to the mapped bones with a
// two-bone solver.
//
// States follow the parameters: a trigger with a transition enters its state at the next update
// (the trigger is used up); a bool bound to a state enters it while the bool is on and falls
// back when it goes off; Play enters a state at once. Entering a state starts its clip (the clip
// of the same name) from time 0; the clip's events fire once each as its time passes them and
// are delivered through onAnimationEvent by function name.
//
// Lifecycle: OnUpdate advances the states and clips (not while playback is stopped); OnLateUpdate
// runs the IK pass (onAnimatorIK per layer with an IK pass) and applies the goals.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

enum class HumanBodyBones {
  Hips = 0,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  RightUpperArm,
  RightLowerArm,
  RightHand,
  Count
};
enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
enum class AvatarIKHint { LeftKnee = 0, RightKnee = 1, LeftElbow = 2, RightElbow = 3 };

struct AnimationEvent {
  std::string functionName;
  float time = 0;  // seconds into the clip
};

struct AnimationClip {
  std::string name;
  float length = 1;  // seconds
  std::vector<AnimationEvent> events;
  void AddEvent(const AnimationEvent& e) { events.push_back(e); }
};

class Animator : public engine::Component {
 public:
  struct IkGoalState {
    float positionWeight = 0;
    float rotationWeight = 0;
    engine::Vector3 position;
  };
  struct IkHintState {
    float positionWeight = 0;
    engine::Vector3 position;
  };

  // Raised in the IK pass with the layer index, for every layer that has it switched on.
  engine::Event<int> onAnimatorIK;
  // An animation event reached: the event's function name.
  engine::Event<const std::string&> onAnimationEvent;

  /* PARAMETERS */
  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  // False for a parameter never set.
  bool GetBool(const std::string& name) const {
    const auto found = bools_.find(name);
    return found != bools_.end() && found->second;
  }
  void SetTrigger(const std::string& name) { triggers_[name] = true; }
  void ResetTrigger(const std::string& name) { triggers_[name] = false; }
  bool IsTriggerSet(const std::string& name) const {
    const auto found = triggers_.find(name);
    return found != triggers_.end() && found->second;
  }

  /* STATES AND CLIPS */
  // The trigger leads to the state from any state.
  void AddTriggerTransition(const std::string& trigger, const std::string& state) { triggerStates_[trigger] = state; }
  // While the bool is on the layer is in `state`; when it goes off, back to `fallback`.
  void AddBoolState(const std::string& parameter, const std::string& state, const std::string& fallback) {
    boolStates_.push_back({parameter, state, fallback});
  }
  void AddClip(AnimationClip clip) { clips_.push_back(std::move(clip)); }
  std::vector<AnimationClip>& AnimationClips() { return clips_; }
  // Enters the state at once on the layer (0 when out of range).
  void Play(const std::string& state, int layer = 0);
  const std::string& CurrentStateName(int layer = 0) const;
  bool IsInState(const std::string& state, int layer = 0) const { return CurrentStateName(layer) == state; }
  float CurrentStateTime(int layer = 0) const;
  void StopPlayback() { playbackStopped_ = true; }
  void StartPlayback() { playbackStopped_ = false; }
  bool IsPlaybackStopped() const { return playbackStopped_; }
  // The layers whose IK pass is switched on (layer 0 by default).
  void SetIkPass(int layer, bool on);

  /* HUMANOID */
  void SetBoneTransform(HumanBodyBones bone, engine::Transform* t);
  engine::Transform* GetBoneTransform(HumanBodyBones bone) const;
  // The hips bone's position; the own position without one.
  engine::Vector3 BodyPosition() const;

  /* IK GOALS (set during onAnimatorIK; reset after each pass) */
  void SetIKPositionWeight(AvatarIKGoal goal, float weight) { Goal(goal).positionWeight = weight; }
  void SetIKRotationWeight(AvatarIKGoal goal, float weight) { Goal(goal).rotationWeight = weight; }
  void SetIKPosition(AvatarIKGoal goal, const engine::Vector3& p) { Goal(goal).position = p; }
  void SetIKHintPositionWeight(AvatarIKHint hint, float weight) { Hint(hint).positionWeight = weight; }
  void SetIKHintPosition(AvatarIKHint hint, const engine::Vector3& p) { Hint(hint).position = p; }
  // What the last IK pass set.
  const IkGoalState& LastGoal(AvatarIKGoal goal) const { return lastGoals_[static_cast<int>(goal)]; }
  const IkHintState& LastHint(AvatarIKHint hint) const { return lastHints_[static_cast<int>(hint)]; }

  // Runs the IK pass now (also done each late update).
  void RunIkPass();

 protected:
  void OnUpdate() override;
  void OnLateUpdate() override { RunIkPass(); }
  void OnCloned(const engine::CloneMap& map) override;

 private:
  struct BoolState {
    std::string parameter, state, fallback;
  };
  struct Layer {
    std::string state = "Idle";
    float time = 0;
    bool ikPass = false;
    std::vector<bool> fired;  // the current clip's events already raised
  };
  IkGoalState& Goal(AvatarIKGoal g) { return goals_[static_cast<int>(g)]; }
  IkHintState& Hint(AvatarIKHint h) { return hints_[static_cast<int>(h)]; }
  void Enter(Layer& layer, const std::string& state);
  void AdvanceClip(Layer& layer, float dt);
  const AnimationClip* FindClip(const std::string& name) const;
  void ApplyLimb(HumanBodyBones upper, HumanBodyBones lower, HumanBodyBones end, const IkGoalState& goal,
                 const IkHintState* hint);

  std::map<std::string, bool> bools_;
  std::map<std::string, bool> triggers_;
  std::map<std::string, std::string> triggerStates_;
  std::vector<BoolState> boolStates_;
  std::vector<AnimationClip> clips_;
  std::vector<Layer> layers_{Layer{"Idle", 0, true, {}}};
  bool playbackStopped_ = false;
  std::array<engine::Handle<engine::Transform>, static_cast<int>(HumanBodyBones::Count)> bones_;
  std::array<IkGoalState, 4> goals_{}, lastGoals_{};
  std::array<IkHintState, 4> hints_{}, lastHints_{};
};

}  // namespace DuduverudIzeriv
