#include "ui/toolkit/DragItemController.h"

namespace DuduverudIzeriv {

DragItemController& DragItemController::Furniture() {
  static DragItemController controller;
  return controller;
}

DragItemController& DragItemController::Elements() {
  static DragItemController controller;
  return controller;
}

void DragItemController::BeginDrag(const DraggedItem& item) {
  item_ = item;
  dragging_ = true;
  isDragging = true;
  onBeginDrag.Invoke();
}

void DragItemController::Drag() {
  if (dragging_) onCurrentItemDragging.Invoke(item_);
}

void DragItemController::EndDrag(bool overUi) {
  if (!dragging_) return;
  dragging_ = false;
  isDragging = false;
  const DraggedItem item = item_;
  (overUi ? onCurrentItemCanceld : onCurrentItemSetToScene).Invoke(item);
  item_ = {};
}

void DragItemController::ResetItem() {
  Furniture().item_ = {};
  Elements().item_ = {};
}

void DragItemController::ResetDragging() {
  for (DragItemController* c : {&Furniture(), &Elements()}) {
    if (!c->dragging_) continue;
    c->dragging_ = false;
    c->item_ = {};
  }
  isDragging = false;
}

}  // namespace DuduverudIzeriv
