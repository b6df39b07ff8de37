// The walking figure of «Умный дом» through a motion sensor's zone as a person meets it: «Человек»
// dropped by the far wall's left end, then the motion sensor on the far wall's middle, where it
// hangs looking into the room and reads «Нет движения»: the figure beside it stands outside its
// zone. Selected, a click on the floor in the middle of the room sends it there along the plan's
// walking mesh: inside the zone the sensor detects it, its badge rings and reads «Есть движение».
// Selected again and sent into the other far corner, it leaves the zone; the sensor reads
// «Нет движения» once its delay of 30 s has run out.
#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kFigure = "Человек";
constexpr const char* kMotionLook = "SensorMotion";

// The screen points of the start view: the far wall's middle, the floor's far corners beside it
// (the sensor's zone, 110° wide, leaves them out) and the floor in front of the sensor.
constexpr int kWallX = 640, kWallY = 180;
constexpr int kLeftCornerX = 535, kLeftCornerY = 268;
constexpr int kRightCornerX = 750, kRightCornerY = 268;
constexpr int kMiddleX = 575, kMiddleY = 335;

// The motion sensor's badge shows one of its rings now.
bool RingShown(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == "Ring" && b.path.find(std::string(kMotionLook) + "(Clone)") != std::string::npos && !b.Seen().Empty())
      return true;
  return false;
}

// The motion sensor's badge reads `text`.
bool BadgeReads(const person::UiBoxes& boxes, const std::string& text) {
  for (const person::UiBox* t : person::DeviceBadgeTexts(boxes, kMotionLook))
    if (t->text == text) return true;
  return false;
}

std::string BadgeTexts(const person::UiBoxes& boxes) {
  std::string out;
  for (const person::UiBox* t : person::DeviceBadgeTexts(boxes, kMotionLook)) out += "«" + t->text + "» ";
  return out;
}

// The position panel shows the selected piece standing with its centre at half the figure's
// height: the figure is selected.
bool FigureSelected(const person::UiBoxes& boxes) {
  for (const person::UiBox& field : boxes.boxes) {
    if (field.name != "Input" || field.path.find("TransformPanel/Position/Y") == std::string::npos || field.Seen().Empty())
      continue;
    for (const person::UiBox* t : boxes.Texts())
      if (t->Within(field) && t->key != field.key && t->text.rfind("0,89", 0) == 0) return true;
  }
  return false;
}

// The position panel's `axis` ("X", "Y" or "Z") for the selected piece, in metres; negative
// infinity when none shows.
float SelectedCoordinate(const person::UiBoxes& boxes, const std::string& axis) {
  const std::string path = "TransformPanel/Position/" + axis;
  for (const person::UiBox& field : boxes.boxes) {
    if (field.name != "Input" || field.path.find(path) == std::string::npos || field.Seen().Empty()) continue;
    for (const person::UiBox* t : boxes.Texts()) {
      if (!t->Within(field) || t->key == field.key || t->text.empty()) continue;
      std::string number = t->text;
      std::replace(number.begin(), number.end(), ',', '.');
      try {
        return std::stof(number);
      } catch (const std::exception&) {
      }
    }
  }
  return -std::numeric_limits<float>::infinity();
}

// The height the position panel shows for the selected piece, in metres.
float SelectedHeight(const person::UiBoxes& boxes) { return SelectedCoordinate(boxes, "Y"); }

// Clicks at the figure standing on the floor point (x, y) until the side panel shows it selected.
bool SelectFigureStandingAt(person::PersonSession& session, int x, int y) {
  const int offsets[][2] = {{0, -25}, {0, -45}, {-12, -35}, {12, -35}, {0, -65}, {0, -10}};
  for (const auto& o : offsets) {
    session.Click(x + o[0], y + o[1]);
    session.WaitFrames(10);
    if (FigureSelected(session.Boxes())) return true;
  }
  return false;
}

TEST(SmartHomeWalkPersonTest, AFigureWalkingThroughTheMotionSensorsZoneRingsItsAlarmAndItGoesOffAfterTheDelay) {
  person::SessionOptions options;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Умный дом")) << session.Log();
  ASSERT_TRUE(session.ClickText("Умный дом"));
  ASSERT_TRUE(session.WaitForText("Датчик движения", 90s)) << session.Log();
  person::PersonSession::Wait(2s);
  session.Screenshot(session.WorkDir() / "catalog.png");
  // The figure's card comes after the devices'.
  ASSERT_TRUE(person::ScrollToCard(session, kFigure)) << "the figure's card\n" << session.Log();
  session.Screenshot(session.WorkDir() / "catalog-figure.png");
  // The figure first, by the far wall's left end; it is selected.
  ASSERT_TRUE(person::DragCardByCaption(session, kFigure, kLeftCornerX, kLeftCornerY));
  session.WaitFrames(30);
  person::UiBoxes boxes = session.WaitForBoxes(FigureSelected, 30s);
  session.Screenshot(session.WorkDir() / "figure-dropped.png");
  ASSERT_TRUE(FigureSelected(boxes)) << "the dropped figure is selected\n" << session.Log();

  // The sensor on the far wall's middle: beside it, the figure is outside its zone.
  ASSERT_TRUE(person::ScrollToCard(session, "Датчик движения"));
  ASSERT_TRUE(person::DragCardByCaption(session, "Датчик движения", kWallX, kWallY));
  session.WaitFrames(10);
  ASSERT_TRUE(session.WaitForText("Необходим хаб zigbee", 60s)) << session.Log();
  session.WaitFrames(30);
  boxes = session.Boxes();
  session.Screenshot(session.WorkDir() / "sensor-dropped.png");
  // It hangs on the wall it was dropped on, above the floor, and its badge shows its state: off.
  EXPECT_GT(SelectedHeight(boxes), 0.5f) << "the sensor stands on the wall";
  EXPECT_TRUE(BadgeReads(boxes, "Нет движения")) << BadgeTexts(boxes);
  EXPECT_FALSE(BadgeReads(boxes, "Есть движение")) << BadgeTexts(boxes);
  EXPECT_FALSE(RingShown(boxes));
  EXPECT_FALSE(session.LogContains("Detect character")) << "by the wall beside the sensor the figure is outside its zone";

  // Selected and sent into the middle of the room, it walks into the zone: the badge rings and
  // reads the motion.
  ASSERT_TRUE(SelectFigureStandingAt(session, kLeftCornerX, kLeftCornerY)) << "a click on the figure selects it\n" << session.Log();
  session.WaitFrames(5);
  // A click on the selected figure itself opens its menu and does not send it anywhere.
  boxes = session.Boxes();
  const float x = SelectedCoordinate(boxes, "X"), z = SelectedCoordinate(boxes, "Z");
  session.Click(kLeftCornerX, kLeftCornerY - 35);
  session.WaitFrames(60);
  session.Screenshot(session.WorkDir() / "figure-clicked.png");
  boxes = session.Boxes();
  EXPECT_TRUE(FigureSelected(boxes)) << "still selected";
  EXPECT_NEAR(SelectedCoordinate(boxes, "X"), x, 0.02f) << "the figure stays where it stands";
  EXPECT_NEAR(SelectedCoordinate(boxes, "Z"), z, 0.02f) << "the figure stays where it stands";
  session.Click(kMiddleX, kMiddleY);
  ASSERT_TRUE(session.WaitForLog(std::string("Detect character ") + kFigure, 60s)) << session.Log();
  boxes = session.WaitForBoxes(RingShown, 20s);
  session.Screenshot(session.WorkDir() / "alarm-rings.png");
  EXPECT_TRUE(RingShown(boxes)) << "the badge rings";
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return BadgeReads(b, "Есть движение"); }, 20s);
  EXPECT_TRUE(BadgeReads(boxes, "Есть движение")) << BadgeTexts(boxes);
  session.WaitFrames(40);
  session.Screenshot(session.WorkDir() / "figure-in-zone.png");

  // Selected again where it stands and sent into the other far corner, it leaves the zone.
  ASSERT_TRUE(SelectFigureStandingAt(session, kMiddleX, kMiddleY)) << "a click on the figure selects it\n" << session.Log();
  session.WaitFrames(5);
  session.Click(kRightCornerX, kRightCornerY);
  const auto sentOut = std::chrono::steady_clock::now();
  session.WaitFrames(60);
  session.Screenshot(session.WorkDir() / "figure-out-of-zone.png");

  // Its delay after the last detection, the sensor goes off.
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return BadgeReads(b, "Нет движения"); }, 180s);
  const auto offAfter = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - sentOut);
  session.Screenshot(session.WorkDir() / "alarm-off.png");
  ASSERT_TRUE(BadgeReads(boxes, "Нет движения")) << BadgeTexts(boxes) << "\n" << session.Log();
  EXPECT_GE(offAfter.count(), 25) << "not before the delay";
  EXPECT_FALSE(RingShown(boxes));
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
