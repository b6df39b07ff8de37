// «Демо Nrx»'s ready-made sets as a person reaches them in the program's window: the demo
// content's companies root as the content (a copy whose configuration names the test server as the
// API server), «Демо Nrx» chosen on the company screen, its catalog «Прихожие» opened, the hallway
// «Прихожая Fiska» dragged into the room and opened in the kitchen mode, its wardrobe placed from
// the menu and the set kept. The router prices the wardrobe as a ready-made set of its catalog:
// «Смета» shows the set row's price (21900); the order panel's «Выгрузка сметы» posts its carcass
// and its front, each once at its own price, and stores the answered workbook.

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kNrxSetsWorkbook = "PK\x03\x04 Nrx ready-made sets workbook";

// The posted line whose name holds `name` (a front's line is titled after its kind), or null.
const nlohmann::json* NrxSetLine(const nlohmann::json& lines, const std::string& name) {
  for (const nlohmann::json& line : lines)
    if (line.value("name", std::string()).find(name) != std::string::npos) return &line;
  return nullptr;
}

TEST(NrxReadyMadeSetPersonTest, AHallwayOfTheSetsCatalogIsPricedAsTheSetRowAndItsPartsExported) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());

  person::ShopExportServer exports(kNrxSetsWorkbook);
  testing_support::TempDir content;
  const fs::path root = content.Path() / "Companies";
  person::CopyCompaniesRoot(built, root, exports.HttpsUrl());

  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  options.args = {"--content", root.string(), "--trust-ca", exports.Server().CaFile().string()};
  options.readyText = "Подтвердить";
  person::PersonSession session(options);
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;

  ASSERT_TRUE(person::ChooseCompanyAndOpenCatalog(session, "Демо Nrx", "Прихожие", "Прихожая Fiska"))
      << "the hallway's card\n" << session.Log();
  session.Wait(1s);
  session.Screenshot(session.WorkDir() / "nrx-sets-catalog.png");

  ASSERT_TRUE(person::DragCardByCaption(session, "Прихожая Fiska", session.ScreenWidth() / 2, session.ScreenHeight() * 5 / 8));
  ASSERT_TRUE(person::OpenDroppedSetInKitchenMode(session)) << "the kitchen mode with its menu";
  ASSERT_TRUE(session.WaitForText("Шкаф 2Д", 30s)) << "the wardrobe in the menu";
  ASSERT_TRUE(person::ClickKitchenMenuRow(session, "Шкаф 2Д"));
  session.Wait(3s);
  session.Screenshot(session.WorkDir() / "nrx-sets-kitchen-mode.png");
  ASSERT_TRUE(person::KeepKitchen(session)) << "the set kept and its mode closed";
  session.Wait(2s);

  // «Смета»: the wardrobe at the set row's price.
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 20s));
  EXPECT_TRUE(session.WaitForText("Шкаф 2Д", 10s));
  EXPECT_TRUE(session.WaitForText("21900", 15s)) << session.Log();
  session.Screenshot(session.WorkDir() / "nrx-sets-estimate.png");
  session.Key("Escape");
  session.WaitFrames(10);
  if (session.Boxes().FindText("Итого по смете")) {
    ASSERT_TRUE(person::ClickRightmostText(session, "Закрыть"));
  }
  session.WaitFrames(10);

  // «Выгрузка сметы»: the set's carcass and front, once each; the workbook stored.
  const fs::path stored = session.DataDir() / "Estimate" / "Выгрузка сметы.xlsx";
  if (!session.Boxes().FindText("Выгрузка сметы")) {
    ASSERT_TRUE(session.ClickText("Цены"));
  }
  ASSERT_TRUE(session.WaitForText("Выгрузка сметы", 20s));
  ASSERT_TRUE(session.ClickText("Выгрузка сметы"));
  ASSERT_TRUE(person::WaitUntil([&] { return fs::exists(stored) && person::ReadWholeFile(stored) == kNrxSetsWorkbook; }, 60s))
      << session.Log();
  const std::vector<std::string> posted = exports.Posted();
  ASSERT_EQ(posted.size(), 1u);
  const nlohmann::json lines = nlohmann::json::parse(person::FormField(posted[0], "data"), nullptr, false);
  ASSERT_TRUE(lines.is_array()) << posted[0];
  ASSERT_EQ(lines.size(), 2u) << lines.dump();
  const nlohmann::json* carcass = NrxSetLine(lines, "Шкаф Fiska 2Д");
  ASSERT_NE(carcass, nullptr) << lines.dump();
  EXPECT_DOUBLE_EQ((*carcass)["price"].get<double>(), 13000);
  EXPECT_EQ((*carcass)["exportModuleType"], "Carcass");
  EXPECT_EQ((*carcass)["color"], "белый");
  const nlohmann::json* front = NrxSetLine(lines, "шкаф 2д дуб сонома");
  ASSERT_NE(front, nullptr) << lines.dump();
  EXPECT_DOUBLE_EQ((*front)["price"].get<double>(), 8900);
  EXPECT_EQ((*front)["exportModuleType"], "Facade");
  for (const nlohmann::json& line : lines) {
    EXPECT_EQ(line["amount"], 1) << line.dump();
    EXPECT_EQ(line["moduleSystem"], "прихожая fiska") << line.dump();
  }
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
