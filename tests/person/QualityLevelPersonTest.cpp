// The quality the program picks on a first start, as a person sees it seconds later in a real
// window: the graphics menu (opened by "Настройки" and "Графика") shows a level that draws the
// sun's shadows, with its "Тени" switch lit, and the room keeps its look.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// The mean colour of the right half of a box (where a row's switch face shows past its caption).
struct Mean {
  double r = 0, g = 0, b = 0;
};
Mean RightHalfMean(const person::Image& shot, const person::Box& box) {
  Mean m;
  long long n = 0;
  const int x0 = std::max(0, box.x + box.w / 2), x1 = std::min(shot.width, box.x + box.w - 2);
  const int y0 = std::max(0, box.y + 2), y1 = std::min(shot.height, box.y + box.h - 2);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::uint8_t* p = shot.At(x, y);
      m.r += p[0];
      m.g += p[1];
      m.b += p[2];
      ++n;
    }
  if (n) {
    m.r /= n;
    m.g /= n;
    m.b /= n;
  }
  return m;
}

// The graphics menu's row (its switch, the control holding the caption) of `caption`.
const person::UiBox* RowOf(const person::UiBoxes& boxes, const std::string& caption) {
  const person::UiBox* text = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.text == caption && b.path.find("/GraphicMenuPanel/") != std::string::npos) text = &b;
  if (!text) return nullptr;
  const person::UiBox* row = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsControl() && text->Within(b) && (!row || b.Within(*row))) row = &b;
  return row;
}

TEST(QualityLevelPerson, SecondsAfterAFirstStartTheRoomKeepsItsShadows) {
  person::SessionOptions options;
  options.screenWidth = 1280;
  options.screenHeight = 720;
  PERSON_SESSION_OR_SKIP(session, options);
  // The automatic quality measures the settled frame rate, then sets its level.
  ASSERT_TRUE(session.WaitForLog("[AutoGraphicQualityResult]", 180s)) << session.Log();
  // Seconds later, as the person who saw the room go flat looked at it.
  session.WaitFrames(180);
  const person::Image room = session.Screenshot(session.WorkDir() / "room.png");
  ASSERT_FALSE(room.Empty());

  ASSERT_TRUE(person::ClickRightmostText(session, "Настройки"));
  ASSERT_TRUE(person::ClickRightmostText(session, "Графика"));
  const person::UiBoxes boxes = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return RowOf(b, "Тени") && RowOf(b, "Хроматическая аберрация"); }, 30s);
  ASSERT_TRUE(RowOf(boxes, "Тени")) << "the graphics menu shows its shadows row";
  const person::Image menu = session.Screenshot(session.WorkDir() / "graphics-menu.png");
  ASSERT_FALSE(menu.Empty());

  // The level shown is one that draws shadows (the two lowest draw none).
  bool levelShown = false;
  for (const char* name : {"Очень низкое", "Низкое", "Среднее", "Высокое", "Очень высокое", "Максимальное"}) {
    const person::UiBox* shown = boxes.FindText(name, true);
    if (!shown || shown->path.find("/GraphicMenuPanel/") == std::string::npos) continue;
    levelShown = true;
    EXPECT_NE(std::string(name), "Очень низкое") << "a level without shadows; pictures in " << session.WorkDir();
    EXPECT_NE(std::string(name), "Низкое") << "a level without shadows; pictures in " << session.WorkDir();
  }
  EXPECT_TRUE(levelShown) << "the menu shows the quality level";
  // The shadows switch is lit (its face shows the switch's light blue); the aberration switch,
  // off, beside it is not.
  const Mean shadows = RightHalfMean(menu, RowOf(boxes, "Тени")->Seen());
  const Mean aberration = RightHalfMean(menu, RowOf(boxes, "Хроматическая аберрация")->Seen());
  EXPECT_GT(shadows.b - shadows.r, 40) << "the shadows switch is off; pictures in " << session.WorkDir();
  EXPECT_LT(aberration.b - aberration.r, shadows.b - shadows.r - 30) << "the switches look alike";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
