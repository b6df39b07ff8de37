/*
 * Builds the figure, the look and the switcher in code and wires their handles, leaving the walk
 * off until the switcher enters it. The keyboard input is given the movement, and the movement the
 * character controller.
 */
#include "views/FirstPersonSetup.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "views/CharacterController.h"
#include "views/CharacterKeyboardInput.h"
#include "views/FPSCameraRotator.h"
#include "views/FPSModeSwitcher.h"
#include "views/RoomCamera.h"
#include "views/presence/CharacterControllerMovement.h"

namespace DuduverudIzeriv {

namespace {

// The figure's middle is at 0.9, so the eye offset below is 1.7 - 0.9 = 0.8.
constexpr float kFigureHeight = 1.8f;
// The eye point above the figure's middle: 1.7 m over the floor.
constexpr float kEyeOverMiddle = 1.7f - kFigureHeight / 2;

}  // namespace

FPSModeSwitcher& CreateFirstPerson(RoomCamera& rig) {
  engine::SceneObject* figureObject = engine::SceneObject::Create("FPSCharacter");
  auto* figure = figureObject->AddComponent<CharacterController>();
  figure->height = kFigureHeight;
  auto* movement = figureObject->AddComponent<CharacterControllerMovement>();
  movement->cc = figure;
  movement->trs = &figureObject->GetTransform();
  figureObject->AddComponent<CharacterKeyboardInput>()->controller = movement;
  // An inactive figure is what IsFPSMode reads as the mode being off.
  figureObject->SetActive(false);

  auto* look = rig.GetSceneObject().AddComponent<FPSCameraRotator>();
  // The look sits on the room camera's own object, so left on it would turn that object outside
  // the walk.
  look->SetEnabled(false);

  auto* switcher = engine::SceneObject::Create("FPSModeSwitcher")->AddComponent<FPSModeSwitcher>();
  switcher->character = figure;
  switcher->roomCamera = &rig.GetSceneObject();
  switcher->camerasRoot = rig.GetTransform().GetParent();
  switcher->rotator = look;
  switcher->cameraPosition = engine::Vector3(0, kEyeOverMiddle, 0);
  return *switcher;
}

}  // namespace DuduverudIzeriv
