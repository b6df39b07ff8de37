/*
 * Blends script-driven targets into a figure's animation through inverse kinematics weights that
 * rise and fall over time. Setters only store a target and a start time; the motion happens in
 * OnAnimatorIK, which the animator's event calls and which recomputes the weights from the clock.
 * The body part moves the root transform itself, while hands and feet are handed to the animator
 * as goals with weights. OnCreate has to run first, since it finds the animator, resets legs and
 * body and subscribes to the pass.
 */
#include "views/presence/HumanoidIKAnimationController.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace DuduverudIzeriv {

namespace {

float Now() { return engine::Time::GetTime(); }

}  // namespace

/* BODY */

void BodyIkContainer::Set(const engine::Vector3& pos, const engine::Quaternion& rot, float moveTime) {
  // The start pose is captured once per placement, because Apply blends from this fixed point and
  // a release leads back to it. m_parent must be set before this call, or no start is recorded.
  if (engine::Transform* root = m_parent ? m_parent->ActualController() : nullptr) {
    m_startPos = root->GetPosition();
    m_startRot = root->GetRotation();
  }
  m_targePos = pos;
  m_targetRot = rot;
  m_bRelease = false;
  m_fMaxTime = moveTime;
  m_fStartTime = Now();
}

void BodyIkContainer::Release(float time) {
  // A second release does not restart the fade. As m_bRelease starts out true, a release before
  // the first Set also does nothing.
  if (m_bRelease) return;
  m_bRelease = true;
  m_fMaxTime = time;
  m_fStartTime = Now();
}

float BodyIkContainer::Weight() const {
  // The lowest float marks a container that was never placed.
  if (m_fStartTime == std::numeric_limits<float>::lowest()) return 0;
  // A time of 0 or less counts as finished, which also avoids dividing by zero: a placement is
  // then at 1 at once and a release at 0. With 2 seconds, 0.5 seconds in, a placement weighs 0.25
  // and a release 0.75.
  const float t = m_fMaxTime > 0 ? engine::Mathf::Clamp01((Now() - m_fStartTime) / m_fMaxTime) : 1.0f;
  return m_bRelease ? 1 - t : t;
}

void BodyIkContainer::Apply() {
  const float weight = engine::Mathf::Clamp01(Weight());
  if (engine::Mathf::Approximately(weight, 0) || !m_parent) return;
  engine::Transform* root = m_parent->ActualController();
  if (!root) return;
  // The target is meant for the hips but only the root can be moved, so the offset from hips to
  // root is added to it. With the root at height 0, the hips at 0.9 and a target of 0.5, the root
  // ends at -0.4. The offset is read again in each pass because the animation moves the hips.
  const engine::Vector3 hipsOffset = root->GetPosition() - m_parent->BodyPosition();
  root->SetPosition(m_startPos + (m_targePos + hipsOffset - m_startPos) * weight);
  root->SetRotation(engine::Quaternion::Lerp(root->GetRotation(), m_targetRot, weight));
}

/* HANDS */

void HandIkContainer::SetTarget(engine::Transform* trs, const engine::Vector3& localPos, float transitionTime,
                                float maxTime) {
  // The transition time is the divisor in Weight, so about 0 is refused here and an earlier target
  // stays in force.
  if (engine::Mathf::Approximately(transitionTime, 0)) return;
  m_trs = trs;
  m_localPos = localPos;
  // Absolute values keep the ramp in Weight from running backwards for negative times.
  m_fMaxIkTime = std::fabs(maxTime);
  m_fTransitionTime = std::fabs(transitionTime);
  m_fStartTime = Now();
}

float HandIkContainer::Weight() const {
  // The hand rises for the transition time, holds, and falls for the same time once end has
  // passed. With a transition of 1 and a maximum of 5, end is 6 seconds after the start: the
  // weight is 0.5 at 0.5, 1 from 1 to 6, 0.5 at 6.5 and 0 from 7 on. An unset start lies so far
  // back that the result is hugely negative and clamps to 0.
  const double start = m_fStartTime, now = Now();
  const double end = start + m_fMaxIkTime + m_fTransitionTime;
  const double w = now <= end ? (now - start) / m_fTransitionTime : 1 - (now - end) / m_fTransitionTime;
  return engine::Mathf::Clamp01(static_cast<float>(w));
}

void HandIkContainer::Apply(Animator& animator) const {
  const float weight = Weight();
  // The weight is written even when it is 0, so that a finished reach lets go of the hand; only
  // the position is skipped then.
  animator.SetIKPositionWeight(m_goal, weight);
  if (engine::Mathf::Approximately(weight, 0)) return;
  const engine::Transform* t = m_trs.Get();
  // Without a transform, m_localPos is passed on unconverted, which is how the overloads taking a
  // plain point work.
  animator.SetIKPosition(m_goal, t ? t->TransformPoint(m_localPos) : m_localPos);
}

/* LEGS */

LegsIkSettings LegsIkSettings::Left() { return LegsIkSettings{}; }

LegsIkSettings LegsIkSettings::Right() {
  // The member defaults describe the left leg, so the five bone, hint and goal values must be
  // replaced together; one left out would mix the two legs.
  LegsIkSettings s;
  s.m_upperLegEnum = HumanBodyBones::RightUpperLeg;
  s.m_kneeEnum = HumanBodyBones::RightLowerLeg;
  s.m_footEnum = HumanBodyBones::RightFoot;
  s.m_hintEnum = AvatarIKHint::RightKnee;
  s.m_goalEnum = AvatarIKGoal::RightFoot;
  return s;
}

const LegsIkSettings LegsIkSettings::LEFT_LEG = LegsIkSettings::Left();
const LegsIkSettings LegsIkSettings::RIGHT_LEG = LegsIkSettings::Right();

/* CONTROLLER */

HumanoidIKAnimationController::HumanoidIKAnimationController() {
  // Both containers default to the right hand, so without this line the left one would drive the
  // wrong goal.
  m_leftHandIk.m_goal = AvatarIKGoal::LeftHand;
  m_rightHandIk.m_goal = AvatarIKGoal::RightHand;
}

HumanoidIKAnimationController::HumanoidIKAnimationController(const HumanoidIKAnimationController& other)
    : engine::Component(other),
      m_footRaycastLayers(other.m_footRaycastLayers),
      m_footRaycastOverhang(other.m_footRaycastOverhang),
      m_footIkTransitionSpeed(other.m_footIkTransitionSpeed),
      m_animationsForFootIk(other.m_animationsForFootIk),
      m_animator(other.m_animator),
      m_cc(other.m_cc),
      m_leftHandIk(other.m_leftHandIk),
      m_rightHandIk(other.m_rightHandIk),
      m_leftLegSettings(other.m_leftLegSettings),
      m_rightLegSettings(other.m_rightLegSettings),
      m_bodyIKContainer(other.m_bodyIKContainer) {}

void HumanoidIKAnimationController::OnCloned(const engine::CloneMap& map) {
  // The copy constructor took over handles that still refer to the original's objects; they are
  // passed through the clone map here. The body's m_parent is a raw pointer and is set again where
  // it is used.
  m_animator = map.Remap(m_animator);
  m_cc = map.Remap(m_cc);
  m_leftHandIk.m_trs = map.Remap(m_leftHandIk.m_trs);
  m_rightHandIk.m_trs = map.Remap(m_rightHandIk.m_trs);
}

void HumanoidIKAnimationController::OnCreate() {
  if (m_animator.IsNull()) m_animator = GetComponent<Animator>();
  m_leftLegSettings = LegsIkSettings::Left();
  m_rightLegSettings = LegsIkSettings::Right();
  m_bodyIKContainer = BodyIkContainer{};
  // Assigning a fresh container clears m_parent, so it is set after the reset.
  m_bodyIKContainer.m_parent = this;
  if (Animator* a = m_animator.Get()) ikPass_ = a->onAnimatorIK.Subscribe([this](int layer) { OnAnimatorIK(layer); });
}

// The character controller's transform comes first, so that body placement moves the object that
// carries the figure. The result is null when neither handle resolves, and callers check for that.
engine::Transform* HumanoidIKAnimationController::ActualController() const {
  if (CharacterController* cc = m_cc.Get()) return &cc->GetTransform();
  if (Animator* a = m_animator.Get()) return &a->GetTransform();
  return nullptr;
}

engine::Vector3 HumanoidIKAnimationController::BodyPosition() const {
  if (Animator* a = m_animator.Get()) return a->BodyPosition();
  return GetTransform().GetPosition();
}

void HumanoidIKAnimationController::SetBodyIkPosition(const engine::Vector3& pos, const engine::Quaternion& rot,
                                                      float moveTime) {
  m_bodyIKContainer.m_parent = this;
  m_bodyIKContainer.Set(pos, rot, moveTime);
}

void HumanoidIKAnimationController::ReleaseBodyIk(float time) { m_bodyIKContainer.Release(time); }

void HumanoidIKAnimationController::SetRightHandTarget(engine::Transform* trs, float transitionTime, float maxTime) {
  // A null transform is dropped here, because SetTarget would take it as a fixed point and pull
  // the hand to the zero position.
  if (trs) m_rightHandIk.SetTarget(trs, engine::Vector3::Zero(), transitionTime, maxTime);
}

void HumanoidIKAnimationController::SetLeftHandTarget(engine::Transform* trs, float transitionTime, float maxTime) {
  if (trs) m_leftHandIk.SetTarget(trs, engine::Vector3::Zero(), transitionTime, maxTime);
}

void HumanoidIKAnimationController::SetRightHandTarget(const engine::Vector3& pos, float transitionTime, float maxTime) {
  m_rightHandIk.SetTarget(nullptr, pos, transitionTime, maxTime);
}

void HumanoidIKAnimationController::SetLeftHandTarget(const engine::Vector3& pos, float transitionTime, float maxTime) {
  m_leftHandIk.SetTarget(nullptr, pos, transitionTime, maxTime);
}

void HumanoidIKAnimationController::RightHandForward(float transitionTime, float maxTime) {
  Animator* a = m_animator.Get();
  engine::Transform& space = a ? a->GetTransform() : GetTransform();
  const engine::Vector3 ahead = BodyPosition() + space.GetForward();
  // The point is converted to the figure's own space and stored with its transform, so Apply
  // recomputes it as the figure walks or turns.
  m_rightHandIk.SetTarget(&space, space.InverseTransformPoint(ahead), transitionTime, maxTime);
}

void HumanoidIKAnimationController::OnAnimatorIK(int layer) {
  Animator* a = m_animator.Get();
  if (!a) return;
  // The body goes first because it moves the root, and a hand target held in the figure's space
  // must be resolved after that move.
  m_bodyIKContainer.m_parent = this;
  m_bodyIKContainer.Apply();
  m_leftHandIk.Apply(*a);
  m_rightHandIk.Apply(*a);
  const std::string& state = a->CurrentStateName(layer);
  // Feet are grounded only in the listed states, compared by exact name.
  if (std::find(m_animationsForFootIk.begin(), m_animationsForFootIk.end(), state) == m_animationsForFootIk.end()) return;
  PlaceFoot(*a, m_leftLegSettings);
  PlaceFoot(*a, m_rightLegSettings);
}

void HumanoidIKAnimationController::PlaceFoot(Animator& animator, LegsIkSettings& leg) {
  engine::Transform* upper = animator.GetBoneTransform(leg.m_upperLegEnum);
  engine::Transform* knee = animator.GetBoneTransform(leg.m_kneeEnum);
  engine::Transform* foot = animator.GetBoneTransform(leg.m_footEnum);
  if (!upper || !foot) return;
  const engine::Vector3 legVector = foot->GetPosition() - upper->GetPosition();
  const float length = legVector.Magnitude();
  if (length < 1e-5f) return;
  // The probe runs from the hip along the animated leg, past the foot by the overhang: a leg of
  // 0.8 with an overhang of 0.1 is probed for 0.9. Legs of almost no length were turned away
  // above, since the direction is divided by the length.
  const engine::Ray ray(upper->GetPosition(), legVector / length);
  engine::RaycastHit hit;
  const float dt = engine::Time::DeltaTime();
  engine::Transform& space = animator.GetTransform();
  if (engine::Physics::Raycast(ray, hit, length + m_footRaycastOverhang, m_footRaycastLayers,
                               engine::QueryTriggerInteraction::Ignore)) {
    // The weight moves by speed times frame time and stops at 1 or 0, so the foot does not snap
    // when ground appears or vanishes. At speed 6 and 60 frames a second that is 0.1 a frame, ten
    // frames for the full way.
    leg.m_weight = std::min(1.0f, leg.m_weight + m_footIkTransitionSpeed * dt);
    // Kept in the animator's space and left alone on a miss, so that while the weight fades the
    // foot still has a target that travels with the figure.
    leg.m_lastLocalPos = space.InverseTransformPoint(hit.point - legVector * m_footRaycastOverhang);
  } else {
    leg.m_weight = std::max(0.0f, leg.m_weight - m_footIkTransitionSpeed * dt);
  }
  animator.SetIKHintPositionWeight(leg.m_hintEnum, leg.m_weight);
  // The hint is the knee's present position, which keeps the knee bending the way the animation
  // has it.
  if (knee) animator.SetIKHintPosition(leg.m_hintEnum, knee->GetPosition());
  animator.SetIKPositionWeight(leg.m_goalEnum, leg.m_weight);
  animator.SetIKRotationWeight(leg.m_goalEnum, leg.m_weight);
  animator.SetIKPosition(leg.m_goalEnum, space.TransformPoint(leg.m_lastLocalPos));
}

}  // namespace DuduverudIzeriv
