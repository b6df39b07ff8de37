// The first-person walk, as a person meets it in the window: «От первого лица» among the quick
// buttons hangs the view on the walking figure (the picture changes and the button reads
// «Выйти из прогулки»); the up arrow walks the figure ahead (the picture changes again);
// «Выйти из прогулки» puts the room view back where it was before the walk.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

double FirstPersonChanged(const person::Image& a, const person::Image& b, int x0, int y0, int x1, int y1) {
  if (a.Empty() || b.Empty() || a.width != b.width || a.height != b.height) return 1;
  long changed = 0, all = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::uint8_t* p = a.At(x, y);
      const std::uint8_t* q = b.At(x, y);
      ++all;
      if (std::abs(p[0] - q[0]) > 24 || std::abs(p[1] - q[1]) > 24 || std::abs(p[2] - q[2]) > 24) ++changed;
    }
  return all ? static_cast<double>(changed) / static_cast<double>(all) : 1;
}

// A picture once three pictures 20 frames apart agree in the view's middle.
person::Image FirstPersonStill(person::PersonSession& session) {
  person::Image last = session.Screenshot();
  int still = 0;
  for (int i = 0; i < 60 && still < 2; ++i) {
    session.WaitFrames(20);
    person::Image now = session.Screenshot();
    still = FirstPersonChanged(last, now, 400, 120, 1100, 600) < 0.001 ? still + 1 : 0;
    last = now;
  }
  return last;
}

TEST(FirstPersonPersonTest, TheWalkBeginsWalksAndEndsWhereTheViewWas) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("От первого лица", 120s)) << session.Log();
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();
  const person::Image room = FirstPersonStill(session);
  session.Screenshot(session.WorkDir() / "room.png");
  ASSERT_TRUE(session.ClickText("От первого лица"));
  ASSERT_TRUE(session.WaitForText("Выйти из прогулки", 20s)) << "the button follows the walk";
  const person::Image walk = FirstPersonStill(session);
  session.Screenshot(session.WorkDir() / "walk.png");
  EXPECT_GT(FirstPersonChanged(room, walk, 400, 120, 1100, 600), 0.05) << "the view hangs on the figure";
  // Ahead for a second, the pointer over the view.
  session.Move(750, 400);
  session.KeyDown("Up");
  session.WaitFrames(40);
  session.KeyUp("Up");
  const person::Image walked = FirstPersonStill(session);
  session.Screenshot(session.WorkDir() / "walked.png");
  EXPECT_GT(FirstPersonChanged(walk, walked, 400, 120, 1100, 600), 0.02) << "the figure walked";
  ASSERT_TRUE(session.ClickText("Выйти из прогулки"));
  ASSERT_TRUE(session.WaitForText("От первого лица", 20s));
  const person::Image back = FirstPersonStill(session);
  session.Screenshot(session.WorkDir() / "back.png");
  EXPECT_LT(FirstPersonChanged(room, back, 400, 120, 1100, 600), 0.01) << "the room view is back";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
