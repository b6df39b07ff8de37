#pragma once
// Catalogs::SubCatalog: a built-in subcatalog asset of catalog items.

#include <vector>

#include "catalog/model/Furniture.h"
#include "catalog/model/assets/RecordAsset.h"

namespace DuduverudIzeriv::Catalogs {

class SubCatalog : public RecordAsset<Furniture> {
 public:
  std::vector<SubCatalog*> catalogs;  // nested assets; not carried into the registry

  std::vector<Furniture>& Furnitures() { return List(); }
  std::vector<Furniture>& FurnituresList() { return List(); }
  void FurnituresList(std::vector<Furniture> value) { List(std::move(value)); }
  const std::unordered_map<int, Furniture*>& FurnituresMap() { return Map(); }
  Furniture& AddNewFurnitureWithUniqueID() { return AddNewWithUniqueID("Furniture"); }
  bool RemoveFurniture(const Furniture* record) { return Remove(record); }
  void RemoveFurniture(std::size_t index) { Remove(index); }
};

}  // namespace DuduverudIzeriv::Catalogs
