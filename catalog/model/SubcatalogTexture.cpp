/*
 * Keeps the texture entries of a subcatalog and finds them by exact name. Entries sit directly in
 * a vector, so adding or removing one can invalidate pointers and references handed out earlier.
 */
#include "catalog/model/SubcatalogTexture.h"

#include "core/utils/UtilsAssets.h"
#include "engine/core/Log.h"

namespace DuduverudIzeriv {

void SubcatalogTexture::Fields(engine::JsonFields& f) {
  JsonRecord::Fields(f);
  f("id", id);
  f("name", name);
  // The stored sortId is written, not the -1 that SortId() may answer.
  f("sortId", sortId);
  f("editable", editable);
  f("textures", textures);
}

int SubcatalogTexture::SortId() const { return name.find("Цвет") != std::string::npos ? -1 : sortId; }

MaterialTexture& SubcatalogTexture::AddTexture(MaterialTexture texture) {
  // No name check here: a duplicate is appended, and GetTexture keeps finding the earlier one.
  textures.push_back(std::move(texture));
  return textures.back();
}

void SubcatalogTexture::AddTexture(const std::string& textureName, const std::string& extension,
                                   const std::string& folder) {
  // An existing entry keeps its folder and format, even when the arguments differ.
  if (GetTexture(textureName)) return;
  MaterialTexture entry;
  entry.folder = folder;
  entry.name = textureName;
  entry.format = extension;
  entry.isLocal = !folder.empty();
  textures.push_back(std::move(entry));
}

MaterialTexture& SubcatalogTexture::AddTexture(engine::Texture2D* image) {
  std::string imageName = UtilsAssets::TextureName(image);
  MaterialTexture* entry = GetTexture(imageName);
  if (!entry) {
    // The new entry starts with the defaults; an existing one keeps its other fields, such as its
    // price.
    textures.emplace_back();
    entry = &textures.back();
  }
  entry->isLocal = true;
  entry->CachedTexture(image);
  entry->name = imageName;
  return *entry;
}

bool SubcatalogTexture::RemoveTexture(const std::string& textureName) {
  for (auto it = textures.begin(); it != textures.end(); ++it) {
    if (it->name == textureName) {
      // Erasing ends the loop at once, since the iterator is no longer valid; a second entry of
      // that name would remain.
      textures.erase(it);
      return true;
    }
  }
  engine::Log::Error("Texture " + textureName + " not found in " + name + " ");
  return false;
}

MaterialTexture* SubcatalogTexture::GetTexture(const std::string& textureName) {
  for (MaterialTexture& texture : textures) {
    if (texture.name == textureName) return &texture;
  }
  return nullptr;
}

}  // namespace DuduverudIzeriv
