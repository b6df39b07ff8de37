// The floor grid chosen in the settings, as a person meets it in the window: «Настройки» → «Сетка»
// → «Простая» lays the plain textured grid over the ground (its lines show around the room), and
// «Без сетки» takes every grid away.
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

TEST(SimpleGridPersonTest, ThePlainGridShowsOverTheGroundAndNoGridTakesItAway) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();
  // The pictures are compared once the start's quality check has set the shadows it keeps.
  ASSERT_TRUE(session.WaitForLog("[AutoGraphicQualityResult]", 120s)) << session.Log();
  ASSERT_TRUE(session.ClickText("Настройки"));
  ASSERT_TRUE(session.WaitForText("Сетка", 20s)) << "the settings' grid row";
  session.WaitFrames(10);
  ASSERT_TRUE(person::PickGridInSettings(session, "Без сетки"));
  const person::Image none = session.Screenshot(session.WorkDir() / "no-grid.png");
  ASSERT_TRUE(person::PickGridInSettings(session, "Простая"));
  const person::Image plain = session.Screenshot(session.WorkDir() / "plain-grid.png");
  // The view left of the settings, the room in it: the grid's lines run over the ground around it.
  EXPECT_GT(person::ChangedShare(none, plain, 290, 90, 1200, 700), 0.003) << "the grid's lines on the ground";
  ASSERT_TRUE(person::PickGridInSettings(session, "Без сетки"));
  const person::Image again = session.Screenshot(session.WorkDir() / "no-grid-again.png");
  EXPECT_LT(person::ChangedShare(none, again, 290, 90, 1200, 700), 0.0005) << "no grid again";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
