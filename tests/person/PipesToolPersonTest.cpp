// The pipes tool as a person draws with it: «Инструменты» → «Нарисовать трубу», three clicks on
// the room's floor and Escape leave a pipe along the clicks; «Инструменты» → «Выбрать трубу», a
// click on the pipe and Delete take it away again. While the tool runs, its clicks select nothing
// of the room.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

struct Point {
  int x, y;
};

// Pixels along the path through `points` (a band 7 pixels high around it) that differ from
// `before` by more than a faint shading change.
int ChangedAlong(const person::Image& before, const person::Image& after, const Point (&points)[3]) {
  if (before.Empty() || after.Empty() || before.width != after.width || before.height != after.height) return -1;
  int changed = 0;
  for (int s = 0; s + 1 < 3; ++s) {
    const Point a = points[s], b = points[s + 1];
    const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    for (int i = 0; i <= steps; ++i) {
      const int x = a.x + (b.x - a.x) * i / std::max(steps, 1), y = a.y + (b.y - a.y) * i / std::max(steps, 1);
      for (int dy = -3; dy <= 3; ++dy) {
        if (y + dy < 0 || y + dy >= before.height || x < 0 || x >= before.width) continue;
        const std::uint8_t* p = before.At(x, y + dy);
        const std::uint8_t* q = after.At(x, y + dy);
        if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60) ++changed;
      }
    }
  }
  return changed;
}

// The screen taken until `done` holds for it (at most `timeout`); the last one taken.
person::Image ScreenUntil(person::PersonSession& session, const std::function<bool(const person::Image&)>& done,
                          std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  person::Image shot = session.Screenshot();
  while ((shot.Empty() || !done(shot)) && std::chrono::steady_clock::now() < end) {
    const long long before = session.Pictures();
    person::WaitUntil([&] { return session.Pictures() > before; }, 2s);
    shot = session.Screenshot();
  }
  return shot;
}

TEST(PipesToolPersonTest, APipeDrawnOnTheFloorShowsAndDeleteTakesTheSelectedOneAway) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();
  // The lit floor of the start room, in the middle of the view.
  const Point path[3] = {{720, 410}, {900, 410}, {900, 360}};
  session.Move(1100, 600);
  const person::Image before = session.Screenshot(session.WorkDir() / "before.png");
  ASSERT_FALSE(before.Empty()) << "the screen read";

  ASSERT_TRUE(person::ClickTopMenuRow(session, "Инструменты", "Нарисовать трубу")) << "the tools menu's row";
  for (const Point& p : path) {
    session.Move(p.x, p.y);
    session.WaitFrames(3);
    session.Click(p.x, p.y);
    session.WaitFrames(3);
  }
  session.Move(1100, 600);
  session.WaitFrames(3);
  session.Key("Escape");
  const int needed = 150;
  const person::Image drawn =
      ScreenUntil(session, [&](const person::Image& shot) { return ChangedAlong(before, shot, path) >= needed; }, 30s);
  session.Screenshot(session.WorkDir() / "drawn.png");
  EXPECT_GE(ChangedAlong(before, drawn, path), needed) << "a pipe along the clicks";
  EXPECT_EQ(session.Boxes().FindText("Пол", true), nullptr) << "the clicks drew; they did not select the floor";

  // Picked and deleted.
  ASSERT_TRUE(person::ClickTopMenuRow(session, "Инструменты", "Выбрать трубу")) << "the tools menu's row";
  session.Move(810, 410);
  session.WaitFrames(3);
  session.Click(810, 410);
  session.WaitFrames(5);
  session.Key("Delete");
  session.Move(1100, 600);
  const person::Image gone =
      ScreenUntil(session, [&](const person::Image& shot) {
        const int changed = ChangedAlong(before, shot, path);
        return changed >= 0 && changed < needed / 3;
      }, 30s);
  session.Screenshot(session.WorkDir() / "deleted.png");
  ASSERT_FALSE(gone.Empty()) << "the screen read";
  EXPECT_LT(ChangedAlong(before, gone, path), needed / 3) << "Delete takes the selected pipe away";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
