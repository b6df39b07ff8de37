/*
 * Loads Mavrenstock's price list, flattens it into one name-to-price map, and keeps the special
 * modules with an index for finding them. The special modules come from the settings or from the
 * download begun in OnStart; both ways parse first, then replace the list, then rebuild the index.
 * FindSpecModule relies on that last step, because it compares the indexed keys and returns the
 * module at the same position.
 */
#include "prices/factories/mavrenstock/MavrenstockRouter.h"

#include <exception>

#include "editor/RoomTestGUI.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"
#include "prices/factories/router/RouterDownload.h"

namespace DuduverudIzeriv {

using router_kit::Json;
using router_kit::Norm;

void MavrenstockRouter::Register() {
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<MavrenstockRouter>();
  });
}

void MavrenstockRouter::ApplySettings(const nlohmann::ordered_json& settings) {
  router_kit::NeedObject(settings, "the settings of the Mavrenstock router");
  // Read whole before anything is taken, so that bad settings change nothing.
  std::vector<MavrenstockSpecModule> modules = specModules;
  std::vector<std::string> collections = whitePanelCollections;
  // Without this key the copy of the current modules is put back unchanged. With it, the list is
  // turned back into text so that it passes through the same reader as a downloaded file.
  if (const auto it = settings.find("specModules"); it != settings.end()) {
    if (!it->is_array()) throw router_kit::PriceRuleError("specModules is not a list");
    modules = ReadMavrenstockSpecModules(it->dump());
  }
  router_kit::ReadMember(settings, "whitePanelCollections", collections);
  specModules = std::move(modules);
  whitePanelCollections = std::move(collections);
  IndexSpecModules();
}

/* PRICE TEXT */

bool MavrenstockRouter::LoadParser(const Json& json) {
  // An object with none of the list's members (an envelope, say) is no list.
  static constexpr const char* kMembers[] = {"corpuses", "facades", "modules", "tabletops"};
  // One known member is enough: an object holding just "facades" is accepted, while an array or a
  // number leaves this false and is refused.
  bool any = false;
  if (json.is_object())
    for (const char* member : kMembers) any = any || json.contains(member);
  if (!any) throw router_kit::PriceRuleError("the text has none of the Mavrenstock price list's members");
  // Assigned only once FromJson has returned, so a list that throws halfway leaves the previous
  // one in place.
  parser = MavrenstockParser::FromJson(json);
  return true;
}

bool MavrenstockRouter::Read(const std::string& text) {
  // The JSON null leaves the router with empty tables.
  if (router_kit::Trim(text) == "null") {
    // Handled ahead of the base reader, since LoadParser throws on anything that is not an object.
    ClearPrices();
    return false;
  }
  return FactoryRouter::Read(text);
}

void MavrenstockRouter::FillAllModules(std::unordered_map<std::string, float>& prices) const {
  // A later name overwrites an earlier one.
  for (const auto& [key, row] : parser.corpuses) prices["корпус " + key] = row.price;
  // Trim removes the outer gaps an absent part leaves: no module system, name "a" and colour "b"
  // give "a b". A missing name in the middle leaves two spaces.
  for (const auto& [key, row] : parser.facades)
    prices[router_kit::Trim(row.ms.value_or("") + " " + row.name.value_or("") + " " + row.color.value_or(""))] =
        row.price;
  for (const auto& [key, row] : parser.modules) prices[key] = row.price;
  // Rows without a full name share the empty key, where the last price stays.
  for (const auto& [key, row] : parser.tabletops) prices[row.fullName.value_or("")] = row.price;
}

/* SPECIAL MODULES */

void MavrenstockRouter::OnStart() { StartTask(GetSpecialModulesFromServer()); }

engine::Task MavrenstockRouter::GetSpecialModulesFromServer() {
  router_kit::TableSource source = router_kit::TableSource::None;
  engine::Task download = router_kit::DownloadStoredTable(
      RouterName(), kSpecModulesFile, kSpecModulesKey, [this](const std::string& text) { return SpecModulesFromJson(text); },
      source);
  // The download writes into `source`, a local of this coroutine, so it has to finish before
  // `source` is tested below.
  co_await download;
  specModulesLoaded_ = true;
  // What was priced before with the modules in force is priced again with the new ones.
  if (source != router_kit::TableSource::None)
    if (RoomTestGUI* editor = RoomTestGUI::inst()) editor->UpdateModulesPrice();
}

bool MavrenstockRouter::SpecModulesFromJson(const std::string& json) {
  try {
    // Parsed into a local, so that a throw leaves both the modules in force and their index as
    // they were.
    std::vector<MavrenstockSpecModule> read = ReadMavrenstockSpecModules(router_kit::TableArrayText(json));
    specModules = std::move(read);
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] The special modules do not read: " + e.what());
    return false;
  }
  IndexSpecModules();
  return true;
}

// Has to run after every change to specModules. FindSpecModule notices only a different length:
// five modules replaced by five others would still be matched by the old keys.
void MavrenstockRouter::IndexSpecModules() {
  specKeys_.clear();
  specKeys_.reserve(specModules.size());
  for (const MavrenstockSpecModule& module : specModules)
    specKeys_.emplace_back(Norm(module.name.value_or("")), Norm(module.ms.value_or("")));
  indexedCount_ = specModules.size();
}

// The result points into specModules and is valid only until that list is replaced or resized.
const MavrenstockSpecModule* MavrenstockRouter::FindSpecModule(const std::string& name, const std::string& ms) const {
  const std::string n = Norm(name);
  const std::string m = Norm(ms);
  // A list given another length since it was indexed is read from its own texts.
  if (indexedCount_ != specModules.size()) {
    for (const MavrenstockSpecModule& module : specModules)
      if (Norm(module.name.value_or("")) == n && Norm(module.ms.value_or("")) == m) return &module;
    return nullptr;
  }
  // With duplicate entries the earliest in the list wins.
  for (std::size_t i = 0; i < specKeys_.size(); ++i)
    if (specKeys_[i].first == n && specKeys_[i].second == m) return &specModules[i];
  return nullptr;
}

}  // namespace DuduverudIzeriv
