// The alignment panel, as a person meets it in the window: a chair dropped into the room and
// selected shows the six alignment buttons at the lower right; «←» pushes the chair against its
// nearest neighbour on the camera's left (one of its sideways distances in «Расположение» reads 0.00),
// Ctrl+Z takes the push back.
#include <algorithm>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

const char* const kAlignSides[] = {"Left", "Right", "Bottom", "Top", "Forward", "Backward"};

const person::UiBox* AlignNamed(const person::UiBoxes& boxes, const std::string& name, const std::string& within) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == name && b.path.find(within) != std::string::npos && !b.Seen().Empty()) return &b;
  return nullptr;
}

std::string AlignDistance(const person::UiBoxes& boxes, const std::string& side) {
  const person::UiBox* field = AlignNamed(boxes, side, "DescriptionMenu/Content/Distances/");
  if (!field) return {};
  for (const person::UiBox* t : boxes.Texts())
    if (t->Within(*field) && !t->text.empty()) return t->text;
  return {};
}

// The six distances in one line, empty while any is missing.
std::string AlignDistances(const person::UiBoxes& boxes) {
  std::string all;
  for (const char* side : kAlignSides) {
    const std::string d = AlignDistance(boxes, side);
    if (d.empty()) return {};
    all += d + " ";
  }
  return all;
}

// One of the four sideways distances (the chair stands on the floor: its bottom one is always 0).
bool AlignTouches(const person::UiBoxes& boxes) {
  for (const char* side : {"Left", "Right", "Forward", "Backward"})
    if (const std::string d = AlignDistance(boxes, side); d == "0.00" || d == "0,00") return true;
  return false;
}

TEST(AlignmentPanelPersonTest, TheLeftButtonPushesTheChairToItsNeighbourAndCtrlZTakesItBack) {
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
    return AlignNamed(b, "AlignLeft", "AlignmentPanel/") != nullptr &&
           AlignNamed(b, "SettingsButton", "ContextMenusCanvas/") != nullptr;
  }, 20s);
  session.Screenshot(session.WorkDir() / "selected.png");
  for (const char* button : {"AlignLeft", "AlignRight", "AlignUp", "AlignDown", "AlignForward", "AlignBackward"})
    ASSERT_NE(AlignNamed(boxes, button, "AlignmentPanel/"), nullptr) << button << " on the screen";

  // The side panel's «Расположение» shows where the chair stands.
  const person::UiBox* settings = AlignNamed(boxes, "SettingsButton", "ContextMenusCanvas/");
  session.Click(settings->Seen().CenterX(), settings->Seen().CenterY());
  ASSERT_TRUE(session.WaitForText("Расположение", 20s)) << "the side panel's tab";
  session.WaitFrames(10);
  ASSERT_TRUE(session.ClickText("Расположение"));
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return !AlignDistances(b).empty(); }, 20s);
  const std::string before = AlignDistances(boxes);
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(AlignTouches(boxes)) << "the chair stands free: " << before;
  const person::UiBox* left = AlignNamed(boxes, "AlignLeft", "AlignmentPanel/");
  ASSERT_NE(left, nullptr) << "the alignment panel beside the side panel";

  session.Click(left->Seen().CenterX(), left->Seen().CenterY());
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return AlignTouches(b); }, 20s);
  session.Screenshot(session.WorkDir() / "aligned.png");
  const std::string aligned = AlignDistances(boxes);
  EXPECT_TRUE(AlignTouches(boxes)) << "the chair touches its neighbour: " << before << "→ " << aligned;

  // Ctrl+Z with the pointer over the view: the chair stands where it stood.
  session.Move(700, 300);
  session.WaitFrames(5);
  session.Key("ctrl+z");
  boxes = session.WaitForBoxes([&](const person::UiBoxes& b) { return AlignDistances(b) == before; }, 20s);
  EXPECT_EQ(AlignDistances(boxes), before) << "Ctrl+Z takes the push back";

  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
