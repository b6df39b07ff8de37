// The factory Tarvik's prices as a person reaches them in the program's window: the demo content's
// companies root as the content (a copy whose configuration names the test server as the API and
// estimate server), «Демо Tarvik» chosen on the company screen, an interior bed, a bedside
// cabinet, the dining table «Флора» and a wall panel dragged from the catalog into the room, each
// in the first carcass colour «Белый» it comes in; «Список цен» lists
// the router's goods and takes a markup of 10 %; «Смета» shows each piece's whole price with the
// markup; the order panel's «Выгрузка сметы» posts one line per priced part, without the markup,
// and stores the answered workbook.

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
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

constexpr const char* kWorkbook = "PK\x03\x04 Tarvik workbook";

TEST(TarvikPricesPersonTest, TheCompanysPiecesArePricedWithTheMarkupAndTheirPartsExported) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());

  // The estimate server: keeps what it is sent, answers with a workbook.
  person::ShopExportServer exports(kWorkbook);

  // The companies root, with the test server as the API server.
  testing_support::TempDir content;
  const fs::path root = content.Path() / "Companies";
  person::PersonSession session(person::CopiedCompaniesRootOptions(built, root, exports));
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;

  // The company screen: «Демо Tarvik», confirmed; its catalog opened.
  ASSERT_TRUE(person::ChooseCompanyAndOpenCatalog(session, "Демо Tarvik", "Мебель Tarvik", "Стол Флора"))
      << session.Log();
  session.Screenshot(session.WorkDir() / "tarvik-catalog.png");

  // The four pieces dragged into the room.
  ASSERT_TRUE(person::DragCardByCaption(session, "Кровать Модель-1", 680, 400));
  ASSERT_TRUE(person::DragCardByCaption(session, "Тумба", 800, 400));
  ASSERT_TRUE(person::DragCardByCaption(session, "Стол Флора", 920, 400));
  ASSERT_TRUE(person::DragCardByCaption(session, "Стеновая панель", 800, 280));
  session.Key("Escape");
  session.WaitFrames(10);

  // «Цены» → «Список цен»: the goods of the price list; the markup typed in its field.
  ASSERT_TRUE(session.ClickText("Цены"));
  ASSERT_TRUE(session.WaitForText("Список цен", 20s));
  ASSERT_TRUE(session.ClickText("Список цен"));
  ASSERT_TRUE(session.WaitForText("Итоговая цена", 20s));
  // The list shows its first rows (the bedside table's stand further down); the others are found by
  // the list's search.
  for (const char* goods : {"корпус ШН 600", "Кровать интерьерная", "Стеновая панель", "столешница 38 3,0"})
    EXPECT_TRUE(session.WaitForText(goods, 5s)) << goods;
  {
    // The markup field: the input field that shows the markup 0.
    const person::UiBoxes boxes = session.Boxes();
    const person::UiBox* markup = nullptr;
    for (const person::UiBox& field : boxes.boxes) {
      if (field.control != "InputField") continue;
      for (const person::UiBox& text : boxes.boxes)
        if (text.IsText() && text.text == "0" && text.Within(field)) markup = &field;
    }
    ASSERT_NE(markup, nullptr) << "the markup field of the price list";
    session.Click(markup->Seen().CenterX(), markup->Seen().CenterY());
    session.WaitFrames(5);
    session.Key("ctrl+a");
    session.Key("BackSpace");
    session.Type("10");
    session.Key("Return");
  }
  EXPECT_TRUE(session.WaitForText("27489", 30s)) << "the bed's price with the markup in the list";
  session.Screenshot(session.WorkDir() / "tarvik-price-list.png");
  {
    // The list's search (its field left of its «Найти»), for the rows of the code 600: the kitchen
    // facade among them with its price and the markup.
    const person::UiBoxes boxes = session.Boxes();
    const person::UiBox* find = nullptr;
    for (const person::UiBox& box : boxes.boxes)
      if (box.IsText() && box.text == "Найти" && !box.Seen().Empty() && (!find || box.Seen().x > find->Seen().x))
        find = &box;
    ASSERT_NE(find, nullptr) << "the search of the price list";
    const person::Box button = find->Seen();
    const person::UiBox* search = nullptr;
    for (const person::UiBox& field : boxes.boxes)
      if (field.control == "InputField" && !field.Seen().Empty() && field.Seen().Right() <= button.x &&
          field.Seen().y <= button.CenterY() && field.Seen().Bottom() >= button.CenterY())
        search = &field;
    ASSERT_NE(search, nullptr) << "the search field of the price list";
    session.Click(search->Seen().CenterX(), search->Seen().CenterY());
    session.WaitFrames(5);
    session.Key("ctrl+a");
    session.Key("BackSpace");
    session.Type("600");
    session.Key("Return");
    session.WaitFrames(20);
    EXPECT_TRUE(session.WaitForText("Лофт ШН 600", 10s)) << "the facade row found by the search";
    EXPECT_TRUE(session.WaitForText("3432,55", 5s)) << "the facade's price with the markup";
    for (const person::UiBox& box : session.Boxes().boxes)
      EXPECT_FALSE(box.IsText() && box.text.find("Кровать интерьерная") != std::string::npos && !box.Seen().Empty())
          << "a row the search leaves out";
    session.Screenshot(session.WorkDir() / "tarvik-price-search.png");
  }
  ASSERT_TRUE(person::ClickRightmostText(session, "Закрыть"));
  session.WaitFrames(10);

  // «Смета»: each piece's whole price with the markup (24990, 5490.5, 7200 + 8350.5 and 3890 made
  // whole, halves to even, then 10 % on top), and their sum.
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 20s));
  for (const char* price : {"27489", "6039", "17105", "4279", "54912"}) EXPECT_TRUE(session.WaitForText(price, 10s)) << price;
  session.Screenshot(session.WorkDir() / "tarvik-estimate.png");
  ASSERT_TRUE(person::CloseEstimate(session));

  // «Выгрузка сметы»: one line per priced part, listed prices without the markup; the workbook.
  const fs::path stored = session.DataDir() / "Estimate" / "Выгрузка сметы.xlsx";
  ASSERT_TRUE(person::ClickEstimateExport(session));
  ASSERT_TRUE(person::WaitUntil([&] { return fs::exists(stored) && person::ReadWholeFile(stored) == kWorkbook; }, 60s)) << session.Log();
  EXPECT_TRUE(session.WaitForText("сохранен", 20s)) << "the program says where the workbook is";
  session.Screenshot(session.WorkDir() / "tarvik-exported.png");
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
  EXPECT_EQ(prices, (std::map<std::string, double>{{"Кровать интерьерная Модель-1 1,6 м белая", 24990},
                                                   {"Тумба прикроватная интерьерная белая", 5490.5},
                                                   {"Стеновая панель белая 3,0 м", 3890},
                                                   {"Опора к столу Флора", 7200},
                                                   {"Столешница к столу Флора 1200х800 фотопечать", 8350.5}}))
      << lines.dump();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
