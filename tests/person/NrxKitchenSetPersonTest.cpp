// «Демо Nrx»'s kitchen «Арна» as a person reaches it in the program's window: the demo content's
// companies root as the content (a copy whose configuration names the test server as the API
// server), «Демо Nrx» chosen on the company screen, the kitchen's card dragged into the room and
// opened in the kitchen mode, its floor cabinet, its end facade, its penal (two fronts) and a
// module under the kitchen's worktop placed from the menu and the kitchen kept. «Смета» shows the
// cabinet at the router's carcass row (5400), the end facade at the row under the kitchen's name
// (1400), the penal as its two facades and its carcass (12800) and the worktop module as its
// carcass and its worktop (6000); the order panel's «Выгрузка сметы» posts each line once, with the
// kitchen as its module system, and stores the answered workbook.

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kNrxKitWorkbook = "PK\x03\x04 Nrx kitchen workbook";

TEST(NrxKitchenSetPersonTest, ThePlacedModuleIsPricedByTheRouterAndItsLineExported) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());

  // The estimate server: keeps what it is sent, answers with a workbook.
  person::ShopExportServer exports(kNrxKitWorkbook);

  testing_support::TempDir content;
  const fs::path root = content.Path() / "Companies";
  person::PersonSession session(person::CopiedCompaniesRootOptions(built, root, exports));
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;

  ASSERT_TRUE(person::ChooseCompanyAndOpenCatalog(session, "Демо Nrx", "Кухни Nrx", "Кухня Арна"))
      << "the kitchen's card\n" << session.Log();
  session.Wait(1s);
  session.Screenshot(session.WorkDir() / "nrx-kit-catalog.png");

  // The kitchen's card dropped in the room and opened in the kitchen mode; its cabinet placed; kept.
  ASSERT_TRUE(person::DragCardByCaption(session, "Кухня Арна", session.ScreenWidth() / 2, session.ScreenHeight() * 5 / 8));
  ASSERT_TRUE(person::OpenDroppedSetInKitchenMode(session)) << "the kitchen mode with its menu";
  for (const char* module : {"Шкаф нижний 600", "Фасад торцевой 720", "ПМ 400", "ШН 600"}) {
    ASSERT_TRUE(session.WaitForText(module, 30s)) << module << " in the kitchen menu";
    ASSERT_TRUE(person::ClickKitchenMenuRow(session, module)) << module;
    session.Wait(3s);
  }
  session.Screenshot(session.WorkDir() / "nrx-kit-kitchen-mode.png");
  ASSERT_TRUE(person::KeepKitchen(session)) << "the kitchen kept and its mode closed";
  session.Wait(2s);

  // «Смета»: the cabinet at the carcass row's price.
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 20s));
  EXPECT_TRUE(session.WaitForText("Шкаф нижний 600", 10s));
  EXPECT_TRUE(session.WaitForText("5400", 15s)) << session.Log();
  EXPECT_TRUE(session.WaitForText("Фасад торцевой 720", 10s));
  EXPECT_TRUE(session.WaitForText("1400", 15s));
  EXPECT_TRUE(session.WaitForText("ПМ 400", 10s));
  EXPECT_TRUE(session.WaitForText("12800", 15s)) << session.Log();
  EXPECT_TRUE(session.WaitForText("6000", 15s)) << session.Log();
  session.Screenshot(session.WorkDir() / "nrx-kit-estimate.png");
  ASSERT_TRUE(person::CloseEstimate(session));

  // «Выгрузка сметы»: the carcass and the end facade lines once each; the workbook stored.
  const fs::path stored = session.DataDir() / "Estimate" / "Выгрузка сметы.xlsx";
  ASSERT_TRUE(person::ClickEstimateExport(session));
  ASSERT_TRUE(person::WaitUntil([&] { return fs::exists(stored) && person::ReadWholeFile(stored) == kNrxKitWorkbook; }, 60s))
      << session.Log();
  session.Screenshot(session.WorkDir() / "nrx-kit-exported.png");
  const std::vector<std::string> posted = exports.Posted();
  ASSERT_EQ(posted.size(), 1u);
  const std::string& body = posted[0];
  const nlohmann::json lines = nlohmann::json::parse(person::FormField(body, "data"), nullptr, false);
  ASSERT_TRUE(lines.is_array()) << body;
  ASSERT_EQ(lines.size(), 7u) << lines.dump();
  EXPECT_EQ(lines[0]["name"], "корпус универсальный серый шкаф нижний 600");
  EXPECT_EQ(lines[0]["amount"], 1);
  EXPECT_DOUBLE_EQ(lines[0]["price"].get<double>(), 5400);
  EXPECT_EQ(lines[0]["moduleSystem"], "Кухня Арна");
  EXPECT_EQ(lines[0]["exportModuleType"], "Carcass");
  // The end facade's line names its decor after the row's name.
  EXPECT_EQ(lines[1]["name"].get<std::string>().rfind("кухня арна фасад торцевой 720", 0), 0u) << lines.dump();
  EXPECT_EQ(lines[1]["amount"], 1);
  EXPECT_DOUBLE_EQ(lines[1]["price"].get<double>(), 1400);
  EXPECT_EQ(lines[1]["moduleSystem"], "Кухня Арна");
  EXPECT_EQ(lines[1]["exportModuleType"], "FacadeSide");
  // The penal: its upper and lower facades by its definition, each once at its own price, and its
  // carcass; the worktop module's carcass and worktop.
  const auto line = [&lines](const std::string& part) -> const nlohmann::json* {
    for (const nlohmann::json& l : lines)
      if (l.value("name", std::string()).find(part) != std::string::npos) return &l;
    return nullptr;
  };
  const struct {
    const char* part;
    double price;
    const char* kind;
  } parts[] = {{"кухня арна пм 400 в", 2100, "Facade"},
               {"кухня арна пм 400 с", 3300, "Facade"},
               {"корпус универсальный серый ПМ 400", 7400, "Carcass"},
               // The worktop module: its carcass and the worktop grid's price for its width.
               {"корпус универсальный серый шн 600", 4100, "Carcass"},
               {"Столешница 26", 1900, "TabletopModule"}};
  for (const auto& p : parts) {
    const nlohmann::json* l = line(p.part);
    ASSERT_NE(l, nullptr) << p.part << "\n" << lines.dump();
    EXPECT_DOUBLE_EQ((*l)["price"].get<double>(), p.price) << p.part;
    EXPECT_EQ((*l)["exportModuleType"], p.kind) << p.part;
    EXPECT_EQ((*l)["amount"], 1) << p.part;
    EXPECT_EQ((*l)["moduleSystem"], "Кухня Арна") << p.part;
  }
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
