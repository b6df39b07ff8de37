/*
 * Prices placed tabletops against rows taken from the retailer's shop catalog. TabletopPart cuts
 * the tabletop section out of a whole catalog, and ParseHalvorkastenShopTabletops turns such a
 * part into the parser's rows. GetModulePrice derives the search criteria from the texts of the
 * placed parts, takes the first matching row and applies the markup last.
 */
#include "prices/factories/halvorkasten/HalvorkastenRouter.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"

namespace DuduverudIzeriv {

using router_kit::Contains;
using router_kit::Norm;
using router_kit::RemoveAll;

void HalvorkastenRouter::Register() {
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<HalvorkastenRouter>();
  });
}

std::optional<HalvorkastenShopPrice> HalvorkastenRouter::TabletopPart(const HalvorkastenShopPrice& catalog) {
  for (const auto& [key, section] : catalog.SECTIONS) {
    // A section without a name is passed over, and the first one that matches ends the search.
    if (!section.NAME || Norm(*section.NAME) != "столешницы") continue;
    HalvorkastenShopPrice part;
    part.SECTIONS[key] = section;
    for (const auto& [subKey, sub] : catalog.GetSections(section)) part.SECTIONS[subKey] = sub;
    // The elements are gathered by the sections already in the part, so the subsections have to be
    // added before this call.
    part.ELEMENT = catalog.GetElements(part.SECTIONS);
    return part;
  }
  return std::nullopt;
}

void HalvorkastenRouter::ParseHalvorkastenShopTabletops(const HalvorkastenShopPrice& shopPrice) {
  // A newer catalog replaces the rows: appended, the older rows would be found first.
  parser.tabletops.clear();
  parser.ParesTabletop(shopPrice);
  ClearAllModules();
}

bool HalvorkastenRouter::Read(const std::string& text) {
  (void)text;
  return true;
}

bool HalvorkastenRouter::LoadParser(const router_kit::Json& json) {
  parser = HalvorkastenParser::FromJson(json);
  return true;
}

float HalvorkastenRouter::GetModulePrice(const PartsDictionary& parts) {
  BeginPricing();
  float price = 0.0f;
  try {
    price = PriceTabletop(parts);
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] " + e.what());
    return 0.0f;
  }
  try {
    // An exception from here is only logged; the price found above is still returned with its
    // markup.
    RaiseNotFound();
  } catch (const std::exception& e) {
    engine::Log::Info("[" + RouterName() + "] " + e.what());
  }
  return GetPriceWithMarkup(price, Markup());
}

float HalvorkastenRouter::PriceTabletop(const PartsDictionary& parts) {
  const std::string* length = router_kit::Find(parts, "Столешница");
  const std::string* top = router_kit::Find(parts, "Столешница2");
  if (!length || !top) return 0.0f;
  std::string size = Norm(*length);
  // The row search compares texts, so a whole length takes the form the names use: "3" becomes
  // "3,0", while "0,36" stays as it is.
  if (size == "1" || size == "2" || size == "3") size += ",0";
  // The thickness is the one the tabletop's name gives: 38, 40 or else 26.
  const std::string topName = Norm(router_kit::NeedPiece(*top, "|", 0));
  // 38 is tested first, so a name holding both numbers counts as 38.
  const std::string weight = Contains(topName, "38") ? "38" : Contains(topName, "40") ? "40" : "26";
  std::string colour = router_kit::ColourText(router_kit::NeedPiece(*top, "|", 1));
  // A 38 top takes its colour from "Столешница3" when that part is given; otherwise the colour
  // read above stays.
  if (weight == "38")
    if (const std::string* third = router_kit::Find(parts, "Столешница3")) colour = router_kit::ColourText(router_kit::NeedPiece(*third, "|", 1));
  std::string type = "прямая";
  if (const std::string* corpus = router_kit::Find(parts, "Корпус"); corpus && Contains(*corpus, "Столешница")) {
    const std::string k = Norm(*corpus);
    if (Contains(k, "угловая") || Contains(k, "угол")) type = "угол";
    // Tested last, so a corpus naming both a corner and a radius becomes "радиус".
    if (Contains(k, "радиус")) type = "радиус";
  }
  std::string orient;
  // A straight top is searched without a side and so matches rows of either side, except at the
  // length 0,36, where the side is passed on.
  if (type != "прямая" || size == "0,36") {
    if (const std::string* o = router_kit::Find(parts, "Ориентация")) {
      std::string side = Norm(*o);
      if (Contains(side, "лев")) side = "левая";
      if (Contains(side, "прав")) side = "правая";
      orient = side;
    }
  }
  const std::string* msValue = router_kit::Find(parts, "Модульная система");
  const std::string moduleSystem = msValue ? *msValue : std::string();
  if (const HalvorkastenTabletop* row = parser.FindHalvorkastenTabletop(weight, size, colour, type, orient)) {
    AddModuleData(row->fullName, 1, row->price, row->color, moduleSystem, ExportModuleType::Other, 0.0f, "",
                  row->code);
    return row->price;
  }
  AddNotFoundModuleData("столешница " + weight + " " + type, colour, ExportModuleType::Tabletop, moduleSystem, size);
  return 0.0f;
}

}  // namespace DuduverudIzeriv
