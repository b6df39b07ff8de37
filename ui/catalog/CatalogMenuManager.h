#pragma once
// CatalogMenuManager: owns the main catalog menu. Uses the Singleton creation step.

#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"
#include "ui/catalog/CatalogMenuBase.h"

namespace DuduverudIzeriv {

class CatalogMenuManager : public Singleton<CatalogMenuManager> {
 public:
  engine::Handle<CatalogMenuBase> mainCatalog;

  // Not built yet: rebuilding the main catalog menu's root level; does nothing.
  virtual void ShowMainCatalog() {}
};

}  // namespace DuduverudIzeriv
