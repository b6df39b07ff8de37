// A wall of the room clicked in the view, as a person meets it in the window: the side panel
// shows the wall's thickness and length and, under them, the wall's own plinth switches; a press
// on «Нижний плинтус» switches that plinth (the switch shows pressed or not) and a second press
// switches it back.
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

const person::UiBox* WallSwitchesNamed(const person::UiBoxes& boxes, const std::string& path) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.path.find(path) != std::string::npos && !b.Seen().Empty()) return &b;
  return nullptr;
}

TEST(WallSwitchesPersonTest, AClickedWallShowsItsPlinthSwitches) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();
  session.WaitFrames(30);
  // The back wall, above the floor, clear of the panels.
  session.Click(800, 200);
  person::UiBoxes boxes = session.WaitForBoxes([](const person::UiBoxes& b) {
    return WallSwitchesNamed(b, "DescriptionMenu/Content/WallSection/Width") != nullptr;
  }, 30s);
  session.WaitFrames(20);
  boxes = session.Boxes();
  session.Screenshot(session.WorkDir() / "wall.png");
  ASSERT_NE(WallSwitchesNamed(boxes, "DescriptionMenu/Content/WallSection/Width"), nullptr) << "the wall's side panel";
  const person::UiBox* bottom = WallSwitchesNamed(boxes, "WallSection/WallPlinths/BottomPlinth");
  ASSERT_NE(bottom, nullptr) << "the wall's plinth switches";
  const person::UiBox* top = WallSwitchesNamed(boxes, "WallSection/WallPlinths/TopPlinth");
  ASSERT_NE(top, nullptr);
  // Inside the side panel, under the wall's length.
  const person::UiBox* side = WallSwitchesNamed(boxes, "DescriptionMenuCanvas/DescriptionMenu");
  const person::UiBox* length = WallSwitchesNamed(boxes, "DescriptionMenu/Content/WallSection/Length");
  ASSERT_NE(side, nullptr);
  ASSERT_NE(length, nullptr);
  for (const person::UiBox* b : {top, bottom}) {
    EXPECT_TRUE(b->Seen().Inside(side->Seen())) << person::Describe(*b) << " in " << person::Describe(*side);
    EXPECT_GE(b->Seen().y, length->Seen().Bottom()) << person::Describe(*b);
  }
  const bool wasOn = WallSwitchesNamed(boxes, "WallPlinths/BottomPlinth/On") != nullptr;
  const person::Box at = bottom->Seen();
  session.Click(at.CenterX(), at.CenterY());
  boxes = session.WaitForBoxes([&](const person::UiBoxes& b) {
    return (WallSwitchesNamed(b, "WallPlinths/BottomPlinth/On") != nullptr) != wasOn;
  }, 10s);
  session.Screenshot(session.WorkDir() / "switched.png");
  EXPECT_NE(WallSwitchesNamed(boxes, "WallPlinths/BottomPlinth/On") != nullptr, wasOn) << "the plinth switched";
  session.Click(at.CenterX(), at.CenterY());
  boxes = session.WaitForBoxes([&](const person::UiBoxes& b) {
    return (WallSwitchesNamed(b, "WallPlinths/BottomPlinth/On") != nullptr) == wasOn;
  }, 10s);
  EXPECT_EQ(WallSwitchesNamed(boxes, "WallPlinths/BottomPlinth/On") != nullptr, wasOn) << "and back";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
