/*
 * Fills one catalog entry and keeps the selection exclusive through a static handle shared by all
 * items. A click goes to OnSelect, which moves the mark from the previous item to this one and
 * then tells the listeners.
 */
#include "core/app/CatalogSelectionItem.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/catalog/ItemSpriteLoader.h"

namespace DuduverudIzeriv {

void CatalogSelectionItem::Init(const std::string& title, const std::string& desctipion, const std::string& iconUrl) {
  if (titleText.Exists()) titleText->SetText(title);
  if (descriptionText.Exists()) descriptionText->SetText(desctipion);
  if (descriptionPanel.Exists()) descriptionPanel->SetActive(!desctipion.empty());
  // The icon needs both the loader and a picture to fill. The size option is set before Init
  // starts the loading.
  if (itemSpriteLoader.Exists() && iconPicture.Exists()) {
    itemSpriteLoader->NativeSizeWithCorrection = true;
    itemSpriteLoader->Init(nullptr, iconUrl, iconPicture.Get());
  }
}

void CatalogSelectionItem::ShowMark(bool on) {
  if (selectedIconImage.Exists()) selectedIconImage->GetSceneObject().SetActive(on);
  if (backgroundImage.Exists()) backgroundImage->GetSceneObject().SetActive(on);
}

void CatalogSelectionItem::OnSelect() {
  if (CurrentCatalogSelectionItem.Get() == this) return;
  selected_ = true;
  ShowMark(true);
  if (CatalogSelectionItem* previous = CurrentCatalogSelectionItem.Get()) previous->Deselect();
  // The shared handle changes before the event, so a listener already finds this item as the
  // current one.
  CurrentCatalogSelectionItem = engine::Handle<CatalogSelectionItem>(this);
  onSelectItem.Invoke(this);
}

// Clears only this item's flag and mark; the shared handle is left to OnSelect and OnDestroy.
void CatalogSelectionItem::Deselect() {
  selected_ = false;
  ShowMark(false);
}

engine::Object* CatalogSelectionItem::GetIconTexture() const {
  return iconPicture.Exists() ? iconPicture->GetTexture().Get() : nullptr;
}

void CatalogSelectionItem::OnStart() {
  if (auto* button = GetSceneObject().GetComponent<engine::ui::Button>()) {
    const engine::Handle<CatalogSelectionItem> self(this);
    button->onClick.AddListener([self] {
      if (self.Exists()) self->OnSelect();
    });
  }
}

// Copied handles still point at the source item's widgets. Without the remapping, filling the
// clone would change the texts and icon of the item it was cloned from.
void CatalogSelectionItem::OnCloned(const engine::CloneMap& map) {
  titleText = map.Remap(titleText);
  descriptionText = map.Remap(descriptionText);
  iconPicture = map.Remap(iconPicture);
  backgroundImage = map.Remap(backgroundImage);
  selectedIconImage = map.Remap(selectedIconImage);
  itemSpriteLoader = map.Remap(itemSpriteLoader);
  descriptionPanel = map.Remap(descriptionPanel);
}

void CatalogSelectionItem::OnDestroy() {
  if (CurrentCatalogSelectionItem.Get() == this) CurrentCatalogSelectionItem = {};
}

}  // namespace DuduverudIzeriv
