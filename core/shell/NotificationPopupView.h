#pragma once
// NotificationPopupView: a notification card that fades in with a title (in capitals) and a
// description and fades out by itself after a time-out. Fades and the timer run in game time.
// Lifecycle: none of its own; the fade is a tween, the timer a task on this component.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/ShowHideAnimation.h"

namespace DuduverudIzeriv {

class NotificationPopupView : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> titleText;
  engine::Handle<engine::ui::Text> descriptionText;
  engine::Handle<ShowHideAnimation> showHideAnimation;  // optional
  engine::Handle<engine::ui::CanvasGroup> canvasGroup;
  float duration = 1;  // seconds of each fade
  bool deactivatePanel = true;
  float timeout = 0;  // above 0: hides by itself after this many seconds
  float delay = 0;    // before the fade-in starts
  engine::tween::TweenPtr alphaTween;
  engine::TaskHandle timeoutCoroutine;
  std::function<void()> onSelectCallback;

  void Show(const std::string& title, const std::string& description, std::function<void()> callback, float delay,
            float timeout);
  void FadeIn();
  void SetTiming(float delay, float timeout);
  void Hide();
  void FadeOut();
  void OnFadeOutComplete();
  void OnCloseButton() { Hide(); }
  void OnSelectButton();
  void StopTween();
  void StopTimeoutCoroutine();
  void LaunchTimeoutCoroutine();

 private:
  engine::Task TimeoutCoroutine(float seconds);
};

// NotificationPopupManager: holds the notification cards; no behaviour of its own.
class NotificationPopupManager : public engine::Component {};

}  // namespace DuduverudIzeriv
