// A door contact joined to a hub as a person does it in the real program: the «Центр управления»
// hub and the «Датчик открытия» contact of the «Умный дом» catalog dragged onto the floor side by
// side; the selected contact's connection panel in the side panel says which hub it needs, its
// «Выбрать хаб» button opens the choice of hubs in the right slot with the hub listed, ticking the
// hub attaches the contact and the panel then reads that it is connected; moved through the position
// panel beyond the hub's reach it reads that it is out of range; «Отключить от хаба» takes it off.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// The shown text box that reads `text`, inside the side panel's or the finder's boxes.
const person::UiBox* Shown(const person::UiBoxes& boxes, const std::string& text) {
  for (const person::UiBox* t : boxes.Texts())
    if (t->text == text && !t->Seen().Empty()) return t;
  return nullptr;
}

// The X input of the bottom position panel, shown for the selected piece.
const person::UiBox* PositionXField(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == "Input" && b.path.find("TransformPanel/Position/X") != std::string::npos && !b.Seen().Empty()) return &b;
  return nullptr;
}

// The selected piece's X in metres as the position panel shows it ("-4,1519").
std::optional<float> ShownPositionX(person::PersonSession& session) {
  const person::UiBoxes boxes =
      session.WaitForBoxes([](const person::UiBoxes& b) { return PositionXField(b) != nullptr; }, 20s);
  const person::UiBox* field = PositionXField(boxes);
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

// Right-clicks the shown badge of the device whose look is `look`.
bool RightClickBadge(person::PersonSession& session, const std::string& look) {
  const auto badge = [&look](const person::UiBoxes& b) -> const person::UiBox* {
    for (const person::UiBox& x : b.boxes)
      if (x.name == "Background" && x.path.find(look + "(Clone)") != std::string::npos && !x.Seen().Empty()) return &x;
    return nullptr;
  };
  const person::UiBoxes boxes = session.WaitForBoxes([&](const person::UiBoxes& b) { return badge(b) != nullptr; }, 20s);
  const person::UiBox* shown = badge(boxes);
  if (!shown) return false;
  session.Click(shown->Seen().CenterX(), shown->Seen().CenterY(), 3);
  return true;
}

TEST(SmartHomeHubsPersonTest, ADoorContactIsJoinedToTheHubThroughItsConnectionPanel) {
  person::SessionOptions options;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Умный дом")) << session.Log();
  ASSERT_TRUE(session.ClickText("Умный дом"));
  ASSERT_TRUE(session.WaitForText("Центр управления", 90s)) << session.Log();
  person::PersonSession::Wait(2s);
  ASSERT_TRUE(person::DragCardByCaption(session, "Центр управления", 560, 400));
  session.WaitFrames(30);
  // The new hub is selected: the position panel shows where it stands.
  const std::optional<float> hubX = ShownPositionX(session);
  ASSERT_TRUE(hubX) << session.Log();
  ASSERT_TRUE(session.WaitForText("Датчик открытия", 30s));
  ASSERT_TRUE(person::DragCardByCaption(session, "Датчик открытия", 720, 420));
  session.WaitFrames(10);
  session.Screenshot(session.WorkDir() / "contact-dropped.png");

  // The new contact is selected: its connection panel says which hub it needs.
  ASSERT_TRUE(session.WaitForText("Необходим хаб zigbee", 60s)) << session.Log();
  person::UiBoxes boxes = session.Boxes();
  const person::UiBox* needed = Shown(boxes, "Необходим хаб zigbee");
  ASSERT_NE(needed, nullptr);
  EXPECT_FALSE(needed->textCut) << needed->Seen();
  EXPECT_NE(Shown(boxes, "Не подключен"), nullptr);
  session.Screenshot(session.WorkDir() / "contact-needs-hub.png");

  // «Выбрать хаб» opens the choice of hubs with the hub listed.
  ASSERT_TRUE(session.ClickText("Выбрать хаб"));
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return person::FinderCellToggle(b, "Центр управления") != nullptr; }, 30s);
  const person::UiBox* toggle = person::FinderCellToggle(boxes, "Центр управления");
  ASSERT_NE(toggle, nullptr) << "the hub is offered\n" << session.Log();
  ASSERT_NE(Shown(boxes, "Выбор объекта"), nullptr);
  session.Screenshot(session.WorkDir() / "hub-choice.png");
  session.Click(toggle->Seen().CenterX(), toggle->Seen().CenterY());
  ASSERT_TRUE(session.WaitForLog("AttachSensorToHub", 20s)) << session.Log();
  session.WaitFrames(5);
  session.Screenshot(session.WorkDir() / "hub-ticked.png");

  // Back in the side panel the contact reads connected.
  ASSERT_TRUE(session.ClickText("Закрыть"));
  ASSERT_TRUE(session.WaitForText("Подключен к хабу Центр управления", 30s)) << session.Log();
  boxes = session.Boxes();
  EXPECT_NE(Shown(boxes, "Подключен"), nullptr);
  EXPECT_NE(Shown(boxes, "Отключить от хаба"), nullptr);
  EXPECT_EQ(Shown(boxes, "Выбрать хаб"), nullptr);
  session.Screenshot(session.WorkDir() / "contact-connected.png");

  // Typed into the position panel, the contact's X takes it 4.5 m further from the hub than the hub's
  // reach of 4 m: selected again, its panel reads that it lies out of range.
  {
    const std::optional<float> contactX = ShownPositionX(session);
    ASSERT_TRUE(contactX);
    const float away = *contactX + (*contactX >= *hubX ? 4.5f : -4.5f);
    const person::UiBoxes now = session.Boxes();
    const person::UiBox* field = PositionXField(now);
    ASSERT_NE(field, nullptr);
    std::ostringstream typed;
    typed << std::fixed << std::setprecision(2) << away;
    std::string text = typed.str();
    std::replace(text.begin(), text.end(), '.', ',');  // as the panel shows its numbers
    // Into the field: every old character taken back, one a frame and a few more than it shows (a
    // key pressed twice in one frame counts once), the new number confirmed.
    session.Click(field->Seen().CenterX(), field->Seen().CenterY());
    session.WaitFrames(3);
    for (int i = 0; i < 12; ++i) {
      session.Key("BackSpace");
      session.WaitFrames(1);
    }
    session.Type(text);
    session.Key("Return");
    session.WaitFrames(20);
    const std::optional<float> movedX = ShownPositionX(session);
    ASSERT_TRUE(movedX);
    EXPECT_NEAR(*movedX, away, 0.05f) << "the contact stands where it was typed";
    session.Screenshot(session.WorkDir() / "contact-moved.png");
    // The hub's badge, then the contact's (a right click on a badge selects its device).
    ASSERT_TRUE(RightClickBadge(session, "SensorHub"));
    ASSERT_TRUE(session.WaitForText("Центр управления", 20s));
    session.WaitFrames(10);
    ASSERT_TRUE(RightClickBadge(session, "SensorOpenClose"));
    const bool outOfRange = session.WaitForText("Не в зоне действия", 30s);
    session.Screenshot(session.WorkDir() / "contact-out-of-range.png");
    ASSERT_TRUE(outOfRange) << session.Log();
    boxes = session.Boxes();
    EXPECT_NE(Shown(boxes, "Подключен к хабу Центр управления"), nullptr) << "it stays attached";
    EXPECT_EQ(Shown(boxes, "Подключен"), nullptr);
  }

  // «Отключить от хаба» takes it off again.
  ASSERT_TRUE(session.ClickText("Отключить от хаба"));
  ASSERT_TRUE(session.WaitForText("Необходим хаб zigbee", 30s)) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

// Pixels of `a` and `b` inside the box that differ clearly.
int Changed(const person::Image& a, const person::Image& b, const person::Box& box) {
  int changed = 0;
  for (int y = std::max(0, box.y); y < std::min({a.height, b.height, box.Bottom()}); ++y)
    for (int x = std::max(0, box.x); x < std::min({a.width, b.width, box.Right()}); ++x) {
      const std::uint8_t* p = a.At(x, y);
      const std::uint8_t* q = b.At(x, y);
      if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 90) ++changed;
    }
  return changed;
}

// A motion sensor dropped on the wall is selected: its zone (radius 5, angle 110) is drawn until
// a click elsewhere deselects it.
TEST(SmartHomeHubsPersonTest, AMotionSensorDrawsItsZoneWhileItIsSelected) {
  person::SessionOptions options;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Умный дом")) << session.Log();
  ASSERT_TRUE(session.ClickText("Умный дом"));
  ASSERT_TRUE(session.WaitForText("Датчик движения", 90s)) << session.Log();
  person::PersonSession::Wait(2s);
  // Onto the far wall's inner face: the sensor looks into the room.
  ASSERT_TRUE(person::DragCardByCaption(session, "Датчик движения", 640, 180));
  session.WaitFrames(10);
  session.Screenshot(session.WorkDir() / "motion-dropped.png");
  // Selected after the drop: the side panel shows it (it needs a hub) and the zone is drawn.
  ASSERT_TRUE(session.WaitForText("Необходим хаб zigbee", 60s)) << session.Log();
  session.WaitFrames(10);
  const person::Image selected = session.Screenshot(session.WorkDir() / "motion-zone.png");
  // Deselected by a click on the empty ground beside the room: the zone goes.
  session.Click(300, 540);
  session.WaitFrames(20);
  const person::Image deselected = session.Screenshot(session.WorkDir() / "motion-no-zone.png");
  ASSERT_FALSE(selected.Empty());
  ASSERT_FALSE(deselected.Empty());
  const person::Box view{260, 90, 700, 560};
  EXPECT_GT(Changed(selected, deselected, view), 200) << "the zone's lines show only while selected";
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
