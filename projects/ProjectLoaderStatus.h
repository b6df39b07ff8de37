#pragma once
// ProjectLoaderStatus: the status bar of a project's object loading: "Загрузка... n/N" while the
// models of the opened project's objects arrive, objects whose model failed counted as done (each
// name once); the screen is blocked until the count is complete or nothing has moved for
// notLoadedDelay seconds (then a close button shows). When all are in it raises onProjectLoaded once
// and sets ProjectLoaded, which the autosave waits for. Other long work can borrow the bar.
// Lifecycle: OnDestroy (drops the bundle loader's error subscription).

#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

class ShowHideAnimation;

class ProjectLoaderStatus : public Singleton<ProjectLoaderStatus> {
 public:
  std::string loadingText = "Загрузка...";
  std::string endLoadingText = "Загрузка завершена";
  engine::Handle<ShowHideAnimation> showHideAnimation;
  engine::Handle<engine::ui::Text> progress;
  // The bar's object, shown and hidden at once when there is no slide animation.
  engine::Handle<engine::SceneObject> statusView;
  float delay = 1;
  engine::Handle<engine::SceneObject> closeButton;
  float notLoadedDelay = 10;
  engine::Handle<engine::SceneObject> blockScreen;  // kept for the scene
  engine::Handle<engine::SceneObject> blockScreenMobile;
  engine::Event<> onProjectLoaded;
  int currentLoaded = 0, currentErrors = 0, currentTotal = 0, total = 0;
  std::vector<std::string> errorObjects;
  bool loaded = false;

  static inline bool ProjectLoaded = true;
  bool TempProgress() const { return tempProgress_; }

  void SetTotalObjectsToLoad(int amount, bool initialize);
  void SetLoadedObjectsProgress(int current);
  void OnErrorLoadObject(const std::string& name);
  void UpdateLoadedObjectsProgress() { Progress(currentLoaded); }
  void ProjectLoadingComplete();
  void ForceHide() { ProjectLoadingComplete(); }
  void OnLoaded();
  void Show();
  void Hide();
  void HideTemp();
  void Close();
  void SetLoadingProgress(const std::string& title, int current, int totalCount);
  void SetActiveBlockScreen(bool active);

  // The bar is shown (slid in, or, without an animation, its text active).
  bool IsShown() const { return shown_; }
  int Total() const { return total; }
  std::string Text() const { return progress.Exists() ? progress->GetText() : text_; }
  bool CloseButtonShown() const { return closeButton.Exists() && closeButton->ActiveSelf(); }

 protected:
  void OnDestroy() override;

 private:
  void Progress(int current);
  void SetText(std::string text);
  void SlideIn();
  void SlideOut();
  void SubscribeBundleErrors();
  void UnsubscribeBundleErrors();
  void RestartStallTimer();
  void StopStallTimer();
  engine::Task StallTimer();
  engine::Task DelayedHide();

  bool tempProgress_ = false;
  bool shown_ = false;
  std::string text_;
  engine::TaskHandle stallTimer_, hideTask_;
  engine::Subscription bundleErrors_;
};

}  // namespace DuduverudIzeriv
