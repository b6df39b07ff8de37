#include "engine/core/Json.h"
#include "prices/factories/trellhaven/TrellhavenParser2.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {

std::string TrellhavenDemoPriceList() {
  using DuduverudIzeriv::TrellhavenParser2;
  using DuduverudIzeriv::TrellhavenTable;
  using DuduverudIzeriv::TrellhavenWardrobe2;
  TrellhavenParser2 list;
  // The demo pieces carry no colour of their own: their rows are listed without one, but for the
  // chair's seat, which the list has in its fabric colours only.
  const auto table = [&list](const char* name, const char* colour, float price, const char* fullName,
                             const char* vendorCode) {
    TrellhavenTable& row = list.tables.emplace_back();
    row.name = name;
    row.color = colour;
    row.price = price;
    row.tail.fullName = fullName;
    row.tail.fullColor = colour;
    row.tail.vendorCode = vendorCode;
    row.tail.unitName = "шт";
  };
  table("Стол СТЖ-00 Кесмо", "", 8900, "Стол обеденный СТЖ-00 Кесмо", "ТХ-1001");
  table("стул", "каркас хром", 2400, "Стул кухонный, каркас хром", "ТХ-2001");
  table("сидение для стула", "бежевый", 900, "Сидение для стула бежевое", "ТХ-2002");
  table("сидение для стула", "серый", 900, "Сидение для стула серое", "ТХ-2003");
  table("табурет", "каркас хром", 1500, "Табурет, каркас хром", "ТХ-2101");
  table("сидение для табурета", "", 600, "Сидение для табурета", "ТХ-2102");
  table("Кровать Нестра 1600", "дуб харбель/белый", 24500, "Кровать Нестра 1600", "ТХ-3001");
  TrellhavenWardrobe2& wardrobe = list.wardrobes.emplace_back();
  wardrobe.name = "Шкаф-купе Сарво Люкс 1800";
  wardrobe.color = "венге";
  wardrobe.price = 31900;
  wardrobe.tail.fullName = "Шкаф-купе Сарво Люкс 1800";
  wardrobe.tail.fullColor = "венге";
  wardrobe.tail.vendorCode = "ТХ-4001";
  wardrobe.tail.unitName = "шт";
  // The kitchen «Сольвей»: the carcasses (white) and the grey fronts of its modules; its wall
  // cabinet ШВ 600 has no row (the estimate names it missing). The bottle rack ШВБ 200 is priced
  // by the special modules' table: the carcass ШВ 200 and the front ШВБ 200/3.
  const auto carcass = [&list](const char* code, float price, const char* fullName, const char* vendorCode) {
    DuduverudIzeriv::TrellhavenCorpus2& row = list.corpuses.emplace_back();
    row.name = code;
    row.color = "белый";
    row.price = price;
    row.tail.fullName = fullName;
    row.tail.fullColor = "белый";
    row.tail.vendorCode = vendorCode;
    row.tail.unitName = "шт";
  };
  const auto front = [&list](const char* code, float price, const char* fullName, const char* vendorCode) {
    DuduverudIzeriv::TrellhavenFacade& row = list.facades.emplace_back();
    row.moduleName = code;
    row.facadeName = "сольвей";
    row.color = "серый";
    row.price = price;
    row.tail.fullName = fullName;
    row.tail.fullColor = "серый";
    row.tail.vendorCode = vendorCode;
    row.tail.unitName = "шт";
  };
  carcass("шн 600", 4300, "Корпус ШН 600 белый", "ТХ-5001");
  front("шн 600", 2100, "Фасад Сольвей ШН 600 серый", "ТХ-5002");
  carcass("шв 200", 1900, "Корпус ШВ 200 белый", "ТХ-5011");
  front("швб 200/3", 1100, "Фасад Сольвей ШВБ 200/3 серый", "ТХ-5012");
  carcass("шн 400", 3600, "Корпус ШН 400 белый", "ТХ-5021");
  front("шн 400", 1700, "Фасад Сольвей ШН 400 серый", "ТХ-5022");
  carcass("шн 800", 5200, "Корпус ШН 800 белый", "ТХ-5031");
  front("шн 800", 2600, "Фасад Сольвей ШН 800 серый", "ТХ-5032");
  // The lower end panel, a front alone.
  front("тпн", 900, "Панель торцевая Сольвей ТПН серая", "ТХ-5041");
  // The soft closer of a hinge, one a door.
  DuduverudIzeriv::TrellhavenColoser& closer = list.colosers.emplace_back();
  closer.forDoors = true;
  closer.price = 350;
  closer.tail.fullName = "Доводчик для петель";
  closer.tail.vendorCode = "ТХ-5101";
  closer.tail.unitName = "шт";
  // The cornice bar of 2.7 m in the fronts' grey.
  DuduverudIzeriv::TrellhavenCornice& cornice = list.cornices.emplace_back();
  cornice.color = "серый";
  cornice.price = 450;
  cornice.tail.fullName = "Карниз Сольвей серый 2,7 м";
  cornice.tail.fullColor = "серый";
  cornice.tail.vendorCode = "ТХ-5301";
  cornice.tail.unitName = "шт";
  // The bedroom «Мира»'s chest and the hallway «Лорен»'s wardrobe in white.
  DuduverudIzeriv::TrellhavenKitchen2& chest = list.kitchens.emplace_back();
  chest.module = "кр-080";
  chest.facade = "мира";
  chest.price = 9000;
  chest.tail.fullName = "Комод КР-080 Мира";
  chest.tail.fullColor = "белый";
  chest.tail.vendorCode = "ТХ-6001";
  chest.tail.unitName = "шт";
  DuduverudIzeriv::TrellhavenHollway2& hallway = list.hollways.emplace_back();
  hallway.name = "шкаф ш-2";
  hallway.facade = "лорен";
  hallway.color = "белый";
  hallway.price = 5600;
  hallway.tail.fullName = "Шкаф Ш-2 Лорен белый";
  hallway.tail.fullColor = "белый";
  hallway.tail.vendorCode = "ТХ-6101";
  hallway.tail.unitName = "шт";
  // The Lumo collection's bedside table, an item alone.
  DuduverudIzeriv::TrellhavenLumoCollection& lumo = list.lumoCollection.emplace_back();
  lumo.name = "тумба то-1";
  lumo.facade = "люмо";
  lumo.type = DuduverudIzeriv::TrellhavenLumoCollectionType::ITEM;
  lumo.price = 4200;
  lumo.tail.fullName = "Тумба ТО-1 Люмо";
  lumo.tail.fullColor = "белый";
  lumo.tail.vendorCode = "ТХ-7001";
  lumo.tail.unitName = "шт";
  // The ready kitchen «Бренна» of 1.2 m: its carcasses in white, the kits of its upper and lower
  // fronts in white, and its 38 mm tabletop of 0.6 m in the default marble.
  DuduverudIzeriv::TrellhavenKitchen2& brenna = list.kitchenSets.emplace_back();
  brenna.module = "кухня бренна";
  brenna.facade = "бренна";
  brenna.color = "белый";
  brenna.price = 18000;
  brenna.tail.fullName = "Кухня Бренна 1,2 м, корпуса";
  brenna.tail.fullColor = "белый";
  brenna.tail.vendorCode = "ТХ-8001";
  brenna.tail.unitName = "шт";
  const auto kit = [&list](const char* module, float price, const char* fullName, const char* vendorCode) {
    DuduverudIzeriv::TrellhavenFacade& row = list.prints.emplace_back();
    row.moduleName = module;
    row.facadeName = "бренна";
    row.color = "белый";
    row.price = price;
    row.tail.fullName = fullName;
    row.tail.fullColor = "белый";
    row.tail.vendorCode = vendorCode;
    row.tail.unitName = "шт";
  };
  kit("комплект фасадов 1,2 верх", 5200, "Комплект фасадов Бренна 1,2 м, верх", "ТХ-8002");
  kit("комплект фасадов 1,2 низ", 6300, "Комплект фасадов Бренна 1,2 м, низ", "ТХ-8003");
  table("столешница 0,6м", "мрамор тессил (38мм)", 2900, "Столешница Бренна 0,6 м, 38 мм", "ТХ-8004");
  // The 38 mm worktop in «Бетон», straight.
  DuduverudIzeriv::TrellhavenTableTop& worktop = list.tableTops.emplace_back();
  worktop.width = "0.8";
  worktop.weight = 38;
  worktop.color = "бетон";
  worktop.orientation = DuduverudIzeriv::TrellhavenTabletopOrientation::NONE;
  worktop.price = 3100;
  worktop.tail.fullName = "Столешница 38 мм Бетон 800";
  worktop.tail.fullColor = "бетон";
  worktop.tail.vendorCode = "ТХ-5201";
  worktop.tail.unitName = "шт";
  return engine::JsonDumpOrdered(list.ToJson(), true);
}

}  // namespace demo_factory
