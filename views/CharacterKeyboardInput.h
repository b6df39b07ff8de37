#pragma once
// CharacterKeyboardInput: the walking character's input. Each frame it hands the wanted move
// direction to its joystick: from the head-mounted viewer's stick when that mode is on, else from
// the on-screen joystick. Sticks give (sideways, forward) in the character's own frame.
// Lifecycle: OnUpdate.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "views/JoysticController.h"

namespace DuduverudIzeriv {

class CharacterKeyboardInput : public engine::Component {
 public:
  engine::Handle<JoysticController> joysticController;  // taken from its own object when not set
  engine::Vector2 joystickInput;  // the on-screen joystick, set by its touch handling
  engine::Vector2 headsetInput;   // the head-mounted viewer's stick
  bool headsetMode = false;

 protected:
  void OnUpdate() override {
    if (joysticController.IsNull()) joysticController = GetSceneObject().GetComponent<JoysticController>();
    JoysticController* joystick = joysticController.Get();
    if (!joystick) return;
    const engine::Vector2& stick = headsetMode ? headsetInput : joystickInput;
    const engine::Transform& own = GetTransform();
    joystick->SetMoveDirection(own.GetRight() * stick.x + own.GetForward() * stick.y);
  }
};

}  // namespace DuduverudIzeriv
