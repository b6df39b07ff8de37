/*
 * Steers the avatar from pointer presses, with a navigation agent that only plans and a mover that
 * does the walking. A press becomes a target or an action; SetTargetPosition stores the target,
 * passes it to the agent and announces it to subscribers, and each frame OnUpdate turns it into a
 * direction for the mover. OnStart has to find the parts before the agent is set up, as the agent
 * takes its size from the controller. Switching input on or off is deferred by one frame, and a
 * static flag shared by all instances tells whether input is active.
 */
#include "views/presence/CharacterPathfindingInput.h"

#include <cstdio>

#include "editor/RoomTestGUI.h"
#include "editor/split/RoomObjectsRaycaster.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanManager.h"
#include "scene/room/RoomObject.h"
#include "ui/toolkit/CursorManager.h"
#include "ui/toolkit/CustomInput.h"

namespace DuduverudIzeriv {

namespace {

// Output longer than the buffer is cut off by snprintf, not written past its end.
std::string PointText(const engine::Vector3& p) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return text;
}

// Callers pass -1 when input ends, 1 when the object under the pointer offers an action and 0 when
// it does not. Without a cursor manager nothing happens.
void DrawCursor(int index) {
  if (CursorManager* cursor = CursorManager::Inst()) cursor->DrawCursorIcon(index);
}

}  // namespace

// The copied handles still point at the original's parts until OnCloned remaps them. Members not
// listed start at their initial values, so a copy made in mid-walk stands still.
CharacterPathfindingInput::CharacterPathfindingInput(const CharacterPathfindingInput& other)
    : engine::Component(other),
      IDoorTriggerReceiver(other),
      controller(other.controller),
      stopThreshold(other.stopThreshold),
      m_pathfinding(other.m_pathfinding),
      enableInput(other.enableInput),
      m_agent(other.m_agent),
      m_ikController(other.m_ikController),
      m_characterAnimation(other.m_characterAnimation) {}

// Replaces the handles taken over from the original with what the clone map gives for them, so a
// copy can steer its own parts. A new handle to a part belongs here as well as in the copy
// constructor.
void CharacterPathfindingInput::OnCloned(const engine::CloneMap& map) {
  controller = map.Remap(controller);
  m_agent = map.Remap(m_agent);
  m_ikController = map.Remap(m_ikController);
  m_characterAnimation = map.Remap(m_characterAnimation);
}

RoomObject* CharacterPathfindingInput::RoomObjectMoveTo() const { return roomObjectMoveTo_.Get(); }
void CharacterPathfindingInput::RoomObjectMoveTo(RoomObject* ro) { roomObjectMoveTo_ = ro; }

void CharacterPathfindingInput::OnStart() {
  // Parts that were assigned or cloned beforehand are kept; only empty handles are filled from
  // this object.
  if (controller.IsNull()) controller = GetComponent<CharacterControllerMovement>();
  // FollowSelectionOf may already have subscribed the mover. The Active test keeps it from being
  // told of each target twice.
  if (CharacterControllerMovement* mover = controller.Get(); mover && !moverAnnouncement_.Active())
    moverAnnouncement_ = onSetTargetPosition.Subscribe(
        [handle = engine::Handle<CharacterControllerMovement>(mover)](engine::Vector3 p, std::string id) {
          if (CharacterControllerMovement* m = handle.Get()) m->OnSetPosition(p, id);
        });
  if (m_ikController.IsNull()) m_ikController = GetComponent<HumanoidIKAnimationController>();
  if (m_characterAnimation.IsNull()) m_characterAnimation = GetComponent<CharacterAnimation>();
  RebuildPlanNavmesh();
  InitNavmeshAgent();
}

void CharacterPathfindingInput::OnDisable() { IsCharacterActive = false; }

// Can run before or after OnStart: the subscription is assigned to the same member, so it takes
// the place of an earlier one. Input is set off directly here, without the one-frame delay, and
// waits for the next selection change.
void CharacterPathfindingInput::FollowSelectionOf(RoomObject& figure) {
  if (CharacterControllerMovement* mover = controller.Get())
    moverAnnouncement_ = onSetTargetPosition.Subscribe(
        [handle = engine::Handle<CharacterControllerMovement>(mover)](engine::Vector3 p, std::string id) {
          if (CharacterControllerMovement* m = handle.Get()) m->OnSetPosition(p, id);
        });
  selection_ = figure.onSelectionChanged.Subscribe([this](bool selected) { SetActiveInput(selected); });
  enableInput = false;
}

// The selection listener holds a bare pointer to this component, so it must not outlive it.
void CharacterPathfindingInput::OnDestroy() {
  moverAnnouncement_.Reset();
  selection_.Reset();
  DrawCursor(-1);
  IsCharacterActive = false;
}

bool CharacterPathfindingInput::RebuildPlanNavmesh() {
  PlanManager* plan = PlanManager::Inst.Get();
  return plan && plan->UpdatePlanNavmesh();
}

// May be called again: the agent object is created only when the handle is empty, while the flags
// and size are applied every time.
void CharacterPathfindingInput::InitNavmeshAgent() {
  if (m_agent.IsNull()) {
    engine::SceneObject* go = engine::SceneObject::Create("Agent");
    engine::NavMeshAgent* agent = go->AddComponent<engine::NavMeshAgent>();
    agent->stoppingDistance = 0.3f;
    engine::Transform& t = go->GetTransform();
    t.SetParent(&GetTransform(), false);
    t.SetLocalPosition(engine::Vector3::Zero());
    t.SetLocalRotation(engine::Quaternion::Identity());
    t.SetLocalScale(engine::Vector3::One());
    m_agent = agent;
  }
  engine::NavMeshAgent* agent = m_agent.Get();
  if (!agent) return;
  // The agent must not move its own transform, since the mover carries the figure and
  // MoveToPathfinding feeds the position back to the agent.
  agent->updatePosition = false;
  agent->updateRotation = false;
  CharacterControllerMovement* mover = controller.Get();
  if (CharacterController* cc = mover ? mover->CharController() : nullptr) {
    agent->radius = cc->radius;
    agent->height = cc->height;
  }
}

// Walking goes on even with input off, so a deselected figure still finishes its way; only the
// pointer part below is skipped.
void CharacterPathfindingInput::OnUpdate() {
  CharacterControllerMovement* mover = controller.Get();
  if (mover && mover->CharController()) {
    const HumanoidIKAnimationController* ik = m_ikController.Get();
    const CharacterAnimation* animation = m_characterAnimation.Get();
    // With a body weight of 0.4 the figure is still partly held on a seat, so the mover stays
    // disabled until the weight is about zero and the animation is ready. A missing part does not
    // hold the figure back.
    const bool free = (!ik || engine::Mathf::Approximately(ik->BodyIkWeight(), 0)) && (!animation || animation->ReadyToGo());
    mover->SetEnabled(free);
  }
  if (m_pathfinding)
    MoveToPathfinding();
  else
    WalkStraight();
  if (!enableInput) return;

  RoomObject* under = RoomConstructor::UIWork::RoomObjectsRaycaster::GetRoomObject();
  const int cursor = MoveCharacterByTag(under, true) ? 1 : 0;
  const bool fire1 = CustomInput::GetButtonDown("Fire1");
  const bool fire2 = CustomInput::GetButtonDown("Fire2");
  // The figure's own body is tested first, so a press on an avatar in front of a sofa opens the
  // menu and does not send it to sit.
  if ((fire1 || fire2) && PointerOnOwnBody()) {
    if (RoomTestGUI* editor = RoomTestGUI::inst()) editor->ShowContextMenuForCurrentObject();
  } else if (fire1 || fire2) {
    // Starting an action asks for input off, so input is asked for again right after.
    // TryGetFloorHit makes that request itself when it finds a point on the mesh.
    bool taken = MoveCharacterByTag(under, false);
    if (taken)
      SetActiveInput(true);
    else
      taken = TryGetFloorHit();
    if (taken && fire1) StartTask(ResetSelectionLater());
  }
  if (!CustomInput::IsPointerOverUI()) DrawCursor(cursor);
}

engine::Task CharacterPathfindingInput::ResetSelectionLater() {
  co_await engine::WaitForSeconds(0.5f);
  if (RoomTestGUI* editor = RoomTestGUI::inst()) editor->ResetCurrentSelection();
}

// The box has the capsule's outer size: radius 0.3 and height 1.8 give 0.6 by 1.8 by 0.6. The
// physics ray is only as long as the distance to that box, so a hit means something lies in front
// of it, which counts as the figure only when it is one of its own parts.
bool CharacterPathfindingInput::PointerOnOwnBody() const {
  const CharacterControllerMovement* mover = controller.Get();
  const engine::CharacterController* cc = mover ? mover->CharController() : nullptr;
  const engine::Camera* camera = engine::Camera::GetMain();
  if (!cc || !camera) return false;
  const engine::Ray ray = camera->ScreenPointToRay(engine::Input::MousePosition());
  const engine::Bounds body(cc->WorldCenter(), {2 * cc->radius, cc->height, 2 * cc->radius});
  float toBody = 0;
  if (!body.IntersectRay(ray, toBody)) return false;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray, hit, toBody, engine::Physics::kAllLayers, engine::QueryTriggerInteraction::Ignore))
    return true;
  const engine::Collider* collider = hit.GetCollider();
  const engine::Transform& own = controller.Exists() ? controller->GetTransform() : GetTransform();
  return collider && collider->GetTransform().IsChildOf(own);
}

// True only when a point on the navigation mesh within 0.3 of the hit became the target. A hit on
// the figure's own parts opens the menu instead and sets no target.
bool CharacterPathfindingInput::TryGetFloorHit() {
  engine::Camera* camera = engine::Camera::GetMain();
  engine::RaycastHit hit;
  if (!camera || !engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()), hit, 1000,
                                           engine::Physics::kAllLayers, engine::QueryTriggerInteraction::Ignore)) {
    engine::Log::Warning("No hit");
    return false;
  }
  engine::Collider* collider = hit.GetCollider();
  engine::Transform* own = controller.Exists() ? &controller->GetTransform() : &GetTransform();
  if (collider && collider->GetTransform().IsChildOf(*own)) {
    if (RoomTestGUI* editor = RoomTestGUI::inst()) editor->ShowContextMenuForCurrentObject();
    return false;
  }
  engine::NavMeshHit onMesh;
  if (m_agent.Exists() && engine::NavMesh::SamplePosition(hit.point, onMesh, 0.3f, engine::NavMesh::AllAreas)) {
    SetActiveInput(true);
    SetTargetPosition(onMesh.position);
    return true;
  }
  if (collider && collider->CompareTag("floor") && collider->GetComponent<FurnitureController>())
    SetTargetPosition(hit.point);
  return false;
}

// With an object given, the point is only logged: the place to walk to comes from the object. An
// object that offers no action causes no walk.
void CharacterPathfindingInput::SetTargetPosition(const engine::Vector3& pos, RoomObject* targetObject) {
  engine::Log::Info("SetTargetPosition " + PointText(pos));
  if (targetObject)
    MoveCharacterByTag(targetObject, false);
  else
    SetTargetPosition(pos);
}

// Releases the body so that a seated figure can leave. The object id is read before the event and
// cleared after it, so a later walk to the floor is not announced with the previous object.
void CharacterPathfindingInput::SetTargetPosition(const engine::Vector3& pos) {
  targetPosition = pos;
  move = true;
  if (engine::NavMeshAgent* agent = m_agent.Get()) agent->SetDestination(pos);
  if (HumanoidIKAnimationController* ik = m_ikController.Get()) ik->ReleaseBodyIk(1);
  const RoomObject* target = roomObjectMoveTo_.Get();
  onSetTargetPosition.Invoke(pos, target ? target->UniqueName() : std::string());
  roomObjectMoveTo_ = nullptr;
}

void CharacterPathfindingInput::MoveToPathfinding() {
  CharacterControllerMovement* mover = controller.Get();
  engine::NavMeshAgent* agent = m_agent.Get();
  if (!mover || !agent) return;
  const engine::Vector3 here = agent->GetTransform().GetPosition();
  // Pulls the agent back to where the figure really is, since obstacles may have held the mover
  // up. If the agent still ends up too far off, it is warped: the limit of 2 is a squared
  // distance, about 1.41 units.
  agent->SetNextPosition(here);
  if ((agent->GetNextPosition() - here).SqrMagnitude() > 2) agent->Warp(here);
  mover->MoveDirection(move ? agent->DesiredVelocity() : engine::Vector3::Zero());
}

// Heads directly for the target without regard to the mesh. With a threshold of 0.1, a remaining
// 0.08 clears the move flag, and the next frame sends the zero direction.
void CharacterPathfindingInput::WalkStraight() {
  CharacterControllerMovement* mover = controller.Get();
  if (!mover) return;
  if (!move) {
    mover->MoveDirection(engine::Vector3::Zero());
    return;
  }
  const engine::Vector3 offset = targetPosition - mover->GroundedPosition();
  if (offset.Magnitude() <= stopThreshold)
    move = false;
  else
    mover->MoveDirection(offset.Normalized());
}

// Ignored while the object is inactive in the hierarchy; the current setting then stays.
void CharacterPathfindingInput::SetActiveInput(bool active) {
  if (!GetSceneObject().ActiveInHierarchy()) return;
  StartTask(SetActiveInputTask(active));
}

// Because of the wait, a press that switches input on is not also taken as a walking target in the
// same frame. Switching on refreshes the navigation mesh, so the first click is judged against the
// current plan.
engine::Task CharacterPathfindingInput::SetActiveInputTask(bool active) {
  co_await engine::NextFrame();
  enableInput = active;
  if (!active)
    DrawCursor(-1);
  else
    RebuildPlanNavmesh();
  IsCharacterActive = active;
}

// Only stretches the right hand forward; the walk and its target go on unchanged.
void CharacterPathfindingInput::OnDoorTriggerEnter(WindowObject* /*wo*/) {
  if (HumanoidIKAnimationController* ik = m_ikController.Get()) ik->RightHandForward(0.3f, 0.1f);
}

}  // namespace DuduverudIzeriv
