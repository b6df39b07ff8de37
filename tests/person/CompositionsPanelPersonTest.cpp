// The compositions of a set as a person meets them: a kitchen set clicked in from its card
// («Кухня» → «Кухни на заказ» → «Кухонный») is selected and its compositions' row («Применить»,
// «Сохранить», «Удалить») stands under the room, clear of the other controls; a click on the free
// ground takes the set's panels away, the compositions' row with them.
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

const person::UiBox* CompositionsRow(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == "CompositionLoaderPanel" && !b.Seen().Empty()) return &b;
  return nullptr;
}

bool CompositionsClickRow(person::PersonSession& session, const std::string& caption) {
  if (!person::WaitUntilTextStill(session, caption)) return false;
  return person::ClickRightmostText(session, caption);
}

TEST(CompositionsPanelPersonTest, ASelectedSetShowsItsCompositionsRowAndItGoesWithTheSelection) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(session.WaitForText("Кухня")) << session.Log();
  session.Wait(3s);  // the list settles once every catalog has come
  ASSERT_TRUE(CompositionsClickRow(session, "Кухня"));
  ASSERT_TRUE(CompositionsClickRow(session, "Кухни на заказ"));
  const person::UiBoxes cards =
      session.WaitForBoxes([](const person::UiBoxes& b) { return person::ShownCard(b, "Кухонный") != nullptr; });
  const person::UiBox* card = person::ShownCard(cards, "Кухонный");
  ASSERT_NE(card, nullptr) << "the set's card";
  session.Wait(1s);
  EXPECT_EQ(CompositionsRow(cards), nullptr) << "the row shows before a set is selected";
  session.Click(card->Seen().CenterX(), card->Seen().CenterY());
  ASSERT_TRUE(session.WaitForText("Кухонный модуль 40", 60s)) << "the set set down and selected\n" << session.Log();
  const person::UiBoxes selected =
      session.WaitForBoxes([](const person::UiBoxes& b) { return CompositionsRow(b) != nullptr; }, 20s);
  session.Screenshot(session.WorkDir() / "set-compositions.png");
  const person::UiBox* row = CompositionsRow(selected);
  ASSERT_NE(row, nullptr) << "no compositions' row for the selected set";
  for (const char* caption : {"Применить", "Сохранить", "Удалить"}) {
    const person::UiBox* button = nullptr;
    for (const person::UiBox* t : selected.Texts())
      if (t->text == caption && t->Within(*row) && !t->Seen().Empty()) button = t;
    EXPECT_NE(button, nullptr) << "no «" << caption << "» in the row";
  }
  // Clear of every control that is not its own.
  for (const person::UiBox* c : selected.Controls()) {
    if (!c->Within(*row) && !c->Seen().Empty() && c->path.find("CompositionLoaderPanel") == std::string::npos) {
      EXPECT_FALSE(c->Seen().Overlaps(row->Seen())) << person::Describe(*c) << " under " << person::Describe(*row);
    }
  }

  // The free ground left of the room, above the clock's panel.
  session.Click(session.ScreenWidth() * 30 / 100, session.ScreenHeight() * 80 / 100);
  const person::UiBoxes deselected =
      session.WaitForBoxes([](const person::UiBoxes& b) { return CompositionsRow(b) == nullptr; }, 20s);
  EXPECT_EQ(CompositionsRow(deselected), nullptr) << "the row stays without a selected set";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
