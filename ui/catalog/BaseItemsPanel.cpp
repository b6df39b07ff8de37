/*
 * Builds a list of clickable picture entries and reports which one was chosen. Each fill discards
 * the old entries, copies the template for new names, then sets the entry's content and finally
 * its enabled state. Pictures go through an ItemSpriteLoader when the entry has one, otherwise
 * they are loaded from resources straight into the icon. A click travels from the pointer handler
 * through OnSelect to the stored callback, carrying the title's text.
 */
#include "ui/catalog/BaseItemsPanel.h"

#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "ui/catalog/ItemSpriteLoader.h"

namespace DuduverudIzeriv {

// Points the copy's handles at its own children; with the template's handles, SetItem would write
// into the template.
void BaseItemView::OnCloned(const engine::CloneMap& map) {
  icon = map.Remap(icon);
  title = map.Remap(title);
  spriteLoader = map.Remap(spriteLoader);
}

ItemSpriteLoader* BaseItemView::FindSpriteLoader() {
  if (!spriteLoader.Exists()) spriteLoader = GetComponentInChildren<ItemSpriteLoader>(true);
  return spriteLoader.Get();
}

void BaseItemView::SetItem(const std::string& name, const std::string& url, engine::ui::RectTransform* root,
                           std::function<void(const std::string&)> onSelectCallback) {
  ItemSpriteLoader* loader = FindSpriteLoader();
  if (loader && !url.empty()) {
    // The callback holds a handle, not a bare pointer, because the list may be refilled and this
    // view destroyed before the picture arrives.
    const engine::Handle<BaseItemView> self(this);
    loader->SetTextureLoadedCallback([self] {
      if (self.Exists()) self->SetIconSize();
    });
    loader->Init(root, url, icon.Get());
  } else if (!loader && icon.Exists() && !url.empty()) {
    if (engine::Texture2D* texture = engine::Resources::Load<engine::Texture2D>(url)) {
      const engine::Vector2 size(static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
      icon->SetSprite(engine::ui::Sprite::Create(texture, size, engine::Rect(0, 0, size.x, size.y)));
      icon->SetEnabled(true);
    }
    SetIconSize();
  }
  if (title.Exists()) title->SetText(name.empty() ? kNoNameTitle : name);
  onSelect = std::move(onSelectCallback);
}

void BaseItemView::SetEnable(bool enable) {
  // Set before the icon check, so an entry without an icon still ignores clicks.
  disabled_ = !enable;
  if (!icon.Exists()) return;
  engine::Color c = icon->GetColor();
  c.a = enable ? 1.0f : c.a * 0.5f;
  icon->SetColor(c);
}

void BaseItemView::SetIconSize() {
  if (!adapteIconSize) return;
  if (ItemSpriteLoader* loader = spriteLoader.Get()) {
    loader->SetTextureSize(squareIconSize);
  } else if (icon.Exists()) {
    engine::ui::RectTransform::Of(icon->GetSceneObject())->SetSizeDelta(squareIconSize);
  }
}

// A nameless entry reports kNoNameTitle, and an entry without a title object reports an empty
// string.
void BaseItemView::OnSelect() {
  if (onSelect) onSelect(title.Exists() ? title->GetText() : std::string());
}

void BaseItemView::OnPointerDown(engine::ui::PointerEventData&) {}

void BaseItemView::OnPointerClick(engine::ui::PointerEventData&) {
  // Only the click path checks the flag; a direct OnSelect call reaches the callback even when
  // disabled.
  if (!disabled_) OnSelect();
}

void BaseItemView::OnPointerEnter(engine::ui::PointerEventData&) { onShowFullTitle.Invoke(); }

void BaseItemView::OnPointerExit(engine::ui::PointerEventData&) { onHideFullTitle.Invoke(); }

void BaseItemsPanel::FillItems(const std::vector<ItemInfo>& elements,
                               const std::function<void(const std::string&)>& onSelect) {
  ClearItems();
  for (const ItemInfo& element : elements) {
    BaseItemView* view = nullptr;
    // The list was just emptied, so a match can only come from this same call; the later duplicate
    // then overwrites name, callback and state. Nameless elements don't match, since their title
    // shows kNoNameTitle: two of them give two views.
    for (const engine::Handle<BaseItemView>& existing : items)
      if (existing.Exists() && existing->title.Exists() && existing->title->GetText() == element.name) view = existing.Get();
    if (!view) {
      if (!listItemTemplate.Exists()) return;
      engine::SceneObject* copy = engine::SceneObject::Instantiate(listItemTemplate->GetSceneObject(),
                                                                   content.Exists() ? &content->GetTransform() : nullptr);
      copy->GetTransform().SetLocalScale({1, 1, 1});
      view = copy->GetComponent<BaseItemView>();
      if (!view) continue;
      items.emplace_back(view);
    }
    view->SetItem(element.name, element.empty ? std::string() : element.url, content.Get(), onSelect);
    view->SetEnable(!element.disabled);
  }
}

void BaseItemsPanel::ClearItems() {
  for (const engine::Handle<BaseItemView>& item : items)
    if (item.Exists()) engine::Object::Destroy(&item->GetSceneObject());
  items.clear();
}

void BaseItemsPanel::SetName(const std::string& name) {
  if (panelName.Exists()) panelName->SetText(name);
}

}  // namespace DuduverudIzeriv
