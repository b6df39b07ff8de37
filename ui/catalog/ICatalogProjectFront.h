#pragma once
// ICatalogProjectFront: what the catalog cards ask of the project front above them: place an
// item (at once, or attached to the pointer) and show one in the single-furniture view. The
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
};

}  // namespace DuduverudIzeriv
