/*
 * Keeps the amounts and prices of the catalog's separately counted parts and turns them into
 * estimate lines. The catalog loader's OnLoaded event runs FillAdditionalParts, which adds entries
 * not yet known, reprices them all and shows or hides the estimate tab. AddAmount and ReduceAmount
 * then change one entry, refresh its cached price and tell the editor. The map holds the entries
 * and order_ their sequence; a key must be added to both together, because the loops over order_
 * read the map with at(), which throws for a missing key.
 */
#include "prices/AdditionalPartsCatalogManager.h"

#include <cmath>

#include "catalog/model/AditionalPartsGroup.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "editor/RoomTestGUI.h"
#include "prices/IAdditionalPartsEstimateTab.h"
#include "prices/ExelManager.h"
#include "prices/model/IFurnitureCalculator.h"

namespace DuduverudIzeriv {

namespace {
// The catalog's "absent" choice, which is not a part that can be counted or priced.
constexpr const char* kNonePart = "Отсутствует";
}

void AdditionalPartsCatalogManager::OnCreate() {
  MonoSingleton<AdditionalPartsCatalogManager>::OnCreate();
  // Tried here and again in OnStart, since the loader may not exist yet at this point.
  Subscribe();
}

void AdditionalPartsCatalogManager::OnStart() { Subscribe(); }

void AdditionalPartsCatalogManager::OnDestroy() {
  if (CatalogLoader* loader = loader_.Get())
    loader->OnLoaded.Remove(engine::Delegate<void()>(this, &AdditionalPartsCatalogManager::FillAdditionalParts));
  loader_ = nullptr;
}

void AdditionalPartsCatalogManager::Subscribe() {
  // Keeps the second attempt from adding the handler twice, which would run the fill twice per
  // load.
  if (loader_.Exists()) return;
  if (CatalogLoader* loader = CatalogLoader::Instance()) {
    loader->OnLoaded.Add(engine::Delegate<void()>(this, &AdditionalPartsCatalogManager::FillAdditionalParts));
    loader_ = loader;
  }
}

void AdditionalPartsCatalogManager::FillAdditionalParts() {
  FurnitureData* registry = FurnitureData::Instance();
  if (!registry) return;
  std::vector<AditionalPartsGroup>& groups = registry->GetAdditionalParts();
  // With no groups at all the method stops here, leaving the prices and the tab's visibility as
  // they were.
  if (groups.empty()) return;
  for (AditionalPartsGroup& group : groups) {
    if (!group.useCustomAmount) continue;
    group.Init();
    for (const AdditionalParts& part : group.Parts()) {
      if (part.name == kNonePart) continue;
      const std::string key = GetKeyForDictionary(group.name, part.name);
      // A part already known keeps its entry, so the amount the user chose survives another
      // catalog load; a duplicate key within one load keeps the first.
      if (additionalParts_.contains(key)) continue;
      GloballAdditionalPart entry;
      entry.groupName = group.name;
      entry.name = part.name;
      entry.factory = group.factory;
      additionalParts_.emplace(key, std::move(entry));
      order_.push_back(key);
    }
  }
  // Runs over old entries too, since their prices may differ after a load.
  UpdatePricecForAdditionalParts();
  SetActiveAdditionalPartsView(!order_.empty());
}

void AdditionalPartsCatalogManager::UpdatePricecForAdditionalParts() {
  for (const std::string& key : order_) {
    GloballAdditionalPart& part = additionalParts_.at(key);
    part.fullPrice = GetPrice(part);
  }
}

float AdditionalPartsCatalogManager::GetPrice(const std::string& groupName, const std::string& partName,
                                              const std::string& factory, int amount) {
  // The result is the price of the whole amount, not of one unit. It is 0 when nothing is ordered,
  // no price catalog is current, the factory has no calculator, or the part was never registered.
  if (amount <= 0) return 0.0f;
  ExelManager* prices = ExelManager::Instance();
  if (!prices || !prices->CurrentExelCatalog()) return 0.0f;
  IFurnitureCalculator* calculator = prices->GetCurrentFurnitureCalculator(factory);
  if (!calculator || !additionalParts_.contains(GetKeyForDictionary(groupName, partName))) return 0.0f;
  // For three pieces of a part named Hinge this is "Hinge|3", and both dictionary entries carry
  // it.
  const std::string value = partName + "|" + std::to_string(amount);
  const PartsDictionary parts{{"AdditionalParts_" + groupName, value}, {"AdditionalParts_estimater_" + groupName, value}};
  return calculator->GetModulePrice(parts);
}

GloballAdditionalPart* AdditionalPartsCatalogManager::GetPart(const std::string& groupName, const std::string& partName) {
  const auto it = additionalParts_.find(GetKeyForDictionary(groupName, partName));
  // The address stays valid while further entries are added, because an unordered_map does not
  // move its elements when it grows.
  return it != additionalParts_.end() ? &it->second : nullptr;
}

float AdditionalPartsCatalogManager::GetTotalPrice() const {
  float total = 0.0f;
  for (const std::string& key : order_)
    if (const GloballAdditionalPart& part = additionalParts_.at(key); part.amount >= 1) total += part.fullPrice;
  return total;
}

std::vector<GloballAdditionalPart*> AdditionalPartsCatalogManager::GetGloballAdditionalParts() {
  std::vector<GloballAdditionalPart*> parts;
  parts.reserve(order_.size());
  for (const std::string& key : order_) parts.push_back(&additionalParts_.at(key));
  return parts;
}

std::vector<FurnitureExportData> AdditionalPartsCatalogManager::GetEstimatedAdditionalParts(float& startNumber) {
  // Drops any fraction so that these lines get whole numbers: from 4.7 the first line is 5 and the
  // second 6, and the caller gets 6 back.
  startNumber = std::trunc(startNumber);
  std::vector<FurnitureExportData> lines;
  for (const std::string& key : order_) {
    const GloballAdditionalPart& part = additionalParts_.at(key);
    if (part.amount < 1) continue;
    startNumber += 1.0f;
    FurnitureExportData line;
    line.fullName = part.groupName;
    line.fullDescription = part.name;
    line.amount = part.amount;
    line.totalPrice = GetPrice(part);
    // The amount is at least 1 here, so the division is defined: 300 for 3 pieces gives 100 each.
    line.price = line.totalPrice / static_cast<float>(part.amount);
    line.number = startNumber;
    line.type = FurnitureExportDataType::AdditionalPart;
    line.units = "шт.";
    lines.push_back(std::move(line));
  }
  return lines;
}

void AdditionalPartsCatalogManager::AddAmount(const std::string& groupName, const std::string& partName, int amount) {
  GloballAdditionalPart* part = GetPart(groupName, partName);
  if (!part) return;
  part->amount += amount;
  // The cached price is renewed before the editor refreshes, so a total read during that refresh
  // already includes the change.
  part->fullPrice = GetPrice(*part);
  if (RoomTestGUI* editor = RoomTestGUI::Instance()) editor->UpdatePrices();
}

void AdditionalPartsCatalogManager::ReduceAmount(const std::string& groupName, const std::string& partName, int amount) {
  GloballAdditionalPart* part = GetPart(groupName, partName);
  if (!part) return;
  // Stops at zero: taking 5 from 2 leaves 0, whose price is 0. The entry itself stays in the list
  // and can be raised again.
  part->amount = std::max(0, part->amount - amount);
  part->fullPrice = GetPrice(*part);
  if (RoomTestGUI* editor = RoomTestGUI::Instance()) editor->UpdatePrices();
}

void AdditionalPartsCatalogManager::SetActiveAdditionalPartsView(bool active) {
  // Does nothing when the form is unset, gone or does not implement the tab interface.
  if (auto* form = dynamic_cast<IAdditionalPartsEstimateTab*>(estiamteForm.Get())) form->SetActiveAdditionalPartsGroup(active);
}

}  // namespace DuduverudIzeriv
