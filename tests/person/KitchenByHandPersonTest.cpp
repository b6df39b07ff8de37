// The made-to-order kitchen set as a new user makes it by hand in the program's window at 1600 × 900:
// the card «Кухонный гарнитур» of «Кухня» → «Кухни на заказ» dragged onto the middle of the room's
// free floor, opened in the kitchen mode from its ring, its modules picked from the kitchen menu and
// kept with the mode's own «Закрыть» and «ДА»; the set stands where it was let go and is seen there;
// the kitchen options panel goes with the set's selection; the project saved and opened again keeps
// the set at its size.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

constexpr int kWidth = 1600, kHeight = 900;
// The middle of the room's free floor in the start view at that size.
constexpr int kFloorX = 800, kFloorY = 375;

person::SessionOptions KitchenByHandScreen() {
  person::SessionOptions options;
  options.screenWidth = kWidth;
  options.screenHeight = kHeight;
  return options;
}

// Clicks the row of the catalog browser's list with this caption once it stands still (the
// rightmost of the same text: the icon column left of the list repeats the catalogs' names).
bool KitchenByHandClickRow(person::PersonSession& session, const std::string& caption) {
  if (!person::WaitUntilTextStill(session, caption)) return false;
  return person::ClickRightmostText(session, caption);
}

// Share of the pixels of `area` that differ clearly between two pictures of the same size.
double KitchenByHandChanged(const person::Image& a, const person::Image& b, const person::Box& area) {
  if (a.Empty() || b.Empty() || a.width != b.width || a.height != b.height) return 0;
  long changed = 0, all = 0;
  for (int y = std::max(0, area.y); y < std::min(a.height, area.Bottom()); ++y)
    for (int x = std::max(0, area.x); x < std::min(a.width, area.Right()); ++x) {
      const std::uint8_t* p = a.At(x, y);
      const std::uint8_t* q = b.At(x, y);
      changed += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 40;
      ++all;
    }
  return all ? static_cast<double>(changed) / all : 0;
}

// The shown box of the object named `name` (a panel), or null.
const person::UiBox* KitchenByHandPanel(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == name && !b.Seen().Empty()) return &b;
  return nullptr;
}

// The number shown right of the label `label` on its row (the size tab's values).
double KitchenByHandRowValue(const person::UiBoxes& boxes, const std::string& label) {
  const person::UiBox* name = person::RightmostText(boxes, label);
  if (!name) return -1;
  const person::Box row = name->Seen();
  double value = -1;
  int nearest = 1 << 30;
  for (const person::UiBox* b : boxes.Texts()) {
    const person::Box seen = b->Seen();
    if (b == name || b->text.empty() || seen.Empty() || seen.x <= row.Right()) continue;
    if (std::abs(seen.CenterY() - row.CenterY()) > row.h / 2 + 2) continue;
    if (!(b->text[0] >= '0' && b->text[0] <= '9')) continue;
    if (seen.x - row.Right() < nearest) {
      nearest = seen.x - row.Right();
      std::string text = b->text;
      std::replace(text.begin(), text.end(), ',', '.');
      value = std::atof(text.c_str());
    }
  }
  return value;
}

struct KitchenSize {
  double width = -1, height = -1, depth = -1;
};

// The selected piece's size as its «Размер» tab shows it.
KitchenSize KitchenByHandSize(person::PersonSession& session) {
  if (!session.WaitForText("Размер", 20s) || !person::ClickRightmostText(session, "Размер")) return {};
  const person::UiBoxes boxes = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return KitchenByHandRowValue(b, "Глубина") > 0; }, 20s);
  return {KitchenByHandRowValue(boxes, "Ширина"), KitchenByHandRowValue(boxes, "Высота"),
          KitchenByHandRowValue(boxes, "Глубина")};
}

// The frame the plan draws round the selected piece (dark and red lines on the room's white
// floor), looked for in the room's back half, above the room's area label and left of the kitchen
// options panel that may stand over the room's right side; none when there is none.
std::optional<person::Box> KitchenByHandFrameInPlan(const person::Image& shot) {
  int left = shot.width, right = -1, top = shot.height, bottom = -1;
  for (int y = 160; y < 440; ++y)
    for (int x = 520; x < 1000; ++x) {
      const std::uint8_t* p = shot.At(x, y);
      const bool dark = p[0] + p[1] + p[2] < 150;
      const bool red = p[0] > 180 && p[1] < 80 && p[2] < 80;
      if (!dark && !red) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  if (right - left < 30 || bottom - top < 30) return std::nullopt;
  return person::Box{left, top, right - left, bottom - top};
}

// The box of the pixels of the room's back half (as above) that `keep` takes; empty when none.
person::Box KitchenByHandPixelsInPlan(const person::Image& shot, bool (*keep)(const std::uint8_t*)) {
  int left = shot.width, right = -1, top = shot.height, bottom = -1;
  for (int y = 160; y < 440; ++y)
    for (int x = 520; x < 1000; ++x) {
      if (!keep(shot.At(x, y))) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  if (right < 0) return {};
  return person::Box{left, top, right - left + 1, bottom - top + 1};
}

TEST(KitchenByHandPersonTest, TheSetDroppedOnTheFreeFloorIsMadeKeptSeenWhereItWasLetGoAndReopenedAtItsSize) {
  PERSON_SESSION_OR_SKIP(session, KitchenByHandScreen());
  ASSERT_TRUE(session.WaitForText("Кухня"));
  session.Wait(3s);  // the list settles once every catalog has come
  ASSERT_TRUE(KitchenByHandClickRow(session, "Кухня"));
  ASSERT_TRUE(KitchenByHandClickRow(session, "Кухни на заказ"));
  const person::UiBoxes cards =
      session.WaitForBoxes([](const person::UiBoxes& b) { return person::ShownCard(b, "Кухонный") != nullptr; });
  ASSERT_NE(person::ShownCard(cards, "Кухонный"), nullptr) << "the set's card";
  session.Wait(1s);  // its picture comes in
  session.WaitFrames(10);
  const person::Image empty = session.Screenshot(session.WorkDir() / "empty-room.png");
  const person::Box around{kFloorX - 120, kFloorY - 50, 240, 80};

  // Dropped on the middle of the free floor: the set stands there, selected, and the options
  // panel that opens with it leaves the drop point free.
  ASSERT_TRUE(person::DragCardByCaption(session, "Кухонный", kFloorX, kFloorY));
  ASSERT_TRUE(session.WaitForText("Положение", 60s)) << "the set set down and selected\n" << session.Log();
  session.WaitFrames(10);
  session.Screenshot(session.WorkDir() / "dropped.png");
  {
    const person::UiBoxes shown = session.Boxes();
    const person::UiBox* options = KitchenByHandPanel(shown, "KitchenOptionsPanel");
    ASSERT_NE(options, nullptr) << "the kitchen options panel opens with the set";
    EXPECT_FALSE(options->Seen().Contains(kFloorX, kFloorY)) << "the options panel covers the drop point";
    // The ring of the set's buttons stands round the set under the drop point.
    int left = kWidth, right = 0;
    for (const person::UiBox* c : shown.Controls())
      if (c->path.find("/CirclePointer/ActiveButtons/") != std::string::npos) {
        left = std::min(left, c->Seen().CenterX());
        right = std::max(right, c->Seen().CenterX());
      }
    ASSERT_LT(left, right) << "the set's ring";
    EXPECT_NEAR((left + right) / 2, kFloorX, 120) << "the set stands under the drop point";
  }

  // The kitchen mode from the ring; the three modules from its menu; closed with its «Закрыть» and
  // kept with «ДА».
  ASSERT_TRUE(person::OpenDroppedSetInKitchenMode(session)) << "the kitchen mode";
  for (const char* module : {"Кухонный модуль 40", "Кухонный модуль 60", "Модуль с ящиками 60"}) {
    ASSERT_TRUE(session.WaitForText(module)) << module << " in the kitchen menu";
    ASSERT_TRUE(person::ClickKitchenMenuRow(session, module)) << module;
    session.Wait(1500ms);
  }
  session.Screenshot(session.WorkDir() / "made.png");
  ASSERT_TRUE(person::KeepKitchen(session)) << "the kitchen kept with «Закрыть» and «ДА»";
  const KitchenSize kept = KitchenByHandSize(session);
  EXPECT_GT(kept.width, 1500) << "the three modules side by side";
  EXPECT_GT(kept.height, 800) << "the modules' height";
  EXPECT_GT(kept.depth, 500);

  // Seen in the room: with its ring gone («Сбросить выделение объекта») the floor round the drop
  // point shows the set, and the set's options panel is gone with its selection.
  {
    const person::UiBoxes ring = session.Boxes();
    const person::UiBox* deselect = person::FindWrappedText(ring, "Сбросить выделение объекта");
    ASSERT_NE(deselect, nullptr) << "the ring's deselect";
    session.Click(deselect->Seen().CenterX(), deselect->Seen().y - 25);  // its icon above its caption
  }
  const person::UiBoxes deselected = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return KitchenByHandPanel(b, "KitchenOptionsPanel") == nullptr; }, 20s);
  EXPECT_EQ(KitchenByHandPanel(deselected, "KitchenOptionsPanel"), nullptr) << "the options panel stays without its set";
  session.WaitFrames(10);
  const person::Image placed = session.Screenshot(session.WorkDir() / "placed.png");
  EXPECT_GT(KitchenByHandChanged(empty, placed, around), 0.15) << "the made set is seen where it was let go";

  // Selected again, its module is framed inside the room's walls in the plan; saved and opened
  // again, the module is where it was, at the size it had.
  // A click on the set selects the module under the pointer.
  session.Click(kFloorX, kFloorY);
  ASSERT_TRUE(session.WaitForText("Положение", 20s)) << "a module of the set selected by a click on it";
  const KitchenSize module = KitchenByHandSize(session);
  EXPECT_GT(module.width, 350) << "a module's width";
  EXPECT_LT(module.width, kept.width) << "a module is narrower than the set";
  ASSERT_TRUE(session.ClickText("2D"));
  session.Wait(1s);
  session.WaitFrames(20);
  const person::Image plan = session.Screenshot(session.WorkDir() / "plan.png");
  const std::optional<person::Box> frame = KitchenByHandFrameInPlan(plan);
  ASSERT_TRUE(frame) << "the selected set framed inside the room in the plan";
  ASSERT_TRUE(person::SaveProjectAs(session, "Kuhnya"));
  ASSERT_TRUE(person::OpenProjectFromWindow(session, "Kuhnya"));
  session.Screenshot(session.WorkDir() / "reopened.png");
  EXPECT_EQ(KitchenByHandPanel(session.Boxes(), "KitchenOptionsPanel"), nullptr)
      << "the options panel of the set selected before is not left over the opened plan";
  session.Click(frame->CenterX(), frame->CenterY());
  const KitchenSize reopened = KitchenByHandSize(session);
  session.Screenshot(session.WorkDir() / "reopened-size.png");
  EXPECT_NEAR(reopened.width, module.width, 2) << "the reopened module's width";
  EXPECT_NEAR(reopened.height, module.height, 2) << "the reopened module's height";
  EXPECT_NEAR(reopened.depth, module.depth, 2) << "the reopened module's depth";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

// The set dropped and saved before it is made: opened again, the options panel of the set selected
// at the save is not left over the opened plan, and the set, selected in the plan where it stood,
// has the size it had (its plinth alone).
TEST(KitchenByHandPersonTest, AnUnmadeSetSavedAndOpenedAgainKeepsItsSizeAndLeavesNoOptionsPanelBehind) {
  PERSON_SESSION_OR_SKIP(session, KitchenByHandScreen());
  ASSERT_TRUE(session.WaitForText("Кухня"));
  session.Wait(3s);  // the list settles once every catalog has come
  ASSERT_TRUE(KitchenByHandClickRow(session, "Кухня"));
  ASSERT_TRUE(KitchenByHandClickRow(session, "Кухни на заказ"));
  const person::UiBoxes cards =
      session.WaitForBoxes([](const person::UiBoxes& b) { return person::ShownCard(b, "Кухонный") != nullptr; });
  ASSERT_NE(person::ShownCard(cards, "Кухонный"), nullptr) << "the set's card";
  session.Wait(1s);
  ASSERT_TRUE(person::DragCardByCaption(session, "Кухонный", kFloorX, kFloorY));
  ASSERT_TRUE(session.WaitForText("Положение", 60s)) << "the set set down and selected\n" << session.Log();
  const KitchenSize dropped = KitchenByHandSize(session);
  EXPECT_GT(dropped.width, 1500) << "the set's width";
  ASSERT_NE(KitchenByHandPanel(session.Boxes(), "KitchenOptionsPanel"), nullptr) << "the options panel with the set";
  ASSERT_TRUE(person::SaveProjectAs(session, "Kuhnya"));
  ASSERT_TRUE(session.ClickText("2D"));
  session.Wait(1s);
  session.WaitFrames(20);
  const person::Image plan = session.Screenshot(session.WorkDir() / "plan.png");
  const std::optional<person::Box> set = KitchenByHandFrameInPlan(plan);
  ASSERT_TRUE(set) << "the set drawn inside the room in the plan";
  // The set's plinth (dark grey) is drawn inside the green frame of the set's bounds, not half a
  // set away from it: their right and back edges meet (the frame's lines run on past its left and
  // front corners).
  const person::Box plinth = KitchenByHandPixelsInPlan(plan, [](const std::uint8_t* p) {
    return p[0] > 60 && p[0] < 110 && std::abs(p[0] - p[1]) < 8 && std::abs(p[1] - p[2]) < 8;
  });
  const person::Box bounds = KitchenByHandPixelsInPlan(plan, [](const std::uint8_t* p) {
    return p[1] > 160 && p[0] < 110 && p[2] < 110;
  });
  ASSERT_FALSE(plinth.Empty()) << "the set's plinth in the plan";
  ASSERT_FALSE(bounds.Empty()) << "the set's frame in the plan";
  EXPECT_NEAR(plinth.Right(), bounds.Right(), 6) << "plinth " << plinth << ", frame " << bounds;
  EXPECT_NEAR(plinth.y, bounds.y, 6) << "plinth " << plinth << ", frame " << bounds;
  ASSERT_TRUE(person::OpenProjectFromWindow(session, "Kuhnya"));
  session.Screenshot(session.WorkDir() / "reopened.png");
  EXPECT_EQ(KitchenByHandPanel(session.Boxes(), "KitchenOptionsPanel"), nullptr)
      << "the options panel of the set selected at the save is left over the opened plan";
  session.Click(set->CenterX(), set->CenterY());
  const KitchenSize reopened = KitchenByHandSize(session);
  session.Screenshot(session.WorkDir() / "reopened-size.png");
  EXPECT_NEAR(reopened.width, dropped.width, 2) << "the reopened set's width";
  EXPECT_NEAR(reopened.height, dropped.height, 2) << "the reopened set's height";
  EXPECT_NEAR(reopened.depth, dropped.depth, 2) << "the reopened set's depth";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
