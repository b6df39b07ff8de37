// «Демо Trellhaven»'s kitchen «Сольвей» as a person reaches it in the program's window: the demo
// content's companies root served by the test server as content and API server, the company
// chosen by clicks, the kitchen's card dragged into the room and opened in the kitchen mode, its
// modules placed from the menu and the kitchen kept. «Смета» shows the floor module as its carcass
// and front rows (4300 + 2100), the bottle rack ШВБ 200 by the special modules' table (its carcass
// ШВ 200 and its front ШВБ 200/3: 1900 + 1100), the module with two soft closers of its hinges as
// its carcass and front (3600 + 1700) with the closers' 2 × 350 in the estimate's additional
// parts, the module under the 38 mm worktop (5200 + 2600 + 3100, the worktop as wide as the
// module), the end panel ТПН as its front alone (900), and the bottle rack's cornice bar (the set's
// first bar of 2.7 m, 450); the closers and the bar stand in the «Фурнитура» rows, and the two
// groups' totals make the estimate's. The wall cabinet the list lacks shows "Нет цены" on its
// line, and no other line does; no notice of the missing price stands over the rows. After the order panel's
// «Обновить цены» (the test server has no price key for the company) the estimate shows the same
// prices; «Выгрузка сметы» posts each priced part once at its row's price, the closers too, and
// stores the answered workbook.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kTrellhavenWorkbook = "PK\x03\x04 Trellhaven kitchen workbook";
constexpr const char* kSolveyModules[] = {"ШН 600", "ШВ 600", "ШВБ 200", "ШН 400", "ШН 800", "Фасад торцевой ТПН"};
// The modules' prices, the additional parts' rows (the closers and the cornice bar) and the totals.
constexpr const char* kSolveyPrices[] = {"6400", "Нет цены", "3000", "5300", "10900", "900", "Фурнитура",
                                         "Доводчики для петель", "Карнизы", "1150", "26500", "27650 руб."};

// Opens «Смета» and checks every module's price; closes it again.
void ExpectSolveyEstimate(person::PersonSession& session, const std::string& shot) {
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 30s));
  for (const char* module : kSolveyModules) EXPECT_TRUE(session.WaitForText(module, 10s)) << module << " in the estimate";
  for (const char* price : kSolveyPrices) EXPECT_TRUE(session.WaitForText(price, 20s)) << price;
  // The worktop is named at the module's width.
  EXPECT_TRUE(session.WaitForText("ширина 800", 10s)) << "the worktop's width";
  EXPECT_FALSE(session.Boxes().FindText("ширина 801")) << "the worktop's width";
  // Only the wall cabinet's line says it has no price.
  int missing = 0;
  const person::UiBoxes shown = session.Boxes();
  for (const person::UiBox* t : shown.Texts())
    if (!t->Seen().Empty() && t->text.find("Нет цены") != std::string::npos) ++missing;
  EXPECT_EQ(missing, 1) << "one line misses a price";
  // The tables' «Итого» rows write their sums as the window's total does, with a space before
  // the currency; the "!" of the line without a price keeps the line's inner margin at its right.
  const std::vector<const person::UiBox*> totals = person::EstimateTotalRowPrices(shown);
  EXPECT_TRUE(std::any_of(totals.begin(), totals.end(), [](const person::UiBox* t) { return t->text == "26500 руб."; }))
      << "the modules' total";
  EXPECT_TRUE(std::any_of(totals.begin(), totals.end(), [](const person::UiBox* t) { return t->text == "1150 руб."; }))
      << "the fittings' total";
  for (const person::UiBox* t : person::SumsRunIntoTheirCurrency(shown)) ADD_FAILURE() << person::Describe(*t);
  bool marker = false;
  for (const person::UiBox* t : shown.Texts()) marker = marker || (t->text == "!" && !t->Seen().Empty());
  EXPECT_TRUE(marker) << "the line without a price marked";
  for (const person::Overlap& o : person::MarkersOffTheLinesMargin(shown))
    ADD_FAILURE() << person::Describe(*o.a) << " at the right edge of its line " << person::Describe(*o.b);
  // No notice of the missing price stands over the rows: the wall cabinet's line tells it.
  for (const person::UiBox* notice : shown.Texts()) {
    if (notice->Seen().Empty() || notice->text.rfind("Цены не найдены для: ", 0) != 0) continue;
    for (const person::UiBox* row : shown.Texts())
      if (row != notice && !row->Seen().Empty() && row->Seen().Overlaps(notice->Seen(), 1))
        ADD_FAILURE() << person::Describe(*notice) << " over " << person::Describe(*row);
  }
  session.Screenshot(session.WorkDir() / shot);
  ASSERT_TRUE(person::CloseEstimate(session));
}

TEST(TrellhavenKitchenPersonTest, TheKitchensModulesArePricedByTheirRowsAndAgainAfterTheListIsRead) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());

  // The test server: the companies root as content, API and estimate server; it keeps the
  // estimate exports and answers them with a workbook.
  person::ShopExportServer exports(kTrellhavenWorkbook, built / "Companies");

  const person::SessionOptions options = person::ServedCompaniesRootOptions(exports);
  person::PersonSession session(options);
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;

  ASSERT_TRUE(person::ChooseCompanyAndOpenCatalog(session, "Демо Trellhaven", "Мебель Trellhaven", "Кухня Сольвей"))
      << "the kitchen's card\n" << session.Log();
  session.Wait(1s);

  ASSERT_TRUE(person::DragCardByCaption(session, "Кухня Сольвей", session.ScreenWidth() / 2, session.ScreenHeight() * 5 / 8));
  ASSERT_TRUE(person::OpenDroppedSetInKitchenMode(session)) << "the kitchen mode with its menu";
  for (const char* module : kSolveyModules) {
    ASSERT_TRUE(session.WaitForText(module, 30s)) << module << " in the kitchen menu";
    ASSERT_TRUE(person::ClickKitchenMenuRow(session, module)) << module;
    session.Wait(3s);
  }
  session.Screenshot(session.WorkDir() / "trellhaven-kitchen-mode.png");
  ASSERT_TRUE(person::KeepKitchen(session)) << "the kitchen kept and its mode closed";
  session.Wait(2s);

  ExpectSolveyEstimate(session, "trellhaven-kitchen-estimate.png");

  // «Обновить цены»: the same prices.
  if (!session.Boxes().FindText("Обновить цены", true)) {
    ASSERT_TRUE(session.ClickText("Цены"));
  }
  ASSERT_TRUE(session.WaitForText("Обновить цены", 20s));
  session.WaitFrames(5);
  {
    const person::UiBoxes boxes = session.Boxes();
    const person::UiBox* update = boxes.FindText("Обновить цены", true);
    ASSERT_NE(update, nullptr);
    session.Click(update->Seen().CenterX(), update->Seen().CenterY());
  }
  session.Wait(5s);
  session.Screenshot(session.WorkDir() / "trellhaven-kitchen-updated.png");
  session.Key("Escape");
  session.WaitFrames(10);
  if (session.Boxes().FindText("Обновить цены из личного кабинета", true)) {
    ASSERT_TRUE(person::ClickRightmostText(session, "Закрыть"));
  }
  ExpectSolveyEstimate(session, "trellhaven-kitchen-estimate-again.png");

  // «Выгрузка сметы»: every priced part once, at its row's price; the workbook stored.
  const fs::path stored = session.DataDir() / "Estimate" / "Выгрузка сметы.xlsx";
  ASSERT_TRUE(person::ClickEstimateExport(session));
  ASSERT_TRUE(person::WaitUntil([&] { return fs::exists(stored) && person::ReadWholeFile(stored) == kTrellhavenWorkbook; }, 60s))
      << session.Log();
  const std::vector<std::string> posted = exports.Posted();
  ASSERT_EQ(posted.size(), 1u);
  const nlohmann::json lines = nlohmann::json::parse(person::FormField(posted[0], "data"), nullptr, false);
  ASSERT_TRUE(lines.is_array()) << posted[0];
  const struct {
    const char* name;
    int amount;
    double price;
    const char* kind;
  } parts[] = {{"Корпус ШН 600 белый", 1, 4300, "Carcass"},
               {"Фасад Сольвей ШН 600 серый", 1, 2100, "Facade"},
               {"Корпус ШВ 200 белый", 1, 1900, "Carcass"},
               {"Фасад Сольвей ШВБ 200/3 серый", 1, 1100, "Facade"},
               {"Корпус ШН 400 белый", 1, 3600, "Carcass"},
               {"Фасад Сольвей ШН 400 серый", 1, 1700, "Facade"},
               {"Доводчик для петель", 2, 700, "Other"},
               {"Корпус ШН 800 белый", 1, 5200, "Carcass"},
               {"Фасад Сольвей ШН 800 серый", 1, 2600, "Facade"},
               {"Столешница 38 мм Бетон 800", 1, 3100, "TabletopTH"},
               {"Карниз Сольвей серый 2,7 м", 1, 450, "Cornise"},
               {"Панель торцевая Сольвей ТПН серая", 1, 900, "Facade"}};
  EXPECT_EQ(lines.size(), std::size(parts)) << lines.dump();
  for (const auto& p : parts) {
    const nlohmann::json* line = nullptr;
    for (const nlohmann::json& l : lines)
      if (l.value("name", std::string()) == p.name) line = &l;
    ASSERT_NE(line, nullptr) << p.name << "\n" << lines.dump();
    EXPECT_EQ((*line)["amount"], p.amount) << p.name;
    EXPECT_DOUBLE_EQ((*line)["price"].get<double>(), p.price) << p.name;
    EXPECT_EQ((*line)["exportModuleType"], p.kind) << p.name;
  }
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
