// The selection ring's «Режим AR» on a desktop, as a person meets it: the alert says that the
// device does not support AR, «Понятно» closes it, and the room's view is back with the chair in
// its place, the AR menu not left on the screen and the camera controls back.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

const char* const kUnsupported = "Устройство не поддерживает дополненную реальность.";

const person::UiBox* RingControl(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsControl() && b.name == name && b.path.rfind("ContextMenusCanvas/CirclePointer/", 0) == 0 &&
        !b.Seen().Empty())
      return &b;
  return nullptr;
}

// Whether anything under `prefix` is shown.
bool ArPartShownUnder(const person::UiBoxes& boxes, const std::string& prefix) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.path.rfind(prefix, 0) == 0 && !b.Seen().Empty()) return true;
  return false;
}

TEST(ArModePersonTest, TheRingsArButtonSaysTheDeviceDoesNotSupportArAndTheRoomStays) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(person::DropAndSelectTheChair(session)) << session.Log();
  // The ring's buttons fly out from the chair: the button is pressed once it stands still.
  ASSERT_TRUE(person::WaitUntilStill(session, [](const person::UiBoxes& b) { return RingControl(b, "ArButton"); }))
      << "the ring's «Режим AR»";
  const person::UiBoxes ring = session.Boxes();
  const person::UiBox* ar = RingControl(ring, "ArButton");
  ASSERT_NE(ar, nullptr) << "the ring's «Режим AR»";
  const bool cameraControls = ArPartShownUnder(ring, "ScreenFrameCanvas/CameraPanel/");
  const person::Box at = ar->Seen();
  session.Click(at.CenterX(), at.CenterY());
  ASSERT_TRUE(session.WaitForText(kUnsupported, 20s)) << "no alert after «Режим AR»\n" << session.Log();
  session.Screenshot(session.WorkDir() / "ar-unsupported.png");
  const person::UiBoxes alert = session.Boxes();
  EXPECT_NE(alert.FindText("Внимание", true), nullptr) << "the alert's title";
  ASSERT_TRUE(session.ClickText("Понятно"));
  const person::UiBoxes after =
      session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText(kUnsupported) == nullptr; }, 10s);
  EXPECT_EQ(after.FindText(kUnsupported), nullptr) << "the alert stayed";
  EXPECT_FALSE(ArPartShownUnder(after, "ARMenuCanvas/")) << "the AR menu left on the screen";
  EXPECT_EQ(ArPartShownUnder(after, "ScreenFrameCanvas/CameraPanel/"), cameraControls) << "the camera controls as before";
  // The room's view is back with the blue chair where it was set down (not taken off to AR).
  session.WaitFrames(30);
  const person::Image back = session.Screenshot(session.WorkDir() / "ar-back.png");
  ASSERT_FALSE(back.Empty());
  int blue = 0;
  const int cx = session.ScreenWidth() / 2, cy = session.ScreenHeight() / 2 - 75;
  for (int y = cy - 30; y <= cy + 30; ++y)
    for (int x = cx - 30; x <= cx + 30; ++x) {
      const std::uint8_t* p = back.At(x, y);
      if (p[2] > p[0] + 60 && p[2] > p[1] + 40) ++blue;
    }
  EXPECT_GT(blue, 100) << "the chair is not in its place after AR";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
