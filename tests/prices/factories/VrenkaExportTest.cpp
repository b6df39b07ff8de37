// Vrenka's estimate exporter: the laid-out table it sends (header row, one row per line in the
// order recorded with the whole-number price columns under the router's markup, the total row and
// the two widths), and the alert without a router or without lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "prices/factories/vrenka/VrenkaExport.h"
#include "prices/factories/vrenka/VrenkaRouter.h"
#include "tests/prices/factories/ExporterTestWorld.h"

namespace DuduverudIzeriv {
namespace {

using nlohmann::ordered_json;

class VrenkaExportTest : public exporter_test::ExporterTestWorld {
 protected:
  // The cells of a row as "column=value".
  static std::vector<std::string> Cells(const ordered_json& row) {
    std::vector<std::string> cells;
    for (const ordered_json& cell : row["exportModuleCells"])
      cells.push_back(std::to_string(cell["columnNumber"].get<int>()) + "=" + cell["value"].get<std::string>());
    return cells;
  }

  VrenkaExport* exporter = engine::SceneObject::Create("VrenkaExport")->AddComponent<VrenkaExport>();
  VrenkaRouter* router = engine::SceneObject::Create("VrenkaДемо")->AddComponent<VrenkaRouter>();
};

TEST_F(VrenkaExportTest, TheTableHasTheHeaderOneRowPerLineTheTotalsAndTwoWidths) {
  exporter->vrenkaRouter = router;
  router->SetMarkup(10);
  router->AddModuleData("Шкаф трёхстворчатый", 1, 999, "венге", "Спальня Ровелла", ExportModuleType::Other, 0, "", "V-1");
  router->AddModuleData("фр 300 дуб", 2, 3000, "дуб", "Кухня Лирана", ExportModuleType::Other, 0, "", "L-3");
  // The same part of another piece joins its line.
  router->AddModuleData("Шкаф трёхстворчатый", 1, 999, "венге", "Спальня Ровелла", ExportModuleType::Other, 0, "", "V-1");
  const ordered_json table =
      engine::JsonParseOrdered(exporter->ConvertPricesToJson(OrderedExportLines(router->ExportModulesData())));
  EXPECT_EQ(table["columnsSize"], ordered_json::parse(R"([{"number":1,"size":6000},{"number":2,"size":12000}])"));
  const ordered_json& rows = table["rows"];
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]["rowNumber"], 6);
  EXPECT_EQ(Cells(rows[0]), (std::vector<std::string>{"1=Код", "2=Наименование товара", "3=Кол", "4=Вес", "5=Итого вес",
                                                      "6=Объем", "7=Итого объем", "8=Цена", "9=Цена со скидкой",
                                                      "10=Сумма со скидкой"}));
  EXPECT_EQ(rows[1]["rowNumber"], 7);
  // 1998 for two: 999 each, 1098.9 with the markup cut to 1098, 2197.8 cut to 2197.
  EXPECT_EQ(Cells(rows[1]),
            (std::vector<std::string>{"1=V-1", "2=Шкаф трёхстворчатый", "3=2", "8=999", "9=1098", "10=2197"}));
  EXPECT_EQ(Cells(rows[2]), (std::vector<std::string>{"1=L-3", "2=фр 300 дуб", "3=2", "8=1500", "9=1650", "10=3300"}));
  EXPECT_EQ(rows[3]["rowNumber"], 9);
  EXPECT_EQ(Cells(rows[3]), (std::vector<std::string>{"7=Итого", "8=2499", "9=2748", "10=5497"}));
}

TEST_F(VrenkaExportTest, WithoutMarkupOrRouterThePricesStandAndALineWithoutAmountDividesByNothing) {
  ExportLines lines(2);
  lines[0].second.name = "Зеркало";
  lines[0].second.amount = 1;
  lines[0].second.price = 999.9f;
  lines[1].second.name = "Полки";
  lines[1].second.amount = 0;
  lines[1].second.price = 700;
  const ordered_json rows = engine::JsonParseOrdered(exporter->ConvertPricesToTableJson(lines))["rows"];
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(Cells(rows[1]), (std::vector<std::string>{"1=", "2=Зеркало", "3=1", "8=999", "9=999", "10=999"}));
  EXPECT_EQ(Cells(rows[2]), (std::vector<std::string>{"1=", "2=Полки", "3=0", "8=700", "9=700", "10=700"}));
  EXPECT_EQ(Cells(rows[3]), (std::vector<std::string>{"7=Итого", "8=1699", "9=1699", "10=1699"}));
}

TEST_F(VrenkaExportTest, WithoutARouterTheAlertSaysToLoadPricesFirst) {
  exporter->Export();
  ExpectTheAlert();
}

TEST_F(VrenkaExportTest, TheRoutersLinesAreClearedAndWithoutNewOnesNothingIsSent) {
  router->AddModuleData("Шкаф", 1, 100, "", "", ExportModuleType::Other, 0, "", "");
  exporter->vrenkaRouter = router;
  exporter->Export();  // no placed piece records a line again
  EXPECT_TRUE(router->exportModulesData.empty());
  ExpectTheAlert();
}

}  // namespace
}  // namespace DuduverudIzeriv
