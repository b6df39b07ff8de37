// «Демо Trellhaven»'s bedroom «Мира» and hallway «Лорен» as a person reaches them in the program's
// window: the demo content's companies root served by the test server as content, API and estimate
// server, the company chosen by clicks, the catalog «Спальни и прихожие» opened, the set's card
// dragged into the room and opened in the kitchen mode, its module placed from the menu and the
// set kept. «Смета» shows the module at the price the room rules give (the bedroom's chest by its
// list code "кр-080", the hallway's wardrobe by its carcass colour) with no line missing a price,
// also when the kitchen modules' rule looked the module up as a carcass first; «Выгрузка сметы»
// posts the module's one row.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kRoomSetsWorkbook = "PK\x03\x04 Trellhaven room sets workbook";

struct RoomSet {
  const char* set;
  const char* module;
  const char* price;  // in «Смета»
  const char* line;   // the posted line's name
  double linePrice;
  const char* moduleSystem;  // of the posted line
  const char* shot;
};

void PrintTo(const RoomSet& c, std::ostream* out) { *out << c.set; }

class TrellhavenRoomSetsPersonTest : public ::testing::TestWithParam<RoomSet> {};

TEST_P(TrellhavenRoomSetsPersonTest, TheSetsModuleIsPricedByItsRoomRuleAndExported) {
  const RoomSet& c = GetParam();
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());

  person::ShopExportServer exports(kRoomSetsWorkbook, built / "Companies");
  const person::SessionOptions options = person::ServedCompaniesRootOptions(exports);
  person::PersonSession session(options);
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  const std::string shot = c.shot;

  ASSERT_TRUE(person::ChooseCompanyAndOpenCatalog(session, "Демо Trellhaven", "Спальни и прихожие", c.set))
      << "the set's card\n" << session.Log();
  session.Wait(1s);
  ASSERT_TRUE(person::DragCardByCaption(session, c.set, session.ScreenWidth() / 2, session.ScreenHeight() * 5 / 8));
  ASSERT_TRUE(person::OpenDroppedSetInKitchenMode(session)) << "the kitchen mode with its menu";
  ASSERT_TRUE(session.WaitForText(c.module, 30s)) << c.module << " in the menu";
  ASSERT_TRUE(person::ClickKitchenMenuRow(session, c.module));
  session.Wait(3s);
  session.Screenshot(session.WorkDir() / (shot + "-kitchen-mode.png"));
  ASSERT_TRUE(person::KeepKitchen(session)) << "the set kept and its mode closed";
  session.Wait(2s);

  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 30s));
  EXPECT_TRUE(session.WaitForText(c.module, 10s));
  EXPECT_TRUE(session.WaitForText(c.price, 20s)) << session.Log();
  EXPECT_TRUE(session.WaitForText(std::string(c.price) + " руб.", 10s)) << "the estimate's total";
  const person::UiBoxes shown = session.Boxes();
  for (const person::UiBox* t : shown.Texts()) {
    if (!t->Seen().Empty()) {
      EXPECT_EQ(t->text.find("Нет цены"), std::string::npos) << t->text;
    }
  }
  session.Screenshot(session.WorkDir() / (shot + "-estimate.png"));
  ASSERT_TRUE(person::CloseEstimate(session));

  const fs::path stored = session.DataDir() / "Estimate" / "Выгрузка сметы.xlsx";
  ASSERT_TRUE(person::ClickEstimateExport(session));
  ASSERT_TRUE(person::WaitUntil([&] { return fs::exists(stored) && person::ReadWholeFile(stored) == kRoomSetsWorkbook; }, 60s))
      << session.Log();
  const std::vector<std::string> posted = exports.Posted();
  ASSERT_EQ(posted.size(), 1u);
  const nlohmann::json lines = nlohmann::json::parse(person::FormField(posted[0], "data"), nullptr, false);
  ASSERT_TRUE(lines.is_array()) << posted[0];
  ASSERT_EQ(lines.size(), 1u) << lines.dump();
  EXPECT_EQ(lines[0]["name"], c.line);
  EXPECT_DOUBLE_EQ(lines[0]["price"].get<double>(), c.linePrice);
  EXPECT_EQ(lines[0]["amount"], 1);
  EXPECT_EQ(lines[0]["exportModuleType"], "Other");
  EXPECT_EQ(lines[0]["moduleSystem"], c.moduleSystem);
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

// The hallway's lines carry the module system without the room word, its blank kept.
INSTANTIATE_TEST_SUITE_P(Sets, TrellhavenRoomSetsPersonTest,
                         ::testing::Values(RoomSet{"Спальня Мира", "КР-80", "9000", "Комод КР-080 Мира", 9000,
                                                   "Спальня Мира", "trellhaven-bedroom"},
                                           RoomSet{"Прихожая Лорен", "Шкаф Ш-2", "5600", "Шкаф Ш-2 Лорен белый", 5600,
                                                   " Лорен", "trellhaven-hallway"}));

}  // namespace
