#pragma once
// JoysticView: shows the walk joystick for a character and hides it again.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "views/JoysticController.h"

namespace DuduverudIzeriv {

class JoysticView : public engine::Component {
 public:
  engine::Handle<JoysticController> joystickController;

  // Hands the joystick to the character's input and shows it for the character.
  void ViewMobileUI(engine::SceneObject& character);
  void DisableMovileUI() {
    if (JoysticController* joystick = joystickController.Get()) joystick->Hide();
  }
};

}  // namespace DuduverudIzeriv
