// The start screen as a person first sees it, on screens of the usual sizes.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/support/TempDir.h"

namespace {

struct Screen {
  int width, height;
};

std::string ScreenName(const ::testing::TestParamInfo<Screen>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class StartScreenPersonTest : public ::testing::TestWithParam<Screen> {};

// The window fills the screen it opens on, and what it shows is the interface the program says it
// draws, over the room.
TEST_P(StartScreenPersonTest, TheWindowOpensToFitTheScreen) {
  const Screen screen = GetParam();
  person::SessionOptions options;
  options.screenWidth = screen.width;
  options.screenHeight = screen.height;
  PERSON_SESSION_OR_SKIP(session, options);

  const person::Box window = session.Window();
  EXPECT_EQ(window.x, 0);
  EXPECT_EQ(window.y, 0);
  EXPECT_EQ(window.w, screen.width);
  EXPECT_EQ(window.h, screen.height);

  const person::UiBoxes boxes = session.Boxes();
  ASSERT_FALSE(boxes.Empty());
  EXPECT_EQ(boxes.screenWidth, window.w);
  EXPECT_EQ(boxes.screenHeight, window.h);
  EXPECT_FALSE(boxes.Controls().empty());
  EXPECT_FALSE(boxes.Texts().empty());

  const person::Image shot = session.Screenshot(session.WorkDir() / "start.png");
  ASSERT_FALSE(shot.Empty());
  EXPECT_EQ(shot.width, window.w);
  EXPECT_EQ(shot.height, window.h);
  std::set<int> colours;
  for (int y = 0; y < shot.height; y += 16)
    for (int x = 0; x < shot.width; x += 16) {
      const std::uint8_t* p = shot.At(x, y);
      colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
    }
  EXPECT_GT(colours.size(), 20u) << "the window shows hardly anything";

  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

INSTANTIATE_TEST_SUITE_P(Screens, StartScreenPersonTest, ::testing::Values(Screen{1280, 720}, Screen{1920, 1080}),
                         ScreenName);

// The size the window had when it closed is the size it opens at next time, cut to the screen.
TEST(WindowSizePersonTest, TheWindowOpensAtItsLastSizeCutToTheScreen) {
  testing_support::TempDir data;
  {
    person::SessionOptions options;
    options.screenWidth = 1280;
    options.screenHeight = 720;
    options.dataDir = data.Path();
    PERSON_SESSION_OR_SKIP(session, options);
    EXPECT_EQ(session.Stop(), 0);
  }
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  options.dataDir = data.Path();
  PERSON_SESSION_OR_SKIP(session, options);
  const person::Box window = session.Window();
  EXPECT_EQ(window.w, 1280);
  EXPECT_EQ(window.h, 720);
  // Centred on the larger screen.
  EXPECT_EQ(window.x, (1600 - 1280) / 2);
  EXPECT_EQ(window.y, (900 - 720) / 2);
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
