// Each demo company's piece as a person prices it: the companies root opened as the program's
// content folder, the company chosen and confirmed, its catalog opened and a piece's card dropped
// on the room's floor; «Смета» shows the piece at the price its card shows, the price of the
// company's own list.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

struct PriceCase {
  const char* company;  // as the company choice lists it
  const char* catalog;  // the company's catalog in the browser (its caption once unwrapped)
  const char* card;     // the piece's card
  const char* price;    // the card's price, the price list's
  const char* sub = nullptr;  // the catalog's subcatalog holding the card, if any
};

std::string Flat(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

class CompanyPiecePricesPersonTest : public ::testing::TestWithParam<PriceCase> {};

TEST_P(CompanyPiecePricesPersonTest, ThePieceCostsInTheEstimateWhatItsCardSays) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const PriceCase& c = GetParam();
  const std::filesystem::path content = person::PersonSession().ContentDir();
  ASSERT_FALSE(content.empty());
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  options.args = {"--content", (content / "Companies").string()};  // the folder itself, no server
  options.readyText = "Подтвердить";
  person::PersonSession session(options);
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  ASSERT_TRUE(session.ClickText(c.company)) << c.company;
  session.WaitFrames(5);
  ASSERT_TRUE(session.ClickText("Подтвердить"));
  const auto catalogEntry = [&](const person::UiBoxes& b) -> const person::UiBox* {
    for (const person::UiBox* t : b.Texts())
      if (!t->Seen().Empty() && Flat(t->text) == c.catalog && person::CatalogListEntry(b, t->text)) return t;
    return nullptr;
  };
  session.WaitForBoxes([&](const person::UiBoxes& b) { return catalogEntry(b) != nullptr; }, 120s);
  ASSERT_TRUE(person::WaitUntil([&] { return catalogEntry(session.Boxes()) != nullptr; }, 5s)) << session.Log();
  session.WaitFrames(20);
  {
    const person::UiBoxes settled = session.Boxes();
    const person::UiBox* entry = catalogEntry(settled);
    ASSERT_NE(entry, nullptr);
    session.Click(entry->Seen().CenterX(), entry->Seen().CenterY());
  }
  if (c.sub) {
    ASSERT_TRUE(session.WaitForText(c.sub, 30s)) << c.sub;
    ASSERT_TRUE(person::WaitUntilTextStill(session, c.sub));
    ASSERT_TRUE(person::ClickRightmostText(session, c.sub)) << c.sub;
  }
  ASSERT_TRUE(session.WaitForBoxes([&](const person::UiBoxes& b) { return person::ShownCard(b, c.card) != nullptr; }, 30s)
                  .FindText(c.card) != nullptr)
      << c.card;
  session.Wait(1s);
  {
    const person::UiBoxes cards = session.Boxes();
    session.Screenshot(session.WorkDir() / "card.png");
    bool priced = false;
    for (const person::UiBox* t : cards.Texts()) priced = priced || (!t->Seen().Empty() && t->text == c.price);
    EXPECT_TRUE(priced) << "the card's price " << c.price;
  }
  ASSERT_TRUE(person::DragCardByCaption(session, c.card, session.ScreenWidth() / 2, session.ScreenHeight() * 5 / 8));
  session.WaitFrames(30);
  session.Key("Escape");
  session.WaitFrames(10);
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 30s));
  const std::string sum = std::string(c.price) + " руб.";
  const person::UiBoxes estimate = session.WaitForBoxes([&](const person::UiBoxes& b) { return b.FindText(sum, true) != nullptr; }, 20s);
  session.Screenshot(session.WorkDir() / "estimate.png");
  EXPECT_NE(estimate.FindText(sum, true), nullptr) << "the estimate's total " << sum << "\n" << session.Log();
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(Companies, CompanyPiecePricesPersonTest,
                         ::testing::Values(PriceCase{"Демо Brisko", "Кухни Brisko", "ШН 600", "5400"},
                                           PriceCase{"Демо Nrx", "Кухни Nrx", "Шкаф нижний 600", "5400"},
                                           PriceCase{"Демо Tlaxo", "Малые формы Tlaxo", "Тумба ТВ Метро", "8490"},
                                           PriceCase{"Демо Dolvane", "Мебель Dolvane", "Шкаф Д-1", "12500"},
                                           PriceCase{"Демо Kwem", "Кухни Kwem", "БС-1", "7400"},
                                           // A module of a kitchen set put in the room on its own.
                                           PriceCase{"Демо Mavrenstock", "Кухни Mavrenstock", "МК 300", "3100", "Модули Mavrenstock"},
                                           PriceCase{"Демо Mavrenstock", "Кухни Mavrenstock", "ШН 600", "6200", "Модули Mavrenstock"}),
                         [](const ::testing::TestParamInfo<PriceCase>& info) { return std::to_string(info.index); });

}  // namespace
