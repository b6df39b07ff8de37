// «Демо Tlaxo 2»'s kitchen «Кесло» as a person reaches it in the program's window: the reader's
// prices come from the price manager's cache (written before the start, as an earlier upload
// leaves it). The company is chosen on the start panel, the kitchen's card dragged into the room
// and opened in the kitchen mode, a module placed from the menu and the kitchen kept; «Смета»
// shows the module at the reader's price of the category chosen as it comes ("1000+": 6200).
// The category «100-200» picked in «Список цен» prices the same module anew (7400).

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The shown control named `name`, or null.
const person::UiBox* TlaxoKitControl(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& box : boxes.boxes)
    if (box.name == name && box.IsControl() && !box.Seen().Empty()) return &box;
  return nullptr;
}

// «Смета» opened: its total shown and `price` among its texts; the window closed again.
bool TlaxoKitEstimateShows(person::PersonSession& session, const std::string& price, const fs::path& shot) {
  if (!session.ClickText("Смета") || !session.WaitForText("Итого по смете", 20s)) return false;
  const bool shown = session.WaitForText("ШН 600", 10s) && session.WaitForText(price, 15s);
  session.Screenshot(shot);
  session.Key("Escape");
  session.WaitFrames(10);
  if (session.Boxes().FindText("Итого по смете")) person::ClickRightmostText(session, "Закрыть");
  session.WaitFrames(10);
  return shown;
}

TEST(TlaxoKitchenSetPersonTest, APlacedModuleOfTheKitchenIsPricedByTheChosenCategory) {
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

  ASSERT_TRUE(person::ChooseCompanyAndOpenCatalog(session, "Демо Tlaxo 2", "Кухни Tlaxo 2", "Кухня Кесло"))
      << session.Log();
  EXPECT_TRUE(session.WaitForLog("Цены считаны из кеша для TlaxoReaderDemo2", 30s)) << "the router's prices from the cache";
  session.Wait(1s);
  session.Screenshot(session.WorkDir() / "tlaxo-kit-catalog.png");

  // The kitchen's card dropped in the room and opened in the kitchen mode; a module placed; kept.
  ASSERT_TRUE(person::DragCardByCaption(session, "Кухня Кесло", session.ScreenWidth() / 2, session.ScreenHeight() * 5 / 8));
  ASSERT_TRUE(person::OpenDroppedSetInKitchenMode(session)) << "the kitchen mode with its menu";
  ASSERT_TRUE(session.WaitForText("ШН 600", 30s)) << "the module in the kitchen menu";
  ASSERT_TRUE(person::ClickKitchenMenuRow(session, "ШН 600"));
  session.Wait(3s);
  session.Screenshot(session.WorkDir() / "tlaxo-kit-kitchen-mode.png");
  ASSERT_TRUE(person::KeepKitchen(session)) << "the kitchen kept and its mode closed";
  session.Wait(2s);

  // «Смета»: the module at the first category's price.
  EXPECT_TRUE(TlaxoKitEstimateShows(session, "6200", session.WorkDir() / "tlaxo-kit-estimate-1000.png")) << session.Log();

  // «Список цен»: the category «100-200» picked from the reader's four.
  if (!session.Boxes().FindText("Список цен", true)) {
    ASSERT_TRUE(session.ClickText("Цены"));
  }
  ASSERT_TRUE(session.WaitForText("Список цен", 20s));
  session.WaitFrames(5);
  ASSERT_TRUE(session.ClickText("Список цен"));
  ASSERT_TRUE(person::WaitUntil([&] { return TlaxoKitControl(session.Boxes(), "PriceCategories") != nullptr; }, 20s));
  {
    const person::UiBoxes boxes = session.Boxes();
    const person::UiBox* dropdown = TlaxoKitControl(boxes, "PriceCategories");
    ASSERT_NE(dropdown, nullptr);
    session.Click(dropdown->Seen().CenterX(), dropdown->Seen().CenterY());
    session.WaitFrames(10);
  }
  ASSERT_TRUE(session.WaitForText("100-200", 10s));
  ASSERT_TRUE(session.ClickText("100-200"));
  session.WaitFrames(20);
  session.Screenshot(session.WorkDir() / "tlaxo-kit-category.png");
  ASSERT_TRUE(person::ClickRightmostText(session, "Закрыть"));
  session.WaitFrames(10);

  // «Смета» again: the same module at the fourth category's price.
  EXPECT_TRUE(TlaxoKitEstimateShows(session, "7400", session.WorkDir() / "tlaxo-kit-estimate-100.png")) << session.Log();
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
