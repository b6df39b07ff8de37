#pragma once
// CatalogGroupsFilter: the groups of catalogs the catalog browser's main list can be narrowed to
// (CatalogsGroups, set with the scene: a tab title, an icon and the estimate groups of the catalogs
// it stands for), which of them have catalogs in the loaded data, and the user's choice of one.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog/model/Catalog.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace DuduverudIzeriv {

struct CatalogsGroups {
  std::string name;
  std::shared_ptr<engine::ui::Sprite> icon;
  std::vector<std::int32_t> groupFilter;
  bool active = false;
};

class CatalogGroupsFilter : public engine::Component {
 public:
  std::vector<CatalogsGroups> groupFilters;
  // The group last selected; none before a choice.
  std::optional<CatalogsGroups> CurrentGroupFilter;
  engine::Event<int> onSelectGroupFilter;

  // Marks each group active when some given catalog's estimate group is among its groupFilter;
  // choosing makes sense (IsActive) with two or more active groups.
  void InitGroupsByCatalogs(const std::vector<Catalog*>& catalogs) {
    int activeGroups = 0;
    for (CatalogsGroups& group : groupFilters) {
      group.active = false;
      for (const Catalog* catalog : catalogs) {
        if (!catalog) continue;
        for (const std::int32_t value : group.groupFilter)
          if (static_cast<std::int32_t>(catalog->estimateGroup) == value) group.active = true;
      }
      if (group.active) ++activeGroups;
    }
    _isActive = activeGroups > 1;
  }
  // One tab title per active group, in list order.
  std::vector<std::pair<std::string, std::shared_ptr<engine::ui::Sprite>>> GetIcons() const {
    std::vector<std::pair<std::string, std::shared_ptr<engine::ui::Sprite>>> icons;
    for (const CatalogsGroups& group : groupFilters)
      if (group.active) icons.emplace_back(group.name, group.icon);
    return icons;
  }
  // The list index of each active group, in list order (the tab of that position stands for it).
  std::vector<int> ActiveGroupIndices() const {
    std::vector<int> indices;
    for (std::size_t i = 0; i < groupFilters.size(); ++i)
      if (groupFilters[i].active) indices.push_back(static_cast<int>(i));
    return indices;
  }
  // An index outside the list is ignored.
  void SelectGroup(int index) {
    if (index < 0 || index >= static_cast<int>(groupFilters.size())) return;
    CurrentGroupFilter = groupFilters[static_cast<std::size_t>(index)];
    onSelectGroupFilter.Invoke(index);
  }
  bool IsActive() const { return _isActive; }

 private:
  bool _isActive = false;
};

}  // namespace DuduverudIzeriv
