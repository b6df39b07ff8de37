/*
 * Prices a catalog item with its chosen parts, classifies it for the editor and maintains its part
 * groups and sliding systems. Both the price and the estimate call first run
 * MergeWithAdditionalParts, which rewrites the part entries of a text dictionary and sums the part
 * prices; the bound calculator, if there is one, may then read that dictionary. Classification
 * rests on the item type, the elementsCatalog list and the saved catalog names. Copying goes
 * through JSON, so Fields decides what survives it.
 */
#include "catalog/model/Furniture.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "engine/core/JsonUtility.h"
#include "catalog/model/IPlacedFurniture.h"
#include "prices/model/IFurnitureCalculator.h"

namespace DuduverudIzeriv {

namespace {

constexpr const char* kFittingsKey = "Фурнитура_";
constexpr const char* kPartsKey = "AdditionalParts_";
constexpr const char* kNonePart = "отсутствует";

// Goes through ICU because the text is UTF-8 Cyrillic, where byte-wise lower-casing in the C
// locale would leave capitals as they are.
std::string ToLower(const std::string& text) {
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
  u.toLower(icu::Locale("ru"));
  std::string out;
  u.toUTF8String(out);
  return out;
}

// Whether `key` holds `first` or `second`, both ending in '_': only the places of that byte are
// tried, and most keys have none or one.
bool HoldsEitherMark(std::string_view key, std::string_view first, std::string_view second) {
  // No mark can end before byte shortest - 1. The marks are 19 and 16 bytes long in UTF-8, so the
  // search starts at byte 15; in AdditionalParts_X the '_' there gives length 16 and the compare
  // starts at 0.
  const std::size_t shortest = std::min(first.size(), second.size());
  for (std::size_t end = key.find('_', shortest - 1); end != std::string_view::npos; end = key.find('_', end + 1)) {
    const std::size_t length = end + 1;
    if (length >= first.size() && key.compare(length - first.size(), first.size(), first) == 0) return true;
    if (length >= second.size() && key.compare(length - second.size(), second.size(), second) == 0) return true;
  }
  return false;
}

// Drops, in one pass and keeping the order of the rest, every key that holds either mark.
void EraseKeysContaining(PartsDictionary& dictionary, std::string_view first, std::string_view second) {
  dictionary.EraseIf([first, second](const PartsDictionary::value_type& entry) {
    return HoldsEitherMark(entry.first, first, second);
  });
}

}  // namespace

Furniture::Furniture(const BaseFurniture& baseFurniture) {
  name = baseFurniture.name;
  description = baseFurniture.description;
  orderInformation = baseFurniture.orderInformation;
  size = baseFurniture.size;
}

void Furniture::Fields(engine::JsonFields& f) {
  BaseFurniture::Fields(f);
  f("bd_id", bd_id);
  f("subcatalogBdId", subcatalogBdId);
  f("catalogBdId", catalogBdId);
  f("elementsCatalog", elementsCatalog);
  f("elementsExclustion", elementsExclustion);
  f("modular", modular);
  f("loadFromJson", loadFromJson);
  f("texturesCatalogName", texturesCatalogName);
  f("canEditablePrice", canEditablePrice);
  f("defaultUpholsteryPresetId", defaultUpholsteryPresetId);
  f("bindDistanceFromFloor", bindDistanceFromFloor);
  f("corner", corner);
  f("estimateGroup", estimateGroup);
  f("additionalParts", additionalParts);
  f("slidingSystem", slidingSystem);
  f("currentSlydingSystemName", currentSlydingSystemName);
  f("furnitureTextures", furnitureTextures);
  f("altenatives", altenatives);
  f("compositions", compositions);
  f("power", power);
  f("powerType", powerType);
  f("addPreserverConfig", addPreserverConfig);
  f("replaceName", replaceName);
  f("categoryName", categoryName);
  f("disableCollision", disableCollision);
  f("bigSizeIcon", bigSizeIcon);
  f("sortId", sortId);
  f("elementsSeparateIconUrl", elementsSeparateIconUrl);
}

std::string Furniture::GetPrice() const {
  return editablePrice() != 0 ? std::to_string(editablePrice()) : BaseFurniture::GetPrice();
}

void Furniture::Copy(Furniture& fur) const {
  // Writes and reads a copy that nobody receives: neither record changes.
  (void)fur;
  (void)engine::JsonUtility::FromJson<Furniture>(engine::JsonUtility::ToJson(*this));
}

PartsDictionary& Furniture::MergeWithAdditionalParts(const IPlacedFurniture* fc, const PartsDictionary* selectedParts,
                                                     PartsDictionary& partsDescription,
                                                     const AdditionalPartsForPrice* additionalPartsForPrice,
                                                     float& extra) {
  extra = 0.0f;
  // Entries of an earlier call must go first; otherwise a part that is no longer chosen would stay
  // in a dictionary the caller reuses. This happens even with no selection, while the other keys
  // are kept.
  EraseKeysContaining(partsDescription, kFittingsKey, kPartsKey);
  if (!selectedParts) return partsDescription;
  for (const auto& [groupName, partName] : *selectedParts) {
    if (partName.empty() || partName == kNonePart) continue;
    for (AditionalPartsGroup& group : additionalParts) {
      if (group.name != groupName) continue;
      std::vector<AdditionalParts>& parts = group.Parts();
      auto part = std::find_if(parts.begin(), parts.end(), [&](const AdditionalParts& p) { return p.name == partName; });
      if (part == parts.end()) continue;
      extra += part->price;
      // A free part is also listed under the fittings mark with its own amount. With amount 2,
      // price 0 and 3 shown parts, the fittings entry says 2 and the entry written below says 5
      // after the part name.
      if (part->price == 0.0f) partsDescription[kFittingsKey + partName] = std::to_string(part->amount);
      int amount = part->amount;
      auto priced = additionalPartsForPrice ? additionalPartsForPrice->find(part->groupName)
                                            : AdditionalPartsForPrice::const_iterator{};
      if (additionalPartsForPrice && priced != additionalPartsForPrice->end()) {
        // The amount from the price map replaces the part's own; only without such an entry are
        // shown parts added, and then the group's controller is preferred to fc.
        amount = priced->second.AllAmount();
      } else if (!part->estimate && part->Group) {
        if (const auto* shown = dynamic_cast<const IChangeablePart*>(part->Group->controller.Get()))
          amount += shown->GetPartsAmount();
        else if (fc)
          amount += fc->ShownPartsAmount(part->groupName);
      }
      // The key uses the part's groupName, not the name of the group: a second part with the same
      // groupName overwrites this entry, though its price is still added to extra.
      partsDescription[kPartsKey + part->groupName] = partName + "|" + std::to_string(amount);
    }
  }
  return partsDescription;
}

float Furniture::GetFullPrice(const IPlacedFurniture* fc, const PartsDictionary* selectedParts,
                              PartsDictionary* partsDescription, const AdditionalPartsForPrice* additionalPartsForPrice,
                              const std::string& vendorCode) {
  PartsDictionary scratch;
  float extra = 0.0f;
  // Merging comes before any return so that the caller's dictionary is updated even when a
  // typed-in price decides the result.
  PartsDictionary& merged = MergeWithAdditionalParts(fc, selectedParts, partsDescription ? *partsDescription : scratch,
                                                     additionalPartsForPrice, extra);
  // A typed-in price of 500 with parts worth 50 gives 550 and the calculator is not asked; 0
  // counts as not set.
  if (editablePrice() != 0) return static_cast<float>(editablePrice()) + extra;
  if (!furnitureCalculator) return static_cast<float>(price) + extra;
  // The two vendor-code prices are returned without extra; of the calculator's prices only the one
  // by description alone has it added.
  if (furnitureCalculator->UseVendorCode()) return furnitureCalculator->GetModulePrice(vendorCode);
  if (furnitureCalculator->UseVenderCodeAndDescription()) return furnitureCalculator->GetModulePrice(vendorCode, merged);
  return furnitureCalculator->GetModulePrice(merged) + extra;
}

std::vector<AdditionalPartForEstimate> Furniture::GetAdditionalPartsForEstimate(
    const IPlacedFurniture* fc, const PartsDictionary* selectedParts, PartsDictionary* partsDescription,
    const AdditionalPartsForPrice* additionalPartsForPrice) {
  PartsDictionary scratch;
  float extra = 0.0f;
  PartsDictionary& merged = MergeWithAdditionalParts(fc, selectedParts, partsDescription ? *partsDescription : scratch,
                                                     additionalPartsForPrice, extra);
  if (!furnitureCalculator) return {};
  return furnitureCalculator->GetAdditionalPartsForEstimate(merged);
}

void Furniture::SetCurrentCalculatedFurniture(FurnitureController* fc) {
  if (furnitureCalculator) furnitureCalculator->CurrentCalculatedModule(fc);
}

std::string Furniture::UniqueId() const {
  return std::to_string(catalogId) + "_" + std::to_string(subcatalogId) + "_" + std::to_string(id);
}

bool Furniture::IsComplex() const {
  return type == FurnitureType::Complex || IsModular() || type == FurnitureType::GroupObject;
}

// IsComplex comes first, so a ModularKitchen item with an empty elementsCatalog is no kitchen, and
// neither is a plain item from a kitchen catalog. Other complex items are told by name: Кухни
// becomes кухни, which contains кух.
bool Furniture::IsKitchen() const {
  if (!IsComplex()) return false;
  if (type == FurnitureType::ModularKitchen) return true;
  if (type == FurnitureType::CompositeGarniture) return false;
  static const std::string kKitchen = "кух";
  return ToLower(SavedCatalogName()).find(kKitchen) != std::string::npos ||
         ToLower(SavedSubcatalogName()).find(kKitchen) != std::string::npos;
}

bool Furniture::IsContructor() const {
  switch (type) {
    case FurnitureType::ModularCupboard:
    case FurnitureType::WallPartition:
    case FurnitureType::RoofPrimitive:
    case FurnitureType::CustomPrimitive:
    case FurnitureType::DoubleDoor:
    case FurnitureType::CustomCupboard:
      return true;
    default:
      return false;
  }
}

bool Furniture::IsStaticComposition() const {
  return std::any_of(compositions.begin(), compositions.end(),
                     [](const FurnitureComposition& c) { return c.isDefault && c.isStatic; });
}

bool Furniture::HasAdditionalParts(const std::string& groupName) const {
  return std::any_of(additionalParts.begin(), additionalParts.end(),
                     [&](const AditionalPartsGroup& g) { return g.name.find(groupName) != std::string::npos; });
}

bool Furniture::HasMoreThenOneAdditional() {
  if (type == FurnitureType::CompositeGarniture) return true;
  if (type == FurnitureType::AdditionalPart) return false;
  return std::any_of(additionalParts.begin(), additionalParts.end(),
                     [](const AditionalPartsGroup& g) { return g.parts.size() >= 2 && !g.NotVisible; });
}

bool Furniture::CompareElemetsCatalog(const Furniture& other) const {
  // An empty list stands for an absent one.
  if (elementsCatalog.empty() || other.elementsCatalog.empty()) return false;
  // This check keeps std::equal from reading past the shorter list. The match is by prefix and
  // one-sided: A, B matches A, B, C, but not the other way round.
  if (other.elementsCatalog.size() < elementsCatalog.size()) return false;
  return std::equal(elementsCatalog.begin(), elementsCatalog.end(), other.elementsCatalog.begin());
}

// May change the item: an empty list gains an unnamed default and an empty current name takes the
// first system's name. If a current name is set while the list is empty, the unnamed default
// cannot match it and the result is null.
CupboardSlidingSystem* Furniture::GetCurrentSlidingSystem() {
  if (slidingSystem.empty()) {
    CupboardSlidingSystem system;
    system.name = "";
    system.minSegmentsAmount = 1;
    system.maxSegmentsAmount = 5;
    system.cost = 0;
    slidingSystem.push_back(system);
  }
  if (currentSlydingSystemName.empty()) {
    currentSlydingSystemName = slidingSystem.front().name;
    return &slidingSystem.front();
  }
  for (CupboardSlidingSystem& system : slidingSystem) {
    if (system.name == currentSlydingSystemName) return &system;
  }
  return nullptr;
}

// Merges into the first group of the same name, adding only parts whose names it lacks, so an
// existing part keeps its own price and amount. A new name appends the whole group.
void Furniture::AddAdditionalPartsGroup(const AditionalPartsGroup& group) {
  for (AditionalPartsGroup& own : additionalParts) {
    if (own.name != group.name) continue;
    for (const AdditionalParts& part : group.parts) {
      const bool present = std::any_of(own.parts.begin(), own.parts.end(),
                                       [&](const AdditionalParts& p) { return p.name == part.name; });
      if (!present) {
        own.parts.push_back(part);
        // The copied part brings its source's Group; MergeWithAdditionalParts reads the controller
        // through it, so an inited group has to point the part at itself.
        if (own.inited) own.parts.back().Group = &own;
      }
    }
    return;
  }
  additionalParts.push_back(group);
}

void Furniture::RemoveAdditionalPartsGroup(const AditionalPartsGroup& group) {
  auto it = std::find_if(additionalParts.begin(), additionalParts.end(),
                         [&](const AditionalPartsGroup& g) { return g.name == group.name; });
  if (it != additionalParts.end()) additionalParts.erase(it);
}

// Everything in fur is replaced. The calculator is not a JSON field, so fur ends with none until
// one is bound again.
void Furniture::CopyTo(Furniture& fur) const {
  fur = engine::JsonUtility::FromJson<Furniture>(engine::JsonUtility::ToJson(*this));
}

}  // namespace DuduverudIzeriv
