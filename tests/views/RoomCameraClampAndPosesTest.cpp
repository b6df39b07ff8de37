// The room camera's clamp box and enlarged limits, its 2D input, and the form switches and poses.
#include "tests/support/VectorExpect.h"
#include "tests/views/RoomCameraFixture.h"

namespace room_camera_test {
namespace {

using testing_support::ExpectNear;

// Checks where the camera and its orbit target may go, and which pose a form takes on entry and on
// reset. Clamp tests give the fixture camera a plan through SetRoom and roomsSize and mostly pass
// a probe's transform straight to ClampPosition; pose tests switch forms or reset, then read the
// rig and the pending values. Step runs frames where input or easing is involved. The room is
// given as centre and size, so it spans -2.5 to 2.5 in x and z and 0 to 2.7 in y.
const engine::Bounds kRoom(Vector3(0, 1.35f, 0), Vector3(5, 2.7f, 5));

// The offset raises just the top: x and z stop at 2.5 + 1.5 = 4, the bottom at 0 - 1.5 = -1.5, the
// top at 2.7 + 1.5 + 5 = 9.2. A point already inside the box stays put.
TEST_F(RoomCameraTest, TheClampBoxReaches1_5MetresBeyondTheRoomAndItsTopCameraOffsetYHigher) {
  camera->SetRoom(kRoom);
  SceneObject* probe = SceneObject::Create("Probe");
  struct Case {
    Vector3 from, to;
  };
  for (const Case& c : {Case{{100, 100, 100}, {4, 2.7f + 1.5f + 5, 4}}, Case{{-100, -10, 0}, {-4, -1.5f, 0}},
                        Case{{1, 1, 1}, {1, 1, 1}}}) {
    probe->GetTransform().SetPosition(c.from);
    camera->ClampPosition(probe->GetTransform());
    ExpectNear(probe->GetTransform().GetPosition(), c.to, 1e-4f);
  }
}

TEST_F(RoomCameraTest, LargePlansEnlargeTheLimitsAndSmallerOnesRestoreThem) {
  camera->SetRoom(kRoom);
  SceneObject* probe = SceneObject::Create("Probe");
  struct Case {
    Vector3 rooms;
    float maxDistance, offsetY, max2dSize;
  };
  for (const Case& c : {Case{{40, 2.7f, 25}, 30, 7.5f, 7.5f}, Case{{30, 2.7f, 20}, 20, 5, 5},
                        Case{{40, 2.7f, 25}, 30, 7.5f, 7.5f}}) {
    SCOPED_TRACE(c.rooms.x);
    camera->roomsSize = c.rooms;
    probe->GetTransform().SetPosition({0, 100, 0});
    camera->ClampPosition(probe->GetTransform());
    EXPECT_FLOAT_EQ(camera->maxDistance, c.maxDistance);
    EXPECT_FLOAT_EQ(camera->cameraOffsetY, c.offsetY);
    EXPECT_FLOAT_EQ(camera->cam2dZoomMinMax.y, c.max2dSize);
    // The new offset must already count in the call that sets it: a probe at y = 100 comes down to
    // 2.7 + 1.5 + 7.5 = 11.7 under the large plan and to 9.2 under the smaller one.
    EXPECT_NEAR(probe->GetTransform().GetPosition().y, 2.7f + 1.5f + c.offsetY, 1e-4f);
  }
}

TEST_F(RoomCameraTest, WithoutAPlanTheClampChangesNothing) {
  SceneObject* probe = SceneObject::Create("Probe");
  probe->GetTransform().SetPosition({500, 500, 500});
  camera->ClampPosition(probe->GetTransform());
  EXPECT_EQ(probe->GetTransform().GetPosition(), Vector3(500, 500, 500));
  EXPECT_FALSE(camera->ClampBox().has_value());
}

TEST_F(RoomCameraTest, TheTargetStaysInTheClampBoxAfterEveryFrame) {
  camera->SetRoom(kRoom);
  camera->m_targetPosition = {30, 0.5f, 0};
  // The pending target is 1 m ahead of the object, less than the 3 m at which it would snap back,
  // so the clamp decides the result.
  targetObject->GetTransform().SetPosition({29, 0.5f, 0});
  Step();
  EXPECT_NEAR(targetObject->GetTransform().GetPosition().x, 4, 1e-4f);
}

TEST_F(RoomCameraTest, ThePlanForm) {
  Enter2d();
  EXPECT_TRUE(cam->GetOrthographic());
  EXPECT_FALSE(camera->IsCam3D());
  ExpectNear(rig->GetTransform().GetPosition(), {0, 10, 0}, 1e-4f);
  ExpectNear(rig->GetTransform().GetForward(), {0, -1, 0}, 1e-4f);
}

TEST_F(RoomCameraTest, TheWheelZoomsThePlanAroundTheViewCentreInTheTouchMapping) {
  Enter2d();
  // The pointer is well off the centre (500, 400), so a zoom around it would shift the rig and
  // fail the last check.
  drive.MoveMouse({800, 600});
  drive.Scroll(1);
  Step();
  EXPECT_FLOAT_EQ(camera->targetOrthographicSize, 4);
  Step(20);
  EXPECT_FLOAT_EQ(cam->GetOrthographicSize(), 4);
  ExpectNear(rig->GetTransform().GetPosition(), {0, 10, 0}, 1e-4f);
}

TEST_F(RoomCameraTest, WithThePointerMappingTheWheelKeepsThePlanPointUnderThePointer) {
  camera->_useMobileInput = false;
  Enter2d();
  const Vector3 pointer(800, 600, 0);
  drive.MoveMouse({pointer.x, pointer.y});
  Step();
  // The orthographic view looks straight down, so the x and z of the ray's origin are those of the
  // plan point under the pixel.
  const Vector3 before = cam->ScreenPointToRay(pointer).origin;
  drive.Scroll(1);
  Step(20);
  EXPECT_FLOAT_EQ(cam->GetOrthographicSize(), 4);
  const Vector3 after = cam->ScreenPointToRay(pointer).origin;
  EXPECT_NEAR(after.x, before.x, 1e-3f);
  EXPECT_NEAR(after.z, before.z, 1e-3f);
}

TEST_F(RoomCameraTest, ALeftDragPansThePlanAndTellsThe2dListeners) {
  Enter2d();
  int updates = 0;
  camera->AddOnUpdate2dListener([&] { ++updates; });
  Drag(0, {1.5f, 0});  // (dx, dy) = drag / 15 = (0.1, 0)
  EXPECT_NEAR(camera->target2dPosition.x, -0.1f * camera->move2dStep, 1e-4f);
  EXPECT_NEAR(camera->target2dPosition.z, 0, 1e-4f);
  EXPECT_TRUE(RoomCamera::dragging);
  // At least one call, not exactly one, because the change mark left from entering the plan form
  // can raise its own.
  EXPECT_GE(updates, 1);
}

TEST_F(RoomCameraTest, TheNextFrameUpdateIsRaisedOnceAtTheEndOfTheFrame) {
  Enter2d();
  int updates = 0;
  camera->AddOnUpdate2dListener([&] { ++updates; });
  Step();  // the change mark left from entering the plan form
  updates = 0;
  // This call leaves a mark and reaches no listener itself; the next frame raises the update and
  // clears the mark, so the frame after stays silent.
  camera->OnUpdate2dCameraNextFrame();
  EXPECT_EQ(updates, 0);
  Step();
  EXPECT_EQ(updates, 1);
  Step();
  EXPECT_EQ(updates, 1);
}

TEST_F(RoomCameraTest, ResetPutsThe3dCameraBackToItsStartPose) {
  camera->desiredDistance = 3;
  Drag(1, {60, 20});
  Step(20);
  // No frame runs between the reset and the checks, so the pose and both distances must be set at
  // once instead of eased.
  camera->ResetCamera();
  ExpectNear(rig->GetTransform().GetPosition(), {0.5f, 2, 0}, 1e-4f);
  ExpectNear(rig->GetTransform().GetEulerAngles(), {30, 0, 0}, 1e-3f);
  ExpectNear(targetObject->GetTransform().GetPosition(), {0, 0.5f, 0}, 1e-4f);
  EXPECT_FLOAT_EQ(camera->xRot, 30);
  EXPECT_FLOAT_EQ(camera->yRot, 0);
  EXPECT_FLOAT_EQ(camera->desiredDistance, 10);
  EXPECT_FLOAT_EQ(camera->currentDesiredDistance, 10);
}

TEST_F(RoomCameraTest, ResetPutsThePlanCameraBackAndTellsThe2dListeners) {
  Enter2d();
  cam->SetOrthographicSize(2);
  rig->GetTransform().SetPosition({3, 10, 3});
  int updates = 0;
  camera->AddOnUpdate2dListener([&] { ++updates; });
  camera->ResetCamera();
  EXPECT_EQ(updates, 1);
  ExpectNear(rig->GetTransform().GetPosition(), {0, 10, 0}, 1e-4f);
  EXPECT_FLOAT_EQ(cam->GetOrthographicSize(), 5);
  EXPECT_FLOAT_EQ(camera->targetOrthographicSize, 5);
  ExpectNear(rig->GetTransform().GetForward(), {0, -1, 0}, 1e-4f);
}

TEST_F(RoomCameraTest, ThePlanRoundTripBringsBackTheLast3dPoseAlsoLookingUp) {
  rig->GetTransform().SetPosition({2, 1, -3});
  rig->GetTransform().SetRotation(Quaternion::Euler(-20, 40, 0));
  camera->Set2dCamera();
  camera->Set3dCamera();
  ExpectNear(rig->GetTransform().GetPosition(), {0.5f, 2, 0}, 1e-4f);  // the first 3D entry takes the default
  rig->GetTransform().SetPosition({2, 1, -3});
  rig->GetTransform().SetRotation(Quaternion::Euler(-20, 40, 0));
  camera->Set2dCamera();
  camera->Set3dCamera();
  ExpectNear(rig->GetTransform().GetPosition(), {2, 1, -3}, 1e-4f);
  // The pitch must come back signed, as -20 and not as the 340 that Euler angles give for an
  // upward view.
  EXPECT_NEAR(camera->xRot, -20, 1e-3f);
  EXPECT_NEAR(camera->yRot, 40, 1e-3f);
}

TEST_F(RoomCameraTest, ASelectedFloorMovesTheTargetToItsLevel) {
  camera->m_targetPosition = {1, 0.5f, 2};
  camera->MoveTargetToFloorLevel(4.05f, 2.7f, 0);
  // The level is the floor's centre less half its height plus 0.5 m, here 3.2; x and z come from
  // the pending target, not from the object at the origin.
  EXPECT_FLOAT_EQ(camera->floorLevel, 4.05f - 1.35f + 0.5f);
  ExpectNear(targetObject->GetTransform().GetPosition(), {1, 3.2f, 2}, 1e-4f);
  EXPECT_EQ(camera->m_cachingType, RoomCamera::TargetCaching::None);
}

TEST_F(RoomCameraTest, SetPositionTurnsTheCameraToTheRoomCentre) {
  camera->SetRoom(kRoom);
  camera->SetPosition({5, 5, 5});
  ExpectNear(rig->GetTransform().GetForward(), (kRoom.center - Vector3(5, 5, 5)).Normalized(), 1e-4f);
}

}  // namespace
}  // namespace room_camera_test
