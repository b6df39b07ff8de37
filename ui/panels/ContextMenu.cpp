/*
 * Builds menu buttons from a template, finds them again by object name and binds the current
 * action to them. ShowButtons first deactivates what it has, then wakes or creates one button per
 * item and grows the menu by a scale tween. The list menu uses its scale as the sign of being
 * shown, the fixed panel its active flag. SetStaticContextMenu also marks which items the fixed
 * panel has taken over, and HideButtons later reads that mark to drop them from the list.
 */
#include "ui/panels/ContextMenu.h"

#include <algorithm>
#include <cctype>

#include "core/utils/UIExtensions.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

// The keys must match the button names exactly, case included: CreateButton looks a title up here
// and logs an error when it finds no caption.
const std::map<std::string, std::string>& ContextMenu::itemsNames() {
  static const std::map<std::string, std::string> kNames = {
      {"SelectComplexObjectButton", "Редактировать всю модульную систему"},
      {"SettingsButton", "Редактировать"},
      {"CopyButton", "Копировать"},
      {"CustomMoveButton", "Позиционирование и масштабирование"},
      {"EditButton", "Редактировать"},
      {"ViewButton", "Рассмотреть в отдельном окне"},
      {"AnimationPanel", "Анимация"},
      {"LightButton", "Свет"},
      {"DeleteButton", "Удалить"},
      {"ShowHide", "Скрыть"},
      {"DeviderButton", "Разделить"},
      {"FlipX", "Отразить по горизонтали"},
      {"FlipZ", "Отразить по вертикали"},
      {"StickAlignRight", "Выровнять вправо"},
      {"StickAlignLeft", "Выровнять влево"},
      {"ArButton", "Режим AR"},
      {"MaterialButton", "Материалы"},
      {"AdditionalPartsButton", "Элементы, фурнитура, фасады"},
      {"BendWall", "Изогнуть стену"},
      {"Group", "Сгруппировать"},
      {"Ungroup", "Разгруппировать"},
      {"EditComplexObjectMaterials", "Материалы модульной системы"},
      {"ResetObject", "Сбросить выделение объекта"},
      {"FocusObject", "Навестись на объект"},
  };
  return kNames;
}

const std::string& ContextMenu::ItemGlyph(const std::string& key) {
  static const std::map<std::string, std::string> kGlyphs = {
      {"DeleteButton", "✕"},          {"SettingsButton", "⚙"},   {"AnimationPanel", "▶"},
      {"SelectComplexObjectButton", "▣"}, {"LightButton", "☀"},  {"CustomMoveButton", "✥"},
      {"EditButton", "✎"},            {"ViewButton", "◉"},       {"CopyButton", "❐"},
      {"ShowHide", "◐"},              {"DeviderButton", "✂"},    {"FlipX", "⇄"},
      {"FlipZ", "⇅"},                 {"StickAlignLeft", "⇤"},   {"StickAlignRight", "⇥"},
      {"ArButton", "AR"},             {"BendWall", "↶"},         {"SensorsManagerButton", "◎"},
      {"MaterialButton", "▦"},        {"AdditionalPartsButton", "⊕"}, {"Group", "⊞"},
      {"Ungroup", "⊟"},               {"EditComplexObjectMaterials", "▤"}, {"ResetObject", "⊗"},
      {"FocusObject", "⊡"},
  };
  // Gives unknown keys an object of static lifetime to refer to; a reference to a temporary would
  // dangle.
  static const std::string kNone;
  const auto found = kGlyphs.find(key);
  return found != kGlyphs.end() ? found->second : kNone;
}

void ContextMenu::SetGlyph(engine::SceneObject& button, const std::string& key) {
  engine::Transform* glyph = button.GetTransform().Find("Glyph");
  if (!glyph) glyph = button.GetTransform().Find("Icon/Glyph");
  if (!glyph) return;
  // For a key without a symbol this writes an empty text, which clears whatever the template held.
  if (auto* text = glyph->GetSceneObject().GetComponent<engine::ui::Text>()) text->SetText(ItemGlyph(key));
}

void ContextMenu::OnCreate() {
  if (!canvas.Exists()) canvas = GetComponentInParent<engine::ui::Canvas>(true);
}

engine::SceneObject* ContextMenu::FindMenuItem(const std::string& name) const {
  // Handles of destroyed buttons stay in the list and are skipped here. The first match wins.
  for (const auto& item : _menuItems)
    if (item.Exists() && item->GetName() == name) return item.Get();
  return nullptr;
}

void ContextMenu::UpdateCallback(const std::function<void()>& callback, engine::SceneObject& menuItem) {
  // An empty callback leaves the button's present listeners as they are.
  if (!callback) return;
  if (auto* button = menuItem.GetComponentInChildren<engine::ui::Button>(true)) {
    // Buttons are reused from one selection to the next; without the removal a click would also
    // run the actions bound earlier.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(callback);
  }
}

engine::SceneObject* ContextMenu::CreateButton(const std::string& title, const std::function<void()>& onSelect,
                                               engine::ui::RectTransform* root) {
  std::string lower = title;
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // plain char can give for non-ASCII bytes.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // For example, "AnimationPanel" becomes "animationpanel", which contains "animation": the
  // ready-made button is switched on, nothing is created and null is returned. Without an
  // animation button the title goes on to the template like any other.
  if (engine::SceneObject* animation = animationButton.Get(); animation && lower.find("animation") != std::string::npos) {
    animation->SetActive(true);
    return nullptr;
  }
  engine::SceneObject* prefab = buttonPrefab.Get();
  if (!prefab) return nullptr;
  engine::SceneObject& made = *engine::SceneObject::Instantiate(*prefab, root ? &root->GetTransform() : nullptr);
  made.SetActive(true);
  // FindMenuItem recognises the button by this name; without it every later show would create
  // another copy.
  made.SetName(title);
  _menuItems.emplace_back(&made);
  if (onSelect)
    if (auto* button = made.GetComponentInChildren<engine::ui::Button>(true)) {
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener(onSelect);
    }
  SetGlyph(made, title);
  const auto& names = itemsNames();
  const auto caption = names.find(title);
  // A child named "Caption" comes first, because a plain search for a text among the children
  // could find the glyph's text instead.
  engine::Transform* captionObject = made.GetTransform().Find("Caption");
  auto* label = captionObject ? captionObject->GetSceneObject().GetComponent<engine::ui::Text>()
                              : made.GetComponentInChildren<engine::ui::Text>(true);
  // The error branch covers a template without a label as well as a key without a caption. The
  // button is returned and stays usable in both cases.
  if (label && caption != names.end())
    label->SetText(caption->second);
  else
    engine::Log::Error("No key " + title);
  return &made;
}

void ContextMenu::HideCurrentMenuButtons() {
  for (const auto& item : _menuItems)
    if (engine::SceneObject* o = item.Get()) o->SetActive(false);
}

void ContextMenu::ShowButtons(const std::vector<ContextMenuItem*>& buttons) {
  // The animation button is not in _menuItems, so HideCurrentMenuButtons does not reach it and it
  // is switched off separately.
  if (engine::SceneObject* animation = animationButton.Get()) animation->SetActive(false);
  HideCurrentMenuButtons();
  for (const ContextMenuItem* item : buttons) {
    if (!item) continue;
    // A reused button is not moved among its siblings, so the order of the items does not
    // rearrange buttons made by earlier calls.
    if (engine::SceneObject* existing = FindMenuItem(item->Name)) {
      UpdateCallback(item->onSelect, *existing);
      existing->SetActive(true);
    } else {
      CreateButton(item->Name, item->onSelect, horizontalPanel.Get());
    }
  }
  // Repeated on each call, since buttons created in this round may have been placed after it.
  if (engine::SceneObject* view = FindMenuItem("ViewButton")) view->GetTransform().SetAsLastSibling();
  Show();
}

void ContextMenu::HideButtons(const std::vector<ContextMenuItem*>& items) {
  for (const ContextMenuItem* item : items)
    if (item && item->StaticMenuButton)
      if (engine::SceneObject* o = FindMenuItem(item->Name)) o->SetActive(false);
}

bool ContextMenu::IsShown() const {
  // The object itself stays active while hidden. A shrinking menu counts as shown until all three
  // parts are exactly zero.
  const engine::Vector3& s = GetTransform().GetLocalScale();
  return s.x != 0 || s.y != 0 || s.z != 0;
}

void ContextMenu::Show() {
  // A Hide still running would write to the same scale, so it is stopped before the new tween
  // starts.
  engine::tween::KillTweensOf(GetTransform());
  tween_ = engine::tween::Scale(GetTransform(), {1, 1, 1}, animationDuration);
}

void ContextMenu::Hide() {
  engine::tween::KillTweensOf(GetTransform());
  tween_ = engine::tween::Scale(GetTransform(), {0, 0, 0}, animationDuration);
}

void ContextMenu::ForceHide() {
  if (IsShown()) GetTransform().SetLocalScale({0, 0, 0});
}

void ContextMenu::StopTween() {
  // Killed before the scale is zeroed; a tween still running would overwrite the zero at its next
  // step.
  engine::tween::KillTweensOf(GetTransform());
  tween_.reset();
  GetTransform().SetLocalScale({0, 0, 0});
}

void ContextMenu::ActivateContextMenu(bool activate) {
  GetSceneObject().SetActive(activate);
  if (!activate) return;
  // Needs both the handle and the anchor. Deactivating the menu returns earlier and leaves the
  // handle under its present parent.
  if (engine::SceneObject* handle = rotationButton.Get(); handle && rotationButtonAnchor.Exists())
    handle->GetTransform().SetParent(rotationButtonAnchor.Get(), false);
}

void ContextMenu::SetPosition(const engine::Vector3& worldPos) {
  engine::ui::Canvas* c = canvas.Get();
  auto* rect = engine::ui::RectTransform::Of(GetSceneObject());
  // A menu at zero scale ignores the call and does not remember the point, so the position has to
  // be sent again once it is visible.
  if (!IsShown() || !c || !rect) return;
  const engine::Vector2 point = UIExtensions::WorldToCanvas(*c, worldPos, nullptr) + offset;
  const engine::Rect size = rect->GetRect();
  // The clamp is given four times the menu's own size: a rectangle of 200 by 50 passes 800 by 200.
  rect->SetAnchoredPosition(UIExtensions::ClampWithCanvas(*c, point, {size.width * 4, size.height * 4}));
}

/* THE FIXED PANEL */

void ContextMenuStatic::SetStaticContextMenu(const std::vector<ContextMenuItem*>& buttons) {
  HideCurrentMenuButtons();
  engine::ui::RectTransform* panel = horizontalPanel.Get();
  auto index = static_cast<long>(buttons.size());
  const auto moveTo = [](engine::SceneObject& o, long at) {
    // Limited to zero before the cast, because a negative long would turn into a huge size_t.
    o.GetTransform().SetSiblingIndex(static_cast<std::size_t>(std::max(0L, at)));
  };
  for (ContextMenuItem* item : buttons) {
    // Dynamic items belong to the moving menu alone and get no button here.
    if (!item || item->contextMenuItemState == ContextMenuItemState::Dynamic) continue;
    // Static gives true, so HideButtons removes the item from the moving menu; StaticDynamic gives
    // false and the item stays in both.
    item->StaticMenuButton = item->contextMenuItemState == ContextMenuItemState::Static;
    if (engine::SceneObject* existing = FindMenuItem(item->Name)) {
      UpdateCallback(item->onSelect, *existing);
      existing->SetActive(true);
      moveTo(*existing, index);
      continue;
    }
    // A new button needs a sprite; an item without one is passed over, though a button that
    // already exists under its name is reused above.
    if (item->sprite) {
      if (engine::SceneObject* made = CreateButton(item->Name, item->onSelect, panel)) {
        if (auto* image = made->GetComponent<engine::ui::Image>()) image->SetSprite(item->sprite);
        moveTo(*made, index);
      }
    }
    --index;
  }
  // The close button is not one of _menuItems, so it is handled separately. It goes last after the
  // loop, as the moves above could put an action behind it.
  if (engine::Transform* close = closeButton.Get()) {
    close->GetSceneObject().SetActive(true);
    close->SetAsLastSibling();
  }
}

// These overrides replace scale by the active flag and have to change together: the inherited
// SetPosition asks IsShown whether to move the panel.
void ContextMenuStatic::Show() { GetSceneObject().SetActive(true); }
void ContextMenuStatic::Hide() { GetSceneObject().SetActive(false); }
void ContextMenuStatic::ForceHide() { GetSceneObject().SetActive(false); }
bool ContextMenuStatic::IsShown() const { return GetSceneObject().ActiveSelf(); }
void ContextMenuStatic::ActivateContextMenu(bool activate) { GetSceneObject().SetActive(activate); }

}  // namespace DuduverudIzeriv
