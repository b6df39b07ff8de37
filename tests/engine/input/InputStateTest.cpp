/*
 * Queues simulated device events with InputDriver, steps the world, then checks what Input, Screen
 * and Cursor answer for that frame. The static queries take no world argument, so each test makes
 * its World before the driver and before the first query. Held keys and the pointer position carry
 * over from frame to frame, while presses, releases, typed text and deltas are there for one
 * frame. That is why many tests end with a further step that has no events: it shows the one-frame
 * answers gone.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

// One step is one frame, so the checks below count steps and not seconds.
constexpr float kDt = 1.0f / 60.0f;

TEST(InputStateTest, KeyDownHeldUpLastOneFrameEach) {
  World world;
  InputDriver drive;
  drive.KeyDown(KeyCode::Z);
  world.Step(kDt);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Z));
  EXPECT_TRUE(Input::GetKey(KeyCode::Z));
  EXPECT_TRUE(Input::AnyKeyDown());
  // No event was queued since the last step, so only the down edge goes; the key stays held until
  // its release arrives.
  world.Step(kDt);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Z));
  EXPECT_TRUE(Input::GetKey(KeyCode::Z));
  drive.KeyUp(KeyCode::Z);
  world.Step(kDt);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Z));
  EXPECT_FALSE(Input::GetKey(KeyCode::Z));
  EXPECT_FALSE(Input::AnyKey());
  world.Step(kDt);
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Z));

  drive.Tap(KeyCode::Escape);  // down and up in one frame
  world.Step(kDt);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  // Attention: a key that went down in the frame counts as held in it, even when released.
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  // The release was already taken with the press, so the key stops being held here without a
  // further event.
  world.Step(kDt);
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST(InputStateTest, AChordPressedWithinOneFrameIsSeenWhole) {
  World world;
  InputDriver drive;
  // Ctrl down, Z down, Ctrl up, Z up: all between two frames.
  drive.KeyDown(KeyCode::LeftControl);
  // Z goes down while LeftControl is still down, and the release of LeftControl comes before the
  // step. The frame must still show both as held, or a shortcut typed quickly would be lost.
  drive.KeyDown(KeyCode::Z);
  drive.KeyUp(KeyCode::LeftControl);
  world.Step(kDt);
  EXPECT_TRUE(Input::GetKey(KeyCode::LeftControl));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Z));
  EXPECT_TRUE(Input::GetKey(KeyCode::Z));
  // The virtual button of the key went down and up in the frame: both are seen.
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));
  EXPECT_TRUE(Input::GetButtonUp("Fire1"));
  // LeftControl drops at this step because its release was already taken; Z has had no release and
  // stays held.
  world.Step(kDt);
  EXPECT_FALSE(Input::GetKey(KeyCode::LeftControl));
  EXPECT_TRUE(Input::GetKey(KeyCode::Z));  // Z is still held
  EXPECT_FALSE(Input::GetButtonUp("Fire1"));
}

// Counts the press from inside OnUpdate over three frames. The sum must be 1: with 0 the component
// would never see the edge, and with more it would act on one press repeatedly.
TEST(InputStateTest, InputSeenInsideAComponentUpdate) {
  struct Reader : Component {
    int downs = 0;
    void OnUpdate() override { downs += Input::GetMouseButtonDown(1) ? 1 : 0; }
  };
  World world;
  auto* reader = SceneObject::Create("reader")->AddComponent<Reader>();
  InputDriver drive;
  drive.MouseDown(1);
  world.StepFrames(3, kDt);
  EXPECT_EQ(reader->downs, 1);
  // No event ever named button 7, and asking for it simply reads as not held.
  EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST(InputStateTest, MouseAxesAreTenthsOfPixelsAndWheelTenthsOfNotches) {
  World world;
  InputDriver drive;
  // This step sets the starting position, so that the next deltas are measured from (100, 50) and
  // not from wherever the pointer began.
  drive.MoveMouse({100, 50});
  world.Step(kDt);
  drive.MoveMouse({130, 40});
  drive.Scroll(2);
  drive.Scroll(1);
  // The pointer moved by (130 - 100, 40 - 50) = (30, -10), which the axes give as 3 and -1. The
  // two scrolls add up to 3 notches: 0.3 on the axis, but the plain 3 in MouseScrollDelta.
  world.Step(kDt);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.3f);
  EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 3.0f);
  EXPECT_EQ(Input::MousePosition(), Vector3(130, 40, 0));
  world.Step(kDt);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
}

TEST(InputStateTest, UnknownAxisOrButtonLogsAnErrorAndReadsZero) {
  World world;
  // The capture is in place before the queries, since the errors are logged by the queries
  // themselves.
  testing_support::LogCapture log;
  EXPECT_FLOAT_EQ(Input::GetAxis("No Such Axis"), 0.0f);
  EXPECT_FALSE(Input::GetButton("No Such Button"));
  EXPECT_TRUE(log.Has(LogType::Error, "No Such Axis"));
  EXPECT_TRUE(log.Has(LogType::Error, "No Such Button"));
}

TEST(InputStateTest, VirtualButtonsFollowTheirKeysAndMouseButtons) {
  World world;
  // Binds two keys and mouse button 2 to one virtual button, which counts as held while at least
  // one of them is held. Its edges come from that combined state, not from the single inputs.
  Input::State().SetButton("Rotate", {KeyCode::R, KeyCode::LeftShift}, {2});
  InputDriver drive;
  drive.KeyDown(KeyCode::R);
  world.Step(kDt);
  EXPECT_TRUE(Input::GetButtonDown("Rotate"));
  drive.MouseDown(2);  // a second input of a held button is not a new press
  world.Step(kDt);
  EXPECT_FALSE(Input::GetButtonDown("Rotate"));
  // R is released while mouse button 2 is still down, so the virtual button stays held and gives
  // no up edge. That edge comes only when the last input is released.
  drive.KeyUp(KeyCode::R);
  world.Step(kDt);
  EXPECT_FALSE(Input::GetButtonUp("Rotate"));
  EXPECT_TRUE(Input::GetButton("Rotate"));
  drive.MouseUp(2);
  world.Step(kDt);
  EXPECT_TRUE(Input::GetButtonUp("Rotate"));
  EXPECT_FALSE(Input::GetButton("Rotate"));
}

TEST(InputStateTest, TypedTextLastsOneFrame) {
  World world;
  InputDriver drive;
  // Pieces typed before the same step are joined in the order they came; the next step leaves an
  // empty string.
  drive.Type("Кух");
  drive.Type("ня");
  world.Step(kDt);
  EXPECT_EQ(Input::InputString(), "Кухня");
  world.Step(kDt);
  EXPECT_EQ(Input::InputString(), "");
}

TEST(InputStateTest, MouseActsAsASingleTouch) {
  World world;
  InputDriver drive;
  drive.MoveMouse({10, 10});
  drive.MouseDown(0);
  world.Step(kDt);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // From (10, 10) to (14, 13) is a delta of (4, 3), and the gesture distance is its length:
  // sqrt(16 + 9) = 5.
  drive.MoveMouse({14, 13});
  world.Step(kDt);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(4, 3));
  EXPECT_FLOAT_EQ(Input::Gestures().singlePointerDistance, 5.0f);
  // A released touch stays readable for one frame with phase Ended, so that a reader can see it
  // finish; the count falls to 0 at the step after.
  drive.MouseUp(0);
  world.Step(kDt);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  world.Step(kDt);
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_EQ(Input::GetTouch(3).fingerId, 0);  // out of range: a default touch
}

// A hand that presses and moves on before the next frame: the press frame has the pointer where
// the button went down; the move comes in the next frame, with what followed it.
TEST(InputStateTest, AMoveRightAfterAPressWaitsForTheNextFrame) {
  World world;
  InputDriver drive;
  drive.MoveMouse({100, 100});
  world.Step(kDt);
  // This move comes before the press and so belongs to the press frame: the pointer is at (110,
  // 100) with a delta of (10, 0).
  drive.MoveMouse({110, 100});
  drive.MouseDown(0);
  drive.MoveMouse({150, 100});
  drive.MoveMouse({190, 120});
  // Queued behind the moves that have to wait, so the key waits with them. Letting it through
  // early would change the order in which the events happened.
  drive.KeyDown(KeyCode::LeftShift);
  world.Step(kDt);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), Vector3(110, 100, 0));
  EXPECT_EQ(Input::State().MouseDelta(), Vector2(10, 0));
  EXPECT_FALSE(Input::GetKey(KeyCode::LeftShift));
  // Both waiting moves are taken together, and the delta runs from the press position to the last
  // one: (190 - 110, 120 - 100) = (80, 20).
  world.Step(kDt);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MousePosition(), Vector3(190, 120, 0));
  EXPECT_EQ(Input::State().MouseDelta(), Vector2(80, 20));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftShift));
  // A click between two frames stays one frame's press and release.
  drive.KeyUp(KeyCode::LeftShift);
  drive.MouseUp(0);
  world.Step(kDt);
  // No move follows this press, so nothing is put off and both edges fall in the same frame.
  drive.MouseDown(1);
  drive.MouseUp(1);
  world.Step(kDt);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
}

TEST(InputStateTest, FirstFingerDrivesTheLeftMouseButton) {
  World world;
  InputDriver drive;
  // The finger's id is 5, not 0: the left button follows the first finger down, whatever its id.
  drive.TouchDown(5, {200, 300});
  world.Step(kDt);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), Vector3(200, 300, 0));
  EXPECT_EQ(Input::TouchCount(), 1);
  drive.TouchUp(5, {210, 300});
  world.Step(kDt);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // The lifted finger is still counted in the frame of its release and is gone one step later.
  EXPECT_EQ(Input::TouchCount(), 1);
  world.Step(kDt);
  EXPECT_EQ(Input::TouchCount(), 0);
  drive.TouchMove(5, {0, 0});  // a finger that is not down: ignored
  world.Step(kDt);
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(InputStateTest, PinchGivesScaleTwistAndDrag) {
  World world;
  InputDriver drive;
  drive.SetScreen(1000, 500);
  drive.PinchBegin({500, 250}, 100);
  world.Step(kDt);
  EXPECT_EQ(Input::TouchCount(), 2);
  EXPECT_FLOAT_EQ(Input::Gestures().pinchScale, 1.0f);  // no previous frame yet
  // The finger distance goes from 100 to 110 around the same centre: scale 110 / 100 = 1.1, with
  // no twist. The scale compares with the previous frame, not with the start of the pinch.
  drive.PinchTo({500, 250}, 110);
  world.Step(kDt);
  EXPECT_NEAR(Input::Gestures().pinchScale, 1.1f, 1e-5f);
  EXPECT_NEAR(Input::Gestures().twistAngle, 0.0f, 1e-4f);

  // The line from finger 0 to finger 1 becomes (50, 50), which is 45 degrees from the horizontal
  // pair before it.
  drive.TouchMove(0, {450, 250});
  drive.TouchMove(1, {500, 300});  // pair turns from horizontal to 45 degrees
  world.Step(kDt);
  EXPECT_NEAR(Input::Gestures().twistAngle, 45.0f, 1e-3f);
  // Both fingers move by (10, 0), so their distance and angle stay the same and only a drag is
  // left. The scaled drag is 10 / 500 = 0.02, measured against the screen's height of 500; its
  // width of 1000 would give 0.01.
  drive.TouchMove(0, {460, 250});
  drive.TouchMove(1, {510, 300});
  world.Step(kDt);
  EXPECT_EQ(Input::Gestures().dragDelta, Vector2(10, 0));
  EXPECT_EQ(Input::Gestures().scaledDragDelta, Vector2(0.02f, 0));
  EXPECT_FLOAT_EQ(Input::Gestures().pinchScale, 1.0f);
  world.Step(kDt);
  EXPECT_EQ(Input::Gestures().dragDelta, Vector2(0, 0));
}

TEST(InputStateTest, ScreenResizeIsSeenForOneFrame) {
  World world;
  InputDriver drive;
  drive.SetScreen(800, 600, 160);
  world.Step(kDt);
  EXPECT_TRUE(Screen::ResizedThisFrame());
  EXPECT_EQ(Screen::Width(), 800);
  EXPECT_EQ(Screen::Height(), 600);
  EXPECT_FLOAT_EQ(Screen::Dpi(), 160);
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 800, 600));
  // Setting the same size again is not a resize, and neither is a new safe area. Until one is set,
  // the safe area covers the whole screen.
  drive.SetScreen(800, 600, 160);
  drive.SetSafeArea(Rect(0, 20, 800, 560));
  world.Step(kDt);
  EXPECT_FALSE(Screen::ResizedThisFrame());
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 20, 800, 560));
  drive.SetScreen(0, 600);  // not a size: ignored
  world.Step(kDt);
  EXPECT_EQ(Screen::Width(), 800);
}

TEST(InputStateTest, EachWorldHasItsOwnInput) {
  {
    // The inner scope ends the first world before the second is made. The held key and the hidden
    // cursor must go with it, although both are reached through static calls.
    World world;
    InputDriver drive;
    drive.KeyDown(KeyCode::X);
    world.Step(kDt);
    EXPECT_TRUE(Input::GetKey(KeyCode::X));
    Cursor::SetVisible(false);
  }
  World fresh;
  fresh.Step(kDt);
  EXPECT_FALSE(Input::GetKey(KeyCode::X));
  EXPECT_TRUE(Cursor::IsVisible());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(InputStateGyroTest, TheDriverReportsTheGyroscopeWhichTheProgramSwitchesOnOnlyWhereThereIsOne) {
  World world;
  InputDriver drive;
  world.Step(1.0f / 60);
  // No gyroscope: switching it on leaves it off, the attitude stays the identity.
  Input::SetGyroEnabled(true);
  EXPECT_FALSE(Input::Gyro().supported);
  EXPECT_FALSE(Input::Gyro().enabled);
  EXPECT_EQ(Input::Gyro().attitude, Quaternion::Identity());

  const Quaternion turned = Quaternion::Euler(0, 90, 0);
  drive.SetGyroscope(turned);
  EXPECT_FALSE(Input::Gyro().supported);  // at the next frame, as a device would
  world.Step(1.0f / 60);
  EXPECT_TRUE(Input::Gyro().supported);
  EXPECT_EQ(Input::Gyro().attitude, turned);
  // Takes effect at once, with no step between, but only because the step above has already made
  // the gyroscope supported.
  Input::SetGyroEnabled(true);
  EXPECT_TRUE(Input::Gyro().enabled);

  // The device loses it: off again, identity.
  drive.SetNoGyroscope();
  world.Step(1.0f / 60);
  EXPECT_FALSE(Input::Gyro().supported);
  EXPECT_FALSE(Input::Gyro().enabled);
  EXPECT_EQ(Input::Gyro().attitude, Quaternion::Identity());
}

}  // namespace
}  // namespace engine
