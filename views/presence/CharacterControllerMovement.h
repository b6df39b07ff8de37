#pragma once
// CharacterControllerMovement: walks a figure through its character controller: the wanted
// direction at `moveSpeed`, gravity only while the floor bound lies below, turning towards the
// direction at `rotateSpeed` and staying upright. All instances announce themselves through the
// shared static events (the avatar registry listens). Lifecycle: OnCreate (own parts, onCreate),
// OnUpdate (the move), OnDestroy (onDestroy).

#include <string>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "views/Animator.h"
#include "views/CharacterController.h"

namespace DuduverudIzeriv {

class CharacterAnimation;

class CharacterControllerMovement : public engine::Component {
 public:
  static inline engine::Event<CharacterControllerMovement*> onCreate;
  static inline engine::Event<CharacterControllerMovement*> onDestroy;
  // The movement, the target point, the entity id text of the target object or empty.
  static inline engine::Event<CharacterControllerMovement*, engine::Vector3, std::string> onSetTargetPosition;

  float rotateSpeed = 900;  // degrees per second
  float moveSpeed = 3;      // metres per second
  engine::Handle<CharacterController> cc;
  engine::Handle<engine::Transform> trs;
  engine::Handle<Animator> animator;
  engine::Handle<CharacterAnimation> characterAnimation;
  int m_areaBoundLayer = 1;

  const engine::Vector3& MoveDirection() const { return moveDirection; }
  void MoveDirection(const engine::Vector3& value);
  engine::Transform* Trs() const { return trs.Get(); }
  CharacterController* CharController() const { return cc.Get(); }
  // The bottom of the controller's capsule in world space.
  engine::Vector3 GroundedPosition() const;
  // Announces a new target through the static event.
  void OnSetPosition(const engine::Vector3& position, const std::string& roomObjectId);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Vector3 moveDirection;
};

}  // namespace DuduverudIzeriv
