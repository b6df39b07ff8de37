/*
 * Turns action flags and the callbacks bound to the ring into menu items, then shows them in the
 * ring or the list and, if enabled, in the fixed panel. The ring is the source of the items even
 * when the list is displayed, so callers bind its callbacks before ShowContextMenu. Items are
 * cached by name and carry callback, sprite and state between calls; the filters rewrite the state
 * for each selection before the fixed panel reads it. The remaining calls go to whichever menu was
 * shown last, as long as it still exists.
 */
#include "ui/panels/ContextMenuManager.h"

#include <algorithm>

#include "engine/core/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CircleLayoutGroup.h"
#include "engine/ui/Graphic.h"
#include "furniture/FurnitureController.h"
#include "ui/panels/CirclePointer.h"
#include "ui/panels/ContextMenu.h"

namespace DuduverudIzeriv {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

void ContextMenuManager::OnStart() {
  useCirclePointer = engine::Settings::GetInt("CirclePointerButtons", 1) == 1;
  // The field's present value is the default, so a value set beforehand holds until
  // SwitchStaticContextMenu has stored one.
  useStaticContextMenu = engine::Settings::GetInt("StaticContextMenu", useStaticContextMenu ? 1 : 0) == 1;
}

// The interface pointer cannot tell when its object is destroyed, so a component handle to the
// same menu guards it. The two must be assigned together.
IContextMenu* ContextMenuManager::Current() const {
  // A menu destroyed with its scene is no longer current.
  return currentMenuComponent_.Exists() ? currentContextMenu_ : nullptr;
}

ContextMenuItem* ContextMenuManager::CachedItem(const std::string& name) const {
  for (const auto& item : contextMenuItems_)
    if (item->Name == name) return item.get();
  return nullptr;
}

// Gives one item per picked button, in the ring's order. The plain pointers stay valid when
// contextMenuItems_ grows, because it holds shared pointers and not the items themselves.
std::vector<ContextMenuItem*> ContextMenuManager::FillContextMenu() {
  std::vector<ContextMenuItem*> result;
  CirclePointer* ring = circlePointer.Get();
  if (!ring) return result;
  const auto& callbacks = ring->MapCallbacks();
  for (engine::SceneObject* button : ring->CurrentButtons()) {
    const std::string& buttonName = button->GetName();
    const auto callback = callbacks.find(button);
    const ContextMenuItem* replacement = nullptr;
    // The first matching entry wins. If an entry with replaceName "EditButton" is named
    // "MaterialButton", the new item takes that name and the entry's sprite, but the callback is
    // still the one bound to the ring's EditButton.
    for (const auto& r : replaceStaticContextButtons)
      if (r->replaceName == buttonName) {
        replacement = r.get();
        break;
      }
    // A replaced button's item is cached under the replacement's name: looked up by it, it is
    // built once like every other.
    ContextMenuItem* item = CachedItem(replacement ? replacement->Name : buttonName);
    if (item) {
      // Refreshed on each call, as the caller may have bound a new action since the item was
      // cached; otherwise a click would run the old one.
      if (callback != callbacks.end()) item->onSelect = callback->second;
      result.push_back(item);
      continue;
    }
    auto made = std::make_shared<ContextMenuItem>();
    if (callback != callbacks.end()) made->onSelect = callback->second;
    made->Name = replacement ? replacement->Name : buttonName;
    if (replacement) {
      made->sprite = replacement->sprite;
    } else if (button->GetTransform().GetChildCount() > 2) {
      if (auto* image = button->GetTransform().GetChild(2)->GetSceneObject().GetComponent<engine::ui::Image>())
        made->sprite = image->GetSprite();
    }
    // Taken before the move below, which leaves `made` empty.
    result.push_back(made.get());
    contextMenuItems_.push_back(std::move(made));
  }
  return result;
}

void ContextMenuManager::FilterStaticContextMenuButtons(const std::vector<ContextMenuItem*>& items) const {
  for (ContextMenuItem* item : items) {
    // A listed name goes to the fixed panel: as Static it leaves the moving menu, as StaticDynamic
    // it appears in both. Other names stay in the moving menu.
    if (Contains(staticContextMenuButtonsFilter, item->Name))
      item->contextMenuItemState =
          replaceButtonsWithStaticContextMenu ? ContextMenuItemState::Static : ContextMenuItemState::StaticDynamic;
    else
      item->contextMenuItemState = ContextMenuItemState::Dynamic;
  }
}

void ContextMenuManager::FilterNotStaticContextMenuButtons(const std::vector<ContextMenuItem*>& items) const {
  for (ContextMenuItem* item : items)
    item->contextMenuItemState = Contains(notStaticContextMenuButtonsFilter, item->Name) ? ContextMenuItemState::Dynamic
                                                                                         : ContextMenuItemState::Static;
}

void ContextMenuManager::AddOnlyStaticButtons(int circleButtons, std::vector<ContextMenuItem*>& items) const {
  // The flag is tested as a bit, so other flags may be set beside it. An empty list gets no extra
  // entries even when the flag is present.
  if ((circleButtons & static_cast<int>(CircleButtons::EditComplexObjectMaterials)) == 0 || items.empty()) return;
  for (const auto& item : staticContextButtons) items.push_back(item.get());
}

void ContextMenuManager::AddCommonButtons(std::vector<ContextMenuItem*>& items) const {
  for (const auto& item : commonStaticContextButtons) items.push_back(item.get());
}

void ContextMenuManager::ShowContextMenu(int circleButtons, FurnitureController* fc) {
  // 1. to 3.
  activeFurniture_ = fc;
  CirclePointer* ring = circlePointer.Get();
  // Must come before FillContextMenu, which reads the buttons picked here.
  if (ring) ring->Set(circleButtons);
  std::vector<ContextMenuItem*> items = FillContextMenu();
  // 4. and 5.
  ContextMenu* list = contextMenu.Get();
  // The list also steps in when the ring is chosen but absent. With neither, the menu shown before
  // stays current.
  if (useCirclePointer && ring) {
    ring->Show();
    currentContextMenu_ = ring;
    currentMenuComponent_ = engine::Handle<engine::Component>(ring);
  } else if (list) {
    list->ShowButtons(items);
    currentContextMenu_ = list;
    currentMenuComponent_ = engine::Handle<engine::Component>(list);
  }
  if (IContextMenu* current = Current()) current->ActivateContextMenu(true);
  // 6.
  ContextMenuStatic* panel = contextMenuStatic.Get();
  if (!useStaticContextMenu || !panel) return;
  // 7. and 8.
  if (fc && fc->IsComplex())
    FilterNotStaticContextMenuButtons(items);
  else
    FilterStaticContextMenuButtons(items);
  // Added after the filters so that these entries keep their own state; the ordinary filter would
  // turn names missing from its list to Dynamic, and the panel would skip them.
  AddOnlyStaticButtons(circleButtons, items);
  AddCommonButtons(items);
  // 9. to 11.
  panel->SetStaticContextMenu(items);
  panel->Show();
  // Follows SetStaticContextMenu, which has just marked the items that the moving menu must give
  // up.
  if (replaceButtonsWithStaticContextMenu)
    if (IContextMenu* current = Current()) current->HideButtons(items);
  // Laid out again at once, since buttons may just have been hidden. The input is calculated first
  // because the layout step builds on it.
  if (engine::ui::CurvedLayoutGroup* curve = curvedLayout.Get(); curve && curve->GetSceneObject().ActiveInHierarchy()) {
    curve->CalculateLayoutInputHorizontal();
    curve->SetLayoutHorizontal();
  }
}

void ContextMenuManager::ShowCurrentContextMenu() {
  IContextMenu* current = Current();
  if (!current) return;
  current->Show();
  if (CirclePointer* ring = circlePointer.Get()) ring->ShowAdditionalButtons();
}

bool ContextMenuManager::IsShown() const {
  const IContextMenu* current = Current();
  return current && current->IsShown();
}

bool ContextMenuManager::IsShownForFurniture(const FurnitureController* fc) const {
  // The Exists test keeps a null `fc` from matching an empty handle.
  return IsShown() && activeFurniture_.Exists() && activeFurniture_.Get() == fc;
}

void ContextMenuManager::ForceHide() {
  if (IContextMenu* current = Current()) current->ForceHide();
}

void ContextMenuManager::HideContextMenu() {
  if (IContextMenu* current = Current()) current->Hide();
}

void ContextMenuManager::SetPosition(const engine::Vector3& pos) {
  if (IContextMenu* current = Current()) current->SetPosition(pos);
}

void ContextMenuManager::StopContextMenuTween() {
  if (IContextMenu* current = Current()) current->StopTween();
}

void ContextMenuManager::SwitchContextMenuType(bool circleIcons) {
  // Takes effect at the next ShowContextMenu; the menu now on screen is not exchanged. The stored
  // value is the one OnStart reads.
  useCirclePointer = circleIcons;
  engine::Settings::SetInt("CirclePointerButtons", circleIcons ? 1 : 0);
}

void ContextMenuManager::SwitchStaticContextMenu(bool enabled) {
  // Affects later ShowContextMenu calls; a panel already open stays until HideStaticContextMenu.
  useStaticContextMenu = enabled;
  engine::Settings::SetInt("StaticContextMenu", enabled ? 1 : 0);
}

void ContextMenuManager::HideStaticContextMenu() {
  if (ContextMenuStatic* panel = contextMenuStatic.Get()) panel->Hide();
}

void ContextMenuManager::SetStaticContextButtonCallback(const std::string& name, std::function<void()> callback) {
  // The first entry of that name gets the callback and an unknown name is ignored. The panel's
  // button is bound to it when the panel is next filled.
  for (const auto& item : staticContextButtons)
    if (item->Name == name) {
      item->onSelect = std::move(callback);
      return;
    }
}

void ContextMenuManager::SetCommonStaticButtonCallback(const std::string& name, std::function<void()> callback) {
  for (const auto& item : commonStaticContextButtons)
    if (item->Name == name) {
      item->onSelect = std::move(callback);
      return;
    }
}

void ContextMenuManager::AddStaticContextButton(const std::string& name, bool /*onlyStaticContextMenu*/,
                                                std::shared_ptr<engine::ui::Sprite> sprite,
                                                std::function<void()> action) {
  auto item = std::make_shared<ContextMenuItem>();
  item->Name = name;
  item->sprite = std::move(sprite);
  item->onSelect = std::move(action);
  item->contextMenuItemState = ContextMenuItemState::Static;
  // Joins the cache that FillContextMenu searches, so it is used once a picked button or its
  // replacement bears this name. It then keeps its sprite, while a callback bound to the ring
  // button takes the place of its action.
  contextMenuItems_.push_back(std::move(item));
}

void ContextMenuManager::SetAllContextMenuButtonsState(const std::vector<ContextMenuItem*>& list,
                                                       ContextMenuItemState state) {
  // The pointers must not be null. Cached items are shared between calls, so the state remains
  // until a filter or another call changes it.
  for (ContextMenuItem* item : list) item->contextMenuItemState = state;
}

}  // namespace DuduverudIzeriv
