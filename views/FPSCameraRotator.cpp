/*
 * Turns a pointer drag into yaw and pitch kept as running angles and rebuilds the whole rotation
 * from them, so no roll builds up.
 */
#include "views/FPSCameraRotator.h"

#include "core/utils/UtilsGeometry.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "ui/toolkit/CustomInput.h"

namespace DuduverudIzeriv {

void FPSCameraRotator::Turn(const engine::Vector2& delta) {
  // With the defaults a 10-pixel drag turns 10 * 0.01 * 250 = 25 degrees; frame time plays no
  // part.
  x += delta.x * inputMultiply * xSpeed;
  y -= delta.y * inputMultiply * ySpeed;
  y = UtilsGeometry::ClampAngle(y, engine::Mathf::Clamp(bottomMaxAngle, -89.0f, -1.0f), engine::Mathf::Clamp(topMaxAngle, 1.0f, 89.0f));
  currentRotation = engine::Quaternion::Euler(y, x, 0);
  GetTransform().SetRotation(currentRotation);
}

void FPSCameraRotator::OnUpdate() {
  if (CustomInput::IsPointerOverUI()) return;
  const engine::InputState& in = engine::Input::State();
  engine::Vector2 delta;
  if (in.TouchCount() > 0)
    delta = in.Gestures().dragDelta;
  else if (in.GetMouseButton(0))
    delta = in.MouseDelta();
  Turn(delta);
}

}  // namespace DuduverudIzeriv
