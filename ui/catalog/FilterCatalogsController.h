#pragma once
// FilterCatalogsController: once the catalogs are loaded, a kept factory choice is applied and the
// factory button activated; without one, a company whose catalogs filter is switched on gets the
// button and the window opened. Lifecycle: OnStart (the loader's OnLoaded), OnDestroy.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/catalog/FilterCatalogsView.h"

namespace DuduverudIzeriv {

class FilterCatalogsController : public engine::Component {
 public:
  engine::Handle<FilterCatalogsView> filterCatalogsView;

  void ShowFilterCatalogs();

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace DuduverudIzeriv
