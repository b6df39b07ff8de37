// «Демо Vrenka» and «Демо Zelto» as a person reaches them in the program's window: the demo
// content's companies root as the content (a copy whose configuration names the test server as
// the API and estimate server), the company chosen on the start screen, pieces dragged from their
// cards into the room and priced from the factory's rows, with no part reported missing.
// Vrenka: the wardrobe of the set with its mirror and the pencil case, the markup typed in «Список
// цен», «Смета» with the marked-up prices, and «Выгрузка сметы» posting "data" holding the
// factory's laid-out table (its widths, header, one row per line, the sums), the workbook answered
// stored. Zelto: the TV stand and the chest of drawers priced by their kind and carcass colour,
// their lines exported.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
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

constexpr const char* kVrzelWorkbook = "PK\x03\x04 Vrenka and Zelto workbook";

// The shown card whose caption begins with `name`, or null.
const person::UiBox* VrzelCardOf(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox* t : boxes.Texts()) {
    if (t->text.rfind(name, 0) != 0 || t->path.find("/Cards/") == std::string::npos) continue;
    const std::string card = t->key.substr(0, t->key.rfind('/'));
    for (const person::UiBox& b : boxes.boxes)
      if (b.key == card && !b.Seen().Empty()) return &b;
  }
  return nullptr;
}

// Drags the card whose caption begins with `caption` by its picture to the point of the room.
bool VrzelDragCard(person::PersonSession& session, const std::string& caption, int x, int y) {
  const person::UiBoxes boxes =
      session.WaitForBoxes([&](const person::UiBoxes& b) { return VrzelCardOf(b, caption) != nullptr; }, 60s);
  const person::UiBox* card = VrzelCardOf(boxes, caption);
  if (!card) return false;
  const person::Box seen = card->Seen();
  const int fromX = seen.CenterX(), fromY = seen.y + seen.h / 3;
  session.Move(fromX, fromY);
  session.Press();
  // A few short steps first, so that the drag starts on the card itself.
  for (int i = 1; i <= 3; ++i) {
    session.Move(fromX + i * 2, fromY + i * 2);
    session.WaitFrames(2);
  }
  for (int i = 1; i <= 12; ++i) {
    session.Move(fromX + (x - fromX) * i / 12, fromY + (y - fromY) * i / 12);
    session.WaitFrames(2);
  }
  session.Release();
  session.WaitFrames(20);
  return true;
}

// A table row's cells as "column=value".
std::vector<std::string> VrzelCells(const nlohmann::json& row) {
  std::vector<std::string> cells;
  for (const nlohmann::json& cell : row["exportModuleCells"])
    cells.push_back(std::to_string(cell["columnNumber"].get<int>()) + "=" + cell["value"].get<std::string>());
  return cells;
}

// The estimate server (keeps what it is sent, answers with a workbook) and the demo content's
// companies root copied with the server as its API server; the session on that root.
class VrzelRoad {
 public:
  VrzelRoad() : exports_(kVrzelWorkbook) {}

  // Copies the companies root and starts the program on it; false with `error` saying why.
  bool Start(std::string& error) {
    const fs::path built = person::PersonSession().ContentDir();
    if (built.empty()) {
      error = "no demo content";
      return false;
    }
    root_ = content_.Path() / "Companies";
    session_.emplace(person::CopiedCompaniesRootOptions(built, root_, exports_));
    return session_->Start(error);
  }

  person::PersonSession& Session() { return *session_; }

  std::vector<std::string> Posted() const { return exports_.Posted(); }

  // Chooses `company` on the start screen and opens its catalog `catalog` down to the cards.
  void ChooseAndOpen(const std::string& company, const std::string& catalog, const std::string& firstCard) {
    person::PersonSession& session = *session_;
    ASSERT_TRUE(session.WaitForText(company, 60s));
    ASSERT_TRUE(session.ClickText(company));
    session.WaitFrames(5);
    ASSERT_TRUE(session.ClickText("Подтвердить"));
    ASSERT_TRUE(session.WaitForText(catalog, 120s)) << "the company's catalog\n" << session.Log();
    session.WaitFrames(20);
    const auto listEntry = [&](const person::UiBoxes& b) -> const person::UiBox* {
      for (const person::UiBox* t : b.Texts())
        if (t->text == catalog && t->path.find("/CatalogMenu/") != std::string::npos && !t->Seen().Empty()) return t;
      return nullptr;
    };
    const person::UiBoxes listed = session.WaitForBoxes([&](const person::UiBoxes& b) { return listEntry(b) != nullptr; }, 30s);
    const person::UiBox* entry = listEntry(listed);
    ASSERT_NE(entry, nullptr) << "the catalog in the list";
    session.Click(entry->Seen().CenterX(), entry->Seen().CenterY());
    const person::UiBoxes cards =
        session.WaitForBoxes([&](const person::UiBoxes& b) { return VrzelCardOf(b, firstCard) != nullptr; }, 60s);
    ASSERT_NE(VrzelCardOf(cards, firstCard), nullptr) << "the card of " << firstCard;
    person::PersonSession::Wait(2s);
  }

  // Opens «Смета», checks the shown prices, screenshots it and closes it.
  void CheckEstimate(const std::vector<std::string>& prices, const std::string& shot) {
    person::PersonSession& session = *session_;
    ASSERT_TRUE(session.ClickText("Смета"));
    ASSERT_TRUE(session.WaitForText("Итого по смете", 30s));
    for (const std::string& price : prices) EXPECT_TRUE(session.WaitForText(price, 20s)) << price;
    session.Screenshot(session.WorkDir() / shot);
    EXPECT_FALSE(session.WaitForText("Нет цены", 2s)) << "no part is missing from the price list";
    ASSERT_TRUE(person::CloseEstimate(session));
  }

  // «Выгрузка сметы» of the order panel; the "data" field of the one posted form.
  std::string ExportEstimate(const std::string& shot) {
    person::PersonSession& session = *session_;
    const fs::path stored = session.DataDir() / "Estimate" / "Выгрузка сметы.xlsx";
    if (!session.Boxes().FindText("Выгрузка сметы")) {
      EXPECT_TRUE(session.ClickText("Цены"));
    }
    EXPECT_TRUE(session.WaitForText("Выгрузка сметы", 20s));
    EXPECT_TRUE(session.ClickText("Выгрузка сметы"));
    EXPECT_TRUE(person::WaitUntil([&] { return fs::exists(stored) && person::ReadWholeFile(stored) == kVrzelWorkbook; }, 60s))
        << "the answered workbook is stored\n" << session.Log();
    EXPECT_TRUE(session.WaitForText("сохранен", 20s)) << "the program says where the workbook is";
    session.Screenshot(session.WorkDir() / shot);
    const std::vector<std::string> posted = Posted();
    EXPECT_EQ(posted.size(), 1u);
    return posted.empty() ? std::string() : person::FormField(posted.back(), "data");
  }

 private:
  person::ShopExportServer exports_;
  testing_support::TempDir content_;
  fs::path root_;
  std::optional<person::PersonSession> session_;
};

TEST(VrenkaPersonTest, TheSetsPiecesArePricedWithTheTypedMarkupAndExportedAsTheFactorysTable) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  VrzelRoad road;
  std::string error;
  ASSERT_TRUE(road.Start(error)) << error;
  person::PersonSession& session = road.Session();
  ASSERT_NO_FATAL_FAILURE(road.ChooseAndOpen("Демо Vrenka", "Шкафы Vrenka", "Шкаф 3С2Я"));
  session.Screenshot(session.WorkDir() / "vrenka-catalog.png");
  ASSERT_TRUE(VrzelDragCard(session, "Шкаф 3С2Я", 600, 420));
  ASSERT_TRUE(VrzelDragCard(session, "Пенал 1С", 950, 420));
  session.Key("Escape");
  session.WaitFrames(10);

  // «Цены» → «Список цен»: the markup typed in its field.
  ASSERT_TRUE(session.ClickText("Цены"));
  ASSERT_TRUE(session.WaitForText("Список цен", 20s));
  ASSERT_TRUE(session.ClickText("Список цен"));
  ASSERT_TRUE(session.WaitForText("Итоговая цена", 20s));
  {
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
  session.WaitFrames(30);
  session.Screenshot(session.WorkDir() / "vrenka-price-list.png");
  ASSERT_TRUE(person::ClickRightmostText(session, "Закрыть"));
  session.WaitFrames(10);

  // «Смета»: the wardrobe with its mirror (27600 + 3900) and the pencil case (9800), 10 % added.
  ASSERT_NO_FATAL_FAILURE(road.CheckEstimate({"34650", "10780", "45430"}, "vrenka-estimate.png"));

  // «Выгрузка сметы»: the laid-out table, read back from the posted JSON.
  const std::string data = road.ExportEstimate("vrenka-exported.png");
  ASSERT_FALSE(data.empty());
  const nlohmann::json table = nlohmann::json::parse(data);
  EXPECT_EQ(table["columnsSize"], nlohmann::json::parse(R"([{"number":1,"size":6000},{"number":2,"size":12000}])"));
  const nlohmann::json& rows = table["rows"];
  ASSERT_EQ(rows.size(), 5u) << data;
  EXPECT_EQ(rows[0]["rowNumber"], 6);
  EXPECT_EQ(VrzelCells(rows[0]),
            (std::vector<std::string>{"1=Код", "2=Наименование товара", "3=Кол", "4=Вес", "5=Итого вес", "6=Объем",
                                      "7=Итого объем", "8=Цена", "9=Цена со скидкой", "10=Сумма со скидкой"}));
  // One row per line from row 7 in the order recorded; the pieces may be repriced in either order.
  std::vector<std::vector<std::string>> lines;
  for (std::size_t i = 1; i + 1 < rows.size(); ++i) {
    EXPECT_EQ(rows[i]["rowNumber"], 6 + static_cast<int>(i));
    lines.push_back(VrzelCells(rows[i]));
  }
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<std::vector<std::string>>{
                       {"1=ВР-3С2Я-Б", "2=Шкаф трёхстворчатый 3С2Я белый", "3=1", "8=27600", "9=30360", "10=30360"},
                       {"1=ВР-ЗРК", "2=Зеркало для шкафа 3С2Я, 4С2Я", "3=1", "8=3900", "9=4290", "10=4290"},
                       {"1=ВР-П1С-Б", "2=Пенал одностворчатый 1С белый", "3=1", "8=9800", "9=10780", "10=10780"}}))
      << data;
  EXPECT_EQ(rows[4]["rowNumber"], 10);
  EXPECT_EQ(VrzelCells(rows[4]), (std::vector<std::string>{"7=Итого", "8=41300", "9=45430", "10=45430"}));
  EXPECT_FALSE(session.LogContains("No price for")) << "the pricing ended normally";
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

TEST(ZeltoPersonTest, TheSmallPiecesArePricedByTheirKindAndCarcassColourAndTheirLinesExported) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  VrzelRoad road;
  std::string error;
  ASSERT_TRUE(road.Start(error)) << error;
  person::PersonSession& session = road.Session();
  ASSERT_NO_FATAL_FAILURE(road.ChooseAndOpen("Демо Zelto", "Малые формы Zelto", "Тумба ТВ-1"));
  ASSERT_TRUE(VrzelDragCard(session, "Тумба ТВ-1", 600, 420));
  ASSERT_TRUE(VrzelDragCard(session, "Комод КМ-2", 950, 420));
  session.Key("Escape");
  session.WaitFrames(10);

  // «Смета»: both in white, the first colour of their carcass.
  ASSERT_NO_FATAL_FAILURE(road.CheckEstimate({"7300", "11900", "19200"}, "zelto-estimate.png"));

  // «Выгрузка сметы»: the router's lines, under the rows' full names and the pieces' kinds.
  const std::string data = road.ExportEstimate("zelto-exported.png");
  ASSERT_FALSE(data.empty());
  const nlohmann::json lines = nlohmann::json::parse(data);
  ASSERT_TRUE(lines.is_array()) << data;
  std::map<std::string, std::pair<std::string, double>> exported;
  for (const nlohmann::json& line : lines) {
    EXPECT_EQ(line["amount"], 1) << line.dump();
    exported[line["name"].get<std::string>()] = {line["moduleSystem"].get<std::string>(), line["price"].get<double>()};
  }
  EXPECT_EQ(exported, (std::map<std::string, std::pair<std::string, double>>{{"Тумба ТВ-1 белая", {"тумба тв", 7300}},
                                                                            {"Комод КМ-2 белый", {"комод", 11900}}}))
      << data;
  EXPECT_FALSE(session.LogContains("No price for")) << "the pricing ended normally";
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
