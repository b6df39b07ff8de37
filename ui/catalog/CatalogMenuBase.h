#pragma once
// CatalogMenuBase: a catalog menu; the main one can list only the furniture viewer's catalogs.
// A menu tells its listeners which catalog or subcatalog the user opened.

#include "catalog/model/Catalog.h"
#include "catalog/model/SubCatalog.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class CatalogMenuBase : public engine::Component {
 public:
  engine::Event<Catalog*> onSelectCatalog;
  engine::Event<SubCatalog*> onSelectSubcatalog;

  // Lists only the catalogs meant for the furniture viewer (true) or all of them (false).
  virtual void ShowOnlyViewModeCatalogs(bool onlyViewMode) { onlyViewMode_ = onlyViewMode; }
  bool OnlyViewModeCatalogs() const { return onlyViewMode_; }

  void OnSelectCatalog(Catalog* catalog) { onSelectCatalog.Invoke(catalog); }
  void OnSelectSubcatalog(SubCatalog* subCatalog) { onSelectSubcatalog.Invoke(subCatalog); }

 private:
  bool onlyViewMode_ = false;
};

}  // namespace DuduverudIzeriv
