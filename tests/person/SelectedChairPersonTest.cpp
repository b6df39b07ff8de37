// A chair dropped in the room and selected, as a person meets it in the window:
// - they click into the X field of «Положение и размер» under the view, type a new value and
//   press Enter; the typed characters show in the field as they are typed and the chair moves to
//   the typed place (its ring follows it);
// - they press on the chair and drag it across the floor: the chair goes with the pointer and
//   the view stays as it was (the room's walls stand where they stood on the screen).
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

bool PosFieldStartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The shown controls of the selection's ring round the chair (the fixed row of its buttons under
// the view aside: it does not follow the chair).
std::vector<person::Box> PosFieldRing(const person::UiBoxes& boxes) {
  std::vector<person::Box> ring;
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsControl() && PosFieldStartsWith(b.path, "ContextMenusCanvas/CirclePointer/") && !b.Seen().Empty())
      ring.push_back(b.Seen());
  return ring;
}

// The middle of the ring's shown controls; (-1, -1) when none is shown.
std::pair<int, int> PosFieldRingCentre(const person::UiBoxes& boxes) {
  const std::vector<person::Box> ring = PosFieldRing(boxes);
  if (ring.empty()) return {-1, -1};
  int left = ring[0].x, right = ring[0].Right(), top = ring[0].y, bottom = ring[0].Bottom();
  for (const person::Box& b : ring) {
    left = std::min(left, b.x);
    right = std::max(right, b.Right());
    top = std::min(top, b.y);
    bottom = std::max(bottom, b.Bottom());
  }
  return {(left + right) / 2, (top + bottom) / 2};
}

// The living room's chair set down in front of the start view and clicked; false when a step of
// the way is not shown.
bool PosFieldPlaceTheChair(person::PersonSession& session) {
  if (!session.WaitForText("Гостиная")) return false;
  for (const char* entry : {"Гостиная", "Сиденье"}) {
    const person::UiBoxes boxes =
        session.WaitForBoxes([&](const person::UiBoxes& b) { return person::CatalogListEntry(b, entry) != nullptr; }, 30s);
    const person::UiBox* e = person::CatalogListEntry(boxes, entry);
    if (!e) return false;
    session.Click(e->Seen().CenterX(), e->Seen().CenterY());
  }
  const person::UiBoxes cards =
      session.WaitForBoxes([](const person::UiBoxes& b) { return person::ShownCard(b, "Стул") != nullptr; }, 60s);
  const person::UiBox* card = person::ShownCard(cards, "Стул");
  if (!card) return false;
  person::PersonSession::Wait(2s);  // its picture comes in
  const person::Box c = card->Seen();
  session.Drag(c.CenterX(), c.y + c.h / 3, session.ScreenWidth() / 2, session.ScreenHeight() / 2 - 60, 1, 16);
  if (!session.WaitForText("Положение", 90s)) return false;
  session.WaitFrames(20);
  session.Click(session.ScreenWidth() / 2, session.ScreenHeight() / 2 - 70);
  session.WaitForBoxes([](const person::UiBoxes& b) { return !PosFieldRing(b).empty(); }, 20s);
  session.WaitFrames(20);
  return true;
}

// The shown fields of the bottom slot, left to right.
std::vector<const person::UiBox*> PosFieldFields(const person::UiBoxes& boxes) {
  std::vector<const person::UiBox*> fields;
  for (const person::UiBox* c : boxes.Controls())
    if (c->control == "InputField" && PosFieldStartsWith(c->path, "PanelsCanvas/BottomPanel/") && !c->Seen().Empty())
      fields.push_back(c);
  std::sort(fields.begin(), fields.end(),
            [](const person::UiBox* a, const person::UiBox* b) { return a->Seen().x < b->Seen().x; });
  return fields;
}

// The text shown inside the field `field` (its drawn text, the placeholder aside).
std::string PosFieldText(const person::UiBoxes& boxes, const person::UiBox& field) {
  for (const person::UiBox* t : boxes.Texts())
    if (t->Within(field) && t->path.find("Placeholder") == std::string::npos && !t->text.empty()) return t->text;
  return {};
}

// A value that starts with "-" reaches the window as typed keys: given to xdotool after the end of
// its options, not as an option of its own (which typed nothing and left the field empty).
TEST(PositionFieldPersonTest, ANegativeNumberIsTypedNotTakenForAnOption) {
  for (const std::string text : {"-4.00", "--delay", "1.5", "-"}) {
    SCOPED_TRACE(text);
    const std::vector<std::string> args = person::PersonSession::TypeArguments(text, 40);
    ASSERT_GE(args.size(), 2u);
    EXPECT_EQ(args.front(), "type");
    EXPECT_EQ(args.back(), text);
    EXPECT_EQ(args[args.size() - 2], "--") << "the options end before the text";
    EXPECT_EQ(std::count(args.begin(), args.end(), text), text == "--delay" ? 2 : 1);
  }
}

TEST(PositionFieldPersonTest, TheTypedXShowsAndMovesTheChair) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(PosFieldPlaceTheChair(session)) << session.Log();
  person::UiBoxes boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return PosFieldFields(b).size() >= 3; }, 20s);
  session.Screenshot(session.WorkDir() / "selected.png");
  std::vector<const person::UiBox*> fields = PosFieldFields(boxes);
  ASSERT_GE(fields.size(), 3u) << "the position panel's X, Y and Z fields";
  const person::UiBox xField = *fields[0];
  const std::string before = PosFieldText(boxes, xField);
  ASSERT_FALSE(before.empty()) << "the X field shows the chair's place: " << person::Describe(xField);
  const std::pair<int, int> ringBefore = PosFieldRingCentre(boxes);
  ASSERT_GE(ringBefore.first, 0) << "the chair's ring";

  // Into the field: its text cleared with Backspace, a new X typed, character by character.
  session.Click(xField.Seen().CenterX(), xField.Seen().CenterY());
  session.WaitFrames(5);
  for (std::size_t i = 0; i < before.size() + 2; ++i) session.Key("BackSpace");
  session.WaitFrames(5);
  // The chair stands at a negative X in front of the start view: the typed value starts with "-".
  const double typedX = std::stod(before) + 1.0;
  std::string typed = std::to_string(typedX);
  typed = typed.substr(0, typed.find('.') + 3);
  session.Type(typed);
  boxes = session.WaitForBoxes([&](const person::UiBoxes& b) {
    const std::vector<const person::UiBox*> now = PosFieldFields(b);
    return !now.empty() && PosFieldText(b, *now[0]) == typed;
  }, 20s);
  session.Screenshot(session.WorkDir() / "typed.png");
  fields = PosFieldFields(boxes);
  ASSERT_FALSE(fields.empty());
  EXPECT_EQ(PosFieldText(boxes, *fields[0]), typed) << "the typed X shows in the field";

  // Enter: the chair goes a metre along X, its ring with it.
  session.Key("Return");
  boxes = session.WaitForBoxes([&](const person::UiBoxes& b) {
    const std::pair<int, int> now = PosFieldRingCentre(b);
    return now.first >= 0 && std::abs(now.first - ringBefore.first) > 20;
  }, 20s);
  session.WaitFrames(10);
  boxes = session.Boxes();
  session.Screenshot(session.WorkDir() / "moved.png");
  const std::pair<int, int> ringAfter = PosFieldRingCentre(boxes);
  EXPECT_GT(std::abs(ringAfter.first - ringBefore.first), 20)
      << "the chair moved: its ring from x " << ringBefore.first << " to " << ringAfter.first;
  fields = PosFieldFields(boxes);
  ASSERT_FALSE(fields.empty());
  EXPECT_NEAR(std::stod(PosFieldText(boxes, *fields[0])), typedX, 0.011) << "the field reads the chair's new X back";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

// A shown number ("-4,83" or "-4.83").
double PosFieldNumber(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return text.empty() ? 0.0 : std::stod(text);
}

// The share of pixels of the band (x0..x1, y0..y1) that differ by more than 24 in some channel.
double PosFieldChanged(const person::Image& a, const person::Image& b, int x0, int y0, int x1, int y1) {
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

TEST(PieceDragPersonTest, ADragThatStartsOnTheChairMovesOnlyTheChair) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(PosFieldPlaceTheChair(session)) << session.Log();
  person::UiBoxes boxes = session.Boxes();
  std::vector<const person::UiBox*> fields = PosFieldFields(boxes);
  ASSERT_GE(fields.size(), 3u) << "the position panel's X, Y and Z fields";
  const double xBefore = PosFieldNumber(PosFieldText(boxes, *fields[0]));
  // The walls' tops and the sky above them, clear of the chair, its ring and the panels.
  const int x0 = 300, x1 = 1300, y0 = 90, y1 = 240;
  const person::Image before = session.Screenshot(session.WorkDir() / "before-drag.png");
  // A still frame changes nothing there: the measure itself.
  session.WaitFrames(10);
  const double still = PosFieldChanged(before, session.Screenshot(), x0, y0, x1, y1);
  ASSERT_LT(still, 0.01) << "the view stands still untouched";

  // Pressed on the chair, dragged 200 px to the right in short steps, let go.
  const int cx = session.ScreenWidth() / 2, cy = session.ScreenHeight() / 2 - 70;
  session.Drag(cx, cy, cx + 200, cy + 20, 1, 16);
  session.WaitFrames(20);
  boxes = session.Boxes();
  const person::Image after = session.Screenshot(session.WorkDir() / "after-drag.png");
  fields = PosFieldFields(boxes);
  ASSERT_GE(fields.size(), 3u) << "the position panel stays";
  const double xAfter = PosFieldNumber(PosFieldText(boxes, *fields[0]));
  EXPECT_GT(std::abs(xAfter - xBefore), 0.3) << "the chair followed the pointer: its X from " << xBefore << " to " << xAfter;
  const double turned = PosFieldChanged(before, after, x0, y0, x1, y1);
  EXPECT_LT(turned, 0.01) << "the view did not move: " << turned * 100 << "% of the walls' band changed";

  // The same drag begun on the empty ground beside the room moves the view: the measure sees it.
  session.Drag(1300, 420, 1450, 440, 1, 16);
  session.WaitFrames(20);
  const person::Image panned = session.Screenshot(session.WorkDir() / "after-view-drag.png");
  EXPECT_GT(PosFieldChanged(after, panned, x0, y0, x1, y1), 0.02) << "a drag on empty space moves the view";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

// A person who has not selected the chair presses on it and drags at once, without pausing on
// the press: the chair is selected and goes with the pointer; the view stays as it was.
TEST(PieceDragPersonTest, AQuickDragOnTheChairNotYetSelectedMovesTheChairNotTheView) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(PosFieldPlaceTheChair(session)) << session.Log();
  person::UiBoxes boxes = session.Boxes();
  std::vector<const person::UiBox*> fields = PosFieldFields(boxes);
  ASSERT_GE(fields.size(), 3u) << "the position panel's X, Y and Z fields";
  const double xBefore = PosFieldNumber(PosFieldText(boxes, *fields[0]));
  // A click on the empty ground beside the room lets the chair go: its panel leaves.
  session.Click(1300, 420);
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return PosFieldFields(b).empty(); }, 20s);
  ASSERT_TRUE(PosFieldFields(boxes).empty()) << "nothing is selected";
  session.WaitFrames(10);
  const int x0 = 300, x1 = 1300, y0 = 90, y1 = 240;  // the walls' tops and the sky, clear of the chair
  const person::Image before = session.Screenshot(session.WorkDir() / "before-quick-drag.png");

  const int cx = session.ScreenWidth() / 2, cy = session.ScreenHeight() / 2 - 70;
  session.QuickDrag(cx, cy, cx + 200, cy + 20);
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return PosFieldFields(b).size() >= 3; }, 20s);
  session.WaitFrames(20);
  boxes = session.Boxes();
  const person::Image after = session.Screenshot(session.WorkDir() / "after-quick-drag.png");
  fields = PosFieldFields(boxes);
  ASSERT_GE(fields.size(), 3u) << "the dragged chair is selected";
  const double xAfter = PosFieldNumber(PosFieldText(boxes, *fields[0]));
  EXPECT_GT(std::abs(xAfter - xBefore), 0.3) << "the chair followed the pointer: its X from " << xBefore << " to " << xAfter;
  const double turned = PosFieldChanged(before, after, x0, y0, x1, y1);
  EXPECT_LT(turned, 0.01) << "the view did not move: " << turned * 100 << "% of the walls' band changed";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
