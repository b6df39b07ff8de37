// Vanta's estimate exporter: the order table it lays out (header, line rows in the order
// recorded, the total row, the column widths, prices without markup), and the alert when there
// is no router or no line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "prices/factories/vanta/VantaExport.h"
#include "prices/factories/vanta/VantaRouter.h"
#include "tests/prices/factories/ExporterTestWorld.h"

namespace DuduverudIzeriv {
namespace {

using nlohmann::ordered_json;

// googletest builds this fixture anew for each test, so no recorded line or markup passes from one
// test to the next. The base is constructed before the member initializers below run, so they can
// rely on what it sets up.
class VantaExportTest : public exporter_test::ExporterTestWorld {
 protected:
  // The cells of a row as column -> value.
  static std::vector<std::pair<int, std::string>> Cells(const ordered_json& row) {
    // Besides collecting the cells, this checks that a cell holds exactly value and then
    // columnNumber; an unordered JSON type would lose that order. The check is an EXPECT because
    // googletest's ASSERT macros need a function returning void.
    std::vector<std::pair<int, std::string>> cells;
    for (const ordered_json& cell : row["exportModuleCells"]) {
      std::vector<std::string> members;
      for (const auto& [key, value] : cell.items()) members.push_back(key);
      EXPECT_EQ(members, (std::vector<std::string>{"value", "columnNumber"}));
      cells.emplace_back(cell["columnNumber"].get<int>(), cell["value"].get<std::string>());
    }
    return cells;
  }

  VantaExport* exporter = engine::SceneObject::Create("VantaExport")->AddComponent<VantaExport>();
  VantaRouter* router = engine::SceneObject::Create("VantaДемо")->AddComponent<VantaRouter>();
};

TEST_F(VantaExportTest, TheTableHasTheHeaderTheLinesInRecordedOrderTheTotalAndTheWidths) {
  // With the markup applied, 5000.5 would show as 6250.625; the rows below expect 5000,5.
  router->SetMarkup(25);  // not in the table
  // The price passed is that of the whole call, not of one piece. This call and the third agree in
  // name, colour and article, so they merge: 1 + 2 = 3 pieces for 5000.5 + 10001 = 15001.5.
  router->AddModuleData("Шкаф ШН-600", 1, 5000.5f, "Белый глянец", "милана", ExportModuleType::Other, 0, "", "A-600");
  router->AddModuleData("Крышка 38", 1, 1200, "Дуб сонома", "милана", ExportModuleType::Other, 0, "", "L-38");
  router->AddModuleData("Шкаф ШН-600", 2, 10001, "Белый глянец", "милана", ExportModuleType::Other, 0, "", "A-600");
  const ordered_json table = engine::JsonParseOrdered(exporter->ConvertPricesToJson(OrderedExportLines(router->exportModulesData)));

  std::vector<std::string> members;
  for (const auto& [key, value] : table.items()) members.push_back(key);
  EXPECT_EQ(members, (std::vector<std::string>{"columnsSize", "rows"}));
  EXPECT_EQ(table["columnsSize"], ordered_json::parse(R"([{"number": 2, "size": 6000}, {"number": 4, "size": 12000}])"));
  const ordered_json& rows = table["rows"];
  // An ASSERT, because the indexing up to rows[3] below needs four rows.
  ASSERT_EQ(rows.size(), 4u);
  std::vector<std::string> rowMembers;
  for (const auto& [key, value] : rows[0].items()) rowMembers.push_back(key);
  EXPECT_EQ(rowMembers, (std::vector<std::string>{"exportModuleCells", "rowNumber"}));

  // Row numbers do not follow the array order: the header is 7, the lines start at 10, and the
  // total, last in the array, is 9.
  EXPECT_EQ(rows[0]["rowNumber"], 7);
  const std::vector<std::string> header = {"Фото", "Наименование изделия", "Габариты, мм", "Расцветка/наименование",
                                           "Артикул", "Спец.условия (Новинка/Стоп-Лист/Снимается с пр-ва)", "Вес, кг",
                                           "Объем, м3", "Кол-во мест,шт.", "Цена", "Количество для заказа, шт.",
                                           "Стоимость,руб.", "Общий вес, кг.", "Общий объем, кг"};
  const auto headerCells = Cells(rows[0]);
  ASSERT_EQ(headerCells.size(), 14u);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(headerCells[i], std::make_pair(i + 1, header[i]));

  EXPECT_EQ(rows[1]["rowNumber"], 10);
  // The price in column 10 is worked back from the merged line, 15001.5 / 3 = 5000.5, and written
  // with a decimal comma. Columns without a value have no cell at all.
  EXPECT_EQ(Cells(rows[1]), (std::vector<std::pair<int, std::string>>{
                                {2, "Шкаф ШН-600"}, {4, "Белый глянец"}, {5, "A-600"}, {10, "5000,5"}, {11, "3"}, {12, "15001,5"}}));
  EXPECT_EQ(rows[2]["rowNumber"], 11);
  EXPECT_EQ(Cells(rows[2]), (std::vector<std::pair<int, std::string>>{
                                {2, "Крышка 38"}, {4, "Дуб сонома"}, {5, "L-38"}, {10, "1200"}, {11, "1"}, {12, "1200"}}));
  EXPECT_EQ(rows[3]["rowNumber"], 9);
  // 3 + 1 pieces, and 15001.5 + 1200 = 16201.5.
  EXPECT_EQ(Cells(rows[3]), (std::vector<std::pair<int, std::string>>{{1, "ИТОГО"}, {11, "4"}, {12, "16201,5"}}));
}

TEST_F(VantaExportTest, WithoutARouterTheAlertSaysToLoadPricesFirst) {
  // No vantaRouter is assigned to this exporter. The fixture's router exists beside it but holds
  // no lines either.
  VantaExport* alone = engine::SceneObject::Create("VantaExport2")->AddComponent<VantaExport>();
  alone->Export();
  ExpectTheAlert();
}

TEST_F(VantaExportTest, TheRoutersLinesAreClearedBeforeTheRoomIsPricedAgain) {
  // A leftover line: if Export kept it, the map would not be empty afterwards and there would be
  // something to export instead of the alert.
  router->AddModuleData("Шкаф", 1, 100, "", "", ExportModuleType::Other, 0, "", "");
  exporter->vantaRouter = router;
  exporter->Export();  // no placed piece records a line again
  EXPECT_TRUE(router->exportModulesData.empty());
  ExpectTheAlert();
}

}  // namespace
}  // namespace DuduverudIzeriv
