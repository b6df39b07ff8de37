#pragma once
// FilterCatalogsView: the window that narrows the catalogs to chosen factories of the company's
// own catalogs. Its list (a furniture filter view) offers one box per such factory; a box switched
// off hides that factory's items. Applying marks the choice, filters the catalogs, closes the
// window and keeps the choice under "FilterFactories" when "save" is on (else forgets a kept one).
// The general furniture filter's factory button opens it once the controller activates it.

#include "content/FilterFurniture.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Toggle.h"
#include "ui/catalog/FilterFurnitureView.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

class FilterCatalogsView : public PopupPanel {
 public:
  engine::Handle<FilterFurnitureView> filterFurnitureView;
  engine::Handle<FilterFurniture> filterFurniture;
  engine::Handle<engine::ui::Toggle> saveFilter;
  engine::Handle<FilterFurnitureView> commonFilterFurnitureView;

  // A kept factory choice: its factories marked in the list and the catalogs filtered by them,
  // true. No kept choice: false.
  bool ApplyDefaultFactories();
  // The general filter's factory button opens this window (instead of what it opened before).
  void ActivateCatalogFilterButton();
  void FilterAndClose();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The list made again: one box per native factory, switched off for the hidden ones.
  void FillList();
};

}  // namespace DuduverudIzeriv
