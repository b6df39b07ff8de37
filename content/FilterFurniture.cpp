/*
 * Holds the filter's values and passes them to the catalog registry, which does the filtering;
 * without a registry the filter calls do nothing. The factory selection comes from ApplyFurnitures
 * or from the saved settings, and takes effect once one of the factory filter methods is called.
 * Listing the native factories also refreshes the count that LoadCurrentFactories compares the
 * selection with.
 */
#include "content/FilterFurniture.h"

#include <charconv>
#include <cmath>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace DuduverudIzeriv {

void FilterFurniture::Filter() {
  if (FurnitureData* registry = FurnitureData::inst()) registry->ApplyFilter(&price, height, width, length, &attributes);
}

void FilterFurniture::FilterPriceAndFactory() {
  if (FurnitureData* registry = FurnitureData::inst()) registry->ApplyFilter(&price, &_applyiedFactories);
}

void FilterFurniture::FilterNativeFactory() {
  if (FurnitureData* registry = FurnitureData::inst()) registry->ApplyNativeFactories(&_applyiedFactories);
}

void FilterFurniture::UpdateAttributes(const std::vector<Furniture*>& items) {
  attributes.clear();
  std::unordered_set<std::string> seen;
  for (const Furniture* item : items) {
    if (!item) continue;
    // The set detects repeats while the vector keeps the order, so "a, b" followed by "b, c" gives
    // a, b, c.
    for (const std::string& attribute : item->attributes)
      if (seen.insert(attribute).second) attributes.push_back(attribute);
  }
}

std::vector<std::string> FilterFurniture::GetUniqueFactories() {
  const FurnitureData* registry = FurnitureData::inst();
  factories = registry ? registry->GetUniquesFactories() : std::vector<std::string>{};
  return factories;
}

std::vector<std::string> FilterFurniture::GetUniquesNativeFactories() {
  std::vector<std::string> native;
  const CatalogLoader* loader = CatalogLoader::Instance();
  for (const std::string& factory : GetUniqueFactories()) {
    // Matches a factory to its catalog entry by name; without a loader or an entry the factory is
    // not counted as native.
    const LoadCatalog* entry = loader ? loader->GetFurnitureCatalog(factory) : nullptr;
    if (entry && entry->nativeCatalog) native.push_back(factory);
  }
  totalUniqueNativeFactoriesCount_ = static_cast<int>(native.size());
  return native;
}

void FilterFurniture::SaveCurrentFactories() const {
  // An empty selection leaves an earlier saved one untouched; ClearCurrentFectroies is what
  // removes it.
  if (_applyiedFactories.empty()) return;
  engine::Settings::SetString(kFilterFactoriesKey, nlohmann::json(_applyiedFactories).dump());
}

bool FilterFurniture::LoadCurrentFactories() {
  const bool hasKey = engine::Settings::HasKey(kFilterFactoriesKey);
  const std::string text = engine::Settings::GetString(kFilterFactoriesKey);
  if (!text.empty()) {
    // With exceptions turned off, broken text yields a discarded value instead of a throw. Each
    // element is then checked, because the conversion to strings throws on any other type.
    const nlohmann::json read = nlohmann::json::parse(text, nullptr, false);
    bool textArray = !read.is_discarded() && read.is_array();
    if (textArray)
      for (const auto& value : read) textArray = textArray && value.is_string();
    if (textArray)
      _applyiedFactories = read.get<std::vector<std::string>>();
    else
      engine::Log::Warning("[FilterFurniture] The saved factory filter is not a list of names; it is ignored");
  }
  if (hasKey && _applyiedFactories.empty()) return true;
  // Called for the count it stores, not for its result. A selection as large as the whole native
  // list does not count as a filter: with 5 native factories, 3 selected give true and 5 give
  // false. Just the sizes are compared, not the names.
  GetUniquesNativeFactories();
  return !_applyiedFactories.empty() &&
         static_cast<int>(_applyiedFactories.size()) != totalUniqueNativeFactoriesCount_;
}

void FilterFurniture::ClearCurrentFectroies() const { engine::Settings::DeleteKey(kFilterFactoriesKey); }

float FilterFurniture::ReadNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  std::string number(text);
  for (char& c : number)
    if (c == ',') c = '.';
  // from_chars ignores the locale and knows "." alone as the decimal mark, hence the replacement
  // above: " 12,5 " reads 12.5. The whole text must be used up, so "1,234.5" becomes "1.234.5" and
  // reads 0. It also accepts "inf" and "nan", which the finite check turns into 0.
  float value = 0.0f;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) return 0.0f;
  return value;
}

}  // namespace DuduverudIzeriv
