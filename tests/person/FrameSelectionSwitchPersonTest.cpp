// The camera panel's «Выделить рамкой» as a person uses it: two chairs set down, the switch
// pressed (it lights), a frame dragged over both without Ctrl selects the two (the position panel
// shows their middle), and the switch goes off with the finished frame.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

constexpr int kLeftX = 580, kRightX = 710, kFloorY = 320;

// The metres the position panel shows on `axis`, or none.
std::optional<float> Shown(const person::UiBoxes& boxes, const std::string& axis) {
  const person::UiBox* field = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == "Input" && b.path.find("TransformPanel/Position/" + axis + "/") != std::string::npos &&
        !b.Seen().Empty())
      field = &b;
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

std::optional<float> ShownX(person::PersonSession& session) {
  return Shown(session.WaitForBoxes([](const person::UiBoxes& b) { return Shown(b, "X").has_value(); }, 20s), "X");
}

// The switch's face a little inside its left edge, where its label does not reach.
bool Lit(const person::Image& shot, const person::Box& button) {
  const std::uint8_t* p = shot.At(button.x + 4, button.CenterY());
  return p[2] > 200 && p[0] < 180;
}

TEST(FrameSelectionSwitchPersonTest, TheSwitchLetsAPlainFrameSelectTwoChairsAndGoesOffAfterIt) {
  PERSON_SESSION_OR_SKIP(session);
  const std::optional<person::Box> card = person::OpenTheChairs(session);
  ASSERT_TRUE(card) << session.Log();
  std::vector<float> placedX;
  for (int x : {kLeftX, kRightX}) {
    session.Drag(card->CenterX(), card->y + card->h / 3, x, kFloorY, 1, 16);
    ASSERT_TRUE(session.WaitForText("Положение", 90s)) << session.Log();
    session.WaitFrames(20);
    const std::optional<float> at = ShownX(session);
    ASSERT_TRUE(at) << "the set-down chair's place";
    placedX.push_back(*at);
  }
  ASSERT_GT(std::abs(placedX[1] - placedX[0]), 0.5f) << "two chairs apart";

  const person::UiBoxes boxes = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return b.FindText("Выделить рамкой", true) != nullptr; }, 20s);
  const person::UiBox* caption = boxes.FindText("Выделить рамкой", true);
  ASSERT_NE(caption, nullptr) << "the camera panel's frame switch";
  const person::UiBox* button = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == "FrameSelectionButton" && !b.Seen().Empty()) button = &b;
  ASSERT_NE(button, nullptr);
  const person::Box face = button->Seen();
  EXPECT_FALSE(Lit(session.Screenshot(), face)) << "lit before it was pressed";
  session.Click(face.CenterX(), face.CenterY());
  session.WaitFrames(6);
  EXPECT_TRUE(Lit(session.Screenshot(session.WorkDir() / "switch-on.png"), face)) << "the switch did not light";

  // A frame from the floor above-left of both chairs to below-right of them, no key held.
  session.Drag(kLeftX - 130, kFloorY - 130, kRightX + 130, kFloorY + 110, 1, 16);
  session.WaitFrames(20);
  session.Screenshot(session.WorkDir() / "framed.png");
  const person::UiBoxes after = session.WaitForBoxes(
      [&](const person::UiBoxes& b) {
        const std::optional<float> x = Shown(b, "X");
        return x && std::abs(*x - (placedX[0] + placedX[1]) / 2) < 0.1f;
      },
      20s);
  const std::optional<float> both = Shown(after, "X");
  ASSERT_TRUE(both) << "nothing is selected after the frame\n" << session.Log();
  EXPECT_NEAR(*both, (placedX[0] + placedX[1]) / 2, 0.1f) << "the frame did not take both chairs";
  EXPECT_FALSE(Lit(session.Screenshot(), face)) << "the switch stayed on after the frame";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
