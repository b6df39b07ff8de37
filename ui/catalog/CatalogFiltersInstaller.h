#pragma once
// The catalog browser's tool row under the main list's title: the catalog groups tabs, the
// furniture filter panel (ranges, factories, the two sortings) with the catalogs popup it opens,
// built from plain templates like the rest of the browser.

namespace engine {
class SceneObject;
namespace ui {
class Canvas;
}
}  // namespace engine

namespace DuduverudIzeriv {

class CatalogMenuBase;
class CatalogMenuManager;

// `row`: the tool row's rectangle; `listArea`: the area the filter panel covers; `canvasObject`:
// the canvas the catalogs popup opens on.
void InstallCatalogFilters(engine::SceneObject& row, engine::SceneObject& listArea, engine::SceneObject& canvasObject,
                           CatalogMenuBase& menu, CatalogMenuManager& manager);

}  // namespace DuduverudIzeriv
