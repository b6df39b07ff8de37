#pragma once
// ICatalogProjectFront: what the catalog cards ask of the project front above them: place an
// item (at once, or attached to the pointer), show one in the single-furniture view and tell
// whether that view is the current mode. The
// project front hands itself in the start scene.

namespace DuduverudIzeriv {

struct Furniture;

class ICatalogProjectFront {
 public:
  virtual ~ICatalogProjectFront() = default;
  // The current mode creates and places the item.
  virtual void SelectFurniture(const Furniture* fur) = 0;
  // The current mode creates the item attached to the pointer.
  virtual void SelectFurnitureAndDrag(const Furniture* fur) = 0;
  // The single-furniture view of the item.
  virtual void ShowFurniture(const Furniture* fur) = 0;
  // Whether the single-furniture view is the current mode.
  virtual bool IsFurnitureViewMode() const = 0;
};

}  // namespace DuduverudIzeriv
