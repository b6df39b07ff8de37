// The floors of the plan, as a person plans a second storey in the window: in the 2D plan the
// panel «Этажи» lists «Этаж 0»; «Добавить этаж» adds «Этаж 1» above it, selected (its entry
// lit); a press on «Этаж 0» selects that one;
// with «Этаж 1» selected again, «Удалить этаж» leaves the one floor, and pressed once more it
// keeps it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// The shown floor entries of the panel, top to bottom.
std::vector<person::UiBox> FloorsEntries(const person::UiBoxes& boxes) {
  std::vector<person::UiBox> entries;
  for (const person::UiBox* t : boxes.Texts())
    if (t->path.find("PlanFloorsPanel/Floors/") != std::string::npos && t->text.rfind("Этаж ", 0) == 0 &&
        !t->Seen().Empty())
      entries.push_back(*t);
  std::sort(entries.begin(), entries.end(), [](const person::UiBox& a, const person::UiBox& b) { return a.Seen().y < b.Seen().y; });
  return entries;
}

std::vector<std::string> FloorsLabels(const person::UiBoxes& boxes) {
  std::vector<std::string> labels;
  for (const person::UiBox& e : FloorsEntries(boxes)) labels.push_back(e.text);
  return labels;
}

// Whether the entry's face is lit (bluish) at the left of its label, where only the face shows.
bool FloorsLit(const person::Image& shot, const person::UiBox& label) {
  const int x = label.Seen().x - 6, y = label.Seen().CenterY();
  if (shot.Empty() || x < 0) return false;
  const std::uint8_t* p = shot.At(x, y);
  return p[2] > p[0] + 40;
}

bool FloorsClick(person::PersonSession& session, const std::string& text) {
  const person::UiBoxes boxes = session.Boxes();
  for (const person::UiBox* t : boxes.Texts())
    if (t->path.find("PlanFloorsPanel/") != std::string::npos && t->text == text && !t->Seen().Empty()) {
      session.Click(t->Seen().CenterX(), t->Seen().CenterY());
      session.WaitFrames(10);
      return true;
    }
  return false;
}

TEST(PlanFloorsPersonTest, ASecondStoreyIsAddedSelectedAndRemoved) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  // The floors are planned in the 2D plan.
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();
  ASSERT_TRUE(session.ClickText("2D"));
  ASSERT_TRUE(session.WaitForText("Этажи", 30s)) << session.Log();
  // The panel stands folded to its title over the plan: the title opens it.
  ASSERT_TRUE(FloorsClick(session, "Этажи"));
  person::UiBoxes boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return FloorsLabels(b).size() == 1; }, 30s);
  ASSERT_EQ(FloorsLabels(boxes), std::vector<std::string>({"Этаж 0"}));
  session.WaitFrames(30);
  const person::Image one = session.Screenshot(session.WorkDir() / "one-floor.png");
  EXPECT_TRUE(FloorsLit(one, FloorsEntries(boxes)[0])) << "the only floor is the selected one";

  ASSERT_TRUE(FloorsClick(session, "Добавить этаж"));
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return FloorsLabels(b).size() == 2; }, 20s);
  ASSERT_EQ(FloorsLabels(boxes), std::vector<std::string>({"Этаж 1", "Этаж 0"})) << "the new floor on top";
  session.WaitFrames(30);
  boxes = session.Boxes();
  person::Image shot = session.Screenshot(session.WorkDir() / "two-floors.png");
  EXPECT_TRUE(FloorsLit(shot, FloorsEntries(boxes)[0])) << "the new floor is selected";
  EXPECT_FALSE(FloorsLit(shot, FloorsEntries(boxes)[1]));

  ASSERT_TRUE(FloorsClick(session, "Этаж 0"));
  session.WaitFrames(20);
  boxes = session.Boxes();
  shot = session.Screenshot(session.WorkDir() / "ground-selected.png");
  EXPECT_TRUE(FloorsLit(shot, FloorsEntries(boxes)[1])) << "a press selects the ground floor";
  EXPECT_FALSE(FloorsLit(shot, FloorsEntries(boxes)[0]));

  ASSERT_TRUE(FloorsClick(session, "Этаж 1"));
  ASSERT_TRUE(FloorsClick(session, "Удалить этаж"));
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return FloorsLabels(b).size() == 1; }, 20s);
  EXPECT_EQ(FloorsLabels(boxes), std::vector<std::string>({"Этаж 0"})) << "the upper floor is gone";
  ASSERT_TRUE(FloorsClick(session, "Удалить этаж"));
  session.WaitFrames(20);
  boxes = session.Boxes();
  EXPECT_EQ(FloorsLabels(boxes), std::vector<std::string>({"Этаж 0"})) << "the only floor stays";
  session.Screenshot(session.WorkDir() / "back-to-one.png");
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
