#pragma once
// What the AR back ends use of the AR menu and of the bottom panel slot (editor panels); the
// panels implement these and are found in the scene by interface.

#include <functional>

namespace DuduverudIzeriv {

class IARMenu {
 public:
  virtual ~IARMenu() = default;
  virtual void ShowMenu() = 0;
  virtual void HideMenu() = 0;
  // The blinking "scan the floor" message.
  virtual void SetActiveScanPlaneMessage(bool active) = 0;
  // The place button (showing it hides the tracking button).
  virtual void SetActiveInstantButton(bool active) = 0;
  virtual void SetActiveResetButton(bool active) = 0;
  // Shown only when asked and when the panel has items.
  virtual void SetActiveMaterialsPanel(bool active) = 0;
  // Hides the tracking and place buttons.
  virtual void HideTrackingButtons() = 0;
  // Binds the reset button's action once.
  virtual void SetResetButtonCallback(std::function<void()> action) = 0;
  virtual void ClearMaterialsPanel() = 0;
  // The current height value as text, and the height slider.
  virtual void SetCurrentYPosition(float value) = 0;
  virtual void SetPositionSliderValue(float value) = 0;
};

class IBottomPanelSlot {
 public:
  virtual ~IBottomPanelSlot() = default;
  virtual void HideCurrentPanel() = 0;
  // Toggles the slot's current panel; nothing when there is none.
  virtual void ShowHide() = 0;
};

}  // namespace DuduverudIzeriv
