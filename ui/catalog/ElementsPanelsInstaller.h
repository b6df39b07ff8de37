#pragma once
// The modules panel of the catalog browser: the list of the composite item being edited, in the
// catalog's place (ComplexObjectElementsPanel with its group panels, module cards, height toggles,
// the collapse and size filter bar and the size filter popup), built from plain templates like the
// rest of the browser.

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class CatalogMenuManager;
class ComplexObjectElementsPanel;
class FurnitureSearch;
class SubcatalogItemsPanel;

// `browser`: the area beside the category strip; `top`: the height of the main title kept above;
// `templates`: the inactive holder of templates; `canvasObject`: the popup's canvas.
ComplexObjectElementsPanel& InstallElementsPanels(engine::SceneObject& browser, float top, engine::SceneObject& templates,
                                                  engine::SceneObject& canvasObject, engine::SceneObject& catalogMenu,
                                                  SubcatalogItemsPanel& items, FurnitureSearch* search,
                                                  CatalogMenuManager& manager);

}  // namespace DuduverudIzeriv
