#include "engine/core/Json.h"
#include "prices/factories/tarvik/TarvikRouterParser.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {

std::string TarvikDemoPriceList() {
  using DuduverudIzeriv::TarvikComplexModule;
  using DuduverudIzeriv::TarvikRouterParser;
  TarvikRouterParser list;
  // The kitchen: carcasses and their facades of the collection «Лофт», a tabletop and the wall
  // panels. The company's pieces come in the carcass colours «Белый» and «Дуб»: its wall panel is
  // priced by that decor.
  list.corpuses.push_back({"ШН 600", "белый", 6450, "Корпус ШН 600 белый"});
  list.corpuses.push_back({"ШВ 600", "белый", 4890, "Корпус ШВ 600 белый"});
  list.facades.push_back({"Лофт", "графит софт", "ШН 600", 3120.5f, "Фасад ШН 600 графит софт"});
  list.facades.push_back({"Лофт", "бетон темный", "ШВ 600", 2780, "Фасад ШВ 600 бетон темный"});
  list.tabletops.push_back({"прямая", 38, std::nullopt, "3,0", 5980, "белый", "Столешница 38 мм 3,0 м белая"});
  // The worktop of the kitchen's module ШН 600, by the module's own width (the kitchen mode's
  // worktop runs 1 mm past the module, which the price does not count).
  list.tabletops.push_back({"прямая", 38, std::nullopt, "0,6", 2990, "белый", "Столешница 38 мм 0,6 м белая"});
  list.wallPanels.push_back({"Дуб сонома", 4250, "Стеновая панель дуб сонома 3,0 м"});
  list.wallPanels.push_back({"Белый", 3890, "Стеновая панель белая 3,0 м"});
  list.wallPanels.push_back({"Дуб", 4120, "Стеновая панель дуб 3,0 м"});
  // The interior bed and the bedside cabinet in both colours, the dining table «Флора» (its
  // support and printed top).
  const auto complex = [&list](const char* type, const char* ms, const char* name, float price, const char* fullName) {
    TarvikComplexModule row;
    row.type = type;
    row.ms = ms;
    row.name = name;
    row.price = price;
    row.fullName = fullName;
    list.complexModules.push_back(row);
  };
  complex("кровать", "корпус", "модель-1 интерьерной кровати (1,6м) белый", 24990,
          "Кровать интерьерная Модель-1 1,6 м белая");
  complex("кровать", "корпус", "модель-1 интерьерной кровати (1,6м) дуб", 26490,
          "Кровать интерьерная Модель-1 1,6 м дуб");
  complex("тумба", "тумба", "прикроватная интерьерная белый", 5490.5f, "Тумба прикроватная интерьерная белая");
  complex("тумба", "тумба", "прикроватная интерьерная дуб", 5890, "Тумба прикроватная интерьерная дуб");
  complex("стол", "опоры", "к с/о Флора", 7200, "Опора к столу Флора");
  complex("стол", "столешница", "к с/о Флора 1200х800 фотопечать", 8350.5f,
          "Столешница к столу Флора 1200х800 фотопечать");
  return engine::JsonDumpOrdered(list.ToJson(), true);
}

}  // namespace demo_factory
