/*
 * Gives the shared record asset its furniture element names: the calls pass straight to
 * RecordAsset, which holds the list and its id map.
 */
#pragma once
// Catalogs::ElementsCatalog: a built-in element catalog asset (modules of composite items).

#include <vector>

#include "catalog/model/FurnitureElement.h"
#include "catalog/model/assets/RecordAsset.h"

namespace DuduverudIzeriv::Catalogs {

class ElementsCatalog : public RecordAsset<FurnitureElement> {
 public:
  // A copy, so the registry can fill its own element catalogs from it and change them without
  // touching the asset.
  std::vector<DuduverudIzeriv::FurnitureElement> FurnitureElement() const { return List(); }
  std::vector<DuduverudIzeriv::FurnitureElement>& FurnitureElementList() { return List(); }
  void FurnitureElementList(std::vector<DuduverudIzeriv::FurnitureElement> value) { List(std::move(value)); }
  const std::unordered_map<int, DuduverudIzeriv::FurnitureElement*>& FurnituresMap() { return Map(); }
  // The reference points into the list's vector, so the next add or removal can leave it dangling.
  DuduverudIzeriv::FurnitureElement& AddNewFurnitureWithUniqueID() { return AddNewWithUniqueID("Furniture"); }
  bool RemoveFurniture(const DuduverudIzeriv::FurnitureElement* record) { return Remove(record); }
  void RemoveFurniture(std::size_t index) { Remove(index); }
};

}  // namespace DuduverudIzeriv::Catalogs
