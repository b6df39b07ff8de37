// A new user finishes the room from the demo content's own catalog of finishes: «Текстуры» →
// «Стены» → «Отделка» shows the wallpapers with their pictures (the first row too), a click on one
// papers the walls; «Пол» → «Напольные покрытия» lays the oak laminate on the floor.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

const person::UiBox* FinishesTile(const person::UiBoxes& boxes, const std::string& name) {
  const std::string end = "/Tiles/" + name;
  for (const person::UiBox& b : boxes.boxes)
    if (!b.Seen().Empty() && b.path.size() >= end.size() && b.path.compare(b.path.size() - end.size(), end.size(), end) == 0)
      return &b;
  return nullptr;
}

// Pixels of `box` within `tolerance` of `rgb` on every channel.
int FinishesPixelsNear(const person::Image& shot, const person::Box& box, const int (&rgb)[3], int tolerance) {
  int count = 0;
  for (int y = box.y; y < box.Bottom(); ++y)
    for (int x = box.x; x < box.Right(); ++x) {
      const std::uint8_t* p = shot.At(x, y);
      if (std::abs(p[0] - rgb[0]) <= tolerance && std::abs(p[1] - rgb[1]) <= tolerance && std::abs(p[2] - rgb[2]) <= tolerance)
        ++count;
    }
  return count;
}

// Pixels of `box` whose red exceeds their blue by more than `warmth`: paper and wood, not the
// grey and white of the bare room.
int FinishesWarmPixels(const person::Image& shot, const person::Box& box, int warmth) {
  int count = 0;
  for (int y = box.y; y < box.Bottom(); ++y)
    for (int x = box.x; x < box.Right(); ++x) {
      const std::uint8_t* p = shot.At(x, y);
      if (p[0] - p[2] > warmth && p[0] >= p[1]) ++count;
    }
  return count;
}

// Waits until the tile of `name` is on the screen and shows at least `pixels` pixels near `rgb`.
bool FinishesTileShows(person::PersonSession& session, const std::string& name, const int (&rgb)[3], int pixels,
                       const std::string& shotName, person::Box& tile) {
  return person::WaitUntil(
      [&] {
        const person::UiBoxes boxes = session.Boxes();
        const person::UiBox* found = FinishesTile(boxes, name);
        if (!found) return false;
        tile = found->Seen();
        const person::Image shot = session.Screenshot(session.WorkDir() / (shotName + ".png"));
        return FinishesPixelsNear(shot, tile, rgb, 18) >= pixels;
      },
      30s);
}

TEST(FinishesPersonTest, TheRoomsWallsArePaperedAndItsFloorLaidFromTheDemoCatalogOfFinishes) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Текстуры"));
  session.Wait(2s);
  session.WaitFrames(30);
  // The room's middle in the 3D view: the far wall, the floor below it.
  const person::Box walls{560, 90, 480, 200};
  const person::Box floor{640, 330, 320, 100};
  const person::Image bare = session.Screenshot(session.WorkDir() / "bare.png");
  const int bareWarm = FinishesWarmPixels(bare, walls, 20);
  const int bareFloor = FinishesWarmPixels(bare, floor, 50);

  ASSERT_TRUE(session.ClickText("Текстуры"));
  ASSERT_TRUE(session.WaitForText("Потолок", 20s)) << "the textures panel";
  ASSERT_TRUE(person::ClickRightmostText(session, "Стены"));
  ASSERT_TRUE(session.WaitForText("Отделка", 20s)) << "the demo catalog of finishes among the wall's catalogs";
  ASSERT_TRUE(session.ClickText("Отделка"));
  ASSERT_TRUE(session.WaitForText("Напольные покрытия", 20s)) << "the catalog's subcatalogs";
  // The first row's tiles show their pictures as the second row's do.
  const int stripe[3] = {217, 199, 163}, line[3] = {159, 179, 200}, dot[3] = {201, 142, 122};
  person::Box striped, diamonds, dotted;
  EXPECT_TRUE(FinishesTileShows(session, "Обои в полоску", stripe, 80, "tile-stripes", striped)) << "the first tile's picture";
  EXPECT_TRUE(FinishesTileShows(session, "Обои с ромбами", line, 40, "tile-diamonds", diamonds)) << "the second tile's picture";
  EXPECT_TRUE(FinishesTileShows(session, "Обои в горошек", dot, 40, "tile-dots", dotted)) << "the second row's picture";
  ASSERT_FALSE(striped.Empty());
  session.Click(striped.CenterX(), striped.CenterY());
  person::Image papered;
  EXPECT_TRUE(person::WaitUntil(
      [&] {
        papered = session.Screenshot(session.WorkDir() / "papered.png");
        return FinishesWarmPixels(papered, walls, 20) > bareWarm + walls.w * walls.h / 10;
      },
      30s))
      << "the walls papered: " << bareWarm << " warm pixels before, " << FinishesWarmPixels(papered, walls, 20) << " after";

  // Back to the surfaces, then the floor.
  ASSERT_TRUE(person::ClickRightmostText(session, "Назад"));
  ASSERT_TRUE(session.WaitForText("Потолок", 20s));
  ASSERT_TRUE(session.ClickText("Пол"));
  ASSERT_TRUE(session.WaitForText("Отделка", 20s));
  ASSERT_TRUE(session.ClickText("Отделка"));
  ASSERT_TRUE(session.WaitForText("Напольные покрытия", 20s));
  ASSERT_TRUE(session.ClickText("Напольные покрытия"));
  const int oak[3] = {212, 168, 110};
  person::Box laminate;
  ASSERT_TRUE(FinishesTileShows(session, "Ламинат дуб", oak, 40, "tile-oak", laminate)) << "the laminate's picture";
  session.Click(laminate.CenterX(), laminate.CenterY());
  person::Image laid;
  EXPECT_TRUE(person::WaitUntil(
      [&] {
        laid = session.Screenshot(session.WorkDir() / "laid.png");
        return FinishesWarmPixels(laid, floor, 50) > bareFloor + floor.w * floor.h / 5;
      },
      30s))
      << "the floor laid: " << bareFloor << " wooden pixels before, " << FinishesWarmPixels(laid, floor, 50) << " after";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_FALSE(session.LogContains("unable to load texture")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
