// «Демо Nrx»'s ready-made sets as a person reaches them in the program's window: the demo
// content's companies root as the content (a copy whose configuration names the test server as the
// API server), «Демо Nrx» chosen on the company screen, the set's catalog opened, the set's card
// dragged into the room and opened in the kitchen mode, its module placed from the menu and the
// set kept. The router prices the module as a ready-made set of the catalog it stands in: «Смета»
// shows the set row's price; the order panel's «Выгрузка сметы» posts the set's parts, each once at
// its own price (Fiska's wardrobe: its carcass and its front; Skelvo's chest: one row with its
// colours), and stores the answered workbook. A module of the set the price list lacks has its
// notice in «Смета» naming what was not found, and posts nothing.

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <ostream>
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

// A ready-made set of the demo: its catalog, its card and module, the price «Смета» shows, its
// module system (the set's name, lower-cased) and the lines its export posts.
struct NrxReadySet {
  const char* catalog;
  const char* set;
  const char* module;
  const char* price;
  const char* moduleSystem;
  struct Line {
    const char* name;  // held by the line's name
    double price;
    const char* kind;
    const char* colour;
  };
  std::vector<Line> lines;
  const char* shot;
  // A module of the set the price list lacks, placed after the first: «Смета» lists it at 0 with its
  // notice of what was not found; it posts no line.
  const char* missing = nullptr;
  const char* missingTold = nullptr;  // how the router names it in the message
};

// The case by its set's name in the test's listing.
void PrintTo(const NrxReadySet& c, std::ostream* out) { *out << c.set; }

class NrxReadyMadeSetPersonTest : public ::testing::TestWithParam<NrxReadySet> {};

TEST_P(NrxReadyMadeSetPersonTest, TheSetsModuleIsPricedAsTheSetRowAndItsPartsExported) {
  const NrxReadySet& c = GetParam();
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());

  person::ShopExportServer exports(kNrxSetsWorkbook);
  testing_support::TempDir content;
  const fs::path root = content.Path() / "Companies";
  person::PersonSession session(person::CopiedCompaniesRootOptions(built, root, exports));
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  const std::string shot = c.shot;

  ASSERT_TRUE(person::ChooseCompanyAndOpenCatalog(session, "Демо Nrx", c.catalog, c.set))
      << "the set's card\n" << session.Log();
  session.Wait(1s);
  session.Screenshot(session.WorkDir() / (shot + "-catalog.png"));

  ASSERT_TRUE(person::DragCardByCaption(session, c.set, session.ScreenWidth() / 2, session.ScreenHeight() * 5 / 8));
  ASSERT_TRUE(person::OpenDroppedSetInKitchenMode(session)) << "the kitchen mode with its menu";
  ASSERT_TRUE(session.WaitForText(c.module, 30s)) << c.module << " in the menu";
  ASSERT_TRUE(person::ClickKitchenMenuRow(session, c.module));
  session.Wait(3s);
  if (c.missing) {
    ASSERT_TRUE(person::ClickKitchenMenuRow(session, c.missing)) << c.missing;
    session.Wait(3s);
  }
  session.Screenshot(session.WorkDir() / (shot + "-kitchen-mode.png"));
  ASSERT_TRUE(person::KeepKitchen(session)) << "the set kept and its mode closed";
  session.Wait(2s);

  // «Смета»: the module at the set row's price.
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 20s));
  EXPECT_TRUE(session.WaitForText(c.module, 10s));
  EXPECT_TRUE(session.WaitForText(c.price, 15s)) << session.Log();
  if (c.missing) {
    // Its row carries the notice button «!», which opens what was not found.
    EXPECT_TRUE(session.WaitForText(c.missing, 10s));
    const person::UiBoxes rows = session.WaitForBoxes(
        [](const person::UiBoxes& b) {
          const person::UiBox* mark = b.FindText("!", true);
          return mark && !mark->Seen().Empty();
        },
        15s);
    const person::UiBox* mark = rows.FindText("!", true);
    ASSERT_NE(mark, nullptr) << "the notice of the module without price";
    session.Click(mark->Seen().CenterX(), mark->Seen().CenterY());
    EXPECT_TRUE(session.WaitForText(c.missingTold, 10s)) << "the notice names the part without price";
    session.Screenshot(session.WorkDir() / (shot + "-notice.png"));
  }
  session.Screenshot(session.WorkDir() / (shot + "-estimate.png"));
  ASSERT_TRUE(person::CloseEstimate(session));

  // «Выгрузка сметы»: the set's parts, once each; the workbook stored.
  const fs::path stored = session.DataDir() / "Estimate" / "Выгрузка сметы.xlsx";
  ASSERT_TRUE(person::ClickEstimateExport(session));
  ASSERT_TRUE(person::WaitUntil([&] { return fs::exists(stored) && person::ReadWholeFile(stored) == kNrxSetsWorkbook; }, 60s))
      << session.Log();
  const std::vector<std::string> posted = exports.Posted();
  ASSERT_EQ(posted.size(), 1u);
  const nlohmann::json lines = nlohmann::json::parse(person::FormField(posted[0], "data"), nullptr, false);
  ASSERT_TRUE(lines.is_array()) << posted[0];
  ASSERT_EQ(lines.size(), c.lines.size()) << lines.dump();
  for (const NrxReadySet::Line& expected : c.lines) {
    const nlohmann::json* line = NrxSetLine(lines, expected.name);
    ASSERT_NE(line, nullptr) << expected.name << "\n" << lines.dump();
    EXPECT_DOUBLE_EQ((*line)["price"].get<double>(), expected.price) << expected.name;
    EXPECT_EQ((*line)["exportModuleType"], expected.kind) << expected.name;
    EXPECT_EQ((*line)["color"], expected.colour) << expected.name;
    EXPECT_EQ((*line)["amount"], 1) << expected.name;
    EXPECT_EQ((*line)["moduleSystem"], c.moduleSystem) << expected.name;
  }
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

INSTANTIATE_TEST_SUITE_P(
    Sets, NrxReadyMadeSetPersonTest,
    ::testing::Values(
        // A hallway: the set row's carcass and front, the price the row's whole.
        NrxReadySet{"Прихожие", "Прихожая Fiska", "Шкаф 2Д", "21900", "прихожая fiska",
                    {{"Шкаф Fiska 2Д", 13000, "Carcass", "белый"}, {"шкаф 2д дуб сонома", 8900, "Facade", "дуб сонома"}},
                    "fiska-hallway", "Шкаф 3Д", "шкаф 3д"},
        // A chest: one row, named with its colours.
        NrxReadySet{"Комоды", "Комоды Skelvo", "Комод 4Я", "7600", "комоды skelvo",
                    {{"Комод Skelvo 4Я белый/белый", 7600, "Other", "белый/белый"}}, "skelvo-chest"}),
    [](const ::testing::TestParamInfo<NrxReadySet>& info) {
      std::string name = info.param.shot;
      for (char& ch : name)
        if (ch == '-') ch = '_';
      return name;
    });

}  // namespace
