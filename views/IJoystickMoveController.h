#pragma once
// IJoystickMoveController: the on-screen joystick of the main screen as the walking figures read
// it: the direction of its drag in eight steps. The panels implement it and hand the scene's
// one through Provider<IJoystickMoveController>.

namespace DuduverudIzeriv {

class IJoystickMoveController {
 public:
  enum class MoveDirection {
    Forward = 0,
    Back = 1,
    Left = 2,
    Right = 3,
    ForwardLeft = 4,
    ForwardRight = 5,
    BackLeft = 6,
    BackRight = 7,
    None = 8
  };

  virtual ~IJoystickMoveController() = default;
  virtual MoveDirection GetDirection() const = 0;
};

}  // namespace DuduverudIzeriv
