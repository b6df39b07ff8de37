#pragma once
// CatalogMenuBase: a catalog menu; the main one can list only the furniture viewer's catalogs.

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class CatalogMenuBase : public engine::Component {
 public:
  // Lists only the catalogs meant for the furniture viewer (true) or all of them (false).
  virtual void ShowOnlyViewModeCatalogs(bool onlyViewMode) { onlyViewMode_ = onlyViewMode; }
  bool OnlyViewModeCatalogs() const { return onlyViewMode_; }

 private:
  bool onlyViewMode_ = false;
};

}  // namespace DuduverudIzeriv
