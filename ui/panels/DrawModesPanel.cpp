/*
 * Shows and hides the panel of drawing aids, through its animation when one is assigned and
 * otherwise by switching the object's active state. Opening with ShowPanel goes through the right
 * panel slot when that exists; closing acts on the panel directly.
 */
#include "ui/panels/DrawModesPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "ui/panels/RightPanelManager.h"
#include "ui/toolkit/ShowHideAnimation.h"

namespace DuduverudIzeriv {

void DrawModesPanel::SwitchPanel(bool active) {
  if (active) ShowPanel();
  else Hide();
}

void DrawModesPanel::ShowPanel() {
  if (RightPanelManager* slot = RightPanelManager::inst()) slot->ShowCurrentPanel(this);
  else Show();
}

void DrawModesPanel::Show() {
  if (ShowHideAnimation* animation = showHideAnimation.Get()) animation->Show();
  else GetSceneObject().SetActive(true);
}

void DrawModesPanel::Hide() {
  if (ShowHideAnimation* animation = showHideAnimation.Get()) animation->Hide();
  else GetSceneObject().SetActive(false);
}

void DrawModesPanel::ShowHide() {
  if (ShowHideAnimation* animation = showHideAnimation.Get()) animation->ShowHide();
  else GetSceneObject().SetActive(!GetSceneObject().ActiveSelf());
}

engine::ui::RectTransform* DrawModesPanel::GetRectTransform() {
  // A separate flag marks the lookup as done, so a null result is remembered too and not looked up
  // again.
  if (!rectTaken_) {
    _rectTransform = PanelRect(*this);
    rectTaken_ = true;
  }
  return _rectTransform;
}

void DrawModesPanel::OnDisable() {
  if (engine::ui::Toggle* toggle = _toggleButton.Get()) toggle->SetIsOnWithoutNotify(false);
}

}  // namespace DuduverudIzeriv
