// The estimate a person exports holds what the estimate window shows: a room furnished by hand with
// the made-to-order kitchen (its three modules placed in the kitchen mode), the made-to-order
// wardrobe and a chair from the catalog; «Смета» → «PDF» and «Excel» write the window's rows (the
// kitchen's modules under the kitchen's row, numbered to their hundredths) and the window's total,
// the modules not counted again beside the kitchen's own price; «Мебель» totals the same sum with
// its currency. A loose module of a company's kitchen is exported as the window shows it too.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/EstimateDocuments.h"

namespace {

using namespace std::chrono_literals;

// Opens the catalog `catalog` (from the strip of catalogs left of the list once the list shows
// another catalog's pieces) and then its subcatalog `sub` in the catalog browser's list.
bool OpenCatalog(person::PersonSession& session, const std::string& catalog, const std::string& sub) {
  if (!person::CatalogListEntry(session.Boxes(), catalog)) {
    const person::UiBoxes boxes = session.Boxes();
    const person::UiBox* strip = boxes.FindText(catalog, true);
    if (!strip) return false;
    session.Click(strip->Seen().CenterX(), strip->Seen().CenterY() - 25);  // its icon above its caption
    if (!session.WaitForText(sub, 30s) || !person::WaitUntilTextStill(session, sub)) return false;
    return person::ClickRightmostText(session, sub);
  }
  return person::OpenCatalogListEntries(session, catalog, sub);
}

// The amount of a sum as the window writes it ("229800 руб.", "12,5 руб."), or none.
std::optional<double> Amount(std::string text) {
  std::string digits;
  for (char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    else if (c == ',' || c == '.') digits += '.';
    else if (c == ' ' && digits.empty()) continue;
    else if (!digits.empty() && c != ' ') break;
  }
  if (digits.empty()) return std::nullopt;
  return std::strtod(digits.c_str(), nullptr);
}

// The footer's total of the estimate window.
const person::UiBox* FooterTotal(const person::UiBoxes& boxes) {
  for (const person::UiBox* t : boxes.Texts())
    if (t->path.find("EstimateForm/Footer/Total") != std::string::npos && !t->Seen().Empty()) return t;
  return nullptr;
}

// The texts of the estimate window's tables, each as a person reads it.
std::vector<std::string> ShownEstimateTexts(const person::UiBoxes& window) {
  std::vector<std::string> shownTexts;
  for (const person::UiBox* t : window.Texts())
    if (t->path.find("EstimateForm/Tables/") != std::string::npos && !t->text.empty()) {
      std::string text = t->text;  // a title keeps the line break its layout ends it with
      while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
      shownTexts.push_back(text);
    }
  return shownTexts;
}

// «Excel» and «PDF» of the shown estimate window: the workbook's rows are rows of the window
// (`shownTexts`), numbered as it numbers them, at least `minRows` of them and `minParts` numbered
// under a piece's row, its total the window's `shownTotal`; the PDF draws that total.
void ExpectExportsHoldTheWindow(person::PersonSession& session, const std::vector<std::string>& shownTexts,
                                double shownTotal, const std::string& footerText, int minRows, int minParts) {
  for (const char* format : {"Excel", "PDF"}) {
    SCOPED_TRACE(format);
    const bool pdf = std::string(format) == "PDF";
    const std::filesystem::path file = session.DataDir() / "Estimate" / (pdf ? "Смета.pdf" : "Смета.xlsx");
    ASSERT_TRUE(session.ClickText(format));
    ASSERT_TRUE(person::WaitUntil([&] { return person::ReadWholeFile(file).size() > 100; }, 60s)) << session.Log();
    session.WaitFrames(10);
    const std::string bytes = person::ReadWholeFile(file);
    if (!pdf) {
      const std::map<std::string, std::string> cells = testing_support::SheetCells(bytes);
      // The rows: each name one the window shows, each number a whole or to its hundredths.
      int rows = 0, parts = 0;
      std::string totalCell;
      for (int r = 2; cells.count("B" + std::to_string(r)) || cells.count("D" + std::to_string(r)); ++r) {
        const std::string at = std::to_string(r);
        if (cells.count("D" + at) && cells.at("D" + at) == "Итого:") {
          totalCell = cells.count("E" + at) ? cells.at("E" + at) : std::string();
          break;
        }
        ++rows;
        const std::string number = cells.count("A" + at) ? cells.at("A" + at) : std::string();
        const std::string name = cells.count("B" + at) ? cells.at("B" + at) : std::string();
        const std::size_t point = number.find('.');
        EXPECT_TRUE(point == std::string::npos || number.size() - point - 1 <= 2) << "row " << r << " numbered " << number;
        if (point != std::string::npos) ++parts;
        std::string shownNumber = number;  // the window writes "1,01"
        if (point != std::string::npos) shownNumber[point] = ',';
        EXPECT_NE(std::find(shownTexts.begin(), shownTexts.end(), shownNumber), shownTexts.end())
            << "the exported number " << number << " is not a number of the window";
        EXPECT_NE(std::find(shownTexts.begin(), shownTexts.end(), name), shownTexts.end())
            << "the exported row «" << name << "» is not a row of the window";
      }
      EXPECT_GE(rows, minRows) << "the exported rows";
      EXPECT_GE(parts, minParts) << "the parts numbered under their piece's row";
      ASSERT_FALSE(totalCell.empty()) << "the workbook's total";
      EXPECT_NEAR(std::strtod(totalCell.c_str(), nullptr), shownTotal, 0.01)
          << "the workbook's total " << totalCell << ", the window's " << footerText;
    } else {
      char total[64];
      std::snprintf(total, sizeof total, "%.2f", shownTotal);
      std::string money = total;
      money.replace(money.find('.'), 1, ",");
      for (int i = static_cast<int>(money.find(',')) - 3; i > 0; i -= 3) money.insert(static_cast<std::size_t>(i), " ");
      EXPECT_TRUE(testing_support::PdfDraws(bytes, money)) << "the PDF's total " << money;
    }
  }

}

TEST(EstimateExportTotalsPersonTest, TheExportedEstimateHoldsTheWindowsRowsAndTotal) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  person::ServedDemoServer demo;
  std::string error;
  ASSERT_TRUE(demo.Start(error)) << error;
  person::PersonSession session(demo.Session());
  ASSERT_TRUE(session.Start(error)) << error;
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << "the catalogs come from the demo server";
  const int floorY = session.ScreenHeight() * 5 / 8;

  // The kitchen: dropped in the room, its three modules placed in the kitchen mode, kept.
  ASSERT_TRUE(OpenCatalog(session, "Кухня", "Кухни на заказ"));
  ASSERT_TRUE(session.WaitForBoxes([](const person::UiBoxes& b) { return person::ShownCard(b, "Кухонный") != nullptr; }, 30s)
                  .FindText("Кухонный") != nullptr);
  session.Wait(1s);
  ASSERT_TRUE(person::DragCardByCaption(session, "Кухонный", session.ScreenWidth() / 2, floorY));
  ASSERT_TRUE(session.WaitForText("Редактировать")) << "the dropped set's ring";
  ASSERT_TRUE(person::OpenDroppedSetInKitchenMode(session)) << session.Log();
  for (const char* module : {"Кухонный модуль 40", "Кухонный модуль 60", "Модуль с ящиками 60"}) {
    ASSERT_TRUE(session.WaitForText(module)) << module;
    ASSERT_TRUE(person::ClickKitchenMenuRow(session, module)) << module;
    session.WaitFrames(30);
  }
  session.Screenshot(session.WorkDir() / "kitchen-modules.png");
  ASSERT_TRUE(person::KeepKitchen(session)) << session.Log();
  session.Key("Escape");
  session.WaitFrames(10);

  // The wardrobe: dropped beside, kept with the toolbar's «Сохранить» as it opens.
  ASSERT_TRUE(OpenCatalog(session, "Спальня", "Шкафы на заказ"));
  ASSERT_TRUE(session.WaitForBoxes([](const person::UiBoxes& b) { return person::ShownCard(b, "Шкаф-купе") != nullptr; }, 30s)
                  .FindText("Шкаф-купе") != nullptr);
  session.Wait(1s);
  ASSERT_TRUE(person::DragCardByCaption(session, "Шкаф-купе", session.ScreenWidth() / 2 - 250, floorY));
  ASSERT_TRUE(session.WaitForText("Боковые секции")) << "the wardrobe constructor";
  session.WaitFrames(30);
  {
    const person::UiBoxes boxes = session.Boxes();
    const person::UiBox* save = nullptr;
    for (const person::UiBox* t : boxes.Texts())
      if (t->text == "Сохранить" && !t->Seen().Empty() && (!save || t->Seen().x < save->Seen().x)) save = t;
    ASSERT_NE(save, nullptr) << "the toolbar's «Сохранить»";
    session.Click(save->Seen().CenterX(), save->Seen().CenterY());
  }
  ASSERT_EQ(session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Боковые секции") == nullptr; })
                .FindText("Боковые секции"),
            nullptr)
      << "the constructor closes";
  session.Key("Escape");
  session.WaitFrames(10);

  // A chair from the catalog, on the floor right of the kitchen.
  session.Screenshot(session.WorkDir() / "wardrobe-kept.png");
  ASSERT_TRUE(OpenCatalog(session, "Гостиная", "Сиденье"));
  ASSERT_TRUE(session.WaitForBoxes([](const person::UiBoxes& b) { return person::ShownCard(b, "Стул") != nullptr; }, 30s)
                  .FindText("Стул") != nullptr);
  session.Wait(1s);
  ASSERT_TRUE(person::DragCardByCaption(session, "Стул", session.ScreenWidth() / 2 + 250, floorY));
  session.WaitFrames(30);
  session.Key("Escape");
  session.WaitFrames(10);
  session.Screenshot(session.WorkDir() / "furnished.png");

  // «Смета»: the window's rows and total.
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 20s));
  const person::UiBoxes window = session.WaitForBoxes([](const person::UiBoxes& b) {
    const person::UiBox* total = FooterTotal(b);
    return total && Amount(total->text).value_or(0) > 0;
  }, 30s);
  session.Screenshot(session.WorkDir() / "estimate.png");
  const person::UiBox* footer = FooterTotal(window);
  ASSERT_NE(footer, nullptr) << "the window's total";
  const std::optional<double> shownTotal = Amount(footer->text);
  ASSERT_TRUE(shownTotal) << footer->text;
  const std::vector<std::string> shownTexts = ShownEstimateTexts(window);
  for (const char* module : {"Кухонный модуль 40", "Кухонный модуль 60", "Модуль с ящиками 60"})
    EXPECT_NE(std::find_if(shownTexts.begin(), shownTexts.end(),
                           [&](const std::string& t) { return t.find(module) != std::string::npos; }),
              shownTexts.end())
        << module << " in the window";

  ExpectExportsHoldTheWindow(session, shownTexts, *shownTotal, footer->text, 5, 3);

  // «Мебель»: the project's furniture list totals the same sum, with its currency.
  ASSERT_TRUE(person::CloseEstimate(session));
  ASSERT_TRUE(session.ClickText("Мебель"));
  const person::UiBoxes list = session.WaitForBoxes([](const person::UiBoxes& b) {
    for (const person::UiBox* t : b.Texts())
      if (t->path.find("RoomFurnituresList/Header/Total") != std::string::npos && !t->Seen().Empty()) return true;
    return false;
  }, 20s);
  session.Screenshot(session.WorkDir() / "furniture-list.png");
  const person::UiBox* listTotal = nullptr;
  for (const person::UiBox* t : list.Texts())
    if (t->path.find("RoomFurnituresList/Header/Total") != std::string::npos && !t->Seen().Empty()) listTotal = t;
  ASSERT_NE(listTotal, nullptr) << "the furniture list's total";
  EXPECT_EQ(listTotal->text, footer->text) << "the list's total with its currency, as the estimate's";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

// A loose module of «Демо Mavrenstock»'s kitchen, put in the room from its catalog on its own,
// exported: the company's exporter posts the estimate to the demo server's estimate server, and
// the workbook and the PDF it answers hold the row and the total the estimate window shows.
TEST(EstimateExportTotalsPersonTest, ALooseMavrenstockModuleIsExportedAsTheWindowShowsIt) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const std::filesystem::path content = person::PersonSession().ContentDir();
  ASSERT_FALSE(content.empty());
  person::ServedDemoServer demo(content / "Companies");
  std::string error;
  ASSERT_TRUE(demo.Start(error)) << error;
  person::SessionOptions options = demo.Session();
  options.readyText = "Подтвердить";
  person::PersonSession session(options);
  ASSERT_TRUE(session.Start(error)) << error;
  ASSERT_TRUE(person::ChooseCompanyAndOpenCatalog(session, "Демо Mavrenstock", "Кухни Mavrenstock", "Модули Mavrenstock"))
      << session.Log();
  ASSERT_TRUE(person::WaitUntilTextStill(session, "Модули Mavrenstock"));
  ASSERT_TRUE(person::ClickRightmostText(session, "Модули Mavrenstock"));
  ASSERT_TRUE(session.WaitForBoxes([](const person::UiBoxes& b) { return person::ShownCard(b, "МК 300") != nullptr; }, 30s)
                  .FindText("МК 300") != nullptr);
  session.Wait(1s);
  ASSERT_TRUE(person::DragCardByCaption(session, "МК 300", session.ScreenWidth() / 2, session.ScreenHeight() * 5 / 8));
  session.WaitFrames(30);
  session.Key("Escape");
  session.WaitFrames(10);

  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 20s));
  const person::UiBoxes window = session.WaitForBoxes([](const person::UiBoxes& b) {
    const person::UiBox* total = FooterTotal(b);
    return total && Amount(total->text).value_or(0) > 0;
  }, 30s);
  session.Screenshot(session.WorkDir() / "estimate.png");
  const person::UiBox* footer = FooterTotal(window);
  ASSERT_NE(footer, nullptr) << "the window's total\n" << session.Log();
  const std::optional<double> shownTotal = Amount(footer->text);
  ASSERT_TRUE(shownTotal) << footer->text;
  EXPECT_NEAR(*shownTotal, 3100, 0.01) << "the module's price, its list's";
  const std::vector<std::string> shownTexts = ShownEstimateTexts(window);
  EXPECT_NE(std::find_if(shownTexts.begin(), shownTexts.end(),
                         [](const std::string& t) { return t.find("МК 300") != std::string::npos; }),
            shownTexts.end())
      << "the module's row in the window";

  ExpectExportsHoldTheWindow(session, shownTexts, *shownTotal, footer->text, 1, 0);
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
