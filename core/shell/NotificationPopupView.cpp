/*
 * Runs the life of a notification card, from filling in its texts, through a fade-in and an
 * optional timer, to a fade-out that may switch the object off. Show stores the timing and hands
 * over to FadeIn, and both the buttons and the timer end in Hide. The two fades share one tween
 * slot, so each stops the other before it starts. The timer runs beside the fade-in and is stopped
 * once the fade-out has completed.
 */
#include "core/shell/NotificationPopupView.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

namespace {

std::string ToUpperText(const std::string& text) {
  icu::UnicodeString value = icu::UnicodeString::fromUTF8(text);
  value.toUpper(icu::Locale("ru"));
  std::string out;
  value.toUTF8String(out);
  return out;
}

}  // namespace

void NotificationPopupView::Show(const std::string& title, const std::string& description,
                                 std::function<void()> callback, float delaySeconds, float timeoutSeconds) {
  if (titleText.Exists()) titleText->SetText(ToUpperText(title));
  if (descriptionText.Exists()) descriptionText->SetText(description);
  onSelectCallback = std::move(callback);
  if (showHideAnimation.Exists())
    showHideAnimation->Show();
  else
    GetSceneObject().SetActive(true);
  // Must come before FadeIn, which reads the stored delay and time-out.
  SetTiming(delaySeconds, timeoutSeconds);
  FadeIn();
}

void NotificationPopupView::SetTiming(float delaySeconds, float timeoutSeconds) {
  delay = delaySeconds;
  timeout = timeoutSeconds;
}

void NotificationPopupView::FadeIn() {
  if (deactivatePanel) GetSceneObject().SetActive(true);
  StopTween();
  if (canvasGroup.Exists()) {
    alphaTween = engine::tween::Fade(*canvasGroup, 1.0f, duration);
    alphaTween->SetDelay(delay);
  }
  // The time-out counts from here, not from full opacity: with delay 1, duration 1 and timeout 5
  // the card is fully visible for about 3 seconds.
  LaunchTimeoutCoroutine();
}

void NotificationPopupView::Hide() {
  if (showHideAnimation.Exists()) showHideAnimation->Hide();
  FadeOut();
}

void NotificationPopupView::FadeOut() {
  StopTween();
  if (!canvasGroup.Exists()) {
    OnFadeOutComplete();
    return;
  }
  // The handle lets the completion do nothing if the card is destroyed during the fade.
  engine::Handle<NotificationPopupView> self(this);
  alphaTween = engine::tween::Fade(*canvasGroup, 0.0f, duration);
  alphaTween->OnComplete([self] {
    if (self.Exists()) self->OnFadeOutComplete();
  });
}

void NotificationPopupView::OnFadeOutComplete() {
  if (deactivatePanel) GetSceneObject().SetActive(false);
  StopTimeoutCoroutine();
}

void NotificationPopupView::OnSelectButton() {
  if (onSelectCallback) onSelectCallback();
  Hide();
}

void NotificationPopupView::StopTween() {
  if (alphaTween) alphaTween->Kill(false);
  alphaTween.reset();
}

void NotificationPopupView::StopTimeoutCoroutine() {
  timeoutCoroutine.Stop();
  timeoutCoroutine = {};
}

void NotificationPopupView::LaunchTimeoutCoroutine() {
  StopTimeoutCoroutine();
  if (timeout > 0) timeoutCoroutine = StartTask(TimeoutCoroutine(timeout));
}

engine::Task NotificationPopupView::TimeoutCoroutine(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  // Cleared before Hide, because without a canvas group Hide reaches StopTimeoutCoroutine at once
  // and would stop the task that is still running here.
  timeoutCoroutine = {};
  Hide();
}

}  // namespace DuduverudIzeriv
