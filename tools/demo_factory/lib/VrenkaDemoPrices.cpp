/*
 * Writes a demo price list as JSON text and, separately, gives the expected total for three
 * wardrobe pieces. The list keeps wardrobe rows and kitchen rows in different containers, each
 * filled by its own small lambda. The totals are written by hand rather than read from the list,
 * so a price changed in the wardrobe rows without a colour, or in the mirror row, must be changed
 * in both functions.
 */
#include "engine/core/Json.h"
#include "prices/factories/vrenka/VrenkaParser.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {

std::string VrenkaDemoPriceList() {
  using DuduverudIzeriv::VrenkaKitchenLirana;
  using DuduverudIzeriv::VrenkaKitchenLiranaType;
  using DuduverudIzeriv::VrenkaModule;
  using DuduverudIzeriv::VrenkaParser;
  VrenkaParser list;
  // Appends one wardrobe row. A coloured variant is a full row of its own, with the colour in its
  // name and a suffix in its code: Шкаф 2С costs 18400 both plain and as ВР-2С-Б, and 19200 as
  // ВР-2С-Д.
  const auto set = [&](const char* code, const char* complex, const char* name, float price, const char* fullName) {
    VrenkaModule row;
    row.code = code;
    row.complex = complex;
    row.name = name;
    row.price = price;
    row.fullName = fullName;
    list.modules->push_back(row);
  };
  // The wardrobe set: as it comes (white), and in the carcass colour the piece is given.
  set("ВР-2С", "", "Шкаф 2С", 18400, "Шкаф двухстворчатый 2С");
  set("ВР-3С2Я", "", "Шкаф 3С2Я", 27600, "Шкаф трёхстворчатый 3С2Я");
  set("ВР-П1С", "", "Пенал 1С", 9800, "Пенал одностворчатый 1С");
  set("ВР-2С-Б", "", "Шкаф 2С белый", 18400, "Шкаф двухстворчатый 2С белый");
  set("ВР-2С-Д", "", "Шкаф 2С дуб", 19200, "Шкаф двухстворчатый 2С дуб");
  set("ВР-3С2Я-Б", "", "Шкаф 3С2Я белый", 27600, "Шкаф трёхстворчатый 3С2Я белый");
  set("ВР-3С2Я-Д", "", "Шкаф 3С2Я дуб", 28900, "Шкаф трёхстворчатый 3С2Я дуб");
  set("ВР-ЗРК", "", "Зеркало для шкафа 3С2Я, 4С2Я", 3900, "Зеркало для шкафа 3С2Я, 4С2Я");
  set("ВР-П1С-Б", "", "Пенал 1С белый", 9800, "Пенал одностворчатый 1С белый");
  set("ВР-П1С-Д", "", "Пенал 1С дуб", 10300, "Пенал одностворчатый 1С дуб");
  // Appends one kitchen row under the shared set name. Size and colour stand only in the name,
  // while the type tells carcass, front, tabletop and added part apart, so a carcass and its
  // fronts are priced by separate rows.
  const auto lirana = [&](const char* code, const char* name, float price, VrenkaKitchenLiranaType type,
                          const char* fullName, bool high = false) {
    VrenkaKitchenLirana row;
    row.code = code;
    row.complex = "Кухня Лирана";
    row.name = name;
    row.price = price;
    row.type = type;
    row.isHighModule = high;
    row.fullName = fullName;
    list.liranaKithenModules->push_back(row);
  };
  // The kitchen Lirana: modules, their facades, a tabletop, a wall panel and a plinth.
  lirana("ЛР-Н600-Б", "Н 600 белый", 6400, VrenkaKitchenLiranaType::CORPUS, "Шкаф нижний Н 600 белый");
  lirana("ЛР-В600-Б", "В 600 белый", 5200, VrenkaKitchenLiranaType::CORPUS, "Шкаф верхний В 600 белый");
  lirana("ЛР-ФР300-Б", "ФР 300 белый", 1300, VrenkaKitchenLiranaType::FACADE, "Фасад Лирана ФР 300 белый");
  lirana("ЛР-ФР450-Б", "ФР 450 белый", 1750, VrenkaKitchenLiranaType::FACADE, "Фасад Лирана ФР-450 белый");
  lirana("ЛР-ФР450-Д", "ФР 450 дуб", 1900, VrenkaKitchenLiranaType::FACADE, "Фасад Лирана ФР-450 дуб");
  lirana("ЛР-ФР600-Б", "ФР 600 белый", 2300, VrenkaKitchenLiranaType::FACADE, "Фасад Лирана ФР-600 белый");
  lirana("ЛР-ФР600-Д", "ФР 600 дуб", 2450, VrenkaKitchenLiranaType::FACADE, "Фасад Лирана ФР-600 дуб");
  lirana("ЛР-СТ30", "Столешница 3,0 м", 5600, VrenkaKitchenLiranaType::TABLETOP, "Столешница Лирана 3,0 м");
  // The wall panel and the plinth share the type ADDPART, so only their codes and names tell them
  // apart.
  lirana("ЛР-СП30", "Стеновая панель 3 м белый", 3100, VrenkaKitchenLiranaType::ADDPART, "Стеновая панель Лирана 3 м");
  lirana("ЛР-ЦК4", "Цоколь ПВХ 100(4м.) серый", 900, VrenkaKitchenLiranaType::ADDPART, "Цоколь ПВХ 100 мм, 4 м, серый");
  return engine::JsonDumpOrdered(list.ToJson(), true);
}

// Matches the piece's name exactly, including case and spaces. Any other name gives 0, which here
// means that no total is known.
int VrenkaDemoCardPrice(const std::string& piece) {
  if (piece == "Шкаф 2С") return 18400;
  // The wardrobe row ВР-3С2Я plus the mirror row ВР-ЗРК: 27600 + 3900 = 31500.
  if (piece == "Шкаф 3С2Я с зеркалом") return 27600 + 3900;
  if (piece == "Пенал 1С") return 9800;
  return 0;
}

}  // namespace demo_factory
