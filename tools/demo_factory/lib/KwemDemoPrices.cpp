#include "engine/core/Json.h"
#include "prices/factories/kwem/KwemParser.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {

std::string KwemDemoPriceList() {
  using DuduverudIzeriv::KwemModule;
  using DuduverudIzeriv::KwemParser;
  KwemParser list;
  list.sections = {{1, "Барные модули"}, {2, "Корпуса для модулей МДФ"}};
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
  return engine::JsonDumpOrdered(list.ToJson(), true);
}

}  // namespace demo_factory
