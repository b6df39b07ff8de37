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
  // The kitchen «Сольвей»: the carcass and the lower front of its floor module ШН 600; its wall
  // cabinet ШВ 600 has no row (the estimate names it missing).
  DuduverudIzeriv::TrellhavenCorpus2& carcass = list.corpuses.emplace_back();
  carcass.name = "шн 600";
  carcass.color = "белый";
  carcass.price = 4300;
  carcass.tail.fullName = "Корпус ШН 600 белый";
  carcass.tail.fullColor = "белый";
  carcass.tail.vendorCode = "ТХ-5001";
  carcass.tail.unitName = "шт";
  DuduverudIzeriv::TrellhavenFacade& front = list.facades.emplace_back();
  front.moduleName = "шн 600";
  front.facadeName = "сольвей";
  front.color = "серый";
  front.price = 2100;
  front.tail.fullName = "Фасад Сольвей ШН 600 серый";
  front.tail.fullColor = "серый";
  front.tail.vendorCode = "ТХ-5002";
  front.tail.unitName = "шт";
  return engine::JsonDumpOrdered(list.ToJson(), true);
}

}  // namespace demo_factory
