/*
 * Builds the whole scene that the first-person tests walk through and steps it for two frames, so
 * that each test begins with a switcher that is ready but not yet entered. The switcher is given
 * only the figure, the look component and the joystick view; it has to find the room camera, the
 * plan and the cameras' root by itself. Its mode events are gathered in a list that the tests
 * compare in order. Input state and the plan's view mode are static, so they are reset around each
 * test.
 */
#pragma once
// A 5 × 5 m plan room (walls from -2.5 to 2.5), the room camera rig with the main camera, and a
// first-person switcher with its figure (inactive), look component and joystick.

#include <gtest/gtest.h>

#include "engine/input/InputDriver.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "plan/PlanManager.h"
#include "plan/PlanWallsRaycastDisabler.h"
#include "ui/toolkit/CustomInput.h"
#include "views/FPSCameraRotator.h"
#include "views/FPSModeSwitcher.h"
#include "views/JoysticController.h"
#include "views/JoysticView.h"
#include "views/RoomCamera.h"

namespace first_person_test {

using namespace DuduverudIzeriv;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

class FirstPersonFixture : public ::testing::Test {
 protected:
  FirstPersonFixture() {
    CustomInput::ResetState();
    // The camera and the input driver each keep a screen size, and the two must agree for pointer
    // positions to mean the same place in both.
    engine::Camera::SetScreenSize(1000, 800);
    drive.SetScreen(1000, 800);
    SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    plan = SceneObject::Create("PlanManager")->AddComponent<PlanManager>();
    plan->height = 2.7f;
    plan->CreateRoom();
    hider = SceneObject::Create("Hider")->AddComponent<PlanWallsRaycastDisabler>();

    camerasRoot = SceneObject::Create("Cameras");
    rig = SceneObject::Create("RoomCamera");
    rig->GetTransform().SetParent(&camerasRoot->GetTransform(), false);
    SceneObject* camObject = SceneObject::Create("Main Camera");
    camObject->GetTransform().SetParent(&rig->GetTransform(), false);
    camObject->SetTag(engine::kMainCameraTag);
    camObject->AddComponent<engine::Camera>();
    room = rig->AddComponent<RoomCamera>();
    rotator = rig->AddComponent<FPSCameraRotator>();
    // The look component starts switched off; entering the first-person mode is what turns it on,
    // and leaving turns it off again.
    rotator->SetEnabled(false);

    figure = SceneObject::Create("Player");
    controller = figure->AddComponent<CharacterController>();
    // With a height of 1.8, a figure standing on the floor at y 0 has its centre at 0.9, the value
    // the tests expect.
    controller->height = 1.8f;
    controller->radius = 0.3f;
    figure->SetActive(false);

    SceneObject* joystickObject = SceneObject::Create("Joystick");
    joystick = joystickObject->AddComponent<JoysticController>();
    joystickObject->SetActive(false);
    view = SceneObject::Create("JoystickView")->AddComponent<JoysticView>();
    view->joystickController = joystick;

    switcher = SceneObject::Create("FPS")->AddComponent<FPSModeSwitcher>();
    switcher->character = controller;
    switcher->rotator = rotator;
    switcher->joysticView = view;
    switcher->cameraPosition = {0, 0.7f, 0};
    switcher->onFPSMode.Add([this](bool on) { events.push_back(on); });
    // The switcher's fields are set before these frames run, so it has them when it starts and
    // looks up the rest.
    Step(2);
  }
  ~FirstPersonFixture() override {
    CustomInput::ResetState();
    PlanManager::currentViewMode = PlanViewMode::_2D;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(0.02f);
  }
  // Counts every enabled mesh collider in the world, whichever object it belongs to. Compare the
  // number before and after a switch; it is not a count of walls.
  int SolidWallColliders() const {
    int n = 0;
    for (engine::MeshCollider* mc : world.FindObjectsOfType<engine::MeshCollider>())
      if (mc->IsEnabled()) ++n;
    return n;
  }

  // Declared first, so the world exists before the input driver is made and is destroyed after it.
  engine::World world;
  engine::InputDriver drive;
  PlanManager* plan = nullptr;
  PlanWallsRaycastDisabler* hider = nullptr;
  SceneObject* camerasRoot = nullptr;
  SceneObject* rig = nullptr;
  RoomCamera* room = nullptr;
  FPSCameraRotator* rotator = nullptr;
  SceneObject* figure = nullptr;
  CharacterController* controller = nullptr;
  JoysticController* joystick = nullptr;
  JoysticView* view = nullptr;
  FPSModeSwitcher* switcher = nullptr;
  std::vector<bool> events;
};

}  // namespace first_person_test
