/*
 * Turns the key axes and the on-screen stick's direction into level movement relative to a
 * camera's heading, and hands it to two movers each frame. OnStart fills the references left
 * unset, and OnUpdate feeds the key mover first. The joystick mover then takes its axes from the
 * keys or from the stick, depending on the viewer's display.
 */
#include "views/CharacterKeyboardInput.h"

#include "core/base/Provider.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "views/presence/CharacterControllerMovement.h"

namespace DuduverudIzeriv {

namespace {

struct Heading {
  engine::Vector3 forward, right;
};

// Only the yaw is kept, so a camera tilted 60 degrees down still gives level directions of full
// length and the figure neither slows nor sinks.
Heading HeadingOf(const engine::Transform* t) {
  if (!t) return {};
  const engine::Quaternion turn = engine::Quaternion::AngleAxis(t->GetEulerAngles().y, engine::Vector3::Up());
  return {turn * engine::Vector3::Forward(), turn * engine::Vector3::Right()};
}

}  // namespace

// The diagonals are not scaled to unit length: ForwardLeft gives (-1, 0, 1), about 1.41 long
// against 1 for Forward.
engine::Vector3 CharacterKeyboardInput::JoystickAxes(IJoystickMoveController::MoveDirection direction) {
  using D = IJoystickMoveController::MoveDirection;
  switch (direction) {
    case D::Forward: return {0, 0, 1};
    case D::Back: return {0, 0, -1};
    case D::Left: return {-1, 0, 0};
    case D::Right: return {1, 0, 0};
    case D::ForwardLeft: return {-1, 0, 1};
    case D::ForwardRight: return {1, 0, 1};
    case D::BackLeft: return {-1, 0, -1};
    case D::BackRight: return {1, 0, -1};
    case D::None: break;
  }
  return {};
}

void CharacterKeyboardInput::OnStart() {
  if (camTrs.IsNull())
    if (engine::Camera* main = engine::Camera::GetMain()) camTrs = &main->GetTransform();
  if (controller.IsNull()) controller = GetComponent<CharacterControllerMovement>();
  if (joysticController.IsNull()) joysticController = GetComponent<JoysticController>();
}

void CharacterKeyboardInput::OnUpdate() {
  const float horizontal = engine::Input::GetAxis("Horizontal");
  const float vertical = engine::Input::GetAxis("Vertical");
  const Heading camera = HeadingOf(camTrs.Get());
  if (CharacterControllerMovement* mover = controller.Get())
    mover->MoveDirection(camera.right * horizontal + camera.forward * vertical);
  JoysticController* joystick = joysticController.Get();
  if (!joystick) return;
  if (isXrDisplayOn && isXrDisplayOn()) {
    const Heading viewer = HeadingOf(vrCamnera.Get());
    joystick->SetMoveDirection(viewer.right * horizontal + viewer.forward * vertical);
    // Leaving here keeps the stick from overwriting the direction just set from the keys.
    return;
  }
  const IJoystickMoveController* stick =
      joystickMoveController ? joystickMoveController : Provider<IJoystickMoveController>::Get();
  // Zero axes are still sent on, so letting the stick go clears the direction of the frame before.
  const engine::Vector3 axes = stick ? JoystickAxes(stick->GetDirection()) : engine::Vector3::Zero();
  joystick->SetMoveDirection(camera.right * axes.x + camera.forward * axes.z);
}

}  // namespace DuduverudIzeriv
