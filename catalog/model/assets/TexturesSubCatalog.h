/*
 * Gives the shared record asset its texture names: the calls pass straight to RecordAsset, which
 * holds the list and its id map.
 */
#pragma once
// Catalogs::TexturesSubCatalog: a built-in asset of texture entries.

#include <vector>

#include "catalog/model/SubcatalogTexture.h"
#include "catalog/model/assets/RecordAsset.h"

namespace DuduverudIzeriv::Catalogs {

class TexturesSubCatalog : public RecordAsset<MaterialTexture> {
 public:
  std::vector<SubcatalogTexture> subCatalogs;  // carried with the asset; not read

  std::vector<MaterialTexture> Textures() const { return List(); }
  std::vector<MaterialTexture>& TexturesList() { return List(); }
  void TexturesList(std::vector<MaterialTexture> value) { List(std::move(value)); }
  // Points into the record list; adding, removing or replacing records makes the pointers
  // outdated, and the next call builds them again.
  const std::unordered_map<int, MaterialTexture*>& TexturesMap() { return Map(); }
  // Throws std::runtime_error when the new id is already taken, leaving the list as it was.
  MaterialTexture& AddNewTextureWithUniqueID() { return AddNewWithUniqueID("Texture"); }
  bool RemoveTexture(const MaterialTexture* record) { return Remove(record); }
  void RemoveTexture(std::size_t index) { Remove(index); }
};

}  // namespace DuduverudIzeriv::Catalogs
