#pragma once
// Furniture: one catalog item. Holds its additional-part groups, sliding systems, compositions and
// the price calculator bound to it, answers its full price with the chosen parts, and tells how the
// editor treats it (complex, kitchen, modular, constructor, custom size).

#include <string>
#include <vector>

#include "catalog/model/Accessory.h"
#include "prices/model/AdditionalPartForPrice.h"
#include "catalog/model/AditionalPartsGroup.h"
#include "catalog/model/BaseFurniture.h"
#include "catalog/model/CupboardSlidingSystem.h"
#include "catalog/model/FurnitureComposition.h"
#include "catalog/model/FurnitureTextures.h"
#include "prices/model/PartsDictionary.h"
#include "smarthome/model/SensorModel.h"

namespace DuduverudIzeriv {

class FurnitureController;
class IFurnitureCalculator;
class IPlacedFurniture;

struct Furniture : BaseFurniture {
  int bd_id = 0;
  int subcatalogBdId = 0;
  int catalogBdId = 0;
  std::vector<std::string> elementsCatalog;  // non-empty makes the item modular
  std::vector<std::string> elementsExclustion;
  bool modular = false;
  bool loadFromJson = false;
  std::string texturesCatalogName;
  bool canEditablePrice = false;
  std::string defaultUpholsteryPresetId;
  float bindDistanceFromFloor = 0.0f;
  bool corner = false;
  EstimateModelGroup estimateGroup = EstimateModelGroup::None;
  std::vector<Accessory> accesories;  // not in catalog files
  std::vector<AditionalPartsGroup> additionalParts;
  std::vector<CupboardSlidingSystem> slidingSystem;
  std::string currentSlydingSystemName;
  std::vector<FurnitureTextures> furnitureTextures;
  std::vector<std::string> altenatives;  // full names of alternative items
  std::vector<FurnitureComposition> compositions;
  float power = 0.0f;
  SensorModel::ConnectionType powerType = SensorModel::ConnectionType::None;
  bool addPreserverConfig = false;
  std::string replaceName;
  std::string categoryName;
  bool disableCollision = false;
  bool bigSizeIcon = false;
  int sortId = 0;
  bool elementsSeparateIconUrl = false;
  // Bound by the prices subsystem; not owned.
  IFurnitureCalculator* furnitureCalculator = nullptr;

  Furniture() = default;
  explicit Furniture(int id) : BaseFurniture(id) {}
  Furniture(std::string name, const Size& size) : BaseFurniture(std::move(name), size) {}
  // Takes name, description, order information and size of `baseFurniture`.
  explicit Furniture(const BaseFurniture& baseFurniture);

  void Fields(engine::JsonFields& f) override;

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
  int editablePrice() const { return _editablePrice; }
  void editablePrice(int value) { _editablePrice = value; }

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

  const std::string& SavedName() const { return savedName_; }
  void SavedName(const std::string& value) { savedName_ = value; }
  int ElementsCount() const { return _elementsCount; }
  void ElementsCount(int value) { _elementsCount = value; }

 private:
  PartsDictionary& MergeWithAdditionalParts(const IPlacedFurniture* fc, const PartsDictionary* selectedParts,
                                            PartsDictionary& partsDescription,
                                            const AdditionalPartsForPrice* additionalPartsForPrice, float& extra);

  std::vector<AdditionalPartForEstimate> additionalPartForEstimates;
  int _editablePrice = 0;
  std::string savedName_;
  int _elementsCount = -1;
};

}  // namespace DuduverudIzeriv
