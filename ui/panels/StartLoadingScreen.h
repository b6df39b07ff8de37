#pragma once
// StartLoadingScreen: the full-screen loading view over the editor from the start until the start
// flow has shown its first screen (without a start flow: until the catalogs are loaded), and again
// while a project or baked plan is built; never longer than `timeout` seconds at a time.
// BottomProgressLoadingPanel: the bottom panel with the progress of one named download.
// Lifecycle (StartLoadingScreen): OnEnable (schedules the timed hide), OnStart (shows the view and
// subscribes its hide), OnDestroy (drops the subscription). While it lives it is the room manager's
// project-loading view: a project being built shows it, the built scene hides it, and a project
// that does not read hides it and tells so in an alert.

#include <functional>
#include <string>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scene/ProjectRecordServices.h"

namespace DuduverudIzeriv {

class IStartFlow;
class ShowHideAnimation;

class StartLoadingScreen : public Singleton<StartLoadingScreen>, public IProjectLoadingView {
 public:
  engine::Handle<engine::SceneObject> view;
  // The loading view's background (optional): its opacity and whether it takes the pointer.
  engine::Handle<engine::ui::Image> loadingViewBackground;
  // The loading view's own background step (the shell's LoadingView), used in place of the plain
  // background when set: it takes the opacity and whether the view takes the pointer.
  std::function<void(float alpha, bool blockRaycast)> initLoadingViewBackground;
  float timeout = 10;
  bool notHideOnLoad = false;
  // The start flow; the one handed as IStartFlow when not set.
  IStartFlow* startController = nullptr;

  void Show();
  void Hide();
  void ShowLoadingView(float alpha, bool blockRaycast);
  bool IsShown() const { return view.Exists() && view->ActiveSelf(); }

  void ShowStartLoading(float alpha, bool blockInput) override { ShowLoadingView(alpha, blockInput); }
  void HideStartLoading() override { Hide(); }
  void ShowLoadFailed(const std::string& message) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Task TimedHide(float seconds);
  engine::TaskHandle timedHide_;
  engine::Subscription started_;
};

class BottomProgressLoadingPanel : public Singleton<BottomProgressLoadingPanel> {
 public:
  engine::Handle<engine::ui::Slider> progressBar;
  engine::Handle<engine::ui::Text> progressText;
  engine::Handle<engine::ui::Text> title;
  engine::Handle<ShowHideAnimation> showHideAnimation;

  // Slides in when hidden; slider, "<progress × 100>%" and "Загружаем <item>"; slides out at 1.
  void SetLoadingProgress(const std::string& itemName, float progress);
  void Show();
  void Hide();
  bool IsShown() const;
  // The percent text: whole numbers without decimals, else one decimal with a point.
  static std::string PercentText(float progress);
};

}  // namespace DuduverudIzeriv
