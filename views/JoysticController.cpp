/*
 * Turns a wanted direction into walking: the setter clamps and stores it, then each update
 * flattens it and passes it to the controller taken in Show.
 */
#include "views/JoysticController.h"

namespace DuduverudIzeriv {

void JoysticController::OnCreate() {
  trs = &GetTransform();
  animator = GetComponent<Animator>();
}

void JoysticController::SetMoveDirection(const engine::Vector3& value) {
  // A short vector keeps its length, so 0.5 at the default moveSpeed of 3 asks for 1.5 units per
  // second.
  moveDirection = value.Magnitude() > 1 ? value.Normalized() : value;
  if (Animator* anim = animator.Get()) anim->SetBool("Walk", moveDirection != engine::Vector3());
}

void JoysticController::Show(engine::SceneObject& character) {
  cc = character.GetComponent<CharacterController>();
  GetSceneObject().SetActive(true);
}

engine::Vector3 JoysticController::GroundedPosition() const {
  const CharacterController* controller = cc.Get();
  const engine::Transform* own = trs.Get();
  if (!controller || !own) return GetTransform().GetPosition();
  // With center (0, 1, 0) and height 2 this is the local origin.
  return own->TransformPoint(controller->center - engine::Vector3::Up() * (controller->height * 0.5f));
}

void JoysticController::OnUpdate() {
  moveDirection.y = 0;
  CharacterController* controller = cc.Get();
  if (controller && controller->IsEnabled()) controller->SimpleMove(moveDirection * moveSpeed);
}

}  // namespace DuduverudIzeriv
