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

  // The scene objects that can be clicked to toggle (the system's targets); none for a system
  // without them.
  static std::vector<engine::SceneObject*> GetTargets(const FurnitureAnimation& animation);
  // The target of the next toggle; CurrentTarget answers the last one chosen.
  static void SetTarget(FurnitureAnimation& animation, engine::SceneObject* target);
  static engine::SceneObject* CurrentTarget(const FurnitureAnimation& animation);
  static void Open(FurnitureAnimation& animation);
  static void Close(FurnitureAnimation& animation);
  // Moves the parts related to the chosen target the other way (every part without one).
  static void Toggle(FurnitureAnimation& animation);
};

}  // namespace DuduverudIzeriv
