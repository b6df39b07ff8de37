// A quick-bar state button's states as a person picks one: a right click on «Стены: целиком»
// lists the three wall states above the button, the current one marked; a click on «Стены:
// скрыты» makes it current (the button reads it), and a right click closes the list again.
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

const person::UiBox* ListTab(const person::UiBoxes& boxes, const std::string& text) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.text == text && b.path.find("/WallsButtonStates/") != std::string::npos && !b.Seen().Empty())
      return &b;
  return nullptr;
}

const person::UiBox* ButtonText(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.path.find("/QuickButtonsPanel/WallsButton/") != std::string::npos && !b.Seen().Empty())
      return &b;
  return nullptr;
}

TEST(QuickStatesPersonTest, ARightClickListsTheWallStatesAndAClickChoosesOne) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  const person::UiBoxes start =
      session.WaitForBoxes([](const person::UiBoxes& b) { return ButtonText(b) != nullptr; }, 20s);
  const person::UiBox* button = ButtonText(start);
  ASSERT_NE(button, nullptr) << "the walls' quick button";
  const std::string before = button->text;
  const person::Box at = button->Seen();
  EXPECT_EQ(ListTab(start, "Стены: скрыты"), nullptr) << "the list shows before the right click";

  session.Click(at.CenterX(), at.CenterY(), 3);
  const person::UiBoxes open = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return ListTab(b, "Стены: скрыты") != nullptr; }, 10s);
  session.Screenshot(session.WorkDir() / "wall-states.png");
  const person::UiBox* hidden = ListTab(open, "Стены: скрыты");
  ASSERT_NE(hidden, nullptr) << "no list after the right click";
  ASSERT_NE(ListTab(open, "Стены: срез"), nullptr);
  ASSERT_NE(ListTab(open, "Стены: целиком"), nullptr);
  // Above the button, on the screen, the button's text unchanged by the right click.
  EXPECT_LE(hidden->Seen().Bottom(), at.y);
  EXPECT_GE(hidden->Seen().y, 0);
  EXPECT_EQ(ButtonText(open)->text, before);

  session.Click(hidden->Seen().CenterX(), hidden->Seen().CenterY());
  const person::UiBoxes chosen = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return ButtonText(b) && ButtonText(b)->text == "Стены: скрыты"; }, 10s);
  ASSERT_NE(ButtonText(chosen), nullptr);
  EXPECT_EQ(ButtonText(chosen)->text, "Стены: скрыты");

  session.Click(at.CenterX(), at.CenterY(), 3);
  const person::UiBoxes closed = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return ListTab(b, "Стены: скрыты") == nullptr; }, 10s);
  EXPECT_EQ(ListTab(closed, "Стены: скрыты"), nullptr) << "the list stayed open";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
