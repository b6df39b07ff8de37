#pragma once
// CatalogSelectionItem: one company catalog on the choice panel (title, description, icon), and
// the one selected item of all panels (CurrentCatalogSelectionItem). The item's button calls
// OnSelect.

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class CloneMap;
class Object;
class SceneObject;
namespace ui {
class Image;
class RawImage;
class Text;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class ItemSpriteLoader;

class CatalogSelectionItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> titleText, descriptionText;
  engine::Handle<engine::ui::RawImage> iconPicture;
  engine::Handle<engine::ui::Image> backgroundImage, selectedIconImage;
  engine::Handle<ItemSpriteLoader> itemSpriteLoader;
  engine::Handle<engine::SceneObject> descriptionPanel;
  static inline engine::Handle<CatalogSelectionItem> CurrentCatalogSelectionItem;
  engine::Event<CatalogSelectionItem*> onSelectItem;

  bool Selected() const { return selected_; }
  // The texts, the description panel only for a description, and the icon loaded lazily.
  void Init(const std::string& title, const std::string& desctipion, const std::string& iconUrl);
  // Nothing for the current item; otherwise selects it, deselects the previous one and raises
  // onSelectItem.
  void OnSelect();
  void Deselect();
  engine::Object* GetIconTexture() const;

 protected:
  void OnStart() override;  // the item's own button selects it
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void ShowMark(bool on);
  bool selected_ = false;
};

}  // namespace DuduverudIzeriv
