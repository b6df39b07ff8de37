#pragma once
// FurnitureAnimationCalls: the few calls the click animation, the doors and the walking avatars
// make on a furniture animation: its animated objects, the choice of the target of the next
// toggle, and open, close and toggle. One place, so that the furniture animation's own playing
// is reached from here only. Main thread only.

#include <vector>

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class FurnitureAnimation;

class FurnitureAnimationCalls {
 public:
  FurnitureAnimationCalls() = delete;

  // The animated scene objects in the animation's order (missing ones as null).
  static std::vector<engine::SceneObject*> GetTargets(const FurnitureAnimation& animation);
  // The target of the next toggle.
  static void SetTarget(FurnitureAnimation& animation, engine::SceneObject* target);
  static engine::SceneObject* CurrentTarget(const FurnitureAnimation& animation);
  static void Open(FurnitureAnimation& animation);
  static void Close(FurnitureAnimation& animation);
  // Opens when closed, closes when open.
  static void Toggle(FurnitureAnimation& animation);
};

}  // namespace DuduverudIzeriv
