#include "views/CharacterController.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

bool CharacterController::SimpleMove(const engine::Vector3& speed) {
  const float dt = engine::Time::DeltaTime();
  engine::Transform& transform = GetTransform();
  engine::Vector3 position = transform.GetPosition() + engine::Vector3(speed.x, 0, speed.z) * dt;

  verticalSpeed_ += kGravity * dt;
  const float fall = std::max(0.0f, -verticalSpeed_ * dt);
  const engine::Vector3 bottom = position + center - engine::Vector3::Up() * (height * 0.5f);
  // The ray starts inside the own capsule, which solid-shape rays do not hit.
  const engine::Ray down(bottom + engine::Vector3::Up() * stepOffset, -engine::Vector3::Up());
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(down, hit, stepOffset + fall, engine::Physics::kDefaultRaycastLayers,
                               engine::QueryTriggerInteraction::Ignore)) {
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

}  // namespace DuduverudIzeriv
