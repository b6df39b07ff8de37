#pragma once
// SubcatalogTexture: a subcatalog of texture entries.

#include <string>
#include <vector>

#include "catalog/model/MaterialTexture.h"

namespace DuduverudIzeriv {

struct SubcatalogTexture : engine::JsonRecord {
  int id = 0;
  std::string name;
  int sortId = 0;
  bool editable = false;
  std::vector<MaterialTexture> textures;

  void Fields(engine::JsonFields& f) override;

  // -1 for a colour subcatalog (name holds "Цвет"), so colours sort first; else sortId.
  int SortId() const;
  MaterialTexture& AddTexture(MaterialTexture texture);
  // Nothing when an entry of that name exists; isLocal when a folder is given.
  void AddTexture(const std::string& textureName, const std::string& extension, const std::string& folder);
  // The entry named like the image (appended when missing) takes the image and becomes local.
  MaterialTexture& AddTexture(engine::Texture2D* image);
  // Logs "Texture {0} not found in {1} " and answers false when no entry has that name.
  bool RemoveTexture(const std::string& textureName);
  MaterialTexture* GetTexture(const std::string& textureName);
};

}  // namespace DuduverudIzeriv
