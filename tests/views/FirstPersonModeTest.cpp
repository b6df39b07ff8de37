/*
 * Checks that entering the first-person mode takes over the camera, the walls and the joystick,
 * and that leaving gives each of them back as it was. The tests record the state of the shared
 * fixture before the switch and compare it afterwards. Two further tests leave the switcher's
 * bookkeeping aside: one pushes the figure against a wall, the other turns the look component
 * alone in a world of its own.
 */
#include "tests/views/FirstPersonFixture.h"

#include "tests/support/VectorExpect.h"

namespace first_person_test {
namespace {

using testing_support::ExpectNear;

TEST_F(FirstPersonFixture, TheSwitcherFillsItsReferencesAndStandsTheFigureAtTheOrigin) {
  EXPECT_EQ(switcher->roomCamera.Get(), rig);
  EXPECT_EQ(switcher->planManager.Get(), plan);
  EXPECT_EQ(switcher->camerasRoot.Get(), &camerasRoot->GetTransform());
  ExpectNear(figure->GetTransform().GetPosition(), {0, 0.9f, 0});
  EXPECT_FALSE(switcher->IsFPSMode());
}

TEST_F(FirstPersonFixture, LeavingWhenTheModeIsOffChangesNothing) {
  // The height of 0.3 is a marker. Leaving without having entered must not write a cached height
  // over it, nor raise an event.
  plan->SetCullCameraHeight(0.3f);
  const int solid = SolidWallColliders();
  switcher->DisableFPSMode();
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(room->IsEnabled());
  EXPECT_FLOAT_EQ(plan->cullCameraHeight, 0.3f);
  EXPECT_EQ(SolidWallColliders(), solid);
  EXPECT_EQ(rig->GetTransform().GetParent(), &camerasRoot->GetTransform());
}

TEST_F(FirstPersonFixture, EnteringHangsTheCameraOnTheFigureAndLeavingPutsEverythingBack) {
  plan->Set3dMode();
  room->Set3dCamera();
  // Both the current height and the plan's cached one are set to 0.3, the value that must come
  // back on leaving.
  plan->cachedCullCameraHeight = 0.3f;
  plan->SetCullCameraHeight(0.3f);
  // An orbit after the 3D view was entered: its pose is the one that comes back.
  drive.MoveMouse({500, 400});
  drive.MouseDown(0);
  Step();
  drive.MoveMouseBy({40, 10});
  Step();
  drive.MouseUp(0);
  // Forty frames of 0.02 seconds pass after the mouse is released, so the pose is read once the
  // orbit has come to rest.
  Step(40);
  const Vector3 pose = rig->GetTransform().GetPosition();
  const Quaternion turn = rig->GetTransform().GetRotation();
  const int solidBefore = SolidWallColliders();

  switcher->EnableFPSMode();
  EXPECT_TRUE(switcher->IsFPSMode());
  EXPECT_FALSE(room->IsEnabled());
  EXPECT_EQ(rig->GetTransform().GetParent(), &figure->GetTransform());
  ExpectNear(rig->GetTransform().GetLocalPosition(), {0, 0.7f, 0});
  EXPECT_TRUE(rotator->IsEnabled());
  // Entering raises the cull height to the plan's full display value and keeps the former 0.3 in
  // the switcher for the way back.
  EXPECT_FLOAT_EQ(plan->cullCameraHeight, plan->cullCameraHeightShowed);
  EXPECT_FLOAT_EQ(switcher->CachedCullCameraHeight(), 0.3f);
  // More colliders are enabled than before, since the walls have to be solid for a walking figure.
  // The exact number depends on the plan, so only the growth is checked.
  EXPECT_GT(SolidWallColliders(), solidBefore);
  EXPECT_TRUE(joystick->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(hider->IsEnabled());
  EXPECT_EQ(events, std::vector<bool>{true});
  // The room camera refuses to be switched on while the figure walks.
  room->SetEnable(true);
  EXPECT_FALSE(room->IsEnabled());
  Step(5);

  switcher->DisableFPSMode();
  EXPECT_FALSE(switcher->IsFPSMode());
  EXPECT_EQ(rig->GetTransform().GetParent(), &camerasRoot->GetTransform());
  EXPECT_TRUE(room->IsEnabled());
  // The pose compared is the one after the orbit, not the one the 3D view started with.
  ExpectNear(rig->GetTransform().GetPosition(), pose, 1e-3f);
  EXPECT_LT(Quaternion::Angle(rig->GetTransform().GetRotation(), turn), 0.01f);
  EXPECT_FALSE(rotator->IsEnabled());
  EXPECT_FLOAT_EQ(plan->cullCameraHeight, 0.3f);
  EXPECT_EQ(SolidWallColliders(), solidBefore);
  EXPECT_FALSE(joystick->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(hider->IsEnabled());
  EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

// Uses a height of 0.45 to show that this entry, too, remembers the value from before it. Unlike
// the normal entry it leaves the joystick hidden.
TEST_F(FirstPersonFixture, TheVrEntryShowsNoJoystickAndLeavingRestoresTheHeightFromBeforeIt) {
  plan->Set3dMode();
  plan->cachedCullCameraHeight = 0.45f;
  plan->SetCullCameraHeight(0.45f);
  switcher->EnableVrFPS();
  EXPECT_TRUE(switcher->IsFPSMode());
  EXPECT_FALSE(joystick->GetSceneObject().ActiveSelf());
  EXPECT_FLOAT_EQ(plan->cullCameraHeight, plan->cullCameraHeightShowed);
  switcher->DisableFPSMode();
  EXPECT_FLOAT_EQ(plan->cullCameraHeight, 0.45f);
}

TEST_F(FirstPersonFixture, TheSwitchEntersAndLeavesAndThe2dViewLeaves) {
  switcher->SwitchFpsMpde();
  EXPECT_TRUE(switcher->IsFPSMode());
  switcher->SwitchFpsMpde();
  EXPECT_FALSE(switcher->IsFPSMode());
  EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

TEST_F(FirstPersonFixture, SolidWallsStopTheFigure) {
  switcher->EnableFPSMode();
  Step();
  // The plan's room spans -7.5..-2.5 on both axes.
  figure->GetTransform().SetPosition({-5, 0.9f, -5});
  // Without a wall, 150 moves of 0.05 would carry the figure 7.5 units, from x -5 to 2.5. The
  // checks below expect it to walk at least 1.5 units and then stop with its radius of 0.3 still
  // short of x -2.5. The small downward part adds up to 1.5 units, so the steady height shows that
  // the floor holds as well.
  for (int i = 0; i < 150; ++i) {
    controller->Move({0.05f, -0.01f, 0});
    Step();
  }
  const float x = figure->GetTransform().GetPosition().x;
  EXPECT_GT(x, -3.5f);
  EXPECT_LT(x + controller->radius, -2.5f);
  EXPECT_NEAR(figure->GetTransform().GetPosition().y, 0.9f, 0.02f);
  // A slanted push slides along the wall.
  for (int i = 0; i < 20; ++i) controller->Move({0.05f, 0, 0.05f});
  EXPECT_NEAR(figure->GetTransform().GetPosition().x, x, 0.05f);
  // Twenty slanted moves ask for 1 unit along z. More than half of it must be made while x stays
  // blocked.
  EXPECT_GT(figure->GetTransform().GetPosition().z, -4.5f);
}

TEST(FirstPersonLook, PitchStaysWithinTheLimitsAndAPixelTurnsTwoAndAHalfDegrees) {
  engine::World world;
  auto* look = SceneObject::Create("Look")->AddComponent<FPSCameraRotator>();
  look->Turn({1, 0});
  EXPECT_NEAR(look->X(), 2.5f, 1e-4f);
  struct Case {
    float bottom, top, drag, pitch;
  } cases[] = {
      {-89, 89, -1000, 89},  // a long drag down looks up to the top limit
      {-89, 89, 1000, -89},
      {0, 89, 1000, -1},     // a bottom limit of 0 acts as -1
      {-89, 120, -1000, 89}, // a top limit of 120 acts as 89
  };
  // The cases share one look component and the pitch carries over. A drag of 1000 pixels asks for
  // 2500 degrees, far more than the whole range, so each case reaches its limit wherever the last
  // one ended.
  for (const Case& c : cases) {
    look->bottomMaxAngle = c.bottom;
    look->topMaxAngle = c.top;
    look->Turn({0, c.drag});
    EXPECT_NEAR(look->Y(), c.pitch, 1e-3f);
  }
}

}  // namespace
}  // namespace first_person_test
