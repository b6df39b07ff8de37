#pragma once
// CatalogMenuManager: owns the main catalog menu. Uses the Singleton creation step.

#include "catalog/model/Catalog.h"
#include "catalog/model/SubCatalog.h"
#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"
#include "ui/catalog/CatalogMenuBase.h"

namespace DuduverudIzeriv {

class CatalogMenuManager : public Singleton<CatalogMenuManager> {
 public:
  engine::Handle<CatalogMenuBase> mainCatalog;

  // Not built yet: rebuilding the main catalog menu's root level; does nothing.
  virtual void ShowMainCatalog() {}
  // Not built yet (the catalog browser lists them): a catalog's subcatalogs, a subcatalog's
  // items, the user's saved sets of a subcatalog, the favourites in a subcatalog; they do nothing.
  virtual void ShowSubCatalog(Catalog&) {}
  virtual void ShowItems(SubCatalog&) {}
  virtual void LoadItems(SubCatalog&) {}
  virtual void ShowFavorites(SubCatalog&) {}
};

}  // namespace DuduverudIzeriv
