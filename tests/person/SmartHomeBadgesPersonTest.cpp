// A smart-home device's badge as a person meets it: the «Лампа RGB» card of the «Умный дом»
// catalog dragged onto the floor shows a round badge over the lamp with its brightness label; the
// badge stays on the line of sight while the view turns, a second lamp beside it pushes the two
// apart; a right click on a badge selects its lamp; with «Перемещать значок» chosen a badge is
// dragged aside and stays there; the estimate's plan picture shows the badges placed for its camera.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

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

// The shown disk of the badge whose canvas key starts with `badge`; null when it is not shown.
const person::UiBox* DiskOf(const person::UiBoxes& boxes, const std::string& badge) {
  for (const person::UiBox* disk : LampDisks(boxes))
    if (disk->key.rfind(badge, 0) == 0) return disk;
  return nullptr;
}

// Waits until the two lamps' disks stand still (the view's turn eases out) and gives the boxes.
person::UiBoxes StillDisks(person::PersonSession& session) {
  person::UiBoxes last = session.Boxes();
  for (int i = 0; i < 40; ++i) {
    person::PersonSession::Wait(std::chrono::milliseconds(400));
    person::UiBoxes now = session.Boxes();
    const std::vector<const person::UiBox*> a = LampDisks(last), b = LampDisks(now);
    bool still = a.size() == 2 && b.size() == 2;
    for (std::size_t k = 0; still && k < 2; ++k)
      still = std::abs(a[k]->Seen().CenterX() - b[k]->Seen().CenterX()) <= 1 &&
              std::abs(a[k]->Seen().CenterY() - b[k]->Seen().CenterY()) <= 1;
    last = std::move(now);
    if (still) break;
  }
  return last;
}

// «Перемещать значок» chosen in the lamp's sensor menu: the badge dragged with the left button goes
// where it is let go and stays there; the view turned, it keeps its place beside its lamp's line of
// sight, and the view turned back finds it where it was let go. The other lamp's badge keeps its own.
TEST(SmartHomeBadgesPersonTest, ABadgeDraggedWhileMovingIsOnStaysWhereItWasLetGoAlsoWhenTheViewTurns) {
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
  ASSERT_EQ(session.WaitForBoxes([](const person::UiBoxes& b) { return LampDisks(b).size() == 2; }, 90s).boxes.empty(), false);
  person::UiBoxes boxes = StillDisks(session);
  ASSERT_EQ(LampDisks(boxes).size(), 2u) << session.Log();
  const person::Box left = LampDisks(boxes)[0]->Seen();
  const person::Box right = LampDisks(boxes)[1]->Seen();
  const std::string moved = LampDisks(boxes)[0]->key.substr(0, LampDisks(boxes)[0]->key.find('/')) + "/";
  const std::string kept = LampDisks(boxes)[1]->key.substr(0, LampDisks(boxes)[1]->key.find('/')) + "/";

  // The left lamp's menu: its badge is to be moved.
  session.Click(left.CenterX(), left.CenterY(), 3);
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return MenuBox(b, "SensorViewModeDropdown") != nullptr; }, 30s);
  const person::UiBox* mode = MenuBox(boxes, "SensorViewModeDropdown");
  ASSERT_NE(mode, nullptr) << session.Log();
  session.Click(mode->Seen().CenterX(), mode->Seen().CenterY());
  ASSERT_TRUE(session.WaitForText("Перемещать значок", 10s)) << session.Log();
  session.Screenshot(session.WorkDir() / "badge-modes.png");
  ASSERT_TRUE(session.ClickText("Перемещать значок"));
  session.WaitFrames(10);
  boxes = session.Boxes();
  mode = MenuBox(boxes, "SensorViewModeDropdown");
  ASSERT_NE(mode, nullptr);
  const person::UiBox* caption = nullptr;
  for (const person::UiBox* t : boxes.Texts())
    if (t->Within(*mode) && !t->text.empty()) caption = t;
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text, "Перемещать значок");

  // Dragged up and to the right, and let go.
  constexpr int kDx = 70, kDy = -90;
  // Quickly: a press held for a second would be the badge's long press.
  session.Drag(left.CenterX(), left.CenterY(), left.CenterX() + kDx, left.CenterY() + kDy, 1, 6);
  session.WaitFrames(10);
  boxes = session.Boxes();
  const person::UiBox* dragged = DiskOf(boxes, moved);
  ASSERT_NE(dragged, nullptr) << session.Log();
  session.Screenshot(session.WorkDir() / "badge-dragged.png");
  EXPECT_NEAR(dragged->Seen().CenterX(), left.CenterX() + kDx, 8) << dragged->Seen() << " from " << left;
  EXPECT_NEAR(dragged->Seen().CenterY(), left.CenterY() + kDy, 8) << dragged->Seen() << " from " << left;
  const person::UiBox* other = DiskOf(boxes, kept);
  ASSERT_NE(other, nullptr);
  EXPECT_NEAR(other->Seen().CenterX(), right.CenterX(), 2) << "the other badge keeps its place";
  EXPECT_NEAR(other->Seen().CenterY(), right.CenterY(), 2);
  for (const person::UiBox& b : boxes.boxes)
    EXPECT_FALSE(b.name == "ColorWheel" && !b.Seen().Empty()) << "a move is no long press: the colour wheel stays shut";
  const person::Box letGo = dragged->Seen();
  constexpr int kTurnX = 460, kTurnY = 560;

  // A while after the release it is still there.
  person::PersonSession::Wait(1500ms);
  boxes = session.Boxes();
  dragged = DiskOf(boxes, moved);
  ASSERT_NE(dragged, nullptr);
  EXPECT_NEAR(dragged->Seen().CenterX(), letGo.CenterX(), 1);
  EXPECT_NEAR(dragged->Seen().CenterY(), letGo.CenterY(), 1);

  // The view turns: both badges go with their lamps, the dragged one still away from its line of
  // sight by about what it was dragged (the two lamps stand on one line across the view).
  // (Left of the lamps: the side panel stands on the right.)
  session.Drag(kTurnX, kTurnY, kTurnX - 150, kTurnY, 3, 10);
  boxes = StillDisks(session);
  session.Screenshot(session.WorkDir() / "badge-dragged-turned.png");
  dragged = DiskOf(boxes, moved);
  other = DiskOf(boxes, kept);
  ASSERT_TRUE(dragged && other) << "both badges after the turn\n" << session.Log();
  EXPECT_GT(std::abs(other->Seen().CenterX() - right.CenterX()) + std::abs(other->Seen().CenterY() - right.CenterY()), 20)
      << "the view turned: " << other->Seen() << " was " << right;
  EXPECT_LT(dragged->Seen().CenterY(), other->Seen().CenterY() - 40)
      << "still lifted above the other lamp's badge: " << dragged->Seen() << " " << other->Seen();

  // Turned back: the dragged badge is where it was let go.
  session.Drag(kTurnX - 150, kTurnY, kTurnX, kTurnY, 3, 10);
  boxes = StillDisks(session);
  dragged = DiskOf(boxes, moved);
  other = DiskOf(boxes, kept);
  ASSERT_TRUE(dragged && other);
  EXPECT_NEAR(other->Seen().CenterX(), right.CenterX(), 6) << "the view is back";
  EXPECT_NEAR(other->Seen().CenterY(), right.CenterY(), 6);
  EXPECT_NEAR(dragged->Seen().CenterX(), letGo.CenterX(), 8) << dragged->Seen() << " let go at " << letGo;
  EXPECT_NEAR(dragged->Seen().CenterY(), letGo.CenterY(), 8) << dragged->Seen() << " let go at " << letGo;
  session.Screenshot(session.WorkDir() / "badge-dragged-back.png");
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

// The pixels of `shot` inside `box` in the ink of a badge's sign: dark with a blue cast (the plan's
// lines are drawn in neutral greys).
std::vector<bool> SignInk(const person::Image& shot, const person::Box& box) {
  std::vector<bool> ink(static_cast<std::size_t>(std::max(0, box.w) * std::max(0, box.h)), false);
  for (int y = 0; y < box.h; ++y)
    for (int x = 0; x < box.w; ++x) {
      const int px = box.x + x, py = box.y + y;
      if (px < 0 || py < 0 || px >= shot.width || py >= shot.height) continue;
      const std::uint8_t* p = shot.At(px, py);
      ink[static_cast<std::size_t>(y * box.w + x)] = p[0] < 120 && p[1] < 130 && p[2] >= p[0] + 12;
    }
  return ink;
}

// The share of the box's pixels that are not white (a channel below 250).
double NotWhiteShare(const person::Image& shot, const person::Box& box) {
  int marked = 0, all = 0;
  for (int y = std::max(0, box.y); y < std::min(shot.height, box.Bottom()); ++y)
    for (int x = std::max(0, box.x); x < std::min(shot.width, box.Right()); ++x) {
      const std::uint8_t* p = shot.At(x, y);
      ++all;
      if (p[0] < 250 || p[1] < 250 || p[2] < 250) ++marked;
    }
  return all ? static_cast<double>(marked) / all : 0;
}

// The estimate's repair tab shows the plan picture of the floor; a click opens it enlarged. The
// enlarged picture's box and the screen with it; an empty box when a step does not come.
person::Box EnlargedPlanPicture(person::PersonSession& session, person::Image& shot, const std::string& name) {
  if (!session.WaitForText("Смета", 30s) || !session.ClickText("Смета")) return {};
  if (!session.WaitForText("Ремонт", 30s) || !session.ClickText("Ремонт")) return {};
  session.WaitFrames(10);  // the tab fills itself anew the frame after it shows
  auto picture = [](const person::UiBoxes& b) -> const person::UiBox* {
    for (const person::UiBox& box : b.boxes)
      if (box.name == "Picture" && box.path.find("FloorImage/Picture") != std::string::npos && !box.Seen().Empty())
        return &box;
    return nullptr;
  };
  const person::UiBoxes tab = session.WaitForBoxes([&](const person::UiBoxes& b) { return picture(b) != nullptr; }, 60s);
  const person::UiBox* small = picture(tab);
  if (!small) return {};
  const person::Box at = small->Seen();
  // The picture comes once the plan has been shot: the white place shows the plan then.
  const bool drawn = person::WaitUntil([&] { return NotWhiteShare(session.Screenshot(), at) > 0.05; }, 90s);
  session.Screenshot(session.WorkDir() / (name + "-tab.png"));
  if (!drawn) return {};
  session.Click(at.CenterX(), at.CenterY());
  const person::UiBoxes zoom = session.WaitForBoxes(
      [](const person::UiBoxes& b) {
        const person::UiBox* z = b.FindName("ZoomImagePanel");
        return z && !z->Seen().Empty();
      },
      20s);
  const person::UiBox* panel = zoom.FindName("ZoomImagePanel");
  if (!panel) return {};
  session.WaitFrames(5);
  shot = session.Screenshot(session.WorkDir() / (name + ".png"));
  const person::Box whole = panel->Seen();
  // The enlarged view's picture: under its title, inside its margins.
  return person::Box{whole.x + 12, whole.y + 52, whole.w - 24, whole.h - 64};
}

// Closes the enlarged picture and the estimate.
void CloseEnlargedPlanPicture(person::PersonSession& session) {
  const person::UiBoxes boxes = session.Boxes();
  for (const person::UiBox* t : boxes.Texts())
    if (t->text == "Закрыть" && t->path.find("ZoomImagePanel") != std::string::npos && !t->Seen().Empty()) {
      session.Click(t->Seen().CenterX(), t->Seen().CenterY());
      session.WaitFrames(10);
      break;
    }
  EXPECT_TRUE(person::CloseEstimate(session));
}

// The plan picture of the estimate (the 2D screenshot of the floor) shows a placed lamp's badge as
// it is placed for the picture's own camera: its sign stands in the enlarged picture where none was
// before the lamp came, as large as a badge on a plan.
TEST(SmartHomeBadgesPersonTest, TheEstimatesPlanPictureShowsTheBadgesPlacedForItsCamera) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Умный дом")) << session.Log();
  session.WaitFrames(20);
  person::Image before;
  const person::Box emptyPlan = EnlargedPlanPicture(session, before, "plan-before");
  ASSERT_FALSE(emptyPlan.Empty()) << session.Log();
  CloseEnlargedPlanPicture(session);

  ASSERT_TRUE(session.ClickText("Умный дом"));
  ASSERT_TRUE(session.WaitForText("Лампа RGB", 90s)) << session.Log();
  person::PersonSession::Wait(2s);
  ASSERT_TRUE(person::DragCardByCaption(session, "Лампа RGB", 760, 440));
  ASSERT_FALSE(session.WaitForBoxes([](const person::UiBoxes& b) { return LampDisks(b).size() == 1; }, 90s).Empty())
      << session.Log();
  session.WaitFrames(20);

  person::Image after;
  const person::Box plan = EnlargedPlanPicture(session, after, "plan-with-lamp");
  ASSERT_FALSE(plan.Empty()) << session.Log();
  ASSERT_EQ(plan.x, emptyPlan.x);
  ASSERT_EQ(plan.w, emptyPlan.w);
  const std::vector<bool> was = SignInk(before, plan), now = SignInk(after, plan);
  int added = 0, left = plan.w, right = -1, top = plan.h, bottom = -1;
  for (int y = 0; y < plan.h; ++y)
    for (int x = 0; x < plan.w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * plan.w + x);
      if (!now[i] || was[i]) continue;
      ++added;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  EXPECT_GE(added, 25) << "the badge's sign in the plan picture";
  EXPECT_LE(right - left, 90) << "one badge's sign: " << left << ".." << right;
  EXPECT_LE(bottom - top, 90) << "one badge's sign: " << top << ".." << bottom;
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
