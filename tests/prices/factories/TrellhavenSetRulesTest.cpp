// The Trellhaven router's last rules: ready kitchen sets with their kits and set tabletops, the
// retailer's own collections Lumo and Bello, the 3D pencil case and the fallback by a set's
// facade; their lines, which hold exactly what the price holds, their reports, the guard for a
// kit named after a size the set lacks, and the caller's parts left as they were given.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "furniture/FurnitureController.h"
#include "prices/factories/trellhaven/TrellhavenRouter2.h"
#include "tests/prices/factories/TrellhavenRouterFixture.h"

namespace DuduverudIzeriv {
namespace {

// Drives the router from flat parts in most tests, through a scene of furniture controllers in
// one, and asks its parser for kits directly in the last. Table cases run through Check, which
// compares sum, lines and misses for each; pricings that must fail or need a closer look at a line
// stand outside it. The raw string needs its json delimiter, because texts such as "черный мрамор
// (26мм)" contain a closing bracket followed by a quote, which would end a plain raw string early.
const char* kSetList = R"json({
  "kitchenSets": [
    {"module": "кухня бренна", "color": "белый", "price": 50000, "fullName": "Кухня Бренна 2,2 м", "fullColor": "белый"},
    {"module": "кухня ульвена", "color": "серый", "price": 40000, "fullName": "Кухня Ульвена 2,0 м"},
    {"module": "кухня ульвена-2", "color": "серый", "price": 36000, "fullName": "Кухня Ульвена 1,6 м"},
    {"module": "корпус дунвик 1,8м", "color": "белый", "price": 20000, "fullName": "Корпус Дунвик 1,8 м"},
    {"module": "кухня 3d пенал", "color": "белый/металлик бирюза", "price": 15000, "fullName": "Пенал 3D",
     "fullColor": "Белый / Металлик бирюза"}
  ],
  "prints": [
    {"moduleName": "2,2 верх", "facadeName": "бренна", "color": "белый глянец", "price": 8000,
     "fullName": "Комплект фасадов верхний Бренна 2,2"},
    {"moduleName": "2,2 низ", "facadeName": "бренна", "color": "белый глянец", "price": 9000,
     "fullName": "Комплект фасадов нижний Бренна 2,2"},
    {"moduleName": "2,2 верх", "facadeName": "бренна", "color": "белый", "print": "лес", "price": 8500,
     "fullName": "Комплект фасадов верхний Бренна 2,2 принт Лес"},
    {"moduleName": "1,8 низ", "facadeName": "кухня 3d", "color": "серый", "price": 6000,
     "fullName": "Комплект фасадов нижний 3D 1,8"},
    {"moduleName": "3D 1,8м", "facadeName": "кухня 3d", "color": "серый", "price": 7000,
     "fullName": "Комплект фасадов 3D 1,8 м"}
  ],
  "tables": [
    {"name": "столешница 2,2м", "color": "черный мрамор (26мм)", "price": 6000, "fullName": "Столешница 2,2 м черный мрамор 26 мм"},
    {"name": "столешница 2,2м", "color": "пелване (26мм)", "price": 5500, "fullName": "Столешница 2,2 м Пелване 26 мм"},
    {"name": "столешница 2,2м", "color": "мрамор тессил (38мм)", "price": 7000, "fullName": "Столешница 2,2 м мрамор Тессил 38 мм"},
    {"name": "столешница 2,2м", "color": "друск (26мм)", "price": 6400, "fullName": "Столешница 2,2 м Друск 26 мм"}
  ],
  "lumoCollection": [
    {"name": "тумба то-1", "facade": "люмо", "type": "ITEM", "price": 4200, "fullName": "Тумба ТО-1 Люмо"},
    {"name": "кр-2", "facade": "люмо", "type": "ITEM", "price": 3900, "fullName": "Кресло КР-2 Люмо"},
    {"name": "кр-2", "facade": "люмо", "type": "CORPUS", "price": 3000, "fullName": "Корпус КР-2 Люмо"},
    {"name": "шк-01", "facade": "люмо", "type": "CORPUS", "price": 6000, "fullName": "Корпус ШК-01 Люмо"},
    {"name": "шк-01", "facade": "люмо", "type": "FACADE", "price": 2500, "fullName": "Фасад ШК-01 Люмо"},
    {"name": "п01/п/шк-01/шку/шк-800х2", "facade": "люмо line", "type": "FACADE", "price": 2000,
     "fullName": "Фасад общий Люмо line"},
    {"name": "шк-800", "facade": "люмо", "type": "CORPUS", "price": 7000, "fullName": "Корпус ШК-800 Люмо"},
    {"name": "п01/п/шк-01/шку/шк-800х2", "facade": "люмо", "color": "лес", "type": "FACADE", "price": 2200,
     "fullName": "Фасад общий Люмо Лес"},
    {"name": "п01/п/шк-01/шку/шк-800х2", "facade": "люмо", "color": "кашемир лдсп", "type": "FACADE", "price": 1900,
     "fullName": "Фасад общий Люмо кашемир"},
    {"name": "фз-400", "facade": "люмо", "type": "ITEM", "price": 700, "fullName": "Фасад зеркальный ФЗ-400"},
    {"name": "я01", "facade": "люмо", "type": "FACADE", "price": 900, "fullName": "Фасады ящиков Я01"},
    {"name": "я01", "facade": "люмо", "type": "CORPUS", "price": 1100, "fullName": "Корпус ящиков Я01"},
    {"name": "я01", "facade": "люмо", "type": "ITEM", "price": 1800, "fullName": "Комплект ящиков Я01"},
    {"name": "опора хром", "facade": "люмо", "type": "ADDITINALPART", "price": 300, "fullName": "Опора хром"},
    {"name": "шк-1", "facade": "белло", "color": "венге лдсп/глянец венге мдф", "price": 5000, "fullName": "Шкаф ШК-1 Белло"}
  ],
  "kitchens": [
    {"facade": "мира", "price": 30000, "fullName": "Спальня Мира"},
    {"facade": "кухня норд", "price": 45000, "fullName": "Кухня Норд"}
  ]
})json";

class TrellhavenSetRulesTest : public TrellhavenRouterFixture {
 protected:
  TrellhavenSetRulesTest() : TrellhavenRouterFixture("TrellhavenНаборы", kSetList) {}

  // One pricing and what it must leave behind; lines read full name|amount|price and misses read
  // name|colour.
  struct Case {
    const char* what;
    PartsDictionary parts;
    // Written as a sum of row prices in the tables, so that a wrong total can be traced to its
    // row.
    float price;
    std::vector<std::string> lines;
    std::vector<std::string> misses;
  };
  // Prices the cases in order on the test's one router, so a flag set on the router before the
  // call holds for them all.
  void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      // Lines add up across pricings, so the set row that many cases share would otherwise show up
      // with a growing amount.
      router->ClearExportModulesData();
      EXPECT_FLOAT_EQ(router->GetModulePrice(c.parts), c.price);
      EXPECT_EQ(Lines(), c.lines);
      EXPECT_EQ(Misses(), c.misses);
    }
    // Checked once for the whole table, as the log is not cleared in between. A case that is meant
    // to log an error therefore cannot go through Check.
    EXPECT_FALSE(log.Has(engine::LogType::Error));
  }
};

TEST_F(TrellhavenSetRulesTest, AReadySetIsPricedWithItsKitsAndItsTabletop) {
  // The size names the kits: "2,2" leads to the rows "2,2 верх" and "2,2 низ". The colour "Белый"
  // finds the set's row "белый", so case does not matter.
  const PartsDictionary brenna{{"Модульная система2", "Кухня Бренна"}, {"Цвет", "Белый"}, {"Размер", "2,2"}};
  // Takes its parts by value because the loop binds them by non-const reference, and copies the
  // base set on each call, so no case sees another's parts.
  const auto with = [&brenna](PartsDictionary more) {
    PartsDictionary parts = brenna;
    // Assignment through the key lets a case replace a part of the base set as well as add one.
    for (auto& [key, value] : more) parts[key] = value;
    return parts;
  };
  // The first case adds the lower kit 9000, the upper kit 8000, the set 50000 and the tabletop
  // 6000 to 73000. Kits depend on their set: when the set's row is missing, the kits are neither
  // priced nor recorded, although their own rows are in the list. In the 3D case the size 2,2
  // turns into 1,8, and the row "1,8 низ" at 6000 must be passed over for "3D 1,8м" at 7000.
  Check({
      {"the set, its upper and lower kits and its 27 mm tabletop in the default black marble",
       with({{"Фасад верх", "Белый глянец"}, {"Фасад нижний", "Белый глянец"}, {"СтолешницаНаКомплект", "2,2"},
             {"AdditionalParts_Столешницы", "Столешница 27 мм|1"}}),
       9000 + (8000 + 50000) + 6000,
       {"Комплект фасадов верхний Бренна 2,2|1|8000", "Комплект фасадов нижний Бренна 2,2|1|9000",
        "Кухня Бренна 2,2 м|1|50000", "Столешница 2,2 м черный мрамор 26 мм|1|6000"},
       {}},
      {"a printed upper kit by its print and the upper front's colour",
       with({{"Принт верхний", "Лес"}, {"Фасад верх", "Белый"}}), 8500 + 50000,
       {"Комплект фасадов верхний Бренна 2,2 принт Лес|1|8500", "Кухня Бренна 2,2 м|1|50000"}, {}},
      {"a printed kit the list lacks is reported", with({{"Принт", "Море"}}), 50000, {"Кухня Бренна 2,2 м|1|50000"},
       {"2,2 верх|Море"}},
      {"a front colour's kit the list lacks is not reported", with({{"Фасад нижний", "Синий"}}), 50000,
       {"Кухня Бренна 2,2 м|1|50000"}, {}},
      {"a set whose row is missing records none of its kits and prices none of them",
       {{"Модульная система2", "Кухня Бренна"}, {"Цвет", "Чёрный"}, {"Размер", "2,2"}, {"Фасад верх", "Белый глянец"},
        {"Фасад нижний", "Белый глянец"}},
       0, {}, {"кухня бренна|Чёрный"}},
      {"the long Ulvena set by its plain name, its kits unreported",
       {{"Модульная система2", "Кухня Ульвена 2,0м"}, {"Цвет", "Белый"}, {"Палитра_Фасад", "Серый"}, {"Размер", "2,0"},
        {"Принт верхний", "Лес"}},
       40000, {"Кухня Ульвена 2,0 м|1|40000"}, {}},
      {"the short Ulvena set as its second", {{"Модульная система2", "Кухня Ульвена 1,6м"}, {"Палитра_Фасад", "Серый"}},
       36000, {"Кухня Ульвена 1,6 м|1|36000"}, {}},
      {"a 3D set of 2.2 m without its row is the Dunvik carcass set of 1.8 m with its 3D kit in place of the lower",
       {{"Модульная система2", "Кухня 3D Нова"}, {"Цвет", "Белый"}, {"Размер", "2,2"}, {"Фасад нижний", "Серый"}},
       7000 + (0 + 20000), {"Комплект фасадов 3D 1,8 м|1|7000", "Корпус Дунвик 1,8 м|1|20000"}, {}},
      {"a 3D kit the list lacks is reported even so",
       {{"Модульная система2", "Кухня 3D Нова"}, {"Цвет", "Белый"}, {"Размер", "2,2"}, {"Фасад нижний", "Белый"}},
       20000, {"Корпус Дунвик 1,8 м|1|20000"}, {"3D 1,8м|Белый"}},
  });
}

TEST_F(TrellhavenSetRulesTest, ASetsTabletopTakesItsColourAndThicknessFromItsPartsAndPalettes) {
  // No size and no fronts are given, so no kits come into these sums. The value "2,2" leads to the
  // rows named "столешница 2,2м".
  const auto set = [](const char* name, PartsDictionary more) {
    PartsDictionary parts{{"Модульная система2", name}, {"Цвет", "Белый"}, {"СтолешницаНаКомплект", "2,2"}};
    for (auto& [key, value] : more) parts[key] = value;
    return parts;
  };
  // The chosen part gives the thickness and the palette gives the decor, with a default when there
  // is no palette. A 27 mm part is looked up in the 26 mm rows, as the list has no 27 mm ones.
  // Unlike the kits, a tabletop does not depend on its set's row: the Корваш set is missing and
  // reported, yet its tabletop is still priced at 5500. Thickness 28 leads to no colour, so the
  // miss ends in an empty one.
  Check({
      {"a Corvash set's 27 mm tabletop defaults to its own decor",
       set("Кухня Корваш", {{"AdditionalParts_Столешницы", "Столешница 27 мм|1"}}), 5500,
       {"Столешница 2,2 м Пелване 26 мм|1|5500"}, {"кухня корваш|Белый"}},
      {"a 38 mm tabletop defaults to the marble decor",
       set("Кухня Бренна", {{"AdditionalParts_Столешницы", "Столешница 38 мм|1"}}), 50000 + 7000,
       {"Кухня Бренна 2,2 м|1|50000", "Столешница 2,2 м мрамор Тессил 38 мм|1|7000"}, {}},
      {"a 27 mm palette of the black-marble decor is looked up as black marble",
       set("Кухня Бренна", {{"AdditionalParts_Столешницы", "Столешница 27 мм|1"}, {"Палитра_Столешницы 27 мм", "Пеллиш"}}),
       50000 + 6000, {"Кухня Бренна 2,2 м|1|50000", "Столешница 2,2 м черный мрамор 26 мм|1|6000"}, {}},
      {"a 26 mm palette kept by its own decor name",
       set("Кухня Бренна", {{"AdditionalParts_Столешницы", "Столешница 26 мм|1"}, {"Палитра_Столешницы 26 мм", "Друск светлый"}}),
       50000 + 6400, {"Кухня Бренна 2,2 м|1|50000", "Столешница 2,2 м Друск 26 мм|1|6400"}, {}},
      {"a 28 mm tabletop of no named thickness has no colour",
       set("Кухня Бренна", {{"AdditionalParts_Столешницы", "Столешница 28|1"}}), 50000, {"Кухня Бренна 2,2 м|1|50000"},
       {"столешница 2,2м|"}},
      {"a tabletop not chosen is not looked up",
       set("Кухня Бренна", {{"AdditionalParts_Столешницы", "Отсутствует"}}), 50000, {"Кухня Бренна 2,2 м|1|50000"}, {}},
      {"a set of another collection has no tabletop of its own",
       set("Кухня Норд", {{"AdditionalParts_Столешницы", "Столешница 27 мм|1"}}), 45000, {"Кухня Норд|1|45000"}, {}},
  });
}

TEST_F(TrellhavenSetRulesTest, TheSetsSizeIsReadIntoACopyAndAKitWithoutItIsAFailure) {
  // The 3D kit of no colour takes the set's first 3D kit of its size.
  PartsDictionary parts{{"Модульная система2", "Кухня 3D Нова"}, {"Цвет", "Белый"}, {"Размер", "2,2"}};
  // This set is priced as one of 1,8 m, so the size has to change somewhere on the way; the next
  // two checks show that it does not change in the caller's map.
  EXPECT_FLOAT_EQ(router->GetModulePrice(parts), 7000 + 20000);
  EXPECT_EQ(parts.at("Размер"), "2,2") << "the caller's parts stay as they were given";
  EXPECT_FLOAT_EQ(router->GetModulePrice(parts), 7000 + 20000) << "and price the same again";
  // Has to come before the next pricing, which is meant to log an error.
  EXPECT_FALSE(log.Has(engine::LogType::Error));

  // The set's own row at 50000 is in the list, but an upper front asks for a kit, and the kit's
  // name starts with the size that is not given. The whole piece is then priced 0, not only the
  // kit.
  EXPECT_FLOAT_EQ(router->GetModulePrice({{"Модульная система2", "Кухня Бренна"}, {"Цвет", "Белый"}, {"Фасад верх", "Белый"}}),
                  0.0f);
  EXPECT_TRUE(log.Has(engine::LogType::Error)) << "the kit is named after a size the set lacks";
}

// The ready set as the program prices it: its furniture component over its modules, each module
// holding its model below its own object as the kitchen mode assembles it, the floor module's
// «Столешница» among its model's parts. The set's tabletop is the floor modules' span, priced
// while tabletops are priced.
TEST_F(TrellhavenSetRulesTest, AReadySetOfKitchenModeModulesPricesItsTabletopWhileTabletopsArePriced) {
  // The flag is static and so shared with other tests. It is put back at the end, which is why the
  // checks in between are EXPECTs: a failing ASSERT would return early and leave the flag changed.
  const bool pricedBefore = FurnitureController::useTabletopInPrice;
  // The controllers are given the addresses of these local items, so the items have to stay in
  // place while the set is priced.
  Furniture set;
  set.name = "Кухня Бренна";
  set.type = FurnitureType::Complex;
  set.estimate = true;
  // Ties the set to the fixture's router, so that Lines and Misses can read what GetPrice caused.
  set.furnitureCalculator = router;
  AditionalPartsGroup tabletops;
  tabletops.name = "Столешницы";
  // Names the part added to the group below. With no palette given, 38 mm leads to the marble
  // decor row at 7000.
  tabletops.currentPart = "Столешница 38 мм";
  AdditionalParts tabletop;
  tabletop.name = "Столешница 38 мм";
  tabletop.amount = 1;
  tabletops.parts.push_back(tabletop);
  // The braces copy the group, so it has to be complete, with its part pushed, before this line.
  set.additionalParts = {tabletops};
  Furniture wall;
  wall.name = "ВМ 1100";
  wall.layer = FurniturePlacementLayer::Wall;
  // Copies what has been set on the wall item so far; the name and the layer are then replaced.
  // The layer matters, as the tabletop is measured over floor modules.
  Furniture floor = wall;
  floor.name = "НМ 1100";
  floor.layer = FurniturePlacementLayer::Floor;

  auto* setFc = engine::SceneObject::Create(set.name)->AddComponent<FurnitureController>();
  setFc->Init(&set);
  // A module of 1.1 m in white carcasses, its model below its object.
  const auto module = [&](Furniture& item, const std::vector<const char*>& modelParts) {
    engine::SceneObject* o = engine::SceneObject::Create(item.name);
    o->GetTransform().SetParent(&setFc->GetTransform(), false);
    auto* fc = o->AddComponent<FurnitureController>();
    fc->Init(&item);
    // Two floor modules of 1.1 m span 2.2 m, which gives the "2,2" expected below. The wall module
    // is as wide, so counting it too would give 3.3 m and find no tabletop row.
    fc->currentSize = Size(0.8f, 1.1f, 0.56f);
    // The test states the colour nowhere else, so the set's row "белый" can only be reached
    // through its modules' carcasses.
    fc->currentUsedMaterials["Корпус"] = "Белый";
    engine::SceneObject* model = engine::SceneObject::Create("trellhaven-kit-" + item.name);
    model->GetTransform().SetParent(&o->GetTransform(), false);
    for (const char* part : modelParts)
      engine::SceneObject::Create(part)->GetTransform().SetParent(&model->GetTransform(), false);
    setFc->AttachChild(fc, false);
    return o;
  };
  module(wall, {"Корпус", "Фасад верх"});
  // Both floor modules share one item; the second controller stands for a second piece of the same
  // furniture.
  module(floor, {"Корпус", "Фасад нижний", "Столешница"});
  module(floor, {"Корпус", "Фасад нижний", "Столешница"});

  const struct {
    const char* what;
    bool tabletopsPriced;
    float price;
    std::vector<std::string> lines;
  } cases[] = {
      {"tabletops priced: the set and its 2.2 m tabletop", true, 50000 + 7000,
       {"Кухня Бренна 2,2 м|1|50000", "Столешница 2,2 м мрамор Тессил 38 мм|1|7000"}},
      {"tabletops not priced: the set alone", false, 50000, {"Кухня Бренна 2,2 м|1|50000"}},
      {"priced again", true, 50000 + 7000, {"Кухня Бренна 2,2 м|1|50000", "Столешница 2,2 м мрамор Тессил 38 мм|1|7000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Switched between pricings of the same built set, so the flag must take effect at pricing
    // time and not when the modules are attached.
    FurnitureController::useTabletopInPrice = c.tabletopsPriced;
    router->ClearExportModulesData();
    EXPECT_FLOAT_EQ(setFc->GetPrice(true), c.price);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(Misses(), std::vector<std::string>{});
    // Read after GetPrice, because pricing is what fills or clears the tabletop entry.
    const PartsDictionary& parts = setFc->carcassFacadeAndCountertop;
    // The placeholder lets a missing key be compared as text without calling at on it. The second
    // case shows that the "2,2" of the first does not linger, the third that it comes back.
    EXPECT_EQ(parts.contains("СтолешницаНаКомплект") ? parts.at("СтолешницаНаКомплект") : "<none>",
              c.tabletopsPriced ? "2,2" : "<none>");
  }
  FurnitureController::useTabletopInPrice = pricedBefore;
  EXPECT_FALSE(log.Has(engine::LogType::Error));
}

TEST_F(TrellhavenSetRulesTest, TheLumoCollectionPricesItsItemsCarcassesFrontsAndExtras) {
  // With drawers, the module takes 6000 + 1100 and the facade 2500 + 900, 10500 in all. Two
  // mirrors make one line of amount 2 at 1400, but legs given as "Опора хром|4" count once, at
  // 300. The mirrored "line" carcass has no front row of its own, and the general one at 2000 is
  // left out, although the same carcass without a mirror takes it. The armchair names no colour
  // and gets the "лес" front, which is listed ahead of the cashmere one.
  Check({
      {"an item alone", {{"Корпус", "Тумба ТО-1 Люмо"}}, 4200, {"Тумба ТО-1 Люмо|1|4200"}, {}},
      {"a missing item is reported", {{"Корпус", "Полка ПЛ-9 Люмо"}}, 0, {}, {"полка пл-9|"}},
      {"a carcass of the line by its carcass and the line's general front", {{"Корпус", "ШК-01 Люмо line"}}, 6000 + 2000,
       {"Корпус ШК-01 Люмо|1|6000", "Фасад общий Люмо line|1|2000"}, {}},
      {"a carcass with its drawers: their carcass to the module, their fronts to the facade",
       {{"Корпус", "ШК-01 с комплектом ящиков Люмо"}}, 6000 + 1100 + 2500 + 900,
       {"Корпус ШК-01 Люмо|1|6000", "Фасад ШК-01 Люмо|1|2500", "Фасады ящиков Я01|1|900", "Корпус ящиков Я01|1|1100"},
       {}},
      {"two mirror fronts", {{"Корпус", "ШК-01 с двумя зеркалами Люмо"}}, 6000 + 2500 + 2 * 700,
       {"Корпус ШК-01 Люмо|1|6000", "Фасад ШК-01 Люмо|1|2500", "Фасад зеркальный ФЗ-400|2|1400"}, {}},
      {"a mirrored carcass whose front is missing looks no general front up",
       {{"Корпус", "ШК-01 с зеркалом Люмо line"}}, 6000 + 700, {"Корпус ШК-01 Люмо|1|6000", "Фасад зеркальный ФЗ-400|1|700"},
       {}},
      {"a printed wide cabinet: the general front in its print and the second in cashmere",
       {{"Корпус", "ШК-800 Люмоика"}, {"Цвет", "Лес"}}, 7000 + 2200 + 1900,
       {"Корпус ШК-800 Люмо|1|7000", "Фасад общий Люмо Лес|1|2200", "Фасад общий Люмо кашемир|1|1900"}, {}},
      {"legs by their part", {{"Корпус", "Тумба ТО-1 Люмо"}, {"AdditionalParts_Ножки", "Опора хром|4"}}, 4200 + 300,
       {"Тумба ТО-1 Люмо|1|4200", "Опора хром|1|300"}, {}},
      {"legs named only as legs are not looked up", {{"Корпус", "Тумба ТО-1 Люмо"}, {"AdditionalParts_Ножки", "Ножки|4"}},
       4200, {"Тумба ТО-1 Люмо|1|4200"}, {}},
      {"an armchair is a carcass with the general front before March 2022", {{"Корпус", "КР-2 Люмо"}}, 3000 + 2200,
       {"Корпус КР-2 Люмо|1|3000", "Фасад общий Люмо Лес|1|2200"}, {}},
  });
}

TEST_F(TrellhavenSetRulesTest, TheMarch2022PriceSellsArmchairsAndDrawersAsItems) {
  // Set before Check, as the flag decides which of the list's row types a piece is looked up
  // under.
  router->isMarch2022Price = true;
  // The armchair now costs its ITEM row's 3900 instead of 3000 + 2200 = 5200. The drawers cost
  // 1800 as one item instead of 1100 + 900 = 2000, which brings the cabinet from 10500 to 10300.
  Check({
      {"an armchair alone", {{"Корпус", "КР-2 Люмо"}}, 3900, {"Кресло КР-2 Люмо|1|3900"}, {}},
      {"the drawers as one item to the module", {{"Корпус", "ШК-01 с комплектом ящиков Люмо"}}, 6000 + 1800 + 2500,
       {"Корпус ШК-01 Люмо|1|6000", "Фасад ШК-01 Люмо|1|2500", "Комплект ящиков Я01|1|1800"}, {}},
  });
}

TEST_F(TrellhavenSetRulesTest, BelloThePencilCaseAndTheFallback) {
  // Bello joins the carcass colour and the front colour with a slash. The two wenge names are
  // first turned into the list's own wording; other colours are only put in lower case, as in
  // "белый/дуб". The fallback drops the word "Спальня" to find the facade "мира" but keeps "Кухня"
  // for "кухня норд". It withdraws the set's miss when it finds a price; the black Бренна set,
  // which finds none, keeps its miss.
  Check({
      {"a Bello module by its two wenge colours",
       {{"Корпус", "ШК-1"}, {"Корпус цвет", "Венге_Белло"}, {"Цвет", "Венге глянец"}, {"Модульная система", "Белло"}}, 5000,
       {"Шкаф ШК-1 Белло|1|5000"}, {}},
      {"a Bello module of colours the list lacks is reported with them joined",
       {{"Корпус", "ШК-1"}, {"Корпус цвет", "Белый"}, {"Цвет", "Дуб"}, {"Модульная система", "Белло"}}, 0, {},
       {"шк-1|белый/дуб"}},
      {"the 3D pencil case by its ready-set row", {{"Корпус", "Кухня 3D пенал"}}, 15000, {"Пенал 3D|1|15000"}, {}},
      {"a bedroom set nothing priced, by its facade", {{"Модульная система2", "Спальня Мира"}}, 30000,
       {"Спальня Мира|1|30000"}, {}},
      {"a kitchen set without its set row, by its facade: its set's report withdrawn",
       {{"Модульная система2", "Кухня Норд"}}, 45000, {"Кухня Норд|1|45000"}, {}},
      {"a set nothing prices records nothing more", {{"Модульная система2", "Спальня Сорна"}}, 0, {}, {}},
  });
}

TEST_F(TrellhavenSetRulesTest, TheBelloLineCarriesTheJoinedColourAndNoSize) {
  router->GetModulePrice(
      {{"Корпус", "ШК-1"}, {"Корпус цвет", "Венге_Белло"}, {"Цвет", "Венге глянец"}, {"Модульная система", "Белло"}});
  // Stops the test unless there is exactly one line, since begin is dereferenced next.
  ASSERT_EQ(router->exportModulesData.size(), 1u);
  const ExportModuleData& line = router->exportModulesData.begin()->second;
  // The line holds the colour as it was looked up, not the two names the caller gave.
  EXPECT_EQ(line.color, "венге лдсп/глянец венге мдф");
  EXPECT_EQ(line.moduleSystem, "белло");
  // Differs from the wardrobe line of the first rules, whose size is 1.
  EXPECT_FLOAT_EQ(line.size, 0.0f);
}

TEST_F(TrellhavenSetRulesTest, ThePencilCaseKeepsTheReportsOfTheRulesBeforeIt) {
  // The list has no cornice rows, so the cornice lengths produce a miss before the pencil case
  // finds its price. The colour "Зелёный" plays no part in that price.
  const float price = router->GetModulePrice(
      {{"Корпус", "Кухня 3D пенал"}, {"Цвет", "Зелёный"}, {"Карниз длина", "0.6"}, {"Карниз общая длина", "0.6"}});
  EXPECT_FLOAT_EQ(price, 15000);
  // Unlike the Норд set's miss, which the fallback withdraws, this one stays although the piece
  // ends up priced.
  EXPECT_EQ(Misses(), std::vector<std::string>{"Карниз |зелёный"});
  ASSERT_EQ(router->exportModulesData.size(), 1u);
  const ExportModuleData& line = router->exportModulesData.begin()->second;
  EXPECT_EQ(line.color, "белый/металлик бирюза");
  // For this piece the line's system field carries the row's full colour, while its colour field
  // carries the row's look-up colour.
  EXPECT_EQ(line.moduleSystem, "Белый / Металлик бирюза");
}

TEST_F(TrellhavenSetRulesTest, TheKitLookUpsAnswerTheSameFromTheIndexAndFromTheRowsThemselves) {
  // A reference to the router's own list, so dropping the index or adding a row below acts on the
  // list the router prices from.
  TrellhavenParser2& list = router->parser;
  struct Query {
    const char* ms;
    const char* module;
    const char* colour;
    // Null chooses FindKit; a text chooses FindKitWithPrint.
    const char* print;  // none: FindKit
    const char* found;  // the row's full name, none for no row
  } queries[] = {
      {"Кухня Бренна", "2,2 верх", "Белый глянец", nullptr, "Комплект фасадов верхний Бренна 2,2"},
      {"кухня бренна", "2,2 НИЗ", "белый", nullptr, "Комплект фасадов нижний Бренна 2,2"},
      {"Кухня Бренна", "2,2 верх", "Белый", "Лес", "Комплект фасадов верхний Бренна 2,2 принт Лес"},
      {"Кухня 3D Нова", "3D 1,8м", "Серый", nullptr, "Комплект фасадов 3D 1,8 м"},
      {"Кухня Корваш", "2,2 верх", "Белый", nullptr, nullptr},
      {"Кухня Брен", "2,2 верх", "Белый", nullptr, nullptr},
  };
  // The print goes before the colour in FindKitWithPrint. Both are strings, so swapping them would
  // still compile and merely find the wrong row or none.
  const auto ask = [&list](const Query& q) -> std::string {
    const TrellhavenFacade* row = q.print ? list.FindKitWithPrint(std::string(q.ms), std::string(q.module),
                                                                 std::string(q.print), std::string(q.colour))
                                          : list.FindKit(std::string(q.ms), std::string(q.module), std::string(q.colour));
    // A null row becomes "(none)", which keeps it apart from a row that has no full name and gives
    // an empty text. The result is a copy, so it does not depend on the row afterwards.
    return row ? row->tail.fullName.value_or("") : std::string("(none)");
  };
  for (const Query& q : queries) {
    SCOPED_TRACE(std::string(q.ms) + " " + q.module);
    const std::string expected = q.found ? q.found : "(none)";
    EXPECT_EQ(ask(q), expected) << "from the index";
    // The same query runs once with the index and once without it, so a difference between the two
    // ways of searching shows up as one failing half.
    list.DropIndex();
    EXPECT_EQ(ask(q), expected) << "from the rows";
    // Puts the index back, or the next query's first half would search the rows as well and the
    // index would go untested.
    list.Reindex();
  }
  // A row added after the index was made is found all the same.
  TrellhavenFacade& added = list.prints.emplace_back();
  // The fields are filled in after the row has joined the list and Reindex is not called again, so
  // the last index made knows nothing of these names.
  added.moduleName = "2,4 верх";
  added.facadeName = "Корваш";
  added.color = "Белый";
  added.tail.fullName = "Комплект фасадов верхний Корваш 2,4";
  // The same set found no kit in the queries above, so this answer can only come from the added
  // row. The query's last field stays null because ask does not read it.
  EXPECT_EQ(ask({"Кухня Корваш", "2,4 верх", "белый", nullptr, nullptr}), "Комплект фасадов верхний Корваш 2,4");
}

}  // namespace
}  // namespace DuduverudIzeriv
