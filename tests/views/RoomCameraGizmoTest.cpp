// The corner view gizmo: a click on an axis part turns the rig to look along that world axis
// (straight down and straight up end at the pitch limit), the cube and the 2D form do nothing,
// and the rig listens to the gizmo that exists when it starts.
#include <cmath>

#include "tests/views/RoomCameraFixture.h"
#include "views/SceneViewGizmo.h"

namespace room_camera_test {
namespace {

using GC = SceneViewGizmo::GizmoComponent;

float Yaw(float y) { return std::fmod(std::fmod(y, 360.0f) + 360.0f, 360.0f); }

TEST_F(RoomCameraTest, AGizmoClickTurnsTheViewAlongItsWorldAxis) {
  struct Case {
    GC part;
    float pitch, yaw;
  };
  for (const Case& c : {Case{GC::PositiveX, 0, 270}, Case{GC::NegativeX, 0, 90}, Case{GC::PositiveZ, 0, 180},
                        Case{GC::NegativeZ, 0, 0}, Case{GC::PositiveY, 70, -1}, Case{GC::NegativeY, 70, -1}}) {
    SCOPED_TRACE(static_cast<int>(c.part));
    camera->OnSceneGizmoClicked(c.part, 0.1f);
    Step(10);
    EXPECT_NEAR(camera->xRot, c.pitch, 1e-2f);
    if (c.yaw >= 0) {
      EXPECT_NEAR(Yaw(camera->yRot), c.yaw, 1e-2f);
    }
  }
  EXPECT_FALSE(RoomCamera::GizmoLookDirection(GC::Cube).has_value());
  const float pitch = camera->xRot, yaw = camera->yRot;
  camera->OnSceneGizmoClicked(GC::Cube, 0.1f);
  Step(10);
  EXPECT_FLOAT_EQ(camera->xRot, pitch);
  EXPECT_FLOAT_EQ(camera->yRot, yaw);
}

TEST_F(RoomCameraTest, TheTwoDFormIgnoresTheGizmo) {
  Enter2d();
  const float yaw = camera->yRot;
  camera->OnSceneGizmoClicked(GC::PositiveX, 0.1f);
  Step(10);
  EXPECT_FLOAT_EQ(camera->yRot, yaw);
}

TEST_F(RoomCameraTest, TheRigListensToTheGizmoThatExistsAtItsStart) {
  auto* gizmo = SceneObject::Create("SceneGizmo")->AddComponent<SceneViewGizmo>();
  engine::Object::DestroyImmediate(camera);
  camera = rig->AddComponent<TestRoomCamera>();
  camera->target = &targetObject->GetTransform();
  Step();
  gizmo->duration = 0;
  gizmo->Click(GC::NegativeX);
  Step();
  EXPECT_NEAR(Yaw(camera->yRot), 90, 1e-2f);
}

}  // namespace
}  // namespace room_camera_test
