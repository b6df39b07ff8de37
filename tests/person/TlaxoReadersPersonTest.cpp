// «Демо Tlaxo 2» as a person reaches it in the program's window: the factory's older price reader
// takes its prices only from the price manager's cache (written here before the start, as an
// earlier upload leaves it). The company is chosen on the start panel, the wall panel of its
// catalog dragged into the room is priced from the reader's panel list (not the card's price) in
// «Смета», and the price list window offers the reader's four price categories, «1000+» first; the
// category chosen there stays chosen when the list opens again.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The shown control named `name`, or null.
const person::UiBox* TlaxoReadersControl(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& box : boxes.boxes)
    if (box.name == name && box.IsControl() && !box.Seen().Empty()) return &box;
  return nullptr;
}

// The text shown inside the control named `name`.
std::string TlaxoReadersCaption(person::PersonSession& session, const std::string& name) {
  const person::UiBoxes boxes = session.Boxes();
  const person::UiBox* control = TlaxoReadersControl(boxes, name);
  if (!control) return {};
  for (const person::UiBox& box : boxes.boxes)
    if (box.IsText() && !box.Seen().Empty() && box.Within(*control)) return box.text;
  return {};
}

bool TlaxoReadersOpenPriceList(person::PersonSession& session) {
  if (!session.Boxes().FindText("Список цен", true) && !session.ClickText("Цены")) return false;
  if (!session.WaitForText("Список цен", 20s)) return false;
  session.WaitFrames(5);
  if (!session.ClickText("Список цен")) return false;
  for (int i = 0; i < 80; ++i) {
    if (TlaxoReadersControl(session.Boxes(), "PriceCategories")) return true;
    session.WaitFrames(5);
  }
  return false;
}

TEST(TlaxoReadersPersonTest, TheCachedPricesPriceThePanelAndTheListOffersTheFourCategories) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());
  testing_support::TempDir content;
  const fs::path root = content.Path() / "Companies";
  fs::copy(built / "Companies", root, fs::copy_options::recursive);
  // The reader's cache, as the price manager keeps it for the router.
  testing_support::TempDir data;
  ASSERT_TRUE(person::CacheReaderPrices(root, data.Path(), "TlaxoReaderDemo2"));

  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  options.dataDir = data.Path();
  options.args = {"--content", root.string()};
  options.readyText = "Демо Tlaxo 2";
  PERSON_SESSION_OR_SKIP(session, options);

  ASSERT_TRUE(person::ChooseCompanyAndOpenCatalog(session, "Демо Tlaxo 2", "Кухни Tlaxo 2", "Стеновая панель"))
      << session.Log();
  EXPECT_TRUE(session.WaitForLog("Цены считаны из кеша для TlaxoReaderDemo2", 30s)) << "the router's prices from the cache";
  ASSERT_TRUE(session.WaitForText("3990", 10s)) << "the card's own price";
  session.Screenshot(session.WorkDir() / "tlaxo2-catalog.png");
  ASSERT_TRUE(person::DragCardByCaption(session, "Стеновая панель", 800, 320));
  session.Key("Escape");
  session.WaitFrames(10);

  // «Смета»: the panel at the reader's price of its colour «Белый», not at the card's 3990.
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 20s));
  EXPECT_TRUE(session.WaitForText("4800", 10s)) << session.Log();
  session.Screenshot(session.WorkDir() / "tlaxo2-estimate.png");
  ASSERT_TRUE(person::CloseEstimate(session));

  // The price list window: the reader's categories, «1000+» chosen; «100-200» picked from the list.
  ASSERT_TRUE(TlaxoReadersOpenPriceList(session)) << session.Log();
  EXPECT_EQ(TlaxoReadersCaption(session, "PriceCategories"), "1000+");
  {
    const person::UiBoxes boxes = session.Boxes();
    const person::UiBox* dropdown = TlaxoReadersControl(boxes, "PriceCategories");
    ASSERT_NE(dropdown, nullptr);
    session.Click(dropdown->Seen().CenterX(), dropdown->Seen().CenterY());
    session.WaitFrames(10);
  }
  for (const char* category : {"500-1000", "200-500", "100-200"})
    EXPECT_TRUE(session.WaitForText(category, 10s)) << category;
  session.Screenshot(session.WorkDir() / "tlaxo2-categories.png");
  ASSERT_TRUE(session.ClickText("100-200"));
  session.WaitFrames(20);
  EXPECT_EQ(TlaxoReadersCaption(session, "PriceCategories"), "100-200");
  session.Screenshot(session.WorkDir() / "tlaxo2-category-chosen.png");
  ASSERT_TRUE(person::ClickRightmostText(session, "Закрыть"));
  session.WaitFrames(10);
  // Opened again: the chosen category stays.
  ASSERT_TRUE(TlaxoReadersOpenPriceList(session)) << session.Log();
  EXPECT_EQ(TlaxoReadersCaption(session, "PriceCategories"), "100-200");
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
