// «Демо Mavrenstock»'s kitchen «Лофт» as a person prices it in the program's window: the demo
// content's companies root served by the test server as content, API and estimate server; the
// company chosen by clicks (the server is asked for the special modules), the kitchen's card
// dragged into the room and opened in the kitchen mode, its special module ШН 600 СП, the floor
// module ШН 600 and the module row МК 300 placed from its menu and the kitchen kept; a markup of
// 10 % typed into «Список цен». «Смета» shows each module at the sum of its components with the
// markup: ШН 600 СП its carcass, its middle front and two drawer boxes by the special modules'
// file (6200 + 2600 + 2 × 900), ШН 600 its carcass and the kitchen's facade row (6200 + 2400), МК
// 300 its module row (3100). «Выгрузка сметы» posts the rows' vendor-code lines without the markup
// and stores the answered workbook. Started again on the same data folder while the server
// answers the special modules' file with an error, the stored copy serves: the kitchen placed
// anew (kept under a new name, its own being stored already) is priced the same.

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/SettingsStore.h"
#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kWorkbook = "PK\x03\x04 Mavrenstock kitchen workbook";
constexpr const char* kSpecModulesFile = "MavrenstockSpecModules.json";
constexpr const char* kLoftModules[] = {"ШН 600 СП", "ШН 600", "МК 300"};
// The modules' sums with 10 %, and the estimate's total.
constexpr const char* kLoftPrices[] = {"11660", "9460", "3410", "24530 руб."};

// The test server: the companies root as content, API and estimate server. It keeps the bodies
// posted to the estimate export, answering each with a workbook, and answers the special modules'
// file with a server error while told to.
class KitchenServer {
 public:
  explicit KitchenServer(const fs::path& root) {
    server_.Routes().Post("/api/v2/export/shop/xlsx", [this](const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        posted_.push_back(req.body);
      }
      res.set_content(kWorkbook, "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
    });
    const fs::path file = root / "DirazuvudOzezavo" / "CatalogsJson" / kSpecModulesFile;
    server_.Routes().Get(R"(/+DirazuvudOzezavo/+CatalogsJson/+MavrenstockSpecModules\.json)",
                         [this, file](const httplib::Request&, httplib::Response& res) {
                           if (failSpecModules) {
                             res.status = 500;
                             res.set_content("server error", "text/plain");
                             return;
                           }
                           res.set_content(person::ReadWholeFile(file), "application/json");
                         });
    person::ServeCompaniesRoot(server_, root);
    server_.Start();
  }

  testing_support::LocalHttpServer& Server() { return server_; }
  std::vector<std::string> Posted() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return posted_;
  }
  // How often the special modules' file was asked for.
  int SpecModuleRequests() const {
    int n = 0;
    for (const auto& r : server_.Requests()) n += r.path.find(kSpecModulesFile) != std::string::npos;
    return n;
  }

  std::atomic<bool> failSpecModules{false};

 private:
  testing_support::LocalHttpServer server_{testing_support::LocalHttpServer::Mode::Tls};
  mutable std::mutex mutex_;
  std::vector<std::string> posted_;
};

// The kitchen's card dragged into the room, its modules placed from the kitchen mode's menu and
// the kitchen kept: under its own name, or, when that name is stored already (a start after one
// that kept it), under `newName` the program asks for.
void PlaceTheKitchen(person::PersonSession& session, const std::string& shot, const std::string& newName = "") {
  ASSERT_TRUE(person::DragCardByCaption(session, "Лофт", session.ScreenWidth() / 2, session.ScreenHeight() * 5 / 8));
  ASSERT_TRUE(person::OpenDroppedSetInKitchenMode(session)) << "the kitchen mode with its menu";
  for (const char* module : kLoftModules) {
    ASSERT_TRUE(session.WaitForText(module, 30s)) << module << " in the kitchen menu";
    ASSERT_TRUE(person::ClickKitchenMenuRow(session, module)) << module;
    session.Wait(3s);
  }
  session.Screenshot(session.WorkDir() / shot);
  if (newName.empty())
    ASSERT_TRUE(person::KeepKitchen(session)) << "the kitchen kept and its mode closed";
  else
    ASSERT_TRUE(person::KeepKitchenAs(session, newName)) << "a new name asked for, the kitchen kept and its mode closed";
  session.Wait(2s);
}

// «Смета»: every module at its sum with the markup, and no line without a price.
void ExpectTheEstimate(person::PersonSession& session, const std::string& shot) {
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 30s));
  for (const char* module : kLoftModules) EXPECT_TRUE(session.WaitForText(module, 10s)) << module << " in the estimate";
  for (const char* price : kLoftPrices) EXPECT_TRUE(session.WaitForText(price, 20s)) << price << "\n" << session.Log();
  const person::UiBoxes shown = session.Boxes();
  for (const person::UiBox* t : shown.Texts())
    EXPECT_FALSE(!t->Seen().Empty() && t->text.find("Нет цены") != std::string::npos) << "a line without a price";
  session.Screenshot(session.WorkDir() / shot);
  ASSERT_TRUE(person::CloseEstimate(session));
}

TEST(MavrenstockKitchenPersonTest, TheKitchensModulesArePricedByTheirComponentsAlsoFromTheStoredSpecialModules) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());
  KitchenServer server(built / "Companies");
  testing_support::TempDir data;
  person::SessionOptions options = person::CompanyServerOptions(server.Server());
  options.dataDir = data.Path();
  {
    person::PersonSession session(options);
    std::string error;
    ASSERT_TRUE(session.Start(error)) << error;
    ASSERT_TRUE(person::ChooseCompanyAndOpenCatalog(session, "Демо Mavrenstock", "Кухни Mavrenstock", "Лофт"))
        << "the kitchen's card\n" << session.Log();
    EXPECT_TRUE(person::WaitUntil([&] { return server.SpecModuleRequests() >= 1; }, 30s)) << "the special modules asked for";
    session.Wait(1s);
    ASSERT_NO_FATAL_FAILURE(PlaceTheKitchen(session, "mavrenstock-kitchen-mode.png"));

    // «Цены» → «Список цен»: a markup of 10 % typed into its field.
    ASSERT_TRUE(session.ClickText("Цены"));
    ASSERT_TRUE(session.WaitForText("Список цен", 20s));
    ASSERT_TRUE(session.ClickText("Список цен"));
    const person::UiBoxes list = session.WaitForBoxes(
        [](const person::UiBoxes& b) {
          const person::UiBox* field = b.FindName("Markup");
          return field && !field->Seen().Empty();
        },
        20s);
    const person::UiBox* markup = list.FindName("Markup");
    ASSERT_NE(markup, nullptr) << "the markup field";
    person::TypeIntoField(session, list, *markup, "10");
    session.WaitFrames(10);
    session.Screenshot(session.WorkDir() / "mavrenstock-price-list.png");
    ASSERT_TRUE(person::ClickRightmostText(session, "Закрыть")) << "the list's own, right of the prices panel's";
    session.WaitFrames(10);

    ASSERT_NO_FATAL_FAILURE(ExpectTheEstimate(session, "mavrenstock-estimate.png"));

    // «Выгрузка сметы»: the rows' vendor-code lines at the rows' prices; the workbook stored.
    const fs::path stored = session.DataDir() / "Estimate" / "Выгрузка сметы.xlsx";
    ASSERT_TRUE(person::ClickEstimateExport(session));
    ASSERT_TRUE(person::WaitUntil([&] { return fs::exists(stored) && person::ReadWholeFile(stored) == kWorkbook; }, 60s))
        << session.Log();
    const std::vector<std::string> posted = server.Posted();
    ASSERT_EQ(posted.size(), 1u);
    const nlohmann::json lines = nlohmann::json::parse(person::FormField(posted[0], "data"), nullptr, false);
    ASSERT_TRUE(lines.is_array()) << posted[0];
    const struct {
      const char* name;
      int amount;
      double price;
      const char* vendorCode;
    } rows[] = {{"Корпус ШН 600", 2, 2 * 6200, "MV-C600"},  // the special module's carcass and the floor module's
                {"Фасад 600 дуб", 1, 2600, "MV-FF600"},
                {"Ящик 400 дуб", 2, 2 * 900, "MV-B400"},
                {"Фасад ШН 600 дуб", 1, 2400, "MV-F600"},
                {"Модуль МК 300", 1, 3100, "MV-M300"}};
    EXPECT_EQ(lines.size(), std::size(rows)) << lines.dump();
    for (const auto& row : rows) {
      const nlohmann::json* line = nullptr;
      for (const nlohmann::json& l : lines)
        if (l.value("name", std::string()) == row.name) line = &l;
      ASSERT_NE(line, nullptr) << row.name << "\n" << lines.dump();
      EXPECT_EQ((*line)["amount"], row.amount) << row.name;
      EXPECT_DOUBLE_EQ((*line)["price"].get<double>(), row.price) << row.name;
      EXPECT_EQ((*line)["vendorCode"], row.vendorCode) << row.name;
      EXPECT_EQ((*line)["moduleSystem"], "лофт") << row.name;
    }
    EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
    EXPECT_EQ(session.Stop(), 0) << session.Log();
  }
  // The downloaded file is kept in the data folder's settings.
  EXPECT_NE(engine::SettingsStore::Open(data.Path() / "settings.sqlite")->GetString("MavrenstockSpecModules").find("ШН 600 СП"),
            std::string::npos);

  // Started again while the server fails the file: the company remembered, the stored copy used.
  server.failSpecModules = true;
  const int asked = server.SpecModuleRequests();
  options.readyText.clear();
  person::PersonSession session(options);
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  ASSERT_TRUE(session.WaitForLog("The stored copy of MavrenstockSpecModules is used", 90s)) << session.Log();
  EXPECT_GT(server.SpecModuleRequests(), asked) << "asked again at the start";
  ASSERT_TRUE(session.WaitForText("Кухни Mavrenstock", 90s)) << session.Log();
  session.WaitFrames(20);
  ASSERT_TRUE(session.ClickText("Кухни Mavrenstock"));
  ASSERT_TRUE(session.WaitForText("Лофт", 30s));
  session.Wait(1s);
  // The kitchen's name was kept by the first start: keeping it again asks for another.
  ASSERT_NO_FATAL_FAILURE(PlaceTheKitchen(session, "mavrenstock-kitchen-mode-again.png", "LoftAgain"));
  ASSERT_NO_FATAL_FAILURE(ExpectTheEstimate(session, "mavrenstock-estimate-again.png"));
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
