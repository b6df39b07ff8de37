// The light settings window's sun ring as a person meets it at the program's default window size:
// opened by «Освещение», the ring stands clear of every other control and text of the window; a
// drag from its left to its right brings the ring's handle under the pointer on the right, and the
// room's walls are lit from the new side.
#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

const person::UiBox* Named(const person::UiBoxes& boxes, const std::string& pathEnd) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.path.size() >= pathEnd.size() && b.path.compare(b.path.size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0 &&
        !b.Seen().Empty())
      return &b;
  return nullptr;
}

// The mean difference of the two pictures' pixels inside `box`, 0 to 255.
double MeanDifference(const person::Image& a, const person::Image& b, const person::Box& box) {
  double sum = 0;
  long count = 0;
  for (int y = box.y; y < box.Bottom(); y += 2)
    for (int x = box.x; x < box.Right(); x += 2) {
      const std::uint8_t* p = a.At(x, y);
      const std::uint8_t* q = b.At(x, y);
      sum += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
      count += 3;
    }
  return count ? sum / count : 0;
}

TEST(SunRingPersonTest, ADragAcrossTheRingBringsItsHandleUnderThePointerAndTurnsTheSun) {
  PERSON_SESSION_OR_SKIP(session);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  ASSERT_TRUE(person::ClickRightmostText(session, "Освещение"));
  const std::string ring = "/LightSettingsPanel/SunDirection";
  person::UiBoxes boxes = session.WaitForBoxes([&](const person::UiBoxes& b) { return Named(b, ring) != nullptr; }, 20s);
  const person::UiBox* ringBox = Named(boxes, ring);
  ASSERT_NE(ringBox, nullptr) << "the sun ring is shown";
  const person::Box r = ringBox->Seen();
  EXPECT_GE(r.w, 30) << "big enough to take a pointer: " << r;
  // Nothing of the window runs into the ring, and nothing covers it.
  for (const person::Overlap& o : person::Overlaps(boxes))
    if (o.a->path.find(ring) != std::string::npos || o.b->path.find(ring) != std::string::npos)
      ADD_FAILURE() << person::Describe(*o.a) << "\n  runs into " << person::Describe(*o.b);
  for (const person::UiBox& b : boxes.boxes) {
    if (!b.IsText() || b.path.find("/LightSettingsPanel/") == std::string::npos) continue;
    EXPECT_FALSE(b.Seen().Overlaps(r)) << person::Describe(b) << " over the ring " << r;
  }
  const person::Image before = session.Screenshot(session.WorkDir() / "sun-ring-before.png");

  const int y = r.CenterY();
  session.Drag(r.x + r.w / 6, y, r.Right() - r.w / 6, y);
  boxes = session.WaitForBoxes(
      [&](const person::UiBoxes& b) {
        const person::UiBox* h = Named(b, ring + "/Handle");
        return h && h->Seen().CenterX() > r.CenterX() + r.w / 4;
      },
      10s);
  const person::UiBox* handle = Named(boxes, ring + "/Handle");
  ASSERT_NE(handle, nullptr);
  EXPECT_GT(handle->Seen().CenterX(), r.CenterX() + r.w / 4) << "the handle on the ring's right: " << handle->Seen();
  EXPECT_NEAR(handle->Seen().CenterY(), r.CenterY(), r.h / 6) << "level with the ring's centre: " << handle->Seen();
  session.WaitFrames(4);
  const person::Image after = session.Screenshot(session.WorkDir() / "sun-ring-after.png");
  // The view left of the window: the room's walls take the sun from its new side.
  const person::Box view{200, 120, 600, 450};
  EXPECT_GT(MeanDifference(before, after, view), 1.0) << "the room is lit from the turned sun";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
