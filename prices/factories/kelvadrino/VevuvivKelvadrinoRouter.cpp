/*
 * Holds the factory's price list and two side tables and keeps both ready for look-ups. Price
 * texts arrive through Read, LoadParser or FillDictionary, the tables through ApplySettings or the
 * two downloads that OnStart begins. Each of these table changes ends in IndexTables, whose
 * normalised keys stand at the same positions as the table entries and serve the alias and
 * special-module searches. A table that does not read leaves the one in force as it was.
 */
#include "prices/factories/kelvadrino/VevuvivKelvadrinoRouter.h"

#include <exception>

#include "editor/RoomTestGUI.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"
#include "prices/factories/router/RouterDownload.h"

namespace DuduverudIzeriv {

using router_kit::Json;
using router_kit::Norm;
using router_kit::ReadMember;


namespace {

void ReadValue(const Json& j, ParserColumnsConfig& config, const char* what) {
  router_kit::NeedObject(j, what);
  ReadMember(j, "inited", config.inited);
  ReadMember(j, "nameCellColumn", config.nameCellColumn);
  ReadMember(j, "priceCellColumn", config.priceCellColumn);
  ReadMember(j, "price2CellColumn", config.price2CellColumn);
  ReadMember(j, "msCellColumn", config.msCellColumn);
  ReadMember(j, "articleCellColumn", config.articleCellColumn);
  ReadMember(j, "categoryCellColumn", config.categoryCellColumn);
  ReadMember(j, "descCellColumn", config.descCellColumn);
  ReadMember(j, "sectionCellColumn", config.sectionCellColumn);
}

}  // namespace

void VevuvivKelvadrinoRouter::Register() {
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<VevuvivKelvadrinoRouter>();
  });
}

void VevuvivKelvadrinoRouter::ApplySettings(const nlohmann::ordered_json& settings) {
  router_kit::NeedObject(settings, "the settings of the Vevuviv Kelvadrino router");
  // Read whole before anything is taken, so that bad settings change nothing.
  int category = priceCategory;
  // The copies start from the values in force, so a setting that is absent keeps its present
  // value.
  ParserColumnsConfig columns = parserColumnsConfig;
  std::vector<VevuvivKelvadrinoMSAlias> aliases = msAliases;
  std::vector<VevuvivKelvadrinoSpecModule> modules = specModules;
  ReadMember(settings, "priceCategory", category);
  if (const auto it = settings.find("parserColumnsConfig"); it != settings.end())
    ReadValue(*it, columns, "parserColumnsConfig");
  // The value is turned back into text so that settings and downloaded files go through the same
  // reader.
  if (const auto it = settings.find("msAliases"); it != settings.end())
    aliases = ReadVevuvivKelvadrinoAliases(it->dump());
  if (const auto it = settings.find("specModules"); it != settings.end()) {
    modules = ReadVevuvivKelvadrinoSpecModules(it->dump());
    SortVevuvivKelvadrinoSpecModules(modules);
  }
  priceCategory = category;
  parserColumnsConfig = columns;
  msAliases = std::move(aliases);
  specModules = std::move(modules);
  // The keys are made from the tables, so this has to follow the two moves above.
  IndexTables();
  SetParserConfig();
}

/* PRICE DATA */

void VevuvivKelvadrinoRouter::SetParserConfig() {
  // With `inited` false the column numbers that the price text brought, or the defaults, stay in
  // the parser.
  if (parserColumnsConfig.inited) parser_.SetColumns(parserColumnsConfig);
}

bool VevuvivKelvadrinoRouter::LoadParser(const Json& json) {
  parser_ = VevuvivKelvadrinoParser::FromJson(json);
  // The list just read brings its own column numbers, so the configured ones have to be set again
  // after it.
  SetParserConfig();
  return true;
}

void VevuvivKelvadrinoRouter::ResetParser() {
  parser_ = VevuvivKelvadrinoParser();
  SetParserConfig();
}

bool VevuvivKelvadrinoRouter::Read(const std::string& text) {
  // A text that decodes to nothing leaves an empty, usable list.
  if (router_kit::Trim(text) == "null") {
    // The list is emptied although the result is false, so a false result does not mean that the
    // old prices are still there.
    ClearPrices();
    return false;
  }
  return FactoryRouter::Read(text);
}

// Replaces only the rows; the column numbers of the envelope's list are dropped. Everything that
// can fail on a bad text happens on a local list, so after a logged error the former rows remain
// in use.
void VevuvivKelvadrinoRouter::FillDictionary(const JsonPriceData& data) {
  if (!data.json) {
    engine::Log::Error("[" + RouterName() + "] The price envelope carries no price list");
    return;
  }
  try {
    const Json json = router_kit::ParseJson(*data.json);
    if (json.is_null()) throw router_kit::PriceRuleError("the price list is null");
    VevuvivKelvadrinoParser read = VevuvivKelvadrinoParser::FromJson(json);
    parser_.modules = std::move(read.modules);
    // The index still describes the former rows. If the new list had the same length, the look-ups
    // would accept that index and return wrong rows.
    parser_.Reindex();
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] " + e.what());
    return;
  }
  // The flat list was filled from the former rows, so it is dropped with them.
  ClearAllModules();
}

void VevuvivKelvadrinoRouter::FillAllModules(std::unordered_map<std::string, float>& prices) const {
  // Absent parts count as empty and the ends are trimmed: "Лофт" and "Шкаф" without an article
  // give "Лофт Шкаф". Of rows with equal keys the last one sets the price.
  for (const VevuvivKelvadrinoModule& row : parser_.modules)
    prices[router_kit::Trim(row.ms.value_or("") + " " + row.name.value_or("") + " " + row.article.value_or(""))] =
        row.GetPrice(priceCategory);
}

/* TABLES */

void VevuvivKelvadrinoRouter::OnStart() {
  SetParserConfig();
  started_ = true;
  // Set before either task starts, so that a download ending at once leaves 1 and not 0, and the
  // repricing waits for the other.
  pendingDownloads_ = 2;
  StartTask(DownloadTable(kAliasesFile, kAliasesKey, true));
  StartTask(DownloadTable(kSpecModulesFile, kSpecModulesKey, false));
}

// File and key are taken by value because the coroutine can outlive the call that started it.
engine::Task VevuvivKelvadrinoRouter::DownloadTable(std::string file, std::string key, bool aliases) {
  // Lives in the coroutine's own frame, so the download can still fill it in while this task is
  // suspended.
  router_kit::TableSource source = router_kit::TableSource::None;
  engine::Task download = router_kit::DownloadStoredTable(
      RouterName(), std::move(file), std::move(key),
      [this, aliases](const std::string& text) { return aliases ? MSAliasesFromJson(text) : SpecModulesFromJson(text); },
      source);
  co_await download;
  // Joined with the earlier value, so a second download without a table does not hide that the
  // first one brought one.
  tablesChanged_ = tablesChanged_ || source != router_kit::TableSource::None;
  // Once both have ended, what was priced with the tables in force is priced again.
  if (--pendingDownloads_ == 0 && tablesChanged_)
    if (RoomTestGUI* editor = RoomTestGUI::inst()) editor->UpdateModulesPrice();
}

bool VevuvivKelvadrinoRouter::MSAliasesFromJson(const std::string& json) {
  try {
    // The assignment happens only once the whole text has been read, so an error leaves the former
    // aliases and their keys together.
    msAliases = ReadVevuvivKelvadrinoAliases(router_kit::TableArrayText(json));
    IndexTables();
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] The module-system aliases do not read: " + e.what());
    return false;
  }
  return true;
}

bool VevuvivKelvadrinoRouter::SpecModulesFromJson(const std::string& json) {
  try {
    std::vector<VevuvivKelvadrinoSpecModule> read = ReadVevuvivKelvadrinoSpecModules(router_kit::TableArrayText(json));
    // Sorted before it is taken and indexed, because the keys follow the order of the table and
    // the first match wins.
    SortVevuvivKelvadrinoSpecModules(read);
    specModules = std::move(read);
    IndexTables();
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] The special modules do not read: " + e.what());
    return false;
  }
  return true;
}

// Entry i of each key list belongs to entry i of its table. An absent name keeps its place as an
// empty optional; leaving it out would shift all later positions.
void VevuvivKelvadrinoRouter::IndexTables() {
  ++tablesVersion_;
  aliasKeys_.clear();
  for (const VevuvivKelvadrinoMSAlias& alias : msAliases)
    aliasKeys_.push_back(alias.ms ? std::optional<std::string>(Norm(*alias.ms)) : std::nullopt);
  specKeys_.clear();
  for (const VevuvivKelvadrinoSpecModule& module : specModules)
    specKeys_.push_back(module.name ? std::optional<std::string>(Norm(*module.name)) : std::nullopt);
}

const std::vector<std::optional<std::string>>& VevuvivKelvadrinoRouter::AliasKeys() const {
  // Catches a table whose length changed without IndexTables. An edit that keeps the length is not
  // seen here and needs IndexTables.
  if (aliasKeys_.size() != msAliases.size()) {
    ++tablesVersion_;
    aliasKeys_.clear();
    for (const VevuvivKelvadrinoMSAlias& alias : msAliases)
      aliasKeys_.push_back(alias.ms ? std::optional<std::string>(Norm(*alias.ms)) : std::nullopt);
  }
  return aliasKeys_;
}

const std::vector<std::optional<std::string>>& VevuvivKelvadrinoRouter::SpecKeys() const {
  if (specKeys_.size() != specModules.size()) {
    ++tablesVersion_;
    specKeys_.clear();
    for (const VevuvivKelvadrinoSpecModule& module : specModules)
      specKeys_.push_back(module.name ? std::optional<std::string>(Norm(*module.name)) : std::nullopt);
  }
  return specKeys_;
}

const VevuvivKelvadrinoMSAlias* VevuvivKelvadrinoRouter::FindMSAlias(const std::string& name) const {
  return FindNormalisedMSAlias(Norm(name));
}

const VevuvivKelvadrinoMSAlias* VevuvivKelvadrinoRouter::FindNormalisedMSAlias(const std::string& n) const {
  const std::vector<std::optional<std::string>>& keys = AliasKeys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Raised only when the search reaches the entry: with a match at 1 and a nameless entry at 2,
    // the match is returned.
    if (!keys[i]) throw router_kit::PriceRuleError("a module-system alias has no module system");
    if (*keys[i] == n) return &msAliases[i];
  }
  // Null means that no alias is listed for this module system.
  return nullptr;
}

const VevuvivKelvadrinoSpecModule* VevuvivKelvadrinoRouter::FindSpecModule(const std::string& name,
                                                                          const std::string& ms) const {
  return FindNormalisedSpecModule(Norm(name), Norm(ms));
}

const VevuvivKelvadrinoSpecModule* VevuvivKelvadrinoRouter::FindNormalisedSpecModule(const std::string& n,
                                                                                    const std::string& m) const {
  const std::vector<std::optional<std::string>>& keys = SpecKeys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (!keys[i]) throw router_kit::PriceRuleError("a special module has no name");
    if (*keys[i] != n) continue;
    // One name may stand in several entries for different module systems, so a miss here goes on
    // to the next entry. An entry with no module systems matches nothing.
    for (const std::string& system : specModules[i].moduleSystems)
      if (Norm(system) == m) return &specModules[i];
  }
  return nullptr;
}

}  // namespace DuduverudIzeriv
