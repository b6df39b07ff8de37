// A placed set's list of modules as a person uses it in the program's window, on the demo content:
// the made-to-order kitchen set dragged into the room lists its three modules as cards, each in a
// cell of its own below the list's title; one card dragged into the room places that module there,
// and the estimate prices it. The placed module's similar items (F3) list the modules of its group
// one under the other.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

const char* const kModules[] = {"Кухонный модуль 60", "Кухонный модуль 40", "Модуль с ящиками 60"};

// The shown texts that read `text` (a caption's line breaks taken for blanks) whose path holds
// `within`, in drawing order.
std::vector<const person::UiBox*> TextsIn(const person::UiBoxes& boxes, const std::string& within,
                                          const std::string& text) {
  std::vector<const person::UiBox*> found;
  for (const person::UiBox& b : boxes.boxes) {
    if (!b.IsText() || b.Seen().Empty() || b.path.find(within) == std::string::npos) continue;
    std::string flat = b.text;
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    if (flat == text) found.push_back(&b);
  }
  return found;
}

// The shown module cards of the set's list (the cards' own boxes), in the list's order.
std::vector<const person::UiBox*> ModuleCards(const person::UiBoxes& boxes) {
  std::vector<const person::UiBox*> cards;
  for (const person::UiBox& b : boxes.boxes)
    if (b.name.rfind("FurnitureElementItem", 0) == 0 && b.path.find("ComplexObjectElementsPanel") != std::string::npos &&
        !b.Seen().Empty())
      cards.push_back(&b);
  return cards;
}

// Drags the card `card` by its picture (its upper part) to (x, y).
void DragCard(person::PersonSession& session, const person::UiBox& card, int x, int y) {
  const person::Box seen = card.Seen();
  // The shared step drags from 40 pixels above the caption it is given.
  person::DragCardAtCaption(session, person::Box{seen.x, seen.y + seen.h / 4 + 40, seen.w, 10}, x, y);
}

TEST(KitchenSetsModuleCardsPersonTest, ASetsModuleCardDraggedIntoTheRoomPlacesItAndItsGroupIsListedRowByRow) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  const int width = session.ScreenWidth(), height = session.ScreenHeight();

  // «Кухня» → «Кухни на заказ»: the set's card dragged onto the floor.
  ASSERT_TRUE(session.WaitForText("Кухня")) << session.Log();
  session.Wait(3s);  // the list settles once every catalog has come
  ASSERT_TRUE(person::ClickRightmostText(session, "Кухня"));
  ASSERT_TRUE(session.WaitForText("Кухни на заказ"));
  ASSERT_TRUE(person::WaitUntilTextStill(session, "Кухни на заказ")) << "the kitchen's list comes to rest";
  ASSERT_TRUE(person::ClickRightmostText(session, "Кухни на заказ"));
  ASSERT_TRUE(session.WaitForText("Кухонный", 30s)) << "the set's card";
  session.Wait(1s);
  ASSERT_TRUE(person::DragCardByCaption(session, "Кухонный", width / 2, height * 5 / 8));

  // Its list: three cards, each in a cell of its own, below the list's title and not covered.
  person::UiBoxes boxes = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return ModuleCards(b).size() == std::size(kModules); }, 60s);
  session.Wait(1s);
  boxes = session.Boxes();
  session.Screenshot(session.WorkDir() / "set-list.png");
  const std::vector<const person::UiBox*> cards = ModuleCards(boxes);
  ASSERT_EQ(cards.size(), std::size(kModules)) << "the set's module cards";
  for (std::size_t i = 0; i < cards.size(); ++i)
    for (std::size_t j = i + 1; j < cards.size(); ++j)
      EXPECT_FALSE(cards[i]->Seen().Overlaps(cards[j]->Seen(), 1))
          << person::Describe(*cards[i]) << "\n  over " << person::Describe(*cards[j]);
  const person::UiBox* title = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.path.find("ComplexObjectElementsPanel/Title") != std::string::npos && b.name == "Title") title = &b;
  ASSERT_NE(title, nullptr) << "the list's title";
  for (const person::UiBox* card : cards) EXPECT_GE(card->Seen().y, title->Seen().Bottom() - 1) << person::Describe(*card);
  for (const person::Overlap& c : person::Covered(boxes))
    for (const person::UiBox* card : cards)
      EXPECT_FALSE(c.a->Within(*card)) << person::Describe(*c.a) << "\n  under " << person::Describe(*c.b);

  // The second card (the list goes by name: «Кухонный модуль 60») dragged into the room, beside
  // the set: the module is placed there and selected.
  const person::Image before = session.Screenshot();
  const int dropX = width / 2 + 180, dropY = height * 5 / 8;
  DragCard(session, *cards[1], dropX, dropY);
  session.Wait(3s);
  const person::Image after = session.Screenshot(session.WorkDir() / "module-dropped.png");
  ASSERT_FALSE(before.Empty());
  ASSERT_FALSE(after.Empty());
  long changed = 0, all = 0;
  for (int y = dropY - 60; y < dropY + 20; y += 2)
    for (int x = dropX - 40; x < dropX + 40; x += 2) {
      const std::uint8_t* p = before.At(x, y);
      const std::uint8_t* q = after.At(x, y);
      changed += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 40;
      ++all;
    }
  EXPECT_GT(static_cast<double>(changed) / all, 0.1) << "the module stands where its card was let go";

  // The selected module's similar items (F3, «Показать похожие товары»): the modules of its group,
  // one under the other, the one placed among them.
  session.Key("F3");
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) {
    int n = 0;
    for (const char* module : kModules) n += static_cast<int>(TextsIn(b, "AlternativesPanel", module).size());
    return n == static_cast<int>(std::size(kModules));
  }, 20s);
  session.Wait(1s);
  boxes = session.Boxes();
  session.Screenshot(session.WorkDir() / "alternatives.png");
  std::vector<const person::UiBox*> entries;
  for (const char* module : kModules) {
    const std::vector<const person::UiBox*> found = TextsIn(boxes, "AlternativesPanel", module);
    ASSERT_EQ(found.size(), 1u) << module << " among the alternatives";
    entries.push_back(found.front());
  }
  std::sort(entries.begin(), entries.end(),
            [](const person::UiBox* a, const person::UiBox* b) { return a->Seen().y < b->Seen().y; });
  for (std::size_t i = 1; i < entries.size(); ++i)
    EXPECT_GE(entries[i]->Seen().y, entries[i - 1]->Seen().Bottom()) << "entry " << i << " under the one before";

  // «Смета»: the module let go beside the set is priced among the set's.
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 30s));
  const person::UiBoxes estimate = session.WaitForBoxes([](const person::UiBoxes& b) {
    for (const person::UiBox* t : b.Texts())
      if (t->text.find("Кухонный модуль 60") != std::string::npos && t->path.find("AlternativesPanel") == std::string::npos &&
          t->path.find("ComplexObjectElementsPanel") == std::string::npos && !t->Seen().Empty())
        return true;
    return false;
  }, 20s);
  session.Screenshot(session.WorkDir() / "estimate.png");
  bool priced = false;
  for (const person::UiBox* t : estimate.Texts())
    priced = priced || (t->text.find("Кухонный модуль 60") != std::string::npos &&
                        t->path.find("AlternativesPanel") == std::string::npos &&
                        t->path.find("ComplexObjectElementsPanel") == std::string::npos && !t->Seen().Empty());
  EXPECT_TRUE(priced) << "the module dropped in the estimate";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
