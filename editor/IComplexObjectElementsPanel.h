#pragma once
// IComplexObjectElementsPanel: what the room editor asks of the panel that lists a composite
// item's elements in the catalog's place (the catalog browser's ComplexObjectElementsPanel
// implements it; the browser's installer hands it to the editor). Choosing a listed element runs
// the editor's create-attached-object operation. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

struct FurnitureElement;
class RoomObject;

class IComplexObjectElementsPanel : public engine::Component {
 public:
  using OnSelect = std::function<void(const FurnitureElement*)>;

  // Opens the list for a composite item (only shown again for the item already listed).
  virtual void SetItems(const std::string& furnitureName, std::vector<FurnitureElement*> items, OnSelect onSelect) = 0;
  // Shows the list again, when one exists.
  virtual void ShowElementsPanel() = 0;
  // Closes the list and gives the left panel back; raises the close event.
  virtual void CloseElementsPanelMenu() = 0;
  // A list exists and an item's name is set (also while the list is hidden).
  virtual bool IsShown() const = 0;
  virtual bool IsShowForThisFurniture(const std::string& name) const = 0;
  // The composite object the list belongs to.
  virtual RoomObject* GetShowenComplexObject() const = 0;
  virtual void SetShowenComplexObject(RoomObject* complexObject) = 0;
  // Raised when the list closes.
  virtual engine::Event<>& OnClosePanel() = 0;
};

}  // namespace DuduverudIzeriv
