#pragma once
// DragItemController: the drag of a catalog card out of its list. Two controllers exist, one for
// furniture cards and one for element cards; each tells its listeners that a drag began, that the
// held card moves over the scene, that it was let go over the interface (cancelled) or over the
// scene (set to the scene). The card's record travels as a DraggedItem, read back by its type.
// Main thread only.

#include <typeinfo>

#include "engine/core/Event.h"

namespace DuduverudIzeriv {

// The record a dragged card stands for; not owned.
struct DraggedItem {
  const void* data = nullptr;
  const std::type_info* type = nullptr;

  template <class T>
  static DraggedItem Of(const T* item) {
    return {item, item ? &typeid(T) : nullptr};
  }
  // The record when it is a T, else null.
  template <class T>
  const T* As() const {
    return type && *type == typeid(T) ? static_cast<const T*>(data) : nullptr;
  }
  bool Empty() const { return data == nullptr; }
};

class DragItemController {
 public:
  // Set while a held catalog item is dragged out of its list or a window is resized by its handles.
  static inline bool isDragging = false;

  engine::Event<const DraggedItem&> onCurrentItemDragging, onCurrentItemCanceld, onCurrentItemSetToScene;
  engine::Event<> onBeginDrag;

  static DragItemController& Furniture();
  static DragItemController& Elements();

  const DraggedItem& GetItemData() const { return item_; }
  bool Dragging() const { return dragging_; }
  void BeginDrag(const DraggedItem& item);
  // The held card moved.
  void Drag();
  // The card was let go, over the interface or over the scene.
  void EndDrag(bool overUi);
  // Forgets the dragged card of both controllers (the drag picture is gone).
  static void ResetItem();
  // Ends the drag of the controller that drags, telling nobody.
  static void ResetDragging();

 private:
  DraggedItem item_;
  bool dragging_ = false;
};

}  // namespace DuduverudIzeriv
