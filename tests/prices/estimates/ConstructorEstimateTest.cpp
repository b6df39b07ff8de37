// The wardrobe estimate as the project stores it: its record read back field for field, its five
// tables and titles, the doors' section lines numbered from 0, door sizes kept to 2 decimals, and
// texts that give no record; a complex piece's parts table; the doors table of a door set, the
// kitchen's two tables and the grids the exporter hands to the export managers.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/JsonUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "constructors/cupboard/doors/CDCDoorObject.h"
#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "core/base/Provider.h"
#include "prices/estimates/EstimateCupboardController.h"
#include "prices/estimates/EstimateManager.h"
#include "prices/estimates/FurnitureConstructorEstimates.h"
#include "prices/estimates/FurnitureEstimateManager.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;

// Takes the texts out of a row's cells in order, so that a whole row can be compared with a
// literal list and a wrong cell count fails too.
std::vector<std::string> Cells(const TableRowDescription& row) {
  std::vector<std::string> cells;
  for (const TableCellDescription& cell : row.tableCellDescriptions) cells.push_back(cell.text);
  return cells;
}

// The record the storage test starts from. It has one part, two doors with different section
// counts and a socle, while its inner and side parts stay empty, so that filled and empty tables
// both occur.
EstimateCupboardModel Wardrobe() {
  EstimateCupboardModel m;
  m.name = "Шкаф 1";
  m.size = FurnitureSize(2.4f, 2.6f, 0.6f);
  m.slidingSystem = "Система";
  m.material = "Дуб";
  m.backWallMaterial = "Белый";
  m.doorsEstimate.slidingSystem = "Система";
  // The third argument is the section count: the loop below writes sections by index and relies on
  // the constructor having made three entries. The width has four decimals so that the rounding in
  // the stored text shows.
  DoorEstimate first(1.2345f, 2.5f, 3);
  for (int i = 0; i < 3; ++i) first.sections[static_cast<std::size_t>(i)] = SegmentEstimate(0.8f, "Зеркало");
  DoorEstimate second(1.2f, 2.5f, 2);
  second.sections = {SegmentEstimate(1.2f, "Дуб"), SegmentEstimate(1.3f, "Дуб")};
  m.doorsEstimate.doors = {first, second};
  m.parts.push_back({});
  m.parts[0].name = "Стенка";
  m.parts[0].size = "2600x600";
  m.parts[0].materialName = "Дуб";
  m.parts[0].price = 1500;
  m.socole = SocoleEstimate("Ножки", 400);
  m.totalPrice = 25000;
  return m;
}

TEST(ConstructorEstimateTest, AStoredWardrobeEstimateReadsBackAndGivesItsFiveTables) {
  const std::string json = EstimateCupboardController::SerializeToJson(Wardrobe());
  const auto back = EstimateCupboardController::DeserializeFromJson(json);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name, "Шкаф 1");
  // 1.2345 was written with two decimals, so 1.23 comes back; the record read is not bit for bit
  // the one stored.
  EXPECT_FLOAT_EQ(back->doorsEstimate.doors[0].size.x, 1.23f);
  EXPECT_EQ(back->socole.name, "Ножки");
  EXPECT_TRUE(back->innerParts.empty());
  EXPECT_TRUE(back->sideParts.empty());
  // Writing the record read back gives the same text: 1.23 rounds to itself, so values lose
  // precision on the first save only.
  EXPECT_EQ(EstimateCupboardController::SerializeToJson(*back), json);

  // Scene objects are created without naming a world, so the world is made first and outlives
  // their use in the test.
  engine::World world;
  auto& controller = *engine::SceneObject::Create("Estimates")->AddComponent<EstimateCupboardController>();
  std::vector<std::string> titles;
  // Five titles come back even where a table is absent, so a title and its table share an index.
  const std::vector<OptionalTable> tables = controller.ShowCupboardEstimation(json, titles);
  ASSERT_EQ(tables.size(), 5u);
  EXPECT_EQ(titles, (std::vector<std::string>{"Шкаф", "Боковые полки", "Боковые части", "Двери", "Внутренние элементы"}));
  ASSERT_TRUE(tables[0]);
  EXPECT_EQ(Cells(*(*tables[0])[1]), (std::vector<std::string>{"Стенка", "2600x600", "Дуб", "1500"}));
  // Empty content shows in two ways: the two side tables are absent altogether, while the inner
  // furniture's table below is present with its header row alone.
  EXPECT_FALSE(tables[1]) << "no side boxes";
  EXPECT_FALSE(tables[2]);
  ASSERT_TRUE(tables[3]);
  ASSERT_EQ(tables[3]->size(), 3u);
  EXPECT_EQ(Cells(*(*tables[3])[0]), (std::vector<std::string>{"Размер", "Количество секций", "Размер секций"}));
  // Sizes are written with a decimal comma and without trailing zeros: 1.23 by 2.5 becomes
  // "1,23x2,5".
  EXPECT_EQ(Cells(*(*tables[3])[1])[0], "1,23x2,5");
  EXPECT_EQ(Cells(*(*tables[3])[1])[2], "Секция 0 0,8 Зеркало \nСекция 1 0,8 Зеркало \nСекция 2 0,8 Зеркало \n");
  EXPECT_EQ(Cells(*(*tables[3])[2])[2], "Секция 0 1,2 Дуб \nСекция 1 1,3 Дуб \n");
  ASSERT_TRUE(tables[4]);
  EXPECT_EQ(tables[4]->size(), 1u) << "no inner furniture: the header only";
}

TEST(ConstructorEstimateTest, ATextThatGivesNoRecordIsLoggedAndShowsNothing) {
  engine::World world;
  auto& controller = *engine::SceneObject::Create("Estimates")->AddComponent<EstimateCupboardController>();
  // Three ways to give no record: no text at all, an object cut off in the middle, and complete
  // JSON that is an array and not an object.
  for (const char* text : {"", "{\"name\": ", "[1, 2]"}) {
    SCOPED_TRACE(text);
    // A new capture for each text, so that an error logged for one cannot satisfy the check for
    // the next.
    testing_support::LogCapture log;
    std::vector<std::string> titles;
    EXPECT_TRUE(controller.ShowCupboardEstimation(text, titles).empty());
    EXPECT_TRUE(titles.empty());
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Cupboard estimation DeserializeFromJson "));
  }
  testing_support::LogCapture log;
  EXPECT_FALSE(controller.GetCupboardEstimation("Шкаф"));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No cupboard estimation"));
}

TEST(ConstructorEstimateTest, AHeaderOnlyTableIsNotShown) {
  engine::World world;
  auto& manager = *engine::SceneObject::Create("Estimates")->AddComponent<FurnitureEstimateManager>();
  std::string title;
  // A null piece gives no rows, not even a header, unlike the doors table, which keeps its header
  // for a null set.
  const TableRows none = EstimateComplexFurnitureController::ShowComplexFurnitureEstimate(nullptr, title);
  EXPECT_TRUE(none.empty());
  TableRows header;
  // One row is a header without data. The single table, the absent one and a list holding only
  // such a table are refused alike.
  header.push_back(std::make_shared<TableRowDescription>());
  EXPECT_FALSE(manager.ShowEstimateView(header, "Шкаф", "Шкаф"));
  EXPECT_FALSE(manager.ShowEstimateView(std::nullopt, "Шкаф", "Шкаф"));
  EXPECT_FALSE(manager.ShowEstimateView(std::vector<OptionalTable>{header}, {"Шкаф"}, "Шкаф"));
  // This text counts sections from 1, whereas the tables' section lines count from 0. Sections not
  // filled in read as width 0 with an empty material.
  EXPECT_EQ(DoorEstimate(1, 2, 2).ToString(), "Размер 1x2Кол-во секций 2: 1 0  2 0  ");
}

// What reaches the export managers: one call per export, with its grids and titles.
struct RecordedExport : IFurnitureTablesExport {
  struct Call {
    bool pdf = false;
    std::vector<TextGrid> grids;
    std::vector<std::string> titles;
    // Tells which overload was called: a single grid is stored as a list of one, so the grids
    // alone could not show it.
    bool single = false;
  };
  std::vector<Call> calls;
  void ExportFurniture(bool pdf, const TextGrid& grid, const std::vector<std::string>& titles) override {
    calls.push_back({pdf, {grid}, titles, true});
  }
  void ExportFurniture(bool pdf, const std::vector<TextGrid>& grids, const std::vector<std::string>& titles) override {
    calls.push_back({pdf, grids, titles, false});
  }
};

TEST(ConstructorEstimateTest, TheDoorsTableNumbersDoorsFromOneAndSectionsFromZero) {
  DoorsEstimate doors;
  DoorEstimate first(1.2f, 2.5f, 3);
  for (std::size_t i = 0; i < 3; ++i) first.sections[i] = SegmentEstimate(0.8f, "Зеркало");
  first.materialName = "Алюминий";
  DoorEstimate second(1.2f, 2.5f, 2);
  // The second section has no material, yet its line keeps both separators, hence the two spaces
  // in the expected "1,3  \n".
  second.sections = {SegmentEstimate(1.2f, "Дуб"), SegmentEstimate(1.3f, "")};
  doors.doors = {first, second};
  std::string title;
  const TableRows table = EstimateDoorsController::EstimateDoors(doors, title);
  EXPECT_EQ(title, "Двери");
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(Cells(*table[0]), (std::vector<std::string>{"Наименование", "Размеры", "Материал", "Количество секций", "Секции"}));
  EXPECT_EQ(Cells(*table[1]), (std::vector<std::string>{"Дверь 1", "1,2x2,5", "Алюминий", "3",
                                                        "Секция 0 0,8 Зеркало \nСекция 1 0,8 Зеркало \nСекция 2 0,8 Зеркало \n"}));
  EXPECT_EQ(Cells(*table[2]), (std::vector<std::string>{"Дверь 2", "1,2x2,5", "", "2", "Секция 0 1,2 Дуб \nСекция 1 1,3  \n"}));
  for (const auto& row : table)
    for (const TableCellDescription& cell : row->tableCellDescriptions) EXPECT_FALSE(cell.isEditable);
}

TEST(ConstructorEstimateTest, ADoorSetGivesOneDoorPerDoorWithItsSectionsAndSizesToTwoDecimals) {
  engine::World world;
  auto& set = *engine::SceneObject::Create("Doors")->AddComponent<Cupboard::Doors::CupboardDoorsConstuctor>();
  set.Init(3);
  // One size has more than two decimals, so the estimate can match only if it rounds: 3.7037 would
  // become 3.7.
  set.SetWidthHeight(2.5f, 3.7037f);
  set.SetDoorsSegmentsCount(2);
  const std::vector<Cupboard::Doors::CDCDoorObject*> doors = set.Doors();
  ASSERT_EQ(doors.size(), 3u);
  const DoorsEstimate estimate = EstimateDoorsController::DoorsEstimateOf(&set);
  ASSERT_EQ(estimate.doors.size(), 3u);
  for (std::size_t i = 0; i < doors.size(); ++i) {
    SCOPED_TRACE(i);
    const DoorEstimate& door = estimate.doors[i];
    // The expected size comes from the door itself, rounded to hundredths, so the test does not
    // depend on how the set divides its width among three doors.
    EXPECT_FLOAT_EQ(door.size.x, std::nearbyint(doors[i]->Width() * 100) / 100);
    EXPECT_FLOAT_EQ(door.size.y, std::nearbyint(doors[i]->Height() * 100) / 100);
    EXPECT_EQ(door.sections.size(), static_cast<std::size_t>(doors[i]->SegmentsCount()));
    EXPECT_EQ(door.materialName, "") << "a box material without a texture";
  }
  EXPECT_TRUE(EstimateDoorsController::DoorsEstimateOf(nullptr).doors.empty());
  std::string title;
  EXPECT_EQ(EstimateDoorsController::FillDoorsEstimateData(nullptr, title).size(), 1u) << "no set: the header only";
}

TEST(ConstructorEstimateTest, AKitchenShowsTwoTablesAndExportsOnlyThoseWithRows) {
  engine::World world;
  auto& managers = *engine::SceneObject::Create("Managers");
  auto* estimates = managers.AddComponent<EstimateManager>();
  auto* manager = managers.AddComponent<FurnitureEstimateManager>();
  RecordedExport recorded;
  // The estimate code finds its exporter through this provider, so the recorder stands in for the
  // real managers and collects what they would be given.
  Provider<IFurnitureTablesExport>::Set([&recorded]() -> IFurnitureTablesExport* { return &recorded; });

  std::string title;
  const TableRows tabletop = KitchenEstimateController::FillKitchenTableTopEstimate(nullptr, title);
  EXPECT_EQ(title, "Столешница");
  ASSERT_EQ(tabletop.size(), 1u);
  EXPECT_EQ(Cells(*tabletop[0]), (std::vector<std::string>{"Размер столешницы", "Площадь столешницы",
                                                           "Наименование материала", "Цена кв.м", "Стоимость"}));
  // The same title variable is passed again and overwritten; it names the table built last.
  const TableRows modules = KitchenEstimateController::FillModulesEstimate({}, title);
  EXPECT_EQ(title, "Модули");
  EXPECT_EQ(Cells(*modules[0]), (std::vector<std::string>{"Наименование", "Размер", "Материал", "Стоимость"}));

  // A kitchen without modules: the modules table has its header only and is left out of the grids.
  manager->ShowKitcheEstimate(nullptr, {});
  EXPECT_EQ(estimates->Exporter(), manager->_furnitureExporter.Get()) << "the kitchen's tables are the ones exported";
  // The click goes through the manager to the exporter registered by the call above, which is how
  // the kitchen's grids reach the recorder.
  estimates->OnPdfExportClick();
  ASSERT_EQ(recorded.calls.size(), 1u);
  EXPECT_TRUE(recorded.calls[0].pdf);
  EXPECT_FALSE(recorded.calls[0].single);
  EXPECT_TRUE(recorded.calls[0].grids.empty()) << "both tables have their header only";
  // Titles are passed on unfiltered: both names arrive although neither table got a grid.
  EXPECT_EQ(recorded.calls[0].titles, (std::vector<std::string>{"Столешница", "Модули"}));
  // Drops the function, which refers to the local recorder.
  Provider<IFurnitureTablesExport>::Set({});
}

TEST(ConstructorEstimateTest, TheExporterKeepsTheGridsOfTheTablesLastShown) {
  engine::World world;
  auto& exporter = *engine::SceneObject::Create("Exporter")->AddComponent<EstimateFurnitureExporter>();
  RecordedExport recorded;
  Provider<IFurnitureTablesExport>::Set([&recorded]() -> IFurnitureTablesExport* { return &recorded; });
  TableRows wardrobe;
  AddEstimateRow(wardrobe, {"Наименование", "Стоимость"});
  AddEstimateRow(wardrobe, {"Стенка", "1500"});
  AddEstimateRow(wardrobe, {"Полка"});  // short: its missing cell is empty
  TableRows header;
  AddEstimateRow(header, {"Размер"});
  // Of four tables the second is absent and the third has a header only, so two grids remain and
  // grid 1 is the fourth table. The list overload also marks the export as that of cupboards.
  exporter.SetFurnitureForExport({wardrobe, std::nullopt, header, wardrobe}, {"Шкаф", "Боковые полки", "Двери", "Ещё"});
  EXPECT_EQ(exporter.currentExportEstimate, EstimateFurnitureExporter::ExportEstimate::Cupboards);
  ASSERT_EQ(exporter.Grids().size(), 2u) << "absent and header-only tables get no grid";
  // The third row was given one cell and is filled up to the header's two columns, so the grid is
  // rectangular.
  EXPECT_EQ(exporter.Grids()[0], (TextGrid{{"Наименование", "Стоимость"}, {"Стенка", "1500"}, {"Полка", ""}}));
  EXPECT_EQ(exporter.Titles().size(), 4u) << "the titles stay as given";
  exporter.ExportToExcel();
  ASSERT_EQ(recorded.calls.size(), 1u);
  EXPECT_FALSE(recorded.calls[0].pdf);
  EXPECT_EQ(recorded.calls[0].grids.size(), 2u);

  // The overload for one table replaces the earlier grids and titles and changes the export kind.
  // It keeps a table that has only its header, where the list overload leaves it out.
  exporter.SetFurnitureForExport(header, "Двери");
  EXPECT_EQ(exporter.currentExportEstimate, EstimateFurnitureExporter::ExportEstimate::ComplexFurniture);
  exporter.ExportToPdf();
  ASSERT_EQ(recorded.calls.size(), 2u);
  EXPECT_TRUE(recorded.calls[1].single);
  EXPECT_EQ(recorded.calls[1].grids, (std::vector<TextGrid>{{{"Размер"}}}));
  EXPECT_EQ(recorded.calls[1].titles, (std::vector<std::string>{"Двери"}));

  // Without the export managers nothing is sent and nothing breaks.
  Provider<IFurnitureTablesExport>::Set({});
  testing_support::LogCapture log;
  exporter.ExportToPdf();
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "No furniture estimate export"));
}

}  // namespace

