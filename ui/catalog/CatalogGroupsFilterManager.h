#pragma once
// The catalog groups filter on screen: CatalogGroupsFilterController builds the tab row of the
// groups and hands the chosen tab to the filter; CatalogGroupsFilterManager joins the filter to
// the catalog menu, which shows its main list narrowed to the chosen group.

#include <vector>

#include "catalog/model/Catalog.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/catalog/CatalogGroupsFilter.h"
#include "ui/catalog/PanelObjectsTabs.h"

namespace DuduverudIzeriv {

class CatalogMenuManager;

class CatalogGroupsFilterController : public engine::Component {
 public:
  engine::Handle<PanelObjectsTabs> m_panelObjectsTabs;
  engine::Handle<CatalogGroupsFilter> m_groupsFilter;
  // Kept with the scene; not used.
  engine::Handle<engine::SceneObject> m_catalogPanel;

  void InitCatalogGroupsFilter(const std::vector<Catalog*>& catalogs);
  // The tab row from the groups (made once), its choice going to OnSelectGroup.
  void FillGroups();
  // The tab at `index` (of the active groups) chooses its group.
  void OnSelectGroup(int index);
  void SetActiveGroupTabs(bool active);

 protected:
  void OnDestroy() override;

 private:
  std::vector<int> tabGroups_;
};

class CatalogGroupsFilterManager : public engine::Component {
 public:
  engine::Handle<CatalogGroupsFilter> m_catalogGroupsFilter;
  engine::Handle<CatalogMenuManager> m_catalogMenuManager;
  engine::Handle<CatalogGroupsFilterController> m_catalogGroupsFilterController;

  // Init, then the controller marks the groups by the catalogs.
  void InitCatalogsGroups(const std::vector<Catalog*>& catalogs);
  // Once only: the catalog menu's ShowCatalogsFilteredByGroup follows the group choice.
  void Init();

 protected:
  void OnDestroy() override;

 private:
  void OnSelectGroupFilter(int index);
  bool _inited = false;
};

}  // namespace DuduverudIzeriv
