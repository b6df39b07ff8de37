// The retailer Trellhaven's two routers as a person meets them in the program's window: the demo
// content's companies root served by the test server as content, API and estimate server, a
// company chosen by clicks, its furniture catalog opened and the Lumo collection's bedside table
// and the Kesmo table dragged into the room. With «Демо Trellhaven» «Смета» shows each at the price
// of its row (the bedside table by the Lumo rule, an item alone) and «Выгрузка сметы» posts their
// lines. With «Демо Trellhaven 1», whose first router cannot take a price list in, the same pieces
// stand at 0, the log holds the router's "READ" error, and the «Цены» menu offers no «Выгрузка
// сметы» (the company has no estimate exporter).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kTrellhavenPiecesWorkbook = "PK\x03\x04 Trellhaven pieces workbook";

struct TrellhavenCompany {
  const char* name;
  const char* catalog;
  const char* lumoPrice;   // the bedside table in «Смета»
  const char* tablePrice;  // the table in «Смета»
  const char* total;       // the estimate's total
  bool exports;            // «Выгрузка сметы» offered
  const char* shot;
};

void PrintTo(const TrellhavenCompany& c, std::ostream* out) { *out << c.name; }

// The shown text nearest to the right of `name`'s row in the estimate that reads `price`.
bool TrellhavenRowShowsPrice(const person::UiBoxes& boxes, const std::string& name, const std::string& price) {
  for (const person::UiBox* row : boxes.Texts()) {
    if (row->Seen().Empty() || row->text.find(name) == std::string::npos) continue;
    for (const person::UiBox* t : boxes.Texts())
      if (!t->Seen().Empty() && t->text == price && t->Seen().x > row->Seen().x &&
          std::abs(t->Seen().CenterY() - row->Seen().CenterY()) < 14)
        return true;
  }
  return false;
}

class TrellhavenFirstRouterPersonTest : public ::testing::TestWithParam<TrellhavenCompany> {};

TEST_P(TrellhavenFirstRouterPersonTest, TheSamePiecesArePricedByTheCompanysRouter) {
  const TrellhavenCompany& c = GetParam();
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());

  person::ShopExportServer exports(kTrellhavenPiecesWorkbook, built / "Companies");
  const person::SessionOptions options = person::ServedCompaniesRootOptions(exports);
  person::PersonSession session(options);
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  const std::string shot = c.shot;

  ASSERT_TRUE(person::ChooseCompanyAndOpenCatalog(session, c.name, c.catalog, "Тумба ТО-1"))
      << "the bedside table's card\n" << session.Log();
  session.Wait(1s);
  ASSERT_TRUE(person::DragCardByCaption(session, "Тумба ТО-1", session.ScreenWidth() / 2 - 120,
                                        session.ScreenHeight() * 5 / 8));
  ASSERT_TRUE(session.WaitForText("Положение", 60s)) << "the bedside table set down and selected";
  session.Wait(1s);
  ASSERT_TRUE(person::DragCardByCaption(session, "Стол СТЖ-00", session.ScreenWidth() / 2 + 120,
                                        session.ScreenHeight() * 5 / 8));
  session.Wait(3s);
  session.Screenshot(session.WorkDir() / (shot + "-room.png"));

  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 30s));
  EXPECT_TRUE(session.WaitForText("Тумба ТО-1 Люмо", 20s));
  EXPECT_TRUE(session.WaitForText("Стол СТЖ-00 Кесмо", 20s));
  EXPECT_TRUE(person::WaitUntil([&] { return TrellhavenRowShowsPrice(session.Boxes(), "Тумба ТО-1 Люмо", c.lumoPrice); }, 20s))
      << "the bedside table at " << c.lumoPrice;
  EXPECT_TRUE(person::WaitUntil([&] { return TrellhavenRowShowsPrice(session.Boxes(), "Стол СТЖ-00 Кесмо", c.tablePrice); }, 20s))
      << "the table at " << c.tablePrice;
  EXPECT_TRUE(session.WaitForText(std::string(c.total) + " руб.", 10s)) << "the estimate's total";
  session.Screenshot(session.WorkDir() / (shot + "-estimate.png"));
  ASSERT_TRUE(person::CloseEstimate(session));

  if (!c.exports) {
    EXPECT_TRUE(session.LogContains("READ")) << "the first router's refusal\n" << session.Log();
    EXPECT_TRUE(session.LogContains("The router TrellhavenFirstDemoRouter does not read its price file"))
        << session.Log();
    ASSERT_TRUE(session.ClickText("Цены"));
    ASSERT_TRUE(session.WaitForText("Список цен", 20s)) << "the prices menu";
    session.WaitFrames(10);
    session.Screenshot(session.WorkDir() / (shot + "-prices-menu.png"));
    const person::UiBoxes menu = session.Boxes();
    for (const person::UiBox* t : menu.Texts()) {
      if (!t->Seen().Empty()) {
        EXPECT_NE(t->text, "Выгрузка сметы") << "no estimate exporter, no export";
      }
    }
  } else {
    const fs::path stored = session.DataDir() / "Estimate" / "Выгрузка сметы.xlsx";
    ASSERT_TRUE(person::ClickEstimateExport(session));
    ASSERT_TRUE(person::WaitUntil([&] { return fs::exists(stored) && person::ReadWholeFile(stored) == kTrellhavenPiecesWorkbook; }, 60s))
        << session.Log();
    const std::vector<std::string> posted = exports.Posted();
    ASSERT_EQ(posted.size(), 1u);
    const nlohmann::json lines = nlohmann::json::parse(person::FormField(posted[0], "data"), nullptr, false);
    ASSERT_TRUE(lines.is_array()) << posted[0];
    ASSERT_EQ(lines.size(), 2u) << lines.dump();
    EXPECT_EQ(lines[0]["name"], "Тумба ТО-1 Люмо");
    EXPECT_DOUBLE_EQ(lines[0]["price"].get<double>(), 4200);
    EXPECT_EQ(lines[0]["moduleSystem"], "люмо") << "the row's collection";
    EXPECT_EQ(lines[1]["name"], "Стол обеденный СТЖ-00 Кесмо");
    EXPECT_DOUBLE_EQ(lines[1]["price"].get<double>(), 8900);
  }
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

INSTANTIATE_TEST_SUITE_P(Companies, TrellhavenFirstRouterPersonTest,
                         ::testing::Values(TrellhavenCompany{"Демо Trellhaven", "Мебель Trellhaven", "4200", "8900", "13100", true,
                                                   "trellhaven-pieces"},
                                           TrellhavenCompany{"Демо Trellhaven 1", "Мебель Trellhaven 1", "0", "0", "0", false,
                                                   "trellhaven-first-router"}));

}  // namespace
