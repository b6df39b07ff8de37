#pragma once
// HumanoidIKAnimationController: the walking figure's inverse kinematics, run in its animator's
// IK pass: the body placed onto a seat or bed and released again (the figure's root moves so
// that the hips reach the target), a hand brought to a point and back within its transition
// times, and both feet set on the ground while walking or running. Pass order: body, left hand,
// right hand, left foot, right foot. Lifecycle: OnCreate (own animator, legs, body; the IK pass
// subscription), OnDestroy.

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "views/Animator.h"
#include "views/CharacterController.h"

namespace DuduverudIzeriv {

class HumanoidIKAnimationController;

class BodyIkContainer {
 public:
  engine::Vector3 m_startPos;
  engine::Quaternion m_startRot = engine::Quaternion::Identity();
  engine::Vector3 m_targePos;
  engine::Quaternion m_targetRot = engine::Quaternion::Identity();
  float m_fStartTime = std::numeric_limits<float>::lowest();
  float m_fMaxTime = 1;
  bool m_bRelease = true;
  HumanoidIKAnimationController* m_parent = nullptr;

  void Set(const engine::Vector3& pos, const engine::Quaternion& rot, float moveTime);
  void Release(float time);
  // 0 before any placement; rises to 1 over the placement time, falls back over the release time.
  float Weight() const;
  void Apply();
};

class HandIkContainer {
 public:
  float m_fTransitionTime = 1;
  AvatarIKGoal m_goal = AvatarIKGoal::RightHand;
  engine::Vector3 m_localPos;
  engine::Handle<engine::Transform> m_trs;
  float m_fMaxIkTime = 0;
  float m_fStartTime = std::numeric_limits<float>::lowest();

  // Ignored for a transition of about 0 seconds.
  void SetTarget(engine::Transform* trs, const engine::Vector3& localPos, float transitionTime, float maxTime);
  float Weight() const;
  void Apply(Animator& animator) const;
};

class LegsIkSettings {
 public:
  HumanBodyBones m_upperLegEnum = HumanBodyBones::LeftUpperLeg;
  HumanBodyBones m_kneeEnum = HumanBodyBones::LeftLowerLeg;
  HumanBodyBones m_footEnum = HumanBodyBones::LeftFoot;
  AvatarIKHint m_hintEnum = AvatarIKHint::LeftKnee;
  AvatarIKGoal m_goalEnum = AvatarIKGoal::LeftFoot;
  float m_weight = 0;
  engine::Vector3 m_lastLocalPos;

  static LegsIkSettings Left();
  static LegsIkSettings Right();
  static const LegsIkSettings LEFT_LEG;
  static const LegsIkSettings RIGHT_LEG;
};

class HumanoidIKAnimationController : public engine::Component {
 public:
  int m_footRaycastLayers = ~0;
  float m_footRaycastOverhang = 0.1f;
  float m_footIkTransitionSpeed = 6;
  std::vector<std::string> m_animationsForFootIk{"Walk", "Run"};
  engine::Handle<Animator> m_animator;
  engine::Handle<CharacterController> m_cc;
  HandIkContainer m_leftHandIk, m_rightHandIk;
  LegsIkSettings m_leftLegSettings, m_rightLegSettings;
  BodyIkContainer m_bodyIKContainer;

  HumanoidIKAnimationController();
  // A copy keeps the settings; its IK pass subscription starts empty.
  HumanoidIKAnimationController(const HumanoidIKAnimationController& other);

  void SetBodyIkPosition(const engine::Vector3& pos, const engine::Quaternion& rot, float moveTime);
  void ReleaseBodyIk(float time);
  float BodyIkWeight() const { return m_bodyIKContainer.Weight(); }
  engine::Vector3 BodyPosition() const;
  engine::Transform* ActualController() const;
  void SetActualController(CharacterController* cc) { m_cc = cc; }

  void SetRightHandTarget(engine::Transform* trs, float transitionTime, float maxTime);
  void SetLeftHandTarget(engine::Transform* trs, float transitionTime, float maxTime);
  void SetRightHandTarget(const engine::Vector3& pos, float transitionTime, float maxTime);
  void SetLeftHandTarget(const engine::Vector3& pos, float transitionTime, float maxTime);
  // The right hand reaches 1 m ahead of the body, moving with the figure.
  void RightHandForward(float transitionTime, float maxTime);
  void RightHandForwardTest() { RightHandForward(1, 5); }

  // The IK pass of the animator layer.
  void OnAnimatorIK(int layer);

 protected:
  void OnCreate() override;
  void OnDestroy() override { ikPass_.Reset(); }
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void PlaceFoot(Animator& animator, LegsIkSettings& leg);
  engine::Subscription ikPass_;
};

}  // namespace DuduverudIzeriv
