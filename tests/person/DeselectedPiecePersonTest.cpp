// What a selection draws goes with it, as a person meets it in the window:
// - a piece set down in the room shows its size lines (black) and its distance lines to the walls
//   (blue) while it is selected; a click on the empty ground beside the room deselects it, and then
//   none of its lines is left drawn over the room;
// - a wall clicked shows its blue outline and its panel; a click on the empty ground closes the
//   panel and takes the outline away.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// The room in the start view at 1280 × 720, clear of the panels: the sofa is set down at its
// middle, and a click on the ground beside the room hits no piece.
constexpr int kViewX0 = 240, kViewY0 = 70, kViewX1 = 1080, kViewY1 = 580;
constexpr int kDropX = 640, kDropY = 300;
constexpr int kEmptyGroundX = 1000, kEmptyGroundY = 450;

// Pixels of the view drawn in the lines' colours: pure blue or black (the white sofa, the grey
// walls, the floor and the grid have neither; the sun's shadows stay well above black).
int LinePixels(const person::Image& shot) {
  int count = 0;
  for (int y = kViewY0; y < kViewY1 && y < shot.height; ++y)
    for (int x = kViewX0; x < kViewX1 && x < shot.width; ++x) {
      const std::uint8_t* p = shot.At(x, y);
      const bool blue = p[2] >= 160 && p[0] <= 60 && p[1] <= 60;
      const bool black = p[0] <= 12 && p[1] <= 12 && p[2] <= 12;
      if (blue || black) ++count;
    }
  return count;
}

TEST(DeselectedPiecePersonTest, NoLineOfAPieceIsLeftDrawnOnceItIsDeselected) {
  PERSON_SESSION_OR_SKIP(session);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  for (const char* entry : {"Гостиная", "Разное"}) {
    const person::UiBoxes boxes =
        session.WaitForBoxes([&](const person::UiBoxes& b) { return person::CatalogListEntry(b, entry) != nullptr; }, 30s);
    const person::UiBox* e = person::CatalogListEntry(boxes, entry);
    ASSERT_NE(e, nullptr) << entry << "\n" << session.Log();
    session.Click(e->Seen().CenterX(), e->Seen().CenterY());
  }
  const std::string sofa = "Угловой диван";
  session.WaitForBoxes([&](const person::UiBoxes& b) { return person::ShownCard(b, sofa) != nullptr; }, 60s);
  person::PersonSession::Wait(2s);  // the cards' pictures come in
  session.WaitFrames(5);
  const int empty = LinePixels(session.Screenshot(session.WorkDir() / "empty-room.png"));

  ASSERT_TRUE(person::DragCardByCaption(session, sofa, kDropX, kDropY)) << session.Log();
  ASSERT_TRUE(session.WaitForText("Положение", 90s)) << "the set-down sofa is selected\n" << session.Log();
  session.WaitFrames(10);
  const int selected = LinePixels(session.Screenshot(session.WorkDir() / "selected.png"));
  EXPECT_GT(selected, empty + 100) << "the selected sofa shows its lines (the measure sees them)";

  session.Click(kEmptyGroundX, kEmptyGroundY);
  ASSERT_TRUE(person::WaitUntil([&] { return session.Boxes().FindText("Положение") == nullptr; }, 30s))
      << "a click on the empty ground deselects the sofa";
  session.WaitFrames(10);
  const int deselected = LinePixels(session.Screenshot(session.WorkDir() / "deselected.png"));
  EXPECT_LE(deselected, empty + 40) << "the deselected sofa leaves none of its lines: " << deselected
                                    << " line pixels against " << empty << " in the empty room and " << selected
                                    << " while selected";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

// Pixels of the view in the selection outline's blue.
int OutlinePixels(const person::Image& shot) {
  int count = 0;
  for (int y = kViewY0; y < kViewY1 && y < shot.height; ++y)
    for (int x = kViewX0; x < kViewX1 && x < shot.width; ++x) {
      const std::uint8_t* p = shot.At(x, y);
      if (p[2] >= 160 && p[0] <= 60 && p[1] <= 60) ++count;
    }
  return count;
}

TEST(DeselectedWallPersonTest, TheWallsOutlineGoesWithAClickOnTheEmptyGround) {
  PERSON_SESSION_OR_SKIP(session);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  session.WaitFrames(10);
  const int before = OutlinePixels(session.Screenshot(session.WorkDir() / "room.png"));
  // The back wall, above the floor in the middle of the start view.
  session.Click(640, 150);
  ASSERT_TRUE(session.WaitForText("Толщина", 30s)) << "the wall's panel\n" << session.Log();
  session.WaitFrames(10);
  const int selected = OutlinePixels(session.Screenshot(session.WorkDir() / "wall-selected.png"));
  EXPECT_GT(selected, before + 200) << "the clicked wall shows its outline (the measure sees it)";
  session.Click(kEmptyGroundX, kEmptyGroundY);
  ASSERT_TRUE(person::WaitUntil([&] { return session.Boxes().FindText("Толщина") == nullptr; }, 30s))
      << "a click on the empty ground closes the wall's panel";
  session.WaitFrames(10);
  const int after = OutlinePixels(session.Screenshot(session.WorkDir() / "wall-left.png"));
  EXPECT_LE(after, before + 40) << "the wall's outline goes: " << after << " outline pixels against " << before
                                << " before and " << selected << " while selected";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
