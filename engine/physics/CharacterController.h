#pragma once
// CharacterController: the walking figure's kinematic capsule, stood in for by an upright box of
// the capsule's radius and height in physics queries. SimpleMove slides over the ground found
// below it, climbs steps up to `stepOffset` and falls under gravity; Move goes by a given offset,
// stops in front of solid colliders and slides along them, climbs steps and lands on ground.
// Trigger colliders never block. Lifecycle: none (moved by its callers).

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class CharacterController final : public Component {
 public:
  static constexpr float kGravity = -9.81f;

  Vector3 center;  // the capsule's centre in the object's space
  float height = 2;
  float radius = 0.5f;
  float stepOffset = 0.3f;
  float skinWidth = 0.08f;        // gap kept to obstacles
  float minMoveDistance = 0.001f; // shorter moves are not made
  float slopeLimit = 45;          // degrees; kept for the copies of the controller

  // Moves by the horizontal part of `speed` (units per second) over this frame's time and
  // applies gravity; true when the capsule ends standing on ground.
  bool SimpleMove(const Vector3& speed);
  // Moves by `motion` (world units) against the solid colliders of `layerMask`; true when the
  // capsule ends standing on ground. Blocked parts of the motion are slid along the obstacle.
  bool Move(const Vector3& motion, int layerMask = ~(1 << 2));
  bool IsGrounded() const { return isGrounded_; }
  float VerticalSpeed() const { return verticalSpeed_; }
  // The capsule's centre in world space.
  Vector3 WorldCenter() const;

 private:
  bool isGrounded_ = false;
  float verticalSpeed_ = 0;
};

}  // namespace engine
