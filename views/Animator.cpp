/*
 * Plays named states on layers, fires clip events and bends limbs towards goals. OnUpdate first
 * lets triggers and then bool parameters choose the base layer's state, and after that advances
 * every layer's clip. RunIkPass is a separate step that OnUpdate does not call: it collects goals
 * from handlers and turns the bones. The layer list must hold at least one layer, as the base
 * layer is used without a check.
 */
#include "views/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/scene/Time.h"

namespace DuduverudIzeriv {

namespace {
// CurrentStateName returns a reference, so the answer for a bad layer needs an object that
// outlives the call.
const std::string kNoState;
}

// Without the remap, the clone's limb solve would turn the source's bones.
void Animator::OnCloned(const engine::CloneMap& map) {
  for (auto& bone : bones_) bone = map.Remap(bone);
}

// A layer out of range falls back to the base layer. Playing the state that is already running
// starts it over.
void Animator::Play(const std::string& state, int layer) {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) layer = 0;
  Enter(layers_[static_cast<std::size_t>(layer)], state);
}

const std::string& Animator::CurrentStateName(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return kNoState;
  return layers_[static_cast<std::size_t>(layer)].state;
}

float Animator::CurrentStateTime(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0;
  return layers_[static_cast<std::size_t>(layer)].time;
}

// Adds layers as needed: with one layer present, index 3 makes the list four long. Indexes outside
// 0 to 31 are ignored.
void Animator::SetIkPass(int layer, bool on) {
  if (layer < 0 || layer > 31) return;
  if (layer >= static_cast<int>(layers_.size())) layers_.resize(static_cast<std::size_t>(layer) + 1);
  layers_[static_cast<std::size_t>(layer)].ikPass = on;
}

void Animator::SetBoneTransform(HumanBodyBones bone, engine::Transform* t) {
  const int i = static_cast<int>(bone);
  if (i < 0 || i >= static_cast<int>(HumanBodyBones::Count)) return;
  bones_[static_cast<std::size_t>(i)] = t;
}

engine::Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
  const int i = static_cast<int>(bone);
  if (i < 0 || i >= static_cast<int>(HumanBodyBones::Count)) return nullptr;
  return bones_[static_cast<std::size_t>(i)].Get();
}

engine::Vector3 Animator::BodyPosition() const {
  if (engine::Transform* hips = GetBoneTransform(HumanBodyBones::Hips)) return hips->GetPosition();
  return GetTransform().GetPosition();
}

// With duplicate names the first clip wins. The pointer leads into the clip list and is good only
// until that list changes.
const AnimationClip* Animator::FindClip(const std::string& name) const {
  for (const AnimationClip& clip : clips_)
    if (clip.name == name) return &clip;
  return nullptr;
}

// Clearing the fired flags lets the clip's events fire again on each entry.
void Animator::Enter(Layer& layer, const std::string& state) {
  layer.state = state;
  layer.time = 0;
  layer.fired.clear();
}

void Animator::AdvanceClip(Layer& layer, float dt) {
  const AnimationClip* clip = FindClip(layer.state);
  // A state without a clip still counts time, with no upper end.
  if (!clip) {
    layer.time += dt;
    return;
  }
  // Time stops at the clip's length and does not loop. At 0.48 with a step of 0.05, an event at
  // 0.5 is due because 0.53 has passed it; its flag keeps it from firing again. An event placed
  // after the length does not fire.
  const float next = std::min(layer.time + dt, clip->length);
  std::vector<bool>& fired = layer.fired;
  fired.resize(clip->events.size(), false);
  // Copies of the names: a handler may change the clip list.
  std::vector<std::string> due;
  for (std::size_t i = 0; i < clip->events.size(); ++i) {
    if (fired[i] || clip->events[i].time > next) continue;
    fired[i] = true;
    due.push_back(clip->events[i].functionName);
  }
  // Time and flags are stored before the handlers run, so a handler that calls Play keeps its
  // fresh start. Events due together fire in list order, not by time.
  layer.time = next;
  for (const std::string& name : due) onAnimationEvent.Invoke(name);
}

void Animator::OnUpdate() {
  if (playbackStopped_) return;
  Layer& base = layers_.front();
  // A trigger without a mapped state stays set. If several are set, each is entered in turn and
  // the last one visited remains.
  for (auto& [trigger, set] : triggers_) {
    if (!set) continue;
    const auto to = triggerStates_.find(trigger);
    if (to == triggerStates_.end()) continue;
    set = false;
    Enter(base, to->second);
  }
  // A bool state is entered only from its fallback. If walking falls back to idle, a jump started
  // by a trigger is not cut short by the walking flag, as the base is not idle then. Later entries
  // see the state that earlier ones chose.
  for (const BoolState& b : boolStates_) {
    const bool on = GetBool(b.parameter);
    if (on && base.state != b.state && base.state == b.fallback) Enter(base, b.state);
    if (!on && base.state == b.state) Enter(base, b.fallback);
  }
  for (Layer& layer : layers_) AdvanceClip(layer, engine::Time::DeltaTime());
}

// Goals and hints start blank on each pass, so handlers have to set them every time. The layers
// share one set, which is also copied before the solve. Slots run left leg, right leg, left arm,
// right arm.
void Animator::RunIkPass() {
  goals_ = {};
  hints_ = {};
  // Indexing, with the size read anew each turn, keeps the loop valid when a handler adds layers
  // through SetIkPass.
  for (std::size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i].ikPass) onAnimatorIK.Invoke(static_cast<int>(i));
  lastGoals_ = goals_;
  lastHints_ = hints_;
  using B = HumanBodyBones;
  ApplyLimb(B::LeftUpperLeg, B::LeftLowerLeg, B::LeftFoot, goals_[0], &hints_[0]);
  ApplyLimb(B::RightUpperLeg, B::RightLowerLeg, B::RightFoot, goals_[1], &hints_[1]);
  ApplyLimb(B::LeftUpperArm, B::LeftLowerArm, B::LeftHand, goals_[2], &hints_[2]);
  ApplyLimb(B::RightUpperArm, B::RightLowerArm, B::RightHand, goals_[3], &hints_[3]);
}

// Two-bone solve: the middle joint goes into the plane of the root, the goal and the hint (or
// the present middle joint), at the distances the bone lengths allow.
void Animator::ApplyLimb(HumanBodyBones upper, HumanBodyBones lower, HumanBodyBones end, const IkGoalState& goal,
                         const IkHintState* hint) {
  if (goal.positionWeight <= 0) return;
  engine::Transform* a = GetBoneTransform(upper);
  engine::Transform* b = GetBoneTransform(lower);
  engine::Transform* c = GetBoneTransform(end);
  if (!a || !b || !c) return;
  const engine::Vector3 pa = a->GetPosition(), pb = b->GetPosition(), pc = c->GetPosition();
  const float la = (pb - pa).Magnitude(), lb = (pc - pb).Magnitude();
  if (la < 1e-5f || lb < 1e-5f) return;
  // The weight moves the target, not the result: 0.5 aims halfway between the present end joint
  // and the goal.
  const engine::Vector3 target = engine::Vector3::Lerp(pc, goal.position, std::min(goal.positionWeight, 1.0f));
  const engine::Vector3 toTarget = target - pa;
  const float reach = toTarget.Magnitude();
  if (reach < 1e-5f) return;
  // Kept just inside what the two bones can span, so the triangle does not collapse: lengths 0.4
  // and 0.3 with a goal 1.0 away give 0.6999.
  const float d = std::clamp(reach, std::fabs(la - lb) + 1e-4f, la + lb - 1e-4f);
  const engine::Vector3 dir = toTarget / reach;
  const engine::Vector3 pole =
      hint && hint->positionWeight > 0 ? engine::Vector3::Lerp(pb, hint->position, std::min(hint->positionWeight, 1.0f)) : pb;
  // Only the part of the pole across the aim line gives a bend direction. For a straight limb
  // aimed at its target that part vanishes, so forward is tried, then right in case the limb
  // points along forward.
  engine::Vector3 side = engine::Vector3::ProjectOnPlane(pole - pa, dir);
  if (side.Magnitude() < 1e-5f) side = engine::Vector3::ProjectOnPlane(engine::Vector3::Forward(), dir);
  if (side.Magnitude() < 1e-5f) side = engine::Vector3::ProjectOnPlane(engine::Vector3::Right(), dir);
  side = side.Normalized();
  // Law of cosines: bones 3 and 4 with distance 5 give 1.8 along the aim line and 2.4 out from it.
  // The max guards the root against a slightly negative value from rounding.
  const float along = (la * la - lb * lb + d * d) / (2 * d);
  const float out = std::sqrt(std::max(0.0f, la * la - along * along));
  const engine::Vector3 middle = pa + dir * along + side * out;
  a->SetRotation(engine::Quaternion::FromToRotation(pb - pa, middle - pa) * a->GetRotation());
  // Turning the upper bone has carried the lower joints along, so their positions are read again
  // before the lower bone is aimed. Only rotations are written.
  const engine::Vector3 nb = b->GetPosition(), nc = c->GetPosition();
  b->SetRotation(engine::Quaternion::FromToRotation(nc - nb, target - nb) * b->GetRotation());
}

}  // namespace DuduverudIzeriv
