// «Демо Vrenka» and «Демо Zelto» as a person reaches them in the program's window: the demo
// content's companies root opened, the company chosen on the start screen, a piece dragged from its
// card into the room, and «Смета» showing it at the price of the factory's rows: Vrenka's wardrobe
// with its mirror by the set's rows, Zelto's TV stand by its kind and the carcass colour it comes
// in, with no part reported missing.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "tests/person/PersonSession.h"

namespace {

using namespace std::chrono_literals;

constexpr int kFloorX = 640, kFloorY = 300;

// The shown card whose text begins with `name`, or null.
const person::UiBox* CardOf(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox* t : boxes.Texts()) {
    if (t->text.rfind(name, 0) != 0 || t->path.find("/Cards/") == std::string::npos) continue;
    const std::string card = t->key.substr(0, t->key.rfind('/'));
    for (const person::UiBox& b : boxes.boxes)
      if (b.key == card && !b.Seen().Empty()) return &b;
  }
  return nullptr;
}

// Chooses `company`, opens `catalog` in the catalog's list, drags the card beginning with `piece`
// onto the floor and opens «Смета»; the estimate's total must read `total`.
void PlaceAndPrice(const std::string& company, const std::string& catalog, const std::string& piece,
                   const std::string& total, const std::string& shot) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const std::filesystem::path content = person::PersonSession().ContentDir();
  ASSERT_FALSE(content.empty());
  person::SessionOptions options;
  options.args = {"--content", (content / "Companies").string()};
  options.readyText = company;
  person::PersonSession session(options);
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;

  // The start screen's company choice.
  ASSERT_TRUE(session.ClickText(company));
  session.WaitFrames(5);
  ASSERT_TRUE(session.ClickText("Подтвердить"));
  ASSERT_TRUE(session.WaitForText(catalog, 120s)) << "the company's catalog";
  // Its catalog opened down to the cards.
  const auto listEntry = [&](const person::UiBoxes& b) -> const person::UiBox* {
    for (const person::UiBox* t : b.Texts())
      if (t->text == catalog && t->path.find("/CatalogMenu/") != std::string::npos && !t->Seen().Empty()) return t;
    return nullptr;
  };
  const person::UiBoxes listed = session.WaitForBoxes([&](const person::UiBoxes& b) { return listEntry(b) != nullptr; }, 30s);
  const person::UiBox* entry = listEntry(listed);
  ASSERT_NE(entry, nullptr);
  session.Click(entry->Seen().CenterX(), entry->Seen().CenterY());
  const person::UiBoxes cards =
      session.WaitForBoxes([&](const person::UiBoxes& b) { return CardOf(b, piece) != nullptr; }, 60s);
  const person::UiBox* card = CardOf(cards, piece);
  ASSERT_NE(card, nullptr) << "the card of " << piece;
  person::PersonSession::Wait(2s);
  const person::Box seen = card->Seen();
  session.Drag(seen.CenterX(), seen.y + seen.h / 3, kFloorX, kFloorY, 1, 16);
  person::PersonSession::Wait(3s);

  // «Смета»: the piece at the factory's prices, nothing missing.
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 30s));
  ASSERT_TRUE(session.WaitForText(total, 30s)) << piece;
  session.Screenshot(session.WorkDir() / shot);
  EXPECT_FALSE(session.WaitForText("Нет цены", 2s)) << "no part of " << piece << " is missing from the price list";
  EXPECT_FALSE(session.LogContains("No price for")) << "the pricing ended normally";
  EXPECT_EQ(session.Stop(), 0);
}

TEST(VrenkaPersonTest, TheChosenCompanysWardrobeIsPricedByItsSetRowsInTheEstimate) {
  // 27600 for the wardrobe and 3900 for its mirror.
  PlaceAndPrice("Демо Vrenka", "Шкафы Vrenka", "Шкаф 3С2Я", "31500 руб.", "vrenka-estimate.png");
}

TEST(ZeltoPersonTest, TheChosenCompanysTvStandIsPricedByItsKindAndCarcassColourInTheEstimate) {
  // The TV stand in white, the first colour of its carcass.
  PlaceAndPrice("Демо Zelto", "Малые формы Zelto", "Тумба ТВ-1", "7300 руб.", "zelto-estimate.png");
}

}  // namespace
