#pragma once
// AnimationTarget: one moving transform of a tween animation (a door on its hinges, a drawer):
// its closed and open values, how it moves, the objects it carries while open and the group it
// moves with. Shared by the lists of the tween animation and the transformation value.

#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "furniture/animation/IAnimation.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

class AnimationTarget {
 public:
  AnimationTarget() = default;
  AnimationTarget(engine::Transform* target, AnimationType animationType);

  engine::Handle<engine::Transform> target;
  // The open value: local position (Move), local Euler angles (Rotate, RotateAround) or local
  // scale (Scale).
  engine::Vector3 changeValue;
  // Objects carried while open.
  engine::Handle<engine::Transform> tempChild;
  engine::Handle<engine::Transform> tempChild2;
  // The closed value, read from the transform.
  engine::Vector3 startValue;
  AnimationType animationType = AnimationType::None;
  // Not read: the component's duration applies.
  float duration = 1;
  // With a zero changeValue, the open value is the start value plus this.
  engine::Vector3 deltaValue;
  // Pivot of a RotateAround target in the frame of RootObject (its own frame without one).
  engine::Vector3 rotateAroundLocalPoint;
  // Axis of a RotateAround target in its own frame.
  engine::Vector3 rotateAroundLocalAxis{0, 1, 0};
  // World pivot, used instead of the local one when not zero.
  engine::Vector3 rotateAroundWorldPoint;
  // Degrees turned per unit of value change (RotateAround).
  float animationSpeed = 1;
  // A Rotate target turns by rotation interpolation instead of Euler angles.
  bool useQuaternion = false;
  // A rotating target stays under its parent while moving.
  bool notChangeRootWhileAnimation = false;
  // Targets of one group move together.
  std::string animationGroup;
  engine::Handle<engine::Transform> tempChildParent;
  engine::Handle<engine::Transform> tempChildParent2;

  // The last play was an opening.
  bool CurrentForward = false;
  // Start and open values are still to be read.
  bool NeedInit = false;
  // Not used.
  engine::Vector3 CurrentRoundRotation;
  // The object whose frame holds the local pivot.
  engine::Handle<engine::SceneObject> RootObject;
  // Not tweened: a transformation value drives it.
  bool Locked = false;

  // The parent a lifted rotating target returns to, and its index there.
  engine::Handle<engine::Transform> parent;
  std::int32_t sibiling = -1;

  bool IsRotate() const { return animationType == AnimationType::Rotate || animationType == AnimationType::RotateAround; }
  // Rotates about the vertical axis only (the facade side test uses it).
  bool IsRotateY() const { return IsRotate() && changeValue.y != 0 && changeValue.x == 0; }

  // Only while NeedInit: reads the start value; a zero changeValue with a delta becomes
  // start + delta.
  void Init();
  // Reads the start value; the open value is `targetValue`.
  void Init(const engine::Vector3& targetValue);
  // Type None takes `defaultAnimationType`, a zero changeValue takes a non-zero `defaultTarget`;
  // the start value is read.
  void Init(AnimationType defaultAnimationType, const engine::Vector3& defaultTarget);
  void InitStartPosition();
  // The pivot of a RotateAround turn in world space; zero without a transform.
  engine::Vector3 GetWorldRotationPoint() const;

  // Lifts a rotating target, then puts the carried objects under it (keeping world placement).
  void AttachChild();
  // Puts the target back, then the carried objects under their former parents.
  void DeAttachChild();
  // A rotating target goes under its parent's grandparent (three levels up) while it moves.
  void DeAttachTarget();
  void AttachTarget();

  // Scale, Rotate, Move: swaps between the open and start values when at one of them.
  void ResetPosition();
  bool IsOpened() const;
  bool IsClosed() const;
  // start + (open - start) × percent on the animated property (Scale, Rotate, Move).
  void SetPercentValue(float percent);

  // The transform's value of the animated property; zero without a transform.
  engine::Vector3 CurrentValue() const;
  void ApplyValue(const engine::Vector3& value);
};

}  // namespace DuduverudIzeriv
