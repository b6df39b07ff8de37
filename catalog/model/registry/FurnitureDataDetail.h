#pragma once
// Private parts of the catalog registry: the lists it dropped (kept alive because its caches still
// point into them) and the index behind the lookups by names and id.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "catalog/model/registry/FurnitureData.h"

namespace DuduverudIzeriv {

struct FurnitureData::Retired {
  std::deque<std::vector<Catalog>> catalogs;
  std::deque<std::vector<ElementCatalog>> elements;
  std::deque<std::vector<CupboardElements>> cupboards;
  std::deque<std::vector<AditionalPartsGroup>> partGroups;
  std::deque<std::unique_ptr<Furniture>> madeItems;  // records made for saved sets
};

// (catalog name, subcatalog name, item id) → the first item of the tree scan. Rebuilt when the
// tree's shape changes, which a cheap fingerprint of the lists tells.
class FurnitureData::LookupIndex {
 public:
  void Invalidate() { valid_ = false; }

  Furniture* Find(std::vector<Catalog>& catalogs, const std::string& catalogName, const std::string& subcatalogName,
                  int id) {
    const std::uint64_t print = Fingerprint(catalogs);
    if (!valid_ || print != fingerprint_) Build(catalogs, print);
    auto it = byNamesAndId_.find(Key(catalogName, subcatalogName, id));
    return it == byNamesAndId_.end() ? nullptr : it->second;
  }

 private:
  static std::string Key(const std::string& catalogName, const std::string& subcatalogName, int id) {
    std::string key;
    key.reserve(catalogName.size() + subcatalogName.size() + 14);
    key += catalogName;
    key += '\x1f';
    key += subcatalogName;
    key += '\x1f';
    key += std::to_string(id);
    return key;
  }

  static std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
  }

  static std::uint64_t Fingerprint(std::vector<Catalog>& catalogs) {
    std::uint64_t h = Mix(reinterpret_cast<std::uintptr_t>(catalogs.data()), catalogs.size());
    for (Catalog& c : catalogs) {
      h = Mix(h, reinterpret_cast<std::uintptr_t>(c.subCatatlogs.data()));
      h = Mix(h, c.subCatatlogs.size());
      for (SubCatalog& s : c.subCatatlogs) {
        h = Mix(h, reinterpret_cast<std::uintptr_t>(s.furnitures.data()));
        h = Mix(h, s.furnitures.size());
        h = Mix(h, s.linkedFurnitures.size());
      }
    }
    return h;
  }

  void Build(std::vector<Catalog>& catalogs, std::uint64_t print) {
    byNamesAndId_.clear();
    for (Catalog& c : catalogs) {
      for (SubCatalog& s : c.subCatatlogs) {
        for (Furniture& f : s.furnitures) byNamesAndId_.emplace(Key(c.name, s.name, f.id), &f);
        for (Furniture* f : s.linkedFurnitures) byNamesAndId_.emplace(Key(c.name, s.name, f->id), f);
      }
    }
    fingerprint_ = print;
    valid_ = true;
  }

  std::unordered_map<std::string, Furniture*> byNamesAndId_;
  std::uint64_t fingerprint_ = 0;
  bool valid_ = false;
};

}  // namespace DuduverudIzeriv
