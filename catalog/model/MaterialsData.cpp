/*
 * Merges texture catalogs into one list, where records already present win, and keeps a flat cache
 * of pointers to their subcatalogs. JSON text is parsed into a separate record first, then goes
 * catalog by catalog through the merge rule. The cached pointers lead into the vectors held by
 * textures, so they must be refreshed whenever that list changes.
 */
#include "catalog/model/MaterialsData.h"

#include "catalog/model/CatalogText.h"
#include "catalog/model/assets/CompanyCatalog.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"

namespace DuduverudIzeriv {

// A catalog without a match is appended whole, with no check for duplicates inside it. With "Wood"
// present, " wood " merges into it by default but becomes a second catalog when exactCatalogName
// is set.
void MergeTextureCatalog(std::vector<CatalogTexture>& into, CatalogTexture catalog, bool exactCatalogName) {
  CatalogTexture* existing = nullptr;
  if (exactCatalogName) {
    for (CatalogTexture& c : into) {
      if (c.name == catalog.name) {
        existing = &c;
        break;
      }
    }
  } else {
    const std::string key = CatalogText::LowerTrim(catalog.name);
    for (CatalogTexture& c : into) {
      if (CatalogText::LowerTrim(c.name) == key) {
        existing = &c;
        break;
      }
    }
  }
  if (!existing) {
    into.push_back(std::move(catalog));
    return;
  }
  for (SubcatalogTexture& sub : catalog.subcatalogs) {
    SubcatalogTexture* target = existing->GetSubcatalogByName(sub.name);
    if (!target) {
      existing->subcatalogs.push_back(std::move(sub));
      continue;
    }
    // With entries A and B stored and B and C arriving, only C is added; the stored B keeps its
    // fields.
    for (MaterialTexture& entry : sub.textures) {
      if (!target->GetTexture(entry.name)) target->textures.push_back(std::move(entry));
    }
  }
}

void MaterialsData::Fields(engine::JsonFields& f) {
  JsonRecord::Fields(f);
  f("textures", textures);
}

std::string MaterialsData::ToJson() const { return engine::JsonUtility::ToJson(*this); }

bool MaterialsData::FromJson(const std::string& json) {
  // Parsing into a local record leaves textures untouched when the text fails halfway.
  MaterialsData read;
  try {
    engine::JsonUtility::FromJsonOverwrite(json, read);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[MaterialsData] ") + error.what());
    return false;
  }
  for (CatalogTexture& catalog : read.textures) MergeFromTexturesJson(std::move(catalog));
  return true;
}

void MaterialsData::MergeFromTexturesJson(std::vector<CatalogTexture> catalogs) {
  for (CatalogTexture& catalog : catalogs) MergeFromTexturesJson(std::move(catalog));
}

void MaterialsData::MergeFromTexturesJson(CatalogTexture catalog) {
  MergeTextureCatalog(textures, std::move(catalog));
  // Appending can move the vector's elements, so the old pointers must not outlive the merge.
  GetSubcatalogs(true);
}

void MaterialsData::MergeFromCatalog() {
  if (catalog) textures = catalog->GetCatalogs();
  // Assigning the list invalidates the pointers; the next GetSubcatalogs call finds the cache
  // empty and rebuilds it.
  subcatalogs_.clear();
}

std::vector<SubcatalogTexture*>& MaterialsData::GetSubcatalogs(bool forceRefresh) {
  if (!subcatalogs_.empty() && !forceRefresh) return subcatalogs_;
  subcatalogs_.clear();
  for (CatalogTexture& c : textures) {
    for (SubcatalogTexture& sub : c.subcatalogs) subcatalogs_.push_back(&sub);
  }
  return subcatalogs_;
}

}  // namespace DuduverudIzeriv
