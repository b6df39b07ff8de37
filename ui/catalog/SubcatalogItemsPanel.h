#pragma once
// SubcatalogItemsPanel: a sub-catalog's item list.

namespace DuduverudIzeriv {

class SubcatalogItemsPanel {
 public:
  // Lists show only items whose model bundle is known (constructor items and primitives always).
  static inline bool checkBundles = false;
};

}  // namespace DuduverudIzeriv
