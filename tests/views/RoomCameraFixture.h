#pragma once
// A room camera rig in a world with an event system and a 1000 × 800 screen: the rig's root with
// the RoomCamera, the main camera as its child, the orbit target at (0, 0.5, 0). The plan the
// clamp reads is given by the test (TestRoomCamera), so no plan manager is needed.

#include <gtest/gtest.h>

#include <optional>

#include "editor/RoomObjectsPositioningController.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "scene/GizmoDragState.h"
#include "ui/toolkit/CustomInput.h"
#include "views/RoomCamera.h"

namespace room_camera_test {

using namespace DuduverudIzeriv;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

constexpr float kFrame = 0.02f;

class TestRoomCamera : public RoomCamera {
 public:
  std::optional<PlanFrame> frame;
  std::optional<Vector3> roomsSize;

  // A room area of the given bounds in an unmoved plan frame.
  void SetRoom(const engine::Bounds& bounds) {
    frame = PlanFrame{bounds, engine::Matrix4x4::Identity(), engine::Matrix4x4::Identity()};
  }

 protected:
  std::optional<PlanFrame> GetPlanFrame() const override { return frame; }
  std::optional<Vector3> SelectedFloorRoomsSize() const override { return roomsSize; }
};

class RoomCameraTest : public ::testing::Test {
 protected:
  RoomCameraTest() {
    CustomInput::ResetState();
    GizmoDragState::ResetState();
    RoomCamera::dragging = RoomCamera::dragging2 = false;
    RoomObjectsPositioningController::multiSelectionMode = false;
    engine::Camera::SetScreenSize(1000, 800);
    drive.SetScreen(1000, 800);
    drive.MoveMouse({500, 400});
    events = SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    targetObject = SceneObject::Create("Target");
    targetObject->GetTransform().SetPosition({0, 0.5f, 0});
    rig = SceneObject::Create("RoomCamera");
    rig->GetTransform().SetPosition({0.5f, 2, 0});
    rig->GetTransform().SetRotation(Quaternion::Euler(30, 0, 0));
    SceneObject* camObject = SceneObject::Create("Main Camera");
    camObject->GetTransform().SetParent(&rig->GetTransform(), false);
    camObject->SetTag(engine::kMainCameraTag);
    cam = camObject->AddComponent<engine::Camera>();
    camera = rig->AddComponent<TestRoomCamera>();
    camera->target = &targetObject->GetTransform();
    Step();
  }
  ~RoomCameraTest() override {
    CustomInput::ResetState();
    GizmoDragState::ResetState();
    RoomCamera::dragging = RoomCamera::dragging2 = false;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  // Presses a mouse button, drags it by `delta` in one frame and keeps it held.
  void Drag(int button, Vector2 delta) {
    drive.MouseDown(button);
    Step();
    drive.MoveMouseBy(delta);
    Step();
  }
  void Release(int button) {
    drive.MouseUp(button);
    Step();
  }
  // Switches to the 2D form and lets a frame pass.
  void Enter2d() {
    camera->Set2dCamera();
    Step();
  }

  engine::World world;
  engine::InputDriver drive;
  engine::ui::EventSystem* events = nullptr;
  SceneObject* targetObject = nullptr;
  SceneObject* rig = nullptr;
  engine::Camera* cam = nullptr;
  TestRoomCamera* camera = nullptr;
};

}  // namespace room_camera_test
