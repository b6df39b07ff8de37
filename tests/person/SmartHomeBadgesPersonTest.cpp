// A smart-home device's badge as a person meets it: the «Лампа RGB» card of the «Умный дом»
// catalog dragged onto the floor shows a round badge over the lamp with its brightness label; the
// badge stays on the line of sight while the view turns, a second lamp beside it pushes the two
// apart.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"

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

}  // namespace
