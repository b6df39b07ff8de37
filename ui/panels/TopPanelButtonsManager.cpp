/*
 * Decides which toolbar buttons are visible and how their captions and containers are arranged.
 * Mode switches go through ShowTopButtons(), which hides the whole toolbar and then turns on the
 * requested names. Modes that borrow the toolbar first store the visible names in
 * currentActiveButtons and later pass them back through the same method, so entering and leaving
 * must alternate. The availability flags are applied after the requested set and can overrule it.
 * Side panels are switched through a helper that ignores missing objects.
 */
#include "ui/panels/TopPanelButtonsManager.h"

#include <algorithm>

#include "core/base/Provider.h"
#include "core/utils/UtilsUrls.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "ui/panels/OptionPanels.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/toolkit/TabWithIndicator.h"
#include "ui/toolkit/ToggleButton.h"

namespace DuduverudIzeriv {

namespace {

// Compares object identity, not names. Callers pass a non-null object, since null would match any
// handle whose object is gone.
bool Contains(const std::vector<engine::Handle<engine::SceneObject>>& list, const engine::SceneObject* o) {
  return std::any_of(list.begin(), list.end(), [o](const auto& h) { return h.Get() == o; });
}

}  // namespace

bool TopPanelButtonsManager::ScreenIsTablet() { return UtilsUrls::IsTablet(); }

void TopPanelButtonsManager::OnCreate() {
  Singleton<TopPanelButtonsManager>::OnCreate();
  const engine::Handle<TopPanelButtonsManager> self(this);
  // The provider captures a handle, so a request made after this toolbar is gone does not use a
  // dangling pointer.
  Provider<GridManager::IGridButton>::Set([self]() -> GridManager::IGridButton* { return self.Get(); });
}

void TopPanelButtonsManager::OnDestroy() {
  // A toolbar made later has handed its own; only ours is taken back.
  if (Provider<GridManager::IGridButton>::Get() == this) Provider<GridManager::IGridButton>::Set({});
}

void TopPanelButtonsManager::SetActiveGridButton(bool active) {
  if (gridButton.Exists()) gridButton->SetActive(active);
}

// Scans topButtons and returns the first match. A button removed by DisableButtons() is therefore
// no longer found, and ShowTopButtons() skips its name silently.
engine::SceneObject* TopPanelButtonsManager::Find(const std::string& name) const {
  for (const auto& button : topButtons)
    if (button.Exists() && button->GetName() == name) return button.Get();
  return nullptr;
}

std::vector<std::string> TopPanelButtonsManager::VisibleButtons() const {
  std::vector<std::string> names;
  for (const auto& button : topButtons)
    if (button.Exists() && button->ActiveSelf()) names.push_back(button->GetName());
  return names;
}

void TopPanelButtonsManager::ShowTopButtons(const std::vector<std::string>& names) {
  // Stores the requested names, including those that end up hidden, so that
  // RefreshSmartHomeButton() can later tell whether the current mode wanted the button.
  shownSet_ = names;
  // Everything is hidden first, so a button from the previous mode cannot remain visible when the
  // new set lacks it.
  for (const auto& button : topButtons)
    if (button.Exists()) button->SetActive(false);
  for (const std::string& name : names) {
    engine::SceneObject* button = Find(name);
    if (button && Contains(mobileTopButtons, button)) button->SetActive(true);
  }
  // Asked again on each call, so the result follows a changed isTablet callback. A set callback
  // takes precedence over the screen test.
  useCollapsePanel = !(isTablet ? isTablet() : ScreenIsTablet());
  // The collapse button gathers the options on a phone; a screen built without one keeps its row.
  if (useCollapsePanel && collapseButton.Exists()) {
    collapseButton->SetActive(true);
    if (collapsPanel.Exists()) collapsPanel->InitPanelButtons();
    if (horizontalLayout.Exists()) horizontalLayout->spacing = 165;
  }
  // The flags only take buttons away here. With pricesButtonAvailable false, a requested prices
  // button is switched on by the loop above and off again at this point; with the flag true, it
  // still needs to be in the set.
  if (!_smartHomeButtonAvailable) SetActive(smartHomeButton, false);
  if (!pricesButtonAvailable) SetActive(pricesButton, false);
}

void TopPanelButtonsManager::RefreshSmartHomeButton() {
  engine::SceneObject* button = smartHomeButton.Get();
  if (!button) return;
  // The button comes on only if the flag, the last requested set and mobileTopButtons all agree.
  // Making it available in a mode that did not ask for it therefore leaves it hidden.
  const bool inSet = std::find(shownSet_.begin(), shownSet_.end(), button->GetName()) != shownSet_.end();
  button->SetActive(_smartHomeButtonAvailable && inSet && Contains(mobileTopButtons, button));
}

void TopPanelButtonsManager::SetSmartHomeButtonAvailable(bool available) {
  _smartHomeButtonAvailable = available;
  RefreshSmartHomeButton();
}

void TopPanelButtonsManager::SetPriceButton() {
  SetActive(priceButton, true);
  SetActive(complexObjectButton, false);
}

void TopPanelButtonsManager::SetComplexObjectButton() {
  SetActive(priceButton, false);
  SetActive(complexObjectButton, true);
}

void TopPanelButtonsManager::ActivatePlanSettings() {
  // The toggle is looked up once by name and then kept; if the button is missing, the lookup is
  // repeated on the next call and nothing is turned on.
  if (!planSettings.Exists())
    if (engine::SceneObject* button = Find("ProjectMenuButton")) planSettings = button->GetComponent<ToggleButton>();
  if (ToggleButton* toggle = planSettings.Get()) toggle->TurnOn();
}

void TopPanelButtonsManager::OnLateUpdate() {
  ToggleButton* toggle = planSettings.Get();
  if (!toggle || !toggle->IsOn()) return;
  const ShowupMenu* menu = ShowupMenu::Instance();
  // Checked every frame while the toggle is on, because the menu can close without going through
  // this class. A missing menu counts as closed.
  if (!menu || !menu->IsShowen()) toggle->SetActive(false);
}

void TopPanelButtonsManager::SetActiveVerticalWallsButtons(bool active) {
  SetActive(verticalWallsButtons, active);
  SetActive(editWallsButtonsRow, !active);
}

void TopPanelButtonsManager::SetNewMenu() {
  // Removal comes first, so the caption steps that follow no longer visit this button.
  DisableButtons({"PriceButton"});
  SetActiveButtonsText(true, true);
  SetActiveSubstrateButton(true);
  SetEditWallsButtonsWithVerticalText();
  SetKitchenIcon();
}

// Differs from SetNewMenu() in leaving the price button alone, hiding the substrate button and
// placing the wall captions beside the icons instead of below them.
void TopPanelButtonsManager::SetKitchenMenu(bool disableWireframe) {
  if (disableWireframe) DisableButtons({"WireframeMode"});
  SetActiveButtonsText(true, true);
  SetActiveSubstrateButton(false);
  SetEditWallsButtonsWithText();
  SetKitchenIcon();
}

void TopPanelButtonsManager::SetKitchenIcon() {
  if (complexObjectsPanelButton.Exists() && kitchenTexture) complexObjectsPanelButton->SetSprite(kitchenTexture);
  if (complexObjectsPanelText.Exists() && !kitchenText.empty()) {
    if (engine::ui::Text* caption = complexObjectsPanelText->description.Get()) caption->SetText(kitchenText);
  }
  // Fallback for toolbars without the captioned toggle: the first text found below the button of
  // this name gets the caption. When the toggle exists, only its own description is changed.
  if (engine::SceneObject* button = Find("CurrentComplexObject"); button && !kitchenText.empty() &&
                                                                  !complexObjectsPanelText.Exists())
    if (auto* caption = button->GetComponentInChildren<engine::ui::Text>(true)) caption->SetText(kitchenText);
}

void TopPanelButtonsManager::SetActiveButtonsText(bool active, bool right) {
  for (const auto& button : topButtons) {
    if (!button.Exists()) continue;
    // Toolbar entries without a ToggleButton have no caption to manage and are skipped.
    auto* toggle = button->GetComponent<ToggleButton>();
    if (!toggle) continue;
    toggle->SetActiveDescritpion(active);
    if (right)
      toggle->SetRightDescription();
    else
      toggle->SetLeftDescription();
  }
  // The row is padded and aligned left only while the collapse button is not in use. By default
  // this gives 5 on the left and 15 on the right.
  if (right && horizontalLayout.Exists() && CollapseButtonNotActive()) {
    horizontalLayout->padding.left = static_cast<float>(leftSideTopButtonsWithTextPadding);
    horizontalLayout->padding.right = static_cast<float>(rightSideTopButtonsWithTextPadding);
    horizontalLayout->childAlignment = engine::ui::TextAnchor::MiddleLeft;
  }
}

void TopPanelButtonsManager::SetEditWallsButtonsWithText() {
  // Get() yields null for an absent tab, so both tabs can be listed without checking them
  // beforehand.
  for (TabWithIndicator* tab : {editWallsButtonTab.Get(), createWallsButtonTab.Get()}) {
    if (!tab) continue;
    tab->SetActiveDescritpion(true);
    tab->SetRightDescription();
  }
  if (editWallsButtonsLayout.Exists()) {
    editWallsButtonsLayout->padding.right = 50;
    editWallsButtonsLayout->spacing = 25;
  }
}

void TopPanelButtonsManager::SetEditWallsButtonsWithVerticalText() {
  // The substrate button is stored as a plain scene object, so its tab component has to be fetched
  // before it can be styled with the other two.
  TabWithIndicator* substrateTab = substrateButtonGO.Exists() ? substrateButtonGO->GetComponent<TabWithIndicator>() : nullptr;
  for (TabWithIndicator* tab : {editWallsButtonTab.Get(), createWallsButtonTab.Get(), substrateTab}) {
    if (!tab) continue;
    tab->SetActiveDescritpion(true);
    tab->SetBottomCenterDescription();
    // Shifts the icon by 20 to make room for the caption placed under it.
    tab->SetImagePosition({0, 20});
  }
  if (createWallsButtonTab.Exists()) createWallsButtonTab->SetTooltipAnchor({0, 0.5f}, {0, 0});
}

void TopPanelButtonsManager::SetVerticalLayoutForWallsButtons() {
  SetActive(verticalWallsButtons, true);
  if (verticalWallsButtons.Exists()) {
    // The casts give both tabs a common type, which the braced list needs. The substrate button is
    // moved separately because it is held as a scene object, not a component.
    for (engine::Component* c : {static_cast<engine::Component*>(editWallsButtonTab.Get()),
                                 static_cast<engine::Component*>(createWallsButtonTab.Get())})
      if (c) c->GetTransform().SetParent(&verticalWallsButtons->GetTransform(), false);
    if (substrateButtonGO.Exists()) substrateButtonGO->GetTransform().SetParent(&verticalWallsButtons->GetTransform(), false);
  }
  SetActive(editWallsButtonsRow, false);
}

// Mirrors SetVerticalLayoutForWallsButtons(): the same three buttons move in the same order, so
// switching back and forth keeps them together.
void TopPanelButtonsManager::SetHorizontalLayoutForWallsButtons() {
  SetActive(verticalWallsButtons, false);
  if (editWallsButtonsRow.Exists()) {
    for (engine::Component* c : {static_cast<engine::Component*>(editWallsButtonTab.Get()),
                                 static_cast<engine::Component*>(createWallsButtonTab.Get())})
      if (c) c->GetTransform().SetParent(&editWallsButtonsRow->GetTransform(), false);
    if (substrateButtonGO.Exists()) substrateButtonGO->GetTransform().SetParent(&editWallsButtonsRow->GetTransform(), false);
  }
  SetActive(editWallsButtonsRow, true);
}

// Bypasses mobileTopButtons and the availability flags, and leaves shownSet_ as it was, so a later
// smart-home refresh still goes by the last ShowTopButtons() call.
void TopPanelButtonsManager::ShowAll() {
  for (const auto& button : topButtons)
    if (button.Exists()) button->SetActive(true);
}

void TopPanelButtonsManager::CacheCurrentButtons() { currentActiveButtons = VisibleButtons(); }

void TopPanelButtonsManager::DisableButtons(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    std::erase_if(topButtons, [&name](const engine::Handle<engine::SceneObject>& button) {
      if (!button.Exists() || button->GetName() != name) return false;
      // Must be hidden before it leaves the list, since later mode switches only reach buttons
      // that are still in topButtons. The entry in mobileTopButtons stays but has no effect on its
      // own.
      button->SetActive(false);
      return true;
    });
  }
}

void TopPanelButtonsManager::SetActiveCupboardButtons(bool active) {
  SetActiveRightPanel(!active);
  SetActive(d2d3Panel, !active);
  SetActive(undoButtons, !active);
  SetActive(editFurniturePanel, active);
  if (active) {
    // The visible names have to be stored before ShowTopButtons() replaces them. A second
    // activation without a deactivation between would store the constructor's own buttons, and
    // closing would then restore those.
    CacheCurrentButtons();
    ShowTopButtons({"ScreenShot", "LightSettingsButton", "CupboardButton"});
  } else {
    SetActiveCachedButtons();
  }
}

// Works like the cupboard mode, but also brings up the save buttons and hides the estimate panel,
// which comes back on leaving.
void TopPanelButtonsManager::SetActiveFurnitureEditButtons(bool active) {
  SetActiveRightPanel(!active);
  SetActive(d2d3Panel, !active);
  SetActive(undoButtons, !active);
  SetActive(saveButtons, active);
  SetActive(editFurniturePanel, active);
  if (active) {
    CacheCurrentButtons();
    ShowTopButtons({"ScreenShot", "WireframeMode"});
    SetActive(estimatePanel, false);
  } else {
    SetActiveCachedButtons();
    SetActive(estimatePanel, true);
  }
}

// Same cache-and-restore scheme as the furniture edit mode, with a larger button set and its own
// module button in place of the edit panel.
void TopPanelButtonsManager::SetActiveFurnitureModuleButtons(bool active) {
  SetActiveRightPanel(!active);
  SetActive(d2d3Panel, !active);
  SetActive(undoButtons, !active);
  SetActive(saveButtons, active);
  if (active) {
    CacheCurrentButtons();
    ShowTopButtons({"ScreenShot", "WireframeMode", "LightSettingsButton", "CurrentComplexObject"});
    SetActive(estimatePanel, false);
  } else {
    SetActiveCachedButtons();
    SetActive(estimatePanel, true);
  }
  SetActive(editFurnitureModuleButton, active);
}

void TopPanelButtonsManager::SetSavesButtonsCallback(std::function<void()> saveCallback,
                                                     std::function<void()> dontSaveCallback) {
  if (saveButton.Exists()) {
    // Old listeners go first, so a click runs only the current mode's action. An empty callback
    // leaves the button with no listener at all.
    saveButton->onClick.RemoveAllListeners();
    if (saveCallback) saveButton->onClick.AddListener(std::move(saveCallback));
  }
  if (dontSaveButton.Exists()) {
    dontSaveButton->onClick.RemoveAllListeners();
    if (dontSaveCallback) dontSaveButton->onClick.AddListener(std::move(dontSaveCallback));
  }
}

void TopPanelButtonsManager::SetActiveBakedPlanButton(bool active, std::function<void()> onClick) {
  engine::ui::Button* button = bakedPlanButton.Get();
  engine::SceneObject* panel = bakedPlanPanel.Get();
  // Both parts are required: if either is absent, neither changes and the action is dropped.
  if (!button || !panel) return;
  button->GetSceneObject().SetActive(active);
  panel->SetActive(active);
  // Hiding the button, or showing it without an action, keeps the listeners it already has.
  if (active && onClick) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(onClick));
  }
}

void TopPanelButtonsManager::SetActiveCatalogButton(bool active) {
  // The flag is inverted compared with the constructor modes: false enters the reduced set and
  // caches the names, true restores them.
  if (!active) {
    CacheCurrentButtons();
    ShowTopButtons({"ScreenShot", "LightSettingsButton", "ProjectMenuButton", "RulerButton", "EnableEditWalls"});
  } else {
    SetActiveCachedButtons();
  }
  SetActive(undoButtons, active);
  SetActive(d2d3Panel, active);
}

void TopPanelButtonsManager::SetActiveSubstrateButton(bool active) { SetActive(substrateButtonGO, active); }

void TopPanelButtonsManager::EnableSubstrateButton(bool enable) {
  if (engine::ui::Image* image = substrateImage.Get()) image->SetEnabled(enable);
}

void TopPanelButtonsManager::SetActiveRightPanel(bool active) {
  // With usingRightPanel false, requests to show and to hide are both ignored, so the mode
  // switches leave that panel as it is.
  if (usingRightPanel) SetActive(rightPanel, active);
}

void TopPanelButtonsManager::SetActiveCentralPanel(bool active) { SetActive(d2d3Panel, active); }
void TopPanelButtonsManager::SetActiveTopPanel(bool active) { SetActive(topPanel, active); }
void TopPanelButtonsManager::SetActiveUndoButton(bool active) { SetActive(undoButtons, active); }

void TopPanelButtonsManager::SetActive2dTab() {
  // Only reports the choice; the change of view is up to whoever set the callback, and without one
  // nothing happens.
  if (onTabSelected) onTabSelected("2D");
}

void TopPanelButtonsManager::SetActive3dTab() {
  if (onTabSelected) onTabSelected("3D");
}

void TopPanelButtonsManager::SetVisualyActive3dTab() {
  if (onTabSelected) onTabSelected("3D");
}

void TopPanelButtonsManager::SetActiveCameraPanel(bool active) {
  // The cameraPanel flag gates hiding as well as showing.
  if (cameraPanel) SetActive(cameraPanelItems, active);
}

bool TopPanelButtonsManager::CollapseButtonNotActive() const {
  return !collapseButton.Exists() || !collapseButton->ActiveSelf();
}

// Recolours the whole row on each click, so no previous selection has to be remembered. With three
// buttons and the second one clicked, the first and third get inActiveColor; a button outside the
// row leaves all of them inactive.
void CurrentButtonIndicator::OnClick(engine::ui::Button* button) {
  for (const auto& b : buttons) {
    if (!b.Exists() || !b->targetGraphic.Exists()) continue;
    b->targetGraphic->SetColor(b.Get() == button ? activeColor : inActiveColor);
  }
}

}  // namespace DuduverudIzeriv
