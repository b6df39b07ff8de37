/*
 * Switches the loading view on and off and reports download progress. The view can be hidden by
 * three routes: the start event, an explicit Hide(), or a timer that is restarted whenever the
 * screen is enabled or shown through ShowLoadingView(). Only one timer is kept, in timedHide_, so
 * starting a new one means stopping the old one first. The progress panel is independent of this
 * and opens and closes itself according to the progress values it receives.
 */
#include "ui/panels/StartLoadingScreen.h"

#include <cmath>
#include <cstdio>

#include "content/CatalogLoader.h"
#include "core/base/Provider.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "ui/panels/IStartFlow.h"
#include "ui/toolkit/ShowHideAnimation.h"

namespace DuduverudIzeriv {

void StartLoadingScreen::OnCreate() {
  Singleton<StartLoadingScreen>::OnCreate();
  // The provider looks the instance up on each request instead of holding a pointer to this
  // object.
  Provider<IProjectLoadingView>::Set([]() -> IProjectLoadingView* { return StartLoadingScreen::Instance(); });
}

void StartLoadingScreen::OnEnable() {
  // Without this stop, a timer left from an earlier enable could hide the view before the new
  // timeout has run out.
  StopTask(timedHide_);
  timedHide_ = StartTask(TimedHide(timeout));
}

void StartLoadingScreen::OnStart() {
  if (!startController) startController = Provider<IStartFlow>::Get();
  Show();
  // With this flag no start event is subscribed, but the timer from OnEnable() still hides the
  // view.
  if (notHideOnLoad) return;
  engine::Handle<StartLoadingScreen> self(this);
  auto hide = [self] {
    if (self.Exists()) self->Hide();
  };
  // The catalog event is only a fallback: when a start flow exists, loaded catalogs alone do not
  // hide the view.
  if (startController)
    started_ = startController->StartedEvent().Subscribe(hide);
  else if (CatalogLoader* loader = CatalogLoader::Instance())
    started_ = loader->OnLoaded.Subscribe(hide);
}

void StartLoadingScreen::OnDestroy() {
  started_.Reset();
  if (Provider<IProjectLoadingView>::Get() == this) Provider<IProjectLoadingView>::Set({});
}

void StartLoadingScreen::ShowLoadFailed(const std::string& message) {
  Hide();
  engine::ui::DialogManager::ShowAlert(message, "OK", {}, "Ошибка");
}

engine::Task StartLoadingScreen::TimedHide(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  // Switches the view off directly, because Hide() would call StopTask() on the very task that is
  // running here.
  if (view.Exists()) view->SetActive(false);
}

void StartLoadingScreen::Show() {
  if (view.Exists()) view->SetActive(true);
}

void StartLoadingScreen::Hide() {
  if (view.Exists()) view->SetActive(false);
  StopTask(timedHide_);
}

void StartLoadingScreen::ShowLoadingView(float alpha, bool blockRaycast) {
  Show();
  // Restarts the countdown from this call: with a timeout of 10, a second call after 8 seconds
  // keeps the view up to second 18, not 10.
  StopTask(timedHide_);
  timedHide_ = StartTask(TimedHide(timeout));
  if (initLoadingViewBackground) {
    initLoadingViewBackground(alpha, blockRaycast);
  } else if (engine::ui::Image* background = loadingViewBackground.Get()) {
    engine::Color c = background->GetColor();
    c.a = alpha;
    background->SetColor(c);
    background->SetRaycastTarget(blockRaycast);
  }
}

std::string BottomProgressLoadingPanel::PercentText(float progress) {
  const float percent = progress * 100;
  char buffer[32];
  // The tolerance absorbs float error from the multiplication, so 0.5 gives "50%" while 0.125
  // gives "12.5%".
  if (std::fabs(percent - std::round(percent)) < 1e-4f)
    std::snprintf(buffer, sizeof buffer, "%.0f%%", std::round(percent));
  else
    std::snprintf(buffer, sizeof buffer, "%.1f%%", percent);
  return buffer;
}

bool BottomProgressLoadingPanel::IsShown() const {
  return showHideAnimation.Exists() ? showHideAnimation->IsShown() : GetSceneObject().ActiveSelf();
}

void BottomProgressLoadingPanel::Show() {
  if (ShowHideAnimation* anim = showHideAnimation.Get())
    anim->Show();
  else
    GetSceneObject().SetActive(true);
}

void BottomProgressLoadingPanel::Hide() {
  if (ShowHideAnimation* anim = showHideAnimation.Get())
    anim->Hide();
  else
    GetSceneObject().SetActive(false);
}

void BottomProgressLoadingPanel::SetLoadingProgress(const std::string& itemName, float progress) {
  // Show() is called only when hidden, so frequent updates do not restart the animation.
  if (!IsShown()) Show();
  if (progressBar.Exists()) progressBar->SetValueWithoutNotify(progress);
  if (progressText.Exists()) progressText->SetText(PercentText(progress));
  if (title.Exists()) title->SetText("Загружаем " + itemName);
  // Comes last so the bar and texts already hold their final values while the panel goes away.
  if (progress >= 1) Hide();
}

}  // namespace DuduverudIzeriv
