/*
 * Drives a character over a box of ground in steps of 0.02 s and checks where it ends up. A
 * walking direction reaches the joystick controller straight from the test or, once the view has
 * joined the two, from the character's input component, which turns stick or keys into a camera's
 * heading; stepping the world then moves the character. The joystick object starts inactive, so
 * each test first shows it, directly or through the view. The expected places follow from a
 * walking speed of 3 units a second.
 */
#include <gtest/gtest.h>

#include "engine/input/InputDriver.h"
#include "engine/physics/Primitive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/VectorExpect.h"
#include "views/JoysticController.h"
#include "views/JoysticView.h"
#include "views/Animator.h"
#include "views/CharacterController.h"
#include "views/CharacterKeyboardInput.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
using testing_support::ExpectNear;

class WalkJoystick : public ::testing::Test {
 protected:
  WalkJoystick() {
    // Ground whose top is at y = 0.
    SceneObject* ground = engine::Primitive::Create(engine::PrimitiveType::Cube);
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    // The ground reaches 20 units from the origin along x and z, which keeps the walks on it and
    // puts z = 25 beyond its edge.
    ground->GetTransform().SetLocalScale({40, 1, 40});

    character = SceneObject::Create("Character");
    // The character rests with its origin 1 above the ground, so a start at this height neither
    // falls nor sinks.
    character->GetTransform().SetPosition({0, 1, 0});
    controller = character->AddComponent<CharacterController>();
    input = character->AddComponent<CharacterKeyboardInput>();

    SceneObject* joystickObject = SceneObject::Create("Joystick");
    // The animator sits on the joystick's object, not on the character's; the walk flag is read
    // from there.
    animator = joystickObject->AddComponent<Animator>();
    joystick = joystickObject->AddComponent<JoysticController>();
    joystickObject->SetActive(false);
    view = SceneObject::Create("JoystickView")->AddComponent<JoysticView>();
    view->joystickController = joystick;
    world.Step(0.02f);
  }
  void Walk(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest step count. Without it a quotient just
    // under 25 would be cut to 24, and the walk would end 0.06 units short, far outside the
    // tolerance of the position checks.
    for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) world.Step(0.02f);
  }
  Vector3 Position() const { return character->GetTransform().GetPosition(); }

  engine::World world;
  SceneObject* character = nullptr;
  CharacterController* controller = nullptr;
  CharacterKeyboardInput* input = nullptr;
  Animator* animator = nullptr;
  JoysticController* joystick = nullptr;
  JoysticView* view = nullptr;
};

TEST_F(WalkJoystick, ALongDirectionIsNormalisedAndWalksAtMoveSpeed) {
  joystick->Show(*character);
  // The vector has length 5, so it becomes (0.6, 0, 0.8). One second at speed 3 then gives (1.8,
  // 2.4) on the ground; an unnormalised direction would go five times as far.
  joystick->SetMoveDirection({3, 0, 4});
  ExpectNear(joystick->MoveDirection(), {0.6f, 0, 0.8f});
  EXPECT_TRUE(animator->GetBool("Walk"));
  Walk(1);
  ExpectNear(Position(), {1.8f, 1, 2.4f}, 1e-3f);
  EXPECT_TRUE(controller->IsGrounded());

  // A zero vector has no heading to normalise. It means stop, so the walk flag drops and the
  // position holds.
  joystick->SetMoveDirection({});
  EXPECT_FALSE(animator->GetBool("Walk"));
  Walk(0.5f);
  ExpectNear(Position(), {1.8f, 1, 2.4f}, 1e-3f);
}

TEST_F(WalkJoystick, NothingMovesWhenTheWalkCannotHappen) {
  struct Case {
    const char* name;
    Vector3 direction;
    bool disableController;
    bool hideJoystick;
  } cases[] = {
      {"controller disabled", {1, 0, 0}, true, false},
      {"joystick hidden", {1, 0, 0}, false, true},
      {"straight up", {0, 1, 0}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one character, so position, enabled state and visibility are set again each
    // time; otherwise the disabled controller of the first case would make the later ones pass for
    // the wrong reason.
    character->GetTransform().SetPosition({0, 1, 0});
    controller->SetEnabled(!c.disableController);
    joystick->Show(*character);
    joystick->SetMoveDirection(c.direction);
    // Hiding comes after the direction is set: a walk already ordered must not go on once the
    // joystick is gone.
    if (c.hideJoystick) joystick->Hide();
    Walk(0.5f);
    ExpectNear(Position(), {0, 1, 0}, 1e-3f);
  }
}

TEST_F(WalkJoystick, GravityPullsTheCharacterDownOntoGroundAndUpSmallSteps) {
  joystick->Show(*character);
  character->GetTransform().SetPosition({0, 4, 0});
  Walk(0.4f);
  EXPECT_LT(Position().y, 4);
  EXPECT_FALSE(controller->IsGrounded());
  Walk(1.5f);
  ExpectNear(Position(), {0, 1, 0}, 1e-3f);
  EXPECT_TRUE(controller->IsGrounded());

  // A 0.2-high step ahead is climbed; past the ground's edge the character falls.
  SceneObject* step = engine::Primitive::Create(engine::PrimitiveType::Cube);
  // The step's top is at 0.1 + 0.1 = 0.2 and it spans z from 2 to 4. A second's walk ends at z =
  // 3, in the middle of it, so the character stands at 1 + 0.2.
  step->GetTransform().SetPosition({0, 0.1f, 3});
  step->GetTransform().SetLocalScale({4, 0.2f, 2});
  joystick->SetMoveDirection({0, 0, 1});
  Walk(1);
  ExpectNear(Position(), {0, 1.2f, 3}, 1e-3f);
  character->GetTransform().SetPosition({0, 1, 25});
  Walk(0.5f);
  EXPECT_LT(Position().y, 0);
  EXPECT_LT(controller->VerticalSpeed(), 0);
}

TEST_F(WalkJoystick, TheViewHandsTheJoystickToTheCharactersInputAndHidesIt) {
  view->ViewMobileUI(*character);
  EXPECT_TRUE(joystick->GetSceneObject().ActiveSelf());
  EXPECT_EQ(input->joysticController.Get(), joystick);

  // The stick is read in the camera's heading: forward is the camera's +z, turned here to +x.
  SceneObject* cameraObject = SceneObject::Create("Camera");
  // The camera also looks 30 degrees down. Covering the full 3 units along x shows that the pitch
  // neither shortens nor tilts the walk.
  cameraObject->GetTransform().SetRotation(engine::Quaternion::Euler(30, 90, 0));
  input->camTrs = &cameraObject->GetTransform();
  struct Stick : IJoystickMoveController {
    MoveDirection direction = MoveDirection::None;
    MoveDirection GetDirection() const override { return direction; }
  } stick;
  input->joystickMoveController = &stick;
  stick.direction = IJoystickMoveController::MoveDirection::Forward;
  Walk(1);
  ExpectNear(Position(), {3, 1, 0}, 1e-3f);

  // Back walks straight backwards; None stops the joystick mover.
  stick.direction = IJoystickMoveController::MoveDirection::Back;
  Walk(0.5f);
  ExpectNear(Position(), {1.5f, 1, 0}, 1e-3f);
  stick.direction = IJoystickMoveController::MoveDirection::None;
  Walk(0.5f);
  ExpectNear(Position(), {1.5f, 1, 0}, 1e-3f);
  EXPECT_FALSE(animator->GetBool("Walk"));

  // With the viewer's display on, the keys move the joystick mover in the viewer camera's heading.
  SceneObject* viewer = SceneObject::Create("Viewer");
  viewer->GetTransform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
  // The stick stays connected but reads None, so the movement that follows comes from the keys.
  // Turned by 180 degrees, forward is -z, and half a second gives -1.5.
  input->vrCamnera = &viewer->GetTransform();
  CharacterKeyboardInput::isXrDisplayOn = [] { return true; };
  engine::InputDriver keys;
  keys.KeyDown(engine::KeyCode::W);
  Walk(0.5f);
  keys.KeyUp(engine::KeyCode::W);
  // This hook is static and would reach later tests, so it is cleared before the position is
  // checked.
  CharacterKeyboardInput::isXrDisplayOn = nullptr;
  ExpectNear(Position(), {1.5f, 1, -1.5f}, 1e-3f);
  // The stick is a local object while the character lives on in the fixture, so the pointer must
  // go before the function ends.
  input->joystickMoveController = nullptr;

  view->DisableMovileUI();
  EXPECT_FALSE(joystick->GetSceneObject().ActiveSelf());
  Walk(0.5f);
  ExpectNear(Position(), {1.5f, 1, -1.5f}, 1e-3f);
}

TEST_F(WalkJoystick, TheGroundedPointIsTheCapsuleBottomThroughTheOwnTransform) {
  // The capsule's bottom is its centre less half its height, 1 - 2 / 2 = 0, in local space. The
  // result (5, 0, 0) therefore has to come from the joystick's transform, as the character still
  // stands at x = 0.
  controller->center = {0, 1, 0};
  controller->height = 2;
  joystick->Show(*character);
  joystick->GetTransform().SetPosition({5, 0, 0});
  ExpectNear(joystick->GroundedPosition(), {5, 0, 0});
  EXPECT_EQ(joystick->Trs(), &joystick->GetTransform());
}

}  // namespace
