#pragma once
// AdditionalPartsCatalogManager: the company catalog's project-wide additional parts (fittings,
// services counted per piece) that the user adds in any amount in the estimate. One entry per part
// of every group with custom amounts, keyed "<group>*-*<part>", made once per catalog load and kept
// with its amount for the run; priced through the price router of the group's factory, which gets
// the two parts "AdditionalParts_<group>" and "AdditionalParts_estimater_<group>", each
// "<part>|<amount>". The entries with an amount of 1 or more become estimate lines.
// Main thread only.

#include <string>
#include <unordered_map>
#include <vector>

#include "catalog/model/FurnitureExportData.h"
#include "core/base/MonoSingleton.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class CatalogLoader;
class ExelManager;
class FurnitureData;

struct GloballAdditionalPart {
  std::string groupName;
  std::string name;
  int amount = 0;
  std::string factory;
  float fullPrice = 0.0f;  // the price of `amount` units

  // The unit price; 0 without a price or amount.
  float GetPrice() const { return fullPrice == 0.0f || amount == 0 ? 0.0f : fullPrice / static_cast<float>(amount); }
};

class AdditionalPartsCatalogManager : public MonoSingleton<AdditionalPartsCatalogManager> {
 public:
  static inline const std::string keySeparator = "*-*";

  // The estimate window (an IAdditionalPartsEstimateTab); its tab button shows while parts exist.
  engine::Handle<engine::Component> estiamteForm;

  void FillAdditionalParts();
  void UpdatePricecForAdditionalParts();
  float GetPrice(const std::string& groupName, const std::string& partName, const std::string& factory, int amount);
  float GetPrice(const GloballAdditionalPart& part) { return GetPrice(part.groupName, part.name, part.factory, part.amount); }
  GloballAdditionalPart* GetPart(const std::string& groupName, const std::string& partName);
  // The sum of the entries with an amount of 1 or more.
  float GetTotalPrice() const;
  std::vector<GloballAdditionalPart*> GetGloballAdditionalParts();
  // Lines numbered on from the integer part of `startNumber`, which ends at the last line's number.
  std::vector<FurnitureExportData> GetEstimatedAdditionalParts(float& startNumber);
  // Both refresh the room furniture list's total through the editor; an unknown key does nothing.
  void AddAmount(const std::string& groupName, const std::string& partName, int amount);
  void ReduceAmount(const std::string& groupName, const std::string& partName, int amount);
  void SetActiveAdditionalPartsView(bool active);
  static std::string GetKeyForDictionary(const std::string& group, const std::string& part) {
    return group + keySeparator + part;
  }
  std::size_t Count() const { return order_.size(); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Subscribe();

  // The entries by key, and their keys in the order they were added.
  std::unordered_map<std::string, GloballAdditionalPart> additionalParts_;
  std::vector<std::string> order_;
  engine::Handle<CatalogLoader> loader_;
};

}  // namespace DuduverudIzeriv
