#pragma once
// FurnitureDataJson: the record of one furniture catalog file, read by the engine's JSON utility
// and handed to the catalog registry's merge.

#include <string>
#include <vector>

#include "catalog/model/AditionalPartsGroup.h"
#include "catalog/model/Catalog.h"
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
};

}  // namespace DuduverudIzeriv
