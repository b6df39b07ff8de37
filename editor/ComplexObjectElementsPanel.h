#pragma once
// ComplexObjectElementsPanel: the panel listing a kit's elements; choosing one creates it
// attached to the kit. The list is refilled only for another kit. The panel's view lives above
// the editor and derives from this; the list and the kit shown are kept here.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "catalog/model/FurnitureElement.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class RoomObject;

class ComplexObjectElementsPanel : public engine::Component {
 public:
  using OnSelect = std::function<void(const FurnitureElement*)>;

  engine::Handle<RoomObject> ShowenComplexObject;  // the kit shown
  engine::Event<> onClosePanel;

  // Fills the list with the kit's elements (nothing changes for the kit already listed).
  virtual void SetItems(const std::string& furnitureName, std::vector<FurnitureElement*> items, OnSelect onSelect) {
    if (furnitureName == furnitureName_ && !furnitureName_.empty()) return;
    furnitureName_ = furnitureName;
    items_ = std::move(items);
    onSelect_ = std::move(onSelect);
  }
  // Opens the items panel over the catalog.
  virtual void ShowElementsPanel() { open_ = true; }
  // Closes an open items panel and raises onClosePanel.
  virtual void CloseElementsPanelMenu() {
    if (!open_) return;
    open_ = false;
    onClosePanel.Invoke();
  }
  // Runs the choice of one listed element.
  void Choose(const FurnitureElement* element) const {
    if (onSelect_) onSelect_(element);
  }
  // Closes the menu when the kit shown is gone, else only hides the current list.
  virtual void HideElementsPanel() {
    if (!HaveObjects())
      CloseElementsPanelMenu();
    else
      SetActiveCurrentItemsPanel(false);
  }
  // Shows or hides the current list (the view's own part).
  virtual void SetActiveCurrentItemsPanel(bool /*active*/) {}
  // Hides the grouped list's filter panel (the view's own part).
  virtual void HideFilterPanel() {}
  virtual bool HaveObjects() const { return ShowenComplexObject.Exists(); }
  const std::string& furnitureName() const { return furnitureName_; }
  bool IsShown() const { return !furnitureName_.empty(); }
  bool IsOpen() const { return open_; }
  bool IsShowForThisFurniture(const std::string& name) const { return furnitureName_ == name; }
  bool HaveVisibleElements() const {
    for (const FurnitureElement* e : items_)
      if (e && e->visible) return true;
    return false;
  }
  const std::vector<FurnitureElement*>& Items() const { return items_; }

 private:
  std::string furnitureName_;
  std::vector<FurnitureElement*> items_;
  OnSelect onSelect_;
  bool open_ = false;
};

}  // namespace DuduverudIzeriv
