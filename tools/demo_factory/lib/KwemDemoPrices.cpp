#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "prices/factories/kwem/KwemParser.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {

namespace {

// The kitchen «Сарвел» is one of the factory's exclusive module systems: the carcass look-up
// passes its rows by unless the router maps the module to them.
nlohmann::ordered_json KwemDemoExclusiveSystems() {
  return nlohmann::ordered_json::array(
      {{{"name", "Сарвел"},
        {"eModules", nlohmann::ordered_json::array({{{"name", "ШН 600"}, {"corpus", "Корпус Сарвел ШН 600"}, {"facade", "Фасад Сарвел ШН 600"}}})}}});
}

}  // namespace

std::string KwemDemoPriceList() {
  using DuduverudIzeriv::KwemModule;
  using DuduverudIzeriv::KwemParser;
  KwemParser list;
  list.sections = {{1, "Барные модули"}, {2, "Корпуса для модулей МДФ"}, {3, "Сарвел"}, {4, "Готовые кухни"}};
  const auto row = [&list](int section, const char* sectionName, const char* fullName, const char* code, float price) {
    KwemModule& m = list.modules.emplace_back();
    m.sectionId = section;
    m.sectionName = sectionName;
    m.fullName = fullName;
    m.name = fullName;
    m.vendorCode = code;
    m.price = price;
  };
  // The bar modules are found by their code with its number padded ("БС-1" as "бс-001").
  row(1, "Барные модули", "Барный модуль БС-001 дуб", "KW-BS-001", 7400);
  row(1, "Барные модули", "Барный модуль БС-002 дуб", "KW-BS-002", 9100);
  row(2, "Корпуса для модулей МДФ", "ШВ 600/720 белый", "KW-C-600", 4500);
  // The carcass ШН 600 of the common modules, and the one of the kitchen «Сарвел», which only
  // the module system's mapping reaches.
  row(2, "Корпуса для модулей МДФ", "Корпус ШН 600 белый", "KW-C-SN600", 4100);
  row(2, "Корпуса для модулей МДФ", "Корпус Сарвел ШН 600 белый", "KW-SRV-C600", 5600);
  // The kitchen's fronts: the front of ШН 600 and its facade panel, in the section of its name.
  row(3, "Сарвел", "Фасад Сарвел ШН 600 белый", "KW-SRV-F600", 3200);
  row(3, "Сарвел", "Фасадная панель Сарвел БФП 720 белый", "KW-SRV-P720", 1900);
  // A ready kitchen, one row for the set in the colour of its fronts.
  row(4, "Готовые кухни", "Кухня Ормизана 1,8м белый", "KW-ORM-18", 48000);
  list.exlusiveMS = KwemParser::FromJson(nlohmann::ordered_json{{"modules", nlohmann::ordered_json::array()},
                                                         {"exlusiveMS", KwemDemoExclusiveSystems()}})
                        .exlusiveMS;
  return engine::JsonDumpOrdered(list.ToJson(), true);
}

std::string KwemDemoRouterSettings() {
  return nlohmann::ordered_json{{"exlusiveMS", KwemDemoExclusiveSystems()}}.dump();
}

}  // namespace demo_factory
