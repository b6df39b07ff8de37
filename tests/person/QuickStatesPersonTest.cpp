// A quick-bar state button's states as a person picks one: a right click on «Стены: целиком»
// lists the three wall states above the button, the current one marked; a click on «Стены:
// скрыты» makes it current (the button reads it), and a right click closes the list again.
#include <cstdint>
#include <cstdlib>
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

// «Стены: срез» chosen from the walls' states in 3D stays chosen when the view goes to the plan
// with «2D» and back with «3D»: the button reads it, and the room's walls are drawn cut as they
// were before the switch.
TEST(QuickStatesPersonTest, TheWallsCutIsKeptAcrossThePlanAndBack) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  const person::UiBoxes start =
      session.WaitForBoxes([](const person::UiBoxes& b) { return ButtonText(b) != nullptr; }, 20s);
  ASSERT_NE(ButtonText(start), nullptr) << "the walls' quick button";
  const person::Box at = ButtonText(start)->Seen();
  session.Click(at.CenterX(), at.CenterY(), 3);
  const person::UiBoxes open =
      session.WaitForBoxes([](const person::UiBoxes& b) { return ListTab(b, "Стены: срез") != nullptr; }, 10s);
  const person::UiBox* cut = ListTab(open, "Стены: срез");
  ASSERT_NE(cut, nullptr) << "no list after the right click";
  session.Click(cut->Seen().CenterX(), cut->Seen().CenterY());
  ASSERT_EQ(ButtonText(session.WaitForBoxes(
                [](const person::UiBoxes& b) { return ButtonText(b) && ButtonText(b)->text == "Стены: срез"; }, 10s))
                ->text,
            "Стены: срез");
  session.Click(at.CenterX(), at.CenterY(), 3);  // the list closed again
  session.WaitForBoxes([](const person::UiBoxes& b) { return ListTab(b, "Стены: скрыты") == nullptr; }, 10s);
  session.WaitFrames(10);
  const person::Image before = session.Screenshot(session.WorkDir() / "cut.png");

  ASSERT_TRUE(session.ClickText("2D"));
  session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Толщина стен") != nullptr; }, 20s);
  session.WaitFrames(10);
  ASSERT_TRUE(session.ClickText("3D"));
  session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Толщина стен") == nullptr; }, 20s);
  session.Wait(1s);  // the camera's flight back to the room
  session.WaitFrames(20);
  const person::UiBoxes back = session.Boxes();
  const person::Image after = session.Screenshot(session.WorkDir() / "cut-again.png");
  ASSERT_NE(ButtonText(back), nullptr);
  EXPECT_EQ(ButtonText(back)->text, "Стены: срез") << "the walls' state after the plan and back";
  // The room drawn as before the switch: few pixels of its middle differ.
  ASSERT_EQ(before.width, after.width);
  int differing = 0, counted = 0;
  for (int y = 150; y < 650; y += 4)
    for (int x = 450; x < 1150; x += 4) {
      const std::uint8_t* a = before.At(x, y);
      const std::uint8_t* b = after.At(x, y);
      ++counted;
      if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 60) ++differing;
    }
  EXPECT_LT(differing, counted / 20) << "the room is drawn otherwise after the plan and back";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
