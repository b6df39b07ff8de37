// A project saved and opened again as a person does it: a chair set down in the start room, the
// project saved from the file menu under a typed name, the program closed and started again on the
// same data folder, the project opened from the file menu's projects window. The plan it opens in
// shows the room's floor and the chair as the plan showed them before the save.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;

// Where the start view shows the room's floor, clear of every panel (1280 × 720).
constexpr int kFloorX = 640, kFloorY = 300;
// The part of the window the view shows between the catalog on the left and the panels on the
// right, below the toolbar and above the bottom panel.
const person::Box kView{390, 130, 560, 430};

struct PlanPixels {
  int blue = 0;   // the blue chair
  int other = 0;  // anything but the view's background (the floor, the walls, the chair)
};

// The plan's pixels in the view: the background is the colour seen most along the view's edges.
PlanPixels CountPlan(const person::Image& shot) {
  PlanPixels out;
  if (shot.Empty()) return out;
  const std::uint8_t* bg = shot.At(kView.x + 2, kView.y + 2);
  for (int y = kView.y; y < std::min(shot.height, kView.Bottom()); y += 2)
    for (int x = kView.x; x < std::min(shot.width, kView.Right()); x += 2) {
      const std::uint8_t* p = shot.At(x, y);
      if (p[2] > 120 && p[0] < 70 && p[1] < 70) ++out.blue;
      if (std::abs(p[0] - bg[0]) + std::abs(p[1] - bg[1]) + std::abs(p[2] - bg[2]) > 30) ++out.other;
    }
  return out;
}

// A menu of the top row opened and one of its rows clicked.
bool MenuRow(person::PersonSession& session, const std::string& menu, const std::string& row) {
  // The top row's button: the highest box with that caption (the catalog's cards say "Вид" too).
  const person::UiBoxes boxes = session.Boxes();
  const person::UiBox* button = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.text == menu && !b.Seen().Empty() && (!button || b.Seen().y < button->Seen().y)) button = &b;
  if (!button) return false;
  session.Click(button->Seen().CenterX(), button->Seen().CenterY());
  if (!session.WaitForText(row, 20s)) return false;
  session.WaitFrames(5);
  return session.ClickText(row);
}

// Clicks the row of the catalog browser's list with this caption (the list lies right of the
// catalogs' icon column, whose captions repeat the catalogs' names).
bool ClickListRow(person::PersonSession& session, const std::string& caption) {
  const person::UiBoxes boxes = session.Boxes();
  const person::UiBox* row = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.text == caption && !b.Seen().Empty() && (!row || b.Seen().x > row->Seen().x)) row = &b;
  if (!row) return false;
  session.Click(row->Seen().CenterX(), row->Seen().CenterY());
  return true;
}

// Opens the project "Komnata" from the projects window (the file menu's "Открыть проект" when
// the window is not shown) and gives the plan the open shows.
PlanPixels OpenKomnata(person::PersonSession& session, const std::string& shot) {
  if (!session.WaitForText("Komnata", 5s)) {
    EXPECT_TRUE(MenuRow(session, "Файл", "Открыть проект"));
  }
  EXPECT_TRUE(session.WaitForText("Komnata", 30s)) << "the projects window lists the project";
  session.WaitFrames(5);
  // The project's tile: the lowest box with its name (the title shows it too once it is open).
  const person::UiBoxes boxes = session.Boxes();
  const person::UiBox* tile = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.text == "Komnata" && !b.Seen().Empty() && (!tile || b.Seen().y > tile->Seen().y)) tile = &b;
  EXPECT_NE(tile, nullptr);
  if (!tile) return {};
  session.Click(tile->Seen().CenterX(), tile->Seen().CenterY());
  // A question whether to keep the project shown first is answered «НЕТ».
  if (session.WaitForText("Сохранить текущий проект?", 3s)) {
    EXPECT_TRUE(session.ClickText("НЕТ"));
  }
  person::PersonSession::Wait(5s);
  session.WaitFrames(60);
  return CountPlan(session.Screenshot(session.WorkDir() / shot));
}

TEST(ReopenPersonTest, AReopenedProjectShowsItsFloorAndItsPieceInThePlan) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  testing_support::TempDir data;
  PlanPixels saved;
  {
    person::SessionOptions options;
    options.dataDir = data.Path();
    PERSON_SESSION_OR_SKIP(session, options);
    // The living room's seats, the chair card dragged onto the floor.
    ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
    person::PersonSession::Wait(3s);  // the list settles once every catalog has come
    ASSERT_TRUE(ClickListRow(session, "Гостиная"));
    ASSERT_TRUE(session.WaitForText("Сиденье"));
    ASSERT_TRUE(person::WaitUntilTextStill(session, "Сиденье")) << "the living room's list comes to rest";
    ASSERT_TRUE(ClickListRow(session, "Сиденье"));
    const person::UiBoxes cards =
        session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Стул", true) != nullptr; });
    const person::UiBox* card = cards.FindText("Стул", true);
    ASSERT_NE(card, nullptr) << "the chair's card";
    const person::Box seen = card->Seen();  // the card's picture is above its caption
    person::PersonSession::Wait(500ms);
    // Pressed on the card's picture, moved onto the floor and held there a moment before the
    // release.
    session.Move(seen.CenterX(), seen.y - 40);
    session.WaitFrames(2);
    session.Press(1);
    session.WaitFrames(1);
    for (int step = 1; step <= 8; ++step) {
      session.Move(seen.CenterX() + (kFloorX - seen.CenterX()) * step / 8, seen.y - 40 + (kFloorY - seen.y + 40) * step / 8);
      person::PersonSession::Wait(60ms);
    }
    session.WaitFrames(10);
    session.Release(1);
    ASSERT_TRUE(session.WaitForText("Положение", 90s)) << "the chair set down and selected\n" << session.Log();
    session.WaitFrames(10);
    // Saved under a typed name, in the 3D view (the plan's view not shown yet).
    ASSERT_TRUE(MenuRow(session, "Файл", "Сохранить проект"));
    ASSERT_TRUE(session.WaitForText("Название проекта", 20s));
    ASSERT_TRUE(session.ClickText("Название проекта"));
    session.Type("Komnata");  // Latin: xdotool may drop letters of Cyrillic text
    session.WaitFrames(3);
    session.Screenshot(session.WorkDir() / "named.png");
    ASSERT_TRUE(session.ClickText("Да", true));
    ASSERT_TRUE(session.WaitForText("сохранен", 30s)) << "the save is told\n" << session.Log();
    session.WaitFrames(30);
    // The plan as saved.
    ASSERT_TRUE(MenuRow(session, "Вид", "План 2D"));
    session.WaitFrames(30);
    saved = CountPlan(session.Screenshot(session.WorkDir() / "plan-saved.png"));
    ASSERT_GT(saved.blue, 100) << "the chair is seen in the plan";
    ASSERT_GT(saved.other, 2000) << "the floor is seen in the plan";
    // Opened again in the same run, from the 3D view.
    ASSERT_TRUE(MenuRow(session, "Вид", "Вид 3D"));
    session.WaitFrames(20);
    const PlanPixels again = OpenKomnata(session, "plan-opened-again.png");
    EXPECT_GT(again.blue, saved.blue / 3) << "the chair is seen in the plan opened again";
    EXPECT_GT(again.other, saved.other / 2) << "the floor is seen in the plan opened again";
    EXPECT_EQ(session.Stop(), 0) << session.Log();
  }

  // Opened in the next run of the program.
  person::SessionOptions options;
  options.dataDir = data.Path();
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  session.WaitFrames(20);
  const PlanPixels reopened = OpenKomnata(session, "plan-reopened.png");
  EXPECT_GT(reopened.blue, saved.blue / 3) << "the chair is seen in the reopened plan";
  EXPECT_GT(reopened.other, saved.other / 2) << "the floor is seen in the reopened plan";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_FALSE(session.LogContains("[error] Project not found")) << "no false error";
  EXPECT_EQ(session.Stop(), 0);
}

// The room's floor as the start view shows it in 3D at 1600 × 900, inside the walls, the chair
// dropped on its middle.
const person::Box kFloor3d{650, 325, 300, 90};

int BluePixels(const person::Image& shot, const person::Box& box) {
  int blue = 0;
  for (int y = box.y; y < std::min(shot.height, box.Bottom()); ++y)
    for (int x = box.x; x < std::min(shot.width, box.Right()); ++x) {
      const std::uint8_t* p = shot.At(x, y);
      if (p[2] > 120 && p[0] < 70 && p[1] < 70) ++blue;
    }
  return blue;
}

// The most pixels of one row of the box that are darker than the rows two above and two below
// them: a thin line drawn across it (an edge between two shades or a soft shadow is no such row).
int LongestThinDarkRow(const person::Image& shot, const person::Box& box) {
  const auto shade = [&](int x, int y) {
    const std::uint8_t* p = shot.At(x, y);
    return p[0] + p[1] + p[2];
  };
  int most = 0;
  for (int y = std::max(2, box.y); y < std::min(shot.height - 2, box.Bottom()); ++y) {
    int dark = 0;
    for (int x = box.x; x < std::min(shot.width, box.Right()); ++x) {
      const int here = shade(x, y);
      if (here + 45 < shade(x, y - 2) && here + 45 < shade(x, y + 2)) ++dark;
    }
    most = std::max(most, dark);
  }
  return most;
}

// A furnished project reopened at 1600 × 900 and looked at in 3D: a chair dropped on the start
// room's floor, the project saved, the program started again on the same data folder, the project
// opened and «3D» pressed: the chair stands on the floor, and the floor shows no line of the grid
// (which lies under the floor's level: drawn at it, one of its lines showed across the floor).
TEST(ReopenPersonTest, AReopenedProjectIn3dAt1600x900ShowsItsChairOnAFloorNoGridLineCrosses) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  testing_support::TempDir data;
  {
    person::SessionOptions options;
    options.dataDir = data.Path();
    options.screenWidth = 1600;
    options.screenHeight = 900;
    PERSON_SESSION_OR_SKIP(session, options);
    ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
    person::PersonSession::Wait(3s);
    session.Screenshot(session.WorkDir() / "3d-start.png");
    ASSERT_TRUE(ClickListRow(session, "Гостиная"));
    ASSERT_TRUE(session.WaitForText("Сиденье"));
    ASSERT_TRUE(person::WaitUntilTextStill(session, "Сиденье"));
    ASSERT_TRUE(ClickListRow(session, "Сиденье"));
    ASSERT_TRUE(session.WaitForBoxes([](const person::UiBoxes& b) { return person::ShownCard(b, "Стул") != nullptr; }, 30s)
                    .FindText("Стул") != nullptr);
    session.Wait(1s);
    // The middle of the floor the start view shows inside the walls.
    ASSERT_TRUE(person::DragCardByCaption(session, "Стул", session.ScreenWidth() / 2, session.ScreenHeight() * 2 / 5));
    ASSERT_TRUE(session.WaitForText("Положение", 90s)) << "the chair set down and selected\n" << session.Log();
    session.WaitFrames(10);
    session.Screenshot(session.WorkDir() / "3d-dropped.png");
    session.Key("Escape");
    session.WaitFrames(10);
    session.Screenshot(session.WorkDir() / "3d-saved.png");
    ASSERT_TRUE(MenuRow(session, "Файл", "Сохранить проект"));
    ASSERT_TRUE(session.WaitForText("Название проекта", 20s));
    ASSERT_TRUE(session.ClickText("Название проекта"));
    session.Type("Komnata");
    session.WaitFrames(3);
    ASSERT_TRUE(session.ClickText("Да", true));
    ASSERT_TRUE(session.WaitForText("сохранен", 30s)) << "the save is told\n" << session.Log();
    session.WaitFrames(30);
    EXPECT_EQ(session.Stop(), 0) << session.Log();
  }
  person::SessionOptions options;
  options.dataDir = data.Path();
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  session.WaitFrames(20);
  OpenKomnata(session, "plan-reopened.png");
  ASSERT_TRUE(person::ClickRightmostText(session, "3D"));
  session.WaitFrames(60);
  const person::Image shown = session.Screenshot(session.WorkDir() / "3d-reopened.png");
  ASSERT_FALSE(shown.Empty());
  EXPECT_GT(BluePixels(shown, kFloor3d), 100) << "the chair stands on the reopened room's floor";
  EXPECT_LT(LongestThinDarkRow(shown, kFloor3d), 60) << "a line drawn across the room's floor (the grid through it)";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
