// The toolbar's «Меню проекта» as a person meets it: a click drops the project's menu under it and
// lights the button, a second click takes the menu away and the light with it. A new project made
// from a template («Открыть проект» → «Новый проект», the room shown not kept, «Создать») comes with the plan settings'
// toggle on: the project's menu drops under the lit button by itself, and the plan is framed on the
// new room: with the menu closed again, its walls lie around the middle of the window.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

const person::UiBox* ProjectMenuButton(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == "ProjectMenuButton" && b.IsControl() && !b.Seen().Empty()) return &b;
  return nullptr;
}

// The button's face at its left margin (left of its caption): lit blue, else white.
bool Lit(const person::Image& picture, const person::Box& button) {
  const std::uint8_t* p = picture.At(button.x + 3, button.CenterY());
  return p[2] > 200 && p[0] < 180;
}

// The project's menu is down: its rows show.
bool MenuShown(const person::UiBoxes& boxes) {
  const person::UiBox* row = boxes.FindText("Сохранить проект", true);
  return row && !row->Seen().Empty();
}

// The plan's walls (drawn dark grey) in the part of the window clear of the catalog, the toolbars,
// the bottom panel and the floors' list: their count and their mean position.
struct WallPixels {
  long count = 0;
  double x = 0, y = 0;
};

WallPixels FindWalls(const person::Image& shot) {
  const person::Box view{240, 70, 690, 560};
  WallPixels out;
  if (shot.Empty()) return out;
  for (int y = view.y; y < std::min(shot.height, view.Bottom()); ++y)
    for (int x = view.x; x < std::min(shot.width, view.Right()); ++x) {
      const std::uint8_t* p = shot.At(x, y);
      if (p[0] > 90 || p[1] > 90 || p[2] > 100) continue;
      ++out.count;
      out.x += x;
      out.y += y;
    }
  if (out.count > 0) {
    out.x /= static_cast<double>(out.count);
    out.y /= static_cast<double>(out.count);
  }
  return out;
}

TEST(ProjectMenuTogglePersonTest, AClickDropsTheMenuAndLightsTheButtonAndANewProjectOpensItByItself) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  const person::UiBoxes start =
      session.WaitForBoxes([](const person::UiBoxes& b) { return ProjectMenuButton(b) != nullptr; }, 20s);
  ASSERT_NE(ProjectMenuButton(start), nullptr) << "no «Меню проекта» in the toolbar";
  const person::Box button = ProjectMenuButton(start)->Seen();
  EXPECT_FALSE(MenuShown(start));
  EXPECT_FALSE(Lit(session.Screenshot(session.WorkDir() / "start.png"), button)) << "lit before any click";

  session.Click(button.CenterX(), button.CenterY());
  const person::UiBoxes open = session.WaitForBoxes(MenuShown, 20s);
  ASSERT_TRUE(MenuShown(open)) << "no menu under «Меню проекта»";
  session.WaitFrames(5);
  const person::Image opened = session.Screenshot(session.WorkDir() / "project-menu.png");
  EXPECT_TRUE(Lit(opened, button)) << "the button is not lit while its menu shows";
  // Under the button.
  EXPECT_GE(open.FindText("Сохранить проект", true)->Seen().y, button.Bottom());

  session.Click(button.CenterX(), button.CenterY());
  person::Image closedPicture;
  EXPECT_TRUE(person::WaitUntil(
      [&] {
        session.WaitFrames(2);
        closedPicture = session.Screenshot(session.WorkDir() / "project-menu-closed.png");
        return !MenuShown(session.Boxes()) && !Lit(closedPicture, button);
      },
      20s))
      << "the menu or the light stays after the second click";

  // A new project from the room template.
  ASSERT_TRUE(person::ClickTopMenuRow(session, "Файл", "Открыть проект")) << session.Log();
  ASSERT_TRUE(session.WaitForText("Новый проект", 20s));
  session.WaitFrames(10);
  ASSERT_TRUE(person::ClickRightmostText(session, "Новый проект"));
  // The room shown is not kept.
  const person::UiBoxes asked = session.WaitForBoxes(
      [](const person::UiBoxes& b) {
        return b.FindText("Сохранить текущий проект?", true) != nullptr || b.FindText("Создать", true) != nullptr;
      },
      20s);
  if (asked.FindText("Сохранить текущий проект?", true)) {
    session.WaitFrames(5);
    ASSERT_TRUE(session.ClickText("НЕТ"));
  }
  ASSERT_TRUE(session.WaitForText("Создать", 20s)) << "no template window";
  session.WaitFrames(10);
  ASSERT_TRUE(person::ClickRightmostText(session, "Создать"));
  const person::UiBoxes made = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return MenuShown(b) && b.FindText("Создать", true) == nullptr; }, 30s);
  ASSERT_TRUE(MenuShown(made)) << "the new project did not open the project's menu";
  session.WaitFrames(5);
  const person::Image fresh = session.Screenshot(session.WorkDir() / "new-project.png");
  ASSERT_NE(ProjectMenuButton(made), nullptr);
  EXPECT_TRUE(Lit(fresh, ProjectMenuButton(made)->Seen())) << "the plan settings' toggle is off";

  // The menu closed by its button: the new room's walls are centred in the window.
  const person::Box again = ProjectMenuButton(made)->Seen();
  session.Click(again.CenterX(), again.CenterY());
  ASSERT_FALSE(MenuShown(session.WaitForBoxes([](const person::UiBoxes& b) { return !MenuShown(b); }, 20s)))
      << "the second click left the menu down";
  session.WaitFrames(5);
  const WallPixels walls = FindWalls(session.Screenshot(session.WorkDir() / "new-room.png"));
  EXPECT_GT(walls.count, 2000) << "no walls of the new room in the plan";
  EXPECT_NEAR(walls.x, 640, 40) << "the new room is not centred across the window";
  EXPECT_NEAR(walls.y, 360, 40) << "the new room is not centred up and down the window";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
