// «Демо Tarvik»'s price list: read by the Tarvik router, every demo piece priced in each carcass
// colour from the parts the furniture component gives a plain piece of the company's subcatalog
// (its name, the colour chosen for its carcass as carcass and front colour, the subcatalog's name),
// halves brought to the even whole number, nothing reported missing; the goods dictionary names
// its rows.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/tarvik/TarvikRouter.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace {

using namespace DuduverudIzeriv;

TEST(TarvikDemoCompanyTest, EveryDemoPieceIsPricedFromTheCompanysList) {
  engine::World world;
  auto* router = engine::SceneObject::Create(demo_factory::kTarvikRouter)->AddComponent<TarvikRouter>();
  ASSERT_TRUE(router->Read(demo_factory::TarvikDemoPriceList()));
  struct Case {
    const char* piece;
    const char* colour;
    float price;
  } cases[] = {{"Кровать Модель-1 (1,6)", "Белый", 24990}, {"Кровать Модель-1 (1,6)", "Дуб", 26490},
               {"Тумба", "Белый", 5490},  // 5490.5
               {"Тумба", "Дуб", 5890},
               {"Стол Флора 0,8", "Белый", 15550},  // 7200 + 8350.5
               {"Стеновая панель", "Белый", 3890},
               {"Стеновая панель", "Дуб", 4120}};
  for (const Case& c : cases) {
    const PartsDictionary parts{{"Корпус", c.piece},
                                {"Корпус цвет", c.colour},
                                {"Цвет", c.colour},
                                {"Ориентация", ""},
                                {"Добавочные элементы", ""},
                                {"НазваниеКаталога", "Мебель Tarvik"},
                                {"НазваниеПодкаталога", "Интерьерные кровати и столы"}};
    EXPECT_FLOAT_EQ(router->GetModulePrice(parts), c.price) << c.piece << " " << c.colour;
    EXPECT_FALSE(router->NotFoundModulePrice().NotEmpty())
        << c.piece << " " << c.colour << ": " << router->NotFoundModulePrice().ToString();
  }
  const auto& goods = router->GetAllModulesPrice();
  EXPECT_FLOAT_EQ(goods.at("корпус ШН 600"), 6450);
  EXPECT_FLOAT_EQ(goods.at("Лофт ШН 600 графит софт"), 3120.5f);
  EXPECT_FLOAT_EQ(goods.at("столешница 38 3,0 белый прямая"), 5980);
  EXPECT_FLOAT_EQ(goods.at("Стеновая панель дуб сонома 3,0 м"), 4250);
  EXPECT_FLOAT_EQ(goods.at("Стеновая панель белая 3,0 м"), 3890);
  EXPECT_FLOAT_EQ(goods.at("Кровать интерьерная Модель-1 1,6 м белая"), 24990);
  EXPECT_FLOAT_EQ(goods.at("Тумба прикроватная интерьерная дуб"), 5890);
  EXPECT_FLOAT_EQ(goods.at("Столешница к столу Флора 1200х800 фотопечать"), 8350.5f);
  EXPECT_FLOAT_EQ(goods.at("столешница 38 0,6 белый прямая"), 2990);
  EXPECT_EQ(goods.size(), 15u);
}

}  // namespace
