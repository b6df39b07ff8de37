/*
 * Puts a picture set and a saved-views controller beside the room camera, and gives the tests one
 * way to move the rig and one to compare poses. A test moves the rig, adds or selects a view
 * through the controller, and compares the stored pose with the camera's cached one. The panel and
 * its template are connected before the constructor's frame step, so the controller already has
 * its view when that frame runs.
 */
#pragma once
// The room camera rig with the estimate's picture set and the saved-views controller; the list
// panel with its entry template when asked.

#include "tests/views/RoomCameraFixture.h"
#include "views/CameraPositionView.h"
#include "views/SaveCameraPositionController.h"
#include "views/ScreenshotManager.h"

namespace room_camera_test {

class SavedViews : public RoomCameraTest {
 protected:
  explicit SavedViews(bool withPanel = false) {
    shots = SceneObject::Create("Screenshots")->AddComponent<ScreenshotManager>();
    SceneObject* owner = SceneObject::Create("Views");
    views = owner->AddComponent<SaveCameraPositionController>();
    if (withPanel) {
      SceneObject* panelObject = SceneObject::Create("CameraPositionView");
      panel = panelObject->AddComponent<CameraPositionView>();
      panel->itemViewPrefab = CameraPositionView::CreateItemTemplate(*panelObject);
      SceneObject* list = SceneObject::Create("Entries");
      panel->container = list;
      views->view = panel;
    }
    Step();
  }
  // Moves the rig to another pose and lets a frame pass.
  void MoveRig(const Vector3& at, float yaw) {
    // Starting from the current pose keeps the fields not set below, such as orthoSize and
    // desiredDistance.
    CameraPosition pose = camera->GetCachedCameraPosition();
    pose.cameraPosition = at;
    pose.cameraRotation = Quaternion::Euler(30, yaw, 0);
    // The target lies one down and one ahead in z: a rig at {1, 3, -2} looks to {1, 2, -1}.
    pose.targetPosition = at + Vector3{0, -1, 1};
    pose.mouseRotation = {30, yaw};
    camera->SetCameraPositionFromCachedPosition(pose);
    Step();
  }
  static void ExpectSamePose(const CameraPosition& a, const CameraPosition& b) {
    // Poses are compared exactly, without a tolerance. Name, id and the estimate switch are left
    // out, so a stored view can be compared with the camera's own pose.
    EXPECT_EQ(a.cameraPosition, b.cameraPosition);
    EXPECT_EQ(a.cameraRotation, b.cameraRotation);
    EXPECT_EQ(a.targetPosition, b.targetPosition);
    EXPECT_EQ(a.mouseRotation, b.mouseRotation);
    EXPECT_EQ(a.orthoSize, b.orthoSize);
    EXPECT_EQ(a.desiredDistance, b.desiredDistance);
  }

  ScreenshotManager* shots = nullptr;
  SaveCameraPositionController* views = nullptr;
  CameraPositionView* panel = nullptr;
};

class SavedViewsWithPanel : public SavedViews {
 protected:
  SavedViewsWithPanel() : SavedViews(true) {}
};

}  // namespace room_camera_test
