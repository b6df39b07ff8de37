// The plan's view answers the wheel as a person turns it over the plan: up brings the plan nearer
// (the room drawn wider), down takes it away, about the view's middle wherever the pointer is.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// The leftmost and rightmost columns of the row `y` drawn in the plan's dark wall colour, from
// `fromX` to `toX`: the room's walls as far as they are seen on that row.
std::pair<int, int> PlanWheelWallsOnRow(const person::Image& shot, int y, int fromX, int toX) {
  int left = -1, right = -1;
  for (int x = fromX; x < toX; ++x) {
    const std::uint8_t* p = shot.At(x, y);
    const bool wall = p[0] < 80 && p[1] < 80 && p[2] < 90 && p[2] >= p[0];
    if (!wall) continue;
    if (left < 0) left = x;
    right = x;
  }
  return {left, right};
}

TEST(PlanWheelPersonTest, TheWheelOverThePlanBringsItNearerAndTakesItAway) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("2D"));
  session.Wait(2s);
  ASSERT_TRUE(session.ClickText("2D"));
  session.Wait(1s);
  session.WaitFrames(30);
  const int y = 450;
  const person::Image start = session.Screenshot(session.WorkDir() / "plan.png");
  const auto [left0, right0] = PlanWheelWallsOnRow(start, y, 300, 1300);
  ASSERT_GT(left0, 0) << "the room's walls in the plan";
  ASSERT_GT(right0 - left0, 300) << "the room's walls in the plan";
  // Up over the room's middle: nearer.
  session.Move(800, y);
  session.WaitFrames(5);
  session.Scroll(800, y, 2);
  session.WaitFrames(40);
  const person::Image nearer = session.Screenshot(session.WorkDir() / "plan-nearer.png");
  const auto [left1, right1] = PlanWheelWallsOnRow(nearer, y, 270, 1600);
  EXPECT_GT(right1 - left1, (right0 - left0) * 21 / 20) << "the wheel up brings the plan nearer: "
                                                       << left0 << ".." << right0 << " then " << left1 << ".." << right1;
  // Down: away again, smaller than it was after the wheel up.
  session.Scroll(800, y, -4);
  session.WaitFrames(40);
  const person::Image farther = session.Screenshot(session.WorkDir() / "plan-farther.png");
  const auto [left2, right2] = PlanWheelWallsOnRow(farther, y, 270, 1600);
  EXPECT_LT(right2 - left2, right1 - left1) << "the wheel down takes the plan away: " << left2 << ".." << right2;
  // Up over the room's left wall: the plan comes nearer about the view's middle (this build takes
  // the touch mapping, which keeps the view's centre where it was), not about the pointer.
  const int wallX = left2 + 4;
  session.Move(wallX, y);
  session.WaitFrames(5);
  session.Scroll(wallX, y, 2);
  session.WaitFrames(40);
  const person::Image atWall = session.Screenshot(session.WorkDir() / "plan-nearer-at-wall.png");
  const auto [left3, right3] = PlanWheelWallsOnRow(atWall, y, 270, 1600);
  EXPECT_GT(right3 - left3, (right2 - left2) * 21 / 20) << "nearer: " << left3 << ".." << right3;
  EXPECT_NEAR((left3 + right3) / 2, (left2 + right2) / 2, 12)
      << "the room's middle stays in the view's middle: " << left2 << ".." << right2 << " then " << left3 << ".." << right3;
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
