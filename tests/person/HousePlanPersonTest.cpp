// The house plan as a person reaches it: «Проект» → «План дома» photographs the room's walls and
// opens the window «План дома» with the floor's plan and one picture of each wall; «Закрыть»
// closes it, and asking again shows the pictures once more, not twice.
#include <algorithm>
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

}  // namespace
