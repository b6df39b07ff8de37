#pragma once
// FilterFurniture: the state of the catalog browser's furniture filter (price and size ranges, the
// attributes offered, the factory selection) and its hand-over to the catalog registry, which sets
// each item's visibility. The selection of the company's own factories can be kept across restarts
// under the settings key "FilterFactories" (a JSON array of texts).

#include <string>
#include <string_view>
#include <vector>

#include "catalog/model/FilterParam.h"
#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class Furniture;

class FilterFurniture : public engine::Component {
 public:
  static constexpr const char* kFilterFactoriesKey = "FilterFactories";

  FilterParam price;
  FilterParam height, width, length;
  std::vector<std::string> attributes;
  // The factories last listed.
  std::vector<std::string> factories;
  // The factory selection handed to the registry.
  std::vector<std::string> _applyiedFactories;

  int TotalUniqueNativeFactoriesCount() const { return totalUniqueNativeFactoriesCount_; }

  // Every item visible; with attributes held, only the items with one of them.
  void Filter();
  // Items of the selected factories within the price range stay visible.
  void FilterPriceAndFactory();
  // Items of the selected factories are hidden, all others shown; an empty selection changes nothing.
  void FilterNativeFactory();
  // The distinct attributes of the items, in first-seen order.
  void UpdateAttributes(const std::vector<Furniture*>& items);
  // The registry's distinct factory names of all loaded items (also kept in `factories`).
  std::vector<std::string> GetUniqueFactories();
  // Of those, the factories whose furniture catalog of the main configuration is a native one;
  // their number is kept in TotalUniqueNativeFactoriesCount.
  std::vector<std::string> GetUniquesNativeFactories();
  void ApplyFurnitures(std::vector<std::string> list) { _applyiedFactories = std::move(list); }

  // Writes a held selection under "FilterFactories".
  void SaveCurrentFactories() const;
  // Reads the saved selection back; true when a saved factory filter is in force. A saved text that
  // is not a JSON array of texts is ignored with a warning (the selection stays as it was).
  bool LoadCurrentFactories();
  void ClearCurrentFectroies() const;

  // A range field's number: "," or "." as the decimal mark; any text that is not a number reads 0.
  static float ReadNumber(std::string_view text);

 private:
  int totalUniqueNativeFactoriesCount_ = 0;
};

}  // namespace DuduverudIzeriv
