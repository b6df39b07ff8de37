// The demo companies as a person reaches them: the program started on the demo factory's companies
// root, served by the demo server, asks which company to work with; «Демо Gravo» chosen with the
// pointer brings its kitchen catalog and its own price list; a module dragged into the room takes
// the markup typed into «Список цен» afterwards, as «Смета» shows, and «Выгрузка сметы» stores
// the workbook the server makes of the factory's table.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/EstimateDocuments.h"
#include "tests/support/TempDir.h"
#include "tools/demo_server/lib/DemoServer.h"

namespace {

using namespace std::chrono_literals;

// Whether a shown text holds `part`.
bool Shows(const person::UiBoxes& boxes, const std::string& part) {
  for (const person::UiBox* t : boxes.Texts())
    if (t->text.find(part) != std::string::npos && !t->Seen().Empty()) return true;
  return false;
}

TEST(CompaniesPersonTest, GravosPriceListWithItsMarkupPricesTheDraggedModuleAndItsEstimateIsExported) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const std::filesystem::path content = person::PersonSession().ContentDir();
  ASSERT_FALSE(content.empty());
  testing_support::TempDir serverData;
  demo_server::DemoServerOptions serverOptions;
  serverOptions.content = content / "Companies";
  serverOptions.data = serverData.Path();
  demo_server::DemoServer server(serverOptions);
  std::string error;
  ASSERT_TRUE(server.Start(error)) << error;
  person::SessionOptions options;
  options.args = {"--content", server.Url(), "--trust-ca", server.CaFile().string()};
  options.readyText = "Подтвердить";
  person::PersonSession session(options);
  ASSERT_TRUE(session.Start(error)) << error;

  // The company choice: «Демо Gravo», confirmed.
  ASSERT_TRUE(session.WaitForText("Демо Gravo"));
  ASSERT_TRUE(session.ClickText("Демо Gravo"));
  session.WaitFrames(5);
  ASSERT_TRUE(session.ClickText("Подтвердить"));
  ASSERT_TRUE(session.WaitForText("Кухни Gravo", 120s)) << "the company's catalog";
  session.Wait(2s);
  ASSERT_TRUE(person::ClickRightmostText(session, "Кухни Gravo"));
  ASSERT_TRUE(session.WaitForText("Модули Gravo", 30s));
  ASSERT_TRUE(person::WaitUntilTextStill(session, "Модули Gravo")) << "the catalog's list comes to rest";
  ASSERT_TRUE(person::ClickRightmostText(session, "Модули Gravo"));
  ASSERT_TRUE(session.WaitForText("Смарт куб-500", 60s)) << "the set's cards";

  // The module dragged from its card onto the room's floor.
  person::UiBoxes boxes = session.Boxes();
  const person::UiBox* card = boxes.FindText("Смарт куб-500");
  ASSERT_NE(card, nullptr);
  const person::Box seen = card->Seen();
  session.Drag(seen.CenterX(), seen.y - 40, session.ScreenWidth() / 2, session.ScreenHeight() * 42 / 100, 1, 16);
  session.Wait(2s);
  session.Screenshot(session.WorkDir() / "dropped.png");

  // «Цены» → «Список цен»: the factory's rows; a markup of 10 % typed into its field.
  ASSERT_TRUE(session.ClickText("Цены"));
  ASSERT_TRUE(session.WaitForText("Список цен", 20s));
  ASSERT_TRUE(session.ClickText("Список цен"));
  ASSERT_TRUE(session.WaitForText("Итоговая цена", 20s));
  boxes = session.Boxes();
  EXPECT_TRUE(Shows(boxes, "Смарт куб 0,5")) << "Gravo's own rows";
  EXPECT_TRUE(Shows(boxes, "4990"));
  const person::UiBox* markup = boxes.FindName("Markup");
  ASSERT_NE(markup, nullptr) << "the markup field";
  session.Click(markup->shown.CenterX(), markup->shown.CenterY());
  session.Wait(300ms);
  session.Key("End");
  for (int i = 0; i < 6; ++i) session.Key("BackSpace");
  session.Type("10");
  session.Key("Return");
  ASSERT_TRUE(session.WaitForBoxes([](const person::UiBoxes& b) { return Shows(b, "5489"); }, 20s).Texts().size())
      << "the final prices take the markup";
  EXPECT_TRUE(Shows(session.Boxes(), "5489")) << "4990 with 10 %";
  session.Screenshot(session.WorkDir() / "price-list.png");
  session.Key("Escape");
  session.WaitFrames(10);
  if (session.Boxes().FindText("Итоговая цена")) {
    ASSERT_TRUE(person::ClickRightmostText(session, "Закрыть"));
  }
  ASSERT_TRUE(session.WaitForBoxes([](const person::UiBoxes& b) { return !b.FindText("Итоговая цена"); }, 10s)
                  .FindText("Итоговая цена") == nullptr);
  if (session.Boxes().FindText("Список цен")) {
    ASSERT_TRUE(session.ClickText("Цены"));
  }
  session.WaitFrames(10);

  // «Смета»: the module placed before the markup was typed, at Gravo's price with the markup, in
  // its line and in the estimate's total.
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 20s));
  EXPECT_TRUE(session.WaitForBoxes([](const person::UiBoxes& b) { return Shows(b, "5489"); }, 20s).Texts().size() &&
              Shows(session.Boxes(), "5489"))
      << "the module's price from Gravo's list with the markup";
  EXPECT_TRUE(session.WaitForText("5489 руб.", 10s)) << "the estimate's total takes the markup too";
  session.Screenshot(session.WorkDir() / "estimate.png");
  ASSERT_TRUE(person::ClickRightmostText(session, "Закрыть"));
  session.WaitFrames(10);

  // «Цены» → «Выгрузка сметы»: the server's workbook of the factory's table is stored and told.
  ASSERT_TRUE(session.ClickText("Цены"));
  ASSERT_TRUE(session.WaitForText("Выгрузка сметы", 20s));
  ASSERT_TRUE(session.ClickText("Выгрузка сметы"));
  // The toast is told once the workbook is stored; it may wait behind another one (the models'
  // update check tells its own), so it is watched for from the click on.
  const std::filesystem::path workbook = session.DataDir() / "Estimate" / "Выгрузка сметы.xlsx";
  const bool told = session.WaitForText("Файл " + workbook.string() + " сохранен", 90s);
  if (told) session.Screenshot(session.WorkDir() / "exported.png");
  EXPECT_TRUE(told) << "the stored workbook is told";
  ASSERT_TRUE(std::filesystem::exists(workbook)) << session.Log();
  const auto cells = testing_support::SheetCells(person::ReadWholeFile(workbook));
  // The exporter's line: the module by its item's name at Gravo's price (exports go without markup).
  std::string row;
  for (const auto& [at, value] : cells)
    if (value.find("куб-500") != std::string::npos) row = at.substr(1);
  ASSERT_FALSE(row.empty()) << "the module's line in the workbook";
  EXPECT_EQ(cells.count("E" + row) ? cells.at("E" + row) : "", "4990");
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
