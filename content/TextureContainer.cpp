/*
 * Finds a texture entry's catalog record and, through it, its price.
 */
#include "content/TextureContainer.h"

#include "catalog/model/registry/FurnitureData.h"

namespace DuduverudIzeriv {

const MaterialTexture* TextureContainer::CatalogRecord() const {
  if (textureData) return textureData;
  if (url.empty()) return nullptr;
  FurnitureData* registry = FurnitureData::inst();
  // Without a registry there is no record, and Price falls back to 1.
  return registry ? registry->GetTextureByUrl(url) : nullptr;
}

float TextureContainer::Price() const {
  const MaterialTexture* record = CatalogRecord();
  return record ? record->price : 1.0f;
}

}  // namespace DuduverudIzeriv
