#pragma once
// ComplexObjectElementsPanel: the elements of the composite item being edited, in the catalog's
// place in the left panel. Elements in more than one group show in the group panels
// (ElementsGroupPanels), else in one flat list (ElementItemsPanel); only elements visible and
// active in the catalog whose model bundle is known are listed. Opening it hides the catalog list
// and the cards panel; closing it (its title's back button) brings back what was shown, raises
// onClosePanel and tells the composite menu (IComplexObjectMenu) that no composite is current.
// Its title's settings button shows the composite's settings. A typed search filters the list.
// Closed (no name, no list) → open for one item → hidden (list hidden, name kept) → closed.

#include <string>
#include <vector>

#include "editor/IComplexObjectElementsPanel.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class CatalogItemBase;
class ElementItemsPanel;
class ElementsGroupPanels;
class FurnitureSearch;
class SubcatalogItemsPanel;
class ISerachFurniturePanel;

class ComplexObjectElementsPanel : public IComplexObjectElementsPanel {
 public:
  engine::Handle<CatalogItemBase> title;
  engine::Handle<ElementItemsPanel> itemsPanel;
  engine::Handle<ElementsGroupPanels> itemsGroups;  // optional
  engine::Handle<SubcatalogItemsPanel> subcatalogPanel;
  engine::Handle<engine::SceneObject> catalogMenu;
  engine::Handle<FurnitureSearch> elementsSearch;  // optional
  engine::Event<> onClosePanel;
  // What the left panel showed before the list opened.
  bool catalogActive = false, subCatalogActive = false, searchPanelActive = false;
  engine::Handle<engine::SceneObject> currentItemsPanel;
  int visibleElementsCount = 0;
  engine::Handle<RoomObject> ShowenComplexObject;

  void SetItems(const std::string& furnitureName, std::vector<FurnitureElement*> items, OnSelect onSelect) override;
  // Shows the current list, hides the cards panel and the catalog list, sets up the title.
  void ActivatePanel();
  void ShowElementsPanel() override;
  void CloseElementsPanelMenu() override;
  // Closes the list when the shown composite has no objects, else only hides the current list.
  void HideElementsPanel();
  virtual void SetActiveCurrentItemsPanel(bool active);
  virtual void HideFilterPanel();
  void SearchElements(const std::string& name);

  bool IsShown() const override { return currentItemsPanel.Exists() && !furnitureName_.empty(); }
  // The current list is on the screen.
  bool IsOpen() const;
  bool IsShowForThisFurniture(const std::string& name) const override { return furnitureName_ == name; }
  bool HaveVisibleElements() const { return visibleElementsCount != 0; }
  bool HaveObjects() const;
  static bool HasFurnitureBundle(const FurnitureElement& element);
  const std::string& furnitureName() const { return furnitureName_; }
  const std::string& CurrentFurnitureName() const { return furnitureName_; }

  RoomObject* GetShowenComplexObject() const override;
  void SetShowenComplexObject(RoomObject* complexObject) override;
  engine::Event<>& OnClosePanel() override { return onClosePanel; }

 private:
  ISerachFurniturePanel* CurrentSearchPanel() const;
  void SetUpTitle();

  std::string furnitureName_;
};

}  // namespace DuduverudIzeriv
