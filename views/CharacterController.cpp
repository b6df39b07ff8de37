/*
 * Two ways of moving the capsule share the grounded flag. SimpleMove takes a speed per second,
 * builds up its own fall speed and looks only for ground; Move takes a finished displacement,
 * sweeps it against obstacles and leaves gravity to the caller. Both find the ground with a ray
 * from above the feet, so one cast handles landing and stepping up.
 */
#include "views/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

engine::Vector3 CharacterController::WorldCenter() const { return GetTransform().GetPosition() + center; }

bool CharacterController::SimpleMove(const engine::Vector3& speed) {
  const float dt = engine::Time::DeltaTime();
  engine::Transform& transform = GetTransform();
  // The y part of the given speed is ignored; height comes from gravity and the ground ray alone.
  engine::Vector3 position = transform.GetPosition() + engine::Vector3(speed.x, 0, speed.z) * dt;

  verticalSpeed_ += kGravity * dt;
  // Falling is a negative vertical speed: -5 in a 0.02 s frame gives a fall of 0.1.
  const float fall = std::max(0.0f, -verticalSpeed_ * dt);
  const engine::Vector3 bottom = position + center - engine::Vector3::Up() * (height * 0.5f);
  // The ray starts inside the own capsule, which solid-shape rays do not hit.
  const engine::Ray down(bottom + engine::Vector3::Up() * stepOffset, -engine::Vector3::Up());
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(down, hit, stepOffset + fall, engine::Physics::kDefaultRaycastLayers,
                               engine::QueryTriggerInteraction::Ignore)) {
    // The shift puts the feet on the hit point, up or down: feet at 1.0 over ground at 1.2 rise by
    // 0.2. Clearing the fall speed keeps gravity from piling up while standing.
    position.y += hit.point.y - bottom.y;
    verticalSpeed_ = 0;
    isGrounded_ = true;
  } else {
    position.y -= fall;
    isGrounded_ = false;
  }
  transform.SetPosition(position);
  return isGrounded_;
}

bool CharacterController::Move(const engine::Vector3& motion, int layerMask) {
  // A motion this small changes nothing, and the answer is the grounded state of the previous
  // move.
  if (motion.Magnitude() < minMoveDistance) return isGrounded_;
  engine::Transform& transform = GetTransform();
  engine::Vector3 position = transform.GetPosition();
  const float halfHeight = std::max(height * 0.5f, radius);

  // Sideways: a box lifted by the step height, so that low steps do not block, swept along the
  // motion; a blocked rest slides along the obstacle once.
  engine::Vector3 side(motion.x, 0, motion.z);
  const float lift = std::min(stepOffset, halfHeight);
  // The box keeps the capsule's top and loses only its lowest part. With height 2 and a step of
  // 0.3 it has half height 0.85 and a centre raised by 0.15, spanning 0.3 to 2.0 above the feet.
  const engine::Vector3 half(radius, halfHeight - lift * 0.5f, radius);
  // Up to three casts allow a slide along a second wall in a corner; motion left after the third
  // is dropped.
  for (int pass = 0; pass < 3 && side.Magnitude() > 1e-6f; ++pass) {
    const float length = side.Magnitude();
    const engine::Vector3 dir = side / length;
    const engine::Vector3 boxCenter = position + center + engine::Vector3::Up() * (lift * 0.5f);
    engine::RaycastHit hit;
    if (!engine::Physics::BoxCast(boxCenter, half, dir, hit, engine::Quaternion::Identity(), length + skinWidth,
                                  layerMask, engine::QueryTriggerInteraction::Ignore)) {
      position += side;
      break;
    }
    // The skin width stays as a gap before the obstacle. A hit closer than that gives zero, not a
    // push backwards.
    const float free = std::max(0.0f, hit.distance - skinWidth);
    position += dir * std::min(free, length);
    engine::Vector3 normal(hit.normal.x, 0, hit.normal.z);
    if (normal.Magnitude() < 1e-5f) break;
    normal = normal.Normalized();
    const engine::Vector3 rest = dir * (length - std::min(free, length));
    // The part pointing into the wall is removed: a rest of (0.3, 0, 0.4) against the normal (-1,
    // 0, 0) leaves (0, 0, 0.4).
    side = rest - normal * engine::Vector3::Dot(rest, normal);
  }

  // Up and down: rising is free; going down lands on the ground below, also up a low step.
  const engine::Vector3 bottom = position + center - engine::Vector3::Up() * halfHeight;
  const float down = std::max(0.0f, -motion.y);
  const engine::Ray ray(bottom + engine::Vector3::Up() * lift, -engine::Vector3::Up());
  engine::RaycastHit ground;
  // The small extra length catches ground exactly at the end of the ray. Rising skips the test,
  // since the ray would otherwise pull the capsule back down.
  if (motion.y <= 0 && engine::Physics::Raycast(ray, ground, lift + down + 1e-4f, layerMask,
                                                engine::QueryTriggerInteraction::Ignore)) {
    position.y += ground.point.y - bottom.y;
    isGrounded_ = true;
  } else {
    position.y += motion.y;
    isGrounded_ = false;
  }
  transform.SetPosition(position);
  return isGrounded_;
}

}  // namespace DuduverudIzeriv
