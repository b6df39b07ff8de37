// The walls in front of the 3D camera, as a person meets them: the view turned down towards the
// horizon from outside the room (right-button drags upwards) until the camera stands about as high
// as the walls' middle looks through the near wall into the room, the wall in the way hidden; «Настройки» → «Скрывать стены» switched on and off again stops
// the hiding, so the near wall stands in the view again; switched on once more it is hidden again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// The share of sampled pixels of the box darker than a wall's lit outer face (the room's walls and
// floor in their shade): none while the near wall's face fills the box.
double ShadeShare(const person::Image& shot, const person::Box& box) {
  int shade = 0, all = 0;
  for (int y = std::max(0, box.y); y < std::min(shot.height, box.Bottom()); y += 4)
    for (int x = std::max(0, box.x); x < std::min(shot.width, box.Right()); x += 4) {
      const std::uint8_t* p = shot.At(x, y);
      ++all;
      if (p[0] + p[1] + p[2] < 3 * 150) ++shade;
    }
  return all ? static_cast<double>(shade) / all : 0.0;
}

// The sky shows in the box (the view looks along the ground, not down on it).
bool SkyShown(const person::Image& shot, const person::Box& box) {
  int sky = 0, all = 0;
  for (int y = std::max(0, box.y); y < std::min(shot.height, box.Bottom()); y += 4)
    for (int x = std::max(0, box.x); x < std::min(shot.width, box.Right()); x += 4) {
      const std::uint8_t* p = shot.At(x, y);
      ++all;
      if (p[2] > p[0] + 60 && p[2] > 180) ++sky;
    }
  return all && sky * 2 > all;
}

double WallsChanged(const person::Image& a, const person::Image& b, const person::Box& box) {
  if (a.Empty() || b.Empty() || a.width != b.width || a.height != b.height) return 1;
  long changed = 0, all = 0;
  for (int y = box.y; y < box.Bottom(); y += 2)
    for (int x = box.x; x < box.Right(); x += 2) {
      const std::uint8_t* p = a.At(x, y);
      const std::uint8_t* q = b.At(x, y);
      ++all;
      if (std::abs(p[0] - q[0]) > 12 || std::abs(p[1] - q[1]) > 12 || std::abs(p[2] - q[2]) > 12) ++changed;
    }
  return all ? static_cast<double>(changed) / all : 1;
}

// The picture once two pictures, each drawn after the last, agree in the box.
person::Image WallsStill(person::PersonSession& session, const person::Box& box) {
  person::Image last = session.Screenshot();
  for (int i = 0; i < 80; ++i) {
    const long long drawn = session.Pictures();
    person::WaitUntil([&] { return session.Pictures() > drawn + 3; }, 10s);
    person::Image now = session.Screenshot();
    if (WallsChanged(last, now, box) < 0.002) return now;
    last = std::move(now);
  }
  return last;
}

// A control of the settings panel by its name (a switch is named by its caption).
const person::UiBox* WallsSettingsControl(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsControl() && b.name == name && b.path.find("SettingsPanel/") != std::string::npos && !b.Seen().Empty())
      return &b;
  return nullptr;
}

bool HideWallsOn(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == "On" && b.path.find("SettingsPanel/Скрывать стены/On") != std::string::npos && !b.Seen().Empty())
      return true;
  return false;
}

// «Настройки» → «Скрывать стены» pressed once per state in `states` (each press waited for until
// the switch shows it), then «Закрыть».
void PressHideWalls(person::PersonSession& session, std::initializer_list<bool> states) {
  ASSERT_TRUE(person::ClickRightmostText(session, "Настройки"));
  person::UiBoxes boxes = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return WallsSettingsControl(b, "Скрывать стены") != nullptr; }, 20s);
  for (bool on : states) {
    const person::UiBox* row = WallsSettingsControl(boxes, "Скрывать стены");
    ASSERT_NE(row, nullptr) << "the settings' «Скрывать стены»";
    ASSERT_NE(HideWallsOn(boxes), on) << "the switch before the press";
    session.Click(row->Seen().CenterX(), row->Seen().CenterY());
    boxes = session.WaitForBoxes([&](const person::UiBoxes& b) { return HideWallsOn(b) == on; }, 20s);
    ASSERT_EQ(HideWallsOn(boxes), on) << "the switch follows the press";
  }
  const person::UiBox* close = WallsSettingsControl(boxes, "Закрыть");
  ASSERT_NE(close, nullptr) << "the settings' «Закрыть»";
  session.Click(close->Seen().CenterX(), close->Seen().CenterY());
  session.WaitForBoxes(
      [](const person::UiBoxes& b) { return WallsSettingsControl(b, "Скрывать стены") == nullptr; }, 20s);
}

TEST(WallsInFrontPersonTest, TheWallBetweenTheCameraAndTheRoomHidesAndTheSettingsSwitchStopsIt) {
  PERSON_SESSION_OR_SKIP(session);
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();
  const int w = session.ScreenWidth(), h = session.ScreenHeight();
  // The part of the view over the orbit target where the near wall's face stands once the view
  // looks along the ground, and a strip at the top left of the view, where the sky then shows.
  const person::Box middle{w / 2 - 80, h / 2 - 200, 240, 220};
  const person::Box top{w / 2 - 400, 80, 160, 20};
  const person::Image start = WallsStill(session, middle);
  session.Screenshot(session.WorkDir() / "start.png");
  ASSERT_FALSE(SkyShown(start, top)) << "the start view looks down on the room";
  // Turned down towards the horizon, a little at a time (short right-button drags upwards over the
  // view), until the camera stands about as high as the walls' middle and the room is seen through
  // the near wall.
  person::Image through;
  for (int step = 0; step < 20; ++step) {
    session.Drag(w / 2 + 100, h / 2 + 100, w / 2 + 100, h / 2 + 70, 3, 6);
    through = WallsStill(session, middle);
    if (SkyShown(through, top) && ShadeShare(through, middle) > 0.3) break;
  }
  session.Screenshot(session.WorkDir() / "through-the-wall.png");
  ASSERT_TRUE(SkyShown(through, top)) << "the view looks along the ground";
  EXPECT_GT(ShadeShare(through, middle), 0.3) << "the room is seen through the hidden near wall";

  PressHideWalls(session, {true, false});
  if (HasFatalFailure()) return;
  const person::Image walled = WallsStill(session, middle);
  session.Screenshot(session.WorkDir() / "wall-in-front.png");
  EXPECT_LT(ShadeShare(walled, middle), 0.05) << "with the hiding off the near wall stands in the view";

  PressHideWalls(session, {true});
  if (HasFatalFailure()) return;
  const person::Image again = WallsStill(session, middle);
  session.Screenshot(session.WorkDir() / "through-again.png");
  EXPECT_GT(ShadeShare(again, middle), 0.3) << "switched on, the near wall hides again";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
