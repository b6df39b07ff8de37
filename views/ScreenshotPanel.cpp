/*
 * Showing and hiding go through the animation when one is set, and otherwise switch the scene
 * object itself. The sub-panels are set from their flags at start and at each enabling, so a flag
 * changed while the panel is on shows only at the next enabling. HidePanel and ShowHidePanel
 * switch the content object alone.
 */
#include "views/ScreenshotPanel.h"

namespace DuduverudIzeriv {

void ScreenshotPanel::OnStart() {
  auto* rect = GetSceneObject().GetComponent<engine::ui::RectTransform>();
  if (updateSize) {
    // Any sizes set beforehand are overwritten here, but only with updateSize.
    sizes = {engine::Vector2(462.2f, 359.2f), engine::Vector2(462.2f, 262)};
    if (rect) rect->SetSizeDelta(enabledOctaneRender ? sizes[0] : sizes[1]);
  }
  if (engine::SceneObject* sub = octaneRenderPanel.Get()) sub->SetActive(enabledOctaneRender);
  if (engine::SceneObject* sub = octanePanoramaPanel.Get()) sub->SetActive(enabledServerPanorams);
  // GetRectTransform has nothing to hand out until this has run.
  _rectTransform = rect;
}

void ScreenshotPanel::OnEnable() {
  if (engine::SceneObject* sub = octaneRenderPanel.Get()) sub->SetActive(enabledOctaneRender);
  if (engine::SceneObject* sub = octanePanoramaPanel.Get()) sub->SetActive(enabledServerPanorams);
}

void ScreenshotPanel::OnDisable() {
  if (ToggleButton* toggle = _toggleButton.Get()) toggle->SetActive(false);
}

void ScreenshotPanel::ShowPanel() {
  if (showInRightSlot)
    showInRightSlot(*this);
  else
    Show();
}

void ScreenshotPanel::Show() {
  if (ShowHideAnimation* a = showHideAnimation.Get())
    a->Show();
  else
    GetSceneObject().SetActive(true);
}

void ScreenshotPanel::Hide() {
  if (ShowHideAnimation* a = showHideAnimation.Get())
    a->Hide();
  else
    GetSceneObject().SetActive(false);
}

void ScreenshotPanel::ShowHide() {
  if (ShowHideAnimation* a = showHideAnimation.Get()) {
    if (a->IsShown())
      a->Hide();
    else
      a->Show();
  } else {
    GetSceneObject().SetActive(!GetSceneObject().ActiveSelf());
  }
}

void ScreenshotPanel::HidePanel() {
  if (engine::SceneObject* p = panel.Get()) p->SetActive(false);
}

void ScreenshotPanel::ShowHidePanel() {
  if (engine::SceneObject* p = panel.Get()) p->SetActive(!p->ActiveSelf());
}

// Opening passes through the right-slot hook when it is set; closing calls Hide directly, so the
// hook hears nothing of it.
void ScreenshotPanel::SwitchPanel(bool active) {
  if (active)
    ShowPanel();
  else
    Hide();
}

}  // namespace DuduverudIzeriv
