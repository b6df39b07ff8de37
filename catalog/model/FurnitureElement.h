#pragma once
// FurnitureElement: a module or part of a composite item (kitchen modules, wardrobe elements).
// Builds its model, icon and texture paths under the owning item's folder and root object.

#include <string>
#include <vector>

#include "catalog/model/Furniture.h"

namespace DuduverudIzeriv {

struct FurnitureElement : Furniture {
  std::vector<int> parentsId;
  bool useFurnitureMaterial = false;
  std::string groupName;
  std::string groupRootName;
  std::string parentUniqueId;
  std::string rootObject;  // the model's folder under the item's path
  std::string rootObjectLegacy;
  std::vector<std::string> additionalPartsGroupNames;
  bool separateIconUrl = false;

  FurnitureElement() = default;
  explicit FurnitureElement(int elementId) : Furniture(elementId) {}

  void Fields(engine::JsonFields& f) override;

  std::string GetUrl() const override;
  // "elements:<subcatalog>:<id>".
  std::string GetFullName() const override;
  std::string GetIconPath() override;
  std::string GetTexturePath() const override;
  std::string GetRootObjectName() const override { return legacyPathVersion ? rootObjectLegacy : rootObject; }
  void Copy(Furniture& fur) const override;
  std::string GetTrimName() const override;

  // Takes the names when the element has none yet.
  void SetUsingAdditionalParts(const std::vector<std::string>& groups);
  // Merges the owning item's groups named by additionalPartsGroupNames, once.
  void InitAdditionalParts(const std::vector<AditionalPartsGroup>& groups);
  void UseElementsCatalogPath() { useElementsCatalogPath = true; }

  const std::string& ElementCatalogName() const { return elementCatalogName; }
  void ElementCatalogName(const std::string& value) { elementCatalogName = value; }
  const std::string& ComplexParentObjectName() const { return complexParentObjectName_; }
  void ComplexParentObjectName(const std::string& value) { complexParentObjectName_ = value; }

 protected:
  // The override names when set, else the catalog names, each with "/" when not empty.
  std::string ElementPrefix() const;

 private:
  std::string elementCatalogName;
  bool _additionalPartsInited = false;
  bool useElementsCatalogPath = false;
  std::string modelPathFolder;
  bool modelPathFolderMade_ = false;
  std::string iconUrl;
  std::string complexParentObjectName_;
};

}  // namespace DuduverudIzeriv
