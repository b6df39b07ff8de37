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
  controller_.canvas = canvas;
  controller_.furIcon = furIcon;
  controller_.Step(engine::Input::MousePosition(), engine::Input::GetMouseButtonUp(0));
}

void DragItemDriver::OnDestroy() { controller_.Clear(); }

void DragItemDriver::SetCurrent(IDragItem* item, const engine::ui::Image* sprite, const engine::ui::RawImage* texture) {
  controller_.canvas = canvas;
  controller_.furIcon = furIcon;
  if (DragItem* icon = furIcon.Get()) {
    if (texture)
      icon->SetRawImage(texture->GetTexture(), texture->GetTextureSize());
    else if (sprite)
      icon->SetSprite(sprite->GetSprite());
    icon->SetEnabled(true);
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
