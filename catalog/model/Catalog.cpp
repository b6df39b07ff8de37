/*
 * Answers questions about a catalog by asking its subcatalogs in list order, where the first match
 * wins. The pointers returned refer to the catalog's own subcatalogs and items, so changes through
 * them change the catalog.
 */
#include "catalog/model/Catalog.h"

#include "catalog/model/CatalogSortManager.h"

namespace DuduverudIzeriv {

void Catalog::Fields(engine::JsonFields& f) {
  CatalogBase::Fields(f);
  f("subCatatlogs", subCatatlogs);
}

int Catalog::GetAmount() const {
  int amount = 0;
  for (const SubCatalog& sub : subCatatlogs) amount += sub.GetAmount();
  return amount;
}

bool Catalog::ContainsFurniture(const Furniture* furniture) const {
  for (const SubCatalog& sub : subCatatlogs) {
    if (sub.ContainsFurniture(furniture)) return true;
  }
  return false;
}

Furniture* Catalog::GetFurniture(const std::string& itemName) {
  for (SubCatalog& sub : subCatatlogs) {
    if (Furniture* item = sub.GetFurniture(itemName)) return item;
  }
  return nullptr;
}

SubCatalog* Catalog::GetSubcatalogByName(const std::string& subName) {
  for (SubCatalog& sub : subCatatlogs) {
    if (sub.name == subName) return &sub;
  }
  return nullptr;
}

SubCatalog* Catalog::GetSubcatalogById(int subId) {
  for (SubCatalog& sub : subCatatlogs) {
    if (sub.id == subId) return &sub;
  }
  return nullptr;
}

// Sorts a list of pointers, so the stored order of subCatatlogs does not change.
std::vector<SubCatalog*> Catalog::GetSortedSubCatatlogs() {
  std::vector<SubCatalog*> subs;
  for (SubCatalog& sub : subCatatlogs) subs.push_back(&sub);
  return CatalogSortManager::SortSubCatalogs(subs);
}

// The inherited count would be 0 because subCatatlogs stays empty here; the pointers are used
// unchecked and must not be null.
int CombinedAliasCatalog::GetAmount() const {
  int amount = 0;
  for (const SubCatalog* sub : combinedSubCatalogs) amount += sub->GetAmount();
  return amount;
}

// Overwrites each item's own flag: hiding and then showing the catalog also shows items that were
// hidden individually before.
void Catalog::SetVisible(bool value) {
  visible = value;
  for (SubCatalog& sub : subCatatlogs) {
    for (Furniture& item : sub.furnitures) item.visible = value;
  }
}

}  // namespace DuduverudIzeriv
