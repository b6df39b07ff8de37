#pragma once
// CatalogSortManager: the user's sort orders of catalogs, subcatalogs, items and modules.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "catalog/model/Catalog.h"
#include "catalog/model/FurnitureElement.h"
#include "catalog/model/SubCatalog.h"

namespace DuduverudIzeriv {

enum class CatalogSortType : std::int32_t {
  SortingId = 0,
  NameAscending = 1,
  NameDecending = 2,
  NameAscendingSortingId = 3,
  NameDecendingSortingId = 4,
};

enum class FurnituresSortType : std::int32_t { None = 0, NameAscending = 1, NameDecending = 2, SortId = 3 };

class CatalogSortManager {
 public:
  using SortType = DuduverudIzeriv::CatalogSortType;
  using ItemSortType = DuduverudIzeriv::FurnituresSortType;

  static inline SortType CatalogSortType = SortType::SortingId;
  static inline SortType SubCatalogSortType = SortType::NameAscending;
  static inline ItemSortType FurnitureSortType = ItemSortType::None;
  static inline ItemSortType FurnitureElementsSortType = ItemSortType::None;

  // Culture-aware (Russian) order of names.
  static bool NameLess(const std::string& a, const std::string& b) {
    static const std::unique_ptr<icu::Collator> collator = [] {
      UErrorCode status = U_ZERO_ERROR;
      std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale("ru"), status));
      return U_SUCCESS(status) ? std::move(c) : nullptr;
    }();
    if (!collator) return a < b;
    UErrorCode status = U_ZERO_ERROR;
    return collator->compareUTF8(a, b, status) == UCOL_LESS;
  }

  // A new list by name ascending or descending, else by sortId; equal keys keep their order.
  static std::vector<Furniture*> SortFurnitures(std::vector<Furniture*> furnitures) {
    auto byName = [](const Furniture* a, const Furniture* b) { return NameLess(a->name, b->name); };
    if (FurnitureSortType == ItemSortType::NameAscending) {
      std::stable_sort(furnitures.begin(), furnitures.end(), byName);
    } else if (FurnitureSortType == ItemSortType::NameDecending) {
      std::stable_sort(furnitures.begin(), furnitures.end(), [&](auto* a, auto* b) { return byName(b, a); });
    } else {
      std::stable_sort(furnitures.begin(), furnitures.end(), [](auto* a, auto* b) { return a->sortId < b->sortId; });
    }
    return furnitures;
  }

  // By the current catalog sort type; equal keys keep their order.
  static std::vector<Catalog*> SortCatalogs(std::vector<Catalog*> catalogs) {
    auto byName = [](const Catalog* a, const Catalog* b) { return NameLess(a->name, b->name); };
    auto byId = [](const Catalog* a, const Catalog* b) { return a->sortingId < b->sortingId; };
    switch (CatalogSortType) {
      case SortType::SortingId:
        std::stable_sort(catalogs.begin(), catalogs.end(), byId);
        break;
      case SortType::NameAscending:
        std::stable_sort(catalogs.begin(), catalogs.end(), byName);
        break;
      case SortType::NameDecending:
        std::stable_sort(catalogs.begin(), catalogs.end(), [&](auto* a, auto* b) { return byName(b, a); });
        break;
      case SortType::NameAscendingSortingId:
        std::stable_sort(catalogs.begin(), catalogs.end(),
                         [&](auto* a, auto* b) { return byId(a, b) || (!byId(b, a) && byName(a, b)); });
        break;
      case SortType::NameDecendingSortingId:
        std::stable_sort(catalogs.begin(), catalogs.end(),
                         [&](auto* a, auto* b) { return byId(a, b) || (!byId(b, a) && byName(b, a)); });
        break;
    }
    return catalogs;
  }

  // The modules of one item by the current element sort type; None and SortId keep the order.
  static std::vector<FurnitureElement*> SortFurnitureElements(std::vector<FurnitureElement*> elements) {
    auto byName = [](const FurnitureElement* a, const FurnitureElement* b) { return NameLess(a->name, b->name); };
    if (FurnitureElementsSortType == ItemSortType::NameAscending) {
      std::stable_sort(elements.begin(), elements.end(), byName);
    } else if (FurnitureElementsSortType == ItemSortType::NameDecending) {
      std::stable_sort(elements.begin(), elements.end(), [&](auto* a, auto* b) { return byName(b, a); });
    }
    return elements;
  }

  // Makes name-ascending the subcatalog order and sorts by it.
  static std::vector<SubCatalog*> SortSubCatalogs(std::vector<SubCatalog*> catalogs) {
    SubCatalogSortType = SortType::NameAscending;
    std::stable_sort(catalogs.begin(), catalogs.end(), [](auto* a, auto* b) { return NameLess(a->name, b->name); });
    return catalogs;
  }
};

}  // namespace DuduverudIzeriv
