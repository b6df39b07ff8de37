// The catalog groups filter: which groups have loaded catalogs, whether there is a choice to make,
// the selection of one group, and its tab row joined to the catalog menu.

#include <gtest/gtest.h>

#include <vector>

#include "catalog/model/registry/FurnitureData.h"
#include "engine/core/JsonUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/catalog/CatalogGroupsFilter.h"
#include "ui/catalog/CatalogGroupsFilterManager.h"
#include "ui/catalog/CatalogMenuManager.h"

namespace DuduverudIzeriv {
namespace {

// Catalogs of estimate groups 1 and 2 are matched against three group filters. In the first pass
// {1} finds a catalog, while {} and {5} find none, so one group is active and IsActive stays
// false. Changing the third list to {2, 9} gives a second active group, and with it a choice.
TEST(CatalogGroupsFilterTest, GroupsWithLoadedCatalogsAreActiveAndTwoOfThemMakeAChoice) {
  engine::World world;
  auto* filter = engine::SceneObject::Create("Groups")->AddComponent<CatalogGroupsFilter>();
  std::vector<Catalog> catalogs(2);
  catalogs[0].estimateGroup = static_cast<EstimateModelGroup>(1);
  catalogs[1].estimateGroup = static_cast<EstimateModelGroup>(2);
  // The list points into catalogs, so that vector must not grow or move while the filter may still
  // read it.
  std::vector<Catalog*> loaded{&catalogs[0], &catalogs[1]};
  filter->groupFilters = {{"Кухни", nullptr, {1}, false}, {"Пустая", nullptr, {}, false}, {"Прочее", nullptr, {5}, false}};
  filter->InitGroupsByCatalogs(loaded);
  EXPECT_TRUE(filter->groupFilters[0].active);
  EXPECT_FALSE(filter->groupFilters[1].active);  // no estimate groups: never active
  EXPECT_FALSE(filter->IsActive());              // one active group is no choice
  // One matching number is enough: 2 has a catalog, 9 has none, and the group still turns active.
  // InitGroupsByCatalogs runs again to work the flags out from the new list.
  filter->groupFilters[2].groupFilter = {2, 9};
  filter->InitGroupsByCatalogs(loaded);
  EXPECT_TRUE(filter->IsActive());
  // Only the active groups are offered as tabs.
  ASSERT_EQ(filter->GetIcons().size(), 2u);
  EXPECT_EQ(filter->GetIcons()[1].first, "Прочее");
  // A tab's position is not its group's index. Tab 1 is the group at index 2 because the inactive
  // group 1 is skipped, and ActiveGroupIndices gives that translation.
  EXPECT_EQ(filter->ActiveGroupIndices(), (std::vector<int>{0, 2}));

  std::vector<int> selected;
  filter->onSelectGroupFilter.Add([&](int index) { selected.push_back(index); });
  filter->SelectGroup(3);  // the list's length: ignored
  filter->SelectGroup(-1);
  EXPECT_FALSE(filter->CurrentGroupFilter);
  filter->SelectGroup(2);
  // The listener was added before the two rejected calls, so a single 2 here also shows that 3 and
  // -1 told nobody.
  EXPECT_EQ(selected, std::vector<int>{2});
  ASSERT_TRUE(filter->CurrentGroupFilter);
  EXPECT_EQ(filter->CurrentGroupFilter->name, "Прочее");
}

// Records the group index handed to the menu in place of showing catalogs, so the test can compare
// the indices and their order.
class GroupMenus : public CatalogMenuManager {
 public:
  std::vector<int> shown;
  void ShowCatalogsFilteredByGroup(int index) override { shown.push_back(index); }
};

// The whole chain at work: the catalog menu sets the group flags from the registry, the controller
// makes a tab for each active group, and a tab switched on ends in ShowCatalogsFilteredByGroup
// with that group's index.
TEST(CatalogGroupsFilterTest, TheTabsAreMadeOnceAndTheChosenGroupNarrowsTheCatalogMenu) {
  engine::World world;
  engine::SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>();
  auto* registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
  // The keys must be spelled as the reader expects them, "subCatatlogs" included. Catalog A is in
  // estimate group 1 and B in group 2.
  registry->MergeFromJsonData(engine::JsonUtility::FromJson<FurnitureDataJson>(
      R"({"catalogName":"Own","catalogs":[{"name":"A","id":1,"estimateGroup":1,"subCatatlogs":[{"name":"S","id":2}]},)"
      R"({"name":"B","id":3,"estimateGroup":2,"subCatatlogs":[{"name":"T","id":4}]}]})"));
  auto* menus = engine::SceneObject::Create("CatalogMenuManager")->AddComponent<GroupMenus>();

  engine::SceneObject& templates = engine::ui::CreateUIObject("Templates", &canvas.GetTransform());
  // The tab template sits under an inactive parent, so it is not itself shown beside the tabs made
  // from it.
  templates.SetActive(false);
  engine::SceneObject& tabObject = engine::ui::CreateUIObject("Tab", &templates.GetTransform());
  auto* tab = tabObject.AddComponent<PanelObjectsTab>();
  tab->toggle = tabObject.AddComponent<engine::ui::Toggle>();
  tab->title = engine::ui::CreateUIObject("Title", &tabObject.GetTransform()).AddComponent<engine::ui::Text>();
  tab->icon = engine::ui::CreateUIObject("Icon", &tabObject.GetTransform()).AddComponent<engine::ui::Image>();

  engine::SceneObject& groupsObject = engine::ui::CreateUIObject("Groups", &canvas.GetTransform());
  auto* filter = groupsObject.AddComponent<CatalogGroupsFilter>();
  // Nothing is loaded for estimate group 7, so the middle group stays without a tab and the second
  // tab stands for group index 2.
  filter->groupFilters = {{"Кухни", nullptr, {1}, false}, {"Свет", nullptr, {7}, false}, {"Шкафы", nullptr, {2}, false}};
  auto* row = engine::ui::CreateUIObject("Tabs", &groupsObject.GetTransform()).AddComponent<PanelObjectsTabs>();
  row->tabTemplate = tab;
  auto* controller = groupsObject.AddComponent<CatalogGroupsFilterController>();
  controller->m_panelObjectsTabs = row;
  controller->m_groupsFilter = filter;
  auto* manager = groupsObject.AddComponent<CatalogGroupsFilterManager>();
  manager->m_catalogGroupsFilter = filter;
  manager->m_catalogGroupsFilterController = controller;
  menus->catalogGroupsFilterManager = manager;

  menus->OnMainCatalogInited();
  // A second subscription would show up below as doubled entries, {2, 2, 0, 0} instead of {2, 0}.
  menus->OnMainCatalogInited();  // subscribed once
  EXPECT_TRUE(filter->groupFilters[0].active);
  EXPECT_FALSE(filter->groupFilters[1].active);
  EXPECT_TRUE(filter->groupFilters[2].active);
  EXPECT_TRUE(filter->IsActive());

  controller->FillGroups();
  controller->FillGroups();  // the tabs are made once
  // Only the groups with catalogs get a tab; each tab chooses its own group.
  ASSERT_EQ(row->tabs.size(), 2u);
  EXPECT_EQ(row->tabs[1]->title->GetText(), "Шкафы");
  // Tab 1 is switched on before tab 0. The recorded {2, 0} therefore shows group indices, where
  // tab positions would have given {1, 0}.
  row->tabs[1]->toggle->SetIsOn(true);
  row->tabs[0]->toggle->SetIsOn(true);
  EXPECT_EQ(menus->shown, (std::vector<int>{2, 0}));
  ASSERT_TRUE(filter->CurrentGroupFilter);
  EXPECT_EQ(filter->CurrentGroupFilter->name, "Кухни");
  controller->SetActiveGroupTabs(false);
  EXPECT_FALSE(row->GetSceneObject().ActiveSelf());
}

}  // namespace
}  // namespace DuduverudIzeriv
