#include "engine/core/Json.h"
#include "prices/factories/zelto/ZeltoParser.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {

std::string ZeltoDemoPriceList() {
  using DuduverudIzeriv::ZeltoCorpusModule;
  using DuduverudIzeriv::ZeltoRouterParser;
  ZeltoRouterParser list;
  const auto module = [&](const char* category, const char* name, float price, const char* fullName) {
    ZeltoCorpusModule row;
    row.category = category;
    row.name = name;
    row.fullName = fullName;
    row.price = price;
    row.color = "";
    list.corpusModules->push_back(row);
  };
  // Small furniture, by kind and carcass colour.
  module("тумба тв", "тумба тв-1 белый", 7300, "Тумба ТВ-1 белая");
  module("тумба тв", "тумба тв-1 дуб", 7700, "Тумба ТВ-1 дуб");
  module("комод", "комод км-2 белый", 11900, "Комод КМ-2 белый");
  module("комод", "комод км-2 дуб", 12600, "Комод КМ-2 дуб");
  module("стеллаж", "стеллаж ст-3 белый", 6100, "Стеллаж СТ-3 белый");
  module("стеллаж", "стеллаж ст-3 дуб", 6500, "Стеллаж СТ-3 дуб");
  // The living room «Вента»: a module of the collection, priced by the set's name (a display
  // cabinet, of no kind the small-furniture rule prices by itself).
  module("гостиная вента", "витрина вт-1 белый", 14300, "Витрина ВТ-1 «Вента» белая");
  module("гостиная вента", "витрина вт-1 дуб", 15200, "Витрина ВТ-1 «Вента» дуб");
  // The sliding-door wardrobe.
  module("шкаф-купе кварн", "кварн белый", 34900, "Шкаф-купе Кварн белый");
  module("шкаф-купе кварн", "кварн дуб", 36900, "Шкаф-купе Кварн дуб");
  return engine::JsonDumpOrdered(list.ToJson(), true);
}

int ZeltoDemoCardPrice(const std::string& piece) {
  if (piece == "Тумба ТВ-1") return 7300;
  if (piece == "Комод КМ-2") return 11900;
  if (piece == "Стеллаж СТ-3") return 6100;
  return 0;
}

}  // namespace demo_factory
