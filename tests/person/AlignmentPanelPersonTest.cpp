// The alignment panel, as a person meets it in the window: a chair dropped into the room and
// selected shows the six alignment buttons at the lower right; «←» pushes the chair against its
// nearest neighbour on the camera's left (one of its sideways distances in «Расположение» reads 0.00),
// Ctrl+Z takes the push back. The settings' «Выравнивание» switch takes the panel away from the
// selection and brings it back, and the program's next start keeps the choice.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SettingsStore.h"
#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/TempDir.h"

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

namespace {

// A control of the settings panel by its name (a switch or a button is named by its caption).
const person::UiBox* SettingsControl(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsControl() && b.name == name && b.path.find("SettingsPanel/") != std::string::npos && !b.Seen().Empty())
      return &b;
  return nullptr;
}

// The lit face of the settings' «Выравнивание» switch, shown while it is on.
bool AlignSwitchOn(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == "On" && b.path.find("SettingsPanel/Выравнивание/On") != std::string::npos && !b.Seen().Empty())
      return true;
  return false;
}

bool AlignButtonsShown(const person::UiBoxes& boxes) { return AlignNamed(boxes, "AlignLeft", "AlignmentPanel/"); }

bool RingShown(const person::UiBoxes& b) {
  for (const person::UiBox& box : b.boxes)
    if (box.IsControl() && box.path.rfind("ContextMenusCanvas/CirclePointer/", 0) == 0 && !box.Seen().Empty())
      return true;
  return false;
}

// «Настройки» → «Выравнивание» pressed, until its switch shows `on`; then «Закрыть».
void SwitchTheAlignmentPanel(person::PersonSession& session, bool on) {
  ASSERT_TRUE(person::ClickRightmostText(session, "Настройки"));
  person::UiBoxes boxes =
      session.WaitForBoxes([](const person::UiBoxes& b) { return SettingsControl(b, "Выравнивание") != nullptr; }, 20s);
  const person::UiBox* row = SettingsControl(boxes, "Выравнивание");
  ASSERT_NE(row, nullptr) << "the settings' «Выравнивание»";
  ASSERT_NE(AlignSwitchOn(boxes), on) << "the switch shows the panel's state before the press";
  session.Click(row->Seen().CenterX(), row->Seen().CenterY());
  boxes = session.WaitForBoxes([&](const person::UiBoxes& b) { return AlignSwitchOn(b) == on; }, 20s);
  session.Screenshot(session.WorkDir() / (on ? "switched-on.png" : "switched-off.png"));
  ASSERT_EQ(AlignSwitchOn(boxes), on) << "the switch follows the press";
  if (!on) {
    EXPECT_FALSE(AlignButtonsShown(boxes)) << "the panel goes at once";
  }
  const person::UiBox* close = SettingsControl(boxes, "Закрыть");
  ASSERT_NE(close, nullptr) << "the settings' «Закрыть»";
  session.Click(close->Seen().CenterX(), close->Seen().CenterY());
  session.WaitForBoxes([](const person::UiBoxes& b) { return SettingsControl(b, "Выравнивание") == nullptr; }, 20s);
}

// A click on the floor in front of the chair leaves it; a click on the chair selects it again:
// the boxes once its ring of buttons is back.
person::UiBoxes SelectTheChairAgain(person::PersonSession& session) {
  session.Click(session.ScreenWidth() / 2, session.ScreenHeight() - 150);
  session.WaitForBoxes([](const person::UiBoxes& b) { return !RingShown(b); }, 20s);
  session.Click(session.ScreenWidth() / 2, session.ScreenHeight() / 2 - 70);
  return session.WaitForBoxes(RingShown, 20s);
}

TEST(AlignmentPanelPersonTest, TheSettingsSwitchTakesThePanelAwayAndTheNextStartKeepsItsChoice) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  testing_support::TempDir data;
  options.dataDir = data.Path();
  {
    PERSON_SESSION_OR_SKIP(session, options);
    ASSERT_TRUE(person::DropAndSelectTheChair(session)) << session.Log();
    ASSERT_TRUE(AlignButtonsShown(session.WaitForBoxes(AlignButtonsShown, 20s))) << "the panel beside the chair";
    SwitchTheAlignmentPanel(session, false);
    if (HasFatalFailure()) return;
    const person::UiBoxes selected = SelectTheChairAgain(session);
    session.Screenshot(session.WorkDir() / "selected-without-panel.png");
    ASSERT_TRUE(RingShown(selected)) << "the chair selected again";
    EXPECT_FALSE(AlignButtonsShown(selected)) << "no alignment panel while it is switched off";
    EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
    EXPECT_EQ(session.Stop(), 0);
  }
  {
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::Open(data.Path() / "settings.sqlite");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("EnableAlignmentPanel", -1), 0) << "the switch's choice stored";
  }
  // The next start keeps the panel off until the switch turns it on again.
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(person::DropAndSelectTheChair(session)) << session.Log();
  session.Screenshot(session.WorkDir() / "next-start.png");
  EXPECT_FALSE(AlignButtonsShown(session.Boxes())) << "the switch's choice kept";
  SwitchTheAlignmentPanel(session, true);
  if (HasFatalFailure()) return;
  const person::UiBoxes selected = SelectTheChairAgain(session);
  ASSERT_TRUE(RingShown(selected));
  const person::UiBoxes shown = session.WaitForBoxes(AlignButtonsShown, 20s);
  session.Screenshot(session.WorkDir() / "selected-with-panel.png");
  EXPECT_TRUE(AlignButtonsShown(shown)) << "the panel back beside the chair";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
