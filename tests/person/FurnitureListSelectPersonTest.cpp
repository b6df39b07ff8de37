// A line of the project's furniture list selects its piece, as a person meets it: the sofa
// «Угловой диван» set down in the room and deselected by a click on the empty ground; «Мебель»
// opens «Мебель в проекте» with the sofa's line; a click on the line selects the sofa again: its
// position panel («Положение») and its ring of buttons come back (the list stays open).
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

constexpr int kDropX = 640, kDropY = 300;
constexpr int kEmptyGroundX = 1000, kEmptyGroundY = 450;

// The shown title of the furniture list's line of `name`.
const person::UiBox* ListLine(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox* t : boxes.Texts())
    if (t->name == "Title" && t->text == name && t->path.find("RoomFurnituresList/Body/Lines/") != std::string::npos &&
        !t->Seen().Empty())
      return t;
  return nullptr;
}

bool RingShown(const person::UiBoxes& b) {
  for (const person::UiBox& box : b.boxes)
    if (box.IsControl() && box.path.rfind("ContextMenusCanvas/CirclePointer/", 0) == 0 && !box.Seen().Empty()) return true;
  return false;
}

TEST(FurnitureListSelectPersonTest, ALineOfTheFurnitureListSelectsItsPiece) {
  PERSON_SESSION_OR_SKIP(session);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  for (const char* entry : {"Гостиная", "Разное"}) {
    const person::UiBoxes boxes =
        session.WaitForBoxes([&](const person::UiBoxes& b) { return person::CatalogListEntry(b, entry) != nullptr; }, 30s);
    const person::UiBox* e = person::CatalogListEntry(boxes, entry);
    ASSERT_NE(e, nullptr) << entry << "\n" << session.Log();
    session.Click(e->Seen().CenterX(), e->Seen().CenterY());
  }
  const std::string sofa = "Угловой диван";
  session.WaitForBoxes([&](const person::UiBoxes& b) { return person::ShownCard(b, sofa) != nullptr; }, 60s);
  ASSERT_TRUE(person::DragCardByCaption(session, sofa, kDropX, kDropY)) << session.Log();
  ASSERT_TRUE(session.WaitForText("Положение", 90s)) << "the set-down sofa is selected\n" << session.Log();
  session.WaitFrames(10);
  session.Click(kEmptyGroundX, kEmptyGroundY);
  ASSERT_TRUE(person::WaitUntil([&] {
    const person::UiBoxes b = session.Boxes();
    return b.FindText("Положение") == nullptr && !RingShown(b);
  }, 30s)) << "a click on the empty ground deselects the sofa";

  // «Мебель»: the list of the project's pieces, the sofa's line in it.
  ASSERT_TRUE(person::ClickRightmostText(session, "Мебель"));
  const person::UiBoxes listed =
      session.WaitForBoxes([&](const person::UiBoxes& b) { return ListLine(b, sofa) != nullptr; }, 20s);
  const person::UiBox* line = ListLine(listed, sofa);
  ASSERT_NE(line, nullptr) << "no line of the sofa in «Мебель в проекте»\n" << session.Log();
  session.WaitFrames(5);
  session.Screenshot(session.WorkDir() / "furniture-list.png");
  // Nothing lies over the line where a person clicks it.
  const person::UiBoxes seen = person::Uncovered(listed);
  bool lineSeen = false;
  for (const person::UiBox& b : seen.boxes) lineSeen = lineSeen || (b.path == line->path && !b.Seen().Empty());
  EXPECT_TRUE(lineSeen) << person::Describe(*line) << " is drawn over";

  // A click on the line: the sofa selected again, its ring and position panel back.
  session.Click(line->Seen().CenterX(), line->Seen().CenterY());
  const person::UiBoxes chosen = session.WaitForBoxes([](const person::UiBoxes& b) {
    return RingShown(b) && b.FindText("Положение") != nullptr;
  }, 20s);
  session.WaitFrames(5);
  session.Screenshot(session.WorkDir() / "selected-from-list.png");
  EXPECT_TRUE(RingShown(chosen)) << "the sofa's ring of buttons\n" << session.Log();
  EXPECT_NE(chosen.FindText("Положение"), nullptr) << "the sofa's position panel";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
