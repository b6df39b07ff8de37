#include "editor/tools/FurnitureAnimationCalls.h"

#include <cstdint>
#include <iterator>
#include <map>
#include <utility>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "furniture/animation/FurnitureAnimation.h"

namespace DuduverudIzeriv {

namespace {

// The last chosen target per animation (the system clears its own after each toggle).
using Key = std::pair<std::uint32_t, std::uint32_t>;

Key KeyOf(const FurnitureAnimation& animation) { return {animation.GetId().index, animation.GetId().generation}; }

std::map<Key, engine::Handle<engine::SceneObject>>& Targets() {
  static std::map<Key, engine::Handle<engine::SceneObject>> targets;
  return targets;
}

// The calls only read the animation; the set-up it may run first belongs to it.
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
  auto& targets = Targets();
  // Entries of animations that are gone are dropped on the way.
  for (auto it = targets.begin(); it != targets.end();)
    it = engine::Object::Find(engine::ObjectId{it->first.first, it->first.second}) ? std::next(it) : targets.erase(it);
  targets[KeyOf(animation)] = target;
  IAnimation* system = SystemOf(animation);
  if (!system) return;
  try {
    system->SetTarget(target);
  } catch (const NotSupportedError&) {
    // A system that plays as a whole keeps no target.
  }
}

engine::SceneObject* FurnitureAnimationCalls::CurrentTarget(const FurnitureAnimation& animation) {
  const auto found = Targets().find(KeyOf(animation));
  return found == Targets().end() ? nullptr : found->second.Get();
}

void FurnitureAnimationCalls::Open(FurnitureAnimation& animation) { animation.Open(); }

void FurnitureAnimationCalls::Close(FurnitureAnimation& animation) { animation.Close(); }

void FurnitureAnimationCalls::Toggle(FurnitureAnimation& animation) { animation.Toggle(); }

}  // namespace DuduverudIzeriv
