// The harness's reading of drawn boxes: which pairs count as running into each other.
#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"

namespace {

// Nothing masks the box, since `shown` equals `rect`, so Seen() gives the whole rectangle.
// Within() reads parentage from the key alone.
person::UiBox Control(const std::string& key, person::Box rect, bool interactable = true) {
  person::UiBox b;
  b.key = key;
  b.type = "Image";
  b.control = "Button";
  b.rect = b.shown = rect;
  b.interactable = interactable;
  return b;
}

// Seen() cuts `drawn` to `rect`, so a case can pair a wide rectangle with short lines.
person::UiBox Label(const std::string& key, person::Box rect, person::Box drawn) {
  person::UiBox b;
  b.key = key;
  b.type = "Text";
  b.text = "Текст";
  b.rect = b.shown = rect;
  b.textBox = drawn;
  return b;
}

struct Case {
  const char* what;
  std::vector<person::UiBox> boxes;
  std::size_t overlaps;
};

TEST(PersonBoxesTest, OverlapsAreCountedBetweenInteractableControlsAndBetweenTexts) {
  // An overlap must exceed the tolerance on both axes: 0..51 against 50..100 shares 1 pixel and
  // passes, 0..60 shares 10 and counts. Within() looks for the parent's key plus "/", so "0/10" is
  // no child of "0/1".
  const Case cases[] = {
      {"side by side", {Control("0/1", {0, 0, 50, 30}), Control("0/2", {50, 0, 50, 30})}, 0},
      {"one pixel into the next", {Control("0/1", {0, 0, 51, 30}), Control("0/2", {50, 0, 50, 30})}, 0},
      {"over each other", {Control("0/1", {0, 0, 60, 30}), Control("0/2", {50, 0, 50, 30})}, 1},
      {"a control inside its parent control", {Control("0/1", {0, 0, 100, 30}), Control("0/1/0", {10, 5, 20, 20})}, 0},
      {"a key that only starts alike", {Control("0/1", {0, 0, 100, 30}), Control("0/10", {10, 5, 20, 20})}, 1},
      {"a control that takes no input", {Control("0/1", {0, 0, 60, 30}), Control("0/2", {50, 0, 50, 30}, false)}, 0},
      // Texts are measured by their drawn lines, not their rectangles.
      {"wide rectangles, short lines",
       {Label("0/1", {0, 0, 200, 20}, {0, 2, 40, 16}), Label("0/2", {100, 0, 200, 20}, {150, 2, 40, 16})},
       0},
      {"lines over each other",
       {Label("0/1", {0, 0, 200, 20}, {0, 2, 120, 16}), Label("0/2", {100, 0, 200, 20}, {110, 2, 40, 16})},
       1},
      {"a text and a control", {Label("0/1", {0, 0, 200, 20}, {0, 2, 120, 16}), Control("0/2", {0, 0, 60, 30})}, 0},
  };
  for (const Case& c : cases) {
    person::UiBoxes boxes;
    boxes.boxes = c.boxes;
    EXPECT_EQ(person::Overlaps(boxes).size(), c.overlaps) << c.what;
  }
}

TEST(PersonBoxesTest, BoxesReachingOutOfTheWindowAreNamed) {
  person::UiBoxes boxes;
  boxes.boxes = {Control("0/1", {0, 0, 100, 30}), Control("0/2", {1250, 0, 40, 30}),
                 Label("0/3", {-5, 100, 50, 20}, {2, 102, 30, 16}), Label("0/4", {0, 700, 50, 30}, {0, 710, 30, 16})};
  // 0/2 ends at 1250 + 40 = 1290, past 1280; the lines of 0/4 end at 710 + 16 = 726, past 720. The
  // rectangle of 0/3 starts at -5 but its lines start at 2, so it is not reported.
  const auto outside = person::OutsideWindow(boxes, 1280, 720);
  // A wrong count ends the test here, before the result is indexed; it keeps the order of the
  // boxes.
  ASSERT_EQ(outside.size(), 2u);
  EXPECT_EQ(outside[0]->key, "0/2");
  EXPECT_EQ(outside[1]->key, "0/4");
}

}  // namespace
