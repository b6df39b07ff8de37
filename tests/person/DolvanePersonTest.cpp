// «Демо Dolvane» and «Демо Mokvirs» as a person reaches them in the program's window, the demo
// content's companies root served by the test server: the company's items dragged into the room,
// a markup of 10 % typed into «Список цен»; «Смета» shows each at its router's price with the
// markup: Dolvane's CSV row of the item's vendor code (the cards show the prices without it),
// Mokvirs's offer of the retailer's product list (asked from the REST server once the company is
// chosen) in the piece's colour. Dolvane's «Цены» offers no «Выгрузка сметы»: the firm takes no
// estimate file. A Dolvane price file in cp1251 instead of UTF-8 is refused with
// one alert at the start, which its button closes.

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

struct RetailerCase {
  const char* label;    // the screenshots' prefix
  const char* company;  // as the company choice lists it
  const char* catalog;  // the company's catalog in the browser
  std::vector<const char*> pieces;  // the cards dragged into the room
  std::vector<const char*> prices;  // the estimate's prices of the pieces with 10 % markup
};

void PrintTo(const RetailerCase& c, std::ostream* out) { *out << c.label; }

class DolvanePersonTest : public ::testing::TestWithParam<RetailerCase> {};

TEST_P(DolvanePersonTest, ThePlacedPiecesArePricedByTheCompanysRouterWithTheMarkup) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const RetailerCase& c = GetParam();
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());
  const fs::path root = built / "Companies";

  // The test server: the companies root as content and API server.
  testing_support::LocalHttpServer server(testing_support::LocalHttpServer::Mode::Tls);
  person::ServeCompaniesRoot(server, root);
  server.Start();

  person::SessionOptions options = person::CompanyServerOptions(server);
  person::PersonSession session(options);
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  const std::string shot = std::string(c.label) + "-";

  ASSERT_TRUE(person::ChooseCompanyAndOpenCatalog(session, c.company, c.catalog, c.pieces.front())) << session.Log();
  session.Wait(1s);
  session.Screenshot(session.WorkDir() / (shot + "catalog.png"));
  // The pieces side by side across the room's middle, clear of the side panels.
  const int step = c.pieces.size() > 2 ? 250 : 300;
  int x = session.ScreenWidth() / 2 - step * static_cast<int>(c.pieces.size() - 1) / 2;
  for (const char* piece : c.pieces) {
    ASSERT_TRUE(person::DragCardByCaption(session, piece, x, session.ScreenHeight() * 5 / 8)) << piece;
    session.Wait(2s);
    session.Key("Escape");
    session.WaitFrames(10);
    x += step;
  }
  session.Screenshot(session.WorkDir() / (shot + "placed.png"));

  // «Цены» → «Список цен»: a markup of 10 % typed into its field.
  ASSERT_TRUE(session.ClickText("Цены"));
  ASSERT_TRUE(session.WaitForText("Список цен", 20s));
  if (std::string(c.label) == "dolvane") {
    // The firm takes no estimate file: no «Выгрузка сметы» that would do nothing and say nothing.
    const person::UiBoxes panel = session.Boxes();
    EXPECT_NE(panel.FindText("Список цен", true), nullptr);
    EXPECT_EQ(panel.FindText("Выгрузка сметы", true), nullptr);
    session.Screenshot(session.WorkDir() / (shot + "prices-panel.png"));
  }
  ASSERT_TRUE(session.ClickText("Список цен"));
  const person::UiBoxes list = session.WaitForBoxes(
      [](const person::UiBoxes& b) {
        const person::UiBox* field = b.FindName("Markup");
        return field && !field->Seen().Empty();
      },
      20s);
  const person::UiBox* markup = list.FindName("Markup");
  ASSERT_NE(markup, nullptr) << "the markup field";
  if (std::string(c.label) == "mokvirs") {
    const person::UiBoxes why = session.WaitForBoxes(
        [](const person::UiBoxes& b) { return person::FindWrappedText(b, "списка цен у неё нет") != nullptr; }, 10s);
    EXPECT_NE(person::FindWrappedText(why, "списка цен у неё нет"), nullptr) << "the retailer's prices come piece by piece";
  }
  person::TypeIntoField(session, list, *markup, "10");
  session.WaitFrames(10);
  session.Screenshot(session.WorkDir() / (shot + "price-list.png"));
  ASSERT_TRUE(person::ClickRightmostText(session, "Закрыть")) << "the list's own, right of the prices panel's";
  session.WaitFrames(10);

  // «Смета»: each piece at its router's price with the markup.
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 30s));
  for (const char* piece : c.pieces) EXPECT_TRUE(session.WaitForText(piece, 10s)) << piece << " in the estimate";
  for (const char* price : c.prices) EXPECT_TRUE(session.WaitForText(price, 20s)) << price << session.Log();
  session.Screenshot(session.WorkDir() / (shot + "estimate.png"));

  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

// A Dolvane price file in cp1251 (the factory's own export, not the UTF-8 the reader takes): the
// person who chooses the company is told once to change its encoding, and nothing is priced from it.
TEST(DolvanePersonTest, ADolvanePriceFileNotInUtf8IsRefusedWithOneAlert) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());
  const fs::path root = built / "Companies";
  testing_support::LocalHttpServer server(testing_support::LocalHttpServer::Mode::Tls);
  // "DF-10301;12500;Шкаф Д-1 КАРКАС;белый" with its Cyrillic letters in cp1251.
  const std::string cp1251 = "DF-10301;12500;\xD8\xEA\xE0\xF4 \xC4-1 \xCA\xC0\xD0\xCA\xC0\xD1;\xE1\xE5\xEB\xFB\xE9\r\n";
  std::atomic<int> csvRequests{0};
  server.Routes().Get(R"(/+DirazuvudOzezavo/+Prices/DolvaneDemoRouter\.csv)", [&](const httplib::Request&, httplib::Response& res) {
    ++csvRequests;
    res.set_content(cp1251, "text/csv");
  });
  person::ServeCompaniesRoot(server, root);
  server.Start();

  person::SessionOptions options = person::CompanyServerOptions(server);
  person::PersonSession session(options);
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  // The price files are read at the start: the alert comes over the company choice, once.
  constexpr const char* kAlert = "Неверная кодировка файла с ценами!";  // its text wraps after this
  ASSERT_TRUE(session.WaitForText(kAlert, 60s)) << session.Log();
  session.Wait(2s);
  const person::UiBoxes shown = session.Boxes();
  session.Screenshot(session.WorkDir() / "dolvane-encoding.png");
  int alerts = 0;
  for (const person::UiBox* text : shown.Texts())
    if (text->text.find(kAlert) != std::string::npos && !text->Seen().Empty()) ++alerts;
  EXPECT_EQ(alerts, 1) << "the alert once";
  EXPECT_NE(shown.FindText("Внимание", true), nullptr) << "its title";
  ASSERT_TRUE(session.ClickText("OK"));
  session.WaitFrames(10);
  EXPECT_EQ(session.Boxes().FindText(kAlert), nullptr) << "closed by its button";
  EXPECT_TRUE(session.WaitForText("Демо Dolvane", 10s)) << "the company choice stays";
  EXPECT_GE(csvRequests.load(), 1);
  EXPECT_TRUE(session.LogContains("not UTF-8")) << session.Log();
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

// A build whose price-catalog configuration turns the price API off ("useAdminApi": false): the
// price loader's legacy road. «Цены» → «Загрузить цены» (→ «Загрузить цены компании» when the
// dialog asks) has every router fetch its price file from the content server: Dolvane's CSV lands
// in the data folder under the router's local path, as the server sent it.
TEST(DolvanePersonTest, OnTheLegacyRoadLoadingPricesDownloadsTheCsvIntoTheDataFolder) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());
  const fs::path root = built / "Companies";
  const std::string csv = person::ReadWholeFile(root / "DirazuvudOzezavo" / "Prices" / "DolvaneDemoRouter.csv");
  ASSERT_FALSE(csv.empty());
  nlohmann::ordered_json catalogs = nlohmann::ordered_json::parse(person::ReadWholeFile(root / "Configs" / "PriceCatalogs.json"));
  catalogs["useAdminApi"] = false;
  testing_support::LocalHttpServer server(testing_support::LocalHttpServer::Mode::Tls);
  std::atomic<int> csvRequests{0};
  server.Routes().Get(R"(/+Configs/+PriceCatalogs\.json)", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(catalogs.dump(), "application/json");
  });
  server.Routes().Get(R"(/+DirazuvudOzezavo/+Prices/+DolvaneDemoRouter\.csv)", [&](const httplib::Request&, httplib::Response& res) {
    ++csvRequests;
    res.set_content(csv, "text/csv");
  });
  person::ServeCompaniesRoot(server, root);
  server.Start();

  person::SessionOptions options = person::CompanyServerOptions(server);
  person::PersonSession session(options);
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  ASSERT_TRUE(person::ChooseCompanyAndOpenCatalog(session, "Демо Dolvane", "Мебель Dolvane", "Шкаф Д-1")) << session.Log();
  const fs::path stored = session.DataDir() / "ExelConfig" / "DolvaneDemoRouter.csv";
  EXPECT_FALSE(fs::exists(stored)) << "nothing downloaded before it is asked for";
  const int before = csvRequests.load();

  ASSERT_TRUE(session.ClickText("Цены"));
  ASSERT_TRUE(session.WaitForText("Загрузить цены", 20s));
  session.WaitFrames(5);
  ASSERT_TRUE(session.ClickText("Загрузить цены"));
  session.WaitFrames(20);
  if (session.Boxes().FindText("Загрузить цены компании", true)) {
    session.Screenshot(session.WorkDir() / "dolvane-legacy-dialog.png");
    ASSERT_TRUE(session.ClickText("Загрузить цены компании"));
  }
  for (int i = 0; i < 60 && !fs::exists(stored); ++i) session.Wait(500ms);
  session.Screenshot(session.WorkDir() / "dolvane-legacy-loaded.png");
  ASSERT_TRUE(fs::exists(stored)) << session.Log();
  EXPECT_GT(csvRequests.load(), before);
  EXPECT_EQ(person::ReadWholeFile(stored), csv + "\n");
  EXPECT_TRUE(session.LogContains("Скачан")) << session.Log();
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

// Dolvane: the wardrobe's row 12500 and the cabinet's row 4300, each with 10 %. Mokvirs, the
// pieces in their first carcass colour «Белый»: the growing table's product «Стол растущий белый»
// 15900, the pillow's «подушка белый» 1900, the chest's white offer 21900 (found by its name and
// colour, the chest standing alone outside a collection), each with 10 %.
INSTANTIATE_TEST_SUITE_P(
    Companies, DolvanePersonTest,
    ::testing::Values(RetailerCase{"dolvane", "Демо Dolvane", "Мебель Dolvane", {"Шкаф Д-1", "Тумба Д-2"},
                                   {"13750", "4730"}},
                      RetailerCase{"mokvirs", "Демо Mokvirs", "Детская мебель Mokvirs", {"Стол растущий", "Подушка", "Комод"},
                                   {"17490", "2090", "24090"}}),
    [](const ::testing::TestParamInfo<RetailerCase>& info) { return std::string(info.param.label); });

}  // namespace
