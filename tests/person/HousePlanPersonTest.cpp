// The house plan as a person reaches it: «Проект» → «План дома» photographs the room's walls and
// opens the window «План дома» with the floor's plan and one picture of each wall; «Закрыть»
// closes it, and asking again shows the pictures once more, not twice. Each tile shows its own
// picture: the floor's plan (as wide as the screen, so bands of the tile's colour above and below
// it) in the floor's tile, a square wall picture filling each wall's tile. A wall's picture opens
// its room: the floor's plan above the room's walls, «Назад» back to the pictures. The estimate's
// «Снимки стен» runs the same photographs and shows the same pictures, each once however often.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kHousePlanTiles = "FrameWindowsCanvas/HousePlanWindow/Viewport/Tiles/";

// The shown tiles of the house plan window (their pictures).
std::vector<const person::UiBox*> HousePlanTiles(const person::UiBoxes& boxes) {
  std::vector<const person::UiBox*> tiles;
  for (const person::UiBox& b : boxes.boxes)
    if (b.path.rfind(kHousePlanTiles, 0) == 0 && b.name == "Icon" && !b.Seen().Empty()) tiles.push_back(&b);
  return tiles;
}

// Whether the tile named `name` is shown.
bool HasHousePlanTile(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.path == kHousePlanTiles + name && !b.Seen().Empty()) return true;
  return false;
}

// How many distinct grey levels the box's pixels take (a blank picture has one or two).
int HousePlanShades(const person::Image& image, const person::Box& box) {
  std::vector<bool> seen(256, false);
  for (int y = std::max(0, box.y); y < std::min(image.height, box.Bottom()); ++y)
    for (int x = std::max(0, box.x); x < std::min(image.width, box.Right()); ++x) {
      const std::uint8_t* p = image.At(x, y);
      seen[(p[0] + p[1] + p[2]) / 3] = true;
    }
  return static_cast<int>(std::count(seen.begin(), seen.end(), true));
}

// The share of the pixels of row `y` between `x0` and `x1` in the tiles' pale colour.
double TileColourShare(const person::Image& image, int x0, int x1, int y) {
  int pale = 0, all = 0;
  for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x, ++all) {
    const std::uint8_t* p = image.At(x, y);
    if (std::abs(p[0] - 237) <= 6 && std::abs(p[1] - 240) <= 6 && std::abs(p[2] - 245) <= 6) ++pale;
  }
  return all ? static_cast<double>(pale) / all : 0;
}

// Whether the tile's picture stands in bands of the tile's colour above and below (a picture
// wider than tall) rather than filling the tile.
bool PictureInBands(const person::Image& image, const person::Box& icon) {
  const int inset = icon.w / 10;
  return TileColourShare(image, icon.x + inset, icon.Right() - inset, icon.y + 3) > 0.9 &&
         TileColourShare(image, icon.x + inset, icon.Right() - inset, icon.Bottom() - 4) > 0.9;
}

// The share of near-white pixels (the plan's paper) across the box's middle row.
double PaperShare(const person::Image& image, const person::Box& box) {
  int white = 0, all = 0;
  const int y = box.y + box.h / 2;
  for (int x = std::max(0, box.x); x < std::min(image.width, box.Right()); ++x, ++all) {
    const std::uint8_t* p = image.At(x, y);
    if (p[0] > 248 && p[1] > 248 && p[2] > 248) ++white;
  }
  return all ? static_cast<double>(white) / all : 0;
}

// The mean difference of the grey levels of two equally large boxes of two pictures.
double MeanDifference(const person::Image& a, const person::Box& boxA, const person::Image& b, const person::Box& boxB) {
  const int w = std::min(boxA.w, boxB.w), h = std::min(boxA.h, boxB.h);
  long long sum = 0, count = 0;
  for (int y = 4; y < h - 4; ++y)
    for (int x = 4; x < w - 4; ++x) {
      if (boxA.x + x >= a.width || boxA.y + y >= a.height || boxB.x + x >= b.width || boxB.y + y >= b.height) continue;
      const std::uint8_t* p = a.At(boxA.x + x, boxA.y + y);
      const std::uint8_t* q = b.At(boxB.x + x, boxB.y + y);
      sum += std::abs((p[0] + p[1] + p[2]) / 3 - (q[0] + q[1] + q[2]) / 3);
      ++count;
    }
  return count ? static_cast<double>(sum) / count : 255;
}

// How many pixels of the box are dark (the plan's wall lines).
int DarkPixels(const person::Image& image, const person::Box& box) {
  int dark = 0;
  for (int y = std::max(0, box.y); y < std::min(image.height, box.Bottom()); ++y)
    for (int x = std::max(0, box.x); x < std::min(image.width, box.Right()); ++x) {
      const std::uint8_t* p = image.At(x, y);
      if ((p[0] + p[1] + p[2]) / 3 < 90) ++dark;
    }
  return dark;
}

constexpr const char* kRoomWalls = "FrameWindowsCanvas/HousePlanWindow/Viewport/RoomView/Walls/";

// The shown wall pictures of the room's page, in their order.
std::vector<const person::UiBox*> RoomWallImages(const person::UiBoxes& boxes) {
  std::vector<const person::UiBox*> walls;
  for (const person::UiBox& b : boxes.boxes)
    if (b.path.rfind(kRoomWalls, 0) == 0 && b.name == "WallImage" && !b.Seen().Empty()) walls.push_back(&b);
  return walls;
}

// «Проект» → «План дома», then waits for the window's tiles; the boxes once `count` tiles show
// (any number when 0).
person::UiBoxes OpenTheHousePlan(person::PersonSession& session, std::size_t count) {
  const person::UiBoxes before = session.Boxes();
  if (!before.FindText("План дома", true)) {
    EXPECT_TRUE(session.ClickText("Проект"));
    EXPECT_TRUE(session.WaitForText("План дома", 20s)) << "the plan panel's «План дома»";
    session.WaitFrames(5);
  }
  EXPECT_TRUE(session.ClickText("План дома"));
  return session.WaitForBoxes([count](const person::UiBoxes& b) {
    const std::size_t shown = HousePlanTiles(b).size();
    return count ? shown == count : shown >= 2;
  }, 90s);
}

TEST(HousePlanPersonTest, TheHousePlanShowsTheFloorAndEveryWallAndShowsThemOnceWhenAskedAgain) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();
  const person::UiBoxes shown = OpenTheHousePlan(session, 0);
  const std::vector<const person::UiBox*> tiles = HousePlanTiles(shown);
  // The start room's floor and its four walls.
  ASSERT_GE(tiles.size(), 5u) << session.Log();
  EXPECT_TRUE(HasHousePlanTile(shown, "Floor")) << "the floor's plan first";
  ASSERT_NE(shown.FindText("План дома", true), nullptr);
  session.WaitFrames(10);
  const person::Image picture = session.Screenshot(session.WorkDir() / "house-plan.png");
  int pictured = 0;
  for (const person::UiBox* tile : tiles)
    if (HousePlanShades(picture, tile->Seen()) > 8) ++pictured;
  EXPECT_GE(pictured, 3) << "the tiles show pictures, not blank squares";
  // Inside the window and not running into each other.
  for (std::size_t i = 0; i < tiles.size(); ++i)
    for (std::size_t j = i + 1; j < tiles.size(); ++j)
      EXPECT_FALSE(tiles[i]->rect.Overlaps(tiles[j]->rect, 1)) << person::Describe(*tiles[i]) << " / " << person::Describe(*tiles[j]);

  // «Закрыть» closes the window; asked again, the same number of pictures.
  ASSERT_TRUE(session.ClickText("Закрыть"));
  const person::UiBoxes closed =
      session.WaitForBoxes([](const person::UiBoxes& b) { return HousePlanTiles(b).empty(); }, 20s);
  EXPECT_TRUE(HousePlanTiles(closed).empty()) << "closed";
  OpenTheHousePlan(session, tiles.size());
  session.WaitFrames(30);
  EXPECT_EQ(HousePlanTiles(session.Boxes()).size(), tiles.size()) << "each picture once";
  session.Screenshot(session.WorkDir() / "house-plan-again.png");
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

TEST(HousePlanPersonTest, EachTileShowsItsOwnPictureThePlanInTheFloorsTileAndAWallInEachWallsTile) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();
  // The start room's floor and its four walls.
  const person::UiBoxes shown = OpenTheHousePlan(session, 5);
  session.WaitFrames(10);
  const person::Image picture = session.Screenshot(session.WorkDir() / "house-plan-tiles.png");
  ASSERT_FALSE(picture.Empty());
  int walls = 0;
  for (const person::UiBox* icon : HousePlanTiles(shown)) {
    const std::string tile = icon->path.substr(0, icon->path.rfind('/'));
    const person::Box at = icon->Seen();
    if (tile == std::string(kHousePlanTiles) + "Floor") {
      EXPECT_TRUE(PictureInBands(picture, at)) << "the floor's tile shows the screen-wide plan, " << person::Describe(*icon);
      EXPECT_GT(PaperShare(picture, at), 0.3) << "the plan's white paper in the floor's tile";
      EXPECT_GT(HousePlanShades(picture, at), 8) << "the plan's lines in the floor's tile";
      continue;
    }
    ++walls;
    EXPECT_FALSE(PictureInBands(picture, at)) << "a square wall picture fills its tile: " << tile;
    EXPECT_LT(PaperShare(picture, at), 0.3) << "the plan is not in the wall's tile " << tile;
  }
  EXPECT_EQ(walls, 4) << "one tile per wall";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

TEST(HousePlanPersonTest, AWallsPictureOpensItsRoomWithTheFloorsPlanAboveItsWallsAndBackGoesBack) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();
  const person::UiBoxes shown = OpenTheHousePlan(session, 5);
  session.WaitFrames(10);
  const person::Image tilesPicture = session.Screenshot(session.WorkDir() / "house-plan-before-room.png");
  ASSERT_FALSE(tilesPicture.Empty());
  // The wall tiles' pictures, in their order (the start room's four walls).
  std::vector<person::Box> wallTiles;
  for (const person::UiBox* icon : HousePlanTiles(shown))
    if (icon->path.find("/Tiles/Floor/") == std::string::npos) wallTiles.push_back(icon->Seen());
  ASSERT_EQ(wallTiles.size(), 4u);
  EXPECT_EQ(shown.FindText("Назад", true), nullptr) << "no «Назад» over the pictures";

  // The third wall's picture pressed: the room's page.
  session.Click(wallTiles[2].CenterX(), wallTiles[2].CenterY());
  const person::UiBoxes room = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return RoomWallImages(b).size() == 4 && b.FindName("FloorPlan"); }, 20s);
  const std::vector<const person::UiBox*> walls = RoomWallImages(room);
  ASSERT_EQ(walls.size(), 4u) << "the room's four walls\n" << session.Log();
  EXPECT_TRUE(HousePlanTiles(room).empty()) << "the pictures' tiles give way to the room";
  ASSERT_NE(room.FindText("Назад", true), nullptr);
  session.WaitFrames(10);
  const person::Image roomPicture = session.Screenshot(session.WorkDir() / "house-plan-room.png");
  ASSERT_FALSE(roomPicture.Empty());
  const person::UiBox* floor = room.FindName("FloorPlan");
  ASSERT_NE(floor, nullptr);
  EXPECT_GT(DarkPixels(roomPicture, floor->Seen()), 500) << "the floor's plan (its dark wall lines) above the walls";
  for (std::size_t i = 0; i < walls.size(); ++i) EXPECT_GT(walls[i]->Seen().y, floor->Seen().y) << "the walls below the plan";
  for (std::size_t i = 0; i < walls.size(); ++i)
    for (std::size_t j = i + 1; j < walls.size(); ++j)
      EXPECT_FALSE(walls[i]->rect.Overlaps(walls[j]->rect, 1)) << person::Describe(*walls[i]) << " / " << person::Describe(*walls[j]);
  // Each wall, once it is wholly in view (the last ones after scrolling down), shows the picture of
  // its own tile.
  std::vector<bool> compared(walls.size(), false);
  auto compareWhole = [&](const person::UiBoxes& boxes, const person::Image& picture) {
    const std::vector<const person::UiBox*> now = RoomWallImages(boxes);
    for (std::size_t i = 0; i < now.size() && i < wallTiles.size(); ++i) {
      const person::Box seen = now[i]->Seen();
      if (seen.h < wallTiles[i].h - 1 || seen.w < wallTiles[i].w - 1) continue;
      compared[i] = true;
      EXPECT_LT(MeanDifference(picture, seen, tilesPicture, wallTiles[i]), 6) << "wall " << i << " shows the picture of its own tile";
    }
  };
  compareWhole(room, roomPicture);
  const person::UiBox* viewport = room.FindName("Viewport");
  ASSERT_NE(viewport, nullptr);
  session.Scroll(viewport->Seen().CenterX(), viewport->Seen().CenterY(), -10);
  session.WaitForBoxes([&wallTiles](const person::UiBoxes& b) {
    const std::vector<const person::UiBox*> now = RoomWallImages(b);
    return now.size() == 4 && now.back()->Seen().h >= wallTiles.back().h - 1;
  }, 20s);
  session.WaitFrames(5);
  const person::Image scrolledPicture = session.Screenshot(session.WorkDir() / "house-plan-room-scrolled.png");
  compareWhole(session.Boxes(), scrolledPicture);
  for (std::size_t i = 0; i < compared.size(); ++i) EXPECT_TRUE(compared[i]) << "wall " << i << " never wholly in view";

  // «Назад»: the pictures again, each once.
  ASSERT_TRUE(session.ClickText("Назад"));
  const person::UiBoxes back =
      session.WaitForBoxes([](const person::UiBoxes& b) { return HousePlanTiles(b).size() == 5; }, 20s);
  EXPECT_EQ(HousePlanTiles(back).size(), 5u);
  EXPECT_TRUE(RoomWallImages(back).empty()) << "the room's page closed";
  EXPECT_EQ(back.FindText("Назад", true), nullptr);
  // The room opened again (from its first wall): its four walls once, from the top of the page.
  const std::vector<const person::UiBox*> tilesAgain = HousePlanTiles(back);
  ASSERT_EQ(tilesAgain.size(), 5u);
  const person::Box firstWall = tilesAgain[1]->Seen();
  session.Click(firstWall.CenterX(), firstWall.CenterY());
  const person::UiBoxes again =
      session.WaitForBoxes([](const person::UiBoxes& b) { return !RoomWallImages(b).empty() && b.FindName("FloorPlan"); }, 20s);
  session.WaitFrames(5);
  std::size_t images = 0;
  for (const person::UiBox& b : session.Boxes().boxes)
    if (b.path.rfind(kRoomWalls, 0) == 0 && b.name == "WallImage") ++images;
  EXPECT_EQ(images, 4u) << "the room's walls once, not after the ones shown before";
  const std::vector<const person::UiBox*> againWalls = RoomWallImages(again);
  ASSERT_FALSE(againWalls.empty());
  const person::UiBox* againFloor = again.FindName("FloorPlan");
  ASSERT_NE(againFloor, nullptr);
  EXPECT_LT(againWalls.front()->Seen().y - againFloor->Seen().Bottom(), 20) << "the first wall right under the plan";
  ASSERT_TRUE(session.ClickText("Назад"));
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

TEST(HousePlanPersonTest, TheEstimatesWallPicturesShowTheHousePlansPicturesEachOnceHoweverOftenAsked) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Ремонт", 30s)) << "the estimate's tabs\n" << session.Log();
  ASSERT_TRUE(session.ClickText("Ремонт"));
  ASSERT_TRUE(session.WaitForText("Снимки стен", 20s)) << "the repair tab's button";
  for (int run = 0; run < 2; ++run) {
    ASSERT_TRUE(session.ClickText("Снимки стен")) << "run " << run;
    const person::UiBoxes shown =
        session.WaitForBoxes([](const person::UiBoxes& b) { return HousePlanTiles(b).size() >= 5; }, 40s);
    session.Screenshot(session.WorkDir() / ("estimate-walls-" + std::to_string(run) + ".png"));
    ASSERT_EQ(HousePlanTiles(shown).size(), 5u) << "run " << run << ": the floor and the four walls\n" << session.Log();
    EXPECT_TRUE(HasHousePlanTile(shown, "Floor")) << "run " << run;
    // «Закрыть» puts the pictures away; the estimate stays.
    const person::UiBox* close = nullptr;
    for (const person::UiBox& b : shown.boxes)
      if (b.path == "FrameWindowsCanvas/HousePlanWindow/CloseButton") close = &b;
    ASSERT_NE(close, nullptr);
    session.Click(close->Seen().CenterX(), close->Seen().CenterY());
    session.WaitForBoxes([](const person::UiBoxes& b) { return HousePlanTiles(b).empty(); }, 20s);
    ASSERT_TRUE(HousePlanTiles(session.Boxes()).empty());
    ASSERT_TRUE(session.WaitForText("Снимки стен", 20s));
  }
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
