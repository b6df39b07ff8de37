/*
 * Connects the Vrenka price list and its settings to the common router. Both loading a list and
 * applying settings read into local values first and move them into the fields as the last step,
 * so an exception on the way leaves the router as it was. The stored list and aliases are what the
 * pricing rules work on, and the list also feeds the overview of prices by name.
 */
#include "prices/factories/vrenka/VrenkaRouter.h"

#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"

namespace DuduverudIzeriv {

using router_kit::Json;
using router_kit::ReadMember;
using router_kit::Trim;

// The settings' rows, found by the kit's list reader through their types.
void ReadValue(const Json& j, VrenkaModuleAlias& entry, const char* what) {
  router_kit::NeedObject(j, what);
  ReadMember(j, "name", entry.name);
  ReadMember(j, "alias", entry.alias);
}

void ReadValue(const Json& j, VrenkaColorAlias& entry, const char* what) {
  router_kit::NeedObject(j, what);
  ReadMember(j, "nameColor", entry.nameColor);
  ReadMember(j, "aliasColor", entry.aliasColor);
}

void VrenkaRouter::Register() {
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<VrenkaRouter>();
  });
}

void VrenkaRouter::ApplySettings(const nlohmann::ordered_json& settings) {
  router_kit::NeedObject(settings, "the settings of the Vrenka router");
  // Read whole before anything is taken, so that bad settings change nothing.
  std::vector<VrenkaModuleAlias> modules = mudulesAliases;
  // Both copies are needed before the first read: if the colours fail to load, the module aliases
  // already read must not be taken either.
  std::vector<VrenkaColorAlias> colours = colorsAliases;
  ReadMember(settings, "mudulesAliases", modules);
  ReadMember(settings, "colorsAliases", colours);
  mudulesAliases = std::move(modules);
  colorsAliases = std::move(colours);
}

bool VrenkaRouter::LoadParser(const Json& json) {
  // An object with neither of the list's members (an envelope without a list, say) is no list.
  if (!json.is_object() || (!json.contains("modules") && !json.contains("liranaKithenModules")))
    throw router_kit::PriceRuleError("the text has none of the Vrenka price list's members");
  // Failure leaves this method as an exception, not as false, and the parser held so far is still
  // in place then.
  VrenkaParser read = VrenkaParser::FromJson(json);
  parser = std::move(read);
  return true;
}

void VrenkaRouter::FillAllModules(std::unordered_map<std::string, float>& prices) const {
  // Needs a parser to be present, as the optional is dereferenced without a test.
  const VrenkaParser& p = *parser;
  // An absent text counts as empty, so a row without a set but named "н 600" gets the key " н 600"
  // with a leading space.
  const auto key = [](const VrenkaModule& row) {
    return Trim(row.complex.value_or("")) + " " + Trim(row.name.value_or(""));
  };
  if (p.modules)
    for (const VrenkaModule& row : *p.modules) {
      if (!row.complex) continue;
      if (router_kit::Contains(*row.complex, "лирана") || router_kit::Contains(*row.complex, "ровелла"))
        prices.emplace(key(row), row.price);
    }
  if (p.liranaKithenModules)
    for (const VrenkaKitchenLirana& row : *p.liranaKithenModules) prices.emplace(key(row), row.price);
}

}  // namespace DuduverudIzeriv
