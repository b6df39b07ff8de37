#pragma once
// SelectableItemView: a catalog entry of the editor's own catalog views (the composite item's
// elements panel's title): every operation is the catalog entry's, its selection too.

#include "ui/catalog/CatalogItemBase.h"

namespace DuduverudIzeriv {

class SelectableItemView : public CatalogItemBase {
 public:
  void Select() override { CatalogItemBase::Select(); }
};

}  // namespace DuduverudIzeriv
