// The catalog's search as a person types into it: from the first frame the results show, every card
// stands whole below the cards' header, none is drawn half under it while the list is being laid out.
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// The shown cards of the results, and the header of their list (null when the list is not shown).
struct Results {
  std::vector<const person::UiBox*> cards;
  const person::UiBox* header = nullptr;
};

Results ShownResults(const person::UiBoxes& boxes) {
  Results r;
  for (const person::UiBox& b : boxes.boxes) {
    if (b.Seen().Empty()) continue;
    if (b.path.find("/SubcatalogItemsPanel/Cards/") != std::string::npos && b.name.rfind("FurnitureItem", 0) == 0)
      r.cards.push_back(&b);
    const std::string header = "/SubcatalogItemsPanel/Title";
    if (b.path.size() >= header.size() && b.path.compare(b.path.size() - header.size(), header.size(), header) == 0)
      r.header = &b;
  }
  return r;
}

// The text in the shown search field; empty when there is none or no field shows.
std::string SearchText(const person::UiBoxes& boxes) {
  const std::string field = "/SearchInput/Text";
  for (const person::UiBox& b : boxes.boxes) {
    if (b.path.size() < field.size() || b.path.compare(b.path.size() - field.size(), field.size(), field) != 0) continue;
    if (!b.Seen().Empty() && !b.text.empty()) return b.text;
  }
  return {};
}

TEST(SearchCardsPersonTest, NoResultCardIsDrawnUnderTheHeaderWhileTheSearchFillsTheList) {
  person::SessionOptions options;
  options.screenWidth = 1280;
  options.screenHeight = 720;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Найти")) << session.Log();
  // Each round starts from the catalogs' list: the results' list is hidden until the search fills it.
  int framesSeen = 0, framesWithCards = 0;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const person::UiBoxes start = session.WaitForBoxes([](const person::UiBoxes& b) {
      const person::UiBox* find = b.FindText("Найти", true);
      return find && !find->Seen().Empty();
    });
    const person::UiBox* find = start.FindText("Найти", true);
    ASSERT_NE(find, nullptr) << "the search row's button";
    const int fieldX = find->Seen().x - 60, fieldY = find->Seen().CenterY();
    // The search runs half a second after the last key; every frame until the cards have stood a
    // while is read, for as long as a loaded machine's search may take. A slow frame may leave the
    // click without the focus or lose a key (the field then holds «т» alone, which searches for
    // nothing): the field is read until it holds «ст», and anything else in it is erased and the
    // word typed again.
    int withCards = 0;
    for (int attempt = 0; attempt < 4 && withCards == 0 && !testing::Test::HasFailure(); ++attempt) {
      session.Click(fieldX, fieldY);
      session.WaitFrames(3);
      session.Type("ст");
      std::string text;
      session.WaitForBoxes(
          [&](const person::UiBoxes& b) {
            text = SearchText(b);
            return text == "ст";
          },
          5s);
      if (text != "ст") {
        // One key a frame: the field takes one erasure in each.
        for (std::size_t k = 0; k < text.size(); ++k) {
          session.Key("BackSpace");
          session.WaitFrames(2);
        }
        continue;
      }
      const auto typed = std::chrono::steady_clock::now();
      while (withCards < 8 && std::chrono::steady_clock::now() - typed < 60s) {
        const person::UiBoxes boxes = session.Boxes(5s);
        if (boxes.Empty()) continue;
        ++framesSeen;
        const Results results = ShownResults(boxes);
        if (results.cards.empty() || !results.header) continue;
        ++withCards;
        ++framesWithCards;
        for (const person::UiBox* card : results.cards)
          EXPECT_GE(card->rect.y, results.header->rect.Bottom() - 1)
              << "frame " << boxes.frame << ": " << person::Describe(*card) << "\n  drawn under the header "
              << person::Describe(*results.header);
        if (testing::Test::HasFailure()) {
          session.Screenshot(session.WorkDir() / "cut-card.png");
          break;
        }
      }
    }
    session.Screenshot(session.WorkDir() / ("search-" + std::to_string(round) + ".png"));
    ASSERT_GT(withCards, 0) << "the results of «ст» show";
    // «×» clears the search and brings the catalogs back.
    const person::UiBoxes typed = session.Boxes();
    const person::UiBox* clear = typed.FindText("×", true);
    ASSERT_NE(clear, nullptr) << "the search row's clear button";
    session.Click(clear->Seen().CenterX(), clear->Seen().CenterY());
    const person::UiBoxes back = session.WaitForBoxes(
        [](const person::UiBoxes& b) { return person::CatalogListEntry(b, "Гостиная") != nullptr; }, 20s);
    ASSERT_NE(person::CatalogListEntry(back, "Гостиная"), nullptr) << "the catalogs' list again";
    if (testing::Test::HasFailure()) break;
  }
  EXPECT_GT(framesWithCards, 0) << framesSeen << " frames read";
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
