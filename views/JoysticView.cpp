/*
 * Links character and joystick both ways: the character's input, if present, gets the joystick,
 * which then takes the character's controller.
 */
#include "views/JoysticView.h"

#include "views/CharacterKeyboardInput.h"

namespace DuduverudIzeriv {

void JoysticView::ViewMobileUI(engine::SceneObject& character) {
  if (auto* input = character.GetComponent<CharacterKeyboardInput>()) input->joysticController = joystickController;
  if (JoysticController* joystick = joystickController.Get()) joystick->Show(character);
}

}  // namespace DuduverudIzeriv
