// The export records that carry a constructed piece's tables to the spreadsheet or PDF front end,
// and the furniture tables' export, which sends every estimate window's tables through them.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/export/ExportData.h"
#include "prices/export/ExportManagers.h"

namespace DuduverudIzeriv {
namespace {

// The cells of a table, row by row ("-" for an empty cell).
std::vector<std::string> CellsOf(const EstimateTable& table) {
  // The cells are flattened into one list, so the shape is lost: a table of 2 by 2 and one of 4 by
  // 1 with the same texts compare equal.
  std::vector<std::string> cells;
  for (const std::optional<std::string>& cell : table.cells) cells.push_back(cell ? *cell : "-");
  return cells;
}

// One recorded export call. A single table is stored as a list of one, so the list flag is what
// tells which overload was called.
struct Sent {
  std::vector<std::vector<std::string>> tables;
  std::vector<std::string> titles;
  bool list = false;
};

// Stands at the receiving end of the export records and stores each call in order, with the tables
// already turned into plain texts for comparison.
struct RecordingExportTo : IExportTo {
  std::vector<Sent> sent;
  void ExportFurniture(const EstimateTable& furnitures, const std::vector<std::string>& titles) override {
    sent.push_back({{CellsOf(furnitures)}, titles, false});
  }
  void ExportFurniture(const std::vector<EstimateTable>& furnituresList, const std::vector<std::string>& titles) override {
    // Starts with no tables and adds one entry per table, so an empty list of tables is still
    // recorded as a call.
    Sent one{{}, titles, true};
    for (const EstimateTable& table : furnituresList) one.tables.push_back(CellsOf(table));
    sent.push_back(one);
  }
};

// A spreadsheet front end that keeps what it is given instead of asking the estimate server.
class RecordingExcel : public ExcelExportManager {
 public:
  RecordingExportTo recorded;
  // Both overloads are overridden and passed to the recorder, so neither the single table nor the
  // list reaches the base class.
  void ExportFurniture(const EstimateTable& furnitures, const std::vector<std::string>& titles) override {
    recorded.ExportFurniture(furnitures, titles);
  }
  void ExportFurniture(const std::vector<EstimateTable>& furnituresList, const std::vector<std::string>& titles) override {
    recorded.ExportFurniture(furnituresList, titles);
  }
};

// Fills the table row by row: in a table of 2 by 2 the third text, index 2, becomes the first cell
// of the second row. There must be no more texts than rows times columns, because the index is not
// checked.
EstimateTable TableOf(int rows, int columns, const std::vector<std::string>& cells) {
  EstimateTable table(rows, columns);
  for (std::size_t i = 0; i < cells.size(); ++i) table.cells[i] = cells[i];
  return table;
}

TEST(ExportData, EachRecordHandsItsTablesAndTitlesToTheMatchingExport) {
  RecordingExportTo to;
  ExportComplexFurniture complex(TableOf(2, 2, {"Наименование", "Цена", "Ножка", "100"}));
  EXPECT_TRUE(complex._titles.empty()) << "the constructor sets the table only";
  complex._titles = {"Стол"};
  complex.Export(to);
  // This record holds a list of tables, so its Export must pick the overload for lists, even
  // though the tables differ in size.
  ExportCupboardFurniture cupboard({TableOf(1, 1, {"Шкаф"}), TableOf(2, 1, {"Двери", "Дверь 1"})});
  cupboard._titles = {"Шкаф", "Боковые полки", "Двери"};
  cupboard.Export(to);
  ASSERT_EQ(to.sent.size(), 2u);
  EXPECT_FALSE(to.sent[0].list);
  EXPECT_EQ(to.sent[0].tables, (std::vector<std::vector<std::string>>{{"Наименование", "Цена", "Ножка", "100"}}));
  EXPECT_EQ(to.sent[0].titles, (std::vector<std::string>{"Стол"}));
  EXPECT_TRUE(to.sent[1].list);
  EXPECT_EQ(to.sent[1].tables, (std::vector<std::vector<std::string>>{{"Шкаф"}, {"Двери", "Дверь 1"}}));
  EXPECT_EQ(to.sent[1].titles.size(), 3u) << "the titles need not pair with the tables";
}

TEST(ExportData, TheFurnitureTablesReachTheSpreadsheetAsRectangularTablesWithTheirTitles) {
  engine::World world;
  auto& object = *engine::SceneObject::Create("Exports");
  auto* excel = object.AddComponent<RecordingExcel>();
  auto* tables = object.AddComponent<FurnitureTablesExport>();
  // The recorder has to be in place before the first export, since the tables are sent through
  // this pointer.
  tables->excel = excel;
  // A short row's missing cell is sent empty.
  tables->ExportFurniture(false, TextGrid{{"Наименование", "Цена"}, {"Полка"}}, {"Шкаф"});
  // Two grids of different size, 1 by 1 and 2 by 1, go out together.
  tables->ExportFurniture(false, std::vector<TextGrid>{{{"Модули"}}, {{"Столешница"}, {"60"}}}, {"Модули", "Столешница"});
  // Two calls make two entries: the list arrives as one export and is not split into one per
  // table.
  ASSERT_EQ(excel->recorded.sent.size(), 2u);
  // The second row has one text for two columns, so the fourth cell is empty and reads "-".
  EXPECT_EQ(excel->recorded.sent[0].tables, (std::vector<std::vector<std::string>>{{"Наименование", "Цена", "Полка", "-"}}));
  EXPECT_EQ(excel->recorded.sent[0].titles, (std::vector<std::string>{"Шкаф"}));
  EXPECT_TRUE(excel->recorded.sent[1].list);
  EXPECT_EQ(excel->recorded.sent[1].tables, (std::vector<std::vector<std::string>>{{"Модули"}, {"Столешница", "60"}}));
  EXPECT_EQ(excel->recorded.sent[1].titles, (std::vector<std::string>{"Модули", "Столешница"}));
}

}  // namespace
}  // namespace DuduverudIzeriv
