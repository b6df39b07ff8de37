// Several pieces taken together: two chairs set down on the floor, a frame dragged over both with
// Ctrl held selects the two, and a drag of one of them moves both as one, each keeping its place
// beside the other.
#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// Where the start view shows the room's floor: the two chairs stand left and right of its middle.
constexpr int kLeftX = 580, kRightX = 710, kFloorY = 320;

// The input of the bottom position panel for `axis` ("X", "Z"), shown for the selection.
const person::UiBox* FramePositionField(const person::UiBoxes& boxes, const std::string& axis) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == "Input" && b.path.find("TransformPanel/Position/" + axis + "/") != std::string::npos &&
        !b.Seen().Empty())
      return &b;
  return nullptr;
}

// The metres the panel shows on `axis` ("-4,1519"), or none.
std::optional<float> FrameShown(const person::UiBoxes& boxes, const std::string& axis) {
  const person::UiBox* field = FramePositionField(boxes, axis);
  if (!field) return std::nullopt;
  for (const person::UiBox* t : boxes.Texts())
    if (t->Within(*field) && t->key != field->key && !t->text.empty()) {
      std::string number = t->text;
      std::replace(number.begin(), number.end(), ',', '.');
      try {
        return std::stof(number);
      } catch (const std::exception&) {
        return std::nullopt;
      }
    }
  return std::nullopt;
}

// Where the selection stands as the position panel shows it: {X, Z} once both are shown.
std::optional<std::pair<float, float>> FrameShownPlace(person::PersonSession& session) {
  const person::UiBoxes boxes = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return FrameShown(b, "X") && FrameShown(b, "Z"); }, 20s);
  const std::optional<float> x = FrameShown(boxes, "X"), z = FrameShown(boxes, "Z");
  if (!x || !z) return std::nullopt;
  return std::pair{*x, *z};
}

// A drag of a piece as a person's hand makes it: pressed and held a moment, then moved in steps.
void FrameDragPiece(person::PersonSession& session, int x, int y, int dx, int dy) {
  session.Move(x, y);
  session.Press(1);
  session.WaitFrames(4);
  constexpr int kSteps = 12;
  for (int i = 1; i <= kSteps; ++i) session.Move(x + dx * i / kSteps, y + dy * i / kSteps);
  session.WaitFrames(2);
  session.Release(1);
  session.WaitFrames(20);
}

// The blue chair's pixels in a column band of the window: how many, and their middle. Blue well
// above red and green, so the chair counts in the sun and in a wall's shadow alike (about
// 16, 19, 73 there).
struct BluePatch {
  int count = 0;
  double x = 0, y = 0;
};

BluePatch BlueIn(const person::Image& shot, int x0, int x1, int y0, int y1) {
  BluePatch patch;
  long long sx = 0, sy = 0;
  for (int y = std::max(0, y0); y < std::min(shot.height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(shot.width, x1); ++x) {
      const std::uint8_t* p = shot.At(x, y);
      if (p[2] > 60 && p[2] > 2 * p[0] + 20 && p[2] > 2 * p[1] + 20) {
        ++patch.count;
        sx += x;
        sy += y;
      }
    }
  if (patch.count) {
    patch.x = static_cast<double>(sx) / patch.count;
    patch.y = static_cast<double>(sy) / patch.count;
  }
  return patch;
}

// The chairs' bands: left and right of the middle between them, over the view (below the toolbars,
// above the position panel).
constexpr int kMiddleX = (kLeftX + kRightX) / 2, kViewTop = 120, kViewBottom = 600;
BluePatch LeftChair(const person::Image& shot) { return BlueIn(shot, kLeftX - 150, kMiddleX, kViewTop, kViewBottom); }
BluePatch RightChair(const person::Image& shot) { return BlueIn(shot, kMiddleX, kRightX + 150, kViewTop, kViewBottom); }

// The drag ends with the pointer past the room's front wall: the room keeps the selection's box
// inside, and the chairs must stay in the box (the panel reads the box, each chair its own place).
TEST(FrameSelectionPersonTest, ACtrlFrameOverTwoChairsSelectsBothAndADragMovesThemTogether) {
  PERSON_SESSION_OR_SKIP(session);
  const std::optional<person::Box> card = person::OpenTheChairs(session);
  ASSERT_TRUE(card) << session.Log();
  const int grabY = card->y + card->h / 3;
  std::vector<std::pair<float, float>> placedAt;  // each chair's X and Z as it was set down
  for (int x : {kLeftX, kRightX}) {
    session.Drag(card->CenterX(), grabY, x, kFloorY, 1, 16);
    ASSERT_TRUE(session.WaitForText("Положение", 90s)) << "the set-down chair is selected\n" << session.Log();
    session.WaitFrames(20);
    const std::optional<std::pair<float, float>> place = FrameShownPlace(session);
    ASSERT_TRUE(place) << "the set-down chair's place";
    placedAt.push_back(*place);
  }
  ASSERT_GT(std::abs(placedAt[1].first - placedAt[0].first), 0.5f) << "two chairs apart";
  const person::Image placed = session.Screenshot(session.WorkDir() / "two-chairs.png");
  const BluePatch left = LeftChair(placed), right = RightChair(placed);
  ASSERT_GT(left.count, 200) << "a chair stands on the left";
  ASSERT_GT(right.count, 200) << "a chair stands on the right";

  // Ctrl held, a frame dragged from the floor above-left of both chairs to below-right of them.
  session.KeyDown("ctrl");
  session.Drag(kLeftX - 130, kFloorY - 130, kRightX + 130, kFloorY + 110, 1, 16);
  session.KeyUp("ctrl");
  session.WaitFrames(20);
  const person::Image framed = session.Screenshot(session.WorkDir() / "framed.png");
  // Nothing moved while the frame was drawn and the view did not turn (the selection's lines
  // drawn over the chairs shift their blue a little).
  EXPECT_NEAR(LeftChair(framed).x, left.x, 15);
  EXPECT_NEAR(RightChair(framed).x, right.x, 15);
  // The position panel shows the selection of both: it stands between the chairs.
  const std::optional<std::pair<float, float>> both = FrameShownPlace(session);
  ASSERT_TRUE(both) << "the framed chairs are selected\n" << session.Log();
  EXPECT_NEAR(both->first, (placedAt[0].first + placedAt[1].first) / 2, 0.1f) << "between the two chairs";

  // The left chair pressed and dragged toward the viewer: the selection moves.
  FrameDragPiece(session, static_cast<int>(left.x), static_cast<int>(left.y), 0, 80);
  session.Screenshot(session.WorkDir() / "moved-together.png");
  // The selection catches up with the pointer over the next frames: its place is read once it
  // stands still.
  std::optional<std::pair<float, float>> movedBoth = FrameShownPlace(session);
  for (int i = 0; i < 10 && movedBoth; ++i) {
    session.WaitFrames(20);
    const std::optional<std::pair<float, float>> again = FrameShownPlace(session);
    if (!again) break;
    const bool still = std::abs(again->first - movedBoth->first) < 0.01f &&
                       std::abs(again->second - movedBoth->second) < 0.01f;
    movedBoth = again;
    if (still) break;
  }
  ASSERT_TRUE(movedBoth) << "the two chairs are still selected";
  const float dx = movedBoth->first - both->first, dz = movedBoth->second - both->second;
  ASSERT_GT(std::hypot(dx, dz), 0.2f) << "the selection moved";

  // Each chair on its own, after a click on the empty floor lets the selection go: both moved by
  // the selection's own step.
  session.Key("Escape");
  session.Click(kMiddleX, kViewBottom - 40);
  session.WaitFrames(10);
  const person::Image after = session.Screenshot(session.WorkDir() / "released.png");
  const BluePatch chairs[2] = {LeftChair(after), RightChair(after)};
  for (int i = 0; i < 2; ++i) {
    ASSERT_GT(chairs[i].count, 200) << "chair " << i << " is in view";
    session.Click(static_cast<int>(chairs[i].x), static_cast<int>(chairs[i].y));
    session.WaitFrames(10);
    const std::optional<std::pair<float, float>> place = FrameShownPlace(session);
    ASSERT_TRUE(place) << "chair " << i << " selected by a click";
    EXPECT_NEAR(place->first - placedAt[i].first, dx, 0.05f) << "chair " << i;
    EXPECT_NEAR(place->second - placedAt[i].second, dz, 0.05f) << "chair " << i;
  }
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
