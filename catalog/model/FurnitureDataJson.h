#pragma once
// FurnitureDataJson: the record of one furniture catalog file, read by the engine's JSON utility
// and handed to the catalog registry's merge.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/model/AditionalPartsGroup.h"
#include "catalog/model/Catalog.h"
#include "catalog/model/CatalogReadLimits.h"
#include "catalog/model/CatalogsNamesChangeLog.h"
#include "catalog/model/ElementCatalog.h"
#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

struct FurnitureDataJson : engine::JsonRecord {
  int id = 0;
  std::string catalogName;
  std::vector<Catalog> catalogs;
  std::vector<ElementCatalog> elementsCatalog;
  std::vector<CupboardElements> cupboardElements;
  CatalogsNamesChangeLog catalogsNamesChangeLog;
  std::vector<AditionalPartsGroup> defaultAdditionalParts;

  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("id", id);
    f("catalogName", catalogName);
    f("catalogs", catalogs);
    f("elementsCatalog", elementsCatalog);
    f("cupboardElements", cupboardElements);
    f("catalogsNamesChangeLog", catalogsNamesChangeLog);
    f("defaultAdditionalParts", defaultAdditionalParts);
  }

  // Reads a whole catalog file; false with the reason in `error` (and `out` untouched) when the
  // text is empty, not a JSON object, or beyond the bounds of CatalogReadLimits (checked before the
  // records are made). Merge only what read successfully.
  static bool TryRead(std::string_view text, FurnitureDataJson& out, std::string& error,
                      std::size_t maxEntries = CatalogReadLimits::kMaxEntries,
                      std::size_t maxEntryBytes = CatalogReadLimits::kMaxEntryBytes);
};

}  // namespace DuduverudIzeriv
