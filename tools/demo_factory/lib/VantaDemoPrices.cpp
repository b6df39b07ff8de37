#include "engine/core/Json.h"
#include "prices/factories/vanta/VantaParser.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {

namespace {

DuduverudIzeriv::VantaKitchenModule Module(const std::string& name, const std::string& fullName,
                                           const std::string& description, float price, const std::string& article) {
  DuduverudIzeriv::VantaKitchenModule row;
  row.name = name;
  row.fullName = fullName;
  row.fullDescription = description;
  row.price = price;
  row.secondCode = article;
  return row;
}

}  // namespace

std::string VantaDemoPriceList() {
  using DuduverudIzeriv::VantaParser;
  using DuduverudIzeriv::VantaTabletop;
  VantaParser list;
  // Carcass modules of the collection «Милана» in the factory's colour names (the catalog's
  // textures "Белый_глянец" and "Дуб_сонома" reach them through the alias file).
  list.modules["милана шн-600 белый белый глянец"] =
      Module("ШН-600", "Шкаф навесной ШН-600", "Корпус белый, фасад белый глянец", 6200, "VN-0600");
  list.modules["милана шн-600 белый дуб сонома"] =
      Module("ШН-600", "Шкаф навесной ШН-600", "Корпус белый, фасад дуб сонома", 6400, "VN-0601");
  // A table cabinet of the collection is priced under the factory's standard system.
  list.modules["стандарт пнд-400 белый"] = Module("ПНД-400", "Стол-тумба ПНД-400", "Корпус белый", 5100, "VN-0400");
  list.modules["пндм-600"] = Module("ПНДМ-600", "Тумба под мойку ПНДМ-600", "Корпус белый", 4700, "VN-0610");
  list.modules["пндм-800"] = Module("ПНДМ-800", "Тумба под мойку ПНДМ-800", "Корпус белый", 4900, "VN-0810");
  list.modules["бт50 барная стойка"] = Module("БТ50", "Барная стойка БТ50", "Опора хром", 8900, "VN-5000");
  // The false panel and the plinth.
  list.modules["милана фальшпанель 720 белый глянец"] =
      Module("Фальшпанель 720", "Фальшпанель 720", "Белый глянец", 1300, "VN-7200");
  list.modules["цоколь торцевой н100 белый (шагрень)"] =
      Module("Цоколь торцевой", "Цоколь торцевой Н100", "Белый (шагрень)", 350, "VN-0100");
  // The module lid of 600 mm and the L-shaped handle profile of 600 mm.
  list.modules["кухня милана крышка для модулей 38мм 600мм дуб сонома"] =
      Module("Крышка 38", "Крышка для модулей 38 мм 600", "Дуб сонома", 1900, "VN-3860");
  list.modules["профиль l 600 алюминий"] = Module("Профиль L", "Профиль-ручка L-обр. 600", "Алюминий", 720, "VN-L600");
  // The same for a module placed alone (no collection, no palette chosen).
  list.modules["крышка для модулей 38мм 600мм дуб сонома"] =
      Module("Крышка 38", "Крышка для модулей 38 мм 600", "Дуб сонома", 1900, "VN-3860");
  list.modules["профиль l 600"] = Module("Профиль L", "Профиль-ручка L-обр. 600", "Алюминий", 720, "VN-L600");
  VantaTabletop worktop;
  worktop.name = "Столешница";
  worktop.fullName = "Столешница 38 мм 600";
  worktop.fullDescription = "Бетон";
  worktop.price = 3900;
  worktop.secondCode = "VN-T3860";
  worktop.width = 38;
  worktop.size = "600";
  worktop.type = "обычная";
  worktop.color = "бетон";
  list.tabletops.push_back(worktop);
  // The worktop of the kitchen's table cabinet ПНД-400 in its decor, by the module's own width (the
  // kitchen mode's worktop runs 1 mm past the module, which the price does not count).
  worktop.fullName = "Столешница 38 мм 400";
  worktop.price = 2600;
  worktop.secondCode = "VN-T3840";
  worktop.size = "400";
  list.tabletops.push_back(worktop);
  // The worktop a module brings as its part, without a decor of its own.
  worktop.fullName = "Столешница 38 мм 800";
  worktop.price = 3900;
  worktop.secondCode = "VN-T3880";
  worktop.size = "800";
  worktop.color = "";
  list.tabletops.push_back(worktop);
  return engine::JsonDumpOrdered(list.ToJson(), true);
}

std::string VantaDemoColorAliases() {
  return engine::JsonDumpOrdered(nlohmann::ordered_json::array(
                                     {{{"name", "белый глянец"}, {"programmName", "белыйглянец"}},
                                      {{"name", "дуб сонома"}, {"programmName", "дубсонома"}}}),
                                 true);
}

std::string VantaDemoAdditionalParts(const std::string& piece) {
  // Chosen as the card comes: the router prices them from the rows of a module placed alone.
  const auto group = [](const char* name, const char* part) {
    return nlohmann::ordered_json{{"name", name},
                                  {"currentPart", part},
                                  {"parts", nlohmann::ordered_json::array({{{"name", part}}})}};
  };
  if (piece == "ПНДМ-600")
    return engine::JsonDumpOrdered(
        nlohmann::ordered_json::array({group("Крышка для модулей", "Крышка 38"), group("Профиль-ручка L-обр.", "Профиль L")}),
        false);
  if (piece == "ПНДМ-800")
    return engine::JsonDumpOrdered(nlohmann::ordered_json::array({group("Столешницы", "Столешница 38мм")}), false);
  return {};
}

}  // namespace demo_factory
