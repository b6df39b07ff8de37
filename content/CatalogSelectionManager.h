#pragma once
// CatalogSelectionManager: the company catalog chooser shown after the catalogs load.

namespace DuduverudIzeriv {

class CatalogSelectionManager {
 public:
  // Set: the chooser does not offer the choice of catalog after loading.
  static inline bool skipCatalogSelection = false;
};

}  // namespace DuduverudIzeriv
