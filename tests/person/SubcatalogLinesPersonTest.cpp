// The catalog browser's sub-catalog lines as a person meets them: «Спальня» in the main list opens
// the list of its sub-catalogs, a line each with its name and its number of pieces beside it, and
// a line clicked opens its cards.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// The shown line of the sub-catalog list that carries this name, or null.
const person::UiBox* SubcatalogLine(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& line : boxes.boxes) {
    if (line.name != "SubcatalogItem(Clone)" || line.Seen().Empty()) continue;
    for (const person::UiBox* t : boxes.Texts())
      if (t->Within(line) && t->name == "Name" && t->text == name) return &line;
  }
  return nullptr;
}

// The number the line shows beside its name; -1 when it shows none.
int SubcatalogLineCount(const person::UiBoxes& boxes, const person::UiBox& line) {
  for (const person::UiBox* t : boxes.Texts())
    if (t->Within(line) && t->name == "Amount" && !t->text.empty() && !t->Seen().Empty())
      return std::atoi(t->text.c_str());
  return -1;
}

TEST(SubcatalogLinesPersonTest, ACatalogListsItsSubcatalogsEachWithItsCountAndALineOpensItsCards) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(person::WaitUntilTextStill(session, "Спальня", 120s)) << session.Log();
  EXPECT_EQ(SubcatalogLine(session.Boxes(), "Разное"), nullptr) << "the main list shows catalogs only";
  ASSERT_TRUE(person::ClickRightmostText(session, "Спальня"));
  const person::UiBoxes lines = session.WaitForBoxes([](const person::UiBoxes& b) {
    return SubcatalogLine(b, "Разное") != nullptr && SubcatalogLine(b, "Шкафы на заказ") != nullptr;
  }, 20s);
  session.Screenshot(session.WorkDir() / "bedroom-subcatalogs.png");
  const person::UiBox* various = SubcatalogLine(lines, "Разное");
  const person::UiBox* wardrobes = SubcatalogLine(lines, "Шкафы на заказ");
  ASSERT_NE(various, nullptr) << "the bedroom's «Разное» line";
  ASSERT_NE(wardrobes, nullptr) << "the bedroom's «Шкафы на заказ» line";
  EXPECT_GT(SubcatalogLineCount(lines, *various), 0) << "«Разное» shows how many pieces it has";
  EXPECT_GT(SubcatalogLineCount(lines, *wardrobes), 0) << "«Шкафы на заказ» shows how many pieces it has";
  EXPECT_FALSE(various->Seen().Overlaps(wardrobes->Seen())) << "one line below the other";

  // A line clicked opens its cards.
  session.Click(various->Seen().CenterX(), various->Seen().CenterY());
  EXPECT_TRUE(session.WaitForText("Тумбочка", 20s)) << "the cards of «Разное»\n" << session.Log();
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
