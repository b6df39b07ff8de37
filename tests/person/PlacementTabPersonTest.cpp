// The side panel's «Расположение» of a selected chair, as a person meets it in the window: the
// ring's settings open the side panel, its tab «Расположение» shows the chair's distances to its
// neighbours on six sides; a distance typed into «Слева» and Enter put the chair at that distance
// on that side of its facing frame (the fields read the new distances), and Ctrl+Z puts it back.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

const person::UiBox* PlacementNamed(const person::UiBoxes& boxes, const std::string& name, const std::string& within) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == name && b.path.find(within) != std::string::npos && !b.Seen().Empty()) return &b;
  return nullptr;
}

// The text shown in the distance field `name`.
std::string PlacementValue(const person::UiBoxes& boxes, const std::string& name) {
  const person::UiBox* field = PlacementNamed(boxes, name, "DescriptionMenu/Content/Distances/");
  if (!field) return {};
  for (const person::UiBox* t : boxes.Texts())
    if (t->Within(*field) && !t->text.empty()) return t->text;
  return {};
}

double PlacementNumber(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  try {
    return text.empty() ? -1 : std::stod(text);
  } catch (...) {
    return -1;
  }
}

TEST(PlacementTabPersonTest, TheChairsDistancesShowAndATypedOneMovesIt) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  const std::optional<person::Box> card = person::OpenTheChairs(session);
  ASSERT_TRUE(card.has_value()) << session.Log();
  session.Drag(card->CenterX(), card->y + card->h / 3, session.ScreenWidth() / 2, session.ScreenHeight() / 2 - 60, 1, 16);
  ASSERT_TRUE(session.WaitForText("Положение", 90s)) << session.Log();
  session.WaitFrames(20);
  session.Click(session.ScreenWidth() / 2, session.ScreenHeight() / 2 - 70);
  person::UiBoxes boxes = session.WaitForBoxes([](const person::UiBoxes& b) {
    return PlacementNamed(b, "SettingsButton", "ContextMenusCanvas/") != nullptr;
  }, 20s);
  const person::UiBox* settings = PlacementNamed(boxes, "SettingsButton", "ContextMenusCanvas/");
  ASSERT_NE(settings, nullptr) << "the selection's settings button";
  session.Click(settings->Seen().CenterX(), settings->Seen().CenterY());
  ASSERT_TRUE(session.WaitForText("Расположение", 20s)) << "the side panel's tab";
  session.WaitFrames(10);
  ASSERT_TRUE(session.ClickText("Расположение"));
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return !PlacementValue(b, "Left").empty(); }, 20s);
  session.Screenshot(session.WorkDir() / "distances.png");
  for (const char* side : {"Left", "Right", "Bottom", "Top", "Forward", "Backward"}) {
    SCOPED_TRACE(side);
    EXPECT_NE(PlacementNamed(boxes, side, "DescriptionMenu/Content/Distances/"), nullptr);
    EXPECT_GE(PlacementNumber(PlacementValue(boxes, side)), 0) << "a distance: " << PlacementValue(boxes, side);
  }
  const std::string before = PlacementValue(boxes, "Left");
  const double left = PlacementNumber(before);
  const std::string movedFrom = PlacementValue(boxes, "Forward") + " " + PlacementValue(boxes, "Backward") + " " +
                                PlacementValue(boxes, "Left") + " " + PlacementValue(boxes, "Right");
  ASSERT_GT(left, 0.6) << "room on the left";

  // «Слева» set 0,5 m nearer the wall.
  const person::UiBox* field = PlacementNamed(boxes, "Left", "DescriptionMenu/Content/Distances/");
  ASSERT_NE(field, nullptr);
  const person::Box at = field->Seen();
  session.Click(at.CenterX(), at.CenterY());
  session.WaitFrames(5);
  for (int i = 0; i < 10; ++i) session.Key("BackSpace");
  char typed[16];
  std::snprintf(typed, sizeof typed, "%.2f", left - 0.5);
  session.Type(typed);
  session.Key("Return");
  // The chair goes to that distance from its neighbour on that side of its facing frame; the
  // six fields read its new distances (one of them the typed one).
  const auto typedShows = [&](const person::UiBoxes& b) {
    for (const char* side : {"Left", "Right", "Bottom", "Top", "Forward", "Backward"})
      if (std::fabs(PlacementNumber(PlacementValue(b, side)) - (left - 0.5)) < 0.02) return true;
    return false;
  };
  boxes = session.WaitForBoxes(typedShows, 20s);
  session.Screenshot(session.WorkDir() / "moved.png");
  EXPECT_TRUE(typedShows(boxes)) << "the chair stands at the typed distance";
  const std::string after = PlacementValue(boxes, "Forward") + " " + PlacementValue(boxes, "Backward") + " " +
                            PlacementValue(boxes, "Left") + " " + PlacementValue(boxes, "Right");
  EXPECT_NE(after, movedFrom) << "the chair moved";

  // Ctrl+Z with the pointer over the view: the chair goes back.
  session.Move(700, 300);
  session.WaitFrames(5);
  session.Key("ctrl+z");
  const auto back = [&](const person::UiBoxes& b) {
    return PlacementValue(b, "Forward") + " " + PlacementValue(b, "Backward") + " " + PlacementValue(b, "Left") + " " +
               PlacementValue(b, "Right") == movedFrom;
  };
  boxes = session.WaitForBoxes(back, 20s);
  EXPECT_TRUE(back(boxes)) << "Ctrl+Z puts the chair back";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
