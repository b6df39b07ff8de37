#pragma once
// SubCatalog: a subcatalog of catalog items. Items stay at their addresses for the life of the list.

#include <string>
#include <vector>

#include "catalog/model/CatalogBase.h"
#include "catalog/model/Furniture.h"
#include "engine/core/StableVector.h"

namespace DuduverudIzeriv {

class IFurnitureCalculator;

struct SubCatalog : CatalogBase {
  engine::StableVector<Furniture> furnitures;
  // Items of other subcatalogs that this one lists too (the favourites); not owned, not written.
  std::vector<Furniture*> linkedFurnitures;
  // Back references set by the registry; never written.
  CatalogBase* rootCatalog = nullptr;
  CatalogBase* groupCatalog = nullptr;

  void Fields(engine::JsonFields& f) override;

  int GetAmount() const override { return static_cast<int>(furnitures.size() + linkedFurnitures.size()); }
  // Holds that very record.
  bool ContainsFurniture(const Furniture* furniture) const override;
  // The first item named exactly `name`, or null.
  Furniture* GetFurniture(const std::string& name);
  // In the current item order of the catalog sort manager.
  std::vector<Furniture*> GetSortedFurnitures();
  void SetFurnitureCalculator(IFurnitureCalculator* calculator);
};

}  // namespace DuduverudIzeriv
