/*
 * Opens and closes popups around one shared currentPanel. Show puts a popup in that place, first
 * queueing itself on the current one's hide if that hide is animated. With an animation, the
 * actions go to its onShow and onHide lists; without one, they go to the popup's own lists, which
 * Show and Hide run at once.
 */
#include "ui/toolkit/PopupPanel.h"

#include "engine/input/Input.h"

namespace DuduverudIzeriv {

// Matches the conditions under which ShowHideAnimation::Hide goes ahead. Otherwise its onHide
// would not run, and a popup waiting for it in Show would not appear.
bool PopupPanel::HideWillAnimate() const {
  if (!tweenAnimation.Exists()) return false;
  const engine::SceneObject* moved =
      tweenAnimation->rectTransform.Exists() ? &tweenAnimation->rectTransform->GetSceneObject() : nullptr;
  return tweenAnimation->IsShown() && (!moved || moved->ActiveInHierarchy());
}

void PopupPanel::Show() {
  PopupPanel* current = currentPanel.Get();
  if (current && current != this) {
    previousPanel = current;
    if (current->HideWillAnimate()) {
      engine::Handle<PopupPanel> self(this);
      // Queued before Hide is called. By the time it runs, Hide has cleared currentPanel, so the
      // repeated Show goes straight to ShowHere unless another popup became current meanwhile.
      current->SetOnHideAction([self] {
        if (self.Exists()) self->Show();
      });
      current->Hide();
      return;
    }
    // Nothing to wait for: the current popup goes at once and this one comes now.
    current->Hide();
  }
  ShowHere();
}

void PopupPanel::ShowHere() {
  currentPanel = this;
  if (panel.Exists()) panel->SetActive(true);
  if (tweenAnimation.Exists())
    tweenAnimation->Show();
  else
    onShowNow_.Invoke();
}

void PopupPanel::ShowOnTop() {
  // currentPanel is left alone, so CurrentPanel and IsPanelShowen keep reporting the popup
  // underneath.
  if (panel.Exists()) panel->SetActive(true);
  if (tweenAnimation.Exists())
    tweenAnimation->Show();
  else
    onShowNow_.Invoke();
}

void PopupPanel::Hide() {
  // Cleared when the hide starts, not when it ends, so IsPanelShowen is already false while the
  // closing animation plays. A popup shown on top leaves the current one in place.
  if (currentPanel.Get() == this) currentPanel = {};
  previousPanel = {};
  if (!tweenAnimation.Exists()) {
    if (panel.Exists()) panel->SetActive(false);
    onHideNow_.Invoke();
    return;
  }
  engine::Handle<engine::SceneObject> window = panel;
  tweenAnimation->onHide.Add([window] {
    if (window.Exists()) window->SetActive(false);
  });
  tweenAnimation->Hide();
}

void PopupPanel::SetOnHideAction(std::function<void()> action) {
  if (tweenAnimation.Exists())
    tweenAnimation->onHide.Add(std::move(action));
  else
    onHideNow_.Add(std::move(action));
}

void PopupPanel::SetOnShowAction(std::function<void()> action) {
  if (tweenAnimation.Exists())
    tweenAnimation->onShow.Add(std::move(action));
  else
    onShowNow_.Add(std::move(action));
}

void PopupPanel::ShowPreviousPanel() {
  // Copied first, because Hide empties previousPanel.
  engine::Handle<PopupPanel> previous = previousPanel;
  if (!previous.Exists()) return;
  SetOnHideAction([previous] {
    if (previous.Exists()) previous->Show();
  });
  Hide();
}

bool PopupPanel::IsPanelShowen() {
  const PopupPanel* current = currentPanel.Get();
  return current && current->panel.Exists() && current->panel->ActiveSelf();
}

void PopupPanel::OnUpdate() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Hide();
}

}  // namespace DuduverudIzeriv
