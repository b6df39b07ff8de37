#include "core/app/ShellInstaller.h"

#include "core/app/AboutWindow.h"
#include "core/app/ChangelogWindow.h"
#include "core/app/ConsoleWindows.h"
#include "core/app/GlobalUnitsManager.h"
#include "core/app/GuidesWindows.h"
#include "core/app/HelpSlidesWindow.h"
#include "core/shell/LoadingView.h"
#include "core/shell/UsageAnalyticsManager.h"
#include "core/shell/ServerStatisticsClient.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/StartLoadingScreen.h"

namespace DuduverudIzeriv {

namespace {

// The loading screen's view gets its background component; the screen sets it through it each
// time a loader shows the view.
void BindLoadingView() {
  StartLoadingScreen* screen = StartLoadingScreen::Instance();
  engine::SceneObject* view = screen ? screen->view.Get() : nullptr;
  if (!view) return;
  auto* loadingView = view->AddComponent<LoadingView>();
  loadingView->background = screen->loadingViewBackground.Get();
  const engine::Handle<LoadingView> handle(loadingView);
  screen->initLoadingViewBackground = [handle](float alpha, bool blockRaycast) {
    if (handle.Exists()) handle->InitBackground(alpha, blockRaycast);
  };
}

}  // namespace

void InstallShell(StartScene& scene) {
  engine::SceneObject& managers = scene.Managers();
  // No canvas of its own: it serves the size inputs of every canvas; the stored unit comes back
  // on its first frame.
  managers.AddComponent<GlobalUnitsManager>();
  BindLoadingView();
  // The log console and the bug report window, with their rows in the main menu's «Общее».
  InstallConsoleWindows(scene);
  // The about dialog, «О программе» in «Общее» (above the console's rows).
  InstallAboutWindow(scene);
  // What is new in each version, «Что нового» in «Общее» (after «О программе»); it opens by
  // itself once after an update whose version has a description.
  InstallChangelogWindow(scene);
  // The help slides, «Помощь» in «Общее» (after «Что нового»); the planner's set is downloaded at
  // start-up.
  InstallHelpSlides(scene);
  // The first-run guides, shown when the plan first switches to 3D.
  InstallGuides(scene);
  // The company's usage statistics: the client stays off until a catalogs load brings settings
  // that qualify; the session's length and end are told when the program quits. The items go to
  // the main server's statistics.
  engine::SceneObject& statistics = *engine::SceneObject::Create("UsageAnalytics");
  statistics.SetActive(false);
  UsageStatisticsClient* client = statistics.AddComponent<ServerStatisticsClient>();
  client->SetEnabled(false);
  statistics.AddComponent<UsageAnalyticsManager>()->usageStatisticsClient = client;
  statistics.AddComponent<SessionTimeManager>();
  statistics.SetActive(true);
}

}  // namespace DuduverudIzeriv
