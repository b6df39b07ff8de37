// The sizes' panel as a person meets it: the toolbar's «Размеры» opens it at the right edge (lit
// while it shows), its «Размеры стен» draws the room's wall length lines along the walls and
// takes them away again, and «Размеры» once more closes it. While a panel stands at the right edge the
// «Камера» menu steps aside to its left, and it is back at its place once the panel is closed. In 3D
// the walls' lines carry their lengths' figures.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// The shown box of the object whose path ends with `name`, or null.
const person::UiBox* ShownObject(const person::UiBoxes& boxes, const std::string& name) {
  const std::string end = "/" + name;
  for (const person::UiBox& b : boxes.boxes)
    if (b.path.size() >= end.size() && b.path.compare(b.path.size() - end.size(), end.size(), end) == 0 &&
        !b.Seen().Empty())
      return &b;
  return nullptr;
}

// The pixels of the size lines' blue in the room's part of the picture (between the catalog
// column and the right edge's panels).
int SizeLinePixels(const person::Image& picture) {
  int count = 0;
  for (int y = picture.height / 10; y < picture.height * 8 / 10; y += 2)
    for (int x = picture.width / 5; x < picture.width * 3 / 4; x += 2) {
      const std::uint8_t* p = picture.At(x, y);
      if (p[2] > 150 && p[0] < 90 && p[1] < 90) ++count;
    }
  return count;
}

const person::UiBox* ToolbarToggle(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.text == "Размеры" && b.path.find("/MetricsButton/") != std::string::npos && !b.Seen().Empty())
      return &b;
  return nullptr;
}

const person::UiBox* CameraMenuCaption(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.text == "Камера" && b.path.find("/CameraMenuHandle/") != std::string::npos &&
        !b.Seen().Empty())
      return &b;
  return nullptr;
}

TEST(MetricsControlPanelPersonTest, TheSizesToggleOpensThePanelWhoseWallsSwitchShowsTheWallsLengths) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  const person::UiBoxes start = session.WaitForBoxes([](const person::UiBoxes& b) { return ToolbarToggle(b); }, 20s);
  const person::UiBox* toggle = ToolbarToggle(start);
  ASSERT_NE(toggle, nullptr) << "no «Размеры» in the toolbar";
  const person::Box toggleAt = toggle->Seen();
  // It stands clear of every other control of the top rows.
  for (const person::UiBox* c : start.Controls()) {
    if (c->path.find("/MetricsButton") == std::string::npos && c->Seen().y < 70 && !c->Seen().Empty()) {
      EXPECT_FALSE(c->Seen().Overlaps(toggleAt)) << person::Describe(*c);
    }
  }
  session.WaitFrames(5);
  const int linesBefore = SizeLinePixels(session.Screenshot(session.WorkDir() / "before.png"));

  session.Click(toggleAt.CenterX(), toggleAt.CenterY());
  person::WaitUntilStill(session, [](const person::UiBoxes& b) { return ShownObject(b, "MetricsControlPanel"); });
  const person::UiBoxes open = session.Boxes();
  session.Screenshot(session.WorkDir() / "metrics-panel.png");
  const person::UiBox* panel = ShownObject(open, "MetricsControlPanel");
  ASSERT_NE(panel, nullptr) << "the panel did not open";
  for (const person::UiBox* c : open.Controls()) {
    if (!c->Within(*panel) && c->Seen().y < 70 && !c->Seen().Empty()) {
      EXPECT_FALSE(c->Seen().Overlaps(panel->Seen())) << person::Describe(*c);
    }
  }
  // The «Камера» menu steps aside to the panel's left.
  ASSERT_NE(CameraMenuCaption(open), nullptr) << "the «Камера» menu went out of sight";
  EXPECT_LT(CameraMenuCaption(open)->Seen().Right(), panel->Seen().x);
  EXPECT_LE(panel->Seen().Right(), session.ScreenWidth());
  const person::UiBox* walls = open.FindText("Размеры стен", true);
  ASSERT_NE(walls, nullptr);
  ASSERT_NE(open.FindText("Размеры объектов", true), nullptr);
  EXPECT_TRUE(walls->Within(*panel));

  // The walls' lengths: blue lines along the walls' tops.
  session.Click(walls->Seen().CenterX(), walls->Seen().CenterY());
  person::Image shown;
  ASSERT_TRUE(person::WaitUntil(
      [&] {
        session.WaitFrames(2);
        shown = session.Screenshot(session.WorkDir() / "walls-lengths.png");
        return SizeLinePixels(shown) > linesBefore + 200;
      },
      20s))
      << "no wall's length line after «Размеры стен»: " << SizeLinePixels(shown) << " against " << linesBefore;

  session.Click(walls->Seen().CenterX(), walls->Seen().CenterY());
  person::Image gone;
  EXPECT_TRUE(person::WaitUntil(
      [&] {
        session.WaitFrames(2);
        gone = session.Screenshot(session.WorkDir() / "walls-lengths-off.png");
        return SizeLinePixels(gone) < linesBefore + 50;
      },
      20s))
      << "the lines stay after the switch went off: " << SizeLinePixels(gone) << " against " << linesBefore;

  // The toolbar's toggle closes it.
  session.Click(toggleAt.CenterX(), toggleAt.CenterY());
  const person::UiBoxes closed = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return ShownObject(b, "MetricsControlPanel") == nullptr; }, 20s);
  EXPECT_EQ(ShownObject(closed, "MetricsControlPanel"), nullptr) << "the panel stays";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

// The length figures of the walls' lines drawn in the view: the labels of the dimension lines (each
// the world-space canvas "Text" of its own) with a length in metres ("4,8"), where a person sees them.
std::vector<const person::UiBox*> WallLengthFigures(const person::UiBoxes& boxes) {
  std::vector<const person::UiBox*> out;
  for (const person::UiBox* t : boxes.Texts()) {
    if (t->path != "Text" || t->Seen().Empty() || t->text.empty()) continue;
    std::string number = t->text;
    for (char& c : number)
      if (c == ',') c = '.';
    char* end = nullptr;
    const double meters = std::strtod(number.c_str(), &end);
    if (end && *end == '\0' && meters > 0.5 && meters < 50) out.push_back(t);
  }
  return out;
}

// Pixels of the lines' blue inside `box`.
int BluePixelsIn(const person::Image& picture, const person::Box& box) {
  int count = 0;
  for (int y = std::max(0, box.y); y < std::min(picture.height, box.Bottom()); ++y)
    for (int x = std::max(0, box.x); x < std::min(picture.width, box.Right()); ++x) {
      const std::uint8_t* p = picture.At(x, y);
      if (p[2] > 150 && p[0] < 90 && p[1] < 90) ++count;
    }
  return count;
}

TEST(MetricsControlPanelPersonTest, TheWallsSwitchWritesTheWallsLengthsBesideTheirLinesIn3D) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  const person::UiBoxes start = session.WaitForBoxes([](const person::UiBoxes& b) { return ToolbarToggle(b); }, 20s);
  ASSERT_NE(ToolbarToggle(start), nullptr) << "no «Размеры» in the toolbar";
  EXPECT_TRUE(WallLengthFigures(start).empty()) << "wall lengths written before the switch: "
                                                << person::Describe(*WallLengthFigures(start).front());
  const person::Box toggleAt = ToolbarToggle(start)->Seen();
  session.Click(toggleAt.CenterX(), toggleAt.CenterY());
  person::WaitUntilStill(session, [](const person::UiBoxes& b) { return ShownObject(b, "MetricsControlPanel"); });
  const person::UiBoxes open = session.Boxes();
  const person::UiBox* walls = open.FindText("Размеры стен", true);
  ASSERT_NE(walls, nullptr) << "the panel's «Размеры стен»";
  const person::Box wallsAt = walls->Seen();
  session.Click(wallsAt.CenterX(), wallsAt.CenterY());
  const person::UiBoxes lengths = session.WaitForBoxes([](const person::UiBoxes& b) { return WallLengthFigures(b).size() >= 2; }, 20s);
  session.WaitFrames(3);
  const person::Image picture = session.Screenshot(session.WorkDir() / "walls-length-figures.png");
  const std::vector<const person::UiBox*> figures = WallLengthFigures(lengths);
  ASSERT_GE(figures.size(), 2u) << "the walls' lines have no length figures in 3D\n" << session.Log();
  // Each figure stands in the window, clear of the panels, and is drawn: its blue strokes are there.
  const person::UiBoxes seen = person::Uncovered(lengths);
  int drawn = 0;
  for (const person::UiBox* f : figures) {
    EXPECT_TRUE(f->Seen().Inside({0, 0, session.ScreenWidth(), session.ScreenHeight()})) << person::Describe(*f);
    bool uncovered = false;
    for (const person::UiBox& b : seen.boxes) uncovered = uncovered || (b.path == f->path && b.text == f->text);
    if (uncovered && BluePixelsIn(picture, f->Seen()) >= 4) ++drawn;
  }
  EXPECT_GE(drawn, 2) << "no wall's length figure is drawn where its box says";

  // The switch off: the figures go with the lines.
  session.Click(wallsAt.CenterX(), wallsAt.CenterY());
  const person::UiBoxes off = session.WaitForBoxes([](const person::UiBoxes& b) { return WallLengthFigures(b).empty(); }, 20s);
  EXPECT_TRUE(WallLengthFigures(off).empty()) << "the figures stay after «Размеры стен» went off";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

TEST(MetricsControlPanelPersonTest, TheCameraMenuStepsAsideWhileARightPanelShows) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  const person::UiBoxes start =
      session.WaitForBoxes([](const person::UiBoxes& b) { return CameraMenuCaption(b) != nullptr; }, 20s);
  ASSERT_NE(CameraMenuCaption(start), nullptr) << "no «Камера» menu in 3D";
  const person::Box before = CameraMenuCaption(start)->Seen();

  ASSERT_TRUE(session.ClickText("Настройки"));
  person::WaitUntilStill(session, [](const person::UiBoxes& b) { return ShownObject(b, "SettingsPanel"); });
  const person::UiBoxes open = session.Boxes();
  session.Screenshot(session.WorkDir() / "camera-menu-aside.png");
  const person::UiBox* settings = ShownObject(open, "SettingsPanel");
  ASSERT_NE(settings, nullptr) << "the settings did not open";
  const person::UiBox* aside = CameraMenuCaption(open);
  ASSERT_NE(aside, nullptr) << "the «Камера» menu went out of sight";
  EXPECT_LT(aside->Seen().Right(), settings->Seen().x) << "the menu stays under the panel";
  EXPECT_EQ(aside->Seen().y, before.y);

  ASSERT_TRUE(person::ClickRightmostText(session, "Закрыть"));
  const person::UiBoxes closed = session.WaitForBoxes(
      [&](const person::UiBoxes& b) {
        return ShownObject(b, "SettingsPanel") == nullptr && CameraMenuCaption(b) &&
               CameraMenuCaption(b)->Seen().x == before.x;
      },
      20s);
  ASSERT_NE(CameraMenuCaption(closed), nullptr);
  EXPECT_EQ(CameraMenuCaption(closed)->Seen().x, before.x) << "the menu is not back at its place";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
