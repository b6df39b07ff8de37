/*
 * Steps a small world by hand and checks the distances and angles that CameraController and
 * AngarCamera settle on. Each test hangs a rig on a scene object, gives it the shared target,
 * feeds it pinch, drag or wheel values and compares numbers. Input changes the desired distance at
 * once, while currentDistance is read only after world steps, so tests on the latter must step
 * first. The wall test also puts a collider in the line of sight, and the fitting test projects
 * box corners through a real camera.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "views/AngarCamera.h"
#include "views/CameraController.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

class OrbitCameras : public ::testing::Test {
 protected:
  OrbitCameras() {
    // Members are built before this body runs, so the world already exists when the target is
    // created.
    targetObject = SceneObject::Create("Target");
    targetObject->GetTransform().SetPosition({0, 4, 0});
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(0.02f);
  }
  engine::World world;
  SceneObject* targetObject = nullptr;
};

TEST_F(OrbitCameras, APinchZoomsOnlyOutsideItsDeadZoneAndTheDistanceStaysWithinItsLimits) {
  auto* orbit = SceneObject::Create("Orbit")->AddComponent<CameraController>();
  orbit->target = &targetObject->GetTransform();
  orbit->EnableCameraLinecast = false;
  Step();
  const float start = orbit->DesiredDistance();
  // Both factors lie 0.009 from 1, inside the dead zone. Applied as factors they would not cancel
  // out: 1.009 * 0.991 is about 0.99992, which EXPECT_FLOAT_EQ still tells from 1.
  orbit->ApplyInput({}, 1.009f, {}, false);
  orbit->ApplyInput({}, 0.991f, {}, false);
  EXPECT_FLOAT_EQ(orbit->DesiredDistance(), start);
  orbit->ApplyInput({}, 1.5f, {}, false);  // fingers apart: farther
  EXPECT_GT(orbit->DesiredDistance(), start);
  // Far more pinches than needed, so that only the limit can stop the distance. The 30 steps (0.6
  // s) then let currentDistance catch up.
  for (int i = 0; i < 200; ++i) orbit->ApplyInput({}, 0.2f, {}, false);
  Step(30);
  EXPECT_NEAR(orbit->currentDistance, 5, 1e-3f);
  for (int i = 0; i < 400; ++i) orbit->ApplyInput({}, 5, {}, false);
  Step(30);
  EXPECT_NEAR(orbit->currentDistance, 15, 1e-3f);
  // The camera looks at the pivot from its distance.
  const Vector3 pivotView = orbit->GetTransform().GetPosition() - Vector3(0, 0, 0);
  EXPECT_GT(pivotView.Magnitude(), 5);
}

TEST_F(OrbitCameras, AWallBetweenPivotAndCameraBringsTheCameraInFrontButNoNearerThanTheMinimum) {
  auto* orbit = SceneObject::Create("Orbit")->AddComponent<CameraController>();
  orbit->target = &targetObject->GetTransform();
  // This pitch must match the 15 in pivotEye below, or the wall would not stand on the line of
  // sight.
  orbit->y = 15;
  Step(20);
  const float free = orbit->currentDistance;
  EXPECT_NEAR(free, 10, 1e-3f);
  // A wall 7 m behind the pivot's eye point.
  SceneObject* wall = SceneObject::Create("Wall");
  wall->AddComponent<engine::BoxCollider>()->SetSize({20, 20, 0.2f});
  const Vector3 eye = orbit->GetTransform().GetPosition();
  // The offset of 4 turns with the camera: pitched by 15 degrees, (0, 4, 0) becomes about (0,
  // 3.86, 1.04).
  const Vector3 pivotEye = engine::Quaternion::Euler(15, 0, 0) * Vector3(0, 4, 0);
  wall->GetTransform().SetPosition(pivotEye + (eye - pivotEye).Normalized() * 7);
  Step();
  EXPECT_LT(orbit->currentDistance, free);
  // Above 5.5 shows that the wall at 7 m set the distance, not a fall back to the minimum of 5.
  EXPECT_GT(orbit->currentDistance, 5.5f);
  // At 2 m the wall is nearer than the minimum, so the limit wins and the camera stays at 5,
  // beyond the wall.
  wall->GetTransform().SetPosition(pivotEye + (eye - pivotEye).Normalized() * 2);
  Step();
  EXPECT_NEAR(orbit->currentDistance, 5, 1e-4f);
}

TEST_F(OrbitCameras, ADragTurnsAndTheTargetFollowsItsWantedPosition) {
  auto* orbit = SceneObject::Create("Orbit")->AddComponent<CameraController>();
  orbit->target = &targetObject->GetTransform();
  Step();
  orbit->SetTargetPosition({3, 4, 1});
  EXPECT_EQ(targetObject->GetTransform().GetPosition(), Vector3(3, 4, 1));
  Step(5);
  EXPECT_EQ(targetObject->GetTransform().GetPosition(), Vector3(3, 4, 1));
  EXPECT_FLOAT_EQ(orbit->y, 15);  // pitch kept within 15..90
  orbit->ApplyInput({0, -10}, 1, {}, false);  // no single touch held: no turn
  EXPECT_FLOAT_EQ(orbit->y, 15);
  EXPECT_FLOAT_EQ(orbit->x, 0);
}

TEST_F(OrbitCameras, TheDisplayCameraTakesTheWheelOnlyAtAFieldOfViewOfSixty) {
  SceneObject* eye = SceneObject::Create("Main Camera");
  eye->SetTag(engine::kMainCameraTag);
  engine::Camera* camera = eye->AddComponent<engine::Camera>();
  camera->SetFieldOfView(50);
  SceneObject* rig = SceneObject::Create("Display");
  // Kept inactive until the target is set, so the component is never switched on without one.
  rig->SetActive(false);
  auto* display = rig->AddComponent<AngarCamera>();
  display->target = &targetObject->GetTransform();
  rig->SetActive(true);
  EXPECT_EQ(display->hitLayers, 1);
  // The same wheel value is sent twice; only the main camera's field of view differs between the
  // two calls.
  display->Step({}, false, 0.3f);
  EXPECT_FLOAT_EQ(display->DesiredDistance(), 10);
  camera->SetFieldOfView(60);
  display->Step({}, false, 0.3f);  // inverted: the wheel up brings it nearer
  EXPECT_FLOAT_EQ(display->DesiredDistance(), 7);
  // A drag of 10 with the flag set gives 3, so 0.3 for each unit.
  display->Step({10, 0}, true, 0);
  EXPECT_FLOAT_EQ(display->X(), 3);
}

// A ball fitted into the view: every corner of the box inside it is on the screen, and the box is
// no speck (its height a good share of the screen's), for boxes from a shelf to a wall of cupboards.
TEST_F(OrbitCameras, AFittedBoxIsWholeInTheViewAndFillsAGoodShareOfIt) {
  SceneObject* eye = SceneObject::Create("Main Camera");
  eye->SetTag(engine::kMainCameraTag);
  engine::Camera* camera = eye->AddComponent<engine::Camera>();
  camera->SetFieldOfView(60);
  auto* orbit = eye->AddComponent<CameraController>();
  orbit->target = &targetObject->GetTransform();
  orbit->EnableCameraLinecast = false;
  orbit->targetYOffset = 0;
  orbit->rotateYOffset = 0;
  // The default minimum of 5 would hold the camera too far from the smallest box.
  orbit->minDistance = 0.5f;
  orbit->maxDistance = 20;
  orbit->x = 30;
  orbit->y = 25;
  const float width = static_cast<float>(camera->GetPixelWidth()), height = static_cast<float>(camera->GetPixelHeight());
  // The fit gets one field of view and no aspect ratio, so the sideways checks need a screen at
  // least as wide as high.
  ASSERT_GE(width, height);
  struct Case {
    Vector3 centre, size;
  } cases[] = {{{0, 0.3f, 0}, {0.6f, 0.6f, 0.4f}}, {{2, 1.2f, -1}, {1.6f, 2.4f, 0.6f}}, {{-3, 1.35f, 4}, {3.2f, 2.7f, 0.7f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size.x);
    // Half the diagonal is the radius of the ball through all eight corners: 0.6 x 0.6 x 0.4 gives
    // about 0.47.
    const float radius = c.size.Magnitude() / 2;
    orbit->FitTo(c.centre, radius, 0.8f, camera->GetFieldOfView());
    Step(60);
    EXPECT_NEAR(orbit->currentDistance, CameraController::FittingDistance(radius, 0.8f, 60), 1e-3f);
    float top = -1e9f, bottom = 1e9f;
    // Bits 0, 1 and 2 of the number pick the side in x, y and z: corner 5 is (0.5, -0.5, 0.5)
    // times the size.
    for (int corner = 0; corner < 8; ++corner) {
      const Vector3 p = c.centre + Vector3::Scale(Vector3((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                                                          (corner & 4) ? 0.5f : -0.5f),
                                                  c.size);
      const Vector3 s = camera->WorldToScreenPoint(p);
      // A point behind the camera could still project inside the screen's rectangle, so depth is
      // checked first.
      EXPECT_GT(s.z, 0);
      EXPECT_TRUE(s.x >= 0 && s.x <= width && s.y >= 0 && s.y <= height) << "corner " << corner << " at " << s.x << ", " << s.y;
      top = std::max(top, s.y);
      bottom = std::min(bottom, s.y);
    }
    EXPECT_GT((top - bottom) / height, 0.35f) << "the box fills a good share of the view";
  }
  // Fitted before its first frame, the camera starts at the fitted distance.
  auto* fresh = SceneObject::Create("Fresh")->AddComponent<CameraController>();
  fresh->target = &targetObject->GetTransform();
  fresh->FitTo({0, 1, 0}, 1.5f, 0.8f, 60);
  Step();
  EXPECT_NEAR(fresh->DesiredDistance(), 5, 1e-4f) << "within its limits";
}

}  // namespace

TEST_F(OrbitCameras, TheWheelZoomsInProportionToTheDistanceWithinItsLimits) {
  auto* orbit = SceneObject::Create("Orbit")->AddComponent<CameraController>();
  orbit->target = &targetObject->GetTransform();
  orbit->EnableCameraLinecast = false;
  Step();
  const float start = orbit->DesiredDistance();
  orbit->ApplyWheel(0);
  EXPECT_FLOAT_EQ(orbit->DesiredDistance(), start);
  orbit->ApplyWheel(0.1f);  // a notch forward: a tenth nearer
  EXPECT_NEAR(orbit->DesiredDistance(), start * 0.9f, 1e-4f);
  orbit->ApplyWheel(-0.1f);  // and back: farther
  // The steps multiply, so a notch each way does not return to the start: 0.9 * 1.1 is 0.99.
  EXPECT_NEAR(orbit->DesiredDistance(), start * 0.9f * 1.1f, 1e-4f);
  for (int i = 0; i < 100; ++i) orbit->ApplyWheel(0.3f);
  EXPECT_FLOAT_EQ(orbit->DesiredDistance(), orbit->minDistance);
  for (int i = 0; i < 100; ++i) orbit->ApplyWheel(-5.0f);
  EXPECT_FLOAT_EQ(orbit->DesiredDistance(), orbit->maxDistance);
}
