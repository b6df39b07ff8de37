// The project's furniture list («Мебель») opened down the right edge as a person sees it: it hides
// what lies under it; the camera menu's box and its «Камера» do not show through it.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

TEST(FurnitureListCoverPersonTest, TheCameraMenuDoesNotShowThroughTheFurnitureList) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  const person::UiBoxes before = session.WaitForBoxes([](const person::UiBoxes& b) {
    const person::UiBox* menu = b.FindName("CameraMenu");
    return menu && !menu->Seen().Empty();
  });
  const person::UiBox* menu = before.FindName("CameraMenu");
  ASSERT_NE(menu, nullptr) << "the camera menu over the view";
  const person::Box camera = menu->Seen();
  ASSERT_TRUE(person::ClickRightmostText(session, "Мебель"));
  const person::UiBoxes boxes = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return b.FindText("Мебель в проекте") != nullptr; }, 20s);
  const person::UiBox* list = boxes.FindName("RoomFurnituresList");
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(camera.Inside(list->Seen())) << "the list covers the camera menu's place: " << camera << " in "
                                           << list->Seen();
  session.WaitFrames(5);
  const person::Image shot = session.Screenshot(session.WorkDir() / "furniture-list.png");
  ASSERT_FALSE(shot.Empty());
  // The empty list is one colour where the menu stands: its box's edge and its caption, drawn
  // faintly through a see-through panel, differ from it by several levels.
  std::map<int, int> colours;
  for (int y = camera.y; y < camera.Bottom(); ++y)
    for (int x = camera.x; x < camera.Right(); ++x) {
      const std::uint8_t* p = shot.At(x, y);
      ++colours[(p[0] << 16) | (p[1] << 8) | p[2]];
    }
  const int common = std::max_element(colours.begin(), colours.end(), [](const auto& a, const auto& b) {
                       return a.second < b.second;
                     })->first;
  int off = 0;
  for (const auto& [colour, count] : colours) {
    const int d = std::max({std::abs(((colour >> 16) & 255) - ((common >> 16) & 255)),
                            std::abs(((colour >> 8) & 255) - ((common >> 8) & 255)), std::abs((colour & 255) - (common & 255))});
    if (d > 2) off += count;
  }
  EXPECT_EQ(off, 0) << "pixels of the camera menu show through the list at " << camera << "; picture in "
                    << (session.WorkDir() / "furniture-list.png");
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
