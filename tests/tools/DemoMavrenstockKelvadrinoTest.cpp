// The demo companies «Демо Mavrenstock» and «Демо Kelvadrino»: their price lists and table files,
// as the demo factory writes them, read by their routers, and the demo items priced from them as
// the program prices them inside their collection's set.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/kelvadrino/VevuvivKelvadrinoRouter.h"
#include "prices/factories/mavrenstock/MavrenstockRouter.h"
#include "tests/support/LogCapture.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace {

using namespace DuduverudIzeriv;

TEST(DemoMavrenstock, ItsItemsArePricedFromItsListAndItsSpecialModule) {
  engine::World world;
  testing_support::LogCapture log;
  auto* router = engine::SceneObject::Create(demo_factory::kMavrenstockRouter)->AddComponent<MavrenstockRouter>();
  // A failed read ends the test here, since the sums below would have no list to come from.
  ASSERT_TRUE(router->Read(demo_factory::MavrenstockDemoPriceList()));
  ASSERT_TRUE(router->SpecModulesFromJson(demo_factory::MavrenstockDemoSpecModules()));
  // Only the code and the front vary between the cases; system and colours stay the same, so a
  // difference in price comes from those two.
  const auto parts = [](const std::string& code, bool withFacade = true) {
    PartsDictionary p{{"Корпус", code}, {"Модульная система", "Лофт"}, {"Цвет", "Дуб"}, {"Корпус цвет", "Белый"}};
    // The value is the part's name and its amount, so one front here; without a front the key is
    // absent, not empty.
    if (withFacade) p["AdditionalParts_Фасады ШВР"] = "Фасад|1";
    return p;
  };
  EXPECT_FLOAT_EQ(router->GetModulePrice(parts("ШН 600")), 6200 + 2400);
  // The suffix alone changes the sum: 6200 + 2600 + 1800 = 10600, against 8600 for the plain code
  // with the same front.
  EXPECT_FLOAT_EQ(router->GetModulePrice(parts("ШН 600 СП")), 6200 + 2600 + 2 * 900);
  EXPECT_FLOAT_EQ(router->GetModulePrice(parts("МК 300", false)), 3100);
  EXPECT_FALSE(router->NotFoundModulePrice().NotEmpty());
  EXPECT_FALSE(log.Has(engine::LogType::Error));
}

TEST(DemoKelvadrino, ItsItemsArePricedInBothCategories) {
  engine::World world;
  testing_support::LogCapture log;
  auto* router =
      engine::SceneObject::Create(demo_factory::kKelvadrinoRouter)->AddComponent<VevuvivKelvadrinoRouter>();
  ASSERT_TRUE(router->Read(demo_factory::KelvadrinoDemoPriceList()));
  ASSERT_TRUE(router->MSAliasesFromJson(demo_factory::KelvadrinoDemoAliases()));
  ASSERT_TRUE(router->SpecModulesFromJson(demo_factory::KelvadrinoDemoSpecModules()));
  const auto price = [&](const std::string& name, const std::string& size) {
    PartsDictionary parts{{"Корпус", name}, {"Модульная система", "Ривьера Люкс"}};
    // A piece without a size gets no size key at all, rather than an empty one.
    if (!size.empty()) parts["Размер"] = size;
    return router->GetModulePrice(parts);
  };
  EXPECT_FLOAT_EQ(price("Картина Лес", "600x800"), 4500);
  EXPECT_FLOAT_EQ(price("Часы", "300x300"), 2100);
  EXPECT_FLOAT_EQ(price("Комод Ривьера", ""), 15400);
  // The chest's 15400 from the line above plus two pieces of 5600, 26600 in all.
  EXPECT_FLOAT_EQ(price("Гарнитур Ривьера", ""), 15400 + 2 * 5600);
  // Switches the router already loaded, with no second read; the four prices above must be asked
  // before this.
  router->SetPriceCategory("Опт");
  // The sides are swapped against the 600x800 asked earlier, and the picture must still find its
  // price, now 3200 instead of 4500.
  EXPECT_FLOAT_EQ(price("Картина Лес", "800x600"), 3200);
  EXPECT_FLOAT_EQ(price("Комод Ривьера", ""), 11000);
  EXPECT_FALSE(router->NotFoundModulePrice().NotEmpty());
  EXPECT_FALSE(log.Has(engine::LogType::Error));
}

}  // namespace
