/*
 * Converts pointer positions on the pad into an angle, a unit direction and a knob position.
 * Pointer down and drag both go through Press, which maps the screen point into the pad's space,
 * and PressAt, which stores the result; Release puts back the idle values. Readers poll the stored
 * state through GetDirection, so a held pointer keeps its direction without further events.
 */
#include "ui/panels/JoystickMoveController.h"

#include <cmath>

#include "core/base/Provider.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

void JoystickMoveController::OnCreate() {
  Singleton<JoystickMoveController>::OnCreate();
  rotation = engine::Quaternion::Identity();
  const engine::Handle<JoystickMoveController> self(this);
  // The finder goes through a handle, so it gives null once this object is destroyed, not a
  // dangling pointer.
  Provider<IJoystickMoveController>::Set([self]() -> IJoystickMoveController* { return self.Get(); });
}

void JoystickMoveController::OnDestroy() {
  // A pad made later has handed its own finder; only ours is taken back.
  if (Provider<IJoystickMoveController>::Get() == this) Provider<IJoystickMoveController>::Set({});
}

engine::ui::RectTransform* JoystickMoveController::Pad() const {
  return image.Exists() ? image.Get() : engine::ui::RectTransform::Of(GetSceneObject());
}

IJoystickMoveController::MoveDirection JoystickMoveController::DirectionOf(float a) {
  using D = MoveDirection;
  // Forward straddles zero and needs two ranges: 350 and 10 both land here. The released angle,
  // -1, fits no range and falls through to None.
  if ((a > 337.5f && a <= 360) || (a >= 0 && a <= 22.5f)) return D::Forward;
  if (a > 292.5f && a < 337.5f) return D::ForwardLeft;
  if (a > 247.5f && a < 292.5f) return D::Left;
  if (a > 202.5f && a < 247.5f) return D::BackLeft;
  if (a > 157.5f && a < 202.5f) return D::Back;
  if (a > 115.5f && a < 157.5f) return D::BackRight;
  if (a > 70.5f && a < 115.5f) return D::Right;
  if (a > 25.5f && a < 70.5f) return D::ForwardRight;
  return D::None;
}

// The vector points from the pointer to the centre, opposite to the push: a pointer straight above
// the centre gives (0, -1). realDirection is refreshed here and not by a press.
engine::Vector2 JoystickMoveController::GetRealDirection() {
  realDirection = engine::Vector3(direction.x, direction.y, 0);
  return direction;
}

void JoystickMoveController::Press(const engine::ui::PointerEventData& data) {
  const engine::ui::RectTransform* pad = Pad();
  engine::Vector2 local;
  // If the point can't be mapped into the pad, the last angle and knob position stay.
  if (!pad || !pad->ScreenPointToLocalPoint(data.position, local)) return;
  PressAt(local);
}

void JoystickMoveController::PressAt(engine::Vector2 p) {
  center = engine::Vector2(0, 0);
  const float length = std::sqrt(p.x * p.x + p.y * p.y);
  // The centre has no direction, and dividing by a zero length must be avoided.
  if (length <= 0) {
    direction = engine::Vector2(0, 0);
    angle = 0;
  } else {
    // From the pointer towards the centre; the angle is the yaw that turns (0, 0, -1) into it.
    direction = engine::Vector2(-p.x / length, -p.y / length);
    rotation = engine::Quaternion::FromToRotation(engine::Vector3(0, 0, -1), engine::Vector3(direction.x, 0, direction.y));
    // With x before y the angle starts at up and grows clockwise: (50, 0) gives 90, and (-50, 0)
    // gives -90, which becomes 270, Left.
    float yaw = std::atan2(p.x, p.y) * engine::Mathf::kRad2Deg;
    if (yaw < 0) yaw += 360;
    angle = yaw;
  }
  // This limits the knob alone, since angle and direction are already stored: with a limit of 60,
  // (90, 120) has length 150 and becomes (36, 48).
  if (length > imageExtens && length > 0) p = engine::Vector2(p.x / length * imageExtens, p.y / length * imageExtens);
  if (handleImage.Exists()) handleImage->SetAnchoredPosition(p);
}

void JoystickMoveController::Release() {
  angle = -1;
  direction = engine::Vector2(0, 0);
  if (handleImage.Exists()) handleImage->SetAnchoredPosition(engine::Vector2(0, 0));
}

void JoystickMoveController::OnPointerUp(engine::ui::PointerEventData&) { Release(); }

}  // namespace DuduverudIzeriv
