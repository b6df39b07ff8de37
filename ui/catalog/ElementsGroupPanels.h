#pragma once
// ElementsGroupPanels: the modules of a composite item as a column of group panels. Every distinct
// groupName becomes one ElementItemsPanel; the groups are ordered by a fixed key read from the
// Russian words of the group name (floor modules, wall modules by width, tall cabinets, corner
// pieces and shelves, tabletops, baskets, the rest), a stable order for equal keys; groups that
// share a groupRootName gather under one collapsible ElementsGroupTitle, listed before the
// untitled groups. The heights, widths and lengths found among the modules go with all cards to
// the size filter (FilterElements). The card visuals come from one pool of 20 views shared by all
// group panels. A search text goes to every group panel.
//
// ElementsGroupTitle: the title over several groups; its header shows or hides them together.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/model/FurnitureElement.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/catalog/ElementItemsPanel.h"
#include "ui/toolkit/ViewPool.h"
#include "ui/toolkit/layout/HeaderPanel.h"

namespace DuduverudIzeriv {

class FilterElements;
class FurnitureSearchView;

class ElementsGroupTitle : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> title;
  std::vector<engine::Handle<ElementItemsPanel>> elementsGroupPanels;
  engine::Handle<HeaderPanel> headerPanel;  // its arrow; looked up on the title's object when not set
  bool panelActive = true;

  void SetTitle(const std::string& text);
  void AddPanel(ElementItemsPanel* panel);
  void SetActivePanels(bool active);
  void SwitchPanelsActive() { SetActivePanels(!panelActive); }
  void SetActive(bool active);

 protected:
  void OnCreate() override;
  void OnCloned(const engine::CloneMap& map) override;
};

class ElementsGroupPanels : public engine::Component, public ISerachFurniturePanel {
 public:
  static constexpr std::size_t kPoolSize = 20;

  engine::Handle<engine::ui::RectTransform> rootRect;
  engine::Handle<engine::ui::RectTransform> content;
  engine::Handle<engine::ui::RectTransform> viewPort;
  engine::Handle<ElementItemsPanel> elemetsPanelTemplate;
  engine::Handle<ElementsGroupTitle> elementsGroupTitle;
  float rectTransformYOffset = 0;
  float panelYOffset = -44;
  engine::Handle<engine::ui::RectTransform> collapseButton, filterPanel;
  engine::Handle<FurnitureSearchView> furnitureSearchView;
  engine::Handle<FilterElements> filterElements;
  engine::Handle<HeaderPanel> collapseAllPanelsHeader;
  engine::Handle<FurnitureElementPoolItem> furnitureElementPoolItem;
  std::unique_ptr<ViewPool> pool;
  std::vector<engine::Handle<ElementItemsPanel>> panels;
  float defaultViewPortOffset = -1;
  bool _collapsed = false;
  bool _filterPanelActive = false;
  engine::Vector2 _defaultRootPosition;
  engine::Vector2 _filterPanelSize;
  std::vector<float> _availableHeights, _availableWidths, _availableLenghts;
  // In insertion order.
  std::vector<std::pair<std::string, engine::Handle<ElementsGroupTitle>>> groupTitles;
  bool CollapsAllPanelsByDefault = false;

  void Show(const std::vector<FurnitureElement*>& elements, const OnSelectElement& onSelect, float titlePanelSize = 0);
  void Show() { GetSceneObject().SetActive(true); }
  void Hide();
  void HideAndClear();
  void ClearElements();
  void ClearTitles();
  void HideFilterPanel();
  void CollapseAllPanels(bool collapse);
  void Collapse() { CollapseAllPanels(true); }
  void UnCollapse() { CollapseAllPanels(false); }
  void SwitchCollapse() { CollapseAllPanels(!_collapsed); }
  void CollapseAllTitles();
  void SearchFurniture(const std::string& name) override;
  std::vector<FurnitureElementItem*> GetAllElemetsItems() const;
  // The group's place in the column.
  static float SortGroups(const std::string& name);
  void SetAvailableSizes(const std::vector<FurnitureElement*>& elements);
  ElementsGroupTitle* FindTitle(const std::string& name) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void CreateElemetsPanel(const std::string& title, const std::vector<FurnitureElement*>& elements,
                          const OnSelectElement& onSelect);
  void CreateTitle(const std::string& title, ElementItemsPanel& panel);
  void SortPanelsWithTitles();
  void InitCollapseButton(bool active);
};

}  // namespace DuduverudIzeriv
