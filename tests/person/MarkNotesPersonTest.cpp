// A note written into the room as a person does it: «Инструменты» → «Размеры и заметки» opens the
// measuring strip, «Заметка» and a click on the free floor put a note there, its text typed into
// the note itself; a click on the note's paper opens the notes panel; the project saved. The next
// run opens the project: the note is there; saved again and opened again, it is still there.
// «Размер» and two clicks on the floor draw a dimension line that shows its length.
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;

// The note's text as the boxes show it in the room.
bool NoteShown(person::PersonSession& session, const std::string& text, std::chrono::milliseconds wait) {
  const person::UiBoxes boxes = session.WaitForBoxes(
      [&](const person::UiBoxes& b) {
        const person::UiBox* box = b.FindText(text, true);
        return box && !box->Seen().Empty();
      },
      wait);
  const person::UiBox* box = boxes.FindText(text, true);
  return box && !box->Seen().Empty();
}

TEST(MarkNotesPersonTest, ANoteWrittenInTheRoomIsKeptThroughSaveOpenAndSaveAgain) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  testing_support::TempDir data;
  {
    person::SessionOptions options;
    options.dataDir = data.Path();
    PERSON_SESSION_OR_SKIP(session, options);
    ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
    session.WaitFrames(20);
    ASSERT_TRUE(person::ClickTopMenuRow(session, "Инструменты", "Размеры и заметки")) << session.Log();
    ASSERT_TRUE(session.WaitForText("Заметка с линией", 20s)) << "the measuring strip opens";
    session.WaitFrames(5);
    session.Screenshot(session.WorkDir() / "strip.png");
    ASSERT_TRUE(session.ClickText("Заметка"));
    session.WaitFrames(5);
    // The free floor's middle, under the strip and clear of the side panels.
    session.Click(session.ScreenWidth() / 2, session.ScreenHeight() * 5 / 8);
    session.WaitFrames(10);
    session.Screenshot(session.WorkDir() / "clicked.png");
    ASSERT_TRUE(NoteShown(session, "Текст заметки", 20s)) << "an empty note waits for its text\n" << session.Log();
    session.Screenshot(session.WorkDir() / "note-placed.png");

    // The text typed into the note.
    const person::UiBoxes placed = session.Boxes();
    const person::UiBox* hint = placed.FindText("Текст заметки", true);
    ASSERT_NE(hint, nullptr);
    session.Click(hint->Seen().CenterX(), hint->Seen().CenterY());
    session.WaitFrames(5);
    session.Type("Rozetka 220");  // Latin: xdotool may drop letters of Cyrillic text
    session.Key("Return");
    session.WaitFrames(10);
    ASSERT_TRUE(NoteShown(session, "Rozetka 220", 10s)) << "the typed text in the note";

    // The note's paper round its text: the notes panel opens for it.
    const person::UiBoxes written = session.Boxes();
    const person::UiBox* paper = written.FindName("Graphic");
    ASSERT_NE(paper, nullptr);
    session.Click(paper->Seen().CenterX(), paper->Seen().y + paper->Seen().h - 3);
    EXPECT_TRUE(session.WaitForText("Размер текста", 10s)) << "the notes panel";
    session.Screenshot(session.WorkDir() / "note-panel.png");
    ASSERT_TRUE(person::ClickRightmostText(session, "Закрыть")) << "the panel's own close";
    session.WaitFrames(5);
    ASSERT_TRUE(person::SaveProjectAs(session, "Zametki")) << session.Log();
    EXPECT_EQ(session.Stop(), 0) << session.Log();
  }

  person::SessionOptions options;
  options.dataDir = data.Path();
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  session.WaitFrames(20);
  ASSERT_TRUE(person::OpenProjectFromWindow(session, "Zametki")) << session.Log();
  // The room seen in 3D, as it was written in.
  ASSERT_TRUE(session.ClickText("3D", true));
  session.WaitFrames(30);
  EXPECT_TRUE(NoteShown(session, "Rozetka 220", 30s)) << "the note of the opened project\n" << session.Log();
  session.Screenshot(session.WorkDir() / "note-reopened.png");
  // Saved again as it was opened, and opened again: the note was written back.
  ASSERT_TRUE(person::SaveOpenedProject(session)) << session.Log();
  ASSERT_TRUE(person::OpenProjectFromWindow(session, "Zametki")) << session.Log();
  ASSERT_TRUE(session.ClickText("3D", true));
  session.WaitFrames(30);
  EXPECT_TRUE(NoteShown(session, "Rozetka 220", 30s)) << "the note after the second save\n" << session.Log();
  session.Screenshot(session.WorkDir() / "note-saved-again.png");
  EXPECT_FALSE(session.LogContains("Incorrect Prefab Id")) << session.Log();
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}


// The shown length labels of dimension lines: each its own canvas in the room, a number alone.
std::vector<std::string> DimensionLabels(const person::UiBoxes& boxes) {
  std::vector<std::string> labels;
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.path == "Text" && !b.text.empty() && !b.Seen().Empty() &&
        b.text.find_first_not_of("0123456789,.") == std::string::npos)
      labels.push_back(b.text);
  return labels;
}

TEST(MarkNotesPersonTest, TwoClicksOnTheFloorDrawADimensionLineWithItsLength) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  session.WaitFrames(20);
  ASSERT_TRUE(person::ClickTopMenuRow(session, "Инструменты", "Размеры и заметки")) << session.Log();
  ASSERT_TRUE(session.WaitForText("Размер с выносом", 20s));
  session.WaitFrames(5);
  ASSERT_TRUE(session.ClickText("Размер"));
  session.WaitFrames(5);
  // Across the room's floor, left to right.
  const int y = session.ScreenHeight() * 44 / 100;
  session.Click(session.ScreenWidth() / 2 - 120, y);
  session.WaitFrames(10);
  session.Move(session.ScreenWidth() / 2 + 120, y);
  session.WaitFrames(10);
  session.Click(session.ScreenWidth() / 2 + 120, y);
  session.WaitFrames(10);
  const person::UiBoxes drawn =
      session.WaitForBoxes([](const person::UiBoxes& b) { return !DimensionLabels(b).empty(); }, 20s);
  session.Screenshot(session.WorkDir() / "dimension.png");
  const std::vector<std::string> labels = DimensionLabels(drawn);
  ASSERT_EQ(labels.size(), 1u) << "one line, with its length";
  // The strip's «Закрыть» ends the tools; the line stays.
  ASSERT_TRUE(person::ClickRightmostText(session, "Закрыть"));
  session.WaitFrames(10);
  EXPECT_EQ(DimensionLabels(session.Boxes()).size(), 1u);
  EXPECT_FALSE(session.Boxes().FindText("Размер с выносом", true)) << "the strip closed";
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
