#pragma once
// ARMenu: the AR mode's menu with its materials panel: its buttons and messages are scene objects
// shown and hidden by the AR back ends (IARMenu). While the menu is shown the other menus, the AR
// button and the toolbar's camera controls are hidden; the scan message blinks (its opacity fades
// to half over a second, again and again) while shown. Uses the Singleton creation step.

#include <functional>
#include <string>
#include <vector>

#include "catalog/model/UpholsteryPreset.h"
#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "views/xr/IARMenu.h"

namespace DuduverudIzeriv {

class FurnitureController;

class ARMenu : public Singleton<ARMenu>, public IARMenu {
 public:
  using OnSelectMaterial = std::function<void(const Presets::UpholsteryPreset&)>;

  // Each may be absent.
  engine::Handle<engine::SceneObject> materialsPanel;  // its children are the items
  engine::Handle<engine::SceneObject> menu;            // the menu's own content
  engine::Handle<engine::SceneObject> scanPlaneMessage;
  engine::Handle<engine::SceneObject> instantButton;
  engine::Handle<engine::SceneObject> trackingButton;
  engine::Handle<engine::SceneObject> resetButton;
  engine::Handle<engine::ui::Text> currentYPositionText;
  engine::Handle<engine::ui::Slider> positionSlider;
  std::vector<engine::Handle<engine::SceneObject>> menus;  // hidden while the AR menu is shown
  engine::Handle<engine::SceneObject> arButton;
  engine::Handle<engine::ui::Slider> hPositionSlider;  // the height slider
  engine::Handle<engine::ui::Text> hPosition;          // its text
  engine::Event<float> onUpdateHSlider;

  void ShowMenu() override;
  void HideMenu() override;
  void SetActiveScanPlaneMessage(bool active) override;
  void SetActiveInstantButton(bool active) override;
  void SetActiveResetButton(bool active) override;
  void SetActiveMaterialsPanel(bool active) override;
  void HideTrackingButtons() override;
  void SetResetButtonCallback(std::function<void()> action) override;
  void ClearMaterialsPanel() override;
  void SetCurrentYPosition(float value) override;
  void SetPositionSliderValue(float value) override;
  // The reset button's action.
  void OnResetButton();
  void SetActiveTrackingButton();
  void EnableInstantButton(bool enable);
  void SetOnInstantiateButtonListener(std::function<void()> action);
  void SetOnTrackingButtonListener(std::function<void()> action);
  // The height slider takes the value and shows; its text follows.
  void SetHPositionSlider(float value);
  void SetHPositionText(float value);
  // The height slider's change.
  void OnSliderUpdateValue(float value);
  // "h=" and the height at most at two decimals: 1.256 -> "h=1,26 m", 2 -> "h=2 m".
  static std::string HeightText(float value);

  // Lists the presets; a choice goes to `onSelectMaterial` for `controller`.
  // Shown only for a non-empty list: one button per preset, named by it.
  virtual void ShowMaterialsPanel(const std::vector<Presets::UpholsteryPreset>& presets,
                                  OnSelectMaterial onSelectMaterial, FurnitureController* controller);

 private:
  std::function<void()> resetAction_;
};

}  // namespace DuduverudIzeriv
