#pragma once
// Furniture: one catalog item. Holds its additional-part groups, sliding systems, compositions and
// the price calculator bound to it, answers its full price with the chosen parts, and tells how the
// editor treats it (complex, kitchen, modular, constructor, custom size).

#include <cstddef>
#include <string>
#include <vector>

#include "catalog/model/Accessory.h"
#include "prices/model/AdditionalPartForPrice.h"
#include "catalog/model/AditionalPartsGroup.h"
#include "catalog/model/BaseFurniture.h"
#include "catalog/model/CupboardSlidingSystem.h"
#include "catalog/model/FurnitureComposition.h"
#include "catalog/model/FurnitureTextures.h"
#include "catalog/model/ItemList.h"
#include "catalog/model/ItemRecordPool.h"
#include "prices/model/PartsDictionary.h"
#include "smarthome/model/SensorModel.h"

namespace DuduverudIzeriv {

class FurnitureController;
class IFurnitureCalculator;
class IPlacedFurniture;

struct Furniture : BaseFurniture {
  // Lists and texts first, then numbers, then flags: no padding between them. The texts and lists
  // few items set are ItemText and ItemList: one word each.
  std::vector<std::string> elementsCatalog;  // non-empty makes the item modular
  ItemList<std::string> elementsExclustion;
  ItemText texturesCatalogName;
  ItemText defaultUpholsteryPresetId;
  ItemList<Accessory> accesories;  // not in catalog files
  std::vector<AditionalPartsGroup> additionalParts;
  ItemList<CupboardSlidingSystem> slidingSystem;
  ItemText currentSlydingSystemName;
  ItemList<FurnitureTextures> furnitureTextures;
  ItemList<std::string> altenatives;  // full names of alternative items
  std::vector<FurnitureComposition> compositions;
  ItemText replaceName;
  ItemText categoryName;
  // Bound by the prices subsystem; not owned.
  IFurnitureCalculator* furnitureCalculator = nullptr;
  int bd_id = 0;
  int subcatalogBdId = 0;
  int catalogBdId = 0;
  float bindDistanceFromFloor = 0.0f;
  EstimateModelGroup estimateGroup = EstimateModelGroup::None;
  float power = 0.0f;
  SensorModel::ConnectionType powerType = SensorModel::ConnectionType::None;
  int sortId = 0;
  bool modular = false;
  bool loadFromJson = false;
  bool canEditablePrice = false;
  bool corner = false;
  bool addPreserverConfig = false;
  bool disableCollision = false;
  bool bigSizeIcon = false;
  bool elementsSeparateIconUrl = false;

  Furniture() = default;
  explicit Furniture(int id) : BaseFurniture(id) {}
  Furniture(std::string name, const Size& size) : BaseFurniture(std::move(name), size) {}
  // Takes name, description, order information and size of `baseFurniture`.
  explicit Furniture(const BaseFurniture& baseFurniture);

  void Fields(engine::JsonFields& f) override;

  // Records made with `new` (each item of a catalog list) come from the item record pool.
  static void* operator new(std::size_t size) { return ItemRecordPool::Allocate(size); }
  static void operator delete(void* record, std::size_t size) noexcept { ItemRecordPool::Free(record, size); }

  // The typed-in price when set, else the base price.
  std::string GetPrice() const override;
  // Has no effect: the deep copy is CopyTo.
  virtual void Copy(Furniture& fur) const;
  virtual std::string GetTrimName() const { return name; }

  // `fc` is the placed piece (may be null); `selectedParts` maps a group to its chosen part;
  // `partsDescription` is updated in place (null: a scratch dictionary is used).
  float GetFullPrice(const IPlacedFurniture* fc, const PartsDictionary* selectedParts, PartsDictionary* partsDescription,
                     const AdditionalPartsForPrice* additionalPartsForPrice, const std::string& vendorCode);
  std::vector<AdditionalPartForEstimate> GetAdditionalPartsForEstimate(const IPlacedFurniture* fc,
                                                                       const PartsDictionary* selectedParts,
                                                                       PartsDictionary* partsDescription,
                                                                       const AdditionalPartsForPrice* additionalPartsForPrice);
  void SetFurnitureCalculator(IFurnitureCalculator* calculator) { furnitureCalculator = calculator; }
  bool IsCustomCalculator() const { return furnitureCalculator != nullptr; }
  void SetCurrentCalculatedFurniture(FurnitureController* fc);
  int editablePrice() const { return rare_.get().editablePrice; }
  void editablePrice(int value) {
    if (rare_.made() || value != 0) rare_.edit().editablePrice = value;
  }

  std::string UniqueId() const;
  bool IsModular() const { return !elementsCatalog.empty(); }
  bool IsComplex() const;
  bool IsKitchen() const;
  bool IsContructor() const;
  bool IsCustomSize() const { return size.typeId == SizeType::CustomSize; }
  bool IsStaticComposition() const;
  bool HasAdditionalParts() const { return !additionalParts.empty(); }
  // Some group's name contains `name`.
  bool HasAdditionalParts(const std::string& name) const;
  bool HasMoreThenOneAdditional();
  bool ElementBelongToFurniture(const std::string& id) const { return GetUrl() == id; }
  bool CompareElemetsCatalog(const Furniture& other) const;

  // Adds the default system when there is none; null when the current name matches none.
  CupboardSlidingSystem* GetCurrentSlidingSystem();
  void AddAdditionalPartsGroup(const AditionalPartsGroup& group);
  void RemoveAdditionalPartsGroup(const AditionalPartsGroup& group);
  // A new record read from this record's JSON: serialised fields only.
  void CopyTo(Furniture& fur) const;

  const std::string& SavedName() const { return rare_.get().savedName; }
  void SavedName(const std::string& value) {
    if (rare_.made() || !value.empty()) rare_.edit().savedName = value;
  }
  int ElementsCount() const { return rare_.get().elementsCount; }
  void ElementsCount(int value) {
    if (rare_.made() || value != -1) rare_.edit().elementsCount = value;
  }

 private:
  PartsDictionary& MergeWithAdditionalParts(const IPlacedFurniture* fc, const PartsDictionary* selectedParts,
                                            PartsDictionary& partsDescription,
                                            const AdditionalPartsForPrice* additionalPartsForPrice, float& extra);

  // What few items are given after the read: kept beside the record, made on the first write.
  struct Rare {
    std::string savedName;
    int editablePrice = 0;
    int elementsCount = -1;
  };
  SideBlock<Rare> rare_;
};

}  // namespace DuduverudIzeriv
