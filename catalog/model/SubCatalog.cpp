/*
 * Looks up and orders the items of a subcatalog, both those it owns and those it only links to
 * from elsewhere. Lookups go through the owned items first, then the linked ones.
 */
#include "catalog/model/SubCatalog.h"

#include "catalog/model/CatalogSortManager.h"

namespace DuduverudIzeriv {

void SubCatalog::Fields(engine::JsonFields& f) {
  CatalogBase::Fields(f);
  f("furnitures", furnitures);
}

bool SubCatalog::ContainsFurniture(const Furniture* furniture) const {
  for (const Furniture& item : furnitures) {
    // Identity is the address, so an equal copy of an item is not contained.
    if (&item == furniture) return true;
  }
  for (const Furniture* item : linkedFurnitures) {
    if (item == furniture) return true;
  }
  return false;
}

Furniture* SubCatalog::GetFurniture(const std::string& itemName) {
  for (Furniture& item : furnitures) {
    // An owned item hides a linked one of the same name.
    if (item.name == itemName) return &item;
  }
  for (Furniture* item : linkedFurnitures) {
    if (item->name == itemName) return item;
  }
  return nullptr;
}

std::vector<Furniture*> SubCatalog::GetSortedFurnitures() {
  std::vector<Furniture*> items;
  items.reserve(furnitures.size());
  for (Furniture& item : furnitures) items.push_back(&item);
  items.insert(items.end(), linkedFurnitures.begin(), linkedFurnitures.end());
  return CatalogSortManager::SortFurnitures(items);
}

void SubCatalog::SetFurnitureCalculator(IFurnitureCalculator* calculator) {
  // Linked items are left out, as they belong to other subcatalogs.
  for (Furniture& item : furnitures) item.SetFurnitureCalculator(calculator);
}

}  // namespace DuduverudIzeriv
