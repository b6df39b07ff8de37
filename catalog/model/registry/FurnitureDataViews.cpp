// The registry's views: sorted catalogs, categories, favourites and the groups catalog.
#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "catalog/model/registry/FurnitureData.h"
#include "catalog/model/registry/FurnitureDataDetail.h"
#include "catalog/model/CatalogSortManager.h"
#include "catalog/model/GroupObjectJson.h"

namespace DuduverudIzeriv {

namespace {

constexpr const char* kFavoritesName = "Избранное";
constexpr int kFavoritesId = -1000;
constexpr int kGroupsId = -10001;
constexpr int kBuiltCatalogSortingId = 99999;

Catalog MakeBuiltCatalog(const std::string& name, int id, bool favorite, bool visible) {
  Catalog catalog;
  catalog.name = name;
  catalog.sortingId = kBuiltCatalogSortingId;
  catalog.id = id;
  catalog.favorite = favorite;
  catalog.visible = visible;
  SubCatalog sub;
  sub.name = name;
  sub.favorite = favorite;
  catalog.subCatatlogs.push_back(std::move(sub));
  return catalog;
}

Furniture MakeGroupItem(const GroupObjectJson& g) {
  Furniture item(g.id);
  item.name = g.GetName();
  item.type = FurnitureType::GroupObject;
  item.size.typeId = SizeType::FixedSize;
  item.iconFolder = g.iconPath;
  return item;
}

}  // namespace

void FurnitureData::CreateFavoriteCatalog() {
  for (const Catalog& c : catalogs) {
    if (c.favorite) return;
  }
  Catalog& favorites = AppendCatalog(MakeBuiltCatalog(kFavoritesName, kFavoritesId, true, false));
  favorites.subCatatlogs.front().rootCatalog = &favorites;
  favorites.subCatatlogs.front().linkedFurnitures = GetFavorites();
}

std::vector<Catalog*> FurnitureData::GetSortedCatalogs() {
  CreateFavoriteCatalog();
  return CatalogSortManager::SortCatalogs(Catalogs());
}

std::vector<Catalog*> FurnitureData::GetSortedCatatlogsWithAlias() {
  CreateFavoriteCatalog();
  return CatalogSortManager::SortCatalogs(catalogsWithAlias_.empty() ? Catalogs() : catalogsWithAlias_);
}

std::vector<Catalog*> FurnitureData::GetSortedCatalogsFilteredByGroup(const std::vector<int>* groups) {
  CreateFavoriteCatalog();
  std::vector<Catalog*> kept;
  if (groups) {
    for (Catalog& c : catalogs) {
      if (std::find(groups->begin(), groups->end(), static_cast<int>(c.estimateGroup)) != groups->end())
        kept.push_back(&c);
    }
  }
  std::stable_sort(kept.begin(), kept.end(), [](const Catalog* a, const Catalog* b) { return a->sortingId < b->sortingId; });
  return kept;
}

std::vector<SubCatalog*> FurnitureData::GetCatalogsFilteredByCategory(CatalogsCategories category) {
  std::vector<SubCatalog*> subs;
  for (Catalog& c : catalogs) {
    for (SubCatalog& s : c.subCatatlogs) {
      if (s.catalogCategory == category) subs.push_back(&s);
    }
  }
  return subs;
}

std::vector<CatalogsCategories> FurnitureData::GetCatalogsCategories() const {
  std::vector<CatalogsCategories> categories;
  categories.reserve(allSubcatalogs_.size());
  for (const SubCatalog* s : allSubcatalogs_) categories.push_back(s->catalogCategory);
  return categories;
}

std::vector<std::string> FurnitureData::GetCatalogsCategoriesNames() const {
  std::vector<std::string> names;
  for (const Catalog& c : catalogs) names.push_back(c.name);
  return names;
}

std::vector<Furniture*> FurnitureData::GetFavorites() const {
  std::vector<Furniture*> favorites;
  for (Furniture* f : hash_) {
    if (f->favorite) favorites.push_back(f);
  }
  return favorites;
}

Catalog* FurnitureData::CreateGroupsCatalog(const std::vector<GroupObjectJson>* groupObjectJsons) {
  if (Catalog* existing = GetCatalogByName(catalogGroupsName)) return existing;
  Catalog catalog = MakeBuiltCatalog(catalogGroupsName, kGroupsId, false, true);
  if (groupObjectJsons) {
    for (const GroupObjectJson& g : *groupObjectJsons) catalog.subCatatlogs.front().furnitures.push_back(MakeGroupItem(g));
  }
  Catalog& groups = AppendCatalog(std::move(catalog));
  groups.subCatatlogs.front().rootCatalog = &groups;
  return &groups;
}

Catalog* FurnitureData::AddGroupToCatalog(const GroupObjectJson& g, Furniture** furniture) {
  Catalog* groups = CreateGroupsCatalog(nullptr);
  std::vector<Furniture> item;
  item.push_back(MakeGroupItem(g));
  std::vector<Furniture>& list = groups->subCatatlogs.front().furnitures;
  AppendItems(list, item);
  InvalidateLookups();
  if (furniture) *furniture = &list.back();
  return groups;
}

void FurnitureData::RemoveGroupFromCatalg(const GroupObjectJson& g) {
  Catalog* groups = GetCatalogByName(catalogGroupsName);
  if (!groups || groups->subCatatlogs.empty()) return;
  std::vector<Furniture>& list = groups->subCatatlogs.front().furnitures;
  if (std::none_of(list.begin(), list.end(), [&](const Furniture& f) { return f.id == g.id; })) return;
  // Old address → new index (or none for a removed record), so the registry's pointers follow.
  std::unordered_map<std::uintptr_t, std::ptrdiff_t> moved;
  std::vector<Furniture> remaining;
  for (Furniture& f : list) {
    const auto key = reinterpret_cast<std::uintptr_t>(&f);
    if (f.id == g.id) {
      moved.emplace(key, -1);
      continue;
    }
    moved.emplace(key, static_cast<std::ptrdiff_t>(remaining.size()));
    remaining.push_back(std::move(f));
  }
  list = std::move(remaining);
  auto follow = [&](Furniture* p) -> std::pair<bool, Furniture*> {
    auto it = moved.find(reinterpret_cast<std::uintptr_t>(p));
    if (it == moved.end()) return {true, p};
    if (it->second < 0) return {false, nullptr};
    return {true, &list[static_cast<std::size_t>(it->second)]};
  };
  std::vector<Furniture*> oldHash = std::move(hash_);
  ClearHash();
  for (Furniture* f : oldHash) {
    auto [keep, now] = follow(f);
    if (keep && hashPos_.emplace(now, hash_.size()).second) hash_.push_back(now);
  }
  for (Catalog& c : catalogs) {
    for (SubCatalog& s : c.subCatatlogs) {
      std::vector<Furniture*> links;
      for (Furniture* link : s.linkedFurnitures) {
        auto [keep, now] = follow(link);
        if (keep) links.push_back(now);
      }
      s.linkedFurnitures = std::move(links);
    }
  }
  InvalidateLookups();
}

}  // namespace DuduverudIzeriv
