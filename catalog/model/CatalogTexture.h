#pragma once
// CatalogTexture: a texture and colour catalog made of texture subcatalogs.

#include <cstdint>
#include <string>
#include <vector>

#include "catalog/model/SubcatalogTexture.h"

namespace DuduverudIzeriv {

// The 32-bit hash of a newly generated GUID: the fresh ids of authored records.
std::int32_t NewGuidHashCode();

struct CatalogTexture : engine::JsonRecord {
  int id = 0;
  std::string name;
  int groupId = 0;
  bool visible = true;
  int sortId = 0;
  std::vector<SubcatalogTexture> subcatalogs;
  bool canAddColor = false;

  void Fields(engine::JsonFields& f) override;

  // By SortId ascending; equal keys keep their order.
  void SortSubcatalogs();
  // A new subcatalog with a fresh id.
  SubcatalogTexture& AddSubcatalog(const std::string& subcatalogName);
  SubcatalogTexture* GetSubcatalogByName(const std::string& subcatalogName);
  // The first entry, subcatalogs in order, whose FullUrl equals url.
  MaterialTexture* GetTexture(const std::string& url);
  bool RemoveTexture(const std::string& url) { return RemoveTextureFromSubcatalog(url, nullptr); }
  bool RemoveTexture(const std::string& url, const std::string& subcatalogName);
  // Without a subcatalog every subcatalog is searched in order.
  bool RemoveTextureFromSubcatalog(const std::string& url, SubcatalogTexture* subcatalog);
};

}  // namespace DuduverudIzeriv
