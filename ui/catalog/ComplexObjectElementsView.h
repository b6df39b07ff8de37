#pragma once
// ComplexObjectElementsView: the modules of the composite item being edited, in the catalog's
// place in the left panel. Modules in more than one group show in the group panels
// (ElementsGroupPanels), else in one flat list (ElementItemsPanel); only modules visible and
// active in the catalog, whose model bundle is known, are listed. Opening it hides the catalog
// list and the cards panel; closing it (its title's back button) brings back what was shown.
// A typed search text filters the list shown.

#include <string>
#include <vector>

#include "editor/ComplexObjectElementsPanel.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class CatalogItemBase;
class ElementItemsPanel;
class ElementsGroupPanels;
class FurnitureSearch;
class SubcatalogItemsPanel;
class ISerachFurniturePanel;

class ComplexObjectElementsView : public ComplexObjectElementsPanel {
 public:
  engine::Handle<CatalogItemBase> title;
  engine::Handle<ElementItemsPanel> itemsPanel;
  engine::Handle<ElementsGroupPanels> itemsGroups;  // optional
  engine::Handle<SubcatalogItemsPanel> subcatalogPanel;
  engine::Handle<engine::SceneObject> catalogMenu;
  engine::Handle<FurnitureSearch> elementsSearch;  // optional
  bool catalogActive = false, subCatalogActive = false;
  engine::Handle<engine::SceneObject> currentItemsPanel;
  int visibleElementsCount = 0;

  void SetItems(const std::string& furnitureName, std::vector<FurnitureElement*> items, OnSelect onSelect) override;
  void ShowElementsPanel() override;
  void CloseElementsPanelMenu() override;
  void SetActiveCurrentItemsPanel(bool active) override;
  void HideFilterPanel() override;
  void SearchElements(const std::string& name);
  // Shows the current list, hides the cards panel and the catalog list.
  void ActivatePanel();

 private:
  ISerachFurniturePanel* CurrentSearchPanel() const;
  bool CurrentListShown() const;
};

}  // namespace DuduverudIzeriv
