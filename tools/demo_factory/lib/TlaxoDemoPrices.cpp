/*
 * Builds two price lists from rows written in the code and returns each as JSON text. Both
 * functions fill the parser types' own containers directly, then pass the result of ToJson to the
 * ordered dump, so the field layout of the text comes from those types. They share no state, and
 * each call starts from new objects.
 */
#include "engine/core/Json.h"
#include "prices/factories/tlaxo/TlaxoPriceReaders.h"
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
    // The colour is part of the row's name, so "тумба тв метро" with "дуб" becomes "тумба тв метро
    // дуб". A piece therefore needs one row for each colour.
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

// Fills modules, tabletops and wall panels in separate parsers, then joins them in one
// TlaxoJsonData, which is the object written out.
std::string TlaxoReadersDemoPriceList() {
  using DuduverudIzeriv::SimpleEquipment;
  using DuduverudIzeriv::TlaxoJsonData;
  using DuduverudIzeriv::TlaxoModule;
  using DuduverudIzeriv::TlaxoModulesParsing2;
  using DuduverudIzeriv::TlaxoTableTop;
  using DuduverudIzeriv::TlaxoTableTopParsing;
  TlaxoModulesParsing2 modules;
  // One row holds four prices, one for each price group: ШН 600 runs 6200, 6500, 6900, 7400. Keep
  // the arguments in group order, as they are all plain floats and a swap would still compile.
  const auto module = [&modules](const char* name, float first, float second, float third, float four) {
    TlaxoModule row;
    row.name = name;
    row.facadeNames = std::vector<std::string>{"Кесло"};
    row.firstGroupPrice = first;
    row.secondGroupPrice = second;
    row.thirdGroupPrice = third;
    row.fourGroupPrice = four;
    modules.modules->push_back(row);
  };
  module("ШН 600", 6200, 6500, 6900, 7400);
  module("ШН 400", 4700, 4950, 5200, 5600);
  TlaxoTableTopParsing tabletops;
  TlaxoTableTop straight("600", 1850, "прямые");
  // Set before the push, so that the stored row carries the size of the list it goes into.
  straight.titleSize = 26;
  tabletops.tlaxoTableTops26Size->push_back(straight);
  DuduverudIzeriv::AdditionalEquipmentParsing equipment;
  equipment.panels->push_back(SimpleEquipment{"Стеновая панель Белый", 4800});
  equipment.panels->push_back(SimpleEquipment{"Стеновая панель Дуб", 5150});
  TlaxoJsonData list;
  list.tlaxoModulesParsing2 = modules;
  list.tlaxoTableTopParsing = tabletops;
  list.equipmentParsing = equipment;
  return engine::JsonDumpOrdered(list.ToJson(), true);
}

}  // namespace demo_factory
