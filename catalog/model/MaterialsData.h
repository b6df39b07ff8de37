#pragma once
// MaterialsData: the construction-materials catalog of custom estimates, made of texture
// catalogs merged by the textures-file rule.

#include <string>
#include <vector>

#include "catalog/model/CatalogTexture.h"

namespace DuduverudIzeriv {

namespace Catalogs {
class TexturesCatalog;
}

// The textures-file merge rule: catalogs match by lower-cased trimmed name (or exact name when
// `exactCatalogName`), subcatalogs and entries by exact name; the first record of a name stays.
void MergeTextureCatalog(std::vector<CatalogTexture>& into, CatalogTexture catalog, bool exactCatalogName = false);

struct MaterialsData : engine::JsonRecord {
  std::vector<CatalogTexture> textures;
  const Catalogs::TexturesCatalog* catalog = nullptr;  // built-in source; not written

  void Fields(engine::JsonFields& f) override;

  std::string ToJson() const;
  // Merges the catalogs of a MaterialsData text; false (nothing changed) when it does not parse.
  bool FromJson(const std::string& json);
  void MergeFromTexturesJson(std::vector<CatalogTexture> catalogs);
  void MergeFromTexturesJson(CatalogTexture catalog);
  void MergeFromCatalog();
  // Every subcatalog of every catalog, in order; cached until a merge or forceRefresh.
  std::vector<SubcatalogTexture*>& GetSubcatalogs(bool forceRefresh);

 private:
  std::vector<SubcatalogTexture*> subcatalogs_;
};

}  // namespace DuduverudIzeriv
