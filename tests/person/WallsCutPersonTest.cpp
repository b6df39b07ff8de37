// The walls' cut a person chooses in the 3D view («Стены: срез» on the quick buttons) is the cut
// the 3D view shows again after a visit to the plan: the picture and the button both keep it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// Share of the pixels of the view (right of the catalog, under the toolbar, over the bottom
// panels) that differ clearly between two pictures.
double ViewChanged(const person::Image& a, const person::Image& b) {
  long changed = 0, all = 0;
  for (int y = 120; y < a.height - 200 && y < b.height; y += 2)
    for (int x = 300; x < a.width - 300 && x < b.width; x += 2) {
      const std::uint8_t* p = a.At(x, y);
      const std::uint8_t* q = b.At(x, y);
      ++all;
      if (std::abs(p[0] - q[0]) > 24 || std::abs(p[1] - q[1]) > 24 || std::abs(p[2] - q[2]) > 24) ++changed;
    }
  return all ? static_cast<double>(changed) / static_cast<double>(all) : 0;
}

// The quick buttons' walls button, whatever state it reads.
const person::UiBox* WallsButton(const person::UiBoxes&& boxes) = delete;
const person::UiBox* WallsButton(const person::UiBoxes& boxes) {
  for (const person::UiBox* t : boxes.Texts())
    if (t->text.rfind("Стены: ", 0) == 0 && t->path.find("WallsButton") != std::string::npos && !t->Seen().Empty()) return t;
  return nullptr;
}

TEST(WallsCutPersonTest, TheCutChosenIn3DIsKeptAcrossThePlan) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  session.WaitFrames(30);
  const person::Image whole = session.Screenshot(session.WorkDir() / "walls-whole.png");
  // The walls button steps through its states on each click, up to «Стены: срез».
  for (int i = 0; i < 3; ++i) {
    const person::UiBoxes boxes = session.Boxes();
    const person::UiBox* button = WallsButton(boxes);
    ASSERT_NE(button, nullptr) << "the walls button";
    if (button->text == "Стены: срез") break;
    session.Click(button->Seen().CenterX(), button->Seen().CenterY());
    session.WaitFrames(20);
  }
  {
    const person::UiBoxes chosen = session.Boxes();
    const person::UiBox* button = WallsButton(chosen);
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->text, "Стены: срез");
  }
  session.WaitFrames(20);
  const person::Image cut = session.Screenshot(session.WorkDir() / "walls-cut.png");
  ASSERT_GT(ViewChanged(whole, cut), 0.03) << "the cut shows: the walls in front are lowered";

  ASSERT_TRUE(session.ClickText("2D"));
  session.WaitFrames(30);
  ASSERT_TRUE(session.ClickText("3D"));
  session.WaitFrames(60);
  const person::Image back = session.Screenshot(session.WorkDir() / "walls-back.png");
  EXPECT_LT(ViewChanged(cut, back), 0.01) << "the 3D view comes back with its walls cut";
  const person::UiBoxes after = session.Boxes();
  const person::UiBox* button = WallsButton(after);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text, "Стены: срез");
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
