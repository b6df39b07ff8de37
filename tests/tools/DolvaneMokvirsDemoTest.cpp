// The demo price data of «Демо Dolvane» and «Демо Mokvirs» as their readers take it: the CSV
// priced by the demo items' vendor codes, and the product list priced by the pieces' parts.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/dolvane/CsvReaderDolvane.h"
#include "prices/factories/mokvirs/MokvirsRouter.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace DuduverudIzeriv {
namespace {

TEST(DolvaneMokvirsDemoTest, TheDemoPricesPriceTheDemoItems) {
  engine::World world;
  auto* dolvane = engine::SceneObject::Create("DolvaneDemoRouter")->AddComponent<CsvReaderDolvane>();
  ASSERT_TRUE(dolvane->Read(demo_factory::DolvaneDemoPriceList()));
  dolvane->SetMarkup(10);
  // One row per vendor code: its price with the markup.
  EXPECT_FLOAT_EQ(dolvane->GetModulePrice("DF-10301", PartsDictionary{{"Корпус", "Шкаф Д-1"}}), 13750.0f);
  EXPECT_FLOAT_EQ(dolvane->GetModulePrice("DF-10302", PartsDictionary{}), 4730.0f);
  // Two codes: the carcass and the facade row, with the markup.
  EXPECT_FLOAT_EQ(dolvane->GetModulePrice("DF-10301,DF-10301-F", PartsDictionary{{"Корпус", "x"}, {"Фасад", "y"}}),
                  13750.0f + 2310.0f);

  auto* mokvirs = engine::SceneObject::Create("MokvirsDemoRouter")->AddComponent<MokvirsRouter>();
  mokvirs->mokvirColorMapper = MokvirColorMapper::FromJson(demo_factory::MokvirsDemoColors());
  mokvirs->HandleProductsLoaded(ReadMokvirsProducts(demo_factory::MokvirsDemoProducts()));
  mokvirs->SetMarkup(10);
  EXPECT_FLOAT_EQ(mokvirs->GetModulePrice(PartsDictionary{{"Корпус", "Стол растущий"}, {"Цвет", "белый"}}), 17490.0f);
  EXPECT_FLOAT_EQ(mokvirs->GetModulePrice(PartsDictionary{{"Корпус", "Подушка"}, {"Цвет", "белый"}}), 2090.0f);
  EXPECT_FLOAT_EQ(mokvirs->GetModulePrice(PartsDictionary{{"Корпус", "Комод"}, {"Цвет", "Аква"}, {"Модульная система", "Лучик"}}),
                  26290.0f);
  // The demo pieces as placed alone in their first carcass colour: the chest outside a collection
  // is found by its name and that colour.
  const PartsDictionary alone{{"Корпус", "Комод"}, {"Корпус цвет", "Белый"}, {"Цвет", "Белый"}, {"Комплексный", ""},
                              {"Ориентация", ""}, {"Добавочные элементы", ""}, {"Размер", "800x900x450"}};
  EXPECT_FLOAT_EQ(mokvirs->GetModulePrice(alone), 24090.0f);
}

}  // namespace
}  // namespace DuduverudIzeriv
