#pragma once
// CharacterController: the walking avatar's kinematic capsule. It slides over the ground found
// below it, climbs steps up to `stepOffset` and falls under gravity; it does not push against
// walls. Lifecycle: none (moved by its callers).

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class CharacterController : public engine::Component {
 public:
  static constexpr float kGravity = -9.81f;

  engine::Vector3 center;  // the capsule's centre in the object's space
  float height = 2;
  float radius = 0.5f;
  float stepOffset = 0.3f;

  // Moves by the horizontal part of `speed` (units per second) over this frame's time and
  // applies gravity; true when the capsule ends standing on ground.
  bool SimpleMove(const engine::Vector3& speed);
  bool IsGrounded() const { return isGrounded_; }
  float VerticalSpeed() const { return verticalSpeed_; }

 private:
  bool isGrounded_ = false;
  float verticalSpeed_ = 0;
};

}  // namespace DuduverudIzeriv
