// A pot's steam as a person lets it out: «Кухня» → «Оборудование», the card «Кастрюля» dragged
// into the room and clicked; its menu's «Редактировать» opens the side panel, whose «Расположение»
// tab has the «Анимация» section with «Открыть»: a press lifts the lid and, once it is off, steam rises over the pot in
// the view; «Закрыть» puts the lid back and the steam dies away. The ring round the clicked pot
// offers the same with its «Анимация» button: ▶ lets the steam out, ◀ stops it.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// The side panel's animation button of that name («OpenAnimation», «CloseAnimation») with its caption.
const person::UiBox* AnimationButton(const person::UiBoxes& boxes, const std::string& name, const std::string& caption) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsControl() && b.name == name && b.path.find("DescriptionMenu/") != std::string::npos && !b.Seen().Empty())
      for (const person::UiBox* t : boxes.Texts())
        if (t->Within(b) && t->text == caption) return &b;
  return nullptr;
}

// Pixels of the box (x0, y0)–(x1, y1) that differ between the two screens.
int SteamPixels(const person::Image& before, const person::Image& now, int x0, int y0, int x1, int y1) {
  if (before.Empty() || now.Empty() || before.width != now.width || before.height != now.height) return -1;
  int count = 0;
  for (int y = std::max(0, y0); y < std::min(now.height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(now.width, x1); ++x) {
      const std::uint8_t* p = now.At(x, y);
      const std::uint8_t* q = before.At(x, y);
      if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 45) ++count;
    }
  return count;
}

// Screenshots until `done` holds of the picture, each one after the program drew a new picture.
person::Image ShotUntil(person::PersonSession& session, const std::function<bool(const person::Image&)>& done,
                        std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  person::Image shot = session.Screenshot();
  while (!done(shot) && std::chrono::steady_clock::now() < end) {
    const long long pictures = session.Pictures();
    person::WaitUntil([&] { return session.Pictures() > pictures; }, 2s);
    shot = session.Screenshot();
  }
  return shot;
}

// Bright, faintly blue puffs of steam in the box (x0, y0)–(x1, y1) over the pot.
int SteamPuffPixels(const person::Image& shot, int x0, int y0, int x1, int y1) {
  if (shot.Empty()) return -1;
  int count = 0;
  for (int y = std::max(0, y0); y < std::min(shot.height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(shot.width, x1); ++x) {
      const std::uint8_t* p = shot.At(x, y);
      if (p[2] > 195 && p[2] >= p[0] + 8 && p[2] >= p[1] + 5) ++count;
    }
  return count;
}

TEST(SteamPotPersonTest, TheRingsAnimationButtonLetsSteamRiseOverThePotAndThenStopsIt) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(person::OpenCatalogListEntries(session, "Кухня", "Оборудование")) << session.Log();
  ASSERT_TRUE(session.WaitForBoxes([](const person::UiBoxes& b) { return person::ShownCard(b, "Кастрюля") != nullptr; }, 30s)
                  .FindText("Кастрюля") != nullptr)
      << "the pot's card";
  session.Wait(1s);  // its picture comes in
  const int dropX = session.ScreenWidth() / 2, dropY = session.ScreenHeight() / 2 - 76;
  ASSERT_TRUE(person::DragCardByCaption(session, "Кастрюля", dropX, dropY));
  ASSERT_TRUE(session.WaitForText("Положение", 90s)) << "the pot placed";
  session.Click(dropX, dropY);
  const auto ringPlay = [](const person::UiBoxes& b) { return person::RingMenuControl(b, "AnimationPanel"); };
  ASSERT_TRUE(person::WaitUntilStill(session, ringPlay, 20s)) << "«Анимация» on the pot's ring, come to rest";
  const person::UiBoxes ring = session.Boxes();  // the button points into these
  const person::UiBox* play = ringPlay(ring);
  ASSERT_NE(play, nullptr);
  const int playX = play->Seen().CenterX(), playY = play->Seen().CenterY();
  // The ring stands over the steam: the person clicks the free floor to look at the pot.
  const int awayX = dropX + 300, awayY = dropY + 40;
  const int x0 = dropX - 10, y0 = dropY - 80, x1 = dropX + 40, y1 = dropY - 28;
  session.Move(playX, playY);
  session.WaitFrames(3);
  session.Click(playX, playY);  // ▶
  session.WaitFrames(5);
  session.Click(awayX, awayY);
  ASSERT_EQ(ringPlay(session.WaitForBoxes([&](const person::UiBoxes& b) { return ringPlay(b) == nullptr; }, 20s)), nullptr)
      << "the ring gone";
  const person::Image steaming = ShotUntil(
      session, [&](const person::Image& shot) { return SteamPuffPixels(shot, x0, y0, x1, y1) >= 20; }, 30s);
  session.Screenshot(session.WorkDir() / "ring-steam.png");
  EXPECT_GE(SteamPuffPixels(steaming, x0, y0, x1, y1), 20) << "steam over the pot";
  // The pot clicked again: its ring's slot now offers ◀.
  session.Click(dropX, dropY);
  ASSERT_TRUE(person::WaitUntilStill(session, ringPlay, 20s));
  const person::UiBoxes ringAgain = session.Boxes();
  const person::UiBox* back = ringPlay(ringAgain);
  ASSERT_NE(back, nullptr);
  session.Move(back->Seen().CenterX(), back->Seen().CenterY());
  session.WaitFrames(3);
  session.Click(back->Seen().CenterX(), back->Seen().CenterY());  // ◀
  session.WaitFrames(5);
  session.Click(awayX, awayY);
  const person::Image closed = ShotUntil(
      session, [&](const person::Image& shot) { return SteamPuffPixels(shot, x0, y0, x1, y1) == 0; }, 30s);
  session.Screenshot(session.WorkDir() / "ring-closed.png");
  EXPECT_EQ(SteamPuffPixels(closed, x0, y0, x1, y1), 0) << "the lid back on, the steam gone";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

TEST(SteamPotPersonTest, TheSidePanelsOpenLetsSteamRiseOverThePotAndCloseStopsIt) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(person::OpenCatalogListEntries(session, "Кухня", "Оборудование")) << session.Log();
  ASSERT_TRUE(session.WaitForBoxes([](const person::UiBoxes& b) { return person::ShownCard(b, "Кастрюля") != nullptr; }, 30s)
                  .FindText("Кастрюля") != nullptr)
      << "the pot's card";
  session.Wait(1s);  // its picture comes in
  // On the floor by the back wall, in the middle of the view.
  const int dropX = session.ScreenWidth() / 2, dropY = session.ScreenHeight() / 2 - 76;
  ASSERT_TRUE(person::DragCardByCaption(session, "Кастрюля", dropX, dropY));
  ASSERT_TRUE(session.WaitForText("Положение", 90s)) << "the pot placed";
  session.Screenshot(session.WorkDir() / "placed.png");
  // A click on the pot selects it: its menu shows; «Редактировать» opens the side panel.
  session.Click(dropX, dropY);
  person::UiBoxes boxes =
      session.WaitForBoxes([](const person::UiBoxes& b) { return person::RingMenuControl(b, "SettingsButton") != nullptr; }, 20s);
  const person::UiBox* edit = person::RingMenuControl(boxes, "SettingsButton");
  ASSERT_NE(edit, nullptr) << "the pot's menu";
  session.Click(edit->Seen().CenterX(), edit->Seen().CenterY());
  ASSERT_TRUE(session.WaitForText("Расположение", 20s)) << "the side panel's tabs";
  ASSERT_TRUE(session.ClickText("Расположение")) << "the «Расположение» tab";
  boxes = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return AnimationButton(b, "OpenAnimation", "Открыть") != nullptr; }, 20s);
  const person::UiBox* open = AnimationButton(boxes, "OpenAnimation", "Открыть");
  ASSERT_NE(open, nullptr) << "«Открыть» in the side panel of furniture that opens";
  const person::UiBox* close = AnimationButton(boxes, "CloseAnimation", "Закрыть");
  ASSERT_NE(close, nullptr) << "and «Закрыть»";
  const int openX = open->Seen().CenterX(), openY = open->Seen().CenterY();
  const int closeX = close->Seen().CenterX(), closeY = close->Seen().CenterY();
  session.Move(openX, openY);
  session.WaitFrames(5);
  const person::Image before = session.Screenshot(session.WorkDir() / "before-open.png");
  ASSERT_FALSE(before.Empty());

  // Over the pot, right of where the lifted lid is held and its shadow falls.
  const int x0 = dropX - 10, y0 = dropY - 80, x1 = dropX + 40, y1 = dropY - 28;
  session.Click(openX, openY);
  const person::Image steaming = ShotUntil(
      session, [&](const person::Image& shot) { return SteamPixels(before, shot, x0, y0, x1, y1) >= 40; }, 30s);
  session.Screenshot(session.WorkDir() / "steam.png");
  EXPECT_GE(SteamPixels(before, steaming, x0, y0, x1, y1), 40) << "steam over the pot";

  session.Click(closeX, closeY);
  const person::Image closed = ShotUntil(
      session, [&](const person::Image& shot) { return SteamPixels(before, shot, x0, y0, x1, y1) < 5; }, 30s);
  session.Screenshot(session.WorkDir() / "closed.png");
  EXPECT_LT(SteamPixels(before, closed, x0, y0, x1, y1), 5) << "the lid back on, the steam gone";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
