// The ring's icon buttons named as a person rests the pointer on them: over a chair's ring the
// tooltip shows the button's name beside it, inside the window, and goes when the pointer leaves.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The names the ring's buttons carry, by their objects.
const std::map<std::string, std::string> kNames = {
    {"DeleteButton", "Удалить"}, {"CopyButton", "Копировать"}, {"MaterialButton", "Материалы"},
    {"ArButton", "Режим AR"},    {"FlipX", "Отразить по горизонтали"},
};

const person::UiBox* RingButton(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsControl() && StartsWith(b.path, "ContextMenusCanvas/CirclePointer/") && !b.Seen().Empty() &&
        kNames.count(b.name))
      return &b;
  return nullptr;
}

const person::UiBox* TooltipText(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && StartsWith(b.path, "TooltipCanvas/Tooltip/") && !b.text.empty() && !b.Seen().Empty()) return &b;
  return nullptr;
}

TEST(TooltipsPersonTest, ARingButtonShowsItsNameWhileThePointerRestsOnIt) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(person::DropAndSelectTheChair(session)) << session.Log();
  const person::UiBoxes ring =
      session.WaitForBoxes([](const person::UiBoxes& b) { return RingButton(b) != nullptr; }, 20s);
  const person::UiBox* button = RingButton(ring);
  ASSERT_NE(button, nullptr) << "the chair's ring";
  EXPECT_EQ(TooltipText(ring), nullptr) << "a tooltip before the pointer came";
  const person::Box at = button->Seen();
  const std::string name = kNames.at(button->name);

  session.Move(at.CenterX(), at.CenterY());
  const person::UiBoxes over =
      session.WaitForBoxes([](const person::UiBoxes& b) { return TooltipText(b) != nullptr; }, 10s);
  session.Screenshot(session.WorkDir() / "ring-tooltip.png");
  const person::UiBox* tip = TooltipText(over);
  ASSERT_NE(tip, nullptr) << "no tooltip over " << button->name;
  EXPECT_EQ(tip->text, name);
  const person::Box shown = tip->Seen();
  EXPECT_GE(shown.x, 0);
  EXPECT_GE(shown.y, 0);
  EXPECT_LE(shown.Right(), over.screenWidth);
  EXPECT_LE(shown.Bottom(), over.screenHeight);
  // Beside the button, not far off on the screen.
  EXPECT_LT(std::abs(shown.CenterX() - at.CenterX()), 200) << person::Describe(*tip);
  EXPECT_LT(std::abs(shown.CenterY() - at.CenterY()), 120) << person::Describe(*tip);

  // The pointer leaves: the tooltip goes.
  session.Move(session.ScreenWidth() - 40, session.ScreenHeight() / 2);
  const person::UiBoxes away =
      session.WaitForBoxes([](const person::UiBoxes& b) { return TooltipText(b) == nullptr; }, 10s);
  EXPECT_EQ(TooltipText(away), nullptr) << "the tooltip stayed";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
