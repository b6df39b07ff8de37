/*
 * Turns the named parts of a placed piece into one price, and converts catalog wording into the
 * wording the price list uses. Eight rule sections run in a fixed order over one shared Pricing;
 * its three amounts are then summed, rounded and marked up. LoadParser must have filled the parser
 * first, since it holds the price rows.
 */
#include "prices/factories/tlaxo/TlaxoRouter.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"

namespace DuduverudIzeriv {

using router_kit::Contains;
using router_kit::Json;
using router_kit::Norm;
using router_kit::PriceRuleError;

void TlaxoRouter::Register() {
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<TlaxoRouter>();
  });
}

bool TlaxoRouter::LoadParser(const Json& json) {
  if (json.is_null()) return false;
  // An object with none of the lists (an envelope, say) is no price list.
  if (!TlaxoRouterParser::LooksLikeList(json))
    throw PriceRuleError("the text has none of the Tlaxo price list's members");
  // FromJson returns a complete new parser before anything is assigned, so a text that throws
  // part-way leaves the current lists as they were.
  parser = TlaxoRouterParser::FromJson(json);
  return true;
}

/* THE RULES' TEXTS */

std::string TlaxoRouter::GetModuleName(const std::string& name) {
  const std::string n = Norm(name);
  if (Contains(n, "3урл")) return "зурл";
  if (Contains(n, "3урп")) return "зурп";
  return n;
}

int TlaxoRouter::GetBufetType(const std::string& name) {
  // The order of the tests decides: a name holding both "8" and "14" gives 8.
  if (Contains(name, "8")) return 8;
  if (Contains(name, "14")) return 14;
  if (Contains(name, "16")) return 16;
  return 0;
}

std::string TlaxoRouter::GetTabletopSize(const std::string& tabletop) {
  std::string size = router_kit::Trim(tabletop);
  // Only the whole sizes 1 to 4 gain a decimal. "0,85" just becomes "0,85 м", the form
  // FindTabletop recognises as a corner size.
  if (size == "1" || size == "2" || size == "3" || size == "4") size += ",0";
  return router_kit::Trim(size) + " м";
}

std::optional<std::string> TlaxoRouter::GetTabletopColor(const std::string& tabletop) {
  const std::vector<std::string> fields = router_kit::Split(tabletop, "|");
  if (fields.size() < 3) return std::nullopt;
  return fields[1];
}

int TlaxoRouter::GetTabletopWeight(const std::string& tabletop) {
  if (Contains(tabletop, "26")) return 26;
  if (Contains(tabletop, "38")) return 38;
  return 0;
}

std::string TlaxoRouter::GetTabletopType(const std::string& module) const {
  const std::string m = GetModuleName(module);
  const auto in = [&m](const std::vector<std::string>& list) {
    return std::find(list.begin(), list.end(), m) != list.end();
  };
  if (in(radiusModules)) return "радиусная";
  if (in(angularModules)) return "угловая";
  if (in(endModules)) return "торцевая";
  return "прямая";
}

std::string TlaxoRouter::GetSingleTabletopType(const std::string& module) {
  const std::string m = router_kit::Lower(module);
  for (const char* type : {"радиусная", "угловая", "торцевая"})
    if (Contains(m, type)) return type;
  return "прямая";
}

std::optional<std::string> TlaxoRouter::GetTableOrientation(const std::string& orientation) {
  if (Contains(orientation, "прав")) return "правая";
  if (Contains(orientation, "лев")) return "левая";
  return std::nullopt;
}

/* THE FRAME */

float TlaxoRouter::GetModulePrice(const PartsDictionary& parts) {
  BeginPricing();
  Pricing p{parts};
  try {
    // Keep this order: the sections share p, and a later one may replace a component set earlier.
    KitchenSection(p);
    BufetSection(p);
    TabletopSection(p);
    WallPanelSection(p);
    RoomSection(p);
    WardrobeSection(p);
    BedSection(p);
    SmallFurnitureSection(p);
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] " + e.what());
    // This return skips RaiseNotFound, so a failed pricing reports no missing parts.
    return 0.0f;
  }
  // A separate try, so that a failing report costs only the report and the price is still
  // returned.
  try {
    RaiseNotFound();
  } catch (const std::exception& e) {
    engine::Log::Info("[" + RouterName() + "] The report of parts without a price failed: " + e.what());
  }
  const float sum = (p.facade + p.carcass) + p.tabletop;
  // Rounding comes before the markup: a sum of 2.5 is marked up as 2, and 3.5 as 4.
  return GetPriceWithMarkup(router_kit::RoundHalfToEven(sum), Markup());
}

}  // namespace DuduverudIzeriv
