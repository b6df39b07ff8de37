/*
 * Connects catalog and module cards to the shared drag controllers: SetCurrentItem hands over a
 * card and its picture, and each frame passes on the pointer position, the left button's release
 * and the Escape key.
 */
#include "ui/catalog/DragFurnitureItemController.h"

#include "engine/input/Input.h"
#include "ui/catalog/ElementItemsPanel.h"
#include "ui/catalog/SubcatalogItemsPanel.h"

namespace DuduverudIzeriv {

void DragItemDriver::OnEnable() {
  controller_.canvas = canvas;
  controller_.furIcon = furIcon;
}

void DragItemDriver::OnUpdate() {
  // Copied again each frame, so a canvas or icon assigned after enabling takes effect at the next
  // step.
  controller_.canvas = canvas;
  controller_.furIcon = furIcon;
  controller_.Step(engine::Input::MousePosition(), engine::Input::GetMouseButtonUp(0),
                   engine::Input::GetKeyDown(engine::KeyCode::Escape));
}

void DragItemDriver::OnDestroy() { controller_.Clear(); }

void DragItemDriver::SetCurrent(IDragItem* item, const engine::ui::Image* sprite, const engine::ui::RawImage* texture) {
  controller_.canvas = canvas;
  controller_.furIcon = furIcon;
  if (DragItem* icon = furIcon.Get()) {
    // The texture wins when both are given; with neither, the icon keeps its former picture.
    if (texture)
      icon->SetRawImage(texture->GetTexture(), texture->GetTextureSize());
    else if (sprite)
      icon->SetSprite(sprite->GetSprite());
    // The picture shows once the card is dragged out (a click shows none), at the pointer.
    icon->SetEnabled(false);
  }
  controller_.SetCurrentItem(item, engine::Input::MousePosition());
}

void DragFurnitureItemController::SetCurrentItem(FurnitureItem* item) {
  if (!item) return;
  SetCurrent(item, item->icon.Get(), item->UseRawImage() ? item->rawImage.Get() : nullptr);
}

void DragElementItemController::SetCurrentItem(FurnitureElementItem* item) {
  if (!item) return;
  SetCurrent(item, item->icon.Get(), item->UseRawImage() ? item->rawImage.Get() : nullptr);
}

}  // namespace DuduverudIzeriv
