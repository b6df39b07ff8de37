// The wardrobe estimate as the project stores it: its record read back field for field, its five
// tables and titles, the doors' section lines numbered from 0, door sizes kept to 2 decimals, and
// texts that give no record; a complex piece's parts table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/JsonUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/estimates/EstimateCupboardController.h"
#include "prices/estimates/FurnitureEstimateManager.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;

std::vector<std::string> Cells(const TableRowDescription& row) {
  std::vector<std::string> cells;
  for (const TableCellDescription& cell : row.tableCellDescriptions) cells.push_back(cell.text);
  return cells;
}

EstimateCupboardModel Wardrobe() {
  EstimateCupboardModel m;
  m.name = "Шкаф 1";
  m.size = FurnitureSize(2.4f, 2.6f, 0.6f);
  m.slidingSystem = "Система";
  m.material = "Дуб";
  m.backWallMaterial = "Белый";
  m.doorsEstimate.slidingSystem = "Система";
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
  EXPECT_FLOAT_EQ(back->doorsEstimate.doors[0].size.x, 1.23f);
  EXPECT_EQ(back->socole.name, "Ножки");
  EXPECT_TRUE(back->innerParts.empty());
  EXPECT_TRUE(back->sideParts.empty());
  EXPECT_EQ(EstimateCupboardController::SerializeToJson(*back), json);

  engine::World world;
  auto& controller = *engine::SceneObject::Create("Estimates")->AddComponent<EstimateCupboardController>();
  std::vector<std::string> titles;
  const std::vector<OptionalTable> tables = controller.ShowCupboardEstimation(json, titles);
  ASSERT_EQ(tables.size(), 5u);
  EXPECT_EQ(titles, (std::vector<std::string>{"Шкаф", "Боковые полки", "Боковые части", "Двери", "Внутренние элементы"}));
  ASSERT_TRUE(tables[0]);
  EXPECT_EQ(Cells(*(*tables[0])[1]), (std::vector<std::string>{"Стенка", "2600x600", "Дуб", "1500"}));
  EXPECT_FALSE(tables[1]) << "no side boxes";
  EXPECT_FALSE(tables[2]);
  ASSERT_TRUE(tables[3]);
  ASSERT_EQ(tables[3]->size(), 3u);
  EXPECT_EQ(Cells(*(*tables[3])[0]), (std::vector<std::string>{"Размер", "Количество секций", "Размер секций"}));
  EXPECT_EQ(Cells(*(*tables[3])[1])[0], "1,23x2,5");
  EXPECT_EQ(Cells(*(*tables[3])[1])[2], "Секция 0 0,8 Зеркало \nСекция 1 0,8 Зеркало \nСекция 2 0,8 Зеркало \n");
  EXPECT_EQ(Cells(*(*tables[3])[2])[2], "Секция 0 1,2 Дуб \nСекция 1 1,3 Дуб \n");
  ASSERT_TRUE(tables[4]);
  EXPECT_EQ(tables[4]->size(), 1u) << "no inner furniture: the header only";
}

TEST(ConstructorEstimateTest, ATextThatGivesNoRecordIsLoggedAndShowsNothing) {
  engine::World world;
  auto& controller = *engine::SceneObject::Create("Estimates")->AddComponent<EstimateCupboardController>();
  for (const char* text : {"", "{\"name\": ", "[1, 2]"}) {
    SCOPED_TRACE(text);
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
  const TableRows none = FurnitureEstimateManager::ShowComplexFurnitureEstimate(nullptr, title);
  EXPECT_TRUE(none.empty());
  TableRows header;
  header.push_back(std::make_shared<TableRowDescription>());
  EXPECT_FALSE(manager.ShowEstimateView(header, "Шкаф", "Шкаф"));
  EXPECT_FALSE(manager.ShowEstimateView(std::nullopt, "Шкаф", "Шкаф"));
  EXPECT_FALSE(manager.ShowEstimateView(std::vector<OptionalTable>{header}, {"Шкаф"}, "Шкаф"));
  EXPECT_EQ(DoorEstimate(1, 2, 2).ToString(), "Размер 1x2Кол-во секций 2: 1 0  2 0  ");
}

}  // namespace
