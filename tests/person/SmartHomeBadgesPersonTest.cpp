// A smart-home device's badge as a person meets it: the «Лампа RGB» card of the «Умный дом»
// catalog dragged onto the floor shows a round badge over the lamp with its brightness label; the
// badge stays on the line of sight while the view turns, a second lamp beside it pushes the two
// apart; a right click on a badge selects its lamp.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

constexpr int kBadgeFloorX = 640, kBadgeFloorY = 330;
const char* const kLampValue = "80 %";  // the lamp's brightness label

// The shown card of the device, or null.
const person::UiBox* DeviceCard(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox* t : boxes.Texts()) {
    if (t->text != name || t->path.find("/Cards/") == std::string::npos) continue;
    const std::string card = t->key.substr(0, t->key.rfind('/'));
    for (const person::UiBox& b : boxes.boxes)
      if (b.key == card && !b.Seen().Empty()) return &b;
  }
  return nullptr;
}

// The badges' value labels shown now, in drawing order.
std::vector<const person::UiBox*> BadgeLabels(const person::UiBoxes& boxes) {
  std::vector<const person::UiBox*> out;
  for (const person::UiBox* t : boxes.Texts())
    if (t->text == kLampValue && t->path.find("SensorRGB") != std::string::npos && !t->Seen().Empty()) out.push_back(t);
  return out;
}

// The disk of the badge whose label is `label` (the label's badge's background).
const person::UiBox* BadgeDisk(const person::UiBoxes& boxes, const person::UiBox& label) {
  // Each badge is a canvas of its own: the first part of the key names it.
  const std::string badge = label.key.substr(0, label.key.find('/')) + "/";
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == "Background" && b.key.rfind(badge, 0) == 0 && b.path.rfind("SensorRGB", 0) == 0) return &b;
  return nullptr;
}

void DropCard(person::PersonSession& session, const person::Box& card, int x, int y) {
  const int grabY = card.y + card.h / 3;
  session.Move(card.CenterX(), grabY);
  session.WaitFrames(2);
  session.Press(1);
  session.WaitFrames(2);
  for (int i = 1; i <= 8; ++i) {
    session.Move(card.CenterX() + (x - card.CenterX()) * i / 8, grabY + (y - grabY) * i / 8);
    session.WaitFrames(2);
  }
  session.WaitFrames(4);
  session.Release(1);
}

TEST(SmartHomeBadgesPersonTest, ALampDraggedIntoTheRoomShowsItsBadgeInTheView) {
  person::SessionOptions options;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Умный дом")) << session.Log();
  ASSERT_TRUE(session.ClickText("Умный дом"));
  const person::UiBoxes cards =
      session.WaitForBoxes([](const person::UiBoxes& b) { return DeviceCard(b, "Лампа RGB") != nullptr; }, 60s);
  const person::UiBox* card = DeviceCard(cards, "Лампа RGB");
  ASSERT_NE(card, nullptr) << session.Log();
  person::PersonSession::Wait(2s);
  DropCard(session, card->Seen(), kBadgeFloorX, kBadgeFloorY);

  person::UiBoxes boxes =
      session.WaitForBoxes([](const person::UiBoxes& b) { return BadgeLabels(b).size() == 1; }, 90s);
  std::vector<const person::UiBox*> labels = BadgeLabels(boxes);
  ASSERT_EQ(labels.size(), 1u) << "the lamp's badge shows its brightness\n" << session.Log();
  const person::UiBox* disk = BadgeDisk(boxes, *labels[0]);
  ASSERT_NE(disk, nullptr);
  // In the room's view, clear of the catalog column and the toolbars.
  EXPECT_GT(disk->Seen().x, 230) << disk->Seen();
  EXPECT_GT(disk->Seen().y, 70) << disk->Seen();
  EXPECT_LT(disk->Seen().Right(), boxes.screenWidth) << disk->Seen();
  EXPECT_GT(disk->Seen().w, 20) << "a badge one can see and hit";
  EXPECT_LT(disk->Seen().w, 160) << disk->Seen();
  // Its label beside it, readable, not over the disk.
  EXPECT_FALSE(labels[0]->textCut);
  EXPECT_GE(labels[0]->Seen().x, disk->Seen().Right() - 2) << labels[0]->Seen() << " " << disk->Seen();
  // The look's sign on the disk while the device has no icon of its own.
  const std::string badgeKey = labels[0]->key.substr(0, labels[0]->key.find('/')) + "/";
  const person::UiBox* icon = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == "Icon" && b.key.rfind(badgeKey, 0) == 0 && !b.Seen().Empty()) icon = &b;
  ASSERT_NE(icon, nullptr) << "the badge's icon";
  EXPECT_TRUE(icon->Seen().Inside(disk->Seen())) << icon->Seen() << " " << disk->Seen();
  session.Screenshot(session.WorkDir() / "badge-placed.png");

  // A second lamp beside the first: the two badges are pushed apart, not drawn over each other.
  const person::UiBoxes again =
      session.WaitForBoxes([](const person::UiBoxes& b) { return DeviceCard(b, "Лампа RGB") != nullptr; }, 30s);
  const person::UiBox* secondCard = DeviceCard(again, "Лампа RGB");
  ASSERT_NE(secondCard, nullptr);
  DropCard(session, secondCard->Seen(), kBadgeFloorX + 40, kBadgeFloorY + 10);
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return BadgeLabels(b).size() == 2; }, 90s);
  labels = BadgeLabels(boxes);
  ASSERT_EQ(labels.size(), 2u) << "both lamps show their badges\n" << session.Log();
  const person::UiBox* firstDisk = BadgeDisk(boxes, *labels[0]);
  const person::UiBox* secondDisk = BadgeDisk(boxes, *labels[1]);
  ASSERT_TRUE(firstDisk && secondDisk);
  EXPECT_FALSE(firstDisk->Seen().Overlaps(secondDisk->Seen(), 4)) << firstDisk->Seen() << " " << secondDisk->Seen();
  session.Screenshot(session.WorkDir() / "badges-apart.png");

  // The view turns: the badge keeps to the lamp.
  session.Drag(kBadgeFloorX + 250, 560, kBadgeFloorX + 80, 560, 3, 10);
  session.WaitFrames(10);
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return BadgeLabels(b).size() == 2; }, 30s);
  labels = BadgeLabels(boxes);
  ASSERT_EQ(labels.size(), 2u) << "the badges are still shown after the turn";
  session.Screenshot(session.WorkDir() / "badge-turned.png");
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

// The relay's badge lists its two channels one under the other, each with its sign-marked disk.
TEST(SmartHomeBadgesPersonTest, TheRelaysTwoChannelLabelsStandOneUnderTheOther) {
  person::SessionOptions options;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Умный дом")) << session.Log();
  ASSERT_TRUE(session.ClickText("Умный дом"));
  const person::UiBoxes cards =
      session.WaitForBoxes([](const person::UiBoxes& b) { return DeviceCard(b, "Умное реле") != nullptr; }, 60s);
  const person::UiBox* card = DeviceCard(cards, "Умное реле");
  ASSERT_NE(card, nullptr) << session.Log();
  person::PersonSession::Wait(2s);
  DropCard(session, card->Seen(), kBadgeFloorX, kBadgeFloorY);

  // The channels' labels are named after their parameters.
  auto channel = [](const person::UiBoxes& b, const char* name) -> const person::UiBox* {
    const std::string part = std::string("/") + name + "/";
    for (const person::UiBox& box : b.boxes)
      if (box.IsText() && box.path.rfind("SensorControl", 0) == 0 && box.path.find(part) != std::string::npos &&
          !box.Seen().Empty())
        return &box;
    return nullptr;
  };
  const person::UiBoxes boxes = session.WaitForBoxes(
      [&](const person::UiBoxes& b) { return channel(b, "Канал 1") && channel(b, "Канал 2"); }, 90s);
  session.Screenshot(session.WorkDir() / "relay-badge.png");
  const person::UiBox* first = channel(boxes, "Канал 1");
  const person::UiBox* second = channel(boxes, "Канал 2");
  ASSERT_TRUE(first && second) << "the relay's two channel labels\n" << session.Log();
  EXPECT_FALSE(first->Seen().Overlaps(second->Seen(), 1)) << first->Seen() << " " << second->Seen();
  EXPECT_LT(first->Seen().y, second->Seen().y) << "the first channel above the second";
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

// The shown lamp badge disks, left to right.
std::vector<const person::UiBox*> LampDisks(const person::UiBoxes& boxes) {
  std::vector<const person::UiBox*> out;
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == "Background" && b.path.rfind("SensorRGB", 0) == 0 && !b.Seen().Empty()) out.push_back(&b);
  std::sort(out.begin(), out.end(), [](const person::UiBox* a, const person::UiBox* b) { return a->Seen().x < b->Seen().x; });
  return out;
}

// The shown box named `name` in the side panel's sensor menu.
const person::UiBox* MenuBox(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == name && b.path.find("SensorMenu") != std::string::npos && !b.Seen().Empty()) return &b;
  return nullptr;
}

// The number shown in the bottom panel's position field `axis` ("X", "Y", "Z") of the selected
// piece; none when it is not shown.
std::optional<double> PositionField(const person::UiBoxes& boxes, const std::string& axis) {
  const std::string path = "TransformPanel/Position/" + axis + "/Input/Text";
  for (const person::UiBox* t : boxes.Texts())
    if (t->path.find(path) != std::string::npos && !t->Seen().Empty() && !t->text.empty()) {
      std::string number = t->text;
      std::replace(number.begin(), number.end(), ',', '.');
      try {
        return std::stod(number);
      } catch (...) {
        return std::nullopt;
      }
    }
  return std::nullopt;
}

// The share of the box's pixels darker than the disk's light ground (each channel below 110).
double DarkShare(const person::Image& shot, const person::Box& box) {
  int dark = 0, all = 0;
  for (int y = std::max(0, box.y); y < std::min(shot.height, box.Bottom()); ++y)
    for (int x = std::max(0, box.x); x < std::min(shot.width, box.Right()); ++x) {
      const std::uint8_t* p = shot.At(x, y);
      ++all;
      if (p[0] < 110 && p[1] < 110 && p[2] < 110) ++dark;
    }
  return all ? static_cast<double>(dark) / all : 0;
}

// Two lamps set down apart; each badge draws its look's sign on its light disk; a right click on
// the first one's badge selects that lamp as the piece (the position panel shows its place, its
// sensor menu takes the typed brightness, the other lamp keeps its own).
TEST(SmartHomeBadgesPersonTest, ARightClickOnABadgeSelectsItsLampAndEachBadgeShowsItsSign) {
  person::SessionOptions options;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Умный дом")) << session.Log();
  ASSERT_TRUE(session.ClickText("Умный дом"));
  ASSERT_TRUE(session.WaitForText("Лампа RGB", 90s)) << session.Log();
  person::PersonSession::Wait(2s);
  ASSERT_TRUE(person::DragCardByCaption(session, "Лампа RGB", 520, kBadgeFloorY));
  ASSERT_FALSE(session.WaitForBoxes([](const person::UiBoxes& b) { return LampDisks(b).size() == 1; }, 90s).Empty());
  ASSERT_TRUE(session.WaitForText("Лампа RGB", 30s));
  ASSERT_TRUE(person::DragCardByCaption(session, "Лампа RGB", 780, kBadgeFloorY));
  person::UiBoxes boxes = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return LampDisks(b).size() == 2 && PositionField(b, "X"); }, 90s);
  ASSERT_EQ(LampDisks(boxes).size(), 2u) << session.Log();
  const std::optional<double> secondX = PositionField(boxes, "X");
  ASSERT_TRUE(secondX) << "the dropped lamp is selected: its position shows";

  // Each badge's sign is drawn on its light disk.
  const person::Image placed = session.Screenshot(session.WorkDir() / "two-lamps.png");
  ASSERT_FALSE(placed.Empty());
  for (const person::UiBox* disk : LampDisks(boxes)) {
    const std::string badge = disk->key.substr(0, disk->key.find('/')) + "/";
    const person::UiBox* icon = nullptr;
    for (const person::UiBox& b : boxes.boxes)
      if (b.name == "Icon" && b.key.rfind(badge, 0) == 0 && !b.Seen().Empty()) icon = &b;
    ASSERT_NE(icon, nullptr) << disk->Seen();
    EXPECT_GT(DarkShare(placed, icon->Seen()), 0.08) << "the sign shows on the disk " << icon->Seen();
    EXPECT_LT(DarkShare(placed, disk->Seen()), 0.6) << "the disk itself is light " << disk->Seen();
  }

  // The right click on the first badge selects the first lamp.
  const person::Box first = LampDisks(boxes)[0]->Seen();
  const person::Box second = LampDisks(boxes)[1]->Seen();
  session.Click(first.CenterX(), first.CenterY(), 3);
  boxes = session.WaitForBoxes(
      [&](const person::UiBoxes& b) {
        const std::optional<double> x = PositionField(b, "X");
        return x && *x < *secondX - 1 && MenuBox(b, "SensorViewModeDropdown");
      },
      30s);
  const std::optional<double> firstX = PositionField(boxes, "X");
  ASSERT_TRUE(firstX);
  EXPECT_LT(*firstX, *secondX - 1) << "the selection went to the lamp on the left\n" << session.Log();
  const person::UiBox* input = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == "Input" && b.path.find("SensorMenu") != std::string::npos &&
        b.path.find("MaterialInputRow") != std::string::npos && !b.Seen().Empty())
      input = &b;
  ASSERT_NE(input, nullptr) << "the lamp's brightness row";
  person::TypeIntoField(session, boxes, *input, "30");
  boxes = session.WaitForBoxes(
      [](const person::UiBoxes& b) {
        const std::vector<const person::UiBox*> labels = person::DeviceBadgeTexts(b, "SensorRGB");
        int thirty = 0, eighty = 0;
        for (const person::UiBox* t : labels) {
          thirty += t->text == "30 %";
          eighty += t->text == "80 %";
        }
        return thirty == 1 && eighty == 1;
      },
      20s);
  const person::UiBox* label30 = boxes.FindText("30 %", true);
  ASSERT_NE(label30, nullptr) << "the first lamp takes the typed brightness";
  EXPECT_LT(label30->Seen().x, second.x) << "on the left lamp's badge";

  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
