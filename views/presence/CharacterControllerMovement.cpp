/*
 * Turns a wanted direction into motion in two stages. MoveDirection stores the direction and tells
 * the animation when it changes; OnUpdate then applies it each frame through the controller, adds
 * a downward step when the floor bound is found below, and turns the figure. The static events
 * pass creation, destruction and new targets to whoever listens.
 */
#include "views/presence/CharacterControllerMovement.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "views/presence/CharacterAnimation.h"

namespace DuduverudIzeriv {

void CharacterControllerMovement::OnCreate() {
  if (cc.IsNull()) cc = GetComponent<CharacterController>();
  trs = &GetTransform();
  if (animator.IsNull()) animator = GetSceneObject().GetComponentInChildren<Animator>(true);
  if (characterAnimation.IsNull()) characterAnimation = GetSceneObject().GetComponentInChildren<CharacterAnimation>(true);
  // A negative result means the layer name is unknown; the preset number then stays, as a negative
  // shift in the mask would be undefined.
  if (const int layer = engine::LayerMask::NameToLayer("AreaBound"); layer >= 0) m_areaBoundLayer = layer;
  // Raised last, so listeners receive a movement whose handles have already been looked up.
  onCreate.Invoke(this);
}

void CharacterControllerMovement::OnCloned(const engine::CloneMap& map) {
  cc = map.Remap(cc);
  animator = map.Remap(animator);
  characterAnimation = map.Remap(characterAnimation);
  trs = map.Remap(trs);
}

void CharacterControllerMovement::OnDestroy() { onDestroy.Invoke(this); }

void CharacterControllerMovement::MoveDirection(const engine::Vector3& value) {
  const bool changed = value != moveDirection;
  // Longer input is cut to length 1 and shorter input kept: (3, 0, 4) becomes (0.6, 0, 0.8), while
  // (0.5, 0, 0) moves at half speed.
  moveDirection = value.Magnitude() > 1 ? value.Normalized() : value;
  const bool nonZero = moveDirection != engine::Vector3::Zero();
  CharacterController* controller = cc.Get();
  const bool walking = nonZero && controller && controller->IsEnabled() && IsEnabled();
  if (!changed) return;
  if (CharacterAnimation* animation = characterAnimation.Get())
    animation->Walk(walking, nonZero);
  else if (Animator* a = animator.Get())
    a->SetBool("Walk", walking);
}

engine::Vector3 CharacterControllerMovement::GroundedPosition() const {
  const CharacterController* controller = cc.Get();
  const engine::Transform* own = trs.Get();
  if (!own) return GetTransform().GetPosition();
  if (!controller) return own->GetPosition();
  // Computed in local space, so the figure's rotation and scale apply; centre (0, 1, 0) with
  // height 2 gives the figure's own origin.
  return own->TransformPoint(controller->center - engine::Vector3::Up() * (controller->height * 0.5f));
}

void CharacterControllerMovement::OnSetPosition(const engine::Vector3& position, const std::string& roomObjectId) {
  onSetTargetPosition.Invoke(this, position, roomObjectId);
}

void CharacterControllerMovement::OnUpdate() {
  moveDirection.y = 0;
  CharacterController* controller = cc.Get();
  engine::Transform* own = trs.Get();
  if (!controller || !controller->IsEnabled() || !own) return;
  const float dt = engine::Time::DeltaTime();

  // Gravity only over the floor bound: a figure over nothing stays where it is.
  const float radius = controller->radius;
  // Starts one radius above a point half a skin width below the capsule's bottom: height 2, skin
  // 0.08 and radius 0.3 give 0.74 below the centre.
  const engine::Vector3 start = controller->WorldCenter() -
                                engine::Vector3::Up() * (controller->height * 0.5f + controller->skinWidth * 0.5f - radius);
  engine::RaycastHit hit;
  engine::Vector3 gravity;
  if (engine::Physics::BoxCast(start, engine::Vector3(radius, radius, radius), engine::Vector3::Down(), hit,
                               engine::Quaternion::Identity(), 100, 1 << m_areaBoundLayer,
                               engine::QueryTriggerInteraction::Collide) &&
      hit.distance >= 0.001f)
    gravity = engine::Vector3::Down() * (9.81f * dt);
  // Gravity already contains dt, so only the walking part is multiplied here. At dt 0.02 a
  // full-length direction moves 0.06 and the fall is 0.1962, without building up speed between
  // frames.
  controller->Move(gravity + moveDirection * moveSpeed * dt);

  // A zero direction has no heading to look along, so a standing figure keeps its last one.
  if (moveDirection != engine::Vector3::Zero()) {
    const engine::Quaternion look = engine::Quaternion::LookRotation(moveDirection, engine::Vector3::Up());
    own->SetRotation(engine::Quaternion::RotateTowards(own->GetRotation(), look, rotateSpeed * dt));
  }
  own->SetEulerAngles(engine::Vector3(0, own->GetEulerAngles().y, 0));
}

}  // namespace DuduverudIzeriv
