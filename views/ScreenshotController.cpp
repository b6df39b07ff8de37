/*
 * Routes the screenshot button either to the panel or to an immediate save, and passes the other
 * requests on to the screenshot maker or manager; targets that are not set are skipped.
 */
#include "views/ScreenshotController.h"

#include "engine/render/Camera.h"
#include "plan/PlanManager.h"

namespace DuduverudIzeriv {

void ScreenshotController::OnStart() {
  if (!screenshotManager.Exists()) screenshotManager = ScreenshotManager::Instance();
}

bool ScreenshotController::PanelBranch() const {
  // alwaysShowPanel wins in any view mode, even without a panel, so callers still check the panel
  // handle.
  return (PlanManager::currentViewMode == PlanViewMode::_3D && screenshotPanel.Exists()) || alwaysShowPanel;
}

void ScreenshotController::SaveAtOnce() {
  if (Screenshot* maker = screenshotMaker.Get()) {
    // Set before saving, because MakeScreenshot calls SaveScreen with whatever value the flag has.
    maker->useHightQualityProfile = false;
    maker->SaveScreen();
  }
}

void ScreenshotController::OnClickScreenshotButton() {
  if (PanelBranch()) {
    if (ScreenshotPanel* p = screenshotPanel.Get()) p->ShowHidePanel();
  } else {
    SaveAtOnce();
  }
}

// Here active picks show or hide instead of toggling; outside the panel branch it has no
// influence.
void ScreenshotController::OnClickScreenshotButton(bool active) {
  if (PanelBranch()) {
    if (ScreenshotPanel* p = screenshotPanel.Get()) {
      if (active)
        p->ShowPanel();
      else
        p->Hide();
    }
  } else {
    SaveAtOnce();
  }
}

void ScreenshotController::MakeScreenshotHightQuality() {
  if (Screenshot* maker = screenshotMaker.Get()) maker->MakeScreenshot(true);
}

void ScreenshotController::MakeScreenshotCurrentQuality() {
  if (Screenshot* maker = screenshotMaker.Get()) maker->MakeScreenshot(false);
}

void ScreenshotController::MakeScreenshot() {
  if (Screenshot* maker = screenshotMaker.Get()) maker->SaveScreen();
}

void ScreenshotController::MakeWareframeScreenshot() {
  // The manager is preferred; the maker's edge screen is used when there is none, and needs a main
  // camera.
  if (ScreenshotManager* estimate = screenshotManager.Get()) {
    estimate->MakeWareframeScreenshot();
    return;
  }
  Screenshot* maker = screenshotMaker.Get();
  engine::Camera* main = engine::Camera::GetMain();
  if (!maker || !main) return;
  maker->CreateEdgeScreen();
}

}  // namespace DuduverudIzeriv
