// «Демо Tlaxo» as a person reaches it in the program's window: the demo content's companies root
// as the content (a copy whose configuration names the test server as the API and estimate
// server), «Демо Tlaxo» chosen on the company screen, a TV stand and a chest of drawers dragged from
// its catalog into the room in their first carcass colour «Белый»; «Смета» shows each at the Tlaxo
// router's price; the order panel's «Выгрузка сметы» posts the lines the Tlaxo exporter joins from
// the catalog's two routers, each once, and stores the answered workbook.

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kTlaxoRoadWorkbook = "PK\x03\x04 Tlaxo workbook";

TEST(TlaxoPricesPersonTest, TheCompanysPiecesArePricedByTheTlaxoRouterAndExportedOnce) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());

  // The estimate server: keeps what it is sent, answers with a workbook.
  person::ShopExportServer exports(kTlaxoRoadWorkbook);

  testing_support::TempDir content;
  const fs::path root = content.Path() / "Companies";
  person::PersonSession session(person::CopiedCompaniesRootOptions(built, root, exports));
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;

  ASSERT_TRUE(person::ChooseCompanyAndOpenCatalog(session, "Демо Tlaxo", "Малые формы Tlaxo", "Комод Бьянка"))
      << session.Log();
  session.Screenshot(session.WorkDir() / "tlaxo-catalog.png");
  ASSERT_TRUE(person::DragCardByCaption(session, "Тумба ТВ Метро", 700, 400));
  ASSERT_TRUE(person::DragCardByCaption(session, "Комод Бьянка", 900, 400));
  session.Key("Escape");
  session.WaitFrames(10);

  // «Смета»: each piece at the router's price of its white row, and their sum.
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 20s));
  for (const char* price : {"8490", "12490", "20980"}) EXPECT_TRUE(session.WaitForText(price, 10s)) << price;
  session.Screenshot(session.WorkDir() / "tlaxo-estimate.png");
  ASSERT_TRUE(person::CloseEstimate(session));

  // «Выгрузка сметы»: the joined lines, each once; the workbook stored.
  const fs::path stored = session.DataDir() / "Estimate" / "Выгрузка сметы.xlsx";
  ASSERT_TRUE(person::ClickEstimateExport(session));
  ASSERT_TRUE(person::WaitUntil([&] { return fs::exists(stored) && person::ReadWholeFile(stored) == kTlaxoRoadWorkbook; }, 60s))
      << session.Log();
  session.Screenshot(session.WorkDir() / "tlaxo-exported.png");
  const std::vector<std::string> posted = exports.Posted();
  ASSERT_EQ(posted.size(), 1u);
  const std::string& body = posted[0];
  const nlohmann::json lines = nlohmann::json::parse(person::FormField(body, "data"));
  ASSERT_TRUE(lines.is_array()) << body;
  std::map<std::string, double> prices;
  for (const auto& line : lines) {
    EXPECT_EQ(line["amount"], 1) << line.dump();
    prices[line["name"].get<std::string>()] = line["price"].get<double>();
  }
  EXPECT_EQ(prices, (std::map<std::string, double>{{"Тумба ТВ Метро белый", 8490}, {"Комод Бьянка белый", 12490}}))
      << lines.dump();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
