// The 2D / 3D switch at the top right shows which view is on, as a person meets it: at start
// «3D» is lit in the toolbar's blue and «2D» plain; a click on «2D» lights «2D» and puts «3D»
// back to plain, a click on «3D» the other way round.
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// The switch's button with this caption, when shown.
std::optional<person::Box> SwitchButton(const person::UiBoxes& boxes, const std::string& caption) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsControl() && b.path == "PlanCanvas/" + caption && !b.Seen().Empty()) return b.Seen();
  return std::nullopt;
}

// The button's face beside its caption (4 pixels in from its left edge, at half height) is lit.
bool SwitchLit(const person::Image& shot, const person::Box& button) {
  const std::uint8_t* p = shot.At(button.x + 4, button.CenterY());
  return p[2] > 235 && p[0] < 175 && p[1] > 165 && p[1] < 215;
}

bool SwitchPlain(const person::Image& shot, const person::Box& button) {
  const std::uint8_t* p = shot.At(button.x + 4, button.CenterY());
  return p[0] > 230 && p[1] > 230 && p[2] > 230;
}

// Waits for a picture in which `lit` is lit and `plain` plain.
bool WaitForSwitch(person::PersonSession& session, const person::Box& lit, const person::Box& plain,
                   const std::string& shotName) {
  const bool shown = person::WaitUntil(
      [&] {
        const person::Image shot = session.Screenshot();
        return !shot.Empty() && SwitchLit(shot, lit) && SwitchPlain(shot, plain);
      },
      20s);
  session.Screenshot(session.WorkDir() / shotName);
  return shown;
}

TEST(ViewSwitchIndicatorPersonTest, TheButtonOfTheShownViewIsLit) {
  PERSON_SESSION_OR_SKIP(session);
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();
  const person::UiBoxes boxes = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return SwitchButton(b, "2D") && SwitchButton(b, "3D"); }, 30s);
  const std::optional<person::Box> twoD = SwitchButton(boxes, "2D"), threeD = SwitchButton(boxes, "3D");
  ASSERT_TRUE(twoD && threeD) << "the 2D / 3D switch";
  EXPECT_TRUE(WaitForSwitch(session, *threeD, *twoD, "start.png")) << "at start the 3D view's button is lit";

  session.Click(twoD->CenterX(), twoD->CenterY());
  EXPECT_TRUE(WaitForSwitch(session, *twoD, *threeD, "plan.png")) << "«2D» lit after its click";

  session.Click(threeD->CenterX(), threeD->CenterY());
  EXPECT_TRUE(WaitForSwitch(session, *threeD, *twoD, "room.png")) << "«3D» lit again after its click";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
