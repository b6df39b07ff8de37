// «Демо Trellhaven»'s kitchen «Сольвей» with its wall cabinet ШВ 600, for which the company's price
// list has no row, as a person meets the missing price in the program's window: the companies root
// served by the test server, the company chosen by clicks, the kitchen's card dragged into the
// room and opened in the kitchen mode, the floor module ШН 600 (priced) and the wall cabinet placed
// from the menu. The kitchen mode prices nothing; keeping the kitchen prices its modules, and the
// router's report comes up at the bottom of the window as the notice "Цены не найдены для: " with
// the wall cabinet's front and carcass the kitchen rule looked up and the wardrobe rule's miss
// beside them, and nothing of the priced floor module. «Смета» then says on the wall cabinet's line
// which of its parts have no price, and on no other line.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kNotFound = "Цены не найдены для: ";
// The wall cabinet's misses: its front and carcass (the kitchen rule), and the wardrobe rule's.
constexpr const char* kWallCabinetMisses[] = {"фасад шв 600 серый", "корпус шв 600 белый", "ШВ 600 Белый"};

TEST(TrellhavenMissingPricePersonTest, KeepingTheKitchenNamesTheWallCabinetWithoutRowsAndTheEstimateLineSaysSo) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());

  person::ShopExportServer server("PK\x03\x04 unused workbook", built / "Companies");
  person::PersonSession session(person::ServedCompaniesRootOptions(server));
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;

  ASSERT_TRUE(person::ChooseCompanyAndOpenCatalog(session, "Демо Trellhaven", "Мебель Trellhaven", "Кухня Сольвей"))
      << "the kitchen's card\n" << session.Log();
  session.Wait(1s);
  ASSERT_TRUE(person::DragCardByCaption(session, "Кухня Сольвей", session.ScreenWidth() / 2, session.ScreenHeight() * 5 / 8));
  const bool opened = person::OpenDroppedSetInKitchenMode(session);
  if (!opened) session.Screenshot(session.WorkDir() / "trellhaven-missing-price-not-opened.png");
  ASSERT_TRUE(opened) << "the kitchen mode with its menu";
  for (const char* module : {"ШН 600", "ШВ 600"}) {
    ASSERT_TRUE(session.WaitForText(module, 30s)) << module << " in the kitchen menu";
    ASSERT_TRUE(person::ClickKitchenMenuRow(session, module)) << module;
    session.Wait(3s);
  }
  ASSERT_TRUE(person::KeepKitchen(session)) << "the kitchen kept and its mode closed";

  // The notice comes after the save's own notices (each shown for a short while, one after the
  // other); it is read while it is shown.
  const person::UiBoxes shown = session.WaitForBoxes(
      [](const person::UiBoxes& b) {
        const person::UiBox* t = b.FindText(kNotFound);
        return t && !t->Seen().Empty();
      },
      90s);
  const person::UiBox* notice = shown.FindText(kNotFound);
  ASSERT_NE(notice, nullptr) << "the missing prices' notice after keeping the kitchen\n" << session.Log();
  session.Screenshot(session.WorkDir() / "trellhaven-missing-price-notice.png");
  EXPECT_EQ(notice->text.rfind(kNotFound, 0), 0u) << notice->text;
  for (const char* miss : kWallCabinetMisses) EXPECT_NE(notice->text.find(miss), std::string::npos) << miss << " in\n" << notice->text;
  // The priced floor module is not named.
  EXPECT_EQ(notice->text.find("шн 600"), std::string::npos) << notice->text;
  EXPECT_EQ(notice->text.find("ШН 600"), std::string::npos) << notice->text;
  // All of it can be read: inside the window, not cut.
  EXPECT_FALSE(notice->textCut) << notice->text;
  const person::Box seen = notice->Seen();
  EXPECT_TRUE(seen.x >= 0 && seen.y >= 0 && seen.Right() <= session.ScreenWidth() && seen.Bottom() <= session.ScreenHeight())
      << seen;

  // «Смета»: the wall cabinet's line names what has no price; the floor module's line is priced.
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 30s));
  ASSERT_TRUE(session.WaitForText("ШВ 600", 10s));
  const person::UiBoxes estimate = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return b.FindText("Нет цены для: ") != nullptr; }, 20s);
  int missing = 0;
  for (const person::UiBox* t : estimate.Texts()) {
    if (t->Seen().Empty() || t->text.find("Нет цены для: ") == std::string::npos) continue;
    ++missing;
    EXPECT_NE(t->text.find("шв 600"), std::string::npos) << t->text;
    EXPECT_EQ(t->text.find("шн 600"), std::string::npos) << t->text;
  }
  EXPECT_EQ(missing, 1) << "the wall cabinet's line alone misses a price";
  EXPECT_TRUE(session.WaitForText("6400", 10s)) << "the floor module's carcass and front";
  session.Screenshot(session.WorkDir() / "trellhaven-missing-price-estimate.png");
  ASSERT_TRUE(person::CloseEstimate(session));

  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
