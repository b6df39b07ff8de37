#include "editor/tools/FurnitureAnimationCalls.h"

#include "engine/scene/SceneObject.h"
#include "furniture/animation/FurnitureAnimation.h"
#include "furniture/animation/TweenAnimation.h"

namespace DuduverudIzeriv {

namespace {

// Only the calls read the animation; the set-up it may run first belongs to it.
IAnimation* SystemOf(const FurnitureAnimation& animation) { return const_cast<FurnitureAnimation&>(animation).System(); }

}  // namespace

std::vector<engine::SceneObject*> FurnitureAnimationCalls::GetTargets(const FurnitureAnimation& animation) {
  IAnimation* system = SystemOf(animation);
  if (!system) return {};
  try {
    return system->GetTargets();
  } catch (const NotSupportedError&) {
    return {};  // a system without click targets
  }
}

void FurnitureAnimationCalls::SetTarget(FurnitureAnimation& animation, engine::SceneObject* target) {
  IAnimation* system = SystemOf(animation);
  if (!system) return;
  try {
    system->SetTarget(target);
  } catch (const NotSupportedError&) {
    // A system that plays as a whole keeps no target.
  }
}

engine::SceneObject* FurnitureAnimationCalls::CurrentTarget(const FurnitureAnimation& animation) {
  const auto* tween = dynamic_cast<const TweenAnimation*>(SystemOf(animation));
  return tween ? tween->currentTarget.Get() : nullptr;
}

void FurnitureAnimationCalls::Open(FurnitureAnimation& animation) { animation.Open(); }

void FurnitureAnimationCalls::Close(FurnitureAnimation& animation) { animation.Close(); }

void FurnitureAnimationCalls::Toggle(FurnitureAnimation& animation) { animation.Toggle(); }

}  // namespace DuduverudIzeriv
