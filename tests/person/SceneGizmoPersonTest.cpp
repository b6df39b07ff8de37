// The corner view gizmo as a person meets it: the lettered axis discs at the top right of the 3D
// view, clear of every other control, the disc under the pointer lit and a click on it turning the
// view to look along that axis; the settings' «Оси сцены» hides and shows it; Left Shift+G forbids
// it from the next return to 3D on, and a second Shift+G allows it again.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

struct GizmoScreen {
  int width, height;
};

std::string GizmoScreenName(const ::testing::TestParamInfo<GizmoScreen>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// The gizmo's face, when shown.
const person::UiBox* GizmoFace(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.path == "SceneGizmoCanvas/SceneGizmo" && !b.Seen().Empty()) return &b;
  return nullptr;
}

// The gizmo's disc of an axis end ("+X", "-Z"), when shown.
const person::UiBox* GizmoDisc(const person::UiBoxes& boxes, const std::string& end) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.path == "SceneGizmoCanvas/SceneGizmo/" + end && !b.Seen().Empty()) return &b;
  return nullptr;
}

// The white pixels of the box (a disc's letter).
int WhitePixels(const person::Image& image, const person::Box& box) {
  int count = 0;
  for (int y = std::max(0, box.y); y < std::min(image.height, box.Bottom()); ++y)
    for (int x = std::max(0, box.x); x < std::min(image.width, box.Right()); ++x) {
      const std::uint8_t* p = image.At(x, y);
      if (p[0] > 225 && p[1] > 225 && p[2] > 225) ++count;
    }
  return count;
}

// How far the disc's middle stands from the face's middle, in shares of the face's width.
double FromTheMiddle(const person::UiBox& face, const person::UiBox& disc) {
  const person::Box f = face.Seen(), l = disc.rect;
  const double dx = (l.x + l.w / 2.0) - (f.x + f.w / 2.0), dy = (l.y + l.h / 2.0) - (f.y + f.h / 2.0);
  return std::hypot(dx, dy) / f.w;
}

// Pixels of the box that are clearly of the colour's family: red (r over g and b), green or blue.
int AxisPixels(const person::Image& image, const person::Box& box, int channel) {
  int count = 0;
  for (int y = std::max(0, box.y); y < std::min(image.height, box.Bottom()); ++y)
    for (int x = std::max(0, box.x); x < std::min(image.width, box.Right()); ++x) {
      const std::uint8_t* p = image.At(x, y);
      const int c = p[channel], o1 = p[(channel + 1) % 3], o2 = p[(channel + 2) % 3];
      if (c > 120 && c > o1 + 50 && c > o2 + 50) ++count;
    }
  return count;
}

// The share of pixels of the box that differ by more than 24 in some channel.
double GizmoChanged(const person::Image& a, const person::Image& b, const person::Box& box) {
  if (a.Empty() || b.Empty() || a.width != b.width || a.height != b.height) return 1;
  long changed = 0, all = 0;
  for (int y = std::max(0, box.y); y < std::min(a.height, box.Bottom()); ++y)
    for (int x = std::max(0, box.x); x < std::min(a.width, box.Right()); ++x) {
      const std::uint8_t* p = a.At(x, y);
      const std::uint8_t* q = b.At(x, y);
      ++all;
      if (std::abs(p[0] - q[0]) > 24 || std::abs(p[1] - q[1]) > 24 || std::abs(p[2] - q[2]) > 24) ++changed;
    }
  return all ? static_cast<double>(changed) / static_cast<double>(all) : 1;
}

// Waits until the disc of `end` has come to the middle of the face (the view looks along it).
bool WaitForAxisInTheMiddle(person::PersonSession& session, const std::string& end, double share) {
  const auto there = [&](const person::UiBoxes& b) {
    const person::UiBox* face = GizmoFace(b);
    const person::UiBox* disc = GizmoDisc(b, end);
    return face && disc && FromTheMiddle(*face, *disc) < share;
  };
  return there(session.WaitForBoxes(there, 20s));
}

class SceneGizmoPersonTest : public ::testing::TestWithParam<GizmoScreen> {};

TEST_P(SceneGizmoPersonTest, TheCornerGizmoStandsClearOfTheControlsAndItsDiscsTurnTheView) {
  person::SessionOptions options;
  options.screenWidth = GetParam().width;
  options.screenHeight = GetParam().height;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();
  const person::UiBoxes boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return GizmoFace(b) != nullptr; });
  const person::UiBox* face = GizmoFace(boxes);
  ASSERT_NE(face, nullptr) << "the corner gizmo on the start screen";
  const person::Box gizmo = face->Seen();
  const std::string size = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
  const person::Image start = session.Screenshot(session.WorkDir() / ("gizmo-" + size + ".png"));

  // Readable: at least 80 pixels across, its discs in their colours, the positive ones lettered.
  EXPECT_GE(gizmo.w, 80) << gizmo;
  EXPECT_TRUE(gizmo.Inside(person::Box{0, 0, boxes.screenWidth, boxes.screenHeight})) << gizmo;
  for (const char* end : {"+X", "-X", "+Y", "-Y", "+Z", "-Z"}) {
    const person::UiBox* disc = GizmoDisc(boxes, end);
    ASSERT_NE(disc, nullptr) << end;
    EXPECT_TRUE(disc->Seen().Inside(gizmo)) << end << " " << disc->Seen();
    EXPECT_GE(disc->Seen().w, end[0] == '+' ? 18 : 14) << end;
  }
  const person::UiBox* positiveX = GizmoDisc(boxes, "+X");
  EXPECT_GT(WhitePixels(start, positiveX->Seen()), 12) << "the letter X on its disc";
  EXPECT_GT(AxisPixels(start, gizmo, 0), 40) << "the red disc of X";
  EXPECT_GT(AxisPixels(start, gizmo, 1), 40) << "the green disc of Y";
  EXPECT_GT(AxisPixels(start, gizmo, 2), 40) << "the blue disc of Z";
  // No other control or text of the screen lies over it or under it.
  for (const person::UiBox& b : boxes.boxes) {
    if (b.path.rfind("SceneGizmoCanvas", 0) == 0 || b.Seen().Empty()) continue;
    if (!b.IsControl() && !b.IsText()) continue;
    EXPECT_FALSE(b.Seen().Overlaps(gizmo, 1)) << person::Describe(b) << "\n  over the gizmo " << gizmo;
  }

  // The X disc: the view turns to look along the x axis, whose disc comes to the middle.
  session.Move(positiveX->rect.CenterX(), positiveX->rect.CenterY());
  session.WaitFrames(5);
  const person::Image pointed = session.Screenshot(session.WorkDir() / ("gizmo-pointed-" + size + ".png"));
  EXPECT_GT(GizmoChanged(start, pointed, positiveX->Seen()), 0.2) << "the disc under the pointer lit";
  session.Click(positiveX->rect.CenterX(), positiveX->rect.CenterY());
  EXPECT_TRUE(WaitForAxisInTheMiddle(session, "+X", 0.06)) << "the view along x";
  session.Move(gizmo.x - 200, gizmo.Bottom() + 200);
  session.WaitFrames(30);
  const person::Image alongX = session.Screenshot(session.WorkDir() / ("gizmo-along-x-" + size + ".png"));
  const person::Box view{gizmo.x - 700, gizmo.Bottom() + 20, 600, 300};
  EXPECT_GT(GizmoChanged(start, alongX, view), 0.05) << "the room seen from another side";

  // The Z disc: along the z axis.
  const person::UiBoxes turned = session.Boxes();
  const person::UiBox* z = GizmoDisc(turned, "+Z");
  ASSERT_NE(z, nullptr);
  session.Click(z->rect.CenterX(), z->rect.CenterY());
  EXPECT_TRUE(WaitForAxisInTheMiddle(session, "+Z", 0.06)) << "the view along z";
  session.Screenshot(session.WorkDir() / ("gizmo-along-z-" + size + ".png"));
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, SceneGizmoPersonTest, ::testing::Values(GizmoScreen{1280, 720}, GizmoScreen{1600, 900}),
                         GizmoScreenName);

// Whether the gizmo shows, once the program has drawn `frames` more frames.
bool GizmoShownAfter(person::PersonSession& session, int frames = 10) {
  session.WaitFrames(frames);
  return GizmoFace(session.Boxes()) != nullptr;
}

// The settings' «Оси сцены» switched, the settings closed again; false when a step is not shown.
bool SwitchTheSceneAxes(person::PersonSession& session) {
  if (!session.ClickText("Настройки")) return false;
  if (!session.WaitForText("Оси сцены", 20s)) return false;
  session.WaitFrames(5);
  if (!session.ClickText("Оси сцены")) return false;
  session.WaitFrames(5);
  return session.ClickText("Закрыть");
}

// The plan's 2D view and back to 3D by the buttons at the top right.
void ThroughThePlan(person::PersonSession& session) {
  ASSERT_TRUE(session.ClickText("2D"));
  session.WaitFrames(20);
  EXPECT_EQ(GizmoFace(session.Boxes()), nullptr) << "no gizmo over the plan";
  ASSERT_TRUE(session.ClickText("3D"));
}

TEST(SceneGizmoSwitchesPersonTest, TheSettingsSwitchAndShiftGHideAndShowTheGizmo) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();
  ASSERT_TRUE(session.WaitForBoxes([](const person::UiBoxes& b) { return GizmoFace(b) != nullptr; }).boxes.size());
  ASSERT_NE(GizmoFace(session.Boxes()), nullptr);

  // «Оси сцены» off: gone, also after a trip to the plan; on again: back.
  ASSERT_TRUE(SwitchTheSceneAxes(session));
  EXPECT_FALSE(GizmoShownAfter(session)) << "«Оси сцены» off";
  ThroughThePlan(session);
  EXPECT_FALSE(GizmoShownAfter(session, 20)) << "«Оси сцены» off, back from the plan";
  ASSERT_TRUE(SwitchTheSceneAxes(session));
  EXPECT_TRUE(GizmoShownAfter(session)) << "«Оси сцены» on";
  session.Screenshot(session.WorkDir() / "axes-on-again.png");

  // Left Shift+G with the pointer over the room: the gizmo is forbidden from the next 3D view on.
  const person::Box window = session.Window();
  session.Move(window.w / 2, window.h * 2 / 3);
  session.WaitFrames(3);
  session.Key("shift+g");
  EXPECT_TRUE(GizmoShownAfter(session)) << "shown until the view is switched";
  ThroughThePlan(session);
  EXPECT_FALSE(GizmoShownAfter(session, 20)) << "forbidden by Shift+G";
  session.Screenshot(session.WorkDir() / "shift-g-off.png");
  session.Move(window.w / 2, window.h * 2 / 3);
  session.WaitFrames(3);
  session.Key("shift+g");
  ThroughThePlan(session);
  EXPECT_TRUE(GizmoShownAfter(session, 20)) << "allowed again by a second Shift+G";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
