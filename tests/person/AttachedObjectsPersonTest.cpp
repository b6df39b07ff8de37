// The child objects of a set as a person meets them: a kitchen set clicked in from its card
// («Кухня» → «Кухни на заказ» → «Кухонный»), a module added from the set's elements («Кухонный
// модуль 40»); the module's side panel offers «Выбрать комплект», which selects the set; the set's
// side panel tab «Состав» lists its module, inside the side panel and clear of the panels beside it;
// a click on the module's line selects the module: the side panel then shows it.
#include <algorithm>
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

const person::UiBox* ChildList(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == "Lines" && b.path.find("DescriptionMenu/Content/AttachedObjects/Lines") != std::string::npos &&
        !b.Seen().Empty())
      return &b;
  return nullptr;
}

const person::UiBox* SidePanelTitle(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.path.find("DescriptionMenu/Title") != std::string::npos && !b.Seen().Empty()) return &b;
  return nullptr;
}

// A text as one line: a wrapped title's breaks become spaces.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

bool ChildClickRow(person::PersonSession& session, const std::string& caption) {
  if (!person::WaitUntilTextStill(session, caption)) return false;
  return person::ClickRightmostText(session, caption);
}

TEST(AttachedObjectsPersonTest, ASelectedSetListsItsModulesAndALineSelectsOne) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(session.WaitForText("Кухня")) << session.Log();
  session.Wait(3s);  // the list settles once every catalog has come
  ASSERT_TRUE(ChildClickRow(session, "Кухня"));
  ASSERT_TRUE(ChildClickRow(session, "Кухни на заказ"));
  const person::UiBoxes cards =
      session.WaitForBoxes([](const person::UiBoxes& b) { return person::ShownCard(b, "Кухонный") != nullptr; });
  const person::UiBox* card = person::ShownCard(cards, "Кухонный");
  ASSERT_NE(card, nullptr) << "the set's card";
  session.Wait(1s);
  session.Click(card->Seen().CenterX(), card->Seen().CenterY());
  ASSERT_TRUE(session.WaitForText("Кухонный модуль 40", 60s)) << "the set set down and selected\n" << session.Log();
  // A module of the set clicked in from its card in the set's elements.
  const person::UiBoxes elements = session.Boxes();
  const person::UiBox* moduleCard = nullptr;
  for (const person::UiBox* t : elements.Texts())
    if (t->text == "Кухонный модуль\n40" && t->path.find("FurnitureElementItem") != std::string::npos) moduleCard = t;
  ASSERT_NE(moduleCard, nullptr) << "the module's card in the set's elements";
  session.Wait(1s);
  // On the card's picture, above its caption.
  session.Click(moduleCard->Seen().CenterX(), moduleCard->Seen().y - 30);
  session.Screenshot(session.WorkDir() / "module-added.png");
  ASSERT_TRUE(session.WaitForText("Выбрать комплект", 20s)) << "no way from the module to its set";
  session.WaitFrames(5);
  session.Screenshot(session.WorkDir() / "module-panel.png");
  ASSERT_TRUE(person::ClickRightmostText(session, "Выбрать комплект"));
  // The side panel's tab of the set's modules.
  const person::UiBoxes panel = session.WaitForBoxes(
      [](const person::UiBoxes& b) {
        const person::UiBox* tab = b.FindText("Состав", true);
        return tab && tab->path.find("DescriptionMenu") != std::string::npos;
      },
      20s);
  const person::UiBox* tab = panel.FindText("Состав", true);
  ASSERT_NE(tab, nullptr) << "no «Состав» tab in the side panel of the set";
  const person::UiBox* before = SidePanelTitle(panel);
  ASSERT_NE(before, nullptr);
  const std::string setTitle = before->text;
  session.Click(tab->Seen().CenterX(), tab->Seen().CenterY());
  const person::UiBoxes listed = session.WaitForBoxes(
      [](const person::UiBoxes& b) {
        const person::UiBox* list = ChildList(b);
        if (!list) return false;
        for (const person::UiBox& line : b.boxes)
          if (line.name.rfind("AttachedObjectLine", 0) == 0 && line.Within(*list) && !line.Seen().Empty()) return true;
        return false;
      },
      20s);
  session.WaitFrames(5);
  session.Screenshot(session.WorkDir() / "set-modules.png");
  const person::UiBox* list = ChildList(listed);
  ASSERT_NE(list, nullptr) << "no list of the set's modules";
  const person::UiBox* line = nullptr;
  std::string lineTitle;
  for (const person::UiBox& b : listed.boxes)
    if (b.name.rfind("AttachedObjectLine", 0) == 0 && b.Within(*list) && !b.Seen().Empty() && !line) line = &b;
  ASSERT_NE(line, nullptr) << "the list has no line";
  for (const person::UiBox* t : listed.Texts())
    if (t->name == "Title" && t->path.find("AttachedObjectLine") != std::string::npos && t->Within(*line)) lineTitle = t->text;
  EXPECT_FALSE(lineTitle.empty()) << "the module's line has no name";
  // Inside the side panel and clear of every control that is not the panel's own.
  const person::UiBox* side = nullptr;
  for (const person::UiBox& b : listed.boxes)
    if (b.name == "DescriptionMenu" && !b.Seen().Empty()) side = &b;
  ASSERT_NE(side, nullptr);
  EXPECT_TRUE(list->Seen().Inside(side->Seen())) << person::Describe(*list) << " outside " << person::Describe(*side);
  for (const person::UiBox* c : listed.Controls()) {
    if (c->path.find("DescriptionMenu") == std::string::npos && !c->Seen().Empty()) {
      EXPECT_FALSE(c->Seen().Overlaps(list->Seen())) << person::Describe(*c) << " over " << person::Describe(*list);
    }
  }

  // A click on the module's line selects the module: the side panel shows it.
  session.Click(line->Seen().CenterX(), line->Seen().CenterY());
  const person::UiBoxes chosen = session.WaitForBoxes(
      [&](const person::UiBoxes& b) {
        const person::UiBox* t = SidePanelTitle(b);
        return t && t->text != setTitle;
      },
      20s);
  session.WaitFrames(5);
  session.Screenshot(session.WorkDir() / "module-selected.png");
  const person::UiBox* after = SidePanelTitle(chosen);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(OneLine(after->text), OneLine(lineTitle)) << "the side panel does not show the module picked from the list";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
