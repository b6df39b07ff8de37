// The actions of a walking avatar at a piece of furniture: sit, lie, reach.
#include "editor/tools/FurnitureAnimationCalls.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "furniture/FurnitureController.h"
#include "furniture/animation/FurnitureAnimation.h"
#include "scene/room/RoomObject.h"
#include "views/presence/CharacterPathfindingInput.h"

namespace DuduverudIzeriv {

namespace {

// Searches the object and its children, and gives null for a null object, so callers can test the
// result alone.
FurnitureAnimation* AnimationOf(const RoomObject* ro) {
  return ro ? ro->GetSceneObject().GetComponentInChildren<FurnitureAnimation>() : nullptr;
}

}  // namespace

// The tag decides first; the animation counts only for a piece without a tag. A "Bed" that also
// has an animation is lain on, and a piece tagged "Table" offers nothing even when it is animated.
// On false the output action is left as it was.
bool CharacterPathfindingInput::ActionFor(RoomObject* ro, AnimAction& action) {
  const FurnitureController* fc = ro ? ro->furnitureController.Get() : nullptr;
  if (!fc) return false;
  const Furniture* item = fc->GetFurniture();
  const std::string tag = item ? item->tag : std::string();
  if (tag == "Sofa" || tag == "Chair") {
    action = AnimAction::SitDown;
    return true;
  }
  if (tag == "Bed") {
    action = AnimAction::LieDown;
    return true;
  }
  if (tag.empty() && AnimationOf(ro)) {
    action = AnimAction::HandAnimate;
    return true;
  }
  return false;
}

// OnUpdate calls this in check mode while input is on, to choose the cursor, so that path must
// stay free of side effects. The initial action value is just a placeholder that ActionFor
// overwrites before it is used.
bool CharacterPathfindingInput::MoveCharacterByTag(RoomObject* ro, bool checkMode) {
  AnimAction action = AnimAction::SitDown;
  if (!ActionFor(ro, action)) return false;
  if (!checkMode) MoveToObjectAndAnimate(ro, action);
  return true;
}

// The running action is stopped before the next one starts; otherwise two tasks would steer the
// same agent towards different places. The body is released so that a seated or lying figure can
// get up and walk. The task receives a handle, not the pointer, because the object may disappear
// during the walk.
void CharacterPathfindingInput::MoveToObjectAndAnimate(RoomObject* ro, AnimAction action) {
  SetActiveInput(false);
  if (m_currentActionRoutine.IsRunning()) StopTask(m_currentActionRoutine);
  if (HumanoidIKAnimationController* ik = m_ikController.Get()) ik->ReleaseBodyIk(1);
  m_currentActionRoutine = StartTask(ActionTask(engine::Handle<RoomObject>(ro), action));
}

// Looks straight down at a spot just clear of the object's front: half its depth plus the figure's
// radius. With a depth of 0.8 and a radius of 0.3 the ray starts 0.7 ahead of the object's
// position. What it hits must lie within 0.3 of the navigation mesh, and the mesh point is
// returned, not the hit. On failure the point is zero.
bool CharacterPathfindingInput::TryGetPositionForMovement(RoomObject* ro, engine::Vector3& point) const {
  point = engine::Vector3::Zero();
  if (!ro) return false;
  const CharacterControllerMovement* mover = controller.Get();
  const CharacterController* cc = mover ? mover->CharController() : nullptr;
  const float radius = cc ? cc->radius : 0;
  const float height = cc ? cc->height : 2;
  const engine::Vector3 front = ro->GetWorldForwardByFacialDirection().Normalized();
  const engine::Vector3 above = ro->WPos() + front * (radius + ro->DepthFD() * 0.5f);
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(engine::Ray(above, engine::Vector3::Down()), hit, height, engine::Physics::kAllLayers,
                                engine::QueryTriggerInteraction::Ignore))
    return false;
  engine::NavMeshHit onMesh;
  if (!engine::NavMesh::SamplePosition(hit.point, onMesh, 0.3f, engine::NavMesh::AllAreas)) return false;
  point = onMesh.position;
  return true;
}

// A zero body direction on success means "not decided here": for sitting, ActionTask derives it
// once the standing point is known. Reaching needs no action point, so that stays zero, and the
// figure is turned to face against the object's front.
bool CharacterPathfindingInput::TryGetPositionForAction(RoomObject* ro, AnimAction action, engine::Vector3& actionPoint,
                                                        engine::Vector3& bodyDirection) const {
  actionPoint = bodyDirection = engine::Vector3::Zero();
  if (!ro) return false;
  switch (action) {
    case AnimAction::SitDown:
      return ro->TryGetOptimalSitDownPosition(1, actionPoint);
    case AnimAction::LieDown:
      if (!ro->TryGetOptimalSitDownPosition(1, actionPoint)) return false;
      bodyDirection = ro->GetOprimalLayDownDirection();
      return true;
    case AnimAction::HandAnimate:
      if (!AnimationOf(ro)) return false;
      bodyDirection = -ro->GetWorldForwardByFacialDirection();
      return true;
  }
  return false;
}

// Both positions are worked out before the first step, so an object that cannot be used leaves the
// figure where it is.
engine::Task CharacterPathfindingInput::ActionTask(engine::Handle<RoomObject> ro, AnimAction action) {
  if (!ro.Exists()) co_return;
  engine::Vector3 standing;
  if (!TryGetPositionForMovement(ro.Get(), standing)) {
    engine::Log::Error("No Position for movement! " + ro->GetSceneObject().GetName());
    co_return;
  }
  engine::Vector3 actionPoint, bodyDirection;
  if (!TryGetPositionForAction(ro.Get(), action, actionPoint, bodyDirection)) {
    engine::Log::Error("No Position for action! " + ro->GetSceneObject().GetName());
    co_return;
  }
  // Must come before SetTargetPosition, which announces this object's id with the target and then
  // clears it.
  RoomObjectMoveTo(ro.Get());
  SetTargetPosition(standing);

  // The walk: an agent that stays within a small distance of one place for too long has stuck.
  engine::Vector3 stillAt = m_agent.Exists() ? m_agent->GetNextPosition() : engine::Vector3::Zero();
  float stillTime = 0;
  for (;;) {
    engine::NavMeshAgent* agent = m_agent.Get();
    if (!agent) co_return;
    // While the path is still being computed, neither the arrival test nor the standstill clock
    // runs.
    if (agent->PathPending()) {
      co_await engine::NextFrame();
      continue;
    }
    const float distance = (agent->GetNextPosition() - standing).Magnitude();
    if (distance < agent->stoppingDistance || engine::Mathf::Approximately(distance, agent->stoppingDistance)) break;
    // The clock restarts whenever the agent gets 0.1 away from the remembered place, not on every
    // small movement. An agent creeping at 0.05 per second gets there after 2 seconds and carries
    // on; one trembling on the spot gives up after 5 seconds, without performing the action.
    if ((agent->GetNextPosition() - stillAt).Magnitude() < kStandStillDistance) {
      stillTime += engine::Time::DeltaTime();
      if (stillTime > kStandStillTimeout) co_return;
    } else {
      stillTime = 0;
      stillAt = agent->GetNextPosition();
    }
    co_await engine::NextFrame();
  }
  if (engine::NavMeshAgent* agent = m_agent.Get()) agent->ResetPath();
  // For sitting, the figure faces from the seat towards the place where it stood, with its back to
  // the furniture. Dropping the height keeps the rotation level.
  if (bodyDirection == engine::Vector3::Zero()) bodyDirection = standing - actionPoint;
  bodyDirection.y = 0;
  const engine::Quaternion bodyRotation = engine::Quaternion::LookRotation(bodyDirection.Normalized());

  // Fetched after the walk, since parts may have gone during the frames in between.
  HumanoidIKAnimationController* ik = m_ikController.Get();
  CharacterAnimation* animation = m_characterAnimation.Get();
  if (action == AnimAction::SitDown || action == AnimAction::LieDown) {
    actionPoint.y += 0.1f;
    if (ik) ik->SetBodyIkPosition(actionPoint, bodyRotation, 1);
    if (animation) {
      if (action == AnimAction::SitDown)
        animation->SeatDown();
      else
        animation->Lie();
    }
    co_await engine::NextFrame();
    co_return;
  }
  FurnitureAnimation* furnitureAnimation = ro.Exists() ? AnimationOf(ro.Get()) : nullptr;
  if (ik && furnitureAnimation) {
    engine::Vector3 hand = ik->BodyPosition();
    // The hand goes to the point of the piece's box nearest the body. Without a box the target is
    // the body position itself.
    if (const engine::BoxCollider* box = ro->GetBoxCollider()) hand = box->ClosestPoint(ik->BodyPosition());
    ik->SetRightHandTarget(hand, 0.3f, 0.1f);
    FurnitureAnimationCalls::Toggle(*furnitureAnimation);
    // At 180 degrees per second for one second, this is enough for the largest possible turn, half
    // a circle.
    co_await RotateControllerRoutine(180, 1, bodyRotation);
  }
  co_await engine::NextFrame();
}

// Turns in steps scaled by frame time: at speed 180, a frame of 0.02 seconds allows 3.6 degrees.
// The mover is looked up anew each frame, and the routine ends early if it has gone. Reaching the
// rotation does not end it; it holds the figure there until the time is up.
engine::Task CharacterPathfindingInput::RotateControllerRoutine(float speed, float maxTime, engine::Quaternion rot) {
  const float start = engine::Time::GetTime();
  while (engine::Time::GetTime() - start < maxTime) {
    CharacterControllerMovement* mover = controller.Get();
    engine::Transform* t = mover ? mover->Trs() : nullptr;
    if (!t) co_return;
    t->SetRotation(engine::Quaternion::RotateTowards(t->GetRotation(), rot, speed * engine::Time::DeltaTime()));
    co_await engine::NextFrame();
  }
}

}  // namespace DuduverudIzeriv
