/*
 * Moves the scene between the room view and a walk by reparenting the camera object and switching
 * several optional helpers together. The figure's active flag is the mode's state, so entering
 * sets it and leaving clears it before the listeners are told. The plan's cull height is carried
 * from entry to exit in _cullCameraHeight, and the VR entry wraps the ordinary one.
 */
#include "views/FPSModeSwitcher.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "materials/lighting/AutoIntensity.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanWallsRaycastDisabler.h"
#include "views/RoomCamera.h"

namespace DuduverudIzeriv {

void FPSModeSwitcher::OnStart() {
  // Half the height lifts the figure's middle so that its foot stands at zero: a height of 1.8
  // gives y = 0.9.
  if (CharacterController* figure = character.Get())
    figure->GetTransform().SetPosition(engine::Vector3(0, figure->height * 0.5f, 0));
  if (roomCamera.IsNull()) {
    if (RoomCamera* rc = RoomCamera::inst())
      roomCamera = &rc->GetSceneObject();
    else if (engine::Camera* main = engine::Camera::GetMain())
      roomCamera = &main->GetSceneObject();
  }
  if (planManager.IsNull())
    if (engine::World* world = engine::World::CurrentOrNull()) planManager = world->FindObjectOfType<PlanManager>(true);
  // Runs after the room camera lookup because the root is read from that object's parent.
  if (camerasRoot.IsNull())
    if (engine::SceneObject* camera = roomCamera.Get()) camerasRoot = camera->GetTransform().GetParent();
}

bool FPSModeSwitcher::IsFPSMode() const {
  const CharacterController* figure = character.Get();
  return figure && figure->GetSceneObject().ActiveSelf();
}

void FPSModeSwitcher::SetFirstFloorWallColliders(bool active) {
  PlanManager* plan = planManager.Get();
  PlanArea* area = plan ? plan->Area() : nullptr;
  if (!area) return;
  const auto floors = area->Floors();
  // Touches the first entry alone; an empty list or a null floor is skipped.
  if (!floors.empty() && floors.front()) floors.front()->SetActiveMeshCollidersOnWalls(active);
}

void FPSModeSwitcher::EnableFPSMode(bool vr) {
  if (AutoIntensity* light = AutoIntensity::inst()) light->CacheLightInNot2dMode();
  PlanManager* plan = planManager.Get();
  if (plan) plan->Set3dMode();
  // Before TurnOnFirstPersonMode, which refuses any later enabling.
  RoomCamera* room = RoomCamera::inst();
  if (room) room->SetEnable(false);
  CharacterController* figure = character.Get();
  if (figure) figure->GetSceneObject().SetActive(true);
  SetFirstFloorWallColliders(true);
  if (room) room->TurnOnFirstPersonMode();
  if (engine::SceneObject* camera = roomCamera.Get(); camera && figure) {
    camera->GetTransform().SetParent(&figure->GetTransform(), true);
    camera->GetTransform().SetLocalPosition(cameraPosition);
  }
  if (FPSCameraRotator* look = rotator.Get()) look->SetEnabled(true);
  if (plan) {
    // The height has to be saved before the next line replaces it, since leaving puts this value
    // back.
    _cullCameraHeight = plan->cullCameraHeight;
    plan->SetCullCameraHeight(plan->cullCameraHeightShowed);
  }
  if (!vr && figure)
    if (JoysticView* joystick = joysticView.Get()) joystick->ViewMobileUI(figure->GetSceneObject());
  if (PlanWallsRaycastDisabler* hider = PlanWallsRaycastDisabler::Instance()) hider->SetActiveForce(false);
  onFPSMode.Invoke(true);
}

void FPSModeSwitcher::DisableFPSMode() {
  // Without this guard a leave that follows no entry would set the cull height to the initial 0.
  if (!IsFPSMode()) return;
  // The camera leaves the figure first; still a child, it would go inactive with the figure
  // further down.
  if (engine::SceneObject* camera = roomCamera.Get()) camera->GetTransform().SetParent(camerasRoot.Get(), true);
  RoomCamera* room = RoomCamera::inst();
  if (room) {
    // First-person mode refuses enabling, so it has to end before the camera is switched on.
    room->TurnOffFirstPersonMode();
    room->SetEnable(true);
  }
  PlanManager* plan = planManager.Get();
  if (plan) plan->Set3dMode();
  SetFirstFloorWallColliders(false);
  if (FPSCameraRotator* look = rotator.Get()) look->SetEnabled(false);
  if (CharacterController* figure = character.Get()) figure->GetSceneObject().SetActive(false);
  if (plan) plan->SetCullCameraHeight(_cullCameraHeight);
  if (JoysticView* joystick = joysticView.Get()) joystick->DisableMovileUI();
  if (PlanWallsRaycastDisabler* hider = PlanWallsRaycastDisabler::Instance()) hider->SetActiveForce(true);
  onFPSMode.Invoke(false);
}

void FPSModeSwitcher::EnableVrFPS() {
  PlanManager* plan = planManager.Get();
  if (plan) plan->Set3dMode();
  if (RoomCamera* room = RoomCamera::inst()) room->SetEnable(false);
  SetFirstFloorWallColliders(true);
  // With no plan the stored height stays as it was.
  const float before = plan ? plan->cullCameraHeight : _cullCameraHeight;
  if (plan) plan->SetCullCameraHeight(plan->cullCameraHeightShowed);
  EnableFPSMode(true);
  // Entering again inside remembered the height it had just set; leaving restores this one.
  _cullCameraHeight = before;
}

void FPSModeSwitcher::SwitchFpsMpde() {
  if (IsFPSMode())
    DisableFPSMode();
  else
    EnableFPSMode(false);
}

}  // namespace DuduverudIzeriv
