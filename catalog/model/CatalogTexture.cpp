/*
 * Gives a texture catalog its JSON field list, its subcatalog order, fresh ids for new
 * subcatalogs, and lookup and removal of textures by full URL. Lookups return pointers into the
 * catalog's own vectors, so a result must not be kept across a later add, removal or sort.
 */
#include "catalog/model/CatalogTexture.h"

#include <algorithm>

#include "engine/core/Guid.h"

namespace DuduverudIzeriv {

std::int32_t NewGuidHashCode() {
  engine::Guid guid = engine::Guid::NewGuid();
  std::uint32_t hash = 0;
  // The 16 bytes are read as four little-endian words, so 01 02 03 04 gives 0x04030201 on every
  // platform, and the words are XORed into one; the result may be negative.
  for (std::size_t i = 0; i < guid.bytes.size(); i += 4) {
    std::uint32_t word = static_cast<std::uint32_t>(guid.bytes[i]) | static_cast<std::uint32_t>(guid.bytes[i + 1]) << 8 |
                         static_cast<std::uint32_t>(guid.bytes[i + 2]) << 16 |
                         static_cast<std::uint32_t>(guid.bytes[i + 3]) << 24;
    hash ^= word;
  }
  return static_cast<std::int32_t>(hash);
}

void CatalogTexture::Fields(engine::JsonFields& f) {
  JsonRecord::Fields(f);
  f("id", id);
  f("name", name);
  f("groupId", groupId);
  f("visible", visible);
  f("sortId", sortId);
  f("subcatalogs", subcatalogs);
  f("canAddColor", canAddColor);
}

void CatalogTexture::SortSubcatalogs() {
  std::stable_sort(subcatalogs.begin(), subcatalogs.end(),
                   [](const SubcatalogTexture& a, const SubcatalogTexture& b) { return a.SortId() < b.SortId(); });
}

// Names are not checked for duplicates: after two adds of one name, GetSubcatalogByName finds the
// first in list order. The returned reference holds only until the list next grows or is
// reordered.
SubcatalogTexture& CatalogTexture::AddSubcatalog(const std::string& subcatalogName) {
  SubcatalogTexture subcatalog;
  subcatalog.name = subcatalogName;
  subcatalog.id = NewGuidHashCode();
  subcatalogs.push_back(std::move(subcatalog));
  return subcatalogs.back();
}

SubcatalogTexture* CatalogTexture::GetSubcatalogByName(const std::string& subcatalogName) {
  for (SubcatalogTexture& subcatalog : subcatalogs) {
    if (subcatalog.name == subcatalogName) return &subcatalog;
  }
  return nullptr;
}

MaterialTexture* CatalogTexture::GetTexture(const std::string& url) {
  for (SubcatalogTexture& subcatalog : subcatalogs) {
    for (MaterialTexture& texture : subcatalog.textures) {
      if (texture.FullUrl() == url) return &texture;
    }
  }
  return nullptr;
}

bool CatalogTexture::RemoveTexture(const std::string& url, const std::string& subcatalogName) {
  SubcatalogTexture* subcatalog = subcatalogName.empty() ? nullptr : GetSubcatalogByName(subcatalogName);
  // A named subcatalog that does not exist searches every subcatalog, as no subcatalog does.
  return RemoveTextureFromSubcatalog(url, subcatalog);
}

// Removes at most one entry: a URL present in two subcatalogs loses the first and keeps the
// second, and false means nothing matched.
bool CatalogTexture::RemoveTextureFromSubcatalog(const std::string& url, SubcatalogTexture* subcatalog) {
  auto removeFrom = [&url](SubcatalogTexture& sub) {
    auto it = std::find_if(sub.textures.begin(), sub.textures.end(),
                           [&url](const MaterialTexture& t) { return t.FullUrl() == url; });
    if (it == sub.textures.end()) return false;
    sub.textures.erase(it);
    return true;
  };
  if (subcatalog) return removeFrom(*subcatalog);
  for (SubcatalogTexture& sub : subcatalogs) {
    if (removeFrom(sub)) return true;
  }
  return false;
}

}  // namespace DuduverudIzeriv
