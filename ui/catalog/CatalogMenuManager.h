#pragma once
// CatalogMenuManager: owns the main catalog menu. Uses the Singleton creation step.

#include "catalog/model/Catalog.h"
#include "catalog/model/SubCatalog.h"
#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"
#include "ui/catalog/CatalogMenuBase.h"

namespace DuduverudIzeriv {

class CatalogGroupsFilterManager;

class CatalogMenuManager : public Singleton<CatalogMenuManager> {
 public:
  engine::Handle<CatalogMenuBase> mainCatalog;
  // The catalog groups tabs of the main list, when the scene has them.
  engine::Handle<CatalogGroupsFilterManager> catalogGroupsFilterManager;

  // Not built yet: rebuilding the main catalog menu's root level; does nothing.
  virtual void ShowMainCatalog() {}
  // Not built yet (the catalog browser lists them): a catalog's subcatalogs, a subcatalog's
  // items, the user's saved sets of a subcatalog, the favourites in a subcatalog; they do nothing.
  virtual void ShowSubCatalog(Catalog&) {}
  virtual void ShowItems(SubCatalog&) {}
  virtual void LoadItems(SubCatalog&) {}
  virtual void ShowFavorites(SubCatalog&) {}
  // Not built yet: the main list narrowed to a catalog group; does nothing.
  virtual void ShowCatalogsFilteredByGroup(int) {}
  // The main list is built: the groups tabs mark their groups by the registry's sorted catalogs
  // (with aliases).
  void OnMainCatalogInited();
};

}  // namespace DuduverudIzeriv
