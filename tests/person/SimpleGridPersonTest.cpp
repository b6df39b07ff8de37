// The floor grid chosen in the settings, as a person meets it in the window: «Настройки» → «Сетка»
// → «Простая» lays the plain textured grid over the ground (its lines show around the room), and
// «Без сетки» takes every grid away.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// The share of pixels of the band that differ by more than 24 in some channel.
double SimpleGridChanged(const person::Image& a, const person::Image& b, int x0, int y0, int x1, int y1) {
  if (a.Empty() || b.Empty() || a.width != b.width || a.height != b.height) return 1;
  long changed = 0, all = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::uint8_t* p = a.At(x, y);
      const std::uint8_t* q = b.At(x, y);
      ++all;
      if (std::abs(p[0] - q[0]) > 24 || std::abs(p[1] - q[1]) > 24 || std::abs(p[2] - q[2]) > 24) ++changed;
    }
  return all ? static_cast<double>(changed) / static_cast<double>(all) : 1;
}

// Opens the grid list of the settings and picks `choice`; false when a step is not shown.
bool SimpleGridChoose(person::PersonSession& session, const std::string& choice) {
  const person::UiBoxes boxes = session.Boxes();
  const person::UiBox* list = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == "GridTypes" && !b.Seen().Empty()) list = &b;
  if (!list) return false;
  session.Click(list->Seen().CenterX(), list->Seen().CenterY());
  session.WaitFrames(10);
  const person::UiBoxes open = session.Boxes();
  for (const person::UiBox* t : open.Texts())
    if (t->text == choice && t->path.find("GridTypes/Dropdown List/") != std::string::npos &&
        !t->Seen().Empty()) {
      session.Click(t->Seen().CenterX(), t->Seen().CenterY());
      session.WaitFrames(30);
      return true;
    }
  return false;
}

TEST(SimpleGridPersonTest, ThePlainGridShowsOverTheGroundAndNoGridTakesItAway) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();
  ASSERT_TRUE(session.ClickText("Настройки"));
  ASSERT_TRUE(session.WaitForText("Сетка", 20s)) << "the settings' grid row";
  session.WaitFrames(10);
  ASSERT_TRUE(SimpleGridChoose(session, "Без сетки"));
  const person::Image none = session.Screenshot(session.WorkDir() / "no-grid.png");
  ASSERT_TRUE(SimpleGridChoose(session, "Простая"));
  const person::Image plain = session.Screenshot(session.WorkDir() / "plain-grid.png");
  // The view left of the settings, the room in it: the grid's lines run over the ground around it.
  EXPECT_GT(SimpleGridChanged(none, plain, 290, 90, 1200, 700), 0.003) << "the grid's lines on the ground";
  ASSERT_TRUE(SimpleGridChoose(session, "Без сетки"));
  const person::Image again = session.Screenshot(session.WorkDir() / "no-grid-again.png");
  EXPECT_LT(SimpleGridChanged(none, again, 290, 90, 1200, 700), 0.0005) << "no grid again";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
