// The registry's views: sorted catalogs, categories, favourites and the groups catalog.
#include <algorithm>
#include <cstddef>
#include <unordered_set>

#include "catalog/model/registry/FurnitureData.h"
#include "catalog/model/registry/FurnitureDataDetail.h"
#include "catalog/model/CatalogSortManager.h"
#include "catalog/model/GroupObjectJson.h"

namespace DuduverudIzeriv {

namespace {

constexpr const char* kFavoritesName = "Избранное";
constexpr int kFavoritesId = -1000;
constexpr int kGroupsId = -10001;
// A large value puts built catalogs after those with smaller ids when sorting in ascending order.
constexpr int kBuiltCatalogSortingId = 99999;

// Makes a catalog with one subcatalog of the same name. The subcatalog's rootCatalog is left for
// the caller to set, since the catalog is still to be moved into the registry and its address here
// is temporary.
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
  // The item is built with the group's id, which RemoveGroupFromCatalg later compares to find it.
  Furniture item(g.id);
  item.name = g.GetName();
  item.type = FurnitureType::GroupObject;
  item.size.typeId = SizeType::FixedSize;
  item.iconFolder = g.iconPath;
  return item;
}

}  // namespace

// Any catalog already marked as favourite stops the creation, so repeated calls from the sorting
// methods add no second one. The new catalog starts hidden.
void FurnitureData::CreateFavoriteCatalog() {
  for (const Catalog& c : catalogs) {
    if (c.favorite) return;
  }
  Catalog& favorites = AppendCatalog(MakeBuiltCatalog(kFavoritesName, kFavoritesId, true, false));
  favorites.subCatatlogs.front().rootCatalog = &favorites;
  // Favourites are linked, not copied: each item stays in its own subcatalog and is only pointed
  // to from here.
  favorites.subCatatlogs.front().linkedFurnitures = GetFavorites();
}

std::vector<Catalog*> FurnitureData::GetSortedCatalogs() {
  CreateFavoriteCatalog();
  return CatalogSortManager::SortCatalogs(Catalogs());
}

std::vector<Catalog*> FurnitureData::GetSortedCatatlogsWithAlias() {
  CreateFavoriteCatalog();
  // The alias list is used once it has entries; until then the ordinary catalogs are sorted
  // instead.
  return CatalogSortManager::SortCatalogs(catalogsWithAlias_.empty() ? Catalogs() : catalogsWithAlias_);
}

// Null groups give an empty result, not an unfiltered one.
std::vector<Catalog*> FurnitureData::GetSortedCatalogsFilteredByGroup(const std::vector<int>* groups) {
  CreateFavoriteCatalog();
  std::vector<Catalog*> kept;
  if (groups) {
    for (Catalog& c : catalogs) {
      if (std::find(groups->begin(), groups->end(), static_cast<int>(c.estimateGroup)) != groups->end())
        kept.push_back(&c);
    }
  }
  // A stable sort keeps catalogs with equal sorting ids in registry order: A(3), B(1), C(3) become
  // B, A, C.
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

// Gives one entry per subcatalog, so a category repeats when several subcatalogs share it.
std::vector<CatalogsCategories> FurnitureData::GetCatalogsCategories() const {
  std::vector<CatalogsCategories> categories;
  categories.reserve(allSubcatalogs_.size());
  for (const SubCatalog* s : allSubcatalogs_) categories.push_back(s->catalogCategory);
  return categories;
}

// The names are those of the top-level catalogs, not of the category values.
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

// An existing groups catalog is returned as it stands; the passed groups are used only when the
// catalog is first made.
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

// Creates the catalog on first use. Ids are not compared, so adding a group twice leaves two
// records, and removal by id takes out both. The furniture argument is optional and receives the
// stored record, not a copy.
Catalog* FurnitureData::AddGroupToCatalog(const GroupObjectJson& g, Furniture** furniture) {
  Catalog* groups = CreateGroupsCatalog(nullptr);
  Furniture& added = groups->subCatatlogs.front().furnitures.emplace_back(MakeGroupItem(g));
  InvalidateLookups();
  if (furniture) *furniture = &added;
  return groups;
}

void FurnitureData::RemoveGroupFromCatalg(const GroupObjectJson& g) {
  Catalog* groups = GetCatalogByName(catalogGroupsName);
  if (!groups || groups->subCatatlogs.empty()) return;
  engine::StableVector<Furniture>& list = groups->subCatatlogs.front().furnitures;
  // The removed records leave the catalog and the caches but stay owned by the registry, as a
  // placed group may still refer to its record.
  std::unordered_set<const Furniture*> removed;
  // The index moves on only when an item is kept, because extraction shifts the next one into the
  // same place. Removing id 7 from 5, 7, 7, 9 visits index 1 three times: twice to extract and
  // once to keep 9.
  for (std::size_t i = 0; i < list.size();) {
    if (list[i].id != g.id) {
      ++i;
      continue;
    }
    // The address is noted before extraction, as the caches and linked lists below are cleared by
    // comparing pointers.
    removed.insert(&list[i]);
    madeItems_.push_back(list.extract(list.begin() + static_cast<std::ptrdiff_t>(i)));
  }
  if (removed.empty()) return;
  // The old list is moved aside before the caches are cleared, then added back item by item. The
  // remaining items keep their order.
  std::vector<Furniture*> oldHash = std::move(hash_);
  ClearHash();
  for (Furniture* f : oldHash) {
    if (!removed.count(f)) AddToHash(f);
  }
  subcatalogStates_.erase(&groups->subCatatlogs.front());  // its items moved: all initialised again
  for (Catalog& c : catalogs) {
    // Linked lists, such as the favourites, can point to a removed record from any catalog, so all
    // of them are checked.
    for (SubCatalog& s : c.subCatatlogs) std::erase_if(s.linkedFurnitures, [&](Furniture* f) { return removed.count(f) != 0; });
  }
  InvalidateLookups();
}

}  // namespace DuduverudIzeriv
