// «Демо Halvorkasten»'s demo data as the program takes it: the retailer's catalog through the
// router's tabletop part (the tabletops of the three shapes, a skirting and the kitchen left out),
// and the router's own list text read as the price manager reads its cache, pricing the pieces'
// parts as the placed cards give them (length, tabletop group and decor, shape, side).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/halvorkasten/HalvorkastenRouter.h"
#include "prices/model/HalvorkastenShopPrice.h"
#include "prices/model/JsonPriceData.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace DuduverudIzeriv {
namespace {

TEST(HalvorkastenDemo, TheCatalogsTabletopPartHoldsTheTabletopsOfTheThreeShapes) {
  const HalvorkastenShopPrice catalog = HalvorkastenShopPrice::FromJsonText(demo_factory::HalvorkastenDemoCatalog());
  const auto part = catalog.GetHalvorkastenTabletop();
  ASSERT_TRUE(part.has_value());
  HalvorkastenParser list;
  list.ParesTabletop(*part);
  std::set<std::string> shapes, codes;
  for (const HalvorkastenTabletop& row : list.tabletops) {
    shapes.insert(row.type);
    codes.insert(row.code);
    EXPECT_EQ(row.weight, "38") << row.fullName;
    EXPECT_EQ(row.color, "дуб светлый") << row.fullName;
  }
  EXPECT_EQ(shapes, (std::set<std::string>{"прямая", "угол", "радиус"}));
  EXPECT_EQ(codes.count("HK-PFP-30"), 0u) << "the skirting is no tabletop";
  EXPECT_EQ(codes.count("HK-K-1"), 0u) << "the kitchen is not in the tabletop part";
  EXPECT_EQ(list.tabletops.size(), 5u);
  // The router's own text is the same list.
  EXPECT_EQ(nlohmann::json::parse(demo_factory::HalvorkastenDemoPriceList()), nlohmann::json::parse(list.ToJson().dump()));
}

TEST(HalvorkastenDemo, TheCachedListPricesEachShapeAsTheCardsGiveTheirParts) {
  HalvorkastenRouter::Register();
  engine::World world;
  auto* router = engine::SceneObject::Create(demo_factory::kHalvorkastenRouter)->AddComponent<HalvorkastenRouter>();
  JsonPriceData data;
  data.json = demo_factory::HalvorkastenDemoPriceList();
  router->FillDictionary(data);
  ASSERT_EQ(router->parser.tabletops.size(), 5u);
  struct Case {
    const char* piece;
    const char* length;
    const char* mm;
    const char* side;
    float price;
    const char* code;
  };
  for (const Case& c : {Case{"Столешница прямая", " 1,2", "1200", "прав.", 4200.0f, "HK-ST-120"},
                        Case{"Столешница прямая", " 1,2", "1200", "", 4200.0f, "HK-ST-120"},
                        Case{"Столешница угловая", " 1", "1000", "лев.", 6900.0f, "HK-UG-100-L"},
                        Case{"Столешница угловая", " 1", "1000", "прав.", 6900.0f, "HK-UG-100-R"},
                        Case{"Столешница радиусная", " 0,9", "900", "прав.", 5600.0f, "HK-RD-090-R"}}) {
    SCOPED_TRACE(std::string(c.piece) + " " + c.side);
    router->ClearExportModulesData();
    const std::string top = std::string("Столешница 38мм|Дуб светлый|") + c.mm;
    const PartsDictionary parts{{"Корпус", c.piece}, {"Столешница", c.length}, {"Столешница2", top},
                                {"Столешница3", top}, {"Ориентация", c.side}};
    EXPECT_FLOAT_EQ(router->GetModulePrice(parts), c.price);
    ASSERT_EQ(router->exportModulesData.size(), 1u);
    EXPECT_EQ(router->exportModulesData.begin()->second.vendorCode, c.code);
  }
  // A decor the retailer does not sell: no price, the tabletop reported missing.
  router->ClearExportModulesData();
  EXPECT_FLOAT_EQ(router->GetModulePrice({{"Корпус", "Столешница прямая"}, {"Столешница", " 1,2"},
                                          {"Столешница2", "Столешница 38мм|Белый|1200"}}),
                  0.0f);
  EXPECT_TRUE(router->HasNotFoundModulePrice());
}

}  // namespace
}  // namespace DuduverudIzeriv
