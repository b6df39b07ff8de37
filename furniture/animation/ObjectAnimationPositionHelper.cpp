/*
 * Gives the standing position for a piece of furniture and passes attach and release requests on
 * to its TweenAnimation, doing nothing when that is missing.
 */
#include "furniture/animation/ObjectAnimationPositionHelper.h"

#include "engine/scene/Transform.h"
#include "furniture/animation/TweenAnimation.h"

namespace DuduverudIzeriv {

engine::Vector3 ObjectAnimationPositionHelper::TargetPosition() const {
  const engine::Transform* t = TargetPositionTransform.Get();
  return t ? t->GetPosition() : engine::Vector3{};
}

void ObjectAnimationPositionHelper::OnCloned(const engine::CloneMap& map) {
  TargetPositionTransform = map.Remap(TargetPositionTransform);
  AnimationTarget = map.Remap(AnimationTarget);
  _tweenAnimation = map.Remap(_tweenAnimation);
}

void ObjectAnimationPositionHelper::AttachToAnimation(engine::Transform* transform) {
  TweenAnimation* tween = _tweenAnimation.Get();
  if (!tween) return;
  // A carrier set here has to be one of the tween's authored targets, otherwise nothing is
  // attached; without a carrier the tween chooses by distance.
  if (engine::Transform* moving = AnimationTarget.Get())
    tween->AssignChildToAnimation(transform, moving);
  else
    tween->AssignChildToAnimation(transform);
}

void ObjectAnimationPositionHelper::DeattachFromAnimation(engine::Transform* transform) {
  if (TweenAnimation* tween = _tweenAnimation.Get()) tween->ReleaseChild(transform);
}

}  // namespace DuduverudIzeriv
