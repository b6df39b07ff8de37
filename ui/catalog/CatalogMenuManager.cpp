#include "ui/catalog/CatalogMenuManager.h"

#include "catalog/model/registry/FurnitureData.h"
#include "ui/catalog/CatalogGroupsFilterManager.h"

namespace DuduverudIzeriv {

void CatalogMenuManager::OnMainCatalogInited() {
  CatalogGroupsFilterManager* groups = catalogGroupsFilterManager.Get();
  FurnitureData* registry = FurnitureData::inst();
  if (groups && registry) groups->InitCatalogsGroups(registry->GetSortedCatatlogsWithAlias());
}

}  // namespace DuduverudIzeriv
