#pragma once
// TopPanelButtonsManager: which buttons of the top toolbar are visible in each mode (plan in 2D or
// 3D, the wardrobe constructor, a wardrobe or a module edited inside the plan, a baked plan). It
// knows its buttons by their scene-object names; a name is shown only when its button is in both
// `topButtons` and `mobileTopButtons`. DisableButtons removes buttons for good. A constructor that
// takes the toolbar over caches the visible names and gets them back when it closes.
// CurrentButtonIndicator colours the last clicked button of a row. Lifecycle: OnLateUpdate (the
// plan settings' toggle follows its menu).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/math/Color.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "views/GridManager.h"

namespace engine::ui {
class Button;
class HorizontalLayoutGroup;
class Image;
class LayoutGroup;
class Sprite;
}  // namespace engine::ui

namespace DuduverudIzeriv {

class CollapsPanel;
class TabWithIndicator;
class ToggleButton;

// The grid manager reaches the toolbar's grid toggle through GridManager::IGridButton.
class TopPanelButtonsManager : public Singleton<TopPanelButtonsManager>, public GridManager::IGridButton {
 public:
  std::vector<engine::Handle<engine::SceneObject>> topButtons;
  std::vector<engine::Handle<engine::SceneObject>> mobileTopButtons;
  // Each may be absent.
  engine::Handle<engine::SceneObject> d2d3Panel, leftPanel, rightPanel, undoButtons, saveButtons;
  engine::Handle<engine::ui::Button> saveButton, dontSaveButton;
  engine::Handle<engine::SceneObject> editFurniturePanel, topPanel, cameraPanelItems;
  engine::Handle<engine::SceneObject> d2Tab, d3Tab;  // the two halves of the 2D/3D switch
  engine::Handle<engine::SceneObject> substrateButtonGO, collapseButton, estimatePanel;
  // The substrate button's picture: lit while the plan has a background picture.
  engine::Handle<engine::ui::Image> substrateImage;
  engine::Handle<engine::SceneObject> editFurnitureModuleButton, smartHomeButton, pricesButton;
  // The two buttons that share one place (the price and the current kit); each may be absent.
  engine::Handle<engine::SceneObject> priceButton, complexObjectButton;
  // The toggle of "ProjectMenuButton" (the plan's settings); found on first use.
  engine::Handle<ToggleButton> planSettings;
  // The baked plan's action button and its panel; each may be absent.
  engine::Handle<engine::ui::Button> bakedPlanButton;
  engine::Handle<engine::SceneObject> bakedPlanPanel;
  engine::Handle<engine::ui::HorizontalLayoutGroup> horizontalLayout;
  // The option pop-up of the collapse button (phones).
  engine::Handle<CollapsPanel> collapsPanel;
  // The layouts' elements; each may be absent.
  engine::Handle<engine::SceneObject> verticalWallsButtons, editWallsButtonsRow, authorizationButton, topMenusButtons,
      textCatalogButton, navDrawerMenuButton, orderButton;
  // The grid toggle; the kit button's icon and captioned toggle; the row of the wall buttons and
  // its two tabs (each may be absent).
  engine::Handle<ToggleButton> gridButton;
  engine::Handle<engine::ui::Image> complexObjectsPanelButton;
  engine::Handle<ToggleButton> complexObjectsPanelText;
  engine::Handle<engine::ui::HorizontalLayoutGroup> editWallsButtonsLayout;
  engine::Handle<TabWithIndicator> createWallsButtonTab, editWallsButtonTab;
  // The kitchen layout's icon and caption of the kit button (none and empty: both stay).
  std::shared_ptr<engine::ui::Sprite> kitchenTexture;
  std::string kitchenText;
  int leftSideTopButtonsWithTextPadding = 5, rightSideTopButtonsWithTextPadding = 15;
  bool usingRightPanel = true;
  bool cameraPanel = true;
  bool _smartHomeButtonAvailable = false;  // the smart-home button may be shown
  bool pricesButtonAvailable = true;
  bool useCollapsePanel = false;
  // Phone or tablet; null asks the screen (a tablet: diagonal above 6.5 in and aspect below 2:1).
  std::function<bool()> isTablet;
  std::vector<std::string> currentActiveButtons;

  // Shows exactly these buttons.
  void ShowTopButtons(const std::vector<std::string>& names);
  virtual void ShowAll();
  void CacheCurrentButtons();
  void CacheActiveButtons(const std::vector<std::string>& names) { currentActiveButtons = names; }
  void SetActiveCachedButtons() { ShowTopButtons(currentActiveButtons); }
  // The smart-home button after its availability changed: shown when available and in the set
  // last shown, else hidden.
  void RefreshSmartHomeButton();
  // The two availability flags; the smart-home button follows its flag at once.
  void SetSmartHomeButtonAvailable(bool available);
  void SetPricesButtonAvailable(bool available) { pricesButtonAvailable = available; }
  // One of the two buttons of the shared place shown, the other hidden.
  void SetPriceButton();
  void SetComplexObjectButton();
  // Turns on the plan settings' toggle ("ProjectMenuButton"), which opens its menu.
  void ActivatePlanSettings();
  // Hides these buttons and removes them from `topButtons` for the rest of the run.
  void DisableButtons(const std::vector<std::string>& names);
  virtual void SetActiveCupboardButtons(bool active);
  virtual void SetActiveFurnitureEditButtons(bool active);
  virtual void SetActiveFurnitureModuleButtons(bool active);
  // Replaces the listeners of the save and don't-save buttons.
  virtual void SetSavesButtonsCallback(std::function<void()> saveCallback, std::function<void()> dontSaveCallback);
  // The baked plan's set: false caches the visible buttons and keeps only the baked plan's ones.
  void SetActiveCatalogButton(bool active);
  // When the button and its panel exist both take `active`; an action given with `active`
  // replaces the button's listeners.
  void SetActiveBakedPlanButton(bool active, std::function<void()> onClick = {});
  void SetActiveSubstrateButton(bool active);
  // Shows or hides the substrate button's picture; the button itself stays and acts.
  void EnableSubstrateButton(bool enable);
  void SetActiveRightPanel(bool active);
  void SetActiveCentralPanel(bool active);
  virtual void SetActiveTopPanel(bool active);
  // Shows or hides the group of undo buttons.
  virtual void SetActiveUndoButton(bool active);
  virtual void SetActive2dTab();
  virtual void SetActive3dTab();
  void SetVisualyActive3dTab();
  virtual void SetActiveCameraPanel(bool active);
  // The column of wall buttons takes `active`, their row the opposite.
  void SetActiveVerticalWallsButtons(bool active);
  void SetActiveAuthorizationButton(bool active) { SetActive(authorizationButton, active); }
  void SetActiveTopMenusButtons(bool active) { SetActive(topMenusButtons, active); }
  void SetActiveCatalogTextButton(bool active) { SetActive(textCatalogButton, active); }
  void SetActiveNavDrawerMenuButton(bool active) { SetActive(navDrawerMenuButton, active); }
  void SetActiveOrderButton(bool active) { SetActive(orderButton, active); }
  // The new layout's toolbar: no price button for good, captions on to the right, the substrate
  // button shown, the wall buttons captioned under their icons, the kitchen icon.
  void SetNewMenu();
  // The kitchen layout: the wireframe button gone for good when asked, captions on to the right,
  // the substrate button hidden, the wall buttons captioned beside their icons, the kitchen icon.
  void SetKitchenMenu(bool disableWireframe);
  void SetKitchenIcon();
  // Captions of the toolbar's toggles shown or hidden, right or left of the icon.
  void SetActiveButtonsText(bool active, bool right);
  void SetEditWallsButtonsWithText();
  void SetEditWallsButtonsWithVerticalText();
  // Moves the wall buttons (both tabs and the substrate button) into the column or back to the row.
  void SetVerticalLayoutForWallsButtons();
  void SetHorizontalLayoutForWallsButtons();
  // The grid toggle's state, without its event.
  void SetActiveGridButton(bool active);
  void SetGridButton(bool on) override { SetActiveGridButton(on); }
  // True when the collapse button is missing or hidden.
  bool CollapseButtonNotActive() const;
  // The toolbar button of that name, or null.
  engine::SceneObject* Find(const std::string& name) const;
  // The names of the visible toolbar buttons, in toolbar order.
  std::vector<std::string> VisibleButtons() const;
  // Called with the name of the tab that was selected ("2D" or "3D").
  std::function<void(const std::string&)> onTabSelected;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  // The plan settings' toggle goes off once the menu it opened has closed.
  void OnLateUpdate() override;

 private:
  std::vector<std::string> shownSet_;  // the names last shown by ShowTopButtons
  static bool ScreenIsTablet();
  static void SetActive(const engine::Handle<engine::SceneObject>& o, bool active) {
    if (o.Exists()) o->SetActive(active);
  }
};

// Colours the clicked button's graphic as active and every other button of the row as inactive.
class CurrentButtonIndicator : public engine::Component {
 public:
  std::vector<engine::Handle<engine::ui::Button>> buttons;
  engine::Color activeColor{0.25f, 0.55f, 1, 1};
  engine::Color inActiveColor{1, 1, 1, 1};
  void OnClick(engine::ui::Button* button);
};

}  // namespace DuduverudIzeriv
