/*
 * Fills the picture, favourite toggle and replace button for one selected item and passes their
 * actions on to the favourites manager and the alternatives panel. InitButton has to run first: it
 * keeps the item either as furnitureElement or as furniture, and the later calls choose their path
 * by which of the two is set. An element thus ignores SetFavorite, while ShowAltPanel handles both
 * kinds.
 */
#include "ui/catalog/ObjectIcon.h"

#include "catalog/model/FurnitureElement.h"
#include "catalog/model/registry/FurnitureData.h"
#include "engine/ui/Button.h"
#include "furniture/FurnitureController.h"
#include "ui/catalog/AlternativesPanel.h"
#include "ui/catalog/FavoritesManager.h"
#include "ui/catalog/ItemSpriteLoader.h"
#include "ui/toolkit/ToggleButton.h"

namespace DuduverudIzeriv {

bool ObjectIcon::InitButton(Furniture* item, FurnitureController* furnitureController) {
  furnitureElement = nullptr;
  furniture = nullptr;
  if (favorite.Exists()) favorite->GetSceneObject().SetActive(true);
  if (replaceButton.Exists()) replaceButton->SetActive(true);
  _furnitureController = furnitureController;
  // With no item, the favourite and replace objects stay switched on as set above and both item
  // pointers stay null.
  if (!item) return false;
  const auto* element = dynamic_cast<const FurnitureElement*>(item);
  if (element) {
    furnitureElement = element;
    if (favorite.Exists()) favorite->GetSceneObject().SetActive(false);
  } else {
    furniture = item;
  }
  const bool part = item->type == FurnitureType::AdditionalPart;
  if (part && favorite.Exists()) favorite->GetSceneObject().SetActive(false);
  // An element is always replaceable; the registry is asked only for a complex item that has no
  // alternatives of its own.
  bool replace = element || !item->altenatives.empty();
  if (!replace && item->IsComplex())
    if (FurnitureData* data = FurnitureData::inst()) replace = data->HaveAlternatives(item);
  if (replaceButton.Exists()) replaceButton->SetActive(replace);
  if (iconLoader.Exists() && icon.Exists()) {
    iconLoader->SetIconTextureSettings();
    iconLoader->ResetTexture();
    iconLoader->Init(nullptr, item->GetIconPath(), icon.Get());
  }
  if (favorite.Exists()) favorite->SetActive(item->favorite);
  const bool favoriteShown = favorite.Exists() && favorite->GetSceneObject().ActiveSelf();
  bool shown = element || replace || favoriteShown;
  // A part ignores the buttons: its icon shows only when a texture is already there once the
  // loader's Init has returned.
  if (part) shown = icon.Exists() && icon->GetTexture().Exists();
  if (icon.Exists()) icon->GetSceneObject().SetActive(shown);
  return shown;
}

void ObjectIcon::SetDeleteButton(std::function<void()> action) {
  // Each call adds one more listener beside those already on the button.
  if (deleteButton.Exists() && action) deleteButton->onClick.AddListener(std::move(action));
}

void ObjectIcon::SetFavorite(bool isFavorite) {
  if (!furniture) return;
  if (FavoritesManager* favorites = FavoritesManager::inst()) favorites->SetFurnitureFavorite(*furniture, isFavorite);
}

void ObjectIcon::ShowAltPanel() {
  AlternativesPanel* panel = alternativesPanel.Exists() ? alternativesPanel.Get() : AlternativesPanel::inst();
  if (!panel) return;
  if (furnitureElement) {
    panel->ShowAlternativePanel(furnitureElement);
    return;
  }
  if (!furniture || furniture->type == FurnitureType::AdditionalPart) return;
  std::vector<FurnitureController*> children;
  // The controller itself is left out, so the panel gets only the ones below it.
  if (_furnitureController.Exists())
    for (FurnitureController* child : _furnitureController->GetSceneObject().GetComponentsInChildren<FurnitureController>(true))
      if (child != _furnitureController.Get()) children.push_back(child);
  panel->ShowAlternativePanel(furniture, children);
}

void ObjectIcon::HideReplaceButton() {
  if (replaceButton.Exists()) replaceButton->SetActive(false);
}

}  // namespace DuduverudIzeriv
