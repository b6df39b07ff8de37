#pragma once
// FPSCameraRotator: the first-person look. While enabled, each frame a drag (all fingers, or the
// mouse with its primary button held) turns the object it sits on: yaw by x, pitch by y within
// the pitch limits. Yaw and pitch are kept between uses. Nothing while the pointer is over the
// UI. Lifecycle: OnUpdate.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class FPSCameraRotator : public engine::Component {
 public:
  float xSpeed = 250, ySpeed = 250;
  float bottomMaxAngle = -89;  // used clamped into -89..-1
  float topMaxAngle = 89;      // used clamped into 1..89
  float inputMultiply = 0.01f;

  float X() const { return x; }
  float Y() const { return y; }
  const engine::Quaternion& CurrentRotation() const { return currentRotation; }
  // One step of the look for a drag of `delta` pixels.
  void Turn(const engine::Vector2& delta);

 protected:
  void OnUpdate() override;

 private:
  float x = 0, y = 0;
  engine::Quaternion currentRotation = engine::Quaternion::Identity();
};

}  // namespace DuduverudIzeriv
