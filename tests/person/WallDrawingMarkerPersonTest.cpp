// Drawing walls in the plan, as a person meets it: «2D» → «Стены» hides the pointer over the plan
// and shows in its place the node marker (an orange square with a dark dot), which follows the
// pointer wherever it goes; «Узлы» ends the drawing and takes the marker away.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// The node marker, when shown.
const person::UiBox* NodeMarker(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.path == "PlanCanvas/PlanUI/CreateNodePoint" && !b.Seen().Empty()) return &b;
  return nullptr;
}

// Waits for the marker to stand with its middle within 3 pixels of (x, y).
std::optional<person::Box> MarkerAt(person::PersonSession& session, int x, int y) {
  const auto there = [&](const person::UiBoxes& b) {
    const person::UiBox* m = NodeMarker(b);
    return m && std::abs(m->Seen().CenterX() - x) <= 3 && std::abs(m->Seen().CenterY() - y) <= 3;
  };
  const person::UiBoxes boxes = session.WaitForBoxes(there, 20s);
  if (!there(boxes)) return std::nullopt;
  return NodeMarker(boxes)->Seen();
}

// Pixels of the box in the marker's orange.
int MarkerOrangePixels(const person::Image& shot, const person::Box& box) {
  int count = 0;
  for (int y = std::max(0, box.y); y < std::min(shot.height, box.Bottom()); ++y)
    for (int x = std::max(0, box.x); x < std::min(shot.width, box.Right()); ++x) {
      const std::uint8_t* p = shot.At(x, y);
      if (p[0] > 220 && p[1] > 120 && p[1] < 180 && p[2] < 60) ++count;
    }
  return count;
}

bool PressShown(person::PersonSession& session, const std::string& caption) {
  const person::UiBoxes boxes = session.WaitForBoxes(
      [&](const person::UiBoxes& b) {
        const person::UiBox* t = b.FindText(caption, true);
        return t && !t->Seen().Empty();
      },
      30s);
  const person::UiBox* t = boxes.FindText(caption, true);
  if (!t || t->Seen().Empty()) return false;
  session.Click(t->Seen().CenterX(), t->Seen().CenterY());
  return true;
}

TEST(WallDrawingMarkerPersonTest, TheNodeMarkerFollowsThePointerWhileWallsAreDrawnAndGoesWithTheMode) {
  PERSON_SESSION_OR_SKIP(session);
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();
  ASSERT_TRUE(PressShown(session, "2D"));
  ASSERT_TRUE(PressShown(session, "Стены"));
  const int x0 = session.ScreenWidth() / 2, y0 = session.ScreenHeight() / 2;
  session.Move(x0, y0);
  const std::optional<person::Box> first = MarkerAt(session, x0, y0);
  ASSERT_TRUE(first) << "the marker under the pointer in the walls mode";
  EXPECT_GE(first->w, 12);
  EXPECT_LE(first->w, 30);
  const long long drawn = session.Pictures();
  ASSERT_TRUE(person::WaitUntil([&] { return session.Pictures() > drawn + 2; }, 20s));
  const person::Image shot = session.Screenshot(session.WorkDir() / "marker.png");
  EXPECT_GT(MarkerOrangePixels(shot, *first), 60) << "the orange square is drawn at the pointer";
  // The dark dot in its middle marks the point.
  const std::uint8_t* middle = shot.At(first->CenterX(), first->CenterY());
  EXPECT_LT(middle[0] + middle[1] + middle[2], 200) << int(middle[0]) << "," << int(middle[1]) << "," << int(middle[2]);

  // It follows the pointer.
  const int x1 = x0 - 180, y1 = y0 + 90;
  session.Move(x1, y1);
  ASSERT_TRUE(MarkerAt(session, x1, y1)) << "the marker follows the pointer";

  // «Узлы» ends the drawing: no marker any more.
  ASSERT_TRUE(PressShown(session, "Узлы"));
  const person::UiBoxes gone = session.WaitForBoxes([](const person::UiBoxes& b) { return NodeMarker(b) == nullptr; }, 20s);
  EXPECT_EQ(NodeMarker(gone), nullptr) << "the marker goes with the walls mode";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
