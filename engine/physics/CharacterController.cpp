#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

Vector3 CharacterController::WorldCenter() const { return GetTransform().GetPosition() + center; }

bool CharacterController::SimpleMove(const Vector3& speed) {
  const float dt = Time::DeltaTime();
  Transform& transform = GetTransform();
  Vector3 position = transform.GetPosition() + Vector3(speed.x, 0, speed.z) * dt;

  verticalSpeed_ += kGravity * dt;
  const float fall = std::max(0.0f, -verticalSpeed_ * dt);
  const Vector3 bottom = position + center - Vector3::Up() * (height * 0.5f);
  // The ray starts inside the own capsule, which solid-shape rays do not hit.
  const Ray down(bottom + Vector3::Up() * stepOffset, -Vector3::Up());
  RaycastHit hit;
  if (Physics::Raycast(down, hit, stepOffset + fall, Physics::kDefaultRaycastLayers,
                               QueryTriggerInteraction::Ignore)) {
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

bool CharacterController::Move(const Vector3& motion, int layerMask) {
  if (motion.Magnitude() < minMoveDistance) return isGrounded_;
  Transform& transform = GetTransform();
  Vector3 position = transform.GetPosition();
  const float halfHeight = std::max(height * 0.5f, radius);

  // Sideways: a box lifted by the step height, so that low steps do not block, swept along the
  // motion; a blocked rest slides along the obstacle once.
  Vector3 side(motion.x, 0, motion.z);
  const float lift = std::min(stepOffset, halfHeight);
  const Vector3 half(radius, halfHeight - lift * 0.5f, radius);
  for (int pass = 0; pass < 3 && side.Magnitude() > 1e-6f; ++pass) {
    const float length = side.Magnitude();
    const Vector3 dir = side / length;
    const Vector3 boxCenter = position + center + Vector3::Up() * (lift * 0.5f);
    RaycastHit hit;
    if (!Physics::BoxCast(boxCenter, half, dir, hit, Quaternion::Identity(), length + skinWidth,
                                  layerMask, QueryTriggerInteraction::Ignore)) {
      position += side;
      break;
    }
    const float free = std::max(0.0f, hit.distance - skinWidth);
    position += dir * std::min(free, length);
    Vector3 normal(hit.normal.x, 0, hit.normal.z);
    if (normal.Magnitude() < 1e-5f) break;
    normal = normal.Normalized();
    const Vector3 rest = dir * (length - std::min(free, length));
    side = rest - normal * Vector3::Dot(rest, normal);
  }

  // Up and down: rising is free; going down lands on the ground below, also up a low step.
  const Vector3 bottom = position + center - Vector3::Up() * halfHeight;
  const float down = std::max(0.0f, -motion.y);
  const Ray ray(bottom + Vector3::Up() * lift, -Vector3::Up());
  RaycastHit ground;
  if (motion.y <= 0 && Physics::Raycast(ray, ground, lift + down + 1e-4f, layerMask,
                                                QueryTriggerInteraction::Ignore)) {
    position.y += ground.point.y - bottom.y;
    isGrounded_ = true;
  } else {
    position.y += motion.y;
    isGrounded_ = false;
  }
  transform.SetPosition(position);
  return isGrounded_;
}

}  // namespace engine
