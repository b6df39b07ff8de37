// The catalog groups filter: which groups have loaded catalogs, whether there is a choice to make,
// and the selection of one group.

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "ui/catalog/CatalogGroupsFilter.h"

namespace DuduverudIzeriv {
namespace {

TEST(CatalogGroupsFilterTest, GroupsWithLoadedCatalogsAreActiveAndTwoOfThemMakeAChoice) {
  engine::World world;
  auto* filter = engine::SceneObject::Create("Groups")->AddComponent<CatalogGroupsFilter>();
  std::vector<Catalog> catalogs(2);
  catalogs[0].estimateGroup = static_cast<EstimateModelGroup>(1);
  catalogs[1].estimateGroup = static_cast<EstimateModelGroup>(2);
  std::vector<Catalog*> loaded{&catalogs[0], &catalogs[1]};
  filter->groupFilters = {{"Кухни", nullptr, {1}, false}, {"Пустая", nullptr, {}, false}, {"Прочее", nullptr, {5}, false}};
  filter->InitGroupsByCatalogs(loaded);
  EXPECT_TRUE(filter->groupFilters[0].active);
  EXPECT_FALSE(filter->groupFilters[1].active);  // no estimate groups: never active
  EXPECT_FALSE(filter->IsActive());              // one active group is no choice
  filter->groupFilters[2].groupFilter = {2, 9};
  filter->InitGroupsByCatalogs(loaded);
  EXPECT_TRUE(filter->IsActive());
  EXPECT_EQ(filter->GetIcons().size(), 3u);

  std::vector<int> selected;
  filter->onSelectGroupFilter.Add([&](int index) { selected.push_back(index); });
  filter->SelectGroup(3);  // the list's length: ignored
  filter->SelectGroup(-1);
  EXPECT_FALSE(filter->CurrentGroupFilter);
  filter->SelectGroup(2);
  EXPECT_EQ(selected, std::vector<int>{2});
  ASSERT_TRUE(filter->CurrentGroupFilter);
  EXPECT_EQ(filter->CurrentGroupFilter->name, "Прочее");
}

}  // namespace
}  // namespace DuduverudIzeriv
