#pragma once
// The small views for choosing among company configurations: one row (CompanyConfigSelectionItem:
// the company's picture, loaded lazily, and its name; the description is not shown), the list of
// rows (CompanyConfigSelectionView) and its manager, which has no behaviour of its own.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
namespace ui {
class RawImage;
class Text;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class ItemSpriteLoader;

class CompanyConfigSelectionItem : public engine::Component {
 public:
  engine::Handle<engine::ui::RawImage> icon;
  engine::Handle<engine::ui::Text> title;
  engine::Handle<ItemSpriteLoader> itemSpriteLoader;
  bool IsSelected = false;

  // Starts loading the picture at `iconUrl` into `icon` and shows `name`.
  void InitItem(const std::string& name, const std::string& description, const std::string& iconUrl);
  void OnSelect(bool selected) { IsSelected = selected; }
};

class CompanyConfigSelectionView : public engine::Component {
 public:
  engine::Handle<CompanyConfigSelectionItem> companyConfigSelectionItem;  // the row template
  engine::Handle<engine::SceneObject> container;
  std::vector<engine::Handle<CompanyConfigSelectionItem>> items;

  // Destroys every row's object and empties the list.
  void ClearItems();
};

class CompanyConfigSelectionManager : public engine::Component {};

}  // namespace DuduverudIzeriv
