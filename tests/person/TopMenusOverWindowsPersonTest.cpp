// The top row's menus opened while the estimate window shows, as a person sees them: each menu's
// list drops over the window whole, no row of it hidden under the window.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// The shown rows (texts and controls) of the dropped menu.
std::vector<const person::UiBox*> MenuRows(const person::UiBoxes& boxes) {
  std::vector<const person::UiBox*> out;
  for (const person::UiBox& b : boxes.boxes)
    if (b.path.find("/ShowupMenu/") != std::string::npos && (b.IsText() || b.IsControl()) && !b.Seen().Empty())
      out.push_back(&b);
  return out;
}

// The highest shown text equal to `text`: the top row's button of that name.
const person::UiBox* TopButton(const person::UiBoxes& boxes, const std::string& text) {
  const person::UiBox* best = nullptr;
  for (const person::UiBox* t : boxes.Texts())
    if (t->text == text && !t->Seen().Empty() && (!best || t->Seen().y < best->Seen().y)) best = t;
  return best;
}

TEST(TopMenusOverWindowsPersonTest, TheTopMenusDropWholeOverTheEstimateWindow) {
  person::SessionOptions options;
  options.screenWidth = 1280;
  options.screenHeight = 720;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  ASSERT_TRUE(person::ClickRightmostText(session, "Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 30s)) << "the estimate window";
  for (const char* menu : {"Файл", "Параметры", "Вид", "Инструменты"}) {
    SCOPED_TRACE(menu);
    const person::UiBoxes before = session.Boxes();
    const person::UiBox* button = TopButton(before, menu);
    ASSERT_NE(button, nullptr) << "the top row's button";
    const person::Box at = button->Seen();
    session.Click(at.CenterX(), at.CenterY());
    // The list fades in: its rows are read once it has stood a few frames.
    const person::UiBoxes shown =
        session.WaitForBoxes([](const person::UiBoxes& b) { return MenuRows(b).size() >= 2; }, 20s);
    ASSERT_GE(MenuRows(shown).size(), 2u) << "the menu's rows";
    session.WaitFrames(20);
    const person::UiBoxes boxes = session.Boxes();
    session.Screenshot(session.WorkDir() / (std::string("menu-") + std::to_string(at.x) + ".png"));
    ASSERT_FALSE(boxes.FindText("Итого по смете") == nullptr) << "the estimate window stays";
    for (const person::Overlap& o : person::Covered(boxes))
      if (o.a->path.find("/ShowupMenu/") != std::string::npos)
        ADD_FAILURE() << person::Describe(*o.a) << "\n  is hidden under " << person::Describe(*o.b);
    // The button again closes its menu.
    session.Click(at.CenterX(), at.CenterY());
    session.WaitForBoxes([](const person::UiBoxes& b) { return MenuRows(b).empty(); }, 20s);
  }
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
