// The room camera's framing and poses: a box framed by both fields of view or by the orthographic
// size, a pose taken and applied, and the project's saved pose written and restored.
#include <cmath>

#include "engine/math/Bounds.h"
#include "tests/views/RoomCameraFixture.h"

namespace room_camera_test {
namespace {

using engine::Bounds;

TEST_F(RoomCameraTest, APerspectiveFrameFitsTheBoxByBothFieldsOfViewAndAimsAtItsNearFace) {
  cam->SetOrthographic(false);
  const Bounds box(Vector3(0, 1, 5), Vector3(4, 2, 2));  // 4 m wide, 2 m high, 2 m deep
  camera->LookAtBounds(box, Vector3(0, 0, 1), 5, 0);
  const float vertical = cam->GetFieldOfView();
  const float horizontal = 2 * std::atan(std::tan(vertical * engine::Mathf::kDeg2Rad / 2) * cam->GetAspect());
  const float expected = std::max(2 / std::tan(horizontal / 2), 1 / std::tan(vertical * engine::Mathf::kDeg2Rad / 2));
  EXPECT_NEAR(camera->desiredDistance, expected, 1e-3f);
  EXPECT_NEAR(camera->m_targetPosition.z, 4, 1e-4f);  // the face turned to the camera
  EXPECT_NEAR(camera->m_targetPosition.y, 1, 1e-4f);
  EXPECT_NEAR(camera->yRot, 0, 1e-3f);
}

TEST_F(RoomCameraTest, AnOrthographicFrameTakesTheLargerOfHeightAndWidthOverAspect) {
  cam->SetOrthographic(true);
  camera->m_bOrtho3dMode = true;  // keeps the 2D zoom limits out of it
  const Bounds box(Vector3(0, 0, 0), Vector3(10, 2, 10));
  camera->LookAtBounds(box, Vector3(0, -1, 0.001f), 1, 0);
  EXPECT_NEAR(camera->targetOrthographicSize, std::max(5.0f, 5.0f / cam->GetAspect()), 1e-2f);
  EXPECT_NEAR(cam->GetOrthographicSize(), camera->targetOrthographicSize, 1e-5f);
}

TEST_F(RoomCameraTest, ATakenPoseIsAppliedBackWhole) {
  camera->xRot = 25;
  camera->yRot = 140;
  camera->desiredDistance = 7;
  const CameraPosition pose = camera->GetCachedCameraPosition();
  EXPECT_EQ(pose.Name(), "Позиция  0");
  rig->GetTransform().SetPosition({9, 9, 9});
  camera->xRot = camera->yRot = 0;
  camera->desiredDistance = 2;
  camera->SetCameraPositionFromCachedPosition(pose);
  EXPECT_EQ(rig->GetTransform().GetPosition(), pose.cameraPosition);
  EXPECT_FLOAT_EQ(camera->xRot, 25);
  EXPECT_FLOAT_EQ(camera->yRot, 140);
  EXPECT_FLOAT_EQ(camera->desiredDistance, 7);
}

TEST_F(RoomCameraTest, TheSavedPoseIsWrittenAndRestoredAndAnUpwardViewFreezesTheTurn) {
  cam->SetOrthographic(false);
  const std::shared_ptr<Serialization::CameraData> saved = camera->Serialize();
  ASSERT_NE(saved, nullptr);
  EXPECT_FALSE(saved->isOrthographic);
  EXPECT_FALSE(camera->Deserialize(nullptr));
  Serialization::CameraData data;
  data.desiredDistance = 6;
  data.position = {1, 2, 3};
  data.rotation = Quaternion::Euler(20, 90, 0);
  data.targetPos = {1, 0.5f, 8};
  ASSERT_TRUE(camera->Deserialize(&data));
  EXPECT_NEAR(camera->xRot, 20, 1e-3f);
  EXPECT_NEAR(camera->yRot, 90, 1e-3f);
  EXPECT_EQ(camera->m_targetPosition, data.targetPos);
  EXPECT_FLOAT_EQ(camera->desiredDistance, 6);
  data.rotation = Quaternion::Euler(-20, 90, 0);  // looking up: reads back as 340
  ASSERT_TRUE(camera->Deserialize(&data));
  EXPECT_FLOAT_EQ(camera->xRot, -10000);
}

// The plan's view restored from a record stands above the plan: a record whose 2D position lies on
// the floor (saved before the plan's view was ever shown) keeps the form's usual height, a higher
// one its own; the place over the plan is the record's either way.
TEST_F(RoomCameraTest, ARestoredPlanViewStandsAboveThePlan) {
  cam->SetOrthographic(true);
  struct Case {
    Vector3 saved, restored;
  };
  for (const Case& c : {Case{{2, 0, -1}, {2, 10, -1}}, Case{{2, 3, -1}, {2, 10, -1}}, Case{{2, 25, -1}, {2, 25, -1}}}) {
    SCOPED_TRACE(c.saved.y);
    Serialization::CameraData data;
    data.target2dPos = c.saved;
    ASSERT_TRUE(camera->Deserialize(&data));
    EXPECT_LT((camera->GetTransform().GetPosition() - c.restored).Magnitude(), 1e-4f);
    EXPECT_LT((camera->target2dPosition - c.restored).Magnitude(), 1e-4f);
    EXPECT_LT((camera->camera2dLastPosition - c.restored).Magnitude(), 1e-4f);
  }
}

// A project saved before the plan's view was shown writes the view over the plan, not on its floor.
TEST_F(RoomCameraTest, TheStartPlanViewIsWrittenAboveThePlan) {
  const std::shared_ptr<Serialization::CameraData> saved = camera->Serialize();
  ASSERT_NE(saved, nullptr);
  EXPECT_GE(saved->target2dPos.y, camera->camera2dDefaultPosition.y);
}

}  // namespace
}  // namespace room_camera_test
