// The measuring strip's mode toggles as a person meets them: one mode at a time. «Размер» pressed
// shows pressed; «Заметка» pressed then turns «Размер» back and shows pressed itself, and the
// «Заметка» pressed once more leaves no toggle pressed; «Размер» and «Заметка» again, and the click
// on the floor that follows places a note (the note's mode runs, not the dimension line's).
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// The face of the strip's button labelled `label`, a few pixels left of its caption.
bool Pressed(person::PersonSession& session, const std::string& label) {
  const person::UiBoxes boxes = session.Boxes();
  const person::UiBox* text = boxes.FindText(label, true);
  if (!text) {
    ADD_FAILURE() << "no " << label;
    return false;
  }
  const person::Image shot = session.Screenshot();
  const std::uint8_t* p = shot.At(text->Seen().x - 3, text->Seen().CenterY());
  // Pressed: the light blue face (140, 191, 255); else the light grey one (242, 242, 242).
  return p[2] > 230 && p[0] < 190;
}

// Waits until the toggle labelled `label` shows `pressed`.
bool WaitPressed(person::PersonSession& session, const std::string& label, bool pressed) {
  for (int i = 0; i < 40; ++i) {
    if (Pressed(session, label) == pressed) return true;
    session.WaitFrames(2);
  }
  return false;
}

TEST(MeasuringModesPersonTest, AnotherModesTogglePressedTurnsTheFirstOffAndItsModeTakesOver) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  session.WaitFrames(20);
  ASSERT_TRUE(person::ClickTopMenuRow(session, "Инструменты", "Размеры и заметки")) << session.Log();
  ASSERT_TRUE(session.WaitForText("Размер с выносом", 20s)) << "the measuring strip opens";
  session.WaitFrames(5);
  EXPECT_FALSE(Pressed(session, "Размер"));

  ASSERT_TRUE(session.ClickText("Размер"));
  EXPECT_TRUE(WaitPressed(session, "Размер", true)) << "«Размер» pressed";
  ASSERT_TRUE(session.ClickText("Заметка"));
  EXPECT_TRUE(WaitPressed(session, "Заметка", true)) << "«Заметка» pressed";
  EXPECT_TRUE(WaitPressed(session, "Размер", false)) << "«Размер» turned back by the group";
  session.Screenshot(session.WorkDir() / "note-mode.png");

  // The pressed toggle pressed again: no mode, no toggle pressed.
  ASSERT_TRUE(session.ClickText("Заметка"));
  for (const char* label : {"Размер", "Размер с выносом", "Выбор размеров", "Заметка", "Заметка с линией"})
    EXPECT_TRUE(WaitPressed(session, label, false)) << label << " shows off";

  // «Размер», then «Заметка» again, and the floor's middle (under the strip, clear of the side
  // panels): a note comes, not a dimension line.
  ASSERT_TRUE(session.ClickText("Размер"));
  EXPECT_TRUE(WaitPressed(session, "Размер", true));
  ASSERT_TRUE(session.ClickText("Заметка"));
  EXPECT_TRUE(WaitPressed(session, "Заметка", true));
  session.Click(session.ScreenWidth() / 2, session.ScreenHeight() * 5 / 8);
  const person::UiBoxes placed = session.WaitForBoxes(
      [](const person::UiBoxes& b) {
        const person::UiBox* box = b.FindText("Текст заметки", true);
        return box && !box->Seen().Empty();
      },
      20s);
  ASSERT_NE(placed.FindText("Текст заметки", true), nullptr) << "the note's mode ran\n" << session.Log();
  session.Screenshot(session.WorkDir() / "note-placed.png");
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
