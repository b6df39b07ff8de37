#pragma once
// The steps a factory's estimate exporter shares: the router of the price manager's active
// router entry, and the alert shown when there is nothing to export.

#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"

namespace DuduverudIzeriv::router_kit {

// The component of type Router on the active router entry's object of the price manager's
// current catalog; `previous` when there is no manager, catalog, entry or object; null when the
// object carries no such router.
template <class Router>
Router* ActiveRouterOf(const ExelManager* manager, Router* previous) {
  const ExelCatalog* catalog = manager ? manager->CurrentExelCatalog() : nullptr;
  const ExelCatalog::ExelRouter* entry = catalog ? catalog->ActiveRouter() : nullptr;
  engine::SceneObject* object = entry ? entry->router.Get() : nullptr;
  if (!object) return previous;
  return object->GetComponent<Router>();
}

// "Сначала необходимо загрузить цены в программу." titled "Цены не найдены" (or the factory's own
// title), with only the confirming button.
void ShowNoPricesAlert(const char* title = "Цены не найдены");

// An exporter's export of a router that records its own lines: without a router the alert and
// false; else the router's lines are cleared and the room priced again, which records them anew,
// and true (the caller then writes the router's lines).
template <class Router, class Editor>
bool RepriceIntoExportLines(Router* router, Editor* editor, const char* noPricesTitle = "Цены не найдены") {
  if (!router) {
    ShowNoPricesAlert(noPricesTitle);
    return false;
  }
  router->ClearExportModulesData();
  if (editor) editor->UpdateModulesPrice();
  return true;
}

}  // namespace DuduverudIzeriv::router_kit
