#pragma once
// DragItemController: the drag of a card out of its list into the scene. There is one controller
// per kind of card (Furniture(): catalog cards, Elements(): module cards); each lives for the
// process, and the scene component of its kind drives it every frame (Step) and gives it the
// canvas and the drag icon. A card becomes current on pointer down (SetCurrentItem); a drag counts
// only once the pointer is scrollThreshold pixels away horizontally (a vertical swipe scrolls the
// list); the release ends it: over the scene (or over a wall label, "WallUI") the item is set to
// the scene, then the drag is always reported ended; Escape ends it with nothing set to the scene. Events, in order: onBeginDrag (a card became
// current), onCurrentItemDragging (every frame past the threshold), onStartDraging (once, the first
// such frame off the interface), onCurrentItemSetToScene (drop), onCurrentItemCanceld (every end).
// Their argument is the record of the current drag's card, empty once the scene editor has taken
// the item (ResetItem). Cards that follow the pointer themselves drive it directly (BeginDrag, Drag,
// EndDrag). isDragging, CurrentItem and CurrentController are read by other input handlers.
// Main thread only.

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "ui/toolkit/IDragItem.h"

namespace engine::ui {
class Canvas;
}

namespace DuduverudIzeriv {

class DragItem;

class DragItemController {
 public:
  // Set while a held card is dragged past the threshold or a window is resized by its handles.
  static inline bool isDragging = false;
  // The card of the current drag, across both controllers, and its controller.
  static inline IDragItem* CurrentItem = nullptr;
  static inline DragItemController* CurrentController = nullptr;
  // Horizontal distance before a press counts as a drag: 25 pixels, times 1.3.
  static constexpr float kScrollThreshold = 25.0f * 1.3f;

  engine::Handle<engine::ui::Canvas> canvas;
  engine::Handle<DragItem> furIcon;
  IDragItem* currentFurnitureItem = nullptr;
  engine::Vector3 startDragingPosition;
  float scrollThreshold = kScrollThreshold;

  engine::Event<> onBeginDrag;
  // Raised once, then cleared.
  engine::Event<> onStartDraging;
  engine::Event<const DraggedItem&> onCurrentItemDragging, onCurrentItemCanceld, onCurrentItemSetToScene;

  static DragItemController& Furniture();
  static DragItemController& Elements();

  virtual ~DragItemController() = default;

  // The card becomes current at the pointer position `pointer`.
  void SetCurrentItem(IDragItem* item, engine::Vector3 pointer);
  // The per-frame step: the pointer now, whether the primary button was released this frame and
  // whether the drag was called off (Escape): a called-off drag ends as a release over the
  // interface does, with nothing set to the scene.
  void Step(engine::Vector3 pointer, bool released, bool cancelled = false);
  // Ends the drag; drops when the pointer is over the scene or a wall label.
  virtual void EndDragCurrentItem();
  // A drop nobody takes: the card places its item itself.
  virtual void SetCurrentItemToScene();
  // The end of a drag: the card and the icon go at once, isDragging and CurrentItem a frame later.
  void ResetIcon();
  bool IsScrolling(engine::Vector3 pointer) const;
  void OnStartDraging();
  // The scene editor has taken the item: the icon goes, the drag runs on without an item.
  static void ResetItem();
  // ResetItem, and a direct drag (BeginDrag) is ended too, telling nobody; isDragging is cleared.
  static void ResetDragging();
  // A card that goes away is forgotten by both controllers.
  static void Forget(const IDragItem* item);
  // Forgets every drag (the scene that drove them is gone).
  void Clear();

  // The direct drive of a card that follows the pointer itself.
  void BeginDrag(const DraggedItem& item);
  void Drag();
  void EndDrag(bool overUi);
  // The record of the direct drag, or of the current card.
  DraggedItem GetItemData() const;
  bool Dragging() const { return directDragging_ || currentFurnitureItem != nullptr; }

 private:
  DraggedItem CurrentData() const;
  // The icon follows the pointer and the drag events are raised.
  void Draging(engine::Vector3 pointer);
  void SetIconShown(bool shown);

  bool resetPending_ = false;
  DraggedItem direct_;
  bool directDragging_ = false;
};

}  // namespace DuduverudIzeriv
