#pragma once
// A small list of named pictures to choose from: BaseItemsPanel lists ItemInfo entries as
// BaseItemView copies of a template; a click hands the entry's shown name to the callback, and a
// disabled entry is greyed out and ignores clicks. Entries of the same name share one view.

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/icons/IItemTextSizeFitter.h"

namespace DuduverudIzeriv {

class ItemSpriteLoader;

struct ItemInfo {
  std::string name;
  std::string url;
  bool empty = false;     // no picture, whatever the url
  bool disabled = false;  // greyed out, cannot be chosen
};

class BaseItemView : public engine::Component,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerClickHandler,
                     public IItemTextSizeFitter,
                     public engine::ui::IPointerEnterHandler,
                     public engine::ui::IPointerExitHandler {
 public:
  // The title of an entry without a name.
  static constexpr const char* kNoNameTitle = "Выбрать";

  engine::Handle<engine::ui::Image> icon;
  engine::Handle<engine::ui::Text> title;
  bool adapteIconSize = false;
  engine::Vector2 squareIconSize{128, 128};
  std::function<void(const std::string&)> onSelect;
  // Found among the entry's children (inactive ones too) when not set.
  engine::Handle<ItemSpriteLoader> spriteLoader;

  bool Disabled() const { return disabled_; }
  void SetDisabled(bool disabled) { disabled_ = disabled; }

  void SetItem(const std::string& name, const std::string& url, engine::ui::RectTransform* root,
               std::function<void(const std::string&)> onSelectCallback);
  // Disabled = !enable; the picture keeps its colour at alpha 1, or at half its alpha.
  void SetEnable(bool enable);
  void SetIconSize();
  void OnSelect();

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerClick(engine::ui::PointerEventData& data) override;
  void OnPointerEnter(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  ItemSpriteLoader* FindSpriteLoader();
  bool disabled_ = false;
};

class BaseItemsPanel : public engine::Component {
 public:
  engine::Handle<engine::ui::RectTransform> content;  // the entries' parent and visible area
  engine::Handle<BaseItemView> listItemTemplate;
  engine::Handle<engine::ui::Text> panelName;
  std::vector<engine::Handle<BaseItemView>> items;

  void FillItems(const std::vector<ItemInfo>& elements, const std::function<void(const std::string&)>& onSelect);
  void ClearItems();
  void SetName(const std::string& name);
};

}  // namespace DuduverudIzeriv
