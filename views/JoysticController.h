#pragma once
// JoysticController: the on-screen walk joystick. It keeps the wanted direction (length at most
// 1) and walks the character's controller at `moveSpeed` each frame while active.
// Lifecycle: OnCreate (own transform and animator), OnUpdate.

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "views/Animator.h"
#include "views/CharacterController.h"

namespace DuduverudIzeriv {

class JoysticController : public engine::Component {
 public:
  float moveSpeed = 3;  // units per second
  engine::Handle<CharacterController> cc;
  engine::Vector3 moveDirection;
  engine::Handle<engine::Transform> trs;
  engine::Handle<Animator> animator;

  const engine::Vector3& MoveDirection() const { return moveDirection; }
  // Longer than 1 is normalised; the animator's "Walk" follows whether it is non-zero.
  void SetMoveDirection(const engine::Vector3& value);
  // Takes the character's controller and activates the joystick.
  void Show(engine::SceneObject& character);
  void Hide() { GetSceneObject().SetActive(false); }

  engine::Transform* Trs() const { return trs.Get(); }
  // The bottom of the character's capsule, through the joystick's own transform.
  engine::Vector3 GroundedPosition() const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace DuduverudIzeriv
