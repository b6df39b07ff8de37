#pragma once
// ElementCatalog: the modules and parts of modular and composite items. CupboardElements: a list
// of wardrobe elements. Elements stay at their addresses for the life of their list.

#include <string>
#include <vector>

#include "catalog/model/CatalogBase.h"
#include "catalog/model/CupboardElement.h"
#include "catalog/model/FurnitureElement.h"
#include "engine/core/StableVector.h"

namespace DuduverudIzeriv {

struct ElementCatalog : CatalogBase {
  engine::StableVector<FurnitureElement> furnitureElements;
  bool sharedCatalog = false;  // serves every item that names it
  std::string folder;
  std::string subFolder;

  void Fields(engine::JsonFields& f) override;

  int GetAmount() const override { return static_cast<int>(furnitureElements.size()); }
  // A new catalog read from this catalog's JSON: serialised fields only.
  ElementCatalog Copy() const;

  int UsedByFurnitureAmount() const { return usedByFurnitureAmount_; }
  void UsedByFurnitureAmount(int value) { usedByFurnitureAmount_ = value; }
  bool Replica() const { return replica_; }
  void Replica(bool value) { replica_ = value; }
  // The item this catalog (or copy) is bound to; owned by the registry.
  Furniture* UsedByFurniture() const { return usedByFurniture_; }
  void UsedByFurniture(Furniture* value) { usedByFurniture_ = value; }

 private:
  int usedByFurnitureAmount_ = 0;
  bool replica_ = false;
  Furniture* usedByFurniture_ = nullptr;
};

struct CupboardElements : CatalogBase {
  engine::StableVector<CupboardElement> cupboardElements;

  void Fields(engine::JsonFields& f) override;
  int GetAmount() const override { return static_cast<int>(cupboardElements.size()); }
};

}  // namespace DuduverudIzeriv
