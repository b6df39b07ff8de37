// The textured floor grid chosen in the settings, as a person meets it in the window:
// «Настройки» → «Сетка» → «Текстурная», then «Закрыть», lays the grid of the content server's
// bundle over the ground of the plan (its lines differ from the plain line grid's and leave the
// rooms as they were), and «Без сетки» takes it away again; seen from above («2D») it lies on the
// ground beside the room.
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

TEST(TextureGridPersonTest, TheTexturedGridOfTheBundleShowsOverTheGroundAndNoGridTakesItAway) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();
  // The pictures are compared once the start's quality check has set the shadows it keeps.
  ASSERT_TRUE(session.WaitForLog("[AutoGraphicQualityResult]", 120s)) << session.Log();
  session.WaitFrames(10);
  // The view with the room, clear of the panels at its edges; the ground in front of the room;
  // the room's floor.
  constexpr int x0 = 290, y0 = 90, x1 = 1200, y1 = 700;
  constexpr int groundX0 = 290, groundY0 = 645, groundX1 = 1200, groundY1 = 705;
  constexpr int floorX0 = 640, floorY0 = 325, floorX1 = 960, floorY1 = 430;
  ASSERT_TRUE(person::ChooseGridInSettings(session, "Без сетки"));
  const person::Image none = session.Screenshot(session.WorkDir() / "no-grid.png");
  ASSERT_TRUE(person::ChooseGridInSettings(session, "Линии"));
  const person::Image lines = session.Screenshot(session.WorkDir() / "line-grid.png");

  // The textured grid comes with its bundle and its pictures from the content server: the view
  // is looked at until it shows a grid on the ground that is not the line grid.
  ASSERT_TRUE(person::ChooseGridInSettings(session, "Текстурная"));
  person::Image textured;
  const auto until = std::chrono::steady_clock::now() + 60s;
  for (;;) {
    textured = session.Screenshot();
    if (person::ChangedShare(none, textured, groundX0, groundY0, groundX1, groundY1) > 0.01 &&
        person::ChangedShare(lines, textured, x0, y0, x1, y1) > 0.003)
      break;
    if (std::chrono::steady_clock::now() > until || !session.Running()) break;
    session.WaitFrames(5);
  }
  session.Screenshot(session.WorkDir() / "texture-grid.png");
  EXPECT_GT(person::ChangedShare(none, textured, groundX0, groundY0, groundX1, groundY1), 0.01)
      << "the textured grid's lines on the ground";
  EXPECT_GT(person::ChangedShare(lines, textured, x0, y0, x1, y1), 0.003) << "not the line grid in its stead";
  EXPECT_LT(person::ChangedShare(none, textured, groundX0, groundY0, groundX1, groundY1), 0.5)
      << "lines, not a sheet over the ground";
  EXPECT_LT(person::ChangedShare(none, textured, floorX0, floorY0, floorX1, floorY1), 0.01)
      << "the room's floor is not covered";
  EXPECT_FALSE(session.LogContains("TextureGrid:")) << session.Log();

  ASSERT_TRUE(person::ChooseGridInSettings(session, "Без сетки"));
  const person::Image again = session.Screenshot(session.WorkDir() / "no-grid-again.png");
  EXPECT_LT(person::ChangedShare(none, again, groundX0, groundY0, groundX1, groundY1), 0.001) << "no grid again";
  EXPECT_GT(person::ChangedShare(textured, again, groundX0, groundY0, groundX1, groundY1), 0.01) << "the grid has gone";

  // The plan seen from above («2D», where the grid is always on): the textured grid in place of
  // the line grid lies on the ground right of the room, and the room's floor stays clear.
  ASSERT_TRUE(session.ClickText("2D"));
  session.WaitFrames(60);
  constexpr int sideX0 = 1150, sideY0 = 300, sideX1 = 1420, sideY1 = 750;
  constexpr int planFloorX0 = 560, planFloorY0 = 180, planFloorX1 = 1040, planFloorY1 = 420;
  ASSERT_TRUE(person::ChooseGridInSettings(session, "Линии"));
  const person::Image lines2d = session.Screenshot(session.WorkDir() / "plan-line-grid.png");
  ASSERT_TRUE(person::ChooseGridInSettings(session, "Текстурная"));
  const person::Image textured2d = session.Screenshot(session.WorkDir() / "plan-texture-grid.png");
  EXPECT_GT(person::ChangedShare(lines2d, textured2d, sideX0, sideY0, sideX1, sideY1), 0.01) << "the grid beside the room";
  EXPECT_LT(person::ChangedShare(lines2d, textured2d, planFloorX0, planFloorY0, planFloorX1, planFloorY1), 0.002)
      << "the room's floor is not covered";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
