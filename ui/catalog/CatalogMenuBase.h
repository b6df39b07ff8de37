#pragma once
// CatalogMenuBase: a scrolling list of catalog or subcatalog entries under a title entry. The main
// list (no root catalog) is titled "Вся мебель" and carries the search row; a root catalog's list
// shows that catalog as its title with a back step to the main list. What selecting an entry does
// is the subclass's (ShowCatalogItems). The main list reports its scrolling (onUpdateScrollRect)
// so the category strip can follow, and can be moved without reporting it back. Uses OnStart.

#include <string>
#include <vector>

#include "catalog/model/Catalog.h"
#include "catalog/model/SubCatalog.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/catalog/CatalogItemBase.h"

namespace DuduverudIzeriv {

class ShowHideAnimation;

class CatalogMenuBase : public engine::Component {
 public:
  static constexpr const char* kAllFurnitureTitle = "Вся мебель";

  engine::Handle<engine::SceneObject> rootObject;
  engine::Handle<engine::ui::RectTransform> panel;
  engine::Handle<engine::SceneObject> catalogItem;
  engine::Handle<engine::SceneObject> subcatalogItem;
  engine::Handle<CatalogItemBase> title;
  engine::Handle<engine::ui::ScrollRect> scroll;
  engine::Color catalogsIconColor = engine::Color::White();
  engine::Handle<ShowHideAnimation> showHideAnimation;
  engine::Handle<engine::SceneObject> filterPanel;
  bool showOnlyViewModeCatalogs = false;
  std::vector<engine::Handle<CatalogItemBase>> catalogItems;
  CatalogBase* rootCatalog = nullptr;

  engine::Event<Catalog*> onSelectCatalog;
  engine::Event<SubCatalog*> onSelectSubcatlog;
  engine::Event<engine::Vector2> onUpdateScrollRect;

  void Show(const std::vector<CatalogBase*>& catalogs, Catalog* root = nullptr);
  void Show();
  void Hide();
  void ShowView();
  void HideView();
  bool IsShowen() const;
  void ClearItems();
  void AddCatalogItem(CatalogBase* c);
  virtual void ShowCatalogItems(CatalogBase* catalog) { (void)catalog; }
  virtual void PreviousCatalogItems();
  // Only catalogs of the single-furniture view (true) or every entry (false) is active.
  virtual void ShowOnlyViewModeCatalogs(bool onlyViewMode);
  bool OnlyViewModeCatalogs() const { return showOnlyViewModeCatalogs; }
  void HideFilterPanel();
  void DisableCatalogItemIcon();
  void DisableCurrentCatalogsItems();
  void OnUpdateScrollRect(engine::Vector2 position);
  void UpdateScrollRectPosition(float position);
  void OnSelectCatalog(Catalog* catalog) { onSelectCatalog.Invoke(catalog); }
  void OnSelectSubcatalog(SubCatalog* subCatalog) { onSelectSubcatlog.Invoke(subCatalog); }
  // The entry showing a record of that name, or null.
  CatalogItemBase* FindItem(const std::string& recordName) const;

 protected:
  void OnStart() override;

 private:
  void InitCatatlogsItems(const std::vector<CatalogBase*>& catalogs, bool subcatalogs);
  void SetUpItem(CatalogItemBase& item, CatalogBase* record);
  CatalogItemBase* CreateItem(bool subcatalog);
  void ListenScroll(bool listen);
  bool listening_ = false;
};

}  // namespace DuduverudIzeriv
