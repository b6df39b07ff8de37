// The wardrobe constructor's estimate window («Шкаф конструктор») as a person closes it: the
// made-to-order wardrobe dropped on the floor's middle opens its constructor, whose «Смета» opens
// the window; Escape closes it and leaves the constructor open; opened again, the constructor's
// «Сохранить» keeps the wardrobe and takes the window away with the constructor.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// Matches by the tail of the path, so a control is found whatever its parents are called. The
// length test comes first because sizes are unsigned: a path shorter than the ending would make
// the subtraction wrap. Boxes with nothing visible are passed over and the first match wins. The
// result points into the caller's boxes, which must outlive it.
const person::UiBox* EstimateWindowShownEndingWith(const person::UiBoxes& boxes, const std::string& end) {
  for (const person::UiBox& b : boxes.boxes)
    if (!b.Seen().Empty() && b.path.size() >= end.size() && b.path.compare(b.path.size() - end.size(), end.size(), end) == 0)
      return &b;
  return nullptr;
}

// A title that is present but has no visible part counts as not shown. The same test therefore
// serves for waiting until the window opens and, negated, until it closes.
bool EstimateWindowShown(const person::UiBoxes& boxes) {
  const person::UiBox* title = boxes.FindText("Шкаф конструктор", true);
  return title && !title->Seen().Empty();
}

// Clicks the constructor's «Смета» and waits for its window.
bool OpenTheConstructorsEstimate(person::PersonSession& session) {
  // Kept in a local because the box found next points into it.
  const person::UiBoxes boxes = session.Boxes();
  const person::UiBox* estimate = EstimateWindowShownEndingWith(boxes, "CupboardPanel/Смета");
  if (!estimate) return false;
  session.Click(estimate->Seen().CenterX(), estimate->Seen().CenterY());
  // The boxes the wait hands back are tested once more, so only a visible title gives true.
  return EstimateWindowShown(session.WaitForBoxes(EstimateWindowShown, 20s));
}

TEST(WardrobeEstimateWindowPersonTest, EscapeClosesTheConstructorsEstimateAndSaveTakesItAway) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  for (const std::string entry : {"Спальня", "Шкафы на заказ"}) {
    session.WaitForBoxes([&](const person::UiBoxes& b) { return person::CatalogListEntry(b, entry) != nullptr; }, 30s);
    ASSERT_TRUE(person::WaitUntilTextStill(session, entry)) << entry;
    // Taken after the caption has stopped moving, so the click goes to where the entry came to
    // rest and not to where the wait first saw it.
    const person::UiBoxes shown = session.Boxes();
    const person::UiBox* e = person::CatalogListEntry(shown, entry);
    ASSERT_NE(e, nullptr) << entry;
    session.Click(e->Seen().CenterX(), e->Seen().CenterY());
  }
  ASSERT_TRUE(session.WaitForBoxes([](const person::UiBoxes& b) { return person::ShownCard(b, "Шкаф-купе") != nullptr; }, 30s)
                  .FindText("Шкаф-купе") != nullptr);
  session.Wait(1s);
  // On the 1600 by 900 screen asked for above this is x 800 and y about 562, a little below the
  // centre.
  ASSERT_TRUE(person::DragCardByCaption(session, "Шкаф-купе", session.ScreenWidth() / 2, session.ScreenHeight() * 5 / 8));
  ASSERT_TRUE(session.WaitForText("Боковые секции")) << "the wardrobe constructor";
  session.WaitFrames(20);

  ASSERT_TRUE(OpenTheConstructorsEstimate(session)) << "the constructor's «Смета» opens its window";
  session.Screenshot(session.WorkDir() / "estimate-open.png");
  session.Key("Escape");
  // The negated test ends the wait as soon as the title is gone.
  person::UiBoxes boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return !EstimateWindowShown(b); }, 20s);
  session.Screenshot(session.WorkDir() / "estimate-escaped.png");
  EXPECT_FALSE(EstimateWindowShown(boxes)) << "Escape closes the estimate window";
  ASSERT_NE(boxes.FindText("Боковые секции", true), nullptr) << "the constructor stays open";

  // Opening it again after Escape means the save below is tried with the window really on screen.
  ASSERT_TRUE(OpenTheConstructorsEstimate(session)) << "opened again";
  boxes = session.Boxes();
  const person::UiBox* save = nullptr;
  // Several visible texts may read «Сохранить», and the leftmost is taken: of two at x 300 and
  // 900, the one at 300. The pointer goes into `boxes`, so the click must come before `boxes` is
  // assigned again.
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.text == "Сохранить" && !b.Seen().Empty() && (!save || b.Seen().x < save->Seen().x)) save = &b;
  ASSERT_NE(save, nullptr) << "the constructor's «Сохранить»";
  session.Click(save->Seen().CenterX(), save->Seen().CenterY());
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Боковые секции") == nullptr; });
  ASSERT_EQ(boxes.FindText("Боковые секции"), nullptr) << "the constructor closed";
  ASSERT_TRUE(session.WaitForText("Размер")) << "the kept wardrobe selected in the room";
  session.WaitFrames(10);
  // A fresh snapshot some frames after the save, so the check below doesn't rest on boxes taken
  // while the constructor was closing.
  boxes = session.Boxes();
  session.Screenshot(session.WorkDir() / "estimate-after-save.png");
  EXPECT_FALSE(EstimateWindowShown(boxes)) << "the constructor's estimate window went with the constructor";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
