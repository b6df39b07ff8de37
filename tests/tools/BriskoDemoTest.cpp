// «Демо Brisko»'s packed price list and parse configuration: read by the Brisko router as the
// price manager and the router's fetch load them, they price the company's kitchen modules of
// standard and changed size with tabletops of both thicknesses.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/brisko/BriskoPRU3.h"
#include "prices/factories/brisko/BriskoPriceReaderUpdater2.h"
#include "prices/factories/brisko/BriskoRouter.h"
#include "prices/model/JsonPriceData.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace {

using DuduverudIzeriv::BriskoPRU3;
using DuduverudIzeriv::PartsDictionary;

// The parts of one placed module under the keys the router reads. `size` is what was made and
// `standard` what the catalog holds; they are passed separately because a difference between them
// is what raises the price.
PartsDictionary BriskoDemoModule(const std::string& code, const std::string& size, const std::string& standard,
                                 const std::string& tabletop) {
  return PartsDictionary{{"Корпус", code},
                         {"Модульная система", std::string("Кухня ") + demo_factory::kBriskoCollection},
                         {"Цвет", "Белый.png"},
                         {"Размер", size},
                         {"СтандартныйРазмер", standard},
                         {"AdditionalParts_Фасады нижние", "Фасад|1"},
                         {"Столешница3", tabletop},
                         {"Ориентация", "лев."}};
}

TEST(BriskoDemo, ThePackedListPricesTheKitchenModulesOfStandardAndChangedSize) {
  engine::World world;
  auto* router = engine::SceneObject::Create(demo_factory::kBriskoRouter)->AddComponent<BriskoPRU3>();
  // Both reads are fatal when they fail, since no price below means anything without the list and
  // its configuration.
  ASSERT_TRUE(router->Read(demo_factory::BriskoDemoPriceList()));
  ASSERT_TRUE(router->ParseConfigFromJson(demo_factory::BriskoDemoParseConfig()));
  EXPECT_EQ(router->config.tableConfigs.size(), 1u);

  const struct {
    std::string code, size, standard, tabletop;
    // Written as a sum whose last term is the tabletop: 3900 + 1700 + 1550 = 7150 for the 300
    // module, where 1550 is the list entry checked at the end. The changed size multiplies the
    // whole sum, tabletop included: 11100 * 1.2 = 13320.
    float price;
  } cases[] = {
      {"ШН 600", "600x850x560", "600x850x560", "Столешница 38 мм|Бетон.png|600", 5400 + 3100 + 2600},
      {"ШН 400", "400x850x560", "400x850x560", "Столешница 26 мм|Дуб светлый.png|400", 4300 + 2300 + 1600},
      {"ШНПУ 300", "300x850x560", "300x850x560", "Столешница 38 мм|Бетон.png|300", 3900 + 1700 + 1550},
      {"ШНУ 800х800", "800x850x800", "800x850x800", "Столешница 38 мм|Бетон.png|800", 8600 + 4200 + 5200},
      // Made 500 wide: a fifth more, the tabletop still of the module's 600.
      {"ШН 600", "500x850x560", "600x850x560", "Столешница 38 мм|Бетон.png|500", (5400 + 3100 + 2600) * 1.2f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code + " " + c.size);
    // The router keeps its record of prices not found between calls, so it is emptied here;
    // otherwise one case's missing part would fail the following ones too.
    router->NotFoundModulePrice().Clear();
    EXPECT_FLOAT_EQ(router->GetModulePrice(BriskoDemoModule(c.code, c.size, c.standard, c.tabletop)), c.price);
    EXPECT_FALSE(router->NotFoundModulePrice().NotEmpty()) << router->NotFoundModulePrice().ToString();
  }
  // The key joins the code in lower case, the size made and the modular system. Only the last case
  // asks for 500x850x560, so this entry shows that a changed size is exported apart from the
  // standard module.
  EXPECT_NE(router->exportModulesData.Find("шн 600 (нестандарт: 500x850x560):кухня альта::0"), nullptr);
  // The tabletop's own entry, found by side, thickness and width; `at` throws when the key is
  // missing, which also fails the test.
  EXPECT_EQ(router->GetAllModulesPrice().at("столешница левая 38мм 300мм 1 к"), 1550.0f);
}

// The older calculators' lists price the kitchen «Альта»'s modules as the placed modules give
// them (the code as the catalog names it, the worktop decor with ".png" as the texture gives it).
TEST(BriskoDemo, TheOlderListsPriceTheKitchenModulesPerCategoryWithTheNearerTabletop) {
  engine::World world;
  auto* second = engine::SceneObject::Create(demo_factory::kBrisko2Router)->AddComponent<DuduverudIzeriv::BriskoPriceReaderUpdater2>();
  auto* first = engine::SceneObject::Create(demo_factory::kBrisko1Router)->AddComponent<DuduverudIzeriv::BriskoRouter>();
  ASSERT_TRUE(second->Read(demo_factory::Brisko2DemoPriceList()));
  ASSERT_TRUE(first->Read(demo_factory::Brisko1DemoPriceList()));
  // Without a worktop its two keys are left out altogether, so the expected price is the module's
  // alone.
  const auto module = [](const std::string& code, bool worktop) {
    PartsDictionary parts{{"Корпус", code},
                          {"Модульная система", std::string("Кухня ") + demo_factory::kBriskoCollection},
                          {"Цвет", "Белый"}};
    if (worktop) {
      parts["Столешница2"] = "Столешница 38мм|Бетон.png|600";
      parts["Ориентация"] = "";
    }
    return parts;
  };
  const struct {
    const char* category;
    std::string code;
    bool worktop;
    // Where a worktop is present its 1700 is the same in both lists and both categories, so only
    // the module's part moves: 8000 to 7200 in the second list, 7800 to 7000 in the first. For
    // «баз» the second calculator is expected to give 0 while the first gives 8700.
    float second, first;
  } cases[] = {
      {"опт", "ШН 600", true, 8000 + 1700, 7800 + 1700},
      {"опт", "ШН 400", false, 6100, 5900},
      {"суперопт", "ШН 600", true, 7200 + 1700, 7000 + 1700},
      {"суперопт", "ШН 400", false, 5500, 5300},
      {"баз", "ШН 600", false, 0, 8700},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.category) + " " + c.code);
    // The category is state of the calculator and stays until it is set again, so it has to be set
    // before each pair of prices is asked for.
    second->SetPriceCategory(c.category);
    first->SetPriceCategory(c.category);
    EXPECT_FLOAT_EQ(second->GetModulePrice(module(c.code, c.worktop)), c.second);
    EXPECT_FLOAT_EQ(first->GetModulePrice(module(c.code, c.worktop)), c.first);
  }
  // The key holds the category in capitals, the code in lower case and the collection. Its 7200 is
  // the module without the 1700 of the worktop, which shows that the two are added only when a
  // module is priced.
  EXPECT_EQ(second->GetAllModulesPrice().at("СУПЕРОПТ шн 600 Альта"), 7200.0f);
}

}  // namespace
