// «Демо Trellhaven»'s price list: read by the Trellhaven router, it prices each demo piece from
// the parts the program gives a piece without colour choices, and reports the chair's seat,
// which the list has in its fabric colours only.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/trellhaven/TrellhavenRouter2.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace {

using DuduverudIzeriv::PartsDictionary;
using DuduverudIzeriv::TrellhavenRouter2;

TEST(TrellhavenDemoPrices, EveryDemoPieceIsPricedFromItsRowsAndTheChairsSeatIsReported) {
  engine::World world;
  auto* router = engine::SceneObject::Create(demo_factory::kTrellhavenRouter)->AddComponent<TrellhavenRouter2>();
  ASSERT_TRUE(router->Read(demo_factory::TrellhavenDemoPriceList()));
  struct Piece {
    const char* name;
    float price;
    std::vector<std::string> misses;
  } pieces[] = {
      {"Стол СТЖ-00 Кесмо", 8900, {}},
      {"Стул кухонный Рио", 2400, {"сидение для стула"}},
      {"Табурет Рио", 2100, {}},
      {"Кровать Нестра 1600", 24500, {}},
      {"Шкаф-купе Сарво Люкс 1800", 31900, {}},
  };
  for (const Piece& p : pieces) {
    SCOPED_TRACE(p.name);
    // What a demo box's piece hands its router: its name, an empty colour, no carcass colour.
    EXPECT_FLOAT_EQ(router->GetModulePrice(PartsDictionary{{"Корпус", p.name}, {"Цвет", ""}}), p.price);
    std::vector<std::string> misses;
    for (const auto& item : router->NotFoundModulePrice().notFoundedElements) misses.push_back(item.name);
    EXPECT_EQ(misses, p.misses);
  }
  // Every line the pricings recorded, and every row in the list of all prices.
  EXPECT_EQ(router->exportModulesData.size(), 6u);
  // The pieces' eight rows, the kitchen's (four carcasses, five fronts, one the end panel, a
  // closer, a worktop and a cornice), the bedroom's chest and the hallway's wardrobe.
  EXPECT_EQ(router->GetAllModulesPrice().size(), 22u);
  EXPECT_FLOAT_EQ(router->GetAllModulesPrice().at("Шкаф-купе Сарво Люкс 1800 венге"), 31900);
}

}  // namespace
