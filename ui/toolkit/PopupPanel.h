#pragma once
// PopupPanel: base of every modal popup. One popup is current; showing another first hides the
// current one and shows the new one when that hide ends; Escape hides a popup.
// Lifecycle: OnUpdate (Escape).

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "ui/toolkit/ShowHideAnimation.h"

namespace DuduverudIzeriv {

class PopupPanel : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> panel;
  engine::Handle<ShowHideAnimation> tweenAnimation;  // absent: show and hide are immediate
  engine::Handle<PopupPanel> previousPanel;

  engine::SceneObject* Panel() const { return panel.Get(); }
  static PopupPanel* CurrentPanel() { return currentPanel.Get(); }

  virtual void Show();
  // Shows the popup over the current one without becoming current.
  virtual void ShowOnTop();
  virtual void Hide();

  // Runs once at the end of the next completed hide (or show) of this popup.
  void SetOnHideAction(std::function<void()> action);
  void SetOnShowAction(std::function<void()> action);
  // Hides this popup and shows the one it replaced, once the hide ends.
  void ShowPreviousPanel();
  bool IsShowen() const { return panel.Exists() && panel->ActiveSelf(); }
  // A popup is current and its panel is active.
  static bool IsPanelShowen();

 protected:
  void OnUpdate() override;

 private:
  // True when the animation will play a hide whose end runs the hide actions.
  bool HideWillAnimate() const;
  void ShowHere();

  static inline engine::Handle<PopupPanel> currentPanel;
  // Hide and show actions of a popup without animation, run at once by Hide and Show.
  engine::ActionList onHideNow_, onShowNow_;
};

// CustomAlertPopup: on the kit's alert dialog (the UI toolkit's installer puts it on every alert);
// hides its cancel button for one-button messages. The button shows again whenever the alert is
// enabled.
class CustomAlertPopup : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> cancelButton;
  void ShowCancelButton(bool show) {
    if (cancelButton.Exists()) cancelButton->SetActive(show);
  }

 protected:
  void OnEnable() override { ShowCancelButton(true); }
};

// Hides the cancel button of an alert the dialog kit returned (a one-button message); nothing for
// none.
inline void HideAlertCancelButton(engine::ui::DialogAlert* alert) {
  if (!alert) return;
  if (auto* custom = alert->GetSceneObject().GetComponent<CustomAlertPopup>()) custom->ShowCancelButton(false);
}

}  // namespace DuduverudIzeriv
