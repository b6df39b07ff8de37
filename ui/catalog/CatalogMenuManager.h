#pragma once
// CatalogMenuManager: the catalog browser of the editor screen's left panel. It steers the main
// list (catalogs, or one catalog's subcatalogs), the items panel (cards of a subcatalog, the
// favourites, saved wardrobes and kitchens, search results) and the category strip beside the
// list, and keeps the strip's selection and scrolling in step with the list. Any filter or sort
// change of the registry rebuilds the main list. Uses the Singleton creation step and OnStart
// (the wiring, once).

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "catalog/model/Catalog.h"
#include "catalog/model/SubCatalog.h"
#include "core/base/Singleton.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "scene/room/GroupObjectsManager.h"
#include "ui/catalog/CatalogMenuBase.h"

namespace DuduverudIzeriv {

class CatalogCategoryData;
class ComplexObjectElementsPanel;
class CatalogCategoryPanel;
class CatalogGroupsFilterManager;
class FurnitureData;
class FurnitureItem;
class SubcatalogItemsPanel;

enum class CatalogsCategoryPanelStatus { NotInited = 0, Disabled = 1, Enabled = 2 };

class CatalogMenuManager : public Singleton<CatalogMenuManager>, public IGroupsCatalogMenu {
 public:
  static constexpr const char* kAllGroupName = "All";

  engine::Handle<CatalogMenuBase> mainCatalog;
  engine::Handle<SubcatalogItemsPanel> itemsPanel;
  // The elements panel of a composite item beside the list; may be absent.
  engine::Handle<ComplexObjectElementsPanel> complexObjectElementsPanel;
  engine::Handle<CatalogCategoryPanel> catalogCategoryPanel;
  CatalogsCategoryPanelStatus catalogsCategoryPanelStatus = CatalogsCategoryPanelStatus::NotInited;
  // The catalog groups tabs of the main list, when the scene has them.
  engine::Handle<CatalogGroupsFilterManager> catalogGroupsFilterManager;
  bool _mainCatalogInited = false;
  CatalogsCategories testCategory = CatalogsCategories::None;
  engine::Handle<CatalogCategoryData> catalogCategoryData;
  // The tool row under the main list's title (groups tabs, filter); shown with a listed registry.
  engine::Handle<engine::SceneObject> toolRow;
  // The browser's whole left panel (the strip, the list and the cards); a mode of its own hides it.
  engine::Handle<engine::SceneObject> catalogPanel;
  Catalog* currentGroupCatalog = nullptr;
  Furniture* currentFurniture = nullptr;
  std::map<CatalogsCategories, std::unique_ptr<CombinedAliasCatalog>> catalogGroups;
  std::string currentGroupName;

  CatalogMenuManager() = default;
  CatalogMenuManager(const CatalogMenuManager&) : CatalogMenuManager() {}

  virtual void ShowMainCatalog();
  void ResetMainCatalog();
  virtual void ShowCatalogsFilteredByGroup(int groupId);
  virtual void ShowSubCatalog(Catalog& catalog);
  virtual void ShowItems(SubCatalog& subCatalog);
  virtual void ShowFavorites(SubCatalog& subCatalog);
  virtual void LoadItems(SubCatalog& subCatalog);
  void ShowPreviousCatatlog(int id);
  void ShowPreviousCatatlog(CatalogBase* cat);
  void ShowSubcatalog(const std::string& catalogName, const std::string& subcatalogName);
  void ShowItemsPanel(bool show);
  void AddCatalog(Catalog* catalog) override;
  void AddItem(Furniture* item, SubCatalog* subcatalog);
  // A saved group's new item: shown when the open item list is the subcatalog that holds it.
  void AddItem(Furniture* item) override;
  void HideCatalogPanel();
  void ShowCatalogPanel();
  void HideCatalogView();

  void SetCatalogCategoriesPanelStatus(CatalogsCategoryPanelStatus status, bool withTitles);
  // Told when the category strip is shown (with or without titles) or hidden: the screen sizes
  // the catalog column by it.
  std::function<void(bool shown, bool withTitle)> onCategoryPanelStatus;
  void HideCategoryPanel();
  void ShowCategoryPanel(bool withTitle);
  void InitCatalogCategoriesPanel();
  void FillCatalogCategoriesWithCatalogsNames();
  void FillCatalogCategories();
  void ShowCategory(CatalogsCategories category);
  void ShowCategory(const std::string& name);
  void ShowCategoryByCatalogName(const std::string& name);
  void ShowCategoryCatalog(Catalog* cat);
  void ShowTestCategory() { ShowCategory(testCategory); }
  // The main list is built: the groups tabs mark their groups by the registry's sorted catalogs
  // (with aliases).
  void OnMainCatalogInited();

  void OnSelectFurnitureItem(FurnitureItem* card);
  void OnSelectCatalog(Catalog* catalog);
  void OnSelectSubcatalog(SubCatalog* subCatalog);
  void OnUpdateCatalogScrollRect(engine::Vector2 value);
  void OnUpdateCategoryPanelScrollrectPosition(engine::Vector2 value);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Wire();
  // The main list shown and emptied, the cards panel hidden; the list, or null without one.
  CatalogMenuBase* ClearMainList();
  // The catalog registry when it holds catalogs; else the catalogs are loaded (once) and null.
  FurnitureData* LoadedRegistry();
  void ShowSortedCatalogs();
  void CloseOpenCupboardMenu();
  void HideElementsFilterPanel();
  // The elements panel takes the list's place when `cat` holds the composite item it shows.
  bool ShowElementsPanelFor(Catalog& cat);
  bool wired_ = false;
};

}  // namespace DuduverudIzeriv
