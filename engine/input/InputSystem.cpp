/*
 * Finds or creates the component that holds the InputState, and has the world's input phase call
 * BeginFrame on it.
 */
#include "engine/input/InputSystem.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

InputSystem& InputSystem::Instance() {
  static Handle<InputSystem> cached;
  // While the handle still resolves, the search through the world is skipped.
  if (InputSystem* found = cached.Get()) return *found;
  World& world = World::Current();
  InputSystem* system = world.FindObjectOfType<InputSystem>(true);
  if (!system) {
    SceneObject* object = SceneObject::Create("InputSystem", &world.GetPersistentScene());
    object->SetHideFlags(HideFlags::HideAndDontSave);
    system = object->AddComponent<InputSystem>();
  }
  cached = system;
  return *system;
}

void InputSystem::OnCreate() {
  hook_ = World::Current().AddPhaseHook(FramePhase::Input, [this] { state_.BeginFrame(); });
}

// The hook's lambda captures this, so it must not outlive the component.
void InputSystem::OnDestroy() { hook_.Reset(); }

}  // namespace engine
