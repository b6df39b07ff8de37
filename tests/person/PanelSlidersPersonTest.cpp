// The sliders of the light settings and of their post-processing panel as a person meets them:
// each shows where it stands (a knob on its track, no higher than the track, so it stays clear of
// the caption above) and what it is set to (a number at the end of its caption's row), and no
// value runs into another text.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A panel reached by clicking the rightmost shown texts in turn, and a part of its path.
struct SliderPanel {
  const char* name;
  std::vector<const char*> clicks;
  const char* path;
};

const SliderPanel kPanels[] = {
    {"the light settings", {"Освещение"}, "/LightSettingsPanel/"},
    {"the post-processing panel", {"Настроить"}, "/Постобработка/"},
};

// A shown value: digits with an optional minus and one comma.
bool IsNumber(const std::string& text) {
  if (text.empty()) return false;
  std::size_t i = text[0] == '-' ? 1 : 0;
  bool digits = false, comma = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9')
      digits = true;
    else if (text[i] == ',' && !comma)
      comma = true;
    else
      return false;
  }
  return digits;
}

TEST(PanelSlidersPersonTest, EverySliderShowsItsKnobAndItsValue) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  for (const SliderPanel& panel : kPanels) {
    SCOPED_TRACE(panel.name);
    for (const char* click : panel.clicks) ASSERT_TRUE(person::ClickRightmostText(session, click)) << click;
    const auto sliders = [&](const person::UiBoxes& b) {
      std::vector<const person::UiBox*> out;
      for (const person::UiBox& box : b.boxes)
        if (box.control == "Slider" && box.path.find(panel.path) != std::string::npos && !box.Seen().Empty())
          out.push_back(&box);
      return out;
    };
    const person::UiBoxes boxes = session.WaitForBoxes([&](const person::UiBoxes& b) { return !sliders(b).empty(); }, 20s);
    session.Screenshot(session.WorkDir() / (std::string(panel.path).substr(1, 8) + "-sliders.png"));
    const std::vector<const person::UiBox*> shown = sliders(boxes);
    ASSERT_FALSE(shown.empty()) << "the panel's sliders";
    for (const person::UiBox* slider : shown) {
      const person::Box track = slider->Seen();
      const person::UiBox* knob = nullptr;
      const person::UiBox* value = nullptr;
      for (const person::UiBox& b : boxes.boxes) {
        if (b.path == slider->path + "/Handle" && !b.Seen().Empty()) knob = &b;
        if (b.IsText() && b.path == slider->path + "Value" && !b.Seen().Empty()) value = &b;
      }
      ASSERT_NE(knob, nullptr) << "a knob on " << person::Describe(*slider);
      const person::Box k = knob->Seen();
      // (At either end of the range it is centred on the track's end: a pixel of rounding either way.)
      EXPECT_TRUE(k.CenterX() >= track.x - 2 && k.CenterX() <= track.Right() + 2)
          << "the knob stands on its track: " << k << " on " << track;
      EXPECT_GE(k.y, track.y - 1) << "the knob keeps to the track's height: " << k << " on " << track;
      EXPECT_LE(k.Bottom(), track.Bottom() + 1) << "the knob keeps to the track's height: " << k << " on " << track;
      ASSERT_NE(value, nullptr) << "the value of " << person::Describe(*slider);
      EXPECT_TRUE(IsNumber(value->text)) << person::Describe(*value);
      EXPECT_LE(value->Seen().Bottom(), track.y + 1) << "the value stands in the caption's row above the track";
    }
    // No value runs into a caption or another value of the panel.
    for (const person::Overlap& o : person::Overlaps(boxes)) {
      const bool inPanel = o.a->path.find(panel.path) != std::string::npos && o.b->path.find(panel.path) != std::string::npos;
      if (inPanel && (EndsWith(o.a->path, "Value") || EndsWith(o.b->path, "Value")))
        ADD_FAILURE() << person::Describe(*o.a) << "\n  runs into " << person::Describe(*o.b);
    }
  }
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
