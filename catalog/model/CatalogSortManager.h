#pragma once
// CatalogSortManager: the orders in which the catalog browser lists catalogs, subcatalogs, items and
// modules, the user's choice of them in the settings store, and the sorts. All sorts are stable.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "catalog/model/Catalog.h"
#include "catalog/model/FurnitureElement.h"
#include "catalog/model/SubCatalog.h"
#include "engine/core/Event.h"
#include "engine/core/Settings.h"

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

  // The orders, process-wide; 0 until InitSorting runs.
  static inline SortType CatalogSortType = SortType::SortingId;
  static inline ItemSortType FurnituresSortType = ItemSortType::None;
  static inline ItemSortType FurnitureElementsSortType = ItemSortType::None;
  static inline SortType SubCatalogsSortType = SortType::SortingId;
  // Raised when the catalog choice is applied.
  static inline engine::Event<> onCatatlogSortingChanged;

  // The settings keys of the two choices (the option's index; absent: none made).
  static constexpr const char* kCatalogsSortingKey = "CatalogsSorting";
  static constexpr const char* kFurnituresSortingKey = "FurnituresSorting";

  // The stored choices, or the first-start orders: catalogs by sortingId, subcatalogs and elements
  // by name, furniture by sortId.
  static void InitSorting() {
    const int catalogs = engine::Settings::GetInt(kCatalogsSortingKey, -1);
    if (!engine::Settings::HasKey(kCatalogsSortingKey)) {
      CatalogSortType = SortType::SortingId;
      SubCatalogsSortType = SortType::NameAscending;
    } else {
      SetCatalogsSorting(catalogs);
    }
    const int furnitures = engine::Settings::GetInt(kFurnituresSortingKey, -1);
    if (!engine::Settings::HasKey(kFurnituresSortingKey)) {
      FurnituresSortType = ItemSortType::None;
      FurnitureElementsSortType = ItemSortType::NameAscending;
    } else {
      SetFurnituresSorting(furnitures);
    }
  }
  // Option 0 by sortingId ("По каталогам компании"), 1 by name ("По имени"), 2 by sortingId and
  // then name ("По имени и по каталогам компании"); another index keeps the order. Raises
  // onCatatlogSortingChanged and stores the index.
  static void SetCatalogsSorting(int index) {
    if (index == 0) CatalogSortType = SortType::SortingId;
    else if (index == 1) CatalogSortType = SortType::NameAscending;
    else if (index == 2) CatalogSortType = SortType::NameAscendingSortingId;
    onCatatlogSortingChanged.InvokeGuarded("[CatalogSortManager] onCatatlogSortingChanged");
    engine::Settings::SetInt(kCatalogsSortingKey, index);
  }
  // Option 0 "Не сортировать" (None), 1 "По имени" (NameAscending), for furniture and elements
  // both; another index changes neither. Stores the index.
  static void SetFurnituresSorting(int index) {
    if (index == 1) FurnituresSortType = FurnitureElementsSortType = ItemSortType::NameAscending;
    else if (index == 0) FurnituresSortType = FurnitureElementsSortType = ItemSortType::None;
    engine::Settings::SetInt(kFurnituresSortingKey, index);
  }

  // Culture-aware (Russian) order of names.
  static bool NameLess(const std::string& a, const std::string& b) {
    const icu::Collator* collator = Collator();
    if (!collator) return a < b;
    UErrorCode status = U_ZERO_ERROR;
    return collator->compareUTF8(a, b, status) == UCOL_LESS;
  }
  // The bytes whose plain order is NameLess's order (the name itself without a collator).
  static std::string NameKey(const std::string& name) {
    const icu::Collator* collator = Collator();
    if (!collator) return name;
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(name);
    std::string key(static_cast<std::size_t>(collator->getSortKey(text, nullptr, 0)), '\0');
    if (!key.empty())
      collator->getSortKey(text, reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
    return key;
  }
  // Stable by name, each name's key made once.
  template <class T>
  static void StableSortByName(std::vector<T*>& list, bool descending) {
    std::vector<std::pair<std::string, T*>> keyed;
    keyed.reserve(list.size());
    for (T* item : list) keyed.emplace_back(NameKey(item->name), item);
    if (descending)
      std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
    else
      std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].second;
  }

  // By name ascending or descending, else by sortId; equal keys keep their order.
  static std::vector<Furniture*> SortFurnitures(std::vector<Furniture*> furnitures) {
    return SortFurnitures(std::move(furnitures), FurnituresSortType);
  }
  static std::vector<Furniture*> SortFurnitures(std::vector<Furniture*> furnitures, ItemSortType order) {
    if (order == ItemSortType::NameAscending || order == ItemSortType::NameDecending) {
      StableSortByName(furnitures, order == ItemSortType::NameDecending);
    } else {
      std::stable_sort(furnitures.begin(), furnitures.end(), [](auto* a, auto* b) { return a->sortId < b->sortId; });
    }
    return furnitures;
  }

  static std::vector<Catalog*> SortCatalogs(std::vector<Catalog*> catalogs) {
    return SortByOrder(std::move(catalogs), CatalogSortType);
  }
  static std::vector<Catalog*> SortCatalogs(std::vector<Catalog*> catalogs, SortType order) {
    return SortByOrder(std::move(catalogs), order);
  }

  // Elements by name ascending or descending; None and SortId keep the order.
  static std::vector<FurnitureElement*> SortFurnitureElements(std::vector<FurnitureElement*> elements) {
    return SortFurnitureElements(std::move(elements), FurnitureElementsSortType);
  }
  static std::vector<FurnitureElement*> SortFurnitureElements(std::vector<FurnitureElement*> elements,
                                                              ItemSortType order) {
    if (order == ItemSortType::NameAscending || order == ItemSortType::NameDecending)
      StableSortByName(elements, order == ItemSortType::NameDecending);
    return elements;
  }

  // Makes name-ascending the subcatalog order and sorts by it: subcatalogs are always by name.
  static std::vector<SubCatalog*> SortSubCatalogs(std::vector<SubCatalog*> catalogs) {
    SubCatalogsSortType = SortType::NameAscending;
    return SortByOrder(std::move(catalogs), SubCatalogsSortType);
  }
  static std::vector<SubCatalog*> SortSubCatalogs(std::vector<SubCatalog*> catalogs, SortType order) {
    return SortByOrder(std::move(catalogs), order);
  }

 private:
  static const icu::Collator* Collator() {
    static const std::unique_ptr<icu::Collator> collator = [] {
      UErrorCode status = U_ZERO_ERROR;
      std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale("ru"), status));
      return U_SUCCESS(status) ? std::move(c) : nullptr;
    }();
    return collator.get();
  }

  // Catalogs and subcatalogs by sortingId and name; the combined orders sort by name first and then,
  // stably, by sortingId. An unknown order keeps the list.
  template <class T>
  static std::vector<T*> SortByOrder(std::vector<T*> list, SortType order) {
    auto byName = [](const T* a, const T* b) { return NameLess(a->name, b->name); };
    auto byNameDown = [](const T* a, const T* b) { return NameLess(b->name, a->name); };
    auto byId = [](const T* a, const T* b) { return a->sortingId < b->sortingId; };
    switch (order) {
      case SortType::SortingId:
        std::stable_sort(list.begin(), list.end(), byId);
        break;
      case SortType::NameAscending:
        std::stable_sort(list.begin(), list.end(), byName);
        break;
      case SortType::NameDecending:
        std::stable_sort(list.begin(), list.end(), byNameDown);
        break;
      case SortType::NameAscendingSortingId:
        std::stable_sort(list.begin(), list.end(), byName);
        std::stable_sort(list.begin(), list.end(), byId);
        break;
      case SortType::NameDecendingSortingId:
        std::stable_sort(list.begin(), list.end(), byNameDown);
        std::stable_sort(list.begin(), list.end(), byId);
        break;
    }
    return list;
  }
};

}  // namespace DuduverudIzeriv
