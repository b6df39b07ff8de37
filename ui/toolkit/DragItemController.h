#pragma once
// DragItemController: the catalog item drag (only its drag flag so far).

namespace DuduverudIzeriv {

class DragItemController {
 public:
  // Set while a held catalog item is dragged out of its list or a window is resized by its handles.
  static inline bool isDragging = false;
};

}  // namespace DuduverudIzeriv
