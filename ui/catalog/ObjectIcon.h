#pragma once
// ObjectIcon: the picture of the selected item at the top of its settings panel, with the
// favourite toggle, the replace button (alternatives) and the delete button. A module hides the
// favourite toggle; the replace button shows when the catalog offers alternatives.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
class Button;
}

namespace DuduverudIzeriv {

struct Furniture;
struct FurnitureElement;
class AlternativesPanel;
class FurnitureController;
class ItemSpriteLoader;
class ToggleButton;

class ObjectIcon : public engine::Component {
 public:
  engine::Handle<AlternativesPanel> alternativesPanel;  // the panel's instance when not set
  engine::Handle<engine::ui::RawImage> icon;
  engine::Handle<ItemSpriteLoader> iconLoader;
  engine::Handle<ToggleButton> favorite;
  engine::Handle<engine::SceneObject> replaceButton;
  engine::Handle<engine::ui::Button> deleteButton;
  const FurnitureElement* furnitureElement = nullptr;
  Furniture* furniture = nullptr;
  engine::Handle<FurnitureController> _furnitureController;

  // Shows the item; answers whether the icon is shown.
  bool InitButton(Furniture* item, FurnitureController* furnitureController);
  void SetDeleteButton(std::function<void()> action);
  void SetFavorite(bool isFavorite);
  void ShowAltPanel();
  void HideReplaceButton();
};

}  // namespace DuduverudIzeriv
