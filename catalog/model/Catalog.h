#pragma once
// Catalog: a furniture catalog made of subcatalogs. CombinedAliasCatalog groups catalogs that
// share an alias. Subcatalogs stay at their addresses for the life of the list.

#include <string>
#include <vector>

#include "catalog/model/SubCatalog.h"

namespace DuduverudIzeriv {

struct Catalog : CatalogBase {
  engine::StableVector<SubCatalog> subCatatlogs;

  void Fields(engine::JsonFields& f) override;

  int GetAmount() const override;
  bool ContainsFurniture(const Furniture* furniture) const override;
  bool ContainsFurniture(const std::string& name) { return GetFurniture(name) != nullptr; }
  // The first item of that name, subcatalogs in order; null when none.
  Furniture* GetFurniture(const std::string& name);
  SubCatalog* GetSubcatalogByName(const std::string& name);
  SubCatalog* GetSubcatalogById(int id);
  // By name ascending; also makes that the sort manager's current subcatalog order.
  std::vector<SubCatalog*> GetSortedSubCatatlogs();
  // The catalog's and every item's flag; the subcatalogs keep theirs.
  void SetVisible(bool value);
};

struct CombinedAliasCatalog : Catalog {
  std::vector<Catalog*> combinedCatalogs;
  // The subcatalogs of the combined catalogs themselves, in order (subCatatlogs stays empty).
  std::vector<SubCatalog*> combinedSubCatalogs;

  int GetAmount() const override;
};

}  // namespace DuduverudIzeriv
