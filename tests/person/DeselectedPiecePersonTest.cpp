// A piece set down in the room shows its size lines (black) and its distance lines to the walls
// (blue) while it is selected; a click on the empty ground beside the room deselects it, and then
// none of its lines is left drawn over the room.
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

// Pixels of the view drawn in the lines' colours: pure blue or near black (the white sofa, the
// grey walls, the floor and the grid have neither).
int LinePixels(const person::Image& shot) {
  int count = 0;
  for (int y = kViewY0; y < kViewY1 && y < shot.height; ++y)
    for (int x = kViewX0; x < kViewX1 && x < shot.width; ++x) {
      const std::uint8_t* p = shot.At(x, y);
      const bool blue = p[2] >= 160 && p[0] <= 60 && p[1] <= 60;
      const bool black = p[0] <= 40 && p[1] <= 40 && p[2] <= 40;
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
  EXPECT_GT(selected, empty + 150) << "the selected sofa shows its lines (the measure sees them)";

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

}  // namespace
