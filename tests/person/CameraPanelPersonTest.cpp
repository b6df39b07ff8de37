// The camera panel at the bottom right of the room's view, as a person meets it in the window:
// «Все настройки» unfolds it upwards and a second press folds it back; each camera setting has
// its row (a caption, a track, the value), the smoothing switch and «Сбросить» stand under them,
// all inside the window and clear of each other; a press at the right end of «Высота над полом»
// raises the view's target (the room moves on the screen), the switch
// turns the smoothing off and on, and «Сбросить» gives every setting its default back: the target
// goes down to its default height over the floor, the same place each time.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

const person::UiBox* CameraPanelNamed(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == name && b.path.find("CameraBottomPanel/") != std::string::npos && !b.Seen().Empty()) return &b;
  return nullptr;
}

// The smoothing switch's lit face, shown while it is on.
const person::UiBox* CameraPanelSmoothingOn(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.path.find("CameraBottomPanel/MoreSettings/EnableDumpingToggle/On") != std::string::npos && !b.Seen().Empty())
      return &b;
  return nullptr;
}

std::string CameraPanelValue(const person::UiBoxes& boxes, const std::string& slider) {
  const person::UiBox* v = CameraPanelNamed(boxes, slider + "Value");
  return v ? v->text : std::string();
}

// The share of pixels of the band that differ by more than 24 in some channel.
double CameraPanelChanged(const person::Image& a, const person::Image& b, int x0, int y0, int x1, int y1) {
  if (a.Empty() || b.Empty() || a.width != b.width || a.height != b.height) return 1;
  long changed = 0, all = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::uint8_t* p = a.At(x, y);
      const std::uint8_t* q = b.At(x, y);
      ++all;
      if (std::abs(p[0] - q[0]) > 24 || std::abs(p[1] - q[1]) > 24 || std::abs(p[2] - q[2]) > 24) ++changed;
    }
  return all ? static_cast<double>(changed) / static_cast<double>(all) : 1;
}

TEST(CameraPanelPersonTest, EverySettingHasItsRowTheHeightMovesTheViewAndResetPutsItBack) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  // «Все настройки» unfolds every setting above the move step.
  ASSERT_TRUE(session.WaitForText("Все настройки", 120s)) << session.Log();
  ASSERT_TRUE(session.ClickText("Все настройки"));
  ASSERT_TRUE(session.WaitForText("Высота над полом", 20s)) << session.Log();
  // The view's middle band, clear of the panels, once the start (the sky, the light, the
  // loading notes) has settled: two pictures 20 frames apart alike.
  const int x0 = 400, x1 = 1150, y0 = 100, y1 = 500;
  person::Image before = session.Screenshot();
  bool still = false;
  for (int i = 0; i < 60 && !still; ++i) {
    session.WaitFrames(20);
    const person::Image now = session.Screenshot();
    still = CameraPanelChanged(before, now, x0, y0, x1, y1) < 0.002;
    before = now;
  }
  ASSERT_TRUE(still) << "the view stands still untouched";
  session.Screenshot(session.WorkDir() / "panel.png");
  person::UiBoxes boxes = session.Boxes();

  const std::vector<std::pair<std::string, std::string>> rows = {
      {"MoveStepSlider", "15"},         {"RotateStepSlider", "5"},      {"ZoomStepSlider", "0,5"},
      {"Move2dStepSlider", "0,25"},     {"Zoom2dStepSlider", "0,5"},    {"DistanceFromFloorSlider", "0,5"},
      {"DumpingSlider", "4"},           {"MoveButtonsSpeedSlider", "10"}};
  std::vector<person::Box> shown;
  for (const auto& [slider, value] : rows) {
    SCOPED_TRACE(slider);
    const person::UiBox* track = CameraPanelNamed(boxes, slider);
    const person::UiBox* caption = CameraPanelNamed(boxes, slider + "Caption");
    ASSERT_NE(track, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(CameraPanelValue(boxes, slider), value) << "the default";
    shown.push_back(track->Seen());
    shown.push_back(caption->Seen());
  }
  const person::UiBox* toggleBox = CameraPanelNamed(boxes, "EnableDumpingToggle");
  const person::UiBox* resetBox = CameraPanelNamed(boxes, "ResetCameraSettings");
  ASSERT_NE(toggleBox, nullptr) << "the smoothing switch";
  ASSERT_NE(resetBox, nullptr) << "«Сбросить»";
  // Kept as boxes: the reads below replace the list they point into.
  const person::Box toggle = toggleBox->Seen(), reset = resetBox->Seen();
  const person::Box height = CameraPanelNamed(boxes, "DistanceFromFloorSlider")->Seen();
  const person::Box move = CameraPanelNamed(boxes, "MoveStepSlider")->Seen();
  shown.push_back(toggle);
  shown.push_back(reset);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_TRUE(shown[i].Inside(session.Window())) << shown[i];
    for (std::size_t j = i + 1; j < shown.size(); ++j) EXPECT_FALSE(shown[i].Overlaps(shown[j])) << shown[i] << shown[j];
  }
  EXPECT_NE(CameraPanelSmoothingOn(boxes), nullptr) << "the smoothing starts on";

  // The height's track pressed near its right end: about 1 m.
  session.Click(height.Right() - 4, height.CenterY());
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return CameraPanelValue(b, "DistanceFromFloorSlider") != "0,5"; }, 10s);
  session.WaitFrames(60);
  const person::Image raised = session.Screenshot(session.WorkDir() / "raised.png");
  EXPECT_NE(CameraPanelValue(boxes, "DistanceFromFloorSlider"), "0,5");
  EXPECT_GT(CameraPanelChanged(before, raised, x0, y0, x1, y1), 0.03) << "the room moved on the screen";

  // The switch: the smoothing off, then on again.
  session.Click(toggle.CenterX(), toggle.CenterY());
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return CameraPanelSmoothingOn(b) == nullptr; }, 10s);
  EXPECT_EQ(CameraPanelSmoothingOn(boxes), nullptr) << "the smoothing is off";
  session.Click(toggle.CenterX(), toggle.CenterY());
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return CameraPanelSmoothingOn(b) != nullptr; }, 10s);
  EXPECT_NE(CameraPanelSmoothingOn(boxes), nullptr) << "the smoothing is on again";

  // A smaller move step, then «Сбросить»: every value its default, the view where it was.
  session.Click(move.x + move.w / 4, move.CenterY());
  session.WaitForBoxes([](const person::UiBoxes& b) { return CameraPanelValue(b, "MoveStepSlider") != "15"; }, 10s);
  session.Click(reset.CenterX(), reset.CenterY());
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) {
    return CameraPanelValue(b, "DistanceFromFloorSlider") == "0,5" && CameraPanelValue(b, "MoveStepSlider") == "15";
  }, 10s);
  session.WaitFrames(60);
  const person::Image back = session.Screenshot(session.WorkDir() / "reset.png");
  for (const auto& [slider, value] : rows) EXPECT_EQ(CameraPanelValue(boxes, slider), value) << slider;
  EXPECT_GT(CameraPanelChanged(raised, back, x0, y0, x1, y1), 0.03) << "the target went down again";
  // Raised once more and reset again: the view comes to the same place.
  session.Click(height.Right() - 4, height.CenterY());
  session.WaitForBoxes([](const person::UiBoxes& b) { return CameraPanelValue(b, "DistanceFromFloorSlider") != "0,5"; }, 10s);
  session.WaitFrames(60);
  EXPECT_GT(CameraPanelChanged(back, session.Screenshot(), x0, y0, x1, y1), 0.03) << "raised again";
  session.Click(reset.CenterX(), reset.CenterY());
  session.WaitForBoxes([](const person::UiBoxes& b) { return CameraPanelValue(b, "DistanceFromFloorSlider") == "0,5"; }, 10s);
  session.WaitFrames(60);
  EXPECT_LT(CameraPanelChanged(back, session.Screenshot(), x0, y0, x1, y1), 0.01) << "reset puts the view at one place";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

// The camera panel's box on the screen (empty when it is not shown).
person::Box CameraPanelBox(const person::UiBoxes& boxes) {
  const person::UiBox* panel = boxes.FindName("CameraBottomPanel");
  return panel ? panel->Seen() : person::Box{};
}

// «Все настройки» unfolds the panel upwards, from its foot where the button stays, to its full
// height with every setting inside it; pressed again it folds the panel back to the move step and
// its buttons, as small as it was.
TEST(CameraPanelPersonTest, AllSettingsUnfoldsThePanelUpwardsAndASecondPressFoldsItBack) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(person::WaitUntilTextStill(session, "Все настройки", 120s)) << session.Log();
  const person::UiBoxes folded = session.Boxes();
  const person::Box compact = CameraPanelBox(folded);
  ASSERT_FALSE(compact.Empty()) << "the camera panel";
  EXPECT_EQ(CameraPanelNamed(folded, "DistanceFromFloorSlider"), nullptr) << "the panel starts folded";
  ASSERT_NE(CameraPanelNamed(folded, "MoveStepSlider"), nullptr) << "the move step shows folded";

  ASSERT_TRUE(session.ClickText("Все настройки"));
  const person::UiBoxes open = session.WaitForBoxes([](const person::UiBoxes& b) {
    return CameraPanelNamed(b, "DistanceFromFloorSlider") != nullptr && CameraPanelSmoothingOn(b) != nullptr;
  }, 10s);
  session.Screenshot(session.WorkDir() / "camera-panel-unfolded.png");
  const person::Box full = CameraPanelBox(open);
  EXPECT_GT(full.h, compact.h * 3) << full << " unfolded from " << compact;
  EXPECT_NEAR(full.Bottom(), compact.Bottom(), 1) << "it grows upwards from its foot";
  EXPECT_NEAR(full.Right(), compact.Right(), 1);
  for (const char* row : {"MoveStepSlider", "RotateStepSlider", "DistanceFromFloorSlider", "MoveButtonsSpeedSlider",
                          "EnableDumpingToggle", "ResetCameraSettings"}) {
    const person::UiBox* shown = CameraPanelNamed(open, row);
    ASSERT_NE(shown, nullptr) << row;
    EXPECT_TRUE(shown->Seen().Inside(full)) << row << " " << shown->Seen() << " outside " << full;
  }

  ASSERT_TRUE(session.ClickText("Все настройки"));
  const person::UiBoxes closed = session.WaitForBoxes([&](const person::UiBoxes& b) {
    return CameraPanelNamed(b, "DistanceFromFloorSlider") == nullptr && CameraPanelBox(b).h == compact.h;
  }, 10s);
  session.Screenshot(session.WorkDir() / "camera-panel-folded.png");
  EXPECT_EQ(CameraPanelNamed(closed, "DistanceFromFloorSlider"), nullptr) << "the other settings went";
  EXPECT_EQ(CameraPanelNamed(closed, "EnableDumpingToggle"), nullptr);
  const person::Box back = CameraPanelBox(closed);
  EXPECT_EQ(back.h, compact.h) << back << " folded back from " << full;
  EXPECT_EQ(back.Bottom(), compact.Bottom());
  EXPECT_NE(CameraPanelNamed(closed, "MoveStepSlider"), nullptr) << "the move step stays";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
