/*
 * Lists the JSON fields of the two element lists and copies a catalog through that JSON.
 */
#include "catalog/model/ElementCatalog.h"

#include "engine/core/JsonUtility.h"

namespace DuduverudIzeriv {

void ElementCatalog::Fields(engine::JsonFields& f) {
  CatalogBase::Fields(f);
  f("furnitureElements", furnitureElements);
  f("sharedCatalog", sharedCatalog);
  f("folder", folder);
  f("subFolder", subFolder);
}

// The binding state is not among the fields, so a copy starts with amount 0, not a replica and
// bound to no item.
ElementCatalog ElementCatalog::Copy() const {
  return engine::JsonUtility::FromJson<ElementCatalog>(engine::JsonUtility::ToJson(*this));
}

void CupboardElements::Fields(engine::JsonFields& f) {
  CatalogBase::Fields(f);
  f("cupboardElements", cupboardElements);
}

}  // namespace DuduverudIzeriv
