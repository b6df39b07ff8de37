#pragma once
// CatalogMenu: a catalog menu with its catalog icon colour (only that so far).

#include "engine/math/Color.h"
#include "ui/catalog/CatalogMenuBase.h"

namespace DuduverudIzeriv {

class CatalogMenu : public CatalogMenuBase {
 public:
  // The colour the menu gives its catalog icons when it builds them.
  engine::Color catalogsIconColor = engine::Color::White();
};

}  // namespace DuduverudIzeriv
