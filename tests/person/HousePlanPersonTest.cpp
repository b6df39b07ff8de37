// The house plan as a person reaches it: «Проект» → «План дома» photographs the room's walls and
// opens the window «План дома» with the floor's plan and one picture of each wall; «Закрыть»
// closes it, and asking again shows the pictures once more, not twice. Each tile shows its own
// picture: the floor's plan (as wide as the screen, so bands of the tile's colour above and below
// it) in the floor's tile, a square wall picture filling each wall's tile.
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

}  // namespace
