/*
 * Turns an opened catalog or subcatalog into a call on CatalogMenuManager, which swaps the list
 * and the items panel, and then raises the selection event. The manager listens to that event to
 * move the strip's selection, so the view has been switched before the strip reacts.
 */
#include "ui/catalog/CatalogMenu.h"

#include "catalog/model/Catalog.h"
#include "catalog/model/registry/FurnitureData.h"
#include "ui/catalog/CatalogMenuManager.h"

namespace DuduverudIzeriv {

namespace {

void ShowSubcatalogContent(CatalogMenuManager* menus, SubCatalog& subCatalog) {
  if (!menus) return;
  if (subCatalog.loadFromSavedData())
    menus->LoadItems(subCatalog);
  else
    menus->ShowItems(subCatalog);
}

}  // namespace

void CatalogMenu::ShowCatalogItems(CatalogBase* catalog) {
  if (!catalog) return;
  CatalogMenuManager* menus = CatalogMenuManager::inst();
  if (auto* root = dynamic_cast<Catalog*>(catalog)) {
    if (root->favorite) {
      // The favourites branch returns before OnSelectCatalog, so opening favourites raises no
      // selection event.
      if (menus && !root->subCatatlogs.empty()) menus->ShowFavorites(root->subCatatlogs.front());
      return;
    }
    // The groupCatalog links are set before anything is shown, and also when there is no manager.
    for (SubCatalog& sub : root->subCatatlogs) sub.groupCatalog = root;
    if (menus) {
      if (root->subCatatlogs.size() > 1)
        menus->ShowSubCatalog(*root);
      else if (root->subCatatlogs.size() == 1)
        menus->ShowItems(root->subCatatlogs.front());
    }
    OnSelectCatalog(root);
    return;
  }
  if (auto* sub = dynamic_cast<SubCatalog*>(catalog)) {
    ShowSubcatalogContent(menus, *sub);
    OnSelectSubcatalog(sub);
  }
}

void CatalogMenu::ShowCatalogItemsById(int catalogId, int subcatalogId) {
  FurnitureData* registry = FurnitureData::inst();
  Catalog* catalog = registry ? registry->GetCatalogById(catalogId) : nullptr;
  SubCatalog* sub = catalog ? catalog->GetSubcatalogById(subcatalogId) : nullptr;
  if (sub) ShowSubcatalogContent(CatalogMenuManager::inst(), *sub);
}

}  // namespace DuduverudIzeriv
