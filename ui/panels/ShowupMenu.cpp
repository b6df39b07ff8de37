/*
 * Fills, places, fades and closes the main menu's drop-down panel. A menu button passes its object
 * name and anchor point to the manager, which looks up the configuration group of that title, has
 * the panel fill one row per enabled item and then positions it. Rows are pooled: closing only
 * deactivates them, and the next group takes inactive rows before new ones are made. Group titles,
 * button object names and item ids are the keys that join these parts, so they must match exactly.
 */
#include "ui/panels/ShowupMenu.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "materials/GraphicQualityManager.h"
#include "ui/panels/ScreenLayout.h"

namespace DuduverudIzeriv {

/* CONFIGURATION */

bool ShowupMenuConfigItem::Disabled() const {
  // Either reason is enough: the item's own flag, or an existing reference object that is switched
  // off. A missing or destroyed reference does not hide the row.
  return disabled || (referenceButtonGO.Exists() && !referenceButtonGO->ActiveSelf());
}

// A reference mark wins over the stored flag: while one exists, what SetActiveNotification writes
// into haveNotification is not read here.
bool ShowupMenuConfigItem::HaveNotification() const {
  return referenceNotification.Exists() ? referenceNotification->ActiveSelf() : haveNotification;
}

void ShowupMenuConfigItem::Click() const {
  if (referenceButton.Exists())
    referenceButton->onClick.Invoke();
  else if (clickedEvent)
    clickedEvent->Invoke();
}

bool ShowupMenuConfigGroup::HaveNotification() const {
  return std::any_of(items.begin(), items.end(), [](const ShowupMenuConfigItem& i) { return i.HaveNotification(); });
}

// Returns the first group with the title, or null. The pointer goes into the showupMenus vector,
// so adding or removing groups can invalidate it.
ShowupMenuConfigGroup* ShowupMenuConfig::GetShowupMenuConfig(const std::string& title) {
  for (ShowupMenuConfigGroup& group : showupMenus)
    if (group.title == title) return &group;
  return nullptr;
}

// Matches the item's id, not its caption. Null for an unknown group or id makes the two setters
// below do nothing.
ShowupMenuConfigItem* ShowupMenuConfig::GetShowupMenuConfigItem(const std::string& titleName,
                                                                const std::string& buttonName) {
  ShowupMenuConfigGroup* group = GetShowupMenuConfig(titleName);
  if (!group) return nullptr;
  for (ShowupMenuConfigItem& item : group->items)
    if (item.id == buttonName) return &item;
  return nullptr;
}

void ShowupMenuConfig::SetActiveNotification(const std::string& titleName, const std::string& buttonName,
                                             bool active) {
  if (ShowupMenuConfigItem* item = GetShowupMenuConfigItem(titleName, buttonName)) item->haveNotification = active;
}

// Changes only the configuration. The flag is read when ShowItems fills rows, so rows already on
// screen stay as they are.
void ShowupMenuConfig::DisableButton(const std::string& titleName, const std::string& buttonName, bool disabled) {
  if (ShowupMenuConfigItem* item = GetShowupMenuConfigItem(titleName, buttonName)) item->disabled = disabled;
}

/* ROWS */

void ShowupMenuItem::Init(const std::string& id, const std::string& name, const std::string& tag,
                          const ShowupMenuConfigItem& item) {
  if (iconImage.Exists()) {
    iconImage->SetSprite(item.iconSprite);
    iconImage->GetSceneObject().SetActive(item.iconSprite != nullptr);
    iconImage->SetColor(item.iconColor);
  }
  if (titleText.Exists()) titleText->SetText(name);
  // The object name doubles as the row's key: UpdateItemNotification finds the row by it, and an
  // item without an id goes by its caption.
  GetSceneObject().SetName(id.empty() ? name : id);
  // The row fires the very event of the item (the referenced button's click when it has one).
  const ShowupMenuConfigItem copy = item;
  click_ = [copy] { copy.Click(); };
  if (button.Exists()) {
    // A pooled row still has the listener of the item it showed before; left in place, one press
    // would run both.
    button->onClick.RemoveAllListeners();
    const engine::Handle<ShowupMenuItem> self(this);
    button->onClick.AddListener([self] {
      if (!self.Exists()) return;
      if (self->click_) self->click_();
      // The action may have destroyed the row, hence the second check before onClick closes the
      // menu.
      if (self.Exists() && !self->IsSwitch()) self->onClick.Invoke();
    });
  }
  SetActiveNotifyPoint(item.HaveNotification());
  GroupTag = tag;
  if (splitLine.Exists()) splitLine->SetActive(item.splitLine);
  // Init leaves a plain row, so SetToggle has to come after it; the other way round the switch
  // would be hidden again.
  if (toggle.Exists()) toggle->GetSceneObject().SetActive(false);
}

void ShowupMenuItem::SetToggle(bool isOn, std::function<void(bool)> onToggle) {
  if (!toggle.Exists()) return;
  toggle->GetSceneObject().SetActive(true);
  toggle->onValueChanged.RemoveAllListeners();
  toggle->SetIsOnWithoutNotify(isOn);
  if (onToggle) toggle->onValueChanged.AddListener(std::move(onToggle));
  // The row's button now only flips the switch.
  click_ = nullptr;
  if (button.Exists()) {
    button->onClick.RemoveAllListeners();
    const engine::Handle<ShowupMenuItem> self(this);
    button->onClick.AddListener([self] {
      if (self.Exists()) self->OnSwitchToggle();
    });
  }
  if (iconImage.Exists()) iconImage->GetSceneObject().SetActive(false);
}

void ShowupMenuItem::SetActiveNotifyPoint(bool active) {
  if (notifyPoint.Exists()) notifyPoint->SetActive(active);
}

void ShowupMenuItem::OnSwitchToggle() {
  if (toggle.Exists()) toggle->SetIsOn(!toggle->GetIsOn());
}

bool ShowupMenuItem::IsSwitch() const { return toggle.Exists() && toggle->GetSceneObject().ActiveSelf(); }

/* THE DROP-DOWN */

void ShowupMenu::ShowItems(const ShowupMenuConfigGroup* group) {
  // An unknown title opens nothing.
  if (!group) return;
  // After a hide, the rows of the last group are still filled and tagged, so the same group is
  // shown again by reactivating them.
  if (group->title == currentMenuGroupTitle) {
    KillShowHideAnimation();
    needToHideNextFrame = false;
    if (GetSceneObject().ActiveSelf()) return;
    EnableItems(group->title);
    Show();
    return;
  }
  // Frees the old rows first, since CreateItem reuses only inactive ones. Alpha is zeroed only for
  // a closed panel, which then fades in; going from one open menu to another keeps the current
  // alpha. With 5 rows in the pool and 7 enabled items, 5 rows are refilled and 2 are made.
  Reset(!GetSceneObject().ActiveSelf());
  currentMenuGroupTitle = group->title;
  for (const ShowupMenuConfigItem& item : group->items) {
    if (item.Disabled()) continue;
    ShowupMenuItem* row = CreateItem();
    if (!row) continue;
    row->Init(item.id, item.name, group->title, item);
    if (item.toggleCallback) row->SetToggle(item.toggleValue ? item.toggleValue() : false, item.toggleCallback);
  }
  SetActiveProjectName(group->projectName);
  SetActiveOrderNumber(group->orderNumber);
  Show();
}

ShowupMenuItem* ShowupMenu::CreateItem() {
  for (const auto& item : items)
    if (item.Exists() && !item->GetSceneObject().ActiveSelf()) {
      item->GetSceneObject().SetActive(true);
      // Moving each reused row to the end keeps the rows in the order of the group's items.
      item->GetTransform().SetAsLastSibling();
      return item.Get();
    }
  engine::Transform* parent = container.Exists() ? container.Get() : &GetTransform();
  ShowupMenuItem* row = itemFactory ? itemFactory(*parent) : MakePlainItem(*parent);
  if (!row) return nullptr;
  const engine::Handle<ShowupMenu> self(this);
  // Added once, when the row is made: Init clears the button's listeners, not those of the row's
  // onClick, so a reused row needs no second subscription.
  row->onClick.AddListener([self] {
    if (self.Exists()) self->Hide();
  });
  items.emplace_back(row);
  // A row left inactive here would be handed out again for the next item.
  row->GetSceneObject().SetActive(true);
  return row;
}

ShowupMenuItem* ShowupMenu::MakePlainItem(engine::Transform& parent) {
  engine::SceneObject& o = engine::ui::CreateUIObject("Item", &parent);
  engine::ui::RectTransform::Of(o)->SetSizeDelta({260, 34});
  o.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
  auto* element = o.AddComponent<engine::ui::LayoutElement>();
  element->preferredHeight = 34;
  element->minHeight = 34;
  auto* row = o.AddComponent<ShowupMenuItem>();
  row->button = o.AddComponent<engine::ui::Button>();
  engine::SceneObject& textObject = engine::ui::CreateUIObject("Text", &o.GetTransform());
  auto* textRect = engine::ui::RectTransform::Of(textObject);
  textRect->SetAnchorMin({0, 0});
  textRect->SetAnchorMax({1, 1});
  // Relative to the stretched anchors: the caption is 24 narrower than the row, 236 on a row 260
  // wide.
  textRect->SetSizeDelta({-24, 0});
  auto* text = textObject.AddComponent<engine::ui::Text>();
  text->alignment = engine::ui::TextAnchor::MiddleLeft;
  text->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1));
  text->SetRaycastTarget(false);
  row->titleText = text;
  engine::SceneObject& mark = engine::ui::CreateUIObject("NotifyPoint", &o.GetTransform());
  auto* markRect = engine::ui::RectTransform::Of(mark);
  markRect->SetAnchorMin({1, 0.5f});
  markRect->SetAnchorMax({1, 0.5f});
  markRect->SetAnchoredPosition({-14, 0});
  markRect->SetSizeDelta({10, 10});
  auto* markImage = mark.AddComponent<engine::ui::Image>();
  markImage->SetColor(engine::Color(0.9f, 0.2f, 0.2f, 1));
  markImage->SetRaycastTarget(false);
  row->notifyPoint = &mark;
  engine::SceneObject& switchObject = engine::ui::CreateUIObject("Toggle", &o.GetTransform());
  auto* switchRect = engine::ui::RectTransform::Of(switchObject);
  switchRect->SetAnchorMin({1, 0.5f});
  switchRect->SetAnchorMax({1, 0.5f});
  switchRect->SetAnchoredPosition({-30, 0});
  switchRect->SetSizeDelta({36, 20});
  row->toggle = switchObject.AddComponent<engine::ui::Toggle>();
  switchObject.SetActive(false);
  return row;
}

void ShowupMenu::Show() {
  needToHideNextFrame = false;
  GetSceneObject().SetActive(true);
  // The rows were switched: the panel lays them out again at the end of the frame.
  engine::Transform* parent = container.Exists() ? container.Get() : &GetTransform();
  if (auto* rect = engine::ui::RectTransform::Of(parent->GetSceneObject())) engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
  KillShowHideAnimation();
  if (canvasGroup.Exists()) tween = engine::tween::Fade(*canvasGroup, 1, showupDuration);
}

// Closes the panel but leaves the menu button's highlight to the caller. While the fade runs the
// object stays active, so IsShowen is still true; the object and its rows are switched off when it
// ends, or at once without a canvas group.
void ShowupMenu::HideOnlyPanel() {
  needToHideNextFrame = false;
  KillShowHideAnimation();
  if (!canvasGroup.Exists()) {
    GetSceneObject().SetActive(false);
    DisableItems();
    return;
  }
  const engine::Handle<ShowupMenu> self(this);
  tween = engine::tween::Fade(*canvasGroup, 0, showupDuration);
  tween->OnComplete([self] {
    if (!self.Exists()) return;
    self->GetSceneObject().SetActive(false);
    self->DisableItems();
  });
}

void ShowupMenu::Hide() {
  HideOnlyPanel();
  ShowupMenuButton::DehighlightCurrent();
}

void ShowupMenu::Reset(bool resetAlpha) {
  DisableItems();
  needToHideNextFrame = false;
  KillShowHideAnimation();
  if (resetAlpha && canvasGroup.Exists()) canvasGroup->alpha = 0;
}

bool ShowupMenu::IsShowen() const { return GetSceneObject().ActiveSelf(); }

// The pivot is set first because the position is applied to it: the top right corner when `right`
// is set, the top left otherwise. The panel thus hangs below the point and extends to the left or
// to the right.
void ShowupMenu::SetPosition(engine::Vector3 position, bool right) {
  engine::ui::RectTransform* rect = rectTranform.Exists() ? rectTranform.Get() : engine::ui::RectTransform::Of(GetSceneObject());
  if (!rect) return;
  rect->SetPivot(right ? engine::Vector2(1, 1) : engine::Vector2(0, 1));
  SetPivotWorldPosition(*rect, position);
}

// Rows of the last group are updated even while hidden, because reopening that group reactivates
// them without Init. Other groups take their marks from the configuration when their rows are
// filled.
void ShowupMenu::UpdateItemNotification(const std::string& groupTitle, const std::string& itemName,
                                        bool haveNotification) {
  if (groupTitle != currentMenuGroupTitle) return;
  for (const auto& item : items)
    if (item.Exists() && item->GetSceneObject().GetName() == itemName) item->SetActiveNotifyPoint(haveNotification);
}

void ShowupMenu::SetActiveProjectName(bool active) {
  if (projectName.Exists()) projectName->SetActive(active);
}

void ShowupMenu::SetActiveOrderNumber(bool active) {
  if (orderNumber.Exists()) orderNumber->SetActive(active);
}

void ShowupMenu::EnableItems(const std::string& tag) {
  for (const auto& item : items)
    if (item.Exists() && item->GroupTag == tag) item->GetSceneObject().SetActive(true);
}

void ShowupMenu::DisableItems() {
  for (const auto& item : items)
    if (item.Exists()) item->GetSceneObject().SetActive(false);
}

void ShowupMenu::KillShowHideAnimation() {
  if (tween) tween->Kill();
  tween.reset();
}

std::vector<ShowupMenuItem*> ShowupMenu::ShownItems() const {
  std::vector<ShowupMenuItem*> shown;
  for (const auto& item : items)
    if (item.Exists() && item->GetSceneObject().ActiveSelf()) shown.push_back(item.Get());
  return shown;
}

// The press only sets the flag, and a release closes the panel. The release is tested first, so a
// press noticed in this frame cannot close it before a later frame. Show clears the flag, so a
// menu opened before the release is tested here stays open.
void ShowupMenu::CheckOutsideClick() {
  if (engine::Input::GetMouseButtonUp(0) && needToHideNextFrame) {
    HideOnlyPanel();
    ShowupMenuButton::DehighlightCurrent();
  }
  if (engine::Input::GetMouseButtonDown(0)) {
    const engine::ui::RectTransform* rect = contentRectTranform.Exists() ? contentRectTranform.Get()
                                            : rectTranform.Exists()      ? rectTranform.Get()
                                                                         : engine::ui::RectTransform::Of(GetSceneObject());
    const engine::Vector3 mouse = engine::Input::MousePosition();
    if (rect && !rect->GetScreenRect().Contains(engine::Vector2(mouse.x, mouse.y))) needToHideNextFrame = true;
  }
}

/* MENU BUTTONS */

engine::Vector3 ShowupMenuAnchor::CalculatePosition() const {
  const engine::ui::RectTransform* r = rect.Exists() ? rect.Get() : engine::ui::RectTransform::Of(GetSceneObject());
  if (!r) return GetTransform().GetPosition();
  engine::Vector3 corners[4];
  r->GetWorldCorners(corners);
  return corners[0];
}

// The name must be the group's title, because ShowMenu passes it to the manager and Find compares
// it.
void ShowupMenuButton::InitButton(const std::string& name, const std::string& shortName, bool haveAlert) {
  GetSceneObject().SetName(name);
  if (title.Exists()) title->SetText(shortName);
  SetActiveNotification(haveAlert);
}

void ShowupMenuButton::SetActiveNotification(bool active) {
  if (notification.Exists()) notification->SetActive(active);
}

void ShowupMenuButton::SetHighlightSelected(bool selected) {
  highlighted = selected;
  if (selectedImage.Exists()) selectedImage->SetColor(selected ? selectedColor : selectedImageNormalColor);
}

void ShowupMenuButton::ShowMenu() {
  if (ShowupMenuManager* manager = ShowupMenuManager::Instance()) {
    const engine::Vector3 at = showupMenuAnchor.Exists() ? showupMenuAnchor->CalculatePosition() : GetTransform().GetPosition();
    manager->ShowMenu(GetSceneObject().GetName(), at,
                      showupMenuAnchor.Exists() && showupMenuAnchor->rightAnchorPosition);
  }
  ShowupMenuButton* last = lastHighlighted.Get();
  if (last && last != this) last->SetHighlightSelected(false);
  // The remembered button is flipped rather than set: a first press on the File button highlights
  // it, and a second, which closes its menu, turns it off. When a row has closed the menu, the
  // highlight is off but the button is still remembered, so the next press turns it on again.
  if (last == this) {
    SetHighlightSelected(!highlighted);
  } else {
    lastHighlighted = this;
    SetHighlightSelected(true);
  }
}

void ShowupMenuButton::DehighlightCurrent() {
  if (ShowupMenuButton* last = lastHighlighted.Get()) last->SetHighlightSelected(false);
}

ShowupMenuButton* ShowupMenuButtonsManager::Find(const std::string& name) const {
  for (const auto& b : buttons)
    if (b.Exists() && b->GetSceneObject().GetName() == name) return b.Get();
  return nullptr;
}

void ShowupMenuButtonsManager::SetActiveButton(const std::string& name, bool active) {
  if (ShowupMenuButton* b = Find(name)) b->GetSceneObject().SetActive(active);
}

void ShowupMenuButtonsManager::SetActiveButtonNotification(const std::string& name, bool active) {
  if (ShowupMenuButton* b = Find(name)) b->SetActiveNotification(active);
}

void ShowupMenuButtonsManager::UpdateButtonNotification(const ShowupMenuConfigGroup& group) {
  SetActiveButtonNotification(group.title, group.HaveNotification());
}

/* THE MANAGER */

void ShowupMenuManager::ApplyStartRules() {
  ShowupMenuConfig* config = showupMenuConfig.Get();
  if (!config) return;
  if (isLiteVersion ? isLiteVersion() : GraphicQualityManager::IsLiteVersion())
    config->DisableButton("SettingsButton", "GraphicsGuidButton", true);
  for (const char* group : {"CommonButton", "FileButton"}) {
    config->DisableButton(group, "ExitButton", true);
    config->DisableButton(group, "CollapseButton", true);
  }
  // Notices change only the mark on this button, so they do not make it visible again.
  if (showupMenuButtonsManager.Exists()) showupMenuButtonsManager->SetActiveUpdateButton(false);
  config->DisableButton("SettingsButton", "ControlButton", true);
}

void ShowupMenuManager::ShowMenu(const std::string& showupMenuTitle, engine::Vector3 worldPosition,
                                 bool rightAnchorPosition) {
  ShowupMenu* menu = showupMenu.Get();
  if (!menu) return;
  // IsShowen is needed because Hide and a press outside leave currentMenu set, and afterwards the
  // same title must open the menu again. HideOnlyPanel is used because the button flips its own
  // highlight after this call; Hide would turn it off and the flip would turn it back on.
  if (currentMenu == showupMenuTitle && menu->IsShowen()) {
    currentMenu.clear();
    menu->HideOnlyPanel();
    return;
  }
  ShowupMenuConfigGroup* group = showupMenuConfig.Exists() ? showupMenuConfig->GetShowupMenuConfig(showupMenuTitle) : nullptr;
  // An unknown title opens nothing.
  if (!group) return;
  // Recorded only once the group is found, so an unknown title leaves the open menu and its record
  // unchanged.
  currentMenu = showupMenuTitle;
  menu->ShowItems(group);
  menu->SetPosition(worldPosition, rightAnchorPosition);
}

// The button's mark is worked out from the stored items, so the configuration must be written
// before it is updated. If news and another item of the group are marked, turning news off leaves
// the button marked.
void ShowupMenuManager::Notice(const std::string& group, const std::string& item, bool active) {
  if (showupMenu.Exists()) showupMenu->UpdateItemNotification(group, item, active);
  if (showupMenuConfig.Exists()) showupMenuConfig->SetActiveNotification(group, item, active);
  if (group == "CommonButton")
    UpdateCommonButtonNotification();
  else
    UpdateUpdateButton();
}

void ShowupMenuManager::ShowCatalogsNotification(bool on) { Notice("UpdateButton", "CatalogsUpdate", on); }
void ShowupMenuManager::ShowBundlesNotification(bool on) { Notice("UpdateButton", "BundlesUpdate", on); }
// The show and the hide of the price notice address the same item.
void ShowupMenuManager::ShowPricesNotification(bool on) { Notice("UpdateButton", "PriceUpdate", on); }
void ShowupMenuManager::ShowTexturesUpdateNotification(bool on) { Notice("UpdateButton", "TexturesUpdate", on); }
void ShowupMenuManager::ShowBuildsNotification(bool on) { Notice("UpdateButton", "BuildsUpdate", on); }
void ShowupMenuManager::ShowNewsNotification(bool on) { Notice("CommonButton", "News", on); }

// The group is found by position, and its title then names the button; with fewer than three
// groups nothing happens.
void ShowupMenuManager::UpdateUpdateButton() {
  if (!showupMenuButtonsManager.Exists() || !showupMenuConfig.Exists()) return;
  if (const ShowupMenuConfigGroup* group = showupMenuConfig->UpdatePanelConfig())
    showupMenuButtonsManager->UpdateButtonNotification(*group);
}

void ShowupMenuManager::UpdateCommonButtonNotification() {
  if (!showupMenuButtonsManager.Exists() || !showupMenuConfig.Exists()) return;
  if (const ShowupMenuConfigGroup* group = showupMenuConfig->CommonPanelConfig())
    showupMenuButtonsManager->UpdateButtonNotification(*group);
}

// Clears only the item's own flag: an inactive reference object still keeps the row out.
void ShowupMenuManager::EnableChangeCatalogButton() {
  if (showupMenuConfig.Exists()) showupMenuConfig->DisableButton("FileButton", "ChangeCatalogButton", false);
}

void ShowupMenuManager::EnableExportToGluButton() {
  if (!showupMenuConfig.Exists()) return;
  showupMenuConfig->DisableButton("FileButton", "ExportSceneGTLF", false);
  showupMenuConfig->DisableButton("FileButton", "ExportCurrentObjectGTLF", false);
}

}  // namespace DuduverudIzeriv
