// The pinch zoom tool and the mesh viewer camera.
#include "editor/tools/CameraZoomTool.h"
#include "editor/tools/MeshViewerCamera.h"
#include "tests/editor/InputFixture.h"
#include "tests/support/VectorExpect.h"

namespace editor_test {
namespace {

class CameraToolsTest : public InputTest {};

TEST_F(CameraToolsTest, WithoutInitTheZoomToolLeavesTheCameraAlone) {
  // 80 lies above the tool's upper limit of 60, so even a clamp without any zoom would change it
  // and fail the test.
  cam->SetFieldOfView(80);
  SceneObject::Create("Zoom")->AddComponent<CameraZoomTool>();
  drive.PinchBegin({500, 400}, 100);
  Frame();
  drive.PinchTo({500, 400}, 200);
  Frame();
  EXPECT_FLOAT_EQ(cam->GetFieldOfView(), 80);
}

TEST_F(CameraToolsTest, APinchDividesTheFieldOfViewAndClampsIt) {
  auto* zoom = SceneObject::Create("Zoom")->AddComponent<CameraZoomTool>();
  zoom->Init(cam);
  cam->SetFieldOfView(40);
  drive.PinchBegin({500, 400}, 100);
  Frame();
  // The field of view is multiplied by the old finger distance over the new one: 40 × 100 / 125 =
  // 32. The frame after the pinch begins gives the tool the first distance to compare with.
  drive.PinchTo({500, 400}, 125);
  Frame();
  EXPECT_NEAR(cam->GetFieldOfView(), 32, 1e-3f);
  // Spreading to 1000 would give 4, so the lower limit of 10 holds. Closing to 10 afterwards would
  // go far past the upper limit of 60.
  drive.PinchTo({500, 400}, 1000);
  Frame();
  EXPECT_FLOAT_EQ(cam->GetFieldOfView(), 10);
  drive.PinchTo({500, 400}, 10);
  Frame();
  EXPECT_FLOAT_EQ(cam->GetFieldOfView(), 60);
}

TEST(MeshViewerClamp, WrapsOnceThenClamps) {
  struct Case {
    float angle, min, max, result;
  };
  // At most one full turn is added or taken off before clamping. So 370 becomes 10, and 800
  // becomes 440, not 80, which the wide limits let through. -30 is within one turn, so it is not
  // wrapped and ends at the minimum, -20.
  for (const Case c : {Case{370, -20, 80, 10}, Case{-370, -20, 80, -10}, Case{100, -20, 80, 80}, Case{-30, -20, 80, -20},
                       Case{800, -1000, 1000, 440}, Case{45, -20, 80, 45}})
    EXPECT_FLOAT_EQ(MeshViewerCamera::ClampAngle(c.angle, c.min, c.max), c.result) << c.angle;
}

TEST_F(CameraToolsTest, TheWheelChangesTheMainCamerasFieldOfViewWithinItsLimits) {
  auto* viewer = SceneObject::Create("Viewer")->AddComponent<MeshViewerCamera>();
  struct Case {
    bool distanceLimits;
    float notches, low, high;
  };
  for (const Case c : {Case{false, 10, 5, 140}, Case{true, 10, 0.5f, 15}}) {
    viewer->DistanceLimits = c.distanceLimits;
    // 10 lies inside both pairs of limits, so the first notch is seen without any clamping.
    cam->SetFieldOfView(10);
    drive.Scroll(1);
    Frame();
    EXPECT_NEAR(cam->GetFieldOfView(), 10.5f, 1e-4f);  // one notch is 0.1 on the axis, × 5
    // Ten notches add 5 degrees a frame, so 100 frames could cover 500, well over the widest range
    // of 135. The value therefore has to come to rest on the limit.
    for (int i = 0; i < 100; ++i) {
      drive.Scroll(c.notches);
      Frame();
    }
    EXPECT_FLOAT_EQ(cam->GetFieldOfView(), c.high);
    for (int i = 0; i < 100; ++i) {
      drive.Scroll(-c.notches);
      Frame();
    }
    EXPECT_FLOAT_EQ(cam->GetFieldOfView(), c.low);
  }
}

TEST_F(CameraToolsTest, TheViewerTurnsOnlyWhileTheRotateKeyIsHeld) {
  SceneObject* target = SceneObject::Create("Model");
  SceneObject* eye = SceneObject::Create("Eye");
  eye->GetTransform().SetPosition({0, 0, -4});
  auto* viewer = eye->AddComponent<MeshViewerCamera>();
  viewer->target = &target->GetTransform();
  Frame();
  // The distance comes from where the two objects stand: the target is at the origin and the eye 4
  // m behind it.
  EXPECT_NEAR(viewer->distance, 4, 1e-4f);
  drive.MoveMouseBy({50, 0});
  Frame();
  testing_support::ExpectNear(eye->GetTransform().GetPosition(), {0, 0, -4});
  // The button goes down a frame before the mouse moves, so the movement arrives while it is
  // already held.
  drive.MouseDown(1);
  Frame();
  drive.MoveMouseBy({10, 0});
  Frame();
  // Yaw grows by "Mouse X" × xSpeed × distance × 0.02; the camera stays on the orbit and looks
  // at the origin.
  EXPECT_GT(viewer->Yaw(), 0);
  EXPECT_NEAR(eye->GetTransform().GetPosition().Magnitude(), 4, 1e-3f);
  const Vector3 toTarget = (target->GetTransform().GetPosition() - eye->GetTransform().GetPosition()).Normalized();
  testing_support::ExpectNear(eye->GetTransform().GetForward(), toTarget, 1e-3f);
}

}  // namespace
}  // namespace editor_test
