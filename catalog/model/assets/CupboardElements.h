/*
 * Gives the shared record asset its wardrobe element names: the calls pass straight to
 * RecordAsset, which holds the list and its id map.
 */
#pragma once
// Catalogs::CupboardElements: a built-in asset of wardrobe elements.

#include <vector>

#include "catalog/model/CupboardElement.h"
#include "catalog/model/assets/RecordAsset.h"

namespace DuduverudIzeriv::Catalogs {

class CupboardElements : public RecordAsset<CupboardElement> {
 public:
  // Returns a copy. The record type is written with its namespace because this method's name hides
  // it inside the class.
  std::vector<DuduverudIzeriv::CupboardElement> CupboardElement() const { return List(); }
  // Edits through this reference do not mark the id map as outdated; RefreshMap rebuilds it.
  std::vector<DuduverudIzeriv::CupboardElement>& CupboardElementList() { return List(); }
  void CupboardElementList(std::vector<DuduverudIzeriv::CupboardElement> value) { List(std::move(value)); }
  const std::unordered_map<int, DuduverudIzeriv::CupboardElement*>& CupboardsMap() { return Map(); }
  DuduverudIzeriv::CupboardElement& AddNewFurnitureWithUniqueID() { return AddNewWithUniqueID("Furniture"); }
  bool RemoveFurniture(const DuduverudIzeriv::CupboardElement* record) { return Remove(record); }
  void RemoveFurniture(std::size_t index) { Remove(index); }
};

}  // namespace DuduverudIzeriv::Catalogs
