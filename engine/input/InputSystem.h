#pragma once
// InputSystem: owns the InputState of a world, on a hidden object of the persistent scene.
// It applies queued input in the input phase of every frame (subscribed in OnCreate).
#include "engine/core/Event.h"
#include "engine/input/InputState.h"
#include "engine/scene/Component.h"

namespace engine {

class InputSystem : public Component {
 public:
  InputSystem() = default;
  InputSystem(const InputSystem&) = delete;
  // The input system of the current world, created on first use.
  static InputSystem& Instance();
  InputState& State() { return state_; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  InputState state_;
  Subscription hook_;
};

}  // namespace engine
