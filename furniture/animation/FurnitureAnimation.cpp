#include "furniture/animation/FurnitureAnimation.h"

#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

FurnitureAnimation::AnimationTarget* FurnitureAnimation::GetAnimationTagertByChild(const engine::Transform* child) {
  if (!child) return nullptr;
  for (AnimationTarget& t : targets) {
    const engine::Transform* root = t.target.Get();
    if (!root) continue;
    for (const engine::Transform* p = child; p; p = p->GetParent())
      if (p == root) return &t;
  }
  return nullptr;
}

void FurnitureAnimation::ResetToStart() { isOpen = false; }

}  // namespace DuduverudIzeriv
