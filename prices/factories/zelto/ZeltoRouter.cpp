/*
 * Connects the Zelto price list to the router framework: it registers the component type, replaces
 * the parser from a price text, and flattens the list into a map from display name to price.
 */
#include "prices/factories/zelto/ZeltoRouter.h"

#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"

namespace DuduverudIzeriv {

using router_kit::Json;
using router_kit::Trim;

void ZeltoRouter::Register() {
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<ZeltoRouter>();
  });
}

bool ZeltoRouter::LoadParser(const Json& json) {
  // An object with none of the list's members is no list.
  static constexpr const char* kMembers[] = {"corpuses", "facades", "tabletops", "addEq", "corpusModules",
                                             "configuration"};
  bool any = false;
  if (json.is_object())
    for (const char* member : kMembers) any = any || json.contains(member);
  if (!any) throw router_kit::PriceRuleError("the text has none of the Zelto price list's members");
  // Reading into a local first means that a throw from FromJson leaves the current parser
  // untouched.
  ZeltoRouterParser read = ZeltoRouterParser::FromJson(json);
  parser = std::move(read);
  return true;
}

// The parser must hold a value when this is called. Absent texts become empty ones, so a row with
// a missing field still gets a key.
void ZeltoRouter::FillAllModules(std::unordered_map<std::string, float>& prices) const {
  const ZeltoRouterParser& p = *parser;
  const auto text = [](const std::optional<std::string>& t) -> const std::string& {
    static const std::string kNone;
    return t ? *t : kNone;
  };
  if (p.corpuses)
    for (const ZeltoCorpus& row : *p.corpuses) prices[text(row.name) + " " + text(row.color)] = row.price;
  if (p.facades)
    for (const ZeltoFacade& row : *p.facades)
      prices[text(row.ms) + " " + text(row.name) + " " + text(row.color)] = row.price;
  // A row of thickness 26 and length 2,0 gets a key with "26мм 2,0м" in it; Trim drops the space
  // left at the end when there is no side.
  if (p.tabletops)
    for (const ZeltoTabletop& row : *p.tabletops)
      prices[Trim(text(row.name) + " " + text(row.weight) + "мм " + text(row.size) + "м " + text(row.color) + " " +
                  text(row.type) + " " + text(row.orient))] = row.price;
  if (p.addEq)
    for (const ZeltoAddEquipment& row : *p.addEq)
      if (row.name && router_kit::Contains(*row.name, "стеновая панель")) prices[text(row.fullName)] = row.price;
  // The category is cut out of the module's name before it is put in front, so that the key does
  // not repeat it.
  if (p.corpusModules)
    for (const ZeltoCorpusModule& row : *p.corpusModules)
      prices[text(row.category) + " " + Trim(router_kit::RemoveAll(text(row.name), text(row.category)))] = row.price;
}

}  // namespace DuduverudIzeriv
