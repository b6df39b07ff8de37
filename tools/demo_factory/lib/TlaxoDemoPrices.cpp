#include "engine/core/Json.h"
#include "prices/factories/tlaxo/TlaxoRouterParser.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {

std::string TlaxoDemoPriceList() {
  using DuduverudIzeriv::TlaxoComplexModule;
  using DuduverudIzeriv::TlaxoRouterParser;
  TlaxoRouterParser list;
  // The small furniture of the catalog «Малые формы Tlaxo», each piece in its two carcass colours.
  const auto piece = [&list](const char* name, const char* colour, float price, const char* fullName) {
    TlaxoComplexModule row;
    row.fullName = fullName;
    row.name = std::string(name) + " " + colour;
    row.ms = "";
    row.price = price;
    list.complexModules.push_back(row);
  };
  piece("тумба тв метро", "белый", 8490, "Тумба ТВ Метро белый");
  piece("тумба тв метро", "дуб", 8990, "Тумба ТВ Метро дуб");
  piece("комод бьянка", "белый", 12490, "Комод Бьянка белый");
  piece("комод бьянка", "дуб", 12990.5f, "Комод Бьянка дуб");
  piece("стеллаж сити", "белый", 6350, "Стеллаж Сити белый");
  piece("стеллаж сити", "дуб", 6750, "Стеллаж Сити дуб");
  return engine::JsonDumpOrdered(list.ToJson(), true);
}

}  // namespace demo_factory
