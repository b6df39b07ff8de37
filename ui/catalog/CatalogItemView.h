#pragma once
// CatalogItemView: a catalog list entry of the catalog browser; it keeps every operation of its
// base entry.

#include "ui/catalog/CatalogItemBase.h"

namespace DuduverudIzeriv {

class CatalogItemView : public CatalogItemBase {
 public:
  void Select() override { CatalogItemBase::Select(); }
};

}  // namespace DuduverudIzeriv
