// A text field's keys as a person uses them, in the catalog's search field at 1600 × 900: a click
// gives the field its caret (a thin dark bar at the text's end), the arrow keys move it and what is
// typed goes in there; Ctrl+A selects the whole text (drawn highlighted) and what is typed replaces
// it; Ctrl+X cuts it to the clipboard, leaving the field empty, and Ctrl+V types it back; Shift
// with the arrow keys or Home selects part of the text (drawn highlighted over just that part),
// which Ctrl+X cuts and what is typed replaces.
#include <chrono>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

bool FieldKeysEndsWith(const std::string& path, const std::string& end) {
  return path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0;
}

// The shown box whose path ends with `end`, or null.
const person::UiBox* FieldKeysBox(const person::UiBoxes& boxes, const std::string& end) {
  for (const person::UiBox& b : boxes.boxes)
    if (FieldKeysEndsWith(b.path, end) && !b.Seen().Empty()) return &b;
  return nullptr;
}

std::string FieldKeysText(const person::UiBoxes& boxes) {
  const person::UiBox* text = FieldKeysBox(boxes, "/SearchInput/Text");
  return text ? text->text : std::string();
}

// Waits until the search field holds `text`; the boxes then.
person::UiBoxes FieldKeysWaitFor(person::PersonSession& session, const std::string& text) {
  return session.WaitForBoxes([&](const person::UiBoxes& b) { return FieldKeysText(b) == text; }, 10s);
}

TEST(TextFieldKeysPersonTest, TheCaretMovesWithTheArrowsCtrlASelectsAllAndCtrlXCutsWhatCtrlVPastesBack) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Найти")) << session.Log();
  ASSERT_TRUE(person::WaitUntilTextStill(session, "Найти"));
  const person::UiBoxes start = session.Boxes();
  const person::UiBox* field = FieldKeysBox(start, "/SearchInput");
  ASSERT_NE(field, nullptr) << "the search field";
  const person::Box fieldBox = field->Seen();
  EXPECT_EQ(FieldKeysBox(start, "/SearchInput/Text/Caret"), nullptr) << "a caret before the field is clicked";
  session.Click(fieldBox.CenterX(), fieldBox.CenterY());
  session.WaitFrames(3);
  session.Type("stul");
  person::UiBoxes typed = FieldKeysWaitFor(session, "stul");
  ASSERT_EQ(FieldKeysText(typed), "stul");
  session.WaitFrames(3);
  typed = session.Boxes();

  // The caret: a dark bar inside the field, right of the typed text's start.
  const person::UiBox* caret = FieldKeysBox(typed, "/SearchInput/Text/Caret");
  ASSERT_NE(caret, nullptr) << "no caret in the focused field";
  const person::Box atEnd = caret->Seen();
  EXPECT_TRUE(atEnd.Inside(fieldBox)) << "the caret out of its field";
  EXPECT_GT(atEnd.x, fieldBox.x + 20) << "the caret is not after the text";
  const person::Image shot = session.Screenshot(session.WorkDir() / "caret.png");
  int dark = 0;
  for (int y = atEnd.y; y < atEnd.Bottom(); ++y) {
    const std::uint8_t* p = shot.At(atEnd.x, y);
    if (p[0] + p[1] + p[2] < 200) ++dark;
  }
  EXPECT_GT(dark, atEnd.h / 2) << "the caret is not drawn";

  // Two steps left, and a letter typed there.
  session.Key("Left");
  session.WaitFrames(2);
  session.Key("Left");
  session.WaitFrames(2);
  session.Type("o");
  const person::UiBoxes moved = FieldKeysWaitFor(session, "stoul");
  EXPECT_EQ(FieldKeysText(moved), "stoul") << "the letter typed after two steps left";
  if (const person::UiBox* c = FieldKeysBox(moved, "/SearchInput/Text/Caret")) {
    EXPECT_LT(c->Seen().x, atEnd.x) << "the caret stayed at the end";
  }

  // Ctrl+A selects it all, shown highlighted; what is typed replaces it.
  session.Key("ctrl+a");
  const person::UiBoxes selected = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return FieldKeysBox(b, "/SearchInput/Text/Selection") != nullptr; }, 10s);
  ASSERT_NE(FieldKeysBox(selected, "/SearchInput/Text/Selection"), nullptr) << "no selection drawn after Ctrl+A";
  session.Screenshot(session.WorkDir() / "selected.png");
  session.Type("stol");
  EXPECT_EQ(FieldKeysText(FieldKeysWaitFor(session, "stol")), "stol") << "the typed word did not replace the text";

  // Ctrl+X cuts it all; Ctrl+V types it back.
  session.Key("ctrl+a");
  session.WaitForBoxes(
      [](const person::UiBoxes& b) { return FieldKeysBox(b, "/SearchInput/Text/Selection") != nullptr; }, 10s);
  session.Key("ctrl+x");
  const person::UiBoxes cut = session.WaitForBoxes([](const person::UiBoxes& b) { return FieldKeysText(b).empty(); }, 10s);
  EXPECT_EQ(FieldKeysText(cut), "") << "Ctrl+X left the text";
  session.Key("ctrl+v");
  EXPECT_EQ(FieldKeysText(FieldKeysWaitFor(session, "stol")), "stol") << "Ctrl+V did not paste the cut text";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

TEST(TextFieldKeysPersonTest, ShiftWithTheArrowsAndHomeSelectsPartOfTheTextThatCtrlXCutsAndTypingReplaces) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Найти")) << session.Log();
  ASSERT_TRUE(person::WaitUntilTextStill(session, "Найти"));
  // The boxes kept while their field's box is read.
  const person::UiBoxes start = session.Boxes();
  const person::UiBox* field = FieldKeysBox(start, "/SearchInput");
  ASSERT_NE(field, nullptr) << "the search field";
  const person::Box fieldBox = field->Seen();
  session.Click(fieldBox.CenterX(), fieldBox.CenterY());
  session.WaitFrames(3);
  session.Type("belyj stol");
  ASSERT_EQ(FieldKeysText(FieldKeysWaitFor(session, "belyj stol")), "belyj stol");

  // Shift+Left four times from the end: «stol» selected, the highlight over it alone.
  for (int i = 0; i < 4; ++i) {
    session.Key("shift+Left");
    session.WaitFrames(2);
  }
  const person::UiBoxes part = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return FieldKeysBox(b, "/SearchInput/Text/Selection") != nullptr; }, 10s);
  const person::UiBox* highlight = FieldKeysBox(part, "/SearchInput/Text/Selection");
  ASSERT_NE(highlight, nullptr) << "no selection drawn after Shift+Left";
  const person::UiBox* text = FieldKeysBox(part, "/SearchInput/Text");
  ASSERT_NE(text, nullptr);
  session.Screenshot(session.WorkDir() / "shift-selected.png");
  const person::Box h = highlight->Seen();
  EXPECT_GT(h.w, 10) << "the highlight " << h;
  EXPECT_GT(h.x, fieldBox.x + 30) << "the highlight starts at the text's start, not at «stol»: " << h;
  // Cut: the rest stays.
  session.Key("ctrl+x");
  EXPECT_EQ(FieldKeysText(FieldKeysWaitFor(session, "belyj ")), "belyj ") << "Ctrl+X did not cut the selected part";
  session.Key("ctrl+v");
  EXPECT_EQ(FieldKeysText(FieldKeysWaitFor(session, "belyj stol")), "belyj stol") << "Ctrl+V did not paste it back";

  // Shift+Home selects from the caret to the start; what is typed replaces it.
  session.Key("Left");
  session.WaitFrames(2);
  for (int i = 0; i < 3; ++i) {
    session.Key("Left");
    session.WaitFrames(2);
  }
  session.Key("shift+Home");
  session.WaitForBoxes(
      [](const person::UiBoxes& b) { return FieldKeysBox(b, "/SearchInput/Text/Selection") != nullptr; }, 10s);
  session.Type("seryj ");
  EXPECT_EQ(FieldKeysText(FieldKeysWaitFor(session, "seryj stol")), "seryj stol") << "typing did not replace the selected start";
  session.Screenshot(session.WorkDir() / "shift-home-typed.png");
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
