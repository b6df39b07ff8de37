#pragma once
// The views through which the user brings whole furniture catalogs in: CatalogSelectView, a popup
// with one check box per catalog of the catalog loader, and CatalogsOptionPanel, a panel with one
// radio option per catalog. Both turn a catalog visible through CatalogLoader::SetCatalogVisible,
// which never hides a visible catalog, so switching one off changes nothing.

#include <string>
#include <vector>

#include "content/CatalogLoader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/catalog/FilterToggleItem.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

class CatalogSelectView : public PopupPanel {
 public:
  engine::Handle<engine::SceneObject> content;
  engine::Handle<FilterToggleItem> checkbox;
  engine::Handle<CatalogLoader> catalogLoader;
  std::vector<engine::Handle<engine::SceneObject>> catalogsItems;

  // The rows made again: one check box per catalog, on for a visible one.
  void ViewCatalogs(const std::vector<LoadCatalog>& currentCatalogs);

 protected:
  void OnStart() override;
  void OnEnable() override;
};

class CatalogsOptionPanel : public engine::Component {
 public:
  engine::Handle<FilterToggleItem> radioTemplate;
  engine::Handle<engine::SceneObject> root;
  std::vector<engine::Handle<FilterToggleItem>> options;

  // Fill with the loader's furniture catalogs.
  void Show();
  void Fill(const std::vector<LoadCatalog>& catalogs);
  void ClearOptions();
};

}  // namespace DuduverudIzeriv
