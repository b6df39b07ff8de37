#pragma once
// ARMenu: the AR mode's menu with its materials panel: its buttons and messages are scene objects
// shown and hidden by the AR back ends (IARMenu). Uses the Singleton creation step.

#include <functional>
#include <vector>

#include "catalog/model/UpholsteryPreset.h"
#include "core/base/Singleton.h"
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

  // Lists the presets; a choice goes to `onSelectMaterial` for `controller`.
  virtual void ShowMaterialsPanel(const std::vector<Presets::UpholsteryPreset>& presets,
                                  OnSelectMaterial onSelectMaterial, FurnitureController* controller) {
    (void)presets, (void)onSelectMaterial, (void)controller;
  }

 private:
  std::function<void()> resetAction_;
};

}  // namespace DuduverudIzeriv
