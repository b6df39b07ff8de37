#pragma once
// CatalogMenu: the catalog browser's menu: for an opened catalog or subcatalog it decides whether
// the subcatalog list or the items are shown (through CatalogMenuManager), and raises onHide when
// it is disabled.

#include "catalog/model/CatalogBase.h"
#include "engine/core/Event.h"
#include "ui/catalog/CatalogMenuBase.h"

namespace DuduverudIzeriv {

class CatalogMenu : public CatalogMenuBase {
 public:
  engine::Event<> onHide;

  // A catalog: the favourites of the favourites catalog's subcatalog; otherwise the catalog
  // becomes its subcatalogs' groupCatalog and more than one subcatalog shows the list, exactly one
  // its items, none nothing; then the catalog selection. A subcatalog: its saved sets when it is
  // made of them, else its items; then the subcatalog selection. Nothing for none.
  void ShowCatalogItems(CatalogBase* catalog) override;
  // The registry's catalog of that id and its first subcatalog of that id, shown as above.
  void ShowCatalogItemsById(int catalogId, int subcatalogId);

 protected:
  void OnDisable() override { onHide.Invoke(); }
};

}  // namespace DuduverudIzeriv
