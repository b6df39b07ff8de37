/*
 * Lists room objects in a fixed set of reusable rows and passes clicks on them to callbacks
 * supplied by the caller. SetFurnitures fills the rows and resets the menu to plain selection;
 * SetGroupCallbacks, called after it, turns on the group and remove buttons. Rows raise events
 * that Init connects to the menu once, and the menu forwards them. Visibility has two parts, the
 * active flag and the local scale: IsShown reads the scale, which Show and Hide animate.
 */
#include "ui/panels/ObjectsToSelectMenu.h"

#include <algorithm>

#include "catalog/model/Furniture.h"
#include "core/utils/UIExtensions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "furniture/FurnitureController.h"
#include "scene/room/RoomObject.h"
#include "ui/catalog/ItemSpriteLoader.h"

namespace DuduverudIzeriv {

/* ONE ROW */

void ObjectsToSelectMenuItem::Init(const std::string& furnitureName, const std::string& iconUrl, RoomObject* ro) {
  if (engine::ui::Text* label = title.Get()) label->SetText(furnitureName);
  if (ItemSpriteLoader* loader = spriteLoader.Get(); loader && icon.Exists()) loader->Init(nullptr, iconUrl, icon.Get());
  ro_ = ro;
  // A row reused after a group listing would otherwise keep its remove button.
  SetActiveRemoveButton(false);
}

void ObjectsToSelectMenuItem::SetActiveRemoveButton(bool active) {
  if (engine::ui::Button* remove = onRemoveItemButton.Get()) remove->GetSceneObject().SetActive(active);
  // Pulls the label's right edge in by 40 while the remove button is shown and restores it to 0
  // afterwards; the vertical offset is kept.
  if (engine::ui::Text* label = title.Get())
    if (auto* rect = engine::ui::RectTransform::Of(label->GetSceneObject()))
      rect->SetOffsetMax({active ? -40.0f : 0.0f, rect->GetOffsetMax().y});
}

void ObjectsToSelectMenuItem::SetActive(bool active) { GetSceneObject().SetActive(active); }

void ObjectsToSelectMenuItem::OnStart() {
  const engine::Handle<ObjectsToSelectMenuItem> self(this);
  if (auto* button = GetComponent<engine::ui::Button>())
    button->onClick.AddListener([self] {
      // Ro() is read at the click, so this one listener also serves the row after Init has given
      // it another object.
      if (self.Exists()) self->onSelectItem.Invoke(self->Ro());
    });
  if (engine::ui::Button* remove = onRemoveItemButton.Get())
    remove->onClick.AddListener([self] {
      if (self.Exists()) self->onRemoveItem.Invoke(self->Ro(), self.Get());
    });
}

// A row that is switched off resets its icon, so a refill must hide rows before Init loads the new
// one.
void ObjectsToSelectMenuItem::OnDisable() {
  if (ItemSpriteLoader* loader = spriteLoader.Get()) loader->ResetTexture();
}

/* THE MENU */

void ObjectsToSelectMenu::Init() {
  // Runs on the first listing; without the guard a repeated call would add the listeners again and
  // one click would act twice.
  if (inited_) return;
  inited_ = true;
  HideAllItems();
  const engine::Handle<ObjectsToSelectMenu> self(this);
  for (const auto& item : items) {
    ObjectsToSelectMenuItem* row = item.Get();
    if (!row) continue;
    row->onSelectItem.Add([self](RoomObject* ro) {
      if (self.Exists()) self->OnSelectItem(ro);
    });
    row->onRemoveItem.Add([self](RoomObject* ro, ObjectsToSelectMenuItem* r) {
      if (self.Exists()) self->OnRemoveItemFromGroup(ro, r);
    });
  }
  if (ObjectsToSelectMenuItem* close = closeItem.Get())
    close->onSelectItem.Add([self](RoomObject*) {
      if (self.Exists()) self->OnCloseItem();
    });
  if (engine::ui::Button* b = ungroupButton.Get())
    b->onClick.AddListener([self] {
      if (self.Exists()) self->OnUnroupObjects();
    });
  if (engine::ui::Button* b = saveGroupToDiskButton.Get())
    b->onClick.AddListener([self] {
      if (self.Exists()) self->onSaveGroupToDisk.Invoke();
    });
  if (engine::ui::Button* b = saveGroupToPlayerPrefsButton.Get())
    b->onClick.AddListener([self] {
      if (self.Exists()) self->onSaveGroupToPlayerPrefs.Invoke();
    });
}

void ObjectsToSelectMenu::HideAllItems() {
  for (const auto& item : items)
    if (ObjectsToSelectMenuItem* row = item.Get()) row->SetActive(false);
}

void ObjectsToSelectMenu::SetFurnitures(const Objects& ros, std::function<void(RoomObject*)> onSelect,
                                        std::function<void()> onHide) {
  // The base gets the callbacks before they are moved from further down; later it could receive
  // emptied ones.
  ObjectsToSelectMenuBase::SetFurnitures(ros, onSelect, onHide);
  Init();
  HideAllItems();
  // Objects beyond the number of rows are not listed: with 12 objects and 10 rows the last two are
  // left out.
  for (std::size_t i = 0; i < ros.size() && i < items.size(); ++i) {
    RoomObject* ro = ros[i].Get();
    FurnitureController* fc = ro ? ro->furnitureController.Get() : nullptr;
    // Falls back to a search among the children, inactive ones included, when the object has no
    // controller set.
    if (!fc) fc = ro ? ro->GetComponentInChildren<FurnitureController>(true) : nullptr;
    Furniture* record = fc ? fc->furnitureModel : nullptr;
    ObjectsToSelectMenuItem* row = items[i].Get();
    // Row i belongs to object i, so an object without a furniture record leaves its row hidden and
    // later ones do not move up.
    if (!record || !row) continue;
    row->Init(record->name, record->GetIconPath(), ro);
    row->SetActive(true);
  }
  // Callbacks of the previous listing are cleared first, otherwise a click would reach both
  // callers.
  onSelectItem.Clear();
  if (onSelect) onSelectItem.Add(std::move(onSelect));
  onHideMenu.Clear();
  if (onHide) onHideMenu.Add(std::move(onHide));
  ShowCloseButton();
  SetGroupButtons(false);
}

void ObjectsToSelectMenu::SetGroupButtons(bool active) {
  for (const auto* b : {&ungroupButton, &saveGroupToPlayerPrefsButton, &saveGroupToDiskButton})
    if (engine::ui::Button* button = b->Get()) button->GetSceneObject().SetActive(active);
}

// Must follow SetFurnitures, which hides the group buttons and, through each filled row's Init,
// the remove buttons. Empty callbacks are not added, but the buttons are shown all the same.
void ObjectsToSelectMenu::SetGroupCallbacks(std::function<void()> ungroup, std::function<bool(RoomObject*)> removeObject,
                                            std::function<void()> saveToDisk, std::function<void()> saveToPlayerPrefs) {
  ObjectsToSelectMenuBase::SetGroupCallbacks(ungroup, removeObject, saveToDisk, saveToPlayerPrefs);
  onGroupObjects.Clear();
  if (ungroup) onGroupObjects.Add(std::move(ungroup));
  onRemoveItem = std::move(removeObject);
  onSaveGroupToDisk.Clear();
  if (saveToDisk) onSaveGroupToDisk.Add(std::move(saveToDisk));
  onSaveGroupToPlayerPrefs.Clear();
  if (saveToPlayerPrefs) onSaveGroupToPlayerPrefs.Add(std::move(saveToPlayerPrefs));
  SetGroupButtons(true);
  for (const auto& item : items)
    if (ObjectsToSelectMenuItem* row = item.Get()) row->SetActiveRemoveButton(true);
}

void ObjectsToSelectMenu::SetActiveUngroupObjectsButton(bool active) {
  ObjectsToSelectMenuBase::SetActiveUngroupObjectsButton(active);
  for (const auto* b : {&ungroupButton, &saveGroupToPlayerPrefsButton})
    if (engine::ui::Button* button = b->Get()) {
      button->GetSceneObject().SetActive(active);
      // Moving the buttons to the end keeps them below rows and close item in sibling order.
      button->GetTransform().SetAsLastSibling();
    }
}

void ObjectsToSelectMenu::ShowCloseButton() {
  if (ObjectsToSelectMenuItem* close = closeItem.Get()) {
    close->SetActive(true);
    close->GetTransform().SetAsLastSibling();
  }
}

// A scale with one nonzero part counts as shown, so a menu that is still shrinking is shown too.
bool ObjectsToSelectMenu::IsShown() const {
  const engine::Vector3& s = GetTransform().GetLocalScale();
  return s.x != 0 || s.y != 0 || s.z != 0;
}

// Animates the scale only and does not switch the object on; ActivateContextMenu does that.
void ObjectsToSelectMenu::Show() {
  if (tween_) tween_->Kill();
  tween_ = engine::tween::Scale(GetTransform(), {1, 1, 1}, animationDuration);
}

void ObjectsToSelectMenu::Hide() {
  if (tween_) tween_->Kill();
  tween_.reset();
  // A switched-off menu counts as hidden: the next listing shows it again.
  if (!GetSceneObject().ActiveSelf()) {
    // No animation is needed on an inactive object; the zero scale makes IsShown return false at
    // once.
    GetTransform().SetLocalScale({0, 0, 0});
    return;
  }
  tween_ = engine::tween::Scale(GetTransform(), {0, 0, 0}, animationDuration);
  const engine::Handle<ObjectsToSelectMenu> self(this);
  // The object goes off only when the shrinking is complete, so the animation stays visible.
  tween_->OnComplete([self] {
    if (self.Exists()) self->GetSceneObject().SetActive(false);
  });
}

void ObjectsToSelectMenu::ForceHide() {
  if (!IsShown()) return;
  GetTransform().SetLocalScale({0, 0, 0});
  GetSceneObject().SetActive(false);
}

// Switching on leaves the scale alone: after a Hide it is still zero and Show has to follow.
// Switching off stops the animation and zeroes the scale first.
void ObjectsToSelectMenu::ActivateContextMenu(bool activate) {
  ObjectsToSelectMenuBase::ActivateContextMenu(activate);
  if (!activate) {
    if (tween_) tween_->Kill();
    GetTransform().SetLocalScale({0, 0, 0});
  }
  GetSceneObject().SetActive(activate);
}

void ObjectsToSelectMenu::SetPosition(const engine::Vector3& worldPos) {
  ObjectsToSelectMenuBase::SetPosition(worldPos);
  engine::ui::Canvas* c = canvas.Get();
  auto* rect = engine::ui::RectTransform::Of(GetSceneObject());
  // The base receives the position in all cases, but the rectangle moves only while the menu is
  // shown and follows world positions.
  if (!IsShown() || !useWorldPosition || !c || !rect) return;
  rect->SetAnchoredPosition(UIExtensions::WorldToCanvas(*c, worldPos, nullptr) + offset);
}

void ObjectsToSelectMenu::OnSelectItem(RoomObject* ro) { onSelectItem.Invoke(ro); }

void ObjectsToSelectMenu::OnRemoveItemFromGroup(RoomObject* ro, ObjectsToSelectMenuItem* item) {
  // The row disappears only if the callback reports the removal as done; a refused removal leaves
  // it listed.
  if (onRemoveItem && onRemoveItem(ro) && item) item->SetActive(false);
}

void ObjectsToSelectMenu::OnUnroupObjects() {
  onGroupObjects.Invoke();
  Hide();
}

}  // namespace DuduverudIzeriv
