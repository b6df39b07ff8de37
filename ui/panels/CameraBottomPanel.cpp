/*
 * Shows and hides the camera controls under one permission flag, _activePermanently, and fits them
 * into the bottom slot when they are its 3D default. The plan's requests go through ShowPanel and
 * ShowPanel2d, while SetActivePermanently changes the flag and updates visibility at once.
 * OnEnable enforces the flag on every activation.
 */
#include "ui/panels/CameraBottomPanel.h"

#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "plan/PlanManager.h"
#include "ui/panels/BottomPanelManager.h"

namespace DuduverudIzeriv {

void CameraBottomPanel::SetActive(bool active) {
  if (!active) {
    GetSceneObject().SetActive(false);
    return;
  }
  if (_activePermanently) GetSceneObject().SetActive(true);
}

// Catches activations that bypass SetActive, such as another object switching the scene object on
// directly.
void CameraBottomPanel::OnEnable() {
  if (!_activePermanently) GetSceneObject().SetActive(false);
}

void CameraBottomPanel::SetActivePermanently(bool active) {
  // The flag must change before the object is activated, since OnEnable reads it and would switch
  // the panel straight off again.
  _activePermanently = active;
  const bool in2d = PlanManager::currentViewMode == PlanViewMode::_2D;
  if (active && !(enablePanelIn2d && in2d)) {
    const BottomPanelManager* bottom = BottomPanelManager::inst();
    // The manager recognises the 3D default in either mode, hence the separate 2D test. In 2D
    // without enablePanelIn2d, only the flag is stored.
    if (bottom && bottom->IsDefaultPanelForThisMode(this) && !in2d) GetSceneObject().SetActive(true);
    return;
  }
  GetSceneObject().SetActive(active);
}

// The plan asks before it has switched its mode. A panel that is the bottom slot's 3D default
// names itself the slot's default; one standing on its own shows itself.
void CameraBottomPanel::ShowPanel() {
  BottomPanelManager* bottom = BottomPanelManager::inst();
  if (!bottom || bottom->_defaultPanel3d.Get() != this) {
    SetActive(true);
    return;
  }
  bottom->SetCurrentDefaultPanel(this, true);
  // The strip is opened only if the panel really came on, which the flag can prevent.
  if (GetSceneObject().ActiveSelf()) bottom->GetSceneObject().SetActive(true);
}

void CameraBottomPanel::ShowPanel2d() {
  if (enablePanelIn2d)
    ShowPanel();
  else
    Hide();
}

void CameraBottomPanel::SwitchOffFrameButton() {
  if (frameButton.Exists()) frameButton->SetIsOnWithoutNotify(false);
}

void CameraBottomPanel::DisableButtons() {
  for (const auto& b : _buttons) {
    if (!b.Exists()) continue;
    if (auto* button = b->GetComponent<engine::ui::Button>()) button->SetInteractable(false);
    if (auto* image = b->GetComponentInChildren<engine::ui::Image>(true)) image->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1));
  }
}

void CameraBottomPanel::EnableButtons() {
  for (const auto& b : _buttons) {
    if (!b.Exists()) continue;
    if (auto* button = b->GetComponent<engine::ui::Button>()) button->SetInteractable(true);
    // Restores plain white, not the colour the image had before DisableButtons.
    if (auto* image = b->GetComponentInChildren<engine::ui::Image>(true)) image->SetColor(engine::Color(1, 1, 1, 1));
  }
}

}  // namespace DuduverudIzeriv
