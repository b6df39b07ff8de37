// The registry's texture catalogs: file merges, stamping, creation and the JSON import and export.
#include "catalog/model/MaterialsData.h"
#include "catalog/model/assets/CompanyCatalog.h"
#include "catalog/model/registry/FurnitureData.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"

namespace DuduverudIzeriv {

namespace {

// One record type serves both import and export, so the written JSON has the same "textures" field
// that the reader expects.
struct TexturesRecord : engine::JsonRecord {
  std::vector<CatalogTexture> textures;
  void Fields(engine::JsonFields& f) override { f("textures", textures); }
};

}  // namespace

// Without merge the present catalogs are dropped first. Stamping runs once, after the last catalog
// is in, and covers the whole list, not just the new arrivals.
void FurnitureData::MergeFromTexturesJson(std::vector<CatalogTexture> catalogList, bool merge) {
  if (!merge) textures.clear();
  for (CatalogTexture& catalog : catalogList) MergeFromTexturesJson(std::move(catalog));
  InitTextures();
}

// Merges one catalog without stamping its textures; the list overload does that for its callers.
void FurnitureData::MergeFromTexturesJson(CatalogTexture catalog) { MergeTextureCatalog(textures, std::move(catalog)); }

void FurnitureData::InitTextures() {
  for (CatalogTexture& c : textures) {
    for (SubcatalogTexture& s : c.subcatalogs) {
      // Each texture is handed the names of the catalog and subcatalog that hold it at this
      // moment.
      for (MaterialTexture& m : s.textures) m.SetCatalog(c.name, s.name);
    }
  }
}

void FurnitureData::MergeTexturesCatalog(std::vector<CatalogTexture> catalogList) {
  for (CatalogTexture& catalog : catalogList) MergeTextureCatalog(textures, std::move(catalog), true);
}

// The text is parsed into a local record, so a parse error is logged and returns false with the
// registry's textures untouched. The merge starts only after a complete read.
bool FurnitureData::TexturesFromJson(const std::string& json) {
  TexturesRecord read;
  try {
    engine::JsonUtility::FromJsonOverwrite(json, read);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[FurnitureData] TexturesFromJson: ") + error.what());
    return false;
  }
  MergeTexturesCatalog(std::move(read.textures));
  return true;
}

std::string FurnitureData::TexturesToJson() const {
  TexturesRecord out;
  // The record holds its own vector, so the textures are copied into it before writing.
  out.textures = textures;
  return engine::JsonUtility::ToJson(out);
}

void FurnitureData::LoadFromTexturesCatalog() {
  if (texturesCatalog) MergeFromTexturesCatalog(*texturesCatalog);
}

// The asset's list replaces the present textures; nothing from before the call is kept.
void FurnitureData::MergeFromTexturesCatalog(const Catalogs::TexturesCatalog& asset) { textures = asset.GetCatalogs(); }

// Finds or creates: asking twice for the same name gives the same catalog, not a duplicate.
CatalogTexture& FurnitureData::CreateTextureCatalog(const std::string& name) {
  if (CatalogTexture* existing = GetTextureCatalog(name)) return *existing;
  CatalogTexture catalog;
  catalog.name = name;
  textures.push_back(std::move(catalog));
  // The local catalog has been moved from by now, so the reference must be to the stored one.
  return textures.back();
}

CatalogTexture* FurnitureData::GetTextureCatalog(const std::string& name) {
  for (CatalogTexture& c : textures) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

// Also finds or creates, within the given catalog. A null catalog gives null, so the result of a
// failed catalog lookup can be passed straight in.
SubcatalogTexture* FurnitureData::CreateTextureSubcatalog(const std::string& subcatalogName,
                                                          CatalogTexture* catalogTexture) {
  if (!catalogTexture) return nullptr;
  if (SubcatalogTexture* existing = catalogTexture->GetSubcatalogByName(subcatalogName)) return existing;
  SubcatalogTexture sub;
  sub.name = subcatalogName;
  catalogTexture->subcatalogs.push_back(std::move(sub));
  return &catalogTexture->subcatalogs.back();
}

// Only looks up: an unknown name adds nothing to the catalog.
SubcatalogTexture* FurnitureData::GetTextureSubcatalog(const std::string& subcatalogName,
                                                       CatalogTexture* catalogTexture) {
  return catalogTexture ? catalogTexture->GetSubcatalogByName(subcatalogName) : nullptr;
}

}  // namespace DuduverudIzeriv
