/*
 * Moves one transform between a closed value (startValue) and an open one (changeValue), both read
 * on the local property that animationType selects. An Init overload has to read the start value
 * before the percent, swap and open or closed tests mean anything. For a move, AttachChild lifts a
 * rotating target out of its parent and hangs the carried objects under it; DeAttachChild undoes
 * both from the parents remembered here.
 */
#include "furniture/animation/AnimationTarget.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

namespace {

bool IsZero(const engine::Vector3& v) { return v == engine::Vector3::Zero(); }

// Puts a carried object under `target`, remembering its parent; nothing when it hangs there.
void Carry(const engine::Handle<engine::Transform>& child, engine::Handle<engine::Transform>& formerParent,
           engine::Transform& target) {
  engine::Transform* c = child.Get();
  // The second test keeps a repeated call from recording the target itself as the former parent,
  // which would lose the place to return to.
  if (!c || c->GetParent() == &target) return;
  formerParent = c->GetParent();
  c->SetParent(&target, true);
}

// Returns a carried object that hangs under `target` to its former parent.
void Release(const engine::Handle<engine::Transform>& child, const engine::Handle<engine::Transform>& formerParent,
             engine::Transform& target) {
  engine::Transform* c = child.Get();
  if (!c || c->GetParent() != &target) return;
  c->SetParent(formerParent.Get(), true);
}

}  // namespace

AnimationTarget::AnimationTarget(engine::Transform* t, AnimationType type) : target(t), animationType(type) {}

void AnimationTarget::Init() {
  if (!NeedInit) return;
  NeedInit = false;
  InitStartPosition();
  // Zero counts as unset for both vectors. A start y of 10 with a delta y of 90 opens at 100; a
  // changeValue already set wins over the delta.
  if (IsZero(changeValue) && !IsZero(deltaValue)) changeValue = startValue + deltaValue;
}

void AnimationTarget::Init(const engine::Vector3& targetValue) {
  InitStartPosition();
  changeValue = targetValue;
}

void AnimationTarget::Init(AnimationType defaultAnimationType, const engine::Vector3& defaultTarget) {
  // The type is settled before the start value is read, because CurrentValue picks position,
  // angles or scale by it; with None it would read the scale.
  if (animationType == AnimationType::None) animationType = defaultAnimationType;
  if (IsZero(changeValue) && !IsZero(defaultTarget)) changeValue = defaultTarget;
  InitStartPosition();
}

engine::Vector3 AnimationTarget::CurrentValue() const {
  const engine::Transform* t = target.Get();
  if (!t) return {};
  switch (animationType) {
    case AnimationType::Move: return t->GetLocalPosition();
    case AnimationType::Rotate:
    case AnimationType::RotateAround: return t->GetLocalEulerAngles();
    default: return t->GetLocalScale();
  }
}

void AnimationTarget::ApplyValue(const engine::Vector3& value) {
  engine::Transform* t = target.Get();
  if (!t) return;
  switch (animationType) {
    case AnimationType::Move: t->SetLocalPosition(value); break;
    case AnimationType::Rotate: t->SetLocalEulerAngles(value); break;
    case AnimationType::Scale: t->SetLocalScale(value); break;
    // RotateAround ends here and is left alone: a turn about an outside pivot changes position as
    // well as angles, so one local value cannot express it.
    default: break;
  }
}

void AnimationTarget::InitStartPosition() {
  if (!target.Exists()) return;
  startValue = CurrentValue();
}

engine::Vector3 AnimationTarget::GetWorldRotationPoint() const {
  const engine::Transform* t = target.Get();
  if (!t) return {};
  if (!IsZero(rotateAroundWorldPoint)) return rotateAroundWorldPoint;
  // Without a root object the pivot is taken in the target's own frame, where a turn about it
  // keeps it in place.
  const engine::SceneObject* root = RootObject.Get();
  return (root ? root->GetTransform() : *t).TransformPoint(rotateAroundLocalPoint);
}

void AnimationTarget::DeAttachTarget() {
  // An existing parent handle means the target is already lifted, so a second call does not
  // overwrite the place to return to.
  if (parent.Exists() || notChangeRootWhileAnimation || !IsRotate()) return;
  engine::Transform* t = target.Get();
  if (!t) return;
  engine::Transform* p = t->GetParent();
  if (!p || !p->GetParent()) return;
  parent = p;
  sibiling = static_cast<std::int32_t>(t->GetSiblingIndex());
  // In a chain A, B, C, door, the door leaves C and goes under A.
  t->SetParent(p->GetParent()->GetParent(), true);
}

void AnimationTarget::AttachTarget() {
  if (notChangeRootWhileAnimation || !IsRotate()) return;
  engine::Transform* t = target.Get();
  engine::Transform* p = parent.Get();
  if (!t || !p) return;
  t->SetParent(p, true);
  // The index counts among the parent's children, so it is set once the target is back there.
  // Clearing the handle afterwards allows the next lift.
  if (sibiling >= 0) t->SetSiblingIndex(static_cast<std::size_t>(sibiling));
  parent = nullptr;
  sibiling = -1;
}

void AnimationTarget::AttachChild() {
  DeAttachTarget();
  engine::Transform* t = target.Get();
  if (!t) return;
  Carry(tempChild, tempChildParent, *t);
  Carry(tempChild2, tempChildParent2, *t);
}

void AnimationTarget::DeAttachChild() {
  AttachTarget();
  engine::Transform* t = target.Get();
  if (!t) return;
  Release(tempChild, tempChildParent, *t);
  Release(tempChild2, tempChildParent2, *t);
}

void AnimationTarget::ResetPosition() {
  if (animationType != AnimationType::Scale && animationType != AnimationType::Rotate &&
      animationType != AnimationType::Move)
    return;
  if (!target.Exists()) return;
  // A value between the two ends matches neither test, so a part caught halfway stays where it is.
  const engine::Vector3 value = CurrentValue();
  if (value == changeValue)
    ApplyValue(startValue);
  else if (value == startValue)
    ApplyValue(changeValue);
}

bool AnimationTarget::IsOpened() const {
  if (animationType != AnimationType::Scale && animationType != AnimationType::Rotate &&
      animationType != AnimationType::Move)
    return false;
  return target.Exists() && CurrentValue() == changeValue;
}

bool AnimationTarget::IsClosed() const {
  // RotateAround and None count as closed here and as not opened in IsOpened. For the other types
  // a missing transform gives false from both.
  if (animationType != AnimationType::Scale && animationType != AnimationType::Rotate &&
      animationType != AnimationType::Move)
    return true;
  return target.Exists() && CurrentValue() == startValue;
}

void AnimationTarget::SetPercentValue(float percent) {
  if (!target.Exists()) return;
  AttachChild();
  // The percent is a fraction and is not clamped: from 0 to 90, 0.25 gives 22.5 and 1.5 gives 135.
  ApplyValue(startValue + (changeValue - startValue) * percent);
  DeAttachChild();
}

}  // namespace DuduverudIzeriv
