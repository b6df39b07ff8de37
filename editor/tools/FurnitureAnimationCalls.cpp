#include "editor/tools/FurnitureAnimationCalls.h"

#include <cstdint>
#include <iterator>
#include <map>
#include <utility>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/animation/FurnitureAnimation.h"

namespace DuduverudIzeriv {

namespace {

// The chosen target per animation, until the animation keeps its own.
using Key = std::pair<std::uint32_t, std::uint32_t>;

Key KeyOf(const FurnitureAnimation& animation) { return {animation.GetId().index, animation.GetId().generation}; }

std::map<Key, engine::Handle<engine::SceneObject>>& Targets() {
  static std::map<Key, engine::Handle<engine::SceneObject>> targets;
  return targets;
}

}  // namespace

std::vector<engine::SceneObject*> FurnitureAnimationCalls::GetTargets(const FurnitureAnimation& animation) {
  std::vector<engine::SceneObject*> out;
  for (const FurnitureAnimation::AnimationTarget& t : animation.targets) {
    engine::Transform* transform = t.target.Get();
    out.push_back(transform ? &transform->GetSceneObject() : nullptr);
  }
  return out;
}

void FurnitureAnimationCalls::SetTarget(FurnitureAnimation& animation, engine::SceneObject* target) {
  auto& targets = Targets();
  // Entries of animations that are gone are dropped on the way.
  for (auto it = targets.begin(); it != targets.end();)
    it = engine::Object::Find(engine::ObjectId{it->first.first, it->first.second}) ? std::next(it) : targets.erase(it);
  targets[KeyOf(animation)] = target;
}

engine::SceneObject* FurnitureAnimationCalls::CurrentTarget(const FurnitureAnimation& animation) {
  const auto found = Targets().find(KeyOf(animation));
  return found == Targets().end() ? nullptr : found->second.Get();
}

void FurnitureAnimationCalls::Open(FurnitureAnimation& animation) { animation.isOpen = true; }

void FurnitureAnimationCalls::Close(FurnitureAnimation& animation) { animation.isOpen = false; }

void FurnitureAnimationCalls::Toggle(FurnitureAnimation& animation) {
  if (animation.IsOpen())
    Close(animation);
  else
    Open(animation);
}

}  // namespace DuduverudIzeriv
