#pragma once
// CharacterKeyboardInput: moves a walking figure by the keys ("Horizontal" and "Vertical" axes)
// and by the on-screen joystick, both turned by the camera's heading. While the head-mounted
// viewer's display is on, the joystick mover takes the key axes turned by the viewer camera's
// heading instead. Lifecycle: OnStart (missing references), OnUpdate.

#include <functional>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "views/IJoystickMoveController.h"
#include "views/JoysticController.h"

namespace DuduverudIzeriv {

class CharacterControllerMovement;

class CharacterKeyboardInput : public engine::Component {
 public:
  engine::Handle<engine::Transform> camTrs;              // the main camera when not set
  engine::Handle<CharacterControllerMovement> controller; // own when not set
  engine::Handle<JoysticController> joysticController;   // own when not set
  // Not owned; when not set, the scene's one is asked each frame.
  IJoystickMoveController* joystickMoveController = nullptr;
  engine::Handle<engine::Transform> vrCamnera;            // set by the VR viewer mode
  // Whether the head-mounted viewer's display is on; the VR viewer sets it. Off when empty.
  static inline std::function<bool()> isXrDisplayOn;

  // (right, forward) of a joystick direction.
  static engine::Vector3 JoystickAxes(IJoystickMoveController::MoveDirection direction);

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace DuduverudIzeriv
