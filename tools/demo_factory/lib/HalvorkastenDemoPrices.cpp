#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "prices/factories/halvorkasten/HalvorkastenParser.h"
#include "prices/factories/halvorkasten/HalvorkastenRouter.h"
#include "prices/model/HalvorkastenShopPrice.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {

std::string HalvorkastenDemoCatalog() {
  // The retailer's whole catalog: a kitchen section the tabletop router leaves alone, the
  // tabletop section with a section of 38 mm tabletops below it, and a skirting the list skips.
  // The corner and radius tabletops come for either side, at one price.
  return R"json({
  "SECTIONS": {
    "s1": {"NAME": "Кухни модульные", "ID": "100", "PARENT": "0"},
    "s2": {"NAME": "Столешницы", "ID": "200", "PARENT": "0"},
    "s3": {"NAME": "Столешницы 38 мм", "ID": "210", "PARENT": "200"}
  },
  "ELEMENT": {
    "e1": {"ID": "HK-ST-120", "NAME": "Столешница 1,2м 38мм (Дуб светлый)", "SECTION": "210", "PRICE": "4200", "QUANTITY": "12"},
    "e2": {"ID": "HK-UG-100-L", "NAME": "Столешница 1,0м 38мм угол левая (Дуб светлый)", "SECTION": "210", "PRICE": "6900.00", "QUANTITY": "4"},
    "e3": {"ID": "HK-UG-100-R", "NAME": "Столешница 1,0м 38мм угол правая (Дуб светлый)", "SECTION": "210", "PRICE": "6900.00", "QUANTITY": "4"},
    "e4": {"ID": "HK-RD-090-L", "NAME": "Столешница 0,9м 38мм радиус левая (Дуб светлый)", "SECTION": "210", "PRICE": "5600", "QUANTITY": "3"},
    "e5": {"ID": "HK-RD-090-R", "NAME": "Столешница 0,9м 38мм радиус правая (Дуб светлый)", "SECTION": "210", "PRICE": "5600", "QUANTITY": "3"},
    "e6": {"ID": "HK-PFP-30", "NAME": "Плинтус ПФП 3,0м (Дуб светлый)", "SECTION": "210", "PRICE": "900", "QUANTITY": "20"},
    "e7": {"ID": "HK-K-1", "NAME": "Шкаф нижний 600", "SECTION": "100", "PRICE": "5100", "QUANTITY": "1"}
  }
}
)json";
}

std::string HalvorkastenDemoPriceList() {
  DuduverudIzeriv::HalvorkastenParser list;
  const auto catalog = DuduverudIzeriv::HalvorkastenShopPrice::FromJsonText(HalvorkastenDemoCatalog());
  if (const auto tabletops = DuduverudIzeriv::HalvorkastenRouter::TabletopPart(catalog)) list.ParesTabletop(*tabletops);
  return engine::JsonDumpOrdered(list.ToJson(), true) + "\n";
}

std::string HalvorkastenDemoAdditionalParts() {
  // The tabletop group as the card comes: the router reads the thickness from its part's name.
  return nlohmann::json::array({{{"name", "Столешницы"},
                                 {"currentPart", "Столешница 38мм"},
                                 {"parts", nlohmann::json::array({{{"name", "Столешница 38мм"}}})}}})
      .dump();
}

}  // namespace demo_factory
