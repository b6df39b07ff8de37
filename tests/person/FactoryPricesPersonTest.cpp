// The factory price routers in the real program as a person meets them: with the companies root
// as content, the person clicks «Демо Mavrenstock» and confirms; the prices menu's «Список цен»
// shows the firm's price list (carcass, facades, drawer box, module row, handle, tabletop) with
// their prices, and «Выгрузка сметы» with nothing placed answers with the alert that prices are
// to be loaded first. With «Демо Kelvadrino» the list shows the retail prices. Neither router
// logged a failed table file.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

person::SessionOptions CompaniesRoot(const char* readyText = "Демо Mavrenstock") {
  person::SessionOptions options;
  // A session's content is the demo factory's tree; its second root offers the companies.
  const person::PersonSession probe;
  options.args = {"--content", (probe.ContentDir() / "Companies").string()};
  options.readyText = readyText;
  return options;
}

TEST(FactoryPricesPersonTest, MavrenstocksPriceListIsShownAndTheEmptyExportSaysToLoadPrices) {
  PERSON_SESSION_OR_SKIP(session, CompaniesRoot());
  ASSERT_TRUE(session.WaitForText("Демо Kelvadrino"));
  ASSERT_TRUE(session.ClickText("Демо Mavrenstock"));
  session.WaitFrames(10);
  ASSERT_TRUE(session.ClickText("Подтвердить"));
  ASSERT_TRUE(session.WaitForText("Кухни Mavrenstock"));
  session.WaitFrames(30);

  ASSERT_TRUE(session.ClickText("Цены"));
  ASSERT_TRUE(session.WaitForText("Список цен"));
  ASSERT_TRUE(session.ClickText("Список цен"));
  const person::UiBoxes list = session.WaitForBoxes([](const person::UiBoxes& b) {
    return b.FindText("корпус шн 600", true) && b.FindText("ручка скоба 128", true);
  });
  session.Screenshot(session.WorkDir() / "price-list.png");
  for (const char* row : {"корпус шн 600", "корпус ящик 400 дуб", "лофт шн600 дуб", "мк 300", "фасад600 дуб", "ручка скоба 128"})
    EXPECT_NE(list.FindText(row, true), nullptr) << row;
  for (const char* price : {"6200", "900", "2400", "3100", "2600", "180", "7400"})
    EXPECT_NE(list.FindText(price, true), nullptr) << price;
  EXPECT_FALSE(session.LogContains("MavrenstockSpecModules.json"));  // no failed download named

  ASSERT_TRUE(person::ClickRightmostText(session, "Закрыть")) << "the list's own, right of the prices panel's";
  session.WaitFrames(10);
  ASSERT_TRUE(session.ClickText("Выгрузка сметы"));
  ASSERT_TRUE(session.WaitForText("Сначала необходимо загрузить цены в программу."));
  const person::UiBoxes alert = session.Boxes();
  EXPECT_NE(alert.FindText("Цены не найдены", true), nullptr);
  session.Screenshot(session.WorkDir() / "empty-export.png");
}

TEST(FactoryPricesPersonTest, KelvadrinosPriceListIsShownInRetailPrices) {
  PERSON_SESSION_OR_SKIP(session, CompaniesRoot("Демо Kelvadrino"));
  ASSERT_TRUE(session.ClickText("Демо Kelvadrino"));
  session.WaitFrames(10);
  ASSERT_TRUE(session.ClickText("Подтвердить"));
  ASSERT_TRUE(session.WaitForText("Мебель и декор"));  // the catalog, its name wrapped
  session.WaitFrames(30);
  ASSERT_TRUE(session.ClickText("Цены"));
  ASSERT_TRUE(session.WaitForText("Список цен"));
  ASSERT_TRUE(session.ClickText("Список цен"));
  // The long name is shown whole, on the lines its cell wraps it to.
  const auto wholeName = [](const person::UiBoxes& b) {
    for (const person::UiBox* t : b.Texts()) {
      std::string shown = t->text;
      std::replace(shown.begin(), shown.end(), '\n', ' ');
      if (shown == "ривьера комод ривьера VK-K1" && !t->textCut) return true;
    }
    return false;
  };
  const person::UiBoxes list = session.WaitForBoxes(wholeName);
  ASSERT_TRUE(wholeName(list)) << session.Log();
  session.Screenshot(session.WorkDir() / "price-list.png");
  for (const char* price : {"4500", "2100", "15400", "5600"}) EXPECT_NE(list.FindText(price, true), nullptr) << price;
  EXPECT_EQ(list.FindText("11000", true), nullptr);  // the wholesale price is not the one shown
  EXPECT_FALSE(session.LogContains("VevuvivKelvadrino"));  // both tables read: no failure logged
}

}  // namespace
