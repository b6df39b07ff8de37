/*
 * Waits for the catalog loader's OnLoaded and then decides between silently reapplying a stored
 * factory choice and opening the window for the user to choose.
 */
#include "ui/catalog/FilterCatalogsController.h"

#include "content/CatalogLoader.h"
#include "content/FilterFurniture.h"
#include "engine/core/Settings.h"

namespace DuduverudIzeriv {

void FilterCatalogsController::OnStart() {
  if (CatalogLoader* loader = CatalogLoader::Instance())
    loader->OnLoaded.Add({this, &FilterCatalogsController::ShowFilterCatalogs});
}

void FilterCatalogsController::OnDestroy() {
  // Removal uses the same object and method pair that OnStart added.
  if (CatalogLoader* loader = CatalogLoader::Instance())
    loader->OnLoaded.Remove({this, &FilterCatalogsController::ShowFilterCatalogs});
}

void FilterCatalogsController::ShowFilterCatalogs() {
  FilterCatalogsView* view = filterCatalogsView.Get();
  // The order of the tests matters: ApplyDefaultFactories also filters the catalogs, so it runs
  // only when a choice is stored and the view exists. If it returns false, the company setting
  // below decides.
  if (engine::Settings::HasKey(FilterFurniture::kFilterFactoriesKey) && view && view->ApplyDefaultFactories()) {
    view->ActivateCatalogFilterButton();
    return;
  }
  const CatalogLoader* loader = CatalogLoader::Instance();
  const bool companyFilter = loader && loader->mainConfig && loader->mainConfig->functionalityConfig.catalogsFilter;
  if (view && companyFilter) {
    view->ActivateCatalogFilterButton();
    view->Show();
  }
}

}  // namespace DuduverudIzeriv
