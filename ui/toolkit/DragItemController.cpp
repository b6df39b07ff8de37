/*
 * Carries catalog items from press to drop in two ways. An item drag starts with SetCurrentItem
 * and is then driven by Step, which tells scrolling from dragging, moves the icon and ends the
 * drag on release or cancel. A direct drag has no item object: BeginDrag stores the data, and Drag
 * and EndDrag pass it to the same events. Furniture and Elements are two separate controllers with
 * their own icon and data.
 */
#include "ui/toolkit/DragItemController.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "ui/toolkit/CustomInput.h"
#include "ui/toolkit/DragItem.h"

namespace DuduverudIzeriv {

// Built on the first call and kept until the program ends, so references to scene objects must be
// dropped through Clear or Forget.
DragItemController& DragItemController::Furniture() {
  static DragItemController controller;
  return controller;
}

DragItemController& DragItemController::Elements() {
  static DragItemController controller;
  return controller;
}

// Reads CurrentItem, which outlives ResetIcon until the next Step, so cancel listeners still
// receive the item's data. GetItemData reads currentFurnitureItem and is already empty by then.
DraggedItem DragItemController::CurrentData() const {
  if (directDragging_) return direct_;
  return CurrentItem ? CurrentItem->GetItemData() : DraggedItem{};
}

DraggedItem DragItemController::GetItemData() const {
  if (directDragging_) return direct_;
  return currentFurnitureItem ? currentFurnitureItem->GetItemData() : DraggedItem{};
}

void DragItemController::SetIconShown(bool shown) {
  if (DragItem* icon = furIcon.Get()) icon->SetEnabled(shown);
}

void DragItemController::SetCurrentItem(IDragItem* item, engine::Vector3 pointer) {
  currentFurnitureItem = item;
  // A reset still pending from the last drag would otherwise wipe the new item at the next Step.
  resetPending_ = false;
  onBeginDrag.Invoke();
  startDragingPosition = pointer;
  CurrentItem = item;
  CurrentController = this;
}

bool DragItemController::IsScrolling(engine::Vector3 pointer) const {
  const float dx = pointer.x - startDragingPosition.x;
  // Only sideways movement counts: dragging 200 pixels straight down gives 0 and still scrolls
  // under any positive threshold.
  return (dx < 0 ? -dx : dx) < scrollThreshold;
}

void DragItemController::Step(engine::Vector3 pointer, bool released, bool cancelled) {
  // The end of a drag takes effect one Step late, so code that looks at isDragging right after the
  // release still sees the drag.
  if (resetPending_) {
    resetPending_ = false;
    isDragging = false;
    CurrentItem = nullptr;
  }
  if (!currentFurnitureItem) return;
  if (cancelled) {
    ResetIcon();
    return;
  }
  if (IsScrolling(pointer)) {
    // The item is kept here, so moving sideways again resumes the drag.
    SetIconShown(false);
    isDragging = false;
  } else {
    isDragging = true;
    if (DragItem* icon = furIcon.Get(); icon && !icon->IsWhite()) icon->SetEnabled(true);
    currentFurnitureItem->DragingPosition({pointer.x, pointer.y});
    Draging(pointer);
  }
  if (!released) return;
  // The icon's query switches its sprite on when neither picture shows, so every release ends
  // the drag here.
  DragItem* icon = furIcon.Get();
  if (!icon || icon->GetEnabled())
    EndDragCurrentItem();
  else
    ResetIcon();
}

void DragItemController::Draging(engine::Vector3 pointer) {
  if (DragItem* icon = furIcon.Get(); icon && canvas.Exists()) {
    const engine::Rect pixels = canvas->GetPixelRect();
    const float scale = canvas->GetScaleFactor() > 0 ? canvas->GetScaleFactor() : 1.0f;
    // Pointer pixels are divided by the canvas scale: at scale 2, pointer x 300 lands 150 from the
    // left edge. A scale of zero or less counts as 1, which avoids dividing by zero.
    icon->GetTransform().SetPosition({pixels.xMin() + pointer.x / scale, pixels.yMin() + pointer.y / scale, 0});
  }
  onCurrentItemDragging.Invoke(CurrentData());
  // The start listeners wait until the pointer has left the interface, which may be many steps
  // into the drag.
  if (onStartDraging.Count() > 0 && !CustomInput::IsPointerOverUI()) OnStartDraging();
}

void DragItemController::OnStartDraging() {
  // The list is taken out before the call, so each listener runs once, and one added during the
  // call is kept for the next drag.
  engine::Event<> once = std::move(onStartDraging);
  onStartDraging = engine::Event<>();
  once.Invoke();
}

namespace {

// A wall's label on the plan counts as the scene.
bool OverWallLabel() {
  const engine::SceneObject* under = CustomInput::GetSelectedObject();
  return under && under->GetName().find("WallUI") != std::string::npos;
}

}  // namespace

void DragItemController::EndDragCurrentItem() {
  if (currentFurnitureItem && (!CustomInput::IsPointerOverUI() || OverWallLabel())) {
    // Listeners replace the default drop; OnSelectItem is called only when there are none.
    if (onCurrentItemSetToScene.Count() > 0)
      onCurrentItemSetToScene.Invoke(CurrentData());
    else
      SetCurrentItemToScene();
  }
  ResetIcon();
}

void DragItemController::SetCurrentItemToScene() {
  if (currentFurnitureItem) currentFurnitureItem->OnSelectItem();
}

void DragItemController::ResetIcon() {
  currentFurnitureItem = nullptr;
  if (DragItem* icon = furIcon.Get()) {
    icon->SetNull();
    icon->SetEnabled(false);
  }
  // Raised after a drop as well as after a cancel, so in an item drag this event marks the end and
  // not a failure.
  onCurrentItemCanceld.Invoke(CurrentData());
  resetPending_ = true;
}

void DragItemController::ResetItem() {
  if (DragItemController* current = CurrentController) {
    if (DragItem* icon = current->furIcon.Get()) {
      icon->SetNull();
      icon->SetEnabled(false);
    }
    CurrentController = nullptr;
  }
  CurrentItem = nullptr;
  Furniture().direct_ = {};
  Elements().direct_ = {};
}

void DragItemController::ResetDragging() {
  ResetItem();
  for (DragItemController* c : {&Furniture(), &Elements()}) c->directDragging_ = false;
  // No drag is left for the other input handlers to wait for.
  isDragging = false;
}

// Items are held as plain pointers, so this must be called before one is destroyed. It only
// compares addresses and never reads the item.
void DragItemController::Forget(const IDragItem* item) {
  if (!item) return;
  for (DragItemController* c : {&Furniture(), &Elements()})
    if (c->currentFurnitureItem == item) c->currentFurnitureItem = nullptr;
  if (CurrentItem == item) CurrentItem = nullptr;
}

void DragItemController::Clear() {
  if (CurrentController == this) CurrentController = nullptr;
  // Must come before currentFurnitureItem is cleared, since the comparison keeps an item that
  // belongs to another controller.
  if (currentFurnitureItem && CurrentItem == currentFurnitureItem) CurrentItem = nullptr;
  currentFurnitureItem = nullptr;
  resetPending_ = false;
  directDragging_ = false;
  direct_ = {};
  canvas.Reset();
  furIcon.Reset();
  isDragging = false;
}

void DragItemController::BeginDrag(const DraggedItem& item) {
  direct_ = item;
  directDragging_ = true;
  // A direct drag counts as dragging at once, with no scroll distance to pass first.
  isDragging = true;
  onBeginDrag.Invoke();
}

void DragItemController::Drag() {
  if (directDragging_) onCurrentItemDragging.Invoke(direct_);
}

void DragItemController::EndDrag(bool overUi) {
  if (!directDragging_) return;
  directDragging_ = false;
  isDragging = false;
  // Listeners get a copy, so one that calls ResetItem does not empty the data being delivered.
  const DraggedItem item = direct_;
  (overUi ? onCurrentItemCanceld : onCurrentItemSetToScene).Invoke(item);
  direct_ = {};
}

}  // namespace DuduverudIzeriv
