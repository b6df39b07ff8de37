// «Демо Vanta» as a person reaches it in the program's window: the demo content's companies root
// served by the test server, which is also the API and estimate server; «Демо Vanta» chosen and
// confirmed, by when the server has been asked once for the factory's colour aliases (the router
// asks when it starts) and the answer read without a complaint; the module
// «ПНДМ-600», which comes with its lid and its handle profile, and «ПНДМ-800», which comes with its
// worktop, placed in the room; «Смета» shows the modules at the price list's prices (module and
// handle, module and worktop) and the lid as its own row; the order
// panel's «Выгрузка сметы» posts the field "data" holding Vanta's order table (header, line
// rows, the total row and the column widths read back) and stores the answered workbook.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kVantaWorkbook = "PK\x03\x04 Vanta workbook";
constexpr const char* kVantaAliasFile = "CatalogsJson/VantaColorAliases.json";

TEST(VantaPersonTest, TheCompanysModulesWithLidHandleAndWorktopArePricedShownInTheEstimateAndTheirOrderTableExported) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());
  const fs::path root = built / "Companies";

  // The test server: the companies root as content, the API and estimate server; it keeps the
  // estimate exports it is sent and answers them with a workbook.
  person::ShopExportServer exports(kVantaWorkbook, root);
  testing_support::LocalHttpServer& server = exports.Server();
  const auto aliasRequests = [&server] {
    int count = 0;
    for (const testing_support::LocalHttpServer::Received& r : server.Requests())
      if (r.method == "GET" && r.path.size() >= std::string(kVantaAliasFile).size() &&
          r.path.compare(r.path.size() - std::string(kVantaAliasFile).size(), std::string::npos, kVantaAliasFile) == 0)
        ++count;
    return count;
  };

  person::SessionOptions options = person::CompanyServerOptions(server);
  person::PersonSession session(options);
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;

  // The company choice: «Демо Vanta», then «Подтвердить»; the server saw the alias request.
  ASSERT_TRUE(session.WaitForText("Демо Vanta", 120s)) << session.Log();
  ASSERT_TRUE(session.ClickText("Демо Vanta"));
  session.WaitFrames(10);
  ASSERT_TRUE(session.ClickText("Подтвердить"));
  ASSERT_TRUE(session.WaitForText("Кухни Vanta", 90s)) << session.Log();
  EXPECT_TRUE(person::WaitUntil([&] { return aliasRequests() >= 1; }, 60s)) << "the server saw the alias request";
  session.Screenshot(session.WorkDir() / "vanta-chosen.png");

  // Its catalog; the two modules placed side by side in the middle of the room.
  session.WaitFrames(20);
  ASSERT_TRUE(session.ClickText("Кухни Vanta"));
  ASSERT_TRUE(session.WaitForText("ПНДМ-600", 30s));
  const person::Box window = session.Window();
  int offset = -120;
  for (const char* card : {"ПНДМ-600", "ПНДМ-800"}) {
    ASSERT_TRUE(session.WaitForText(card, 20s)) << card;
    ASSERT_TRUE(session.ClickText(card)) << card;
    session.WaitFrames(30);
    session.Click(window.w / 2 + offset, window.h / 2 + 60);
    session.WaitFrames(60);
    session.Key("Escape");
    session.WaitFrames(10);
    offset += 240;
  }
  session.Screenshot(session.WorkDir() / "vanta-placed.png");

  // «Смета»: one module at 4700 with its handle 720, the other at 4900 with its worktop 3900; the
  // lid as its own row at 1900.
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 30s));
  EXPECT_TRUE(session.WaitForText("5420", 30s)) << "the module and its handle profile";
  EXPECT_TRUE(session.WaitForText("8800", 10s)) << "the module and its worktop";
  EXPECT_TRUE(session.WaitForText("38мм 600мм дуб сонома", 10s)) << "the lid's own row";
  EXPECT_TRUE(session.WaitForText("1900", 10s)) << "the lid's price";
  session.Screenshot(session.WorkDir() / "vanta-estimate.png");
  ASSERT_TRUE(person::CloseEstimate(session));

  // «Выгрузка сметы»: the order table posted as "data"; the workbook answered is stored.
  const fs::path stored = session.DataDir() / "Estimate" / "Выгрузка сметы.xlsx";
  ASSERT_TRUE(person::ClickEstimateExport(session));
  ASSERT_TRUE(person::WaitUntil([&] { return person::ReadFileIfAny(stored) == std::optional<std::string>(kVantaWorkbook); }, 60s))
      << session.Log();
  EXPECT_TRUE(session.WaitForText("сохранен", 20s)) << "the program says where the workbook is";
  session.Screenshot(session.WorkDir() / "vanta-exported.png");
  const std::vector<std::string> posted = exports.Posted();
  ASSERT_EQ(posted.size(), 1u);
  const std::string& body = posted[0];
  const nlohmann::json table = nlohmann::json::parse(person::FormField(body, "data"), nullptr, false);
  ASSERT_TRUE(table.is_object()) << body;
  EXPECT_EQ(table["columnsSize"], nlohmann::json::parse(R"([{"number":2,"size":6000},{"number":4,"size":12000}])"));
  const nlohmann::json& rows = table["rows"];
  ASSERT_EQ(rows.size(), 7u) << table.dump();
  EXPECT_EQ(rows[0]["rowNumber"], 7);
  ASSERT_EQ(rows[0]["exportModuleCells"].size(), 14u);
  EXPECT_EQ(rows[0]["exportModuleCells"][0]["value"], "Фото");
  EXPECT_EQ(rows[0]["exportModuleCells"][11]["value"], "Стоимость,руб.");
  std::vector<std::string> names;
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(rows[i]["rowNumber"], 9 + i);
    ASSERT_EQ(rows[i]["exportModuleCells"].size(), 6u);
    names.push_back(rows[i]["exportModuleCells"][0]["value"]);
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Крышка для модулей 38 мм 600", "Профиль-ручка L-обр. 600",
                                              "Столешница 38 мм 800", "Тумба под мойку ПНДМ-600",
                                              "Тумба под мойку ПНДМ-800"}));
  // The total row: five pieces, 4700 + 1900 + 720 + 4900 + 3900, without markup.
  EXPECT_EQ(rows[6]["rowNumber"], 9);
  EXPECT_EQ(rows[6]["exportModuleCells"][0]["value"], "ИТОГО");
  EXPECT_EQ(rows[6]["exportModuleCells"][1]["value"], "5");
  EXPECT_EQ(rows[6]["exportModuleCells"][2]["value"], "16120");
  EXPECT_EQ(aliasRequests(), 1) << "the router asks for the aliases once, when it starts";
  EXPECT_FALSE(session.LogContains("colour aliases")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
