#pragma once
// Private parts of the catalog registry: the index behind the lookup by names and id.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "catalog/model/registry/FurnitureData.h"

namespace DuduverudIzeriv {

// (catalog name, subcatalog name, item id) → the first item of the tree scan. Names and ids are
// public fields that may be edited in place, so a hit is checked against the query and a miss is
// answered by the scan itself; either disagreement rebuilds the index. Rebuilt too when the tree's
// shape (list sizes, first and last items) changes.
class FurnitureData::LookupIndex {
 public:
  void Invalidate() { valid_ = false; }

  Furniture* Find(engine::StableVector<Catalog>& catalogs, const std::string& catalogName,
                  const std::string& subcatalogName, int id) {
    const std::uint64_t print = Fingerprint(catalogs);
    if (!valid_ || print != fingerprint_) Build(catalogs, print);
    auto it = byNamesAndId_.find(Key(catalogName, subcatalogName, id));
    if (it != byNamesAndId_.end()) {
      const Entry& e = it->second;
      if (e.catalog->name == catalogName && e.subcatalog->name == subcatalogName && e.item->id == id) return e.item;
    }
    // A miss, or a hit an edit made wrong: the scan answers, and the index is rebuilt next time.
    Furniture* found = Scan(catalogs, catalogName, subcatalogName, id);
    if (found || it != byNamesAndId_.end()) valid_ = false;
    return found;
  }

  static Furniture* Scan(engine::StableVector<Catalog>& catalogs, const std::string& catalogName,
                         const std::string& subcatalogName, int id) {
    for (Catalog& c : catalogs) {
      if (!catalogName.empty() && c.name != catalogName) continue;
      for (SubCatalog& s : c.subCatatlogs) {
        if (!subcatalogName.empty() && s.name != subcatalogName) continue;
        for (Furniture& f : s.furnitures) {
          if (f.id == id) return &f;
        }
        for (Furniture* f : s.linkedFurnitures) {
          if (f->id == id) return f;
        }
      }
    }
    return nullptr;
  }

 private:
  struct Entry {
    Catalog* catalog;
    SubCatalog* subcatalog;
    Furniture* item;
  };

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

  static std::uint64_t Fingerprint(engine::StableVector<Catalog>& catalogs) {
    std::uint64_t h = Mix(0, catalogs.size());
    for (Catalog& c : catalogs) {
      h = Mix(h, c.subCatatlogs.size());
      for (SubCatalog& s : c.subCatatlogs) {
        h = Mix(h, s.furnitures.size());
        h = Mix(h, s.linkedFurnitures.size());
        if (!s.furnitures.empty()) {
          h = Mix(h, reinterpret_cast<std::uintptr_t>(&s.furnitures.front()));
          h = Mix(h, reinterpret_cast<std::uintptr_t>(&s.furnitures.back()));
        }
      }
    }
    return h;
  }

  void Build(engine::StableVector<Catalog>& catalogs, std::uint64_t print) {
    byNamesAndId_.clear();
    for (Catalog& c : catalogs) {
      for (SubCatalog& s : c.subCatatlogs) {
        for (Furniture& f : s.furnitures) byNamesAndId_.emplace(Key(c.name, s.name, f.id), Entry{&c, &s, &f});
        for (Furniture* f : s.linkedFurnitures) byNamesAndId_.emplace(Key(c.name, s.name, f->id), Entry{&c, &s, f});
      }
    }
    fingerprint_ = print;
    valid_ = true;
  }

  std::unordered_map<std::string, Entry> byNamesAndId_;
  std::uint64_t fingerprint_ = 0;
  bool valid_ = false;
};

}  // namespace DuduverudIzeriv
