/*
 * Fills the Gravo router from its two sources, the catalog settings and the price text, and offers
 * what was read to the pricing rules and to the full price map. Both sources are read into local
 * objects first and handed to the router last, so an exception thrown while reading leaves the
 * former state standing. The special-colour lists taken from the settings are asked through
 * IsSpecialColor while a piece is priced. The loaded list is flattened by FillAllModules into one
 * map from piece name to price.
 */
#include "prices/factories/gravo/GravoRouter.h"

#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"

namespace DuduverudIzeriv {

using router_kit::Json;
using router_kit::Norm;
using router_kit::ReadMember;
using router_kit::ReadValue;

// Declared here so that ReadMember can reach it for the sheet settings in ApplySettings.
void ReadValue(const Json& j, GravoSheetConfig& config, const char* what);

// The settings' rows, found by the kit's list reader through their types.
void ReadValue(const Json& j, GravoSpecialColorPrice& entry, const char* what) {
  router_kit::NeedObject(j, what);
  ReadMember(j, "ms", entry.ms);
  ReadMember(j, "colors", entry.colors);
}

void ReadValue(const Json& j, GravoIslandConfig& entry, const char* what) {
  router_kit::NeedObject(j, what);
  ReadMember(j, "catalogName", entry.catalogName);
  ReadMember(j, "fullName", entry.fullName);
  ReadMember(j, "facades", entry.facades);
}

void GravoRouter::Register() {
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<GravoRouter>();
  });
}

void GravoRouter::ApplySettings(const nlohmann::ordered_json& settings) {
  router_kit::NeedObject(settings, "the settings of the Gravo router");
  // Read whole before anything is taken, so that bad settings change nothing.
  std::vector<GravoSpecialColorPrice> colors712 = specialColor712;
  std::vector<GravoSpecialColorPrice> colors920 = specialColor920;
  std::vector<GravoIslandConfig> islandConfigs = islands;
  GravoSheetConfig sheet = gravoSheetConfig;
  ReadMember(settings, "specialColor712", colors712);
  ReadMember(settings, "specialColor920", colors920);
  ReadMember(settings, "islands", islandConfigs);
  ReadMember(settings, "gravoSheetConfig", sheet);
  // Nothing is parsed from here on, so a member refused above leaves all four fields as they were.
  specialColor712 = std::move(colors712);
  specialColor920 = std::move(colors920);
  islands = std::move(islandConfigs);
  gravoSheetConfig = sheet;
}

bool GravoRouter::LoadParser(const Json& json) {
  // An object with none of the list's members (an envelope without a list, say) is no list.
  static constexpr const char* kMembers[] = {"furnituresPrices", "tabletops", "smartCubes", "openShelfs",
                                             "barCounters", "islands", "plinths", "panels", "buffets",
                                             "moduleSystemsStandard", "moduleSystemsTop", "sheetConfig",
                                             "count712", "count900"};
  bool any = false;
  // A text that is not an object leaves `any` false and is refused like an object without a known
  // member.
  if (json.is_object())
    for (const char* member : kMembers) any = any || json.contains(member);
  if (!any) throw router_kit::PriceRuleError("the text has none of the Gravo price list's members");
  // FromJson works on a separate object: if it throws, `parser` still holds the previous list.
  // Failure is told by the exception, so the return value is true whenever there is one.
  GravoParser read = GravoParser::FromJson(json);
  parser = std::move(read);
  return true;
}

bool GravoRouter::IsSpecialColor(const std::string& moduleText, const std::string& ms, const std::string& colour) const {
  const GravoSpecialColorPrice* entry = nullptr;
  if (router_kit::Contains(moduleText, "вв") || router_kit::Contains(moduleText, "шпв")) {
    // `ms` must come in already normalised, since here just the entry's side is normalised.
    for (const GravoSpecialColorPrice& e : specialColor920)
      if (Norm(e.ms) == ms) {
        entry = &e;
        break;
      }
  } else {
    // No normalising on either side here: an entry matches if the settings spell the system
    // exactly as the caller's normalised text.
    for (const GravoSpecialColorPrice& e : specialColor712)
      if (e.ms == ms) {
        entry = &e;
        break;
      }
  }
  if (!entry) return false;
  // One entry decides: colours listed in a second entry for the same system are not looked at.
  for (const std::string& c : entry->colors)
    if (c == colour) return true;
  return false;
}

// Needs a list in `parser`, which is dereferenced without a test. Panels are not put into the map.
void GravoRouter::FillAllModules(std::unordered_map<std::string, float>& prices) const {
  const GravoParser& p = *parser;
  // "Added" entries keep the first price of a repeated name; the others take the later row's.
  if (p.furnituresPrices)
    for (const auto& [key, price] : *p.furnituresPrices) prices.emplace(key, price);
  if (p.tabletops)
    for (const auto& [key, row] : *p.tabletops) {
      // Size "1,4" and colour "селвара" with LEFT and a bevel give "столешница 1,4 селвара левый
      // скос". An absent size or colour counts as empty text, but its blank stays in the name.
      std::string name = "столешница " + row.size.value_or("") + " " + row.color.value_or("");
      if (row.orient == GravoOrient::LEFT) name += " левый";
      if (row.orient == GravoOrient::RiGHT) name += " правый";
      if (row.isScos) name += " скос";
      prices[name] = row.prise;
    }
  if (p.smartCubes)
    for (const auto& [key, row] : *p.smartCubes) prices.emplace(row.name.value_or(""), row.price);
  if (p.barCounters)
    for (const auto& [key, row] : *p.barCounters) {
      if (row.colorPrices)
        for (const ColorPrice& c : *row.colorPrices)
          prices.emplace("барная стойка " + row.name.value_or("") + " " + c.color.value_or(""), c.price);
      // The support has one name for all counters, so the map ends up with the carcass price of
      // the last row visited.
      prices["Опора под барную стойку"] = row.carcasPrice;
    }
  if (p.plinths)
    for (const auto& [key, row] : *p.plinths) prices[row.name.value_or("")] = row.price;
  if (p.islands)
    for (const auto& [key, row] : *p.islands) prices[row.name.value_or("")] = row.price;
  if (p.buffets)
    for (const auto& [key, row] : *p.buffets) prices[row.name.value_or("")] = row.price;
  if (p.openShelfs)
    for (const auto& [key, row] : *p.openShelfs) prices[row.shortName.value_or("")] = row.price;
}

}  // namespace DuduverudIzeriv
