// The sliders of the light settings and of their post-processing panel, of a lamp's own light panel
// and of the material editor as a person meets them: each shows where it stands (a knob on its
// track, no higher than the track, so it stays clear of the caption above) and what it is set to
// (a number at the end of its caption's row, or beside the track where the caption stands left of
// it), and no value runs into another text.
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

// Where a slider's value stands: at the end of its caption's row above the track, or beside the
// track at the row's end (a row whose caption stands left of the track).
enum class ValueAt { CaptionRow, BesideTrack };

// The panel's shown sliders, the boxes re-read until there is one.
std::vector<const person::UiBox*> Sliders(const person::UiBoxes& b, const std::string& path) {
  std::vector<const person::UiBox*> out;
  for (const person::UiBox& box : b.boxes)
    if (box.control == "Slider" && box.path.find(path) != std::string::npos && !box.Seen().Empty()) out.push_back(&box);
  return out;
}

// Every shown slider of the panel has its knob on its track and its value where `at` says, and no
// value runs into another text of the panel.
void ExpectKnobsAndValues(const person::UiBoxes& boxes, const std::string& path, ValueAt at) {
  const std::vector<const person::UiBox*> shown = Sliders(boxes, path);
  ASSERT_FALSE(shown.empty()) << "the panel's sliders";
  for (const person::UiBox* slider : shown) {
    const person::Box track = slider->Seen();
    const person::UiBox* knob = nullptr;
    const person::UiBox* value = nullptr;
    for (const person::UiBox& b : boxes.boxes) {
      if (b.path == slider->path + "/Handle" && !b.Seen().Empty()) knob = &b;
      if (b.IsText() && (b.path == slider->path + "Value" || b.path == slider->path + " value") && !b.Seen().Empty())
        value = &b;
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
    const person::Box v = value->Seen();
    if (at == ValueAt::CaptionRow) {
      EXPECT_LE(v.Bottom(), track.y + 1) << "the value stands in the caption's row above the track";
    } else {
      EXPECT_GE(v.x, track.Right() - 1) << "the value stands right of its track: " << v << " by " << track;
      EXPECT_TRUE(v.y < track.Bottom() && v.Bottom() > track.y) << "the value stands level with its track: " << v
                                                                 << " by " << track;
    }
  }
  // No value runs into a caption or another value of the panel.
  for (const person::Overlap& o : person::Overlaps(boxes)) {
    const bool inPanel = o.a->path.find(path) != std::string::npos && o.b->path.find(path) != std::string::npos;
    const auto isValue = [](const person::UiBox& b) { return EndsWith(b.path, "Value") || EndsWith(b.path, " value"); };
    if (inPanel && (isValue(*o.a) || isValue(*o.b)))
      ADD_FAILURE() << person::Describe(*o.a) << "\n  runs into " << person::Describe(*o.b);
  }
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
    const person::UiBoxes boxes =
        session.WaitForBoxes([&](const person::UiBoxes& b) { return !Sliders(b, panel.path).empty(); }, 20s);
    session.Screenshot(session.WorkDir() / (std::string(panel.path).substr(1, 8) + "-sliders.png"));
    ExpectKnobsAndValues(boxes, panel.path, ValueAt::CaptionRow);
  }
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

// A lamp dragged from the catalog's «Свет» into the room and its settings opened with F2: the light
// panel's brightness, shadow, range and rotation sliders.
TEST(PanelSlidersPersonTest, TheLampsOwnSlidersShowTheirKnobsAndValues) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  // The catalog strip's «Свет» tab (left of the top panel's button of that name).
  const person::UiBoxes start = session.Boxes();
  const person::UiBox* tab = nullptr;
  for (const person::UiBox* t : start.Texts())
    if (t->text == "Свет" && t->path.find("CategoryPanel") != std::string::npos && !t->Seen().Empty()) tab = t;
  ASSERT_NE(tab, nullptr) << "the catalog's «Свет» tab";
  session.Click(tab->Seen().CenterX(), tab->Seen().CenterY());
  ASSERT_TRUE(session.WaitForText("Японский фонарь", 60s)) << "the lamps' cards";
  person::PersonSession::Wait(2s);  // the pictures come in
  ASSERT_TRUE(person::DragCardByCaption(session, "Японский фонарь", session.ScreenWidth() / 2,
                                        session.ScreenHeight() * 5 / 12));
  ASSERT_TRUE(session.WaitForText("Положение", 60s)) << "the lamp is placed and selected";
  session.WaitFrames(10);
  session.Key("F2");
  const person::UiBoxes boxes = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return Sliders(b, "/LightOptions/").size() >= 3; }, 30s);
  session.Screenshot(session.WorkDir() / "lamp-sliders.png");
  ExpectKnobsAndValues(boxes, "/LightOptions/", ValueAt::CaptionRow);
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

// The walls' material editor («Текстуры», the room, «Материал»): its metal, reflection and
// transparency sliders, each right of its caption with its value at the row's end.
TEST(PanelSlidersPersonTest, TheMaterialEditorsSlidersShowTheirKnobsAndValues) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  for (const char* click : {"Текстуры", "Комната 1", "Материал"}) {
    ASSERT_TRUE(session.WaitForText(click, 20s)) << click;
    ASSERT_TRUE(person::ClickRightmostText(session, click)) << click;
  }
  const person::UiBoxes boxes = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return Sliders(b, "/CustomMaterialsPanel/").size() >= 2; }, 30s);
  session.Screenshot(session.WorkDir() / "material-sliders.png");
  ExpectKnobsAndValues(boxes, "/CustomMaterialsPanel/", ValueAt::BesideTrack);
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
