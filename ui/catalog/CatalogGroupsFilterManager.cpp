/*
 * Carries a choice of catalog group from the tab row to the catalog menu. The manager passes the
 * loaded catalogs to the controller, which has the filter mark its active groups and fills or
 * hides the tabs. A click then travels from the tab row through the controller's OnSelectGroup to
 * the filter's SelectGroup, whose event makes the manager call ShowCatalogsFilteredByGroup.
 */
#include "ui/catalog/CatalogGroupsFilterManager.h"

#include "ui/catalog/CatalogMenuManager.h"

namespace DuduverudIzeriv {

void CatalogGroupsFilterController::InitCatalogGroupsFilter(const std::vector<Catalog*>& catalogs) {
  CatalogGroupsFilter* filter = m_groupsFilter.Get();
  if (!filter) return;
  filter->InitGroupsByCatalogs(catalogs);
  // The tabs come up once there are groups to choose between.
  if (filter->IsActive()) FillGroups();
  // With fewer than two active groups the row is hidden and its earlier tabs are left as they
  // were.
  SetActiveGroupTabs(filter->IsActive());
}

void CatalogGroupsFilterController::FillGroups() {
  PanelObjectsTabs* row = m_panelObjectsTabs.Get();
  CatalogGroupsFilter* filter = m_groupsFilter.Get();
  if (!row || !filter) return;
  std::vector<PanelObjectsTabs::TabTitle> titles;
  for (auto& [name, icon] : filter->GetIcons()) titles.push_back({name, icon});
  // Tabs count active groups only, so positions need translating. If groups 0 and 2 are active,
  // this holds {0, 2} and a click on tab 1 selects group 2.
  tabGroups_ = filter->ActiveGroupIndices();
  row->InitTabs(titles);
  // Removing first keeps a single subscription when the groups are filled again; otherwise one
  // click would select the group twice.
  row->onSelectTab.Remove({this, &CatalogGroupsFilterController::OnSelectGroup});
  row->onSelectTab.Add({this, &CatalogGroupsFilterController::OnSelectGroup});
}

void CatalogGroupsFilterController::OnSelectGroup(int index) {
  if (index < 0 || index >= static_cast<int>(tabGroups_.size())) return;
  if (CatalogGroupsFilter* filter = m_groupsFilter.Get()) filter->SelectGroup(tabGroups_[static_cast<std::size_t>(index)]);
}

void CatalogGroupsFilterController::SetActiveGroupTabs(bool active) {
  if (PanelObjectsTabs* row = m_panelObjectsTabs.Get()) row->SetActivePanel(active);
}

void CatalogGroupsFilterController::OnDestroy() {
  if (PanelObjectsTabs* row = m_panelObjectsTabs.Get())
    row->onSelectTab.Remove({this, &CatalogGroupsFilterController::OnSelectGroup});
}

void CatalogGroupsFilterManager::InitCatalogsGroups(const std::vector<Catalog*>& catalogs) {
  Init();
  if (CatalogGroupsFilterController* controller = m_catalogGroupsFilterController.Get())
    controller->InitCatalogGroupsFilter(catalogs);
}

void CatalogGroupsFilterManager::Init() {
  if (_inited) return;
  _inited = true;
  // Replaces whatever manager was assigned before with the current instance.
  m_catalogMenuManager = CatalogMenuManager::inst();
  if (CatalogGroupsFilter* filter = m_catalogGroupsFilter.Get())
    filter->onSelectGroupFilter.Add({this, &CatalogGroupsFilterManager::OnSelectGroupFilter});
}

void CatalogGroupsFilterManager::OnSelectGroupFilter(int index) {
  if (CatalogMenuManager* menus = m_catalogMenuManager.Get()) menus->ShowCatalogsFilteredByGroup(index);
}

void CatalogGroupsFilterManager::OnDestroy() {
  if (_inited && m_catalogMenuManager.Exists())
    if (CatalogGroupsFilter* filter = m_catalogGroupsFilter.Get())
      filter->onSelectGroupFilter.Remove({this, &CatalogGroupsFilterManager::OnSelectGroupFilter});
}

}  // namespace DuduverudIzeriv
