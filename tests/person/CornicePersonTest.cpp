// The cornice «Карниз» as a person sets it in the room at 1600 × 900: «Кухня» → «Кухни на заказ»,
// its card after the kitchen set's, dragged onto the middle of the room's free floor, where it is
// set down and selected; once a click on the ground beside the room has deselected it, it shows its
// three pieces side by side, read back from the screen: the light oak centre between two short
// walnut ends.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

constexpr int kCorniceWidth = 1600, kCorniceHeight = 900;
// The middle of the room's free floor in the start view at that size.
constexpr int kCorniceFloorX = 800, kCorniceFloorY = 375;
// Empty ground beside the room, clear of the panels.
constexpr int kCorniceGroundX = 1250, kCorniceGroundY = 480;

enum class CorniceWood { None, Walnut, Oak };

// The wood a pixel of the cornice shows, lit or in shade: both are brown (red above green above
// blue), the walnut ends dark, the oak centre light and warm; an edge pixel blended with the white
// floor is neither.
CorniceWood WoodOf(const std::uint8_t* p) {
  const int r = p[0], g = p[1], b = p[2];
  if (!(r > g && g > b)) return CorniceWood::None;
  const int light = (r + g + b) / 3;
  if (light < 95 && r - b > 35) return CorniceWood::Walnut;
  if (light > 115 && r - b > 60) return CorniceWood::Oak;
  return CorniceWood::None;
}

// What the screen shows of the cornice in `area` (only pixels that changed from `empty`): the oak
// pixels' box, and the walnut pixels before it, beyond it and within it along the cornice's run
// (the longer side of the oak's box: the cornice stands with its back to a wall, so the view may
// see it along or across).
struct CorniceSeen {
  person::Box oak;
  int oakPixels = 0;
  bool across = true;  // the run goes across the screen (else up and down it)
  int walnutBefore = 0, walnutBeyond = 0, walnutWithin = 0;
};

CorniceSeen ReadCornice(const person::Image& empty, const person::Image& shot, const person::Box& area) {
  CorniceSeen seen;
  auto changed = [&](int x, int y) {
    const std::uint8_t* p = empty.At(x, y);
    const std::uint8_t* q = shot.At(x, y);
    return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60;
  };
  const int x0 = std::max(0, area.x), x1 = std::min(shot.width, area.Right());
  const int y0 = std::max(0, area.y), y1 = std::min(shot.height, area.Bottom());
  int left = x1, right = x0 - 1, top = y1, bottom = y0 - 1;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (changed(x, y) && WoodOf(shot.At(x, y)) == CorniceWood::Oak) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
        ++seen.oakPixels;
      }
  if (!seen.oakPixels) return seen;
  seen.oak = {left, top, right - left + 1, bottom - top + 1};
  seen.across = seen.oak.w >= seen.oak.h;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      if (!changed(x, y) || WoodOf(shot.At(x, y)) != CorniceWood::Walnut) continue;
      const int along = seen.across ? x : y, from = seen.across ? left : top, to = seen.across ? right : bottom;
      if (along < from) ++seen.walnutBefore;
      else if (along > to) ++seen.walnutBeyond;
      else ++seen.walnutWithin;
    }
  return seen;
}

TEST(CornicePersonTest, TheCorniceDroppedOnTheFreeFloorShowsItsEndsBesideItsCentre) {
  person::SessionOptions options;
  options.screenWidth = kCorniceWidth;
  options.screenHeight = kCorniceHeight;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(person::OpenCatalogListEntries(session, "Кухня", "Кухни на заказ")) << session.Log();
  const person::UiBoxes cards =
      session.WaitForBoxes([](const person::UiBoxes& b) { return person::ShownCard(b, "Карниз") != nullptr; }, 30s);
  const person::UiBox* card = person::ShownCard(cards, "Карниз");
  ASSERT_NE(card, nullptr) << "the cornice's card";
  const person::UiBox* set = person::ShownCard(cards, "Кухонный");
  ASSERT_NE(set, nullptr) << "the kitchen set's card";
  EXPECT_GT(card->Seen().x + card->Seen().y * 4, set->Seen().x + set->Seen().y * 4) << "the cornice after the set";
  session.WaitFrames(10);
  const person::Image empty = session.Screenshot(session.WorkDir() / "empty-room.png");
  ASSERT_FALSE(empty.Empty());

  ASSERT_TRUE(person::DragCardByCaption(session, "Карниз", kCorniceFloorX, kCorniceFloorY));
  ASSERT_TRUE(session.WaitForText("Положение", 60s)) << "the cornice set down and selected\n" << session.Log();
  session.Screenshot(session.WorkDir() / "selected.png");
  // A click on the empty ground beside the room deselects it: the handles over it go.
  session.Click(kCorniceGroundX, kCorniceGroundY);
  ASSERT_TRUE(person::WaitUntil([&] { return session.Boxes().FindText("Положение") == nullptr; }, 30s))
      << "a click on the empty ground deselects the cornice";
  // The pieces are drawn once the model has come and laid them out.
  const person::Box around{kCorniceFloorX - 250, kCorniceFloorY - 150, 500, 300};
  person::Image shot = session.Screenshot();
  const auto end = std::chrono::steady_clock::now() + 30s;
  while (ReadCornice(empty, shot, around).oakPixels < 150 && std::chrono::steady_clock::now() < end) {
    const long long pictures = session.Pictures();
    person::WaitUntil([&] { return session.Pictures() > pictures + 2; }, 2s);
    shot = session.Screenshot();
  }
  shot = session.Screenshot(session.WorkDir() / "placed.png");
  const CorniceSeen seen = ReadCornice(empty, shot, around);
  ASSERT_GE(seen.oakPixels, 150) << "the oak centre on the floor under the drop point";
  SCOPED_TRACE(testing::Message() << seen.oakPixels << " oak pixels in " << seen.oak << ", walnut " << seen.walnutBefore
                                  << " before, " << seen.walnutBeyond << " beyond, " << seen.walnutWithin << " within");
  EXPECT_NEAR(seen.oak.CenterX(), kCorniceFloorX, 120) << "the cornice stands where it was let go";
  EXPECT_NEAR(seen.oak.CenterY(), kCorniceFloorY, 120);
  // The far end is a few pixels across from the start view.
  EXPECT_GE(seen.walnutBefore, 6) << "a walnut end at one end of the centre";
  EXPECT_GE(seen.walnutBeyond, 6) << "a walnut end at the other";
  EXPECT_LT(seen.walnutWithin, seen.oakPixels / 4) << "the ends beside the centre, not over it";
  EXPECT_LT(seen.walnutBefore + seen.walnutBeyond, seen.oakPixels) << "the ends short beside the centre";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_FALSE(session.LogContains("CorniceObject")) << "the model's cornice read without a word\n" << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
